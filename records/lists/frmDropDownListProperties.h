#pragma once
// "Drop-Down List Properties": one value list's name, entries and rules.
// A name no list bears makes a new list, added on OK. Nothing of the
// collection changes until every entry passes: a blank or repeated entry
// is shown and selected for correcting.
#include "records/lists/clsDropDownLists.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

class frmDropDownListProperties : public QDialog {
    Q_OBJECT
public:
    explicit frmDropDownListProperties(QWidget* parent = nullptr);
    void initialize(clsDropDownLists* lists, const QString& listName);
    bool getOkClicked() const { return m_ok; }
    // The entries as the rows show them.
    QStringList rows() const;

    QLineEdit* txtName = nullptr;
    QListWidget* grdDropDownListValues = nullptr;
    // The in-place editor over the current row; what it holds is the row's
    // text at once.
    QLineEdit* txtListValue = nullptr;
    QToolButton* cmdAddValue = nullptr;
    QToolButton* cmdDeleteValue = nullptr;
    QToolButton* cmdRaiseValue = nullptr;
    QToolButton* cmdLowerValue = nullptr;
    QCheckBox* chkAllowNonListEntries = nullptr;
    QCheckBox* chkAddNonListEntries = nullptr;
    QCheckBox* chkSortListAlphabetically = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateToolbarButtons();
    void addListValue();
    void moveListValue(int to);
    bool readValuesFromDialog();
    void editRow(int row);
    void hideListValueEditor();

    clsDropDownLists* m_lists = nullptr;
    QString m_name;
    bool m_new = false;
    bool m_ok = false;
};
