#pragma once
// The Equipment tab: the company's equipment in a grid, filtered by
// location and kind, with each item's loan state; Add, Edit and Delete
// through the equipment dialog, the item's history, and the equipment
// label designs with a button that prints the chosen label for the
// selected item. The main window's Equipment menu runs the same commands
// and follows the three refresh signals.
#include "windows/equipment/clsEquipmentListModel.h"
#include "visitor/rules/clsAdminDBIRes.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

class jEquipmentManager : public QWidget {
    Q_OBJECT
public:
    // The list's columns, in the order of its model.
    enum Column {
        ColTag, ColName, ColDescription, ColLocation, ColOwner, ColLoanPeriod, ColAllowCheckOut, ColOwnersName,
        ColDeleteAfterCheckOut, ColStatus, ColCheckOutDate, ColDueDate, ColumnCount
    };
    static_assert(int(ColumnCount) == int(clsEquipmentListModel::ColumnCount) &&
                  int(ColDueDate) == int(clsEquipmentListModel::ColDueDate));

    explicit jEquipmentManager(QWidget* parent = nullptr);

    void refreshEquipmentList();
    // The list's view takes up the list, its columns sized as the
    // refreshes so far would have sized them. Done when the page first
    // shows, or first selects a row: until then the view has no model, as
    // measuring its headings is a good part of making the window.
    void prepareListView();
    // Refills the location filter and reselects the filter's location
    // (All Locations when it is gone or not the user's); the list follows.
    void refreshLocationBox();
    void setCurrentLocationID(int32_t locationID) { m_terminalLocationID = locationID; }
    void setCurrentCardsourceID(int32_t cardSourceID) { m_cardSourceID = cardSourceID; }
    void showHideUIControls();
    void selectCurrentRow();
    void setEquipmentChecked(bool checked, bool isInternal);
    void refreshLabelChoice();
    // The item of a data row; 0 for none.
    int32_t rowEquipmentID(int row) const;
    int getCurrentRow() const { return m_currentRow; }
    void setCurrentRow(int row);

    QComboBox* cboLocations = nullptr;
    QCheckBox* chkInternalEquipment = nullptr;
    QCheckBox* chkExternalEquipment = nullptr;
    // The list: its rows are those of equipmentList().
    QTableView* msgEquipment = nullptr;
    clsEquipmentListModel* equipmentList() const { return m_list; }
    QGroupBox* fraLabels = nullptr;
    QLabel* lblLabels = nullptr;
    QComboBox* cboLabelChoice = nullptr;
    QPushButton* cmdManageLabels = nullptr;
    QPushButton* cmdPrintLabel = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdHistory = nullptr;

signals:
    void eveRefreshPrintLabels(bool available);
    void eveRefreshChecked(bool checked, bool isInternal);
    void eveRefreshControlMenu(bool hasRows);

public slots:
    void manageEquipmentLabels();
    void printSelectedLabel();
    void createNewEquipment();
    void editSelectedEquipment();
    void deleteSelectedEquipment();
    void viewSelectedEquipmentHistory();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QList<clsAdminDBIRes::EquipmentListing>> getFilteredEquipmentList();
    void resizeColumnsToRows();
    // What the list shows of one item added or edited here.
    clsAdminDBIRes::EquipmentListing listingOf(const clsAdminResEquipment& item) const;
    void refreshCommandState();
    void refreshPrintLabelState();
    void kindClicked(bool isInternal);
    int dataRows() const;
    // The current row's item as stored now, when the user may change it;
    // asked is false when there was nothing to change.
    AdminResEquipmentPtr currentItemToChange(bool& asked);

    clsEquipmentListModel* m_list = nullptr;
    int32_t m_locationFilter = 0;
    int32_t m_terminalLocationID = 0;
    int32_t m_cardSourceID = 0;
    int m_currentRow = 0;
    bool m_kindLocked = false;
    // The rows of the last refresh that listed any, while the view has no
    // model yet.
    std::optional<QList<clsEquipmentListModel::Entry>> m_sizedEntries;
};
