#pragma once
// The text of a North American driver's licence barcode (the AAMVA card
// design standard, versions 1 to 10): its header and the elements of its
// "DL" or "ID" subfile turned into ID-document fields. Dates come out as
// yyyy-MM-dd; an element that is missing or malformed leaves its field out.
#include "images/idscan/IdDocumentData.h"

#include <QStringView>

namespace modAamva {

IdDocumentData parse(QStringView text);

} // namespace modAamva
