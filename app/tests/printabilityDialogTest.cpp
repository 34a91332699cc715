// The Print Condition dialog as the layers window opens it: the choices
// show the record, a click changes the working copy at once (do not print
// greys the black-panel box and keeps its flag), and only Ok hands the
// edited record back.
#include "app/tests/headlessTessary.h"
#include "data/session/clsZDOSession.h"
#include "document/clsPrintability.h"
#include "designer/layers/frmPrintability.h"
#include "dialogs/launcher/modDialogs.h"
#include "widgets/printability/jPrintability.h"
#include "widgets/controls/modTwips.h"
#include "testsupport/waitFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PrintabilityDialog : public HeadlessTessary {
protected:

    bool run(const QString& title, clsPrintability& record, std::function<void(frmPrintability*)> steps)
    {
        QTimer::singleShot(0, [steps] {
            auto* dialog = qobject_cast<frmPrintability*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            steps(dialog);
        });
        return modDialogs::showPrintabilityDialog(title, QStringLiteral("layer"), &session, record, nullptr);
    }

    clsZDOSession session;
};

TEST_F(PrintabilityDialog, TheChoicesShowTheRecord)
{
    struct Case {
        const char* name;
        int32_t criteria;
        bool kPanel;
        const char* checked;
        bool kPanelEnabled;
    };
    const Case cases[] = {
        {"always, K panel", 0, true, "optAlwaysPrint", true},
        {"never keeps the K flag, greyed", 1, true, "optDoNotPrint", false},
        {"by condition", 2, false, "optPrintConditionally", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsPrintability record;
        record.setPrintCriteria(c.criteria);
        record.setPrintInKPanel(c.kPanel);
        QString checked;
        bool kPanelChecked = false;
        bool kPanelEnabled = false;
        QString title;
        run(QStringLiteral("  "), record, [&](frmPrintability* d) {
            for (QRadioButton* o : d->findChildren<QRadioButton*>())
                if (o->isChecked())
                    checked = o->objectName();
            kPanelChecked = d->jPrintability1->chkPrintInKPanel->isChecked();
            kPanelEnabled = d->jPrintability1->chkPrintInKPanel->isEnabled();
            title = d->windowTitle();
            d->cmdCancel->click();
        });
        EXPECT_EQ(checked, QString::fromLatin1(c.checked));
        EXPECT_EQ(kPanelChecked, c.kPanel);
        EXPECT_EQ(kPanelEnabled, c.kPanelEnabled);
        EXPECT_EQ(title, QStringLiteral("Print Condition"));
        // Showing the record changed nothing in it.
        EXPECT_EQ(record.getPrintCriteria(), c.criteria);
    }
}

TEST_F(PrintabilityDialog, OnlyOkHandsTheEditBack)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "Ok" : "Cancel");
        clsPrintability record;
        record.setPrintInKPanel(true);
        bool kPanelEnabledAfterNever = true;
        const bool accepted = run(QStringLiteral("Print Condition - [Photo]"), record, [&](frmPrintability* d) {
            jPrintability* p = d->jPrintability1;
            QTest::mouseClick(p->optDoNotPrint, Qt::LeftButton);
            kPanelEnabledAfterNever = p->chkPrintInKPanel->isEnabled();
            QTest::mouseClick(p->optAlwaysPrint, Qt::LeftButton);
            QTest::mouseClick(p->chkPrintInKPanel, Qt::LeftButton);
            QTest::mouseClick(p->optDoNotPrint, Qt::LeftButton);
            (ok ? d->cmdOK : d->cmdCancel)->click();
        });
        EXPECT_EQ(accepted, ok);
        EXPECT_FALSE(kPanelEnabledAfterNever);
        EXPECT_EQ(record.getPrintCriteria(), ok ? 1 : 0);
        EXPECT_EQ(record.getPrintInKPanel(), !ok);
    }
}

// By keys alone: Alt+S chooses printing by condition and Alt+I straight
// after opens Condition (here over no table, which it says), and Ok keeps
// the choice.
TEST_F(PrintabilityDialog, ConditionOpensByItsKeyStraightAfterItsChoice)
{
    clsPrintability record;
    bool conditionEnabled = false;
    const bool accepted = run(QString(), record, [&](frmPrintability* d) {
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
        modMessageBox::recorder().clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        conditionEnabled = d->jPrintability1->cmdPrintCondition->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        // A push button shows itself pressed a moment before it acts.
        WAIT_FOR_TRUE(!shown().empty());
        d->cmdOK->click();
    });
    EXPECT_TRUE(conditionEnabled);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("No table is selected to filter."));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(record.getPrintCriteria(), 2);
}

// The dialog shrunk by the user as far as it goes still shows each choice
// whole inside its frame, and the editor keeps its 3615 x 990 twips.
TEST_F(PrintabilityDialog, ShrunkItKeepsEveryChoiceWhole)
{
    clsPrintability record;
    run(QString(), record, [&](frmPrintability* d) {
        d->resize(10, 10);
        QApplication::processEvents();
        jPrintability* p = d->jPrintability1;
        EXPECT_GE(p->width(), modTwips::toPixels(3615));
        EXPECT_GE(p->height(), modTwips::toPixels(990));
        for (QWidget* w : std::initializer_list<QWidget*>{p->optAlwaysPrint, p->optDoNotPrint, p->optPrintConditionally,
                                                          p->cmdPrintCondition, p->chkPrintInKPanel}) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_GE(w->height(), w->minimumSizeHint().height());
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
        }
        EXPECT_TRUE(p->rect().contains(p->fraPrintCondition->geometry()));
        d->cmdCancel->click();
    });
}

} // namespace
