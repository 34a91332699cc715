/*
 * Builds and transfers the controls that typed column format dialogs have in common. The build
 * methods create the widgets, and the write and read methods then copy values between them and the
 * column returned by working(), so the tab and the general rows must be built before the matching
 * transfer runs. Edits reach the column only through the read methods. Maximum length travels
 * separately from the default value and replace flag, which a dialog transfers around its own
 * fields.
 */
#include "records/format/frmZDOColumnFormatTyped.h"

#include "texts/modL10.h"
#include "widgets/controls/jFilteredText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

frmZDOColumnFormatTyped::frmZDOColumnFormatTyped(const Shape& shape, QWidget* parent) : frmZDOColumnFormat(shape, parent) {}

QWidget* frmZDOColumnFormatTyped::buildFormatTab(const char* previewName, const QString& previewText)
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("fraTabs2"));
    auto* layout = new QVBoxLayout(tab);
    fraFormat = new QGroupBox(tab);
    fraFormat->setObjectName(QStringLiteral("fraFormat"));
    auto* inner = new QVBoxLayout(fraFormat);
    // Sits outside fraDataTypeText, so disabling the rows below leaves this box usable.
    chkEnableFormatting = new QCheckBox(QStringLiteral("&Enable formatting"), fraFormat);
    chkEnableFormatting->setObjectName(QStringLiteral("chkEnableFormatting"));
    inner->addWidget(chkEnableFormatting);
    // The rows under the title: the type's own, the default value, the
    // replace flag and the preview.
    auto* fraDataTypeText = new QFrame(fraFormat);
    fraDataTypeText->setObjectName(QStringLiteral("fraDataTypeText"));
    auto* rows = new QVBoxLayout(fraDataTypeText);
    rows->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(fraDataTypeText);
    // Still empty when the tab is returned: formatRows() is null before this point, and rows added
    // to it later still appear above the default value because the grid's place in the layout is
    // fixed here.
    m_formatRows = new QGridLayout;
    rows->addLayout(m_formatRows);
    auto* shared = new QFormLayout;
    txtDefaultValue = new QLineEdit(fraDataTypeText);
    txtDefaultValue->setObjectName(QStringLiteral("txtDefaultValue"));
    lblDefaultValue = new QLabel(QStringLiteral("&Default Value:"), fraDataTypeText);
    lblDefaultValue->setObjectName(QStringLiteral("lblDefaultValue"));
    lblDefaultValue->setBuddy(txtDefaultValue);
    shared->addRow(lblDefaultValue, txtDefaultValue);
    rows->addLayout(shared);
    chkSaveFormattedData = new QCheckBox(
        QStringLiteral("&Replace original data with formatted data when record is saved"), fraDataTypeText);
    chkSaveFormattedData->setObjectName(QStringLiteral("chkSaveFormattedData"));
    rows->addWidget(chkSaveFormattedData);
    auto* preview = new QFormLayout;
    lblPreview = new QLabel(QStringLiteral("Preview:"), fraDataTypeText);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreviewData = new QLabel(previewText, fraDataTypeText);
    lblPreviewData->setObjectName(QString::fromLatin1(previewName));
    // The label holds sample data rather than interface wording, so translation must leave it
    // alone.
    modL10::setDoNotTranslate(lblPreviewData);
    preview->addRow(lblPreview, lblPreviewData);
    rows->addLayout(preview);
    layout->addWidget(fraFormat);
    layout->addStretch(1);

    return tab;
}

void frmZDOColumnFormatTyped::addGeneralRows(QFormLayout* rows)
{
    // Parented to SSTab1, which must therefore exist before this runs.
    jMaxInputLength = new jFilteredText(SSTab1);
    jMaxInputLength->setObjectName(QStringLiteral("jMaxInputLength"));
    jMaxInputLength->setFilterType(1);
    // Three characters at most, so the largest length that can be typed is 999.
    jMaxInputLength->setMaxLength(3);
    auto* lblMaximumLength = new QLabel(QStringLiteral("Max Input &Length:"), SSTab1);
    lblMaximumLength->setObjectName(QStringLiteral("lblMaximumLength"));
    lblMaximumLength->setBuddy(jMaxInputLength);
    rows->addRow(lblMaximumLength, jMaxInputLength);
}

void frmZDOColumnFormatTyped::writeGeneralExtras()
{
    const int32_t length = working().getMaxInputLength();
    // Zero is shown as a blank box: 0 gives "", 50 gives "50".
    jMaxInputLength->setText(length == 0 ? QString() : QString::number(length));
}

void frmZDOColumnFormatTyped::readGeneralExtras()
{
    const QString text = jMaxInputLength->getText();
    // Reverses the blank-for-zero rule. Text that toInt cannot convert also yields 0, and a typed
    // "0" comes back as a blank box.
    working().setMaxInputLength(text.isEmpty() ? 0 : text.toInt());
}

void frmZDOColumnFormatTyped::writeSharedFormat()
{
    txtDefaultValue->setText(working().getDefaultValue());
    chkSaveFormattedData->setChecked(working().getSaveFormattedData());
}

void frmZDOColumnFormatTyped::readSharedFormat()
{
    working().setDefaultValue(txtDefaultValue->text());
    working().setSaveFormattedData(chkSaveFormattedData->isChecked());
}

// Disabling keeps the contents, so readSharedFormat still stores what the greyed controls hold.
// The enable box is left out of the list.
void frmZDOColumnFormatTyped::setSharedFormatEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(lblPreview), static_cast<QWidget*>(lblPreviewData),
                       static_cast<QWidget*>(lblDefaultValue), static_cast<QWidget*>(txtDefaultValue),
                       static_cast<QWidget*>(chkSaveFormattedData)})
        w->setEnabled(enabled);
}
