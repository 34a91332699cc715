#pragma once
// A throwaway PostgreSQL server in a temporary folder, for tests that need
// a real one: initdb and pg_ctl from the installed server, listening only
// on a Unix socket in that folder (or, set up as deployed, on a free TCP
// port of localhost with every commit flushed to disk, as benchmarks that
// time the server need it). As root (CI) the server runs as the
// user "nobody", since initdb refuses root. start() says why it could not
// start; the server is stopped and its folder removed with the object.
#include <QDir>
#include <QList>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

class TempPostgres {
public:
    // durableCommits: a commit is on disk before it is acknowledged, so a
    // stop (immediate, as a crash) loses none; by default commits are
    // acknowledged first, which is faster and enough for most tests.
    explicit TempPostgres(bool durableCommits = false) : m_durable(durableCommits) {}

    // AsDeployed: the server's own defaults for durability (fsync and
    // synchronous_commit on, full page writes), reached over TCP on
    // localhost at a free port, as a company server is reached.
    enum class Setup { AsDeployed };
    explicit TempPostgres(Setup) : m_durable(true), m_deployed(true) {}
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
        // A port chosen here is free when chosen but let go before the
        // server binds it: another test may take it meanwhile, and the
        // server, which then does not start, is started on another one.
        // (A server started again keeps its port: its clients know it.)
        const bool choosesPort = m_deployed && m_port == 0;
        for (int attempt = 1;; ++attempt) {
            if (choosesPort && (m_port = attempt == 1 && m_firstPort != 0 ? m_firstPort : freePort()) == 0)
                return fail(why, QStringLiteral("no free TCP port on localhost"));
            QString out;
            if (startServer(&out)) {
                m_running = true;
                m_postmaster = postmasterPid();
                return true;
            }
            if (!choosesPort || attempt == 3) {
                if (choosesPort)
                    m_port = 0;
                return fail(why, QStringLiteral("pg_ctl start failed: ") + out);
            }
        }
    }

    // The port a server set up as deployed tries first (0: a free one).
    void tryPortFirst(int port) { m_firstPort = port; }

    void stop()
    {
        if (!m_running)
            return;
        // A frozen server cannot stop: it is let go on first.
        thaw();
        QString out;
        const bool stopped =
            run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-m"), QStringLiteral("immediate"),
                                           QStringLiteral("-w"), QStringLiteral("stop")},
                &out);
        // A server kept in a static outlives the run's folder, which goes
        // with main(): pg_ctl then finds no data folder to stop it by, and
        // the server is ended by the pid it had at its start (an immediate
        // shutdown, as pg_ctl's), where it would linger until it noticed.
        if (!stopped && m_postmaster > 0 && isOwnPostmaster(m_postmaster))
            ::kill(m_postmaster, SIGQUIT);
        m_postmaster = 0;
        m_running = false;
    }

    // Freezes the running server, its postmaster and every process of it,
    // with SIGSTOP, as a server that stops answering without closing its
    // connections (their sockets stay open, the kernel still takes what is
    // sent). thaw() (and stop(), and the object's end) lets it go on.
    bool freeze()
    {
        const QList<pid_t> pids = serverProcesses();
        if (pids.isEmpty())
            return false;
        for (const pid_t pid : pids)
            ::kill(pid, SIGSTOP);
        m_frozen = pids;
        return true;
    }

    void thaw()
    {
        for (const pid_t pid : std::as_const(m_frozen))
            ::kill(pid, SIGCONT);
        m_frozen.clear();
    }

    // From the next start (resume) on, every role but "postgres" logs in
    // with its password, as on a company's server; "postgres" is still
    // trusted, so that a test can set the server up.
    bool requirePasswords()
    {
        QFile hba(dataDir() + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return hba.write("local all postgres trust\nhost all postgres 127.0.0.1/32 trust\n"
                         "local all all scram-sha-256\nhost all all 127.0.0.1/32 scram-sha-256\n")
            > 0;
    }

    // A connection string of our data layer for the server's "postgres"
    // database.
    QString connectionString() const
    {
        return QStringLiteral("Provider=PostgreSQL;Host=%1;Port=%2;Database=postgres;User ID=postgres")
            .arg(m_deployed ? QStringLiteral("127.0.0.1") : m_dir.path())
            .arg(port());
    }

private:
    int port() const { return m_deployed ? m_port : 5433; }

    // A TCP port of localhost nobody listens on now: the kernel's choice
    // for a socket bound to port 0; 0 when none.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return 0;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }
    // pg_ctl start on the port set, waited for; its output in *out.
    bool startServer(QString* out)
    {
        const QString options = m_deployed
            ? QStringLiteral("-c listen_addresses='127.0.0.1' -c unix_socket_directories='' -p %1").arg(port())
            : QStringLiteral("-c listen_addresses='' -c unix_socket_directories='%1' -c fsync=off "
                             "-c full_page_writes=off -c synchronous_commit=%3 -p %2")
                  .arg(m_dir.path())
                  .arg(port())
                  .arg(m_durable ? QStringLiteral("on") : QStringLiteral("off"));
        return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), dataDir(), QStringLiteral("-o"), options, QStringLiteral("-l"),
                                              m_dir.filePath(QStringLiteral("log")), QStringLiteral("-w"), QStringLiteral("start")},
                   out);
    }

    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    // The postmaster (first line of its pid file) and its children, the
    // postmaster first.
    pid_t postmasterPid() const
    {
        QFile pidFile(dataDir() + QStringLiteral("/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return 0;
        return std::max(pid_t(0), pid_t(pidFile.readLine().trimmed().toInt()));
    }

    // The process is still this object's server (a pid may be taken again).
    bool isOwnPostmaster(pid_t pid) const
    {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(QFile::encodeName(dataDir()));
    }

    QList<pid_t> serverProcesses() const
    {
        QFile pidFile(dataDir() + QStringLiteral("/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return {};
        const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
        if (postmaster <= 0)
            return {};
        QList<pid_t> pids{postmaster};
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const pid_t pid = pid_t(entry.toInt(&number));
            if (!number)
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": the name may hold spaces.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (after.size() > 1 && pid_t(after[1].toInt()) == postmaster)
                pids << pid;
        }
        return pids;
    }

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
    pid_t m_postmaster = 0;
    QList<pid_t> m_frozen;
    bool m_durable = false;
    bool m_deployed = false;
    int m_port = 0;
    int m_firstPort = 0;
};
