#include "barcode/twod/clsBarcode2dSymbology.h"

#include "barcode/twod/modBarcode2dDataMatrix.h"
#include "barcode/twod/modBarcode2dPdf417.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

#include <cmath>

namespace {

int32_t whole(double v)
{
    const double r = rt::roundHalfEven(v);
    return std::isfinite(r) && r > INT32_MIN && r < INT32_MAX ? static_cast<int32_t>(r) : 0;
}

} // namespace

// PDF417.

bool clsBarcode2dPdf417::encodeSymbol(int32_t& rows, int32_t& columns, int32_t columnsOption,
                                      int32_t rowHeightInModules, const QString& data, QString& errorMessage,
                                      SymbolModules& out)
{
    modBarcode2dPdf417::Request request;
    request.columns = columns;
    request.columnsOption = columnsOption;
    request.rowHeightInModules = rowHeightInModules;
    request.eccLevelOption = m_eccLevelOption;
    request.eccLevel = m_eccLevel;
    modBarcode2dPdf417::Symbol symbol;
    QString message = errorMessage;
    if (!modBarcode2dPdf417::encode(data, request, symbol, message)) {
        // The data-kind test still records the compaction the data calls for.
        if (!data.isEmpty())
            m_compaction = symbol.compaction;
        errorMessage = message;
        return false;
    }
    m_compaction = symbol.compaction;
    m_eccLevel = symbol.eccLevel;
    rows = symbol.rows;
    columns = symbol.columns;
    errorMessage = message;
    // Each codeword's 17 modules from its pattern in the row's cluster,
    // without the right row indicator of a truncated symbol.
    const int32_t perRow = symbol.columns + 2;
    const int32_t drawn = symbol.columns + getNumOfRowIndicatorCodewordCols();
    out.rows = symbol.rows;
    out.width = drawn * 17;
    out.modules.assign(static_cast<size_t>(out.rows) * static_cast<size_t>(out.width), 0);
    uint8_t* m = out.modules.data();
    for (int32_t r = 0; r < symbol.rows; ++r)
        for (int32_t c = 0; c < drawn; ++c) {
            const uint32_t pattern =
                modBarcode2dPdf417::getPattern(r % 3, symbol.codewords[static_cast<size_t>(r * perRow + c)]);
            for (int32_t b = 16; b >= 0; --b)
                *m++ = static_cast<uint8_t>((pattern >> b) & 1);
        }
    return true;
}

QString clsBarcode2dPdf417::writeObject() const
{
    using namespace modBufferIO;
    return writeElement(getSaveTag(), writeBoolean(u"IsTruncated", m_truncated) +
                                          writeValue(u"DataCompactionFormat", m_compaction) +
                                          writeValue(u"EccLevelOption", m_eccLevelOption) +
                                          writeValue(u"EccLevel", m_eccLevel));
}

void clsBarcode2dPdf417::readObject(const QString& block)
{
    using namespace modBufferIO;
    const QString inner = readElement(block, getSaveTag()).toString();
    setTruncated(readBoolean(inner, u"IsTruncated", false));
    setDataCompactionFormat(whole(readValue(inner, u"DataCompactionFormat")));
    setEccLevelOption(whole(readValue(inner, u"EccLevelOption")));
    setEccLevel(whole(readValue(inner, u"EccLevel")));
}

bool clsBarcode2dPdf417::assignBarcodeObject(const infSymbology2d& other)
{
    const auto* o = dynamic_cast<const clsBarcode2dPdf417*>(&other);
    if (!o)
        return false;
    setTruncated(o->isTruncated());
    setDataCompactionFormat(o->getDataCompactionFormat());
    setEccLevelOption(o->getEccLevelOption());
    setEccLevel(o->getEccLevel());
    return true;
}

// Data Matrix.

bool clsBarcode2dDataMatrix::validateDataMatrixSymbol(size_t moduleCount, QString& errorMessage) const
{
    if (moduleCount > static_cast<size_t>(getMaximumLengthOfCode())) {
        errorMessage = modBarcode2dDataMatrix::tooLongMessage();
        return false;
    }
    return true;
}

bool clsBarcode2dDataMatrix::encodeSymbol(int32_t& rows, int32_t& columns, int32_t, int32_t, const QString& data,
                                          QString& errorMessage, SymbolModules& symbol)
{
    modBarcode2dDataMatrix::SymbolSize size;
    if (!modBarcode2dDataMatrix::encode(data, m_prefixOption, symbol.modules, size, errorMessage) ||
        !validateDataMatrixSymbol(symbol.modules.size(), errorMessage))
        return false;
    if (symbol.modules.empty() ||
        symbol.modules.size() != static_cast<size_t>(size.rows) * static_cast<size_t>(size.columns)) {
        errorMessage = modBarcode2dDataMatrix::encodingErrorMessage();
        return false;
    }
    rows = size.rows;
    columns = size.columns;
    symbol.rows = size.rows;
    symbol.width = size.columns;
    return true;
}

QString clsBarcode2dDataMatrix::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"PrefixOption", m_prefixOption));
}

void clsBarcode2dDataMatrix::readObject(const QString& block)
{
    const QString inner = modBufferIO::readElement(block, getSaveTag()).toString();
    setPrefixOption(whole(modBufferIO::readValue(inner, u"PrefixOption")));
}

bool clsBarcode2dDataMatrix::assignBarcodeObject(const infSymbology2d& other)
{
    const auto* o = dynamic_cast<const clsBarcode2dDataMatrix*>(&other);
    if (!o)
        return false;
    setPrefixOption(o->getPrefixOption());
    return true;
}
