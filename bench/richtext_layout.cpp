// Laying out and drawing rich text on a card-sized picture at 300 dpi: a
// three-paragraph mixed-format text box (word wrap, middle alignment) and a
// one-line straight text, per text and for 1,000 labels of three texts
// each (a straight name, a text box and a turned straight caption). Each
// reports its time as a ratio to the anchor: the same texts drawn as plain
// strings with one QPainter::drawText each.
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

void ensureApplication()
{
    static std::unique_ptr<QGuiApplication> app;
    if (!app && !QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_richtext";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        modObjectsRegistration::registerFontSubstitutions();
        modSTF::setWysiwygOverride(false);
    }
}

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

// Seconds for the anchor: the plain strings of the texts drawn once each.
double anchorSeconds(const QStringList& strings, int repeat)
{
    QImage img = cardImage();
    QPainter p(&img);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(38);
    p.setFont(f);
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repeat; ++r) {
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
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QString text = original;
        box.fitToBox(text);
        benchmark::DoNotOptimize(box.draw(card.context, text, 200, 200));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const QString plain = modRTF::getPlainText(original);
    reportRatio(state, seconds / state.iterations(), anchorSeconds(plain.split(QStringLiteral("\r\n")), 200) / 200);
}
BENCHMARK(BM_TextBoxLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_StraightTextLayoutAndDraw(benchmark::State& state)
{
    ensureApplication();
    Card card;
    clsStraightTextProperties straight;
    straight.setAngle(30);
    const QString text = straightText();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        straight.computeCoordinates(text);
        benchmark::DoNotOptimize(straight.draw(card.context, text, 300, 300));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    reportRatio(state, seconds / state.iterations(), anchorSeconds({modRTF::getPlainText(text)}, 200) / 200);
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
    double seconds = 0.0;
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
    }
    QStringList strings = modRTF::getPlainText(original).split(QStringLiteral("\r\n"));
    strings << modRTF::getPlainText(nameText) << modRTF::getPlainText(nameText);
    reportRatio(state, seconds / state.iterations(), anchorSeconds(strings, 1000));
}
BENCHMARK(BM_ThousandLabelsOfThreeTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
