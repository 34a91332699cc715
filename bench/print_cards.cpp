// Database-bound CR80 cards printed to PDF through every real layer, each
// card with its own photo, as a real cardholder table has it: a SQLite file
// of cardholders whose photos (a distinct 600 x 800 JPEG for every record,
// made once for the run) are BLOBs; a card with the photo, the names, a
// serial number and the date in text, a Code 128 of the record's id and a
// Data Matrix; a PDF printer at 300 dpi, as most card printers print (the
// photo box is drawn at 300 x 375 pixels).
//
// BM_PrintCardsEachWithItsPhoto compares with an anchor doing the same
// work for the same output:
//   ours    reads the records through the document's session, evaluates
//           the card's fields (the names, the serial number, the date),
//           lays out the two text boxes (their rich text measured and
//           wrapped in the box), draws the barcodes it encodes itself and
//           writes the pages through the PDF printer: each photo's JPEG put
//           in as it is, the text in the card's font (Arial, found by
//           fontconfig) embedded once a file, whole, with its widths and
//           its ToUnicode map, the content streams compressed;
//   anchor  reads the same rows with QSqlQuery and writes a PDF of its own
//           of the same page size, one page a card: each photo's JPEG put
//           in as it is into the card's photo box; the same two lines laid
//           out in the same font (the file fontconfig gives for the name,
//           its advances and character map read by the anchor itself, words
//           wrapped at the box's width, the first baseline an ascent below
//           the box's top) and shown by glyph; the font embedded once a
//           file, whole, as a CID font with a widths table and a ToUnicode
//           map of the glyphs used; the same Code 128 and Data Matrix
//           encoded by zint and written as filled rectangles; its content
//           streams compressed by zlib at its fastest level, as the PDF
//           printer compresses its pages.
// Both files must hold the photos as their JPEG files, byte for byte, or
// the benchmark fails. Both sides print the same cards in batches of
// kBatch, the side that goes first swapped from batch to batch, in one
// process; each side's wall clock is summed apart. Target: 1.3x.
//
// Growth/print_photo_cards prints 625, 2,500 and 10,000 of the cards (1x,
// 4x and 16x), each size in a child process of its own (benchGrowth.h): the
// time per card flat means linear time, the peak the job adds flat means
// memory that does not grow with the records. Every card has its own
// photo, so no size prints a photo another size decoded.
// Growth/print_photo_cards_anchor prints the same cards by the anchor, the
// same way (its own child for each size, its peak measured alike): what it
// adds from size to size is what SQLite and a PDF's table of objects keep
// for each card, the part of our growth that is not ours.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/twod/clsBarcode2d.h"
#include "bench/benchAnchor.h"
#include "bench/benchGrowth.h"
#include "bench/benchProgram.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <zint.h>
#include <zlib.h>

#include <QDate>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr int kCards = 10000;
constexpr int kBatch = 1000;
constexpr int kPhotoWidth = 600;
constexpr int kPhotoHeight = 800;

// A photo of its own for every index: a portrait-like gradient with a face
// sized ellipse and noise, so the JPEG is as large as a camera's at this
// size and no two are alike.
QByteArray distinctPhoto(int index)
{
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    uint32_t seed = 2654435761u * static_cast<uint32_t>(index + 1);
    const int cx = kPhotoWidth / 2 + (index % 41) - 20, cy = kPhotoHeight * 2 / 5 + (index % 23) - 11;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>(seed >> 27) - 16;
            const int dx = x - cx, dy = y - cy;
            const bool face = dx * dx * 9 + dy * dy * 4 < 200 * 200 * 4;
            const int r = (face ? 200 : (x + index * 37) & 0x7F) + noise;
            const int g = (face ? 160 : (y / 3 + index * 11) & 0x7F) + noise;
            const int b = (face ? 130 : 90 + ((index * 5) & 0x3F)) + noise;
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

struct Database {
    QTemporaryDir dir;
    QString path;
    double photoBytes = 0;
};

// The cardholders, kCards of them, each with a photo of their own; made
// once for the run (the photos on six threads).
const Database& database()
{
    static Database made = [] {
        Database d;
        d.path = d.dir.filePath(QStringLiteral("cards.db"));
        std::vector<QByteArray> photos(kCards);
        std::vector<std::thread> workers;
        for (int t = 0; t < 6; ++t)
            workers.emplace_back([&photos, t] {
                for (int i = t; i < kCards; i += 6)
                    photos[static_cast<size_t>(i)] = distinctPhoto(i);
            });
        for (auto& w : workers)
            w.join();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCards"));
            db.setDatabaseName(d.path);
            db.open();
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, First TEXT, Last TEXT, Photo BLOB)"));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?, ?, ?)"));
            for (int id = 1; id <= kCards; ++id) {
                q.addBindValue(id);
                q.addBindValue(QStringLiteral("Ann%1").arg(id));
                q.addBindValue(QStringLiteral("Lee%1").arg(id * 7));
                q.addBindValue(photos[static_cast<size_t>(id - 1)]);
                q.exec();
                d.photoBytes += photos[static_cast<size_t>(id - 1)].size();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("benchCards"));
        return d;
    }();
    return made;
}

double wallNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A barcode encoded by zint, its dark modules written as PDF rectangles
// filled, each run of modules of a row one rectangle: the symbol's left
// and top in points from the page's lower left corner, a module's width
// and a row's height in points.
QByteArray zintBars(int symbology, const QByteArray& data, double left, double top, double module, double row)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    QByteArray out;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size())) < ZINT_ERROR) {
        const auto dark = [symbol](int r, int c) { return (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1; };
        for (int r = 0; r < symbol->rows; ++r)
            for (int c = 0; c < symbol->width;) {
                if (!dark(r, c)) {
                    ++c;
                    continue;
                }
                const int from = c;
                while (c < symbol->width && dark(r, c))
                    ++c;
                out += QByteArray::number(left + from * module, 'f', 2) + ' '
                    + QByteArray::number(top - (r + 1) * row, 'f', 2) + ' '
                    + QByteArray::number((c - from) * module, 'f', 2) + ' ' + QByteArray::number(row, 'f', 2) + " re\n";
            }
        out += "f\n";
    }
    ZBarcode_Delete(symbol);
    return out;
}

// A page's content compressed as the PDF printer compresses its pages: a
// zlib stream at zlib's fastest level.
QByteArray deflated(const QByteArray& content)
{
    QByteArray out(qsizetype(compressBound(uLong(content.size()))), Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(content.constData()),
                  uLong(content.size()), Z_BEST_SPEED)
        != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

// A JPEG's pixels, read from its frame header.
struct modJpegSize {
    int width = 0, height = 0;
    bool valid = false;
};

modJpegSize jpegSize(const QByteArray& jpeg)
{
    const auto* b = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    for (qsizetype i = 2; i + 9 < n;) {
        if (b[i] != 0xFF)
            return {};
        const unsigned char marker = b[i + 1];
        const int length = (b[i + 2] << 8) | b[i + 3];
        if (marker >= 0xC0 && marker <= 0xC2)
            return {(b[i + 7] << 8) | b[i + 8], (b[i + 5] << 8) | b[i + 6], true};
        i += 2 + length;
    }
    return {};
}

// The anchor's font: the TrueType file fontconfig gives for the card's
// font name, read by the anchor itself (its units, ascent, advances and
// Unicode to glyph map) and embedded whole, once a file, as a CID font
// with the widths of the glyphs the file's text used.
struct TrueTypeFont {
    QByteArray file;
    QByteArray name;
    int unitsPerEm = 1000, ascent = 0, descent = 0;
    std::vector<uint16_t> advances; // by glyph
    std::vector<uint16_t> glyphOf;  // by UTF-16 code unit, 0 without one
    bool valid = false;

    static uint16_t u16(const QByteArray& b, qsizetype at)
    {
        return at + 2 <= b.size() ? uint16_t((uchar(b[at]) << 8) | uchar(b[at + 1])) : 0;
    }
    static uint32_t u32(const QByteArray& b, qsizetype at) { return (uint32_t(u16(b, at)) << 16) | u16(b, at + 2); }

    // The fontconfig match of `family` (as the print's font lookup makes).
    static QString fileFor(const QString& family)
    {
        QString path;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
                path = QString::fromUtf8(reinterpret_cast<const char*>(file));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return path;
    }

    explicit TrueTypeFont(const QString& family)
    {
        QFile in(fileFor(family));
        if (!in.open(QIODevice::ReadOnly))
            return;
        file = in.readAll();
        name = QFileInfo(in.fileName()).completeBaseName().toLatin1();
        name.replace(' ', "");
        std::map<QByteArray, uint32_t> tables;
        for (int i = 0, n = u16(file, 4); i < n; ++i)
            tables[file.mid(12 + 16 * i, 4)] = u32(file, 12 + 16 * i + 8);
        if (!tables.count("head") || !tables.count("hhea") || !tables.count("hmtx") || !tables.count("cmap")
            || !tables.count("maxp"))
            return;
        unitsPerEm = u16(file, tables["head"] + 18);
        ascent = int16_t(u16(file, tables["hhea"] + 4));
        descent = int16_t(u16(file, tables["hhea"] + 6));
        const int metrics = u16(file, tables["hhea"] + 34), glyphs = u16(file, tables["maxp"] + 4);
        advances.resize(size_t(glyphs));
        for (int g = 0; g < glyphs; ++g)
            advances[size_t(g)] = u16(file, tables["hmtx"] + 4 * std::min(g, metrics - 1));
        // The Windows Unicode (BMP) subtable, format 4.
        const uint32_t cmap = tables["cmap"];
        glyphOf.assign(0x10000, 0);
        for (int i = 0, n = u16(file, cmap + 2); i < n; ++i) {
            const uint32_t sub = cmap + u32(file, cmap + 4 + 8 * i + 4);
            if (u16(file, cmap + 4 + 8 * i) != 3 || u16(file, cmap + 4 + 8 * i + 2) != 1 || u16(file, sub) != 4)
                continue;
            const int segments = u16(file, sub + 6) / 2;
            const uint32_t ends = sub + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                           ranges = deltas + 2 * segments;
            for (int s = 0; s < segments; ++s) {
                const uint16_t end = u16(file, ends + 2 * s), start = u16(file, starts + 2 * s);
                const uint16_t delta = u16(file, deltas + 2 * s), range = u16(file, ranges + 2 * s);
                for (uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
                    uint16_t g = 0;
                    if (range == 0) {
                        g = uint16_t(c + delta);
                    } else {
                        const uint16_t at = u16(file, ranges + 2 * s + range + 2 * (c - start));
                        g = at ? uint16_t(at + delta) : 0;
                    }
                    glyphOf[c] = g < glyphs ? g : 0;
                }
            }
            valid = true;
            break;
        }
    }

    // A glyph's advance in points at `points`.
    double advance(uint16_t glyph, double points) const { return advances[glyph] * points / unitsPerEm; }
};

// Lines of `text` laid out in the font at `points` in a box `width` points
// wide: words kept whole and broken onto a new line where the next would
// pass the box's right edge; each line as its glyphs, the glyphs marked in
// `used`.
std::vector<std::vector<uint16_t>> layOut(const TrueTypeFont& font, const QString& text, double points, double width,
                                          std::vector<bool>& used)
{
    std::vector<std::vector<uint16_t>> lines(1);
    double x = 0;
    const uint16_t space = font.glyphOf[' '];
    for (const QString& word : text.split(QLatin1Char(' '))) {
        std::vector<uint16_t> glyphs;
        double w = 0;
        for (const QChar c : word) {
            const uint16_t g = font.glyphOf[c.unicode()];
            glyphs.push_back(g);
            w += font.advance(g, points);
        }
        const bool first = lines.back().empty();
        const double spaceWidth = first ? 0 : font.advance(space, points);
        if (!first && x + spaceWidth + w > width) {
            lines.emplace_back();
            x = 0;
        } else if (!first) {
            lines.back().push_back(space);
            x += spaceWidth;
        }
        lines.back().insert(lines.back().end(), glyphs.begin(), glyphs.end());
        x += w;
    }
    for (const auto& line : lines)
        for (const uint16_t g : line)
            used[g] = true;
    return lines;
}

// The content operators drawing laid-out lines from the box's top left
// (points from the page's lower left corner): the first baseline an ascent
// below the top, each next one a line's height below.
QByteArray showLines(const TrueTypeFont& font, const std::vector<std::vector<uint16_t>>& lines, double points,
                     double left, double top)
{
    static const char hex[] = "0123456789ABCDEF";
    const double ascent = font.ascent * points / font.unitsPerEm;
    const double lineHeight = (font.ascent - font.descent) * points / font.unitsPerEm;
    QByteArray out = "BT /F1 " + QByteArray::number(points) + " Tf " + QByteArray::number(left, 'f', 2) + ' '
        + QByteArray::number(top - ascent, 'f', 2) + " Td";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += " 0 " + QByteArray::number(-lineHeight, 'f', 2) + " Td";
        out += " <";
        for (const uint16_t g : lines[i]) {
            const char digits[4] = {hex[g >> 12], hex[(g >> 8) & 15], hex[(g >> 4) & 15], hex[g & 15]};
            out.append(digits, 4);
        }
        out += "> Tj";
    }
    out += " ET\n";
    return out;
}

void addObject(clsDesign& design, int32_t type, const infDesignObject& data)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, &data);
    design.getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
}

std::shared_ptr<clsVFDatabase> column(const QString& name)
{
    auto field = std::make_shared<clsVFDatabase>();
    field->setFieldName(name);
    return field;
}

void addText(clsDesign& design, int32_t y, const QString& text,
             const std::vector<std::pair<QString, VariableFieldPtr>>& fields)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 9;
    clsTextField field;
    field.getTextProperties().setTextRTF(rtf::write(rtf::Document::fromPlainText(text, f, rtf::alignLeft)));
    field.getTextProperties().getTextBoxProperties().setFitToBox(false);
    field.getTextProperties().getTextBoxProperties().setBoxWidth(2000);
    field.getTextProperties().getTextBoxProperties().setBoxHeight(300);
    field.getTextProperties().setCoordinates(1250, y, 2000, 300);
    for (const auto& [name, value] : fields)
        field.getCompositeField().getVFList()->addVariableField(name, value);
    addObject(design, infDesignObject::otTextField, field);
}

// The card bound to the database, printing the records first to last.
std::shared_ptr<clsDocument> makeCard(const QString& database, const QString& pdf, int first, int last)
{
    auto document = benchProgram::boundCard(database);
    const auto session = document->getZDOSession();

    clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    clsDBImage picture;
    picture.setDBText(QStringLiteral("<<Photo>>"));
    picture.reshape(125, 125, 1000, 1250);
    addObject(design, infDesignObject::otDBImage, picture);
    addText(design, 125, QStringLiteral("<<Last>>, <<First>>"),
            {{QStringLiteral("Last"), column(QStringLiteral("Last"))},
             {QStringLiteral("First"), column(QStringLiteral("First"))}});
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("100001"));
    serial->setMax(QStringLiteral("999999"));
    serial->setSerializeOn(1);
    auto date = std::make_shared<clsVFDate>();
    date->setFormatString(QStringLiteral("MM/DD/YYYY"));
    addText(design, 450, QStringLiteral("No. <<Serial>> of <<Issued>>"),
            {{QStringLiteral("Serial"), serial}, {QStringLiteral("Issued"), date}});

    clsCompositeField composite;
    composite.setCompositeText(QStringLiteral("<<ID>>"));
    composite.getVFList()->addVariableField(QStringLiteral("ID"), column(QStringLiteral("ID")));
    clsBarcode code128;
    code128.setSymbology(modBarcodeAttributes::Code128);
    code128.setCompositeField(&composite);
    code128.setLeft(1250);
    code128.setTop(900);
    code128.setWidth(1800);
    code128.setHeight(450);
    addObject(design, infDesignObject::otBarcode, code128);
    clsBarcode2d matrix;
    matrix.setCodeType(1);
    matrix.setStaticData(QStringLiteral("QUILLORY CARDHOLDER"));
    matrix.setLeft(200);
    matrix.setTop(1450);
    addObject(design, infDesignObject::otBarcode2d, matrix);

    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    printer->setPrintQuality(300);
    clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
    const auto records = document->getSessionRecordset();
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(first, last);
    return document;
}

// Our side: the records first to last of the cardholders file printed by
// the print engine.
bool printOurs(const QString& cardholders, const QString& pdf, int first, int last)
{
    auto document = makeCard(cardholders, pdf, first, last);
    clsPrintEngine engine;
    return engine.printPages(document, 1, last - first + 1, PrintSide::front, false, 300, false, false);
}

// The anchor: the same records read with QSqlQuery and written as a PDF
// by a plain writer of its own, one page a card of the card's size: each
// photo's JPEG put in as it is (a DCT image, nothing decoded or encoded),
// drawn into the card's photo box, the same two lines of text laid out in
// the card's font and the card's two barcodes; the file written a card at
// a time, then the font (embedded once) and the cross-reference table.
// Written as durably as the program writes its PDF: into a file beside the
// output, synced to the disk, renamed over the output and its folder
// synced.
bool printAnchor(const QString& cardholders, const QString& pdf, int first, int last)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anchorCards"));
        db.setDatabaseName(cardholders);
        QFile out(pdf + QStringLiteral(".part"));
        if (db.open() && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT ID, First, Last, Photo FROM Cardholders WHERE ID BETWEEN ? AND ? ORDER BY ID"));
            q.addBindValue(first);
            q.addBindValue(last);
            ok = q.exec();
            const QByteArray date = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")).toLatin1();
            // The card's font, found and read once a file, as a print job
            // finds its fonts once.
            const TrueTypeFont font(QStringLiteral("Arial"));
            ok = ok && font.valid;
            std::vector<bool> used(font.advances.size(), false);
            // Objects 1 to 7: catalogue, pages, the font, its CID font, its
            // descriptor, its file and its ToUnicode map.
            std::vector<qint64> offsets(8, 0);
            QByteArray block = "%PDF-1.4\n";
            qint64 written = 0;
            const auto object = [&](const QByteArray& body) {
                offsets.push_back(written + block.size());
                block += QByteArray::number(qsizetype(offsets.size() - 1)) + " 0 obj\n" + body + "\nendobj\n";
                return qsizetype(offsets.size() - 1);
            };
            // Mils to points; the page's origin is its lower left corner.
            const auto pt = [](int mils) { return QByteArray::number(mils * 72.0 / 1000.0, 'f', 2); };
            const auto ptFromTop = [](int mils) { return QByteArray::number((2125 - mils) * 72.0 / 1000.0, 'f', 2); };
            // The text boxes, 2000 mils wide, at 1250 mils from the left.
            const double boxLeft = 1250 * 0.072, boxWidth = 2000 * 0.072;
            QList<qsizetype> pages;
            int serial = 100001;
            while (ok && q.next()) {
                const QByteArray jpeg = q.value(3).toByteArray();
                const modJpegSize size = jpegSize(jpeg);
                if (!size.valid) {
                    ok = false;
                    break;
                }
                const qsizetype image = object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(size.width)
                                               + " /Height " + QByteArray::number(size.height)
                                               + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length "
                                               + QByteArray::number(jpeg.size()) + " >>\nstream\n" + jpeg
                                               + "\nendstream");
                const QString name = q.value(2).toString() + QStringLiteral(", ") + q.value(1).toString();
                const QString issued = QStringLiteral("No. ") + QString::number(serial++) + QStringLiteral(" of ")
                    + QString::fromLatin1(date);
                const QByteArray content = "q " + pt(1000) + " 0 0 " + pt(1250) + " " + pt(125) + " " + ptFromTop(1375)
                    + " cm /Im Do Q\n"
                    + showLines(font, layOut(font, name, 9, boxWidth, used), 9, boxLeft, (2125 - 125) * 0.072)
                    + showLines(font, layOut(font, issued, 9, boxWidth, used), 9, boxLeft, (2125 - 450) * 0.072)
                    // The Code 128 of the record's id and the Data Matrix.
                    + zintBars(BARCODE_CODE128, q.value(0).toString().toLatin1(), 1250 * 0.072, (2125 - 900) * 0.072,
                               1800 * 0.072 / 90, 450 * 0.072)
                    + zintBars(BARCODE_DATAMATRIX, "QUILLORY CARDHOLDER", 200 * 0.072, (2125 - 1450) * 0.072,
                               15 * 0.072, 15 * 0.072);
                const QByteArray packed = deflated(content);
                const qsizetype stream = object("<< /Length " + QByteArray::number(packed.size())
                                                + " /Filter /FlateDecode >>\nstream\n" + packed + "\nendstream");
                pages << object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 243 153] /Resources << /Font << /F1 3 0 "
                                "R >> /XObject << /Im "
                                + QByteArray::number(image) + " 0 R >> >> /Contents " + QByteArray::number(stream)
                                + " 0 R >>");
                ok = out.write(block) == block.size();
                written += block.size();
                block.clear();
            }
            // The catalogue, the page tree and the font, then the table.
            const auto fixed = [&](int number, const QByteArray& body) {
                offsets[size_t(number)] = written + block.size();
                block += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
            };
            QByteArray kids;
            for (qsizetype page : pages)
                kids += QByteArray::number(page) + " 0 R ";
            fixed(1, "<< /Type /Catalog /Pages 2 0 R >>");
            fixed(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>");
            // The font: its glyphs' widths (in thousandths of an em) and
            // the characters they show, for the glyphs the text used, and
            // the font's file whole.
            std::vector<char16_t> unicodeOf(font.advances.size(), 0);
            for (uint32_t c = 0xFFFF; c-- > 0;)
                if (const uint16_t g = font.glyphOf.empty() ? 0 : font.glyphOf[c]; g && g < used.size() && used[g])
                    unicodeOf[g] = char16_t(c);
            QByteArray widths, toUnicode;
            int mapped = 0;
            for (size_t g = 0; g < used.size(); ++g) {
                if (!used[g])
                    continue;
                widths += QByteArray::number(qsizetype(g)) + " [" + QByteArray::number(font.advance(uint16_t(g), 1000), 'f', 0) + "] ";
                toUnicode += "<" + QByteArray::number(qsizetype(g), 16).rightJustified(4, '0') + "> <"
                    + QByteArray::number(int(unicodeOf[g]), 16).rightJustified(4, '0') + ">\n";
                ++mapped;
            }
            const QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                    "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                                    "1 begincodespacerange <0000> <FFFF> endcodespacerange\n"
                + QByteArray::number(mapped) + " beginbfchar\n" + toUnicode
                + "endbfchar\nendcmap CMapName currentdict /CMap defineresource pop end end";
            const auto em = [&](int units) { return QByteArray::number(units * 1000 / font.unitsPerEm); };
            fixed(3, "<< /Type /Font /Subtype /Type0 /BaseFont /" + font.name
                         + " /Encoding /Identity-H /DescendantFonts [4 0 R] /ToUnicode 7 0 R >>");
            fixed(4, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + font.name
                         + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor 5 "
                           "0 R /CIDToGIDMap /Identity /DW 0 /W ["
                         + widths + "] >>");
            fixed(5, "<< /Type /FontDescriptor /FontName /" + font.name + " /Flags 32 /FontBBox [0 " + em(font.descent)
                         + " 1000 " + em(font.ascent) + "] /ItalicAngle 0 /Ascent " + em(font.ascent) + " /Descent "
                         + em(font.descent) + " /CapHeight " + em(font.ascent) + " /StemV 80 /FontFile2 6 0 R >>");
            fixed(6, "<< /Length " + QByteArray::number(font.file.size()) + " /Length1 "
                         + QByteArray::number(font.file.size()) + " >>\nstream\n" + font.file + "\nendstream");
            fixed(7, "<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap + "\nendstream");
            const qint64 table = written + block.size();
            block += "xref\n0 " + QByteArray::number(qsizetype(offsets.size())) + "\n0000000000 65535 f \n";
            for (size_t i = 1; i < offsets.size(); ++i)
                block += QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n \n";
            block += "trailer\n<< /Size " + QByteArray::number(qsizetype(offsets.size()))
                + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
            ok = ok && out.write(block) == block.size() && !pages.isEmpty();
            ok = ok && out.flush() && ::fsync(out.handle()) == 0;
            out.close();
            ok = ok
                && std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(pdf).constData()) == 0;
            if (const int dir = ::open(QFile::encodeName(QFileInfo(pdf).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
                dir >= 0) {
                ok = ::fsync(dir) == 0 && ok;
                ::close(dir);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("anchorCards"));
    return ok;
}

// Whether every card's photo of the records first to last is in the PDF
// as its JPEG file, byte for byte (a photo decoded and encoded again is
// not).
bool holdsOriginalPhotos(const QString& cardholders, const QString& pdf, int first, int last)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    bool all = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("checkCards"));
        db.setDatabaseName(cardholders);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT Photo FROM Cardholders WHERE ID BETWEEN ? AND ? ORDER BY ID"));
        q.addBindValue(first);
        q.addBindValue(last);
        all = q.exec();
        qsizetype from = 0;
        while (all && q.next()) {
            const qsizetype at = bytes.indexOf(q.value(0).toByteArray(), from);
            all = at >= 0;
            from = at;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("checkCards"));
    return all;
}

// Whether the PDF embeds a TrueType font file (the card's text font).
bool embedsFont(const QString& pdf)
{
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("/FontFile2");
}

int pageCount(const QString& pdf);

// Whether the PDF's pages have their contents compressed (a Flate stream
// at least for every page).
bool compressesPages(const QString& pdf)
{
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) && file.readAll().count("/FlateDecode") >= pageCount(pdf);
}

int pageCount(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
}

} // namespace

static void BM_PrintCardsEachWithItsPhoto(benchmark::State& state)
{
    const Database& db = database();
    const QString ours = db.dir.filePath(QStringLiteral("ours.pdf"));
    const QString anchor = db.dir.filePath(QStringLiteral("anchor.pdf"));
    bool ok = true, samePages = true, sameWork = true;
    double oursSeconds = 0, anchorSeconds = 0, oursBytes = 0, anchorBytes = 0;
    for (auto _ : state) {
        for (int first = 1, batch = 0; first <= kCards; first += kBatch, ++batch) {
            const int last = first + kBatch - 1;
            const auto runOurs = [&] {
                const double start = wallNow();
                ok = printOurs(db.path, ours, first, last) && ok;
                oursSeconds += wallNow() - start;
            };
            const auto runAnchor = [&] {
                const double start = wallNow();
                ok = printAnchor(db.path, anchor, first, last) && ok;
                anchorSeconds += wallNow() - start;
            };
            if (batch % 2 == 0) {
                runOurs();
                runAnchor();
            } else {
                runAnchor();
                runOurs();
            }
            samePages = samePages && pageCount(ours) == kBatch && pageCount(anchor) == kBatch;
            // The photos of the batch's first cards, checked once: both
            // files hold them as they are.
            if (first == 1)
                sameWork = holdsOriginalPhotos(db.path, ours, first, first + 49)
                    && holdsOriginalPhotos(db.path, anchor, first, first + 49) && embedsFont(ours)
                    && embedsFont(anchor) && compressesPages(ours) && compressesPages(anchor);
            oursBytes += static_cast<double>(QFileInfo(ours).size());
            anchorBytes += static_cast<double>(QFileInfo(anchor).size());
        }
    }
    const double n = static_cast<double>(state.iterations()) * kCards;
    state.counters["cards_per_s"] = n / oursSeconds;
    state.counters["anchor_cards_per_s"] = n / anchorSeconds;
    benchAnchor::setRatio(state, "plain_pdf_writer", oursSeconds, anchorSeconds);
    benchAnchor::setTarget(state, "plain_pdf_writer", 1.3);
    state.counters["KB_per_card"] = oursBytes / n / 1024.0;
    state.counters["anchor_KB_per_card"] = anchorBytes / n / 1024.0;
    state.counters["photo_KB"] = db.photoBytes / kCards / 1024.0;
    if (!ok)
        state.SkipWithError("a print job failed");
    else if (!samePages)
        state.SkipWithError("a PDF does not have one page a card");
    else
        benchAnchor::sameOutput(state, sameWork,
                                "a PDF does not hold the cards' photos as their JPEG files, embeds no font or "
                                "leaves its pages uncompressed");
    std::printf("%d cards, each its own %dx%d photo (%.0f KB): ours %.0f cards/s (%.1f KB a card), plain PDF writer "
                "%.0f cards/s (%.1f KB a card), ours / anchor time = %.2f\n",
                kCards, kPhotoWidth, kPhotoHeight, db.photoBytes / kCards / 1024.0, n / oursSeconds,
                oursBytes / n / 1024.0, n / anchorSeconds, anchorBytes / n / 1024.0, oursSeconds / anchorSeconds);
}
BENCHMARK(BM_PrintCardsEachWithItsPhoto)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

QString growthPdf(const QString& cardholders)
{
    return QFileInfo(cardholders).dir().filePath(QStringLiteral("growth.pdf"));
}

// The cardholders file is made once by the parent; each child prints the
// first `cards` of its records into a PDF beside it, by our print engine or
// by the anchor.
static benchGrowth::Case growthCase(bool (*print)(const QString& cardholders, const QString& pdf, int first, int last))
{
    return {[](int64_t) { return database().path; },
            [print](const QString& cardholders, int64_t cards) {
                return print(cardholders, growthPdf(cardholders), 1, static_cast<int>(cards));
            },
            [](const QString& cardholders, int64_t cards) { return pageCount(growthPdf(cardholders)) == cards; }};
}

const bool growthRegistered = (benchGrowth::add("print_photo_cards", 625, "card", growthCase(printOurs)),
                               benchGrowth::add("print_photo_cards_anchor", 625, "card", growthCase(printAnchor)),
                               true);

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
