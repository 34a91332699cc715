/*
 * Refines typed elements by the rules of the identifier table, turns them into Code 128 values and
 * a bar stream, and draws the result. Refinement has two paths, one over the table's flat rules
 * that works in place and one over its stored specs, and the data check splits the same way.
 * Rendering checks the raw text first, then refines, encodes and draws. m_memo holds refined texts
 * and streams, so these steps can ask for the same result again without computing it anew.
 */
#include "barcode/symbologies/clsBarcodeUcc128.h"

#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/encoders/modBarcodeUcc128.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/identifiers/modUccAIFormat.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMiscUtilities.h"
#include "core/helpers/modString.h"
#include "platform/runtime/rtVariant.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdio>

namespace {

// The refined data of one element, built in place.
using Buffer = QVarLengthArray<char16_t, 96>;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Left (front) or right fill with "0" up to length; longer data is cut to
// length; a negative length leaves the data alone.
void padZeros(Buffer& d, bool front, qsizetype length)
{
    if (length < 0)
        return;
    if (d.size() >= length) {
        d.resize(length);
        return;
    }
    const qsizetype fill = length - d.size();
    if (front) {
        d.insert(d.begin(), fill, u'0');
    } else {
        for (qsizetype i = 0; i < fill; ++i)
            d.append(u'0');
    }
}

// The last character of the AI replaced by the number.
void replaceLastWith(Buffer& ai, int32_t number)
{
    // The identifier must not be empty here. A number of two digits makes it longer: "230" becomes
    // "234" with 4, but "2312" with 12.
    ai.removeLast();
    char digits[12];
    const int n = std::snprintf(digits, sizeof digits, "%d", number);
    for (int i = 0; i < n; ++i)
        ai.append(static_cast<char16_t>(digits[i]));
}

// The cast relies on QChar being a 16-bit unit with the same layout as char16_t.
void append(QString& out, const Buffer& b) { out.append(reinterpret_cast<const QChar*>(b.constData()), b.size()); }

} // namespace

clsBarcodeUcc128::clsBarcodeUcc128() : m_codeSet(modBarcodeCode128::Auto) {}

std::shared_ptr<clsUccAIDB> clsBarcodeUcc128::table() const
{
    // The application's table is asked for at each call and not stored, so m_table stays null
    // until a table is given.
    return m_table ? m_table : clsUccAIDB::getApplicationTable();
}

void clsBarcodeUcc128::assignObject(const infSymbology& other)
{
    // Another kind of symbology changes nothing. From the same kind only the code set is taken; a
    // table given to this object stays.
    if (const auto* o = dynamic_cast<const clsBarcodeUcc128*>(&other))
        m_codeSet = o->m_codeSet;
}

void clsBarcodeUcc128::readObject(const QString& buffer)
{
    // A number no 32-bit value holds (a damaged block) reads as 0, as a
    // missing one does.
    m_codeSet = buffer.isEmpty() ? 0 : rt::roundToInt32(modBufferIO::readValue(buffer, u"Code128CodeSet"));
}

QString clsBarcodeUcc128::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"Code128CodeSet", m_codeSet));
}

// Fits the data to the rules of one identifier and may rewrite ai as well, so the caller must
// build its text from ai after this call. With pad set, variable-length data may get one more "0"
// to change its parity.
QString clsBarcodeUcc128::refineAIData(const clsUccAISpec& spec, QString& ai, bool pad, const QString& data) const
{
    if (ai.isEmpty())
        return QString();
    QString d = modBarcodeCode128::getRefinedData(data, m_codeSet, false);
    if (spec.getIsDataNumeric())
        d = modBarcode::digitsOf(d);
    // The cut comes after filtering, so characters that are dropped do not use up the length.
    // QString::left returns the whole text when the maximum is negative.
    d = d.left(spec.getMaxLen());
    const bool numeric = spec.getIsDataNumeric();
    if (spec.isVariableLen()) {
        if (spec.containsLotNumber()) {
            // Lot data is given an odd length, and the last character of the identifier must then
            // agree with that length, so the zero goes in before the digit is computed.
            if (d.size() % 2 == 0)
                d.prepend(QLatin1Char('0'));
            const QString digit = modBarcodeUcc128::getLotNumberLengthDigit(d);
            if (!modString::areStringsEqual(ai.right(1), digit, true))
                ai = ai.left(ai.size() - 1) + digit;
            return d;
        }
        // The length before filling is kept to tell below whether the fills have already changed
        // the parity.
        const qsizetype before = d.size();
        if (d.size() < spec.getMinLen())
            d = modString::padString(d, numeric ? 0 : 1, spec.getMinLen(), 0);
        // A family of predefined length (the measures 31-36) carries all its digits.
        if (spec.getHasPredefinedLength() && numeric)
            d = modString::padString(d, 0, spec.getMaxLen(), 0);
        // An odd number of filled zeros has already changed the parity, and one more would undo
        // it. "123" with a minimum of 1 becomes "0123" here; with a minimum of 4 it is "0123"
        // already and stays so.
        if (pad && d.size() < spec.getMaxLen() && (d.size() - before) % 2 == 0)
            d.prepend(QLatin1Char('0'));
        return d;
    }
    if (spec.getUsesDataCheckDigit()) {
        // One place is left for the check digit, which is computed anew: with a maximum of 18, the
        // last of 18 typed digits is dropped and replaced by the computed one.
        d = modString::padString(d, 0, spec.getMaxLen() - 1, 0);
        return d + modBarcodeUcc128::getDataCheckCharacter(d);
    }
    return modString::padString(d, numeric ? 0 : 1, spec.getMaxLen(), 0);
}

QString clsBarcodeUcc128::refineElement(const QString& element, bool pad, const clsUccAIDB* table) const
{
    // The element comes without its opening bracket, as "10)ABC", and goes back with both brackets
    // in place.
    if (element.isEmpty() || !table)
        return QString();
    if (table->hasFlatRules()) {
        QString out;
        appendRefinedElement(out, element, pad, *table);
        return out;
    }
    const qsizetype close = element.indexOf(QLatin1Char(')'));
    const QString given = close < 0 ? element : element.left(close);
    // The rules of a stored form: held by the table, or a copy read for us.
    UccAISpecPtr owned;
    const auto rulesOf = [&](const QString& ai) -> const clsUccAISpec* {
        // A decimal position beyond its family's (3109) is no identifier.
        if (!table->isAIPresent(ai))
            return nullptr;
        const QString stored = table->storedForm(ai);
        if (const clsUccAISpec* held = table->findSpec(stored))
            return held;
        // The outer variable keeps the copy alive, since the raw pointer returned here is used
        // until refineAIData has run.
        owned = table->getAISpec(stored);
        return owned.get();
    };
    const clsUccAISpec* spec = nullptr;
    QString ai, data;
    if (close >= 0) {
        spec = rulesOf(given);
        // An identifier the table does not know stays as typed; the data is refused.
        if (!spec)
            return QLatin1Char('(') + element;
        const int32_t n = static_cast<int32_t>(spec->getAI().size());
        ai = modString::padString(modBarcode::digitsOf(QStringView(given).left(n)), 0, n, 0);
        // A second ")" ends the data, so "10)AB)CD" carries only "AB"; without one, mid takes the
        // rest.
        const qsizetype next = element.indexOf(QLatin1Char(')'), close + 1);
        data = element.mid(close + 1, next < 0 ? -1 : next - close - 1);
    } else {
        // Data without an identifier is the data of AI 00.
        spec = rulesOf(QStringLiteral("00"));
        ai = QStringLiteral("00");
        data = given;
    }
    if (!spec)
        return QStringLiteral("(") + ai + QStringLiteral(")");
    const QString refined = refineAIData(*spec, ai, pad, data);
    return QLatin1Char('(') + ai + QLatin1Char(')') + refined;
}

// Follows the steps of refineElement on the flat rules, with the identifier and data held in
// buffers. The two must be kept in step, because the table alone decides which of them refines an
// element.
void clsBarcodeUcc128::appendRefinedElement(QString& out, QStringView element, bool pad, const clsUccAIDB& table) const
{
    if (element.isEmpty())
        return;
    const qsizetype close = element.indexOf(u')');
    const QStringView given = close < 0 ? element : element.left(close);
    const clsUccAIDB::FlatRules* spec = nullptr;
    Buffer ai;
    QStringView data;
    if (close >= 0) {
        spec = table.flatRules(given);
        // An identifier the table does not know stays as typed; the data is refused.
        if (!spec) {
            out += u'(';
            out += element;
            return;
        }
        // Non-digits among the first aiLength characters are dropped, and zeros in front make up
        // the length.
        const qsizetype n = spec->aiLength;
        for (QChar c : given.left(n))
            if (isDigit(c.unicode()))
                ai.append(c.unicode());
        padZeros(ai, true, n);
        const qsizetype next = element.indexOf(u')', close + 1);
        data = element.mid(close + 1, next < 0 ? -1 : next - close - 1);
    } else {
        // Data without an identifier is the data of AI 00.
        spec = table.flatRules(u"00");
        ai.append(u'0');
        ai.append(u'0');
        data = given;
        if (!spec) {
            out += QLatin1String("(00)");
            return;
        }
    }
    out += u'(';
    // The lot-number branch below reads and removes the last character of the identifier, so an
    // empty one must end here.
    if (ai.isEmpty()) {
        out += u')';
        return;
    }
    // The data as the code set carries it.
    Buffer d;
    // In the automatic code set the text is only cut at its first null character, which needs no
    // QString copy. The other sets go through the Code 128 refinement.
    if (m_codeSet == modBarcodeCode128::Auto) {
        const qsizetype nul = data.indexOf(QChar(0));
        const QStringView kept = nul < 0 ? data : data.left(nul);
        d.append(reinterpret_cast<const char16_t*>(kept.utf16()), kept.size());
    } else {
        const QString refined = modBarcodeCode128::getRefinedData(data.toString(), m_codeSet, false);
        d.append(reinterpret_cast<const char16_t*>(refined.utf16()), refined.size());
    }
    const bool numeric = spec->numeric;
    if (numeric) {
        // The digits move forward within the buffer. kept never passes i, so no character is
        // overwritten before it has been read.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < d.size(); ++i)
            if (isDigit(d[i]))
                d[kept++] = d[i];
        d.resize(kept);
    }
    // A negative maximum means no limit.
    if (spec->maxLen >= 0 && d.size() > spec->maxLen)
        d.resize(spec->maxLen);
    // Different minimum and maximum lengths mark variable-length data; equal ones lead to the two
    // fixed-length branches below.
    if (spec->minLen != spec->maxLen) {
        if (spec->lotNumber) {
            if (d.size() % 2 == 0)
                d.insert(d.begin(), u'0');
            // Half the odd length, rounded down: "1234" was made "01234", and 5 / 2 gives 2. Empty
            // data was made "0", where the division gives 0 and the lower bound raises it to 1.
            const int32_t digit = static_cast<int32_t>(std::max<qsizetype>(1, d.size() / 2));
            // An identifier that already ends in the right digit is left alone. From 10 on one
            // character cannot match, so the replacement is made regardless.
            if (!(digit < 10 && ai.last() == u'0' + digit))
                replaceLastWith(ai, digit);
        } else {
            const qsizetype before = d.size();
            // Numeric data is filled in front, which keeps its value; other data is filled at the
            // end.
            if (d.size() < spec->minLen)
                padZeros(d, numeric, spec->minLen);
            // A family of predefined length (the measures 31-36) carries all its digits.
            if (spec->predefined && numeric)
                padZeros(d, true, spec->maxLen);
            // Only an even number of filled zeros leaves the parity still to be changed, as in
            // refineAIData.
            if (pad && d.size() < spec->maxLen && (d.size() - before) % 2 == 0)
                d.insert(d.begin(), u'0');
        }
    } else if (spec->checkDigit) {
        padZeros(d, true, spec->maxLen - 1);
        // The GS1 check digit; none when a character is not a digit.
        int32_t sum = 0, weight = 3;
        bool digits = true;
        // The weights run 3, 1, 3 from the right, so the walk starts at the last digit. A
        // character that is not a digit stops it, and the sum is then not used.
        for (qsizetype i = d.size() - 1; i >= 0 && digits; --i) {
            digits = isDigit(d[i]);
            sum += (d[i] - u'0') * weight;
            weight = weight == 3 ? 1 : 3;
        }
        // For "12345" the sum is 15 + 4 + 9 + 2 + 3 = 33, so the digit is 7. The outer remainder
        // turns 10 into 0 when the sum is a multiple of 10.
        if (digits)
            d.append(static_cast<char16_t>(u'0' + (10 - sum % 10) % 10));
    } else {
        padZeros(d, numeric, spec->maxLen);
    }
    // The identifier is written only now, because the lot-number rule may have changed its last
    // digit.
    append(out, ai);
    out += u')';
    append(out, d);
}

// Refines the elements again and lets the first one that can take an extra "0" have it, which
// makes an odd count of digits even. The result is empty when no element changes its parity, and
// nothing is then drawn.
QString clsBarcodeUcc128::padElementsForCodeSetC(const QString& refined, const clsUccAIDB* table) const
{
    bool flag = true;
    QString result;
    for (const QString& piece : refined.split(QLatin1Char('('))) {
        if (piece.isEmpty())
            continue;
        // The added 1 stands for the "(" that split removed, so that both lengths cover the same
        // text.
        const qsizetype length = piece.size() + 1;
        const QString e = refineElement(piece, flag, table);
        result += e;
        // "(10)123" has 7 characters and "(10)0123" has 8, so the difference is -1 and its
        // remainder is -1, hence the test against 0 and not 1. Later elements are then refined
        // without the extra zero.
        if ((length - e.size()) % 2 != 0)
            flag = false;
    }
    return flag ? QString() : result;
}

QString clsBarcodeUcc128::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    // The memo is asked before the table is looked up, so a repeated call with the same text costs
    // no refinement.
    if (const QString* kept = m_memo.refinedFor(raw))
        return *kept;
    const auto t = table();
    // Without a linked table there are no rules to refine by, and the empty result is not kept in
    // the memo.
    if (raw.isEmpty() || !t || !t->isLinked())
        return QString();
    QString result;
    if (t->hasFlatRules()) {
        result.reserve(raw.size() + 32);
        modBarcode::forEachPiece(raw, QLatin1Char('('), [&](QStringView piece, int32_t, bool) {
            appendRefinedElement(result, piece, false, *t);
        });
    } else {
        modBarcode::forEachPiece(raw, QLatin1Char('('), [&](QStringView piece, int32_t, bool) {
            if (!piece.isEmpty())
                result += refineElement(piece.toString(), false, t.get());
        });
    }
    // Code set C encodes digits in pairs, so an odd total cannot be encoded. Brackets do not
    // count, as only the digits are taken.
    if (m_codeSet == modBarcodeCode128::SetC && modBarcode::digitsOf(result).size() % 2 == 1)
        result = padElementsForCodeSetC(result, t.get());
    m_memo.keepRefined(raw, result);
    return result;
}

QVector<int32_t> clsBarcodeUcc128::getSymbolValueList(const QString& refined, bool includeCheckDigit) const
{
    QVector<int32_t> values = modBarcodeUcc128::getUcc128SymbolValueList(refined, m_codeSet, table().get());
    // The check value covers the start and data values only, so it must be computed before the
    // stop value 106 is appended.
    if (includeCheckDigit)
        values.append(modBarcodeCode128::computeCheckValue(values));
    values.append(106);
    return values;
}

QString clsBarcodeUcc128::getBarStreamForData(const QString& refined, bool includeCheckDigit) const
{
    // The flag is part of the key, since the streams with and without the check character differ.
    if (const QString* kept = m_memo.streamFor(refined, includeCheckDigit))
        return *kept;
    const QString stream = modBarcodeCode128::getBarStream(getSymbolValueList(refined, includeCheckDigit));
    m_memo.keepStream(refined, includeCheckDigit, stream);
    return stream;
}

QString clsBarcodeUcc128::getCheckDigit(const QString& refined) const
{
    const QVector<int32_t> values = modBarcodeUcc128::getUcc128SymbolValueList(refined, m_codeSet, table().get());
    return QString(modBarcodeCode128::getPrintableCharacter(modBarcodeCode128::computeCheckValue(values)));
}

int32_t clsBarcodeUcc128::getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                                     const clsBarcodeProperties* properties) const
{
    const QString refined = getRefinedData(raw, properties);
    // The bar count is the length of the stream, so counting encodes the data in full. Empty
    // refined data counts as 0 and is not encoded.
    return refined.isEmpty() ? 0 : static_cast<int32_t>(getBarStreamForData(refined, includeCheckDigit).size());
}

// The checks run in a fixed order: a usable table, known identifiers in the raw text, the format
// of each refined element, and last the characters of the code set. The first one that fails sets
// the result, and detail is filled only when the caller passes a pointer.
int32_t clsBarcodeUcc128::checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const
{
    const auto t = table();
    if (!t || !t->isLinked())
        return diNoAITable;
    if (t->hasFlatRules())
        return checkDataWithFlatRules(raw, properties, *t, detail);
    const QStringList pieces = raw.split(QLatin1Char('('));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype close = pieces[i].indexOf(QLatin1Char(')'));
        // A piece without ")" names no identifier to look up; refinement takes it as data of AI
        // 00.
        if (close < 0)
            continue;
        const QString ai = pieces[i].left(close);
        if (!t->isAIPresent(ai)) {
            if (detail)
                *detail = ai;
            return diUnknownAI;
        }
    }
    QString data = getRefinedData(raw, properties);
    // Each element's data as its AI's format gives it: digits where digits
    // stand, check digits that hold, the lengths of the components.
    for (const QString& element : data.split(QLatin1Char('('), Qt::SkipEmptyParts)) {
        const qsizetype close = element.indexOf(QLatin1Char(')'));
        if (close < 0)
            continue;
        const QString ai = element.left(close);
        const UccAISpecPtr spec = t->getAISpec(t->storedForm(ai));
        // The format is matched against refined data, after zeros and check digits have been
        // added. An empty format accepts what is there.
        if (spec && !spec->getFormat().isEmpty() &&
            !modUccAIFormat::matchesFormat(spec->getFormat(), QStringView(element).mid(close + 1))) {
            if (detail)
                *detail = ai + kIssueDetailSeparator + spec->getFormat();
            return diAIDataFormat;
        }
    }
    // This changes data in place and takes the brackets away, so it must follow the format check,
    // which finds the elements by them.
    modBarcodeUcc128::insertFNC1CharsAndRemoveBrackets(data, t.get());
    if (!modBarcodeCode128::canEncode(data, m_codeSet)) {
        if (detail)
            *detail = QString::number(m_codeSet);
        return diInvalidCharacters;
    }
    return diNone;
}

int32_t clsBarcodeUcc128::checkDataWithFlatRules(const QString& raw, const clsBarcodeProperties* properties,
                                                  const clsUccAIDB& t, QString* detail) const
{
    // The same checks as above, on the table's flat rules and without
    // copying the pieces.
    int32_t issue = diNone;
    modBarcode::forEachPiece(raw, QLatin1Char('('), [&](QStringView piece, int32_t, bool) {
        const qsizetype close = piece.indexOf(u')');
        // The callback cannot end the walk, so once an issue is set the remaining pieces are
        // skipped and the first unknown identifier is the one reported.
        if (issue != diNone || close < 0 || t.flatRules(piece.left(close)))
            return;
        if (detail)
            *detail = piece.left(close).toString();
        issue = diUnknownAI;
    });
    if (issue != diNone)
        return issue;
    QString data = getRefinedData(raw, properties);
    modBarcode::forEachPiece(data, QLatin1Char('('), [&](QStringView element, int32_t, bool) {
        const qsizetype close = element.indexOf(u')');
        if (issue != diNone || close < 0)
            return;
        const clsUccAIDB::FlatRules* rules = t.flatRules(element.left(close));
        if (rules && !rules->format.isEmpty() && !modUccAIFormat::matchesFormat(rules->format, element.mid(close + 1))) {
            if (detail)
                *detail = element.left(close).toString() + kIssueDetailSeparator + rules->format;
            issue = diAIDataFormat;
        }
    });
    if (issue != diNone)
        return issue;
    modBarcodeUcc128::insertFNC1CharsAndRemoveBrackets(data, &t);
    if (!modBarcodeCode128::canEncode(data, m_codeSet)) {
        if (detail)
            *detail = QString::number(m_codeSet);
        return diInvalidCharacters;
    }
    return diNone;
}

bool clsBarcodeUcc128::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                     infBarcodeHost& barcode) const
{
    QString detail;
    // The refusal is passed to the host with its detail before anything is drawn.
    if (const int32_t issue = checkData(raw, barcode.getBarcodeProperties(), &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    const QString refined = getRefinedData(raw, barcode.getBarcodeProperties());
    // Empty raw text refines to nothing; no bars are drawn and no issue is noted here.
    if (refined.isEmpty())
        return false;
    const QString stream = getBarStreamForData(refined, true);
    return modSymbologyDrawing::drawSymbol(
        device, x, y, barcode, stream, static_cast<int32_t>(stream.size()), 0,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout) {
            QString text = refined;
            QString check;
            // The bars carry the check character in either case; these two settings decide only
            // whether the text shows it.
            if (barcode.isCheckDigitIncluded() && canvas.text->getShowCheckdigit()) {
                check = getCheckDigit(refined);
                text = refined + check;
            }
            if (modBarcodeAttributes::getIsTextFormatAvailable(modBarcodeAttributes::Ucc128) &&
                canvas.text->getApplyTextFormat()) {
                // The format is applied to the text without brackets, so they take up none of its
                // places. check is empty when it is not shown.
                QString bare = refined;
                bare.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), bare + check);
            }
            return modSymbologyDrawing::drawPlainText(canvas, layout, text);
        });
}
