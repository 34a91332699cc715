// Texts to and from numbers, date-times, bytes, raw memory and text boxes.
#include "core/helpers/modString.h"
#include "core/tests/qtPrinters.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/clsRecordingMessageBox.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace modString;

namespace {

// Runs a test under a locale whose decimal separator is a comma.
struct CommaLocale {
    QLocale saved;
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~CommaLocale() { QLocale::setDefault(saved); }
};

// Two pages: the first readable, the second not.
struct GuardedPages {
    size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    char* base = nullptr;
    GuardedPages()
    {
        void* p = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base = static_cast<char*>(p);
        mprotect(base + page, page, PROT_NONE);
    }
    ~GuardedPages() { munmap(base, 2 * page); }
    // The last n bytes of the readable page.
    char* tail(size_t n) { return base + page - n; }
    const char* unreadable() const { return base + page; }
};

} // namespace

TEST(StringNumber, ReadsTheLeadingNumberWhateverTheLocale)
{
    CommaLocale comma;
    struct Case {
        QString text;
        double expected;
    } cases[] = {
        {"12.5", 12.5}, {"  -3e2 mm", -300}, {"1,5", 1}, {"abc", 0},     {"", 0},    {"1 000", 1000},
        {"+.5", 0.5},   {"2D3", 2000},       {"&H1F", 31}, {"&O17", 15}, {"1.2.3", 1.2}, {"\t7\n", 7},
        {"-", 0},       {"1e", 1},         {"1\r2", 1}, {QString::fromUtf8("12٣"), 12},
    };
    for (const auto& c : cases) {
        const QVariant v = textToNumber(c.text);
        EXPECT_EQ(v.typeId(), QMetaType::Double) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(v.toDouble(), c.expected) << c.text.toStdString();
    }
}

TEST(StringDate, WritesTheFixedForm)
{
    CommaLocale comma;
    const rt::OleDate march = rt::OleDate::fromDateTime(QDateTime(QDate(2020, 3, 25), QTime(14, 5, 9)));
    EXPECT_EQ(dateToText(march), "03/25/2020 14:05:09");
    EXPECT_EQ(dateToText(rt::OleDate()), "12/30/1899 00:00:00");
    EXPECT_EQ(dateToText(rt::OleDate(1e12)), "");
}

TEST(StringDate, ReadsTheFixedFormOrGivesTheZeroDate)
{
    struct Case {
        QString text;
        QDateTime expected; // invalid for the zero date-time
    } cases[] = {
        {"03/25/2020 14:05:09", QDateTime(QDate(2020, 3, 25), QTime(14, 5, 9))},
        {"  3/5/2020  ", QDateTime(QDate(2020, 3, 5), QTime(0, 0))},
        {"12/31/9999 23:59:59", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))},
        {"not a date", {}},
        {"", {}},
        {"13/01/2020", {}},
        {"02/30/2020", {}},
        {"03/25/20", {}},
        {"03/25/2020 25:00:00", {}},
        {"03/25/2020 14:05:09 x", {}},
        {"14:05:09", {}},
        {"2020-03-25", {}},
    };
    for (const auto& c : cases) {
        const rt::OleDate d = textToDate(c.text);
        if (c.expected.isValid())
            EXPECT_EQ(d.toDateTime(), c.expected) << c.text.toStdString();
        else
            EXPECT_EQ(d.serial(), 0.0) << c.text.toStdString();
    }
}

TEST(StringDate, RoundTripToTheSecond)
{
    CommaLocale comma;
    const QDateTime samples[] = {
        QDateTime(QDate(100, 1, 1), QTime(0, 0, 1)),   QDateTime(QDate(1899, 12, 29), QTime(6, 30, 0)),
        QDateTime(QDate(1900, 2, 28), QTime(23, 59, 59)), QDateTime(QDate(2000, 2, 29), QTime(12, 0, 0)),
        QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8)),   QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
    };
    for (const auto& dt : samples) {
        const rt::OleDate d = rt::OleDate::fromDateTime(dt);
        const QString text = dateToText(d);
        EXPECT_EQ(textToDate(text).toDateTime(), dt) << text.toStdString();
    }
}

TEST(StringBytes, EveryByteSurvivesTextAndBack)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QVariant text = bytesToText(all);
    ASSERT_EQ(text.toString().size(), 256);
    EXPECT_EQ(text.toString()[0x80], QChar(0x20AC));
    EXPECT_EQ(text.toString()[0x81], QChar(0x81));
    EXPECT_EQ(textToBytes(text), all);
}

TEST(StringBytes, EmptyAndUnconvertibleValues)
{
    EXPECT_FALSE(bytesToText(QByteArray()).isValid());
    EXPECT_TRUE(textToBytes(QString()).isEmpty());
    EXPECT_TRUE(textToBytes(QVariant()).isEmpty());
    EXPECT_EQ(textToBytes(QString::fromUtf8("a\u4e2d\u20ac")), QByteArray("a?\x80"));
    EXPECT_EQ(textToBytes(42), QByteArray("42"));
    EXPECT_TRUE(textToBytes(rt::Null()).isEmpty());
    EXPECT_FALSE(rt::hasError());
}

TEST(StringPointer, ReadsTextsAndNumbersInMemory)
{
    modMessageBox::recorder().clear();
    const char driver[] = "printer\0junk";
    EXPECT_EQ(stringFromPointer(driver, 255), "printer");
    EXPECT_EQ(stringFromPointer(driver, 3), "pri");
    EXPECT_EQ(stringFromPointer(nullptr, 255), "");
    EXPECT_EQ(stringFromPointer(driver, 0), "");

    const char ansi[] = "\x80uro\xe9";
    EXPECT_EQ(ansiStringFromPointer(ansi), QString::fromUtf8("\u20acuro\u00e9"));
    EXPECT_EQ(ansiStringFromPointer(nullptr), "");
    EXPECT_EQ(ansiStringFromPointer(""), "");

    const char16_t wide[] = u"\u4e2d\u6587 ok";
    EXPECT_EQ(unicodeStringFromPointer(wide), QString::fromUtf16(wide));
    EXPECT_EQ(unicodeStringFromPointer(nullptr), "");

    const unsigned char le[] = {0x04, 0x20, 0x16, 0x86};
    EXPECT_EQ(longFromPointer(le), static_cast<int32_t>(0x86162004u));
    EXPECT_EQ(longFromPointer(nullptr), 0);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST(StringPointer, UnreadableMemoryGivesNeutralResults)
{
    modMessageBox::recorder().clear();
    GuardedPages pages;
    // Texts that end on the last readable byte are read in full.
    std::memcpy(pages.tail(4), "abc", 4);
    EXPECT_EQ(stringFromPointer(pages.tail(4), 255), "abc");
    EXPECT_EQ(ansiStringFromPointer(pages.tail(4)), "abc");
    std::memcpy(pages.tail(4), u"z", 4);
    EXPECT_EQ(unicodeStringFromPointer(pages.tail(4)), "z");

    // Texts that run into the unreadable page, or start in it.
    std::memcpy(pages.tail(3), "abc", 3);
    EXPECT_EQ(stringFromPointer(pages.tail(3), 255), "");
    EXPECT_EQ(stringFromPointer(pages.tail(3), 3), "abc");
    EXPECT_EQ(ansiStringFromPointer(pages.tail(3)), "");
    EXPECT_EQ(unicodeStringFromPointer(pages.tail(2)), "");
    EXPECT_EQ(stringFromPointer(pages.unreadable(), 255), "");
    EXPECT_EQ(longFromPointer(pages.tail(2)), 0);
    EXPECT_EQ(longFromPointer(pages.unreadable()), 0);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST(StringTextBox, FiltersInPlaceAndKeepsTheSelection)
{
    QLineEdit box;
    box.setText("ab-12x");
    box.setSelection(1, 3);
    filterTextBoxCharacters("ABC0123456789", &box);
    EXPECT_EQ(box.text(), "AB12");
    EXPECT_EQ(box.selectionStart(), 1);
    EXPECT_EQ(box.selectionLength(), 3);

    // A selection past the new end is cut to the text.
    box.setText("12abcd");
    box.setSelection(4, 2);
    filterTextBoxCharacters("0123456789", &box);
    EXPECT_EQ(box.text(), "12");
    EXPECT_FALSE(box.hasSelectedText());
    EXPECT_EQ(box.cursorPosition(), 2);

    box.setText("a1b");
    box.setCursorPosition(1);
    filterTextBoxCharacters("0123456789", &box);
    EXPECT_EQ(box.text(), "1");
    EXPECT_EQ(box.cursorPosition(), 1);

    // Nothing is written back when nothing changes.
    box.setText("123");
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    filterTextBoxCharacters("0123456789", &box);
    EXPECT_EQ(changed.count(), 0);

    filterTextBoxCharacters("0123456789", nullptr);
}
