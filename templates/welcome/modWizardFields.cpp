/*
 * Turns two lists of column names into objects on the current front layer. Both lists pass through
 * the same cleaning, so tags, registered fields and images agree on the names. The text columns
 * become one field whose composite text and RTF carry the same string; the image columns share out
 * the page height. Each finished object is wrapped in a clsObject and added to the layer's
 * collection.
 */
#include "templates/welcome/modWizardFields.h"

#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfDocument.h"
#include "platform/rtf/rtfWriter.h"

#include <algorithm>

namespace modWizardFields {
namespace {

// Sizes in thousandths of an inch.
constexpr int32_t kMargin = 60;
constexpr int32_t kLineHeight = 160;
constexpr int32_t kImageWidth = 800;
constexpr int32_t kImageHeight = 1000;

// Trims before both tests, so names that differ only in outer blanks count as one and the first
// keeps its place; case still matters. " Name ", "", "Name", "name" gives "Name", "name".
QStringList nonEmpty(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        if (!n.trimmed().isEmpty() && !out.contains(n.trimmed()))
            out << n.trimmed();
    return out;
}

// The type has to match the class behind data, which arrives here only as its base.
void add(clsCollObj& objects, int32_t type, const infDesignObject& data)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, &data);
    objects.addObject(object);
}

} // namespace

QString getFieldText(const QStringList& columns)
{
    QStringList tags;
    for (const QString& name : nonEmpty(columns))
        tags << QStringLiteral("<<") + name + QStringLiteral(">>");
    return tags.join(QStringLiteral("\r\n"));
}

void addFieldObjects(clsDocument& document, const QStringList& textColumns, const QStringList& imageColumns)
{
    const auto designs = clsCollDesigns::ofDocument(document);
    const auto design = designs ? designs->getCurrentDesign() : nullptr;
    const auto front = design ? design->getFrontLayers() : nullptr;
    const auto layer = front ? front->getCurrentLayer() : nullptr;
    const auto objects = layer ? layer->getObjects() : nullptr;
    // A document without a design, front layers, a current layer or its objects is left unchanged.
    if (!objects)
        return;
    const auto pageSettings = document.getPageSettings();
    const auto width = int32_t(pageSettings->getDocumentWidth());
    const auto height = int32_t(pageSettings->getDocumentHeight());

    const QStringList texts = nonEmpty(textColumns);
    if (!texts.isEmpty()) {
        clsTextField field;
        const QString text = getFieldText(texts);
        field.getCompositeField().setCompositeText(text);
        for (const QString& name : texts) {
            auto column = std::make_shared<clsVFDatabase>();
            column->setFieldName(name);
            // Registered under the same trimmed name that stands between << and >> in the text, so
            // tag and field match.
            field.getCompositeField().getVFList()->addVariableField(name, column);
        }
        rtf::CharFormat font;
        font.fontName = QStringLiteral("Arial");
        font.points = 8;
        clsText& properties = field.getTextProperties();
        properties.setTextRTF(rtf::write(rtf::Document::fromPlainText(text, font)));
        // Half the page, but at least 500: a width of 4000 gives 2000, one of 800 gives 500. Three
        // columns make the box 480 high.
        const int32_t boxWidth = std::max(width / 2, 500);
        const int32_t boxHeight = kLineHeight * int32_t(texts.size());
        properties.getTextBoxProperties().setBoxWidth(boxWidth);
        properties.getTextBoxProperties().setBoxHeight(boxHeight);
        properties.setCoordinates(0, kMargin, boxWidth, boxHeight);
        add(*objects, infDesignObject::otTextField, field);
    }

    const QStringList images = nonEmpty(imageColumns);
    const int32_t count = int32_t(images.size());
    // The images share the document's height when they do not fit it.
    const int32_t imageHeight = count ? std::min(kImageHeight, (height - kMargin) / count - kMargin) : 0;
    // Multiplied before dividing, as 800 / 1000 in whole numbers is 0. On a page 2000 high with
    // three images, each is (2000 - 60) / 3 - 60 = 586 high and 468 wide, with tops at 60, 706 and
    // 1352.
    const int32_t imageWidth = std::min(kImageWidth, imageHeight * kImageWidth / kImageHeight);
    for (int32_t i = 0; i < count; ++i) {
        clsDBImage image;
        image.setDBText(QStringLiteral("<<") + images.at(i) + QStringLiteral(">>"));
        image.reshape(width - imageWidth, kMargin + i * (imageHeight + kMargin), imageWidth, imageHeight);
        add(*objects, infDesignObject::otDBImage, image);
    }
}

} // namespace modWizardFields
