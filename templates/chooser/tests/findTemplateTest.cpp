// Find Template as a user drives it on the seed catalogue: only ticked
// criteria count (a length in the box's unit, searched in inches), Search
// without a criterion lists nothing, a search makes its first match current
// with its preview and count, the headers sort, and a double click or OK
// hands back the match.
#include "testsupport/waitFor.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/tests/templateTestSupport.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/chooser/jTemplatePreview.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives each test its own seed catalogue in a temporary folder. The tests hand the shared
// catalogue to the dialogs they open and drive those through their public widgets.
class FindTemplate : public FreshAppData {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
    void SetUp() override
    {
        FreshAppData::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the
        // catalogue as open.
        ASSERT_TRUE(templateTest::openSeedCatalogue(*catalogue, m_dir.path()));
    }

    // The names in the list from top to bottom, in the order shown at the moment of the call, so a
    // sort by the header changes the result. Column 1 holds the product, column 0 its category.
    static QStringList products(const frmFindTemplate& d)
    {
        QStringList out;
        for (int i = 0; i < d.lsvProductMap->topLevelItemCount(); ++i)
            out << d.lsvProductMap->topLevelItem(i)->text(1);
        return out;
    }

    // Declared before the catalogue, so it is destroyed after it: the folder is removed once the
    // fixture has let go of the catalogue.
    QTemporaryDir m_dir;
    std::shared_ptr<clsTemplateDB> catalogue = std::make_shared<clsTemplateDB>();
};

TEST_F(FindTemplate, OnlyTickedCriteriaCountAndLengthsAreSearchedInInches)
{
    // Each case fills a new dialog through enter and names the exact rows Search must then list,
    // in order.
    struct Case {
        const char* label;
        std::function<void(frmFindTemplate&)> enter;
        QStringList expected;
    } cases[] = {
        {"words, the product criterion ticked at opening",
         [](frmFindTemplate& d) { QTest::keyClicks(d.txtProductName, QStringLiteral("cr80  punch")); },
         {QStringLiteral("CR80 - Slot Punch")}},
        {"an unticked criterion is left out",
         [](frmFindTemplate& d) {
             QTest::keyClicks(d.txtProductName, QStringLiteral("slot"));
             // The width's box is left unticked, so 4000 must not narrow the search; the card
             // found is 3375 wide.
             d.jLabelWidth->setValue(4000);
         },
         {QStringLiteral("CR80 - Slot Punch")}},
        {"a width typed in millimetres",
         [](frmFindTemplate& d) {
             QTest::keyClicks(d.txtProductName, QStringLiteral("slot"));
             d.chkLabelWidth->click();
             // The value set after the switch to millimetres is still in thousandths of an inch:
             // 3375 is 3.375 inches, or 85.725 mm, and has to find the same card.
             d.jLabelScale->setMeasuringUnit(3);
             d.jLabelWidth->setValue(3375);
         },
         {QStringLiteral("CR80 - Slot Punch")}},
        {"a width that no card has",
         [](frmFindTemplate& d) {
             QTest::keyClicks(d.txtProductName, QStringLiteral("slot"));
             d.chkLabelWidth->click();
             d.jLabelWidth->setValue(3000);
         },
         {}},
        {"labels across and down",
         [](frmFindTemplate& d) {
             // The product criterion is ticked at opening, so this click takes it out. The
             // category's tick has to come before its words, because its text box is disabled
             // until then and a disabled widget takes no keys.
             d.chkProductName->click();
             d.chkCategory->click();
             QTest::keyClicks(d.txtCategoryName, QStringLiteral("pvc"));
             d.chkLabelsAcross->click();
             d.jLabelsAcross->setCurrentValue(2);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new dialog for each case, so that no tick, unit or text carries over from the one
        // before.
        frmFindTemplate d(catalogue, QStringLiteral("ID Cards"));
        c.enter(d);
        QTest::mouseClick(d.cmdSearch, Qt::LeftButton);
        EXPECT_EQ(products(d), c.expected);
        EXPECT_EQ(d.cmdOK->isEnabled(), !c.expected.isEmpty());
        // The text has two spaces and the plural for every count: a single match reads "1  Matches
        // found".
        EXPECT_EQ(d.lblFinalResult->text(), QStringLiteral("%1  Matches found").arg(c.expected.size()));
    }
}

// A width or height that is no length above 0 within the box's range is
// refused by Enter in its box and by Search's key alike: the search does not
// run, the box keeps what was typed and has the focus back. A length typed
// whole searches.
TEST_F(FindTemplate, ALengthThatIsNoSizeIsRefusedWhereItWasTyped)
{
    struct Case {
        const char* label;
        const char* box;
        QString typed; // pasted when it holds letters, the box taking no letter key
    } cases[] = {
        {"negative width", "jLabelWidth", QStringLiteral("-3")},
        {"zero height", "jLabelHeight", QStringLiteral("0")},
        {"empty width", "jLabelWidth", QString()},
        {"letters", "jLabelHeight", QStringLiteral("abc")},
        {"huge width", "jLabelWidth", QStringLiteral("99999999999")},
    };
    // Clears the box by Ctrl+A and Delete, then enters the text. The letter a decides between
    // pasting and typing: "abc" goes through the clipboard, "-3" by keys, and an empty text leaves
    // the box cleared.
    const auto typeInto = [](jTextbox* box, const QString& text) {
        QTest::keyClick(box->txtNumber, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box->txtNumber, Qt::Key_Delete);
        if (text.contains(QLatin1Char('a'))) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box->txtNumber, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box->txtNumber, text);
        }
    };
    for (const Case& c : cases) {
        // Each input is tried both ways in its own dialog, ten runs in all.
        for (const bool byEnter : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (byEnter ? ", Enter" : ", Search"));
            // The recorder outlives the dialogs, so it is emptied here for the count of one
            // message below to mean this run alone.
            modMessageBox::recorder().clear();
            frmFindTemplate d(catalogue, QStringLiteral("ID Cards"));
            d.show();
            d.activateWindow();
            // The focus checks below need an active window: without one the application reports no
            // focus widget.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d, kWaitForDefaultMs));
            // These words alone would find cards, so an empty list afterwards shows that the
            // search did not run, not that it ran and found nothing.
            QTest::keyClicks(d.txtProductName, QStringLiteral("cr80"));
            // The box is looked up by its object name, which has to equal the name in the case
            // table.
            auto* box = d.findChild<jTextbox*>(QString::fromLatin1(c.box));
            (box == d.jLabelWidth ? d.chkLabelWidth : d.chkLabelHeight)->click();
            box->txtNumber->setFocus();
            typeInto(box, c.typed);
            // Search's access key presses it with the focus left in the box.
            if (byEnter)
                QTest::keyClick(box->txtNumber, Qt::Key_Return);
            else
                d.cmdSearch->click();
            const auto shown = modMessageBox::recorder().shown();
            // Exactly one message: Enter must not have the length refused once by the box and a
            // second time by Search.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, QStringLiteral("Please enter a valid number."));
            EXPECT_EQ(d.lsvProductMap->topLevelItemCount(), 0);
            EXPECT_FALSE(d.cmdOK->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), box->txtNumber);
            EXPECT_EQ(box->txtNumber->text(), c.typed);
            // The refused text is selected as a whole, so that the next key typed replaces it.
            EXPECT_EQ(box->txtNumber->selectedText(), c.typed);
        }
    }
    // A CR80 card's width typed in inches finds the CR80 cards.
    modMessageBox::recorder().clear();
    frmFindTemplate d(catalogue, QStringLiteral("ID Cards"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kWaitForDefaultMs));
    QTest::keyClicks(d.txtProductName, QStringLiteral("cr80"));
    d.chkLabelWidth->click();
    d.jLabelWidth->txtNumber->setFocus();
    // The unit is left as the dialog opens with it, inches, so 3.375 typed here is the width that
    // the cases above set as 3375.
    typeInto(d.jLabelWidth, QStringLiteral("3.375"));
    QTest::keyClick(d.jLabelWidth->txtNumber, Qt::Key_Return);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_GT(d.lsvProductMap->topLevelItemCount(), 0);
    EXPECT_TRUE(products(d).first().startsWith(QStringLiteral("CR80"))) << products(d).first().toStdString();
}

TEST_F(FindTemplate, TheFirstMatchIsCurrentWithItsPreviewAndADoubleClickTakesARow)
{
    frmFindTemplate d(catalogue, QStringLiteral("ID Cards"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kWaitForDefaultMs));
    // At opening just the product criterion is ticked, and a criterion's entry box is enabled only
    // with its tick.
    EXPECT_TRUE(d.txtProductName->isEnabled());
    EXPECT_FALSE(d.txtCategoryName->isEnabled());
    EXPECT_FALSE(d.jLabelWidth->isEnabled());
    EXPECT_FALSE(d.cmdOK->isEnabled());
    // Nothing typed: no criterion, nothing listed.
    QTest::mouseClick(d.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(d.lsvProductMap->topLevelItemCount(), 0);
    EXPECT_FALSE(d.cmdOK->isEnabled());

    // By the keyboard: Space ticks the category box, Tab goes on to its
    // words, Enter searches.
    d.chkProductName->setFocus();
    // Two Tabs lead from the product's check box over its text box to the category's check box.
    // Each key goes to the widget that has the focus by then.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.chkCategory);
    QTest::keyClick(d.chkCategory, Qt::Key_Space);
    QTest::keyClick(d.chkCategory, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.txtCategoryName);
    QTest::keyClicks(d.txtCategoryName, QStringLiteral("no such category"));
    QTest::keyClick(d.txtCategoryName, Qt::Key_Return);
    EXPECT_EQ(d.lblFinalResult->text(), QStringLiteral("0  Matches found"));
    // Unticks the category again. Its words stay in the box and would otherwise keep the next
    // search at 0 matches.
    d.chkCategory->click();

    QTest::keyClicks(d.txtProductName, QStringLiteral("cr"));
    QTest::mouseClick(d.cmdSearch, Qt::LeftButton);
    const QStringList found = products(d);
    // The sort checks and the double click on the last row say something only with several rows;
    // with one, first and last would be the same.
    ASSERT_GT(found.size(), 2);
    EXPECT_EQ(d.lsvProductMap->currentItem(), d.lsvProductMap->topLevelItem(0));
    EXPECT_EQ(d.getProductName(), found.first());
    EXPECT_EQ(d.getCategoryName(), d.lsvProductMap->topLevelItem(0)->text(0));
    EXPECT_FALSE(d.jTemplatePreview1->pixmap().isNull());

    // The product header sorts ascending, then descending.
    QHeaderView* header = d.lsvProductMap->header();
    // A point 5 pixels inside the product column's left edge, at half the header's height. It is
    // in viewport coordinates, so the clicks go to the header's viewport.
    const QPoint product(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, product);
    QStringList shown = products(d);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, product);
    shown = products(d);
    // Read from the end, a descending list is an ascending one, so the same check serves with
    // reverse iterators.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    EXPECT_EQ(shown.size(), found.size());

    // Taken after the second sort, so this is the bottom row of the descending order and not the
    // row that Search made current.
    QTreeWidgetItem* last = d.lsvProductMap->topLevelItem(int(found.size()) - 1);
    // Scrolling comes before the rectangle is asked for: the rectangle is relative to the viewport
    // and moves with it, and a click has to land on a visible row.
    d.lsvProductMap->scrollToItem(last);
    const QRect row = d.lsvProductMap->visualItemRect(last);
    QTest::mouseClick(d.lsvProductMap->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(d.lsvProductMap->viewport(), Qt::LeftButton, {}, row.center());
    // The dialog is closed but still exists, so its result and the row's item can be read and
    // compared.
    EXPECT_TRUE(d.getExitStatus());
    EXPECT_EQ(d.getProductName(), last->text(1));
    EXPECT_EQ(d.getCategoryName(), last->text(0));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(FindTemplate, ByTheKeyboardAnotherMatchIsTakenByEnterInTheListOrOnOK)
{
    // Enter in the list, and Enter on OK reached from it by Tab, both hand
    // back the row moved to, not Search's first match again.
    for (const bool tabToOk : {false, true}) {
        SCOPED_TRACE(tabToOk ? "Tab to OK" : "in the list");
        frmFindTemplate d(catalogue, QStringLiteral("ID Cards"));
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, kWaitForDefaultMs));
        QTest::keyClicks(d.txtProductName, QStringLiteral("cr"));
        QTest::keyClick(d.txtProductName, Qt::Key_Return);
        // Enter in the product box both searches and moves the focus to the list, so the Down key
        // below needs no click first.
        ASSERT_EQ(QApplication::focusWidget(), d.lsvProductMap);
        ASSERT_GT(d.lsvProductMap->topLevelItemCount(), 2);
        // The first match is current after a search, so one Down reaches the row at index 1.
        QTest::keyClick(d.lsvProductMap, Qt::Key_Down);
        const QTreeWidgetItem* second = d.lsvProductMap->topLevelItem(1);
        if (tabToOk) {
            QTest::keyClick(d.lsvProductMap, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), d.cmdOK);
        }
        // Goes to the list in the first round and to OK in the second; the checks that follow are
        // the same for both.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(d.getExitStatus());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.getProductName(), second->text(1));
        EXPECT_EQ(d.getCategoryName(), second->text(0));
    }
}

} // namespace
