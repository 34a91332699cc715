// Column attributes: the stored block read back as written, older keys,
// defaults of missing keys, and the display format chosen by type.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/attributes/modColumnRules.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "data/format/clsDBColumnFormatText.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"

#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fills fields with values that differ from what a fresh column holds, then passes the block
// through write, read, copy and assignment. The text comparison covers every written field at
// once, while the getters catch a value that both sides would write alike but decode wrongly.
TEST(ColumnAttributes, BlockRoundTripKeepsEveryField)
{
    clsZDOColumnAttributes a;
    // This call comes first because the type decides which format object the column gets: 202
    // yields the text format that the casts below rely on. The angle brackets in the name, like
    // the ampersand in the caption, must be escaped in the block and restored on reading.
    a.setColumnInfo(QStringLiteral("People.Last <Name>"), QStringLiteral("202"), false);
    a.setCaption(QStringLiteral("Surname & more"));
    a.setScannerField(12);
    a.setCaptionBackColor(255);
    a.setDataEntryType(clsZDOColumnAttributes::EntryDropDownList);
    a.setMaxInputLength(40);
    a.setIsVisible(false);
    a.setIsRequired(true);
    a.setIsReadOnly(true);
    a.setDefaultValue(QStringLiteral("n/a"));
    a.setFlexGridColumnWidth(1440);
    a.getAutoFieldUpdate().setFormula(clsZDOAutoFieldUpdate::AppendText);
    a.getAutoFieldUpdate().setValue(QStringLiteral("!"));
    // getColumnBounds() returns a reference to the column's own bounds, so assigning through it
    // changes the column. The order is x, y, width, height, which is why 300 is expected as the
    // width after reading.
    a.getColumnBounds() = clsColumnBounds{10, 20, 300, 40};
    // The assertion protects the next line, which dereferences the same cast without a check.
    ASSERT_NE(dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject()), nullptr);
    dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())->setFormattingEnabled(true);

    clsZDOColumnAttributes b;
    ASSERT_TRUE(b.readObject(a.writeObject()));
    EXPECT_EQ(b.writeObject(), a.writeObject());
    EXPECT_EQ(b.getColumnName(), "People.Last <Name>");
    // With a caption set, the display caption is that caption. Without one it falls back to the
    // column name, as the Photo column in the next test shows.
    EXPECT_EQ(b.getDisplayCaption(), "Surname & more");
    EXPECT_EQ(b.getColumnBounds().width, 300);
    EXPECT_TRUE(dynamic_cast<clsDBColumnFormatText*>(b.getColumnFormatObject())->getFormattingEnabled());
    const clsZDOColumnAttributes copy = b;
    EXPECT_EQ(copy.writeObject(), a.writeObject());

    // Assigned over a column of another type: the format follows, and the
    // copy is its own (changing it leaves the original).
    clsZDOColumnAttributes number;
    // Type 3 gives this column something other than a text format, so the assignment has to
    // replace the format object and not just its settings.
    number.setColumnInfo(QStringLiteral("Visits"), QStringLiteral("3"), false);
    number = a;
    EXPECT_EQ(number.writeObject(), a.writeObject());
    // If the assignment had shared the format object, switching formatting off here would switch
    // it off in the source as well. The bounds are tested the same way: 99 here must leave 10
    // there.
    dynamic_cast<clsDBColumnFormatText*>(number.getColumnFormatObject())->setFormattingEnabled(false);
    number.getColumnBounds().x = 99;
    EXPECT_TRUE(dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())->getFormattingEnabled());
    EXPECT_EQ(a.getColumnBounds().x, 10);
    // And back to a type without a format.
    clsZDOColumnAttributes other;
    // At this point the target still holds the text format taken from the first column. Equal
    // blocks mean that nothing of it remains after the assignment.
    other.setColumnInfo(QStringLiteral("Flag"), QStringLiteral("0"), false);
    number = other;
    EXPECT_EQ(number.writeObject(), other.writeObject());
}

TEST(ColumnAttributes, OlderKeysAndMissingKeys)
{
    clsZDOColumnAttributes a;
    // The block names the column with FieldName and FieldType and carries no other key. All
    // further values expected below are therefore defaults or follow from the type.
    a.readObject(QStringLiteral("<ColumnAttributes><FieldName>Photo</FieldName>\r\n<FieldType>205</FieldType>\r\n"
                                "</ColumnAttributes>"));
    EXPECT_EQ(a.getColumnName(), "Photo");
    EXPECT_EQ(a.getColumnType(), 205);
    // The entry type is derived: nothing in the block states it, and type 205 leads to image data.
    EXPECT_EQ(a.getDataEntryType(), clsZDOColumnAttributes::EntryImageData);
    EXPECT_EQ(a.getFlexGridColumnWidth(), 300);
    EXPECT_EQ(a.getScannerField(), -1);
    EXPECT_TRUE(a.getIsVisible());
    EXPECT_EQ(a.getDataBackColor(), 16777215);
    EXPECT_EQ(a.getAutoFieldUpdate().getUpdateEvery(), 0);
    EXPECT_EQ(a.getDisplayCaption(), "Photo");
    // A Boolean column has no display format.
    a.setColumnInfo(QStringLiteral("Active"), QStringLiteral("11"), false);
    EXPECT_EQ(a.getColumnFormatObject(), nullptr);

    struct Width {
        int32_t set, stored;
    };
    // Widths below 300 are raised to 300, so 120 and 0 both become 300, while 301 stays as it is.
    // The value -1 is exempt from the minimum and is kept unchanged.
    for (const Width w : {Width{120, 300}, Width{-1, -1}, Width{0, 300}, Width{301, 301}}) {
        a.setFlexGridColumnWidth(w.set);
        EXPECT_EQ(a.getFlexGridColumnWidth(), w.stored) << w.set;
    }
}

TEST(ColumnAttributes, RulesOfARecordViewByColumn)
{
    // Every column gets the value 1, so the formula is the only thing that can decide whether a
    // column yields a rule.
    auto column = [](const QString& name, int32_t formula) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(name, QStringLiteral("3"), false);
        a.getAutoFieldUpdate().setFormula(formula);
        a.getAutoFieldUpdate().setValue(QStringLiteral("1"));
        return a.writeObject();
    };
    // The column blocks are joined without a separator inside the list element, which in turn sits
    // inside the view element.
    const QString view = modBufferIO::writeElement(
        u"RecordView", modBufferIO::writeElement(u"ZDOColumnAttributesList",
                                                 column(QStringLiteral("T.Visits"), 23) + column(QStringLiteral("Name"), 0) +
                                                     column(QStringLiteral("Cards"), 22)));
    const auto rules = modColumnRules::autoUpdateRulesOf(view);
    // Three columns go in and two rules come out, because formula 0 means no rule for Name. The
    // rest keep their list order, and the table prefix is cut, so T.Visits becomes Visits. The
    // size is asserted because the lines below index the result.
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].column, "Visits");
    EXPECT_EQ(rules[0].rule.getFormula(), 23);
    EXPECT_EQ(rules[1].column, "Cards");
}

// Check-in and check-out write their own rules into the person's record
// of the session's table, named by key.
TEST(ColumnAttributes, CheckInAndCheckOutRulesReachTheRecord)
{
    modDataRegistration::registerClasses();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("visitors.db"));
    // Creates the file, as the connection string used below does not ask for creation. SQLite
    // accepts an empty file as a new database.
    QFile(path).open(QIODevice::WriteOnly);
    {
        // The inner scope releases the query and the seeding connection before the session opens
        // the same file.
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(QStringLiteral("Data Source=") + path));
        QSqlQuery q(c->database());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE visitors (id INTEGER PRIMARY KEY, visits INTEGER, state TEXT)")));
        // Two records, so that an update applied to the wrong key would show in the other one.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO visitors VALUES (1, 0, ''), (2, 0, '')")));
    }
    clsZDOSession session;
    session.getAddress()->setDBType(1);
    session.getAddress()->setConnectionSettings(path);
    ASSERT_TRUE(session.isConnected()) << session.peekErrorMessage().toStdString();
    session.getCommand()->setLinkedTable(QStringLiteral("visitors"));
    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    auto column = [view](const QString& name, int32_t action, int32_t formula, const QString& value) {
        // The view follows the linked table, so its columns are there.
        auto a = view->getColumnAttributes(name);
        // A failed assertion leaves only the lambda, not the test. It still prevents the null
        // dereference below.
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->getAutoFieldUpdate().setUpdateOnAction(action);
        a->getAutoFieldUpdate().setFormula(formula);
        a->getAutoFieldUpdate().setValue(value);
    };
    // The two rules belong to different actions: visits changes on check-in, state on check-out.
    // Each record below goes through one kind of action, so a rule that ran for the wrong action
    // would be visible.
    column(QStringLiteral("visits"), 0, 23, QStringLiteral("1"));
    column(QStringLiteral("state"), 1, 19, QStringLiteral("out"));
    // Record 2 is checked in twice, so its visits go from 0 to 1 to 2: formula 23 adds its value
    // to the stored number. Its state stays empty because that rule waits for a check-out.
    EXPECT_TRUE(modColumnRules::updateAutoUpdateFieldsForRecord(&session, 2, clsZDOAutoFieldUpdate::CheckedIn));
    EXPECT_TRUE(modColumnRules::updateAutoUpdateFieldsForRecord(&session, 2, clsZDOAutoFieldUpdate::CheckedIn));
    EXPECT_TRUE(modColumnRules::updateAutoUpdateFieldsForRecord(&session, 1, clsZDOAutoFieldUpdate::CheckedOut));
    // Reads with plain SQL over the session's connection, so the values come from the table and
    // not from a recordset that may still hold older ones.
    QSqlQuery q(session.getConnection()->getAdoConnection()->database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT id, visits, state FROM visitors ORDER BY id")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toString(), "out");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toString(), "");
    EXPECT_FALSE(modColumnRules::updateAutoUpdateFieldsForRecord(nullptr, 1, 0));
}

// A value is shown as its column's format says: by the text format for the
// entry type, by the numeric or date/time format, unchanged without a
// format or with formatting off, and empty for an image column.
TEST(ColumnAttributes, FormattedDataFollowsTheColumnsFormat)
{
    // The expected texts depend on the locale: comma for grouping, point for decimals, month
    // before day. The last line of the test sets the default back to the system's.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto attributes = [](int32_t type) {
        clsZDOColumnAttributes a;
        a.setColumnInfo(QStringLiteral("C"), QString::number(type), false);
        return a;
    };
    clsZDOColumnAttributes upper = attributes(202);
    auto* text = dynamic_cast<clsDBColumnFormatText*>(upper.getColumnFormatObject());
    ASSERT_NE(text, nullptr);
    text->setTextFormat(2);
    // Copied before formatting is switched on, so it has the upper-case setting but formatting
    // disabled. The next copy is taken afterwards and inherits the enabled flag.
    clsZDOColumnAttributes textOff = upper;
    text->setFormattingEnabled(true);
    // A text column entered as a number formats with its nested format.
    clsZDOColumnAttributes typedNumber = upper;
    typedNumber.setDataEntryType(clsZDOColumnAttributes::EntryNumeric);
    dynamic_cast<clsDBColumnFormatText*>(typedNumber.getColumnFormatObject())->getNumericFormatting()->setNumDecimalPlaces(1);
    clsZDOColumnAttributes amount = attributes(5);
    auto* number = dynamic_cast<clsDBColumnFormatNumeric*>(amount.getColumnFormatObject());
    ASSERT_NE(number, nullptr);
    number->setFormattingEnabled(true);
    number->setGroupDigits(true);
    clsZDOColumnAttributes since = attributes(133);
    auto* date = dynamic_cast<clsDBColumnFormatDateTime*>(since.getColumnFormatObject());
    ASSERT_NE(date, nullptr);
    date->setFormattingEnabled(true);
    date->setDateTimeOption(1);
    const clsZDOColumnAttributes photo = attributes(205);
    const clsZDOColumnAttributes flag = attributes(11);

    struct Case {
        const clsZDOColumnAttributes* column;
        const char* in;
        const char* out;
        bool enabled;
    };
    // Input that a numeric or date format cannot read, such as abc or next week, gives empty text
    // and not the raw input. The last two columns both report formatting as off, yet the image
    // column hides its value while the flag column passes it through.
    const Case cases[] = {
        {&upper, "ann smith", "ANN SMITH", true},     {&textOff, "ann smith", "ann smith", false},
        {&typedNumber, "3.14", "3.1", true},           {&amount, "1234567.891", "1,234,567.89", true},
        {&amount, "-5", "-5.00", true},                {&amount, "abc", "", true},
        {&amount, "", "", true},                       {&since, "2024-03-05", "3/5/2024", true},
        {&since, "next week", "", true},               {&photo, "whatever", "", false},
        {&flag, "True", "True", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.column->getFormattedData(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
        EXPECT_EQ(c.column->isFormattingEnabled(), c.enabled);
    }
    // A copy of another kind's format is refused; one of the same kind is
    // taken over.
    clsZDOColumnAttributes other = attributes(5);
    // The text format has formatting enabled, so had it been taken over, the next line would see
    // true.
    other.setColumnFormatObject(text);
    EXPECT_FALSE(other.isFormattingEnabled());
    other.setColumnFormatObject(number);
    EXPECT_EQ(other.getFormattedData(QStringLiteral("1000")), QStringLiteral("1,000.00"));
    // A type that is no number keeps the type, and the format is made
    // afresh.
    other.setColumnInfo(QStringLiteral("C"), QStringLiteral("x"), false);
    EXPECT_EQ(other.getColumnType(), 5);
    EXPECT_FALSE(other.isFormattingEnabled());
    // An empty block reads nothing.
    other.setCaption(QStringLiteral("Kept"));
    EXPECT_FALSE(other.readObject(QString()));
    EXPECT_EQ(other.getCaption(), QStringLiteral("Kept"));
    EXPECT_EQ(other.getColumnType(), 5);
    QLocale::setDefault(QLocale::system());
}

} // namespace
