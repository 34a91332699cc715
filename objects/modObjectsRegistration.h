#pragma once
// Start-up of the objects layer: registerClasses() is called once at
// program start-up, after the application object exists and before
// anything draws. It maps the Windows faces that stored designs name to
// their metric-compatible Liberation faces through Qt's font substitutions,
// so text keeps its widths, and registers the text layouts' stored classes
// with the object factory. Token texts (placeholders, the "doesn't fit"
// marker) draw through the rich-text renderers: clsRichTokenText, which the
// composition root installs as the graphics layer's token-text service.
#include "graphics/modGraphics.h"

namespace modObjectsRegistration {

void registerClasses();
// The design objects of the shape and image kinds, with the object kinds
// (documents then read them as real objects) and the object factory.
void registerDesignObjects();
// The font substitutions alone (tests and tools that draw text).
void registerFontSubstitutions();

} // namespace modObjectsRegistration

class clsRichTokenText : public infTokenText {
public:
    bool drawToken(clsDrawTarget* target, int32_t x, int32_t y, const modGraphics::TokenText& token,
                   int32_t angle) const override;
    bool measureToken(clsDrawTarget* target, const modGraphics::TokenText& token, int32_t& width,
                      int32_t& height) const override;
};
