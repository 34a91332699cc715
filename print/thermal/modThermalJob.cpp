#include "print/thermal/modThermalJob.h"

#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/spool/modSpool.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/thermal/modEPL2.h"
#include "print/thermal/modZPL2.h"
#include "print/thermal/modThermalSettingsIO.h"

namespace modThermalJob {
namespace {

const QString kDocumentName = QStringLiteral("Quillory 2.0");

// The objects of a raw job ask their device for a surface before they hand
// themselves to the thermal output; this one is never shown.
std::shared_ptr<clsDrawTarget> rawJobSurface()
{
    static QImage image(1, 1, QImage::Format_ARGB32);
    static const auto target = std::make_shared<clsDrawTarget>(&image);
    return target;
}

} // namespace

int64_t writeRawText(int32_t handle, const QByteArray& bytes)
{
    if (handle == 0)
        return 0;
    return modSpool::writeRaw(handle, bytes);
}

int32_t printerType(const clsDrawContext& context)
{
    return modKVH::getPrinterTypeForContext(&context);
}

int32_t dpi(const clsDrawContext& context)
{
    const auto settings = modKVH::getPrinterSettingsForContext(&context);
    const int32_t value = settings ? settings->getPrintDPI() : 0;
    return value > 0 ? value : 300;
}

clsEPL2Settings epl2Settings(const clsDrawContext& context)
{
    const auto settings = modKVH::getPrinterSettingsForContext(&context);
    return settings ? *settings->getAdvancedPrinterSettingsEPL2() : clsEPL2Settings{};
}

clsZPL2Settings zpl2Settings(const clsDrawContext& context)
{
    const auto settings = modKVH::getPrinterSettingsForContext(&context);
    return settings ? *settings->getAdvancedPrinterSettingsZPL2() : clsZPL2Settings{};
}

QString destination(const clsDrawContext& context)
{
    const PrinterPtr printer = modKVH::getPrinterForContext(&context);
    if (!printer)
        return {};
    if (!printer->outputFileName().isEmpty())
        return QStringLiteral("file:") + printer->outputFileName();
    return printer->deviceName();
}

bool startRawDocument(clsDrawContext& context)
{
    if (!context.getDocument())
        return false;
    const QString target = destination(context);
    if (target.isEmpty())
        return false;
    const int32_t handle = modSpool::openRawJob(target, kDocumentName);
    if (handle == 0)
        return false;
    context.getDrawDevice().setHPrinter(handle);
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, rawJobSurface());
    bool ok = true;
    switch (printerType(context)) {
    case ptEPL2: ok = modEPL2::writeJobHeader(context, handle); break;
    case ptZPL2: ok = modZPL2::writeJobHeader(context, handle); break;
    default: break;
    }
    if (!ok) {
        modSpool::cancelRawJob(handle);
        context.getDrawDevice().setHPrinter(0);
        return false;
    }
    return true;
}

bool endRawDocument(clsDrawContext& context)
{
    const int32_t handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    context.getDrawDevice().setHPrinter(0);
    return modSpool::endRawJob(handle);
}

bool startRawPage(clsDrawContext& context)
{
    const int32_t handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    switch (printerType(context)) {
    case ptEPL2: return modEPL2::writePageStart(handle);
    case ptZPL2: return modZPL2::beginLabelFormat(handle);
    default: return false;
    }
}

bool endRawPage(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() == 0)
        return false;
    switch (printerType(context)) {
    case ptEPL2: return modEPL2::writePageEnd(context);
    case ptZPL2: return modZPL2::endLabelFormat(context);
    default: return false;
    }
}

bool abortRawDocument(clsDrawContext& context)
{
    const int32_t handle = context.getDrawDevice().getHPrinter();
    if (handle == 0)
        return false;
    context.getDrawDevice().setHPrinter(0);
    return modSpool::cancelRawJob(handle);
}

bool printRawPicture(clsDrawContext& context, const QImage& image, double x, double y, double width, double height)
{
    QByteArray commands;
    switch (printerType(context)) {
    case ptEPL2: commands = modEPL2::pictureCommand(image, x, y, width, height, dpi(context)); break;
    case ptZPL2: commands = modZPL2::pictureCommand(image, x, y, width, height, dpi(context)); break;
    default: return false;
    }
    return !commands.isEmpty() &&
           writeRawText(context.getDrawDevice().getHPrinter(), commands) == commands.size();
}

int32_t getRawDeviceCopies(clsDrawContext& context)
{
    const int32_t type = printerType(context);
    if (type != ptEPL2 && type != ptZPL2)
        return 0;
    return context.getPrintContext().getDuplicateCopies();
}

} // namespace modThermalJob
