#pragma once
// The machine-readable zone of a passport's data page (two lines of 44
// characters): names, numbers, dates and codes as ID-document fields.
// A field guarded by a check digit that does not match is left out; a
// zone whose composite check fails is not read at all.
#include "images/idscan/IdDocumentData.h"

#include <QStringList>
#include <QStringView>

namespace modMrz {

// The check digit of a field: weights 7, 3, 1; "<" counts 0, A to Z 10 to 35.
int checkDigit(QStringView field);

// Finds the two lines in OCR output (other lines and blanks are skipped).
IdDocumentData parse(const QStringList& lines);

// The country's name for a three-letter code; empty when unknown.
QString nationName(QStringView code);

} // namespace modMrz
