/*
 * Shows a modal month calendar and hands the picked date back in a QVariant. showDateSelector
 * builds the dialog, seeds the calendar, runs it and reads the date only if the exit status is
 * true. The OK button and the calendar's activated signal (Enter or a double-click on a day) share
 * one slot, so both end the dialog in the same way.
 */
#include "widgets/datetime/frmDateSelector.h"

#include "platform/runtime/rtDate.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/datetime/modDate.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kHelpContextDateSelector = 0;

QString localized(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

frmDateSelector::frmDateSelector(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDateSelector"));
    setWindowTitle(localized(modWidgets::key::selectDateTitle));
    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setSelectedDate(QDate::currentDate());
    // The three button pointers are null until this call, so the row has to be built before the
    // connects below use them.
    QHBoxLayout* buttons =
        clsDialogButtons(this).translateCaptions().windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Calendar1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmDateSelector::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDateSelector::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDateSelector::cmdHelp_Click);
    connect(Calendar1, &QCalendarWidget::currentPageChanged, this, &frmDateSelector::Calendar1_PageChanged);
    connect(Calendar1, &QCalendarWidget::activated, this, &frmDateSelector::cmdOK_Click);
}

void frmDateSelector::initializeDateSelector(const QVariant& value)
{
    // Today is also the fallback for a value that cannot be read: readDateTime leaves its result
    // untouched when it fails.
    rt::OleDate date = rt::OleDate::fromDate(QDate::currentDate());
    if (!modDate::isEmptyValue(value))
        modDate::readDateTime(value, date);
    Calendar1->setSelectedDate(date.date());
}

QVariant frmDateSelector::getDate() const
{
    const QDate date = Calendar1->selectedDate();
    return QVariant::fromValue(date.isValid() ? rt::OleDate::fromDate(date) : rt::OleDate(0.0));
}

void frmDateSelector::cmdOK_Click()
{
    // Set before the dialog closes, as showDateSelector reads it afterwards. Escape or the
    // window's close button comes to reject without cmdCancel_Click, and the flag then still has
    // its initial false.
    m_exitStatus = true;
    accept();
}

void frmDateSelector::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmDateSelector::cmdHelp_Click()
{
    modHelp::showHelpTopic(kHelpContextDateSelector);
}

void frmDateSelector::Calendar1_PageChanged(int year, int month)
{
    const QDate selected = Calendar1->selectedDate();
    // When the page moved because a date was selected, the selection already lies on it and
    // nothing is left to do.
    if (selected.year() == year && selected.month() == month)
        return;
    const QDate first(year, month, 1);
    // The day is cut to the length of the new month: from 31 January to February 2023 gives
    // min(31, 28) = 28. The former day is not remembered, so going on to March selects the 28th.
    const int day = std::min(selected.day(), first.daysInMonth());
    Calendar1->setSelectedDate(QDate(year, month, day));
}

namespace modDialogs {

QVariant showDateSelector(const QVariant& date, QWidget* owner)
{
    // The date given is never the answer: Cancel gives an empty value.
    QVariant result;
    launch("modDialogs.showDateSelector", false, [&] {
        frmDateSelector dialog(owner);
        modL10::localizeForm(&dialog);
        // The calendar is seeded before the dialog runs, and the date is read while the dialog
        // still exists, since it lives only inside this lambda.
        dialog.initializeDateSelector(date);
        showModal(dialog);
        if (dialog.getExitStatus())
            result = dialog.getDate();
        return true;
    });
    return result;
}

} // namespace modDialogs
