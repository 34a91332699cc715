#include "dialogs/thermal/jTrackData.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "dialogs/thermal/modThermalDialogsCommon.h"
#include "document/clsDocument.h"
#include "objects/text/clsCompositeField.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "print/stripe/clsTrackData.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/controls/modTwips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace modThermalDialogsCommon;

jTrackData::jTrackData(QWidget* parent) : QWidget(parent), m_events(std::make_shared<clsEventQueue>())
{
    clsEventLock lock(m_events);
    fraTrackData = named(new QFrame(this), "fraTrackData");
    jCompositeText1 = named(new jCompositeText(fraTrackData), "jCompositeText1");
    lblFixedData = modWindowKit::buddyLabel(fraTrackData, "lblFixedData", "Enter &Data To Encode");
    lblFixedData->setBuddy(jCompositeText1->getRtbBox());
    lblAllowedCharSet = modWindowKit::buddyLabel(fraTrackData, "lblAllowedCharSet", "");
    lblMaxLength = modWindowKit::buddyLabel(fraTrackData, "lblMaxLength", "");
    lblSeparatorChar = modWindowKit::buddyLabel(fraTrackData, "lblSeparatorChar", "");
    // The limits are set as they stand, not looked up.
    for (QLabel* l : {lblAllowedCharSet, lblMaxLength, lblSeparatorChar})
        modL10::setDoNotTranslate(l);
    auto* inner = new QVBoxLayout(fraTrackData);
    inner->addWidget(lblFixedData);
    inner->addWidget(jCompositeText1, 1);
    inner->addWidget(lblAllowedCharSet);
    inner->addWidget(lblMaxLength);
    inner->addWidget(lblSeparatorChar);

    cboEncodingStandard = list("cboEncodingStandard",
                               {QStringLiteral("ISO"), modL10::getLocalizedString(QStringLiteral("Custom"))}, this);
    modL10::setDoNotTranslate(cboEncodingStandard);
    cboEncodingStandard->setCurrentIndex(0);
    lblEncodingStandards = modWindowKit::buddyLabel(this, "lblEncodingStandards", "E&ncoding");
    lblEncodingStandards->setBuddy(cboEncodingStandard);
    jBitsPerInch = named(new QSpinBox(this), "jBitsPerInch");
    jBitsPerInch->setRange(0, 210);
    jBitsPerInch->setSingleStep(1);
    jBitsPerInch->setWrapping(true);
    lblBitsPerInch = modWindowKit::buddyLabel(this, "lblBitsPerInch", "&Bits Per Inch");
    lblBitsPerInch->setBuddy(jBitsPerInch);

    auto* grid = new QGridLayout(this);
    grid->addWidget(fraTrackData, 0, 0, 1, 4);
    grid->addWidget(lblEncodingStandards, 1, 0);
    grid->addWidget(cboEncodingStandard, 1, 1);
    grid->addWidget(lblBitsPerInch, 1, 2);
    grid->addWidget(jBitsPerInch, 1, 3);

    connect(cboEncodingStandard, &QComboBox::activated, this, &jTrackData::cboEncodingStandard_Click);
    connect(jCompositeText1, &jCompositeText::eveEnterPressed, this, [this] {
        if (!m_events->areEventsLocked())
            emit eveEnterPressed();
    });
    connect(jCompositeText1, &jCompositeText::eveDatabaseError, this, [this](bool error) {
        m_dbError = error || m_dbError;
        emit databaseError(error);
    });
    connect(jCompositeText1, &jCompositeText::eveDatabaseSourceChanged, this, &jTrackData::dbSourceChanged);
    showForStandard(0);
}

jTrackData::~jTrackData() = default;

void jTrackData::setDocument(std::shared_ptr<clsDocument>& document, const clsTrackData* track)
{
    if (!document)
        document = std::make_shared<clsDocument>();
    m_document = document;
    if (!track)
        return;
    clsEventLock lock(m_events);
    jCompositeText1->setKvqLocked(false);
    jCompositeText1->setKvqMultiLine(false);
    jCompositeText1->setKvqScrollBars(2);
    jCompositeText1->setKvqMaxLength(0);
    jCompositeText1->setKvqIsRTF(false);
    jCompositeText1->setKvqAllowVFTag(true);
    jCompositeText1->setKvqAllowSCTag(false);
    jCompositeText1->setKvqShowInsertSymbol(false);
    jCompositeText1->initializeValues(&track->getCompositeField(), m_document);
    const int32_t standard = track->getEncodingStandard() == 1 ? 1 : 0;
    cboEncodingStandard->setCurrentIndex(standard);
    m_standard = standard;
    jBitsPerInch->setValue(standard == 1 ? track->getBitsPerInch() : m_isoBPI);
    showForStandard(standard);
}

QSize jTrackData::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(
        QSize(modTwips::toPixels(kMinWidthTwips), modTwips::toPixels(kMinHeightTwips)));
}

void jTrackData::setUsableChars(const QString& chars)
{
    jCompositeText1->setKvqInputCharset(0);
    jCompositeText1->setKvqCustomCharset(chars);
}

void jTrackData::setUsableCharCaption(const QString& text) { lblAllowedCharSet->setText(text); }
void jTrackData::setMaxLengthCaption(const QString& text) { lblMaxLength->setText(text); }
void jTrackData::setSeparatorCharCaption(const QString& text) { lblSeparatorChar->setText(text); }

void jTrackData::readValuesFromUI(clsTrackData* track) const
{
    if (!track)
        return;
    auto field = std::make_shared<clsCompositeField>();
    jCompositeText1->readValues(field);
    if (field)
        track->getCompositeField().assignObject(*field);
    track->setBitsPerInch(jBitsPerInch->value());
    track->setEncodingStandard(std::max(0, cboEncodingStandard->currentIndex()));
}

bool jTrackData::isDataEmpty() const { return jCompositeText1->isBlank(); }

bool jTrackData::checkForDBError() const
{
    if (!m_dbError)
        return true;
    QString message;
    if (m_document)
        if (const auto session = m_document->getZDOSession())
            if (session->getConnection())
                message = modZDOMisc::getDBFieldSourceError(session->getConnection(), session->getSchema(), QString(), 0);
    modCLShare::showMessage(message, mb::OKOnly, QString(), false);
    return false;
}

void jTrackData::setEditorEnabled(bool enabled)
{
    setEnabled(enabled);
    jCompositeText1->setKvqEnabled(enabled);
    cboEncodingStandard->setEnabled(enabled);
    jBitsPerInch->setEnabled(enabled && cboEncodingStandard->currentIndex() == 1);
}

void jTrackData::refreshTrackDataForDatabase() { jCompositeText1->refreshUI(); }

void jTrackData::cboEncodingStandard_Click()
{
    const int32_t standard = cboEncodingStandard->currentIndex();
    if (m_events->areEventsLocked() || standard < 0 || standard == m_standard)
        return;
    m_standard = standard;
    jBitsPerInch->setValue(m_isoBPI);
    jCompositeText1->clearText();
    showForStandard(standard);
    emit encodingStdChanged(standard);
}

void jTrackData::showForStandard(int32_t standard)
{
    const bool iso = standard == 0;
    for (QLabel* l : {lblAllowedCharSet, lblMaxLength, lblSeparatorChar})
        l->setVisible(iso);
    // An ISO track shows its fixed density, read-only; a custom track keeps
    // the density it holds without offering it for editing.
    lblBitsPerInch->setVisible(iso);
    jBitsPerInch->setVisible(iso);
    jBitsPerInch->setEnabled(!iso && isEnabled());
}
