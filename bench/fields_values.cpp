// The values of a label's variable fields for 10,000 labels, as a print
// job asks them: a composite text with a serial number (padded, in steps,
// wrapping in its range), a date and a time, valued label by label. The
// anchor is the plain work of the same texts (a number padded with
// QString::arg, the date and time written by Qt's formatter); the counter
// "x_qt_format" is the fields' time over the anchor's, the two interleaved
// run by run in one process.
#include "bench/benchAnchor.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/clsVFTime.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsDrawContext.h"
#include "objects/modObjectsRegistration.h"
#include "objects/text/clsCompositeField.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kLabels = 10000;

clsCompositeField makeField()
{
    clsCompositeField composite;
    composite.setCompositeText(QStringLiteral("No. <<Serial>> issued <<Date>> at <<Time>>"));
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setMax(QStringLiteral("999999"));
    serial->setStart(QStringLiteral("990000"));
    serial->setStep(3);
    serial->setPaddingOption(0);
    serial->setSerializeOn(1);
    auto date = std::make_shared<clsVFDate>();
    date->setFormatString(QStringLiteral("DD-MMM-YYYY"));
    auto time = std::make_shared<clsVFTime>();
    time->setFormatString(QStringLiteral("HH:MM"));
    composite.getVFList()->addVariableField(QStringLiteral("Serial"), serial);
    composite.getVFList()->addVariableField(QStringLiteral("Date"), date);
    composite.getVFList()->addVariableField(QStringLiteral("Time"), time);
    return composite;
}

void anchorValues()
{
    {
        const QDate date = QDate::currentDate();
        const QTime time = QTime::currentTime();
        qsizetype total = 0;
        for (int32_t label = 1; label <= kLabels; ++label) {
            const int64_t term = 1 + (990000 - 1 + int64_t(label - 1) * 3) % 999999;
            const QString text = QStringLiteral("No. %1 issued %2 at %3")
                                     .arg(term, 7, 10, QLatin1Char('0'))
                                     .arg(date.toString(QStringLiteral("dd-MMM-yyyy")), time.toString(QStringLiteral("HH:mm")));
            total += text.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

static void BM_FieldValuesOf10000Labels(benchmark::State& state)
{
    modObjectsRegistration::registerClasses();
    modFieldsRegistration::registerClasses();
    clsCompositeField composite = makeField();
    clsDrawContext context;
    // Both sides in each iteration, the first swapped between iterations.
    benchAnchor::runPaired(
        state, "qt_format",
        [&](size_t) {
            qsizetype total = 0;
            for (int32_t label = 1; label <= kLabels; ++label) {
                context.getPrintContext().getLabelCounter().setNowPrinting(label);
                total += composite.getFieldValue(context).size();
            }
            benchmark::DoNotOptimize(total);
        },
        [](size_t) { anchorValues(); });
}
BENCHMARK(BM_FieldValuesOf10000Labels)->Unit(benchmark::kMillisecond)->UseManualTime();
