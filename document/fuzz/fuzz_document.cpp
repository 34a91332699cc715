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
