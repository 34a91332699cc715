// Feeds arbitrary text to the 2D barcode block reader and draws what it read
// on a small picture. Beyond the sanitizers it checks that a block read once
// settles: written, read and written again, it gives the same text.
#include "barcode/modBarcodeRegistration.h"
#include "barcode/twod/clsBarcode2d.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtCodePage.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    modBarcodeRegistration::registerClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    clsBarcode2d first;
    first.readObject(rt::cp1252::decode(bytes));
    clsBarcode2d second;
    second.readObject(first.writeObject());
    const QString settled = second.writeObject();
    clsBarcode2d third;
    third.readObject(settled);
    if (third.writeObject() != settled)
        std::abort();
    QImage picture(200, 100, QImage::Format_RGB32);
    clsDrawTarget target(&picture);
    target.setScaleMode(clsScaleSurface::smUser);
    target.setScaleWidth(2000);
    target.setScaleHeight(1000);
    third.setModuleWidth(std::min(third.getModuleWidth(), 20.0));
    third.setQuietZoneInModules(std::clamp(third.getQuietZoneInModules(), 0, 10));
    third.adjustBounds(third.getStaticData().left(255));
    third.drawSymbol(&target, third.getStaticData().left(255));
    return 0;
}
