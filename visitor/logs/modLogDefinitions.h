#pragma once
// The log definitions the company keeps, one list per log type, in its
// company-wide record: looking them up, adding one (it gets the next ID
// and must have a name no other definition of that log has, in any letter
// case), storing a changed one and deleting one. Every change is saved
// with the record at once; a failed save undoes it and says why. Built-in
// definitions are never deleted.
#include "visitor/logs/clsAdminLogDefinition.h"

#include <QList>

class clsItemDescList;

namespace modLogDefinitions {

// The log kinds: 0 person logs, 1 equipment logs.
bool isLogKind(int32_t logType);
// The list of that log kind in the open company's record; nullptr when no
// company is open or for any other kind, on which every operation fails.
clsItemDescList* getLogDefinitions(int32_t logType);
// The held definitions of a list, in order.
QList<AdminLogDefinitionPtr> definitions(int32_t logType);
AdminLogDefinitionPtr definitionByID(int32_t logType, int32_t id);

// Each false with the reason in *error (translated).
bool addLogDefinition(int32_t logType, clsAdminLogDefinition& definition, QString* error);
bool modifyLogDefinition(int32_t logType, const clsAdminLogDefinition& definition, QString* error);
bool deleteLogDefinition(int32_t logType, int32_t id, QString* error);

// The record holds the list itself; these work on any list (tests).
bool addTo(clsItemDescList& list, clsAdminLogDefinition& definition, QString* error);
bool modifyIn(clsItemDescList& list, const clsAdminLogDefinition& definition, QString* error);
bool deleteFrom(clsItemDescList& list, int32_t id, QString* error);

} // namespace modLogDefinitions
