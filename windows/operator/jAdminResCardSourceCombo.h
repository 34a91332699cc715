#pragma once
// The cardholder-group selector: the groups the logged-in user may use, one
// of them current, the last one chosen remembered for this terminal's
// location, and a "..." button (for users who may set up the company) that
// opens the company's group setup. A group's changed badge document is
// written back before another group becomes current.
#include "windows/operator/clsOperatorCardSource.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class clsEventQueue;

class jAdminResCardSourceCombo : public QWidget {
    Q_OBJECT
public:
    explicit jAdminResCardSourceCombo(QWidget* parent = nullptr);
    ~jAdminResCardSourceCombo() override;

    // The group setup the "..." button opens; true when it changed the
    // groups. Without one the button is not offered.
    void setSetupDialog(std::function<bool(int32_t currentID)> dialog) { m_setupDialog = std::move(dialog); }

    // Reloads the groups and makes the remembered (else the first) current,
    // without raising eveCardSourceChanged; false when no company is open
    // or its groups cannot be read (the list is then left as it was).
    bool loadCardSources();
    int32_t getNumberOfSources() const { return static_cast<int32_t>(m_ids.size()); }
    int32_t getSelectedID() const { return m_current ? m_current->getID() : 0; }
    OperatorCardSourcePtr getSelectedCardSource() const { return m_current; }
    // A group of that ID is loaded.
    bool hasCardSource(int32_t id) const { return m_ids.contains(id); }
    // Makes the group of that exact name current; false for an unknown name,
    // or when the current group's changed design could not be written and
    // the user chose to stay with it.
    bool selectCardSource(const QString& name);
    bool selectCardSourceID(int32_t id);
    // Writes the current group's changed badge document; false when the
    // store refused it (the change stays pending).
    bool saveCurrentCardSource();
    bool isCardSourceSetupOffered() const;

    QComboBox* cboCardSource = nullptr;
    QPushButton* cmdCardSourceSetup = nullptr;

signals:
    void eveCardSourceChanged();
    void eveListChanged();

private:
    void cboCardSource_Click();
    void cmdCardSourceSetup_Click();
    bool makeCurrent(int32_t id);
    void setUIForRoles();

    std::shared_ptr<clsEventQueue> m_events;
    QList<int32_t> m_ids;
    OperatorCardSourcePtr m_current;
    std::function<bool(int32_t)> m_setupDialog;
};
