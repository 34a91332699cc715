// The magnetic stripe: its block round-trips byte for byte inside a
// document, a changed stripe writes its fields, and the track data keeps
// room for the sentinels and the check character and refuses them inside.
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "print/stripe/clsMagStripe.h"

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
    EXPECT_TRUE(written.startsWith(QStringLiteral("<Coercivity>1</Coercivity>\r\n"))) << written.toStdString();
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

TEST(MagStripe, TheDocumentLoadsTheRegisteredStripe)
{
    clsIDModules modules;
    const QString block = QStringLiteral("<IDModules><MagStripe>") + kStoredBlock +
                          QStringLiteral("</MagStripe>\r\n\r\n</IDModules>\r\n");
    ASSERT_TRUE(modules.readObject(block));
    ASSERT_NE(std::dynamic_pointer_cast<clsMagStripe>(modules.getMagStripe()), nullptr);
    EXPECT_EQ(modules.writeObject(), block);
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
