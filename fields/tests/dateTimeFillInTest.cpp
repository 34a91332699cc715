// Date, time and fill-in fields: patterns, formulas and adjustments in
// tables, the job's date and time through the draw context, when the
// operator is asked again, and their stored blocks.
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFTime.h"
#include "fields/tests/fieldTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Reads UTF-8, which expected texts such as "März" need.
QString s(const char* t) { return QString::fromUtf8(t); }

// As the cases show, formula 0 leaves the date alone, 1 adds the adjustment, 2 subtracts it, and 3
// gives an empty text.
struct DateCase {
    const char* pattern;
    int32_t formula;
    int32_t adjustment;
    const char* unit;
    bool capitals;
    QDate date;
    const char* expected;
};

TEST(DateField, PatternsFormulasAndUnits)
{
    const QDate monday(2007, 3, 5);
    // 31 January 2008 plus a month stops at 29 February, and 29 February 2008 plus a year at 28
    // February 2009. The unknown unit "x" leaves the date unmoved, and an empty pattern writes the
    // short date. In the last row 5 March is day 64 (31 + 28 + 5), a Monday and so weekday 2, in
    // week 10 and quarter 1.
    const DateCase cases[] = {
        {"M/D/YY", 0, 0, "d", false, monday, "3/5/07"},
        {"MM/DD/YYYY", 2, 10, "d", false, monday, "02/23/2007"},
        {"MM/DD/YYYY", 1, 1, "m", false, QDate(2008, 1, 31), "02/29/2008"},
        {"MM/DD/YYYY", 1, 1, "yyyy", false, QDate(2008, 2, 29), "02/28/2009"},
        {"DDDD, MMMM DD, YYYY", 0, 0, "d", true, monday, "MONDAY, MARCH 05, 2007"},
        {"DD-MMM-YY", 1, 10, "d", true, monday, "15-MAR-07"},
        {"DDD, MMM D, YY", 0, 0, "d", false, monday, "Mon, Mar 5, 07"},
        {"dd/mm/yyyy", 0, 0, "d", false, monday, "05/03/2007"},
        {"MM/DD/YYYY", 1, 5, "x", false, monday, "03/05/2007"},
        {"MM/DD/YYYY", 3, 5, "d", false, monday, ""},
        {"", 0, 0, "d", false, monday, "3/5/07"},
        {"Y \\D \"day\" W WW Q", 0, 0, "d", false, monday, "64 D day 2 10 1"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        // A new field for each case, so that no setting carries over from the one before.
        clsVFDate field;
        field.setFormatString(s(c.pattern));
        field.setDateFormula(c.formula);
        field.setAdjustment(c.adjustment);
        field.setAdjustmentUnit(s(c.unit));
        field.setCapitalizeWords(c.capitals);
        EXPECT_EQ(field.generateDate(c.date), s(c.expected));
        // Written again, from the pattern's parts kept the first time.
        EXPECT_EQ(field.generateDate(c.date), s(c.expected)) << "again";
    }
}

// The formula numbers act as in the date cases; a time has no capitals setting.
struct TimeCase {
    const char* pattern;
    int32_t formula;
    int32_t adjustment;
    const char* unit;
    QTime time;
    const char* expected;
};

TEST(TimeField, PatternsFormulasAndUnits)
{
    const QTime afternoon(15, 4, 5);
    // Adding and subtracting pass midnight either way: 23:15 plus two hours is 01:15, and 01:30
    // less two hours is 23:30. An empty unit leaves the time alone. In the "a/p" row 0:00:58 plus
    // three seconds is 0:01:01, whose hour 0 is written 12 on the 12-hour clock, with the "a" in
    // the pattern's case.
    const TimeCase cases[] = {
        {"HH:MM:SS AMPM", 0, 0, "s", afternoon, "03:04:05 PM"},
        {"HH:MM AMPM", 0, 0, "s", afternoon, "03:04 PM"},
        {"HH:MM:SS", 0, 0, "s", afternoon, "15:04:05"},
        {"HH:MM", 0, 0, "s", afternoon, "15:04"},
        {"HH:MM", 2, 30, "n", afternoon, "14:34"},
        {"HH:MM", 1, 2, "h", QTime(23, 15), "01:15"},
        {"HH:MM", 2, 2, "h", QTime(1, 30), "23:30"},
        {"HH:MM", 1, 2, "", QTime(23, 15), "23:15"},
        {"H:M:S a/p", 1, 3, "s", QTime(0, 0, 58), "12:1:1 a"},
        {"HH:MM", 3, 1, "s", afternoon, ""},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        clsVFTime field;
        field.setFormatString(s(c.pattern));
        field.setTimeFormula(c.formula);
        field.setAdjustment(c.adjustment);
        field.setAdjustmentUnit(s(c.unit));
        EXPECT_EQ(field.generateTime(c.time), s(c.expected));
        EXPECT_EQ(field.generateTime(c.time), s(c.expected)) << "again";
    }
}

// Names and separators come from the locale given, and follow it when the
// next value is written in another.
TEST(DateAndTimeFields, NamesAndSeparatorsFollowTheLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    const QDate monday(2007, 3, 5);
    const QTime afternoon(15, 4, 5);
    clsVFDate date;
    // The slash stands for the locale's date separator, but the order of day and month stays that
    // of the pattern in each locale.
    date.setFormatString(s("DDDD DDD, MMMM MMM D/M"));
    clsVFTime time;
    time.setFormatString(s("HH:MM:SS"));
    struct Case {
        const QLocale* locale;
        const char* date;
        const char* time;
    };
    // English and German come back after another locale, so names left over from the one before
    // would show. The two fields are shared by all the cases, and their patterns stay the same
    // while the locale changes.
    const Case cases[] = {
        {&english, "Monday Mon, March Mar 5/3", "15:04:05"},
        {&german, "Montag Mo., März März 5.3", "15:04:05"},
        {&english, "Monday Mon, March Mar 5/3", "15:04:05"},
        {&finnish, "maanantaina ma, maaliskuuta maalisk. 5.3", "15.04.05"},
        {&german, "Montag Mo., März März 5.3", "15:04:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale->name().toStdString());
        EXPECT_EQ(date.generateDate(monday, *c.locale), s(c.date));
        EXPECT_EQ(time.generateTime(afternoon, *c.locale), s(c.time));
    }
}

TEST(DateAndTimeFields, TheJobsMomentAndStoredBlocks)
{
    fieldtests::Job job;
    // The context belongs to the job; date and time set through it are what the fields read below.
    clsDrawContext& context = job.at(1);
    context.getDataSet().getSystemData().setDate(QDate(2007, 3, 5));
    context.getDataSet().getSystemData().setTime(QTime(14, 5, 9));
    clsVFDate date;
    clsVFTime time;
    // New fields bring patterns of their own: the time has a two-digit hour and a designator,
    // unlike the general time tested further down.
    EXPECT_EQ(date.getFieldValue(context), s("3/5/07"));
    EXPECT_EQ(time.getFieldValue(context), s("02:05:09 PM"));
    // A copy of the context shows the same moment.
    clsDrawContext copy;
    copy.assignObject(&context);
    EXPECT_EQ(time.getFieldValue(copy), s("02:05:09 PM"));

    // The angle brackets are there to show that the pattern is escaped in the stored block.
    date.setFormatString(s("<MM>"));
    date.setCapitalizeWords(true);
    const QString dateBlock = date.writeObject();
    // The whole block is compared, so the order of the tags, the CR LF after each and the
    // upper-case escapes are all fixed by this test.
    EXPECT_EQ(dateBlock, s("<VFDate><DateFormat>0</DateFormat>\r\n<FormatString>&LT;MM&GT;</FormatString>\r\n"
                           "<AreCapitalizedWords>True</AreCapitalizedWords>\r\n<DateFormula>0</DateFormula>\r\n"
                           "<Adjustment>0</Adjustment>\r\n<AdjustmentUnit>d</AdjustmentUnit>\r\n</VFDate>\r\n"));
    clsVFDate dateBack;
    dateBack.readObject(dateBlock);
    // Writing the field read back and comparing the blocks checks all the stored properties at
    // once.
    EXPECT_EQ(dateBack.writeObject(), dateBlock);
    clsVFTime timeBack;
    timeBack.readObject(time.writeObject());
    EXPECT_EQ(timeBack.writeObject(), time.writeObject());

    // Missing texts read as empty: the short date and the general time.
    clsVFDate bare;
    bare.readObject(s("<VFDate><DateFormat>1</DateFormat>\r\n</VFDate>\r\n"));
    EXPECT_EQ(bare.getFieldValue(context), s("3/5/07"));
    clsVFTime bareTime;
    bareTime.readObject(s("<VFTime><TimeFormat>0</TimeFormat>\r\n</VFTime>\r\n"));
    EXPECT_EQ(bareTime.getFormatString(), QString());
    EXPECT_EQ(bareTime.getAdjustmentUnit(), QString());
    // The hour without a leading zero shows that the general time was written, not the pattern of
    // a new field. Only the beginning is compared, because the designator and the space before it
    // come from the locale's data.
    EXPECT_TRUE(bareTime.getFieldValue(context).startsWith(s("2:05:09")));
    // The general time shows no time zone, nor the brackets a locale puts
    // round it ("14:05:09 ()" in Spanish).
    EXPECT_EQ(bareTime.generateTime(QTime(14, 5, 9), QLocale(QLocale::Spanish, QLocale::Spain)), s("14:05:09"));
    EXPECT_EQ(bareTime.generateTime(QTime(14, 5, 9), QLocale(QLocale::German, QLocale::Germany)), s("14:05:09"));
}

// In the cases serializeOn 0 counts records, 1 labels and 2 copies. An entry asked[i] belongs to
// label i + 1.
struct AskCase {
    const char* name;
    bool linked;
    int32_t copies;
    int32_t serializeOn;
    int32_t every;
    std::vector<bool> asked; // labels 1, 2, ...
};

TEST(FillInField, AskedAgainEveryUnit)
{
    // With three copies to a record, two records are six labels, so the operator is asked at
    // labels 1, 7 and 13. Counting copies starts anew with each record: copies 1 and 3 of the
    // first are labels 1 and 3, those of the second labels 4 and 6. Without a database link
    // records and copies both fall back to labels, which gives 1, 3 and 5.
    const AskCase cases[] = {
        {"labels every 3", false, 1, 1, 3, {true, false, false, true, false, false, true}},
        {"records every 2, 3 copies", true, 3, 0, 2,
         {true, false, false, false, false, false, true, false, false, false, false, false, true}},
        {"copies every 2", true, 3, 2, 2, {true, false, true, true, false, true}},
        {"no link asks by labels", false, 3, 0, 2, {true, false, true, false, true}},
        {"no link, copies", false, 3, 2, 2, {true, false, true, false, true}},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.name);
        fieldtests::Job job(c.linked, c.copies);
        // One field serves all labels of a case, and they are put to it in printing order.
        clsVFFillIn field;
        field.setSerializeOn(c.serializeOn);
        field.setFillEvery(c.every);
        for (size_t i = 0; i < c.asked.size(); ++i) {
            const int32_t label = static_cast<int32_t>(i + 1);
            // With three copies, labels 1 to 3 belong to record 1 and label 4 to record 2 (3 / 3 +
            // 1).
            const int32_t record = static_cast<int32_t>(i) / c.copies + 1;
            EXPECT_EQ(field.needsUpdate(job.at(label, record)), c.asked[i]) << "label " << label;
        }
    }
}

TEST(FillInField, AnswersAreNeverStoredAndValuesAreEscaped)
{
    fieldtests::Job job;
    clsVFFillIn field;
    // Before any answer the question mark stands in for the value.
    EXPECT_EQ(field.getFieldValue(job.at(1)), s("?"));
    EXPECT_EQ(field.getResponse(99), QVariant(s("?")));
    // An interval below 1 is raised to 1.
    field.setFillEvery(-5);
    EXPECT_EQ(field.getFillEvery(), 1);
    field.setFieldName(s("Visitor <company>"));
    // Taken before the answers are given, so the comparisons below show that none of them reaches
    // the stored block.
    const QString stored = field.writeObject();
    // An answer given at print time is the value from then on, but the
    // design keeps what it stored; so does a picture answer.
    field.setFilledInValue(s("Quill & <Co>"));
    EXPECT_EQ(field.getFieldValue(job.at(2)), s("Quill & <Co>"));
    EXPECT_EQ(field.writeObject(), stored);
    // The length is passed so that exactly these four bytes form the answer. Bytes have no text
    // form here, so the field's value is empty afterwards.
    field.setFilledInValue(QByteArray("\x89PNG", 4));
    EXPECT_EQ(field.writeObject(), stored);
    EXPECT_EQ(field.getFieldValue(job.at(2)), QString());

    // FillEvery 0 is below the smallest interval, to show that reading corrects it as the setter
    // does.
    const QString block = s("<VFFillIn><FieldName>Name</FieldName>\r\n<FilledInValue>a &LT;b&GT;</FilledInValue>\r\n"
                            "<FillEvery>0</FillEvery>\r\n<SerializeOn>2</SerializeOn>\r\n"
                            "<DataFormat>0</DataFormat>\r\n</VFFillIn>\r\n");
    clsVFFillIn back;
    back.readObject(block);
    EXPECT_EQ(back.getFilledInValue(), QVariant(s("a <b>")));
    EXPECT_EQ(back.getFillEvery(), 1);
    EXPECT_EQ(back.getSerializeOn(), 2);
    // Apart from the corrected interval the block comes back unchanged. The replacement works on a
    // copy because QString::replace changes its own string.
    EXPECT_EQ(back.writeObject(), QString(block).replace(s("<FillEvery>0"), s("<FillEvery>1")));
}

} // namespace
