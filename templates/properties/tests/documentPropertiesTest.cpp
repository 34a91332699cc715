// The document properties' password boxes: OK refuses an incomplete or
// mismatched pair with the catalogue's plain OK box and puts the focus in
// the box to mend, its text selected.
#include "testsupport/waitFor.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsDocument.h"
#include "templates/properties/frmDocumentProperties.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Walks four pairs through a dialog made afresh for each one, so that text, focus and selection
// cannot carry over from the pair before.
TEST(DocumentProperties, APasswordPairThatIsIncompleteOrDiffersIsRefusedWithAPlainBox)
{
    surfaceTest::installServices();
    const struct {
        const char* first;
        const char* second;
        const char* text;
        const char* title;
        // The first box is the one to mend while it is empty, whatever the second holds; once it
        // is filled, the second is.
        bool focusOnSecond;
    } cases[] = {
        {"", "", "Please enter a password.", "Missing Password", false},
        {"", "Card", "Please enter a password.", "Missing Password", false},
        {"Card", "", "Please re-type the password for confirmation.", "Re-type Password", true},
        {"Card", "card", "The Password and Re-type Password entries do not match. Please try again.",
         "Password Mismatch", true},
    };
    clsDocument document;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        frmDocumentProperties dialog;
        dialog.setDocument(&document);
        dialog.show();
        dialog.activateWindow();
        // A widget has the keyboard focus only in the active window, so without this wait
        // hasFocus() below could fail.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
        dialog.chkUsePassword->setChecked(true);
        dialog.txtPassword1->setText(QString::fromUtf8(c.first));
        dialog.txtPassword2->setText(QString::fromUtf8(c.second));
        // The recorder outlives the dialogs: it is emptied here so that the count of one below
        // speaks for this click alone.
        modMessageBox::recorder().clear();
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "OK closed the dialog";
        // Asserted, not expected, because front() on the next line needs at least one entry.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const auto& box = modMessageBox::recorder().shown().front();
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
        EXPECT_EQ(box.style, mb::OKOnly) << "an OK box without an icon";
        QLineEdit* mend = c.focusOnSecond ? dialog.txtPassword2 : dialog.txtPassword1;
        EXPECT_TRUE(mend->hasFocus());
        // In the last pair the whole of "card" must be selected; an empty box compares empty with
        // empty.
        EXPECT_EQ(mend->selectedText(), mend->text());
    }
}

} // namespace
