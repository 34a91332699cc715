#pragma once
// The design objects' output on a thermal label printer: solid straight
// lines and unfilled square rectangles become the language's own line and
// box commands, barcodes its barcode commands; dashed and dotted lines and
// outlines, filled rectangles, ellipses, texts, images and the 2D symbols a language
// has no command for are drawn at the printer's resolution and sent as
// graphics. The printer type of the draw context
// picks EPL2 (6) or ZPL2 (7); any other type sends nothing.
#include "objects/infThermalOutput.h"

#include <QImage>
#include <QPoint>
#include <QRect>

class clsBarcode;
namespace modThermalLayout {
struct LinearLayout;
}

class clsThermalOutput : public infThermalOutput {
public:
    bool printRectangle(clsDrawContext& context, infDesignObject& rectangle, int32_t xMin, int32_t yMin,
                        int32_t xMax, int32_t yMax, double lineWidth, int32_t fillPattern,
                        int32_t fillColor) override;
    bool printLine(clsDrawContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                   int32_t penStyle = gdi::psSolid) override;
    bool printImage(clsDrawContext& context, const PicturePtr& picture, int32_t x, int32_t y, int32_t width,
                    int32_t height, bool keepAspect) override;
    bool printShape(clsDrawContext& context, infDesignObject& shape, int32_t xMin, int32_t yMin, int32_t xMax,
                    int32_t yMax, double lineWidth) override;
    bool printText(clsDrawContext& context, infDesignObject& text) override;
    bool printBarcode(clsDrawContext& context, infDesignObject& barcode) override;

    // The same with the job's document and record, so that fields show the
    // values of this label. `margin` dots of the label around the object's
    // box are drawn too (its picture's corner lies that far above and left
    // of the box's), for what the object draws past its box.
    static QImage renderObjectForJob(const clsDrawContext& job, infDesignObject& object, int32_t dpi,
                                     QPoint margin = {});

    // A 1D barcode: the bars as the language's barcode command, placed and
    // sized as the program draws them, and the rest of the program's
    // drawing (readable line, guard bars) as a graphic.
    static bool printLinearBarcode(clsDrawContext& context, clsBarcode& barcode, int32_t printerType);

    // Whether the language's barcode command can draw the bars of the
    // layout: its narrow bar and ratio within what the printer takes.
    static bool printerDrawsBars(const clsBarcode& barcode, const modThermalLayout::LinearLayout& layout,
                                 int32_t printerType);

    // The object drawn by itself on a white picture of the label's dots
    // `area` at the printer's resolution: the picture's dot (0, 0) is the
    // label's dot area.topLeft(), so that every dot lies where a drawing
    // of the whole label puts it.
    static QImage renderOnLabel(infDesignObject& object, const QRect& area, int32_t dpi);

private:
    // The object's page box sent as a graphic.
    static bool printRendered(clsDrawContext& context, infDesignObject& object);
    // A picture whose top-left dot lies at `at` (label dots), cut at the
    // label's top and left edges.
    static bool sendGraphic(clsDrawContext& context, const QImage& image, QPoint at);
    // A drawing whose top-left dot lies at `origin` (label dots), cut to
    // its ink and at the label's edges; nothing when it shows nothing.
    static bool sendDrawing(clsDrawContext& context, const QImage& drawing, const QPoint& origin);
};
