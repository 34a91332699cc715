/*
 * Provides a Qt SQL driver that counts as open but contacts no server. Statements and transactions
 * both end in a refuse() that sets the same connection error, so callers meet an ordinary failure.
 * busyDatabase() registers one such connection for each calling thread and hands it out again on
 * later calls.
 */
#include "platform/ado/adoBusyDatabase.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <QThread>

namespace ado {

namespace {

QSqlError busyError()
{
    return QSqlError(busyDatabaseText(), QString(), QSqlError::ConnectionError);
}

class BusyResult : public QSqlResult {
public:
    explicit BusyResult(const QSqlDriver* driver) : QSqlResult(driver) {}

protected:
    QVariant data(int) override { return QVariant(); }
    bool isNull(int) override { return true; }
    bool reset(const QString&) override { return refuse(); }
    bool prepare(const QString&) override { return refuse(); }
    bool exec() override { return refuse(); }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }

private:
    bool refuse()
    {
        setLastError(busyError());
        return false;
    }
};

class BusyDriver : public QSqlDriver {
public:
    // Transactions must be announced: otherwise QSqlDatabase::transaction() returns false without
    // calling the driver, and the busy error is never set.
    bool hasFeature(DriverFeature feature) const override
    {
        return feature == Transactions || feature == PreparedQueries || feature == PositionalPlaceholders;
    }
    // Marks the driver open because QSqlQuery turns away a closed one before its result is asked,
    // which would lose the error text.
    bool open(const QString&, const QString&, const QString&, const QString&, int, const QString&) override
    {
        setOpen(true);
        setOpenError(false);
        return true;
    }
    void close() override { setOpen(false); }
    QSqlResult* createResult() const override { return new BusyResult(this); }
    bool beginTransaction() override { return refuse(); }
    bool commitTransaction() override { return refuse(); }
    bool rollbackTransaction() override { return refuse(); }

private:
    bool refuse()
    {
        setLastError(busyError());
        return false;
    }
};

} // namespace

QString busyDatabaseText()
{
    // The words the programs read as a server that does not answer.
    return QStringLiteral("no connection to the server: it has not answered the statement before yet");
}

QSqlDatabase busyDatabase()
{
    // Qt ties a connection to the thread that made it, so the thread's address is part of the
    // name. The false below returns the registered connection without an attempt to open it.
    const QString name = QStringLiteral("quillory-busy-%1").arg(quintptr(QThread::currentThread()), 0, 16);
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);
    QSqlDatabase db = QSqlDatabase::addDatabase(new BusyDriver, name);
    db.open();
    return db;
}

} // namespace ado
