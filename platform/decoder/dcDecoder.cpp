#include "platform/decoder/dcDecoder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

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
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + kDecoderName;
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef QUILLORY_DECODER_DIR
    const QString built = QStringLiteral(QUILLORY_DECODER_DIR) + u'/' + kDecoderName;
    if (QFileInfo(built).isExecutable())
        return built;
#endif
    return QString();
}

Outcome run(const QStringList& arguments, const QByteArray& input, qint64 inputSize, QByteArray& output)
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
    child.start(program, limited);
    if (!child.waitForStarted(5000))
        return Outcome::unavailable;
    if (!input.isEmpty())
        child.write(input);
    child.closeWriteChannel();
    if (!child.waitForFinished(limit)) {
        child.kill();
        child.waitForFinished(5000);
        return Outcome::damaged;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return Outcome::damaged;
    output = child.readAllStandardOutput();
    return Outcome::read;
}

} // namespace dcDecoder
