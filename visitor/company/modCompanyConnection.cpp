#include "visitor/company/modCompanyConnection.h"

#include "platform/ado/adoConnection.h"
#include "shell/databases/clsDBSession.h"

#include <QObject>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>

namespace modCompanyConnection {

namespace {

// A question is out (the window thread's own flag).
bool g_asking = false;

} // namespace

bool askWhetherServerAnswers(const clsDBSession& session, QObject* context, std::function<void(bool)> done)
{
    if (g_asking)
        return false;
    const std::shared_ptr<ado::Connection> connection = session.connection();
    const ado::roundTripGuard::Peer peer = connection ? connection->serverPeer() : ado::roundTripGuard::Peer();
    if (!peer.isKnown()) {
        done(true);
        return true;
    }
    g_asking = true;
    const int within = std::clamp(ado::Connection::defaultRoundTripTimeoutMs() / 2, 1000, 5000);
    auto answered = std::make_shared<std::atomic<bool>>(true);
    QThread* question = QThread::create([peer, within, answered] { *answered = ado::roundTripGuard::answers(peer, within); });
    QObject::connect(question, &QThread::finished, context, [answered, done = std::move(done)] { done(*answered); });
    QObject::connect(question, &QThread::finished, question, [question] {
        g_asking = false;
        question->deleteLater();
    });
    question->start();
    return true;
}

void noteServerSilent(clsDBSession& session)
{
    // The connection the session lets go of is cut first: closing a live
    // one would ask the frozen server to free its statements.
    if (const std::shared_ptr<ado::Connection> connection = session.connection();
        connection && connection->isOpen() && !connection->inTransaction())
        connection->cutOff();
    session.noteEngineFailure(QStringLiteral("no connection to the server: it does not answer"));
}

bool probe(clsDBSession& session)
{
    ado::QueryResult answer;
    return session.executeQuery(QStringLiteral("SELECT 1"), {}, answer);
}

} // namespace modCompanyConnection
