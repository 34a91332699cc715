#pragma once
// "Add Column": one new column for a table of a data session's database,
// named by the user, with a data format and, within it, a data type and
// size, or for an AutoNumber column its start value and increment.
#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsZDOSession;
class clsZDOXColumn;
class jSpinText;

class frmZDOAddFields : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOAddFields(QWidget* parent = nullptr);

    void initializeAdd(clsZDOSession* session, const QString& tableName);
    bool getExitStatus() const { return m_exitStatus; }
    std::shared_ptr<clsZDOXColumn> getNewColumn() const { return m_column; }
    bool getIsImagePath() const;

    // Opens the dialog modally; the column the database accepted, or null.
    static std::shared_ptr<clsZDOXColumn> showAddColumn(QWidget* parent, clsZDOSession* session,
                                                        const QString& tableName);

    QLabel* lblColumnName = nullptr;
    QLineEdit* txtColumnName = nullptr;
    QLabel* lblDataFormat = nullptr;
    QComboBox* cboColumnFormat = nullptr;
    QGroupBox* fraFormatDescription = nullptr;
    QLabel* lblFormatDescription = nullptr;
    QGroupBox* fraDataType = nullptr;
    QLabel* lblColumnType = nullptr;
    QComboBox* cboColumnType = nullptr;
    QLabel* lblColumnSize = nullptr;
    jSpinText* jstColumnSize = nullptr;
    QGroupBox* fraTypeDescription = nullptr;
    QLabel* lblTypeDescription = nullptr;
    QLabel* lblDataTypeNote = nullptr;
    QGroupBox* fraAutoNumber = nullptr;
    QGroupBox* fraAutoNumberSettings = nullptr;
    QCheckBox* chkCustomizeAutoNumber = nullptr;
    QLabel* lblSeed = nullptr;
    jSpinText* jstSeed = nullptr;
    QLabel* lblIncrement = nullptr;
    jSpinText* jstIncrement = nullptr;
    QLabel* lblCustomizationNote = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdAdd_Click();

protected:
    // The name box selects its whole text whenever it gets the focus, by a
    // click too, so that typing replaces the name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The chosen data format by its own name, whatever language the list
    // shows it in.
    QString chosenFormat() const;
    void formatChanged();
    void typeChanged();
    void enableAutoNumberSettings();
    // The reason this database cannot make the AutoNumber column asked
    // for, or an empty text when it can.
    QString autoNumberRefusal(clsZDOXColumn& column) const;

    clsZDOSession* m_session = nullptr;
    QString m_tableName;
    std::shared_ptr<clsZDOXColumn> m_column;
    bool m_exitStatus = false;
};
