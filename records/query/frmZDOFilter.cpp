/*
 * Runs the filter editor in one of two modes, fixed by whether initializeFilterData gets a list.
 * With a list, the named entry's filter is loaded into m_working for editing, and Ok checks the
 * name, then the criteria, and then updates that entry or adds a new one. Without a list the name
 * box is hidden and Ok writes to the caller's filter. List and target are held as plain pointers,
 * so they must stay alive until the dialog is finished.
 */
#include "records/query/frmZDOFilter.h"

#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "records/query/dOZFilter.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmZDOFilter::frmZDOFilter(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOFilter"));
    setWindowTitle(QStringLiteral("Filter Setup"));
    fraDesc = new QFrame(this);
    fraDesc->setObjectName(QStringLiteral("fraDesc"));
    lblDescName = new QLabel(QStringLiteral("Filter &Name:"), fraDesc);
    lblDescName->setObjectName(QStringLiteral("lblDescName"));
    txtDescName = new QLineEdit(fraDesc);
    txtDescName->setObjectName(QStringLiteral("txtDescName"));
    txtDescName->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblDescName->setBuddy(txtDescName);
    auto* desc = new QHBoxLayout(fraDesc);
    desc->setContentsMargins(0, 0, 0, 0);
    desc->addWidget(lblDescName);
    desc->addWidget(txtDescName, 1);
    dOZFilter1 = new dOZFilter(this);
    auto* row = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* top = new QVBoxLayout(this);
    top->addWidget(fraDesc);
    top->addWidget(dOZFilter1, 1);
    top->addLayout(row);
    setMinimumSize(640, 360);
    modQueryDialogs::followEditMode(dOZFilter1, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOFilter::cmdOK_Click);
    modL10::localizeForm(this);
}

void frmZDOFilter::initializeFilterData(clsZDOCommand* command, clsItemDescList* list, const QString& name,
                                        clsZDOFilter* filter, int32_t uiOption, bool allowCustomSql)
{
    m_list = list;
    m_initialName = name;
    txtDescName->setText(name);
    if (!list) {
        fraDesc->hide();
        m_target = filter;
        dOZFilter1->initializeFilterData(command, filter, uiOption, allowCustomSql);
        // A scope condition comes with its own title; a design's print
        // condition comes without one.
        setWindowTitle(name.isEmpty() ? modCaptionsCommon::getCaptionPrintConditionFilter() : name);
        // The title is made of translated parts and a name.
        modL10::setDoNotTranslate(this);
        return;
    }
    // A name that is blank or not listed, or an entry holding no clsZDOFilter, leaves m_working as
    // it was, and the editor starts from that.
    if (const ItemDescPtr entry = list->getItemDescByName(name.trimmed()); entry && !name.trimmed().isEmpty())
        if (const auto* stored = dynamic_cast<const clsZDOFilter*>(entry->getItem().get()))
            m_working.assignObject(*stored);
    dOZFilter1->initializeFilterData(command, &m_working, uiOption, allowCustomSql);
    // A new filter has no name yet, so the title gets * in its place.
    setWindowTitle(modCaptionsCommon::getCaptionFilterSetup(true, name.isEmpty() ? QStringLiteral("*") : name));
    modL10::setDoNotTranslate(this);
}

QString frmZDOFilter::getDescName() const
{
    return m_list ? txtDescName->text().trimmed() : QString();
}

bool frmZDOFilter::isNameValid()
{
    const QString name = txtDescName->text().trimmed();
    const auto refuse = [this] {
        txtDescName->selectAll();
        txtDescName->setFocus();
        return false;
    };
    if (name.isEmpty()) {
        modMSGDB::showEnterUniqueFilterNameMessage();
        return refuse();
    }
    // The entry being edited may keep its name, or change only its case.
    const bool same = !m_initialName.trimmed().isEmpty() && name.compare(m_initialName.trimmed(), Qt::CaseInsensitive) == 0;
    // When "Open" is being edited, typing "OPEN" counts as the same name and skips this lookup,
    // which could otherwise find the edited entry itself.
    if (!same && m_list->doesItemDescExist(name)) {
        modMSGDB::showFilterNameExistsMessage(name);
        return refuse();
    }
    return true;
}

void frmZDOFilter::cmdOK_Click()
{
    // isNameValid uses m_list without testing it, so it may run only in list mode.
    if (m_list && !isNameValid())
        return;
    if (!dOZFilter1->isInputValid())
        return;
    if (m_list) {
        // The entry gets a filter object of its own, separate from m_working.
        auto filter = std::make_shared<clsZDOFilter>();
        filter->assignObject(*dOZFilter1->getFilter());
        clsItemDesc entry;
        entry.setName(getDescName());
        entry.setItem(filter);
        // Looked up by the name the dialog opened with, since the box may hold a new one: renaming
        // "A" to "B" has to change entry A, not add B beside it. No match means a new entry.
        const ItemDescPtr old = m_initialName.trimmed().isEmpty() ? nullptr : m_list->getItemDescByName(m_initialName.trimmed());
        if (old)
            old->assignObject(entry);
        else
            m_list->addItemDesc(&entry);
    } else if (m_target) {
        m_target->assignObject(*dOZFilter1->getFilter());
    }
    // Set nowhere else, so neither Cancel nor a refused Ok makes getExitStatus true.
    m_exit = true;
    accept();
}
