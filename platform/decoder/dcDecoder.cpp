#include "platform/decoder/dcDecoder.h"

#include "platform/runtime/modLoadableModules.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <utility>

namespace dcDecoder {
namespace {

const QString kDecoderName = QStringLiteral("quillory-decoder");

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
    const QDeadlineTimer deadline(limit);
    child.start(program, limited);
    if (!child.waitForStarted(5000))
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
        const bool more = child.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        answer += child.readAllStandardOutput();
        if (answer.size() > maxAnswer)
            return giveUp();
        if (more)
            continue;
        if (child.state() == QProcess::NotRunning)
            break;
        if (deadline.hasExpired())
            return giveUp();
        // Standard output closed while the decoder still runs.
        if (!child.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
            return giveUp();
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
