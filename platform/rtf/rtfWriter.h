#pragma once
// Writes the run model as RTF that our reader reads back to the same runs
// and that word processors open: a font table of the faces in use with
// their character sets, a colour table, one \pard paragraph per paragraph
// with its alignment and tab stops, and each run with its full format.
// Characters outside ASCII are written \'xx when the font's page is
// Windows-1252 and has the character, otherwise \uN with a "?" for readers
// without Unicode. Sizes are written in whole half points.
#include "platform/rtf/rtfDocument.h"

#include <QString>

namespace rtf {

QString write(const Document& document);

} // namespace rtf
