#include "records/query/dOZFilterList.h"

#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/select/clsZDOSelectStatement.h"
#include "records/query/modFilterDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/controls/modTwips.h"
#include "widgets/lists/jItemDescList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kMinWidthTwips = 6375;
constexpr int kMinHeightTwips = 3015;
constexpr int kGapTwips = 90;
} // namespace

dOZFilterList::dOZFilterList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dOZFilterList"));
    jidlFilterList = new jItemDescList(this);
    jidlFilterList->setObjectName(QStringLiteral("jidlFilterList"));
    jidlFilterList->setColumnHeaderText(modCaptionsCommon::getCaptionFilters());
    jidlFilterList->setAddTooltip(modCaptionsCommon::getCaptionAddFilter());
    jidlFilterList->setEditTooltip(modCaptionsCommon::getCaptionEditFilter());
    jidlFilterList->setDeleteTooltip(modCaptionsCommon::getCaptionDeleteFilter());
    fraFilterDescription = new QFrame(this);
    fraFilterDescription->setObjectName(QStringLiteral("fraFilterDescription"));
    lblFilter = new QLabel(QStringLiteral("Filter:"), fraFilterDescription);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    txtFilterDescription = new QPlainTextEdit(fraFilterDescription);
    txtFilterDescription->setObjectName(QStringLiteral("txtFilterDescription"));
    txtFilterDescription->setReadOnly(true);
    modL10::setDoNotTranslate(txtFilterDescription);
    lblFilter->setBuddy(txtFilterDescription);
    lblErrorMessage = new QLabel(this);
    lblErrorMessage->setObjectName(QStringLiteral("lblErrorMessage"));
    lblErrorMessage->setWordWrap(true);
    lblErrorMessage->setAlignment(Qt::AlignCenter);
    modL10::setDoNotTranslate(lblErrorMessage);
    lblErrorMessage->hide();

    auto* frame = new QVBoxLayout(fraFilterDescription);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(lblFilter);
    frame->addWidget(txtFilterDescription, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(fraFilterDescription, 1);
    right->addWidget(lblErrorMessage, 1);
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(modTwips::toPixels(kGapTwips));
    top->addWidget(jidlFilterList, 2);
    top->addLayout(right, 3);
    setMinimumSize(modTwips::toPixels(kMinWidthTwips), modTwips::toPixels(kMinHeightTwips));

    connect(jidlFilterList, &jItemDescList::selectItem, this, [this](ItemDescPtr& entry) {
        if (entry)
            showDescription(entry);
        else
            showNoSelection();
    });
    connect(jidlFilterList, &jItemDescList::emptyList, this, &dOZFilterList::showNoSelection);
    connect(jidlFilterList, &jItemDescList::addItem, this, &dOZFilterList::addItem);
    connect(jidlFilterList, &jItemDescList::editItem, this, &dOZFilterList::editItem);
    connect(jidlFilterList, &jItemDescList::deleteItem, this, &dOZFilterList::deleteItem);
}

void dOZFilterList::initializeUI(clsZDOCommand* command, const clsItemDescList* list, const QString& name)
{
    m_command = command;
    jidlFilterList->setItemDescList(list);
    if (!name.trimmed().isEmpty())
        jidlFilterList->setSelectedFromName(name.trimmed());
    if (const ItemDescPtr selected = jidlFilterList->getSelectedItem())
        showDescription(selected);
    else
        showNoSelection();
}

const clsItemDescList* dOZFilterList::getFilterList() const
{
    return jidlFilterList->getItemDescList().get();
}

void dOZFilterList::showNoSelection()
{
    lblErrorMessage->setText(jidlFilterList->containsItems() ? modMSGDB::getMessageSelectFilterToView()
                                                             : modMSGDB::getMessageNoFiltersInList());
    fraFilterDescription->hide();
    lblErrorMessage->show();
}

void dOZFilterList::showDescription(const ItemDescPtr& entry)
{
    if (!entry)
        return;
    const auto* filter = dynamic_cast<const clsZDOFilter*>(entry->getItem().get());
    if (!filter || (filter->getFilterOption() != 1 && filter->getFilterOption() != 2)) {
        txtFilterDescription->setPlainText(modMSGDB::getMessageNoFilterSet());
    } else {
        QString prefix = QStringLiteral("["), suffix = QStringLiteral("]");
        if (m_command) {
            prefix = m_command->getSelectStatement()->identifierPrefix();
            suffix = m_command->getSelectStatement()->identifierSuffix();
        }
        txtFilterDescription->setPlainText(filter->getMatchCondition(prefix, suffix));
    }
    lblErrorMessage->hide();
    fraFilterDescription->show();
}

void dOZFilterList::addItem(ItemDescPtr&, bool& accepted)
{
    // Filter Setup appends the new filter to the list itself.
    const ItemDescListPtr& list = jidlFilterList->getItemDescList();
    if (modFilterDialogs::showStoredFilterDialog(m_command, list.get(), QString(), this)) {
        m_changed = true;
        accepted = true;
    }
}

void dOZFilterList::editItem(ItemDescPtr& entry, bool& accepted)
{
    if (!entry)
        return;
    const ItemDescListPtr& list = jidlFilterList->getItemDescList();
    if (modFilterDialogs::showStoredFilterDialog(m_command, list.get(), entry->getName(), this)) {
        m_changed = true;
        accepted = true;
    }
}

void dOZFilterList::deleteItem(ItemDescPtr& entry, bool& accepted)
{
    if (!entry || !modMSGDB::confirmDeleteFilter(entry->getName()))
        return;
    m_changed = true;
    accepted = true;
}
