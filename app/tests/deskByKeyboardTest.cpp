// The visitor desk driven from the keyboard alone, as a receptionist new to
// it does on the first day: the keys that should act do.
#include "app/tests/halvernTestSupport.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "widgets/lists/jItemDescList.h"

#include "shell/startup/modFirstUseDialogs.h"

#include <QLabel>
#include <QTextLayout>

namespace {

class DeskByKeyboard : public HalvernProgram {
protected:
    // The desk as it shows, without the dialogs of its first showing.
    frmHalvern* show()
    {
        modFirstUseDialogs::setWanted(false);
        m_quiet = std::shared_ptr<void>(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
        frmHalvern* w = start();
        if (w) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    // The width a caption takes as it is drawn: its access key underlined,
    // which lays the text out in pieces that are not kerned together.
    static int drawnWidth(const QLabel* label)
    {
        QString text = label->text();
        QList<QTextLayout::FormatRange> formats;
        const qsizetype key = text.indexOf(QLatin1Char('&'));
        if (key >= 0 && key + 1 < text.size()) {
            text.remove(key, 1);
            QTextCharFormat underlined;
            underlined.setFontUnderline(true);
            formats.append({static_cast<int>(key), 1, underlined});
        }
        QTextLayout layout(text, label->font());
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.isValid() ? static_cast<int>(std::ceil(line.naturalTextWidth())) : 0;
    }

private:
    std::shared_ptr<void> m_quiet;
};

// The banner that says what the desk still needs holds the one button of
// the window: Enter on it opens the dialog it names, as Space does.
TEST_F(DeskByKeyboard, EnterOnTheBannersButtonOpensTheDialogItNames)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->stkMain->currentWidget(), w->jMessage1);
    QPushButton* button = w->jMessage1->cmdButton;
    ASSERT_TRUE(button->isVisible());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        bool opened = false;
        QPointer<QTimer> watch = onDialog<frmCompanySetup>([&opened](frmCompanySetup* d) {
            opened = true;
            d->reject();
        });
        button->setFocus();
        QTest::keyClick(button, key);
        if (watch)
            watch->deleteLater();
        EXPECT_TRUE(opened) << "key " << key;
    }
}

// Database Source opened from a new cardholder group shows each of its
// captions whole, at the size it opens with.
TEST_F(DeskByKeyboard, DatabaseSourceShowsItsCaptionsWhole)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    QStringList cut;
    onDialog<frmCompanySetup>([&cut](frmCompanySetup* d) {
        onDialog<frmCardholderGroup>([&cut](frmCardholderGroup* g) {
            onDialog<frmDBSource>([&cut](frmDBSource* s) {
                QApplication::processEvents();
                for (QLabel* label : s->findChildren<QLabel*>())
                    if (label->isVisible() && !label->wordWrap() && drawnWidth(label) > label->contentsRect().width())
                        cut << label->text();
                s->cmdCancel->click();
            });
            QTest::mouseClick(g->cmdDatabaseSource, Qt::LeftButton);
            g->reject();
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        d->reject();
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

} // namespace
