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

#include <QStringList>

// The card shows one text box of the record's columns, as text names them
// ("<<Name>> born <<Born>>"), each of columns bound to its column, in
// Arial of that size.
inline void designFieldsCard(clsDocument& document, const QString& shown, const QStringList& columns, int points = 12)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = points;
    clsTextField text;
    clsText& properties = text.getTextProperties();
    properties.setTextRTF(rtf::write(rtf::Document::fromPlainText(shown, f, rtf::alignLeft)));
    properties.getTextBoxProperties().setFitToBox(false);
    properties.getTextBoxProperties().setBoxWidth(2000);
    properties.getTextBoxProperties().setBoxHeight(300);
    properties.setCoordinates(1250, 125, 2000, 300);
    for (const QString& column : columns) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(column);
        text.getCompositeField().getVFList()->addVariableField(column, field);
    }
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
