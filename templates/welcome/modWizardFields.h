#pragma once
// The design objects the new-document wizard puts on a design for the
// database columns the user chose: one text field naming all the text
// columns, one per line, and one database image per image column.
#include <QStringList>

class clsDocument;

namespace modWizardFields {

// The text a text field shows for the columns: each non-empty name as a
// field tag, one per line (CR LF), in order.
QString getFieldText(const QStringList& columns);
// Adds the objects to the front of the document's current design: the
// text field at the left edge in Arial 8, each image at the right edge,
// one below the other. Empty names give no tag and no image.
void addFieldObjects(clsDocument& document, const QStringList& textColumns, const QStringList& imageColumns);

} // namespace modWizardFields
