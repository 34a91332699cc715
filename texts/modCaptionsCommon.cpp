#include "texts/modCaptionsCommon.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

namespace modCaptionsCommon {

void showUnknownErrorMessage(const QString& location)
{
    modCLShare::showMessage(QStringLiteral("Unknown Error in {%s}"), mb::Exclamation | mb::OKOnly, QString(), true,
                            {location});
}

void showOutOfMemoryErrorMessage(const QString& location)
{
    modCLShare::showMessage(QStringLiteral("Error in : {%s}\r\nUnable to allocate memory."),
                            mb::Critical | mb::OKOnly, QString(), true, {location});
}

void showPrinterErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(QStringLiteral("Error in: {%s}\r\nPrinter Error:{%s}\r\n{%s}"), mb::Critical | mb::OKOnly,
                            QString(), true, {location, number, description});
}

void showGeneralErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(QStringLiteral("Error in : {%s}\r\nNumber : {%s}\r\nDescription : {%s}"),
                            mb::Critical | mb::OKOnly, QString(), true, {location, number, description});
}

void showDataErrorText(const QString& text)
{
    modCLShare::showMessage(text, mb::Critical | mb::OKOnly, QString(), false);
}

void showCannotInstantiateMessage(const QString& className)
{
    modCLShare::showMessage(QStringLiteral("{%s} Does not know how to instantiate {%s}."), mb::Critical | mb::OKOnly,
                            QString(), true, {QStringLiteral("kvqCreateObject:"), className});
}

QString getTableSourceKindCaption(int32_t kind)
{
    switch (kind) {
    case 1: return modL10::getLocalizedString(QStringLiteral("View"));
    case 2: return modL10::getLocalizedString(QStringLiteral("Query"));
    case 3: return modL10::getLocalizedString(QStringLiteral("Custom Join"));
    default: return modL10::getLocalizedString(QStringLiteral("Table"));
    }
}

QString getTableSourceKindPluralCaption(int32_t kind)
{
    switch (kind) {
    case 0: return modL10::getLocalizedString(QStringLiteral("Tables"));
    case 1: return modL10::getLocalizedString(QStringLiteral("Views"));
    case 2: return modL10::getLocalizedString(QStringLiteral("Queries"));
    case 3: return modL10::getLocalizedString(QStringLiteral("Custom Joins"));
    default: return modL10::getLocalizedString(QStringLiteral("<All Table Types>"));
    }
}

} // namespace modCaptionsCommon
