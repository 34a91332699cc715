#pragma once
// "Text File Format": how a text file data source is read, kept in the
// file's section of the schema.ini beside it. Six pages: the layout
// (delimiter, text qualifier, character set, header line, rows ended by a
// carriage return), the number, currency and date settings, the fields with
// their types and widths (which Auto Scan Fields finds in the file), and
// the records read with the settings as they stand.
//
// Every change in a control goes straight into the dialog's own text
// schema; nothing else holds the edited values. Code that fills the
// controls holds the event lock, so no change handler runs meanwhile.
// schema.ini is written by Ok, by each visit to the preview page and by
// Auto Scan; Cancel (or the close box) then puts back the schema.ini found
// at opening, byte for byte, or removes one that was not there. Ok writes
// the section in one atomic replace of the file; a failed write keeps the
// dialog open with the reason.
#include "data/sources/clsTextSchema.h"

#include <QByteArray>
#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class clsEventQueue;
class clsZDOSession;
class jRecordSelector;
class jSpinText;

class frmZDODefineTextFormat : public QDialog {
    Q_OBJECT
public:
    enum Tab { FormatTab = 0, NumberTab, CurrencyTab, DateTab, FieldsTab, PreviewTab };

    explicit frmZDODefineTextFormat(QWidget* parent = nullptr);
    ~frmZDODefineTextFormat() override;

    // Binds the dialog to the text file (the path trimmed) and shows its
    // section of schema.ini; false with a message when the file is missing
    // or its schema.ini cannot be read for the backup.
    bool initialize(const QString& textFilePath);
    // True once Ok has written schema.ini.
    bool getExitStatus() const { return m_exit; }
    // The settings being edited.
    const clsTextSchema& schema() const { return m_schema; }
    // Turns to the preview page: the settings are checked and written,
    // and the records read with them; false when they were not shown.
    bool preview();
    // The checks Ok, the preview and Auto Scan make: the first that fails
    // shows its message, turns to its page and selects its box.
    bool isInputValid();

    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtTextFileName = nullptr;

    // Format page.
    QComboBox* cboTextFormat = nullptr;
    QLineEdit* txtDelimiterCharacter = nullptr;
    QLabel* lblTextIdentifier = nullptr;
    QComboBox* cboTextIdentifier = nullptr;
    QLineEdit* txtTextIdentifier = nullptr;
    QComboBox* cboCharacterSet = nullptr;
    QCheckBox* chkColumnHeaderPresent = nullptr;
    QCheckBox* chkRowsTerminatedByCarriageReturn = nullptr;
    QLabel* lblNoteFixedLengthType = nullptr;

    // Number page.
    QComboBox* cboNumDecimalSymbol = nullptr;
    QLineEdit* txtNumDecimalSymbol = nullptr;
    jSpinText* jstNumberDecimalDigits = nullptr;
    QCheckBox* chkNumLeadingZero = nullptr;

    // Currency page.
    QLineEdit* txtCurrencySymbol = nullptr;
    QComboBox* cboCurrDecimalSymbol = nullptr;
    QLineEdit* txtCurrDecimalSymbol = nullptr;
    QComboBox* cboThousandSymbol = nullptr;
    QLineEdit* txtThousandSymbol = nullptr;
    jSpinText* jstCurrencyDecimalDigits = nullptr;
    QComboBox* cboCurrPositiveFormat = nullptr;
    QComboBox* cboCurrNegativeFormat = nullptr;
    QLabel* lblNoteCurrency = nullptr;

    // Date page.
    QComboBox* cboDateFormat = nullptr;
    QCheckBox* chkCustomDateFormat = nullptr;
    QLineEdit* txtDateFormat = nullptr;
    QLabel* lblDatePreview = nullptr;

    // Fields page.
    QListWidget* lstFields = nullptr;
    QComboBox* cboFieldType = nullptr;
    QLabel* lblFieldWidth = nullptr;
    jSpinText* jstFieldWidth = nullptr;
    QToolButton* cmdAdd = nullptr;
    QToolButton* cmdRemove = nullptr;
    QToolButton* cmdUp = nullptr;
    QToolButton* cmdDown = nullptr;
    QToolButton* cmdRename = nullptr;
    QPushButton* cmdAutoScanFields = nullptr;

    // Preview page.
    jRecordSelector* jRecordSelector1 = nullptr;

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdViewFile = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool locked() const;
    void buildFormatPage(QWidget* page);
    void buildNumberPage(QWidget* page);
    void buildCurrencyPage(QWidget* page);
    void buildDatePage(QWidget* page);
    void buildFieldsPage(QWidget* page);
    void fillLists();

    // Filling the pages from the schema (each step stands alone).
    void loadSchema();
    void fillFormatPage();
    void fillNumberPage();
    void fillCurrencyPage();
    void fillDatePage();
    void fillFieldList();

    // Format page.
    void showTextFormatControls(int32_t format);
    QString currentTextIdentifier() const;
    void cboTextFormat_Click();
    void txtDelimiterCharacter_Change();
    void cboTextIdentifier_Click();
    void txtTextIdentifier_Change();

    // Decimal and thousand symbols: the list, its companion box and which
    // entry is "Other".
    struct SymbolPair {
        QComboBox* list;
        QLineEdit* box;
        int32_t other;
    };
    static void fillSymbol(const SymbolPair& pair, const QString& symbol);
    static QString currentSymbol(const SymbolPair& pair);
    SymbolPair numberDecimal() const { return {cboNumDecimalSymbol, txtNumDecimalSymbol, 3}; }
    SymbolPair currencyDecimal() const { return {cboCurrDecimalSymbol, txtCurrDecimalSymbol, 3}; }
    SymbolPair thousand() const { return {cboThousandSymbol, txtThousandSymbol, 2}; }
    void storeSymbols();

    // Date page.
    QString currentDatePattern() const;
    void showDatePreview();
    void enableDateControls();
    void cboDateFormat_Click();

    // Fields page.
    int32_t selectedPosition() const;
    clsZDOXColumn* selectedColumn() const;
    void setUpWidth(clsZDOXColumn* column);
    void showWidthControls();
    void refreshFieldValues();
    void updateFieldButtons();
    void cboFieldType_Click();
    void addColumn();
    void renameColumn();
    void deleteField();
    void moveField(bool up);
    void autoScanFields();

    // A box losing the focus: its text normalised as its page requires.
    void normalizeBox(QWidget* box);
    void tabChanged(int index);
    bool loadPreview();
    void cmdOK_Click();
    void cmdViewFile_Click();
    bool writeFile(QString* error);
    // Puts schema.ini back as it was at opening.
    bool restoreBackup();

    clsTextSchema m_schema;
    std::shared_ptr<clsEventQueue> m_queue;
    std::unique_ptr<clsZDOSession> m_session;
    QString m_path;
    QString m_iniPath;
    // The schema.ini's bytes at opening (none: there was no file).
    std::optional<QByteArray> m_backup;
    bool m_written = false;
    bool m_exit = false;
    bool m_previewShown = false;
};
