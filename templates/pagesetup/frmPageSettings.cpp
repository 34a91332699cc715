#include "templates/pagesetup/frmPageSettings.h"

#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/clsEditOperation.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/printers/clsPrinterSettings.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "templates/pagesetup/jPageSetup.h"
#include "templates/pagesetup/modDialogButtons.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPageSettings::frmPageSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSettings"));
    setWindowTitle(QStringLiteral("Page Settings"));
    jPageSetup1 = new jPageSetup(this);
    cmdChangeTemplate = new QPushButton(QStringLiteral("Select Template ..."), this);
    cmdChangeTemplate->setObjectName(QStringLiteral("cmdChangeTemplate"));
    cmdChangeTemplate->setAutoDefault(false);
    const auto dialogButtons = modDialogButtons::addOkCancelHelp(this, "cmdOk", "Ok");
    cmdOk = dialogButtons.ok;
    cmdCancel = dialogButtons.cancel;
    cmdHelp = dialogButtons.help;
    connect(cmdChangeTemplate, &QPushButton::clicked, this, &frmPageSettings::cmdChangeTemplate_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmPageSettings::cmdOk_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdChangeTemplate);
    buttons->addStretch();
    for (QPushButton* b : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jPageSetup1, 1);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
    setDocumentData(nullptr);
    setPageSetting(nullptr);
}

void frmPageSettings::setDocumentData(std::shared_ptr<clsDocument> document)
{
    m_document = document ? std::move(document) : std::make_shared<clsDocument>();
    const auto printer = std::dynamic_pointer_cast<clsPrinterSettings>(m_document->getPrinterSettings());
    jPageSetup1->setPrinterName(printer ? printer->getPrinterName() : QString());
}

void frmPageSettings::setPageSetting(const clsPageSettings* pageSettings)
{
    m_pageSettings = std::make_shared<clsPageSettings>();
    if (pageSettings)
        m_pageSettings->assignObject(*pageSettings);
    writeValuesToUI();
}

QString frmPageSettings::getPrinterName() const { return jPageSetup1->getPrinterName(); }

void frmPageSettings::writeValuesToUI()
{
    const auto info = m_pageSettings->getTemplateInfo();
    setWindowTitle(modCaptionsCommon::getCaptionPageSetup(info ? info->getProductName() : QString()));
    jPageSetup1->setTemplateGroup(m_pageSettings->getDocumentGroup());
    if (const auto settings = m_document->getDocumentSettings())
        jPageSetup1->setDisplayUnit(settings->getDisplayUnit());
    jPageSetup1->setTemplateInfo(info.get());
    jPageSetup1->resetUI();
}

void frmPageSettings::cmdChangeTemplate_Click()
{
    frmSelectTemplate dialog(clsTemplateDB::getApplicationCatalogue(), m_pageSettings->getDocumentGroup(), this);
    dialog.exec();
    auto chosen = dialog.getTemplateInfo();
    if (!dialog.getExitStatus() || !chosen)
        return;
    // Edits made here before the choice give way to the chosen product.
    auto copy = std::make_shared<clsPageSettings>();
    copy->assignObject(*m_pageSettings);
    copy->setTemplateInfo(chosen);
    setPageSetting(copy.get());
}

void frmPageSettings::cmdOk_Click()
{
    auto edited = std::make_shared<clsTemplateInfo>();
    edited->assignObject(*jPageSetup1->getTemplateInfo());
    m_pageSettings->setTemplateInfo(edited);
    m_exitStatus = true;
    accept();
}


bool frmPageSettings::showPageSettingsDialog(frmOUDoc* window, QWidget* owner)
{
    if (!window)
        return false;
    const auto document = window->getDocumentData();
    const auto page = document->getPageSettings();
    const auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns());
    if (!page || !designs)
        return false;
    frmPageSettings dialog(owner);
    dialog.setDocumentData(document);
    dialog.setPageSetting(page.get());
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    // The continuous-feed wizard may have chosen the printer for the strip.
    // Like a printer chosen in the Print dialog, it is a change of the
    // design to be saved, though not a step of the edit history.
    const auto printer = std::dynamic_pointer_cast<clsPrinterSettings>(document->getPrinterSettings());
    bool printerChanged = false;
    if (printer && !dialog.getPrinterName().isEmpty() && dialog.getPrinterName() != printer->getPrinterName()) {
        printer->setPrinterName(dialog.getPrinterName());
        printerChanged = true;
    }
    const auto edited = dialog.getPageSettings();
    if (edited->writeObject() == page->writeObject()) {
        if (printerChanged)
            window->markNeedToSave();
        return printerChanged;
    }

    // The new layout and the designs rescaled to it are one step.
    clsPageSettings oldPage;
    oldPage.assignObject(*page);
    clsCollDesigns oldDesigns;
    oldDesigns.assignObject(*designs);
    const double oldWidth = page->getDocumentWidth();
    const double oldHeight = page->getDocumentHeight();
    auto info = std::make_shared<clsTemplateInfo>();
    info->assignObject(*edited->getTemplateInfo());
    page->setTemplateInfo(info);
    if (oldWidth > 0 && oldHeight > 0 && page->getDocumentWidth() > 0 && page->getDocumentHeight() > 0)
        designs->rescale(page->getDocumentWidth() / oldWidth, page->getDocumentHeight() / oldHeight);
    auto step = std::make_shared<clsEditOperation>();
    step->defineOperationRescaleDocument(oldPage, *page, oldDesigns, *designs);
    window->surface()->recordOperation(step);
    window->zoomToFit();
    return true;
}
