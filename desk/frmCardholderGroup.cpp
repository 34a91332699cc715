#include "desk/frmCardholderGroup.h"

#include "desk/clsCardholderGroupBinding.h"
#include "desk/modCardholderFiles.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyResources.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using modCardholderFiles::fill;
using modCardholderFiles::readNames;

frmCardholderGroup::frmCardholderGroup(int32_t groupID, QWidget* parent)
    : QDialog(parent)
    , m_groupID(groupID)
{
    setObjectName(QStringLiteral("frmCardholderGroup"));
    setWindowTitle(QStringLiteral("Cardholder Group Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    form->addRow(QStringLiteral("&Name:"), txtName);
    auto* databaseRow = new QHBoxLayout;
    txtDatabase = new QLineEdit(this);
    txtDatabase->setObjectName(QStringLiteral("txtDatabase"));
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    databaseRow->addWidget(txtDatabase, 1);
    databaseRow->addWidget(cmdBrowse);
    auto* databaseLabel = new QLabel(QStringLiteral("Cardholder &database:"), this);
    databaseLabel->setBuddy(txtDatabase);
    form->addRow(databaseLabel, databaseRow);
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumContentsLength(16);
        modL10::setDoNotTranslate(box);
        return box;
    };
    cboTable = combo("cboTable");
    cboIDField = combo("cboIDField");
    cboActiveField = combo("cboActiveField");
    cboExpirationField = combo("cboExpirationField");
    form->addRow(QStringLiteral("&Table:"), cboTable);
    form->addRow(QStringLiteral("&ID field:"), cboIDField);
    form->addRow(QStringLiteral("&Active field:"), cboActiveField);
    form->addRow(QStringLiteral("&Expiration field:"), cboExpirationField);
    cboEmailField = combo("cboEmailField");
    cboFirstNameField = combo("cboFirstNameField");
    cboLastNameField = combo("cboLastNameField");
    cboDOBField = combo("cboDOBField");
    cboSSNField = combo("cboSSNField");
    form->addRow(QStringLiteral("E-&mail field:"), cboEmailField);
    form->addRow(QStringLiteral("&First name field:"), cboFirstNameField);
    form->addRow(QStringLiteral("&Last name field:"), cboLastNameField);
    form->addRow(QStringLiteral("Date of bi&rth field:"), cboDOBField);
    form->addRow(QStringLiteral("&Social security number field:"), cboSSNField);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmCardholderGroup::cmdBrowse_Click);
    connect(txtDatabase, &QLineEdit::editingFinished, this, &frmCardholderGroup::txtDatabase_Change);
    connect(cboTable, &QComboBox::currentTextChanged, this, &frmCardholderGroup::cboTable_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCardholderGroup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    modL10::localizeForm(this);

    if (const auto group = clsCardholderGroupBinding::load(groupID)) {
        txtName->setText(group->getName());
        if (group->getZDOSession() && group->getZDOSession()->getAddress())
            txtDatabase->setText(group->getZDOSession()->getAddress()->getFilePath());
        txtDatabase_Change();
        if (group->getZDOSession() && group->getZDOSession()->getCommand())
            cboTable->setCurrentText(group->getZDOSession()->getCommand()->getCommandString());
        const QList<QComboBox*> boxes = keyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setCurrentText(group->getKeyFields().getKeyField(i));
    }
}

void frmCardholderGroup::cmdBrowse_Click()
{
    const QString path = modCommonDialog::browseForFile(modL10::getLocalizedString(QStringLiteral("Cardholder database")),
                                                        QFileInfo(txtDatabase->text()).absolutePath(),
                                                        QStringLiteral("SQLite|*.db;*.sqlite;*.sqlite3"));
    if (path.isEmpty())
        return;
    txtDatabase->setText(path);
    txtDatabase_Change();
}

void frmCardholderGroup::txtDatabase_Change() { fill(cboTable, readNames(txtDatabase->text(), QString()), false); }

void frmCardholderGroup::cboTable_Click()
{
    const QStringList columns = readNames(txtDatabase->text(), cboTable->currentText());
    const QList<QComboBox*> boxes = keyBoxes();
    for (QComboBox* box : boxes)
        fill(box, columns, box != cboIDField);
}

QList<QComboBox*> frmCardholderGroup::keyBoxes() const
{
    return {cboIDField,       cboEmailField,    cboActiveField, cboExpirationField,
            cboFirstNameField, cboLastNameField, cboDOBField,    cboSSNField};
}

void frmCardholderGroup::cmdOK_Click()
{
    const QString name = txtName->text().trimmed();
    QString error;
    if (name.isEmpty() || cboTable->currentText().isEmpty() || cboIDField->currentText().isEmpty())
        error = modL10::getLocalizedString(
            QStringLiteral("Enter a name and choose the cardholder database, its table and the ID field."));
    QByteArray document;
    if (error.isEmpty())
        document = clsCardholderGroupBinding::makeBadgeDocument(QFileInfo(txtDatabase->text()).absoluteFilePath(),
                                                                cboTable->currentText(), error);
    if (error.isEmpty()) {
        clsPGKeyFields keys;
        const QList<QComboBox*> boxes = keyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            keys.setKeyField(i, boxes[i]->currentText());
        const QString contents = clsCardholderGroupBinding::writeKeyFields(keys);
        if (m_groupID > 0)
            modCompanyResources::modifyCardholderGroup(m_groupID, name, contents, document, error);
        else
            m_groupID = modCompanyResources::addCardholderGroup(name, contents, document, error);
    }
    // Nothing was stored: the dialog stays open with the reason.
    if (!error.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return;
    }
    accept();
}
