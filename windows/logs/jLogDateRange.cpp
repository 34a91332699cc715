/*
 * Lets the user edit the date range of a log choice and carries it between the choice object and
 * the controls. A change in the option box runs applyOption, which unlocks the pickers for Custom
 * and otherwise locks them, filling in a range worked out from today's date. writeValuesToUI loads
 * a choice and readValuesFromUI stores it back.
 */
#include "windows/logs/jLogDateRange.h"
#include "core/helpers/modLocale.h"
#include "widgets/datetime/modDate.h"

#include "texts/modL10.h"
#include "visitor/logs/clsAdminLogChoiceDate.h"
#include "widgets/controls/modTwips.h"

#include <QGridLayout>

namespace {

// The position here is the option code: the box's index goes unchanged to rangeOf and
// setDateOption, so a new order would give stored choices another meaning.
const char* const kOptions[] = {"Custom",     "All",                "Today",     "This Week",        "This Week-to-date",
                                "This Month", "This Month-to-date", "This Year", "This Year-to-date"};

} // namespace

jLogDateRange::jLogDateRange(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jLogDateRange"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    cboDateRangeOption = new QComboBox(this);
    cboDateRangeOption->setObjectName(QStringLiteral("cboDateRangeOption"));
    for (const char* option : kOptions)
        cboDateRangeOption->addItem(modL10::getLocalizedString(QString::fromLatin1(option)));
    // Adding the first entry selects it, so the selection is taken back here. The signal is
    // connected last because applyOption uses the pickers, which do not exist yet.
    cboDateRangeOption->setCurrentIndex(-1);
    // The pointers are taken by reference, so each call puts its new widgets into the class's own
    // fields.
    auto makeRow = [this, grid](int row, QLabel*& label, const char* name, const char* caption, QDateEdit*& date,
                                const char* dateName, QTimeEdit*& time, const char* timeName) {
        label = new QLabel(QString::fromLatin1(caption), this);
        label->setObjectName(QString::fromLatin1(name));
        date = new QDateEdit(this);
        date->setObjectName(QString::fromLatin1(dateName));
        date->setCalendarPopup(true);
        date->setDisplayFormat(modLocale::shortDateFormat(QLocale()));
        time = new QTimeEdit(this);
        time->setObjectName(QString::fromLatin1(timeName));
        time->setDisplayFormat(modDate::timeBoxFormat());
        // The label's access key moves the focus to the date: "Fro&m" answers to M.
        label->setBuddy(date);
        grid->addWidget(label, row, 0);
        grid->addWidget(date, row, 1);
        grid->addWidget(time, row, 2);
    };
    grid->addWidget(cboDateRangeOption, 0, 0, 1, 3);
    makeRow(1, lblFrom, "lblFrom", "Fro&m", DTPicker_FromDate, "DTPicker_FromDate", DTPicker_FromTime,
            "DTPicker_FromTime");
    makeRow(2, lblTo, "lblTo", "T&o", DTPicker_ToDate, "DTPicker_ToDate", DTPicker_ToTime, "DTPicker_ToTime");
    chkAllowOverride = new QCheckBox(QStringLiteral("Allow Override"), this);
    chkAllowOverride->setObjectName(QStringLiteral("chkAllowOverride"));
    grid->addWidget(chkAllowOverride, 3, 0, 1, 3);
    // As wide as designed; as tall as its rows are in the language shown.
    setMinimumWidth(modTwips::toPixels(3195));
    connect(cboDateRangeOption, &QComboBox::currentIndexChanged, this, [this] { applyOption(); });
}

void jLogDateRange::applyOption()
{
    if (m_applying)
        return;
    m_applying = true;
    const int option = cboDateRangeOption->currentIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{DTPicker_FromDate, DTPicker_FromTime, DTPicker_ToDate, DTPicker_ToTime})
        w->setEnabled(option == clsAdminLogChoiceDate::Custom);
    QDate first, last;
    // When rangeOf gives no range, the pickers keep what they show.
    if (clsAdminLogChoiceDate::rangeOf(option, QDate::currentDate(), first, last)) {
        DTPicker_FromDate->setDate(first);
        DTPicker_ToDate->setDate(last);
        DTPicker_FromTime->setTime(QTime(0, 0, 0));
        DTPicker_ToTime->setTime(QTime(23, 59, 59));
    }
    m_applying = false;
}

void jLogDateRange::writeValuesToUI(const clsAdminLogChoiceDate& choice)
{
    const int option = choice.getDateOption();
    cboDateRangeOption->setCurrentIndex(option >= 0 && option < cboDateRangeOption->count() ? option : 1);
    // Called directly because setCurrentIndex sends no signal when the index stays the same. It
    // comes before the pickers are filled, so that the stored custom start and end are set last.
    applyOption();
    chkAllowOverride->setChecked(choice.getAllowOverride());
    if (cboDateRangeOption->currentIndex() != clsAdminLogChoiceDate::Custom) {
        DTPicker_FromDate->setDate(QDate::currentDate());
        DTPicker_FromTime->setTime(QTime(0, 0, 0));
        // Copied from the first picker, so both show one day even if midnight passes in between.
        DTPicker_ToDate->setDate(DTPicker_FromDate->date());
        DTPicker_ToTime->setTime(QTime(23, 59, 59));
    } else {
        DTPicker_FromDate->setDate(choice.getStartDate().date());
        DTPicker_FromTime->setTime(choice.getStartDate().time());
        DTPicker_ToDate->setDate(choice.getEndDate().date());
        DTPicker_ToTime->setTime(choice.getEndDate().time());
    }
}

void jLogDateRange::readValuesFromUI(clsAdminLogChoiceDate& choice) const
{
    // With nothing chosen the index is -1, which is stored as 0.
    const int option = qMax(0, cboDateRangeOption->currentIndex());
    choice.setDateOption(option);
    choice.setAllowOverride(chkAllowOverride->isChecked());
    // For a named option the choice keeps its former start and end.
    if (option == clsAdminLogChoiceDate::Custom) {
        choice.setStartDate(QDateTime(DTPicker_FromDate->date(), DTPicker_FromTime->time()));
        choice.setEndDate(QDateTime(DTPicker_ToDate->date(), DTPicker_ToTime->time()));
    }
}
