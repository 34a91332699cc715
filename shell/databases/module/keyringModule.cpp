// The keyring module: password jobs through QtKeychain, each waited for
// in a local event loop with a bound.
#include "shell/databases/KeyringModule.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <type_traits>

namespace {

// Turns the asynchronous job into a blocking call: a nested event loop runs until the job finishes
// or timeoutMs passes. Other events of the calling thread are still handled meanwhile, so its code
// can be re-entered during the wait.
int runJob(QKeychain::Job& job, int timeoutMs)
{
    // The job is a local variable of the calling function, which may still read its text
    // afterwards, so it must not delete itself on finishing.
    job.setAutoDelete(false);
    // Without a keyring the job ends in an error instead of storing the password unprotected.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer ends the loop but leaves finished false, which is how a time-out is told from an
    // answer.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job that finished within start() has already called quit(), which does nothing to a loop
    // not yet running; exec() would then wait out the whole time-out.
    if (!finished)
        loop.exec();
    if (!finished)
        return KeyringFailed;
    switch (job.error()) {
    case QKeychain::NoError:
        return KeyringDone;
    // A missing entry is an answer from a working keyring, so it is kept apart from a failure.
    case QKeychain::EntryNotFound:
        return KeyringNotFound;
    default:
        return KeyringFailed;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int quillory_keyring_read(const QString& service,
                                                                            const QString& key, int timeoutMs,
                                                                            QString* text)
{
    // Checked against the declared type: a change to one side fails here.
    static_assert(std::is_same_v<decltype(&quillory_keyring_read), KeyringRead>);
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    const int outcome = runJob(job, timeoutMs);
    // The caller's text is written on success alone, and a null text is accepted.
    if (outcome == KeyringDone && text)
        *text = job.textData();
    return outcome;
}

extern "C" __attribute__((visibility("default"))) int quillory_keyring_write(const QString& service,
                                                                             const QString& key,
                                                                             const QString& text, int timeoutMs)
{
    static_assert(std::is_same_v<decltype(&quillory_keyring_write), KeyringWrite>);
    QKeychain::WritePasswordJob job(service);
    job.setKey(key);
    job.setTextData(text);
    return runJob(job, timeoutMs);
}

extern "C" __attribute__((visibility("default"))) int quillory_keyring_delete(const QString& service,
                                                                              const QString& key, int timeoutMs)
{
    static_assert(std::is_same_v<decltype(&quillory_keyring_delete), KeyringDelete>);
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    return runJob(job, timeoutMs);
}
