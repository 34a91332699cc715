/*
 * Carries a print job from opening to sending, and reads and sets what a printer offers: papers,
 * trays, media, copies, quality, orientation. The job steps take a draw context and go one of two
 * ways: a non-zero printer handle on its draw device leads to the raw job of a label printer,
 * otherwise the printer object of the document's settings does the work. The order is kvhStartDoc,
 * then kvhStartPage, drawing and kvhEndPage for each page, then kvhFinishDoc and kvhSendDoc, or
 * kvhAbortDoc to give up. No job state is kept here: it lives in the draw device, the printer
 * object and the spooler's last failure. The printer questions accept a null printer and answer a
 * default.
 */
#include "print/printers/modKVH.h"

#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "platform/spool/modSpool.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modCups.h"
#include "print/printers/modPlainPages.h"
#include "print/printers/modPrinterTypes.h"
#include "print/thermal/modThermalJob.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace modKVH {
namespace {

// The answer when there is no printer, or when its tray numbers do not pair with its tray names.
constexpr int16_t kAutoBin = 7;
// Stands for the one page offered when a printer lists no papers; its size is the width and height
// below, in mils (8.5 by 11 inches).
constexpr int16_t kDefaultPaper = -10;
constexpr double kDefaultPaperWidth = 8500;
constexpr double kDefaultPaperHeight = 11000;

// A job the printer could not start is told as what failed, on which file
// or queue, in the user's language: the procedure and error number the
// reporter would put before it say nothing to the user.
void reportJobNotStarted(const QString& text)
{
    rt::raise(rt::errPrinter, text);
    modCatalogue::show(modPrintTexts::key::printJobFailed, mb::Critical | mb::OKOnly, {}, {text});
}

bool isThermalContext(const clsDrawContext& context)
{
    return context.isThermalPrinter();
}

} // namespace

// The list always has at least the PDF writer, which comes last when no queue bears its name.
QStringList kvhGetPrinterNames()
{
    QStringList names;
    for (const modCups::Queue& q : modCups::queues())
        names << q.name;
    // A queue of the PDF writer's name stands in its place, listed once.
    if (!names.contains(clsPrinter::pdfPrinterName()))
        names << clsPrinter::pdfPrinterName();
    return names;
}

// Falls back in steps: the scheduler's default queue, then its first queue, then the PDF writer.
QString kvhGetDefaultPrinterName()
{
    const QString name = modCups::defaultQueueName();
    if (!name.isEmpty())
        return name;
    const QList<modCups::Queue> queues = modCups::queues();
    if (!queues.isEmpty())
        return queues.first().name;
    return clsPrinter::pdfPrinterName();
}

bool kvhIsNamedPrinterConnected(const QString& deviceName)
{
    if (deviceName == clsPrinter::pdfPrinterName())
        return true;
    // The empty name is ruled out first, because findQueue answers an unknown queue with an empty
    // name and the comparison would then hold.
    return !deviceName.isEmpty() && modCups::findQueue(deviceName).name == deviceName;
}

// Each call makes a new printer object; a name that is not connected gives nullptr.
PrinterPtr kvhSelectPrinter(const QString& deviceName)
{
    if (!kvhIsNamedPrinterConnected(deviceName))
        return nullptr;
    return std::make_shared<clsPrinter>(deviceName);
}

// Counts scheduler queues only, so this can be false while kvhGetPrinterNames still lists the PDF
// writer.
bool arePrintersInstalled()
{
    return !modCups::queues().isEmpty();
}

bool isPrinterAvailable(const clsPrinter* printer)
{
    return printer && printer->isAvailable();
}

QString kvhGetPrinterDriverName(const clsPrinter* printer)
{
    return printer ? printer->driverName() : QString();
}

QString getDeviceName(const clsPrinter* printer)
{
    return printer ? printer->deviceName() : QStringLiteral("Unknown Printer");
}

QString getPortName(const clsPrinter* printer)
{
    const QString port = printer ? printer->port() : QString();
    // A printer with an empty port reads the same as no printer.
    return port.isEmpty() ? QStringLiteral("Unknown Port") : port;
}

int32_t kvhDetectPrinterType(const clsPrinter* printer)
{
    if (!printer)
        return modPrinterTypes::ptNoPrinter;
    return modPrinterTypes::detectFromDriverName(printer->driverName());
}

bool isCardPrinterType(int32_t code)
{
    return modPrinterTypes::isCardPrinterType(code);
}

bool isThermalPrinterType(int32_t code)
{
    return modPrinterTypes::isThermalPrinterType(code);
}

// This and the next three lookups form a chain from context to document to settings to printer. A
// null at one link passes through to the end, so callers test only the final result.
std::shared_ptr<clsDocument> getDocumentForContext(const clsDrawContext* context)
{
    return context ? context->getDocument() : nullptr;
}

std::shared_ptr<clsPrinterSettings> getPrinterSettingsForContext(const clsDrawContext* context)
{
    const auto document = getDocumentForContext(context);
    return document ? clsPrinterSettings::ofDocument(*document) : nullptr;
}

// The job steps fetch the printer anew through this on each call, so the settings must keep giving
// the same object while a job is open: that object knows whether the job is open and what its last
// error was.
PrinterPtr getPrinterForContext(const clsDrawContext* context)
{
    const auto settings = getPrinterSettingsForContext(context);
    return settings ? settings->getPrinterObject() : nullptr;
}

int32_t getPrinterTypeForContext(const clsDrawContext* context)
{
    const auto settings = getPrinterSettingsForContext(context);
    return settings ? settings->getPrinterType() : modPrinterTypes::ptNoPrinter;
}

// Opens the job. A missing document or printer returns false without a message; a job that fails
// to start is also shown to the user.
bool kvhStartDoc(clsDrawContext& context)
{
    const auto document = getDocumentForContext(&context);
    const auto settings = getPrinterSettingsForContext(&context);
    const PrinterPtr printer = settings ? settings->getPrinterObject() : nullptr;
    if (!document || !printer)
        return false;
    // The context is asked for its kind here, since no raw job has been started yet; the later
    // steps go by the draw device's printer handle instead.
    if (isThermalContext(context)) {
        // Label printers take their own command language as a raw job.
        modSpool::forgetLastFailure();
        // The earlier failure was forgotten just before, so a reason found after this call belongs
        // to this job and not to a previous one.
        if (!modThermalJob::startRawDocument(context)) {
            // The spooler's reason names the printer; without one the job
            // stopped before it reached the spooler.
            const rt::Message why = modSpool::lastFailure();
            reportJobNotStarted(why.isEmpty() ? modCatalogue::text(modPrintTexts::key::printerJobNotStarted,
                                                                   {printer->deviceName()})
                                              : modCLShare::localizedDescription(why));
            return false;
        }
        return true;
    }
    // The settings go into the printer before startDoc opens the job. The setters' results are
    // ignored: a tray, medium, paper or quality the printer does not take does not stop the job.
    setPaperBin(printer.get(), static_cast<int16_t>(settings->getBinNumber()));
    setMediaType(printer.get(), settings->getPaperTypeNumber());
    setPaperNumber(printer.get(), static_cast<int16_t>(settings->getPaperNumber()));
    setPrintQuality(printer.get(), settings->getPrintQuality());
    const auto page = document->getPageSettings();
    setOrientation(printer.get(), jobOrientation(settings->getPaperMetrics(settings->getPaperNumber()),
                                                 page->getPageWidth(), page->getPageHeight(),
                                                 page->getPageOrientation()));
    printer->setPlainPages(printer->isPdf() && modPlainPages::drawsWhole(*document));
    if (!printer->startDoc(document->getCaption(), page->getPageWidth(), page->getPageHeight())) {
        reportJobNotStarted(printer->lastError());
        return false;
    }
    // Only after a successful start does the draw device get the printer's target; kvhPaintPicture
    // takes its painter and scale from that device.
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, printer->target());
    return true;
}

// Sending is tried only when finishing succeeded.
bool kvhEndDoc(clsDrawContext& context)
{
    return kvhFinishDoc(context) && kvhSendDoc(context);
}

bool kvhFinishDoc(clsDrawContext& context)
{
    // A raw job has no separate finishing step: it reports success here and is ended in
    // kvhSendDoc.
    if (context.getDrawDevice().getHPrinter() != 0)
        return true;
    const PrinterPtr printer = getPrinterForContext(&context);
    return printer && printer->finishDoc();
}

bool kvhSendDoc(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return modThermalJob::endRawDocument(context);
    const PrinterPtr printer = getPrinterForContext(&context);
    return printer && printer->sendDoc();
}

// Looks for the most specific reason first: the spooler's for a label printer, then the printer's
// own last error, then a general text naming the device. Empty only when the context leads to no
// printer.
QString kvhGetJobError(const clsDrawContext& context)
{
    const PrinterPtr printer = getPrinterForContext(&context);
    if (!printer)
        return QString();
    // A label printer's raw job, open or ended, says the spooler's reason:
    // a page its file, connection or queue did not take.
    if (context.getDrawDevice().getHPrinter() != 0 || isThermalContext(context)) {
        if (const rt::Message spooler = modSpool::lastFailure(); !spooler.isEmpty())
            return modCLShare::localizedDescription(spooler);
    }
    const QString why = printer->lastError();
    return why.isEmpty() ? modCatalogue::text(modPrintTexts::key::printerJobNotStarted, {printer->deviceName()}) : why;
}

bool kvhStartPage(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return modThermalJob::startRawPage(context);
    const PrinterPtr printer = getPrinterForContext(&context);
    if (!printer || !printer->isJobOpen())
        return false;
    // newPage runs only when takeFirstPage returns false, so the call that takes the first page
    // does not add another one.
    return printer->takeFirstPage() || printer->newPage();
}

bool kvhEndPage(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return modThermalJob::endRawPage(context);
    const PrinterPtr printer = getPrinterForContext(&context);
    // Nothing is closed here for an ordinary printer; the result only tells whether the job is
    // still open, and the next kvhStartPage makes the page change.
    return printer && printer->isJobOpen();
}

bool kvhAbortDoc(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return modThermalJob::abortRawDocument(context);
    const PrinterPtr printer = getPrinterForContext(&context);
    return printer && printer->abortDoc();
}

bool kvhPaintPicture(clsDrawContext& context, const QImage& image, double x, double y, double width, double height)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return modThermalJob::printRawPicture(context, image, x, y, width, height);
    const auto target = context.getDrawDevice().getDeviceObject();
    if (!target || !target->hdc()->painter() || image.isNull())
        return false;
    // Factors from the target's scale units to pixels. With 2000 pixels over a scale width of
    // 1000, kx is 2: a picture at x 300 with scaleLeft 100 starts at pixel 400, and a width of 50
    // becomes 100 pixels.
    const double kx = target->widthPixels() / target->scaleWidth();
    const double ky = target->heightPixels() / target->scaleHeight();
    const QRectF r((x - target->scaleLeft()) * kx, (y - target->scaleTop()) * ky, width * kx, height * ky);
    QPainter* p = target->hdc()->painter();
    // Saving and restoring keeps the smoothing hint from reaching whatever is drawn next with the
    // same painter.
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(r, image);
    p->restore();
    return true;
}

// Returns the copies the device will make itself, which may be fewer than wanted; 0 means there is
// no printer.
int32_t kvhApplyCopies(clsDrawContext& context)
{
    if (context.getDrawDevice().getHPrinter() != 0)
        return std::max(1, modThermalJob::getRawDeviceCopies(context));
    const PrinterPtr printer = getPrinterForContext(&context);
    if (!printer)
        return 0;
    // Wanting 5 on a queue that accepts 3 sets 3; wanting 0 counts as 1. The result is read back
    // from the printer rather than assumed.
    const int32_t wanted = std::max(1, context.getPrintContext().getDuplicateCopies());
    printer->setCopies(std::min(wanted, getMaxCopies(printer.get())));
    return std::max<int32_t>(1, printer->copies());
}

int16_t getPaperBin(const clsPrinter* printer)
{
    return printer ? printer->paperBin() : kAutoBin;
}

// The pattern of the setters below: a value already in place is left alone and counts as success,
// otherwise it is written and read back, so true means the printer really holds it.
bool setPaperBin(clsPrinter* printer, int16_t bin)
{
    if (!printer)
        return false;
    if (printer->paperBin() == bin)
        return true;
    printer->setPaperBin(bin);
    return printer->paperBin() == bin;
}

int16_t getPaperNumber(const clsPrinter* printer)
{
    return printer ? printer->paperSize() : kDefaultPaper;
}

bool setPaperNumber(clsPrinter* printer, int16_t paper)
{
    if (!printer)
        return false;
    if (printer->paperSize() == paper)
        return true;
    printer->setPaperSize(paper);
    return printer->paperSize() == paper;
}

// Reduces the printer's value to 1 or 2: anything other than 1 reads as 2, and no printer reads as
// 1.
int32_t getOrientation(const clsPrinter* printer)
{
    return printer && printer->orientation() != 1 ? 2 : 1;
}

bool setOrientation(clsPrinter* printer, int32_t orientation)
{
    if (!printer)
        return false;
    if (getOrientation(printer) == orientation)
        return true;
    printer->setOrientation(orientation == 1 ? 1 : 2);
    return getOrientation(printer) == orientation;
}

bool isDuplexOn(const clsPrinter* printer)
{
    return printer && (printer->duplex() == 2 || printer->duplex() == 3);
}

bool setDuplex(clsPrinter* printer, bool on)
{
    if (!printer)
        return false;
    // A printer already in mode 2 or 3 keeps that mode when duplex is asked for.
    if (isDuplexOn(printer) == on)
        return true;
    if (on) {
        // Mode 3 is tried only when the printer refuses mode 2.
        if (!printer->setDuplex(2))
            printer->setDuplex(3);
    } else {
        printer->setDuplex(1);
    }
    return isDuplexOn(printer) == on;
}

// Only -4 to -1 are passed on; any other value the printer holds, such as 600, reads as 0.
int32_t getPrintQuality(const clsPrinter* printer)
{
    const int32_t q = printer ? printer->printQuality() : 0;
    return q >= -4 && q <= -1 ? q : 0;
}

bool setPrintQuality(clsPrinter* printer, int32_t quality)
{
    if (!printer)
        return false;
    // Compares the reduced value, so asking for 0 on a printer holding 600 succeeds and leaves the
    // 600 in place.
    if (getPrintQuality(printer) == quality)
        return true;
    // Values outside -4 to -1 are never written; asking for 300 therefore returns false.
    if (quality >= -4 && quality <= -1)
        printer->setPrintQuality(static_cast<int16_t>(quality));
    return getPrintQuality(printer) == quality;
}

int32_t getMediaType(const clsPrinter* printer)
{
    return printer ? printer->mediaType() : 0;
}

bool setMediaType(clsPrinter* printer, int32_t mediaType)
{
    if (!printer)
        return false;
    if (printer->mediaType() == mediaType)
        return true;
    printer->setMediaType(mediaType);
    return printer->mediaType() == mediaType;
}

int32_t getPrinterDPI(const clsPrinter* printer, int32_t fallbackDpi)
{
    const int32_t dpi = printer ? printer->resolution() : 0;
    return dpi > 0 ? dpi : fallbackDpi;
}

// Never below 1, so the cap in kvhApplyCopies cannot bring the copies down to 0.
int32_t getMaxCopies(const clsPrinter* printer)
{
    return printer ? std::max(1, printer->maxCopies()) : 1;
}

// Paper numbers, names and sizes are parallel lists matched by index. For a printer that reports
// none of the three, each function gives one entry for the same default page, so the lists still
// pair up.
QList<int16_t> getPaperNumbers(const clsPrinter* printer)
{
    QList<int16_t> list = printer ? printer->paperNumbers() : QList<int16_t>();
    if (list.isEmpty())
        list << kDefaultPaper;
    return list;
}

QStringList getPaperNames(const clsPrinter* printer)
{
    // A printer that names no papers (a queue without a driver) offers the
    // default page, named in the user's language like the tray and medium.
    QStringList list = printer ? printer->paperNames() : QStringList();
    if (list.isEmpty())
        list << modCatalogue::text(modPrintTexts::key::paperDefaultPage);
    return list;
}

QList<QSizeF> getPaperSizes(const clsPrinter* printer)
{
    QList<QSizeF> list = printer ? printer->paperSizes() : QList<QSizeF>();
    if (list.isEmpty())
        list << QSizeF(kDefaultPaperWidth, kDefaultPaperHeight);
    return list;
}

QList<int16_t> getBinNumbers(const clsPrinter* printer)
{
    QList<int16_t> list = printer ? printer->binNumbers() : QList<int16_t>();
    // Numbers are given only when there is one name for each. A printer with three tray numbers
    // and no names has one fallback name, so the answer is the automatic tray alone.
    if (list.isEmpty() || list.size() != getBinNames(printer).size())
        return {kAutoBin};
    return list;
}

QStringList getBinNames(const clsPrinter* printer)
{
    QStringList list = printer ? printer->binNames() : QStringList();
    // A printer that names no trays or media types offers one of each, in
    // the user's language (a driver's own names stand as it gives them).
    if (list.isEmpty())
        list << modCatalogue::text(modPrintTexts::key::binAutomaticallySelect);
    return list;
}

QList<int32_t> getMediaTypeNumbers(const clsPrinter* printer)
{
    QList<int32_t> list = printer ? printer->mediaTypeNumbers() : QList<int32_t>();
    if (list.isEmpty())
        list << 1;
    return list;
}

QStringList getMediaTypeNames(const clsPrinter* printer)
{
    QStringList list = printer ? printer->mediaTypeNames() : QStringList();
    if (list.isEmpty())
        list << modCatalogue::text(modPrintTexts::key::mediaPlainPaper);
    return list;
}

// On false, width and height keep the values the caller put in. With repeated numbers the first
// entry wins.
bool getPaperSize(const clsPrinter* printer, int32_t paperNumber, double& width, double& height)
{
    if (!isPrinterAvailable(printer))
        return false;
    const QList<int16_t> numbers = getPaperNumbers(printer);
    const QList<QSizeF> sizes = getPaperSizes(printer);
    // Lists of different length cannot be matched by index, and a number would get another paper's
    // size.
    if (numbers.size() != sizes.size())
        return false;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == paperNumber) {
            width = sizes[i].width();
            height = sizes[i].height();
            return true;
        }
    }
    return false;
}

// Finds the paper for a page size, 0 when none fits or the lists do not pair up. The sizes are
// compared upright, so a page of 11000 by 8500 with orientation 2 is looked up as 8500 by 11000.
int16_t findPaperNumberForSize(const QList<int16_t>& numbers, const QList<QSizeF>& sizes, double width,
                               double height, int32_t orientation)
{
    if (numbers.size() != sizes.size())
        return 0;
    if (orientation != 1)
        std::swap(width, height);
    // The whole list is searched for a match on both sides before a wider paper is considered, so
    // a close match late in the list beats a wider one before it. A difference of 99 still
    // matches, 100 does not.
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (std::abs(sizes[i].width() - width) < 100 && std::abs(sizes[i].height() - height) < 100)
            return numbers[i];
    }
    // Second choice: the same height but wider. A page of 4000 by 11000 gets an 8500 by 11000
    // paper here; the first such paper in the list is taken, not the narrowest.
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (std::abs(sizes[i].height() - height) < 100 && sizes[i].width() > width)
            return numbers[i];
    }
    return 0;
}

int16_t findPaperNumberForSize(const clsPrinter* printer, double width, double height, int32_t orientation)
{
    return findPaperNumberForSize(getPaperNumbers(printer), getPaperSizes(printer), width, height, orientation);
}

bool isNearMultiple(double length, double unit)
{
    // Both values are divisors below, so zero is turned away first.
    if (length == 0 || unit == 0)
        return false;
    // The nearest whole count of units, with the leftover measured against the whole length. 11000
    // over 3600 rounds to 3 and leaves 200, about 1.8 percent, which passes; 11000 over 4000 also
    // rounds to 3 but is 1000 short, about 9 percent, which does not.
    const double n = rt::roundHalfEven(length / unit);
    if (n < 1)
        return false;
    const double remainder = length - unit * n;
    return std::abs(remainder / length) <= 0.025;
}

// Collects the papers whose height holds a whole number of labels, within the tolerance of
// isNearMultiple, and which are at least as wide as the label.
bool findPapersForLabel(const clsPrinter* printer, double labelWidth, double labelHeight,
                        QList<int16_t>& paperNumbers, QStringList& paperNames)
{
    // Cleared before any check, so a false result leaves both lists empty and not filled from an
    // earlier call.
    paperNumbers.clear();
    paperNames.clear();
    const QList<int16_t> numbers = getPaperNumbers(printer);
    const QList<QSizeF> sizes = getPaperSizes(printer);
    const QStringList names = getPaperNames(printer);
    if (numbers.size() != sizes.size() || numbers.isEmpty())
        return false;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (isNearMultiple(sizes[i].height(), labelHeight) && sizes[i].width() >= labelWidth) {
            paperNumbers << numbers[i];
            // value() gives an empty string when there are fewer names than papers, which keeps
            // the two result lists the same length.
            paperNames << names.value(i);
        }
    }
    return !paperNumbers.isEmpty();
}

// A paper that is not found gives metrics as they are constructed, with nothing filled in.
clsPaperMetrics getPaperMetrics(const clsPrinter* printer, int32_t paperNumber)
{
    clsPaperMetrics metrics;
    double w = 0, h = 0;
    if (!getPaperSize(printer, paperNumber, w, h))
        return metrics;
    metrics.paper_number = static_cast<int16_t>(paperNumber);
    metrics.width = w;
    metrics.height = h;
    // The printer cannot be null here, since getPaperSize succeeds only for an available one. The
    // margins come as left, top, right, bottom and are used only when all four are present.
    const QList<double> m = printer->unprintableMargins();
    if (m.size() == 4) {
        metrics.left_offset = m[0];
        metrics.top_offset = m[1];
        metrics.right_offset = m[2];
        metrics.bottom_offset = m[3];
    }
    return metrics;
}

// Prints a turned page upright when it fits the paper that way. On 8500 by 11000 paper, a page of
// 4000 by 2000 with orientation 2 gives 1, while one of 11000 by 8500 is too wide and stays 2.
// Paper of unknown size (zero) skips the test and the page's own orientation stands.
int32_t jobOrientation(const clsPaperMetrics& paper, double pageWidth, double pageHeight, int32_t pageOrientation)
{
    // Sizes are compared to a tenth of a millimetre, as the papers' sizes are given.
    constexpr double kSlack = 4;
    if (pageOrientation != 1 && paper.width > 0 && paper.height > 0 && pageWidth <= paper.width + kSlack
        && pageHeight <= paper.height + kSlack)
        return 1;
    return pageOrientation == 1 ? 1 : 2;
}

} // namespace modKVH
