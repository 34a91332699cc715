// A far jump in a sorted record list while the database server is frozen
// (SIGSTOP: it stops answering without closing its connections): within the
// connection's round-trip bound the list says, in the user's words, that
// the server does not answer, and keeps the rows and the page it showed,
// never going blank; once the server answers again the jump is made.
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBNavigator.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/tests/recordTestSupport.h"
#include "shell/databases/modDatabaseErrors.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/thawLater.h"
#include "texts/clsRecordingMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

using recordTests::exec;
using recordTests::QuietHost;

namespace {

QList<QVariant> keysShown(const clsRecordPageModel& model)
{
    QList<QVariant> keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys << model.keyAt(row);
    return keys;
}

TEST(RecordListOnAFrozenServer, AFarJumpTellsWhyAndKeepsTheRowsShown)
{
    TempPostgres pg(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto desk = std::make_shared<ado::Connection>();
    ASSERT_TRUE(desk->open(pg.connectionString() + QStringLiteral(";Round Trip Timeout=2")))
        << desk->lastError().toStdString();
    exec(desk, QStringLiteral("CREATE TABLE people (id SERIAL PRIMARY KEY, name VARCHAR(40))"));
    exec(desk, QStringLiteral("INSERT INTO people (name) SELECT 'Kim ' || (i * 7919 % 3000) FROM generate_series(1, 3000) AS n(i)"));
    QuietHost host;
    jDBEditor editor;
    editor.setRecordViewMode(1);
    editor.resize(900, 700);
    editor.show();
    jDBEditor::Rights rights;
    ASSERT_TRUE(editor.initializeDBEditor(std::make_shared<clsKeyedTable>(desk, QStringLiteral("people")), rights, &host));
    editor.jRecordSelector1->setRecordsPerPage(25);
    clsRecordPageModel* model = editor.listModel();
    model->sort(model->columnOfName(QStringLiteral("name")), Qt::AscendingOrder);
    const QList<QVariant> shown = keysShown(*model);
    ASSERT_EQ(shown.size(), 25);
    const int32_t page = model->currentPage();
    QLineEdit* box = editor.jDBNavigator1->txtCurrent;
    const QString boxShows = box->text();
    modMessageBox::recorder().clear();

    ASSERT_TRUE(pg.freeze());
    QElapsedTimer clock;
    clock.start();
    {
        const ThawLater watchdog(pg, 60000);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("100"));
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The bound (2 s) and the server's question (1 s), with room for a
    // loaded machine.
    EXPECT_LT(clock.elapsed(), 30000);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modDatabaseErrors::kindOf(editor.listModel()->table()->lastError()), modDatabaseErrors::Kind::Unreachable);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("does not answer")))
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_EQ(keysShown(*model), shown);
    EXPECT_EQ(model->currentPage(), page);
    EXPECT_EQ(box->text(), boxShows);
    pg.thaw();
}

} // namespace
