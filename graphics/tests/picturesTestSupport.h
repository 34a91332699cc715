#pragma once
// Shared set-up of the picture tests: a 100 dpi, 32-bit screen (10 mils a
// pixel) with the reserved colours of that depth, and small pictures.
#include "core/helpers/modMeasurements.h"
#include "graphics/clsStdPicture.h"
#include "graphics/modColor.h"
#include "texts/clsRecordingMessageBox.h"

#include <QImage>
#include <gtest/gtest.h>

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modMeasurements::setScreenDpiProvider([] { return 100.0; });
        modColor::setScreenDepthProvider([] { return 32; });
        modColor::initializeReservedColors();
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        modMeasurements::setScreenDpiProvider(nullptr);
        modColor::setScreenDepthProvider(nullptr);
        modColor::initializeReservedColors();
    }

    // w x h pixels in quadrants: red top left, green top right, blue bottom
    // left, yellow bottom right.
    static PicturePtr quadrants(int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.setPixel(x, y,
                             y < h / 2 ? (x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                       : (x < w / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
        return makePicture(img);
    }
    static PicturePtr solid(int w, int h, QRgb c)
    {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(c);
        return makePicture(img);
    }
};
