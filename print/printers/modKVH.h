#pragma once
// The print layer's access to printers: the list of printers (the CUPS
// queues and the PDF printer), the default printer, selection by name for
// one job, driver names and types, the printer settings and capability
// lists with their fixed fallbacks, paper lookups, and the steps of a
// print job routed for the document's printer type.
#include "print/engine/clsPaperMetrics.h"
#include "print/printers/clsPrinter.h"

#include <QList>
#include <QSizeF>
#include <QStringList>
#include <cstdint>
#include <memory>

class QImage;
class clsDrawContext;
class clsDocument;
class clsPrinterSettings;

namespace modKVH {

// Printers and names. The PDF printer is always last in the list.
QStringList kvhGetPrinterNames();
// The default CUPS queue, else the first available queue, else the PDF printer.
QString kvhGetDefaultPrinterName();
bool kvhIsNamedPrinterConnected(const QString& deviceName);
// A printer object for the installed printer of exactly that name, for the
// job that asks; nullptr when there is none or it is not available.
PrinterPtr kvhSelectPrinter(const QString& deviceName);
// True when at least one CUPS queue exists (the PDF printer always does).
bool arePrintersInstalled();
bool isPrinterAvailable(const clsPrinter* printer);
QString kvhGetPrinterDriverName(const clsPrinter* printer);
QString getDeviceName(const clsPrinter* printer);
QString getPortName(const clsPrinter* printer);
// The type the printer's make and model proposes; 8 without a printer.
int32_t kvhDetectPrinterType(const clsPrinter* printer);
bool isCardPrinterType(int32_t code);
bool isThermalPrinterType(int32_t code);

// A draw context's document, its printer settings and printer.
std::shared_ptr<clsDocument> getDocumentForContext(const clsDrawContext* context);
std::shared_ptr<clsPrinterSettings> getPrinterSettingsForContext(const clsDrawContext* context);
PrinterPtr getPrinterForContext(const clsDrawContext* context);
// 8 without a document.
int32_t getPrinterTypeForContext(const clsDrawContext* context);

// Job steps of the context's printer. Starting a document applies the
// document's bin, paper, quality and orientation and opens the job on its
// first page; the context's draw device then paints that job.
bool kvhStartDoc(clsDrawContext& context);
bool kvhEndDoc(clsDrawContext& context);
// kvhEndDoc in two steps: the document's file finished and checked whole
// (nothing sent yet), then the finished document sent. What must reach the
// printer only ahead of a document that goes (a card's stripe) goes
// between the two. A label printer's raw job has nothing to finish first.
bool kvhFinishDoc(clsDrawContext& context);
bool kvhSendDoc(clsDrawContext& context);
bool kvhStartPage(clsDrawContext& context);
bool kvhEndPage(clsDrawContext& context);
bool kvhAbortDoc(clsDrawContext& context);
// Why the last job step of the context's printer failed, in the user's
// language; empty for a label printer's raw job, whose steps say it
// themselves. A document that could not start has said why already.
QString kvhGetJobError(const clsDrawContext& context);
// Paints the image over x, y, width, height in the device's scale units.
bool kvhPaintPicture(clsDrawContext& context, const QImage& image, double x, double y, double width, double height);
// The copies (the print context's duplicate copies) the printer makes by
// itself: at least 1; 0 without a printer.
int32_t kvhApplyCopies(clsDrawContext& context);

// Settings of a printer, each setter verified by reading back.
int16_t getPaperBin(const clsPrinter* printer);
bool setPaperBin(clsPrinter* printer, int16_t bin);
int16_t getPaperNumber(const clsPrinter* printer);
bool setPaperNumber(clsPrinter* printer, int16_t paper);
int32_t getOrientation(const clsPrinter* printer);
bool setOrientation(clsPrinter* printer, int32_t orientation);
bool isDuplexOn(const clsPrinter* printer);
bool setDuplex(clsPrinter* printer, bool on);
// -1 to -4, else 0.
int32_t getPrintQuality(const clsPrinter* printer);
bool setPrintQuality(clsPrinter* printer, int32_t quality);
int32_t getMediaType(const clsPrinter* printer);
bool setMediaType(clsPrinter* printer, int32_t mediaType);
// The printer's resolution; fallbackDpi when it reports none.
int32_t getPrinterDPI(const clsPrinter* printer, int32_t fallbackDpi);
int32_t getMaxCopies(const clsPrinter* printer);

// Driver lists, never empty (fixed fallbacks).
QList<int16_t> getPaperNumbers(const clsPrinter* printer);
QStringList getPaperNames(const clsPrinter* printer);
QList<QSizeF> getPaperSizes(const clsPrinter* printer);
QList<int16_t> getBinNumbers(const clsPrinter* printer);
QStringList getBinNames(const clsPrinter* printer);
QList<int32_t> getMediaTypeNumbers(const clsPrinter* printer);
QStringList getMediaTypeNames(const clsPrinter* printer);

// Paper lookups over the printer's paper lists.
bool getPaperSize(const clsPrinter* printer, int32_t paperNumber, double& width, double& height);
int16_t findPaperNumberForSize(const clsPrinter* printer, double width, double height, int32_t orientation);
// The same two passes over given lists (paper numbers and their sizes).
int16_t findPaperNumberForSize(const QList<int16_t>& numbers, const QList<QSizeF>& sizes, double width,
                               double height, int32_t orientation);
bool findPapersForLabel(const clsPrinter* printer, double labelWidth, double labelHeight,
                        QList<int16_t>& paperNumbers, QStringList& paperNames);
bool isNearMultiple(double length, double unit);
clsPaperMetrics getPaperMetrics(const clsPrinter* printer, int32_t paperNumber);
// The orientation a job of the page takes on the paper: a page that fits
// the paper upright (a card on an office sheet, a card-sized medium given
// as wide as the card) prints upright; any other page takes its own
// orientation. Its printable offsets turn with the orientation it takes.
int32_t jobOrientation(const clsPaperMetrics& paper, double pageWidth, double pageHeight, int32_t pageOrientation);

} // namespace modKVH
