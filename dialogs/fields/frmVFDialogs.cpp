#include "dialogs/fields/frmVFDialogs.h"

#include "widgets/fields/jDataSource.h"
#include "widgets/fields/jVFMoment.h"
#include "widgets/fields/jVFSerialNumber.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/clsVFTime.h"
#include "fields/kinds/modVariableField.h"
#include "platform/runtime/rtError.h"
#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modFieldsKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace key = modFields::key;

frmVFBase::frmVFBase(QWidget* parent, const char* name, QStringView title, QStringView nameCaption, int32_t kind)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title.toString());
    lblFieldName = new QLabel(nameCaption.toString(), this);
    lblFieldName->setObjectName(QStringLiteral("lblFieldName"));
    txtFieldName = new QLineEdit(this);
    txtFieldName->setObjectName(QStringLiteral("txtFieldName"));
    txtFieldName->setProperty("l10Tag", QStringLiteral("DNT"));
    lblFieldName->setBuddy(txtFieldName);
    cmdInsert = new QPushButton(key::insertField.toString(), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdInsert->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lblFieldName);
    nameRow->addWidget(txtFieldName, 1);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdInsert);
    m_layout = new QVBoxLayout(this);
    m_layout->addLayout(nameRow);
    m_layout->addLayout(buttons);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFBase::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVFBase::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmVFBase::cmdHelp_Click);
    connect(this, &QDialog::rejected, this, [this] { m_exitStatus = false; });
}

void frmVFBase::setEditor(QWidget* editor)
{
    editor->setParent(this);
    m_layout->insertWidget(1, editor);
}

QString frmVFBase::location(const char* procedure) const
{
    return objectName() + QLatin1Char('.') + QString::fromLatin1(procedure);
}

void frmVFBase::initialize(ItemDescListPtr& list, ItemDescPtr& descriptor)
{
    try {
        if (!list)
            list = std::make_shared<clsItemDescList>();
        if (!descriptor)
            descriptor = modVariableField::createVFDesc(list.get(), m_kind);
        else
            cmdInsert->setText(modCaptionsCommon::getCaptionUpdateField());
        m_list = list;
        m_desc->assignObject(*descriptor);
        writeValuesToUI(*m_desc);
    } catch (const std::exception&) {
        modCLShare::reportError(location("initialize"), rt::errNumber());
    }
}

QString frmVFBase::typedName() const { return txtFieldName->text(); }

void frmVFBase::focusName() { txtFieldName->setFocus(); }

bool frmVFBase::isInputValid()
{
    try {
        if (!extraCheck())
            return false;
        const QString name = typedName();
        if (QString::compare(name, m_desc->getName(), Qt::CaseInsensitive) == 0)
            return true;
        if (modVariableField::isNewVFNameValid(name, m_list.get()))
            return true;
        focusName();
        return false;
    } catch (const std::exception&) {
        modCLShare::reportError(location("isInputValid"), rt::errNumber());
        return false;
    }
}

void frmVFBase::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    const PersistentPtr field = editedField();
    m_desc->setName(m_kind == modVariableField::vfFillIn ? typedName() : typedName().trimmed());
    m_desc->setItem(field);
    m_exitStatus = true;
    hide();
}

void frmVFBase::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

void frmVFBase::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

frmVFDate::frmVFDate(QWidget* parent)
    : frmVFBase(parent, "frmVFDate", key::dateFieldTitle, key::uniqueNameForField, modVariableField::vfDate)
{
    jVFDate1 = new jVFDate(this);
    setEditor(jVFDate1);
    jVFDate1->setObjectName(QStringLiteral("jVFDate1"));
}

void frmVFDate::writeValuesToUI(const clsItemDesc& desc)
{
    txtFieldName->setText(desc.getName());
    jVFDate1->setVFDate(dynamic_cast<const clsVFDate*>(desc.getItem().get()));
}

PersistentPtr frmVFDate::editedField() { return jVFDate1->getVFDate(); }

frmVFTime::frmVFTime(QWidget* parent)
    : frmVFBase(parent, "frmVFTime", key::timeFieldTitle, key::uniqueNameForFieldPlain, modVariableField::vfTime)
{
    jVFTime1 = new jVFTime(this);
    setEditor(jVFTime1);
    jVFTime1->setObjectName(QStringLiteral("jVFTime1"));
}

void frmVFTime::writeValuesToUI(const clsItemDesc& desc)
{
    txtFieldName->setText(desc.getName());
    jVFTime1->setVFTime(dynamic_cast<const clsVFTime*>(desc.getItem().get()));
}

PersistentPtr frmVFTime::editedField() { return jVFTime1->getVFTime(); }

frmVFSerialNumber::frmVFSerialNumber(QWidget* parent)
    : frmVFBase(parent, "frmVFSerialNumber", key::serialFieldTitle, key::uniqueNameShort,
                modVariableField::vfSerialNumber)
{
    jVFSerialNumber1 = new jVFSerialNumber(this);
    setEditor(jVFSerialNumber1);
    jVFSerialNumber1->setObjectName(QStringLiteral("jVFSerialNumber1"));
    jVFSerialNumber1->initializeControl(true, false);
}

void frmVFSerialNumber::writeValuesToUI(const clsItemDesc& desc)
{
    txtFieldName->setText(desc.getName());
    jVFSerialNumber1->setVFSerialNumber(dynamic_cast<const clsVFSerialNumber*>(desc.getItem().get()));
}

PersistentPtr frmVFSerialNumber::editedField() { return jVFSerialNumber1->getVFSerialNumber(); }

bool frmVFSerialNumber::extraCheck() { return jVFSerialNumber1->dataAccepted(); }

frmVFFillIn::frmVFFillIn(QWidget* parent)
    : frmVFBase(parent, "frmVFFillIn", key::fillInFieldTitle, u"", modVariableField::vfFillIn)
{
    jVFFillIn1 = new jVFFillIn(this);
    setEditor(jVFFillIn1);
    jVFFillIn1->setObjectName(QStringLiteral("jVFFillIn1"));
    lblFieldName->hide();
    txtFieldName->hide();
}

void frmVFFillIn::writeValuesToUI(const clsItemDesc& desc)
{
    auto field = std::dynamic_pointer_cast<infFillInField>(desc.getItem());
    if (field)
        field->setFieldName(desc.getName());
    jVFFillIn1->setVFFillIn(field);
}

PersistentPtr frmVFFillIn::editedField() { return jVFFillIn1->getVFFillIn(); }

QString frmVFFillIn::typedName() const { return jVFFillIn1->txtFieldName->text(); }

void frmVFFillIn::focusName() { jVFFillIn1->txtFieldName->setFocus(); }
