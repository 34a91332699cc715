#pragma once
// The general captions and message boxes that the error reporter and the
// data layer show. Each English text is the key of the language database.
#include <QString>
#include <cstdint>

namespace modCaptionsCommon {

void showUnknownErrorMessage(const QString& location);
void showOutOfMemoryErrorMessage(const QString& location);
void showPrinterErrorMessage(int32_t number, const QString& location, const QString& description);
void showGeneralErrorMessage(int32_t number, const QString& location, const QString& description);
// Shows a text its caller has localised already.
void showDataErrorText(const QString& text);
// The object factory's box for a class name it does not know.
void showCannotInstantiateMessage(const QString& className);

QString getTableSourceKindCaption(int32_t kind);
QString getTableSourceKindPluralCaption(int32_t kind);

} // namespace modCaptionsCommon
