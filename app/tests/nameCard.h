#pragma once
// A card that shows the record's Name column in one text box, for tests
// that print records and read the names back from the PDF file.
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"

#include <QRect>
#include <QStringList>

#include <utility>
#include <vector>

// A text box of Arial of that size at the place given (in thousandths of
// an inch), its text as shown, each of its <<fields>> the one given.
inline clsTextField textBox(const QString& shown, const std::vector<std::pair<QString, VariableFieldPtr>>& fields,
                            const QRect& at, int points)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = points;
    clsTextField text;
    clsText& properties = text.getTextProperties();
    properties.setTextRTF(rtf::write(rtf::Document::fromPlainText(shown, f, rtf::alignLeft)));
    properties.getTextBoxProperties().setFitToBox(false);
    properties.getTextBoxProperties().setBoxWidth(at.width());
    properties.getTextBoxProperties().setBoxHeight(at.height());
    properties.setCoordinates(at.x(), at.y(), at.width(), at.height());
    for (const auto& [name, field] : fields)
        text.getCompositeField().getVFList()->addVariableField(name, field);
    return text;
}

// The card shows one text box of the record's columns, as text names them
// ("<<Name>> born <<Born>>"), each of columns bound to its column, in
// Arial of that size.
inline void designFieldsCard(clsDocument& document, const QString& shown, const QStringList& columns, int points = 12)
{
    std::vector<std::pair<QString, VariableFieldPtr>> fields;
    for (const QString& column : columns) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(column);
        fields.emplace_back(column, field);
    }
    const clsTextField text = textBox(shown, fields, QRect(1250, 125, 2000, 300), points);
    auto designs = clsCollDesigns::ofDocument(document);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
}

// The card shows the record's name (or the column named).
inline void designNameCard(clsDocument& document, const QString& column = QStringLiteral("Name"))
{
    designFieldsCard(document, QStringLiteral("<<%1>>").arg(column), {column});
}
