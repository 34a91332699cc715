#include "dialogs/barcode/frmUccAIData.h"

#include "dialogs/barcode/jFilteredLine.h"
#include "dialogs/barcode/modBarcodeDialogs.h"
#include "barcode/encoders/modBarcodeUcc128.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/collections/clsEventLock.h"
#include "core/helpers/modString.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"
#include "shell/help/modHelp.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString localized(QStringView key) { return modL10::getLocalizedString(key.toString()); }
} // namespace

frmUccAIData::frmUccAIData(QWidget* parent) : QDialog(parent)
{
    using namespace modBarcodeTexts;
    setObjectName(QStringLiteral("frmUccAIData"));
    setWindowTitle(localized(key::captionUccAIData));
    fraFixedData = new QGroupBox(localized(key::frameUcc128), this);
    fraFixedData->setObjectName(QStringLiteral("fraFixedData"));
    lblApplicationIdentifier = modWindowKit::buddyLabel(fraFixedData, "lblApplicationIdentifier", QString());
    cmdAIBrowse = new QPushButton(QStringLiteral("..."), fraFixedData);
    cmdAIBrowse->setObjectName(QStringLiteral("cmdAIBrowse"));
    lblDescription = modWindowKit::buddyLabel(fraFixedData, "lblDescription", localized(key::labelDescription));
    lblDescription->setWordWrap(true);
    txtLotOrDecimal = new QLineEdit(fraFixedData);
    txtLotOrDecimal->setObjectName(QStringLiteral("txtLotOrDecimal"));
    txtLotOrDecimal->setMaxLength(2);
    lblLotCaption = modWindowKit::buddyLabel(fraFixedData, "lblLotCaption", localized(key::labelL));
    lblLotExplanation = modWindowKit::buddyLabel(fraFixedData, "lblLotExplanation", localized(key::labelLotOrDecimal));
    jftUcc128 = new jFilteredLine(fraFixedData);
    jftUcc128->setObjectName(QStringLiteral("jftUcc128"));
    // Its tool tip is the AI's title from the identifier table, as it stands.
    modL10::setDoNotTranslate(jftUcc128);
    lblDataFormat = modWindowKit::buddyLabel(fraFixedData, "lblDataFormat", localized(key::labelDataFormat));
    lblTagDataCheckChar = modWindowKit::buddyLabel(fraFixedData, "lblTagDataCheckChar", localized(key::labelCheck));
    txtDataCheckChar = new QLineEdit(fraFixedData);
    txtDataCheckChar->setObjectName(QStringLiteral("txtDataCheckChar"));
    txtDataCheckChar->setReadOnly(true);
    txtDataCheckChar->setMaximumWidth(40);
    lblTagDataCheckChar->setBuddy(txtDataCheckChar);

    auto* grid = new QGridLayout(fraFixedData);
    auto* aiLabel = modWindowKit::buddyLabel(fraFixedData, "lblTagAI0", localized(key::labelAI));
    aiLabel->setBuddy(cmdAIBrowse);
    grid->addWidget(aiLabel, 0, 0);
    grid->addWidget(lblApplicationIdentifier, 0, 1);
    grid->addWidget(cmdAIBrowse, 0, 2);
    grid->addWidget(modWindowKit::buddyLabel(fraFixedData, "lblTagAI1", localized(key::labelTitle)), 1, 0);
    grid->addWidget(lblDescription, 1, 1, 1, 3);
    grid->addWidget(lblLotCaption, 2, 0);
    grid->addWidget(txtLotOrDecimal, 2, 1);
    grid->addWidget(lblLotExplanation, 2, 2, 1, 2);
    lblLotCaption->setBuddy(txtLotOrDecimal);
    auto* dataLabel = modWindowKit::buddyLabel(fraFixedData, "lblTagData10", localized(key::labelData));
    dataLabel->setBuddy(jftUcc128);
    grid->addWidget(dataLabel, 3, 0);
    grid->addWidget(jftUcc128, 3, 1, 1, 2);
    grid->addWidget(lblTagDataCheckChar, 3, 3);
    grid->addWidget(txtDataCheckChar, 3, 4);
    grid->addWidget(modWindowKit::buddyLabel(fraFixedData, "lblTagData11", localized(key::labelFormat)), 4, 0);
    grid->addWidget(lblDataFormat, 4, 1, 1, 4);

    clsDialogButtons dialogButtons(this);
    dialogButtons.translateCaptions().windowHandlesButtons();
    cmdOK = dialogButtons.ok();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help(key::buttonHelp);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFixedData);
    layout->addLayout(buttons);

    // Codes, descriptions from the table and data rules stay as they are.
    for (QWidget* w : std::initializer_list<QWidget*>{lblApplicationIdentifier, cmdAIBrowse, lblDescription, lblDataFormat})
        w->setProperty(modL10::kTagProperty, QStringLiteral("DNT"));

    connect(cmdAIBrowse, &QPushButton::clicked, this, &frmUccAIData::cmdAIBrowse_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmUccAIData::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUccAIData::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmUccAIData::cmdHelp_Click);
    connect(jftUcc128, &jFilteredLine::changed, this, &frmUccAIData::jftUcc128_Change);
    connect(txtLotOrDecimal, &QLineEdit::editingFinished, this, &frmUccAIData::txtLotOrDecimal_Validate);

    if (const auto table = clsUccAIDB::getApplicationTable())
        m_spec = table->getAISpec(modDefaults::getDefaultAI());
    else
        m_spec = std::make_shared<clsUccAISpec>();
    refreshControls();
    // It opens on its data, ready for typing.
    jftUcc128->setFocus();
}

void frmUccAIData::setCodeSet(int32_t codeSet)
{
    m_codeSet = codeSet;
    if (codeSet == 3)
        jftUcc128->setFilterType(1);
    // The shown data format follows: code set C takes digits only.
    refreshControls();
}

void frmUccAIData::updateAISpecForAI(const QString& ai)
{
    if (const auto table = clsUccAIDB::getApplicationTable())
        m_spec = table->getAISpec(ai);
}

int32_t frmUccAIData::dataMaximum() const
{
    return m_spec ? m_spec->getMaxLen() - (m_spec->getUsesDataCheckDigit() ? 1 : 0) : 0;
}

void frmUccAIData::setLotOrDecimalText(const QString& text)
{
    if (!m_spec)
        return;
    const double value = rt::val(text.trimmed());
    // A measure's decimal position runs from 0 to its family's highest.
    const bool decimal = m_spec->containsDecimalInfo() && m_spec->getMaxDecimal() >= 0;
    const int32_t lowest = decimal ? 0 : m_spec->getMinLen();
    const int32_t highest = decimal ? m_spec->getMaxDecimal() : m_spec->getMaxLen();
    QString wanted = text;
    if (text.isEmpty() || value < lowest)
        wanted = QString::number(lowest);
    else if (value > highest)
        wanted = QString::number(highest);
    if (txtLotOrDecimal->text() != wanted)
        txtLotOrDecimal->setText(wanted);
}

void frmUccAIData::refreshControls()
{
    if (!m_spec)
        return;
    using namespace modBarcodeTexts;
    const bool lotOrDecimal = m_spec->containsLotOrDecimalChar();
    if (lotOrDecimal) {
        lblApplicationIdentifier->setText(modString::filterNumbers(m_spec->getAI()));
        setLotOrDecimalText(txtLotOrDecimal->text());
        const bool lot = m_spec->containsLotNumber();
        txtLotOrDecimal->setReadOnly(lot);
        txtLotOrDecimal->setFrame(!lot);
        lblLotExplanation->setText(localized(lot ? key::labelCalculatedLot : key::labelDecimalPlace));
        txtLotOrDecimal->setToolTip(lblLotExplanation->text());
    } else {
        lblApplicationIdentifier->setText(m_spec->getAI());
    }
    txtLotOrDecimal->setVisible(lotOrDecimal);
    lblLotCaption->setVisible(lotOrDecimal);
    lblLotExplanation->setVisible(lotOrDecimal);
    lblApplicationIdentifier->setToolTip(m_spec->getDescription());
    lblDescription->setText(m_spec->getDescription());

    const QString kept = jftUcc128->text();
    const int32_t maximum = dataMaximum();
    jftUcc128->setMaxLength(std::max(0, maximum));
    const bool digits = m_spec->getIsDataNumeric() || m_codeSet == 3;
    jftUcc128->setFilterType(digits ? 1 : 9);
    // The data rules in the window's language.
    const QString min = QString::number(m_spec->getMinLen());
    const QString max = QString::number(maximum);
    QString length;
    if (m_spec->isVariableLen())
        length = digits ? modL10::tr(QStringLiteral("Len: {%s} to {%s} digits"), min, max)
                        : modL10::tr(QStringLiteral("Len: {%s} to {%s} chars"), min, max);
    else
        length = digits ? modL10::tr(QStringLiteral("Len: {%s} digits"), max)
                        : modL10::tr(QStringLiteral("Len: {%s} chars"), max);
    lblDataFormat->setText(length +
                           (m_spec->getUsesDataCheckDigit() ? modL10::tr(QStringLiteral(" + data check digit")) : QString()) +
                           QLatin1Char('\n') +
                           (digits ? modL10::tr(QStringLiteral("Character set: 0 to 9"))
                                   : modL10::tr(QStringLiteral("Character set: Alphanumeric and some punctuation"))));
    jftUcc128->setToolTip(m_spec->getDescription());
    jftUcc128->setFilteredText(kept);
    const bool check = m_spec->getUsesDataCheckDigit();
    txtDataCheckChar->setVisible(check);
    lblTagDataCheckChar->setVisible(check);
    updateCheckCharacter();
    updateLotNumber();
}

void frmUccAIData::updateCheckCharacter()
{
    if (!m_spec || !m_spec->getUsesDataCheckDigit())
        return;
    const QString padded = modString::padString(jftUcc128->text(), 0, jftUcc128->maxLength(), 0);
    txtDataCheckChar->setText(modBarcodeUcc128::getDataCheckCharacter(padded));
}

void frmUccAIData::updateLotNumber()
{
    if (m_spec && m_spec->containsLotNumber())
        txtLotOrDecimal->setText(modBarcodeUcc128::getLotNumberLengthDigit(jftUcc128->text()));
}

void frmUccAIData::setBarcodeData(const QString& data)
{
    m_data = data;
    if (data.isEmpty())
        return;
    clsEventLock lock;
    lock.lockEvents(m_events);
    const int32_t maximum = modBarcodeAttributes::getMaximumLengthOfCode(modBarcodeAttributes::Ucc128);
    if (data.size() < modBarcodeAttributes::getMinimumLengthOfCode(modBarcodeAttributes::Ucc128) || data.size() > maximum)
        return;
    QString bare = data;
    bare.remove(QLatin1Char('('));
    const QStringList parts = bare.split(QLatin1Char(')'));
    updateAISpecForAI(parts.at(0));
    refreshControls();
    // The decimal position written in the AI (the 2 of 3102) goes to its
    // field, so OK writes the element back as it came.
    if (m_spec && m_spec->containsDecimalInfo()) {
        const QString position = parts.at(0).mid(m_spec->getAI().size() - 1, 1);
        if (position.size() == 1 && position.at(0).isDigit())
            setLotOrDecimalText(position);
    }
    if (parts.size() > 1)
        jftUcc128->setFilteredText(parts.at(1));
    updateLotNumber();
    updateCheckCharacter();
}

void frmUccAIData::jftUcc128_Change()
{
    if (m_events->areEventsLocked())
        return;
    updateLotNumber();
    updateCheckCharacter();
}

void frmUccAIData::txtLotOrDecimal_Validate()
{
    if (m_spec && m_spec->containsDecimalInfo())
        setLotOrDecimalText(txtLotOrDecimal->text());
}

void frmUccAIData::cmdAIBrowse_Click()
{
    const auto table = clsUccAIDB::getApplicationTable();
    if (!table || !m_spec)
        return;
    const QString chosen = modBarcodeDialogs::showApplicationIdentifierDialog(m_spec->getAI(), this);
    if (chosen.isEmpty())
        return;
    m_spec = table->getAISpec(chosen);
    refreshControls();
}

void frmUccAIData::cmdOK_Click()
{
    if (!m_spec)
        return;
    const int32_t minimum = m_spec->getMinLen() - (m_spec->getUsesDataCheckDigit() ? 1 : 0);
    const QString data = jftUcc128->text();
    if (data.isEmpty()) {
        modCaptionsCommon::showEnterBarcodeDataMessage(modBarcodeTexts::key::captionUccAIData.toString());
        return;
    }
    if (data.size() < minimum) {
        modCaptionsCommon::showMinimumDataLengthMessage(minimum);
        return;
    }
    txtLotOrDecimal_Validate();
    QString element = QLatin1Char('(') + lblApplicationIdentifier->text();
    if (m_spec->containsLotOrDecimalChar())
        element += txtLotOrDecimal->text();
    element += QLatin1Char(')') + data;
    if (m_spec->getUsesDataCheckDigit())
        element += txtDataCheckChar->text();
    setBarcodeData(element);
    m_exitStatus = true;
    accept();
}

void frmUccAIData::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmUccAIData::cmdHelp_Click() { modHelp::showHelpTopic(0); }
