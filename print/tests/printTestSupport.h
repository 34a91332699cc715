#pragma once
// What the print tests share: the services installed for them, a document
// on a label stock with filled rectangles on its sides, and reading a PDF
// back with poppler's tools (page count, page size, pixels of a page).
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawContext.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "platform/rtf/rtfWriter.h"
#include "graphics/modColor.h"
#include "graphics/modGraphicsClasses.h"
#include "objects/modObjectsRegistration.h"
#include "print/engine/clsPrintOptions.h"
#include "print/modPrintRegistration.h"
#include "print/printers/clsPrinterSettings.h"
#include "testsupport/fakeDocumentServices.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace printTest {

inline void installServices()
{
    testfakes::installDocumentFakes();
    modServices::Service<infTokenText>::install(std::make_shared<clsRichTokenText>());
    modColor::initializeReservedColors();
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    modObjectsRegistration::registerClasses();
    modPrintRegistration::registerClasses();
    modServices::Service<infPaperSizes>::install(std::make_shared<clsPrintPaperSizes>());
}

inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kBlue = 0xFF0000;

// A filled rectangle object of the label.
inline ObjectPtr filledBox(int32_t x, int32_t y, int32_t w, int32_t h, int32_t color)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otRectangle, nullptr);
    object->reshape(x, y, w, h);
    object->setProperty(infDesignObject::pidPenColor, color);
    object->setProperty(infDesignObject::pidFillColor, color);
    object->setProperty(infDesignObject::pidFillPattern, 0);
    return object;
}

struct Stock {
    double pageWidth;
    double pageHeight;
    int32_t rows;
    int32_t columns;
    double labelWidth;
    double labelHeight;
    double leftMargin = 0;
    double topMargin = 0;
    double columnGap = 0;
    double rowGap = 0;
};

// A document on the stock whose front holds a box of frontColor over the
// left half of the label and, when backColor is not negative, a two-sided
// design whose back is a box of backColor over the whole label.
inline std::shared_ptr<clsDocument> makeDocument(const Stock& stock, int32_t frontColor, int32_t backColor = -1)
{
    auto document = std::make_shared<clsDocument>();
    auto page = document->getPageSettings();
    auto tpl = std::make_shared<clsTemplateInfo>();
    tpl->setPageWidth(stock.pageWidth);
    tpl->setPageHeight(stock.pageHeight);
    tpl->setRows(stock.rows);
    tpl->setColumns(stock.columns);
    tpl->setLeftMargin(stock.leftMargin);
    tpl->setTopMargin(stock.topMargin);
    tpl->setColumnSeparation(stock.columnGap);
    tpl->setRowSeparation(stock.rowGap);
    tpl->getOutlineObject()->setLabelWidth(stock.labelWidth);
    tpl->getOutlineObject()->setLabelHeight(stock.labelHeight);
    page->setTemplateInfo(tpl);
    const auto designs = clsCollDesigns::ofDocument(*document);
    const DesignPtr design = designs->getCurrentDesign();
    const auto w = static_cast<int32_t>(stock.labelWidth);
    const auto h = static_cast<int32_t>(stock.labelHeight);
    ObjectPtr front = filledBox(0, 0, w / 2, h, frontColor);
    design->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(front);
    if (backColor >= 0) {
        design->setDoubleSided(true);
        ObjectPtr back = filledBox(0, 0, w, h, backColor);
        design->getLayers(DesignSide::back)->getLayerItem(1)->getObjects()->addObject(back);
    }
    return document;
}

inline std::shared_ptr<clsPrinterSettings> settingsOf(const clsDocument& document)
{
    return clsPrinterSettings::ofDocument(document);
}

inline std::shared_ptr<clsPrintOptions> optionsOf(const clsDocument& document)
{
    return clsPrintOptions::ofDocument(document);
}

// Binds the document to the PDF printer writing into path.
inline PrinterPtr printToPdf(clsDocument& document, const QString& path)
{
    auto pdf = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    pdf->setOutputFileName(path);
    settingsOf(document)->setPrinterName(pdf->deviceName());
    settingsOf(document)->setPrinterObject(pdf);
    return pdf;
}

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString pdfInfo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPages(const QString& path)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdfInfo(path));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The page size in points ("242.64 x 153").
inline QSizeF pdfPageSize(const QString& path)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(pdfInfo(path));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Page `page` (from 1) rasterised at 100 dpi: one pixel is 10 mils.
inline QImage rasterise(const QString& path, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    // Without antialiasing: colours stay exact and thin lines keep a pixel.
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                         QStringLiteral("no"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-png"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), path, prefix});
    p.waitForFinished(60000);
    return QImage(prefix + QStringLiteral(".png"));
}

// The colour (0x00BBGGRR) at a point in mils, each channel rounded to
// black, half or full so antialiased edges do not matter.
inline int32_t colourAt(const QImage& image, double xMils, double yMils)
{
    const QColor c(image.pixel(static_cast<int>(xMils / 10), static_cast<int>(yMils / 10)));
    const auto q = [](int v) { return v < 64 ? 0 : v > 192 ? 255 : 128; };
    return q(c.red()) | (q(c.green()) << 8) | (q(c.blue()) << 16);
}

// Whether a pixel within one pixel of the point has that colour.
inline bool colourNear(const QImage& image, double xMils, double yMils, int32_t colour)
{
    for (int dy = -10; dy <= 10; dy += 10) {
        for (int dx = -10; dx <= 10; dx += 10) {
            if (colourAt(image, xMils + dx, yMils + dy) == colour)
                return true;
        }
    }
    return false;
}

// The serial starts a document's text holds ("<Start>n</Start>").
inline QStringList serialStarts(const QString& documentText)
{
    static const QRegularExpression start(QStringLiteral("<Start>([^<]*)</Start>"));
    QStringList starts;
    for (auto it = start.globalMatch(documentText); it.hasNext();)
        starts << it.next().captured(1);
    return starts;
}

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A card whose front shows "No. <serial>", the serial starting at 5001 and
// moving past each label printed.
inline std::shared_ptr<clsDocument> serialCard()
{
    auto document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("5001"));
    serial->setMax(QStringLiteral("999999"));
    serial->setSerializeOn(static_cast<int32_t>(clsDrawContext::soLabel));
    serial->setPaddingOption(2);
    serial->setUpdateStart(true);
    clsTextField text;
    rtf::CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.points = 9;
    text.getTextProperties().setTextRTF(
        rtf::write(rtf::Document::fromPlainText(QStringLiteral("No. <<Serial>>"), format, rtf::alignLeft)));
    text.getTextProperties().getTextBoxProperties().setFitToBox(false);
    text.getTextProperties().getTextBoxProperties().setBoxWidth(2000);
    text.getTextProperties().getTextBoxProperties().setBoxHeight(300);
    text.getTextProperties().setCoordinates(100, 100, 2000, 300);
    text.getCompositeField().getVFList()->addVariableField(QStringLiteral("Serial"), serial);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    const auto designs = clsCollDesigns::ofDocument(*document);
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
    return document;
}

} // namespace printTest
