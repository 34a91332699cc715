// Laying out and drawing rich text on a card-sized picture at 300 dpi: a
// three-paragraph mixed-format text box (word wrap, middle alignment) and a
// one-line straight text turned 30 degrees, per text and for 1,000 labels
// of three texts each (a straight name, a text box and a caption turned a
// quarter), over 64 texts of their own. Each against the anchor: the same
// texts drawn by Qt's own rich text (a QTextDocument of the same
// paragraphs, runs and formats wrapped at the box's width and centred in
// it; a straight line of its format drawn turned by QPainter) on a picture
// of the same size. Both sides' ink must lie in the same place in a like
// amount, or the benchmark fails. The two sides take turns text by text in
// one process, by the CPU clock. Target: 1.3x.
//
// The application lives in main and goes before the program's static
// objects do, so the program ends cleanly.
#include "bench/benchAnchor.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "objects/modObjectsRegistration.h"
#include "objects/richtext/clsStraightTextProperties.h"
#include "objects/richtext/clsTextBoxProperties.h"
#include "objects/richtext/modRTF.h"
#include "objects/richtext/modSTF.h"
#include "platform/rtf/rtfWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kDpi = 300;

void ensureApplication() {}

QImage cardImage()
{
    QImage img(3375 * kDpi / 1000, 2125 * kDpi / 1000, QImage::Format_RGB32);
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

constexpr size_t kTexts = 64;

// Text k of the box: three paragraphs of mixed formats, each text's words
// its own.
rtf::Document boxDocument(size_t k)
{
    rtf::CharFormat title;
    title.fontName = QStringLiteral("Times New Roman");
    title.points = 14;
    title.bold = true;
    rtf::CharFormat body;
    body.fontName = QStringLiteral("Arial");
    body.points = 9;
    rtf::CharFormat note = body;
    note.italic = true;
    note.color = 0x0000FF;
    static const char* const places[] = {"building", "east wing", "car park", "library", "north gate", "canteen",
                                         "workshop", "lobby"};
    rtf::Document d;
    rtf::Paragraph p1;
    p1.alignment = rtf::alignCenter;
    p1.runs = {{QStringLiteral("Visitor "), title}, {QStringLiteral("Pass %1").arg(k + 1), body}};
    rtf::Paragraph p2;
    p2.runs = {{QStringLiteral("Valid for the whole %1 and the %2 behind it until %3")
                    .arg(QLatin1String(places[k % 8]), QLatin1String(places[(k / 8 + 3) % 8]))
                    .arg(k % 12 + 1),
                body}};
    rtf::Paragraph p3;
    p3.alignment = rtf::alignRight;
    p3.runs = {{QStringLiteral("Return at "), body}, {QStringLiteral("reception %1").arg(char('A' + k % 26)), note}};
    d.paragraphs = {p1, p2, p3};
    return d;
}

rtf::Document nameDocument(size_t k)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 16;
    f.bold = true;
    static const char* const first[] = {"Jane", "Omar", "Li", "Priya", "Tomas", "Ada", "Kofi", "Mia"};
    return rtf::Document::fromPlainText(
        QStringLiteral("%1 %2. Example").arg(QLatin1String(first[k % 8])).arg(QChar(u'A' + int(k / 8 % 26))), f);
}

struct Texts {
    std::vector<rtf::Document> boxes, names;
    std::vector<QString> boxRtf, nameRtf;
};

const Texts& texts()
{
    static const Texts made = [] {
        Texts t;
        for (size_t k = 0; k < kTexts; ++k) {
            t.boxes.push_back(boxDocument(k));
            t.names.push_back(nameDocument(k));
            t.boxRtf.push_back(rtf::write(t.boxes.back()));
            t.nameRtf.push_back(rtf::write(t.names.back()));
        }
        return t;
    }();
    return made;
}

struct Card {
    QImage image = cardImage();
    std::shared_ptr<clsDrawTarget> target = std::make_shared<clsDrawTarget>(&image);
    clsDrawContext context;
    Card() { context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target); }
};

// The anchor: the same texts drawn by Qt's own rich text, with nothing of
// ours: a QTextDocument of the same paragraphs, runs and formats, wrapped
// at the box's width and centred in its height; a straight text as one
// line of its format drawn turned by QPainter. Mils to pixels at 300 dpi.
double px(double mils) { return mils * kDpi / 1000.0; }

QTextCharFormat qtFormat(const rtf::CharFormat& f, double scale = 1.0)
{
    QTextCharFormat c;
    QFont font(f.fontName);
    font.setPointSizeF(f.points * scale);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    c.setFont(font);
    c.setForeground(QColor(f.color & 0xFF, (f.color >> 8) & 0xFF, (f.color >> 16) & 0xFF));
    return c;
}

void fill(QTextDocument& doc, const rtf::Document& d, double scale)
{
    doc.clear();
    QTextCursor cursor(&doc);
    bool first = true;
    for (const rtf::Paragraph& para : d.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(para.alignment == rtf::alignCenter ? Qt::AlignHCenter
                               : para.alignment == rtf::alignRight ? Qt::AlignRight
                                                                   : Qt::AlignLeft);
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const rtf::Run& run : para.runs)
            cursor.insertText(run.text, qtFormat(run.format, scale));
    }
}

// The box's text fitted as the text box fits it: laid out unwrapped, and
// when its widest line is wider than the box, every size scaled down by
// the box's width over that line's (with a twentieth to spare); then
// wrapped at the box's width and, with middle, centred in its height.
void plainBox(QPainter& p, const rtf::Document& d, double xMils, double yMils, double widthMils, double heightMils,
              bool middle = true)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.documentLayout()->setPaintDevice(p.device());
    fill(doc, d, 1.0);
    const double wide = doc.idealWidth();
    if (wide > px(widthMils))
        fill(doc, d, px(widthMils) / (wide * 1.05));
    doc.setTextWidth(px(widthMils));
    const double top = px(yMils) + (middle ? (px(heightMils) - doc.size().height()) / 2 : 0.0);
    p.save();
    p.translate(px(xMils), top);
    doc.drawContents(&p);
    p.restore();
}

// A straight text drawn turned by angle degrees (counter-clockwise) with
// its turned bounds' top left corner at the point: the line is measured,
// and its own top left corner lies below that point by the line's width
// turned.
void plainStraight(QPainter& p, const rtf::Document& d, double xMils, double yMils, double angle)
{
    const rtf::Run& run = d.paragraphs.first().runs.first();
    QFont font = qtFormat(run.format).font();
    p.save();
    p.setFont(font);
    const QFontMetricsF metrics(font, p.device());
    const double width = metrics.horizontalAdvance(run.text);
    p.translate(px(xMils), px(yMils) + width * std::sin(angle * M_PI / 180.0));
    p.rotate(-angle);
    p.drawText(QPointF(0, metrics.ascent()), run.text);
    p.restore();
}

// The bounding box of a picture's ink (pixels not white) and its count.
struct Ink {
    QRect box;
    qint64 pixels = 0;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++ink.pixels;
            }
    }
    if (right >= 0)
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

// Whether the two sides drew the same text in the same place: their ink's
// boxes overlap by most of their union and their ink is of a like amount
// (two text engines' glyphs and line breaks differ a little, a text left
// unturned, unwrapped or elsewhere does not pass).
bool sameDrawing(benchmark::State& state, const char* what, const QImage& ours, const QImage& anchor)
{
    const Ink a = inkOf(ours), b = inkOf(anchor);
    const QRect both = a.box.intersected(b.box), either = a.box.united(b.box);
    const double overlap = either.isEmpty() ? 0 : double(both.width()) * both.height() / (double(either.width()) * either.height());
    const double amount = b.pixels ? double(a.pixels) / double(b.pixels) : 0;
    state.counters["ink_overlap"] = overlap;
    state.counters["ink_ratio"] = amount;
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_PICTURES")) {
        const QString folder = qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + u'/' + QLatin1String(what);
        ours.save(folder + QStringLiteral("_ours.png"));
        anchor.save(folder + QStringLiteral("_anchor.png"));
    }
    const bool same = overlap >= 0.6 && amount > 0.6 && amount < 1.6;
    if (!same)
        std::printf("ink: ours at (%d, %d) %d x %d, %lld pixels; the anchor's at (%d, %d) %d x %d, %lld pixels\n",
                    a.box.x(), a.box.y(), a.box.width(), a.box.height(), a.pixels, b.box.x(), b.box.y(),
                    b.box.width(), b.box.height(), b.pixels);
    return benchAnchor::sameOutput(state, same, "the two sides drew other texts or drew them elsewhere");
}

constexpr double kBoxX = 200, kBoxY = 200, kBoxWidth = 2000, kBoxHeight = 900;

void BM_TextBoxLayoutAndDraw(benchmark::State& state)
{
    ensureApplication();
    const Texts& t = texts();
    Card card;
    clsTextBoxProperties box;
    clsBoundingBox bounds(0, 0, int32_t(kBoxWidth), int32_t(kBoxHeight));
    box.computeCoordinates(QString(), bounds);
    box.setVAlign(1);
    QImage plain = cardImage();
    const auto ours = [&](size_t k) {
        QString text = t.boxRtf[k];
        box.fitToBox(text);
        benchmark::DoNotOptimize(box.draw(card.context, text, int32_t(kBoxX), int32_t(kBoxY)));
    };
    const auto anchor = [&](size_t k) {
        QPainter p(&plain);
        plainBox(p, t.boxes[k], kBoxX, kBoxY, kBoxWidth, kBoxHeight);
    };
    ours(0);
    anchor(0);
    if (!sameDrawing(state, "textbox", card.image, plain))
        return;
    benchAnchor::runInterleaved(state, "qt_rich_text", kTexts, 1, false, ours, anchor);
    benchAnchor::setTarget(state, "qt_rich_text", 1.3);
}
BENCHMARK(BM_TextBoxLayoutAndDraw)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_StraightTextLayoutAndDraw(benchmark::State& state)
{
    ensureApplication();
    const Texts& t = texts();
    Card card;
    clsStraightTextProperties straight;
    straight.setAngle(30);
    QImage plain = cardImage();
    const auto ours = [&](size_t k) {
        straight.computeCoordinates(t.nameRtf[k]);
        benchmark::DoNotOptimize(straight.draw(card.context, t.nameRtf[k], 300, 300));
    };
    const auto anchor = [&](size_t k) {
        QPainter p(&plain);
        plainStraight(p, t.names[k], 300, 300, 30);
    };
    ours(0);
    anchor(0);
    if (!sameDrawing(state, "straight", card.image, plain))
        return;
    benchAnchor::runInterleaved(state, "qt_rich_text", kTexts, 1, false, ours, anchor);
    benchAnchor::setTarget(state, "qt_rich_text", 1.3);
}
BENCHMARK(BM_StraightTextLayoutAndDraw)->Unit(benchmark::kMicrosecond)->UseManualTime();

// 1,000 labels of three texts each, every label's texts its own (of 64):
// a straight name, the text box and the name turned a quarter as a
// caption; each label's picture cleared first, on both sides.
void BM_ThousandLabelsOfThreeTexts(benchmark::State& state)
{
    ensureApplication();
    const Texts& t = texts();
    Card card;
    clsStraightTextProperties name;
    clsStraightTextProperties caption;
    caption.setAngle(90);
    clsTextBoxProperties box;
    clsBoundingBox bounds(0, 0, int32_t(kBoxWidth), int32_t(kBoxHeight));
    box.computeCoordinates(QString(), bounds);
    QImage plain = cardImage();
    const auto ours = [&](size_t label) {
        const size_t k = label % kTexts;
        card.image.fill(Qt::white);
        name.computeCoordinates(t.nameRtf[k]);
        name.draw(card.context, t.nameRtf[k], 200, 100);
        QString text = t.boxRtf[k];
        box.fitToBox(text);
        box.draw(card.context, text, 200, 600);
        caption.computeCoordinates(t.nameRtf[k]);
        caption.draw(card.context, t.nameRtf[k], 3000, 200);
    };
    const auto anchor = [&](size_t label) {
        const size_t k = label % kTexts;
        plain.fill(Qt::white);
        QPainter p(&plain);
        plainStraight(p, t.names[k], 200, 100, 0);
        plainBox(p, t.boxes[k], 200, 600, kBoxWidth, kBoxHeight, false);
        plainStraight(p, t.names[k], 3000, 200, 90);
    };
    ours(0);
    anchor(0);
    if (!sameDrawing(state, "labels", card.image, plain))
        return;
    benchAnchor::runInterleaved(state, "qt_rich_text", 1000, 100, true, ours, anchor);
    benchAnchor::setTarget(state, "qt_rich_text", 1.3);
}
BENCHMARK(BM_ThousandLabelsOfThreeTexts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int exitCode = 0;
    {
        QGuiApplication app(argc, argv);
        modObjectsRegistration::registerFontSubstitutions();
        modSTF::setWysiwygOverride(false);
        exitCode = benchAnchor::runSpecified(&argc, argv);
    }
    return exitCode;
}
