#pragma once
// What the barcode objects (linear and 2D) share of their data: the
// composite field that holds the text with its variable fields.
#include <QString>
#include <QStringView>

class clsCompositeField;
class clsDrawContext;

namespace modBarcodeFields {

// True when the text holds a variable-field tag ("<<" before ">>").
bool holdsFieldTag(const QString& text);
// Fills the field from a block of an earlier release that holds no
// "CompositeField": its "VariableData" (with a database field for every
// tag when it was bound to the database) or its "FixedInputData" text.
void readOldData(QStringView buffer, clsCompositeField& field);
// The thumbnail of a barcode (the Layers dialog's list): its data as one
// line of text at the device's current print position, in its fore colour;
// nothing without a device.
void drawDataThumbnail(clsDrawContext& context, const QString& text);

} // namespace modBarcodeFields
