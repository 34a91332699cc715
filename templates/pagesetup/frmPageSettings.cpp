#include "templates/pagesetup/frmPageSettings.h"
#include "templates/pagesetup/frmSelectTemplate.h"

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
#include "templates/pagesetup/jPageSetup.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPageSettings::frmPageSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSettings"));
    setWindowTitle(QStringLiteral("Page Settings"));
    jPageSetup1 = new jPageSetup(this);
    // Shown beside every tab of the page setup: M is the one letter of
    // "Select Template" that none of them takes (Combine Mode takes B).
    cmdChangeTemplate = new QPushButton(QStringLiteral("Select Te&mplate ..."), this);
    cmdChangeTemplate->setObjectName(QStringLiteral("cmdChangeTemplate"));
    cmdChangeTemplate->setAutoDefault(false);
    clsDialogButtons dialogButtons(this);
    cmdOK = dialogButtons.ok();
    dialogButtons.plainButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    connect(cmdChangeTemplate, &QPushButton::clicked, this, &frmPageSettings::cmdChangeTemplate_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPageSettings::cmdOK_Click);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(0, cmdChangeTemplate);
    clsDialogButtons::tabAlong(buttons);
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
    const auto printer = clsPrinterSettings::ofDocument(*m_document);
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
    // Copies: the choice reaches this dialog only when it was made. Edits
    // made here before the choice give way to the chosen product.
    auto copy = std::make_shared<clsPageSettings>();
    copy->assignObject(*m_pageSettings);
    clsDocumentSettings settings;
    if (const auto current = m_document->getDocumentSettings())
        settings.assignObject(*current);
    else
        settings.setDisplayUnit(jPageSetup1->getDisplayUnit());
    // The chosen product starts from the document's printer, as from its
    // layout: a printer picked for a strip given up here goes with it.
    const auto printer = clsPrinterSettings::ofDocument(*m_document);
    QString printerName = printer ? printer->getPrinterName() : QString();
    if (!modDialogs::showSelectTemplateDialog(clsTemplateDB::getApplicationCatalogue(),
                                              m_pageSettings->getDocumentGroup(), *copy, settings, this,
                                              &printerName))
        return;
    jPageSetup1->setPrinterName(printerName);
    setPageSetting(copy.get());
    // The control shows the product in the unit chosen with it; the
    // document's own unit is not changed here.
    jPageSetup1->setDisplayUnit(settings.getDisplayUnit());
    jPageSetup1->resetUI();
}

void frmPageSettings::cmdOK_Click()
{
    auto edited = std::make_shared<clsTemplateInfo>();
    edited->assignObject(*jPageSetup1->getTemplateInfo());
    m_pageSettings->setTemplateInfo(edited);
    m_exitStatus = true;
    accept();
}
