// A sheet of labels printed as graphics: after the first label of a page the
// card picture is only brought up to date where something changed, and each
// label painted must be the picture a whole render of that label gives. The
// pictures the PDF holds are read back with poppler's pdfimages and
// compared pixel for pixel with jobs of one label each.
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsDrawContext.h"
#include "objects/text/clsCompositeField.h"
#include "print/engine/clsPrintEngine.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace printTest;

namespace {

// 2 rows of 3 labels of 2000 x 1000 mils.
const Stock kSheet{8500, 3500, 2, 3, 2000, 1000, 500, 500, 250, 250};

struct Design {
    int32_t opacity = 100;
    int32_t shape = 0;
};

// A text "No. <serial>" counting down from the start, one number a label,
// over the red box of the sheet's document; a second text that names no
// field stays as it is.
std::shared_ptr<clsDocument> countingSheet(const QString& start, const Design& d)
{
    auto document = makeDocument(kSheet, kRed);
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(start);
    serial->setMin(QStringLiteral("1"));
    serial->setMax(QStringLiteral("999999"));
    serial->setCountingDirection(1);
    serial->setSerializeOn(static_cast<int32_t>(clsDrawContext::soLabel));
    serial->setPaddingOption(0);
    const auto text = [](const QString& words, int32_t top) {
        auto field = std::make_shared<clsTextField>();
        rtf::CharFormat format;
        format.fontName = QStringLiteral("Arial");
        format.points = 14;
        field->getTextProperties().setTextRTF(
            rtf::write(rtf::Document::fromPlainText(words, format, rtf::alignLeft)));
        field->getTextProperties().getTextBoxProperties().setFitToBox(false);
        field->getTextProperties().getTextBoxProperties().setBoxWidth(1800);
        field->getTextProperties().getTextBoxProperties().setBoxHeight(300);
        field->getTextProperties().setCoordinates(100, top, 1800, 300);
        return field;
    };
    const auto counted = text(QStringLiteral("No. <<Serial>>"), 100);
    counted->getCompositeField().getVFList()->addVariableField(QStringLiteral("Serial"), serial);
    const auto fixed = text(QStringLiteral("Visitor"), 550);
    const auto layer = clsCollDesigns::ofDocument(*document)->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1);
    for (const auto& field : {counted, fixed}) {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otTextField, field.get());
        layer->getObjects()->addObject(object);
    }
    layer->setOpacity(d.opacity);
    if (d.shape)
        document->getPageSettings()->getTemplateInfo()->getOutlineObject()->setLabelShapeType(d.shape);
    return document;
}

// The pictures the PDF paints, in the order its pages paint them.
QList<QImage> paintedPictures(const QString& pdf, const QString& folder)
{
    QDir().mkpath(folder);
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, folder + QStringLiteral("/picture")});
    p.waitForFinished(600000);
    QList<QImage> pictures;
    QStringList names = QDir(folder).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pictures << QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pictures;
}

class CardPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePoppler() || QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm, pdfimages) are not installed; scripts/setup installs them";
        modMessageBox::recorder().clear();
        modFieldsRegistration::registerClasses();
    }
    // The pictures of a job of `labels` labels of the design, the serial
    // starting at `start`.
    QList<QImage> job(const QString& name, const QString& start, int labels, const Design& d)
    {
        auto document = countingSheet(start, d);
        optionsOf(*document)->setCopies(labels);
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        printToPdf(*document, pdf);
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, true, 150, false, false));
        for (const auto& shown : modMessageBox::recorder().shown())
            ADD_FAILURE() << shown.text.toStdString();
        modMessageBox::recorder().clear();
        return paintedPictures(pdf, dir.filePath(name));
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CardPicture, EachLabelOfASheetIsThePictureAWholeRenderOfItGives)
{
    // 1002 down to 997: the number grows shorter at 999, so the old text's
    // tail must go.
    const QStringList starts = {QStringLiteral("1002"), QStringLiteral("1001"), QStringLiteral("1000"),
                                QStringLiteral("999"),  QStringLiteral("998"),  QStringLiteral("997")};
    const struct {
        const char* name;
        Design design;
    } cases[] = {
        {"opaque", {}},
        {"a translucent layer", {50, 0}},
        {"an oval label", {100, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name).replace(u' ', u'_');
        const QList<QImage> sheet = job(name, starts.first(), 6, c.design);
        ASSERT_EQ(sheet.size(), 6);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(starts[k].toStdString());
            const QList<QImage> alone = job(name + QStringLiteral("_alone_%1").arg(k), starts[k], 1, c.design);
            ASSERT_EQ(alone.size(), 1);
            ASSERT_EQ(sheet[k].size(), alone[0].size());
            int differing = 0;
            for (int y = 0; y < alone[0].height(); ++y)
                for (int x = 0; x < alone[0].width(); ++x)
                    differing += sheet[k].pixel(x, y) != alone[0].pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
        // The labels differ where their numbers do.
        EXPECT_NE(sheet[0], sheet[5]);
    }
}
