#include "texts/modCaptionsCommon.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"

namespace modCaptionsCommon {

void showUnknownErrorMessage(const QString& location)
{
    modCLShare::showMessage(key::unknownError.toString(), mb::Exclamation | mb::OKOnly, QString(), true,
                            {location});
}

void showOutOfMemoryErrorMessage(const QString& location)
{
    modCLShare::showMessage(key::outOfMemory.toString(),
                            mb::Critical | mb::OKOnly, QString(), true, {location});
}

void showPrinterErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(key::printerError.toString(), mb::Critical | mb::OKOnly,
                            QString(), true, {location, number, description});
}

void showGeneralErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(key::generalError.toString(),
                            mb::Critical | mb::OKOnly, QString(), true, {location, number, description});
}

void showDataErrorText(const QString& text)
{
    modCLShare::showMessage(text, mb::Critical | mb::OKOnly, QString(), false);
}

QString getTableSourceKindCaption(int32_t kind)
{
    switch (kind) {
    case 1: return modL10::getLocalizedString(key::view.toString());
    case 2: return modL10::getLocalizedString(key::query.toString());
    case 3: return modL10::getLocalizedString(key::customJoin.toString());
    default: return modL10::getLocalizedString(key::table.toString());
    }
}

QString getTableSourceKindPluralCaption(int32_t kind)
{
    switch (kind) {
    case 0: return modL10::getLocalizedString(key::tables.toString());
    case 1: return modL10::getLocalizedString(key::views.toString());
    case 2: return modL10::getLocalizedString(key::queries.toString());
    case 3: return modL10::getLocalizedString(key::customJoins.toString());
    default: return modL10::getLocalizedString(key::allTableTypes.toString());
    }
}

} // namespace modCaptionsCommon
