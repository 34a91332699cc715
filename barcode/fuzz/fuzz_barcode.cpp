// Feeds arbitrary text to the barcode block reader and draws what it read
// on a small picture. Beyond the sanitizers it checks that a block read once
// settles: written, read and written again, it gives the same text.
#include "barcode/modBarcodeRegistration.h"
#include "barcode/object/clsBarcode.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtCodePage.h"
#include "testsupport/fuzzMessageBoxes.h"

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
    const fuzzsupport::RunMessageBoxes boxes;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    clsBarcode first;
    first.readObject(rt::cp1252::decode(bytes));
    clsBarcode second;
    second.readObject(first.writeObject());
    const QString settled = second.writeObject();
    clsBarcode third;
    third.readObject(settled);
    if (third.writeObject() != settled)
        std::abort();
    QImage picture(200, 100, QImage::Format_RGB32);
    clsDrawTarget target(&picture);
    target.setScaleMode(clsScaleSurface::smUser);
    target.setScaleWidth(2000);
    target.setScaleHeight(1000);
    third.setWidth(std::min(third.getWidth(), 4000));
    third.setHeight(std::min(third.getHeight(), 2000));
    third.renderSymbol(&target, third.getStaticData().left(255));
    return 0;
}
