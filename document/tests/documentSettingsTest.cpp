/*
 * Checks how document settings and the file header read, write and refuse their items. Passwords
 * and server keys are followed from setting through text to verification, in the current digest
 * form and in the older enciphered one. The remaining tests feed short texts, often without an
 * outer element, and look at which fields change, which are reset and which keep their value.
 */
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOSecret.h"
#include "document/clsDocumentSettings.h"
#include "document/clsKVQHeader.h"
#include "core/container/modPasswordDigest.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentSettings, PasswordIsCheckedAgainstASaltedDigestAndNeverWrittenInAnyForm)
{
    clsDocumentSettings s;
    // With no password set, the empty one passes; once one is set, the empty one is refused, as
    // checked below.
    EXPECT_TRUE(s.verifyPassword(QString()));
    s.setPassword(QStringLiteral("Gate 7"));
    s.setServerKey(QStringLiteral("acme-key"));
    const QString text = s.writeObject();
    EXPECT_FALSE(text.contains(QStringLiteral("Gate 7")));
    // The older reader is used on the new text to show that neither value can be recovered through
    // the old item names.
    EXPECT_EQ(modBufferIO::readEncryptedText(text, u"PASSWORD"), QString());
    EXPECT_EQ(modBufferIO::readEncryptedText(text, u"ServerKey"), QString());

    clsDocumentSettings read;
    read.readObject(text);
    EXPECT_TRUE(read.verifyPassword(QStringLiteral("Gate 7")));
    EXPECT_FALSE(read.verifyPassword(QStringLiteral("gate 7")));
    EXPECT_FALSE(read.verifyPassword(QString()));
    EXPECT_TRUE(read.verifyServerKey(QStringLiteral("acme-key")));

    // The same password under a new salt gives another digest.
    clsDocumentSettings again;
    again.setPassword(QStringLiteral("Gate 7"));
    EXPECT_NE(again.writeObject(), text);
}

TEST(DocumentSettings, OlderEncipheredItemsStillOpen)
{
    // The older items are made with the writer for that form, so the test needs no stored sample.
    const QString old = QStringLiteral("<DocumentSettings>") + modBufferIO::writeEncryptedText(u"PASSWORD", QStringLiteral("open sesame"))
                        + modBufferIO::writeEncryptedText(u"ServerKey", QStringLiteral("k1"))
                        + QStringLiteral("</DocumentSettings>\r\n");
    clsDocumentSettings s;
    s.readObject(old);
    EXPECT_TRUE(s.hasPassword());
    EXPECT_TRUE(s.verifyPassword(QStringLiteral("open sesame")));
    EXPECT_TRUE(s.verifyServerKey(QStringLiteral("k1")));
    EXPECT_FALSE(s.writeObject().contains(modBufferIO::writeEncryptedText(u"PASSWORD", QStringLiteral("open sesame"))));
}

TEST(DocumentSettings, DigestsFromFilesAreChecked)
{
    struct Case {
        const char* what;
        QString digest;
    };
    // A digest has four parts joined by dollar signs: scheme, rounds, salt and key. section with
    // index 3 therefore takes the key, and the bad cases reuse it to stay well formed elsewhere.
    const QString good = modPasswordDigest::makeDigest(QStringLiteral("x"), 1000);
    const Case bad[] = {
        {"other scheme", QString(good).replace(QStringLiteral("pbkdf2-sha256"), QStringLiteral("md5"))},
        {"too many rounds", QStringLiteral("pbkdf2-sha256$999999999$c2FsdA==$") + good.section(u'$', 3)},
        {"short key", QStringLiteral("pbkdf2-sha256$1000$c2FsdA==$a2V5")},
        {"not base64", QStringLiteral("pbkdf2-sha256$1000$***$") + good.section(u'$', 3)},
    };
    EXPECT_TRUE(modPasswordDigest::verifyDigest(good, QStringLiteral("x")));
    for (const Case& c : bad) {
        // This is the telling check: it refuses by form alone, with no password involved, so
        // 999999999 rounds are turned down without being run.
        EXPECT_FALSE(modPasswordDigest::isValidDigest(c.digest)) << c.what;
        EXPECT_FALSE(modPasswordDigest::verifyDigest(c.digest, QStringLiteral("x"))) << c.what;
    }
}

TEST(DocumentSettings, ReadingKeepsTheRulesOfEachItem)
{
    clsDocumentSettings fresh;
    clsDocumentSettings back;
    back.readObject(fresh.writeObject());
    // New settings write unit 1 and get it back, while a text without the item gives 0, as the
    // lock cases below show. Reading does not fall back on the value of new settings.
    EXPECT_EQ(back.getDisplayUnit(), 1);
    EXPECT_EQ(*back.getGridSettings(), *fresh.getGridSettings());

    struct LockCase {
        const char* value;
        bool lock;
    };
    for (const LockCase& c : {LockCase{" TRUE ", true}, {"false", false}, {"yes", false}}) {
        clsDocumentSettings s;
        s.readObject(QStringLiteral("<LockObjects>%1</LockObjects>").arg(QLatin1String(c.value)));
        EXPECT_EQ(s.getLockObjects(), c.lock) << c.value;
        EXPECT_EQ(s.getDisplayUnit(), 0) << "a missing unit reads mils";
    }

    // A grid size of 0 keeps the grid while the ruler is still read.
    clsDocumentSettings s;
    s.getGridSettings()->setGridStyle(2);
    // The style of 1 is dropped along with the size of 0, so the grid is taken as a whole or not
    // at all and the style stays 2.
    s.readObject(QStringLiteral("<GridSize>0</GridSize><GridStyle>1</GridStyle><RulerVisibility>False</RulerVisibility>"));
    EXPECT_EQ(s.getGridSettings()->getGridStyle(), 2);
    EXPECT_FALSE(s.getRulerSettings()->getRulerVisibility());

    // A copy takes the password, not the server key.
    clsDocumentSettings source;
    source.setPassword(QStringLiteral("p"));
    source.setServerKey(QStringLiteral("theirs"));
    clsDocumentSettings target;
    target.setServerKey(QStringLiteral("mine"));
    target.assignObject(source);
    EXPECT_TRUE(target.verifyPassword(QStringLiteral("p")));
    EXPECT_TRUE(target.verifyServerKey(QStringLiteral("mine")));

    struct R5Case {
        int scaleMode;
        int unit;
    };
    // Scale mode 0 becomes unit 1, while 3 stays 3, so the older number cannot simply be copied
    // over.
    for (const R5Case& c : {R5Case{0, 1}, {3, 3}}) {
        clsDocumentSettings r5;
        r5.readObjectVerR5(QStringLiteral("<#PSDSM#>%1<##PSDSM##><#dlo#>True<##dlo##>").arg(c.scaleMode));
        EXPECT_EQ(r5.getDisplayUnit(), c.unit);
        EXPECT_TRUE(r5.getLockObjects());
    }
}

TEST(KvqHeader, ValuesThatDoNotFitKeepTheField)
{
    clsKVQHeader h;
    h.readObject(QStringLiteral("<BPP>16</BPP><MASKCOLOR>16776959</MASKCOLOR><OS>WinNT</OS>"));
    EXPECT_EQ(h.getBitsPerPixel(), 16);
    EXPECT_EQ(h.getMaskColor(), 16776959);
    // This text has only BPP, which shows two different rules: a value that does not fit leaves
    // the field at 16, but an item that is absent resets its field, so the mask colour falls to 0
    // and the platform is emptied.
    h.readObject(QStringLiteral("<BPP>300</BPP>"));
    EXPECT_EQ(h.getBitsPerPixel(), 16);
    EXPECT_EQ(h.getMaskColor(), 0);
    EXPECT_TRUE(h.getWindowsPlatform().isEmpty());
    EXPECT_FALSE(h.getSnapshot());
}

} // namespace
