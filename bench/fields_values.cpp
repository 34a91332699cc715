// The values of a label's variable fields for 10,000 labels, as a print
// job asks them: a composite text with a serial number (padded, in steps,
// wrapping in its range), a date and a time, valued label by label.
//
// The anchor makes the same texts the plain way: the label's serial number
// computed from its turn and padded with QString::arg, the date and the
// time written by Qt's formatter label by label and put in the text with
// QString::arg. Like the fields, which show the moment the job was made
// (its draw context's system data) on every label, the anchor reads the
// clock once per job. Before the timing every label's text of both is
// compared, and the benchmark fails when one differs: both do the same
// work with the same output, and x_qt_format is the cost of our field
// valuation over it. The two run in turn in each iteration, by the CPU
// clock (all the work is on this thread).
#include "bench/benchAnchor.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/clsVFTime.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsDrawContext.h"
#include "objects/modObjectsRegistration.h"
#include "objects/text/clsCompositeField.h"

#include <benchmark/benchmark.h>
#include <string>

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

// The anchor's text of a label: the serial number of the label's turn in
// its range, padded to seven digits, then the date and time as Qt writes
// them.
QString anchorText(int32_t label, const QString& date, const QString& time)
{
    const int64_t term = 1 + (990000 - 1 + int64_t(label - 1) * 3) % 999999;
    return QStringLiteral("No. %1 issued %2 at %3").arg(term, 7, 10, QLatin1Char('0')).arg(date, time);
}

// The anchor's texts of every label of a job made at the moment given:
// the date and time written label by label, as the fields write them.
qsizetype anchorValues(const QDate& day, const QTime& moment)
{
    qsizetype total = 0;
    for (int32_t label = 1; label <= kLabels; ++label)
        total += anchorText(label, day.toString(QStringLiteral("dd-MMM-yyyy")),
                            moment.toString(QStringLiteral("HH:mm")))
                     .size();
    return total;
}

// The labels whose text differs between the field and the anchor; none
// when both write the same texts.
int32_t differentTexts(clsCompositeField& composite, clsDrawContext& context)
{
    const clsSystemData& job = context.getDataSet().getSystemData();
    const QString date = job.getDate().toString(QStringLiteral("dd-MMM-yyyy"));
    const QString time = job.getTime().toString(QStringLiteral("HH:mm"));
    int32_t different = 0;
    for (int32_t label = 1; label <= kLabels; ++label) {
        context.getPrintContext().getLabelCounter().setNowPrinting(label);
        if (composite.getFieldValue(context) != anchorText(label, date, time))
            ++different;
    }
    return different;
}

} // namespace

static void BM_FieldValuesOf10000Labels(benchmark::State& state)
{
    modObjectsRegistration::registerClasses();
    modFieldsRegistration::registerClasses();
    clsCompositeField composite = makeField();
    clsDrawContext context;
    if (const int32_t different = differentTexts(composite, context)) {
        const std::string why = std::to_string(different) + " labels' texts differ from the anchor's";
        state.SkipWithError(why.c_str());
        return;
    }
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
        [](size_t) {
            // The job's moment, taken when the job is made.
            benchmark::DoNotOptimize(anchorValues(QDate::currentDate(), QTime::currentTime()));
        });
    benchAnchor::setTarget(state, "qt_format", 1.3);
}
BENCHMARK(BM_FieldValuesOf10000Labels)->Unit(benchmark::kMillisecond)->UseManualTime();
