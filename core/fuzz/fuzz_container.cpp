// Feeds arbitrary bytes to the compressed container reader. Beyond the
// sanitizers it checks that a read either succeeds silently or reports once
// and keeps the previous text, and that whatever was read packs and reads
// back to the same text.
#include "core/container/clsCompressedString.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

// A damaged container is reported through the error reporter, which asks
// the texts layer's services (the program's name, whether it is ready).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    testfakes::installTextsFakes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsRecordingMessageBox& boxes = modMessageBox::recorder();
    boxes.clear();

    const QString sentinel = QStringLiteral("\u2603 previous");
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    clsCompressedString reader;
    reader.setUncompressedString(sentinel);
    const bool ok = reader.readFromBuffer(input);

    if (!ok) {
        if (boxes.shown().size() != 1 || reader.getUncompressedString() != sentinel)
            std::abort();
        return 0;
    }
    if (!boxes.shown().empty())
        std::abort();

    const QString text = reader.getUncompressedString();
    clsCompressedString writer;
    writer.setUncompressedString(text);
    const QByteArray packed = writer.writeToBuffer();
    clsCompressedString again;
    if (packed.isEmpty() || !again.readFromBuffer(packed) || again.getUncompressedString() != text)
        std::abort();
    return 0;
}
