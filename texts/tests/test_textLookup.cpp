/*
 * Checks how modL10 finds a translation and fills its placeholders. A test loads parallel lists of
 * English keys and translations, then asks getLocalizedString, which looks up the key, falls back
 * to the English text where there is no translation, and puts the arguments in. The table and the
 * session's ready flag are shared state, so the fixture sets the flag before each test and clears
 * both afterwards. The tests of fillPlaceholders and of the language names need neither and run
 * without the fixture.
 */
#include "platform/runtime/rtVariant.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>

namespace {

class TextLookup : public ::testing::Test {
protected:
    // Ready but with no table loaded, so a test starts in English until it calls loadStrings.
    void SetUp() override { testfakes::session().ready = true; }
    void TearDown() override
    {
        modL10::clearStrings();
        testfakes::installTextsFakes();
    }
    // Keys and translations pair up by position. "Untranslated" has an empty translation to bring
    // out the fallback, and the French line break is written as the token {\n} while its key holds
    // a real one.
    static void loadFrench()
    {
        // Deliberately unsorted and with keys differing only in case.
        modL10::loadStrings(1,
                            {QStringLiteral("Zebra"), QStringLiteral("Page {%s} of {%s}"), QStringLiteral("Line one\r\nLine two"),
                             QStringLiteral("apple"), QStringLiteral("Untranslated"), QStringLiteral("Close")},
                            {QStringLiteral("Zèbre"), QStringLiteral("Page {%s} sur {%s}"), QStringLiteral("Ligne un{\\n}Ligne deux"),
                             QStringLiteral("pomme"), QString(), QStringLiteral("Fermer")});
    }
};

} // namespace

TEST_F(TextLookup, EnglishStillFillsAndKeepsLineBreaks)
{
    // A ready session alone does not make a translation active.
    EXPECT_FALSE(modL10::isTranslationActive());
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("a\r\nb {%s}"), {7}), QStringLiteral("a\r\nb 7"));
    // The token turns into a line break in English too, and the spaces around it stay.
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("typed {\\n} token")), QStringLiteral("typed \r\n token"));
    EXPECT_EQ(modL10::getLocalizedString(QString()), QString());
}

TEST_F(TextLookup, TranslatesFoundKeysAndFallsBackToEnglish)
{
    loadFrench();
    ASSERT_TRUE(modL10::isTranslationActive());
    struct Case { const char* key; const char* expected; };
    // "APPLE" finds the key "apple", so case is ignored when no spelling fits exactly. An empty
    // translation and an absent key both give back the text that was asked for.
    const Case cases[] = {
        {"Zebra", "Zèbre"}, {"Close", "Fermer"}, {"APPLE", "pomme"},
        {"Untranslated", "Untranslated"}, {"Not in table", "Not in table"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modL10::getLocalizedString(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected)) << c.key;
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Line one\r\nLine two")), QStringLiteral("Ligne un\r\nLigne deux"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Page {%s} of {%s}"), {1, 2}), QStringLiteral("Page 1 sur 2"));
}

TEST_F(TextLookup, FindsEveryKeyWhateverTheLoadOrder)
{
    QStringList keys;
    // 37 and 200 have no common factor, so each number from 0 to 199 comes up once, out of order:
    // 0, 37, 74, 111, 148, 185, 22 and so on.
    for (int i = 0; i < 200; ++i)
        keys << QStringLiteral("key %1").arg((i * 37) % 200);
    modL10::loadStrings(2, keys, keys);
    for (const QString& k : keys) {
        // Starts at a value that is neither a valid index nor the -1 of a miss, so a lookup that
        // leaves it untouched fails the check.
        int32_t index = -2;
        EXPECT_TRUE(modL10::findEnglishIndex(k, index)) << k.toStdString();
        EXPECT_GE(index, 0);
    }
    int32_t index = 0;
    EXPECT_FALSE(modL10::findEnglishIndex(QStringLiteral("absent"), index));
    // A miss has to overwrite the 0 set above, which would otherwise pass for the first entry.
    EXPECT_EQ(index, -1);
}

TEST_F(TextLookup, KeysThatDifferOnlyInCaseKeepTheirOwnTranslations)
{
    // Enough neighbours that the search lands on either spelling first.
    QStringList keys;
    QStringList translations;
    for (int i = 0; i < 40; ++i) {
        // Padded to two digits, k00 to k39, so that alphabetical and numeric order agree.
        keys << QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
        translations << QStringLiteral("t%1").arg(i);
    }
    keys << QStringLiteral("layer") << QStringLiteral("Layer") << QStringLiteral("END") << QStringLiteral("End");
    translations << QStringLiteral("calque") << QStringLiteral("Calque") << QStringLiteral("FIN") << QStringLiteral("Fin");
    for (int rotation = 0; rotation < 4; ++rotation) {
        modL10::loadStrings(1, keys, translations);
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("layer")), QStringLiteral("calque")) << rotation;
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Layer")), QStringLiteral("Calque")) << rotation;
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("END")), QStringLiteral("FIN")) << rotation;
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("End")), QStringLiteral("Fin")) << rotation;
        // A spelling that matches none exactly still finds one of them.
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("LAYER")).toLower(), QStringLiteral("calque")) << rotation;
        // Both lists move their first entry to the end, which keeps the pairs together while the
        // load order changes for the next turn.
        keys.move(0, keys.size() - 1);
        translations.move(0, translations.size() - 1);
    }
}

TEST_F(TextLookup, NotReadyMeansEnglish)
{
    loadFrench();
    // Puts the session back to not ready after the table was loaded, so "Close" stays English
    // although it has a translation.
    testfakes::installTextsFakes();
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Close")), QStringLiteral("Close"));
}

TEST(FillPlaceholders, OneLeftToRightPass)
{
    struct Case {
        const char* text;
        QVariantList args;
        bool remove;
        const char* expected;
    };
    // `remove` decides what happens to placeholders left without an argument: with {1}, "Page {%s}
    // of {%s}" becomes "Page 1 of " or keeps its second placeholder. Surplus arguments are
    // ignored.
    const Case cases[] = {
        {"Page {%s} of {%s}", {1}, true, "Page 1 of "},
        {"Page {%s} of {%s}", {1}, false, "Page 1 of {%s}"},
        {"Page {%s} of {%s}", {1, 2, 3}, true, "Page 1 of 2"},
        // An argument holding the placeholder is inserted as it stands.
        {"{%s} and {%s}", {QStringLiteral("a{%s}b"), QStringLiteral("c")}, true, "a{%s}b and c"},
        {"x={%s}", {2.5}, true, "x=2.5"},
        {"b={%s}", {true}, true, "b=True"},
        {"no placeholder", {1}, true, "no placeholder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modL10::fillPlaceholders(QString::fromLatin1(c.text), modL10::kPlaceholder, c.args, c.remove),
                  QString::fromLatin1(c.expected))
            << c.text;
}

TEST(FillPlaceholders, ANullArgumentStopsTheFilling)
{
    // The first placeholder takes 1, the null ends the filling, and the two left over are removed,
    // so the 3 is never used and "1--" remains.
    EXPECT_EQ(modL10::fillPlaceholders(QStringLiteral("{%s}-{%s}-{%s}"), modL10::kPlaceholder,
                                       {1, QVariant::fromValue(rt::NullValue{}), 3}, true),
              QStringLiteral("1--"));
}

TEST(LanguageNames, CodesOutsideTheTableAreEnglish)
{
    // The sixth name belongs to code 5, one past the last language, and checks the fallback at the
    // upper edge; -1 below checks the lower one.
    const char* names[] = {"English", "French", "Spanish", "Dutch", "Hindi", "English"};
    for (int code = 0; code <= 5; ++code)
        EXPECT_EQ(modL10::getLanguageName(code), QString::fromLatin1(names[code]));
    EXPECT_EQ(modL10::getLanguageNameForCode(-1), QStringLiteral("English"));
}
