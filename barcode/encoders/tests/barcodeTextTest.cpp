// The readable text of a barcode: drawn from kept glyph runs and copied
// blocks, it must give the pixels the painter's own text drawing gives, at
// every turn, in several faces and sizes, over plain and busy pictures,
// on the first drawing and when the kept pieces are reused; widths agree
// with the font's metrics.
#include "barcode/encoders/modBarcodeText.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <QPainter>

class BarcodeText : public BarcodeTest {};

namespace {

constexpr double kDpi = 300.0;

gdi::FontSpec fontOf(const QString& face, double points)
{
    gdi::LogFont lf;
    lf.faceName = face;
    lf.height = -qRound(points * kDpi / 72.0);
    return gdi::makeFont(lf);
}

// The painter's own drawing of the text on the picture's draw surface: its
// top-left corner at (x, y), turned counter-clockwise by angle degrees
// about that corner.
void paintText(QImage& image, int x, int y, const QString& text, const gdi::FontSpec& font, QRgb colour, int angle)
{
    clsDrawTarget target(&image);
    QPainter& painter = *target.hdc()->painter();
    painter.save();
    painter.translate(x, y);
    painter.rotate(-angle);
    painter.translate(0, QFontMetricsF(font.font).ascent());
    painter.scale(font.xScale, 1.0);
    painter.setFont(font.font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

QImage picture(bool busy, QRgb plain)
{
    QImage image(900, 700, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(plain);
    if (busy)
        for (int x = 0; x < image.width(); x += 5)
            for (int y = 0; y < image.height(); ++y)
                image.setPixel(x, y, qRgb(0, x % 256, 90));
    return image;
}

} // namespace

TEST_F(BarcodeText, KeptRunsAndBlocksGiveThePaintersPixels)
{
    struct Case {
        const char* face;
        double points;
        const char* text;
        int angle;
        bool busy;
    };
    const Case cases[] = {
        {"Arial", 10, "0123456789", 0, false},
        {"Arial", 10, "(01)09506000134352(17)250101(10)ABC123", 0, false},
        {"Arial", 8, "Quillory Visitor 2024-06-01", 0, true},
        {"DejaVu Serif", 14, "AVAV To. Wa", 0, false},
        {"Arial", 10, "caf\xe9 \xc5ngstr\xf6m", 0, false},
        {"Arial", 12, "4", 0, false},
        {"Arial", 10, "   ", 0, false},
        {"Arial", 10, "ID-000123", 90, false},
        {"Arial", 10, "ID-000123", 180, true},
        {"Arial", 10, "ID-000123", 270, false},
        {"Arial", 10, "tab\there", 0, false}, // left to the painter
    };
    const QRgb ink = qRgb(20, 30, 120), back = qRgb(255, 255, 210);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.angle));
        const QString text = QString::fromLatin1(c.text), face = QString::fromLatin1(c.face);
        const gdi::FontSpec font = fontOf(face, c.points);
        // The same text at several places: the later ones reuse what the
        // first one kept; the last one reaches past the picture's edge.
        const QPoint places[] = {{300, 300}, {301, 340}, {120, 500}, {-30, 680}};
        QImage ours = picture(c.busy, back), theirs = picture(c.busy, back);
        for (const QPoint& at : places) {
            clsDrawTarget target(&ours);
            ASSERT_TRUE(modBarcodeText::drawTextPixels(&target, at.x(), at.y(), text, face, c.points,
                                                       gdi::rgb(qRed(ink), qGreen(ink), qBlue(ink)), c.angle));
            paintText(theirs, at.x(), at.y(), text, font, ink, c.angle);
        }
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x)
                differing += ours.pixel(x, y) != theirs.pixel(x, y);
        EXPECT_EQ(differing, 0);

        QImage blank = picture(false, back);
        clsDrawTarget target(&blank);
        EXPECT_EQ(modBarcodeText::textWidthPixels(&target, face, c.points, text),
                  static_cast<int32_t>(rt::roundHalfEven(QFontMetricsF(font.font).horizontalAdvance(text) * font.xScale)));
    }
}

// Many distinct texts, as a print job with distinct data draws them: each
// text's pairs are either learnt from its own layout or taken from what
// earlier texts taught, and the glyphs are copied from kept blocks, some
// of them overlapping their neighbours' (kerned capitals, italic-like
// serifs, large sizes). Every text must still match the painter's drawing
// and the font's width.
TEST_F(BarcodeText, DistinctTextsGiveThePaintersPixelsAndWidths)
{
    struct Face {
        const char* face;
        double points;
    };
    const Face faces[] = {{"Arial", 10}, {"Arial", 6}, {"DejaVu Serif", 11}, {"Arial", 14.5}, {"Arial", 28}};
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -/.#()fiflAVWTLYo";
    uint32_t seed = 12345u;
    const auto next = [&] {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return seed;
    };
    const QRgb ink = qRgb(0, 0, 0), back = qRgb(255, 255, 255);
    for (const Face& face : faces) {
        SCOPED_TRACE(face.face + std::string(" ") + std::to_string(face.points));
        const QString name = QString::fromLatin1(face.face);
        const gdi::FontSpec font = fontOf(name, face.points);
        const int line = qCeil(QFontMetricsF(font.font).height()) + 2;
        for (int round = 0; round < 6; ++round) {
            QImage ours = picture(false, back), theirs = picture(false, back);
            QStringList texts;
            for (int y = 0; y + line < ours.height(); y += line) {
                QString text;
                for (int k = 2 + static_cast<int>(next() % 18); k > 0; --k)
                    text += QLatin1Char(kCharacters[next() % (sizeof(kCharacters) - 1)]);
                texts << text;
                const int x = 5 + static_cast<int>(next() % 40);
                clsDrawTarget target(&ours);
                ASSERT_TRUE(modBarcodeText::drawTextPixels(&target, x, y, text, name, face.points, gdi::rgb(0, 0, 0), 0));
                paintText(theirs, x, y, text, font, ink, 0);
                EXPECT_EQ(modBarcodeText::textWidthPixels(&target, name, face.points, text),
                          static_cast<int32_t>(
                              rt::roundHalfEven(QFontMetricsF(font.font).horizontalAdvance(text) * font.xScale)))
                    << text.toStdString();
            }
            int differing = 0;
            for (int y = 0; y < ours.height(); ++y)
                for (int x = 0; x < ours.width(); ++x)
                    differing += ours.pixel(x, y) != theirs.pixel(x, y);
            EXPECT_EQ(differing, 0) << texts.join(QLatin1Char('|')).toStdString();
        }
    }
}
