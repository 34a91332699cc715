// Dates typed into the record editor in the user's short date format are
// stored as the engine's dates: a filter "On" the day finds the record and
// a sort by the column puts it among the other dates. On SQLite and on
// PostgreSQL, in English and in French, into a date column and a date and
// time column; a date that does not exist is refused in the user's
// language and nothing is saved.
#include "core/helpers/modLocale.h"
#include "platform/runtime/rtDate.h"
#include "records/editor/infRecordEditorHost.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/tests/recordTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modL10.h"
#include "testsupport/fakeTextsServices.h"
#include "widgets/datetime/modDate.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using recordTests::exec;
using recordTests::PeopleDatabase;
using recordTests::QuietHost;
using recordTests::scalar;

namespace {

struct TypedDate {
    int32_t language;   // 0 English, 1 French
    const char* column; // born DATE, seen TIMESTAMP
    const char* typed;
    const char* stored; // the column cast to text by the engine; empty: refused
    const char* filter; // a condition that finds the record
    const char* storedPg = nullptr; // on PostgreSQL when it differs
};

const TypedDate kCases[] = {
    {0, "born", "3/1/2024", "2024-03-01", "[born] = #3/1/2024#"},
    {1, "born", "01/03/2024", "2024-03-01", "[born] = #3/1/2024#"},
    {0, "seen", "3/1/2024 2:30:00 PM", "2024-03-01 14:30:00", "[seen] = #3/1/2024 14:30:00#"},
    {1, "seen", "01/03/2024 14:30:00", "2024-03-01 14:30:00", "[seen] = #3/1/2024 14:30:00#"},
    // SQLite keeps a moment at midnight as the day alone.
    {0, "seen", "3/1/2024", "2024-03-01", "[seen] >= #3/1/2024# AND [seen] < #3/2/2024#", "2024-03-01 00:00:00"},
    {1, "born", "31/02/2024", "", ""},
    {0, "born", "31/12/2027", "", ""},
    {0, "born", "2/31/2024", "", ""},
};

// The columns as the session's record view describes them, with their
// types: the key the database numbers, texts, a number, a date and time
// and a date.
std::vector<clsZDOColumnAttributes> viewAttributes()
{
    std::vector<clsZDOColumnAttributes> out;
    for (const auto& [name, type] : {std::pair{"id", "3"}, std::pair{"name", "202"}, std::pair{"badge", "202"},
                                     std::pair{"visits", "3"}, std::pair{"seen", "135"}, std::pair{"born", "133"}}) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QString::fromLatin1(name), QString::fromLatin1(type), QLatin1String(name) == QLatin1String("id"));
        out.push_back(a);
    }
    return out;
}

class RecordDates : public ::testing::TestWithParam<std::string> {
protected:
    // A new record named "Typed" with the text typed into the column, saved
    // as the user saves it; what the other connection reads of the column
    // (invalid when no such record was stored).
    QVariant typeAndSave(jDBEditor& editor, const char* column, const char* typed)
    {
        for (const auto& [name, text] : {std::pair{"name", "Typed"}, std::pair{column, typed}}) {
            QLineEdit* e = editor.jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(name));
            EXPECT_NE(e, nullptr) << name;
            if (!e)
                return QVariant();
            e->setFocus();
            QTest::keyClicks(e, QString::fromUtf8(text));
        }
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        return scalar(db.other,
                      QStringLiteral("SELECT CAST(%1 AS TEXT) FROM people WHERE name = 'Typed'").arg(QLatin1String(column)));
    }

    void SetUp() override
    {
        QString why;
        if (!db.open(GetParam(), 0, &why)) {
            if (db.skipped)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN born DATE"));
        // Rows stored before: one date before the typed one, one after.
        exec(db.desk, QStringLiteral("INSERT INTO people (name, born, seen) VALUES "
                                     "('Early', '2023-12-25', '2023-12-25 08:00:00'), "
                                     "('Late', '2024-06-01', '2024-06-01 08:00:00')"));
        testfakes::session().ready = true;
    }
    void TearDown() override
    {
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        testfakes::session().ready = false;
    }

    PeopleDatabase db;
    QuietHost host;
};

TEST_P(RecordDates, ATypedDateIsStoredAsADateThatFiltersAndSorts)
{
    for (const TypedDate& c : kCases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed + " language " + std::to_string(c.language));
        modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), c.language);
        // English takes the system's locale: here a user in the United States.
        if (c.language == 0)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        modMessageBox::recorder().clear();
        exec(db.desk, QStringLiteral("DELETE FROM people WHERE name = 'Typed'"));
        jDBEditor::Rights rights;
        rights.allowAdd = rights.allowModify = true;
        jDBEditor editor;
        editor.resize(900, 700);
        editor.show();
        ASSERT_TRUE(editor.initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")),
                                              rights, &host, viewAttributes()));
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        ASSERT_EQ(editor.getRecordAction(), jDBEditor::ActionAdd);
        const QVariant stored = typeAndSave(editor, c.column, c.typed);
        if (!*c.stored) {
            EXPECT_FALSE(stored.isValid()) << stored.toString().toStdString();
            EXPECT_EQ(editor.getRecordAction(), jDBEditor::ActionAdd);
            ASSERT_FALSE(modMessageBox::recorder().shown().empty());
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(
                c.language == 1 ? QStringLiteral("demande une date") : QStringLiteral("needs a date")))
                << modMessageBox::recorder().last().text.toStdString();
            // The refusal names the form the field takes, with a date in
            // it, the form kept on one line.
            const QString form = modLocale::shortDateFormat(QLocale()).replace(u' ', QChar(0x00A0));
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(form))
                << modMessageBox::recorder().last().text.toStdString();
            const QVariant example = modDate::getDateTimeValue(modMessageBox::recorder().last().text.section(u' ', -1).chopped(1));
            EXPECT_EQ(example.typeId(), qMetaTypeId<rt::OleDate>()) << "the example is a date the field takes";
            continue;
        }
        const bool pg = GetParam() == "postgres";
        ASSERT_EQ(stored.toString(), QLatin1String(pg && c.storedPg ? c.storedPg : c.stored))
            << (modMessageBox::recorder().shown().empty() ? std::string()
                                                          : modMessageBox::recorder().last().text.toStdString());
        clsKeyedTable* table = editor.table();
        const QVariant key = scalar(db.other, QStringLiteral("SELECT id FROM people WHERE name = 'Typed'"));
        table->setSort(QString::fromLatin1(c.column), false);
        const QList<clsKeyedTable::Row> rows = table->page(0, 10);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[1].key.toLongLong(), key.toLongLong()) << "sorted between the earlier and the later date";
        ASSERT_TRUE(table->setFilter(QString::fromLatin1(c.filter), false)) << table->lastError().toStdString();
        ASSERT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->page(0, 10).value(0).key.toLongLong(), key.toLongLong());
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
    }
}

// A date column the record view does not describe (the view was saved
// before the column was added) is still a date: the typed date is read in
// the user's format and stored as a date, never handed to the engine as
// the text typed, which a server reads in its own date style (here day
// first, where 3/1/2024 would be the 3rd of January).
TEST_P(RecordDates, ADateTypedIntoAColumnTheRecordViewDoesNotDescribeIsStoredAsADate)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (GetParam() == "postgres")
        exec(db.desk, QStringLiteral("SET DateStyle = 'ISO, DMY'"));
    const struct {
        const char* column;
        const char* typed;
        const char* stored; // empty: refused, nothing saved
    } cases[] = {
        {"born", "3/1/2024", "2024-03-01"},
        {"seen", "3/1/2024 2:30:00 PM", "2024-03-01 14:30:00"},
        {"born", "2/31/2024", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.typed);
        exec(db.desk, QStringLiteral("DELETE FROM people WHERE name = 'Typed'"));
        modMessageBox::recorder().clear();
        jDBEditor::Rights rights;
        rights.allowAdd = true;
        jDBEditor editor;
        editor.resize(900, 700);
        editor.show();
        ASSERT_TRUE(editor.initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")), rights,
                                              &host));
        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        const QVariant stored = typeAndSave(editor, c.column, c.typed);
        if (!*c.stored) {
            EXPECT_FALSE(stored.isValid()) << stored.toString().toStdString();
            EXPECT_EQ(editor.getRecordAction(), jDBEditor::ActionAdd);
            continue;
        }
        EXPECT_EQ(stored.toString(), QLatin1String(c.stored))
            << (modMessageBox::recorder().shown().empty() ? std::string()
                                                          : modMessageBox::recorder().last().text.toStdString());
    }
    QLocale::setDefault(QLocale::c());
}

// A text column formatted as nothing in particular keeps a date-like text
// exactly as typed.
TEST_P(RecordDates, ADateLikeTextInATextColumnStaysAsTyped)
{
    jDBEditor::Rights rights;
    rights.allowAdd = true;
    jDBEditor editor;
    editor.show();
    ASSERT_TRUE(
        editor.initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")), rights, &host, viewAttributes()));
    QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
    QLineEdit* e = editor.jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge"));
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, QStringLiteral("3/1/2024"));
    QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
    EXPECT_EQ(scalar(db.other, QStringLiteral("SELECT badge FROM people WHERE badge IS NOT NULL")).toString(), "3/1/2024");
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordDates, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
