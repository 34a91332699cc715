// The plain page writer read back by poppler: what it draws looks as what
// Qt's PDF writer draws for the same calls, its text is extracted, its
// fonts embedded, its JPEG files kept as they are, and the file is whole.
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiPdfPages.h"
#include "platform/gdi/gdiSurface.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace gdi;

namespace {

// A CR80 card's page, in points.
const QSizeF kCard(243, 153);

bool hasTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

QString run(const QString& tool, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(120000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page `page` of a PDF rendered by poppler at 300 dpi without smoothing.
QImage rendered(const QString& pdf, int page = 1)
{
    const QString prefix = pdf + QStringLiteral(".page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-aa"),
                                     QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                     prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The pixels where two renderings differ by more than a little.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40
                || std::abs(qBlue(p) - qBlue(q)) > 40)
                ++n;
        }
    return n;
}

int darkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    return n;
}

// The same drawing as a page of Qt's writer and of ours.
void writeBoth(const QString& qt, const QString& ours, const std::function<void(Surface&)>& draw)
{
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setFullPage(true);
        printer.setPageLayout(QPageLayout(QPageSize(kCard, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                          QPageLayout::Portrait, QMarginsF()));
        printer.setOutputFileName(qt);
        Surface dc(&printer);
        draw(dc);
    }
    PdfPages pages(ours, kCard, 300, QStringLiteral("Card"), false);
    Surface dc(&pages);
    draw(dc);
    EXPECT_TRUE(dc.end());
}

LogFont arial(int32_t height, int32_t escapement = 0)
{
    LogFont lf;
    lf.faceName = QStringLiteral("Arial");
    lf.height = height;
    lf.escapement = escapement;
    lf.orientation = escapement;
    return lf;
}

QImage picture(bool alpha)
{
    QImage image(40, 30, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 6, y * 8, 200, alpha ? (x < 20 ? 255 : 0) : 255));
    return image;
}

} // namespace

// Each drawing as the plain writer puts it comes out of poppler as Qt's
// writer's: fills, outlines, clips, transforms, pictures (with an alpha,
// turned, drawn losslessly or not), text at advances and text laid out by
// the painter, turned, a hatched brush (drawn as pixels).
TEST(PdfPages, DrawingsComeOutAsQtsWriterDrawsThem)
{
    if (!hasTool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    QTemporaryDir dir;
    const struct {
        const char* name;
        std::function<void(Surface&)> draw;
        // Qt's writer hatches in its own cell size: only the box is compared.
        bool onlyItsBox = false;
    } cases[] = {
        {"rectangles and outlines",
         [](Surface& dc) {
             dc.selectPen({psSolid, 9, rgb(200, 0, 0), capFlat});
             dc.selectBrush({Brush::Solid, rgb(0, 90, 200), 0});
             dc.rectangle(60, 60, 400, 300);
             dc.ellipse(450, 80, 800, 400);
             dc.selectPen({psDash, 1, rgb(0, 0, 0), capRound});
             dc.strokeLine(50, 500, 900, 560);
             QPainterPath bars;
             for (int i = 0; i < 12; ++i)
                 bars.addRect(100 + 13 * i, 420, 6 + i % 3, 50);
             dc.fillPath(bars, {Brush::Solid, rgb(0, 0, 0), 0});
         }},
        {"clip, transform and translucency",
         [](Surface& dc) {
             dc.selectClipRegion(QRegion(100, 100, 300, 200));
             QPainter& p = *dc.painter();
             p.save();
             p.translate(250, 200);
             p.rotate(30);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 160, 0, 128));
             p.drawRect(QRectF(-200, -40, 400, 80));
             p.restore();
             dc.selectClipRegion(std::nullopt);
             p.setBrush(QColor(250, 0, 0));
             p.setOpacity(0.5);
             p.drawEllipse(QRectF(500, 100, 200, 200));
         }},
        {"pictures",
         [](Surface& dc) {
             QPainter& p = *dc.painter();
             p.drawImage(QRectF(40, 40, 400, 300), picture(true));
             p.save();
             p.translate(700, 300);
             p.rotate(-20);
             p.setRenderHint(QPainter::LosslessImageRendering, true);
             p.drawImage(QRectF(-100, -75, 200, 150), picture(false));
             p.restore();
             dc.drawImage(500, 450, picture(false));
         }},
        {"text",
         [](Surface& dc) {
             dc.selectFont(arial(-60));
             dc.setTextColor(rgb(0, 0, 120));
             dc.setBackgroundMode(bkTransparent);
             dc.setTextAlign(taLeft | taBaseline);
             QVector<int32_t> advances;
             const QString text = QStringLiteral("Lee7, Ann1 No. 100001");
             for (qsizetype i = 0; i < text.size(); ++i)
                 advances.append(28 + (i * 5) % 9);
             dc.extTextOut(60, 120, text, advances);
             dc.textOut(60, 260, QStringLiteral("Issued 12/31/2026"));
             dc.selectFont(arial(-50, 450));
             dc.textOut(300, 600, QStringLiteral("Turned"));
         }},
        {"hatched brush",
         [](Surface& dc) {
             dc.selectPen({psNull, 0, 0, capFlat});
             dc.selectBrush({Brush::Hatched, rgb(0, 0, 0), hsDiagonalCross});
             dc.setBackgroundMode(bkTransparent);
             dc.rectangle(100, 100, 500, 400);
         },
         true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString qt = dir.filePath(QStringLiteral("qt%1.pdf").arg(index));
        const QString ours = dir.filePath(QStringLiteral("ours%1.pdf").arg(index++));
        writeBoth(qt, ours, c.draw);
        const QImage expected = rendered(qt), got = rendered(ours);
        ASSERT_FALSE(got.isNull());
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_GT(darkPixels(got), 200);
        if (c.onlyItsBox) {
            EXPECT_EQ(darkPixels(got.copy(99, 99, 402, 302)), darkPixels(got));
            EXPECT_GT(darkPixels(got), 400 * 300 / 8);
            continue;
        }
        // Glyph edges and picture samples may fall a pixel apart.
        EXPECT_LT(differingPixels(got, expected), got.width() * got.height() / 400)
            << "differing pixels " << differingPixels(got, expected);
    }
}

// A file of several pages reads back whole: its pages of the card's size,
// the text of each page extracted (by the embedded font's character map),
// the font embedded with its widths, every object where the table says
// (qpdf's check, where qpdf is installed), and a JPEG drawn on two pages
// in the file once, as it is.
TEST(PdfPages, AFileOfPagesReadsBackWithItsTextFontAndPhoto)
{
    if (!hasTool("pdftotext") || !hasTool("pdfinfo") || !hasTool("pdffonts") || !hasTool("pdfimages"))
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture(false).scaled(300, 400).save(&buffer, "JPEG", 85);
    }
    LogFont cff = arial(-40);
    cff.faceName = QStringLiteral("OCR B");
    const bool haveCff = QFontInfo(QFont(cff.faceName)).family() == cff.faceName;
    {
        PdfPages pages(pdf, kCard, 300, QStringLiteral("Cards \u00E9"), true);
        ASSERT_TRUE(pages.isOpen());
        Surface dc(&pages);
        ASSERT_TRUE(dc.isActive());
        EXPECT_TRUE(dc.isPrinter());
        EXPECT_EQ(dc.widthPixels(), 1013);
        EXPECT_EQ(dc.heightPixels(), 638);
        const int photo = pages.addJpeg(jpeg, QSize(300, 400), 3, &jpeg);
        ASSERT_GT(photo, 0);
        EXPECT_EQ(pages.jpegObjectOf(&jpeg), photo);
        dc.selectFont(arial(-40));
        dc.setBackgroundMode(bkTransparent);
        dc.setTextAlign(taLeft | taBaseline);
        for (int card = 1; card <= 3; ++card) {
            if (card > 1)
                ASSERT_TRUE(dc.newPage());
            if (card != 2)
                pages.drawImageObject(*dc.painter(), photo, QRectF(40, 40, 300, 400));
            const QString text = QStringLiteral("Lee%1, Ann%1 \u00C5ngstr\u00F6m").arg(card);
            QVector<int32_t> advances;
            for (const QChar c : text)
                advances.append(dc.textExtent(QString(c)).cx);
            dc.extTextOut(400, 100, text, advances);
            dc.textOut(400, 200, QStringLiteral("No. %1").arg(100000 + card));
            // A font of CFF outlines goes in as an OpenType file.
            const LogFont arialFont = dc.selectFont(cff);
            dc.textOut(400, 300, QStringLiteral("OCR %1").arg(card));
            dc.selectFont(arialFont);
        }
        EXPECT_TRUE(dc.end());
        EXPECT_FALSE(pages.newPage());
    }
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+243 x 153 pts")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Cards \u00E9"))) << info.toStdString();
    for (int card = 1; card <= 3; ++card) {
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(card),
                                                               QStringLiteral("-l"), QString::number(card), pdf,
                                                               QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Lee%1, Ann%1 \u00C5ngstr\u00F6m").arg(card))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("No. %1").arg(100000 + card))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("OCR %1").arg(card))) << text.toStdString();
    }
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("CID TrueType"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("yes\\s+no\\s+yes")))) << fonts.toStdString();
    if (haveCff)
        EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("CID Type 0C \\(OT\\)\\s+Identity-H\\s+yes\\s+no\\s+yes"))))
            << fonts.toStdString();
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_EQ(images.count(QStringLiteral(" jpeg ")), 2) << images.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count(jpeg), 1);
    if (hasTool("qpdf")) {
        int exitCode = -1;
        const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exitCode);
        EXPECT_EQ(exitCode, 0) << check.toStdString();
    }
}

// A file that cannot be made says why, and nothing draws.
TEST(PdfPages, AFileThatCannotBeMadeSaysWhy)
{
    QTemporaryDir dir;
    PdfPages pages(dir.filePath(QStringLiteral("missing/cards.pdf")), kCard, 300, QString(), false);
    EXPECT_FALSE(pages.isOpen());
    EXPECT_EQ(pages.lastErrno(), ENOENT);
    Surface dc(&pages);
    EXPECT_FALSE(dc.isActive());
    EXPECT_FALSE(pages.newPage());
    EXPECT_FALSE(pages.finish());
}

// Rectangles filled at once are what the path of them filled by the
// winding rule is: the same file on a PDF page (plain, under a painter's
// transform, with a rectangle of no width among them, which goes through
// the path) and the same pixels on a picture, overlapping ones included.
TEST(PdfPages, RectanglesFilledAtOnceAreThePathOfThemFilled)
{
    QTemporaryDir dir;
    const Brush brush{Brush::Solid, rgb(20, 40, 60), 0};
    const struct {
        const char* name;
        std::vector<QRect> rects;
        QTransform transform;
    } cases[] = {
        {"runs", {QRect(10, 10, 6, 40), QRect(20, 10, 13, 40), QRect(40, 60, 1, 1)}, QTransform()},
        {"overlapping, scaled", {QRect(10, 10, 50, 20), QRect(30, 15, 50, 30)}, QTransform::fromScale(1.5, 2)},
        {"turned", {QRect(100, 100, 30, 10), QRect(140, 100, 8, 10)}, QTransform().rotate(30)},
        {"one of no width", {QRect(10, 10, 6, 40), QRect(20, 10, 0, 40)}, QTransform()},
    };
    int index = 0;
    for (const auto& c : cases) {
        const auto pathOf = [&] {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            for (const QRect& r : c.rects)
                path.addRect(QRectF(r.left(), r.top(), r.width(), r.height()));
            return path;
        };
        QByteArray files[2];
        QImage pictures[2];
        for (int atOnce = 0; atOnce < 2; ++atOnce) {
            const QString pdf = dir.filePath(QStringLiteral("rects%1.pdf").arg(index++));
            const auto draw = [&](Surface& dc) {
                dc.painter()->setTransform(c.transform);
                EXPECT_TRUE(atOnce ? dc.fillRects(c.rects, brush) : dc.fillPath(pathOf(), brush));
            };
            {
                PdfPages pages(pdf, kCard, 300, QStringLiteral("Card"), false);
                Surface dc(&pages);
                draw(dc);
                EXPECT_TRUE(dc.end());
            }
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            files[atOnce] = file.readAll();
            pictures[atOnce] = QImage(300, 200, QImage::Format_RGB32);
            pictures[atOnce].fill(Qt::white);
            Surface dc(&pictures[atOnce]);
            draw(dc);
            dc.end();
        }
        EXPECT_EQ(files[0], files[1]) << c.name;
        EXPECT_EQ(pictures[0], pictures[1]) << c.name;
        QImage blank(pictures[1].size(), pictures[1].format());
        blank.fill(Qt::white);
        EXPECT_NE(pictures[1], blank) << c.name;
    }
}
