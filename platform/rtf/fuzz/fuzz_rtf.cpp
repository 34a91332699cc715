// Feeds arbitrary bytes to the RTF reader, as bytes from a file and as text
// a document holds. Beyond the sanitizers it checks that a read either
// gives a document or refuses with an empty one, that what was read writes
// RTF the reader takes back to the same runs, and that this is stable.
#include "platform/rtf/rtfReader.h"
#include "platform/rtf/rtfWriter.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(const rtf::ReadResult& r)
{
    if (!r.ok()) {
        if (!r.document.isEmpty() || r.message.isEmpty())
            std::abort();
        return;
    }
    const QString written = rtf::write(r.document);
    const rtf::ReadResult back = rtf::read(written);
    if (!back.ok() || back.truncated)
        std::abort();
    // Sizes settle to whole half points on the first write; from then on a
    // write and read changes nothing.
    const QString again = rtf::write(back.document);
    const rtf::ReadResult third = rtf::read(again);
    if (!(third.document == back.document) || rtf::write(third.document) != again)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(rtf::readBytes(bytes));
    check(rtf::read(QString::fromUtf8(bytes)));
    return 0;
}
