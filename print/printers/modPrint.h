#pragma once
// The bitmap print method: which documents need it, and the fix that
// switches a document's printer settings to it. Design objects with a mask
// colour or a translucent effect, and translucent layers, print right only
// as a bitmap.
class clsDocument;

namespace modPrint {

// The document uses an effect that only the bitmap method reproduces.
bool usesGraphicsEffects(const clsDocument& document);
// It uses one and its printer settings do not print as a bitmap.
bool isPrintAsGraphicsNeeded(const clsDocument& document);
// Printer settings print as a bitmap, not inverted.
void fixPrintAsGraphics(clsDocument& document);

} // namespace modPrint
