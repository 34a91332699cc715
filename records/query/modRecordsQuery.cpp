#include "records/query/modRecordsQuery.h"

#include "core/collections/clsItemDesc.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/select/clsZDOSelectStatement.h"
#include "records/query/dOZFilter.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/frmZDOSort.h"
#include "visitor/accounts/modAdminAccRoles.h"

namespace modRecordsQuery {

namespace {

// The filter or sort the choice names: its own (1) or a stored one (2).
template <class T>
const T* chosen(const clsZDOSelectConditionChoice& choice)
{
    if (choice.getChoice() == 1)
        return dynamic_cast<const T*>(choice.getObject());
    if (choice.getChoice() == 2)
        if (const ItemDescPtr d = choice.getList()->getItemDescByName(choice.getStoredName()))
            return dynamic_cast<const T*>(d->getItem().get());
    return nullptr;
}

QList<std::pair<QString, bool>> orderOf(const clsZDOSort* sort)
{
    QList<std::pair<QString, bool>> order;
    if (!sort || sort->getSortOption() != 1)
        return order;
    const clsZDOSortCriteriaList* list = sort->getSortCriteriaList();
    for (int32_t i = 1; i <= list->getNumberOfSortCriteria(); ++i)
        if (const clsZDOSortCriteria* c = list->getSortCriteria(i); c && !c->getColumnName().isEmpty())
            order.append({c->getColumnName(), c->getSortOrder() == 2});
    return order;
}

} // namespace

QString applyCommandView(clsZDOCommand* command, clsKeyedTable* table)
{
    if (!command || !table)
        return QString();
    const clsZDOSelectStatement* statement = command->getSelectStatement();
    table->setOrder(orderOf(chosen<clsZDOSort>(*statement->getSelectSortChoice())));
    const clsZDOSelectFilterChoice* choice = statement->getSelectFilterChoice();
    const clsZDOFilter* filter = chosen<clsZDOFilter>(*choice);
    // Only a filter made of criteria binds every value; anything else (typed
    // SQL, a stored filter read from a document) runs as typed SQL does.
    const bool criteria = choice->getChoice() == 3 || (filter && filter->getFilterOption() == 1);
    if (table->setFilter(choice->getSQLString(*statement), !criteria))
        return QString();
    const QString why = table->lastError();
    table->setFilter(QString(), false);
    return why;
}

bool editFilter(clsZDOCommand* command, clsKeyedTable* table, QWidget* parent)
{
    if (!command || !table)
        return false;
    clsZDOSelectStatement* statement = command->getSelectStatement();
    clsZDOSelectFilterChoice* choice = statement->getSelectFilterChoice();
    frmZDOSelectFilterChoice dialog(parent);
    dialog.setUIData(command, choice, modAdminAccRoles::isAllowed(Role::SetupDBSource));
    // A custom filter's last check runs it where it will be shown, read-only.
    const QString p = statement->identifierPrefix(), s = statement->identifierSuffix();
    dialog.dOZFilter1->setTrial([table, p, s](const clsZDOFilter& f, QString* error) {
        if (table->setFilter(f.getMatchCondition(p, s), f.getFilterOption() != 1))
            return true;
        *error = table->lastError();
        return false;
    });
    dialog.exec();
    const bool changed = dialog.getExitStatus() && !dialog.getZDOSelectFilterChoice()->isSameAs(choice);
    if (changed)
        choice->assignObject(dialog.getZDOSelectFilterChoice());
    applyCommandView(command, table);
    return changed;
}

bool editSort(clsZDOCommand* command, clsKeyedTable* table, QWidget* parent)
{
    if (!command || !table)
        return false;
    clsZDOSelectSortChoice* choice = command->getSelectStatement()->getSelectSortChoice();
    clsZDOSort current;
    if (const auto* own = dynamic_cast<const clsZDOSort*>(choice->getSortObject()))
        current.assignObject(*own);
    if (choice->getSortChoice() != 1)
        current.setSortOption(0);
    frmZDOSort dialog(parent);
    dialog.initializeSortData(command, &current);
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    const auto sort = dialog.getSort();
    const QString before = choice->writeObject();
    choice->setSortChoice(sort->getSortOption() == 0 ? 0 : 1);
    choice->setObject(sort.get());
    applyCommandView(command, table);
    return choice->writeObject() != before;
}

} // namespace modRecordsQuery
