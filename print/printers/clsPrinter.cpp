#include "print/printers/clsPrinter.h"

#include "graphics/clsDrawTarget.h"
#include "print/printers/modCups.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kPdfResolution = 600;

// Tenths of a millimetre to whole mils, halves to even.
double tenthsToMils(double tenths)
{
    return std::nearbyint(tenths * 1000.0 / 254.0);
}

QList<QPageSize> offeredPageSizes(const clsPrinter& printer)
{
    QList<QPageSize> sizes;
    if (printer.isPdf()) {
        for (int id = 0; id < QPageSize::LastPageSize; ++id) {
            const auto pid = static_cast<QPageSize::PageSizeId>(id);
            if (pid != QPageSize::Custom && QPageSize::windowsId(pid) > 0)
                sizes << QPageSize(pid);
        }
        return sizes;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName());
    if (info.isNull())
        return sizes;
    for (const QPageSize& s : info.supportedPageSizes()) {
        if (s.windowsId() > 0)
            sizes << s;
    }
    return sizes;
}

} // namespace

QString clsPrinter::pdfPrinterName()
{
    return QStringLiteral("PDF");
}

clsPrinter::clsPrinter(const QString& deviceName) : m_deviceName(deviceName), m_pdf(deviceName == pdfPrinterName())
{
    if (m_pdf)
        m_printQuality = kPdfResolution;
}

clsPrinter::~clsPrinter()
{
    if (m_target)
        abortDoc();
}

QString clsPrinter::port() const
{
    if (m_pdf)
        return pdfPrinterName();
    return modCups::findQueue(m_deviceName).deviceUri;
}

QString clsPrinter::driverName() const
{
    if (m_pdf)
        return pdfPrinterName();
    return modCups::findQueue(m_deviceName).makeAndModel;
}

bool clsPrinter::isAvailable() const
{
    return m_pdf || !modCups::findQueue(m_deviceName).name.isEmpty();
}

bool clsPrinter::setPaperSize(int16_t paperNumber)
{
    for (const QPageSize& s : offeredPageSizes(*this)) {
        if (s.windowsId() == paperNumber) {
            m_paperSize = paperNumber;
            return true;
        }
    }
    return m_paperSize == paperNumber;
}

bool clsPrinter::setPaperBin(int16_t bin)
{
    // Queues take their tray from their own options: only automatic
    // selection is offered.
    return bin == m_paperBin;
}

bool clsPrinter::setOrientation(int32_t orientation)
{
    m_orientation = orientation == 1 ? 1 : 2;
    return true;
}

void clsPrinter::setCopies(int32_t copies)
{
    m_copies = static_cast<int16_t>(std::clamp(copies, 1, std::min<int32_t>(maxCopies(), 32767)));
}

bool clsPrinter::setDuplex(int32_t duplex)
{
    if (duplex < 1 || duplex > 3)
        return false;
    if (duplex == 1 || m_pdf) {
        m_duplex = duplex;
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_deviceName);
    const QList<QPrinter::DuplexMode> modes = info.supportedDuplexModes();
    const QPrinter::DuplexMode wanted = duplex == 2 ? QPrinter::DuplexShortSide : QPrinter::DuplexLongSide;
    if (!modes.contains(wanted))
        return false;
    m_duplex = duplex;
    return true;
}

bool clsPrinter::setPrintQuality(int16_t quality)
{
    if (quality == 0)
        return false;
    m_printQuality = quality;
    return true;
}

bool clsPrinter::setMediaType(int32_t mediaType)
{
    return mediaType == m_mediaType;
}

QList<int16_t> clsPrinter::paperNumbers() const
{
    QList<int16_t> numbers;
    for (const QPageSize& s : offeredPageSizes(*this))
        numbers << static_cast<int16_t>(s.windowsId());
    return numbers;
}

QStringList clsPrinter::paperNames() const
{
    QStringList names;
    for (const QPageSize& s : offeredPageSizes(*this))
        names << s.name();
    return names;
}

QList<QSizeF> clsPrinter::paperSizes() const
{
    QList<QSizeF> sizes;
    for (const QPageSize& s : offeredPageSizes(*this)) {
        const QSizeF mm = s.size(QPageSize::Millimeter);
        sizes << QSizeF(tenthsToMils(std::nearbyint(mm.width() * 10.0)),
                        tenthsToMils(std::nearbyint(mm.height() * 10.0)));
    }
    return sizes;
}

int32_t clsPrinter::maxCopies() const
{
    if (m_pdf)
        return 1;
    return std::max(1, modCups::maxCopies(m_deviceName));
}

int32_t clsPrinter::resolution() const
{
    if (m_printQuality > 0)
        return m_printQuality;
    if (m_pdf)
        return kPdfResolution;
    return modCups::defaultResolution(m_deviceName);
}

QList<double> clsPrinter::unprintableMargins() const
{
    if (m_pdf)
        return {0, 0, 0, 0};
    QPrinter probe(QPrinter::HighResolution);
    probe.setPrinterName(m_deviceName);
    probe.setPageSize(QPageSize(QPageSize::id(m_paperSize)));
    const QMarginsF m = probe.pageLayout().margins(QPageLayout::Inch);
    return {m.left() * 1000.0, m.top() * 1000.0, m.right() * 1000.0, m.bottom() * 1000.0};
}

bool clsPrinter::startDoc(const QString& title, double pageWidthMils, double pageHeightMils)
{
    if (m_target)
        abortDoc();
    m_pages = 0;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Quillory"));
    printer->setCopyCount(m_copies);
    if (m_pdf) {
        if (m_outputFile.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_outputFile);
        printer->setResolution(resolution());
        printer->setFullPage(true);
        const QSizeF points(pageWidthMils * 72.0 / 1000.0, pageHeightMils * 72.0 / 1000.0);
        printer->setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                           QPageLayout::Portrait, QMarginsF()));
    } else {
        printer->setPrinterName(m_deviceName);
        if (!printer->isValid())
            return false;
        printer->setPageSize(QPageSize(QPageSize::id(m_paperSize)));
        printer->setPageOrientation(m_orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
        printer->setDuplex(m_duplex == 2   ? QPrinter::DuplexShortSide
                           : m_duplex == 3 ? QPrinter::DuplexLongSide
                                           : QPrinter::DuplexNone);
        if (m_printQuality > 0)
            printer->setResolution(m_printQuality);
    }
    auto target = std::make_shared<clsDrawTarget>(printer.get());
    if (!target->hdc()->isActive())
        return false;
    m_printer = std::move(printer);
    m_target = std::move(target);
    m_pages = 1;
    m_firstPagePending = true;
    return true;
}

bool clsPrinter::newPage()
{
    if (!m_target || !m_target->hdc()->newPage())
        return false;
    ++m_pages;
    return true;
}

bool clsPrinter::endDoc()
{
    if (!m_target)
        return false;
    m_target->hdc()->end();
    closeJob();
    return true;
}

bool clsPrinter::abortDoc()
{
    if (!m_target)
        return false;
    if (!m_pdf)
        m_printer->abort();
    m_target->hdc()->end();
    closeJob();
    if (m_pdf)
        QFile::remove(m_outputFile);
    return true;
}

void clsPrinter::closeJob()
{
    m_firstPagePending = false;
    m_target.reset();
    m_printer.reset();
}
