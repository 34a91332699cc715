#pragma once
// "Drop-Down Lists Setup": the value lists of a record view by name, to
// add, edit and delete. Works on a copy; OK writes it back.
#include "records/lists/clsDropDownLists.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class frmDropDownListsSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmDropDownListsSetup(QWidget* parent = nullptr);
    void initialize(clsDropDownLists* lists);
    bool getOkClicked() const { return m_ok; }

    QListWidget* lstDropDownLists = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void refreshUI();
    void editList(const QString& name);

    clsDropDownLists* m_lists = nullptr;
    clsDropDownLists m_working;
    bool m_ok = false;
};
