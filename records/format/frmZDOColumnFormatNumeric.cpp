/*
 * Runs the numeric column dialog, where a number is shown either by separate settings (places,
 * symbol, zero, parentheses, grouping) or by one custom format string. Loading goes from the
 * working attributes' format object to the controls, and readTypeFromUI takes the same path back.
 * Enabling works in two passes: enableFormatControls switches the whole tab, then
 * enableFormatOptionControls turns off the half that the chosen option does not use. Both passes
 * end in a preview, which reads the controls into the format for a moment and then restores it.
 */
#include "records/format/frmZDOColumnFormatNumeric.h"

#include "core/collections/clsEventLock.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "records/format/jAutoUpdateEditors.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Null for a column without a format object or with one of another kind; the methods below then
// leave the format part out.
clsDBColumnFormatNumeric* formatOf(const clsZDOColumnAttributes& a)
{
    return dynamic_cast<clsDBColumnFormatNumeric*>(a.getColumnFormatObject());
}

// The decimal places the box offers; typing is held to the same range, so
// the dialog never stores a number of places it cannot show.
constexpr int32_t kMaxDecimalPlaces = 9;

} // namespace

frmZDOColumnFormatNumeric::frmZDOColumnFormatNumeric(QWidget* parent)
    : frmZDOColumnFormatTyped({"frmZDOColumnFormatNumeric", "Numeric Field Format", true, true}, parent)
{
    QWidget* tab = buildFormatTab("lblPreviewNumericData", QStringLiteral("-1234.56"));
    optNumericCurrencyFormat = new QRadioButton(QStringLiteral("&Numeric / Currency Format"), tab);
    optNumericCurrencyFormat->setObjectName(QStringLiteral("optNumericCurrencyFormat"));
    cboDecimalPlaces = new QComboBox(tab);
    cboDecimalPlaces->setObjectName(QStringLiteral("cboDecimalPlaces"));
    // Has to precede setValidator and the lineEdit() connection below: a combo box has no line
    // edit until it is editable.
    cboDecimalPlaces->setEditable(true);
    for (int32_t i = 0; i <= kMaxDecimalPlaces; ++i)
        cboDecimalPlaces->addItem(QString::number(i));
    cboDecimalPlaces->setValidator(new QIntValidator(0, kMaxDecimalPlaces, cboDecimalPlaces));
    modL10::setDoNotTranslate(cboDecimalPlaces);
    lblNumDecimalPlaces = new QLabel(QStringLiteral("Dec&imal places:"), tab);
    lblNumDecimalPlaces->setObjectName(QStringLiteral("lblNumDecimalPlaces"));
    lblNumDecimalPlaces->setBuddy(cboDecimalPlaces);
    chkIncludeCurrencySymbol = new QCheckBox(QStringLiteral("Include currency sym&bol"), tab);
    chkIncludeCurrencySymbol->setObjectName(QStringLiteral("chkIncludeCurrencySymbol"));
    chkIncludeLeadingZero = new QCheckBox(QStringLiteral("Include &leading zero for fractional values"), tab);
    chkIncludeLeadingZero->setObjectName(QStringLiteral("chkIncludeLeadingZero"));
    chkUseParenthesis = new QCheckBox(QStringLiteral("&Use parenthesis for negative numbers"), tab);
    chkUseParenthesis->setObjectName(QStringLiteral("chkUseParenthesis"));
    chkGroupDigits = new QCheckBox(QStringLiteral("Use 1000 &separator"), tab);
    chkGroupDigits->setObjectName(QStringLiteral("chkGroupDigits"));
    optCustomFormat = new QRadioButton(QStringLiteral("Cust&om Format:"), tab);
    optCustomFormat->setObjectName(QStringLiteral("optCustomFormat"));
    txtCustomFormat = new QLineEdit(tab);
    txtCustomFormat->setObjectName(QStringLiteral("txtCustomFormat"));
    QGridLayout* g = formatRows();
    g->addWidget(optNumericCurrencyFormat, 0, 0, 1, 2);
    g->addWidget(lblNumDecimalPlaces, 1, 0);
    g->addWidget(cboDecimalPlaces, 1, 1);
    g->addWidget(chkIncludeCurrencySymbol, 2, 0, 1, 2);
    g->addWidget(chkIncludeLeadingZero, 3, 0, 1, 2);
    g->addWidget(chkUseParenthesis, 4, 0, 1, 2);
    g->addWidget(chkGroupDigits, 5, 0, 1, 2);
    g->addWidget(optCustomFormat, 6, 0);
    g->addWidget(txtCustomFormat, 6, 1);
    g->setColumnStretch(1, 1);
    jAUNumeric = new jAutoUpdateNumeric(this);
    jAUNumeric->setObjectName(QStringLiteral("jAUNumeric"));
    buildFrame(jAUNumeric, tab, QStringLiteral("Data For&mat"));

    connect(chkEnableFormatting, &QCheckBox::clicked, this, [this] {
        if (eventQueue()->areEventsLocked())
            return;
        clsEventLock lock(eventQueue());
        // The order matters: the first call enables every format control, and the second then
        // disables those of the option not chosen.
        enableFormatControls(chkEnableFormatting->isChecked());
        enableFormatOptionControls(optNumericCurrencyFormat->isChecked());
    });
    connect(optNumericCurrencyFormat, &QRadioButton::clicked, this, [this] { enableFormatOptionControls(true); });
    connect(optCustomFormat, &QRadioButton::clicked, this, [this] { enableFormatOptionControls(false); });
    connect(cboDecimalPlaces, &QComboBox::activated, this, [this] { lockedRefresh(); });
    // Covers a number typed without picking from the list, which sends no activated signal until
    // Return is pressed.
    connect(cboDecimalPlaces->lineEdit(), &QLineEdit::editingFinished, this, [this] { lockedRefresh(); });
    for (QCheckBox* box : {chkGroupDigits, chkIncludeCurrencySymbol, chkIncludeLeadingZero, chkUseParenthesis})
        connect(box, &QCheckBox::clicked, this, [this] { lockedRefresh(); });
    // textEdited reports typing but not setText, so loading the box in writeTypeToUI does not
    // start a preview.
    connect(txtCustomFormat, &QLineEdit::textEdited, this, [this] { refreshPreview(); });
}

// Preview for the clicked controls: it does nothing while events are locked and holds the lock
// itself during the redraw. refreshPreview makes no such check, so code already holding the lock
// calls that directly.
void frmZDOColumnFormatNumeric::lockedRefresh()
{
    if (eventQueue()->areEventsLocked())
        return;
    clsEventLock lock(eventQueue());
    refreshPreview();
}

void frmZDOColumnFormatNumeric::writeTypeToUI()
{
    if (eventQueue()->areEventsLocked())
        return;
    clsEventLock lock(eventQueue());
    const clsDBColumnFormatNumeric* format = formatOf(working());
    chkEnableFormatting->setChecked(format && format->getFormattingEnabled());
    writeSharedFormat();
    if (format) {
        // The box is searched by text, so 3 places finds the entry "3"; a count with no entry,
        // such as 12, shows as 0.
        const int32_t places = cboDecimalPlaces->findText(QString::number(format->getNumDecimalPlaces()));
        cboDecimalPlaces->setCurrentIndex(places >= 0 ? places : 0);
        chkGroupDigits->setChecked(format->getGroupDigits());
        chkIncludeCurrencySymbol->setChecked(format->getIncludeCurrencySymbol());
        chkIncludeLeadingZero->setChecked(format->getIncludeLeadingZero());
        chkUseParenthesis->setChecked(format->getUseParenthesis());
        // No flag tells which option is on: a non-empty custom string means the custom format. The
        // string must therefore be in its box before the radio buttons are set from it.
        txtCustomFormat->setText(format->getCustomFormatString());
    }
    (txtCustomFormat->text().isEmpty() ? optNumericCurrencyFormat : optCustomFormat)->setChecked(true);
    enableFormatControls(chkEnableFormatting->isChecked());
    enableFormatOptionControls(optNumericCurrencyFormat->isChecked());
}

void frmZDOColumnFormatNumeric::readTypeFromUI()
{
    clsDBColumnFormatNumeric* format = formatOf(working());
    if (format) {
        // Storing an empty string is what records the number option. A custom text left in the box
        // while that option is chosen is not saved.
        format->setCustomFormatString(optCustomFormat->isChecked() ? txtCustomFormat->text() : QString());
        format->setFormattingEnabled(chkEnableFormatting->isChecked());
    }
    readSharedFormat();
    if (!format)
        return;
    bool ok = false;
    // An empty box fails the conversion and leaves the stored number of places as it was; "4" is
    // stored as 4.
    const int32_t places = cboDecimalPlaces->currentText().trimmed().toInt(&ok);
    if (ok && places >= 0 && places <= kMaxDecimalPlaces)
        format->setNumDecimalPlaces(places);
    format->setGroupDigits(chkGroupDigits->isChecked());
    format->setIncludeCurrencySymbol(chkIncludeCurrencySymbol->isChecked());
    format->setIncludeLeadingZero(chkIncludeLeadingZero->isChecked());
    format->setUseParenthesis(chkUseParenthesis->isChecked());
}

void frmZDOColumnFormatNumeric::enableFormatControls(bool enabled)
{
    setSharedFormatEnabled(enabled);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce one.
    for (QWidget* w : {static_cast<QWidget*>(optNumericCurrencyFormat), static_cast<QWidget*>(lblNumDecimalPlaces),
                       static_cast<QWidget*>(cboDecimalPlaces), static_cast<QWidget*>(chkGroupDigits),
                       static_cast<QWidget*>(chkIncludeCurrencySymbol), static_cast<QWidget*>(chkIncludeLeadingZero),
                       static_cast<QWidget*>(chkUseParenthesis), static_cast<QWidget*>(optCustomFormat),
                       static_cast<QWidget*>(txtCustomFormat)})
        w->setEnabled(enabled);
    refreshPreview();
    if (working().getIsAutoNumber()) {
        // The database numbers the column: nothing to format or update.
        SSTab1->setTabEnabled(2, false);
        SSTab1->setTabEnabled(3, false);
    }
}

// Splits the enabled controls between the two options: true leaves the separate settings usable,
// false the custom text box. With formatting off it returns at once, so that it does not re-enable
// what enableFormatControls has just disabled.
void frmZDOColumnFormatNumeric::enableFormatOptionControls(bool numberFormat)
{
    if (!chkEnableFormatting->isChecked())
        return;
    for (QWidget* w : {static_cast<QWidget*>(lblNumDecimalPlaces), static_cast<QWidget*>(cboDecimalPlaces),
                       static_cast<QWidget*>(chkGroupDigits), static_cast<QWidget*>(chkIncludeCurrencySymbol),
                       static_cast<QWidget*>(chkIncludeLeadingZero), static_cast<QWidget*>(chkUseParenthesis)})
        w->setEnabled(numberFormat);
    txtCustomFormat->setEnabled(!numberFormat);
    refreshPreview();
}

// Shows the effect of the controls without keeping it. With 2 places stored and 0 in the box, the
// format holds 0 while the sample text is made and 2 again afterwards.
void frmZDOColumnFormatNumeric::refreshPreview()
{
    clsDBColumnFormatNumeric* format = formatOf(working());
    if (!format)
        return;
    const clsDBColumnFormatNumeric backup = *format;
    readTypeFromUI();
    lblPreviewData->setText(format->getSampleData());
    format->assignObject(backup);
}
