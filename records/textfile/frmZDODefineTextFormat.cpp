#include "records/textfile/frmZDODefineTextFormat.h"

#include "data/catalog/clsZDOXColumn.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "records/query/modQueryDialogs.h"
#include "texts/infDialogLauncher.h"
#include "texts/modServices.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modQueryTextsKeys.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/lists/modListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewRows = 20;

void showError(const QString& text)
{
    modCLShare::showMessage(text, mb::Exclamation | mb::OKOnly, QString(), false);
}

} // namespace

frmZDODefineTextFormat::frmZDODefineTextFormat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDODefineTextFormat"));
    setWindowTitle(QStringLiteral("Text File Format"));
    chkColumnHeaders = new QCheckBox(QStringLiteral("First row holds the &column names"), this);
    chkColumnHeaders->setObjectName(QStringLiteral("chkColumnHeaders"));
    cboFormat = new QComboBox(this);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    // The entry's position is the format code.
    txtDelimiter = new QLineEdit(this);
    txtDelimiter->setObjectName(QStringLiteral("txtDelimiter"));
    txtDelimiter->setMaxLength(1);
    txtDelimiter->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtTextQualifier = new QLineEdit(this);
    txtTextQualifier->setObjectName(QStringLiteral("txtTextQualifier"));
    txtTextQualifier->setMaxLength(1);
    txtTextQualifier->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtDateFormat = new QLineEdit(this);
    txtDateFormat->setObjectName(QStringLiteral("txtDateFormat"));
    txtDateFormat->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* form = new QFormLayout;
    form->addRow(chkColumnHeaders);
    form->addRow(QStringLiteral("&Delimiter:"), cboFormat);
    form->addRow(QStringLiteral("Delimiter c&haracter:"), txtDelimiter);
    form->addRow(QStringLiteral("Text &qualifier:"), txtTextQualifier);
    form->addRow(QStringLiteral("Date &format:"), txtDateFormat);

    grdFields = new QTableWidget(0, 2, this);
    grdFields->setObjectName(QStringLiteral("grdFields"));
    grdFields->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Type")});
    grdFields->horizontalHeader()->setStretchLastSection(true);
    grdFields->verticalHeader()->hide();
    grdFields->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cmdAddField = new QPushButton(QStringLiteral("&Add Field"), this);
    cmdAddField->setObjectName(QStringLiteral("cmdAddField"));
    cmdRemoveField = new QPushButton(QStringLiteral("&Remove Field"), this);
    cmdRemoveField->setObjectName(QStringLiteral("cmdRemoveField"));
    cmdAutoScanFields = new QPushButton(QStringLiteral("Auto &Scan Fields"), this);
    cmdAutoScanFields->setObjectName(QStringLiteral("cmdAutoScanFields"));
    cmdPreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdViewFile = new QPushButton(QStringLiteral("&View File..."), this);
    cmdViewFile->setObjectName(QStringLiteral("cmdViewFile"));
    for (QPushButton* b : {cmdAddField, cmdRemoveField, cmdAutoScanFields, cmdPreview, cmdViewFile})
        b->setAutoDefault(false);
    grdPreview = new QTableWidget(this);
    grdPreview->setObjectName(QStringLiteral("grdPreview"));
    grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPreview->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);

    auto* fieldButtons = new QHBoxLayout;
    fieldButtons->addWidget(cmdAddField);
    fieldButtons->addWidget(cmdRemoveField);
    fieldButtons->addWidget(cmdAutoScanFields);
    fieldButtons->addStretch();
    fieldButtons->addWidget(cmdPreview);
    auto* buttons = modQueryDialogs::makeButtons(this, cmdOK, cmdCancel, cmdHelp);
    buttons->insertWidget(0, cmdViewFile);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(grdFields, 1);
    top->addLayout(fieldButtons);
    top->addWidget(grdPreview, 1);
    top->addLayout(buttons);
    setMinimumSize(560, 520);

    connect(cboFormat, &QComboBox::currentIndexChanged, this, [this](int at) { txtDelimiter->setEnabled(at == 2); });
    connect(cmdAddField, &QPushButton::clicked, this, [this] { addFieldRow(QString(), 200); });
    connect(cmdRemoveField, &QPushButton::clicked, this, [this] {
        if (grdFields->currentRow() >= 0)
            grdFields->removeRow(grdFields->currentRow());
    });
    connect(cmdAutoScanFields, &QPushButton::clicked, this, &frmZDODefineTextFormat::cmdAutoScanFields_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmZDODefineTextFormat::preview);
    // The data file being described, as it stands.
    connect(cmdViewFile, &QPushButton::clicked, this, [this] {
        if (auto* launcher = modServices::Service<infDialogLauncher>::get("frmZDODefineTextFormat.cmdViewFile_Click"))
            launcher->showContentsForFileDialog(m_path, this);
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmZDODefineTextFormat::cmdOK_Click);
    modL10::localizeForm(this);
    grdFields->setHorizontalHeaderLabels({modL10::getLocalizedString(QStringLiteral("Field")),
                                          modL10::getLocalizedString(QStringLiteral("Type"))});
    // The entry's position is the format code.
    for (const char* name : {"Comma", "Tab", "Other character"})
        cboFormat->addItem(modL10::getLocalizedString(QString::fromLatin1(name)));
    txtDelimiter->setEnabled(false);
}

frmZDODefineTextFormat::~frmZDODefineTextFormat() = default;

bool frmZDODefineTextFormat::initialize(const QString& textFilePath)
{
    if (!QFileInfo(textFilePath).isFile()) {
        showError(modCatalogue::text(modQueryTexts::key::textFileMissing, {textFilePath}));
        return false;
    }
    m_path = textFilePath;
    m_iniPath = clsTextSchema::iniPathFor(textFilePath);
    QFile ini(m_iniPath);
    if (ini.exists()) {
        if (!ini.open(QIODevice::ReadOnly)) {
            showError(ini.errorString());
            return false;
        }
        m_backup = ini.readAll();
    }
    // Shown as the data layer reads the file, so Ok without a change keeps
    // reading it so.
    clsTextSchema schema;
    schema.readSchemaAsRead(textFilePath);
    showSchema(schema);
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + QFileInfo(textFilePath).fileName());
    modL10::setDoNotTranslate(this);
    return true;
}

void frmZDODefineTextFormat::showSchema(const clsTextSchema& schema)
{
    chkColumnHeaders->setChecked(schema.getColumnHeadersPresent());
    const int format = schema.getTextFormatType();
    cboFormat->setCurrentIndex(format >= 0 && format <= 2 ? format : 0);
    txtDelimiter->setText(format == 2 ? schema.getDelimiterCharacter() : QString());
    txtTextQualifier->setText(schema.getTextIdentifier());
    txtDateFormat->setText(schema.getDateTimeFormat());
    grdFields->setRowCount(0);
    const clsZDOXColumnList* columns = schema.getColumnList();
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i)
        if (const clsZDOXColumn* c = columns->getColumnAtIndex(i))
            addFieldRow(c->getColumnName(), c->getColumnType());
}

void frmZDODefineTextFormat::addFieldRow(const QString& name, int32_t adoType)
{
    const int row = grdFields->rowCount();
    grdFields->insertRow(row);
    grdFields->setItem(row, 0, new QTableWidgetItem(name));
    auto* type = new QComboBox(grdFields);
    type->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    modListBox::fillBox(type, modZDODBTypeText::listColumnTypeNames());
    const int at = type->findText(modZDODBTypeText::getTextTypeNameFromDataType(adoType));
    type->setCurrentIndex(at < 0 ? 0 : at);
    grdFields->setCellWidget(row, 1, type);
}

clsTextSchema frmZDODefineTextFormat::schemaFromUI() const
{
    clsTextSchema schema;
    // What the dialog does not show stays as the file has it.
    if (!m_path.isEmpty())
        schema.readSchema(m_path);
    schema.setColumnHeadersPresent(chkColumnHeaders->isChecked());
    schema.setTextFormatType(cboFormat->currentIndex());
    if (cboFormat->currentIndex() == 2)
        schema.setDelimiterCharacter(txtDelimiter->text());
    schema.setTextIdentifier(txtTextQualifier->text());
    schema.setDateTimeFormat(txtDateFormat->text().trimmed());
    clsZDOXColumnList columns;
    for (int r = 0; r < grdFields->rowCount(); ++r) {
        const QString name = grdFields->item(r, 0) ? grdFields->item(r, 0)->text().trimmed() : QString();
        const auto* type = qobject_cast<const QComboBox*>(grdFields->cellWidget(r, 1));
        if (name.isEmpty() || !type)
            continue;
        clsZDOXColumn c;
        c.setColumnName(name);
        c.setColumnType(modZDODBTypeText::getDataTypeFromTextTypeName(type->currentText()));
        c.setColumnSize(clsTextSchema::getDefaultColumnWidth(c.getColumnType()));
        columns.addColumn(&c);
    }
    schema.setColumnList(&columns);
    return schema;
}

bool frmZDODefineTextFormat::writeFile(const clsTextSchema& schema, QString* error) const
{
    const QFileInfo folder(QFileInfo(m_iniPath).absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        *error = modCatalogue::text(modQueryTexts::key::textSchemaNotWritten, {m_iniPath});
        return false;
    }
    schema.writeSchema(m_path);
    clsTextSchema back;
    back.readSchema(m_path);
    if (back.getColumnList()->getNumberOfColumns() != schema.getColumnList()->getNumberOfColumns()
        || back.getTextFormatType() != schema.getTextFormatType()) {
        *error = modCatalogue::text(modQueryTexts::key::textSchemaNotWritten, {m_iniPath});
        return false;
    }
    return true;
}

bool frmZDODefineTextFormat::preview()
{
    QString error;
    // The data layer reads the file through its schema.ini: the settings
    // shown are written for it, and put back on Cancel.
    m_written = true;
    if (!writeFile(schemaFromUI(), &error)) {
        showError(error);
        return false;
    }
    ado::Connection memory;
    if (!memory.open(QStringLiteral("Data Source=:memory:"))
        || !modZDOFileImport::importTextFile(m_path, memory, &error)) {
        showError(error.isEmpty() ? memory.lastError() : error);
        return false;
    }
    QSqlQuery q(memory.database());
    const QString table = memory.dialect().quote(QFileInfo(m_path).fileName());
    if (!q.exec(QStringLiteral("SELECT * FROM %1 LIMIT %2").arg(table).arg(kPreviewRows))) {
        showError(q.lastError().text());
        return false;
    }
    const QSqlRecord record = q.record();
    grdPreview->clear();
    grdPreview->setColumnCount(record.count());
    QStringList headers;
    for (int c = 0; c < record.count(); ++c)
        headers << record.fieldName(c);
    grdPreview->setHorizontalHeaderLabels(headers);
    grdPreview->setRowCount(0);
    while (q.next()) {
        const int row = grdPreview->rowCount();
        grdPreview->insertRow(row);
        for (int c = 0; c < record.count(); ++c)
            grdPreview->setItem(row, c, new QTableWidgetItem(q.value(c).toString()));
    }
    return true;
}

void frmZDODefineTextFormat::cmdAutoScanFields_Click()
{
    if (grdFields->rowCount() > 0 && !modMSGDB::confirmAutoScanFields())
        return;
    // The section keeps every setting shown and no field, so the import
    // works the fields out of the file; Cancel puts the file back.
    clsTextSchema schema = schemaFromUI();
    const clsZDOXColumnList none;
    schema.setColumnList(&none);
    QString error;
    m_written = true;
    clsZDOXColumnList found;
    if (!writeFile(schema, &error) || !modZDOFileImport::scanTextFileColumns(m_path, found, &error)) {
        showError(error);
        return;
    }
    grdFields->setRowCount(0);
    for (int32_t i = 1; i <= found.getNumberOfColumns(); ++i)
        addFieldRow(found.getColumnAtIndex(i)->getColumnName(), found.getColumnAtIndex(i)->getColumnType());
}

bool frmZDODefineTextFormat::restoreBackup()
{
    if (!m_written)
        return true;
    if (!m_backup)
        return !QFile::exists(m_iniPath) || QFile::remove(m_iniPath);
    QSaveFile out(m_iniPath);
    return out.open(QIODevice::WriteOnly) && out.write(*m_backup) == m_backup->size() && out.commit();
}

void frmZDODefineTextFormat::cmdOK_Click()
{
    QString error;
    if (!writeFile(schemaFromUI(), &error)) {
        showError(error);
        return;
    }
    m_exit = true;
    accept();
}

void frmZDODefineTextFormat::reject()
{
    if (!restoreBackup())
        showError(modCatalogue::text(modQueryTexts::key::textSchemaNotRestored, {m_iniPath}));
    m_written = false;
    QDialog::reject();
}
