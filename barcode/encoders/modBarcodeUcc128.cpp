#include "barcode/encoders/modBarcodeUcc128.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "platform/kvqlib/kvqBarcode.h"

#include <QStringList>

namespace modBarcodeUcc128 {
namespace {

// The element's AI (up to its ")") is known and of no predefined length;
// read from the table's flat rules without building text.
bool needsSeparatorFlat(QStringView element, const clsUccAIDB& table)
{
    if (element.isEmpty())
        return false;
    const qsizetype close = element.indexOf(u')');
    const clsUccAIDB::FlatRules* rules = table.flatRules(close < 0 ? element : element.left(close));
    return rules && !rules->predefined;
}

} // namespace

void insertFNC1CharsAndRemoveBrackets(QString& data, const clsUccAIDB* table)
{
    const QLatin1StringView fnc1("[[FNC1]]");
    const bool flat = table && table->hasFlatRules();
    QString out;
    out.reserve(data.size() + 32);
    modBarcode::forEachPiece(data, QLatin1Char('('), [&](QStringView piece, int32_t index, bool last) {
        if (piece.isEmpty())
            return;
        if (index == 1)
            out += fnc1;
        for (qsizetype from = 0; from < piece.size();) {
            qsizetype close = piece.indexOf(u')', from);
            if (close < 0)
                close = piece.size();
            out += piece.mid(from, close - from);
            from = close + 1;
        }
        if (!last && (flat ? needsSeparatorFlat(piece, *table) : needsFNC1Separator(piece.toString(), table)))
            out += fnc1;
    });
    data = out;
}

bool needsFNC1Separator(const QString& element, const clsUccAIDB* table)
{
    if (!table || element.isEmpty())
        return false;
    if (table->hasFlatRules())
        return needsSeparatorFlat(element, *table);
    const qsizetype close = element.indexOf(QLatin1Char(')'));
    const QString ai = close < 0 ? element : element.left(close);
    const QString stored = table->storedForm(ai);
    if (const clsUccAISpec* held = table->findSpec(stored))
        return !held->getHasPredefinedLength();
    if (!table->isAIPresent(ai))
        return false;
    const UccAISpecPtr spec = table->getAISpec(stored);
    return spec && !spec->getHasPredefinedLength();
}

QVector<int32_t> getUcc128SymbolValueList(const QString& refinedData, int32_t codeSet, const clsUccAIDB* table)
{
    QString data = refinedData;
    insertFNC1CharsAndRemoveBrackets(data, table);
    return modBarcodeCode128::getSymbolValueList(data, codeSet);
}

QString getUcc128SymbolValues(const QString& refinedData, int32_t codeSet, const clsUccAIDB* table)
{
    return modBarcodeCode128::valuesToText(getUcc128SymbolValueList(refinedData, codeSet, table));
}

QString getDataCheckCharacter(const QString& digits)
{
    const QString odd = digits.size() % 2 == 0 ? QLatin1Char('0') + digits : digits;
    return modBarcode::getCheckDigitText(kvqlib::getUcc128DataCheckChar(odd.toLatin1()));
}

QString getLotNumberLengthDigit(const QString& data)
{
    return QString::number(std::max<qsizetype>(1, data.size() / 2));
}

} // namespace modBarcodeUcc128
