// The symbologies the decoder cannot read (MSI, Standard 2 of 5, POSTNET,
// Australia Post, Royal Mail) compared bar for bar with the module rows of
// the zint command's --dump on the same data.
#include "testsupport/waitFor.h"
#include "barcode/symbologies/clsBarcode2Of5.h"
#include "barcode/symbologies/clsBarcodeAustraliaPost.h"
#include "barcode/symbologies/clsBarcodeMSI.h"
#include "barcode/symbologies/clsBarcodePostnet.h"
#include "barcode/symbologies/clsBarcodeRoyalMail.h"
#include "barcode/tests/barcodeTestSupport.h"

#include <QProcess>

namespace {

// The library's bar streams are compared with the output of the zint command, run as a separate
// process. A test passes the same data to both sides; zintRows turns the hexadecimal dump into
// module rows, and trimmed, elements or postalBars bring these into the form of the library's
// stream. The fixture builds the symbology tables first. The zint command must be on the search
// path, since a failed start yields no rows and the comparisons then fail.
class ZintPattern : public BarcodeTest {};

// The rows of zint's dump, one "0"/"1" per module, trailing spaces dropped.
QStringList zintRows(int symbology, const QString& data, const QStringList& options = {})
{
    QProcess zint;
    zint.start(QStringLiteral("zint"), QStringList{QStringLiteral("-b"), QString::number(symbology),
                                                   QStringLiteral("--dump"), QStringLiteral("-d"), data} + options);
    // False covers a timeout as well as a program that could not be started; the empty list then
    // shows up as a failed row count or bar comparison.
    if (!zint.waitForFinished(kWaitForDefaultMs))
        return {};
    QStringList rows;
    for (const QString& line : QString::fromLatin1(zint.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString bits;
        // A hexadecimal digit stands for four modules, and padding to that width keeps leading
        // spaces: "1A" becomes "00011010", not "11010".
        for (const QString& token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bits += QStringLiteral("%1").arg(token.toUInt(nullptr, 16), static_cast<int>(token.size() * 4), 2, QLatin1Char('0'));
        rows.append(bits);
    }
    return rows;
}

// The dump fills its last hexadecimal digit with zeros, which are not part of the symbol. A real
// space at the end of a stream goes as well, so a stream that ends in one has to be trimmed on
// both sides.
QString trimmed(QString bits)
{
    while (bits.endsWith(QLatin1Char('0')))
        bits.chop(1);
    return bits;
}

// Bars and spaces as N (one module) and W (more): both symbols then read
// alike whatever their wide-to-narrow ratio.
QString elements(const QString& modules)
{
    QString out;
    for (qsizetype i = 0; i < modules.size();) {
        qsizetype run = 1;
        while (i + run < modules.size() && modules.at(i + run) == modules.at(i))
            ++run;
        out += run > 1 ? QLatin1Char('W') : QLatin1Char('N');
        // Jumping by the whole run starts the next round at a change between bar and space; the
        // run is at least 1, so the loop always moves on.
        i += run;
    }
    return out;
}

// A postal dump (one bar every second column) as bar-stream digits: POSTNET
// "4" tall and "3" short; 4-state "9" full, "6" ascender, "7" descender,
// "8" tracker.
QString postalBars(const QStringList& rows)
{
    QString out;
    if (rows.size() == 2) {
        // The lower row holds a module for every bar, short or tall, so it sets the length; the
        // upper row only tells which bars are tall.
        const QString all = trimmed(rows.at(1));
        for (qsizetype i = 0; i < all.size(); i += 2)
            out += rows.at(0).at(i) == QLatin1Char('1') ? QLatin1Char('4') : QLatin1Char('3');
    } else if (rows.size() == 3) {
        // The middle row is the tracker that all four bar states share. The outer rows add the
        // upper and lower halves: both give "9", neither gives "8".
        const QString all = trimmed(rows.at(1));
        for (qsizetype i = 0; i < all.size(); i += 2) {
            const bool up = rows.at(0).at(i) == QLatin1Char('1'), down = rows.at(2).at(i) == QLatin1Char('1');
            out += up && down ? QLatin1Char('9') : up ? QLatin1Char('6') : down ? QLatin1Char('7') : QLatin1Char('8');
        }
    }
    return out;
}

} // namespace

TEST_F(ZintPattern, MsiWithAndWithoutItsCheckDigit)
{
    clsBarcodeMSI msi;
    const char* const cases[] = {"1", "18", "1234567", "0000000000", "12345678901234567890123"};
    for (const char* data : cases) {
        SCOPED_TRACE(data);
        const QString d = QString::fromLatin1(data);
        // Here --vers=1 makes zint add the check digit, matching the true passed to the library.
        const QStringList plain = zintRows(47, d), checked = zintRows(47, d, {QStringLiteral("--vers=1")});
        // Asserting the row count first keeps at(0) from reaching into an empty list.
        ASSERT_EQ(plain.size(), 1);
        ASSERT_EQ(checked.size(), 1);
        // At ratio 2 the modules agree one for one. Only the dump is trimmed, since the MSI stop
        // pattern ends in a bar.
        EXPECT_EQ(msi.getBarStreamForData(d, false, 2.0), trimmed(plain.at(0)));
        EXPECT_EQ(msi.getBarStreamForData(d, true, 2.0), trimmed(checked.at(0)));
    }
}

TEST_F(ZintPattern, Standard2Of5ElementForElement)
{
    clsBarcodeStandard2Of5 standard;
    const char* const cases[] = {"0", "123", "9876543210", "00000000000000000000"};
    for (const char* data : cases) {
        SCOPED_TRACE(data);
        const QString d = QString::fromLatin1(data);
        const QStringList plain = zintRows(7, d), checked = zintRows(7, d, {QStringLiteral("--vers=1")});
        ASSERT_EQ(plain.size(), 1);
        // Our stop pattern ends in a one-module space, the quiet zone's start.
        EXPECT_EQ(elements(trimmed(standard.getBarStreamForData(d, false, 3.0))), elements(trimmed(plain.at(0))));
        EXPECT_EQ(elements(trimmed(standard.getBarStreamForData(d, true, 3.0))), elements(trimmed(checked.at(0))));
    }
}

TEST_F(ZintPattern, PostnetBarForBar)
{
    clsBarcodePostnet postnet;
    const char* const cases[] = {"12345", "12345-6789", "123456789 01", "00000"};
    for (const char* data : cases) {
        SCOPED_TRACE(data);
        // zint gets the refined data too, so dashes and spaces in the input cannot cause a
        // difference.
        const QString refined = postnet.getRefinedData(QString::fromLatin1(data), nullptr);
        EXPECT_EQ(postnet.getBarStreamForData(refined, true), postalBars(zintRows(40, refined)));
    }
}

TEST_F(ZintPattern, AustraliaPostInEveryFormat)
{
    // The first eight digits are the sorting code and the rest is customer information. Formats 1
    // and 2 are tried with digits alone, eight and fifteen of them, and with mixed characters,
    // five and ten, because the two kinds are encoded differently. Format 3 has its own zint
    // symbology.
    struct Case {
        int32_t format;
        const char* data;
        int zintSymbology;
    } cases[] = {
        {0, "12345678", 63},                   {0, "39987520", 63},
        {1, "3221132412345678", 63},           {1, "32211324Ab c#", 63},
        {2, "32211324123456789012345", 63},    {2, "32211324AaBb Cc#9z", 63},
        {3, "12345678", 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcodeAustraliaPost post;
        // The format has to be set before checkData and getRefinedData, which depend on it.
        post.setAustraliaPostFormat(c.format);
        const QString data = QString::fromLatin1(c.data);
        EXPECT_EQ(post.checkData(data, nullptr, nullptr), diNone);
        // Only the library's side is refined: zint adds the two-digit prefix itself, so it gets
        // the bare data.
        EXPECT_EQ(post.getBarStream(post.getRefinedData(data, nullptr)), postalBars(zintRows(c.zintSymbology, data)));
    }
}

TEST_F(ZintPattern, RoyalMailWithItsCheckCharacter)
{
    clsBarcodeRoyalMail mail;
    const char* const cases[] = {"SN34RD1A", "BX11LT1A", "0000000", "abcdefghijkl", "EC1A 1BB"};
    for (const char* data : cases) {
        SCOPED_TRACE(data);
        // Refining first raises the letters to upper case and removes the space, so "EC1A 1BB"
        // reaches both sides as "EC1A1BB".
        const QString refined = mail.getRefinedData(QString::fromLatin1(data), nullptr);
        EXPECT_EQ(mail.getBarStream(refined, true), postalBars(zintRows(70, refined)));
    }
}
