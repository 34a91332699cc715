#include "records/source/modConnectProbe.h"

#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypes.h"
#include "platform/ado/adoConnection.h"
#include "texts/modL10.h"

#include <QEventLoop>
#include <QMutex>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QThread>
#include <memory>

namespace modConnectProbe {

namespace {

// What the worker leaves for the window; the window may have gone on
// (Cancel) by the time it is written.
struct Outcome {
    QMutex mutex;
    bool done = false;
    bool reached = false;
    QString error;
};

QString connectionStringOf(const clsZDOAddress& address)
{
    QString cs = address.getConnectionString();
    const QString user = address.getUserID();
    if (!user.isEmpty() && !QRegularExpression(QStringLiteral("(^|;)\\s*(User ID|UID|User|Username)\\s*="),
                                               QRegularExpression::CaseInsensitiveOption)
                                .match(cs)
                                .hasMatch()) {
        if (!cs.isEmpty() && !cs.endsWith(u';'))
            cs += u';';
        cs += QStringLiteral("User ID=") + modZDODBTypes::oleDbValue(user);
    }
    return cs;
}

} // namespace

bool needsProbe(const clsZDOAddress& address)
{
    const int32_t type = address.getDBType();
    return type == 7 || type == 8 || type == 9 || type == 10;
}

Result probe(const clsZDOAddress& address, const QString& password, QWidget* parent)
{
    Result result;
    const QString cs = connectionStringOf(address);
    auto outcome = std::make_shared<Outcome>();
    QThread* worker = QThread::create([outcome, cs, password] {
        QString error;
        bool reached = false;
        {
            ado::Connection connection;
            reached = connection.open(cs, password);
            error = connection.lastError();
            connection.close();
        }
        QMutexLocker lock(&outcome->mutex);
        outcome->done = true;
        outcome->reached = reached;
        outcome->error = error;
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);

    QProgressDialog progress(modL10::tr(QStringLiteral("Connecting to the database...")),
                             modL10::tr(QStringLiteral("Cancel")), 0, 0, parent);
    progress.setObjectName(QStringLiteral("frmConnecting"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QEventLoop loop;
    bool cancelled = false;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    worker->start();
    loop.exec();

    QMutexLocker lock(&outcome->mutex);
    if (cancelled && !outcome->done) {
        result.cancelled = true;
        return result;
    }
    result.reached = outcome->reached;
    result.error = scrubCredentials(outcome->error, {password});
    return result;
}

QString scrubCredentials(const QString& text, const QStringList& secrets)
{
    static const QRegularExpression pairs(
        QStringLiteral("\\b(PWD|Password|Passwd|Jet OLEDB:Database Password)(\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}|\"(?:[^\"]|\"\")*\"|'[^']*'|[^;\\s]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(pairs, QStringLiteral("\\1\\2****"));
    for (const QString& secret : secrets)
        if (!secret.isEmpty())
            out.replace(secret, QStringLiteral("****"));
    return out;
}

} // namespace modConnectProbe
