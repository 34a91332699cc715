#pragma once
// "Filter List": the saved filters of a data command, added, edited and
// deleted each in its own confirmed step. Ok and Cancel both close it; the
// result is whether any change was made.
#include "core/collections/clsItemDescList.h"

#include <QDialog>

class QPushButton;
class clsZDOCommand;
class dOZFilterList;

class frmZDOFilterList : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOFilterList(QWidget* parent = nullptr);

    void initializeDialog(clsZDOCommand* command, const clsItemDescList* list, const QString& selected);
    bool getExitStatus() const;
    const clsItemDescList* getFilterList() const;

    dOZFilterList* dOZFilterList1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
};
