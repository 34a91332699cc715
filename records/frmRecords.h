#pragma once
// The "Records" window: the record editor over one table of a data
// session, with Close. It asks to save a pending entry before it closes.
#include "records/editor/jDBEditor.h"

#include <QDialog>
#include <functional>

class QPushButton;
class clsZDOCommand;
class clsZDOFindCriteria;
class clsZDOSelectFilterChoice;
class frmZDOFind;

class frmRecords : public QDialog {
    Q_OBJECT
public:
    explicit frmRecords(QWidget* parent = nullptr);
    jDBEditor* editor() const { return jDBEditor1; }

    // The command whose filter and sort the editor's filter button and the
    // Sort button edit and the list shows; without one both are hidden.
    void setQueryCommand(clsZDOCommand* command);
    // A text file source: Text Format edits its schema.ini; reload then
    // reads the file again into the list. Without a path the button is
    // hidden.
    void setTextFileSource(const QString& path, std::function<void()> reload);
    // The command's filter or sort was changed here.
    bool isQueryChanged() const { return m_queryChanged; }

    jDBEditor* jDBEditor1 = nullptr;
    QPushButton* cmdSort = nullptr;
    QPushButton* cmdFindDialog = nullptr;
    QPushButton* cmdTextFormat = nullptr;
    // The Find dialog once opened; it stays while the window lives.
    frmZDOFind* findDialog() const { return m_find; }
    QPushButton* cmdClose = nullptr;

protected:
    void reject() override;
    // The window keeps the room its rows need, and 760 by 520 at least.
    bool event(QEvent* event) override;

private:
    void filterChoiceChanged(const clsZDOSelectFilterChoice* choice);
    void cmdSort_Click();
    void cmdFindDialog_Click();
    void cmdTextFormat_Click();
    // Moves to the next (previous) record that matches, from the current.
    void findRecord(const clsZDOFindCriteria& criteria);

    frmZDOFind* m_find = nullptr;
    QString m_textPath;
    std::function<void()> m_reload;

    clsZDOCommand* m_command = nullptr;
    bool m_queryChanged = false;
};
