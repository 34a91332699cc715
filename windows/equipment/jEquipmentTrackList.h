#pragma once
// The items of one equipment transaction, entered by their ID tags (typed,
// or read by a scanner into the box and submitted by Enter or after a
// pause), listed with their name, location, kind, owner and state. A tag
// not on file can be registered on the spot. The first column's button
// (or Delete) removes a row; the header's removes them all. After a
// transaction each row shows its outcome in the status column.
#include "visitor/rules/clsAdminResEquipment.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class jEquipmentTrackList : public QWidget {
    Q_OBJECT
public:
    enum Column { ColRemove, ColTag, ColName, ColLocation, ColOwner, ColOwnersName, ColStatus, ColumnCount };

    explicit jEquipmentTrackList(QWidget* parent = nullptr);

    int32_t getNumberOfEntries() const { return static_cast<int32_t>(m_items.size()); }
    const QList<AdminResEquipmentPtr>& getEquipmentList() const { return m_items; }
    // Raises no event.
    void clearEquipmentList();
    // result 2 shows a failure in red (the text stays); any other a
    // success in green with the new state.
    void updateEquipmentStatus(const clsAdminResEquipment& item, bool isCheckOut, int32_t result);
    void setSubmitTimerInterval(int32_t milliseconds);

    QLabel* Label1 = nullptr;
    QLineEdit* txtAssetID = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QTimer* tmrSubmit = nullptr;
    QTableWidget* msgTracker = nullptr;

signals:
    void EquipmentListChanged();
    // The ID tag box got (true) or lost (false) the focus.
    void AssetIDFocusChanged(bool hasFocus);

public slots:
    void cmdSubmit_Click();
    // Column 0 of a row removes it; row -1 (the header) removes all.
    void removeAt(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void submit(const QString& id);
    void addEquipmentToList(const AdminResEquipmentPtr& item);
    int findEquipmentRow(int32_t equipmentID) const;
    void refreshRemoveAll();

    QList<AdminResEquipmentPtr> m_items;
    bool m_submitting = false;
};
