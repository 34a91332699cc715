#include "objects/images/clsDBImage.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDOSession.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPrintJobState.h"
#include "graphics/modGraphics.h"
#include "objects/images/clsFieldValue.h"
#include "graphics/modPdfOriginalJpegs.h"
#include "objects/images/modDBPicture.h"
#include "objects/images/modDBRTF.h"
#include "objects/images/modImageTone.h"
#include "core/helpers/modMeasurements.h"
#include "objects/images/modPicturePaths.h"
#include "objects/shapes/modShapeSupport.h"
#include "texts/modServices.h"

#include <cstdlib>
#include <optional>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int32_t kBlack = 0;

// The device pixels the picture of this box is drawn at, each way, as the
// picture stands before it is turned: a photo need not be decoded larger.
// Empty (decode whole) without a device, or for a thermal printer, which
// works the picture at its own resolution.
QSize drawnPixels(const clsDrawContext& context, const clsImage& image)
{
    if (context.isThermalPrinter())
        return QSize();
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return QSize();
    const auto box = image.getBoundingBox();
    const int w = std::abs(modMeasurements::getPixelX(target.get(), box->getX() + box->getWidth())
                           - modMeasurements::getPixelX(target.get(), box->getX()));
    const int h = std::abs(modMeasurements::getPixelY(target.get(), box->getY() + box->getHeight())
                           - modMeasurements::getPixelY(target.get(), box->getY()));
    if (w < 1 || h < 1)
        return QSize();
    return modImageTone::quadrantIndex(image.getAngle()) % 2 != 0 ? QSize(h, w) : QSize(w, h);
}
// Whether the picture of this box is drawn whole and unturned into a PDF,
// as its file shows it: nothing but the file is needed for it. A tiny box
// (a picture reduced on the way) is not.
bool drawnWholeIntoPdf(const clsDrawContext& context, const clsImage& image)
{
    if (context.isThermalPrinter() || modImageTone::quadrantIndex(image.getAngle()) != 0)
        return false;
    if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPictureBox)
        return false;
    const auto target = modShapeSupport::deviceOf(context);
    if (!target || !target->hdc()->isActive() || !modPdfOriginalJpegs::paintsPdf(target->hdc()->painter()))
        return false;
    const auto box = image.getBoundingBox();
    return std::abs(box->getWidth()) >= 100 && std::abs(box->getHeight()) >= 100;
}
} // namespace

clsDBImage::clsDBImage() : m_image(std::make_shared<clsImage>())
{
    m_image->setWidth(1000);
    m_image->setHeight(1000);
}

QString clsDBImage::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(),
                                     m_image->writeObject() + kCrLf + modBufferIO::writeText(u"DBText", m_dbText));
}

bool clsDBImage::readObject(const QString& original)
{
    m_image->readObject(modBufferIO::getElementWithTags(original, m_image->getSaveTag()).toString());
    QString buffer = original;
    if (!modBufferIO::isElementPresent(buffer, getSaveTag()))
        buffer = modBufferIO::convertPoundTags(buffer, u"DBF", u"FieldName");
    m_dbText = modBufferIO::readText(buffer, u"DBText");
    const QString field = modBufferIO::readText(buffer, u"FieldName");
    if (!field.isEmpty())
        m_dbText = QStringLiteral("<<") + field + QStringLiteral(">>");
    return !original.isEmpty();
}

bool clsDBImage::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsDBImage*>(&other);
    if (!source)
        return false;
    if (source != this) {
        setImageProperties(*source->m_image);
        m_dbText = source->m_dbText;
    }
    return true;
}

void clsDBImage::setImageProperties(clsImage& image)
{
    image.setSourceEditable(false);
    m_image->assignObject(image);
}

bool clsDBImage::isLinkedWithDB(const clsZDOSession* session) const
{
    const ZDOXColumnListPtr columns = modDBRTF::sessionColumns(session);
    return modDBRTF::containsExistingDBField(m_dbText, columns.get());
}

bool clsDBImage::containsDBField(const QString& fieldName) const { return modDBRTF::containsDBField(m_dbText, fieldName); }

bool clsDBImage::containsAnyDBField() const { return modDBRTF::containsAnyDBField(m_dbText); }

PicturePtr clsDBImage::getRecordPicture(const clsDrawContext& context) const
{
    const QStringList names = modDBRTF::getTaggedFieldNames(m_dbText);
    if (names.isEmpty())
        return nullptr;
    const auto records = context.getDataSet().getRecords();
    if (!records || !records->isPointingToValidRecord())
        return nullptr;
    clsFieldValue value;
    const auto first = records->getCurrentColumn(names.first());
    if (first && first->binary) {
        // A photo that comes back on many labels of a job is decoded once and
        // drawn as the same picture, so the printer (a PDF) takes it once.
        // Each photo is decoded at the size it is drawn at, no larger.
        const QVariant stored = modDBPicture::getPictureColumnValue(*first, &context);
        const QByteArray file = stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : QByteArray();
        const QSize cover = drawnPixels(context, *m_image);
        const auto job = context.getPrintContext().getJobState();
        // Kept by the file's bytes (shared, not copied) and the size drawn:
        // the same photo in a larger box of the same job is decoded for
        // that box.
        std::optional<clsPrintJobState::PictureKey> key;
        if (job && !file.isEmpty()) {
            key.emplace(file, cover);
            if (PicturePtr kept = job->findPicture(*key))
                return kept;
        }
        // A JPEG that encoding again at the drawn size would gain little on
        // goes into a PDF as its own file: drawn whole and unturned into a
        // PDF it is not decoded at all.
        PicturePtr picture;
        modPdfOriginalJpegs::JpegInfo info;
        if (!file.isEmpty()) {
            info = modPdfOriginalJpegs::jpegInfo(file);
            if (info.isValid() && !modPdfOriginalJpegs::worthKeeping(file.size(), info.size, cover))
                info = {};
        }
        if (info.isValid() && drawnWholeIntoPdf(context, *m_image))
            picture = modPdfOriginalJpegs::originalOnly(file, info);
        if (!picture) {
            value.setValue(stored);
            picture = value.generatePicture(cover);
            if (picture && info.isValid())
                picture->setOriginalJpeg(file);
        }
        if (key)
            job->keepPicture(*key, picture);
        return picture;
    } else {
        value.setValue(modPicturePaths::readRecordPicture(m_dbText, [&](const QString& name) -> std::optional<QString> {
            const auto column = records->getCurrentColumn(name);
            if (!column)
                return std::nullopt;
            return column->value.toString();
        }, &context));
    }
    return value.generatePicture(drawnPixels(context, *m_image));
}

void clsDBImage::draw(clsDrawContext& context)
{
    if (context.getDrawMode() == clsDrawContext::dmDesign) {
        if (const auto target = modShapeSupport::deviceOf(context)) {
            const auto box = getBoundingBox();
            modGraphics::kvqDrawTokenBox(target.get(), box.get(), m_image->getAngle(),
                                         modDBRTF::getShortText(m_dbText), kBlack, true);
            m_image->drawBorder(context, *box);
        }
        return;
    }
    m_image->setOriginalImage(getRecordPicture(context));
    m_image->draw(context);
    m_image->setOriginalImage(nullptr);
}

void clsDBImage::drawThumbnailPicture(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return;
    target->hdc()->textOut(static_cast<int32_t>(target->currentX()), static_cast<int32_t>(target->currentY()),
                           modDBRTF::getShortText(m_dbText));
}
