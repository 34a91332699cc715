#include "records/source/frmDBSource.h"

#include "data/session/modZDOMisc.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/schema/modSchemaDialogs.h"
#include "records/source/dOZSession.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modMSGDB.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

frmDBSource::frmDBSource(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDBSource"));
    setWindowTitle(QStringLiteral("Database Source"));
    tlbOption = new QToolBar(this);
    tlbOption->setObjectName(QStringLiteral("tlbOption"));
    tlbOption->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct Button {
        const char* key;
        const char* caption;
        const char* tip;
        const char* icon;
    };
    // Import and Options take the keys the source's own controls leave
    // free in every language, rows of their own beside the same English
    // words elsewhere.
    for (const Button& b : {Button{"NEW", "Ne&w...", "Create new database", "document-new"},
                            Button{"IMPORT", "&Import...{#dbsource}", "Import settings from another file", "document-open"},
                            Button{"OPTIONS", "&Options...{#dbsource}", "Options", "document-properties"}}) {
        const QString caption = QString::fromLatin1(b.caption);
        QAction* action = modWindowKit::addKeyedToolButton(tlbOption, QIcon::fromTheme(QString::fromLatin1(b.icon)),
                                                           modL10::tr(caption));
        action->setObjectName(QStringLiteral("tlb") + QString::fromLatin1(b.key));
        action->setProperty(modL10::kCaptionKeyProperty, caption);
        action->setToolTip(modL10::tr(QString::fromLatin1(b.tip)));
        const QString key = QString::fromLatin1(b.key);
        connect(action, &QAction::triggered, this, [this, key] { tlbOption_ButtonClick(key); });
    }
    dOZSession1 = new dOZSession(this);
    dOZSession1->setObjectName(QStringLiteral("dOZSession1"));
    connect(dOZSession1, &dOZSession::associatedTableChanged, this, [this] { m_associatedTableChanged = true; });
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    QHBoxLayout* buttons = clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tlbOption);
    layout->addWidget(dOZSession1, 1);
    layout->addWidget(fraSeparator);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmDBSource::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDBSource::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDBSource::cmdHelp_Click);
    modL10::localizeForm(this);
    // A user starts with the kind of database, not the tool bar above it:
    // the arrow keys choose the kind there and Enter is Ok.
    dOZSession1->cboDBType->setFocus();
}

void frmDBSource::intializeZDOSession(std::shared_ptr<clsDocument> document)
{
    if (!document)
        return;
    try {
        m_document = document;
        dOZSession1->intializeZDOSession(std::move(document), false);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmDBSource.intializeZDOSession"), &e);
    }
}

void frmDBSource::cmdOK_Click()
{
    if (!m_document || !dOZSession1->isUserInputValid())
        return;
    std::shared_ptr<clsZDOSession> session = dOZSession1->readZDOSession();
    if (!session)
        return;
    // A source without plain tables is offered one through Database
    // Schema; No accepts it as it is. Read-only and flat-file sources are
    // never asked.
    const bool readOnly = session->getConnection()->getConnectionOptions()->getIsReadOnly();
    if (!readOnly && !session->getAddress()->isFlatFileDatabase() && session->getSchema()
        && session->getSchema()->getCatalog() && !session->getSchema()->getCatalog()->containsTablesOfTableType(0)
        && modMSGDB::confirmCreateTable()) {
        m_document->setZDOSession(session);
        // The dialog reads the source chosen here, not the one the design
        // was bound to.
        m_document->getZDOSession()->synchronize(false);
        const auto tables = session->getCommand()->getZDOXTableList();
        QString table = tables ? tables->getFirstTableName() : QString();
        bool associatedChanged = false;
        if (modSchemaDialogs::showZDOSchemaDialog(m_document, table, false, &associatedChanged, this))
            m_associatedTableChanged = associatedChanged;
        dOZSession1->intializeZDOSession(m_document, false);
        // The user completes the choice with the tables now present.
        if (!dOZSession1->isUserInputValid())
            return;
        session = dOZSession1->readZDOSession();
        if (!session)
            return;
    }
    m_document->setZDOSession(session);
    // A source whose records cannot be read (the design's filter names a
    // column its table lacks) is told, and the dialog stays open: another
    // choice, or Cancel, which puts the design's source back.
    if (!modZDOMisc::synchronizeOrTell(m_document->getZDOSession().get()))
        return;
    if (const auto user = modApp::getPrdUser())
        if (const auto options = user->getOptionsDatabase()) {
            auto address = std::make_shared<clsZDOAddress>();
            address->assignObject(*session->getAddress());
            // The preferences keep where the data is, never the password.
            address->setUserPassword(QString());
            options->setZDOAddress(address);
            options->setLinkedTable(session->getCommand()->getLinkedTable());
        }
    m_exitStatus = true;
    accept();
}

void frmDBSource::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmDBSource::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

void frmDBSource::tlbOption_ButtonClick(const QString& key)
{
    try {
        if (key == QLatin1String("NEW"))
            dOZSession1->showDBNew();
        else if (key == QLatin1String("IMPORT"))
            dOZSession1->showDBImport();
        else if (key == QLatin1String("OPTIONS"))
            dOZSession1->showDBOptions();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmDBSource.tlbOption_ButtonClick"), &e);
    }
}
