#include "print/thermal/modThermalJob.h"

#include "graphics/clsDrawContext.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "graphics/clsDrawTarget.h"
#include "platform/spool/modSpool.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/thermal/modEPL2.h"
#include "print/thermal/modZPL2.h"
#include "print/thermal/modThermalSettingsIO.h"

#include <algorithm>
#include <cmath>

namespace modThermalJob {
namespace {

const QString kDocumentName = QStringLiteral("Quillory 2.0");

// The objects of a raw job ask their device for a surface before they hand
// themselves to the thermal output, and leave out what lies outside its
// scale: the surface covers the whole page, though nothing is ever shown.
class RawJobSurface {
protected:
    explicit RawJobSurface(const QSize& dots) : m_image(dots, QImage::Format_ARGB32)
    {
        m_image.setDotsPerMeterX(qRound(kDpi / 0.0254));
        m_image.setDotsPerMeterY(qRound(kDpi / 0.0254));
        m_image.fill(Qt::white);
    }
    static constexpr double kDpi = 100;
    QImage m_image;
};

class RawJobTarget : private RawJobSurface, public clsDrawTarget {
public:
    explicit RawJobTarget(const QSize& dots) : RawJobSurface(dots), clsDrawTarget(&m_image) {}
    static std::shared_ptr<clsDrawTarget> forPage(double widthMils, double heightMils)
    {
        const auto dots = [](double mils) { return std::max(1, static_cast<int>(std::ceil(mils * kDpi / 1000.0))); };
        return std::make_shared<RawJobTarget>(QSize(dots(widthMils), dots(heightMils)));
    }
};

std::shared_ptr<clsDrawTarget> rawJobSurface(const clsDrawContext& context)
{
    const auto document = context.getDocument();
    const auto page = document ? document->getPageSettings() : nullptr;
    return page ? RawJobTarget::forPage(page->getPageWidth(), page->getPageHeight()) : RawJobTarget::forPage(1, 1);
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
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, rawJobSurface(context));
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
