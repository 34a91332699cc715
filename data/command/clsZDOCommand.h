#pragma once
// The command of a data session: what it reads from its database, as a
// table (0), a stored query with parameter values (1), the SELECT model
// (2, the default), SQL text (3) or a persisted recordset file (4). Block
// "Command": "CommandType", "CommandString", then the "SelectStatement",
// "CommandOptions" and "ParameterList" blocks.
//
// The text it runs is in the stored dialect (names in the schema's quotes
// or brackets, literals in quotes, dates between "#") and reaches the
// engine through the dialect translation with every literal bound. On a
// connection of a session that came in a document only one read-only
// SELECT runs; anything else is refused with a message.
//
// It follows its connection (renames, reopening, closing) and tells its
// listeners (the recordset, the record view) when it changed.
#include "core/collections/clsEventQueue.h"
#include "data/catalog/clsZDOParameterList.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/clsZDOXTableList.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOOptionRecords.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoJetSql.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

class clsZDOCommand;

class infZDOCommandEvents {
public:
    virtual ~infZDOCommandEvents() = default;
    virtual void commandModified() {}
    virtual void commandError(const QString& message) { (void)message; }
    // The connection is about to close: let go of its rows.
    virtual void commandFree() {}
};

class clsZDOCommand : private infZDOConnectionEvents {
public:
    clsZDOCommand();
    ~clsZDOCommand() override;
    clsZDOCommand(const clsZDOCommand&) = delete;
    clsZDOCommand& operator=(const clsZDOCommand&) = delete;

    QString getSaveTag() const { return QStringLiteral("Command"); }
    QString writeObject() const;
    bool readObject(const QString& buffer);
    void assignObject(const clsZDOCommand* other);
    bool isSameAs(const clsZDOCommand* other) const;
    bool isSimilarAs(const clsZDOCommand* other) const { return isSameAs(other); }

    void setCommandType(int32_t type)
    {
        m_type = type;
        m_standing = {};
    }
    int32_t getCommandType() const { return m_type; }
    void setCommandString(const QString& text)
    {
        m_string = text;
        m_standing = {};
    }
    QString getCommandString() const { return m_string; }
    void setSelectStatement(const clsZDOSelectStatement* statement);
    clsZDOSelectStatement* getSelectStatement() const { return m_statement.get(); }
    void setCommandOptions(const clsZDOCommandOptions* options);
    clsZDOCommandOptions* getCommandOptions() { return &m_options; }
    void setParameterList(const clsZDOParameterList* list);
    clsZDOParameterList* getParameterList() const { return m_parameters.get(); }

    void setActiveConnection(clsZDOConnection* connection);
    clsZDOConnection* getActiveConnection() const { return m_connection; }
    clsZDOSchema* getActiveSchema() const { return m_connection ? m_connection->getSchema() : nullptr; }
    ZDOXTableListPtr getZDOXTableList() const;
    ZDOXColumnListPtr getZDOXColumnList() const;
    bool isFilterApplied() const;

    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    bool setLinkedTable(const QString& tableName);
    QString getLinkedTable() const;
    QString getLinkedTableNameWithCategory() const;
    // Back to a new SELECT model, options and parameters; type, string and
    // connection stay.
    void clearHistory();

    // The text the command runs, in the stored dialect.
    QString getADOCommandText(const QString& prefix, const QString& suffix) const;
    QString getADOCommandTextForComparison(const QString& prefix, const QString& suffix) const;
    // The statement for the engine: translated, its values bound. False
    // with the reason (kept as the error message) for text that cannot run
    // here.
    bool getEngineStatement(ado::EngineStatement& out);

    bool synchronizeADOCommand();
    bool synchronizeCommandText();
    bool synchronizeParameterList();
    bool synchronize();
    // Runs the command as a statement without rows.
    bool executeNonQuery();
    // Stored-query parameter values by name (any case).
    bool setParameterValues(const QStringList& names, const QVariantList& values);
    bool canBeExecutedSuccessfully();
    // Trial runs that return no row; false leaves the engine's text as the
    // error message.
    bool isFilterValid(const infZDOCondition* filter);
    bool isSortValid(const infZDOCondition* sort);

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    void setAutoUpdate(bool v) { m_autoUpdate = v; }
    bool getAutoUpdate() const { return m_autoUpdate; }
    void addListener(infZDOCommandEvents* listener);
    void removeListener(infZDOCommandEvents* listener);

    // While one stands, nothing changes the command or its SELECT model:
    // the text the model is compared by (and whether it filters) is built
    // once for that while instead of at each ask, and an engine statement
    // built before from the same text is given again rather than built
    // anew. The command's synchronize stands for its run (its listeners
    // only read the command), the session's for the command's and the
    // records' synchronize it runs in a row.
    class TextsStand {
    public:
        explicit TextsStand(clsZDOCommand& command);
        ~TextsStand();
        TextsStand(const TextsStand&) = delete;
        TextsStand& operator=(const TextsStand&) = delete;

    private:
        clsZDOCommand& m_command;
    };

private:
    void connectionModified() override;
    void connectionFree() override;
    void connectionTableRenamed(const QString& oldName, const QString& newName) override;
    void connectionColumnRenamed(const QString& table, const QString& oldName, const QString& newName) override;

    bool raiseError(const QString& message);
    // The table the command reads by name (set before, or stored with a
    // design) when the source holds tables but none of that name, else
    // empty: such a command reads nothing rather than another table.
    QString getMissingLinkedTable();
    // The SELECT model's text for comparison (names in brackets, database
    // constants as written), kept while the texts stand.
    QString comparisonText() const;
    bool hasChangedSinceHistory() const;
    void updateHistory();
    // typedSql: the text holds SQL a user typed; it runs only read-only.
    bool runProbe(const QString& jetText, bool typedSql = false);
    // Whether the SELECT model's filter, sort and custom join condition
    // (filter and sort, when given, in place of its own) keep to what
    // filters and sorts may hold; false with the error raised.
    bool conditionsAllowed(const QString* filter, const QString* sort);
    template <class F>
    void raise(F f);

    int32_t m_type = 2;
    QString m_string;
    std::unique_ptr<clsZDOSelectStatement> m_statement = std::make_unique<clsZDOSelectStatement>();
    clsZDOCommandOptions m_options;
    std::shared_ptr<clsZDOParameterList> m_parameters = std::make_shared<clsZDOParameterList>();
    QString m_error;
    std::unique_ptr<clsZDOCommand> m_history;
    QString m_historyText;   // the SELECT model's text when the history was taken
    bool m_synchronized = false;   // the engine statement matches the history
    bool m_autoUpdate = false;
    std::shared_ptr<clsEventQueue> m_events = std::make_shared<clsEventQueue>();
    clsZDOConnection* m_connection = nullptr;
    QList<infZDOCommandEvents*> m_listeners;
    // What was built while the texts stand; reset by every change of the
    // command and when the last stand ends.
    struct Standing {
        std::optional<QString> comparison;
        std::optional<bool> filterOn;
    };
    int m_textsStand = 0;
    mutable Standing m_standing;
    // The SELECT model's engine statement built last, with what it was
    // built from: it is given again only for the same comparison text
    // (compared exactly), identifier quotes, connection and values, and
    // never for a text with a database constant, which reads the clock.
    struct BuiltStatement {
        QString comparison;
        QString prefix;
        QString suffix;
        const ado::Connection* connection = nullptr;
        QVariantList values;
        bool storedOrigin = false;
        ado::EngineStatement statement;
    };
    std::optional<BuiltStatement> m_built;
};
