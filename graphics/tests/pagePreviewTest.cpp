#include "graphics/modPictureBox.h"
#include "platform/gdi/gdiColor.h"
#include "picturesTestSupport.h"

#include <QPoint>
#include <QVector>

using PagePreview = PictureTest;

namespace {

// Label shapes that have no region (the preview then draws plain boxes)
// and note where each cell put them.
class RecordingOutlines : public infLabelOutlines {
public:
    std::shared_ptr<QVector<QPoint>> cells = std::make_shared<QVector<QPoint>>();
    QPoint at;

    std::shared_ptr<infLabelOutlines> copy() const override
    {
        auto c = std::make_shared<RecordingOutlines>();
        c->cells = cells;
        return c;
    }
    void move(int32_t dx, int32_t dy) override
    {
        at += QPoint(dx, dy);
        if (at != QPoint(0, 0))
            cells->append(at);
    }
    bool fillWin32Region(clsDrawTarget*, int32_t, gdi::ColorRef) override { return false; }
    bool drawWin32RegionOutline(clsDrawTarget*, int32_t, gdi::ColorRef) override { return false; }
};

constexpr QRgb kHighlight = qRgb(255, 255, 128);
constexpr QRgb kPage = qRgb(255, 255, 255);

} // namespace

TEST_F(PagePreview, CellsAreNumberedHighlightedAndMirroredOnTheBackSide)
{
    // Page 8500 x 2200 with three 2500 x 2000 labels 250 apart; at 100 dpi
    // the preview's pixels are 10 mils. Cell 1 is highlighted; the sample
    // point lies 200 mils inside a cell's top-left corner.
    struct Case {
        bool backSide;
        bool showNumbers;
        QRgb leftCell, rightCell;
        QVector<QPoint> cells;
    } cases[] = {
        {false, true, kHighlight, kPage, {{500, 100}, {3250, 100}, {6000, 100}}},
        {true, true, kPage, kHighlight, {{0, 100}, {2750, 100}, {5500, 100}}},
        {false, false, kPage, kPage, {{500, 100}, {3250, 100}, {6000, 100}}},
    };
    for (const Case& c : cases) {
        auto outlines = std::make_shared<RecordingOutlines>();
        const PicturePtr pic = modPictureBox::drawPagePreview(outlines, 8500, 2200, 2500, 2000, 0, 250, 100, 500, 1,
                                                              3, c.showNumbers, 1, 1, false, c.backSide, 8700, 2400);
        ASSERT_TRUE(modPictureBox::isValidPicture(pic));
        const QImage& img = pic->image();
        EXPECT_EQ(img.width(), 870);
        EXPECT_EQ(img.height(), 240);
        const int leftX = (c.cells.first().x() + 200) / 10;
        const int rightX = (c.cells.last().x() + 200) / 10;
        EXPECT_EQ(img.pixel(leftX, 30), c.leftCell) << c.backSide;
        EXPECT_EQ(img.pixel(rightX, 30), c.rightCell) << c.backSide;
        EXPECT_EQ(*outlines->cells, c.cells) << c.backSide;
        // The drop shadow right of the page.
        EXPECT_EQ(img.pixel(860, 120) & 0xFFFFFF, gdi::toQColor(modColor::getDarkestShadeColor()).rgb() & 0xFFFFFF);
    }
}

TEST_F(PagePreview, EmptyPagesAndNoPreviewSize)
{
    const PicturePtr none = modPictureBox::drawPagePreview(nullptr, 0, 2200, 2500, 2000, 0, 0, 0, 0, 1, 1, true, -1,
                                                           -1, false, false, 1000, 1000);
    ASSERT_TRUE(modPictureBox::isValidPicture(none));
    EXPECT_EQ(none->widthPixels(), 1);

    // No preview size: an eighth of the extent (8700 x 11200 -> 1088 x 1400 mils).
    const PicturePtr eighth = modPictureBox::drawPagePreview(nullptr, 8500, 11000, 3000, 2000, 0, 0, 500, 500, 1, 1,
                                                             true, -1, -1, false, false, 0, 0);
    ASSERT_TRUE(modPictureBox::isValidPicture(eighth));
    EXPECT_EQ(eighth->widthPixels(), 109);
    EXPECT_EQ(eighth->heightPixels(), 140);
}
