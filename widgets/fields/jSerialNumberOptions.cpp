#include "widgets/fields/jSerialNumberOptions.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modString.h"
#include "widgets/fields/jVFSpin.h"
#include "widgets/fields/modSerialKeys.h"
#include "widgets/textinput/jLinkLabel.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/modSerializedData.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modFieldsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

namespace key = modFields::key;

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

jSerialNumberOptions::jSerialNumberOptions(QWidget* parent)
    : QWidget(parent), m_field(std::make_shared<clsVFSerialNumber>())
{
    setObjectName(QStringLiteral("jSerialNumberOptions"));
    lblNumberSystem = named(new QLabel(key::numberSystem.toString(), this), "lblNumberSystem");
    cboNumberSystem = named(new QComboBox(this), "cboNumberSystem");
    for (QStringView name : {key::nsDecimal, key::nsAlphabetic, key::nsAlphabeticLower, key::nsBinary, key::nsOctal,
                             key::nsHexadecimal, key::nsHexadecimalLower, key::nsBase36, key::nsBase36Lower})
        cboNumberSystem->addItem(name.toString());
    lblMax = named(new QLabel(key::restartAfter.toString(), this), "lblMax");
    txtRolloverAfter = named(new QLineEdit(this), "txtRolloverAfter");
    lblMin = named(new QLabel(key::restartFrom.toString(), this), "lblMin");
    txtRolloverFrom = named(new QLineEdit(this), "txtRolloverFrom");
    lblRepeat = named(new QLabel(key::generateEvery.toString(), this), "lblRepeat");
    jSpinText_Repeat = named(new jVFSpin(this), "jSpinText_Repeat");
    cboSerializeOn = named(new QComboBox(this), "cboSerializeOn");
    cboSerializeOn->addItems(modSerialKeys::serializeOnItems());
    chkUpdateStart = named(new QCheckBox(key::updateStart.toString(), this), "chkUpdateStart");
    jHyperLabel_Preview = named(new jLinkLabel(key::previewSequence.toString(), this), "jHyperLabel_Preview");
    lblNumberSystem->setBuddy(cboNumberSystem);
    lblMax->setBuddy(txtRolloverAfter);
    lblMin->setBuddy(txtRolloverFrom);
    lblRepeat->setBuddy(jSpinText_Repeat->numberBox());

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblNumberSystem, 0, 0);
    grid->addWidget(cboNumberSystem, 0, 1, 1, 2);
    grid->addWidget(lblMax, 1, 0);
    grid->addWidget(txtRolloverAfter, 1, 1, 1, 2);
    grid->addWidget(lblMin, 2, 0);
    grid->addWidget(txtRolloverFrom, 2, 1, 1, 2);
    grid->addWidget(lblRepeat, 3, 0);
    grid->addWidget(jSpinText_Repeat, 3, 1);
    grid->addWidget(cboSerializeOn, 3, 2);
    grid->addWidget(chkUpdateStart, 4, 0);
    grid->addWidget(jHyperLabel_Preview, 4, 1, 1, 2);

    for (QLineEdit* box : {txtRolloverAfter, txtRolloverFrom})
        box->installEventFilter(this);
    connect(cboNumberSystem, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &jSerialNumberOptions::cboNumberSystem_Click);
    connect(cboSerializeOn, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &jSerialNumberOptions::cboSerializeOn_Click);
    connect(jHyperLabel_Preview, &QPushButton::clicked, this, &jSerialNumberOptions::jHyperLabel_Preview_Click);

    const clsEventLock lock(m_queue);
    jSpinText_Repeat->initializeValues(1, 1000000, 1, false);
}

void jSerialNumberOptions::initializeControl(const clsVFSerialNumber* field, bool showSubsequentTermOptions)
{
    const clsEventLock lock(m_queue);
    clsVFSerialNumber defaults;
    const clsVFSerialNumber& source = field ? *field : defaults;
    m_field->assignObject(source);
    m_showSubsequent = showSubsequentTermOptions;
    m_direction = source.getCountingDirection();
    cboNumberSystem->setCurrentIndex(source.getNumberSystem());
    minimumBox(m_direction)->setText(source.getMin());
    maximumBox(m_direction)->setText(source.getMax());
    jSpinText_Repeat->setCurrentValue(source.getSerializeEvery());
    cboSerializeOn->setCurrentIndex(source.getSerializeOn());
    cboSerializeOn_Click();
    chkUpdateStart->setChecked(source.getUpdateStart());
    if (!showSubsequentTermOptions) {
        lblRepeat->hide();
        jSpinText_Repeat->hide();
        cboSerializeOn->hide();
        chkUpdateStart->setChecked(false);
        chkUpdateStart->hide();
    }
}

void jSerialNumberOptions::writeOptions(clsVFSerialNumber& field) const
{
    const int32_t system = cboNumberSystem->currentIndex();
    field.setNumberSystem(system);
    field.setNSSymbols(modSerializedData::getSymbols(system));
    const int32_t direction = field.getCountingDirection();
    field.setMax(maximumBox(direction)->text());
    field.setMin(minimumBox(direction)->text());
    field.setSerializeEvery(jSpinText_Repeat->getCurrentValue());
    field.setSerializeOn(cboSerializeOn->currentIndex());
    field.setUpdateStart(chkUpdateStart->isChecked());
}

bool jSerialNumberOptions::getSerialNumberOptions(std::shared_ptr<clsVFSerialNumber>& field) const
{
    if (!field)
        field = std::make_shared<clsVFSerialNumber>();
    writeOptions(*field);
    return true;
}

void jSerialNumberOptions::cboNumberSystem_Click()
{
    if (m_queue->areEventsLocked())
        return;
    const int32_t system = cboNumberSystem->currentIndex();
    QString start = modString::filterCharacters(m_field->getStart(), modSerializedData::getSymbols(system));
    if (start.trimmed().isEmpty())
        start = modDefaults::getDefaultSerialNumberMinimum(system);
    m_field->setStart(start);
    maximumBox(m_direction)->setText(modDefaults::getDefaultSerialNumberMaximum(system));
    minimumBox(m_direction)->setText(modDefaults::getDefaultSerialNumberMinimum(system));
}

void jSerialNumberOptions::cboSerializeOn_Click()
{
    chkUpdateStart->setVisible(m_showSubsequent && cboSerializeOn->currentIndex() != 2);
}

QString jSerialNumberOptions::getErrorMessage(int32_t direction) const
{
    const int32_t system = cboNumberSystem->currentIndex();
    const QString min = minimumBox(direction)->text();
    const QString max = maximumBox(direction)->text();
    if (QString::compare(min, max, Qt::CaseInsensitive) == 0)
        return QString();
    // The bounds are compared as numbers: leading zeros do not count.
    const QString a = modSerialKeys::valueText(system, min);
    const QString b = modSerialKeys::valueText(system, max);
    if (QString::compare(a, b, Qt::CaseInsensitive) == 0)
        return QString();
    if (modSerializedData::getGreaterText(modSerializedData::getSymbols(system), a, b) == a)
        return key::counterMinAboveMax.toString() + QStringLiteral("\r\n");
    return QString();
}

bool jSerialNumberOptions::isDataValid() const
{
    const QString message = getErrorMessage(m_direction);
    if (message.trimmed().isEmpty())
        return true;
    return modCaptionsCommon::confirmInvalidSerialData(message);
}

void jSerialNumberOptions::jHyperLabel_Preview_Click()
{
    if (!isDataValid())
        return;
    writeOptions(*m_field);
    modCaptionsCommon::showFirstTenSequencesMessage(modSerializedData::getFirstTenTerms(m_field.get()));
}

bool jSerialNumberOptions::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress)
        return modSerialKeys::filterKey(cboNumberSystem->currentIndex(), box, static_cast<QKeyEvent*>(event));
    if (box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}
