/*
 * Shows seven tick boxes for the weekend days, moves stored days into them and writes the ticked
 * ones back. The constructor only creates blank boxes; initializeUI must run before ticking or
 * saving, because it gives each box the weekday number that writeValuesToUI and savePreferences
 * look up. A box's position is never taken for its day.
 */
#include "windows/logs/jWeekdaySettings.h"

#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "widgets/datetime/modDate.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <exception>

namespace {
const char* const kWeekday = "weekday";
}

jWeekdaySettings::jWeekdaySettings(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jWeekdaySettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lblWeekend = new QLabel(QStringLiteral("Weekends"), this);
    lblWeekend->setObjectName(QStringLiteral("lblWeekend"));
    layout->addWidget(lblWeekend);
    for (int i = 1; i <= 7; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("chkWeekend_%1").arg(i));
        // Day names come from the system's locale, already in its language.
        modL10::setDoNotTranslate(box);
        chkWeekend[static_cast<size_t>(i)] = box;
        layout->addWidget(box);
    }
    layout->addStretch(1);
    setMinimumSize(228, 264);
}

int32_t jWeekdaySettings::weekdayOfBox(int i) const
{
    return chkWeekend[static_cast<size_t>(i)]->property(kWeekday).toInt();
}

void jWeekdaySettings::initializeUI(const clsOptionsCalendar* options)
{
    const int32_t first = modDate::getSystemFirstDayOfWeek();
    for (int i = 1; i <= 7; ++i) {
        // Turns a box position into a weekday number, wrapping after 7. With Monday first (2), box
        // 1 gives (1 + 2 - 2) % 7 + 1 = 2, and box 7 gives 7 % 7 + 1 = 1, Sunday.
        const int32_t weekday = ((i + first - 2) % 7) + 1;
        QCheckBox* box = chkWeekend[static_cast<size_t>(i)];
        box->setText(modDate::getWeekdayName(weekday, false));
        box->setProperty(kWeekday, weekday);
    }
    writeValuesToUI(options);
}

void jWeekdaySettings::writeValuesToUI(const clsOptionsCalendar* options)
{
    if (!options)
        return;
    for (const QVariant& day : options->getWeekends()) {
        bool ok = false;
        // Days are read as text and parsed as numbers; an entry that does not parse is skipped,
        // and one such as 9 or 2.5 matches no box.
        const double number = day.toString().trimmed().toDouble(&ok);
        if (!ok)
            continue;
        for (int i = 1; i <= 7; ++i)
            if (weekdayOfBox(i) == number) {
                chkWeekend[static_cast<size_t>(i)]->setChecked(true);
                break;
            }
    }
}

bool jWeekdaySettings::savePreferences(clsOptionsCalendar* options)
{
    if (!options)
        return true;
    try {
        QVariantList weekends;
        for (int i = 1; i <= 7; ++i) {
            const int32_t weekday = weekdayOfBox(i);
            // An unset property reads as 0, so saving before initializeUI ends here, ahead of
            // setWeekends.
            if (weekday < 1 || weekday > 7)
                throw std::runtime_error("weekday boxes not named");
            if (chkWeekend[static_cast<size_t>(i)]->isChecked())
                weekends.append(QString::number(weekday));
        }
        options->setWeekends(&weekends);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jWeekdaySettings.savePreferences"), &e);
        return false;
    }
}
