#pragma once
// "Scanner Configuration": the ID-document scanner settings of a
// cardholder group and its field mapping (which scanner field fills which
// database column). It edits working copies and writes them into the
// caller's objects on Ok only; it stores nothing itself.
#include "platform/scanner/saneScanner.h"
#include "images/idscan/infScanner.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class clsZDORecordView;

class frmScanner : public QDialog {
    Q_OBJECT
public:
    // The SANE scanners have joined the device list.
    bool areDevicesListed() const { return m_devicesListed; }
    explicit frmScanner(QWidget* parent = nullptr);
    ~frmScanner() override;

    // Makes the working copies and fills every control.
    void setData(const ScannerPtr& scanner, clsZDORecordView* recordView);

    // The working copies.
    ScannerPtr getScanner() const { return m_scanner; }
    clsZDORecordView* getRecordView() const { return m_view.get(); }

    // Opens the cell editor on a data row of the grid (column 1).
    void showFieldMappingCombo(int row);

    QTabWidget* tabMain = nullptr;
    QGroupBox* fraDetectedDevice = nullptr;
    QLabel* lblDetectedDeviceName = nullptr;
    // Where pages come from: a SANE scanner, or an image file.
    QComboBox* cboDevice = nullptr;
    QPushButton* cmdCalibrateScanner = nullptr;
    QComboBox* cboDocumentType = nullptr;
    QComboBox* cboProcessingType = nullptr;
    QComboBox* cboRegion = nullptr;
    QComboBox* cboCountry = nullptr;
    QComboBox* cboState = nullptr;
    QCheckBox* chkAutoFeed = nullptr;
    QLabel* lblSelectFieldMappings = nullptr;
    QTableWidget* msgFieldMapping = nullptr;
    QComboBox* cboScannerTextFields = nullptr;
    QComboBox* cboScannerImageFields = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeValuesToUI();
    void writeValuesToScannerUI();
    void writeValuesToFieldMappingUI();
    void readValuesFromUI();
    void readValuesFromScannerUI();
    void readValuesFromFieldMappingUI();
    void refreshUI();
    void hideCellEditors();
    void cellEditorChosen(QComboBox* editor);
    void cmdOK_Click();
    void fillDevices();
    void addSaneDevices(const std::vector<saneScanner::Device>& devices);
    void refreshDetectedScanner();
    void cboDevice_Click();

    ScannerPtr m_callerScanner;
    clsZDORecordView* m_callerView = nullptr;
    ScannerPtr m_scanner;
    std::unique_ptr<clsZDORecordView> m_view;
    bool m_locked = false;
    // The device entry chosen before the file browser opened.
    int m_deviceIndex = 0;
    bool m_devicesListed = false;
    // The SANE devices as last listed, off the window's thread.
    std::vector<saneScanner::Device> m_devices;
};

namespace modScanDialogs {
// Gives the driver the page source this desk chose last (kept in the local
// settings store), when it has none yet.
void applyStoredDocumentSource();
// Where no page source is chosen and no scanner is found, Scanner
// Configuration shows "Image File..." as the device: Scan then asks for the
// file as that entry does, and keeps it as OK there would. False when the
// user gives no file (nothing is to be scanned).
bool chooseImageFileWhereNoScanner();
} // namespace modScanDialogs
