#pragma once
// What a window that embeds the record editor answers: whether an action
// may go on (the visitor program's alerts), the log entries of completed
// actions, the removal of what belongs to deleted records, and printing.
// Every record is named by its key.
#include <QList>
#include <QVariant>

class infRecordEditorHost {
public:
    // Action types of the permission and completion calls.
    enum ActionType : int32_t { ActionAdd = 0, ActionDelete = 1, ActionModify = 2, ActionPrint = 3 };
    // Log actions of the person log.
    enum LogAction : int32_t { LogAdd = 0, LogModify = 1, LogDelete = 2, LogPrint = 3 };

    virtual ~infRecordEditorHost() = default;
    virtual bool requestActionPermission(int32_t actionType) = 0;
    virtual void actionCompleted(int32_t actionType, const QList<QVariant>& keys) = 0;
    // One entry per record.
    virtual void logRecords(int32_t logAction, const QList<QVariant>& keys) = 0;
    // Runs inside the deletion's transaction, before the records go (they
    // can still be read); false undoes the whole deletion.
    virtual bool removeRecordDependants(const QList<QVariant>& keys) = 0;
    // Prints the records; true when anything was printed.
    virtual bool printRecords(const QList<QVariant>& keys) = 0;
};
