#include "widgets/fields/jDataSource.h"

#include "core/helpers/modString.h"
#include "widgets/fields/jVFSpin.h"
#include "widgets/fields/modSerialKeys.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/modDataSource.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modFieldsKeys.h"
#include "texts/modMessages.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

namespace key = modFields::key;

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

jDataSource::jDataSource(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDataSource"));
    cboDataSource = named(new QComboBox(this), "cboDataSource");
    lblDescription = named(new QLabel(key::dataSourceDescription.toString(), this), "lblDescription");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboDataSource);
    layout->addWidget(lblDescription);
    lblDescription->setVisible(m_showDescription);
    connect(cboDataSource, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index < 0)
            return;
        const int32_t kind = cboDataSource->itemData(index).toInt();
        emit dataSourceChanged(kind);
        lblDescription->setText(modDataSource::getDataSourceDescription(kind));
    });
    for (int32_t kind = 0; kind < modDataSource::kKindCount; ++kind) {
        const QString name = modDataSource::getDataSourceName(kind);
        if (cboDataSource->findText(name) < 0)
            cboDataSource->addItem(name, kind);
    }
    setDataSource(0);
}

int32_t jDataSource::getDataSource() const
{
    return cboDataSource->currentIndex() < 0 ? 0 : cboDataSource->currentData().toInt();
}

void jDataSource::setDataSource(int32_t kind)
{
    const int at = cboDataSource->findData(kind);
    if (at >= 0)
        cboDataSource->setCurrentIndex(at);
    else if (cboDataSource->currentIndex() < 0 && cboDataSource->count() > 0)
        cboDataSource->setCurrentIndex(0);
}

jVFFillIn::jVFFillIn(QWidget* parent) : QWidget(parent), m_field(std::make_shared<clsVFFillIn>())
{
    setObjectName(QStringLiteral("jVFFillIn"));
    lblFieldName = named(new QLabel(key::fieldNameLabel.toString(), this), "lblFieldName");
    txtFieldName = named(new QLineEdit(this), "txtFieldName");
    txtFieldName->setProperty("l10Tag", QStringLiteral("DNT"));
    lblPromptFrequency = named(new QLabel(key::askEvery.toString(), this), "lblPromptFrequency");
    jSpinText_AskEvery = named(new jVFSpin(this), "jSpinText_AskEvery");
    cboSerializeOn = named(new QComboBox(this), "cboSerializeOn");
    cboSerializeOn->addItems(modSerialKeys::serializeOnItems());
    lblFieldName->setBuddy(txtFieldName);
    lblPromptFrequency->setBuddy(jSpinText_AskEvery->numberBox());
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblFieldName, 0, 0);
    grid->addWidget(txtFieldName, 0, 1, 1, 2);
    grid->addWidget(lblPromptFrequency, 1, 0);
    grid->addWidget(jSpinText_AskEvery, 1, 1);
    grid->addWidget(cboSerializeOn, 1, 2);
    txtFieldName->installEventFilter(this);
    setVFFillIn(m_field);
    jSpinText_AskEvery->initializeValues(1, 100000, 1, false);
    jSpinText_AskEvery->setCurrentValue(m_field->getFillEvery());
}

void jVFFillIn::setVFFillIn(std::shared_ptr<infFillInField> field)
{
    m_field = std::move(field);
    if (!m_field)
        return;
    txtFieldName->setText(m_field->getFieldName());
    jSpinText_AskEvery->setCurrentValue(m_field->getFillEvery());
    cboSerializeOn->setCurrentIndex(m_field->getSerializeOn());
}

std::shared_ptr<infFillInField> jVFFillIn::getVFFillIn()
{
    if (m_field) {
        m_field->setFieldName(txtFieldName->text());
        m_field->setFillEvery(jSpinText_AskEvery->getCurrentValue());
        m_field->setSerializeOn(cboSerializeOn->currentIndex());
    }
    return m_field;
}

bool jVFFillIn::proceedWithData(const QList<std::shared_ptr<infFillInField>>& fields, bool editMode,
                                const QString& previousName)
{
    if (txtFieldName->text().trimmed().isEmpty()) {
        if (modCaptionsCommon::confirmIncompleteData(key::specifyUniqueName.toString() + QStringLiteral("\r\n")))
            return true;
        txtFieldName->setFocus();
        return false;
    }
    if (!doesUserDataExist(fields, editMode, previousName))
        return true;
    txtFieldName->setFocus();
    return false;
}

bool jVFFillIn::doesUserDataExist(const QList<std::shared_ptr<infFillInField>>& fields, bool editMode,
                                  const QString& previousName)
{
    try {
        txtFieldName->setText(txtFieldName->text().trimmed());
        const QString name = txtFieldName->text();
        if (editMode && modString::areStringsEqual(name, previousName, true))
            return false;
        for (const auto& field : fields)
            if (field && modString::areStringsEqual(field->getFieldName(), name, true)) {
                modMessages::showFieldNameExistsMessage(name);
                return true;
            }
        return false;
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("jVFFillIn.doesUserDataExist"), rt::errNumber());
        return false;
    }
}

// The name is what the user comes to type: the caret waits there, with the
// proposed name selected so that typing replaces it.
void jVFFillIn::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    txtFieldName->setFocus(Qt::OtherFocusReason);
}

bool jVFFillIn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFieldName && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed == QLatin1String(",") || typed == QLatin1String("="))
            return true;
    }
    if (watched == txtFieldName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtFieldName, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}
