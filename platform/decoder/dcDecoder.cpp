#include "platform/decoder/dcDecoder.h"

#include "platform/runtime/modLoadableModules.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include <algorithm>
#include <utility>

namespace dcDecoder {
namespace {

const QString kDecoderName = QStringLiteral("quillory-decoder");

// How long a decoder may go without getting its time's worth of the
// processor (a machine busy with other work, a file on a stalled disk)
// before it is taken as hung.
constexpr qint64 kWaitingBoundMs = 60000;

// Milliseconds of processor time the process has used; -1 when the system
// does not tell.
qint64 processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the program's name, which may hold spaces: the
    // state, then ten others, then the user and the system time in ticks.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    bool userRead = false;
    bool systemRead = false;
    const qint64 ticks = fields.at(11).toLongLong(&userRead) + fields.at(12).toLongLong(&systemRead);
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!userRead || !systemRead || perSecond <= 0)
        return -1;
    return ticks * 1000 / perSecond;
}

} // namespace

int timeLimitMs(qint64 inputSize)
{
    // A small damaged file is given up within a second; a large workbook
    // gets a millisecond for every 4 KB on top.
    return static_cast<int>(std::min<qint64>(700 + std::max<qint64>(inputSize, 0) / 4096, 600000));
}

QString decoderPath()
{
    // Where the program's modules are: beside the program, else in the
    // build's libexec folder.
    const QString path = modLoadableModules::modulePath(kDecoderName);
    return QFileInfo(path).isExecutable() ? path : QString();
}

qint64 answerLimit(qint64 inputSize)
{
    // Pictures become SVG and workbooks become cell text, a few times the
    // size of the file; a decoder that writes far more than that is not
    // reading a file any longer.
    constexpr qint64 kBase = qint64(64) << 20;
    constexpr qint64 kMost = qint64(512) << 20;
    return std::min(kBase + 16 * std::max<qint64>(inputSize, 0), kMost);
}

Outcome run(const QStringList& arguments, const QByteArray& input, qint64 inputSize, QByteArray& output)
{
    return run(arguments, input, inputSize, answerLimit(inputSize), output);
}

Outcome run(const QStringList& arguments, const QByteArray& input, qint64 inputSize, qint64 maxAnswer,
            QByteArray& output)
{
    output.clear();
    const QString program = decoderPath();
    if (program.isEmpty())
        return Outcome::unavailable;
    const int limit = timeLimitMs(inputSize);
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    // The decoder limits its own CPU time, core file and address space
    // before it reads anything, so no code of ours has to run in the child
    // between fork and exec.
    const QStringList limited =
        QStringList{QStringLiteral("--cpu-seconds"), QString::number(limit / 1000 + 1)} + arguments;
    // The limit is the processor time the decoder spends, not the time it
    // waits for the processor: on a busy machine a sound file still reads.
    // A decoder that gets no processor time at all is given up at a bound
    // of its own; where the system does not tell the time a process used,
    // the time that passed counts.
    QElapsedTimer clock;
    clock.start();
    const auto remainingMs = [&]() -> int {
        const qint64 waitingLeft = limit + kWaitingBoundMs - clock.elapsed();
        const qint64 used = processorMs(child.processId());
        const qint64 left = std::min(limit - (used < 0 ? clock.elapsed() : used), waitingLeft);
        return static_cast<int>(std::max<qint64>(left, 0));
    };
    child.start(program, limited);
    if (!child.waitForStarted(static_cast<int>(kWaitingBoundMs)))
        return Outcome::unavailable;
    const auto giveUp = [&child] {
        child.kill();
        child.waitForFinished(5000);
        return Outcome::damaged;
    };
    if (!input.isEmpty())
        child.write(input);
    child.closeWriteChannel();
    // The answer is taken as it comes, so an endless one is stopped at the
    // limit instead of filling the memory of the program.
    QByteArray answer;
    for (;;) {
        const int left = remainingMs();
        const bool more = child.waitForReadyRead(left);
        answer += child.readAllStandardOutput();
        if (answer.size() > maxAnswer)
            return giveUp();
        if (more)
            continue;
        if (child.state() == QProcess::NotRunning)
            break;
        if (left == 0)
            return giveUp();
        // Standard output closed while the decoder still runs, or the wait
        // ended before the decoder had used its time: a short wait for its
        // end, then its time is looked at again.
        child.waitForFinished(std::min(left, 100));
    }
    answer += child.readAllStandardOutput();
    if (answer.size() > maxAnswer)
        return Outcome::damaged;
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return Outcome::damaged;
    output = std::move(answer);
    return Outcome::read;
}

} // namespace dcDecoder
