#pragma once
// A CUPS scheduler of the test's own and the socket printer behind its
// queues, for tests that print through real queues. The scheduler runs in
// the foreground on a free local port with its own configuration, spool,
// cache and log folders; libcups of the test process is pointed at it for
// its lifetime. When cupsd, lpadmin or the CUPS filters are missing,
// skipReason() says so.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <cups/cups.h>
#include <string>
#include <unistd.h>

namespace printTest {

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Points libcups of this process (and the tools it starts) at a server.
inline void useServer(const QString& server)
{
    if (server.isEmpty()) {
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
        return;
    }
    qputenv("CUPS_SERVER", server.toUtf8());
    cupsSetServer(server.toUtf8().constData());
}

// The port-9100 printer behind the queues: takes each connection's bytes.
class SocketPrinter {
public:
    SocketPrinter()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                m_jobs << QByteArray();
                const qsizetype index = m_jobs.size() - 1;
                QObject::connect(s, &QTcpSocket::readyRead, [this, s, index] { m_jobs[index] += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, [this, s] {
                    ++m_finished;
                    s->deleteLater();
                });
            }
        });
    }
    QString uri() const { return QStringLiteral("socket://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Waits until that many jobs have arrived whole; the scheduler's filters
    // take a while on a busy machine, so only a hang reaches the bound.
    bool waitForJobs(int count, int ms = 120000)
    {
        return QTest::qWaitFor([&] { return m_finished >= count; }, ms);
    }
    const QList<QByteArray>& jobs() const { return m_jobs; }

private:
    QTcpServer m_server;
    QList<QByteArray> m_jobs;
    int m_finished = 0;
};

// A CUPS scheduler of the test's own, in the foreground, on a free port.
class LocalScheduler {
public:
    // firstPort: the port tried first (0: a free one); extraConfig: lines
    // added to the scheduler's configuration ("MaxRequestSize 4096\n").
    explicit LocalScheduler(quint16 firstPort = 0, const QString& extraConfig = QString())
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                                             {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        m_lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                                   {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        if (cupsd.isEmpty() || m_lpadmin.isEmpty()) {
            m_skipReason = "cupsd or lpadmin is not installed (scripts/setup installs cups)";
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdftopdf"), {QStringLiteral("/usr/lib/cups/filter")})
                .isEmpty()) {
            m_skipReason = "the CUPS filters are not installed (scripts/setup installs cups)";
            return;
        }
        const QString root = m_dir.path();
        for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ppd"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        // Filters run as the scheduler's unprivileged user when it runs as root.
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther);
        QFile::setPermissions(root + QStringLiteral("/tmp"), QFileDevice::Permissions(0x7777));
        // The port is chosen free and let go before the scheduler binds it:
        // another test's scheduler or printer may take it meanwhile. A
        // scheduler that does not come to hold its port is started again
        // on another, so that no test talks to another test's scheduler.
        for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
            if (attempt > 0) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(10000);
            }
            m_port = attempt == 0 && firstPort != 0 ? firstPort : freePort();
            write(QStringLiteral("cups-files.conf"),
                  QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\nSandboxing Relaxed\n")
                      .arg(root));
            write(QStringLiteral("cupsd.conf"),
                  QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                 "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                          .arg(m_port)
                      + extraConfig);
            m_cupsd.setProgram(cupsd);
            m_cupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                                  QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
            m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
            m_cupsd.start();
            if (!m_cupsd.waitForStarted(60000)) {
                m_skipReason = "cupsd does not start here: " + m_cupsd.errorString().toStdString();
                return;
            }
            // Whose the listening socket on the port is, once one is there:
            // the scheduler's own, or another program's (its bind fails).
            Listener listener = Listener::None;
            QTest::qWaitFor(
                [&] {
                    listener = m_cupsd.state() == QProcess::Running ? listenerOn(m_port, m_cupsd.processId())
                                                                    : Listener::Other;
                    return listener != Listener::None;
                },
                // A scheduler slow to come up on a busy machine is waited
                // for, not skipped.
                60000);
            if (listener == Listener::Own) {
                useServer(server());
                return;
            }
        }
        m_skipReason = "cupsd did not come up in this environment: " + QString::fromUtf8(m_cupsd.readAll()).trimmed().toStdString()
                       + " " + log().right(600).toStdString();
    }
    ~LocalScheduler()
    {
        useServer(QString());
        if (m_cupsd.state() == QProcess::Running) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
    const std::string& skipReason() const { return m_skipReason; }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString log() const
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Runs lpadmin against this scheduler; its output when it failed.
    // A scheduler busy with other tests' jobs on a loaded machine may turn
    // an administrative request away once: the request is made again, up
    // to three times, each run waited for to its end.
    QString lpadmin(const QStringList& arguments)
    {
        QString failed;
        for (int attempt = 0; attempt < 3; ++attempt) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("CUPS_SERVER"), server());
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(m_lpadmin, arguments);
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
                return QStringLiteral("lpadmin did not run to its end");
            if (p.exitCode() == 0)
                return QString();
            failed = QString::fromUtf8(p.readAll());
        }
        return failed;
    }
    // A queue taking jobs, its device `uri` (a test's socket printer,
    // file:/dev/null): raw, of one of the scheduler's models
    // ("drv:///sample.drv/generic.ppd"), or with the driver description
    // `ppd` (a PPD file's text); what lpadmin said when it failed.
    QString addRawQueue(const QString& queue, const QString& uri)
    {
        return addModelQueue(queue, uri, QStringLiteral("raw"));
    }
    QString addModelQueue(const QString& queue, const QString& uri, const QString& model)
    {
        return lpadmin({QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"), uri,
                        QStringLiteral("-m"), model});
    }
    QString addPpdQueue(const QString& queue, const QString& uri, const QString& ppd)
    {
        return lpadmin({QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"), uri,
                        QStringLiteral("-P"), write(queue + QStringLiteral(".ppd"), ppd)});
    }
    // The queue's options with their defaults marked, as lpoptions lists them.
    QString queueDefaults(const QString& queue)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), server());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue, QStringLiteral("-l")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Writes a file of that name in the scheduler's folder; its path.
    QString write(const QString& name, const QString& text)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text.toUtf8());
        return f.fileName();
    }

private:
    static constexpr int kStartAttempts = 5;

    enum class Listener { None, Own, Other };
    // Who listens on the port of 127.0.0.1: nobody yet, the process of that
    // id, or another one.
    static Listener listenerOn(quint16 port, qint64 pid)
    {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return Listener::Other;
        const QString local = QStringLiteral("0100007F:%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
        QString inode;
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
            // sl, local address, remote address, state (0A: listening), ...,
            // inode tenth.
            if (fields.size() > 9 && fields[1] == local && fields[3] == QLatin1String("0A"))
                inode = fields[9];
        }
        if (inode.isEmpty())
            return Listener::None;
        const QByteArray socket = QStringLiteral("socket:[%1]").arg(inode).toLatin1();
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[64] = {};
            const ssize_t length = ::readlink(fds.filePath(fd).toLocal8Bit().constData(), target, sizeof target - 1);
            if (length > 0 && QByteArray(target, length) == socket)
                return Listener::Own;
        }
        return Listener::Other;
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_lpadmin;
    quint16 m_port = 0;
    std::string m_skipReason;
};

// A driver description for a queue of that model: US Letter and A4, PDF
// sent to the device as it is, and the option groups given (OpenUI ...
// CloseUI blocks) after the paper sizes.
inline QString letterAndA4Ppd(const QString& model, const QString& options = QString())
{
    return QStringLiteral(R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QTEST.PPD"
*Manufacturer: "Quillory"
*Product: "(%1)"
*ModelName: "%1"
*ShortNickName: "%1"
*NickName: "%1"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD")
               .arg(model)
           + options + QStringLiteral("*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n");
}

// One attribute of a job as the scheduler holds it (a text, or a number as
// text); empty when the job has none.
inline QString jobAttribute(int32_t jobId, const char* name)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString value;
    if (ipp_attribute_t* a = response ? ippFindAttribute(response, name, IPP_TAG_ZERO) : nullptr) {
        if (const char* v = ippGetString(a, 0, nullptr))
            value = QString::fromUtf8(v);
        else
            value = QString::number(ippGetInteger(a, 0));
    }
    ippDelete(response);
    return value;
}

} // namespace printTest
