#pragma once
// Start-up of the objects layer: call registerClasses() once at program
// start-up, after the application object exists and before anything
// draws. It maps the Windows faces that stored designs name to their
// metric-compatible Liberation faces through Qt's font substitutions, so
// text keeps its widths, registers the text layouts' stored classes with
// the object factory and lets token texts (placeholders, the "doesn't fit"
// marker) draw through the rich-text renderers.
namespace modObjectsRegistration {

void registerClasses();
// The design objects of the shape and image kinds, with the object kinds
// (documents then read them as real objects) and the object factory.
void registerDesignObjects();
// The font substitutions alone (tests and tools that draw text).
void registerFontSubstitutions();

} // namespace modObjectsRegistration
