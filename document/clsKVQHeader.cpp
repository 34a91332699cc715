/*
 * Reads and writes the block that identifies a document's origin and carries its snapshot picture.
 * The snapshot exists in one of two forms: the undecoded item as read, or a picture. While the
 * item is there it takes precedence and m_snapshot is null; getSnapshot turns it into a picture on
 * demand, and setSnapshot discards it. A document that is opened and saved without a request for
 * its picture thus avoids decoding and encoding it.
 */
#include "document/clsKVQHeader.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "document/modSnapshot.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelCommon.h"

#include <limits>

namespace {

// The item as a whole number within [low, high]; false (field kept) when it
// is outside. A missing item reads 0.
bool readWhole(QStringView buffer, QStringView key, double low, double high, double& out)
{
    // Rounding comes before the range test and ties go to the even number: for BPP, 255.4 becomes
    // 255 and is taken, while 255.5 becomes 256 and is refused. NaN fails the test below as well.
    const double v = rt::roundHalfEven(modBufferIO::readValue(buffer, key));
    if (!(v >= low && v <= high))
        return false;
    out = v;
    return true;
}

} // namespace

// The screen depth is clamped before it is narrowed to 8 bits, since 256 would otherwise wrap to
// 0.
clsKVQHeader::clsKVQHeader()
    : m_product(modProductLabelCommon::getProgramName()),
      m_version(QString::number(modProductBuildCommon::getMajorVersion())),
      m_bitsPerPixel(static_cast<uint8_t>(qBound(0, modColor::getScreenBitsPerPixel(), 255))),
      m_maskColor(static_cast<int32_t>(modColor::reservedColor)),
      m_platform(QString::fromLatin1(kPlatformFamily))
{
}

QString clsKVQHeader::writeObject() const
{
    using namespace modBufferIO;
    QString s;
    s += writeText(u"PRODUCT", m_product);
    s += writeText(u"VERSION", m_version);
    s += writeText(u"EDITION", m_edition);
    s += writeValue(u"BPP", static_cast<int32_t>(m_bitsPerPixel));
    s += writeValue(u"MASKCOLOR", m_maskColor);
    s += writeText(u"OS", m_platform);
    // An undecoded item goes out with the inner text it came in with; only a picture has to be
    // encoded.
    s += m_snapshotItem.isEmpty() ? writePicture(u"SNAPSHOT", m_snapshot) : snapshotItem();
    return writeElement(getSaveTag(), s);
}

modPictureFile::Picture clsKVQHeader::getSnapshot() const
{
    if (!m_snapshotItem.isEmpty()) {
        m_snapshot = modBufferIO::readPicture(snapshotItem(), u"SNAPSHOT");
        // Dropping the item makes this a single decode: later calls return the picture, and
        // writeObject encodes it from then on. The method is const but changes both mutable
        // fields.
        m_snapshotItem = modBufferIO::KeptText();
        rt::clearError();
    }
    return m_snapshot;
}

void clsKVQHeader::setSnapshot(modPictureFile::Picture picture)
{
    m_snapshot = std::move(picture);
    // A leftover item would win over the new picture in both getSnapshot and writeObject.
    m_snapshotItem = modBufferIO::KeptText();
}

QString clsKVQHeader::snapshotItem() const
{
    QString item;
    // Only the inner text is kept, so the tags are put back around it for the picture reader and
    // for writing.
    modBufferIO::appendOpenTag(item, u"SNAPSHOT");
    m_snapshotItem.appendTo(item);
    modBufferIO::appendCloseTag(item, u"SNAPSHOT");
    return item;
}

bool clsKVQHeader::readObject(const QString& buffer) { return readObjectView(buffer); }

bool clsKVQHeader::readObjectView(QStringView buffer)
{
    using namespace modBufferIO;
    m_product = readText(buffer, u"PRODUCT");
    m_version = readText(buffer, u"VERSION");
    m_edition = readText(buffer, u"EDITION");
    double v = 0;
    if (readWhole(buffer, u"BPP", 0, 255, v))
        m_bitsPerPixel = static_cast<uint8_t>(v);
    if (readWhole(buffer, u"MASKCOLOR", std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::max(), v))
        m_maskColor = static_cast<int32_t>(v);
    m_platform = readText(buffer, u"OS");
    // Only the SNAPSHOT item counts: the picture reader would otherwise take
    // the whole header for a bare picture block.
    const auto item = elementView(buffer, u"SNAPSHOT");
    // The picture of an earlier read must go even when this text has no snapshot. An item of
    // nothing but white space counts as none.
    m_snapshot = nullptr;
    m_snapshotItem = (item && !item->trimmed().isEmpty()) ? keepText(*item, false) : KeptText();
    rt::clearError();
    return true;
}

bool clsKVQHeader::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsKVQHeader*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    m_product = o->m_product;
    m_version = o->m_version;
    m_edition = o->m_edition;
    m_bitsPerPixel = o->m_bitsPerPixel;
    m_maskColor = o->m_maskColor;
    m_platform = o->m_platform;
    // Both forms are copied, so a copy of an undecoded header can still decode the snapshot by
    // itself.
    m_snapshot = o->m_snapshot;
    m_snapshotItem = o->m_snapshotItem;
    return true;
}

void clsKVQHeader::updateSnapshot(const clsDocument& document)
{
    if (!modSnapshot::isDesignDrawingRegistered())
        return;
    setSnapshot(modSnapshot::getSnapshotFromDocument(document));
}
