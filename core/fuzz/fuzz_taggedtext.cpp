// Feeds arbitrary text to the tagged-text readers. The first byte gives the
// length of a key made of letters and digits from the next bytes; the rest
// is the buffer, one character per byte (Windows-1252). Beyond the
// sanitizers it checks that escaping reads back, that every section found
// lies inside the buffer, and that what the structured readers return
// writes and reads back the same.
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "platform/runtime/rtCodePage.h"
#include "testsupport/fuzzMessageBoxes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

QString keyFrom(const uint8_t* data, size_t size)
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString key;
    for (size_t i = 0; i < size; ++i)
        key += QChar(kChars[data[i] % (sizeof(kChars) - 1)]);
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::RunMessageBoxes boxes;
    if (size == 0)
        return 0;
    const size_t keyLength = std::min<size_t>(data[0] % 12 + 1, size - 1);
    const QString key = keyFrom(data + 1, keyLength);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1 + keyLength),
                           static_cast<qsizetype>(size - 1 - keyLength));
    const QString buffer = rt::cp1252::decode(bytes);

    check(modBufferIO::unescapeText(modBufferIO::escapeText(buffer)) == buffer);
    (void)modBufferIO::unescapeText(buffer);
    (void)modBufferIO::readValue(buffer, key);
    (void)modBufferIO::readValue(buffer, key, QStringLiteral("7"));
    (void)modBufferIO::readBoolean(buffer, key, true);
    (void)modBufferIO::readDate(buffer, key);
    (void)modBufferIO::getElementWithTags(buffer, key);

    const QString text = modBufferIO::readText(buffer, key);
    check(modBufferIO::readText(modBufferIO::writeText(key, text), key) == text);

    const QVariant element = modBufferIO::readElement(buffer, key);
    check(element.isValid() == modBufferIO::isElementPresent(buffer, key));
    if (element.isValid())
        check(buffer.contains(element.toString()));

    int32_t open = 0, close = 0;
    if (modBufferIO::findElementBounds(buffer, 1, modBufferIO::getOpenTag(key),
                                       modBufferIO::getCloseTag(key), open, close))
        check(open >= 1 && close > open && close <= buffer.size());

    const auto sections = modBufferIO::ReadSectionsBetween(buffer, key);
    qsizetype total = 0;
    for (const QString& s : sections)
        total += s.size();
    check(total <= buffer.size());

    const auto collection = modBufferIO::readCollection(buffer, key);
    const auto again = modBufferIO::readCollection(modBufferIO::writeCollection(key, &collection), key);
    check(again.count() == collection.count());
    for (int i = 1; i <= collection.count(); ++i)
        check(again.item(i) == collection.item(i));

    const modBufferIO::TextArray array = modBufferIO::readArray(buffer, key);
    check(modBufferIO::readArray(modBufferIO::writeArray(key, array), key) == array);

    const QVariant block = modBufferIO::readSizedBlock(buffer, key);
    if (block.isValid())
        check(block.toString().size() <= buffer.size());

    (void)modBufferIO::convertOldDocumentBuffer(buffer);
    (void)modBufferIO::ReadR5BoundsBetween(buffer, key);
    int32_t a = 0, b = 0, c = 0, d = 0;
    (void)modBufferIO::ReadR5LineBetween(buffer, key, a, b, c, d);
    return 0;
}
