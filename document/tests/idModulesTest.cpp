/*
 * Checks that clsIDModules writes its stripe into an element of its own, reads it back and copies
 * it by value. The fixture registers a maker for the name "clsMagStripe" before each test and
 * removes it afterwards, so modules built in a test body hold a TestStripe. The tests set fields
 * on that stripe through stripeOf, then compare the written text or the fields of a second modules
 * object.
 */
#include "document/clsIDModules.h"
#include "core/taggedtext/modClasses.h"
#include "document/modDocumentHooks.h"

#include "core/taggedtext/modBufferIO.h"

#include <gtest/gtest.h>

namespace {

// A stripe with one track text and one serial flag, standing in for the
// magnetic-stripe object of the printing layer.
class TestStripe : public infMagStripe {
public:
    QString className() const override { return QStringLiteral("TestStripe"); }
    QString getSaveTag() const override { return QStringLiteral("MagStripe"); }
    QString writeObject() const override
    {
        // Track first, flag second: the round trip test spells out this order in its expected
        // text.
        return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeText(u"Track1", track)
                                                           + modBufferIO::writeBoolean(u"Serial", serial));
    }
    bool readObject(const QString& buffer) override
    {
        track = modBufferIO::readText(buffer, u"Track1");
        // A missing flag reads as false, so old contents never linger in the object.
        serial = modBufferIO::readBoolean(buffer, u"Serial", false);
        return true;
    }
    bool assignObject(const infPersistent& other) override
    {
        // The pointer cast gives null for another class, which is refused before either field
        // changes.
        const auto* o = dynamic_cast<const TestStripe*>(&other);
        if (!o)
            return false;
        track = o->track;
        serial = o->serial;
        return true;
    }
    bool isSerialized() const override { return serial; }
    bool containsDBField(const QString& name) const override { return track.contains(QStringLiteral("<<") + name); }

    QString track;
    bool serial = false;
};

class IDModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        modClasses::registerClass(QStringLiteral("clsMagStripe"), [] { return KvqObjectPtr(std::make_shared<TestStripe>()); });
    }
    void TearDown() override { modClasses::unregisterClass(QStringLiteral("clsMagStripe")); }

    // The reference points into the stripe the modules own, and the cast relies on the maker
    // registered in SetUp.
    static TestStripe& stripeOf(const clsIDModules& modules)
    {
        return *std::dynamic_pointer_cast<TestStripe>(modules.getMagStripe());
    }
};

} // namespace

TEST_F(IDModules, TheStripeBlockStandsInAnElementOfItsOwnName)
{
    clsIDModules modules;
    stripeOf(modules).track = QStringLiteral("%B<<CardNo>>?");
    stripeOf(modules).serial = true;
    const QString text = modules.writeObject();
    // MagStripe appears twice: the modules write the outer element, the stripe its own inner one.
    // The field marks are escaped so that they cannot be read as tags.
    EXPECT_EQ(text, QStringLiteral("<IDModules><MagStripe><MagStripe><Track1>%B&LT;&LT;CardNo&GT;&GT;?</Track1>\r\n"
                                   "<Serial>True</Serial>\r\n</MagStripe>\r\n</MagStripe>\r\n\r\n</IDModules>\r\n"));

    clsIDModules read;
    ASSERT_TRUE(read.readObject(text));
    EXPECT_EQ(read.writeObject(), text);
    EXPECT_TRUE(read.isSerialized());
    EXPECT_TRUE(read.containsDBField(QStringLiteral("CardNo")));

    // No stripe element: the stripe reads an empty text.
    ASSERT_TRUE(read.readObject(QStringLiteral("<IDModules></IDModules>")));
    // This object held the CardNo track a moment ago, so an empty track proves that reading
    // overwrites it.
    EXPECT_TRUE(stripeOf(read).track.isEmpty());
    EXPECT_FALSE(read.isSerialized());
}

TEST_F(IDModules, CopiesKeepTheirOwnStripe)
{
    clsIDModules source;
    stripeOf(source).track = QStringLiteral("123");
    clsIDModules copy;
    const auto held = copy.getMagStripe();
    ASSERT_TRUE(copy.assignObject(source));
    EXPECT_EQ(copy.getMagStripe(), held) << "the stripe is copied into, never replaced";
    EXPECT_EQ(stripeOf(copy).track, QStringLiteral("123"));
    stripeOf(source).track = QStringLiteral("456");
    EXPECT_EQ(stripeOf(copy).track, QStringLiteral("123"));

    // Null is ignored, and the stripe keeps its text.
    copy.assignMagStripe(nullptr);
    EXPECT_EQ(stripeOf(copy).track, QStringLiteral("123"));
}
