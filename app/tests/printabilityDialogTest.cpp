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

#include <QApplication>
#include <QCheckBox>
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

} // namespace
