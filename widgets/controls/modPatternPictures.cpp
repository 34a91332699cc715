/*
 * Fills three pickers built on jPatternPicker: each row joins a name, a number and a function that
 * paints the row's picture at a given size. The painting functions capture their style, colour or
 * type by value, because they outlive the helper that returned them. What a picker reports and
 * stores is the row's number, and the methods below only supply the property key and the default
 * to the base class.
 */
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jGradientPattern.h"

#include "graphics/clsDrawTarget.h"
#include "graphics/modColorGraphics.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QImage>

#include <QPainter>
#include <Qt>


namespace {

void frame(QPainter& p, const QSize& s)
{
    // A one pixel pen draws the right and bottom edges at x + width and y + height, so a 16 pixel
    // picture needs 15 here to keep them inside. The painter must come without a brush, or the
    // rectangle would be filled over the hatch.
    p.setPen(Qt::black);
    p.drawRect(0, 0, s.width() - 1, s.height() - 1);
}

std::function<void(QPainter&, const QSize&)> hatch(Qt::BrushStyle style)
{
    return [style](QPainter& p, const QSize& s) {
        // Qt::NoBrush paints nothing, so the Transparent row consists of the frame alone.
        p.fillRect(QRect(QPoint(0, 0), s), QBrush(Qt::black, style));
        frame(p, s);
    };
}

std::function<void(QPainter&, const QSize&)> line(Qt::PenStyle style, QColor colour = Qt::black)
{
    return [style, colour](QPainter& p, const QSize& s) {
        // The flat cap ends each dash at its exact length; a square cap would lengthen the dashes
        // by half the pen width at both ends and narrow the gaps. In a 31 by 10 picture the line
        // runs from x 2 to 28 at y 5.
        p.setPen(QPen(colour, 2, style, Qt::FlatCap));
        p.drawLine(2, s.height() / 2, s.width() - 3, s.height() / 2);
    };
}

// The picture of a gradient type: the type drawn from black (its first
// colour) to white (its second) by the very fill that draws it on a design,
// so that each picture shows where its type puts the two colours.
std::function<void(QPainter&, const QSize&)> gradientType(int32_t type)
{
    return [type](QPainter& p, const QSize& s) {
        QImage image(s, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the target's life before the image it draws on is copied to the
            // painter.
            clsDrawTarget target(&image);
            modColorGraphics::fillGradient(target.hdc(), 0, 0, s.width(), s.height(), 0x000000, 0xFFFFFF, type);
        }
        p.drawImage(0, 0, image);
        // The white frame covers the outermost pixels of the gradient, so an 18 by 18 picture
        // shows 16 by 16 of it.
        p.setPen(Qt::white);
        p.drawRect(0, 0, s.width() - 1, s.height() - 1);
    };
}

} // namespace

// The number in a row and its brush style are paired by hand; a new row needs both, and stored
// designs refer to the number, so it must not be reassigned.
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

// Invisible gets a grey line, since a picture without any line would be blank, and the grey tells
// it from the black Solid row.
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

// No row exists for kInsideSolid, so it is looked up as 0 and shows as Solid. Other numbers go to
// the base class unchanged.
int32_t jDrawPattern::entryFor(int32_t number) const
{
    return jPatternPicker::entryFor(number == kInsideSolid ? 0 : number);
}

int32_t jDrawPattern::getDrawPattern()
{
    return selectedNumber(modDefaults::getDefaultDrawPattern());
}

// Each row's number must equal the argument of its gradientType, which goes on to fillGradient as
// the type; otherwise the picture would show another gradient than the one chosen.
jGradientPattern::jGradientPattern(QWidget* parent)
    : jPatternPicker({{"Horizontal", 0, gradientType(0)},
                      {"Vertical", 1, gradientType(1)},
                      {"Centered Horizontal", 2, gradientType(2)},
                      {"Centered Vertical", 3, gradientType(3)},
                      {"Radial", 4, gradientType(4)},
                      {"Diagonal Upward", 5, gradientType(5)},
                      {"Diagonal Downward ", 6, gradientType(6)},
                      {"Top Left", 7, gradientType(7)},
                      {"Top Right", 8, gradientType(8)},
                      {"Bottom Left", 9, gradientType(9)},
                      {"Bottom Right", 10, gradientType(10)}},
                     QSize(18, 18), QStringLiteral("imgcboGradientType"), parent)
{
    setShowText(true);
}

void jFillPattern::readProperties(const QVariantMap& bag)
{
    // Key and default must match those in writeProperties: where a default value is left out of
    // the bag, reading with a different default would bring back a different pattern.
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
    // The default is a fixed 0, the Horizontal row, while the other two pickers take theirs from
    // modDefaults.
    readPickerProperties(bag, QStringLiteral("kvqGradientType"), 0, false);
}

void jGradientPattern::writeProperties(QVariantMap& bag)
{
    writePickerProperties(bag, QStringLiteral("kvqGradientType"), 0, false);
}
