#include "print/printers/modPlainPages.h"

#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsText.h"
#include "objects/text/clsTextField.h"
#include "platform/gdi/gdiFont.h"
#include "platform/gdi/gdiPdfPages.h"
#include "platform/rtf/rtfReader.h"

#include <QFont>
#include <QHash>
#include <QRawFont>

namespace modPlainPages {

namespace {

// Whether the writer embeds the font of that face and style (a font it
// would draw as outlines leaves the text unreadable as text); kept per face.
bool fontFits(const QString& face, bool bold, bool italic)
{
    thread_local QHash<QString, bool> known;
    const QString key = face + QLatin1Char('/') + QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-');
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QFont font(gdi::mapFaceName(face));
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(100);
    const bool fits = gdi::PdfPages::embeds(QRawFont::fromFont(font));
    known.insert(key, fits);
    return fits;
}

// Whether every font of the text field's rich text is one the writer embeds.
bool textFits(const clsObject& object)
{
    const auto field = std::dynamic_pointer_cast<clsTextField>(object.getObjectData());
    if (!field)
        return false;
    const rtf::ReadResult read = rtf::read(field->getTextProperties().getTextRTF());
    if (!read.ok())
        return fontFits(field->getTextProperties().getFontName(), false, false);
    for (const rtf::Paragraph& paragraph : read.document.paragraphs) {
        for (const rtf::Run& run : paragraph.runs)
            if (!fontFits(run.format.fontName, run.format.bold, run.format.italic))
                return false;
        if (!fontFits(paragraph.endFormat.fontName, paragraph.endFormat.bold, paragraph.endFormat.italic))
            return false;
    }
    return true;
}

bool objectFits(const clsObject& object)
{
    switch (object.getObjectType()) {
    case infDesignObject::otTextField:
        if (!textFits(object))
            return false;
        break;
    case infDesignObject::otBarcode: {
        // The human-readable text's font.
        const QVariant face = object.getProperty(infDesignObject::pidFontName);
        if (face.isValid() && !face.toString().isEmpty() && !fontFits(face.toString(), false, false))
            return false;
        break;
    }
    case infDesignObject::otBarcode2d:
        break;
    case infDesignObject::otImage:
    case infDesignObject::otDBImage:
    case infDesignObject::otUserImage:
        // A picture with a colour made transparent is drawn through a mask.
        if (object.getProperty(infDesignObject::pidMaskApplied).toBool())
            return false;
        break;
    default: return false;
    }
    const QVariant gradient = object.getProperty(infDesignObject::pidGradientFill);
    return !gradient.isValid() || !gradient.toBool();
}

} // namespace

bool drawsWhole(const clsDocument& document)
{
    const auto designs = clsCollDesigns::ofDocument(document);
    if (!designs)
        return false;
    for (int32_t d = 1; d <= designs->getNumberOfDesigns(); ++d) {
        const auto design = designs->getDesign(d);
        if (!design)
            return false;
        for (const DesignSide side : {DesignSide::front, DesignSide::back}) {
            const auto layers = design->getLayers(side);
            if (!layers)
                continue;
            for (int32_t l = 1; l <= layers->getNumberOfLayers(); ++l) {
                const auto layer = layers->getLayerItem(l);
                const auto objects = layer ? layer->getObjects() : nullptr;
                if (!objects)
                    continue;
                for (int32_t o = 1; o <= objects->getNumberOfObjects(); ++o) {
                    const auto object = objects->getObjectItem(o);
                    if (!object || !objectFits(*object))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace modPlainPages
