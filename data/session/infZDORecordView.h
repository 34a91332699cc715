#pragma once
// The record view of a data session (how its columns are shown and
// entered), block "RecordView"; clsZDORecordView gives it.
#include "core/taggedtext/infPersistent.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"

#include <memory>

class infZDORecordView : public infPersistent, public infZDOCommandEvents {
public:
    QString getSaveTag() const override { return QStringLiteral("RecordView"); }
    virtual void setActiveCommand(clsZDOCommand* command) = 0;
    virtual void setAutoUpdate(bool on) = 0;
    virtual bool synchronize(const clsZDOXColumnList* columns) = 0;
    virtual void renameTable(const QString& oldName, const QString& newName) = 0;
    virtual void renameColumn(const QString& table, const QString& oldName, const QString& newName) = 0;
};

using ZDORecordViewPtr = std::shared_ptr<infZDORecordView>;
