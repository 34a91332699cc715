#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jGradientPattern.h"

#include "shell/preferences/modDefaults.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QImage>

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <Qt>

#include <algorithm>
#include <cmath>

namespace {

void frame(QPainter& p, const QSize& s)
{
    p.setPen(Qt::black);
    p.drawRect(0, 0, s.width() - 1, s.height() - 1);
}

std::function<void(QPainter&, const QSize&)> hatch(Qt::BrushStyle style)
{
    return [style](QPainter& p, const QSize& s) {
        p.fillRect(QRect(QPoint(0, 0), s), QBrush(Qt::black, style));
        frame(p, s);
    };
}

std::function<void(QPainter&, const QSize&)> line(Qt::PenStyle style, QColor colour = Qt::black)
{
    return [style, colour](QPainter& p, const QSize& s) {
        p.setPen(QPen(colour, 2, style, Qt::FlatCap));
        p.drawLine(2, s.height() / 2, s.width() - 3, s.height() / 2);
    };
}

std::function<void(QPainter&, const QSize&)> gradient(QPointF darkFrom, QPointF lightAt, bool centred = false)
{
    return [=](QPainter& p, const QSize& s) {
        const QPointF a(darkFrom.x() * s.width(), darkFrom.y() * s.height());
        const QPointF b(lightAt.x() * s.width(), lightAt.y() * s.height());
        QLinearGradient g(a, b);
        g.setColorAt(0, Qt::black);
        g.setColorAt(1, Qt::white);
        if (centred)
            g.setSpread(QGradient::ReflectSpread);
        p.fillRect(QRect(QPoint(0, 0), s), g);
        p.setPen(Qt::white);
        p.drawRect(0, 0, s.width() - 1, s.height() - 1);
    };
}

// A gradient whose light lies in one corner only, dark along the two edges
// away from it, as a gradient fill of that type draws it: each pixel is as
// light as it is near that corner's column and row, whichever is less.
std::function<void(QPainter&, const QSize&)> corner(bool lightRight, bool lightBottom)
{
    return [=](QPainter& p, const QSize& s) {
        QImage image(s, QImage::Format_RGB32);
        const double w = std::max(1, s.width() - 1);
        const double h = std::max(1, s.height() - 1);
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                const double fx = lightRight ? x / w : 1 - x / w;
                const double fy = lightBottom ? y / h : 1 - y / h;
                const int grey = static_cast<int>(std::lround(255 * std::min(fx, fy)));
                image.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
        p.drawImage(0, 0, image);
        p.setPen(Qt::white);
        p.drawRect(0, 0, s.width() - 1, s.height() - 1);
    };
}

} // namespace

jFillPattern::jFillPattern(QWidget* parent)
    : jPatternPicker({{"Solid", 0, hatch(Qt::SolidPattern)},
                      {"Transparent", 1, hatch(Qt::NoBrush)},
                      {"Horizontal Line", 2, hatch(Qt::HorPattern)},
                      {"Vertical Line", 3, hatch(Qt::VerPattern)},
                      {"Upward Diagonal", 4, hatch(Qt::FDiagPattern)},
                      {"Downward Diagonal", 5, hatch(Qt::BDiagPattern)},
                      {"Cross", 6, hatch(Qt::CrossPattern)},
                      {"Diagonal Cross", 7, hatch(Qt::DiagCrossPattern)}},
                     QSize(16, 16), QStringLiteral("imgcboFillPattern"), parent)
{
    combo->setToolTip(modL10::getLocalizedString(modControls::key::fillPatternTooltip.toString()));
}

int32_t jFillPattern::getFillPattern()
{
    return selectedNumber(modDefaults::getDefaultFillPattern());
}

jDrawPattern::jDrawPattern(QWidget* parent)
    : jPatternPicker({{"Invisible", kInvisible, line(Qt::SolidLine, QColor(132, 132, 132))},
                      {"Solid", 0, line(Qt::SolidLine)},
                      {"Dash", 1, line(Qt::DashLine)},
                      {"Dot", 2, line(Qt::DotLine)},
                      {"Dash Dot", 3, line(Qt::DashDotLine)},
                      {"Dash Dot Dot", 4, line(Qt::DashDotDotLine)}},
                     QSize(31, 10), QStringLiteral("imgcboDrawPattern"), parent)
{
    combo->setToolTip(modL10::getLocalizedString(modControls::key::linePatternTooltip.toString()));
}

int32_t jDrawPattern::entryFor(int32_t number) const
{
    return jPatternPicker::entryFor(number == kInsideSolid ? 0 : number);
}

int32_t jDrawPattern::getDrawPattern()
{
    return selectedNumber(modDefaults::getDefaultDrawPattern());
}

jGradientPattern::jGradientPattern(QWidget* parent)
    : jPatternPicker({{"Horizontal", 0, gradient({0, 0.5}, {1, 0.5})},
                      {"Vertical", 1, gradient({0.5, 0}, {0.5, 1})},
                      {"Centered Horizontal", 2, gradient({0, 0.5}, {0.5, 0.5}, true)},
                      {"Centered Vertical", 3, gradient({0.5, 0}, {0.5, 0.5}, true)},
                      {"Radial", 4,
                       [](QPainter& p, const QSize& s) {
                           QRadialGradient g(QPointF(s.width() / 2.0, s.height() / 2.0), s.width() / 2.0);
                           g.setColorAt(0, Qt::white);
                           g.setColorAt(1, Qt::black);
                           p.fillRect(QRect(QPoint(0, 0), s), g);
                       }},
                      {"Diagonal Upward", 5, gradient({0, 0}, {0.5, 0.5}, true)},
                      {"Diagonal Downward ", 6, gradient({1, 0}, {0.5, 0.5}, true)},
                      {"Top Left", 7, corner(true, true)},
                      {"Top Right", 8, corner(false, true)},
                      {"Bottom Left", 9, corner(true, false)},
                      {"Bottom Right", 10, corner(false, false)}},
                     QSize(18, 18), QStringLiteral("imgcboGradientType"), parent)
{
    setShowText(true);
}

void jFillPattern::readProperties(const QVariantMap& bag)
{
    readPickerProperties(bag, QStringLiteral("kvqFillPattern"), modDefaults::getDefaultFillPattern(), true);
}

void jFillPattern::writeProperties(QVariantMap& bag)
{
    writePickerProperties(bag, QStringLiteral("kvqFillPattern"), modDefaults::getDefaultFillPattern(), true);
}

void jDrawPattern::readProperties(const QVariantMap& bag)
{
    readPickerProperties(bag, QStringLiteral("kvqDrawPattern"), modDefaults::getDefaultDrawPattern(), true);
}

void jDrawPattern::writeProperties(QVariantMap& bag)
{
    writePickerProperties(bag, QStringLiteral("kvqDrawPattern"), modDefaults::getDefaultDrawPattern(), true);
}

void jGradientPattern::readProperties(const QVariantMap& bag)
{
    readPickerProperties(bag, QStringLiteral("kvqGradientType"), 0, false);
}

void jGradientPattern::writeProperties(QVariantMap& bag)
{
    writePickerProperties(bag, QStringLiteral("kvqGradientType"), 0, false);
}
