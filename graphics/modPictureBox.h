#pragma once
// Picture routines: validity and sizes of pictures, sizing and clearing
// picture boxes, painting pictures stretched, fitted and centred, loading
// picture files, transparent and masked painting, background detection,
// cropping, flipping, turning and the page preview of a label sheet.
//
// Pictures are built off screen on scratch boxes (clsPictureBox) in mils.
// Whole numbers are made from fractions by rounding half to even. Targets
// that may be a picture box or the printer are clsDrawTarget.
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "graphics/ctlImage.h"
#include "graphics/ctlPictureBox.h"
#include "graphics/infLabelOutlines.h"

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace modPictureBox {

// Raster operations of PaintPicture.
constexpr int32_t ropSrcCopy = 0xCC0020;
constexpr int32_t ropSrcAnd = 0x8800C6;

// The runtime's PaintPicture: the picture, or its source rectangle, drawn
// stretched into (x, y, width, height) of the target, all in the target's
// scale (negative sizes draw the same rectangle, not mirrored). The source
// rectangle defaults to the whole picture. Plain copy
// keeps the picture's transparent areas transparent; ropSrcAnd ANDs the
// pixels with the target's. False for an invalid picture or target.
bool paintPicture(clsDrawTarget* target, const PicturePtr& picture, double x, double y, double width,
                  double height, std::optional<double> srcX = std::nullopt, std::optional<double> srcY = std::nullopt,
                  std::optional<double> srcWidth = std::nullopt, std::optional<double> srcHeight = std::nullopt,
                  int32_t rasterOp = ropSrcCopy);

bool isValidPicture(const PicturePtr& picture);
bool getPictureSizeInPixels(const PicturePtr& picture, int32_t& width, int32_t& height);
bool getPictureSize(const PicturePtr& picture, double& width, double& height, int32_t unit);
bool resizePictureBox(ctlPictureBox* box, int32_t width, int32_t height);
bool setPictureBoxPicture(ctlPictureBox* box, const PicturePtr& picture);
void clearPictureBoxPicture(ctlPictureBox* box);
void setBackColorAndRefresh(ctlPictureBox* box, gdi::ColorRef color);
void paintPictureStretched(ctlPictureBox* box, const PicturePtr& picture, int32_t width, int32_t height);
void paintMaintainingAspectRatio(clsDrawTarget* target, const PicturePtr& picture, int32_t x, int32_t y,
                                 int32_t width, int32_t height);
void fitPictureInImageControl(ctlImage* imageControl, PicturePtr& picture, int32_t areaWidth, int32_t areaHeight,
                              int32_t horizontalMargin, int32_t verticalMargin, bool fitMode);
// The frame's size is given in the unit.
void centerPictureInFrame(const PicturePtr& picture, int32_t unit, QSizeF frame, ctlImage* imageControl);

PicturePtr loadPictureFile(const QString& fileName);
// Source kind 0 loads the file; kind 1 (program resources) has no
// resources here and fails.
bool loadPictureIntoBox(ctlPictureBox* box, int32_t sourceKind, const QString& name, bool resizeBox,
                        bool keepAspect);
bool loadPictureFileIntoBox(ctlPictureBox* box, const QString& fileName, bool resizeBox, bool keepAspect);
PicturePtr loadPictureSized(const QString& fileName, bool atOwnSize, int32_t width, int32_t height,
                            int32_t backColor, bool keepAspect);
PicturePtr loadPictureThumbnail(const QString& fileName, int32_t backColor);
bool paintPictureWithTransparency(ctlPictureBox* box, const PicturePtr& picture, int32_t pictureWidth,
                                  int32_t pictureHeight, bool keepAspect);
void blendOntoBackColor(ctlPictureBox* box, ctlPictureBox* source, int32_t backColor);
void copyPictureBoxImage(ctlPictureBox* target, ctlPictureBox* source, bool keepAspect);
void rescalePictureBoxImage(ctlPictureBox* box, int32_t width, int32_t height, bool keepAspect);
void drawMaskedPicture(clsDrawTarget* target, const PicturePtr& picture, double x, double y, double width,
                       double height, bool keepAspect, int32_t maskColor, int32_t tolerance);
gdi::ColorRef detectBackgroundColor(const PicturePtr& picture);

std::shared_ptr<clsBoundingBox> getPictureBounds(const PicturePtr& picture);
std::shared_ptr<clsBoundingBox> getCropBoundsInPicture(const std::shared_ptr<clsBoundingBox>& cropBounds,
                                                       const PicturePtr& picture);
PicturePtr getCroppedImage(const std::shared_ptr<clsBoundingBox>& cropBounds, const PicturePtr& picture);
PicturePtr getCropHighlightImage(const PicturePtr& picture, int32_t x, int32_t y, int32_t width, int32_t height);
PicturePtr getHorizontallyFlippedImage(const PicturePtr& picture, int32_t backColor);
PicturePtr getVerticallyFlippedImage(const PicturePtr& picture, int32_t backColor);
// 0 the picture itself; 1 horizontal, 2 vertical, 3 both (on white);
// other types no picture.
PicturePtr getFlippedImage(const PicturePtr& picture, int32_t flipType);
// Turned by the nearest multiple of 90 degrees counter-clockwise; any
// angle, negative ones included, is first brought into 0 to 359.
PicturePtr getRotatedImage(const PicturePtr& picture, double angle, int32_t backColor);
// The quarter (0 to 3) nearest to the angle, after bringing it into 0..359.
int32_t getQuadrantIndex(double angle);

PicturePtr drawPagePreview(const std::shared_ptr<infLabelOutlines>& labelOutlines, double pageWidth,
                           double pageHeight, double labelWidth, double labelHeight, double rowSeparation,
                           double columnSeparation, double topMargin, double leftMargin, int32_t rows,
                           int32_t columns, bool showNumbers, int32_t highlightFirst, int32_t highlightLast,
                           bool numberedDown, bool backSide, int32_t maxPreviewWidth, int32_t maxPreviewHeight);

} // namespace modPictureBox
