// The box geometry every box-shaped kind shares (rectangle, ellipse,
// image, text field, barcode, 2D barcode), upright and a quarter turned:
// a move shifts the box and keeps its size, moving every edge alike is a
// move, asking for the box it has changes nothing, and a move or an edge
// change that would leave the 32-bit range is not made.
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "barcode/twod/clsBarcode2d.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImage.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsRectangle.h"
#include "objects/text/clsTextField.h"

#include <QImage>
#include <functional>
#include <limits>
#include <memory>

namespace {

struct Kind {
    const char* name;
    std::function<std::unique_ptr<infDesignObject>()> make;
    // Barcodes fit their box to the symbol around their anchor: a new size
    // moves the corner.
    bool fitsToContent = false;
};

std::unique_ptr<infDesignObject> placed(std::unique_ptr<infDesignObject> object)
{
    object->reshape(1000, 2000, 1500, 600);
    return object;
}

std::unique_ptr<infDesignObject> image(double angle)
{
    auto image = std::make_unique<clsImage>();
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    image->setOriginalImage(makePicture(picture, 100, 100));
    image->setMaintainAspect(false);
    image->setAngle(angle);
    return placed(std::move(image));
}

std::unique_ptr<infDesignObject> barcode(double angle)
{
    auto b = std::make_unique<clsBarcode>();
    b->setSymbology(modBarcodeAttributes::Code128);
    b->setStaticData(QStringLiteral("1234"));
    b->getBarcodeProperties()->setAngle(angle);
    return placed(std::move(b));
}

std::unique_ptr<infDesignObject> barcode2d(double angle)
{
    auto d = std::make_unique<clsBarcode2d>();
    d->setStaticData(QStringLiteral("A two-dimensional symbol"));
    d->setAngle(angle);
    return placed(std::move(d));
}

std::vector<Kind> kinds()
{
    return {
        {"rectangle", [] { return placed(std::make_unique<clsRectangle>()); }},
        {"ellipse", [] { return placed(std::make_unique<clsEllipse>()); }},
        {"image", [] { return image(0); }},
        {"image turned", [] { return image(90); }},
        {"text field",
         [] {
             auto text = std::make_unique<clsTextField>();
             text->getTextProperties().setTextStyle(clsText::tsTextBox);
             text->getTextProperties().getOutlineRect().setBounds(1000, 2000, 1500, 600);
             return std::unique_ptr<infDesignObject>(std::move(text));
         }},
        {"barcode", [] { return barcode(0); }, true},
        {"barcode turned", [] { return barcode(270); }, true},
        {"2D barcode", [] { return barcode2d(0); }, true},
        {"2D barcode turned", [] { return barcode2d(90); }, true},
    };
}

clsBoundingBox boxOf(const infDesignObject& object) { return *object.getBoundingBox(); }

clsBoundingBox shifted(const clsBoundingBox& box, int32_t dx, int32_t dy)
{
    return clsBoundingBox(box.getX() + dx, box.getY() + dy, box.getWidth(), box.getHeight());
}

class BoxGeometry : public BarcodeTest {};

} // namespace

TEST_F(BoxGeometry, MovesKeepTheSizeAndAnEvenEdgeChangeIsAMove)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto object = kind.make();
        const clsBoundingBox start = boxOf(*object);
        ASSERT_GT(start.getWidth(), 1);
        ASSERT_GT(start.getHeight(), 1);

        object->move(25, -40);
        EXPECT_EQ(boxOf(*object), shifted(start, 25, -40));
        object->modify(-25, 40, -25, 40);
        EXPECT_EQ(boxOf(*object), start);
    }
}

TEST_F(BoxGeometry, AskingForTheBoxItHasChangesNothing)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto object = kind.make();
        const clsBoundingBox start = boxOf(*object);
        object->reshape(start.getX(), start.getY(), start.getWidth(), start.getHeight());
        EXPECT_EQ(boxOf(*object), start);
        object->resize(start.getWidth(), start.getHeight());
        EXPECT_EQ(boxOf(*object), start);
        object->modify(0, 0, 0, 0);
        EXPECT_EQ(boxOf(*object), start);
        object->rescale(1.0, 1.0);
        EXPECT_EQ(boxOf(*object), start);
    }
}

TEST_F(BoxGeometry, ResizingKeepsTheCornerAndRescalingScalesThePosition)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        if (kind.fitsToContent)
            continue;
        auto object = kind.make();
        const clsBoundingBox start = boxOf(*object);
        object->resize(start.getWidth() * 2, start.getHeight() * 2);
        EXPECT_EQ(boxOf(*object).getX(), start.getX());
        EXPECT_EQ(boxOf(*object).getY(), start.getY());

        auto scaled = kind.make();
        scaled->rescale(2.0, 0.5);
        EXPECT_EQ(boxOf(*scaled).getX(), start.getX() * 2);
        EXPECT_EQ(boxOf(*scaled).getY(), start.getY() / 2);
    }
}

TEST_F(BoxGeometry, AMoveBeyondTheNumberRangeIsNotMade)
{
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto object = kind.make();
        const clsBoundingBox start = boxOf(*object);
        object->move(kMost, 0);
        EXPECT_EQ(boxOf(*object).getX(), start.getX());
        object->modify(0, -kMost, 0, 0);
        object->modify(0, -kMost, 0, 0);
        EXPECT_EQ(boxOf(*object), start);
    }
}
