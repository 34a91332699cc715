#include "platform/decoder/dcDecoder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <sys/resource.h>

namespace dcDecoder {
namespace {

// Address-space limits and the sanitizers' shadow memory do not mix.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLimitMemory = false;
#else
constexpr bool kLimitMemory = true;
#endif
#else
constexpr bool kLimitMemory = true;
#endif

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
    child.setChildProcessModifier([limit] {
        // Runs in the child between fork and exec: only plain system calls.
        const rlim_t seconds = static_cast<rlim_t>(limit / 1000 + 1);
        const rlimit cpu{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (kLimitMemory) {
            const rlimit memory{static_cast<rlim_t>(kMemoryLimit), static_cast<rlim_t>(kMemoryLimit)};
            setrlimit(RLIMIT_AS, &memory);
        }
    });
    child.start(program, arguments);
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
