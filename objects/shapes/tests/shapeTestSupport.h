#pragma once
// A card to draw design objects on in tests: an image at 100 dpi (10 mils
// a pixel) in a draw context of the design view, and what to read back.
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiColor.h"

#include <QImage>
#include <memory>

namespace shapeTest {

struct Card {
    QImage image;
    std::shared_ptr<clsDrawTarget> target;
    clsDrawContext context;

    explicit Card(int widthMils = 3000, int heightMils = 2000, clsDrawContext::DrawMode drawMode = clsDrawContext::dmDesign)
        : image(widthMils / 10, heightMils / 10, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        target = std::make_shared<clsDrawTarget>(&image);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.setDrawMode(drawMode);
    }
    // Ends painting so the image holds everything drawn.
    const QImage& done()
    {
        target->hdc()->end();
        return image;
    }
    // The colour (0x00BBGGRR) of the pixel holding the point in mils.
    gdi::ColorRef at(int xMils, int yMils) { return gdi::fromQRgb(done().pixel(xMils / 10, yMils / 10)); }
};

inline constexpr gdi::ColorRef kWhite = 0xFFFFFF;
inline constexpr gdi::ColorRef kRed = 0x0000FF;
inline constexpr gdi::ColorRef kGreen = 0x00FF00;
inline constexpr gdi::ColorRef kBlue = 0xFF0000;
inline constexpr gdi::ColorRef kBlack = 0x000000;

} // namespace shapeTest
