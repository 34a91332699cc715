#pragma once
// The printer settings of a document, edited on a copy: the printer (any
// CUPS queue or the PDF printer), its paper type, paper size and tray,
// crop marks, print method, side and spooling. The caller takes the copy
// with getPrinterSettings when the user confirms.
#include <QWidget>
#include <memory>

class QComboBox;
class clsPrinterSettings;

// Fills the box with the installed printers and the PDF printer, and the
// current name (kept even when that printer is not installed here).
void fillPrinterNames(QComboBox* box, const QString& current);

class jPrinterSettings : public QWidget {
    Q_OBJECT
public:
    explicit jPrinterSettings(QWidget* parent = nullptr);
    void initializeData(const clsPrinterSettings& settings, bool doubleSided);
    // The edited copy, with the controls' values written into it.
    std::shared_ptr<clsPrinterSettings> getPrinterSettings();

private:
    void cboPrinterNames_Click();
    void fillPrinterLists();

    QComboBox* cboPrinterNames = nullptr;
    QComboBox* cboPaperTypes = nullptr;
    QComboBox* cboPaperNumbers = nullptr;
    QComboBox* cboPaperBins = nullptr;
    QComboBox* cboCropMarks = nullptr;
    QComboBox* cboPrintMethod = nullptr;
    QComboBox* cboPrintSide = nullptr;
    QComboBox* cboSpoolOption = nullptr;
    std::shared_ptr<clsPrinterSettings> m_settings;
    bool m_locked = false;
};
