#pragma once
// Smooth scaling of a picture for the screen. Half the size (a page drawn
// at the screen's resolution shown at 50 %) is the plain average of each
// 2 by 2 square of pixels, which is what area-averaging scaling computes
// there, done in one pass on this thread; the same size is the picture
// itself; any other size goes to Qt's smooth scaling.
#include <QImage>
#include <QSize>

namespace modImageScale {

QImage smoothScaled(const QImage& image, const QSize& size);

} // namespace modImageScale
