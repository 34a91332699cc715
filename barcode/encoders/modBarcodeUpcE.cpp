#include "barcode/encoders/modBarcodeUpcE.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/encoders/modBarcodeEanTables.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modNumericHandler.h"
#include "platform/kvqlib/kvqBarcode.h"

namespace modBarcodeUpcE {
namespace {

QString padRight(const QString& text) { return text.size() >= 5 ? text : text + QString(5 - text.size(), QLatin1Char('0')); }

bool hasNumberSystem(const QString& data) { return data.startsWith(QLatin1Char('0')); }

QString buildUpcEDigits(const QString& m, const QString& p, int32_t c)
{
    switch (c) {
    case 1: return m.mid(0, 2) + p.mid(2, 3) + m.at(2);
    case 2: return m.mid(0, 3) + p.mid(3, 2) + QLatin1Char('3');
    case 3: return m.mid(0, 4) + p.at(4) + QLatin1Char('4');
    case 4: return m + p.at(4);
    default: return QString();
    }
}

} // namespace

bool initializeUpcEEncodingTable() { return true; }

QString getManufacturerCode(const QString& data)
{
    return padRight(hasNumberSystem(data) ? data.mid(1, 5) : data.mid(0, 5));
}

QString getProductCode(const QString& data)
{
    return padRight(hasNumberSystem(data) ? data.mid(6, 5) : data.mid(5, 5));
}

int32_t getCompressionCase(const QString& m, const QString& p)
{
    const int32_t product = modNumericHandler::getLongFromString(p);
    const QString m345 = m.mid(2, 3);
    if ((m345 == QLatin1String("000") || m345 == QLatin1String("100") || m345 == QLatin1String("200")) &&
        product >= 0 && product <= 999)
        return 1;
    if (m.mid(3, 2) == QLatin1String("00") && product >= 0 && product <= 99)
        return 2;
    if (m.at(4) == QLatin1Char('0') && product >= 0 && product <= 9)
        return 3;
    if (m.at(4) != QLatin1Char('0') && product >= 5 && product <= 9)
        return 4;
    return 0;
}

QString compressToUpcE(const QString& data)
{
    const QString m = getManufacturerCode(data), p = getProductCode(data);
    const int32_t c = getCompressionCase(m, p);
    return c ? QLatin1Char('0') + buildUpcEDigits(m, p, c) : QString();
}

QString expandToUpcA(const QString& data)
{
    const QString m = getManufacturerCode(data), p = getProductCode(data);
    return getCompressionCase(m, p) ? QLatin1Char('0') + m + p : QString();
}

QString computeCheckDigit(const QString& data)
{
    const QString expanded = expandToUpcA(data);
    if (expanded.isEmpty())
        return QString();
    return modBarcode::getCheckDigitText(kvqlib::getUpcACheckDigit(expanded.toLatin1()));
}

QString getBarStream(const QString& data, const clsHRTextProperties* text)
{
    QString start = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::UpcE);
    QString stop = modBarcodeAttributes::getStopBitPattern(modBarcodeAttributes::UpcE);
    const QString check = computeCheckDigit(data);
    if (check.isEmpty())
        return QString();
    const QString parity = QString::fromLatin1(modBarcodeEanTables::kUpcEParity[check.toInt()]);
    const QString compressed = compressToUpcE(data);
    if (modBarcodeEan13::isExtendedStyle(text)) {
        start = modBarcodeEan13::markGuards(start);
        stop = modBarcodeEan13::markGuards(stop);
    }
    QString out = start;
    for (int i = 0; i < 6; ++i)
        out += modBarcodeEan13::getEncoding(QString(compressed.at(i + 1)),
                                            parity.at(i) == QLatin1Char('E') ? 1 : 0);
    return out + stop;
}

} // namespace modBarcodeUpcE
