#pragma once
// "Relocate Equipment?": what becomes of the equipment of a location just
// deleted. Closing it in any way (Close, Escape, the close box) applies the
// chosen treatment: transfer every item to another location, delete every
// item, or leave them as they are (the choice it opens with).
#include "visitor/rules/clsAdminResEquipment.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmEquipmentMigrator : public QDialog {
    Q_OBJECT
public:
    explicit frmEquipmentMigrator(QWidget* parent = nullptr);

    void initializeDialog(const QString& oldLocationName, const QList<AdminResEquipmentPtr>& equipment);

    QLabel* lblDescription = nullptr;
    QRadioButton* optRelocateEquipment = nullptr;
    QComboBox* cboNewLocations = nullptr;
    QRadioButton* optDeleteEquipment = nullptr;
    QRadioButton* optDoNothing = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdClose_Click();
    // Escape and the close box end the dialog as Close does.
    void reject() override;

private:
    void updateLocationBoxState();
    // False when an item could not be treated (the rest are left).
    bool deleteEquipment();
    bool moveEquipment();

    QList<AdminResEquipmentPtr> m_equipment;
};
