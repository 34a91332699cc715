/*
 * Runs the date and time column dialog, which edits the date format object held by the working
 * column attributes. writeTypeToUI copies that object into the controls and readTypeFromUI copies
 * them back; refreshPreview borrows the second to draw a sample without keeping the change.
 * Loading and the enable box both take the event lock and end in enableFormatControls, which also
 * redraws the preview.
 */
#include "records/format/frmZDOColumnFormatDateTime.h"

#include "core/collections/clsEventLock.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "records/format/jAutoUpdateDateTime.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// Null when the column has no format object or one of another kind, so callers test the result
// before using it.
clsDBColumnFormatDateTime* formatOf(const clsZDOColumnAttributes& a)
{
    return dynamic_cast<clsDBColumnFormatDateTime*>(a.getColumnFormatObject());
}

} // namespace

frmZDOColumnFormatDateTime::frmZDOColumnFormatDateTime(QWidget* parent)
    : frmZDOColumnFormatTyped({"frmZDOColumnFormatDateTime", "DateTime Field Format", true, true}, parent)
{
    // A sample until the first preview shows the column's kind.
    QWidget* tab = buildFormatTab("lblPreviewDateTimeData", modL10::tr(QStringLiteral("April 1, 2006")));
    cboDateTimeOption = new QComboBox(tab);
    cboDateTimeOption->setObjectName(QStringLiteral("cboDateTimeOption"));
    for (int32_t kind = 0; kind < 3; ++kind)
        cboDateTimeOption->addItem(modCaptionsCommon::getDateTimeKindCaption(kind));
    modL10::setDoNotTranslate(cboDateTimeOption);
    lblFormat = new QLabel(QStringLiteral("&Format:"), tab);
    lblFormat->setObjectName(QStringLiteral("lblFormat"));
    lblFormat->setBuddy(cboDateTimeOption);
    formatRows()->addWidget(lblFormat, 0, 0);
    formatRows()->addWidget(cboDateTimeOption, 0, 1);
    formatRows()->setColumnStretch(1, 1);
    jAUDateTime = new jAutoUpdateDateTime(this);
    jAUDateTime->setObjectName(QStringLiteral("jAUDateTime"));
    buildFrame(jAUDateTime, tab, QStringLiteral("Data For&mat"));
    connect(chkEnableFormatting, &QCheckBox::clicked, this, [this] {
        if (eventQueue()->areEventsLocked())
            return;
        clsEventLock lock(eventQueue());
        enableFormatControls(chkEnableFormatting->isChecked());
    });
    connect(cboDateTimeOption, &QComboBox::activated, this, [this] { refreshPreview(); });
}

void frmZDOColumnFormatDateTime::writeTypeToUI()
{
    if (eventQueue()->areEventsLocked())
        return;
    clsEventLock lock(eventQueue());
    const clsDBColumnFormatDateTime* format = formatOf(working());
    chkEnableFormatting->setChecked(format && format->getFormattingEnabled());
    writeSharedFormat();
    // The list has three entries: a stored option of 1 selects the second, while 3 or -1 leaves
    // nothing chosen.
    if (format)
        cboDateTimeOption->setCurrentIndex(format->getDateTimeOption() >= 0 && format->getDateTimeOption() < 3
                                               ? format->getDateTimeOption()
                                               : -1);
    else
        cboDateTimeOption->setCurrentIndex(-1);
    // Comes after the boxes are filled, because the preview it draws is read back from them.
    enableFormatControls(chkEnableFormatting->isChecked());
}

void frmZDOColumnFormatDateTime::readTypeFromUI()
{
    clsDBColumnFormatDateTime* format = formatOf(working());
    if (format)
        format->setFormattingEnabled(chkEnableFormatting->isChecked());
    readSharedFormat();
    if (format)
        format->setDateTimeOption(cboDateTimeOption->currentIndex());
}

void frmZDOColumnFormatDateTime::enableFormatControls(bool enabled)
{
    setSharedFormatEnabled(enabled);
    lblFormat->setEnabled(enabled);
    cboDateTimeOption->setEnabled(enabled);
    refreshPreview();
}

// Draws the sample by writing the controls into the live format object, asking it for the text and
// then putting the saved copy back. The restore has to come last, or merely picking an entry would
// change the format.
void frmZDOColumnFormatDateTime::refreshPreview()
{
    clsDBColumnFormatDateTime* format = formatOf(working());
    if (!format)
        return;
    const clsDBColumnFormatDateTime backup = *format;
    readTypeFromUI();
    lblPreviewData->setText(format->getDateTimePreview());
    format->assignObject(backup);
}
