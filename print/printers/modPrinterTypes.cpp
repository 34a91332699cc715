#include "print/printers/modPrinterTypes.h"

#include "print/printers/modPrinterTypesTable.h"

namespace modPrinterTypes {

int32_t detectFromDriverName(const QString& driverName)
{
    using modPrinterTypesTable::Test;
    const QString name = driverName.toLower();
    if (name.isEmpty())
        return ptOther;
    // Rules of one code sit together: the first code with a match wins.
    for (const auto& rule : modPrinterTypesTable::kRules) {
        const QString text = QString::fromLatin1(rule.text);
        bool match = false;
        switch (rule.test) {
        case Test::contains:
            match = name.contains(text);
            break;
        case Test::is:
            match = name == text;
            break;
        case Test::beginsWith:
            match = name.left(text.size()) == text;
            break;
        }
        if (match)
            return rule.code;
    }
    return ptOther;
}

bool isCardPrinterType(int32_t code)
{
    return (code >= 0 && code <= 5) || (code >= 10 && code <= 12);
}

bool isThermalPrinterType(int32_t code)
{
    return code == ptEPL2 || code == ptZPL2;
}

QString displayName(int32_t code)
{
    for (const auto& t : modPrinterTypesTable::kTypeNames) {
        if (t.code == code)
            return QString::fromLatin1(t.name);
    }
    return QString();
}

} // namespace modPrinterTypes
