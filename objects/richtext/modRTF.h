#pragma once
// Operations on the RTF strings that text objects keep. Each reads the
// string into the run model, works on the runs and, where it changes the
// text, writes it back; nothing is leased, so any number of calls may be
// open at once. Errors are not reported: a string that cannot be read
// leaves the text unchanged and the call answers its neutral result.
#include "platform/rtf/rtfDocument.h"

#include <QString>
#include <cstdint>

namespace modRTF {

// True when the lower-cased text holds "{\rtf1\ansi\" anywhere.
bool isRTF(const QString& text);
// The run model of a text: RTF is read; any other text (or RTF that cannot
// be read) becomes one run in the default text format of the user's
// drawing options.
rtf::Document loadRichText(const QString& text);
// The default text format of the user's drawing options.
rtf::CharFormat defaultFormat();

// The plain text of RTF (paragraphs joined by CR LF); other text unchanged.
QString getPlainText(const QString& text);
// The new plain text in the format found at the start of the RTF, with the
// first paragraph's alignment.
QString replaceRTFText(const QString& rtfText, const QString& newText);
// The text objects' alignment code of the whole text: 0 left (or mixed),
// 1 centre, 2 right.
int32_t getRTFAlignment(const QString& rtfText);
// The same code of a document (loadRichText's of a text that is not RTF
// answers 0, as getRTFAlignment does).
int32_t alignmentOf(const rtf::Document& document);
// Every colour made safe against the reserved mask colour; False (text
// unchanged) when it cannot be read.
bool correctRTFColors(QString& rtfText);
// Every font size multiplied by the factor; False (text unchanged) when it
// cannot be read or the factor is not a positive number.
bool scaleRTFFontSize(QString& rtfText, double factor);

} // namespace modRTF
