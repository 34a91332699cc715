#include "records/format/frmZDOColumnFormatTyped.h"

#include "texts/modL10.h"
#include "widgets/controls/jFilteredText.h"

#include <QCheckBox>
#include <QFormLayout>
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
    chkEnableFormatting = new QCheckBox(QStringLiteral("&Enable formatting"), fraFormat);
    chkEnableFormatting->setObjectName(QStringLiteral("chkEnableFormatting"));
    inner->addWidget(chkEnableFormatting);
    m_formatRows = new QGridLayout;
    inner->addLayout(m_formatRows);
    auto* shared = new QFormLayout;
    txtDefaultValue = new QLineEdit(fraFormat);
    txtDefaultValue->setObjectName(QStringLiteral("txtDefaultValue"));
    lblDefaultValue = new QLabel(QStringLiteral("&Default Value:"), fraFormat);
    lblDefaultValue->setObjectName(QStringLiteral("lblDefaultValue"));
    lblDefaultValue->setBuddy(txtDefaultValue);
    shared->addRow(lblDefaultValue, txtDefaultValue);
    inner->addLayout(shared);
    chkSaveFormattedData =
        new QCheckBox(QStringLiteral("&Replace original data with formatted data when record is saved"), fraFormat);
    chkSaveFormattedData->setObjectName(QStringLiteral("chkSaveFormattedData"));
    inner->addWidget(chkSaveFormattedData);
    auto* preview = new QFormLayout;
    lblPreview = new QLabel(QStringLiteral("Preview:"), fraFormat);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreviewData = new QLabel(previewText, fraFormat);
    lblPreviewData->setObjectName(QString::fromLatin1(previewName));
    modL10::setDoNotTranslate(lblPreviewData);
    preview->addRow(lblPreview, lblPreviewData);
    inner->addLayout(preview);
    layout->addWidget(fraFormat);
    layout->addStretch(1);

    return tab;
}

void frmZDOColumnFormatTyped::addGeneralRows(QFormLayout* rows)
{
    jMaxInputLength = new jFilteredText(SSTab1);
    jMaxInputLength->setObjectName(QStringLiteral("jMaxInputLength"));
    jMaxInputLength->setFilterType(1);
    jMaxInputLength->setMaxLength(3);
    auto* lblMaximumLength = new QLabel(QStringLiteral("Max Input &Length:"), SSTab1);
    lblMaximumLength->setObjectName(QStringLiteral("lblMaximumLength"));
    lblMaximumLength->setBuddy(jMaxInputLength);
    rows->addRow(lblMaximumLength, jMaxInputLength);
}

void frmZDOColumnFormatTyped::writeGeneralExtras()
{
    const int32_t length = working().getMaxInputLength();
    jMaxInputLength->setText(length == 0 ? QString() : QString::number(length));
}

void frmZDOColumnFormatTyped::readGeneralExtras()
{
    const QString text = jMaxInputLength->getText();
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

void frmZDOColumnFormatTyped::setSharedFormatEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(lblPreview), static_cast<QWidget*>(lblPreviewData),
                       static_cast<QWidget*>(lblDefaultValue), static_cast<QWidget*>(txtDefaultValue),
                       static_cast<QWidget*>(chkSaveFormattedData)})
        w->setEnabled(enabled);
}
