/*
 * Tries a connection on a worker thread while a nested event loop keeps the asking window alive,
 * then reports how it went. Both sides hold one Outcome through a shared pointer and guard it with
 * its mutex, so the worker can finish after probe() has returned. Error text goes through
 * scrubCredentials before probe() hands it on.
 */
#include "records/source/modConnectProbe.h"

#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDOSourceOpen.h"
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

} // namespace

// Decides by the kind number alone; the settings of the address are not looked at.
bool needsProbe(const clsZDOAddress& address)
{
    const int32_t type = address.getDBType();
    return type == 7 || type == 8 || type == 10;
}

Result probe(const clsZDOAddress& address, const QString& password, QWidget* parent)
{
    Result result;
    // The worker opens the source as the session will, on its own copy of
    // the address.
    auto copy = std::make_shared<clsZDOAddress>();
    copy->assignObject(address);
    auto outcome = std::make_shared<Outcome>();
    // Captures by value: after Cancel the worker runs on without probe()'s locals, so a reference
    // to them would dangle.
    QThread* worker = QThread::create([outcome, copy, password] {
        QString error;
        // As the session will open it: writable, with its login name.
        modZDOSourceOpen::OpenMode mode;
        mode.userId = copy->getUserID();
        const modZDOSourceOpen::OpenedSource opened = modZDOSourceOpen::open(*copy, password, &error, QString(),
                                                                             QString(), mode);
        const bool reached = opened.connection != nullptr;
        if (opened.connection)
            opened.connection->close();
        // Locks only now, with the slow open and close behind it, so the window never waits on the
        // mutex for a connection.
        QMutexLocker lock(&outcome->mutex);
        outcome->done = true;
        outcome->reached = reached;
        outcome->error = error;
    });
    // The thread object deletes itself once it has finished, as nobody waits for it after Cancel.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);

    QProgressDialog progress(modL10::tr(QStringLiteral("Connecting to the database...")),
                             modL10::tr(QStringLiteral("Cancel")), 0, 0, parent);
    progress.setObjectName(QStringLiteral("frmConnecting"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QEventLoop loop;
    bool cancelled = false;
    // The loop belongs to the calling thread, so this quit is queued: a worker that ends before
    // loop.exec() starts still stops the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    worker->start();
    loop.exec();

    QMutexLocker lock(&outcome->mutex);
    // Cancel counts only while the worker has not written its outcome. If it was done just before,
    // the real result is returned.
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
    // The braced and quoted forms stand before the bare one, which stops at a semicolon or blank.
    // Tried first, it would take just "{a" from "PWD={a;b}}c}" and leave the rest readable.
    static const QRegularExpression pairs(
        QStringLiteral("\\b(PWD|Password|Passwd|Jet OLEDB:Database Password)(\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}|\"(?:[^\"]|\"\")*\"|'[^']*'|[^;\\s]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    // Key and equals sign are put back with their spacing, so "pwd = abc" becomes "pwd = ****".
    out.replace(pairs, QStringLiteral("\\1\\2****"));
    // An empty secret would match between all the characters and fill the text with masks, so it
    // is skipped.
    for (const QString& secret : secrets)
        if (!secret.isEmpty())
            out.replace(secret, QStringLiteral("****"));
    return out;
}

} // namespace modConnectProbe
