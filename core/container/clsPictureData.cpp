#include "core/container/clsPictureData.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/container/modCompression.h"
#include "core/container/modCompressionPicture.h"
#include "core/taggedtext/modDamageReports.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using modPictureFile::Fault;

void report(const QString& location, Fault fault)
{
    if (!location.endsWith(u"writeObject")) {
        modDamageReports::noteDamage();
        if (modDamageReports::isQuiet())
            return;
    }
    // What is wrong with the picture is the whole message.
    if (fault == Fault::TooLarge)
        modCLShare::reportDamage(modL10::getLocalizedString(
            QStringLiteral("The picture is larger than {%s} by {%s} pixels or {%s} pixels in all."),
            {modPictureFile::kMaxSide, modPictureFile::kMaxSide, static_cast<qlonglong>(modPictureFile::kMaxPixels)}));
    else if (location.endsWith(u"writeObject"))
        modCLShare::reportDamage(modL10::getLocalizedString(QStringLiteral("The picture cannot be written.")));
    else
        modCLShare::reportDamage(
            modL10::getLocalizedString(QStringLiteral("The picture data is damaged and cannot be read.")));
}

// The earlier writer left a "&LT;" or "&GT;" that occurred in the data as
// it was, while its reader turned such sequences, in any case, into "<" and
// ">"; the stated size then disagrees with the unescaped data. It wrote its
// entities in upper case, so a sequence with a lower-case letter is the
// data's own; among the upper-case ones, each choice that fits the stated
// size is tried and the one whose zlib stream inflates (its checksum holds)
// wins. Tries are capped: a block needing more is damaged.
constexpr int kMaxRecoveryTries = 1024;

bool recoverAmbiguous(QStringView raw, int32_t compressedSize, int32_t fileSize,
                      modPictureFile::Picture& picture, Fault& fault)
{
    struct Entity {
        qsizetype at;
        bool own; // certainly the data's own four characters
    };
    std::vector<Entity> found;
    std::vector<size_t> ambiguous;
    for (qsizetype i = raw.indexOf(u'&'); i >= 0; i = raw.indexOf(u'&', i + 1)) {
        const QStringView s = raw.sliced(i);
        if (s.startsWith(u"&LT;") || s.startsWith(u"&GT;")) {
            ambiguous.push_back(found.size());
            found.push_back({i, false});
        } else if (s.startsWith(u"&LT;", Qt::CaseInsensitive)
                   || s.startsWith(u"&GT;", Qt::CaseInsensitive)) {
            found.push_back({i, true});
        }
    }
    const auto own = static_cast<qsizetype>(found.size() - ambiguous.size());
    const qsizetype extra = compressedSize - (raw.size() - 3 * static_cast<qsizetype>(found.size()));
    if (found.empty() || extra < 3 * own || extra % 3 != 0
        || extra / 3 > static_cast<qsizetype>(found.size()))
        return false;
    const auto literal = static_cast<std::ptrdiff_t>(extra / 3 - own);
    std::vector<bool> keep(ambiguous.size(), false);
    std::fill(keep.end() - literal, keep.end(), true);
    int tries = 0;
    do {
        if (++tries > kMaxRecoveryTries)
            return false;
        for (size_t k = 0; k < ambiguous.size(); ++k)
            found[ambiguous[k]].own = keep[k];
        QString d;
        d.reserve(compressedSize);
        qsizetype from = 0;
        for (const Entity& e : found) {
            d += raw.sliced(from, e.at - from);
            if (e.own)
                d += raw.sliced(e.at, 4);
            else
                d += (raw[e.at + 1].toUpper() == u'L') ? u'<' : u'>';
            from = e.at + 4;
        }
        d += raw.sliced(from);
        QByteArray file;
        if (d.size() == compressedSize
            && modCompression::uncompressBytes(file, fileSize, rt::cp1252::encode(d))) {
            picture = modPictureFile::loadPictureBytes(file, &fault);
            return picture != nullptr || fault == Fault::TooLarge;
        }
    } while (std::next_permutation(keep.begin(), keep.end()));
    return false;
}

// Only blocks of the oldest form hold "<#" tags. Escaped picture data
// holds no "<", so looking for one is a fast character scan that skips
// the data, where a search for the pair (or three replacements) would walk
// every character of megabytes of picture.
bool holdsPoundTag(const QString& buffer)
{
    for (qsizetype i = buffer.indexOf(u'<'); i >= 0; i = buffer.indexOf(u'<', i + 1))
        if (i + 1 < buffer.size() && buffer[i + 1] == u'#')
            return true;
    return false;
}

} // namespace

bool clsPictureData::writeBlock(QString& block) const
{
    block.clear();
    if (!modPictureFile::isValidPicture(m_picture))
        return true;
    QByteArray compressed;
    int32_t fileSize = 0;
    Fault fault = Fault::None;
    try {
        if (!modCompression::pictureToCompressedBytes(compressed, m_picture, fileSize, &fault)) {
            report(QStringLiteral("clsPictureData.writeObject"), fault);
            return false;
        }
        const QString data = rt::cp1252::decode(compressed);
        block = modBufferIO::writeElement(
            getSaveTag(), modBufferIO::writeValue(u"PicOriginalSize", fileSize)
                              + modBufferIO::writeValue(u"PicCompressedSize",
                                                        static_cast<int32_t>(compressed.size()))
                              + modBufferIO::writeText(u"PicCompressedData", data));
        return true;
    } catch (const std::exception&) {
        block.clear();
        report(QStringLiteral("clsPictureData.writeObject"), Fault::NotWritable);
        return false;
    }
}

QString clsPictureData::writeObject() const
{
    QString block;
    writeBlock(block);
    return block;
}

QString clsPictureData::replacePoundTags(const QString& buffer)
{
    QString b = modBufferIO::convertPoundTags(buffer, u"PICOS", u"PicOriginalSize");
    b = modBufferIO::convertPoundTags(b, u"PICCS", u"PicCompressedSize");
    return modBufferIO::convertPoundTags(b, u"PICDT", u"PicCompressedData");
}

bool clsPictureData::readObject(const QString& buffer)
{
    if (buffer.isEmpty()) {
        m_picture = nullptr;
        return false;
    }
    try {
        const QString converted = modBufferIO::isElementPresent(buffer, getSaveTag()) || !holdsPoundTag(buffer)
                                      ? QString()
                                      : replacePoundTags(buffer);
        const QStringView b = converted.isNull() ? QStringView(buffer) : QStringView(converted);
        const int32_t fileSize = rt::roundToInt32(modBufferIO::readValue(b, u"PicOriginalSize"));
        const int32_t compressedSize = rt::roundToInt32(modBufferIO::readValue(b, u"PicCompressedSize"));
        const QStringView raw = modBufferIO::elementView(b, u"PicCompressedData").value_or(QStringView());
        if (compressedSize == 0 && raw.isEmpty())
            return false; // no picture stored

        modPictureFile::Picture picture;
        Fault fault = Fault::Undecodable;
        const QString d = modBufferIO::unescapeText(raw);
        bool fits = false;
        QByteArray c;
        if (d.size() == compressedSize)
            c = rt::cp1252::encode(d, &fits);
        if (fits) {
            modCompression::compressedBytesToPicture(picture, fileSize, c, &fault);
        } else if (!recoverAmbiguous(raw, compressedSize, fileSize, picture, fault)) {
            fault = Fault::Undecodable;
        }
        if (!picture) {
            m_picture = nullptr;
            report(QStringLiteral("clsPictureData.readObject"), fault);
            return false;
        }
        m_picture = std::move(picture);
        m_originalSize = fileSize;
        m_compressedSize = compressedSize;
        return true;
    } catch (const std::exception&) {
        m_picture = nullptr;
        report(QStringLiteral("clsPictureData.readObject"), Fault::Undecodable);
        return false;
    }
}

bool clsPictureData::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsPictureData*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    m_picture = o->m_picture ? std::make_shared<QImage>(o->m_picture->copy()) : nullptr;
    m_originalSize = o->m_originalSize;
    m_compressedSize = o->m_compressedSize;
    return true;
}
