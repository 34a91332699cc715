#pragma once
// Printer type codes kept in a document's printer settings, and how a
// driver's make and model proposes one. The user may choose another type
// for a printer; detection only proposes.
#include <QString>
#include <cstdint>

namespace modPrinterTypes {

enum Code : int32_t {
    ptOther = -1,
    ptZebraCard = 0,
    ptFargo = 1,
    ptUltraMagicard = 2,
    ptDatacard = 3,
    ptMatica = 4,
    ptEvolis = 5,
    ptEPL2 = 6,
    ptZPL2 = 7,
    ptNoPrinter = 8,
    ptWindowsCompatible = 9,
    ptJavelin = 10,
    ptNisca = 11,
    ptEDISecure = 12,
};

// The code the rules give for a driver name; -1 when none matches.
int32_t detectFromDriverName(const QString& driverName);
bool isCardPrinterType(int32_t code);
bool isThermalPrinterType(int32_t code);
// The name the user interface shows for a code (untranslated key of the
// language catalogue); empty for 8.
QString displayName(int32_t code);

} // namespace modPrinterTypes
