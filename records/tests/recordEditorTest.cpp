// The record editor driven as a user drives it (buttons, keys, entries),
// while a second connection plays another desk that inserts and deletes
// rows between the user's choice and the action: the records chosen
// change, nothing else. On SQLite and on PostgreSQL.
#include "testsupport/waitFor.h"
#include "records/editor/infRecordEditorHost.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/forms/jRecordItem.h"
#include "records/list/clsRecordPageModel.h"
#include "records/schema/dOZSchemaJoinList.h"
#include "records/schema/frmZDOSchemaJoinList.h"
#include "records/tests/recordTestSupport.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/managers/frmStandardTemplateManager.h"
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

using recordTests::exec;
using recordTests::PeopleDatabase;
using recordTests::scalar;

namespace {

class RecordingHost : public infRecordEditorHost {
public:
    struct Entry {
        int32_t action;
        QList<qlonglong> keys;
    };
    std::vector<Entry> logged, completed, dependants, printed;
    bool permit = true;

    static QList<qlonglong> ids(const QList<QVariant>& keys)
    {
        QList<qlonglong> out;
        for (const QVariant& k : keys)
            out << k.toLongLong();
        return out;
    }
    bool requestActionPermission(int32_t) override { return permit; }
    void actionCompleted(int32_t type, const QList<QVariant>& keys) override { completed.push_back({type, ids(keys)}); }
    void logRecords(int32_t action, const QList<QVariant>& keys) override { logged.push_back({action, ids(keys)}); }
    bool removeRecordDependants(const QList<QVariant>& keys) override
    {
        dependants.push_back({0, ids(keys)});
        return true;
    }
    bool printRecords(const QList<QVariant>& keys) override
    {
        printed.push_back({0, ids(keys)});
        return true;
    }
};

jDBEditor::Rights allRights()
{
    jDBEditor::Rights r;
    r.allowAdd = r.allowModify = r.allowDelete = r.allowPrint = true;
    return r;
}

class RecordEditor : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        QString why;
        if (!db.open(GetParam(), 30, &why)) {
            if (db.skipped)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        modMessageBox::recorder().clear();
        start(allRights());
    }

    void start(const jDBEditor::Rights& rights, std::shared_ptr<ado::Connection> connection = nullptr)
    {
        editor = std::make_unique<jDBEditor>();
        editor->setRecordViewMode(1); // the spreadsheet view, as its user chose it
        editor->resize(900, 700);
        editor->show();
        ASSERT_TRUE(editor->initializeDBEditor(
            std::make_shared<clsKeyedTable>(connection ? connection : db.desk, QStringLiteral("people")), rights, &host));
    }

    // Checks a record's mark as a user does: make its row current, Space.
    void check(qlonglong key)
    {
        const int row = editor->listModel()->rowOfKey(key);
        ASSERT_GE(row, 0) << key;
        editor->jRecordList1->setFocus();
        editor->jRecordList1->setCurrentIndex(editor->listModel()->index(row, 0));
        QTest::keyClick(editor->jRecordList1, Qt::Key_Space);
        ASSERT_TRUE(editor->listModel()->isChecked(key)) << key;
    }

    // Another desk: deletes record 1, adds two.
    void otherDeskChangesTheTable()
    {
        exec(db.other, QStringLiteral("DELETE FROM people WHERE id = 1"));
        exec(db.other, QStringLiteral("INSERT INTO people (name, badge) VALUES ('Other A', 'OA'), ('Other B', 'OB')"));
    }

    QString value(const QString& column, qlonglong key)
    {
        return scalar(db.desk, QStringLiteral("SELECT %1 FROM people WHERE id = ?").arg(column), {key}).toString();
    }

    void type(const QString& column, const QString& text)
    {
        QLineEdit* e = editor->jRecordData1->jrmRecordsControl->entry(column);
        ASSERT_NE(e, nullptr);
        ASSERT_FALSE(e->isReadOnly());
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    PeopleDatabase db;
    RecordingHost host;
    std::unique_ptr<jDBEditor> editor;
};

TEST_P(RecordEditor, DeleteRemovesTheCheckedRecordsInOneLoggedAction)
{
    check(3);
    check(7);
    otherDeskChangesTheTable();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(editor->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 30 - 1 + 2 - 2);
    EXPECT_FALSE(scalar(db.desk, QStringLiteral("SELECT id FROM people WHERE id IN (3, 7)")).isValid());
    ASSERT_EQ(host.dependants.size(), 1u);
    EXPECT_EQ(host.dependants[0].keys, (QList<qlonglong>{3, 7}));
    ASSERT_EQ(host.logged.size(), 1u);
    EXPECT_EQ(host.logged[0].action, infRecordEditorHost::LogDelete);
    EXPECT_EQ(host.logged[0].keys, (QList<qlonglong>{3, 7}));
    EXPECT_TRUE(editor->listModel()->selectedKeys().isEmpty());
    // The list shows the table as it is now.
    EXPECT_EQ(editor->listModel()->rowCount(), 29);

    // No: nothing is deleted.
    check(4);
    modMessageBox::recorder().queueReply(mb::No);
    QTest::mouseClick(editor->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(value(QStringLiteral("name"), 4), "Person 0004");
}

TEST_P(RecordEditor, UpdateSelectedWritesTheEnteredColumnsIntoTheCheckedRecordsOnly)
{
    check(4);
    check(9);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionUpdateSelected);
    type(QStringLiteral("badge"), QStringLiteral("VIP"));
    otherDeskChangesTheTable();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE badge = 'VIP'")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("badge"), 4), "VIP");
    EXPECT_EQ(value(QStringLiteral("badge"), 9), "VIP");
    // Columns not entered keep their values.
    EXPECT_EQ(value(QStringLiteral("name"), 9), "Person 0009");
    ASSERT_EQ(host.logged.size(), 1u);
    EXPECT_EQ(host.logged[0].action, infRecordEditorHost::LogModify);
    EXPECT_EQ(host.logged[0].keys, (QList<qlonglong>{4, 9}));
}

// Several records updated at once: a required column whose field is ticked
// must be given a value; left empty, the save is refused with the required
// message and no record changes. An unticked required field is not asked
// for.
TEST_P(RecordEditor, UpdateSelectedRefusesATickedRequiredFieldLeftEmpty)
{
    clsZDOColumnAttributes badge;
    badge.setColumnInfo(QStringLiteral("badge"), QStringLiteral("202"), false);
    badge.setIsRequired(true);
    clsZDOColumnAttributes name;
    name.setColumnInfo(QStringLiteral("name"), QStringLiteral("202"), false);
    name.setIsRequired(true);
    editor = std::make_unique<jDBEditor>();
    editor->setRecordViewMode(1); // the spreadsheet view, as its user chose it
    editor->resize(900, 700);
    editor->show();
    ASSERT_TRUE(editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")),
                                           allRights(), &host, {name, badge}));
    check(4);
    check(9);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionUpdateSelected);
    jRecordItem* field = editor->jRecordData1->jrmRecordsControl->item(QStringLiteral("badge"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->chkUpdateField, nullptr);
    QTest::mouseClick(field->chkUpdateField, Qt::LeftButton, {}, QPoint(6, field->chkUpdateField->height() / 2));
    ASSERT_TRUE(field->isTicked());
    QLineEdit* entry = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge"));
    ASSERT_NE(entry, nullptr);
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    ASSERT_TRUE(entry->text().isEmpty());
    const QString before4 = value(QStringLiteral("badge"), 4);
    const QString before9 = value(QStringLiteral("badge"), 9);
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    QStringList shown;
    for (const auto& m : modMessageBox::recorder().shown())
        shown << m.text;
    EXPECT_TRUE(shown.contains(QStringLiteral("The following required field(s) are missing:\r\n\r\nbadge")))
        << shown.join(u'|').toStdString();
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionUpdateSelected);
    EXPECT_EQ(value(QStringLiteral("badge"), 4), before4);
    EXPECT_EQ(value(QStringLiteral("badge"), 9), before9);
    EXPECT_TRUE(host.logged.empty());

    // Given a value it is written; the unticked required name is not asked for.
    QTest::keyClicks(entry, QStringLiteral("VIP"));
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(value(QStringLiteral("badge"), 9), "VIP");
    EXPECT_EQ(value(QStringLiteral("name"), 9), "Person 0009");
}

// The form shows a record from the page just read with it, but a page
// read earlier (sorted while a record was being added) is read anew when
// the form later comes back to the current record.
TEST_P(RecordEditor, TheFormNeverShowsARowFromAPageReadInAnEarlierAction)
{
    editor->setCurrentKey(5LL);
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Person 0005");
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    editor->listModel()->sort(0, Qt::AscendingOrder);
    QApplication::processEvents();
    exec(db.other, QStringLiteral("UPDATE people SET name = 'Changed Elsewhere' WHERE id = 5"));
    QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
    ASSERT_EQ(editor->currentKey(), QVariant(5LL));
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Changed Elsewhere");
}

TEST_P(RecordEditor, ModifyWritesWhatTheUserChangedAndKeepsAnotherDesksEdit)
{
    // Edit waits for a checked record: the current row alone is not one.
    editor->setCurrentKey(5LL);
    EXPECT_FALSE(editor->cmdModify->isEnabled());
    check(5);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Person 0005");
    type(QStringLiteral("name"), QStringLiteral("Renamed"));
    exec(db.other, QStringLiteral("UPDATE people SET badge = 'FROM OTHER DESK' WHERE id = 5"));
    otherDeskChangesTheTable();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(value(QStringLiteral("name"), 5), "Renamed");
    EXPECT_EQ(value(QStringLiteral("badge"), 5), "FROM OTHER DESK");
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE name = 'Renamed'")).toInt(), 1);
    ASSERT_EQ(host.completed.size(), 1u);
    EXPECT_EQ(host.completed[0].action, infRecordEditorHost::ActionModify);
    EXPECT_EQ(host.completed[0].keys, (QList<qlonglong>{5}));

    // A record another desk deleted meanwhile is not reported as saved.
    editor->listModel()->setSelectedKeys({});
    check(6);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    type(QStringLiteral("name"), QStringLiteral("Too late"));
    exec(db.other, QStringLiteral("DELETE FROM people WHERE id = 6"));
    modMessageBox::recorder().clear();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE name = 'Too late'")).toInt(), 0);
    EXPECT_EQ(host.completed.size(), 1u);
    editor->listModel()->setSelectedKeys({});
    check(5);

    // Cancel leaves the record as it was.
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    type(QStringLiteral("name"), QStringLiteral("Not kept"));
    QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(value(QStringLiteral("name"), 5), "Renamed");
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Renamed");
}

// Two desks change the same field of one record at once: the later save is
// refused and says so, the earlier one's value stays, and the panel shows
// it; a field the other desk left alone is still saved over its change of
// another field.
TEST_P(RecordEditor, ASaveOverAFieldAnotherDeskChangedMeanwhileIsRefusedAndKeepsTheirs)
{
    check(5);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    type(QStringLiteral("name"), QStringLiteral("Typed Here"));
    exec(db.other, QStringLiteral("UPDATE people SET name = 'Saved Elsewhere' WHERE id = 5"));
    modMessageBox::recorder().clear();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().shown().front().text.contains(QStringLiteral("Another user changed this record")))
        << modMessageBox::recorder().shown().front().text.toStdString();
    EXPECT_EQ(value(QStringLiteral("name"), 5), "Saved Elsewhere");
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Saved Elsewhere");
    EXPECT_TRUE(host.completed.empty());
    EXPECT_TRUE(host.logged.empty());

    // Edited again from what is stored now, the save goes through.
    editor->listModel()->setSelectedKeys({});
    check(5);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    type(QStringLiteral("name"), QStringLiteral("Typed Again"));
    exec(db.other, QStringLiteral("UPDATE people SET badge = 'OTHER FIELD' WHERE id = 5"));
    modMessageBox::recorder().clear();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(value(QStringLiteral("name"), 5), "Typed Again");
    EXPECT_EQ(value(QStringLiteral("badge"), 5), "OTHER FIELD");
}

// A record another desk deletes while it is edited here: Save says so, the
// record is not written back, and the editor leaves the edit.
TEST_P(RecordEditor, ASaveOfARecordAnotherDeskDeletedMeanwhileSaysItWasDeleted)
{
    check(5);
    QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    type(QStringLiteral("name"), QStringLiteral("Typed Here"));
    exec(db.other, QStringLiteral("DELETE FROM people WHERE id = 5"));
    modMessageBox::recorder().clear();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().shown().front().text.toStdString(),
              "Another user deleted this record while you were editing it. Your changes were not saved.");
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE id = 5")).toInt(), 0);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE name = 'Typed Here'")).toInt(), 0);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_TRUE(host.logged.empty());
}

TEST_P(RecordEditor, AddLogsAndShowsTheRecordTheInsertReturned)
{
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    type(QStringLiteral("name"), QStringLiteral("Newcomer"));
    type(QStringLiteral("badge"), QStringLiteral("N1"));
    // Another desk adds a record after this one was started.
    otherDeskChangesTheTable();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    const qlonglong added = scalar(db.desk, QStringLiteral("SELECT id FROM people WHERE name = 'Newcomer'")).toLongLong();
    ASSERT_GT(added, 0);
    EXPECT_EQ(editor->currentKey().toLongLong(), added);
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Newcomer");
    ASSERT_EQ(host.logged.size(), 1u);
    EXPECT_EQ(host.logged[0].action, infRecordEditorHost::LogAdd);
    EXPECT_EQ(host.logged[0].keys, (QList<qlonglong>{added}));
}

TEST_P(RecordEditor, PrintHandsTheCheckedKeysToTheHost)
{
    check(2);
    check(6);
    otherDeskChangesTheTable();
    QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.printed[0].keys, (QList<qlonglong>{2, 6}));
    ASSERT_EQ(host.logged.size(), 1u);
    EXPECT_EQ(host.logged[0].action, infRecordEditorHost::LogPrint);
}

TEST_P(RecordEditor, ChecksFollowTheirRecordsThroughSortAndPages)
{
    editor->listModel()->setPageSize(10);
    check(3);
    // Sorted by name descending, record 3 moves to the last page.
    editor->listModel()->sort(clsRecordPageModel::kFirstDataColumn + 1, Qt::DescendingOrder);
    auto checkedRows = [&] {
        QList<qlonglong> keys;
        clsRecordPageModel* m = editor->listModel();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r, 0), Qt::CheckStateRole).toInt() == Qt::Checked)
                keys << m->keyAt(r).toLongLong();
        return keys;
    };
    EXPECT_TRUE(checkedRows().isEmpty());
    QTest::mouseClick(editor->jDBNavigator1->cmdLast, Qt::LeftButton);
    EXPECT_EQ(editor->jDBNavigator1->currentItem(), 3);
    EXPECT_EQ(checkedRows(), (QList<qlonglong>{3}));
    QTest::mouseClick(editor->jDBNavigator1->cmdPrevious, Qt::LeftButton);
    EXPECT_EQ(editor->listModel()->keyAt(0).toLongLong(), 20);
}

TEST_P(RecordEditor, FindsASwipedIdAndTypedText)
{
    editor->listModel()->setPageSize(10);
    // Looked up without showing it, the record found leaves the list where
    // it was; shown, it opens alone in the form, at its place, and the
    // actions take it whatever was ticked in the list.
    check(3);
    EXPECT_TRUE(editor->findMatchingRecord(QStringLiteral("badge"), QStringLiteral("B17"), false));
    EXPECT_EQ(editor->getRecordViewMode(), 1);
    EXPECT_EQ(editor->jDBNavigator1->currentItem(), 1);
    EXPECT_TRUE(editor->findMatchingRecord(QStringLiteral("badge"), QStringLiteral("B17"), true));
    EXPECT_EQ(editor->currentKey().toLongLong(), 17);
    EXPECT_EQ(editor->getRecordViewMode(), 0);
    EXPECT_TRUE(editor->jRecordList1->isHidden());
    EXPECT_TRUE(editor->jRecordData1->isVisible());
    EXPECT_EQ(editor->jDBNavigator1->currentItem(), 17);
    EXPECT_EQ(editor->getActionSelection(), QList<QVariant>{17LL});
    EXPECT_FALSE(editor->findMatchingRecord(QStringLiteral("badge"), QStringLiteral("x' OR '1'='1"), true));
    EXPECT_EQ(editor->currentKey().toLongLong(), 17);
    editor->setRecordViewMode(1);

    QTest::keyClicks(editor->jDBFind1->txtFindWhat, QStringLiteral("person 002"));
    QTest::keyClick(editor->jDBFind1->txtFindWhat, Qt::Key_Return);
    EXPECT_EQ(editor->currentKey().toLongLong(), 20);
    QTest::mouseClick(editor->jDBFind1->cmdFindNext, Qt::LeftButton);
    EXPECT_EQ(editor->currentKey().toLongLong(), 21);
    QTest::mouseClick(editor->jDBFind1->cmdFindPrevious, Qt::LeftButton);
    EXPECT_EQ(editor->currentKey().toLongLong(), 20);
}

TEST_P(RecordEditor, ActionsAreRefusedInsideWithoutTheRightOrOnAReadOnlySource)
{
    jDBEditor::Rights rights = allRights();
    rights.allowDelete = false;
    rights.allowAdd = false;
    start(rights);
    editor->setCurrentKey(3LL);
    // Called as a menu command would, past the disabled button.
    modMessageBox::recorder().queueReply(mb::Yes);
    editor->executeDelete();
    EXPECT_EQ(value(QStringLiteral("name"), 3), "Person 0003");
    editor->executeAdd();
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);

    // The host's refusal holds too.
    start(allRights());
    host.permit = false;
    editor->setCurrentKey(3LL);
    modMessageBox::recorder().queueReply(mb::Yes);
    editor->executeDelete();
    EXPECT_EQ(value(QStringLiteral("name"), 3), "Person 0003");
    // A save the host refuses keeps the entry open and writes nothing.
    editor->executeAdd();
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    type(QStringLiteral("name"), QStringLiteral("Refused"));
    EXPECT_FALSE(editor->executeSave());
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE name = 'Refused'")).toInt(), 0);
    editor->executeCancel();
    EXPECT_TRUE(host.logged.empty());

    if (GetParam() != "sqlite")
        return;
    host.permit = true;
    auto readOnly = std::make_shared<ado::Connection>();
    ASSERT_TRUE(readOnly->open(db.connectionString() + QStringLiteral(";Mode=Read")));
    start(allRights(), readOnly);
    EXPECT_FALSE(editor->cmdAdd->isEnabled());
    editor->executeAdd();
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    editor->setCurrentKey(3LL);
    modMessageBox::recorder().queueReply(mb::Yes);
    editor->executeDelete();
    EXPECT_EQ(value(QStringLiteral("name"), 3), "Person 0003");
}

TEST_P(RecordEditor, ColumnAttributesShapeTheEntries)
{
    auto attributes = [](const QString& name) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(name, QStringLiteral("202"), false);
        return a;
    };
    std::vector<clsZDOColumnAttributes> list{attributes(QStringLiteral("people.name")), attributes(QStringLiteral("badge")),
                                             attributes(QStringLiteral("visits"))};
    list[0].setCaption(QStringLiteral("Full name"));
    list[0].setIsRequired(true);
    list[0].setMaxInputLength(8);
    list[1].setIsReadOnly(true);
    list[1].setDefaultValue(QStringLiteral("NEW"));
    list[2].setIsVisible(false);
    editor = std::make_unique<jDBEditor>();
    editor->setRecordViewMode(1); // the spreadsheet view, as its user chose it
    editor->show();
    ASSERT_TRUE(editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")), allRights(),
                                           &host, list));
    QLineEdit* name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"));
    QLineEdit* badge = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge"));
    EXPECT_FALSE(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("visits"))->isVisible());
    const jRecordItem* nameItem = editor->jRecordData1->jrmRecordsControl->item(QStringLiteral("name"));
    ASSERT_NE(nameItem, nullptr);
    EXPECT_EQ(nameItem->lblFieldName->text(), "Full name");

    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(badge->text(), "NEW");
    EXPECT_TRUE(badge->isReadOnly());
    // A required column left blank keeps the entry open and writes nothing.
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("Full name")));
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 30);
    QTest::keyClicks(name, QStringLiteral("Longer than eight"));
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    const qlonglong added = editor->currentKey().toLongLong();
    EXPECT_EQ(value(QStringLiteral("name"), added), "Longer t");
    EXPECT_EQ(value(QStringLiteral("badge"), added), "NEW");
}

// The single-record view prints the record it shows, whatever the list
// has checked.
TEST_P(RecordEditor, TheSingleRecordViewPrintsItsRecordOnly)
{
    check(2);
    check(6);
    editor->setRecordViewMode(0);
    editor->setCurrentKey(4LL);
    QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.printed[0].keys, (QList<qlonglong>{4}));
}

// A right click on the list offers what the rights and the source allow,
// and nothing at all when they allow nothing.
TEST_P(RecordEditor, TheListsActionMenuOffersWhatTheUserMayDo)
{
    jDBEditor::Rights none;
    jDBEditor::Rights printOnly;
    printOnly.allowPrint = true;
    auto readOnly = std::make_shared<ado::Connection>();
    const bool sqlite = GetParam() == "sqlite";
    if (sqlite) {
        ASSERT_TRUE(readOnly->open(db.connectionString() + QStringLiteral(";Mode=Read")));
    }
    struct Case {
        const char* what;
        jDBEditor::Rights rights;
        std::shared_ptr<ado::Connection> connection;
        bool checked;
        bool shown, add, remove, removeEnabled, print; // a hidden item is disabled too
    };
    const Case cases[] = {
        {"every right, nothing checked", allRights(), nullptr, false, true, true, true, false, true},
        {"every right, a record checked", allRights(), nullptr, true, true, true, true, true, true},
        {"no right", none, nullptr, true, false, false, false, false, false},
        {"printing only", printOnly, nullptr, true, true, false, false, false, true},
        {"a read-only source", allRights(), sqlite ? readOnly : nullptr, true, true, !sqlite, !sqlite, !sqlite, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        start(k.rights, k.connection);
        if (k.checked)
            check(3);
        EXPECT_EQ(editor->prepareActionMenu(), k.shown);
        EXPECT_EQ(editor->mnuAddNewRecord->isVisible(), k.add);
        EXPECT_EQ(editor->mnuDeleteRecords->isVisible(), k.remove);
        EXPECT_EQ(editor->mnuDeleteRecords->isEnabled(), k.removeEnabled);
        EXPECT_EQ(editor->mnuPrint->isVisible(), k.print);
    }
    start(allRights());
    check(5);
    editor->mnuPrint->trigger();
    ASSERT_EQ(host.printed.size(), 1u);
    EXPECT_EQ(host.printed[0].keys, (QList<qlonglong>{5}));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordEditor, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// Every Edit command button is the command in every language, not the Edit
// menu of the same English words (the menu is "Édition" in French and
// "संपादन" in Hindi): the record editor's bar, the custom join list and the products of
// both template managers. Each window is made in the language loaded and
// localised by its own constructor (the record editor by its host).
TEST(RecordEditorCaptions, EditNamesTheCommandInEveryLanguage)
{
    static const char16_t* const commands[] = {
        u"&Edit", u"&\u00C9diter", u"E&ditar", u"Be&werken",
        u"\u0938\u0902\u092A\u093E\u0926\u093F\u0924 \u0915\u0930\u0947\u0902 (&E)"};
    struct Window {
        const char* name;
        // Makes the window and returns the Edit button it shows.
        std::function<QPushButton*(std::unique_ptr<QWidget>&)> make;
    };
    const Window windows[] = {
        {"record editor",
         [](std::unique_ptr<QWidget>& window) {
             window = std::make_unique<QWidget>();
             auto* editor = new jDBEditor(window.get());
             modL10::localizeForm(window.get());
             return editor->cmdModify;
         }},
        {"custom join list",
         [](std::unique_ptr<QWidget>& window) {
             auto* d = new frmZDOSchemaJoinList;
             window.reset(d);
             return d->jDOSJLJoins->cmdEdit;
         }},
        {"standard template manager",
         [](std::unique_ptr<QWidget>& window) {
             auto* d = new frmStandardTemplateManager(nullptr);
             window.reset(d);
             return d->cmdEditProduct;
         }},
        {"custom template manager",
         [](std::unique_ptr<QWidget>& window) {
             auto* d = new frmCustomTemplateManager(nullptr);
             window.reset(d);
             return d->cmdEditProduct;
         }},
    };
    testfakes::session().ready = true;
    for (int32_t language = 0; language <= 4; ++language) {
        modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), language);
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) + ", language " + std::to_string(language));
            std::unique_ptr<QWidget> window;
            QPushButton* edit = w.make(window);
            EXPECT_EQ(edit->text(), QString::fromUtf16(commands[language]));
            // Localising the window again keeps the command.
            modL10::localizeForm(window.get());
            EXPECT_EQ(edit->text(), QString::fromUtf16(commands[language])) << "localised again";
        }
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
    }
    testfakes::session().ready = false;
}

} // namespace

namespace {

// The darkest shade of a shown button's picture, 0 (black) to 255.
int darkestShade(QToolButton* button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

// On the first of three records First and Previous are off and Next and
// Last on; a user tells them apart at a glance, and the pictures point the
// ways they move.
TEST(RecordNavigator, TheMovesThatCannotBeMadeLookOff)
{
    QWidget window;
    auto* navigator = new jDBNavigator(&window);
    navigator->setValues(3, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWaitForDefaultMs));
    ASSERT_FALSE(navigator->cmdFirst->isEnabled());
    ASSERT_TRUE(navigator->cmdNext->isEnabled());
    for (QToolButton* on : {navigator->cmdNext, navigator->cmdLast})
        EXPECT_LT(darkestShade(on), 100) << on->objectName().toStdString();
    for (QToolButton* off : {navigator->cmdFirst, navigator->cmdPrevious})
        EXPECT_GT(darkestShade(off), darkestShade(navigator->cmdNext) + 60) << off->objectName().toStdString();
    // Next's picture mirrored is Previous's, and Last's is First's (but for
    // the edge shading of the drawing).
    const auto picture = [](QToolButton* button) {
        return button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto alike = [](const QImage& a, const QImage& b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                most = std::max(most, std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))));
        return a.size() == b.size() && most < 64;
    };
    const QImage next = picture(navigator->cmdNext);
    const QImage last = picture(navigator->cmdLast);
    EXPECT_TRUE(alike(next.mirrored(true, false), picture(navigator->cmdPrevious)));
    EXPECT_TRUE(alike(last.mirrored(true, false), picture(navigator->cmdFirst)));
    EXPECT_FALSE(alike(next.mirrored(true, false), next));
    EXPECT_NE(next, last);
}
