// Feeds arbitrary text (one character per byte, Windows-1252) to the reader
// of template files (.kvr): the text is packed in the file container as a
// template file is, and read back through the file. The seeds are a label
// sheet with a cut-out and a card. Beyond the sanitizers it checks that a
// refused file leaves the record as it was and that a template read once
// opens again once saved, and settles: written to a file and read again,
// it writes the same text (one round later for a damaged shape list).
#include "core/container/modCompressedString.h"
#include "document/clsTemplateInfo.h"
#include "platform/runtime/rtCodePage.h"
#include "templates/fuzz/templateReaders.h"
#include "testsupport/fuzzMessageBoxes.h"
#include "testsupport/fuzzSupport.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdint>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text shapes ask the font database for the default font.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    templateFuzz::installReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::RunMessageBoxes boxes;
    const QString text = rt::cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QString path = scratchPath(QStringLiteral("fuzz.kvr"));
    if (!modCompressedString::writeStringToFile(path, text))
        return 0;
    clsTemplateInfo record;
    const QString before = record.writeObject();
    QString refusal;
    if (!record.readFromFile(path, &refusal)) {
        check(!refusal.isEmpty() && record.writeObject() == before);
        return 0;
    }
    // Saved and opened again, it opens; written once more it gives the same
    // text, or (a damaged shape list given names and an order on its first
    // reading, as documents do) it settles one round later.
    const QString once = record.writeObject();
    const QString again = scratchPath(QStringLiteral("again.kvr"));
    check(record.writeToFile(again));
    clsTemplateInfo second;
    check(second.readFromFile(again));
    const QString twice = second.writeObject();
    if (twice == once)
        return 0;
    check(second.writeToFile(again));
    clsTemplateInfo third;
    check(third.readFromFile(again));
    check(third.writeObject() == twice);
    return 0;
}
