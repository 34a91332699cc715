/*
 * Writes, reads and copies the card-swipe screen settings, and supplies the built-in background
 * picture they start with. The full form and the preferences form share writeForm and readForm,
 * where a flag decides whether the picture takes part. The two static functions for the built-in
 * picture keep results per path for the life of the process, each behind its own mutex, and the
 * records share those results.
 */
#include "shell/preferences/clsHalvernGeneralOptions.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "core/container/modCompressionPicture.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "shell/preferences/modOptionsCommon.h"
#include "shell/startup/modProductLabelConstants.h"
#include "texts/modL10.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

// The text serves as the key for the localized prompt, and it equals the initial value of the text
// field in the header.
const QString kPrompt = QStringLiteral("Please swipe your card");

} // namespace

// The picture member receives the two static functions themselves, not a loaded picture; both work
// without a record, so they can be called at any time.
clsHalvernGeneralOptions::clsHalvernGeneralOptions() : m_backgroundScanImage(&getBuiltInScanImage, &getBuiltInScanBlock)
{
}

namespace {

QString builtInScanImagePath()
{
    return modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/")
        + QString::fromLatin1(modProductLabelConstants::kHalvernBackgroundScanImage) + QStringLiteral(".png");
}

} // namespace

modPictureFile::Picture clsHalvernGeneralOptions::getBuiltInScanImage()
{
    const QString path = builtInScanImagePath();
    // Every options record starts with the picture: the shipped file is
    // read once; each record gets its own copy of it.
    static QMutex mutex;
    // A failed load is kept as well, as a null image. A file that is absent at the first request
    // is therefore not looked for again until the process ends.
    static QHash<QString, QImage> read;
    // The lock is held across the load, so two threads asking at once cannot both read the file.
    const QMutexLocker lock(&mutex);
    auto found = read.constFind(path);
    if (found == read.constEnd()) {
        QImage image;
        if (QFileInfo(path).isFile())
            if (const modPictureFile::Picture picture = modPictureFile::loadPictureFile(path))
                image = *picture;
        found = read.insert(path, image);
    }
    // The caller gets a new QImage object over shared pixels; writing to it detaches it and leaves
    // the kept image as it was.
    return found->isNull() ? nullptr : std::make_shared<QImage>(*found);
}

QString clsHalvernGeneralOptions::getBuiltInScanBlock()
{
#ifdef QUILLORY_MADE_SCAN_PICTURE_ITEM
    // The build stored the block its own code writes for the shipped
    // picture, with what it was made from (the picture file's digest and
    // the resolution of a new image): it is taken only while that is so.
    const QString path = builtInScanImagePath();
    static QMutex mutex;
    // An empty text is kept too, so the comparison with the picture file is made once for each
    // path and its outcome stays until the process ends.
    static QHash<QString, QString> made;
    const QMutexLocker lock(&mutex);
    auto found = made.constFind(path);
    if (found == made.constEnd()) {
        const QString item = QStringLiteral(QUILLORY_MADE_SCAN_PICTURE_ITEM);
        QByteArray picture, from, block;
        QString text;
        // Two files are read before anything is decided: the picture itself and the small ".from"
        // file that lies beside the stored block.
        if (modRegularFile::read(path, modPictureFile::kMaxFileBytes, picture) == modRegularFile::Status::Opened
            && modRegularFile::read(item + QStringLiteral(".from"), 1024, from) == modRegularFile::Status::Opened) {
            // The block is read last, and only if the source note matches the picture at hand.
            // When a read fails, the note differs or the block is empty, text stays null and that
            // is what callers get.
            if (from == modCompression::packedPictureSource(picture)
                && modRegularFile::read(item, modPictureFile::kMaxFileBytes, block) == modRegularFile::Status::Opened
                && !block.isEmpty())
                text = QString::fromUtf8(block);
        }
        found = made.insert(path, text);
    }
    return *found;
#else
    return QString();
#endif
}

void clsHalvernGeneralOptions::setBackgroundScanImage(modPictureFile::Picture picture)
{
    m_backgroundScanImage.set(std::move(picture));
}

QString clsHalvernGeneralOptions::getScanScreenText() const
{
    return m_scanScreenText.isEmpty() ? modL10::getLocalizedString(kPrompt) : m_scanScreenText;
}

QString clsHalvernGeneralOptions::writeForm(bool withPicture) const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"CurrentCardholderGroupID", m_currentCardholderGroupID);
    if (withPicture)
        c += m_backgroundScanImage.write(u"BackgroundScanImage");
    c += writeBoolean(u"PreserveAspectRatio", m_preserveAspectRatio);
    c += writeValue(u"ScanScreenBackgroundColor", m_backgroundColor);
    // The getter is used here instead of the field, so an empty text is written as the localized
    // prompt and is an ordinary set text when read back.
    c += writeText(u"ScanScreenText", getScanScreenText());
    c += writeBoolean(u"ShowScanScreenGraphic", m_showScanScreenGraphic);
    return writeElement(getSaveTag(), c);
}

QString clsHalvernGeneralOptions::writeObject() const
{
    return writeForm(true);
}

QString clsHalvernGeneralOptions::writePreferences() const
{
    return writeForm(false);
}

// Values go in through the setters. A number that readLong does not deliver leaves its field
// alone, whereas a missing flag becomes true and a missing prompt becomes empty, which makes
// getScanScreenText fall back to the localized one.
void clsHalvernGeneralOptions::readForm(const QString& buffer, bool withPicture)
{
    using modOptionsCommon::readLong;
    if (const auto v = readLong(buffer, u"CurrentCardholderGroupID"))
        setCurrentCardholderGroupID(*v);
    if (withPicture)
        m_backgroundScanImage.setStored(buffer, u"BackgroundScanImage");
    setPreserveAspectRatioForBGScanImage(modBufferIO::readBoolean(buffer, u"PreserveAspectRatio", true));
    // The default as a number: a colour with the top bit set is negative.
    if (const auto v = readLong(buffer, u"ScanScreenBackgroundColor", kSystemFaceColor))
        setBackgroundColor(*v);
    setScanScreenText(modBufferIO::readText(buffer, u"ScanScreenText"));
    setShowScanScreenGraphic(modBufferIO::readBoolean(buffer, u"ShowScanScreenGraphic", true));
}

bool clsHalvernGeneralOptions::readObject(const QString& buffer)
{
    // This test has to come before readForm, which would otherwise set both flags to true and
    // clear the prompt for an empty buffer.
    if (buffer.isEmpty())
        return false;
    readForm(buffer, true);
    return true;
}

bool clsHalvernGeneralOptions::readPreferences(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    readForm(buffer, false);
    return true;
}

void clsHalvernGeneralOptions::assignObject(const clsHalvernGeneralOptions* other)
{
    if (!other)
        return;
    setCurrentCardholderGroupID(other->getCurrentCardholderGroupID());
    // A picture of its own, so a later change of one record's image does
    // not show in the other (QImage copies share the pixels until written).
    m_backgroundScanImage.assign(other->m_backgroundScanImage);
    setPreserveAspectRatioForBGScanImage(other->getPreserveAspectRatioForBGScanImage());
    setBackgroundColor(other->getBackgroundColor());
    // This too copies the resolved prompt: a source with an empty text hands over the localized
    // wording, not the emptiness.
    setScanScreenText(other->getScanScreenText());
    setShowScanScreenGraphic(other->getShowScanScreenGraphic());
}

bool clsHalvernGeneralOptions::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsHalvernGeneralOptions*>(&other);
    if (!source)
        return false;
    // The pointer selects the other overload, which does the copying; this one only checks the
    // type.
    assignObject(source);
    return true;
}
