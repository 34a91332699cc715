#pragma once
// A throwaway PostgreSQL server in a temporary folder, for tests that need
// a real one: initdb and pg_ctl from the installed server, listening only
// on a Unix socket in that folder. As root (CI) the server runs as the
// user "nobody", since initdb refuses root. start() says why it could not
// start; the server is stopped and its folder removed with the object.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <pwd.h>
#include <unistd.h>

class TempPostgres {
public:
    // durableCommits: a commit is on disk before it is acknowledged, so a
    // stop (immediate, as a crash) loses none; by default commits are
    // acknowledged first, which is faster and enough for most tests.
    explicit TempPostgres(bool durableCommits = false) : m_durable(durableCommits) {}
    ~TempPostgres() { stop(); }

    bool start(QString* why)
    {
        m_bin = findBinDir();
        if (m_bin.isEmpty())
            return fail(why, QStringLiteral("no PostgreSQL server installed (initdb not found)"));
        if (!m_dir.isValid())
            return fail(why, QStringLiteral("no temporary folder"));
        m_root = geteuid() == 0;
        if (m_root) {
            const passwd* pw = getpwnam("nobody");
            if (!pw)
                return fail(why, QStringLiteral("running as root and there is no user nobody"));
            if (chown(QFile::encodeName(m_dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0)
                return fail(why, QStringLiteral("cannot hand the folder to nobody"));
        }
        QString out;
        if (!run(QStringLiteral("initdb"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-A"), QStringLiteral("trust"),
                                            QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-E"),
                                            QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                 &out))
            return fail(why, QStringLiteral("initdb failed: ") + out);
        return resume(why);
    }

    // Starts the server stopped by stop() again on the same data (as after
    // an outage); says why it could not.
    bool resume(QString* why)
    {
        if (m_running)
            return true;
        QString out;
        const QString options = QStringLiteral("-c listen_addresses='' -c unix_socket_directories='%1' -c fsync=off "
                                               "-c full_page_writes=off -c synchronous_commit=%3 -p %2")
                                    .arg(m_dir.path())
                                    .arg(port())
                                    .arg(m_durable ? QStringLiteral("on") : QStringLiteral("off"));
        if (!run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-o"), options, QStringLiteral("-l"),
                                            m_dir.filePath(QStringLiteral("log")), QStringLiteral("-w"), QStringLiteral("start")},
                 &out))
            return fail(why, QStringLiteral("pg_ctl start failed: ") + out);
        m_running = true;
        return true;
    }

    void stop()
    {
        if (!m_running)
            return;
        QString out;
        run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("immediate"),
                                       QStringLiteral("-w"), QStringLiteral("stop")},
            &out);
        m_running = false;
    }

    // A connection string of our data layer for the server's "postgres"
    // database.
    QString connectionString() const
    {
        return QStringLiteral("Provider=PostgreSQL;Host=%1;Port=%2;Database=postgres;User ID=postgres")
            .arg(m_dir.path())
            .arg(port());
    }

private:
    static int port() { return 5433; }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    static QString findBinDir()
    {
        QDir base(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
        for (const QString& v : versions)
            if (QFile::exists(base.filePath(v + QStringLiteral("/bin/initdb"))))
                return base.filePath(v + QStringLiteral("/bin"));
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("initdb"));
        return onPath.isEmpty() ? QString() : QFileInfo(onPath).path();
    }

    bool run(const QString& tool, const QStringList& args, QString* out) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        const QString program = m_bin + u'/' + tool;
        if (m_root)
            p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), program} + args);
        else
            p.start(program, args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        *out = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    static bool fail(QString* why, const QString& text)
    {
        if (why)
            *why = text;
        return false;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    bool m_root = false;
    bool m_running = false;
    bool m_durable = false;
};
