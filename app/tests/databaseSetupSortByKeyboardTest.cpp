// Database Setup of a design on a staff file, by keys alone: Sort Setup
// opened by its access key and filled from its grid's lists, and the
// record steps of the View menu.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "data/command/clsZDOCommand.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBNavigator.h"
#include "records/query/dOZSort.h"
#include "records/query/frmZDOSort.h"
#include "records/query/jCriteriaGrid.h"
#include "records/source/frmDBSetup.h"
#include "templates/welcome/jWizardDataSource.h"
#include "testsupport/waitFor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

class DatabaseSetupSortByKeyboard : public DesignerWindowFixture, protected KeyboardDriving {
protected:
    static constexpr int kStaff = 12000;
    // More staff than a sorted list keeps in memory; Sarah Jimenez (147) and Luis Jimenez (247) share a last
    // name, which sorts them among the last of the file.
    static void makeStaffFile(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sortstaff"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Staff (ID INTEGER PRIMARY KEY, FirstName TEXT, LastName TEXT)")));
        db.transaction();
        for (int id = 1; id <= kStaff; ++id) {
            q.prepare(QStringLiteral("INSERT INTO Staff VALUES (?, ?, ?)"));
            q.addBindValue(id);
            const bool jimenez = id == 147 || id == 247;
            q.addBindValue(id == 147 ? QStringLiteral("Sarah") : id == 247 ? QStringLiteral("Luis") : QStringLiteral("Ann"));
            // Other last names run from "A..." round to "Z...", one per id.
            q.addBindValue(jimenez ? QStringLiteral("Jimenez")
                                   : QStringLiteral("%1%2").arg(QChar('A' + (id * 7) % 26)).arg(id, 5, 10, QChar('0')));
            ASSERT_TRUE(q.exec());
        }
        db.commit();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("sortstaff"));
    }
    // A new card bound to the file's Staff table, as Database Source binds it.
    void newCardOn(const QString& database)
    {
        main->show();
        main->resize(1200, 900);
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        const auto session = w->getDocumentData()->getZDOSession();
        session->getAddress()->setDBType(jWizardDataSource::SQLiteFile);
        session->getAddress()->setConnectionSettings(database);
        session->synchronize(false);
        session->getCommand()->setLinkedTable(QStringLiteral("Staff"));
        ASSERT_TRUE(session->synchronize(true));
    }
    // Database Setup (Ctrl+D) on the single-record view, driven by keys.
    void inDatabaseSetup(const std::function<void(frmDBSetup*)>& keys)
    {
        activate(main);
        bool shown = false;
        byKeys<QDialog>(shown, [&](QDialog* d) {
            auto* setup = qobject_cast<frmDBSetup*>(d);
            ASSERT_TRUE(setup);
            if (setup->jDBEditor1->getRecordViewMode() != 0)
                setup->jDBEditor1->setRecordViewMode(0);
            keys(setup);
            if (!::testing::Test::HasFailure())
                key(Qt::Key_Escape);
        });
        key(Qt::Key_D, Qt::ControlModifier);
        WAIT_FOR_TRUE(shown);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
    static int32_t idShown(frmDBSetup* setup) { return setup->jDBEditor1->currentKey().toInt(); }
};

// Sorting the records by last name keeps the record the user was on: the
// same record (found by its key), not the first of its last name nor the
// one now standing at its former place.
TEST_F(DatabaseSetupSortByKeyboard, SortingKeepsTheCurrentRecordFoundByItsKey)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("staff.db"));
    ASSERT_NO_FATAL_FAILURE(makeStaffFile(database));
    ASSERT_NO_FATAL_FAILURE(newCardOn(database));
    for (const int32_t on : {147, 247}) {
        SCOPED_TRACE(on);
        ASSERT_NO_FATAL_FAILURE(inDatabaseSetup([&](frmDBSetup* setup) {
            setup->jDBEditor1->setCurrentKey(on);
            ASSERT_EQ(idShown(setup), on);
            bool sorted = false;
            byKeys<frmZDOSort>(sorted, [](frmZDOSort* d) {
                dOZSort* sort = d->dOZSort1;
                ASSERT_NO_FATAL_FAILURE(accessKey(sort->chkSortFields->text()));
                if (!sort->chkSortFields->isChecked())
                    key(Qt::Key_Space);
                ASSERT_TRUE(sort->chkSortFields->isChecked());
                tabTo(sort->msgSortCriteria);
                // The first cell's list: its field, then the order.
                if (qobject_cast<QComboBox*>(QApplication::focusWidget()))
                    key(Qt::Key_Escape);
                key(Qt::Key_Home, Qt::ControlModifier);
                if (!qobject_cast<QComboBox*>(QApplication::focusWidget()))
                    key(Qt::Key_Return);
                ASSERT_EQ(sort->msgSortCriteria->currentColumn(), 0);
                auto* fields = qobject_cast<QComboBox*>(QApplication::focusWidget());
                ASSERT_TRUE(fields) << focusName();
                for (int i = 0; i < fields->count() && fields->currentText() != QStringLiteral("LastName"); ++i)
                    key(Qt::Key_Down);
                ASSERT_EQ(fields->currentText(), QStringLiteral("LastName"));
                // Tab takes the choice and goes on to the next cell's list.
                key(Qt::Key_Tab);
                WAIT_FOR_TRUE(QApplication::focusWidget() != fields && qobject_cast<QComboBox*>(QApplication::focusWidget()));
                auto* order = qobject_cast<QComboBox*>(QApplication::focusWidget());
                ASSERT_TRUE(order) << focusName();
                ASSERT_EQ(sort->msgSortCriteria->currentColumn(), 1);
                key(Qt::Key_Home);
                key(Qt::Key_Down);
                ASSERT_EQ(order->currentText(), QStringLiteral("Ascending"));
                key(Qt::Key_Escape);
                tabTo(d->cmdOK);
                key(Qt::Key_Space);
            });
            ASSERT_NO_FATAL_FAILURE(accessKey(setup->cmdSort->text()));
            WAIT_FOR_TRUE(sorted);
            WAIT_FOR_TRUE(QApplication::activeModalWidget() == setup);
            // Sorted by last name: the two Jimenez stand together, by key.
            EXPECT_EQ(setup->jDBEditor1->table()->positionOfKey(247), setup->jDBEditor1->table()->positionOfKey(147) + 1);
            EXPECT_EQ(idShown(setup), on);
            EXPECT_EQ(setup->jDBEditor1->jDBNavigator1->txtCurrent->text().section(QLatin1Char(' '), 0, 0).toInt(),
                      setup->jDBEditor1->table()->positionOfKey(on) + 1);
        }));
    }
}

// The View menu's First, Previous, Next and Last Record step the record
// shown, each by its access key.
TEST_F(DatabaseSetupSortByKeyboard, TheViewMenuStepsTheRecordsByItsKeys)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("staff.db"));
    ASSERT_NO_FATAL_FAILURE(makeStaffFile(database));
    ASSERT_NO_FATAL_FAILURE(newCardOn(database));
    ASSERT_NO_FATAL_FAILURE(inDatabaseSetup([&](frmDBSetup* setup) {
        const auto position = [&] {
            return setup->jDBEditor1->jDBNavigator1->txtCurrent->text().section(QLatin1Char(' '), 0, 0).toInt();
        };
        const struct Step {
            QAction* item;
            int32_t then;
        } steps[] = {{setup->mnuLast, kStaff}, {setup->mnuPrevious, kStaff - 1}, {setup->mnuFirst, 1}, {setup->mnuNext, 2}};
        for (const Step& s : steps) {
            SCOPED_TRACE(s.item->objectName().toStdString());
            const QKeySequence letter = QKeySequence::mnemonic(s.item->text());
            ASSERT_FALSE(letter.isEmpty());
            ASSERT_NO_FATAL_FAILURE(menu(Qt::Key_V, letter[0].key()));
            WAIT_FOR_TRUE(!QApplication::activePopupWidget());
            EXPECT_EQ(position(), s.then);
        }
    }));
}

} // namespace
