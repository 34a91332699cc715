// Database-bound print jobs through every real layer: a SQLite file of
// 1,000 cardholders with their photos as BLOBs, a design with the record's
// names, a serial number and the job's date in text, the photo, a Code 128
// of the record's id and a Data Matrix, printed to PDF on a label sheet with
// crop marks and on two-sided CR80 cards. The PDF is read back with
// poppler: every page rasterised and its barcodes decoded by zxing-cpp, the
// text of every page extracted.
#define ZX_USE_UTF8
#include "testsupport/waitFor.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/twod/clsBarcode2d.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDORecordset.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "designer/files/modDesignerFiles.h"
#include "document/modDocumentFile.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "core/files/modBasicFileOperations.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"
#include "testsupport/damagedContainer.h"
#include "texts/modPrintTextsKeys.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommonKeys.h"
#include "windows/launcher/modWindowDialogs.h"
#include "data/select/clsZDOSelectChoices.h"
#include "testsupport/sqlStatements.h"
#include "testsupport/fileSizeLimit.h"
#include "testsupport/tempPostgres.h"
#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawTarget.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/gdi/gdiPdfPages.h"
#include "platform/rtf/rtfWriter.h"
#include <QFontInfo>
#include <QPdfWriter>
#include <QPainter>
#include <QRawFont>
#include "print/engine/clsPrintEngine.h"
#include "print/engine/clsPrintOptions.h"
#include "print/printers/modCups.h"
#include "print/printers/modKVH.h"
#include "print/thermal/modThermalJob.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modCLShare.h"
#include "print/engine/infPrintProgress.h"
#include "designer/main/infPrintDialogs.h"
#include "dialogs/print/frmPrintProgress.h"
#include "windows/print/frmPreview.h"
#include "windows/print/frmPrintOptions.h"
#include "windows/print/jPageCellSelector.h"
#include "windows/print/jPrintPreview.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "objects/shapes/clsRectangle.h"
#include "records/clsRecordsWindow.h"
#include "records/editor/jDBFind.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/tests/recordTestSupport.h"
#include <QTableView>
#include <sys/wait.h>
#include <unistd.h>
#include "print/printers/clsPrinter.h"
#include "print/tests/cupsTestSupport.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/stripe/clsMagStripe.h"
#include "document/clsIDModules.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modServices.h"
#include "texts/modL10.h"
#include "widgets/controls/jHyperLabel.h"

#include <array>
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScopeGuard>
#include "shell/launch/modLaunch.h"
#include <QTest>
#include <QGroupBox>
#include <QStatusBar>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <source_location>
#include <set>

namespace {

constexpr int kRecords = 1000;
constexpr int kPhotos = 7;
// Rasterising resolution: one pixel is 5 mils.
constexpr int kDpi = 200;

// The photo of record `id`: one of kPhotos plain colours.
QColor photoColour(int id)
{
    return QColor::fromHsv(((id % kPhotos) * 360) / kPhotos, 255, 200);
}

QByteArray photoBytes(int index)
{
    QImage image(96, 120, QImage::Format_RGB32);
    image.fill(photoColour(index));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QString firstName(int id) { return QStringLiteral("Ann%1").arg(id); }
QString lastName(int id) { return QStringLiteral("Lee%1").arg(id * 7); }

// A SQLite file of `count` cardholders with ids 1 to count.
QString makeCardholders(const QTemporaryDir& dir, int count = kRecords)
{
    const QString path = dir.filePath(QStringLiteral("cardholders.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printJobFixture"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, First TEXT, Last TEXT, Photo BLOB)")));
        db.transaction();
        QByteArray photos[kPhotos];
        for (int i = 0; i < kPhotos; ++i)
            photos[i] = photoBytes(i);
        q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?, ?, ?)"));
        for (int id = 1; id <= count; ++id) {
            q.addBindValue(id);
            q.addBindValue(firstName(id));
            q.addBindValue(lastName(id));
            q.addBindValue(photos[id % kPhotos]);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("printJobFixture"));
    return path;
}

// Runs the statements on the cardholders file.
void runOn(const QString& database, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printJobChange"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("printJobChange"));
}

QString rtfOf(const QString& text)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 9;
    return rtf::write(rtf::Document::fromPlainText(text, f, rtf::alignLeft));
}

std::shared_ptr<clsVFDatabase> column(const QString& name)
{
    auto field = std::make_shared<clsVFDatabase>();
    field->setFieldName(name);
    return field;
}

// The serial number field's stored codes: numbered by record or by label.
constexpr int32_t kByRecord = 0;
constexpr int32_t kByLabel = 1;

// The serial of every object starts at `start` and moves past each job.
std::shared_ptr<clsVFSerialNumber> serial(int32_t serializeOn = kByLabel,
                                          const QString& start = QStringLiteral("5001"))
{
    auto field = std::make_shared<clsVFSerialNumber>();
    field->setStart(start);
    field->setMax(QStringLiteral("999999"));
    field->setSerializeOn(serializeOn);
    field->setPaddingOption(2);
    field->setUpdateStart(true);
    return field;
}

std::shared_ptr<clsVFDate> today()
{
    auto field = std::make_shared<clsVFDate>();
    field->setFormatString(QStringLiteral("MM/DD/YYYY"));
    return field;
}

void addObject(clsDesign& design, int32_t side, int32_t type, const infDesignObject& data)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, &data);
    design.getLayers(side == 1 ? DesignSide::back : DesignSide::front)
        ->getLayerItem(1)
        ->getObjects()
        ->addObject(object);
}

void addText(clsDesign& design, int32_t side, int32_t x, int32_t y, const QString& text,
             const std::vector<std::pair<QString, VariableFieldPtr>>& fields)
{
    clsTextField field;
    clsText& properties = field.getTextProperties();
    properties.setTextRTF(rtfOf(text));
    properties.getTextBoxProperties().setFitToBox(false);
    properties.getTextBoxProperties().setBoxWidth(2000);
    properties.getTextBoxProperties().setBoxHeight(300);
    properties.setCoordinates(x, y, 2000, 300);
    for (const auto& [name, value] : fields)
        field.getCompositeField().getVFList()->addVariableField(name, value);
    addObject(design, side, infDesignObject::otTextField, field);
}

// A linear barcode of that kind whose data is the composite text with its
// fields.
void addLinear(clsDesign& design, int32_t symbology, int32_t side, int32_t x, int32_t y, int32_t width,
               const QString& text, const std::vector<std::pair<QString, VariableFieldPtr>>& fields)
{
    clsCompositeField composite;
    composite.setCompositeText(text);
    for (const auto& [name, value] : fields)
        composite.getVFList()->addVariableField(name, value);
    clsBarcode barcode;
    barcode.setSymbology(symbology);
    barcode.setCompositeField(&composite);
    barcode.setLeft(x);
    barcode.setTop(y);
    barcode.setWidth(width);
    barcode.setHeight(450);
    addObject(design, side, infDesignObject::otBarcode, barcode);
}

// A Code 128 whose data is the composite text with its fields.
void addCode128(clsDesign& design, int32_t side, int32_t x, int32_t y, int32_t width, const QString& text,
                const std::vector<std::pair<QString, VariableFieldPtr>>& fields)
{
    addLinear(design, modBarcodeAttributes::Code128, side, x, y, width, text, fields);
}

// A Data Matrix of the record's id and last name.
void addDataMatrix(clsDesign& design, int32_t side, int32_t x, int32_t y)
{
    clsBarcode2d matrix;
    matrix.setCodeType(1);
    clsCompositeField composite;
    composite.setCompositeText(QStringLiteral("QUILLORY <<ID>> <<Last>>"));
    composite.getVFList()->addVariableField(QStringLiteral("ID"), column(QStringLiteral("ID")));
    composite.getVFList()->addVariableField(QStringLiteral("Last"), column(QStringLiteral("Last")));
    matrix.setCompositeField(&composite);
    matrix.setLeft(x);
    matrix.setTop(y);
    addObject(design, side, infDesignObject::otBarcode2d, matrix);
}

QString dataMatrixText(int id) { return QStringLiteral("QUILLORY %1 %2").arg(id).arg(lastName(id)); }

// The card design: the photo, the names, the serial and date, a Code 128 of
// the id and a Data Matrix of the id and last name on the front; on the back a Code 128 of the id,
// the serial and the date, and the names again.
void design(clsDocument& document, bool twoSided, int32_t serializeOn, const QString& serialStart)
{
    const auto designs = clsCollDesigns::ofDocument(document);
    clsDesign& d = *designs->getCurrentDesign();
    clsDBImage photo;
    photo.setDBText(QStringLiteral("<<Photo>>"));
    photo.reshape(125, 125, 1000, 1250);
    addObject(d, 0, infDesignObject::otDBImage, photo);
    addText(d, 0, 1250, 125, QStringLiteral("<<Last>>, <<First>>"),
            {{QStringLiteral("Last"), column(QStringLiteral("Last"))},
             {QStringLiteral("First"), column(QStringLiteral("First"))}});
    addText(d, 0, 1250, 450, QStringLiteral("No. <<Serial>> of <<Issued>>"),
            {{QStringLiteral("Serial"), serial(serializeOn, serialStart)}, {QStringLiteral("Issued"), today()}});
    addCode128(d, 0, 1250, 900, 1800, QStringLiteral("<<ID>>"), {{QStringLiteral("ID"), column(QStringLiteral("ID"))}});
    addDataMatrix(d, 0, 200, 1450);
    if (!twoSided)
        return;
    d.setDoubleSided(true);
    addCode128(d, 1, 150, 250, 3000, QStringLiteral("<<ID>>-<<Serial>>-<<Issued>>"),
               {{QStringLiteral("ID"), column(QStringLiteral("ID"))},
                {QStringLiteral("Serial"), serial(serializeOn, serialStart)},
                {QStringLiteral("Issued"), today()}});
    addText(d, 1, 150, 1200, QStringLiteral("Back of <<First>> <<Last>>"),
            {{QStringLiteral("First"), column(QStringLiteral("First"))},
             {QStringLiteral("Last"), column(QStringLiteral("Last"))}});
}

struct Stock {
    double pageWidth, pageHeight;
    int32_t rows, columns;
    double labelWidth, labelHeight, leftMargin, topMargin, columnGap, rowGap;
};

// Letter sheets of 2 by 4 card-sized labels; a CR80 card.
const Stock kSheet{8500, 11000, 4, 2, 3375, 2125, 750, 500, 250, 250};
const Stock kCard{3375, 2125, 1, 1, 3375, 2125, 0, 0, 0, 0};

void setStock(clsDocument& document, const Stock& s)
{
    auto tpl = std::make_shared<clsTemplateInfo>();
    tpl->setPageWidth(s.pageWidth);
    tpl->setPageHeight(s.pageHeight);
    tpl->setRows(s.rows);
    tpl->setColumns(s.columns);
    tpl->setLeftMargin(s.leftMargin);
    tpl->setTopMargin(s.topMargin);
    tpl->setColumnSeparation(s.columnGap);
    tpl->setRowSeparation(s.rowGap);
    tpl->getOutlineObject()->setLabelWidth(s.labelWidth);
    tpl->getOutlineObject()->setLabelHeight(s.labelHeight);
    document.getPageSettings()->setTemplateInfo(tpl);
}

// The document's data session reads the Cardholders table of the file.
void bindSession(clsDocument& document, const QString& database)
{
    const auto session = document.getZDOSession();
    ASSERT_TRUE(session);
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(database);
    session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    EXPECT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
}

// An empty CR80 card bound to the Cardholders table of the file.
std::shared_ptr<clsDocument> cardBoundTo(const QString& database)
{
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    bindSession(*document, database);
    return document;
}

std::shared_ptr<clsDocument> boundDocument(const QString& database, const Stock& stock, bool twoSided,
                                           const QString& pdf, int32_t serializeOn = kByLabel,
                                           const QString& serialStart = QStringLiteral("5001"))
{
    auto document = std::make_shared<clsDocument>();
    setStock(*document, stock);
    bindSession(*document, database);
    design(*document, twoSided, serializeOn, serialStart);
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    auto settings = clsPrinterSettings::ofDocument(*document);
    settings->setPrinterName(printer->deviceName());
    settings->setPrinterObject(printer);
    return document;
}

// Selects the first `count` records of the document's recordset for printing.
void selectAll(const clsDocument& document, int count = kRecords)
{
    const auto records = document.getSessionRecordset();
    ASSERT_TRUE(records);
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(1, count);
}

bool havePoppler()
{
    for (const char* tool : {"pdftoppm", "pdftotext", "pdfinfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

// The texts of the boxes shown since the recorder was cleared, in order.
QStringList shownTexts()
{
    QStringList texts;
    for (const auto& box : modMessageBox::recorder().shown())
        texts << box.text;
    return texts;
}

int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(60000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page, in page order.
QStringList pageTexts(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(120000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Has the opened document print to the PDF printer, into `pdf`.
void printToPdf(const clsDocument& document, const QString& pdf)
{
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsPrinterSettings::ofDocument(document)->setPrinterObject(printer);
}

// Rasterises every page in grey into `dir` (four poppler processes over
// page ranges); the picture of page n is pages(n).
// Prints the first `count` records of the document to the PDF printer, a
// card each.
void printRecordsToPdf(const std::shared_ptr<clsDocument>& document, const QString& pdf, int count)
{
    printToPdf(*document, pdf);
    selectAll(*document, count);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    ASSERT_EQ(pdfPages(pdf), count);
}

class Raster {
public:
    Raster(const QString& pdf, int pages, const QString& dir) : m_dir(dir)
    {
        constexpr int kProcesses = 4;
        std::vector<std::unique_ptr<QProcess>> running;
        const int per = (pages + kProcesses - 1) / kProcesses;
        for (int first = 1; first <= pages; first += per) {
            auto p = std::make_unique<QProcess>();
            p->start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-gray"), QStringLiteral("-aa"), QStringLiteral("no"),
                      QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-r"),
                      QString::number(kDpi), QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
                      QString::number(std::min(pages, first + per - 1)), pdf, dir + QStringLiteral("/p")});
            running.push_back(std::move(p));
        }
        for (auto& p : running)
            p->waitForFinished(300000);
        const QStringList files = QDir(dir).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name);
        m_width = files.isEmpty() ? 0 : files.first().mid(2, files.first().size() - 6).size();
        m_count = static_cast<int>(files.size());
    }
    int count() const { return m_count; }
    QImage page(int n) const
    {
        return QImage(m_dir + QStringLiteral("/p-%1.pgm").arg(n, static_cast<int>(m_width), 10, QLatin1Char('0')));
    }

private:
    QString m_dir;
    qsizetype m_width = 0;
    int m_count = 0;
};

struct Symbol {
    ZXing::BarcodeFormat format;
    QString text;
};

// The symbols in an area (mils) of a page. The page is cut to the area so
// the photo beside a symbol does not take its quiet zone.
std::vector<Symbol> decodeIn(const QImage& page, const QRectF& mils)
{
    const QRect area(static_cast<int>(mils.x() * kDpi / 1000), static_cast<int>(mils.y() * kDpi / 1000),
                     static_cast<int>(mils.width() * kDpi / 1000), static_cast<int>(mils.height() * kDpi / 1000));
    const QImage grey = page.copy(area).convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::DataMatrix | ZXing::BarcodeFormat::ITF);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    std::vector<Symbol> out;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
        out.push_back({r.format(), QString::fromStdString(r.text())});
    return out;
}

// Where the design puts its symbols on a label, from the label's corner.
const QRectF kFrontCode128(1150, 750, 2225, 750);
const QRectF kFrontMatrix(0, 1375, 1200, 750);
const QRectF kBackCode128(0, 100, 3375, 900);

// The texts of the symbols in an area of the label at (x, y).
QStringList symbolsAt(const QImage& page, double x, double y, const QRectF& area,
                      ZXing::BarcodeFormat format)
{
    QStringList texts;
    for (const Symbol& s : decodeIn(page, area.translated(x, y)))
        if (s.format == format)
            texts << s.text;
    return texts;
}

// Whether the photo at the label's top-left corner (x, y) has the colour of
// record id's photo.
bool photoIsRecords(const QImage& page, double x, double y, int id)
{
    // Poppler's grey of a colour.
    const QColor want = photoColour(id);
    const int grey = static_cast<int>(0.3 * want.red() + 0.59 * want.green() + 0.11 * want.blue() + 0.5);
    const int got = qGray(page.pixel(static_cast<int>((x + 625) * kDpi / 1000), static_cast<int>((y + 750) * kDpi / 1000)));
    return std::abs(got - grey) <= 6;
}

class PrintJob : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        if (!havePoppler())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
        ASSERT_TRUE(headlessProgram::start(modMainTessarySuite::registerProgram));
    }
    void TearDown() override
    {
        headlessProgram::stop();
        FreshAppData::TearDown();
    }
    // A label sheet bound to that many cardholders, every one selected, in
    // the preview window.
    jPrintPreview* previewSheet(frmPreview& window, int records)
    {
        database = makeCardholders(dir, records);
        std::shared_ptr<clsDocument> document =
            boundDocument(database, kSheet, false, dir.filePath(QStringLiteral("unused.pdf")));
        selectAll(*document, records);
        window.setDocument(document);
        return window.preview();
    }
    QTemporaryDir dir;
    QString database;
};

QString dateText(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

} // namespace

TEST_F(PrintJob, AThousandRecordsOnLabelSheetsAndTwoSidedCards)
{
    database = makeCardholders(dir);
    const QDate dayBefore = QDate::currentDate();

    // Label sheets with cross marks at the cells' corners.
    const QString sheetPdf = dir.filePath(QStringLiteral("sheets.pdf"));
    auto sheets = boundDocument(database, kSheet, false, sheetPdf);
    clsPrinterSettings::ofDocument(*sheets)->setCropMarks(2);
    ASSERT_TRUE(sheets->isLinkedWithDB());
    selectAll(*sheets);
    clsPrintEngine sheetEngine;
    ASSERT_TRUE(sheetEngine.printPages(sheets, 1, 9999, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(sheetEngine.getOutcome(), clsPrintEngine::Outcome::printed);
    constexpr int kPerSheet = 8;
    constexpr int kSheets = kRecords / kPerSheet;
    ASSERT_EQ(pdfPages(sheetPdf), kSheets);

    // Two-sided cards from the same records, numbered on from the sheets.
    const QString cardPdf = dir.filePath(QStringLiteral("cards.pdf"));
    auto cards = boundDocument(database, kCard, true, cardPdf, kByLabel,
                               QString::number(5001 + kRecords));
    selectAll(*cards);
    clsPrintEngine cardEngine;
    ASSERT_TRUE(cardEngine.printPages(cards, 1, 9999, PrintSide::both, false, 300, false, false));
    EXPECT_EQ(cardEngine.getOutcome(), clsPrintEngine::Outcome::printed);
    ASSERT_EQ(pdfPages(cardPdf), 2 * kRecords);
    const QDate dayAfter = QDate::currentDate();
    // KEEP_PRINT_JOB=<folder> keeps both PDFs to look at.
    if (qEnvironmentVariableIsSet("KEEP_PRINT_JOB")) {
        QFile::copy(sheetPdf, qEnvironmentVariable("KEEP_PRINT_JOB") + QStringLiteral("/sheets.pdf"));
        QFile::copy(cardPdf, qEnvironmentVariable("KEEP_PRINT_JOB") + QStringLiteral("/cards.pdf"));
    }
    const auto dated = [&](const QString& text) {
        return text.contains(dateText(dayBefore)) || text.contains(dateText(dayAfter));
    };
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();

    // Each distinct photo is embedded once in each file, however many
    // labels show it.
    for (const QString& path : {sheetPdf, cardPdf}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().count("/Subtype /Image"), kPhotos) << path.toStdString();
    }

    // Every label's text: its record's names, its own serial and the date.
    std::set<int> serials;
    const QStringList sheetTexts = pageTexts(sheetPdf);
    ASSERT_EQ(sheetTexts.size(), kSheets);
    const QRegularExpression serialText(QStringLiteral("No\\. (\\d+) of"));
    for (int page = 1; page <= kSheets; ++page) {
        const QString& text = sheetTexts[page - 1];
        for (int cell = 1; cell <= kPerSheet; ++cell) {
            const int id = (page - 1) * kPerSheet + cell;
            EXPECT_TRUE(text.contains(lastName(id) + QStringLiteral(", ") + firstName(id))) << id;
        }
        for (auto it = serialText.globalMatch(text); it.hasNext();)
            EXPECT_TRUE(serials.insert(it.next().captured(1).toInt()).second) << "duplicate serial on page " << page;
        EXPECT_TRUE(dated(text)) << page;
    }
    const QStringList cardTexts = pageTexts(cardPdf);
    ASSERT_EQ(cardTexts.size(), 2 * kRecords);
    for (int id = 1; id <= kRecords; ++id) {
        const QString& front = cardTexts[2 * id - 2];
        EXPECT_TRUE(front.contains(lastName(id) + QStringLiteral(", ") + firstName(id))) << id;
        const auto m = serialText.match(front);
        ASSERT_TRUE(m.hasMatch()) << id;
        EXPECT_TRUE(serials.insert(m.captured(1).toInt()).second) << "duplicate serial on card " << id;
        EXPECT_TRUE(dated(front)) << id;
        EXPECT_TRUE(cardTexts[2 * id - 1].contains(QStringLiteral("Back of ") + firstName(id) + QLatin1Char(' ') +
                                                   lastName(id)))
            << id;
    }
    // 2,000 labels numbered 5001 to 7000, each once.
    ASSERT_EQ(serials.size(), size_t(2 * kRecords));
    EXPECT_EQ(*serials.begin(), 5001);
    EXPECT_EQ(*serials.rbegin(), 5000 + 2 * kRecords);

    // Every sheet: each cell's Code 128 is its record's id, in its cell, next
    // to its record's photo; every cell has its record's Data Matrix and
    // cross marks.
    const QTemporaryDir sheetPictures;
    const Raster sheetRaster(sheetPdf, kSheets, sheetPictures.path());
    ASSERT_EQ(sheetRaster.count(), kSheets);
    for (int page = 1; page <= kSheets; ++page) {
        SCOPED_TRACE(page);
        const QImage image = sheetRaster.page(page);
        ASSERT_FALSE(image.isNull());
        for (int cell = 1; cell <= kPerSheet; ++cell) {
            const int id = (page - 1) * kPerSheet + cell;
            const double x = kSheet.leftMargin + ((cell - 1) % 2) * (kSheet.labelWidth + kSheet.columnGap);
            const double y = kSheet.topMargin + ((cell - 1) / 2) * (kSheet.labelHeight + kSheet.rowGap);
            EXPECT_EQ(symbolsAt(image, x, y, kFrontCode128, ZXing::BarcodeFormat::Code128),
                      QStringList{QString::number(id)})
                << "cell " << cell;
            EXPECT_EQ(symbolsAt(image, x, y, kFrontMatrix, ZXing::BarcodeFormat::DataMatrix),
                      QStringList{dataMatrixText(id)})
                << "cell " << cell;
            EXPECT_TRUE(photoIsRecords(image, x, y, id)) << "cell " << cell;
            // A cross mark's stroke left of the cell's top-left corner.
            EXPECT_LT(qGray(image.pixel(static_cast<int>((x - 50) * kDpi / 1000), static_cast<int>(y * kDpi / 1000))),
                      128)
                << "cell " << cell;
        }
    }

    // Every card: the front's Code 128 and Data Matrix, the back's Code 128
    // of the id, the serial and the date.
    const QTemporaryDir cardPictures;
    const Raster cardRaster(cardPdf, 2 * kRecords, cardPictures.path());
    ASSERT_EQ(cardRaster.count(), 2 * kRecords);
    for (int id = 1; id <= kRecords; ++id) {
        SCOPED_TRACE(id);
        const QImage front = cardRaster.page(2 * id - 1);
        ASSERT_FALSE(front.isNull());
        EXPECT_EQ(symbolsAt(front, 0, 0, kFrontCode128, ZXing::BarcodeFormat::Code128), QStringList{QString::number(id)});
        EXPECT_EQ(symbolsAt(front, 0, 0, kFrontMatrix, ZXing::BarcodeFormat::DataMatrix),
                  QStringList{dataMatrixText(id)});
        EXPECT_TRUE(photoIsRecords(front, 0, 0, id));
        const QStringList back = symbolsAt(cardRaster.page(2 * id), 0, 0, kBackCode128, ZXing::BarcodeFormat::Code128);
        ASSERT_EQ(back.size(), 1);
        const QStringList parts = back.front().split(QLatin1Char('-'));
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0], QString::number(id));
        // The back's serial is the front's: the same label.
        EXPECT_EQ(parts[1], serialText.match(cardTexts[2 * id - 2]).captured(1));
        EXPECT_TRUE(dated(parts[2]));
    }
}

// A text and a Code 128 printed in live data take the record's column, the
// label's serial number and the job's date.
TEST_F(PrintJob, TextAndBarcodeTakeARecordsColumnASerialAndTheDate)
{
    database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("live.pdf"));
    auto document = cardBoundTo(database);
    const auto designs = clsCollDesigns::ofDocument(*document);
    clsDesign& d = *designs->getCurrentDesign();
    addText(d, 0, 150, 150, QStringLiteral("Card <<Last>> / <<Serial>> / <<Issued>>"),
            {{QStringLiteral("Last"), column(QStringLiteral("Last"))},
             {QStringLiteral("Serial"), serial()},
             {QStringLiteral("Issued"), today()}});
    addCode128(d, 0, 150, 900, 3000, QStringLiteral("<<ID>>-<<Serial>>-<<Issued>>"),
               {{QStringLiteral("ID"), column(QStringLiteral("ID"))},
                {QStringLiteral("Serial"), serial()},
                {QStringLiteral("Issued"), today()}});
    printToPdf(*document, pdf);
    selectAll(*document, 3);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    const QString date = dateText(QDate::currentDate());
    const QStringList texts = pageTexts(pdf);
    ASSERT_EQ(texts.size(), 3);
    const QTemporaryDir pictures;
    const Raster raster(pdf, 3, pictures.path());
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        const QString serialNumber = QString::number(5000 + id);
        EXPECT_TRUE(texts[id - 1].contains(QStringLiteral("Card %1 / %2 / %3").arg(lastName(id), serialNumber, date)))
            << texts[id - 1].toStdString();
        EXPECT_EQ(symbolsAt(raster.page(id), 0, 0, QRectF(0, 750, 3375, 900), ZXing::BarcodeFormat::Code128),
                  QStringList{QStringLiteral("%1-%2-%3").arg(id).arg(serialNumber, date)});
    }
}

// A design whose only serial number is in a Code 128 is a serialised job:
// each copy is its own label on the sheet with its own number (drawn, and
// as a new card picture per label), and the next job goes on after the
// last number.
TEST_F(PrintJob, ASerialInABarcodeAloneNumbersEachLabel)
{
    for (const bool asPicture : {false, true}) {
        SCOPED_TRACE(asPicture ? "card picture" : "drawn");
        const QString pdf = dir.filePath(QStringLiteral("serial.pdf"));
        auto document = std::make_shared<clsDocument>();
        setStock(*document, kSheet);
        const auto designs = clsCollDesigns::ofDocument(*document);
        addCode128(*designs->getCurrentDesign(), 0, 150, 500, 3000, QStringLiteral("S<<Serial>>"),
                   {{QStringLiteral("Serial"), serial()}});
        ASSERT_TRUE(document->isSerialized());
        ASSERT_FALSE(document->isLinkedWithDB());
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
        const auto options = clsPrintOptions::ofDocument(*document);
        QStringList decoded;
        for (const int copies : {5, 2}) {
            options->setCopies(copies);
            printer->setOutputFileName(pdf);
            clsPrintEngine engine;
            ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, asPicture, 300, false, false));
            ASSERT_EQ(pdfPages(pdf), 1);
            const QTemporaryDir pictures;
            const Raster raster(pdf, 1, pictures.path());
            ASSERT_EQ(raster.count(), 1);
            for (int cell = 1; cell <= copies; ++cell) {
                const double x = kSheet.leftMargin + ((cell - 1) % 2) * (kSheet.labelWidth + kSheet.columnGap);
                const double y = kSheet.topMargin + ((cell - 1) / 2) * (kSheet.labelHeight + kSheet.rowGap);
                decoded << symbolsAt(raster.page(1), x, y, QRectF(0, 350, 3375, 900), ZXing::BarcodeFormat::Code128);
            }
            QFile::remove(pdf);
        }
        EXPECT_EQ(decoded, (QStringList{QStringLiteral("S5001"), QStringLiteral("S5002"), QStringLiteral("S5003"),
                                        QStringLiteral("S5004"), QStringLiteral("S5005"), QStringLiteral("S5006"),
                                        QStringLiteral("S5007")}));
    }
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
}

// Printed as card pictures on a sheet, each label with a serial number in
// its text is a picture of its own: two labels never show the same one.
TEST_F(PrintJob, ASerialInTextIsANewCardPictureOnEveryLabel)
{
    const QString pdf = dir.filePath(QStringLiteral("pictures.pdf"));
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kSheet);
    const auto designs = clsCollDesigns::ofDocument(*document);
    addText(*designs->getCurrentDesign(), 0, 150, 150, QStringLiteral("No. <<Serial>>"),
            {{QStringLiteral("Serial"), serial()}});
    printToPdf(*document, pdf);
    clsPrintOptions::ofDocument(*document)->setCopies(2);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, true, 300, false, false));
    const QTemporaryDir pictures;
    const Raster raster(pdf, 1, pictures.path());
    ASSERT_EQ(raster.count(), 1);
    const auto label = [&](int column) {
        const double x = kSheet.leftMargin + column * (kSheet.labelWidth + kSheet.columnGap);
        return raster.page(1).copy(QRect(static_cast<int>(x * kDpi / 1000), static_cast<int>(kSheet.topMargin * kDpi / 1000),
                                         static_cast<int>(kSheet.labelWidth * kDpi / 1000), 100));
    };
    EXPECT_NE(label(0), label(1)) << "the second label shows the first label's picture";
}

// A document whose only database fields are in its barcodes is bound to
// the database: each record prints its own label, the Code 128 and the
// Data Matrix carrying that record's values.
TEST_F(PrintJob, BarcodesAloneBindTheDocumentToItsRecords)
{
    database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("bound.pdf"));
    auto document = cardBoundTo(database);
    const auto designs = clsCollDesigns::ofDocument(*document);
    clsDesign& d = *designs->getCurrentDesign();
    addCode128(d, 0, 1250, 900, 1800, QStringLiteral("<<ID>>"), {{QStringLiteral("ID"), column(QStringLiteral("ID"))}});
    addDataMatrix(d, 0, 200, 1450);
    EXPECT_TRUE(document->isLinkedWithDB());
    EXPECT_TRUE(document->containsDBField(QStringLiteral("Last")));
    EXPECT_FALSE(document->isSerialized());
    ASSERT_NO_FATAL_FAILURE(printRecordsToPdf(document, pdf, 3));
    const QTemporaryDir pictures;
    const Raster raster(pdf, 3, pictures.path());
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(symbolsAt(raster.page(id), 0, 0, kFrontCode128, ZXing::BarcodeFormat::Code128),
                  QStringList{QString::number(id)});
        EXPECT_EQ(symbolsAt(raster.page(id), 0, 0, kFrontMatrix, ZXing::BarcodeFormat::DataMatrix),
                  QStringList{dataMatrixText(id)});
    }
}

// A card whose only record fields are on its magnetic stripe: one card per
// record, and beside the printed file the stripe commands of every card, in
// the order of the cards.
TEST_F(PrintJob, AStripeAloneBindsTheCardToItsRecordsAndEncodesEveryCard)
{
    database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("striped.pdf"));
    auto document = cardBoundTo(database);
    auto stripe = clsMagStripe::ofDocument(*document);
    ASSERT_TRUE(stripe);
    clsTrackData* track = stripe->getTrackData(1);
    track->setTrackEnabled(true);
    clsCompositeField& field = track->getCompositeField();
    field.setCompositeText(QStringLiteral("<<Last>>^<<First>>"));
    ASSERT_TRUE(field.getVFList()->addVariableField(QStringLiteral("Last"), column(QStringLiteral("Last"))));
    ASSERT_TRUE(field.getVFList()->addVariableField(QStringLiteral("First"), column(QStringLiteral("First"))));
    stripe->touch();
    EXPECT_TRUE(document->isLinkedWithDB());
    EXPECT_TRUE(document->containsDBField(QStringLiteral("Last")));
    EXPECT_FALSE(document->containsDBField(QStringLiteral("Photo")));
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    const auto settings = clsPrinterSettings::ofDocument(*document);
    settings->setPrinterObject(printer);
    settings->setPrinterType(0);
    selectAll(*document, 3);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(pdfPages(pdf), 3);
    QFile sent(pdf + QStringLiteral(".stripe"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    QByteArray expected;
    for (int id = 1; id <= 3; ++id)
        expected += "~1" + (lastName(id) + QLatin1Char('^') + firstName(id)).toUpper().toLatin1() + "\r\n";
    EXPECT_EQ(sent.readAll(), expected);
}

// A record value with a line break cannot stand in a Code 128: that card's
// barcode is refused with the symbology's message naming the record, and
// the other cards print theirs.
TEST_F(PrintJob, ARecordValueWithALineBreakIsRefusedInALinearBarcode)
{
    database = makeCardholders(dir, 3);
    runOn(database, {QStringLiteral("UPDATE Cardholders SET Last = 'Two' || char(13, 10) || 'Lines' WHERE ID = 2")});
    const QString pdf = dir.filePath(QStringLiteral("breaks.pdf"));
    auto document = cardBoundTo(database);
    const auto designs = clsCollDesigns::ofDocument(*document);
    addCode128(*designs->getCurrentDesign(), 0, 1250, 900, 1800, QStringLiteral("<<Last>>"),
               {{QStringLiteral("Last"), column(QStringLiteral("Last"))}});
    ASSERT_NO_FATAL_FAILURE(printRecordsToPdf(document, pdf, 3));
    const QTemporaryDir pictures;
    const Raster raster(pdf, 3, pictures.path());
    const QStringList expected[] = {{lastName(1)}, {}, {lastName(3)}};
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(symbolsAt(raster.page(id), 0, 0, kFrontCode128, ZXing::BarcodeFormat::Code128), expected[id - 1])
            << id;
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("The data of record 2 holds a line break, which Code 128 cannot carry."));
}

namespace {

// Stops the job when the label counter reaches stopAtLabel.
class StopAtLabel : public infPrintProgress {
public:
    explicit StopAtLabel(int32_t label) : m_label(label) {}
    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide, CollLayersPtr&, bool& cancelCurrentJob,
                                 bool&) override
    {
        cancelCurrentJob = false;
        return context.getPrintContext().getLabelCounter().getNowPrinting() == m_label;
    }

private:
    int32_t m_label;
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The serial starts a document's text holds.
QStringList serialStartsOf(const QString& documentText)
{
    static const QRegularExpression start(QStringLiteral("<Start>([^<]*)</Start>"));
    QStringList starts;
    for (auto it = start.globalMatch(documentText); it.hasNext();)
        starts << it.next().captured(1);
    return starts;
}

// The serial numbers printed on the pages of a PDF ("No. <n> of").
std::vector<int> serialsIn(const QString& pdf)
{
    std::vector<int> out;
    static const QRegularExpression serialText(QStringLiteral("No\\. (\\d+) of"));
    for (const QString& page : pageTexts(pdf))
        for (auto it = serialText.globalMatch(page); it.hasNext();)
            out.push_back(it.next().captured(1).toInt());
    return out;
}

} // namespace

// A job stopped by the user moves each serial number past the last label it
// printed, by label and by record: the next job goes on with the next number,
// none printed twice and none skipped.
TEST_F(PrintJob, AStoppedJobsNextJobGoesOnWithTheNextSerialNumber)
{
    database = makeCardholders(dir, 12);
    for (const int32_t serializeOn : {kByLabel, kByRecord}) {
        SCOPED_TRACE(serializeOn);
        const QString first = dir.filePath(QStringLiteral("first.pdf"));
        const QString second = dir.filePath(QStringLiteral("second.pdf"));
        auto document = boundDocument(database, kCard, false, first, serializeOn);
        selectAll(*document, 12);
        StopAtLabel stop(8);
        clsPrintEngine stopped;
        stopped.setProgress(&stop);
        ASSERT_TRUE(stopped.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(stopped.getOutcome(), clsPrintEngine::Outcome::stopped);
        ASSERT_EQ(pdfPages(first), 7);

        clsPrinterSettings::ofDocument(*document)->getPrinterObject()->setOutputFileName(second);
        clsPrintEngine next;
        ASSERT_TRUE(next.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        std::vector<int> serials = serialsIn(first);
        const std::vector<int> more = serialsIn(second);
        serials.insert(serials.end(), more.begin(), more.end());
        std::vector<int> expected(7 + 12);
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = 5001 + static_cast<int>(i);
        EXPECT_EQ(serials, expected);
    }
}

// A station that opened the saved design before another printed from it
// goes on past the other's numbers, also after saving the design; a start
// the user typed in the open design since is printed as typed; the file
// then holds the next number.
TEST_F(PrintJob, ADesignOpenedBeforeAnotherStationPrintedGoesOnPastItsNumbers)
{
    constexpr int kCards = 3;
    database = makeCardholders(dir, kCards);
    const QString kvq = dir.filePath(QStringLiteral("station.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(*boundDocument(database, kCard, false, QString()), kvq));
    const auto open = [&](const QString& pdf) {
        auto document = std::make_shared<clsDocument>();
        EXPECT_TRUE(modDocumentFile::openDocument(*document, kvq));
        const auto session = document->getZDOSession();
        EXPECT_TRUE(session && session->synchronize(true));
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        printer->setOutputFileName(pdf);
        clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
        selectAll(*document, kCards);
        return document;
    };
    // The serial fields of a document, in its order.
    const auto serialsOf = [](clsDocument& document) {
        std::vector<clsVFSerialNumber*> fields;
        clsDrawContext visit;
        visit.setSerialFieldVisitor([&](clsVFSerialNumber& f) { fields.push_back(&f); });
        document.afterJobPrinted(visit);
        return fields;
    };
    const auto print = [](const std::shared_ptr<clsDocument>& document) {
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    };
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString late = dir.filePath(QStringLiteral("late.pdf"));
    auto station1 = open(first);
    auto station2 = open(late);
    print(station1);
    // Saving the design the other station printed from gives none of its
    // numbers back.
    ASSERT_TRUE(modDesignerFiles::saveDesign(*station2, kvq));
    print(station2);
    EXPECT_EQ(serialsIn(first), (std::vector<int>{5001, 5002, 5003}));
    EXPECT_EQ(serialsIn(late), (std::vector<int>{5004, 5005, 5006}));

    const std::vector<clsVFSerialNumber*> typed = serialsOf(*station1);
    ASSERT_EQ(typed.size(), size_t(1));
    typed[0]->setStart(QStringLiteral("9001"));
    print(station1);
    EXPECT_EQ(serialsIn(first), (std::vector<int>{9001, 9002, 9003}));
    auto reopened = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDocumentFile::openDocument(*reopened, kvq));
    ASSERT_EQ(serialsOf(*reopened).size(), size_t(1));
    EXPECT_EQ(serialsOf(*reopened)[0]->getStart().toStdString(), "9004");
}

// A serial number that cannot be computed stops the job with the field's
// message: no card is printed without its number.
// A design whose file another program overwrote after it opened still
// prints with the numbers it has; the file is named as damaged, once, and
// no box names the routine that read it.
TEST_F(PrintJob, ADesignWhoseFileWasOverwrittenAfterItOpenedPrintsAndNamesTheFile)
{
    database = makeCardholders(dir, 2);
    const QString kvq = dir.filePath(QStringLiteral("overwritten.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("overwritten.pdf"));
    ASSERT_TRUE(modDocumentFile::saveDocument(*boundDocument(database, kCard, false, QString()), kvq));
    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDocumentFile::openDocument(*document, kvq));
    ASSERT_TRUE(document->getZDOSession()->synchronize(true));
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
    selectAll(*document, 2);
    for (const QByteArray& other : {QByteArray("not a design any more"), testsupport::damagedContainer()}) {
        SCOPED_TRACE(other.left(8).toHex().toStdString());
        QFile file(kvq);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(other);
        file.close();
        modMessageBox::recorder().clear();
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(pdfPages(pdf), 2);
        const QStringList texts = shownTexts();
        EXPECT_EQ(texts, QStringList{modCatalogue::text(modZDOTexts::key::fileIsDamaged, {kvq})});
    }
}

TEST_F(PrintJob, ASerialNumberThatCannotBeComputedStopsTheJob)
{
    database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("failed.pdf"));
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    auto broken = serial();
    broken->setNumberSystem(9);
    broken->setNSSymbols(QString());
    const auto designs = clsCollDesigns::ofDocument(*document);
    addText(*designs->getCurrentDesign(), 0, 150, 150, QStringLiteral("No. <<Serial>>"),
            {{QStringLiteral("Serial"), broken}});
    clsPrintOptions::ofDocument(*document)->setCopies(3);
    printToPdf(*document, pdf);
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_FALSE(shown().empty());
    EXPECT_TRUE(shown().back().text.contains(QStringLiteral("number system symbols"))) << shown().back().text.toStdString();
}

// Copies of each record are consecutive labels of the same record; the
// serial number counts labels.
TEST_F(PrintJob, CopiesOfARecordFollowEachOther)
{
    database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
    auto document = boundDocument(database, kCard, false, pdf);
    clsPrintOptions::ofDocument(*document)->setCopies(2);
    selectAll(*document, 3);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    const QStringList texts = pageTexts(pdf);
    ASSERT_EQ(texts.size(), 6);
    for (int label = 1; label <= 6; ++label) {
        SCOPED_TRACE(label);
        const int id = (label + 1) / 2;
        EXPECT_TRUE(texts[label - 1].contains(lastName(id) + QStringLiteral(", ") + firstName(id)));
        EXPECT_TRUE(texts[label - 1].contains(QStringLiteral("No. %1 of").arg(5000 + label)));
    }
}

// The record view's printing rules are written into each printed record by
// its key: a count of cards once per record, a count of labels per copy,
// and the time printed as a date-time value.
TEST_F(PrintJob, PrintedRecordsGetTheirAutoUpdateFields)
{
    // The record view follows the bound table; each rule goes on its column.
    auto column = [](clsZDORecordView* view, const QString& name, int32_t formula, const QString& value,
                     int32_t updateOn, int32_t every) {
        const auto attributes = view->getColumnAttributes(name);
        ASSERT_NE(attributes, nullptr) << name.toStdString();
        clsZDOAutoFieldUpdate& rule = attributes->getAutoFieldUpdate();
        rule.setUpdateOnAction(clsZDOAutoFieldUpdate::Printed);
        rule.setFormula(formula);
        rule.setValue(value);
        rule.setUpdateOn(updateOn);
        rule.setUpdateEvery(every);
    };
    struct Case {
        int32_t copies;
        int32_t records;
        std::vector<std::array<int, 3>> expected; // Cards, Labels, Every3 of records 1 to 3
    };
    const Case cases[] = {
        {2, 2, {{{1, 12, 0}}, {{1, 12, 1}}, {{0, 10, 0}}}},
        {1, 3, {{{1, 11, 0}}, {{1, 11, 0}}, {{1, 11, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        QTemporaryDir caseDir;
        database = makeCardholders(caseDir, 3);
        runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Cards INTEGER DEFAULT 0"),
                         QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Labels INTEGER DEFAULT 10"),
                         QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Every3 INTEGER DEFAULT 0"),
                         QStringLiteral("ALTER TABLE Cardholders ADD COLUMN PrintedAt TIMESTAMP")});
        auto document = boundDocument(database, kCard, false, caseDir.filePath(QStringLiteral("counted.pdf")));
        const auto session = document->getZDOSession();
        auto* view = dynamic_cast<clsZDORecordView*>(session->getRecordView());
        ASSERT_NE(view, nullptr);
        // Cards counts records (after a record's last copy), Labels counts
        // copies, Every3 counts every third label of the run.
        column(view, QStringLiteral("Cardholders.Cards"), clsZDOAutoFieldUpdate::AddNumber, QStringLiteral("1"), 0, 1);
        column(view, QStringLiteral("Labels"), clsZDOAutoFieldUpdate::AddNumber, QStringLiteral("1"), 2, 1);
        column(view, QStringLiteral("Every3"), clsZDOAutoFieldUpdate::AddNumber, QStringLiteral("1"), 1, 3);
        column(view, QStringLiteral("PrintedAt"), clsZDOAutoFieldUpdate::CurrentDateAndTime, QString(), 0, 1);
        clsPrintOptions::ofDocument(*document)->setCopies(c.copies);
        selectAll(*document, c.records);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printJobCounted"));
        {
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID, Cards, Labels, Every3, PrintedAt FROM Cardholders ORDER BY ID")));
            for (const auto& e : c.expected) {
                ASSERT_TRUE(q.next());
                SCOPED_TRACE(q.value(0).toInt());
                EXPECT_EQ(q.value(1).toInt(), e[0]);
                EXPECT_EQ(q.value(2).toInt(), e[1]);
                EXPECT_EQ(q.value(3).toInt(), e[2]);
                if (e[0] > 0)
                    EXPECT_GE(QDateTime::fromString(q.value(4).toString(), Qt::ISODate), before);
                else
                    EXPECT_TRUE(q.value(4).isNull());
            }
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("printJobCounted"));
    }
}

namespace {

// The SQLite file's change counter: the file's header counts the write
// transactions committed to it.
uint32_t commitsOf(const QString& database)
{
    QFile file(database);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return 0;
    const QByteArray b = file.read(4);
    return b.size() == 4 ? (uint32_t(uint8_t(b[0])) << 24) | (uint32_t(uint8_t(b[1])) << 16)
                               | (uint32_t(uint8_t(b[2])) << 8) | uint32_t(uint8_t(b[3]))
                         : 0;
}

// The record view's Cards column adds 1 to a record for every card of it
// printed, as the Column Format window sets the rule.
void countCards(clsDocument& document)
{
    const auto session = document.getZDOSession();
    ASSERT_TRUE(session);
    auto* view = dynamic_cast<clsZDORecordView*>(session->getRecordView());
    ASSERT_NE(view, nullptr);
    const auto attributes = view->getColumnAttributes(QStringLiteral("Cards"));
    ASSERT_NE(attributes, nullptr);
    clsZDOAutoFieldUpdate& rule = attributes->getAutoFieldUpdate();
    rule.setUpdateOnAction(clsZDOAutoFieldUpdate::Printed);
    rule.setFormula(clsZDOAutoFieldUpdate::AddNumber);
    rule.setValue(QStringLiteral("1"));
}

// The rows a query reads through our data layer; none when it failed.
QList<QVariantList> rowsOf(const QString& connectionString, const QString& sql)
{
    auto c = std::make_shared<ado::Connection>();
    ado::Command read(c, sql);
    ado::QueryResult rows;
    if (!c->open(connectionString) || !read.executeQuery(rows))
        ADD_FAILURE() << sql.toStdString() << ": " << c->lastError().toStdString() << read.lastError().toStdString();
    return rows.rows;
}

} // namespace

// The printing rules of the records a document holds are written in one
// transaction once the printer took it: a job of two full sheets and a part
// of one commits once, and every record of it, those of the last part sheet
// too, is counted.
TEST_F(PrintJob, PrintedRecordsAreWrittenInOneCommitForTheDocument)
{
    constexpr int kCount = 20;
    database = makeCardholders(dir, kCount);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Cards INTEGER DEFAULT 0")});
    auto document = boundDocument(database, kSheet, false, dir.filePath(QStringLiteral("sheets.pdf")));
    countCards(*document);
    selectAll(*document, kCount);
    const uint32_t before = commitsOf(database);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(commitsOf(database) - before, 1u);
    const auto counted = rowsOf(QStringLiteral("Data Source=") + database,
                                QStringLiteral("SELECT COUNT(*) FROM Cardholders WHERE Cards = 1"));
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0].value(0).toInt(), kCount);
}

// A source the user set read-only in Database Options is never written:
// its records are shown read-only, and a job whose cards count themselves
// prints every card and says once that the records were not updated. A
// design's stored session, which reads read-only but was not set so by the
// user, still has its records added and counted.
TEST_F(PrintJob, ASourceSetReadOnlyIsPrintedButNeverWritten)
{
    struct Case {
        const char* name;
        bool setReadOnly;
        bool stored;
    };
    for (const Case& c : {Case{"set read-only", true, false}, Case{"stored design", false, true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        database = makeCardholders(caseDir, 3);
        runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Cards INTEGER DEFAULT 0")});
        const QString pdf = caseDir.filePath(QStringLiteral("cards.pdf"));
        auto document = boundDocument(database, kCard, false, pdf);
        countCards(*document);
        if (c.stored) {
            const QString kvq = caseDir.filePath(QStringLiteral("stored.kvq"));
            ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
            document = std::make_shared<clsDocument>();
            ASSERT_TRUE(modDocumentFile::openDocument(*document, kvq));
            auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
            printer->setOutputFileName(pdf);
            clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
        }
        const auto session = document->getZDOSession();
        session->getConnection()->getConnectionOptions()->setIsReadOnly(c.setReadOnly);
        ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        ASSERT_EQ(session->getConnection()->isStoredOrigin(), c.stored);
        // The table the Records window and Database Setup show.
        const auto table = clsRecordsWindow::sessionTable(session.get());
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->open()) << table->lastError().toStdString();
        EXPECT_EQ(table->isReadOnly(), c.setReadOnly);
        // Each card is its own document, so the job writes in three batches.
        selectAll(*document, 3);
        modMessageBox::recorder().clear();
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, true, false));
        EXPECT_EQ(pdfPages(pdf), 3);
        const QStringList texts = shownTexts();
        if (c.setReadOnly)
            EXPECT_EQ(texts, QStringList{modCatalogue::text(modPrintTexts::key::printedRecordsNotUpdated)});
        else
            EXPECT_TRUE(texts.isEmpty()) << texts.join(QLatin1Char('|')).toStdString();
        const auto counted = rowsOf(QStringLiteral("Data Source=") + database,
                                    QStringLiteral("SELECT COUNT(*) FROM Cardholders WHERE Cards = 1"));
        ASSERT_EQ(counted.size(), 1);
        EXPECT_EQ(counted[0].value(0).toInt(), c.setReadOnly ? 0 : 3);
    }
}

namespace {

// Stops or cancels the job at a label.
class StopOrCancelAt : public infPrintProgress {
public:
    int32_t label = 0;
    bool cancel = false;
    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide, CollLayersPtr&, bool& cancelCurrentJob,
                                 bool&) override
    {
        const bool now = context.getPrintContext().getLabelCounter().getNowPrinting() == label;
        cancelCurrentJob = now && cancel;
        return now;
    }
};

} // namespace

// A record is marked printed once the printer accepted the document its
// card is in: a two-sided card once, after its back; a stopped job for the
// cards it printed; a cancelled or previewed one never.
TEST_F(PrintJob, RecordsAreMarkedPrintedOnlyWhenThePrinterTookTheirCards)
{
    database = makeCardholders(dir, 4);
    const QString pdf = dir.filePath(QStringLiteral("marked.pdf"));
    struct Case {
        const char* name;
        bool twoSided;
        int32_t stopAt;
        bool cancel;
        std::vector<int32_t> printed;
    };
    const Case cases[] = {
        {"two-sided", true, 0, false, {1, 2, 3, 4}},
        {"stopped", false, 3, false, {1, 2}},
        {"stopped, two-sided", true, 3, false, {1, 2}},
        // The PDF printer's job is one document: a Cancel drops its pages.
        {"cancelled", false, 3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = boundDocument(database, kCard, c.twoSided, pdf);
        selectAll(*document, 4);
        StopOrCancelAt progress;
        progress.label = c.stopAt;
        progress.cancel = c.cancel;
        clsPrintEngine engine;
        engine.setProgress(&progress);
        engine.printPages(document, 1, 99, c.twoSided ? PrintSide::both : PrintSide::front, false, 300, false, false);
        EXPECT_EQ(engine.getRecordsMarkedPrinted(), c.printed);
    }
    // A preview marks nothing.
    auto document = boundDocument(database, kCard, false, pdf);
    selectAll(*document, 4);
    QImage picture(340, 213, QImage::Format_RGB32);
    {
        auto target = std::make_shared<clsDrawTarget>(&picture);
        clsPrintEngine engine;
        EXPECT_TRUE(engine.previewCurrentPage(target, document, document->getSessionRecordset(), 2, PrintSide::front,
                                              false, false));
        target->hdc()->end();
        EXPECT_TRUE(engine.getRecordsMarkedPrinted().empty());
    }
}

namespace {

struct ApprovingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return QString(); }
    bool approveNewSource(const QString&) override { return true; }
};

// Approves every new source while it lives, then puts back the prompt that
// was installed before, so that later tests of the process ask the user
// again.
class ApprovingPromptWhileAlive {
public:
    ApprovingPromptWhileAlive() : m_previous(modServices::Service<infZDOConnectPrompt>::installed())
    {
        modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
    }
    ~ApprovingPromptWhileAlive() { modServices::Service<infZDOConnectPrompt>::install(m_previous); }
    ApprovingPromptWhileAlive(const ApprovingPromptWhileAlive&) = delete;
    ApprovingPromptWhileAlive& operator=(const ApprovingPromptWhileAlive&) = delete;

private:
    std::shared_ptr<infZDOConnectPrompt> m_previous;
};

// Six cardholders whose Cards column counts the cards printed, in a SQLite
// file or on a PostgreSQL server; the column refuses a count of 10.
struct CountedSource {
    int32_t dbType = 0;
    QString settings;      // the data session's connection settings
    QString readBack;      // a connection string of our data layer
    QStringList reset;     // puts the six records back as they were made
};

// The Cards of the records in the order of their ids.
std::vector<int> countsOf(const CountedSource& source)
{
    std::vector<int> counts;
    for (const QVariantList& row : rowsOf(source.readBack, QStringLiteral("SELECT \"Cards\" FROM \"Cardholders\" ORDER BY \"ID\"")))
        counts.push_back(row.value(0).toInt());
    return counts;
}

} // namespace

// What a job that stops, is cancelled or fails leaves in the records it
// counts, on SQLite and on PostgreSQL: the cards the printer took are
// counted, every one of them, and no card that did not print. A record
// whose count its column refuses keeps the others of its document from
// nothing: they are written and the refusal is said once.
TEST_F(PrintJob, AJobCountsExactlyTheCardsThePrinterTook)
{
    constexpr int kCount = 6;
    std::vector<CountedSource> sources;
    QTemporaryDir sqliteDir;
    {
        const QString file = makeCardholders(sqliteDir, kCount);
        runOn(file, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Cards INTEGER DEFAULT 0 CHECK (Cards < 10)")});
        sources.push_back({1, file, QStringLiteral("Data Source=") + file,
                           {QStringLiteral("UPDATE Cardholders SET Cards = CASE WHEN ID = 5 THEN 9 ELSE 0 END")}});
    }
    TempPostgres server;
    std::optional<ApprovingPromptWhileAlive> approving;
    QString why;
    if (server.start(&why)) {
        // Made anew for every case, so that the server returns the rows in
        // the order of their ids (an update moves a row to the table's end).
        sources.push_back({10, server.connectionString(), server.connectionString(),
                           {QStringLiteral("DROP TABLE IF EXISTS \"Cardholders\""),
                            QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" INTEGER PRIMARY KEY, \"First\" TEXT, "
                                           "\"Last\" TEXT, \"Photo\" BYTEA, \"Cards\" INTEGER DEFAULT 0 CHECK (\"Cards\" < 10))"),
                            QStringLiteral("INSERT INTO \"Cardholders\" SELECT g, 'Ann' || g, 'Lee' || (g * 7), "
                                           "decode('%1', 'hex'), CASE WHEN g = 5 THEN 9 ELSE 0 END "
                                           "FROM generate_series(1, %2) g")
                                .arg(QString::fromLatin1(photoBytes(0).toHex()))
                                .arg(kCount)}});
        approving.emplace();
    } else {
        ADD_FAILURE() << "no PostgreSQL server: " << why.toStdString();
    }

    struct Case {
        const char* name;
        int32_t stopAt;
        bool cancel;
        bool printerFails;
        std::vector<int> counts;
        size_t messages;
    };
    // Record 5 starts at 9: the job that prints it cannot count it.
    const Case cases[] = {
        {"printed whole", 0, false, false, {1, 1, 1, 1, 9, 1}, 1},
        {"stopped at the fourth card", 4, false, false, {1, 1, 1, 0, 9, 0}, 0},
        {"cancelled at the fourth card", 4, true, false, {0, 0, 0, 0, 9, 0}, 0},
        {"the printer fails", 0, false, true, {0, 0, 0, 0, 9, 0}, 1},
    };
    for (const CountedSource& source : sources) {
        SCOPED_TRACE(source.dbType == 1 ? "SQLite" : "PostgreSQL");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(runStatements(source.readBack, source.reset));
            const QString pdf = c.printerFails ? dir.filePath(QStringLiteral("no such folder/counted.pdf"))
                                               : dir.filePath(QStringLiteral("counted.pdf"));
            auto document = std::make_shared<clsDocument>();
            setStock(*document, kCard);
            const auto session = document->getZDOSession();
            session->getAddress()->setDBType(source.dbType);
            session->getAddress()->setConnectionSettings(source.settings);
            session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
            ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
            design(*document, false, kByLabel, QStringLiteral("5001"));
            auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
            printer->setOutputFileName(pdf);
            clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
            countCards(*document);
            selectAll(*document, kCount);
            StopOrCancelAt progress;
            progress.label = c.stopAt;
            progress.cancel = c.cancel;
            const size_t before = shown().size();
            clsPrintEngine engine;
            engine.setProgress(&progress);
            const bool printed = engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false);
            EXPECT_EQ(printed, !c.cancel && !c.printerFails);
            EXPECT_EQ(countsOf(source), c.counts);
            EXPECT_EQ(shown().size() - before, c.messages);
        }
    }
}

// With the quantity read from a column, each record prints as many labels
// as its row asks, one after the other.
TEST_F(PrintJob, EachRecordPrintsTheQuantityItsRowAsks)
{
    database = makeCardholders(dir, 3);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Copies INTEGER"),
                     QStringLiteral("UPDATE Cardholders SET Copies = CASE ID WHEN 1 THEN 2 WHEN 2 THEN 1 ELSE 3 END")});
    const QString pdf = dir.filePath(QStringLiteral("quantity.pdf"));
    auto document = boundDocument(database, kCard, false, pdf);
    selectAll(*document, 3);
    const auto session = document->getZDOSession();
    session->getDBQuantity()->setQuantityColumn(QStringLiteral("Copies"));
    session->getDBQuantity()->setApplyToPrinting(true);
    ASSERT_TRUE(session->synchronizeDBQuantity());
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    const QStringList texts = pageTexts(pdf);
    const int expected[] = {1, 1, 2, 3, 3, 3};
    ASSERT_EQ(texts.size(), 6);
    for (int label = 1; label <= 6; ++label) {
        SCOPED_TRACE(label);
        const int id = expected[label - 1];
        EXPECT_TRUE(texts[label - 1].contains(lastName(id) + QStringLiteral(", ") + firstName(id)));
    }
}

namespace {

// The ids the user picks by key: two runs and some single records.
QList<int> pickedIds()
{
    QList<int> ids;
    for (int id = 101; id <= 115; ++id)
        ids << id;
    for (int id = 400; id <= 404; ++id)
        ids << id;
    ids << 640 << 777 << 808 << 950 << 999;
    return ids;
}

int quantityOf(int id) { return id % 3 + 1; }

// Runs the step once the modal window of that name is up and active (a
// window may first show the print progress window while it renders); a
// window the step left open in a failed test is closed.
void whenShown(const char* name, std::function<void(QWidget*)> step,
               std::source_location where = std::source_location::current())
{
    runOnceShown(
        [name]() -> QWidget* {
            QWidget* window = QApplication::activeModalWidget();
            return window && window->objectName() == QLatin1String(name) ? window : nullptr;
        },
        std::move(step), where);
}

template <class W>
W* child(QWidget* window, const char* name)
{
    W* w = window->findChild<W*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

} // namespace

// The user opens Print on a sheet document bound to the cardholders, reads
// the copies from the quantity column, starts at cell 3 and prints the
// records picked by key to PDF: the labels are exactly those records, each
// as often as its quantity, in order from cell 3 on.
TEST_F(PrintJob, PrintDialogPrintsThePickedRecordsByTheirQuantitiesFromTheStartCell)
{
    database = makeCardholders(dir);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Qty INTEGER"),
                     QStringLiteral("UPDATE Cardholders SET Qty = ID % 3 + 1")});
    const QString pdf = dir.filePath(QStringLiteral("dialog.pdf"));
    std::shared_ptr<clsDocument> document = boundDocument(database, kSheet, false, pdf);
    clsPrinterSettings::ofDocument(*document)->setCropMarks(2);
    const auto records = document->getSessionRecordset();
    ASSERT_TRUE(records);
    records->getSelectionList()->clear();
    for (int id : pickedIds())
        records->getSelectionList()->addRange(id, id);

    QList<int> labels;
    for (int id : pickedIds())
        for (int n = 0; n < quantityOf(id); ++n)
            labels << id;
    constexpr int kStart = 3;
    constexpr int kPerSheet = 8;
    const int sheets = (static_cast<int>(labels.size()) + kStart - 1 + kPerSheet - 1) / kPerSheet;

    int pagesShown = 0;
    QList<QPair<int, int>> previewRanges;
    QList<QPair<int, int>> expectedRanges;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->objectName(), QStringLiteral("frmPrint"));
        auto* fromColumn = child<QRadioButton>(window, "optDBQuantity");
        auto* column = child<QComboBox>(window, "cboQuantityField");
        auto* start = child<QSpinBox>(window, "jSpinText_StartPrintingAt");
        auto* print = child<QPushButton>(window, "cmdPrint");
        if (!fromColumn || !column || !start || !print) {
            window->close();
            return;
        }
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        QTest::mouseClick(fromColumn, Qt::LeftButton);
        column->setFocus();
        column->setCurrentIndex(column->findText(QStringLiteral("Qty")));
        start->setFocus();
        start->selectAll();
        QTest::keyClicks(start, QString::number(kStart));
        QTest::keyClick(start, Qt::Key_Tab);
        pagesShown = child<QLabel>(window, "lblPages")->text().toInt();
        // Pages 1 and 2 in the preview: each names the records it prints.
        whenShown("frmPreview", [&](QWidget* window) {
            auto* preview = qobject_cast<frmPreview*>(window);
            ASSERT_TRUE(preview);
            jPrintPreview* control = preview->preview();
            for (int page = 1; page <= 2; ++page) {
                SCOPED_TRACE(page);
                if (page == 2)
                    preview->findChild<QAction*>(QStringLiteral("actNext"))->trigger();
                EXPECT_EQ(control->currentPage(), page);
                EXPECT_FALSE(control->isPageFailed());
                EXPECT_FALSE(control->pageImage().isNull());
                const int first = page == 1 ? 0 : kPerSheet - (kStart - 1);
                const int last = page == 1 ? first + kPerSheet - kStart : first + kPerSheet - 1;
                previewRanges << QPair<int, int>(control->getStartRecord(), control->getEndRecord());
                expectedRanges << QPair<int, int>(labels[first], labels[last]);
            }
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(window, "cmdPreview"), Qt::LeftButton);
        QTest::mouseClick(print, Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_TRUE(result.printed);
    EXPECT_TRUE(result.previewed);
    EXPECT_TRUE(result.modified);
    EXPECT_EQ(pagesShown, sheets);
    EXPECT_EQ(previewRanges, expectedRanges);
    EXPECT_EQ(previewRanges.size(), 2);
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    // What the dialog wrote into the document.
    const auto options = clsPrintOptions::ofDocument(*document);
    EXPECT_EQ(options->getStartPrintingAt(), kStart);
    const auto session = document->getZDOSession();
    EXPECT_TRUE(session->getDBQuantity()->getApplyToPrinting());
    EXPECT_EQ(session->getDBQuantity()->getQuantityColumn(), QStringLiteral("Qty"));

    ASSERT_EQ(pdfPages(pdf), sheets);
    const QTemporaryDir pictures;
    const Raster raster(pdf, sheets, pictures.path());
    ASSERT_EQ(raster.count(), sheets);
    for (int slot = 0; slot < sheets * kPerSheet; ++slot) {
        const int page = slot / kPerSheet + 1;
        const int cell = slot % kPerSheet + 1;
        SCOPED_TRACE(QStringLiteral("page %1 cell %2").arg(page).arg(cell).toStdString());
        const double x = kSheet.leftMargin + ((cell - 1) % 2) * (kSheet.labelWidth + kSheet.columnGap);
        const double y = kSheet.topMargin + ((cell - 1) / 2) * (kSheet.labelHeight + kSheet.rowGap);
        const int label = slot - (kStart - 1);
        const QStringList want =
            label >= 0 && label < labels.size() ? QStringList{QString::number(labels[label])} : QStringList{};
        EXPECT_EQ(symbolsAt(raster.page(page), x, y, kFrontCode128, ZXing::BarcodeFormat::Code128), want);
    }
}

// The user prints to a PDF that the disk cannot take whole (past the
// file-size limit here): the job says why in the user's language, the
// dialog reports nothing printed, and the PDF printed before and the
// serial numbers stay as they were.
TEST_F(PrintJob, PrintDialogSaysWhyAJobTheDiskCannotTakeFailed)
{
    constexpr int kCount = 30;
    database = makeCardholders(dir, kCount);
    const QString pdf = dir.filePath(QStringLiteral("full.pdf"));
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, pdf);
    selectAll(*document, kCount);
    {
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    }
    const QByteArray earlier = fileBytes(pdf);
    const QStringList starts = serialStartsOf(document->writeObject());
    ASSERT_TRUE(starts.contains(QStringLiteral("5031")));
    modBasicFileOperations::ignoreFileSizeSignal();
    testsupport::FileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
    ASSERT_TRUE(limit.isSet());
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->objectName(), QStringLiteral("frmPrint"));
        auto* print = child<QPushButton>(window, "cmdPrint");
        if (!print) {
            window->close();
            return;
        }
        QTest::mouseClick(print, Qt::LeftButton);
        // The dialog stays open after the failure, for another try.
        EXPECT_TRUE(window->isVisible());
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_FALSE(result.printed);
    namespace key = modPrintTexts::key;
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text.toStdString(),
              modCatalogue::text(key::printJobFailed, {modCatalogue::text(key::pdfFileNotWritten,
                                                                          {pdf, modCatalogue::text(key::causeFileTooLarge)})})
                  .toStdString());
    EXPECT_EQ(fileBytes(pdf), earlier);
    EXPECT_EQ(serialStartsOf(document->writeObject()), starts);
}

// The user picks the records to print in "Select..." by checking them: the
// job prints exactly those, in the table's order, and the summary names them.
TEST_F(PrintJob, SelectPicksTheRecordsToPrintByTheirChecks)
{
    constexpr int kCount = 30;
    database = makeCardholders(dir, kCount);
    const QString pdf = dir.filePath(QStringLiteral("picked.pdf"));
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, pdf);
    selectAll(*document, kCount);
    const QList<qlonglong> picked{21, 4, 13};
    QString summary;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        whenShown("frmZDOSelectRecords", [&](QWidget* selection) {
            auto* dialog = qobject_cast<frmZDOSelectRecords*>(selection);
            ASSERT_TRUE(dialog);
            QTest::mouseClick(dialog->cmdClear, Qt::LeftButton);
            clsRecordPageModel* model = dialog->jRecordSelector1->listModel();
            QTableView* list = dialog->jRecordSelector1->jRecordList1;
            for (qlonglong key : picked) {
                const int row = model->rowOfKey(key);
                ASSERT_GE(row, 0) << key;
                list->setFocus();
                list->setCurrentIndex(model->index(row, 0));
                QTest::keyClick(list, Qt::Key_Space);
            }
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window, "cmdDBRecordSelection"), Qt::LeftButton);
        summary = child<QLineEdit>(window, "txtSelectedRecords")->text();
        QTest::mouseClick(child<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_TRUE(result.printed);
    EXPECT_TRUE(result.modified);
    EXPECT_EQ(summary, QStringLiteral("4,13,21 of %1").arg(kCount));
    ASSERT_EQ(pdfPages(pdf), 3);
    const QTemporaryDir pictures;
    const Raster raster(pdf, 3, pictures.path());
    QStringList printed;
    for (int page = 1; page <= 3; ++page)
        printed << symbolsAt(raster.page(page), 0, 0, kFrontCode128, ZXing::BarcodeFormat::Code128);
    EXPECT_EQ(printed, (QStringList{QStringLiteral("4"), QStringLiteral("13"), QStringLiteral("21")}));
}

// Ok in "Select..." on the records already chosen leaves the design as it
// was; a record checked or cleared there is a change to save.
TEST_F(PrintJob, SelectMarksTheDesignChangedOnlyWhenTheChoiceChanged)
{
    constexpr int kCount = 5;
    database = makeCardholders(dir, kCount);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("m.pdf")));
    selectAll(*document, kCount);
    for (bool toggle : {false, true}) {
        SCOPED_TRACE(toggle);
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            whenShown("frmZDOSelectRecords", [&](QWidget* selection) {
                auto* dialog = qobject_cast<frmZDOSelectRecords*>(selection);
                ASSERT_TRUE(dialog);
                if (toggle) {
                    QTableView* list = dialog->jRecordSelector1->jRecordList1;
                    list->setFocus();
                    list->setCurrentIndex(dialog->jRecordSelector1->listModel()->index(0, 0));
                    QTest::keyClick(list, Qt::Key_Space);
                }
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(child<QPushButton>(window, "cmdDBRecordSelection"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_EQ(result.modified, toggle);
    }
}

// Select... offers only the records the document's filter keeps, the ones
// the job can print.
TEST_F(PrintJob, SelectOffersOnlyTheRecordsOfTheFilter)
{
    database = makeCardholders(dir, 30);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("f.pdf")));
    const auto session = document->getZDOSession();
    ASSERT_TRUE(session);
    const clsZDOFilter filter = recordTests::criteriaFilter({{QStringLiteral("ID"), 1, QStringLiteral("10")}});
    clsZDOSelectFilterChoice* choice = session->getCommand()->getSelectStatement()->getSelectFilterChoice();
    choice->setObject(&filter);
    choice->setFilterChoice(1);
    int32_t offered = -1;
    int outside = 0;
    bool openAfterEnter = false;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        whenShown("frmZDOSelectRecords", [&](QWidget* selection) {
            auto* dialog = qobject_cast<frmZDOSelectRecords*>(selection);
            ASSERT_TRUE(dialog);
            offered = dialog->jRecordSelector1->listModel()->rowCount();
            outside = dialog->jRecordSelector1->listModel()->rowOfKey(21);
            // Enter in the find box finds; the dialog stays.
            QLineEdit* find = dialog->jRecordSelector1->jDBFind1->txtFindWhat;
            find->setFocus();
            QTest::keyClicks(find, QStringLiteral("Holder"));
            QTest::keyClick(find, Qt::Key_Return);
            openAfterEnter = dialog->isVisible();
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window, "cmdDBRecordSelection"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(offered, 10);
    EXPECT_LT(outside, 0);
    EXPECT_TRUE(openAfterEnter);
}

// A filter that keeps no record still lets the user open Select... to change
// it; without a filter an empty table is refused with the no-records box,
// and a source whose rows cannot be had with the no-fields box.
TEST_F(PrintJob, SelectOpensOnAnEmptyFilteredSetButNotOnAnEmptyTableNorAGoneOne)
{
    database = makeCardholders(dir, 5);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("e.pdf")));
    const auto session = document->getZDOSession();
    ASSERT_TRUE(session);
    const clsZDOFilter filter = recordTests::criteriaFilter({{QStringLiteral("ID"), 1, QStringLiteral("0")}});
    clsZDOSelectFilterChoice* choice = session->getCommand()->getSelectStatement()->getSelectFilterChoice();
    choice->setObject(&filter);
    choice->setFilterChoice(1);
    ASSERT_TRUE(session->getCommand()->isFilterApplied());
    const auto pressSelect = [&](const std::shared_ptr<clsDocument>& shownDocument,
                                 const std::function<void()>& beforeSelect = {}) {
        bool opened = false;
        // Watches for the selection dialog only while this print dialog is up.
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* selection = qobject_cast<frmZDOSelectRecords*>(QApplication::activeModalWidget());
            if (!selection)
                return;
            watch.stop();
            opened = true;
            QTest::mouseClick(selection->cmdCancel, Qt::LeftButton);
        });
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            watch.start();
            if (beforeSelect)
                beforeSelect();
            QTest::mouseClick(child<QPushButton>(window, "cmdDBRecordSelection"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(shownDocument, nullptr);
        return opened;
    };
    EXPECT_TRUE(pressSelect(document));
    // The dialog says, once, that the filter keeps no record.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("No Records Present"));
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("There are no records present in the filtered table")))
        << shown()[0].text.toStdString();
    modMessageBox::recorder().clear();

    const QTemporaryDir emptyDir;
    const QString empty = makeCardholders(emptyDir, 0);
    const auto onEmpty = boundDocument(empty, kCard, false, dir.filePath(QStringLiteral("n.pdf")));
    ASSERT_FALSE(onEmpty->getZDOSession()->getCommand()->isFilterApplied());
    EXPECT_FALSE(pressSelect(onEmpty));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("No Records Present"));
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("There are no records present in the table"))) << shown()[0].text.toStdString();
    modMessageBox::recorder().clear();

    // The source's rows went away while the dialog was up: no fields to
    // list, said in their own words instead of an empty list.
    EXPECT_FALSE(pressSelect(document, [&] { ASSERT_TRUE(session->getRecordset()->closeRecordset()); }));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("No Fields Present"));
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("There are no fields present in the table SOURCE")))
        << shown()[0].text.toStdString();
}

// Print refuses a linked design it cannot print and says why, each time
// in its own words: a table without records, no record chosen, copies read
// from a column whose values are all 0. The dialog stays and prints nothing.
TEST_F(PrintJob, PrintSaysWhyItRefusesALinkedDesign)
{
    struct Case {
        const char* name;
        int records;
        bool chosen;
        bool zeroCopies;
        const char* title;
    };
    const Case cases[] = {
        {"no records", 0, false, false, "No Records Present"},
        {"none chosen", 3, false, false, "No Database Records Selected For Printing"},
        {"no copies", 3, true, true, "Quantity Values Are Zeros"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir folder;
        const QString cardholders = makeCardholders(folder, c.records);
        const QString pdf = folder.filePath(QStringLiteral("refused.pdf"));
        runOn(cardholders, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Qty INTEGER DEFAULT 0")});
        std::shared_ptr<clsDocument> document = boundDocument(cardholders, kCard, false, pdf);
        ASSERT_TRUE(document->isLinkedWithDB());
        if (c.chosen)
            selectAll(*document, c.records);
        if (c.zeroCopies) {
            clsZDOQuantity* quantity = document->getZDOSession()->getDBQuantity();
            quantity->setQuantityColumn(QStringLiteral("Qty"));
            quantity->setApplyToPrinting(true);
        }
        modMessageBox::recorder().clear();
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            ASSERT_EQ(window->objectName(), QStringLiteral("frmPrint"));
            QTest::mouseClick(child<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
            stayed = window->isVisible();
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_FALSE(result.printed);
        EXPECT_TRUE(stayed) << "the dialog closed";
        ASSERT_EQ(shown().size(), 1u) << "Print refused without a word";
        EXPECT_EQ(shown()[0].title.toStdString(), c.title);
        EXPECT_EQ(shown()[0].style, mb::OKOnly) << "an OK box without an icon";
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// A gradient fill prints right only as a bitmap: the dialog warns, and its
// fix, taken in the dialog or in its preview, switches the document's
// printer settings to the bitmap method; the warning then goes, and the
// fix does not tell again that the document's printer is not installed.
TEST_F(PrintJob, AGradientFillIsWarnedAboutAndFixedToTheBitmapMethod)
{
    for (const bool inPreview : {false, true}) {
        SCOPED_TRACE(inPreview ? "fixed in the preview" : "fixed in Print");
        modMessageBox::recorder().clear();
        auto document = std::make_shared<clsDocument>();
        setStock(*document, kCard);
        clsPrinterSettings::ofDocument(*document)->setPrinterName(QStringLiteral("Gone Card Printer"));
        clsRectangle rectangle;
        rectangle.getFillProperties().setFillStyle(1);
        addObject(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), 0, infDesignObject::otRectangle,
                  rectangle);
        bool warned = false;
        bool warnedAfterFix = true;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            warned = child<QWidget>(window, "fraPrintAsGraphics")->isVisible();
            const int heightWarned = window->height();
            if (inPreview) {
                whenShown("frmPreview", [&](QWidget* preview) {
                    QTest::mouseClick(child<jHyperLabel>(preview, "jHyperLabel_AutoFix")->fraHyperLabel,
                                      Qt::LeftButton);
                    whenShown("frmPreview", [](QWidget* preview) { QTest::keyClick(preview, Qt::Key_Escape); });
                });
                QTest::mouseClick(child<QPushButton>(window, "cmdPreview"), Qt::LeftButton);
            } else {
                QTest::mouseClick(child<jHyperLabel>(window, "jHyperLabel_AutoFix")->fraHyperLabel, Qt::LeftButton);
            }
            QApplication::processEvents();
            warnedAfterFix = child<QWidget>(window, "fraPrintAsGraphics")->isVisible();
            // The room of the warning goes with it: the buttons end the dialog.
            auto* buttons = child<QWidget>(window, "frameButtons");
            EXPECT_LT(window->height(), heightWarned);
            EXPECT_LE(window->height() - buttons->geometry().bottom(), 2 * buttons->height())
                << "blank room under the buttons";
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_TRUE(warned);
        EXPECT_FALSE(warnedAfterFix);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("Gone Card Printer"))) << shown()[0].text.toStdString();
        const auto settings = clsPrinterSettings::ofDocument(*document);
        EXPECT_TRUE(settings->getPrintAsGraphics());
        EXPECT_FALSE(settings->getPrintInverted());
    }
}

// The preview on its own: the page box takes only a page of the job, the
// zoom stops at its ends, and a page whose rendering the user cancels is
// shown as failed under its own number, never as the page before it.
TEST_F(PrintJob, PreviewPagesZoomAndACancelledPage)
{
    frmPreview window;
    jPrintPreview* control = previewSheet(window, 40);
    ASSERT_EQ(control->pageCount(), 5);
    ASSERT_FALSE(control->isPageFailed());
    EXPECT_LE(control->zoomPercent(), 100);

    auto* pageBox = window.findChild<QLineEdit*>(QStringLiteral("txtPageNumber"));
    ASSERT_TRUE(pageBox);
    const struct {
        const char* typed;
        int page;
    } typedPages[] = {{"0", 1}, {"9", 1}, {"3", 3}, {"", 3}};
    for (const auto& t : typedPages) {
        SCOPED_TRACE(t.typed);
        pageBox->selectAll();
        QTest::keyClicks(pageBox, QString::fromLatin1(t.typed));
        QTest::keyClick(pageBox, Qt::Key_Return);
        EXPECT_EQ(control->currentPage(), t.page);
        EXPECT_EQ(pageBox->text(), QString::number(t.page));
    }
    EXPECT_EQ(control->getStartRecord(), 17);
    EXPECT_EQ(control->getEndRecord(), 24);

    auto* zoomIn = window.findChild<QAction*>(QStringLiteral("actZoomIn"));
    auto* zoomOut = window.findChild<QAction*>(QStringLiteral("actZoomOut"));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(control->zoomPercent(), 200);
    EXPECT_FALSE(zoomIn->isEnabled());
    // Another zoom starts at the page's top left corner.
    window.show();
    QApplication::processEvents();
    auto* view = window.findChild<QScrollArea*>(QStringLiteral("scrPreview"));
    ASSERT_TRUE(view);
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setValue(bar->maximum());
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    zoomOut->trigger();
    EXPECT_EQ(control->zoomPercent(), 100);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    for (int i = 0; i < 10; ++i)
        zoomOut->trigger();
    EXPECT_EQ(control->zoomPercent(), 5);
    EXPECT_FALSE(zoomOut->isEnabled());

    const QImage page3 = control->pageImage();
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (auto* progress : window.findChildren<frmPrintProgress*>())
            if (progress->isVisible())
                progress->cmdCancel_Click();
    });
    cancel.start(0);
    window.findChild<QAction*>(QStringLiteral("actNext"))->trigger();
    cancel.stop();
    EXPECT_EQ(control->currentPage(), 4);
    EXPECT_TRUE(control->isPageFailed());
    EXPECT_TRUE(control->pageImage().isNull());
    EXPECT_FALSE(page3.isNull());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("RECORDS"))->text(),
              modL10::tr(QStringLiteral("This page could not be drawn.")));
}


// The Print dialog as the user meets it: the title names the document, the
// frames and buttons read as documented with Print the default, a million
// copies can be typed, and the record summary shows whole however long it is.
TEST_F(PrintJob, PrintDialogNamesTheDocumentTakesAMillionCopiesAndShowsTheSummaryWhole)
{
    database = makeCardholders(dir, 12);
    std::shared_ptr<clsDocument> document = boundDocument(database, kSheet, false, dir.filePath(QStringLiteral("m.pdf")));
    document->setCaption(QStringLiteral("Front desk badges"));
    document->getSessionRecordset()->getSelectionList()->clear();
    QString title, quantity, setup, preview, print, summary;
    bool printIsDefault = false;
    int summaryShownTo = -1;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        title = window->windowTitle();
        quantity = child<QGroupBox>(window, "fraQuantity")->title();
        setup = child<QPushButton>(window, "cmdPrintSetup")->text();
        preview = child<QPushButton>(window, "cmdPreview")->text();
        auto* printButton = child<QPushButton>(window, "cmdPrint");
        print = printButton->text();
        printIsDefault = printButton->isDefault();
        auto* box = child<QLineEdit>(window, "txtSelectedRecords");
        summary = box->text();
        box->home(false);
        summaryShownTo = box->cursorPositionAt(QPoint(box->width() - 2, box->height() / 2));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        auto* copies = child<QSpinBox>(window, "jSpinText_Copies");
        copies->setFocus();
        copies->selectAll();
        QTest::keyClicks(copies, QStringLiteral("1000000"));
        QTest::keyClick(copies, Qt::Key_Tab);
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(title, QStringLiteral("Print - Front desk badges"));
    EXPECT_EQ(quantity, QStringLiteral("Quantity"));
    EXPECT_EQ(setup, QStringLiteral("Se&tup..."));
    EXPECT_EQ(preview, QStringLiteral("&Preview"));
    EXPECT_EQ(print, QStringLiteral("Print"));
    EXPECT_TRUE(printIsDefault);
    EXPECT_EQ(summary, QStringLiteral("No database records are selected for printing."));
    EXPECT_EQ(summaryShownTo, summary.size()) << "the summary is cut off";
    EXPECT_TRUE(result.modified);
    EXPECT_EQ(clsPrintOptions::ofDocument(*document)->getCopies(), 1000000);
}

// A queue whose device address is long: the Print dialog shows the whole
// address, wrapped, instead of cutting it or widening past the screen.
TEST_F(PrintJob, PrintDialogShowsAQueuesLongAddressWhole)
{
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queueName = QStringLiteral("FrontDeskCards");
    const QString address = QStringLiteral(
        "socket://front-desk-card-printer-on-the-second-floor-of-the-east-building.example.invalid:9100");
    ASSERT_EQ(scheduler.addRawQueue(queueName, address),
              QString());
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    auto queue = std::make_shared<clsPrinter>(queueName);
    const auto settings = clsPrinterSettings::ofDocument(*document);
    settings->setPrinterName(queueName);
    settings->setPrinterObject(queue);
    QString shown;
    bool whole = false;
    int dialogWidth = 0;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        auto* port = child<QLabel>(window, "txtPrinterPort");
        shown = port->text().remove(QChar(0x200B));
        whole = port->heightForWidth(port->width()) <= port->height();
        dialogWidth = window->width();
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(shown, address);
    EXPECT_TRUE(whole) << "the address is cut off";
    EXPECT_LT(dialogWidth, QFontMetrics(QApplication::font()).horizontalAdvance(address));
}

// Print Preview opened with the Print dialog's Preview button: its title
// names the document, and its panels say which records the page prints,
// how the copies are counted, and whether the bitmap method is needed.
TEST_F(PrintJob, PreviewNamesTheDocumentAndItsPanelsSayWhatPrints)
{
    database = makeCardholders(dir, 20);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Qty INTEGER"),
                     QStringLiteral("UPDATE Cardholders SET Qty = 1")});
    struct Case {
        const char* what;
        bool linked;
        int copies;
        bool fromColumn;
        bool translucent;
        bool asBitmap;
        QString records;
        QString copiesText;
        bool graphics;
    } cases[] = {
        {"not linked, 3 copies", false, 3, false, false, false, QString(), QStringLiteral("total copies = 3"), false},
        {"2 copies of each record", true, 2, false, false, false, QStringLiteral("Record: 1 to 4"),
         QStringLiteral("2 copies/record"), false},
        {"copies from a column", true, 1, true, false, false, QStringLiteral("Record: 1 to 8"),
         QStringLiteral("copies read from 'Qty'"), false},
        {"a translucent layer", false, 1, false, true, false, QString(), QStringLiteral("total copies = 1"), true},
        {"a translucent layer printed as a bitmap", false, 1, false, true, true, QString(),
         QStringLiteral("total copies = 1"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<clsDocument> document =
            c.linked ? boundDocument(database, kSheet, false, dir.filePath(QStringLiteral("p.pdf")))
                     : std::make_shared<clsDocument>();
        if (!c.linked)
            setStock(*document, kSheet);
        else
            selectAll(*document, 20);
        document->setCaption(QStringLiteral("Visitors"));
        clsPrintOptions::ofDocument(*document)->setCopies(c.copies);
        if (c.fromColumn) {
            const auto session = document->getZDOSession();
            session->getDBQuantity()->setQuantityColumn(QStringLiteral("Qty"));
            session->getDBQuantity()->setApplyToPrinting(true);
        }
        if (c.translucent)
            clsCollDesigns::ofDocument(*document)
                ->getCurrentDesign()
                ->getLayers(DesignSide::front)
                ->getLayerItem(1)
                ->setOpacity(50);
        clsPrinterSettings::ofDocument(*document)->setPrintAsGraphics(c.asBitmap);
        QString title, records, copies, grayBox;
        bool graphics = false;
        bool strip = false;
        bool graphicsAfterFix = false;
        bool stripAfterFix = false;
        bool statusShown = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            whenShown("frmPreview", [&](QWidget* window) {
                title = window->windowTitle();
                statusShown = child<QStatusBar>(window, "StatusBar1")->isVisible();
                records = child<QLabel>(window, "RECORDS")->text();
                copies = child<QLabel>(window, "COPIES")->text();
                grayBox = child<QLabel>(window, "GRAY BOX")->text();
                graphics = child<QLabel>(window, "GRAPHICS")->isVisible();
                strip = child<QWidget>(window, "fraPrintAsGraphics")->isVisible();
                if (strip) {
                    // The preview's own fix: the panel and the strip go.
                    QTest::mouseClick(child<jHyperLabel>(window, "jHyperLabel_AutoFix")->fraHyperLabel,
                                      Qt::LeftButton);
                    graphicsAfterFix = child<QLabel>(window, "GRAPHICS")->isVisible();
                    stripAfterFix = child<QWidget>(window, "fraPrintAsGraphics")->isVisible();
                }
                QTest::keyClick(window, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(dialog, "cmdPreview"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
        });
        const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_TRUE(result.previewed);
        EXPECT_EQ(title, QStringLiteral("Print Preview - Visitors"));
        EXPECT_TRUE(statusShown);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(copies, c.copiesText);
        EXPECT_EQ(grayBox, QStringLiteral("Gray dotted box marks the printable area"));
        EXPECT_EQ(graphics, c.graphics);
        EXPECT_EQ(strip, c.graphics);
        EXPECT_FALSE(graphicsAfterFix);
        EXPECT_FALSE(stripAfterFix);
        EXPECT_EQ(clsPrinterSettings::ofDocument(*document)->getPrintAsGraphics(),
                  c.asBitmap || c.graphics);
    }
}

// The preview's keys, whichever of its controls has the focus: Ctrl with
// Page Down, "=" or the keypad's "+" zooms in, Ctrl with Page Up or "-"
// zooms out, other modifiers do nothing, Enter in the page box goes to the
// page typed and the window stays, and Escape closes it.
TEST_F(PrintJob, PreviewZoomsOnCtrlKeysGoesToThePageTypedOnEnterAndClosesOnEscape)
{
    frmPreview window;
    jPrintPreview* control = previewSheet(window, 40);
    window.show();
    auto* pageBox = window.findChild<QLineEdit*>(QStringLiteral("txtPageNumber"));
    ASSERT_TRUE(pageBox);
    pageBox->setFocus();
    const struct {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } cases[] = {
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 1},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, -1},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 1},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, -1},
        {"Ctrl+keypad +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1},
        {"Shift+Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {"Alt+Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier | Qt::AltModifier, 0},
        {"+ alone", Qt::Key_Plus, Qt::NoModifier, 0},
    };
    const auto index = [&] {
        const auto* at = std::find(std::begin(jPrintPreview::kZooms), std::end(jPrintPreview::kZooms),
                                   control->zoomPercent());
        return static_cast<int>(at - std::begin(jPrintPreview::kZooms));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        const int before = index();
        QTest::keyClick(pageBox, c.key, c.modifiers);
        EXPECT_EQ(index(), before + c.step);
    }
    // Enter in the page box goes to the page typed; the window stays.
    pageBox->selectAll();
    QTest::keyClicks(pageBox, QStringLiteral("3"));
    QTest::keyClick(pageBox, Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(control->currentPage(), 3);
    QTest::keyClick(pageBox, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// The page is drawn at the screen's resolution: at 100 % the preview shows
// it pixel for pixel, at 50 % each pixel is the average of a 2 by 2 square
// of it, and at 75 % it is scaled smoothly to its share.
TEST_F(PrintJob, PreviewShowsThePageAsDrawnAtFullSizeAndAveragedWhenSmaller)
{
    frmPreview window;
    jPrintPreview* control = previewSheet(window, 8);
    ASSERT_FALSE(control->isPageFailed());
    const QImage page = control->pageImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(page.width(), std::lround(8.5 * control->logicalDpiX()));
    // The dotted light-grey box of the printable area runs along the page's
    // top edge inside the paper's margins.
    int grey = 0;
    for (int y = 0; y < page.height() / 20; ++y)
        for (int x = page.width() / 4; x < page.width() * 3 / 4; ++x)
            grey += page.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0) ? 1 : 0;
    EXPECT_GT(grey, page.width() / 8) << "no printable-area box";
    auto* zoom = window.findChild<QComboBox*>(QStringLiteral("cboPercent"));
    auto* picture = window.findChild<QLabel*>(QStringLiteral("picPreview"));
    ASSERT_TRUE(zoom && picture);
    const auto shown = [&](int percent) {
        zoom->setCurrentIndex(zoom->findData(percent));
        return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(100), page);

    const QImage half = shown(50);
    ASSERT_EQ(half.size(), page.size() / 2);
    int largest = 0;
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x)
            for (int shift : {0, 8, 16}) {
                int sum = 0;
                for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    sum += int((page.pixel(2 * x + d.x(), 2 * y + d.y()) >> shift) & 0xFF);
                largest = std::max(largest, std::abs(int((half.pixel(x, y) >> shift) & 0xFF) - (sum + 2) / 4));
            }
    EXPECT_EQ(largest, 0);

    const QSize threeQuarters(std::lround(page.width() * 0.75), std::lround(page.height() * 0.75));
    EXPECT_EQ(shown(75), page.scaled(threeQuarters, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}


// On a printer whose Letter sheet keeps 250 mils at its sides and 500 at
// the top and bottom unprinted, the preview's dotted box of the printable
// area lies 250 from the left and 500 from the top of an upright page, and
// turns with a landscape page: 500 from its left, 250 from its top.
TEST_F(PrintJob, PreviewsPrintableAreaBoxTurnsWithALandscapePage)
{
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("OfficeSheets");
    ASSERT_EQ(scheduler.addPpdQueue(queue, QStringLiteral("socket://office-printer.example.invalid:9100"),
                                    printTest::letterAndA4Ppd(QStringLiteral("Quillory Office Printer"))),
              QString());
    struct Case {
        const char* name;
        double pageWidth, pageHeight;
        int32_t orientation;
        double left, top;
    };
    const Case cases[] = {{"portrait", 8500, 11000, 1, 250, 500}, {"landscape", 11000, 8500, 2, 500, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One label far from the box.
        auto document = std::make_shared<clsDocument>();
        setStock(*document, {c.pageWidth, c.pageHeight, 1, 1, 2000, 1000, 4000, 4000, 0, 0});
        document->getPageSettings()->getTemplateInfo()->setPageOrientation(c.orientation);
        const auto settings = clsPrinterSettings::ofDocument(*document);
        settings->setPrinterName(queue);
        settings->synchronizeWithPrinter();
        ASSERT_EQ(settings->getPrinterName(), queue);
        frmPreview window;
        window.setDocument(document);
        jPrintPreview* control = window.preview();
        ASSERT_FALSE(control->isPageFailed());
        const QImage page = control->pageImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        const double perMil = page.width() / c.pageWidth;
        // Light grey pixels of a column (a row) near a distance from the
        // page's left (top) edge, along 1000 to 3000 mils of it.
        const auto greyAt = [&](double mils, bool column) {
            int grey = 0;
            const int at = static_cast<int>(std::lround(mils * perMil));
            for (int d = -1; d <= 1; ++d)
                for (int along = std::lround(1000 * perMil); along < std::lround(3000 * perMil); ++along) {
                    const QPoint p = column ? QPoint(at + d, along) : QPoint(along, at + d);
                    grey += page.valid(p) && page.pixel(p) == qRgb(0xC0, 0xC0, 0xC0) ? 1 : 0;
                }
            return grey;
        };
        const int line = static_cast<int>(2000 * perMil / 4);
        EXPECT_GT(greyAt(c.left, true), line) << "no box edge at the printable area's left";
        EXPECT_GT(greyAt(c.top, false), line) << "no box edge at the printable area's top";
        EXPECT_LT(greyAt(c.top, true), line) << "a box edge at the sheet's other margin";
        EXPECT_LT(greyAt(c.left, false), line) << "a box edge at the sheet's other margin";
    }
}


namespace {

// The child of the test below: opens the saved document, binds it to the PDF
// printer and prints every record, saying "printing" just before the job.
constexpr const char* kChildDocument = "QUILLORY_TEST_PRINT_DOCUMENT";
constexpr const char* kChildPdf = "QUILLORY_TEST_PRINT_PDF";
constexpr const char* kChildWaits = "QUILLORY_TEST_PRINT_WAITS";

// Saves to `kvq` a card design bound to a new file of `cards` cardholders
// that prints to `pdf` and counts each card printed in its record's Cards
// column; answers the file.
QString saveCountingDesign(const QTemporaryDir& dir, int cards, const QString& kvq, const QString& pdf)
{
    const QString database = makeCardholders(dir, cards);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Cards INTEGER DEFAULT 0")});
    auto document = boundDocument(database, kCard, false, pdf);
    countCards(*document);
    EXPECT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    return database;
}


} // namespace

TEST_F(PrintJob, DISABLED_PrintsTheSavedDocumentItIsGiven)
{
    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDocumentFile::openDocument(*document, qEnvironmentVariable(kChildDocument)));
    const auto session = document->getZDOSession();
    ASSERT_TRUE(session && session->synchronize(true)) << session->peekErrorMessage().toStdString();
    printToPdf(*document, qEnvironmentVariable(kChildPdf));
    selectAll(*document, 200);
    // Told to, the child waits for a line before its job, so that two
    // children can both have the document open before either prints.
    if (qEnvironmentVariableIsSet(kChildWaits)) {
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        char line[16];
        ASSERT_NE(std::fgets(line, sizeof line, stdin), nullptr);
    }
    std::fputs("printing\n", stdout);
    std::fflush(stdout);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 9999, PrintSide::front, false, 300, false, false));
}

// Jobs of 200 cards are killed at random points, then printed again: the
// numbers a job took are in the document's file before its PDF is in place,
// so no serial number is ever printed twice, and a killed job never leaves
// a cut PDF over the one before it.
TEST_F(PrintJob, JobsKilledAtRandomNeverPrintASerialNumberTwiceNorLeaveACutPdf)
{
    constexpr int kCards = 200;
    constexpr int kKills = 12;
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    database = saveCountingDesign(dir, kCards, kvq, pdf);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildDocument), kvq);
    env.insert(QString::fromLatin1(kChildPdf), pdf);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<int> printed;
    int jobsKept = 0;
    QByteArray lastPdf;
    // Runs one child; kills it `killAfterMs` after its job began (never when
    // negative). Answers how long the job ran.
    const auto runChild = [&](int killAfterMs) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PrintJob.DISABLED_PrintsTheSavedDocumentItIsGiven"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        QByteArray out;
        while (!out.contains("printing") && child.waitForReadyRead(60000))
            out += child.readAllStandardOutput();
        EXPECT_TRUE(out.contains("printing")) << out.toStdString() << child.readAllStandardError().toStdString();
        QElapsedTimer timer;
        timer.start();
        if (killAfterMs >= 0 && !child.waitForFinished(killAfterMs))
            child.kill();
        child.waitForFinished(120000);
        const qint64 ran = timer.elapsed();
        if (killAfterMs < 0) {
            EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child.exitCode(), 0) << (out + child.readAllStandardOutput()).toStdString();
        }
        const QByteArray now = fileBytes(pdf);
        if (!now.isEmpty() && now != lastPdf) {
            EXPECT_EQ(pdfPages(pdf), kCards) << "a cut PDF after a job killed at " << killAfterMs << " ms";
            const std::vector<int> serials = serialsIn(pdf);
            printed.insert(printed.end(), serials.begin(), serials.end());
            lastPdf = now;
            ++jobsKept;
        }
        return ran;
    };

    const qint64 jobTime = std::max<qint64>(runChild(-1), 200);
    std::vector<int> kills;
    for (int i = 0; i < kKills; ++i) {
        kills.push_back(static_cast<int>(QRandomGenerator::global()->bounded(jobTime + jobTime / 5)));
        runChild(kills.back());
    }
    runChild(-1);

    SCOPED_TRACE(::testing::Message() << "job " << jobTime << " ms, killed at "
                                      << QStringList([&] {
                                             QStringList l;
                                             for (int k : kills)
                                                 l << QString::number(k);
                                             return l;
                                         }()).join(QStringLiteral(", ")).toStdString());
    EXPECT_GE(jobsKept, 2);
    EXPECT_EQ(static_cast<int>(printed.size()), jobsKept * kCards);
    std::set<int> distinct(printed.begin(), printed.end());
    EXPECT_EQ(distinct.size(), printed.size()) << "a serial number was printed twice";
    // No part file of a killed job is left under the PDF's name, nor beside
    // it: the last job removed what the killed ones left.
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        EXPECT_EQ(name, QStringLiteral("cards.pdf"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
    // Every job counts its cards at once, and only once its PDF is in
    // place: every record has the same count, at least that of the jobs
    // that ran to their end and at most that of the PDFs kept.
    const auto counts = rowsOf(QStringLiteral("Data Source=") + database,
                               QStringLiteral("SELECT MIN(Cards), MAX(Cards), COUNT(*) FROM Cardholders"));
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0].value(0).toInt(), counts[0].value(1).toInt()) << "a job counted some of its cards";
    EXPECT_GE(counts[0].value(0).toInt(), 2);
    EXPECT_LE(counts[0].value(1).toInt(), jobsKept) << "a job counted cards that were never printed";
    EXPECT_EQ(counts[0].value(2).toInt(), kCards);
}

// A program killed while it committed the counts of its printed cards
// leaves its rollback journal beside the cardholder file. A saved design
// reads its records through a connection that may not write the file: it
// opens the file restored, prints every card, and the counts that were
// never committed are gone.
TEST_F(PrintJob, ASavedDesignPrintsAllItsRecordsAfterAJobWasKilledInItsCommit)
{
    constexpr int kCards = 20;
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    database = saveCountingDesign(dir, kCards, kvq, pdf);
    // A process that dies in its transaction, its changes spilled into the
    // file and the pages they replaced in the journal.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("killedWriter"));
            db.setDatabaseName(database);
            QSqlQuery q(db);
            ok = db.open() && q.exec(QStringLiteral("PRAGMA cache_size = 1")) && q.exec(QStringLiteral("BEGIN"))
                && q.exec(QStringLiteral("UPDATE Cardholders SET Cards = Cards + 100, Photo = zeroblob(4096)"));
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(QFileInfo(database + QStringLiteral("-journal")).size(), 0);

    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDocumentFile::openDocument(*document, kvq));
    const auto session = document->getZDOSession();
    ASSERT_TRUE(session && session->synchronize(true));
    ASSERT_TRUE(document->getSessionRecordset()->isRecordsetOpen()) << session->peekErrorMessage().toStdString();
    printToPdf(*document, pdf);
    selectAll(*document, kCards);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 9999, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(pdfPages(pdf), kCards);
    const auto counts = rowsOf(QStringLiteral("Data Source=") + database,
                               QStringLiteral("SELECT MIN(Cards), MAX(Cards) FROM Cardholders"));
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0].value(0).toInt(), 1);
    EXPECT_EQ(counts[0].value(1).toInt(), 1);
}

// A design whose records cannot be read (the file holds no table any more)
// is not printed: the job fails with the reason, and no card without its
// data is printed in place of the records.
TEST_F(PrintJob, ADesignWhoseRecordsCannotBeReadIsNotPrinted)
{
    database = makeCardholders(dir, 5);
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    {
        auto document = boundDocument(database, kCard, false, pdf);
        ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    }
    runOn(database, {QStringLiteral("DROP TABLE Cardholders")});
    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDocumentFile::openDocument(*document, kvq));
    ASSERT_TRUE(document->getZDOSession());
    document->getZDOSession()->synchronize(true);
    printToPdf(*document, pdf);
    ASSERT_FALSE(document->getSessionRecordset() && document->getSessionRecordset()->isRecordsetOpen());
    const size_t before = shown().size();
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(document, 1, 9999, PrintSide::front, false, 300, false, false));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_EQ(shown().size(), before + 1);
    EXPECT_TRUE(shown().back().text.startsWith(QStringLiteral("The print job failed: "))) << shown().back().text.toStdString();
}

// Two stations print the same saved design at once, each having opened it
// before the other printed: every job takes its own numbers, so no serial
// number is on both stations' cards.
TEST_F(PrintJob, TwoStationsPrintingOneDesignAtOnceNeverPrintASerialNumberTwice)
{
    constexpr int kCards = 200;
    constexpr int kRounds = 2;
    database = makeCardholders(dir, kCards);
    const QString kvq = dir.filePath(QStringLiteral("shared.kvq"));
    {
        auto document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("unused.pdf")));
        ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    }
    std::vector<int> printed;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> stations;
        QStringList pdfs;
        for (int station = 0; station < 2; ++station) {
            pdfs << dir.filePath(QStringLiteral("station%1-%2.pdf").arg(station).arg(round));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChildDocument), kvq);
            env.insert(QString::fromLatin1(kChildPdf), pdfs.last());
            env.insert(QString::fromLatin1(kChildWaits), QStringLiteral("1"));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            auto child = std::make_unique<QProcess>();
            child->setProcessEnvironment(env);
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=PrintJob.DISABLED_PrintsTheSavedDocumentItIsGiven"),
                          QStringLiteral("--gtest_also_run_disabled_tests")});
            stations.push_back(std::move(child));
        }
        // Both have the design open before either job begins.
        for (auto& child : stations) {
            QByteArray out;
            while (!out.contains("ready") && child->waitForReadyRead(120000))
                out += child->readAllStandardOutput();
            ASSERT_TRUE(out.contains("ready")) << out.toStdString() << child->readAllStandardError().toStdString();
        }
        for (auto& child : stations)
            child->write("go\n");
        for (auto& child : stations) {
            ASSERT_TRUE(child->waitForFinished(300000));
            EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
        }
        for (const QString& pdf : pdfs) {
            const std::vector<int> serials = serialsIn(pdf);
            EXPECT_EQ(static_cast<int>(serials.size()), kCards) << pdf.toStdString();
            printed.insert(printed.end(), serials.begin(), serials.end());
        }
    }
    const std::set<int> distinct(printed.begin(), printed.end());
    EXPECT_EQ(distinct.size(), printed.size()) << printed.size() - distinct.size() << " serial numbers printed twice";
    // Jobs that ran to their end skip no number.
    ASSERT_FALSE(distinct.empty());
    EXPECT_EQ(*distinct.begin(), 5001);
    EXPECT_EQ(*distinct.rbegin(), 5000 + 2 * kRounds * kCards);
}

namespace {

// Stops the PostgreSQL server when the job reaches a label, and lets the
// job go on.
class ServerGoesAway : public infPrintProgress {
public:
    ServerGoesAway(TempPostgres& server, int32_t label) : m_server(server), m_label(label) {}
    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide, CollLayersPtr&, bool& cancelCurrentJob,
                                 bool&) override
    {
        cancelCurrentJob = false;
        if (context.getPrintContext().getLabelCounter().getNowPrinting() == m_label)
            m_server.stop();
        return false;
    }

private:
    TempPostgres& m_server;
    int32_t m_label;
};

} // namespace

// The cardholder server stops in the middle of a database-bound job: the job
// stops with the engine's error, no PDF is written and no blank card is
// printed.
TEST_F(PrintJob, ALostDatabaseConnectionStopsTheJobWithItsError)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    constexpr int kCards = 1500;
    {
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(server.connectionString())) << c->lastError().toStdString();
        ado::Command create(c, QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" INTEGER PRIMARY KEY, "
                                              "\"First\" TEXT, \"Last\" TEXT, \"Photo\" BYTEA)"));
        ASSERT_TRUE(create.execute()) << create.lastError().toStdString();
        ado::Command fill(c, QStringLiteral("INSERT INTO \"Cardholders\" SELECT g, 'Ann' || g, 'Lee' || (g * 7), "
                                            "decode('%1', 'hex') FROM generate_series(1, %2) g")
                                 .arg(QString::fromLatin1(photoBytes(0).toHex()))
                                 .arg(kCards));
        ASSERT_TRUE(fill.execute()) << fill.lastError().toStdString();
    }
    const ApprovingPromptWhileAlive approving;
    const QString pdf = dir.filePath(QStringLiteral("lost.pdf"));
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    const auto session = document->getZDOSession();
    session->getAddress()->setDBType(10);
    session->getAddress()->setConnectionSettings(server.connectionString());
    session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
    design(*document, false, kByLabel, QStringLiteral("5001"));
    printToPdf(*document, pdf);
    selectAll(*document, kCards);

    ServerGoesAway progress(server, 700);
    clsPrintEngine engine;
    engine.setProgress(&progress);
    EXPECT_FALSE(engine.printPages(document, 1, 9999, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_FALSE(shown().empty());
    EXPECT_TRUE(shown().back().text.contains(QStringLiteral("could not be read"))) << shown().back().text.toStdString();
    EXPECT_FALSE(session->peekErrorMessage().isEmpty());
    // The serial numbers did not move past cards that were never printed.
    clsPrintEngine again;
    EXPECT_FALSE(again.printPages(document, 1, 9999, PrintSide::front, false, 300, false, false));
    EXPECT_FALSE(document->getNeedToSave());
}

// The Print dialog says what the job prints: "(Filtered)" only while a
// filter keeps some records out (a sort, or a filter without conditions,
// keeps them all), and a range of pages given out of all there are (the
// count of all of them stands beside the range).
TEST_F(PrintJob, TheRecordSummaryAndPageCountSayWhatPrints)
{
    database = makeCardholders(dir, 30);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("s.pdf")));
    const auto session = document->getZDOSession();
    ASSERT_TRUE(session);
    clsZDOSelectStatement* statement = session->getCommand()->getSelectStatement();
    struct Case {
        const char* what;
        std::function<void()> set;
        QString summary;
        int32_t pages;
    };
    const Case cases[] = {
        {"a sort only",
         [&] {
             statement->getSelectSortChoice()->setSortChoice(1);
             statement->getSelectSortChoice()->getSortObject()->setOption(2);
             statement->getSelectSortChoice()->getSortObject()->setCustomSQL(QStringLiteral(" [ID] DESC"));
         },
         QStringLiteral("1-30 of 30"), 30},
        {"a filter without conditions",
         [&] {
             const clsZDOFilter none = recordTests::criteriaFilter({});
             statement->getSelectFilterChoice()->setObject(&none);
             statement->getSelectFilterChoice()->setFilterChoice(1);
         },
         QStringLiteral("1-30 of 30"), 30},
        {"a filter",
         [&] {
             const clsZDOFilter some = recordTests::criteriaFilter({{QStringLiteral("ID"), 1, QStringLiteral("10")}});
             statement->getSelectFilterChoice()->setObject(&some);
             statement->getSelectFilterChoice()->setFilterChoice(1);
         },
         QStringLiteral("1-10 of 10 (Filtered)"), 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.set();
        ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        selectAll(*document, session->getRecordset()->getRecordCount());
        QString summary, allPages, rangePages;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            summary = child<QLineEdit>(window, "txtSelectedRecords")->text();
            allPages = child<QLabel>(window, "lblPages")->text();
            child<QCheckBox>(window, "chkAllPages")->click();
            auto* first = child<QSpinBox>(window, "jSpinText_StartPage");
            auto* last = child<QSpinBox>(window, "jSpinText_EndPage");
            first->setValue(2);
            last->setValue(4);
            rangePages = child<QLabel>(window, "lblPages")->text();
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_EQ(summary, k.summary);
        EXPECT_EQ(allPages, QString::number(k.pages));
        EXPECT_EQ(rangePages, QString::number(k.pages));
    }
}

// Print Options' copies page: a linked document reads its copies from a
// field when asked (the box and the sheet picture then stand aside), one
// without records has copies only; OK stores the choice, and the start
// cell and printing order show only where a sheet has them (without them
// the copies frame stays its own height at the top).
TEST_F(PrintJob, PrintOptionsReadCopiesFromAFieldOnlyForALinkedDocument)
{
    database = makeCardholders(dir, 6);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Qty INTEGER"),
                     QStringLiteral("UPDATE Cardholders SET Qty = 2")});
    struct Case {
        const char* what;
        bool linked;
        const Stock* stock;
        bool startShown, orderShown;
    };
    const Case cases[] = {
        {"a linked sheet", true, &kSheet, true, true},
        {"an unlinked card", false, &kCard, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::shared_ptr<clsDocument> document;
        if (k.linked) {
            document = boundDocument(database, *k.stock, false, dir.filePath(QStringLiteral("o.pdf")));
        } else {
            document = std::make_shared<clsDocument>();
            setStock(*document, *k.stock);
        }
        const auto session = document->getZDOSession();
        ASSERT_TRUE(session);
        session->getDBQuantity()->setApplyToPrinting(!k.linked);
        frmPrintOptions dialog;
        dialog.setDocument(document, 1);
        dialog.show();
        auto* fromField = child<QRadioButton>(&dialog, "optDBQuantity");
        auto* copies = child<QSpinBox>(&dialog, "jSpinText_Copies");
        EXPECT_EQ(fromField->isVisible(), k.linked);
        EXPECT_EQ(child<QLabel>(&dialog, "lblNumerOfCopies")->isVisible(), !k.linked);
        EXPECT_EQ(dialog.cellSelector()->isEnabled(), !k.linked);
        EXPECT_EQ(child<QWidget>(&dialog, "fraStartPosition")->isVisible(), k.startShown);
        EXPECT_EQ(child<QWidget>(&dialog, "fraPrintingOrder")->isVisible(), k.orderShown);
        // Alone on its page the copies frame keeps its own height.
        if (!k.startShown) {
            QApplication::processEvents();
            auto* copiesFrame = child<QWidget>(&dialog, "fraNumOfCopies");
            EXPECT_EQ(copiesFrame->height(), copiesFrame->sizeHint().height());
        }
        if (k.linked) {
            QTest::mouseClick(fromField, Qt::LeftButton, Qt::NoModifier, QPoint(5, fromField->height() / 2));
            EXPECT_FALSE(copies->isEnabled());
            auto* column = child<QComboBox>(&dialog, "cboQuantityField");
            EXPECT_TRUE(column->isEnabled());
            column->setCurrentIndex(column->findText(QStringLiteral("Qty")));
        }
        QTest::mouseClick(child<QPushButton>(&dialog, "cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(dialog.getExitStatus());
        EXPECT_EQ(session->getDBQuantity()->getApplyToPrinting(), k.linked);
        if (k.linked) {
            EXPECT_EQ(session->getDBQuantity()->getQuantityColumn(), QStringLiteral("Qty"));
        }
    }
}

// In Print, the sheet's Options... choose to read the copies from a field:
// back in Print the page count is that of the field's quantities, read
// from the records then, not of the copies before.
TEST_F(PrintJob, CopiesReadFromAFieldInPrintsOptionsCountThePages)
{
    database = makeCardholders(dir, 6);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Qty INTEGER"),
                     QStringLiteral("UPDATE Cardholders SET Qty = 3")});
    std::shared_ptr<clsDocument> document = boundDocument(database, kSheet, false, dir.filePath(QStringLiteral("q.pdf")));
    selectAll(*document, 6);
    QString before, after;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        before = child<QLabel>(window, "lblPages")->text();
        whenShown("frmPrintOptions", [&](QWidget* options) {
            auto* fromField = child<QRadioButton>(options, "optDBQuantity");
            QTest::mouseClick(fromField, Qt::LeftButton, Qt::NoModifier, QPoint(5, fromField->height() / 2));
            auto* column = child<QComboBox>(options, "cboQuantityField");
            column->setCurrentIndex(column->findText(QStringLiteral("Qty")));
            QTest::mouseClick(child<QPushButton>(options, "cmdOK"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window, "cmdNumberOfCopies"), Qt::LeftButton);
        after = child<QLabel>(window, "lblPages")->text();
        EXPECT_TRUE(child<QRadioButton>(window, "optDBQuantity")->isChecked());
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(before, QStringLiteral("1"));
    // 6 records of 3 labels on sheets of 8.
    EXPECT_EQ(after, QStringLiteral("3"));
}

// A printing order stored as neither across (0) nor down (1) shows as down
// then across in Print's Options..., and OK stores it as down (1).
TEST_F(PrintJob, AnUnknownPrintingOrderShowsAndIsStoredAsDownThenAcross)
{
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kSheet);
    clsPrintOptions::ofDocument(*document)->setPrintDirection(2);
    int shownOrder = -1;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        whenShown("frmPrintOptions", [&](QWidget* options) {
            shownOrder = child<QComboBox>(options, "cboPrintingOrder")->currentIndex();
            QTest::mouseClick(child<QPushButton>(options, "cmdOK"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(window, "cmdNumberOfCopies"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(shownOrder, 1);
    EXPECT_EQ(clsPrintOptions::ofDocument(*document)->getPrintDirection(), 1);
}

// Print Options on a sheet for a document without records: the sheet's
// picture highlights the cells the copies fill from the start cell (cut at
// the sheet's last cell) as it opens, and a drag over cells 3 to 7 makes
// cell 3 the start and 5 the copies.
TEST_F(PrintJob, PrintOptionsSheetShowsTheCellsTheCopiesFillAndADragPicksThem)
{
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kSheet);
    clsPrintOptions::ofDocument(*document)->setStartPrintingAt(6);
    clsPrintOptions::ofDocument(*document)->setCopies(5);
    frmPrintOptions dialog;
    dialog.setDocument(document, 1);
    dialog.show();
    jPageCellSelector* selector = dialog.cellSelector();
    EXPECT_EQ(selector->firstSelectedCell(), 6);
    EXPECT_EQ(selector->lastSelectedCell(), 8);
    // The middle of a cell (row and column from 0) on the picture.
    QLabel* picture = selector->picture();
    ASSERT_GT(picture->width(), 0);
    const auto at = [&](int row, int column) {
        const double x = kSheet.leftMargin + column * (kSheet.labelWidth + kSheet.columnGap) + kSheet.labelWidth / 2;
        const double y = kSheet.topMargin + row * (kSheet.labelHeight + kSheet.rowGap) + kSheet.labelHeight / 2;
        return QPoint(int(x * picture->width() / (kSheet.pageWidth + 200)),
                      int(y * picture->height() / (kSheet.pageHeight + 200)));
    };
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, at(1, 0));
    QMouseEvent move(QEvent::MouseMove, at(3, 0), picture->mapToGlobal(at(3, 0)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, at(3, 0));
    EXPECT_EQ(child<QSpinBox>(&dialog, "jSpinText_StartPrintingAt")->value(), 3);
    EXPECT_EQ(child<QSpinBox>(&dialog, "jSpinText_Copies")->value(), 5);
    EXPECT_EQ(selector->firstSelectedCell(), 3);
    EXPECT_EQ(selector->lastSelectedCell(), 7);
    // Greyed (as for a document printed per record), the picture picks nothing.
    selector->setEnabled(false);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, at(0, 1));
    selector->setEnabled(true);
    EXPECT_EQ(child<QSpinBox>(&dialog, "jSpinText_StartPrintingAt")->value(), 3);
    EXPECT_EQ(child<QSpinBox>(&dialog, "jSpinText_Copies")->value(), 5);
    QTest::mouseClick(child<QPushButton>(&dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(clsPrintOptions::ofDocument(*document)->getStartPrintingAt(), 3);
    EXPECT_EQ(clsPrintOptions::ofDocument(*document)->getCopies(), 5);
}

// The Print dialog names the printer's family; a type of none of the
// families the program drives (8 is the one given with no printer) reads
// as the system's ordinary printer, never as an empty line.
TEST_F(PrintJob, PrintDialogNamesThePrintersTypeForEveryCode)
{
    const struct {
        int32_t code;
        const char* shown;
    } cases[] = {{11, "Nisca Card Printer"}, {7, "Zebra / Eltron ZPL2 Thermal Printer"},
                 {9, "CUPS Printer"},        {-1, "CUPS Printer"},
                 {8, "CUPS Printer"},        {13, "CUPS Printer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto document = std::make_shared<clsDocument>();
        setStock(*document, kCard);
        // Its own printer is installed: the stored type is kept.
        const auto settings = clsPrinterSettings::ofDocument(*document);
        settings->setPrinterName(modKVH::kvhGetDefaultPrinterName());
        settings->setPrinterType(c.code);
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            shown = child<QLabel>(window, "txtPrinterType")->text();
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
}

// A record's own JPEG photo in the 1000 x 1250 mil box (600 x 750 pixels
// on the PDF printer): a file no larger than its drawn pixels encoded again
// goes into the PDF as it is, byte for byte, at its own 600 x 800 pixels,
// and a photo that comes back on another card goes in once; a camera-sized
// file (3200 x 4000 of noise) is decoded by the decoder's own reduction at
// the size it is drawn, never smaller (800 x 1000), and encoded again. Every
// cross-reference entry of the rewritten PDF points at its object, and
// poppler reads each card's photo colour and text.
TEST_F(PrintJob, ARecordsPhotoReachesThePdfAsItsFileOrAtTheSizeItIsDrawn)
{
    constexpr int kCards = 4;
    database = dir.filePath(QStringLiteral("photos.db"));
    const auto jpegOf = [](const QImage& image, int quality) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        return jpeg;
    };
    std::vector<QByteArray> files;
    for (int id = 1; id <= 2; ++id) {
        QImage photo(600, 800, QImage::Format_RGB32);
        photo.fill(photoColour(id));
        files.push_back(jpegOf(photo, 90));
    }
    QImage camera(3200, 4000, QImage::Format_RGB32);
    uint32_t seed = 7;
    for (int y = 0; y < camera.height(); ++y)
        for (int x = 0; x < camera.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            camera.setPixel(x, y, qRgb(seed >> 24, (seed >> 16) & 0xFF, (seed >> 8) & 0xFF));
        }
    const QByteArray cameraFile = jpegOf(camera, 75);
    ASSERT_GT(cameraFile.size(), 600 * 750);
    // Cards 1 and 3 share a photo; card 4 has the camera's.
    const std::vector<QByteArray> photoOf = {files[0], files[1], files[0], cameraFile};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("photoSizes"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, First TEXT, Last TEXT, Photo BLOB)")));
        q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?, ?, ?)"));
        for (int id = 1; id <= kCards; ++id) {
            q.addBindValue(id);
            q.addBindValue(firstName(id));
            q.addBindValue(lastName(id));
            q.addBindValue(photoOf[size_t(id - 1)]);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("photoSizes"));
    const QString pdf = dir.filePath(QStringLiteral("photos.pdf"));
    auto document = boundDocument(database, kCard, false, pdf);
    selectAll(*document, kCards);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    ASSERT_EQ(pdfPages(pdf), kCards);

    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.waitForFinished(120000));
    QStringList photos;
    QSet<QString> objects;
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(u'\n').mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        // page num type width height color comp bpc enc interp object ...
        if (f.size() > 10 && f[5] == QLatin1String("rgb")) {
            photos << f[0] + u':' + f[3] + u'x' + f[4] + u':' + f[8];
            objects << f[10];
        }
    }
    EXPECT_EQ(photos.join(u' ').toStdString(),
              "1:600x800:jpeg 2:600x800:jpeg 3:600x800:jpeg 4:800x1000:jpeg");
    EXPECT_EQ(objects.size(), 3);
    const QByteArray bytes = fileBytes(pdf);
    EXPECT_EQ(bytes.count(files[0]), 1);
    EXPECT_EQ(bytes.count(files[1]), 1);
    EXPECT_FALSE(bytes.contains(cameraFile.left(4096)));

    // Every object the table names starts where it says.
    const qsizetype startxref = bytes.lastIndexOf("startxref\n");
    ASSERT_GT(startxref, 0);
    const qint64 xref = bytes.mid(startxref + 10).split('\n').front().toLongLong();
    ASSERT_TRUE(bytes.mid(xref).startsWith("xref\n0 "));
    const QList<QByteArray> head = bytes.mid(xref + 7, 20).split('\n');
    const int count = head.front().toInt();
    const qsizetype entries = xref + 7 + head.front().size() + 1;
    for (int n = 1; n < count; ++n) {
        const QByteArray entry = bytes.mid(entries + qsizetype(n) * 20, 20);
        if (entry[17] != 'n')
            continue;
        EXPECT_TRUE(bytes.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(n) + " 0 obj"))
            << "object " << n;
    }

    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("photoPages")));
    const Raster raster(pdf, kCards, dir.filePath(QStringLiteral("photoPages")));
    const QStringList texts = pageTexts(pdf);
    ASSERT_EQ(texts.size(), kCards);
    for (int id = 1; id <= kCards; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(texts[id - 1].contains(lastName(id) + QStringLiteral(", ") + firstName(id)));
        if (id <= 3) {
            EXPECT_TRUE(photoIsRecords(raster.page(id), 0, 0, id == 2 ? 2 : 1));
        }
    }
}

// A card of photo, text and barcodes goes to the PDF by the plain page
// writer and reads back whole: the card's page size, each card's texts, its
// Code 128 and Data Matrix decoded, its photo drawn; a shape on the card, or
// a text in a font that writer would draw as outlines (a Type 1 font, a
// bold the toolkit makes of a face without one), sends the same job through
// Qt's writer, with the same texts and symbols.
TEST_F(PrintJob, ACardOfTextPhotoAndBarcodesIsWrittenByThePlainWriterAndAShapeByQts)
{
    constexpr int kCards = 3;
    database = makeCardholders(dir, kCards);
    const QString typeOne = QStringLiteral("Nimbus Sans");
    QFont typeOneFont(typeOne);
    typeOneFont.setPixelSize(100);
    const bool haveTypeOne = QFontInfo(typeOneFont).family().startsWith(typeOne)
        && !gdi::PdfPages::embeds(QRawFont::fromFont(typeOneFont));
    // OCR B comes in no bold.
    const QString plainOnly = QStringLiteral("OCR B");
    QFont plainOnlyFont(plainOnly);
    plainOnlyFont.setPixelSize(100);
    const bool havePlainOnly = QFontInfo(plainOnlyFont).family() == plainOnly
        && gdi::PdfPages::embeds(QRawFont::fromFont(plainOnlyFont));
    enum Extra { none, shape, typeOneText, madeBoldText };
    for (const Extra extra : {none, shape, typeOneText, madeBoldText}) {
        if ((extra == typeOneText && !haveTypeOne) || (extra == madeBoldText && !havePlainOnly))
            continue;
        const bool withQts = extra != none;
        SCOPED_TRACE(extra == shape               ? "with a shape"
                         : extra == typeOneText  ? "with a Type 1 font"
                         : extra == madeBoldText ? "with a bold made of a plain face"
                                                 : "plain");
        const QString pdf = dir.filePath(QStringLiteral("card%1.pdf").arg(int(extra)));
        auto document = boundDocument(database, kCard, false, pdf);
        if (extra == shape) {
            clsRectangle rectangle;
            rectangle.reshape(2500, 1500, 500, 300);
            addObject(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), 0, infDesignObject::otRectangle,
                      rectangle);
        } else if (extra == typeOneText || extra == madeBoldText) {
            clsTextField field;
            rtf::CharFormat f;
            f.fontName = extra == typeOneText ? typeOne : plainOnly;
            f.bold = extra == madeBoldText;
            f.points = 8;
            field.getTextProperties().setTextRTF(
                rtf::write(rtf::Document::fromPlainText(QStringLiteral("Staff"), f, rtf::alignLeft)));
            field.getTextProperties().setCoordinates(2500, 1500, 800, 300);
            addObject(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), 0, infDesignObject::otTextField,
                      field);
        }
        selectAll(*document, kCards);
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(clsPrinterSettings::ofDocument(*document)->getPrinterObject()->wrotePlainPages(), !withQts);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.waitForFinished(60000));
        const QString about = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(about.contains(QRegularExpression(QStringLiteral("Page size:\\s+243 x 153 pts"))))
            << about.toStdString();
        EXPECT_EQ(about.contains(QRegularExpression(QStringLiteral("Producer:\\s+Quillory"))), !withQts)
            << about.toStdString();
        const QStringList texts = pageTexts(pdf);
        ASSERT_EQ(texts.size(), kCards);
        const QString pages = QStringLiteral("cardPages%1").arg(int(extra));
        ASSERT_TRUE(QDir(dir.path()).mkpath(pages));
        const Raster raster(pdf, kCards, dir.filePath(pages));
        for (int id = 1; id <= kCards; ++id) {
            SCOPED_TRACE(id);
            EXPECT_TRUE(texts[id - 1].contains(lastName(id) + QStringLiteral(", ") + firstName(id)))
                << texts[id - 1].toStdString();
            EXPECT_TRUE(texts[id - 1].contains(QStringLiteral("No. %1 of %2").arg(5000 + id).arg(dateText(QDate::currentDate()))))
                << texts[id - 1].toStdString();
            EXPECT_EQ(symbolsAt(raster.page(id), 0, 0, kFrontCode128, ZXing::BarcodeFormat::Code128),
                      QStringList{QString::number(id)});
            EXPECT_EQ(symbolsAt(raster.page(id), 0, 0, kFrontMatrix, ZXing::BarcodeFormat::DataMatrix).size(), 1);
            EXPECT_TRUE(photoIsRecords(raster.page(id), 0, 0, id));
        }
    }
}

namespace {

// A card printer with two trays, two sides and a colour mode.
const QString kOptionsPpd = printTest::letterAndA4Ppd(QStringLiteral("Quillory Options Printer"), QStringLiteral(R"PPD(*OpenUI *InputSlot/Paper Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Tray1
*InputSlot Tray1/Tray 1: ""
*InputSlot Tray2/Tray 2: ""
*CloseUI: *InputSlot
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 30 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: ""
*Duplex DuplexNoTumble/Long Edge: ""
*Duplex DuplexTumble/Short Edge: ""
*CloseUI: *Duplex
*OpenUI *ColorModel/Color Mode: PickOne
*OrderDependency: 40 AnySetup *ColorModel
*DefaultColorModel: RGB
*ColorModel Gray/Grayscale: ""
*ColorModel RGB/Color: ""
*CloseUI: *ColorModel
)PPD"));

int32_t lastJobAt(const QString& queue)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int32_t id = 0;
    for (int i = 0; i < count; ++i)
        id = std::max(id, static_cast<int32_t>(jobs[i].id));
    cupsFreeJobs(count, jobs);
    return id;
}

// A PDF of one page with a word on it, as another program would send; its path.
QString pdfOfOnePage(const QString& path)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("plain"));
    return path;
}

} // namespace

// Setup... > Properties... lists the queue's own options with their
// defaults; the values chosen there (the second tray, both sides, grey)
// reach the scheduler with the job printed from the Print dialog, the tray
// also shows in the settings, and they become the queue's defaults: the
// scheduler and lpoptions give them back, what a later start of the
// program reads as the queue's defaults holds them, and a job sent without
// options gets them. The PDF printer has no properties: the button is off.
TEST_F(PrintJob, PrinterPropertiesChosenInSetupTravelWithTheJobAndStayTheQueuesDefaults)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    QTemporaryDir dir;
    const QString queueName = QStringLiteral("QuilloryOptions");
    ASSERT_EQ(scheduler.addPpdQueue(queueName, socket.uri(), kOptionsPpd), QString());
    const QString defaultsBefore = scheduler.queueDefaults(queueName);

    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    const auto settings = clsPrinterSettings::ofDocument(*document);
    settings->setPrinterName(queueName);
    settings->synchronizeWithPrinter();
    ASSERT_EQ(settings->getPrinterName(), queueName);

    QStringList offered;
    QString sidesDefault, oneSided, trayShown;
    bool propertiesOn = false;
    QTimer::singleShot(0, [&] {
        QWidget* print = QApplication::activeModalWidget();
        ASSERT_TRUE(print);
        whenShown("frmPrintOptions", [&, print](QWidget* options) {
            auto* properties = child<QPushButton>(options, "cmdProperties");
            propertiesOn = properties->isEnabled();
            whenShown("frmPrinterProperties", [&](QWidget* dialog) {
                for (auto* box : dialog->findChildren<QComboBox*>())
                    offered << box->objectName();
                sidesDefault = child<QLabel>(dialog, "sides-default")->text();
                auto* sides = child<QComboBox>(dialog, "sides");
                oneSided = sides->itemText(sides->findData(QStringLiteral("one-sided")));
                const auto choose = [&](const char* option, const char* value) {
                    auto* box = child<QComboBox>(dialog, option);
                    const int at = box->findData(QString::fromLatin1(value));
                    ASSERT_GE(at, 0) << option << " has no " << value;
                    box->setCurrentIndex(at);
                };
                choose("sides", "two-sided-long-edge");
                choose("print-color-mode", "monochrome");
                choose("media-source", "tray-2");
                QTest::mouseClick(child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
            });
            QTest::mouseClick(properties, Qt::LeftButton);
            trayShown = child<QComboBox>(options, "cboPaperBins")->currentText();
            QTimer::singleShot(0, [&, print] { QTest::mouseClick(child<QPushButton>(print, "cmdPrint"), Qt::LeftButton); });
            QTest::mouseClick(child<QPushButton>(options, "cmdOK"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(print, "cmdPrintSetup"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_TRUE(propertiesOn);
    for (const char* option : {"sides", "print-color-mode", "media-source", "media"})
        EXPECT_TRUE(offered.contains(QLatin1String(option))) << option << " in " << offered.join(u',').toStdString();
    EXPECT_FALSE(oneSided.isEmpty());
    EXPECT_EQ(sidesDefault, oneSided);
    EXPECT_EQ(trayShown, QStringLiteral("Tray 2"));
    ASSERT_TRUE(result.printed);
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    const int32_t job = lastJobAt(queueName);
    ASSERT_GT(job, 0);
    EXPECT_EQ(printTest::jobAttribute(job, "sides"), QStringLiteral("two-sided-long-edge"));
    EXPECT_EQ(printTest::jobAttribute(job, "print-color-mode"), QStringLiteral("monochrome"));
    EXPECT_EQ(printTest::jobAttribute(job, "media-source"), QStringLiteral("tray-2"));

    // The queue's defaults as another program reads them from the scheduler.
    const QString defaultsAfter = scheduler.queueDefaults(queueName);
    EXPECT_NE(defaultsAfter.toStdString(), defaultsBefore.toStdString());
    EXPECT_TRUE(defaultsAfter.contains(QRegularExpression(QStringLiteral("ColorModel/[^\\n]*\\*Gray"))))
        << defaultsAfter.toStdString();
    // What a later start shows as the queue's defaults.
    QMap<QByteArray, QString> later;
    for (const modCups::QueueOption& o : modCups::queueOptions(queueName))
        later.insert(o.attribute, o.defaultValue);
    EXPECT_EQ(later.value("sides").toStdString(), std::string("two-sided-long-edge"));
    EXPECT_EQ(later.value("print-color-mode").toStdString(), std::string("monochrome"));
    EXPECT_EQ(later.value("media-source").toStdString(), std::string("tray-2"));
    // A job that names none of them gets them from the queue.
    rt::Message refused;
    const int32_t plain = modCups::printPdfFile(queueName, pdfOfOnePage(dir.filePath(QStringLiteral("plain.pdf"))),
                                                QStringLiteral("plain"), {}, refused);
    ASSERT_GT(plain, 0) << refused.text().toStdString();
    EXPECT_EQ(printTest::jobAttribute(plain, "sides").toStdString(), std::string("two-sided-long-edge"));
    EXPECT_EQ(printTest::jobAttribute(plain, "print-color-mode").toStdString(), std::string("monochrome"));
    EXPECT_EQ(printTest::jobAttribute(plain, "media-source").toStdString(), std::string("tray-2"));
    ASSERT_TRUE(socket.waitForJobs(2)) << scheduler.log().right(2000).toStdString();

    // Another document printed on the queue in this run gets the same options.
    clsPrinter again(queueName);
    EXPECT_EQ(again.chosenOptions().value("print-color-mode"), QByteArray("monochrome"));

    // The PDF printer has no properties of its own.
    auto pdfDocument = std::make_shared<clsDocument>();
    setStock(*pdfDocument, kCard);
    clsPrinterSettings::ofDocument(*pdfDocument)->setPrinterName(clsPrinter::pdfPrinterName());
    bool pdfPropertiesOn = true;
    QTimer::singleShot(0, [&] {
        QWidget* print = QApplication::activeModalWidget();
        ASSERT_TRUE(print);
        whenShown("frmPrintOptions", [&, print](QWidget* options) {
            pdfPropertiesOn = child<QPushButton>(options, "cmdProperties")->isEnabled();
            QTimer::singleShot(0, [print] { QTest::mouseClick(child<QPushButton>(print, "cmdCancel"), Qt::LeftButton); });
            QTest::mouseClick(child<QPushButton>(options, "cmdCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(print, "cmdPrintSetup"), Qt::LeftButton);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(pdfDocument, nullptr);
    EXPECT_FALSE(pdfPropertiesOn);
}

// The user prints part of a job: "All" cleared, the first and last page
// typed and Enter. A start after the end is refused with its message and
// the focus goes back to the start; the range typed then prints exactly
// those pages, each naming its own record.
TEST_F(PrintJob, PrintDialogPrintsThePageRangeTyped)
{
    constexpr int kCount = 12;
    database = makeCardholders(dir, kCount);
    const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, pdf);
    selectAll(*document, kCount);
    bool refocused = false;
    bool stayed = false;
    QString pagesTold;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        auto* all = child<QCheckBox>(window, "chkAllPages");
        auto* first = child<QSpinBox>(window, "jSpinText_StartPage");
        auto* last = child<QSpinBox>(window, "jSpinText_EndPage");
        all->setFocus();
        QTest::keyClick(all, Qt::Key_Space);
        EXPECT_FALSE(all->isChecked());
        const auto type = [](QSpinBox* box, int value) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
        };
        type(first, 5);
        type(last, 3);
        QTest::keyClick(last, Qt::Key_Return);
        stayed = window->isVisible();
        refocused = first->hasFocus();
        type(first, 3);
        type(last, 5);
        pagesTold = child<QLabel>(window, "lblPages")->text();
        QTest::keyClick(last, Qt::Key_Return);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(refocused);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title.toStdString(), "Invalid Page Range");
    EXPECT_TRUE(result.printed);
    // The count of all the pages stands beside the range.
    EXPECT_EQ(pagesTold, QString::number(kCount));
    ASSERT_EQ(pdfPages(pdf), 3);
    const QStringList texts = pageTexts(pdf);
    ASSERT_EQ(texts.size(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(texts[page].contains(firstName(page + 3))) << texts[page].toStdString();
}

// The page range by its keys alone: Alt+A clears "All" at once, so Alt+F
// finds the From box already enabled; whatever range is typed (a start
// past the end too) the count of all pages stands beside it; Alt+A again
// sets the whole range back.
TEST_F(PrintJob, PrintDialogTakesItsPageRangeByItsKeys)
{
    constexpr int kCount = 12;
    database = makeCardholders(dir, kCount);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("k.pdf")));
    selectAll(*document, kCount);
    struct Seen {
        bool allChecked = true;
        bool startEnabled = false;
        QString focus;
        QString pages;
    };
    Seen cleared, reversed, mended, all;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        auto* box = child<QCheckBox>(window, "chkAllPages");
        auto* first = child<QSpinBox>(window, "jSpinText_StartPage");
        auto* last = child<QSpinBox>(window, "jSpinText_EndPage");
        auto* pages = child<QLabel>(window, "lblPages");
        const auto look = [&] {
            QWidget* focus = QApplication::focusWidget();
            return Seen{box->isChecked(), first->isEnabled(), focus ? focus->objectName() : QString(), pages->text()};
        };
        const auto alt = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier); };
        const auto type = [](QSpinBox* spin, int value) {
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(value));
        };
        alt(Qt::Key_A);
        alt(Qt::Key_F);
        cleared = look();
        type(first, 5);
        QTest::keyClick(first, Qt::Key_Tab);
        type(last, 3);
        reversed = look();
        first->setFocus();
        type(first, 3);
        mended = look();
        alt(Qt::Key_A);
        all = look();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_FALSE(cleared.allChecked);
    EXPECT_TRUE(cleared.startEnabled);
    EXPECT_EQ(cleared.focus, QStringLiteral("jSpinText_StartPage"));
    EXPECT_EQ(reversed.pages, QString::number(kCount));
    EXPECT_EQ(mended.pages, QString::number(kCount));
    EXPECT_TRUE(all.allChecked);
    EXPECT_FALSE(all.startEnabled);
    EXPECT_EQ(all.pages, QString::number(kCount));
}

// The Pages frame reads as one line, "From [first] to [last] of [count]",
// in every language: each piece whole, in that order, beside the others.
TEST_F(PrintJob, ThePageRangeReadsFromFirstToLastOfTheCountInEveryLanguage)
{
    constexpr int kCount = 12;
    database = makeCardholders(dir, kCount);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("r.pdf")));
    selectAll(*document, kCount);
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto english = KeyboardDriving::inLanguage(language);
        QStringList row, faults;
        QString of, count;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
            auto* every = child<QCheckBox>(window, "chkAllPages");
            every->setFocus();
            QTest::keyClick(every, Qt::Key_Space);
            const char* pieces[] = {"lblFrom", "jSpinText_StartPage", "lblTo", "jSpinText_EndPage", "lblOf", "lblPages"};
            const QWidget* end = child<QWidget>(window, "jSpinText_EndPage");
            const QRect line(end->mapTo(window, QPoint(0, 0)), end->size());
            int right = -1;
            for (const char* name : pieces) {
                QWidget* w = window->findChild<QWidget*>(QLatin1String(name));
                if (!w || !w->isVisible()) {
                    faults << QStringLiteral("%1 not shown").arg(QLatin1String(name));
                    continue;
                }
                row << QLatin1String(name);
                const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
                if (at.left() < right)
                    faults << QStringLiteral("%1 starts before the piece left of it ends").arg(QLatin1String(name));
                if (at.center().y() < line.top() || at.center().y() > line.bottom())
                    faults << QStringLiteral("%1 is off the line of the page boxes").arg(QLatin1String(name));
                if (w->visibleRegion().boundingRect() != w->rect() || w->width() < w->sizeHint().width())
                    faults << QStringLiteral("%1 is cut: %2 of %3 wide").arg(QLatin1String(name)).arg(w->width()).arg(
                        w->sizeHint().width());
                right = at.right() + 1;
            }
            if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblOf")))
                of = label->text();
            count = child<QLabel>(window, "lblPages")->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_EQ(faults.join(u'\n').toStdString(), "");
        EXPECT_EQ(row.size(), 6);
        EXPECT_EQ(of, modL10::tr(QStringLiteral("of")));
        EXPECT_FALSE(of.isEmpty());
        EXPECT_EQ(count, QString::number(kCount));
    }
}

// Copies read from a field by the keys alone: Alt+R enables the field
// list at once, so Tab goes into it; Alt+N gives the copies box back.
TEST_F(PrintJob, PrintDialogTakesTheCopiesFieldByItsKey)
{
    database = makeCardholders(dir, 3);
    std::shared_ptr<clsDocument> document = boundDocument(database, kCard, false, dir.filePath(QStringLiteral("q.pdf")));
    selectAll(*document, 3);
    QString afterField, afterCopies;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        const auto focusName = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterField = focusName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterCopies = focusName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(afterField, QStringLiteral("cboQuantityField"));
    EXPECT_EQ(afterCopies, QStringLiteral("jSpinText_Copies"));
}

// A preview that fails while it opens still counts as previewed: the
// design window is redrawn for whatever it may have changed.
TEST_F(PrintJob, APreviewThatFailsStillCountsAsPreviewed)
{
    auto document = std::make_shared<clsDocument>();
    modDialogs::setBeforeShow([](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("frmPreview"))
            throw std::runtime_error("the preview failed");
    });
    const auto reset = qScopeGuard([] { modDialogs::setBeforeShow({}); });
    QTimer::singleShot(0, [] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        QTest::mouseClick(child<QPushButton>(window, "cmdPreview"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_FALSE(result.printed);
    EXPECT_TRUE(result.previewed);
    ASSERT_FALSE(shown().empty());
}

// The arrows of the copies box count the pages at once, as a value typed
// does when the focus leaves the box: two steps up on a card show three
// pages before the box is left, and the document takes the copies.
TEST_F(PrintJob, TheCopiesArrowsCountThePagesAtOnce)
{
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    QString before, stepped;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        auto* copies = child<QSpinBox>(window, "jSpinText_Copies");
        before = child<QLabel>(window, "lblPages")->text();
        copies->setFocus();
        QTest::keyClick(copies, Qt::Key_Up);
        QTest::keyClick(copies, Qt::Key_Up);
        stepped = child<QLabel>(window, "lblPages")->text();
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_EQ(before, QStringLiteral("1"));
    EXPECT_EQ(stepped, QStringLiteral("3"));
    EXPECT_EQ(clsPrintOptions::ofDocument(*document)->getCopies(), 3);
    EXPECT_TRUE(result.modified);
}

// The pages' count counts the cards the job prints, as its progress counts
// them: every copy of every picked record, a card printed on both sides
// counted once and the sides said beside the count. The file then has a
// front and a back page for each.
TEST_F(PrintJob, PagesToPrintCountEveryCopyOfEveryRecordOnBothSides)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    database = makeCardholders(dir, 5);
    const QString pdf = dir.filePath(QStringLiteral("sides.pdf"));
    auto document = boundDocument(database, kCard, true, pdf);
    clsPrinterSettings::ofDocument(*document)->setPrintSide(PrintSide::both);
    selectAll(*document, 5);
    QString all, range, sides;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
        auto* copies = child<QSpinBox>(window, "jSpinText_Copies");
        copies->setFocus();
        copies->selectAll();
        QTest::keyClicks(copies, QStringLiteral("2"));
        QTest::keyClick(copies, Qt::Key_Tab);
        all = child<QLabel>(window, "lblPages")->text();
        auto* every = child<QCheckBox>(window, "chkAllPages");
        every->setFocus();
        QTest::keyClick(every, Qt::Key_Space);
        auto* first = child<QSpinBox>(window, "jSpinText_StartPage");
        auto* last = child<QSpinBox>(window, "jSpinText_EndPage");
        first->setFocus();
        first->selectAll();
        QTest::keyClicks(first, QStringLiteral("2"));
        last->setFocus();
        last->selectAll();
        QTest::keyClicks(last, QStringLiteral("3"));
        range = child<QLabel>(window, "lblPages")->text();
        sides = child<QLabel>(window, "txtPrintSide")->text();
        every->setFocus();
        QTest::keyClick(every, Qt::Key_Space);
        QTest::mouseClick(child<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_TRUE(result.printed);
    EXPECT_EQ(all, QStringLiteral("10"));
    EXPECT_EQ(range, QStringLiteral("10"));
    EXPECT_EQ(sides, QStringLiteral("Both Sides"));
    EXPECT_EQ(pdfPages(pdf), 20);
}

namespace {

// Print jobs of a program started in the user's language.
class PrintJobInLanguage : public FreshAppData, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        if (!havePoppler())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
        headlessProgram::chooseLanguage(modMainTessarySuite::registerProgram, GetParam());
        ASSERT_TRUE(headlessProgram::start(modMainTessarySuite::registerProgram));
    }
    void TearDown() override
    {
        headlessProgram::stop();
        FreshAppData::TearDown();
    }
    // The boxes shown since the last call, and none more.
    QStringList takeShown() const
    {
        QStringList texts;
        for (const auto& box : shown())
            texts << box.text;
        modMessageBox::recorder().clear();
        return texts;
    }
    QTemporaryDir dir;
};

} // namespace

// A card whose data session picks no table, or one reopened after its
// table was dropped, prints nothing: Print and Preview in the print dialog
// say why in the user's language (the dialog stays for another try), Print
// Preview on its own says it too, and no file is written.
TEST_P(PrintJobInLanguage, ACardWithoutItsTableSaysWhyNothingPrints)
{
    const QString database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("nothing.pdf"));
    const QString kvq = dir.filePath(QStringLiteral("card.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(*boundDocument(database, kCard, false, pdf), kvq));
    const std::shared_ptr<clsDocument> noTable = boundDocument(database, kCard, false, pdf);
    const QStringList none;
    noTable->getZDOSession()->getCommand()->getSelectStatement()->getSelectTableChoice()->setTableList(&none);
    runOn(database, {QStringLiteral("DROP TABLE Cardholders")});
    const auto gone = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDocumentFile::openDocument(*gone, kvq));
    printToPdf(*gone, pdf);
    takeShown();
    const struct {
        const char* name;
        std::shared_ptr<clsDocument> document;
        QString why;
    } cases[] = {
        {"no table", noTable, modCatalogue::text(modMSGDB::key::noTableSelected)},
        {"table dropped", gone, modMSGDB::getMessageLinkedTableMissing(QStringLiteral("Cardholders"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString told = modCatalogue::text(modPrintTexts::key::printJobFailed, {c.why});
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            for (const char* button : {"cmdPrint", "cmdPreview"})
                QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
            stayed = window->isVisible();
            QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(c.document, nullptr);
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(result.printed);
        EXPECT_FALSE(result.previewed);
        EXPECT_EQ(takeShown().join(u"\n").toStdString(), QStringList({told, told}).join(u"\n").toStdString());
        bool failed = false;
        whenShown("frmPreview", [&](QWidget* window) {
            failed = qobject_cast<frmPreview*>(window)->preview()->isPageFailed();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        modDialogs::showPreviewDialog(c.document, nullptr);
        EXPECT_TRUE(failed);
        EXPECT_EQ(takeShown().join(u"\n").toStdString(), told.toStdString());
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// A record whose column a barcode's kind cannot carry (a letter in an
// Interleaved 2 of 5) has its card's barcode refused with a message that
// names the record by its place among the cards printed and by its key (or,
// in a table without one, its first text column), in the user's language;
// the other cards print theirs.
TEST_P(PrintJobInLanguage, ABarcodeARecordCannotFillNamesTheRecord)
{
    const QString refused =
        modCatalogue::text(modCaptionsCommon::key::invalidCode128Data, {QStringLiteral("Interleaved 2 of 5")});
    const struct {
        const char* name;
        QStringList withoutKey;
        QString column, value;
    } cases[] = {
        {"keyed", {}, QStringLiteral("ID"), QStringLiteral("3")},
        {"without a key",
         {QStringLiteral("CREATE TABLE Plain AS SELECT * FROM Cardholders"), QStringLiteral("DROP TABLE Cardholders"),
          QStringLiteral("ALTER TABLE Plain RENAME TO Cardholders")},
         QStringLiteral("First"), firstName(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir source;
        const QString database = makeCardholders(source, 4);
        runOn(database, c.withoutKey + QStringList{QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Code TEXT"),
                                                   QStringLiteral("UPDATE Cardholders SET Code = printf('%04d', ID)"),
                                                   QStringLiteral("UPDATE Cardholders SET Code = '12A4' WHERE ID = 3")});
        const QString pdf = source.filePath(QStringLiteral("codes.pdf"));
        auto document = cardBoundTo(database);
        addLinear(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), modBarcodeAttributes::Interleaved2Of5, 0,
                  1250, 900, 1800, QStringLiteral("<<Code>>"), {{QStringLiteral("Code"), column(QStringLiteral("Code"))}});
        printToPdf(*document, pdf);
        clsPrinterSettings::ofDocument(*document)->setPrinterName(clsPrinter::pdfPrinterName());
        // The cards of records 2 to 4, printed from the print dialog: record
        // 3 is the job's second.
        const auto records = document->getSessionRecordset();
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(2, 4);
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            QTest::mouseClick(child<QPushButton>(window, "cmdPrint"), Qt::LeftButton);
            if (window->isVisible())
                QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        });
        EXPECT_TRUE(modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr).printed);
        ASSERT_EQ(pdfPages(pdf), 3);
        const QTemporaryDir pictures;
        const Raster raster(pdf, 3, pictures.path());
        // The symbol's data ends in its check digit.
        const QStringList expected[] = {{QStringLiteral("000024")}, {}, {QStringLiteral("000048")}};
        for (int page = 1; page <= 3; ++page)
            EXPECT_EQ(symbolsAt(raster.page(page), 0, 0, kFrontCode128, ZXing::BarcodeFormat::ITF), expected[page - 1])
                << page;
        EXPECT_EQ(takeShown().join(u"\n").toStdString(),
                  modCatalogue::text(modBarcodeTexts::key::recordBarcodeRefusedKeyed,
                                     {QStringLiteral("2"), c.column, c.value, refused})
                      .toStdString());
    }
}

namespace {

// Has the document print to a ZPL label printer whose job is kept in `zpl`.
void toLabelPrinter(const clsDocument& document, const QString& zpl)
{
    auto printer = std::make_shared<clsPrinter>(QStringLiteral("Thermal_Label_Queue"));
    printer->setOutputFileName(zpl);
    const auto settings = clsPrinterSettings::ofDocument(document);
    settings->setPrinterName(printer->deviceName());
    settings->setPrinterObject(printer);
    settings->setPrinterType(modThermalJob::ptZPL2);
}

// The ZPL a label printer received, drawn by the independent renderer: one
// grey picture a label, at 8 dots a millimetre.
QList<QImage> renderedLabels(const QString& zpl, int widthDots, int heightDots, const QString& folder)
{
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral(QUILLORY_ZPL_RENDERER "/render.js"), zpl,
                                        QString::number(widthDots), QString::number(heightDots), QStringLiteral("8"),
                                        folder + QStringLiteral("/label")});
    if (!node.waitForFinished(-1) || node.exitCode() != 0) {
        ADD_FAILURE() << "the renderer failed: " << node.readAllStandardError().constData();
        return {};
    }
    QList<QImage> labels;
    const int count = QString::fromLatin1(node.readAllStandardOutput()).trimmed().toInt();
    for (int i = 0; i < count; ++i)
        labels << QImage(folder + QStringLiteral("/label-%1.png").arg(i)).convertToFormat(QImage::Format_Grayscale8);
    return labels;
}

// The texts of the symbols of that kind in a grey picture.
QStringList symbolsIn(const QImage& grey, ZXing::BarcodeFormat format)
{
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
        texts << QString::fromStdString(r.text());
    return texts;
}

// The texts of the Interleaved 2 of 5 symbols on a label.
QStringList itfSymbols(const QImage& label)
{
    return symbolsIn(label, ZXing::BarcodeFormat::ITF);
}

} // namespace

// On a label printer too, a record whose column the barcode's kind cannot
// carry is named by its place among the labels printed and by its key, in
// the user's language; the other labels carry their barcodes.
TEST_P(PrintJobInLanguage, ALabelBarcodeARecordCannotFillNamesTheRecord)
{
    const QString database = makeCardholders(dir, 4);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Code TEXT"),
                     QStringLiteral("UPDATE Cardholders SET Code = printf('%04d', ID)"),
                     QStringLiteral("UPDATE Cardholders SET Code = '12A4' WHERE ID = 3")});
    auto document = cardBoundTo(database);
    clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    // The record's name beside the barcode, as a badge has it.
    addText(design, 0, 150, 150, QStringLiteral("<<Last>>"), {{QStringLiteral("Last"), column(QStringLiteral("Last"))}});
    addLinear(design, modBarcodeAttributes::Interleaved2Of5, 0, 1250, 900, 1800, QStringLiteral("<<Code>>"),
              {{QStringLiteral("Code"), column(QStringLiteral("Code"))}});
    const QString zpl = dir.filePath(QStringLiteral("labels.zpl"));
    toLabelPrinter(*document, zpl);
    // The labels of records 2 to 4: record 3 is the job's second.
    const auto records = document->getSessionRecordset();
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(2, 4);
    clsPrintEngine engine;
    EXPECT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 203, false, false));
    const QString refused =
        modCatalogue::text(modCaptionsCommon::key::invalidCode128Data, {QStringLiteral("Interleaved 2 of 5")});
    EXPECT_EQ(takeShown().join(u"\n").toStdString(),
              modCatalogue::text(modBarcodeTexts::key::recordBarcodeRefusedKeyed,
                                 {QStringLiteral("2"), QStringLiteral("ID"), QStringLiteral("3"), refused})
                  .toStdString());
    const QList<QImage> labels = renderedLabels(zpl, 685, 431, dir.path());
    ASSERT_EQ(labels.size(), 3);
    // The printer adds the check digit to the data itself.
    const QStringList expected[] = {{QStringLiteral("00002")}, {}, {QStringLiteral("00004")}};
    for (int label = 0; label < 3; ++label) {
        QStringList data = itfSymbols(labels[label]);
        for (QString& text : data)
            text.chop(1);
        EXPECT_EQ(data, expected[label]) << label;
    }
}

// A record whose barcode its kind cannot carry is told once however many
// copies of it are printed, on a label printer as on a card printer; every
// copy is still printed, without that barcode.
TEST_P(PrintJobInLanguage, ARecordsRefusedBarcodeIsToldOnceForAllItsCopies)
{
    const QString database = makeCardholders(dir, 3);
    runOn(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Code TEXT"),
                     QStringLiteral("UPDATE Cardholders SET Code = printf('%04d', ID)"),
                     QStringLiteral("UPDATE Cardholders SET Code = '12A4' WHERE ID = 2")});
    const QString refused =
        modCatalogue::text(modCaptionsCommon::key::invalidCode128Data, {QStringLiteral("Interleaved 2 of 5")});
    const QString told = modCatalogue::text(modBarcodeTexts::key::recordBarcodeRefusedKeyed,
                                            {QStringLiteral("2"), QStringLiteral("ID"), QStringLiteral("2"), refused});
    for (const bool labelPrinter : {true, false}) {
        SCOPED_TRACE(labelPrinter ? "label printer" : "card printer");
        auto document = cardBoundTo(database);
        clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
        // The record's name beside the barcode, as a label has it.
        addText(design, 0, 150, 150, QStringLiteral("<<Last>>"), {{QStringLiteral("Last"), column(QStringLiteral("Last"))}});
        addLinear(design, modBarcodeAttributes::Interleaved2Of5, 0, 1250, 900, 1800, QStringLiteral("<<Code>>"),
                  {{QStringLiteral("Code"), column(QStringLiteral("Code"))}});
        const QString out = dir.filePath(labelPrinter ? QStringLiteral("copies.zpl") : QStringLiteral("copies.pdf"));
        if (labelPrinter)
            toLabelPrinter(*document, out);
        else
            printToPdf(*document, out);
        const auto records = document->getSessionRecordset();
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(1, 3);
        clsPrintOptions::ofDocument(*document)->setCopies(3);
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 203, false, false));
        EXPECT_EQ(takeShown().join(u"\n").toStdString(), told.toStdString());
        if (!labelPrinter) {
            EXPECT_EQ(pdfPages(out), 9);
            continue;
        }
        const QList<QImage> labels = renderedLabels(out, 685, 431, dir.path());
        ASSERT_EQ(labels.size(), 9);
        for (int label = 0; label < 9; ++label) {
            QStringList data = itfSymbols(labels[label]);
            for (QString& text : data)
                text.chop(1);
            const int record = label / 3 + 1;
            EXPECT_EQ(data, record == 2 ? QStringList() : QStringList{QStringLiteral("0000%1").arg(record)})
                << label;
        }
    }
}

// A label printer's job that its file cannot take (a disk full part way)
// stops saying why, in the user's language; no part of it is kept.
TEST_P(PrintJobInLanguage, ALabelJobTheDiskCannotTakeSaysWhy)
{
    constexpr int kCount = 30;
    const QString database = makeCardholders(dir, kCount);
    auto document = cardBoundTo(database);
    addText(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), 0, 150, 150, QStringLiteral("<<Last>>"),
            {{QStringLiteral("Last"), column(QStringLiteral("Last"))}});
    const QString zpl = dir.filePath(QStringLiteral("labels.zpl"));
    toLabelPrinter(*document, zpl);
    selectAll(*document, kCount);
    modBasicFileOperations::ignoreFileSizeSignal();
    {
        testsupport::FileSizeLimit limit(4000);
        ASSERT_TRUE(limit.isSet());
        clsPrintEngine engine;
        EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 203, false, false));
        EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    }
    namespace key = modPrintTexts::key;
    const QString why = modCatalogue::text(key::causeFileTooLarge);
    EXPECT_EQ(takeShown().join(u"\n").toStdString(),
              modCatalogue::text(key::printJobFailed,
                                 {modCLShare::localizedDescription(rt::Message::of(
                                     u"The file \"{%s}\" cannot be written: {%s}", {zpl, why}))})
                  .toStdString());
    EXPECT_FALSE(QFile::exists(zpl));
}

namespace {

// A 2D symbol of the record's last name, at the label's top left.
void addNameSymbol(clsDesign& design, int32_t codeType)
{
    clsBarcode2d symbol;
    symbol.setCodeType(codeType);
    symbol.setModuleWidth(15);
    symbol.setNumOfDataCodewordColsOption(1);
    symbol.setNumOfDataCodewordCols(4);
    clsCompositeField composite;
    composite.setCompositeText(QStringLiteral("<<Last>>"));
    composite.getVFList()->addVariableField(QStringLiteral("Last"), column(QStringLiteral("Last")));
    symbol.setCompositeField(&composite);
    symbol.setLeft(200);
    symbol.setTop(200);
    addObject(design, 0, infDesignObject::otBarcode2d, symbol);
}

// The texts the symbols of that kind on a label read as. The label holds
// one symbol of that kind, in its top half.
QStringList symbolTexts(const QImage& label, ZXing::BarcodeFormat format)
{
    // Its inked dots alone, on a white ground wide enough for every quiet
    // zone: the reader finds a small Data Matrix there, not in a whole label.
    QRect ink;
    for (int y = 0; y < label.height() / 2; ++y)
        for (int x = 0; x < label.width(); ++x)
            if (qGray(label.pixel(x, y)) < 128)
                ink = ink.united(QRect(x, y, 1, 1));
    QImage ground(ink.width() + 80, ink.height() + 80, QImage::Format_Grayscale8);
    ground.fill(255);
    {
        QPainter p(&ground);
        p.drawImage(QPoint(40, 40), label.copy(ink));
    }
    return symbolsIn(ground, format);
}

// The text of each field of a job that follows "^FH\^FD": its escapes
// read as bytes, the bytes as UTF-8 ("U:" before the text) where "^CI28"
// stands before the field, else as single bytes ("B:").
QStringList fieldTexts(const QByteArray& job)
{
    QStringList texts;
    bool utf8 = false;
    for (qsizetype at = 0; at < job.size();) {
        const qsizetype ci = job.indexOf("^CI", at);
        const qsizetype fd = job.indexOf("^FH\\^FD", at);
        if (fd < 0)
            break;
        if (ci >= 0 && ci < fd) {
            utf8 = job.mid(ci + 3, 2) == "28";
            at = ci + 3;
            continue;
        }
        const qsizetype end = job.indexOf("^FS", fd);
        const QByteArray escaped = job.mid(fd + 7, end - fd - 7);
        QByteArray bytes;
        for (qsizetype i = 0; i < escaped.size(); ++i)
            if (escaped[i] == '\\' && i + 2 < escaped.size()) {
                bytes += char(escaped.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                bytes += escaped[i];
            }
        texts << (utf8 ? QStringLiteral("U:") + QString::fromUtf8(bytes)
                       : QStringLiteral("B:") + QString::fromLatin1(bytes));
        at = end;
    }
    return texts;
}

} // namespace

// A label printer's PDF417 and Data Matrix symbols carry names in any
// script as the records hold them: the job says the field's bytes are
// UTF-8, the renderer draws them and a reader reads the names back; the
// field after them is read in the printer's own code page again.
TEST_F(PrintJob, LabelSymbolsCarryNamesOfEveryScriptAsTheRecordsHoldThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        GTEST_SKIP() << "node is not installed; scripts/setup installs it with the ZPL renderer";
    const QStringList names = {QStringLiteral("\u0141ukasz \u0160\u0165astn\u00FD"),
                               QStringLiteral("\u092A\u094D\u0930\u093F\u092F\u0902\u0915\u093E "
                                              "\u0936\u0930\u094D\u092E\u093E"),
                               // Latin-1: the renderer's Data Matrix takes it (its encoder
                               // mis-encodes a few such texts, "Zo\u00EB M\u00FCller" among them).
                               QStringLiteral("Ren\u00E9e Dubois")};
    database = makeCardholders(dir, int(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        runOn(database, {QStringLiteral("UPDATE Cardholders SET Last = '%1' WHERE ID = %2").arg(names[i]).arg(i + 1)});
    const struct {
        int32_t codeType;
        ZXing::BarcodeFormat format;
        // The renderer's Data Matrix takes Latin-1 text only.
        qsizetype rendered;
    } kinds[] = {{0, ZXing::BarcodeFormat::PDF417, 0}, {1, ZXing::BarcodeFormat::DataMatrix, 2}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.codeType);
        modMessageBox::recorder().clear();
        auto document = cardBoundTo(database);
        clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
        addNameSymbol(design, kind.codeType);
        // A Code 128 after the symbol: its field is read in the printer's
        // code page, not as UTF-8.
        addCode128(design, 0, 200, 1500, 2500, QStringLiteral("ID <<ID>>"), {{QStringLiteral("ID"), column(QStringLiteral("ID"))}});
        const QString zpl = dir.filePath(QStringLiteral("names-%1.zpl").arg(kind.codeType));
        toLabelPrinter(*document, zpl);
        selectAll(*document, int(names.size()));
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 203, false, false));
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        // The job's fields, label by label: the name, then the Code 128's data.
        QFile file(zpl);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList expected;
        for (qsizetype i = 0; i < names.size(); ++i)
            expected << QStringLiteral("U:") + names[i]
                     << QStringLiteral("B:>:ID %1").arg(i + 1); // ">:": Code 128 subset B
        EXPECT_EQ(fieldTexts(file.readAll()).join(u'|').toStdString(), expected.join(u'|').toStdString());
        if (kind.rendered >= names.size())
            continue;
        // Only the labels the renderer can draw: a job of them alone.
        auto drawn = cardBoundTo(database);
        addNameSymbol(*clsCollDesigns::ofDocument(*drawn)->getCurrentDesign(), kind.codeType);
        toLabelPrinter(*drawn, zpl);
        const auto records = drawn->getSessionRecordset();
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(int32_t(kind.rendered) + 1, int32_t(names.size()));
        clsPrintEngine again;
        EXPECT_TRUE(again.printPages(drawn, 1, 99, PrintSide::front, false, 203, false, false));
        const QList<QImage> labels = renderedLabels(zpl, 685, 431, dir.path());
        ASSERT_EQ(labels.size(), names.size() - kind.rendered);
        for (qsizetype i = 0; i < labels.size(); ++i)
            EXPECT_EQ(symbolTexts(labels[i], kind.format), QStringList{names[kind.rendered + i]}) << i;
    }
}

// A two-sided card printed from the Print dialog to a label printer's raw
// queue, bound to records or not, sent as commands and as a picture: the
// back is the next label, card by card, each side with its own symbol; a
// back that holds nothing sends no blank label.
TEST_F(PrintJob, ATwoSidedCardOnALabelPrinterPrintsItsBackAsTheNextLabel)
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        GTEST_SKIP() << "node is not installed; scripts/setup installs it with the ZPL renderer";
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("QuilloryTwoSided");
    ASSERT_EQ(scheduler.addRawQueue(queue, socket.uri()), QString());
    database = makeCardholders(dir, 2);
    const struct {
        const char* name;
        bool bound;
        bool asPicture;
        std::vector<const char*> expected;
        bool emptyBack = false;
    } cases[] = {
        {"records, commands", true, false, {"FRONT 1", "BACK 1", "FRONT 2", "BACK 2"}},
        {"records, picture", true, true, {"FRONT 1", "BACK 1", "FRONT 2", "BACK 2"}},
        {"no records, commands", false, false, {"FRONT", "BACK"}},
        {"no records, picture", false, true, {"FRONT", "BACK"}},
        {"records, nothing on the back", true, false, {"FRONT 1", "FRONT 2"}, true},
        {"records, nothing on the back, picture", true, true, {"FRONT 1", "FRONT 2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = c.bound ? cardBoundTo(database) : std::make_shared<clsDocument>();
        if (!c.bound)
            setStock(*document, kCard);
        clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
        design.setDoubleSided(true);
        std::vector<std::pair<QString, VariableFieldPtr>> id;
        if (c.bound)
            id = {{QStringLiteral("ID"), column(QStringLiteral("ID"))}};
        const QString number = c.bound ? QStringLiteral(" <<ID>>") : QString();
        addCode128(design, 0, 200, 300, 2500, QStringLiteral("FRONT") + number, id);
        addText(design, 0, 200, 1500, QStringLiteral("Front of") + number, id);
        if (!c.emptyBack) {
            addCode128(design, 1, 200, 1200, 2500, QStringLiteral("BACK") + number, id);
            addText(design, 1, 200, 300, QStringLiteral("Back of") + number, id);
        }
        const auto settings = clsPrinterSettings::ofDocument(*document);
        settings->setPrinterName(queue);
        settings->setPrinterObject(std::make_shared<clsPrinter>(queue));
        settings->setPrinterType(modThermalJob::ptZPL2);
        settings->setPrintAsGraphics(c.asPicture);
        settings->setPrintSide(PrintSide::both);
        if (c.bound)
            selectAll(*document, 2);
        const qsizetype jobsBefore = socket.jobs().size();
        QTimer::singleShot(0, [&] {
            QWidget* print = QApplication::activeModalWidget();
            ASSERT_TRUE(print);
            QTest::mouseClick(child<QPushButton>(print, "cmdPrint"), Qt::LeftButton);
        });
        const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        ASSERT_TRUE(result.printed);
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        ASSERT_TRUE(socket.waitForJobs(int(jobsBefore) + 1)) << scheduler.log().right(2000).toStdString();
        const QString zpl = dir.filePath(QStringLiteral("%1.zpl").arg(QString::fromLatin1(c.name)));
        QFile file(zpl);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(socket.jobs().last());
        file.close();
        const QList<QImage> labels = renderedLabels(zpl, 685, 431, dir.path());
        ASSERT_EQ(size_t(labels.size()), c.expected.size());
        for (qsizetype i = 0; i < labels.size(); ++i)
            EXPECT_EQ(symbolsIn(labels[i], ZXing::BarcodeFormat::Code128), QStringList{QString::fromLatin1(c.expected[i])})
                << "label " << i;
    }
}

// A card printed as a picture at a resolution too fine for any picture to
// hold stops the job saying so, with the picture's size, in the user's
// language; no file is written.
TEST_P(PrintJobInLanguage, ACardPictureTooLargeToMakeStopsTheJobSayingSo)
{
    const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
    auto document = std::make_shared<clsDocument>();
    setStock(*document, kCard);
    addText(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), 0, 150, 150, QStringLiteral("Card"), {});
    printToPdf(*document, pdf);
    constexpr int32_t kDpi = 2000000;
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, true, kDpi, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_FALSE(QFile::exists(pdf));
    namespace key = modPrintTexts::key;
    EXPECT_EQ(takeShown().join(u"\n").toStdString(),
              modCatalogue::text(key::printJobFailed,
                                 {modCatalogue::text(key::cardPictureNotMade, {6750000, 4250000, kDpi})})
                  .toStdString());
}

// A track holding a character its card printer reads as a command leaves
// the card's whole stripe unencoded, its other tracks too: the message,
// in the user's language, names the track, the character, and then the
// stripe, not the track again. It is told once for the job, not once a
// card. The cards print without their stripe.
TEST_P(PrintJobInLanguage, ATrackThePrinterWouldReadAsACommandLeavesTheWholeStripeUnencoded)
{
    const QString database = makeCardholders(dir, 3);
    const QString pdf = dir.filePath(QStringLiteral("striped.pdf"));
    auto document = cardBoundTo(database);
    addText(*clsCollDesigns::ofDocument(*document)->getCurrentDesign(), 0, 150, 150, QStringLiteral("<<Last>>"),
            {{QStringLiteral("Last"), column(QStringLiteral("Last"))}});
    auto stripe = clsMagStripe::ofDocument(*document);
    ASSERT_TRUE(stripe);
    // Track 1 under the custom set takes a question mark, the end of a
    // track's command on this printer; track 2 is good data.
    clsTrackData* first = stripe->getTrackData(1);
    first->setTrackEnabled(true);
    first->setEncodingStandard(1);
    first->getCompositeField().setCompositeText(QStringLiteral("AB?CD"));
    clsTrackData* second = stripe->getTrackData(2);
    second->setTrackEnabled(true);
    second->getCompositeField().setCompositeText(QStringLiteral("1234"));
    stripe->touch();
    printToPdf(*document, pdf);
    clsPrinterSettings::ofDocument(*document)->setPrinterType(1);
    selectAll(*document, 3);
    takeShown();
    clsPrintEngine engine;
    EXPECT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(pdfPages(pdf), 3);
    QFile sent(pdf + QStringLiteral(".stripe"));
    EXPECT_TRUE(!sent.open(QIODevice::ReadOnly) || sent.readAll().isEmpty()) << "a track of the stripe was sent";
    const QStringList told = takeShown();
    ASSERT_EQ(told.size(), 1) << told.join(u"\n").toStdString();
    const char* const stripeNotEncoded[] = {"The stripe of this card is not encoded.",
                                            "La piste magnétique de cette carte n'est pas encodée."};
    for (const QString& text : told) {
        EXPECT_TRUE(text.contains(u'1') && text.contains(u'?')) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(stripeNotEncoded[GetParam()]))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintJobInLanguage, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param == 0 ? "English" : "French"); });
