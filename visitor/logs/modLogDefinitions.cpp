/*
 * Looks up, adds, changes and deletes log definitions in the lists of the open company's record.
 * The three public changes run through changeAndSave, which picks the list, takes a snapshot,
 * applies addTo, modifyIn or deleteFrom, and saves the whole record. Those three work on the list
 * alone and never save, so calling them directly changes memory only. Failures travel back as
 * false with a text that refuse puts into the caller's error pointer.
 */
#include "visitor/logs/modLogDefinitions.h"

#include "core/collections/clsItemDescList.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"

namespace {

// Null when there is no entry or when its item is of another class, so callers need only one
// check.
AdminLogDefinitionPtr heldDefinition(const ItemDescPtr& desc)
{
    return desc ? std::dynamic_pointer_cast<clsAdminLogDefinition>(desc->getItem()) : nullptr;
}

// Positions count from 1. The entry with exceptID is skipped so that a definition may keep its own
// name; addTo passes -1, which lies below the IDs it gives.
bool nameTaken(const clsItemDescList& list, const QString& name, int32_t exceptID)
{
    for (int32_t i = 1; i <= list.getNumberOfItemDescs(); ++i) {
        const ItemDescPtr d = list.getItemDescAtPosition(i);
        if (d && d->getID() != exceptID && d->getName().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Returns false in every case, so a caller can set the reason and leave in one statement; error
// may be null.
bool refuse(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

QString existsText(const QString& name)
{
    return modL10::tr(QStringLiteral("A log named \"{%s}\" already exists."), name.trimmed());
}

// Runs a change on the record's list and saves the record; a failed save
// puts the list back as it was.
bool changeAndSave(int32_t logType, QString* error, const std::function<bool(clsItemDescList&)>& change)
{
    // Checked before the list is fetched because getLogDefinitions gives nullptr both for a wrong
    // kind and for no open company, and the two need different reasons.
    if (!modLogDefinitions::isLogKind(logType))
        return refuse(error, modL10::tr(QStringLiteral("There are no logs of the kind {%s}."), QString::number(logType)));
    clsItemDescList* list = modLogDefinitions::getLogDefinitions(logType);
    if (!list)
        return refuse(error, modL10::getLocalizedString(QStringLiteral("No company file is open.")));
    clsItemDescList before;
    before.assignObject(*list);
    // A refused change returns without the snapshot being put back, so the change function must
    // leave the list as it found it whenever it returns false, and set the reason itself.
    if (!change(*list))
        return false;
    const auto prds = modApp::getStoredPrds();
    if (prds && prds->savePrdGlobal())
        return true;
    list->assignObject(before);
    return refuse(error, modL10::getLocalizedString(QStringLiteral("The company's settings could not be saved.")));
}

} // namespace

namespace modLogDefinitions {

bool isLogKind(int32_t logType)
{
    return logType == 0 || logType == 1;
}

// The pointer is borrowed from the record, so use it at once and do not keep it.
clsItemDescList* getLogDefinitions(int32_t logType)
{
    const auto global = modApp::getPrdGlobal();
    if (!global || !isLogKind(logType))
        return nullptr;
    return (logType == 1 ? global->getEquipmentLogs() : global->getPersonLogs()).get();
}

// Entries that hold no definition are left out, so an index here can differ from the list
// position. The pointers share the held objects: changing one changes the record in memory without
// saving it.
QList<AdminLogDefinitionPtr> definitions(int32_t logType)
{
    QList<AdminLogDefinitionPtr> out;
    if (const clsItemDescList* list = getLogDefinitions(logType))
        for (int32_t i = 1; i <= list->getNumberOfItemDescs(); ++i)
            if (AdminLogDefinitionPtr d = heldDefinition(list->getItemDescAtPosition(i)))
                out.append(d);
    return out;
}

AdminLogDefinitionPtr definitionByID(int32_t logType, int32_t id)
{
    const clsItemDescList* list = getLogDefinitions(logType);
    return list ? heldDefinition(list->getItemDescByID(id)) : nullptr;
}

bool addTo(clsItemDescList& list, clsAdminLogDefinition& definition, QString* error)
{
    const QString name = definition.getName().trimmed();
    if (name.isEmpty())
        return refuse(error, modL10::getLocalizedString(QStringLiteral("- enter a name for the log")));
    if (nameTaken(list, name, -1))
        return refuse(error, existsText(name));
    // One above the highest ID held, and at least 1: an empty list gives 1, IDs 2 and 5 give 6.
    int32_t id = 1;
    for (int32_t i = 1; i <= list.getNumberOfItemDescs(); ++i)
        if (const ItemDescPtr d = list.getItemDescAtPosition(i))
            id = qMax(id, d->getID() + 1);
    definition.setID(id);
    definition.setName(name);
    // The list gets its own copy, so later changes to the caller's object do not reach the record.
    // ID and name are set first so that the copy carries them.
    auto copy = std::make_shared<clsAdminLogDefinition>();
    copy->assignObject(definition);
    if (!list.addItem(name, copy, id) || !heldDefinition(list.getItemDescByID(id))) {
        // The new ID is above those already held, so this cleanup cannot remove an older entry.
        list.removeItemDescByID(id);
        definition.setID(-1);
        return refuse(error, existsText(name));
    }
    return true;
}

bool modifyIn(clsItemDescList& list, const clsAdminLogDefinition& definition, QString* error)
{
    const ItemDescPtr desc = list.getItemDescByID(definition.getID());
    const AdminLogDefinitionPtr held = heldDefinition(desc);
    if (!held)
        return refuse(error, modL10::getLocalizedString(QStringLiteral("The log no longer exists.")));
    if (nameTaken(list, definition.getName(), definition.getID()))
        return refuse(error, existsText(definition.getName()));
    // The caller may pass the held object itself, as definitionByID hands it out; then there is
    // nothing to copy and only the entry's name is brought into line.
    if (held.get() != &definition)
        held->assignObject(definition);
    desc->setName(definition.getName().trimmed());
    return true;
}

bool deleteFrom(clsItemDescList& list, int32_t id, QString* error)
{
    const AdminLogDefinitionPtr held = heldDefinition(list.getItemDescByID(id));
    if (!held)
        return refuse(error, modL10::getLocalizedString(QStringLiteral("The log no longer exists.")));
    if (held->getIsBuiltIn())
        return refuse(error, modL10::getLocalizedString(QStringLiteral("A built-in log cannot be deleted.")));
    return list.removeItemDescByID(id);
}

bool addLogDefinition(int32_t logType, clsAdminLogDefinition& definition, QString* error)
{
    // Set before the list copies the definition, so that the stored copy has the right kind.
    definition.setLogType(logType);
    const bool ok = changeAndSave(logType, error, [&](clsItemDescList& list) { return addTo(list, definition, error); });
    // addTo may have given an ID before the save failed; -1 marks the definition as not stored
    // again.
    if (!ok)
        definition.setID(-1);
    return ok;
}

bool modifyLogDefinition(int32_t logType, const clsAdminLogDefinition& definition, QString* error)
{
    return changeAndSave(logType, error, [&](clsItemDescList& list) { return modifyIn(list, definition, error); });
}

bool deleteLogDefinition(int32_t logType, int32_t id, QString* error)
{
    return changeAndSave(logType, error, [&](clsItemDescList& list) { return deleteFrom(list, id, error); });
}

} // namespace modLogDefinitions
