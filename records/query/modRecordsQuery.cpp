#include "records/query/modRecordsQuery.h"

#include "core/collections/clsItemDesc.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/select/clsZDOSelectStatement.h"
#include "records/query/frmZDOSort.h"
#include "texts/modCatalogue.h"
#include "texts/modQueryTextsKeys.h"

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
    // A command the engine refused keeps no schema and gives no condition:
    // the list then tries the chosen filter's own, so that the engine's
    // reason is told rather than all records shown without a word.
    QString condition = choice->getSQLString(*statement);
    if (condition.isEmpty() && filter)
        condition = filter->getCondition(statement->identifierPrefix(), statement->identifierSuffix());
    if (table->setFilter(condition, !criteria))
        return QString();
    const QString why = table->lastError();
    table->setFilter(QString(), false);
    return why;
}

void showCommandView(clsZDOCommand* command, clsKeyedTable* table)
{
    if (const QString why = applyCommandView(command, table); !why.isEmpty())
        modCatalogue::show(modQueryTexts::key::filterNotAppliedToList, mb::Exclamation | mb::OKOnly, {}, {why});
}

modFilterDialogs::Trial tableTrial(clsZDOCommand* command, clsKeyedTable* table)
{
    return [command, table](const clsZDOFilter& f, QString* error) {
        if (!command || !table)
            return false;
        // The command's read-only trial reads the table through the filter;
        // the list, which reads the same table, then needs only to know it
        // takes typed SQL (one SELECT of this table); criteria it takes as
        // the command did. Without the command's connection the list tries
        // the read itself. The list keeps its own filter.
        clsZDOConnection* connection = command->getActiveConnection();
        const bool commandTried = connection && connection->isConnectionOpen();
        if (commandTried && !command->isFilterValid(&f)) {
            if (error)
                *error = command->readErrorMessage();
            return false;
        }
        const bool typed = f.getFilterOption() != 1;
        if (commandTried && !typed)
            return true;
        const clsZDOSelectStatement* statement = command->getSelectStatement();
        const bool ok = table->checkFilter(
            f.getMatchCondition(statement->identifierPrefix(), statement->identifierSuffix()), typed, !commandTried);
        if (!ok && error)
            *error = table->lastError();
        return ok;
    };
}

bool applyFilterChoice(clsZDOCommand* command, clsKeyedTable* table, const clsZDOSelectFilterChoice* choice)
{
    if (!command || !choice)
        return false;
    clsZDOSelectFilterChoice* current = command->getSelectStatement()->getSelectFilterChoice();
    if (choice->isSameAs(current))
        return false;
    current->assignObject(choice);
    command->synchronize();
    showCommandView(command, table);
    return true;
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
    showCommandView(command, table);
    return choice->writeObject() != before;
}

} // namespace modRecordsQuery
