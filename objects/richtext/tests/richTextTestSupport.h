/*
 * Each target pairs a paint device with a clsDrawTarget that draws on it. Tests draw through
 * target, then read the image pixel by pixel or call finish to get the PDF's bytes. The draw
 * target holds a plain pointer to its device, so the struct must outlive every use of target. The
 * two text builders supply documents to draw.
 */
#pragma once
// Targets to draw rich text on in tests (an image at 300 dpi, a PDF
// printer) and what to read back from them: the ink's bounding box and the
// pixels of one colour.
#include "graphics/clsDrawTarget.h"
#include "objects/modObjectsRegistration.h"
#include "platform/rtf/rtfDocument.h"

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace richTextTest {

constexpr double kDpi = 300.0;

// Do not copy one: the copy would share target, which still draws on the first struct's image.
struct ImageTarget {
    QImage image;
    std::shared_ptr<clsDrawTarget> target;

    explicit ImageTarget(int widthPx = 1200, int heightPx = 1200)
        : image(widthPx, heightPx, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        // 300 / 0.0254 is about 11811 dots per metre. It is set before the draw target is made, so
        // whatever that reads from the image already sees 300 dpi.
        image.setDotsPerMeterX(qRound(kDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kDpi / 0.0254));
        target = std::make_shared<clsDrawTarget>(&image);
    }
    // 1000 mils are 300 pixels.
    static int px(double mils) { return qRound(mils * kDpi / 1000.0); }

    // Pixels that are not white (anything drawn).
    QRect inkBox() const
    {
        // Starts null, and a null rectangle united with a pixel is that pixel; a blank image
        // therefore returns a null box.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the top byte, which holds no colour in this format. Faint
                // antialiased edges count as ink.
                if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }
    // Pixels that are mostly red (the red run, the marker).
    std::vector<QPoint> redPixels() const
    {
        std::vector<QPoint> out;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Half-covered red on white is about (255, 128, 128) and fails the green limit, so
                // only the solid core of a stroke counts.
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                    out.emplace_back(x, y);
            }
        }
        return out;
    }
    std::vector<QPoint> darkPixels() const
    {
        std::vector<QPoint> out;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                    out.emplace_back(x, y);
            }
        }
        return out;
    }
};

inline QPointF centroid(const std::vector<QPoint>& points)
{
    QPointF sum;
    for (const QPoint& p : points)
        sum += QPointF(p);
    // No points give (0, 0), so check for emptiness before trusting the result.
    return points.empty() ? QPointF() : sum / double(points.size());
}

struct PdfTarget {
    // Declared first and so destroyed last: the directory is removed after the printer has let go
    // of its file.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<QPrinter> printer;
    std::shared_ptr<clsDrawTarget> target;

    PdfTarget()
    {
        path = dir.filePath(QStringLiteral("out.pdf"));
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        target = std::make_shared<clsDrawTarget>(printer.get());
    }
    // Ends the job; the file's bytes.
    QByteArray finish()
    {
        // Painting must end before the file is read, or the PDF is still incomplete. An unreadable
        // file gives empty bytes.
        target->hdc()->end();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// "Name: " in 10-point Arial and "Ann" in 24-point bold red.
inline rtf::Document mixedNameText()
{
    rtf::CharFormat label;
    label.fontName = QStringLiteral("Arial");
    label.points = 10;
    rtf::CharFormat name = label;
    name.points = 24;
    name.bold = true;
    // Red is the low byte here.
    name.color = 0x0000FF;
    rtf::Document d;
    rtf::Paragraph p;
    p.runs = {{QStringLiteral("Name: "), label}, {QStringLiteral("Ann"), name}};
    p.endFormat = name;
    d.paragraphs.append(p);
    return d;
}

inline rtf::Document plainText(const QString& text, double points, const QString& font = QStringLiteral("Arial"))
{
    rtf::CharFormat f;
    f.fontName = font;
    f.points = points;
    return rtf::Document::fromPlainText(text, f);
}

} // namespace richTextTest
