#pragma once
// The plain read-only recordset of a data session (see infZDORecordset).
#include "data/session/infZDORecordset.h"
#include "data/session/infZDOQuantitySource.h"
#include "platform/ado/adoRecordset.h"

class clsZDOSessionRecordset : public infZDORecordset, private infZDOQuantitySource {
public:
    clsZDOSessionRecordset();
    ~clsZDOSessionRecordset() override;

    QString className() const override { return QStringLiteral("clsZDORecordset"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setActiveCommand(clsZDOCommand* command) override;
    clsZDOCommand* getActiveCommand() const override { return m_command; }
    void setEventSink(infZDORecordsetEvents* sink) override { m_sink = sink; }
    void setAutoUpdate(bool on) override { m_autoUpdate = on; }
    bool getAutoUpdate() const override { return m_autoUpdate; }

    bool synchronize() override;
    bool closeRecordset() override;
    bool isRecordsetOpen() const override { return m_rows.isOpen(); }
    bool containsRecords() const override { return m_rows.isOpen() && m_rows.recordCount() > 0; }
    bool isPointingToValidRecord() const override { return m_rows.isOpen() && m_rows.hasCurrentRecord(); }
    bool moveToFirstRecord() override { return m_rows.isOpen() && m_rows.moveFirst(); }
    int32_t getRecordCount() const override { return m_rows.isOpen() ? m_rows.recordCount() : 0; }
    QVariant getFieldValue(const QString& column) const override;
    ZDOXColumnListPtr getZDOXColumnList() override;
    // The engine rows themselves, for moving through them.
    ado::Recordset& rows() { return m_rows; }

    QString peekErrorMessage() const override { return m_error; }
    QString readErrorMessage() override;

    void setRecordsetOptions(const clsZDORecordsetOptions* options) override;
    clsZDORecordsetOptions* getRecordsetOptions() override { return &m_options; }
    void setSelectionList(const clsSelectionList* list) override;
    SelectionListPtr getSelectionList() const override { return m_selection; }
    clsZDOQuantity* getZDOQuantity() override { return &m_quantity; }
    bool synchronizeZDOQuantity() override { return m_quantity.synchronize(this); }

private:
    void commandModified() override;
    void commandFree() override { closeRecordset(); }
    // infZDOQuantitySource
    bool readColumnValues(const QString& column, QList<QVariant>& values) override;

    bool fail(const QString& message);

    clsZDOCommand* m_command = nullptr;
    infZDORecordsetEvents* m_sink = nullptr;
    bool m_autoUpdate = false;
    clsZDORecordsetOptions m_options;
    SelectionListPtr m_selection = std::make_shared<clsSelectionList>();
    clsZDOQuantity m_quantity;
    ado::Recordset m_rows;
    std::unique_ptr<clsZDOCommand> m_openedOn;
    QString m_error;
};
