#include "designer/main/modPropertyBar.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"

#include <QRegularExpression>
#include <cmath>

namespace modPropertyBar {
namespace {

// The number at the start of the text, in the locale's notation.
double leadingNumber(const QString& text, const QLocale& locale, bool* ok)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QRegularExpression pattern(QStringLiteral("^\\s*[-+]?[0-9%1]*(%2[0-9]*)?")
                                         .arg(QRegularExpression::escape(group), QRegularExpression::escape(decimal)));
    const QString number = pattern.match(text).captured(0).trimmed();
    return locale.toDouble(number, ok);
}

} // namespace

QString formatZoom(double percent, const QLocale& locale)
{
    // Three decimals, halves to even.
    QString text = locale.toString(std::nearbyint(percent * 1000.0) / 1000.0, 'f', 3);
    const QString decimal = locale.decimalPoint();
    if (text.contains(decimal)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(decimal))
            text.chop(decimal.size());
    }
    text.remove(locale.groupSeparator());
    return text + QLatin1Char('%');
}

double parseZoom(const QString& text, const QLocale& locale)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    bool ok = false;
    const double value = leadingNumber(t, locale, &ok);
    return ok ? value : 0;
}


QList<QPair<int32_t, QString>> units()
{
    // The measuring units of every unit box: mils to didots.
    QList<QPair<int32_t, QString>> offered;
    for (int32_t unit = modMeasurements::unitMils; unit <= modMeasurements::unitDidots; ++unit)
        offered.append({unit, modMeasurements::getUnitName(unit)});
    return offered;
}

QString formatLength(double mils, int32_t unit, const QLocale& locale)
{
    // At least one and at most two decimals: 1.0, 1.23.
    const double value = unit == modMeasurements::unitMils ? mils : modMeasurements::convertFromMils(mils, unit);
    QString text = locale.toString(value, 'f', 2);
    text.remove(locale.groupSeparator());
    if (text.endsWith(locale.zeroDigit()))
        text.chop(1);
    return text;
}

double parseLength(const QString& text, int32_t unit, const QLocale& locale, bool* ok)
{
    const double value = locale.toDouble(text.trimmed(), ok);
    if (!*ok || !std::isfinite(value)) {
        *ok = false;
        return 0;
    }
    return unit == modMeasurements::unitMils ? value : modMeasurements::convertToMils(unit, value);
}

double boxValue(const clsBoundingBox& box, int which)
{
    switch (which) {
    case 0:
        return box.getX();
    case 1:
        return box.getY();
    case 2:
        return box.getWidth();
    default:
        return box.getHeight();
    }
}

std::optional<BoxChange> boxChange(const clsBoundingBox& box, int which, double mils)
{
    if (which < 0 || which > 3 || !std::isfinite(mils) || std::abs(mils) > 1.0e9)
        return std::nullopt;
    const auto value = static_cast<int32_t>(std::lround(mils));
    switch (which) {
    case 0:
        return value == box.getX() ? std::nullopt : std::optional<BoxChange>({true, value - box.getX(), 0});
    case 1:
        return value == box.getY() ? std::nullopt : std::optional<BoxChange>({true, 0, value - box.getY()});
    case 2:
        return value < 1 || value == box.getWidth() ? std::nullopt
                                                    : std::optional<BoxChange>({false, value, box.getHeight()});
    default:
        return value < 1 || value == box.getHeight() ? std::nullopt
                                                     : std::optional<BoxChange>({false, box.getWidth(), value});
    }
}

} // namespace modPropertyBar
