#pragma once
// "Text File Format": how a text file data source is read, kept in the
// schema.ini beside it: header line, delimiter, text qualifier, date
// format and the fields with their types, which Auto Scan Fields finds in
// the file. Preview reads the file with the
// settings shown (they are written for that); Cancel then puts the
// schema.ini back as it was, byte for byte, or removes one that was not
// there. Ok writes the settings in one atomic replace of the file; a
// failed write keeps the dialog open with the reason.
#include "data/sources/clsTextSchema.h"

#include <QByteArray>
#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmZDODefineTextFormat : public QDialog {
    Q_OBJECT
public:
    explicit frmZDODefineTextFormat(QWidget* parent = nullptr);
    ~frmZDODefineTextFormat() override;

    // Reads the file's schema; false with a message when the file is missing.
    bool initialize(const QString& textFilePath);
    bool getExitStatus() const { return m_exit; }
    // The settings as the controls show them.
    clsTextSchema schemaFromUI() const;
    // Reads the first rows with the settings shown into the preview grid;
    // false with the reason shown when the file cannot be read so.
    bool preview();

    QCheckBox* chkColumnHeaders = nullptr;
    QComboBox* cboFormat = nullptr;
    QLineEdit* txtDelimiter = nullptr;
    QLineEdit* txtTextQualifier = nullptr;
    QLineEdit* txtDateFormat = nullptr;
    QTableWidget* grdFields = nullptr;
    QPushButton* cmdAddField = nullptr;
    QPushButton* cmdRemoveField = nullptr;
    QPushButton* cmdAutoScanFields = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdViewFile = nullptr;
    QTableWidget* grdPreview = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void reject() override;

private:
    void showSchema(const clsTextSchema& schema);
    void addFieldRow(const QString& name, int32_t adoType);
    void cmdOK_Click();
    // The fields as the file's import finds them with the settings shown:
    // named by the header line (or F1, F2, ...) and typed from the rows.
    void cmdAutoScanFields_Click();
    // Puts the schema.ini back as it was before the first preview.
    bool restoreBackup();
    bool writeFile(const clsTextSchema& schema, QString* error) const;

    QString m_path;
    QString m_iniPath;
    // The schema.ini's bytes before anything was written (none: no file).
    std::optional<QByteArray> m_backup;
    bool m_written = false;
    bool m_exit = false;
};
