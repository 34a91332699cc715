#pragma once
// "Tab Order": the record form's fields in their order, moved up or down
// one place at a time or ordered automatically by where their items lie
// on the form. Works on a copy of the record view; OK writes it back.
#include "data/session/clsZDORecordView.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class frmZDORecordView : public QDialog {
    Q_OBJECT
public:
    explicit frmZDORecordView(QWidget* parent = nullptr);
    // The record view to edit (kept; written only on OK).
    void initializeFormat(clsZDORecordView* view);
    bool isFormatModified() const { return m_modified; }
    // The working copy's order, as the grid shows it.
    QStringList fieldOrder() const;

    QTableWidget* grdDBFormat = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;
    QPushButton* cmdAuto = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void fillFormatGrid();
    void selectFieldRow(int row);
    void moveFieldRow(int from, int to);
    void cmdAuto_Click();
    void cmdOK_Click();

    clsZDORecordView* m_view = nullptr;
    clsZDORecordView m_working;
    bool m_modified = false;
};
