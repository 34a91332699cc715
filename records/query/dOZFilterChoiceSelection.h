#pragma once
// The record editor's filter button: its caption and picture tell whether
// a filter is in force ("Filter Off..." or "Filter On...") and its tooltip
// names the filter. A click opens Select Filter on the button's own copy of
// the choice; when the user accepts, the button shows the new choice and
// reports it. Cancel leaves the button and its choice as they were.
#include "data/select/clsZDOSelectChoices.h"
#include "records/query/modFilterDialogs.h"

#include <QWidget>
#include <memory>

class QToolBar;
class QToolButton;
class clsEventQueue;
class clsZDOCommand;

class dOZFilterChoiceSelection : public QWidget {
    Q_OBJECT
public:
    explicit dOZFilterChoiceSelection(QWidget* parent = nullptr);
    ~dOZFilterChoiceSelection() override;

    // Keeps the command and shows a copy of its choice; no filter event,
    // only uiDataChanged.
    void setUIData(clsZDOCommand* command, const clsZDOSelectFilterChoice* choice);
    // A command to filter was given: the choice is offered.
    bool hasCommand() const { return m_command != nullptr; }
    const clsZDOSelectFilterChoice* getZDOSelectFilterChoice() const { return &m_choice; }
    // The last check of a custom filter where the records are shown.
    void setTrial(modFilterDialogs::Trial trial) { m_trial = std::move(trial); }
    void showFilterSelection();

    QToolBar* tlbFilter = nullptr;
    QToolButton* cmdFilterSelection = nullptr;

signals:
    void filterChoiceChanged(const clsZDOSelectFilterChoice* choice);
    // setUIData gave it a command (or none).
    void uiDataChanged();

private:
    void updateButton();

    clsZDOCommand* m_command = nullptr;
    clsZDOSelectFilterChoice m_choice;
    modFilterDialogs::Trial m_trial;
    std::shared_ptr<clsEventQueue> m_events;
};
