/*
 * Values are written under a tag with writeEncryptedText, checked in their stored form, and read
 * back by tag name. Both directions use the pass phrase held by modCipherSettings rather than one
 * passed in, so a value comes back only if the phrase is the same at both calls. The test that
 * changes it must therefore reset it.
 */
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOSecret.h"
#include "core/container/modCipherSettings.h"
#include "core/helpers/modMiscUtilities.h"

#include <gtest/gtest.h>

namespace {

TEST(SecretItems, ValuesAreStoredEncipheredAndReadBack)
{
    // RC4 is its own inverse, so deciphering a chosen text gives the value
    // whose enciphered form is that text: here forms holding entity
    // sequences, brackets and line ends.
    const QString values[] = {
        QStringLiteral("abc"),
        QStringLiteral("s3cr\u00E9t pass"),
        QStringLiteral("\u4E2D\u6587 \u20AC"),
        modMiscUtilities::decryptText(QStringLiteral("&LT;x&gt;<y>")),
        modMiscUtilities::decryptText(QStringLiteral("\r\n&Lt;\0&AMP;GT;")),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        const QString item = modBufferIO::writeEncryptedText(u"PASSWORD", value);
        EXPECT_FALSE(modBufferIO::readElement(item, u"PASSWORD").toString().contains(value));
        // The element in front shows that the item is found by its name and not by standing first.
        EXPECT_EQ(modBufferIO::readEncryptedText(QStringLiteral("<X>1</X>") + item, u"PASSWORD"), value);
    }
    EXPECT_EQ(modBufferIO::writeEncryptedText(u"PASSWORD", u"abc"_qs).size(),
              QStringLiteral("<PASSWORD>abc</PASSWORD>\r\n").size());
}

TEST(SecretItems, EmptyOrMissingItemsReadAsEmpty)
{
    EXPECT_EQ(modBufferIO::writeEncryptedText(u"ServerKey", QString()),
              QStringLiteral("<ServerKey></ServerKey>\r\n"));
    EXPECT_EQ(modBufferIO::readEncryptedText(u"<ServerKey></ServerKey>", u"ServerKey"), QString());
    // A null QString equals an empty one, so these checks accept either for a missing item.
    EXPECT_EQ(modBufferIO::readEncryptedText(u"<Other>x</Other>", u"ServerKey"), QString());
}

TEST(SecretItems, AnotherPassPhraseReadsOtherText)
{
    const QString item = modBufferIO::writeEncryptedText(u"UserPassword", u"hunter2"_qs);
    modCipherSettings::setPassPhrase(QStringLiteral("another"));
    const QString read = modBufferIO::readEncryptedText(item, u"UserPassword");
    // Reset before the last read, which needs the phrase the item was written under.
    modCipherSettings::resetPassPhrase();
    EXPECT_NE(read, u"hunter2"_qs);
    EXPECT_EQ(modBufferIO::readEncryptedText(item, u"UserPassword"), u"hunter2"_qs);
}

} // namespace
