/*
 * Turns the property bar's numbers into text and back, and a typed box value into a move or a
 * resize. A length can go out through boxValue and formatLength and come back through parseLength
 * and boxChange; it is in mils at both ends and in the chosen unit only while it is text. These
 * functions keep no state and take the locale from the caller, so text must be parsed with the
 * locale that formatted it. Only the unit box has state, a cached size.
 */
#include "designer/main/modPropertyBar.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <algorithm>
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

class UnitBox : public QComboBox {
public:
    explicit UnitBox(QWidget* parent) : QComboBox(parent)
    {
        connect(this, &QComboBox::currentIndexChanged, this, [this] { remeasure(); });
    }

    QSize sizeHint() const override { return shown(); }
    // The same as sizeHint, so a layout cannot squeeze the box until the shown name is cut off.
    QSize minimumSizeHint() const override { return shown(); }

    void showPopup() override
    {
        // The list is as wide as its longest name, however narrow the box.
        if (QAbstractItemView* list = view())
            list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                                  + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            remeasure();
        QComboBox::changeEvent(event);
    }

private:
    void remeasure()
    {
        m_shown = QSize();
        // Clearing the cache is not enough: the layout keeps its old size until it is told to ask
        // for the hint again.
        updateGeometry();
    }

    // Measured once for each name shown (the bar asks often).
    QSize shown() const
    {
        // A name translated in place changes no index: the text is compared.
        if (m_shown.isValid() && m_measured == currentText())
            return m_shown;
        m_measured = currentText();
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QFontMetrics metrics(font());
        // Room for the widest of the shown name and two digits, so that a box
        // with a short name ("in") is not narrower than its arrow needs.
        const int text = std::max(metrics.horizontalAdvance(currentText()), metrics.horizontalAdvance(QStringLiteral("00")));
        const QSize contents(text + metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height());
        m_shown = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
        return m_shown;
    }

    // Mutable because the const size hints fill the cache; an invalid size means that it must be
    // measured.
    mutable QSize m_shown;
    mutable QString m_measured;
};

} // namespace

QComboBox* newUnitBox(QWidget* parent) { return new UnitBox(parent); }

QString formatZoom(double percent, const QLocale& locale)
{
    // Three decimals, halves to even.
    QString text = locale.toString(std::nearbyint(percent * 1000.0) / 1000.0, 'f', 3);
    const QString decimal = locale.decimalPoint();
    if (text.contains(decimal)) {
        // Stops at the decimal point, so 100 goes from "100.000" to "100." and then to "100",
        // keeping its own zeros.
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
    // Text after the number is ignored, so "75 abc" gives 75, while "abc" gives 0.
    const double value = leadingNumber(t, locale, &ok);
    return ok ? value : 0;
}


QList<QPair<int32_t, QString>> units()
{
    // The measuring units of every unit box: mils to didots.
    QList<QPair<int32_t, QString>> offered;
    // Counts on the unit constants being consecutive numbers from unitMils to unitDidots.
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
    // Drops one zero at most: 1.5 goes from "1.50" to "1.5", and 2 from "2.00" to "2.0".
    if (text.endsWith(locale.zeroDigit()))
        text.chop(1);
    return text;
}

double parseLength(const QString& text, int32_t unit, const QLocale& locale, bool* ok)
{
    // The whole text must be a number, unlike in parseZoom, so "1.5 in" is refused. The pointer ok
    // must not be null, as it is read below.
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
    // The limit also keeps the rounded value within int32_t, whose maximum is about 2.1e9.
    if (which < 0 || which > 3 || !std::isfinite(mils) || std::abs(mils) > 1.0e9)
        return std::nullopt;
    // Rounded before comparing, so 100.4 typed over a left of 100 changes nothing. With 250.6 the
    // value is 251 and the result a move by (151, 0). A width of 0.4 rounds to 0 and is refused;
    // 0.5 rounds to 1 and passes.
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
