// Feeds arbitrary text to the document reader (header, page and document
// settings, designs, sides, layers, objects and groups, opaque members, the
// pictures they carry and the old-release layouts), starting from a
// realistic document with every block kind (fuzz_document/): one design
// with both sides and their layers, and the object kinds (a group holding a
// rectangle and a line, a picture, a text field), small enough that a run
// takes milliseconds under the sanitizers. Beyond the sanitizers it checks
// that reading the bytes as a file opens (packed data left in the bytes)
// gives the document the whole text gives (also with a block of filler
// added, so large that the bytes are given back while they are widened),
// that a list made long enough to be read a run of items at a time (its
// tags let go of by the index meanwhile) reads as it reads with them kept,
// and that a document read once settles: written, read and written again,
// it gives the same text; and that its blocks' items searched for one by
// one read the same document.
#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/clsDocument.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "graphics/modGraphicsClasses.h"
#include "platform/runtime/rtCodePage.h"
#include "testsupport/fuzzMessageBoxes.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    // Every write renews the header's snapshot by drawing the design; under
    // the sanitizers that drawing took nearly all of each run. The reader is
    // what is fuzzed here: with drawing off a write keeps the snapshot read.
    modSnapshot::setDesignDrawing(false);
    return 0;
}

namespace {

// A password or server key an older file holds enciphered is read as a new
// digest with a salt of its own at each reading, so two readings of one
// text write different digests of the same secret: those are blanked
// before two written documents are compared.
QString withoutSaltedDigests(QString text)
{
    static const QRegularExpression digest(QStringLiteral("<(PasswordDigest|ServerKeyDigest)>[^<]*</\\1>"));
    return text.replace(digest, QStringLiteral("<\\1></\\1>"));
}

// The text with a block of filler before its end, large enough that bytes
// given alone are given back to the system while they are widened; null
// when the text holds no picture data left in the bytes or no end. One
// text in four, told by its hash, is padded: a padded run takes several
// times an ordinary one.
QByteArray padded(const QByteArray& bytes)
{
    const qsizetype end = bytes.lastIndexOf("</Document>");
    if (end < 0 || qHash(bytes) % 4 != 0 || !modBufferIO::HeldOutText::make(bytes))
        return QByteArray();
    const qsizetype n = modBufferIO::HeldOutText::kMinReleasedBytes;
    QByteArray out = bytes.left(end);
    out += "<BlockName>Padding</BlockName><BlockSize>" + QByteArray::number(n) + "</BlockSize><Block>";
    out += QByteArray(n, 'x');
    out += "</Block>\r\n" + bytes.mid(end);
    return out;
}

// The text with one item of one of its lists (which one told by the
// text's hash) repeated until the list holds so many that it is read a run
// of items at a time, its stated count and the stated size of the block
// around it raised alike; null when the text holds no list with an item.
// Such a list's tags are let go of by the index while its items are read,
// and the searches that reach there afterwards walk the text.
QString withLongList(const QString& text)
{
    constexpr int kCopies = 72;
    // The lists whose first item follows their count.
    QList<qsizetype> counts;
    for (qsizetype at = text.indexOf(u"<NumberOfItems>"); at >= 0; at = text.indexOf(u"<NumberOfItems>", at + 1)) {
        const qsizetype end = text.indexOf(u"</NumberOfItems>", at);
        if (end >= 0 && QStringView(text).sliced(end + 16).trimmed().startsWith(u"<Item>"))
            counts << at + 15;
    }
    if (counts.isEmpty())
        return QString();
    const qsizetype countAt = counts[qsizetype(qHash(text) % size_t(counts.size()))];
    const qsizetype countEnd = text.indexOf(u"</NumberOfItems>", countAt);
    const qsizetype itemAt = text.indexOf(u"<Item>", countEnd);
    int32_t open = 0;
    int32_t close = 0;
    modBufferIO::findElementBounds(text, static_cast<int32_t>(itemAt + 1), u"<Item>", u"</Item>", open, close);
    bool ok = false;
    const qlonglong count = text.sliced(countAt, countEnd - countAt).toLongLong(&ok);
    if (open == 0 || close == 0 || !ok)
        return QString();
    const qsizetype itemEnd = close - 1 + 7;
    const QString copies = (text.sliced(open - 1, itemEnd - (open - 1)) + u"\r\n"_qs).repeated(kCopies);
    const QString newCount = QString::number(count + kCopies);
    const qsizetype added = copies.size() + newCount.size() - (countEnd - countAt);
    // The sized block holding the list, whose size grows alike.
    qsizetype sizeAt = -1;
    qsizetype sizeEnd = -1;
    qlonglong size = 0;
    for (qsizetype at = text.indexOf(u"<BlockSize>"); at >= 0 && at < countAt; at = text.indexOf(u"<BlockSize>", at + 1)) {
        const qsizetype end = text.indexOf(u"</BlockSize><Block>", at);
        const qlonglong stated = end < 0 ? -1 : text.sliced(at + 11, end - at - 11).toLongLong(&ok);
        if (ok && end + 19 <= countAt && itemEnd <= end + 19 + stated)
            sizeAt = at + 11, sizeEnd = end, size = stated;
    }
    // Changed from the back, so each place found stays where it was.
    QString out = text;
    out.insert(itemEnd, copies);
    out.replace(countAt, countEnd - countAt, newCount);
    if (sizeAt >= 0)
        out.replace(sizeAt, sizeEnd - sizeAt, QString::number(size + added));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::RunMessageBoxes boxes;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    clsDocument first;
    const bool read = first.readObject(rt::cp1252::decode(bytes));
    // A file opens from its bytes, its photos' and snapshot's packed data
    // left where they lie: that reading gives what the whole text gives.
    // So does a reading of bytes given alone, as a file's open gives them,
    // which lets go of all but what holds the pictures' data.
    clsDocument fromBytes;
    clsDocument fromBytesAlone;
    if (fromBytes.readWindows1252(bytes) != read ||
        fromBytesAlone.readWindows1252(QByteArray(bytes.constData(), bytes.size())) != read)
        std::abort();
    if (!read)
        return 0;
    const QString once = first.writeObject();
    if (withoutSaltedDigests(fromBytes.writeObject()) != withoutSaltedDigests(once) ||
        withoutSaltedDigests(fromBytesAlone.writeObject()) != withoutSaltedDigests(once))
        std::abort();
    // A large text given alone is widened a slice at a time, its bytes
    // given back as they are walked: it reads as its whole text reads.
    if (const QByteArray large = padded(bytes); !large.isNull()) {
        clsDocument whole;
        clsDocument alone;
        const bool wholeRead = whole.readObject(rt::cp1252::decode(large));
        if (alone.readWindows1252(QByteArray(large.constData(), large.size())) != wholeRead ||
            (wholeRead && withoutSaltedDigests(alone.writeObject()) != withoutSaltedDigests(whole.writeObject())))
            std::abort();
    }
    // A long list, whose tags the index lets go of while its items are
    // read, reads as it reads with every tag kept.
    if (const QString longer = withLongList(once); !longer.isNull()) {
        clsDocument kept;
        bool keptRead = false;
        {
            const modBufferIO::AllTagsKeptScope allKept;
            keptRead = kept.readObject(longer);
        }
        clsDocument forgetting;
        clsDocument forgettingBytes;
        bool fits = false;
        const QByteArray longerBytes = rt::cp1252::encode(longer, &fits);
        if (forgetting.readObject(longer) != keptRead ||
            (fits && forgettingBytes.readWindows1252(QByteArray(longerBytes.constData(), longerBytes.size())) != keptRead))
            std::abort();
        const QString reference = withoutSaltedDigests(kept.writeObject());
        if (keptRead && (withoutSaltedDigests(forgetting.writeObject()) != reference ||
                         (fits && withoutSaltedDigests(forgettingBytes.writeObject()) != reference)))
            std::abort();
    }
    {
        // Each block's items searched for one by one, where the readers
        // take them from one walk over its tags, read the same document.
        const clsBlockSearchScope searched;
        clsDocument bySearch;
        if (!bySearch.readObject(rt::cp1252::decode(bytes)) ||
            withoutSaltedDigests(bySearch.writeObject()) != withoutSaltedDigests(once))
            std::abort();
    }
    clsDocument second;
    second.readObject(once);
    const QString settled = second.writeObject();
    // Read and written again it gave the same text: reading that text once
    // more gives the same document, so it has settled.
    if (withoutSaltedDigests(settled) == withoutSaltedDigests(once))
        return 0;
    clsDocument third;
    third.readObject(settled);
    if (withoutSaltedDigests(third.writeObject()) != withoutSaltedDigests(settled))
        std::abort();
    return 0;
}
