/*
 * Checks the date functions and the date and time widgets under a fixed locale, since texts, month
 * order and the first weekday follow QLocale(). The function tests compare returned values; the
 * widget tests build real controls on a host window, send keys and clicks, and count
 * dateTimeChanged with a signal spy. Dialogs that block are answered by a timer that has to be
 * queued before the click that opens them.
 */
#include "widgets/datetime/frmDateSelector.h"
#include "widgets/datetime/jDate.h"
#include "widgets/datetime/jDateTime.h"
#include "widgets/datetime/jTime.h"
#include "widgets/datetime/modDate.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using rt::OleDate;

namespace {

// Sets the process-wide default locale to United States English before each test and returns it to
// the system's afterwards, so expected texts such as 1/5/04 don't depend on the machine.
struct Locale : ::testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    // United Kingdom English keeps the English weekday names but starts the week on Monday. The
    // change lasts until the default is set again.
    static void useMondayFirst() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
};

// Without hour and minute the value is midnight, a whole number of days. With 10:30 the fraction
// is 10.5 / 24 = 0.4375.
OleDate day(int y, int m, int d, int h = 0, int min = 0)
{
    return OleDate::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, min)));
}

// Wraps the date-time as a loose value, the form the conversions and the widgets take.
QVariant ole(const OleDate& d)
{
    return QVariant::fromValue(d);
}

// Answers the next modal dialog by clicking the named button.
void answerNextDialog(const char* button, std::function<void(QDialog*)> before = {})
{
    // Must be called before the click that opens the dialog: that click doesn't return while the
    // dialog is open, and the timer fires inside the dialog's own event loop. The captures are
    // copies because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The hook runs while the dialog is still open, so it can check or change its contents
        // before the button is pressed.
        if (before)
            before(dialog);
        auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

} // namespace

TEST_F(Locale, PatternsNormaliseAndFormat)
{
    // Valid indexes are 0 to 11; one past the end and a negative one both fall back to the first
    // pattern.
    EXPECT_EQ(modDate::getDateFormatPattern(12), QStringLiteral("M/d/yy"));
    EXPECT_EQ(modDate::getDateFormatPattern(-1), QStringLiteral("M/d/yy"));
    struct Case {
        const char* in;
        const char* out;
    };
    // Letter case is corrected only outside double quotes: mm becomes MM, while "Day" is kept. An
    // unclosed quote runs to the end of the pattern, so the mm after it stays as typed.
    const Case normal[] = {
        {"DD/mm/YYYY", "dd/MM/yyyy"},
        {"dd \"Day\" mm", "dd \"Day\" MM"},
        {"yy \"open mm", "yy \"open mm"},
    };
    for (const Case& c : normal)
        EXPECT_EQ(modDate::normalizeDatePattern(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(modDate::replaceApostrophesWithQuotes("d 'of' MMMM"), QStringLiteral("d \"of\" MMMM"));
    EXPECT_EQ(modDate::replaceQuotesWithApostrophes("d \"of\" MMMM"), QStringLiteral("d 'of' MMMM"));

    const QDate jan5(2004, 1, 5);
    const Case formats[] = {
        {"dd-MMM-yy", "05-Jan-04"},
        {"dddd, MMMM dd, yyyy", "Monday, January 05, 2004"},
        {"d/M/yyyy", "5/1/2004"},
        {"d \"of\" MMMM", "5 of January"},
    };
    for (const Case& c : formats)
        EXPECT_EQ(modDate::formatDate(jan5, QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    // The text is read in the user's locale, month first here, so 1/5 is January 5. Upper case
    // applies to the formatted result, turning Jan into JAN.
    EXPECT_EQ(modDate::formatDateText("1/5/2004", "MMM d", true), QStringLiteral("JAN 5"));

    QListWidget box;
    // Index 99 is outside the list, so the first row is selected. Each item carries its pattern
    // index as user data.
    modDate::fillDateFormatBox(&box, "1/5/2004", 99);
    ASSERT_EQ(box.count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(box.item(i)->data(Qt::UserRole).toInt(), i);
    EXPECT_EQ(box.currentRow(), 0);
    modDate::fillDateFormatBox(&box, "1/5/2004", 4);
    EXPECT_EQ(box.currentRow(), 4);
    EXPECT_TRUE(modDate::selectDateFormatItem(&box, "dd-MMM-yy"));
    EXPECT_EQ(box.currentRow(), 8);
    // The pattern match is case-sensitive. A miss returns false and also moves the selection from
    // row 8 back to row 0.
    EXPECT_FALSE(modDate::selectDateFormatItem(&box, "DD-MMM-YY"));
    EXPECT_EQ(box.currentRow(), 0);
}

TEST_F(Locale, WeeksMonthsAndWeekdaySets)
{
    // Sunday first (United States): the week of Wednesday 7 January 2004.
    EXPECT_EQ(modDate::getSystemFirstDayOfWeek(), 1);
    EXPECT_EQ(modDate::getFirstDayOfWeek(day(2004, 1, 7)).date(), QDate(2004, 1, 4));
    EXPECT_EQ(modDate::getLastDayOfWeek(day(2004, 1, 7)).date(), QDate(2004, 1, 10));

    useMondayFirst();
    EXPECT_EQ(modDate::getSystemFirstDayOfWeek(), 2);
    QComboBox box;
    modDate::fillWeekdayBox(&box);
    ASSERT_EQ(box.count(), 7);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Monday"));
    // Rows start at the locale's first weekday, but the item data keeps the Sunday = 1 numbering:
    // Monday in row 0 holds 2 and Sunday in row 6 holds 1.
    EXPECT_EQ(box.itemData(0).toInt(), 2);
    EXPECT_EQ(box.itemText(6), QStringLiteral("Sunday"));
    EXPECT_EQ(box.itemData(6).toInt(), 1);
    EXPECT_EQ(box.currentIndex(), -1);
    struct Week {
        QDate date;
        QDate first;
        QDate last;
    };
    // Sunday 11 January closes a Monday-first week, so its first day lies six days back, on the
    // 5th, and its last day is the date itself.
    for (const Week& w : {Week{QDate(2004, 1, 11), QDate(2004, 1, 5), QDate(2004, 1, 11)},
                          Week{QDate(2004, 1, 7), QDate(2004, 1, 5), QDate(2004, 1, 11)}}) {
        EXPECT_EQ(modDate::getFirstDayOfWeek(OleDate::fromDate(w.date)).date(), w.first);
        EXPECT_EQ(modDate::getLastDayOfWeek(OleDate::fromDate(w.date)).date(), w.last);
    }
    // The short-date text expected at the end of this test is month first with a two-digit year,
    // so the United States locale has to be back by then.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const OleDate jan30 = day(2004, 1, 30, 10, 30);
    EXPECT_EQ(modDate::getLastDayOfMonth(jan30).toDateTime(), QDateTime(QDate(2004, 1, 31), QTime(10, 30)));
    // 2004 is a leap year, so February ends on the 29th.
    EXPECT_EQ(modDate::getLastDayOfMonth(day(2004, 2, 10)).date(), QDate(2004, 2, 29));
    EXPECT_EQ(modDate::getFirstDayOfMonth(jan30).toDateTime(), QDateTime(QDate(2004, 1, 1), QTime(10, 30)));

    EXPECT_FALSE(modDate::isWeekdayInSet(2, nullptr));
    // Entries may be texts: "2" matches weekday 2, and "x", which is no number, doesn't match
    // weekday 3.
    const QVariantList fromText = {QStringLiteral("2"), QStringLiteral("x")};
    EXPECT_TRUE(modDate::isWeekdayInSet(2, &fromText));
    EXPECT_FALSE(modDate::isWeekdayInSet(3, &fromText));
    const QVariantList set = {2, 4, 6};
    EXPECT_EQ(modDate::getWeekdaySetText(&set), QStringLiteral("Mon Wed Fri"));
    EXPECT_EQ(modDate::getWeekdaySetText(nullptr), QString());

    // With the weekday name taken out, what remains can still be read as a date.
    const QString cleaned = modDate::removeWeekdayNames("Monday, January 5, 2004");
    EXPECT_EQ(modDate::getShortDateText(cleaned).toString(), QStringLiteral("1/5/04"));
}

TEST_F(Locale, LooseValuesByDateAndTimeParts)
{
    const QVariant midnight = ole(day(2004, 1, 5));
    // Midnight on the zero date counts as a time, not as a missing one, whereas midnight on any
    // other date has no time part. That is why zero has a time part but no short-date text.
    const QVariant zero = ole(OleDate(0.0));
    const QVariant withTime = ole(day(2004, 1, 5, 10, 30));
    const QVariant bareTime = ole(OleDate(0.4375));
    EXPECT_FALSE(modDate::hasTimePart(midnight));
    EXPECT_TRUE(modDate::hasTimePart(zero));
    EXPECT_TRUE(modDate::hasTimePart(withTime));
    EXPECT_FALSE(modDate::hasDatePart(bareTime));
    EXPECT_FALSE(modDate::hasDatePart(QStringLiteral("hello")));
    EXPECT_FALSE(modDate::getShortDateText(zero).isValid());
    EXPECT_FALSE(modDate::getTimeValue(midnight).isValid());
    EXPECT_EQ(modDate::getShortDateText(withTime).toString(), QStringLiteral("1/5/04"));
    // Exact comparison works here because 0.4375 is 7/16, which a double holds without rounding.
    EXPECT_EQ(modDate::getTimeValue(withTime).value<OleDate>().serial(), 0.4375);
    EXPECT_EQ(modDate::getDateText(withTime), QStringLiteral("1/5/04 10:30:00 AM"));
    EXPECT_EQ(modDate::getDateText(bareTime), QStringLiteral("10:30:00 AM"));
    // Unreadable text gives an empty text, not the empty QVariant.
    EXPECT_EQ(modDate::getDateTimeValue(QStringLiteral("nonsense")), QVariant(QString()));

    // The result is second minus first within one day, with no wrap past midnight: 60 - 86340 =
    // -86280.
    EXPECT_EQ(modDate::getSecondsBetweenTimes(QStringLiteral("11:59:00 PM"), QStringLiteral("12:01:00 AM")), -86280);

    // A text of blanks counts as empty for each of the three kinds.
    for (int kind : {0, 1, 2})
        EXPECT_FALSE(modDate::convertValueForDateTimeKind(QStringLiteral("   "), kind).isValid()) << kind;
    // Date only yields a text; the other two kinds yield a date-time value.
    EXPECT_EQ(modDate::convertValueForDateTimeKind(withTime, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(modDate::convertValueForDateTimeKind(withTime, 0).typeId(), qMetaTypeId<OleDate>());
    EXPECT_EQ(modDate::convertValueForDateTimeKind(withTime, 2).typeId(), qMetaTypeId<OleDate>());
    struct Kind {
        int kind;
        int normal;
        bool date;
        bool time;
    };
    for (const Kind& k : {Kind{0, 0, true, true}, Kind{1, 1, true, false}, Kind{2, 2, false, true}, Kind{7, 0, true, true}}) {
        EXPECT_EQ(modDate::normalizeDateTimeKind(k.kind), k.normal);
        EXPECT_EQ(modDate::isDateShownForKind(k.normal), k.date);
        EXPECT_EQ(modDate::isTimeShownForKind(k.normal), k.time);
    }
}

TEST_F(Locale, DateBoxReadsTypedDatesAndTheCalendar)
{
    QWidget host;
    auto* date = new jDate(&host);
    host.show();
    QSignalSpy changed(date, &jDate::dateTimeChanged);

    for (const char* typed : {"January 5, 2004", "1/5/2004", "5 Jan 2004"}) {
        SCOPED_TRACE(typed);
        // Emptying the box first makes each typed form a real change, and clearing the spy
        // afterwards leaves only the signals caused by typing.
        date->setDate(QVariant());
        changed.clear();
        date->txtDate->setFocus();
        QTest::keyClicks(date->txtDate, QString::fromLatin1(typed));
        QTest::keyClick(date->txtDate, Qt::Key_Return);
        EXPECT_EQ(date->txtDate->text(), QStringLiteral("1/5/2004"));
        EXPECT_EQ(changed.count(), 1);
        // A second Return and a lost focus commit the same text again, and an unchanged date isn't
        // reported twice.
        QTest::keyClick(date->txtDate, Qt::Key_Return);
        date->txtDate_LostFocus();
        EXPECT_EQ(changed.count(), 1);
    }

    // The calendar: Cancel changes nothing; Ok on the same date still
    // reports a change.
    changed.clear();
    // Another date is picked before Cancel, so the unchanged text below shows that the choice was
    // dropped.
    answerNextDialog("cmdCancel", [](QDialog* d) {
        EXPECT_EQ(d->findChild<QCalendarWidget*>()->selectedDate(), QDate(2004, 1, 5));
        d->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2010, 3, 3));
    });
    QTest::mouseClick(date->cmdSelectDate, Qt::LeftButton);
    EXPECT_EQ(date->txtDate->text(), QStringLiteral("1/5/2004"));
    EXPECT_EQ(changed.count(), 0);
    answerNextDialog("cmdOK");
    QTest::mouseClick(date->cmdSelectDate, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 1);

    // An empty box opens on today.
    date->setDate(QVariant());
    answerNextDialog("cmdCancel", [](QDialog* d) {
        EXPECT_EQ(d->findChild<QCalendarWidget*>()->selectedDate(), QDate::currentDate());
    });
    QTest::mouseClick(date->cmdSelectDate, Qt::LeftButton);

    // Garbage empties the value of a filled box and reports it; the text
    // stays in the box for the host to refuse, never thrown away unseen.
    QApplication::setActiveWindow(&host);
    date->setDate(ole(day(2004, 1, 5)));
    changed.clear();
    date->txtDate->selectAll();
    QTest::keyClicks(date->txtDate, "not a date");
    QTest::keyClick(date->txtDate, Qt::Key_Return);
    EXPECT_EQ(date->txtDate->text(), QStringLiteral("not a date"));
    EXPECT_FALSE(date->getDate().isValid());
    EXPECT_EQ(changed.count(), 1);

    date->setLocked(true);
    EXPECT_FALSE(date->cmdSelectDate->isEnabled());
    date->setLocked(false);
    EXPECT_TRUE(date->cmdSelectDate->isEnabled());
    date->setEnabledState(false);
    EXPECT_FALSE(date->cmdSelectDate->isEnabled());
}

TEST_F(Locale, SelectorKeepsTheDayWhenTheMonthChanges)
{
    frmDateSelector dialog;
    dialog.initializeDateSelector(ole(day(2004, 1, 31)));
    // QCalendarWidget changes the page without moving the selected date, so the dialog moves it
    // itself. A day the new month lacks becomes its last day: 31 January gives 29 February 2004,
    // then 28 February 2005.
    dialog.Calendar1->showNextMonth();
    EXPECT_EQ(dialog.Calendar1->selectedDate(), QDate(2004, 2, 29));
    dialog.Calendar1->setCurrentPage(2005, 2);
    EXPECT_EQ(dialog.Calendar1->selectedDate(), QDate(2005, 2, 28));
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_EQ(dialog.getDate().value<OleDate>().date(), QDate(2005, 2, 28));
}

TEST_F(Locale, TimeBoxAndTheCombinedControl)
{
    EXPECT_EQ(jTime::hourEntries().size(), 24);
    EXPECT_EQ(jTime::hourEntries().first(), QStringLiteral("12:00 AM"));
    EXPECT_EQ(jTime::hourEntries().at(13), QStringLiteral("01:00 PM"));

    QWidget host;
    auto* both = new jDateTime(&host);
    auto* other = new QLineEdit(&host);
    host.show();
    QSignalSpy changed(both, &jDateTime::dateTimeChanged);

    // Choosing 01:00 PM from the list by keyboard stores 13:00.
    both->jTime1->cboTime->setFocus();
    // Index 12 is 12:00 PM, so one Down reaches index 13, 01:00 PM. After the focus moves on, the
    // box shows the long-time text 1:00:00 PM instead of the list entry.
    both->jTime1->cboTime->setCurrentIndex(12);
    QTest::keyClick(both->jTime1->cboTime, Qt::Key_Down);
    other->setFocus();
    EXPECT_EQ(both->jTime1->getTime().value<OleDate>().time(), QTime(13, 0));
    EXPECT_EQ(both->jTime1->cboTime->currentText(), QStringLiteral("1:00:00 PM"));
    EXPECT_GE(changed.count(), 1);

    // Only a time: a time on the zero date; then only a date: that date at midnight.
    EXPECT_EQ(both->getValue().value<OleDate>().toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(13, 0)));
    // A value at midnight leaves the time box empty, and reading it back gives midnight again.
    both->setValue(ole(day(2004, 1, 5)));
    EXPECT_EQ(both->jTime1->cboTime->currentText(), QString());
    EXPECT_EQ(both->getValue().value<OleDate>().toDateTime(), QDateTime(QDate(2004, 1, 5), QTime(0, 0)));
    both->setValue(ole(day(2004, 1, 5, 9, 15)));
    EXPECT_EQ(both->getValue().value<OleDate>().toDateTime(), QDateTime(QDate(2004, 1, 5), QTime(9, 15)));

    both->jTime1->setTime(QStringLiteral("12:00 AM"));
    EXPECT_EQ(both->getValue().value<OleDate>().toDateTime(), QDateTime(QDate(2004, 1, 5), QTime(0, 0)));

    both->resize(400, 10);
    // Hiding the date box moves the time box to the left edge; with the date alone, its box takes
    // the full width. An unknown option, 7, becomes 0 and shows both.
    both->setDateTimeOption(2);
    EXPECT_TRUE(both->jDate1->isHidden());
    EXPECT_EQ(both->jTime1->x(), 0);
    both->setDateTimeOption(1);
    EXPECT_EQ(both->jDate1->width(), both->width());
    both->setDateTimeOption(7);
    EXPECT_EQ(both->getDateTimeOption(), 0);
    EXPECT_FALSE(both->jDate1->isHidden() || both->jTime1->isHidden());

    both->setDateTimeOption(1);
    both->setValue(QVariant());
    EXPECT_FALSE(both->getValue().isValid());

    both->setEnabledState(false);
    EXPECT_FALSE(both->getEnabledState());
    EXPECT_FALSE(both->jDate1->isEnabled());
    EXPECT_FALSE(both->jTime1->isEnabled());

    // The control keeps a height of 21 and a width of at least 180, so 10 by 100 ends as 180 by
    // 21.
    both->resize(10, 100);
    EXPECT_EQ(both->height(), 21);
    EXPECT_EQ(both->width(), 180);
}
