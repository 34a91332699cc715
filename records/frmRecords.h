#pragma once
// The "Records" window: the record editor over one table of a data
// session, with Close. It asks to save a pending entry before it closes.
#include "records/editor/jDBEditor.h"

#include <QDialog>

class QPushButton;

class frmRecords : public QDialog {
    Q_OBJECT
public:
    explicit frmRecords(QWidget* parent = nullptr);
    jDBEditor* editor() const { return jDBEditor1; }

    jDBEditor* jDBEditor1 = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void reject() override;
};
