#pragma once
// The record view of a data session (how its columns are shown and
// entered), block "RecordView". The class registered as "clsZDORecordView"
// gives it; until the column-attribute layer registers its class, the
// stand-in here keeps a stored block unchanged.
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

class clsZDORecordViewBlock : public infZDORecordView {
public:
    ~clsZDORecordViewBlock() override { setActiveCommand(nullptr); }
    QString className() const override { return QStringLiteral("clsZDORecordView"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void setActiveCommand(clsZDOCommand* command) override;
    void setAutoUpdate(bool) override {}
    bool synchronize(const clsZDOXColumnList* columns) override { return columns != nullptr; }
    void renameTable(const QString&, const QString&) override {}
    void renameColumn(const QString&, const QString&, const QString&) override {}

private:
    QString m_content;
    bool m_read = false;
    clsZDOCommand* m_command = nullptr;
};
