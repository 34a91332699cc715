#include "dialogs/preferences/frmQLConfiguration.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/helpers/clsMousePointer.h"
#include "shell/preferences/infPreferenceEditing.h"
#include "dialogs/preferences/jSecurityPolicy.h"
#include "shell/startup/modApp.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/lists/clsFocusFramedRows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kCategoryCount = 1;

QString categoryCaption(int32_t index)
{
    return index == 0 ? modCaptionsCommon::getCaptionSecurityPolicy() : QString();
}

std::shared_ptr<infGlobalPreferenceEditing> globalRecord()
{
    return modApp::getPrdGlobalEditing();
}

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

frmQLConfiguration::frmQLConfiguration(QWidget* parent)
    : QDialog(parent), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("frmQLConfiguration"));
    setWindowTitle(QStringLiteral("Local Settings"));
    setModal(true);

    lsvCategories = named(new QListWidget(this), "lsvCategories");
    lsvCategories->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvCategories->setItemDelegate(new clsFocusFramedRows(lsvCategories));
    lsvCategories->setMaximumWidth(160);
    auto* page = named(new QGroupBox(QStringLiteral("Security Policy"), this), "fraConfigCategory");
    page->setProperty("index", 0);
    fraConfigCategory.append(page);
    jSecurityPolicy1 = named(new jSecurityPolicy(page), "jSecurityPolicy1");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(jSecurityPolicy1);

    fraButtons = named(new QFrame(this), "fraButtons");
    clsDialogButtons dialogButtons(fraButtons);
    dialogButtons.windowHandlesButtons().plainButtons().onLeft();
    cmdHelp = dialogButtons.help();
    dialogButtons.plainButtons(false).onLeft(false);
    cmdClose = dialogButtons.close();
    cmdClose->setDefault(true);
    fraButtons->setLayout(dialogButtons.row());

    auto* body = new QHBoxLayout;
    body->addWidget(lsvCategories);
    for (QGroupBox* p : fraConfigCategory)
        body->addWidget(p, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(fraButtons);

    connect(lsvCategories, &QListWidget::itemSelectionChanged, this, &frmQLConfiguration::lsvCategories_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmQLConfiguration::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmQLConfiguration::cmdHelp_Click);

    modL10::localizeForm(this);
}

frmQLConfiguration::~frmQLConfiguration() = default;

bool frmQLConfiguration::initializeDialog()
{
    if (m_events->areEventsLocked())
        return false;
    clsMousePointer pointer;
    pointer.showWaitingState();
    clsEventLock lock(m_events);

    lsvCategories->clear();
    for (int32_t index = 0; index < kCategoryCount; ++index) {
        const QString caption = categoryCaption(index);
        auto* item = new QListWidgetItem(caption, lsvCategories);
        item->setData(Qt::UserRole, index);
        if (index < fraConfigCategory.size())
            fraConfigCategory[index]->setTitle(caption);
    }
    if (lsvCategories->count() == 0)
        return false;
    lsvCategories->setCurrentRow(0);

    for (int32_t index = 0; index < fraConfigCategory.size(); ++index)
        fraConfigCategory[index]->setVisible(index == 0);
    m_shownPage = 0;

    if (const auto global = globalRecord())
        jSecurityPolicy1->setSecurityPolicy(global->getSecurityPolicy());
    showSelectedPage();

    pointer.restorePreviousState();
    return true;
}

void frmQLConfiguration::showSelectedPage()
{
    const QListWidgetItem* item = lsvCategories->currentItem();
    if (!item || !item->isSelected())
        return;
    const int32_t tag = item->data(Qt::UserRole).toInt();
    if (tag == m_shownPage || tag < 0 || tag >= fraConfigCategory.size())
        return;
    if (m_shownPage >= 0 && m_shownPage < fraConfigCategory.size())
        fraConfigCategory[m_shownPage]->setVisible(false);
    fraConfigCategory[tag]->setVisible(true);
    m_shownPage = tag;
}

void frmQLConfiguration::lsvCategories_Click()
{
    if (!m_events->areEventsLocked())
        showSelectedPage();
}

void frmQLConfiguration::cmdClose_Click()
{
    const SecurityPolicyPtr policy = jSecurityPolicy1->getSecurityPolicy();
    if (const auto global = globalRecord(); global && policy)
        global->setSecurityPolicy(policy.get());
    done(QDialog::Accepted);
    QApplication::processEvents();
}

void frmQLConfiguration::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}

void frmQLConfiguration::reject()
{
    cmdClose_Click();
}

void frmQLConfiguration::closeEvent(QCloseEvent* event)
{
    // The title bar, the window menu or close(): apply as Close does. Code
    // that must not apply unloads the dialog by destroying it.
    if (isVisible())
        cmdClose_Click();
    event->accept();
}
