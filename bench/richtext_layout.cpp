// Laying out and drawing rich text on a card-sized picture at 300 dpi: a
// three-paragraph mixed-format text box (word wrap, middle alignment) and a
// one-line straight text, per text and for 1,000 labels of three texts
// each (a straight name, a text box and a turned straight caption). Each
// reports its time as a ratio to the anchor: the same texts drawn as plain
// strings with one QPainter::drawText each on a picture of the same size
// (the thousand labels' anchor clears its picture per label as ours does).
// The anchor draws no formats and wraps nothing, so it does less than we
// do. The two sides alternate within every iteration of the loop, in one
// process, each with its own clock.
//
// The application lives in main and goes before the program's static
// objects do, so the program ends cleanly.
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
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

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

QString boxText()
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
    rtf::Document d;
    rtf::Paragraph p1;
    p1.alignment = rtf::alignCenter;
    p1.runs = {{QStringLiteral("Visitor "), title}, {QStringLiteral("Pass"), body}};
    rtf::Paragraph p2;
    p2.runs = {{QStringLiteral("Valid for the whole building and the car park behind it until six"), body}};
    rtf::Paragraph p3;
    p3.alignment = rtf::alignRight;
    p3.runs = {{QStringLiteral("Return at "), body}, {QStringLiteral("reception"), note}};
    d.paragraphs = {p1, p2, p3};
    return rtf::write(d);
}

QString straightText()
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 16;
    f.bold = true;
    return rtf::write(rtf::Document::fromPlainText(QStringLiteral("Jane Q. Example"), f));
}

struct Card {
    QImage image = cardImage();
    std::shared_ptr<clsDrawTarget> target = std::make_shared<clsDrawTarget>(&image);
    clsDrawContext context;
    Card() { context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target); }
};

// Seconds for the anchor: the plain strings of the texts drawn once each,
// `repeat` times; with `clear`, the picture cleared before each round.
double anchorSeconds(const QStringList& strings, int repeat, bool clear = false)
{
    static QImage img = cardImage();
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeat; ++r) {
        if (clear)
            img.fill(Qt::white);
        QPainter p(&img);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(38);
        p.setFont(f);
        for (const QString& s : strings)
            p.drawText(QPointF(20, 60), s);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void reportRatio(benchmark::State& state, double seconds, double anchor)
{
    state.counters["ratio_to_anchor"] = anchor > 0.0 ? seconds / anchor : 0.0;
}

void BM_TextBoxLayoutAndDraw(benchmark::State& state)
{
    ensureApplication();
    Card card;
    clsTextBoxProperties box;
    clsBoundingBox bounds(0, 0, 2000, 900);
    box.computeCoordinates(QString(), bounds);
    box.setVAlign(1);
    const QString original = boxText();
    const QStringList plain = modRTF::getPlainText(original).split(QStringLiteral("\r\n"));
    double seconds = 0.0, anchor = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QString text = original;
        box.fitToBox(text);
        benchmark::DoNotOptimize(box.draw(card.context, text, 200, 200));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        anchor += anchorSeconds(plain, 1);
    }
    reportRatio(state, seconds, anchor);
}
BENCHMARK(BM_TextBoxLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_StraightTextLayoutAndDraw(benchmark::State& state)
{
    ensureApplication();
    Card card;
    clsStraightTextProperties straight;
    straight.setAngle(30);
    const QString text = straightText();
    const QStringList plain = {modRTF::getPlainText(text)};
    double seconds = 0.0, anchor = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        straight.computeCoordinates(text);
        benchmark::DoNotOptimize(straight.draw(card.context, text, 300, 300));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        anchor += anchorSeconds(plain, 1);
    }
    reportRatio(state, seconds, anchor);
}
BENCHMARK(BM_StraightTextLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ThousandLabelsOfThreeTexts(benchmark::State& state)
{
    ensureApplication();
    Card card;
    clsStraightTextProperties name;
    clsStraightTextProperties caption;
    caption.setAngle(90);
    clsTextBoxProperties box;
    clsBoundingBox bounds(0, 0, 2000, 900);
    box.computeCoordinates(QString(), bounds);
    const QString nameText = straightText();
    const QString original = boxText();
    QStringList strings = modRTF::getPlainText(original).split(QStringLiteral("\r\n"));
    strings << modRTF::getPlainText(nameText) << modRTF::getPlainText(nameText);
    double seconds = 0.0, anchor = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int label = 0; label < 1000; ++label) {
            card.image.fill(Qt::white);
            name.computeCoordinates(nameText);
            name.draw(card.context, nameText, 200, 100);
            QString text = original;
            box.fitToBox(text);
            box.draw(card.context, text, 200, 600);
            caption.computeCoordinates(nameText);
            caption.draw(card.context, nameText, 3000, 200);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        anchor += anchorSeconds(strings, 1000, true);
    }
    reportRatio(state, seconds, anchor);
}
BENCHMARK(BM_ThousandLabelsOfThreeTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int exitCode = 0;
    {
        QGuiApplication app(argc, argv);
        modObjectsRegistration::registerFontSubstitutions();
        modSTF::setWysiwygOverride(false);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return exitCode;
}
