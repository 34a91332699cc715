#pragma once
// What the barcode objects (linear and 2D) share of their data: the
// composite field that holds the text with its variable fields.
#include <QString>
#include <QStringView>
#include <QVariantList>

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
// The record a job draws, when the barcode's text takes the record's data:
// its place among the records printed, then its key (or, in a table
// without one, its first column holding text) and the value; none when the
// data is no record's.
QVariantList refusedRecord(clsDrawContext& context, const QString& staticData);
// Why the data is refused, led by the record named (as refusedRecord gives
// it): that the record is printed without its barcode, and why.
QString namingRecord(const QString& why, QVariantList record);

} // namespace modBarcodeFields
