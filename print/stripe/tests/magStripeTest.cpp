// The magnetic stripe: its block round-trips byte for byte inside a
// document, a changed stripe writes its fields, the track data keeps room
// for the sentinels and the check character and refuses them inside, and
// the screen shows the stripe as a band on the back of the card only.
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/modFieldsRegistration.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/clsTrackData.h"
#include "print/tests/printTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kStoredBlock = QStringLiteral(
    "<Coercivity>0</Coercivity>\r\n"
    "<BoundingBox>\r\n<X>100</X>\r\n<Y>200</Y>\r\n<Width>3000</Width>\r\n<Height>400</Height>\r\n</BoundingBox>\r\n\r\n"
    "<Track1Data><TrackEnabled>True</TrackEnabled>\r\n<BitsPerInch>210</BitsPerInch>\r\n"
    "<EncodingStandard>0</EncodingStandard>\r\n</Track1Data>\r\n"
    "<Track2Data>  odd spacing kept  </Track2Data>\r\n");

TEST(MagStripe, StoredBlockRoundTripsAndAChangeWritesTheFields)
{
    clsMagStripe stripe;
    ASSERT_TRUE(stripe.readObject(kStoredBlock));
    EXPECT_EQ(stripe.writeObject(), kStoredBlock);
    EXPECT_EQ(stripe.getCoercivity(), 0);
    ASSERT_NE(stripe.getTrackData(1), nullptr);
    EXPECT_TRUE(stripe.getTrackData(1)->isTrackEnabled());
    EXPECT_EQ(stripe.getTrackData(1)->getBitsPerInch(), 210);
    EXPECT_FALSE(stripe.getTrackData(2)->isTrackEnabled());
    EXPECT_EQ(stripe.getTrackData(3)->getBitsPerInch(), 0) << "a missing track reads as empty";
    EXPECT_TRUE(stripe.isAnyTrackEnabled());
    EXPECT_EQ(stripe.getTrackData(0), nullptr);
    EXPECT_EQ(stripe.getTrackData(4), nullptr);

    clsMagStripe copy;
    copy.assignObject(stripe);
    EXPECT_EQ(copy.writeObject(), kStoredBlock);

    stripe.setCoercivity(1);
    const QString written = stripe.writeObject();
    EXPECT_TRUE(written.startsWith(QStringLiteral("<MagStripe><Coercivity>1</Coercivity>\r\n")))
        << written.toStdString();
    EXPECT_TRUE(written.endsWith(QStringLiteral("</Track3Data>\r\n</MagStripe>\r\n"))) << written.toStdString();
    clsMagStripe reread;
    reread.readObject(written);
    EXPECT_EQ(reread.getCoercivity(), 1);
    EXPECT_TRUE(reread.getTrackData(1)->isTrackEnabled());
    EXPECT_EQ(reread.getTrackData(1)->getBitsPerInch(), 210);
    EXPECT_EQ(reread.writeObject(), written);

    // A new stripe: high coercivity, three disabled tracks.
    clsMagStripe fresh;
    EXPECT_EQ(fresh.getCoercivity(), 1);
    EXPECT_FALSE(fresh.isAnyTrackEnabled());
    EXPECT_EQ(fresh.getTrackData(2)->getBitsPerInch(), 75);
}

// A serial number on an enabled track moves past a job with the card's,
// so the next job encodes the next numbers; a disabled track is left.
TEST(MagStripe, SerialNumbersOfEnabledTracksMovePastTheJob)
{
    printTest::installServices();
    modFieldsRegistration::registerClasses();
    auto document = std::make_shared<clsDocument>();
    auto stripe = clsMagStripe::ofDocument(*document);
    ASSERT_NE(stripe, nullptr);
    const auto serialOn = [&](int32_t track, bool enabled) {
        auto serial = std::make_shared<clsVFSerialNumber>();
        serial->setStart(QStringLiteral("100"));
        serial->setUpdateStart(true);
        serial->setSerializeOn(1);
        clsTrackData& data = *stripe->getTrackData(track);
        data.setTrackEnabled(enabled);
        data.getCompositeField().setCompositeText(QStringLiteral("<<N>>"));
        EXPECT_TRUE(data.getCompositeField().getVFList()->addVariableField(QStringLiteral("N"), serial));
        stripe->touch();
        // The track keeps its own copy of the field.
        return std::dynamic_pointer_cast<clsVFSerialNumber>(
            data.getCompositeField().getVFList()->getVariableFieldByName(QStringLiteral("N")));
    };
    const auto enabled = serialOn(1, true);
    const auto disabled = serialOn(2, false);
    ASSERT_TRUE(enabled && disabled);
    const QString before = document->getIDModules()->writeObject();

    clsDrawContext job;
    job.getPrintContext().getLabelCounter().setNowPrinting(5);
    EXPECT_TRUE(document->afterJobPrinted(job));
    EXPECT_EQ(enabled->getStart(), QStringLiteral("105"));
    EXPECT_EQ(disabled->getStart(), QStringLiteral("100"));
    // The document stores the moved start.
    EXPECT_NE(document->getIDModules()->writeObject(), before);
}

// The fill-in fields of the enabled tracks are the document's, as those of
// its designs are; a disabled track's are not.
TEST(MagStripe, TheEnabledTracksFillInFieldsAreTheDocuments)
{
    printTest::installServices();
    modFieldsRegistration::registerClasses();
    auto document = std::make_shared<clsDocument>();
    auto stripe = clsMagStripe::ofDocument(*document);
    ASSERT_NE(stripe, nullptr);
    for (int32_t track : {1, 2, 3}) {
        clsTrackData& data = *stripe->getTrackData(track);
        data.setTrackEnabled(track != 2);
        const QString name = QStringLiteral("Answer%1").arg(track);
        data.getCompositeField().setCompositeText(QStringLiteral("<<%1>>").arg(name));
        auto field = std::make_shared<clsVFFillIn>();
        field->setFieldName(name);
        EXPECT_TRUE(data.getCompositeField().getVFList()->addVariableField(name, field));
    }
    const auto fields = document->getObjectsOfType(infDesignObject::otPromptedFields);
    ASSERT_NE(fields, nullptr);
    QStringList names;
    for (int32_t i = 1; i <= fields->getNumberOfItems(); ++i)
        if (const auto field = fields->getItemAs<infFillInField>(i))
            names << field->getFieldName();
    EXPECT_EQ(names, QStringList({QStringLiteral("Answer1"), QStringLiteral("Answer3")}));
}

TEST(MagStripe, TheDocumentLoadsTheRegisteredStripe)
{
    clsIDModules modules;
    const QString block = QStringLiteral("<IDModules><MagStripe>") + kStoredBlock +
                          QStringLiteral("</MagStripe>\r\n\r\n</IDModules>\r\n");
    ASSERT_TRUE(modules.readObject(block));
    ASSERT_NE(clsMagStripe::ofIDModules(modules), nullptr);
    EXPECT_EQ(modules.writeObject(), block);

    // A new document's stripe writes its own "MagStripe" block inside the
    // ID modules' element of that name, and reads back from it.
    const QString fresh = clsIDModules().writeObject();
    EXPECT_TRUE(fresh.startsWith(QStringLiteral("<IDModules><MagStripe><MagStripe><Coercivity>1</Coercivity>\r\n")))
        << fresh.toStdString();
    EXPECT_TRUE(fresh.endsWith(QStringLiteral("</Track3Data>\r\n</MagStripe>\r\n</MagStripe>\r\n\r\n</IDModules>\r\n")))
        << fresh.toStdString();
    clsIDModules reread;
    ASSERT_TRUE(reread.readObject(fresh));
    EXPECT_EQ(clsMagStripe::ofIDModules(reread)->getCoercivity(), 1);
    EXPECT_EQ(reread.writeObject(), fresh);
}

TEST(TrackData, ATrackOfTheOlderReleaseReadsItsFixedData)
{
    // The older release kept a track's data in a "VariableData" element.
    const QString old = QStringLiteral("<TrackEnabled>True</TrackEnabled>\r\n<DataSource>0</DataSource>\r\n"
                                       "<VariableData><FixedInputData>B1234^DOE</FixedInputData>\r\n"
                                       "</VariableData>\r\n");
    clsTrackData track;
    track.getCompositeField().setCompositeText(QStringLiteral("left over"));
    ASSERT_TRUE(track.readObject(old));
    EXPECT_TRUE(track.isTrackEnabled());
    EXPECT_EQ(track.getCompositeField().getCompositeText(), QStringLiteral("B1234^DOE"));
    EXPECT_FALSE(track.getCompositeField().containsVariableField());

    // A track written now reads its own field, whatever else the text holds.
    clsTrackData current;
    current.getCompositeField().setCompositeText(QStringLiteral("NEW"));
    clsTrackData reread;
    ASSERT_TRUE(reread.readObject(current.writeObject() + old));
    EXPECT_EQ(reread.getCompositeField().getCompositeText(), QStringLiteral("NEW"));
}

TEST(TrackData, RefiningKeepsRoomForSentinelsAndRefusesThem)
{
    struct Case {
        const char* text;
        int32_t standard, track;
        const char* expected;
    } cases[] = {
        {"Smith^John", 0, 1, "SMITH^JOHN"},
        {"%B123?", 0, 1, "B123"},              // track 1 sentinels refused
        {";1234=5678?", 0, 2, "1234=5678"},    // track 2 sentinels refused
        {"12ab34", 0, 3, "1234"},
        {"A.B:C#D_E&F", 0, 1, "ABCDEF"},       // six-bit signs outside the set
        {"1:2<3>4^5", 0, 2, "12345"},
        {"a%?;~", 1, 1, "a%?;~"},               // custom: printable ASCII
        {"line\r\nbreak\x01", 1, 2, "linebreak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsTrackData::refineTrackData(QString::fromLatin1(c.text), c.standard, c.track),
                  QString::fromLatin1(c.expected))
            << c.text;
    EXPECT_EQ(clsTrackData::refineTrackData(QString(100, QLatin1Char('A')), 0, 1).size(), 76);
    EXPECT_EQ(clsTrackData::refineTrackData(QString(100, QLatin1Char('1')), 0, 2).size(), 37);
    EXPECT_EQ(clsTrackData::refineTrackData(QString(200, QLatin1Char('1')), 0, 3).size(), 104);
    EXPECT_EQ(clsTrackData::refineTrackData(QString(300, QLatin1Char('x')), 1, 3).size(), 255);
}

} // namespace

namespace {

// The stripe drawn on a white canvas of 10 mils a pixel for one side of
// the card.
QImage drawStripe(const std::shared_ptr<clsDocument>& document, clsMagStripe& stripe, DesignSide side, int width,
                  int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    auto target = std::make_shared<clsDrawTarget>(&canvas);
    target->setScaleMode(clsScaleSurface::smUser);
    target->setScaleLeft(0);
    target->setScaleTop(0);
    target->setScaleWidth(width * 10.0);
    target->setScaleHeight(height * 10.0);
    clsDrawContext context;
    context.setDocument(document);
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    context.getDesignContext().setDesignSide(side);
    stripe.draw(context);
    return canvas;
}

int darkPixels(const QImage& image, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += qGray(image.pixel(x, y)) < 60;
    return n;
}

} // namespace

TEST(MagStripe, TheScreenShowsABandFittedToTheCardOnTheBackOnly)
{
    struct Case {
        const char* name;
        double width, height;
        std::array<int32_t, 4> box; // left, top, width, height in mils
    } cases[] = {
        {"landscape CR80", 3375, 2125, {0, 250, 3375, 500}},
        {"portrait CR80", 2125, 3375, {250, 0, 500, 3375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = printTest::makeDocument({c.width, c.height, 1, 1, c.width, c.height}, 0xFFFFFF);
        clsMagStripe stripe;
        clsTrackData* track = stripe.getTrackData(1);
        track->setTrackEnabled(true);
        track->getCompositeField().setCompositeText(QStringLiteral("SMITH^JOHN"));
        const int w = static_cast<int>(c.width / 10), h = static_cast<int>(c.height / 10);

        const QImage front = drawStripe(document, stripe, DesignSide::front, w, h);
        EXPECT_EQ(darkPixels(front, 0, 0, w, h), 0);

        const QImage back = drawStripe(document, stripe, DesignSide::back, w, h);
        EXPECT_EQ((std::array<int32_t, 4>{stripe.getLeft(), stripe.getTop(), stripe.getWidth(), stripe.getHeight()}),
                  c.box);
        const int x0 = c.box[0] / 10, y0 = c.box[1] / 10, x1 = (c.box[0] + c.box[2]) / 10,
                  y1 = (c.box[1] + c.box[3]) / 10;
        const int band = (x1 - x0) * (y1 - y0);
        const int dark = darkPixels(back, x0, y0, x1, y1);
        // Black across the band, with the track's white text line on it.
        EXPECT_GT(dark, band * 8 / 10);
        EXPECT_LT(dark, band);
        // Nothing outside the band.
        EXPECT_EQ(darkPixels(back, 0, 0, w, h) - dark, 0);
        // The fitted box is the stripe's new stored box.
        EXPECT_TRUE(stripe.writeObject().contains(QStringLiteral("<Height>%1</Height>").arg(c.box[3])));
    }

    // No track enabled: nothing is shown.
    const auto document = printTest::makeDocument({3375, 2125, 1, 1, 3375, 2125}, 0xFFFFFF);
    clsMagStripe idle;
    EXPECT_EQ(darkPixels(drawStripe(document, idle, DesignSide::back, 337, 212), 0, 0, 337, 212), 0);
}
