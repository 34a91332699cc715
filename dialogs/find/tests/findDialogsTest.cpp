// "Specify Criteria" over a real SQLite session, shown the way the search
// shows it (through its service), and the progress dialog of a search step.
#include "data/filter/clsZDOFind.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "dialogs/find/clsZDOFindDialogs.h"
#include "dialogs/find/frmZDOFindCriteria.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct ApprovingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

class FindDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDataRegistration::registerClasses();
        modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
        modMessageBox::recorder().clear();
    }

    std::unique_ptr<clsZDOSession> open(const QStringList& sql, const char* table)
    {
        const QString path = dir.filePath(QString::fromLatin1(table) + QStringLiteral(".db"));
        auto c = std::make_shared<ado::Connection>();
        EXPECT_TRUE(c->open(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True")));
        for (const QString& s : sql) {
            ado::Command cmd(c, s);
            EXPECT_TRUE(cmd.execute()) << cmd.lastError().toStdString();
        }
        auto s = std::make_unique<clsZDOSession>();
        s->getAddress()->setDBType(1);
        s->getAddress()->setConnectionSettings(path);
        EXPECT_TRUE(s->isConnected());
        s->getCommand()->setLinkedTable(QString::fromLatin1(table));
        EXPECT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
        return s;
    }

    QTemporaryDir dir;
};

// Presses a button of the modal dialog once it shows.
void pressWhenShown(const char* button)
{
    QTimer::singleShot(0, [button] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr);
        b->click();
    });
}

} // namespace

TEST_F(FindDialogs, SpecifyCriteriaOffersTheSearchableColumnsAndKeepsWhatIsConfirmed)
{
    auto s = open({QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)"),
                   QStringLiteral("INSERT INTO People (Name) VALUES ('Ann')")},
                  "People");
    clsZDOFind find;
    find.setZDORecordset(dynamic_cast<clsZDORecordset*>(s->getRecordset()));
    clsZDOFindCriteria start;
    start.setLookIn(QStringLiteral("Name"));
    start.setMatchCriteria(2);
    start.setMatchCase(true);
    find.setFindCriteria(&start);

    frmZDOFindCriteria dialog;
    ASSERT_TRUE(dialog.initializeUI(&find));
    QStringList entries;
    for (int i = 0; i < dialog.cboLookIn->count(); ++i)
        entries << dialog.cboLookIn->itemText(i);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("<All Fields>"), QStringLiteral("ID"), QStringLiteral("Name")}));
    EXPECT_EQ(dialog.cboLookIn->currentText(), QStringLiteral("Name"));
    EXPECT_EQ(dialog.cboMatchCriteria->currentIndex(), 2);
    EXPECT_EQ(dialog.cboMatchCriteria->count(), 4);
    EXPECT_TRUE(dialog.chkMatchCase->isChecked());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Specify Criteria"));

    // Through the search's own call: the user picks every field, whole field, no case.
    clsZDOFindDialogs windows;
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmZDOFindCriteria*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->cboLookIn->setCurrentIndex(0);
        d->cboMatchCriteria->setCurrentIndex(1);
        d->chkMatchCase->setChecked(false);
        d->cmdOK->click();
    });
    ASSERT_TRUE(windows.showFindCriteriaDialog(find));
    EXPECT_EQ(find.getFindCriteria()->getLookIn(), QString());
    EXPECT_EQ(find.getFindCriteria()->getMatchCriteria(), 1);
    EXPECT_FALSE(find.getFindCriteria()->getMatchCase());

    pressWhenShown("cmdCancel");
    EXPECT_FALSE(windows.showFindCriteriaDialog(find));
    EXPECT_EQ(find.getFindCriteria()->getMatchCriteria(), 1);
}

TEST_F(FindDialogs, NothingToSearchKeepsTheDialogShut)
{
    auto pictures = open({QStringLiteral("CREATE TABLE Pictures (Photo BLOB)"),
                          QStringLiteral("INSERT INTO Pictures VALUES (x'00')")},
                         "Pictures");
    clsZDOFind find;
    find.setZDORecordset(dynamic_cast<clsZDORecordset*>(pictures->getRecordset()));
    frmZDOFindCriteria dialog;
    EXPECT_FALSE(dialog.initializeUI(&find));
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("There are no searchable fields present."));

    frmZDOFindCriteria closed;
    EXPECT_FALSE(closed.initializeUI(nullptr));
    clsZDOFind none;
    EXPECT_FALSE(closed.initializeUI(&none));
}

TEST_F(FindDialogs, TheProgressDialogRunsTheStepAndEndsOnce)
{
    struct Process : infZDOFindProcess {
        int started = 0, ended = 0;
        void startProcess() override { ++started; }
        void endProcess() override { ++ended; }
    } process;
    clsZDOFindDialogs windows;
    windows.showProcessProgress(process, QStringLiteral("Find"), QStringLiteral("Searching database for 'x'."),
                                QStringLiteral("Searching records"));
    EXPECT_EQ(process.started, 1);
    EXPECT_EQ(process.ended, 1);
}
