#pragma once
// "Page Settings": the page setup control over a copy of a document's page
// settings, with "Select Template ..." to start again from a catalogue
// product. The caller applies an accepted change to the document.
#include <QDialog>
#include <memory>

class clsDocument;
class clsPageSettings;
class jPageSetup;
class QPushButton;

class frmPageSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmPageSettings(QWidget* parent = nullptr);

    // The document is read for its display unit; call before
    // setPageSetting.
    void setDocumentData(std::shared_ptr<clsDocument> document);
    // The dialog edits a deep copy; none gives default settings.
    void setPageSetting(const clsPageSettings* pageSettings);
    // The dialog's copy; after OK it holds the edited layout.
    std::shared_ptr<clsPageSettings> getPageSettings() const { return m_pageSettings; }
    QString getPrinterName() const;
    bool getExitStatus() const { return m_exitStatus; }

    jPageSetup* jPageSetup1 = nullptr;
    QPushButton* cmdChangeTemplate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdChangeTemplate_Click();
    void cmdOK_Click();

private:
    void writeValuesToUI();

    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsPageSettings> m_pageSettings;
    bool m_exitStatus = false;
};
