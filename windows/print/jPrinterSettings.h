#pragma once
// The printer settings of a document, edited on the panel's own copy: the
// printer (any CUPS queue or the PDF printer) and its printer type with
// detection, the driver's paper type, paper size (with automatic choice for
// the page) and tray, the queue's own options (Properties), crop marks, print method, side, spooling, the two
// calibration offsets and the label printers' advanced settings. Every
// change of a list goes into the copy at once; the caller takes the copy
// with getPrinterSettings when the user confirms.
//
// For a report the panel is compact: no printer type, detection, crop marks
// or print method; the advanced settings button moves up to the type row.
#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class clsEventQueue;
class clsPageSettings;
class clsPrinterSettings;
class jMeasuringUnit;
class jTextbox;

// Fills the box with the installed printers and the PDF printer, and the
// current name (kept even when that printer is not installed here).
void fillPrinterNames(QComboBox* box, const QString& current);

class jPrinterSettings : public QWidget {
    Q_OBJECT
public:
    // The calibration boxes' range and step, in mils.
    static constexpr double kCalibrationLimit = 1000;
    static constexpr double kCalibrationStep = 10;

    explicit jPrinterSettings(QWidget* parent = nullptr);
    ~jPrinterSettings() override;

    void showCropMarksUI(bool show);
    // Copies the record (a new default record without one), holds the page
    // settings for Auto Select and fills the controls; forReport takes the
    // compact layout.
    void initializeData(const clsPrinterSettings* settings, std::shared_ptr<clsPageSettings> pageSettings,
                        bool forReport);
    // The panel's own record with the controls' values read into it.
    std::shared_ptr<clsPrinterSettings> getPrinterSettings();
    // The entry of that number becomes current (the first entry when none
    // has it); its number goes into the record.
    void setBinNumber(int32_t bin);
    void setPaperTypeNumber(int32_t paperType);
    void setPaperNumber(int32_t paper);
    // Shows or hides the print side; hidden, the front side is chosen.
    void enablePrintSide(bool enable);
    void showHidePrintSide();
    // True for a printer other stations reach (a shared or network
    // printer), or when the user accepts a printer that is not shared.
    bool isValidServerPrinterSettings();

public slots:
    void cboPrinterNames_Click();
    void cboPrinterTypes_Click();
    void cmdProperties_Click();
    void chkCalibrate_Click();
    void jMeasuringUnit1_MeasuringUnitChanged(int32_t unit);
    void cmdAutoDetect_Click();
    void cmdAutoSelect_Click();
    void cmdAdvanced_Click();

private:
    void fillPaperLists();
    void selectPrinterType(int32_t code);
    void readControls();
    void applyReportLayout();
    void alignColumns();
    // Properties is for a queue; the PDF printer has none of its own.
    void enableProperties();

    QGridLayout* printerGrid = nullptr;
    QComboBox* cboPrinterNames = nullptr;
    QPushButton* cmdProperties = nullptr;
    QLabel* lblPrinterTypes = nullptr;
    QComboBox* cboPrinterTypes = nullptr;
    QPushButton* cmdAutoDetect = nullptr;
    QPushButton* cmdAdvanced = nullptr;
    QFrame* fraSeparator1 = nullptr;
    QWidget* fraPaperOptions = nullptr;
    QComboBox* cboPaperTypes = nullptr;
    QComboBox* cboPaperNumbers = nullptr;
    QComboBox* cboPaperBins = nullptr;
    QPushButton* cmdAutoSelect = nullptr;
    QWidget* fraCropMarks = nullptr;
    QComboBox* cboCropMarks = nullptr;
    QFrame* fraSeparator2 = nullptr;
    QWidget* fraPrintMethod = nullptr;
    QComboBox* cboPrintMethod = nullptr;
    QLabel* lblPrintSide = nullptr;
    QComboBox* cboPrintSide = nullptr;
    QComboBox* cboSpoolOption = nullptr;
    QCheckBox* chkCalibrate = nullptr;
    QWidget* fraCalibration = nullptr;
    jMeasuringUnit* jMeasuringUnit1 = nullptr;
    jTextbox* jTextbox_XCalibration = nullptr;
    jTextbox* jTextbox_YCalibration = nullptr;

    std::shared_ptr<clsPrinterSettings> m_settings;
    std::shared_ptr<clsPageSettings> m_pageSettings;
    std::shared_ptr<clsEventQueue> m_queue;
    // The user picked the type in the list: another printer then keeps it
    // rather than take the type its driver proposes.
    bool m_typeChosen = false;
};
