#pragma once
// The database constants "$NOW", "$DATE" and "$TIME" (any letter case) in
// filter and join text, replaced by the current date and time when the text
// is built. They are written in ISO form ("2026-12-16", "14:05:00",
// "2026-12-16 14:05:00"), never in the user's regional form: between "#"
// they make a date literal that the SQL translation binds as a date, so the
// meaning never depends on the locale.
#include <QDateTime>
#include <QString>

namespace modDBConstants {

QString getDBConstantPrefix();
QString getReplacedDBConstantsText(const QString& text);
// The same at a given moment (tests).
QString getReplacedDBConstantsText(const QString& text, const QDateTime& now);
// "NOW", "DATE" or "TIME" when the text spells that name at the 1-based
// position (any case), else empty.
QString getDCFieldPresentAtPosition(const QString& text, int32_t position);

} // namespace modDBConstants
