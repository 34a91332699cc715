#pragma once
// What the rich-text renderers take and give back. A renderer draws a run
// model (rtf::Document) on a drawing target (a picture box's image, a
// printer or a PDF writer) in the target's user units, mils of the
// document, and says how it went.
#include <cstdint>

// Drawn: everything was placed. DoesNotFit: some text found no room in its
// box or ring. Failed: nothing sensible could be drawn (no device, a text
// that could not be measured).
enum class TextDrawStatus { Drawn, DoesNotFit, Failed };

struct TextDrawResult {
    TextDrawStatus status = TextDrawStatus::Failed;
    int32_t usedHeight = 0; // box renderers: the height the lines took

    bool ok() const { return status != TextDrawStatus::Failed; }
    bool fits() const { return status == TextDrawStatus::Drawn; }
};

// What shows in place of text that does not fit. On screen the red
// "Text doesn't fit" marker replaces it; on printers and exported pictures
// nothing replaces it and the result reports it to the caller (the print
// engine tells the user).
enum class NotFitMarker { Draw, Omit };

// Rich-text box paragraph alignment codes.
constexpr int32_t kAlignLeft = 0;
constexpr int32_t kAlignRight = 1;
constexpr int32_t kAlignCenter = 2;

// Tab stops every 500 units; boxes accept lines 20 units beyond their size;
// the marker is red.
constexpr int32_t kTabStep = 500;
constexpr int32_t kBoxTolerance = 20;
constexpr int32_t kMarkerColor = 255;
