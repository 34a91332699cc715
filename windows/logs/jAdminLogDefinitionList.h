#pragma once
// The log definitions of one log type that the logged-in user may see
// (all of them with the right to view every log, those of the desk's
// location with the right to view the local log, none otherwise), with New,
// Edit and Delete for a user who may define logs. Built-in definitions are
// never edited or deleted, whatever asks. The definitions are the
// company's own; a selection hands out the held definition.
#include "visitor/logs/clsAdminLogDefinition.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class jAdminLogDefinitionList : public QWidget {
    Q_OBJECT
public:
    explicit jAdminLogDefinitionList(QWidget* parent = nullptr);

    // The list's column heading ("Logs") over the list.
    QHeaderView* hdrLogs = nullptr;
    QListWidget* lsvLogs = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;

    // Lists the visible definitions and selects the first; a selection is
    // reported through selectLog.
    void initializeUI(int32_t cardSourceID, int32_t locationID, int32_t logType);
    void updateData(int32_t cardSourceID, int32_t locationID);
    AdminLogDefinitionPtr selectedDefinition() const;
    bool getIsSelectedLogBuiltIn() const;
    bool isSetupChanged() const { return m_setupChanged; }

    // The commands; each checks the right to define logs itself.
    void createNewLogDefinition();
    void editSelectedLogDefinition();
    void deleteSelectedLogDefinition();

signals:
    void selectLog(AdminLogDefinitionPtr definition);
    void modifiedLog(AdminLogDefinitionPtr definition);
    void eveRefreshMenu();

private:
    void fill(int32_t selectID);
    void refreshButtons();
    // Runs the Custom Log dialog on a copy; true when saved into it.
    bool runDialog(clsAdminLogDefinition& working);
    QStringList otherNames(int32_t exceptID) const;

    int32_t m_cardSourceID = 0;
    int32_t m_locationID = 0;
    int32_t m_logType = 0;
    bool m_setupChanged = false;
    bool m_filling = false;
    class QStandardItemModel* m_heading = nullptr;
};
