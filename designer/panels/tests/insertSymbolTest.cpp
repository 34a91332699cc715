/*
 * Tests the list of favourite symbols and the insertion of a symbol into a rich text box. The list
 * is filled through the symbol helper, then checked by position, by its written text and by
 * reading that text back. The insertion test works on a clsRtfBox, whose selection decides where
 * the symbol goes and which font is read.
 */
#include "designer/panels/clsFavoriteSymbols.h"
#include "designer/panels/clsInsertSymbolDialog.h"
#include "core/taggedtext/modClasses.h"
#include "objects/text/clsRtfBox.h"

#include <gtest/gtest.h>

namespace {

// The character is a QString, so code points above 0xFF can be passed; the font name is plain
// Latin-1.
std::shared_ptr<clsFontSymbol> symbol(const char* font, const QString& character)
{
    auto s = std::make_shared<clsFontSymbol>();
    s->setFontName(QString::fromLatin1(font));
    s->setFontChar(character);
    return s;
}

} // namespace

TEST(FavoriteSymbols, NewestFirstNoTwinsAndAtMost255)
{
    clsFavoriteSymbols list;
    list.addToFavorites(symbol("Arial", "A"));
    list.addToFavorites(symbol("Arial", "a"));
    list.addToFavorites(symbol("Courier New", "A"));
    // A symbol already in the list keeps its old place: the order stays Courier New A, Arial a,
    // Arial A. Case counts, so "a" and "A" are two symbols.
    list.addToFavorites(symbol("Arial", "A"));
    ASSERT_EQ(list.getNumberOfSymbols(), 3);
    EXPECT_EQ(list.getSymbol(1)->getFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(list.getSymbol(3)->getFontChar(), QStringLiteral("A"));
    // Positions run from 1 to the count; outside them reading gives nullptr and removing does
    // nothing.
    EXPECT_EQ(list.getSymbol(0), nullptr);
    EXPECT_EQ(list.getSymbol(4), nullptr);
    list.removeFromFavorites(0);
    list.removeFromFavorites(4);
    EXPECT_EQ(list.getNumberOfSymbols(), 3);

    clsFavoriteSymbols full;
    // 256 different symbols, 0x100 to 0x1FF, are one too many for the list, so the oldest, 0x100,
    // falls off and 0x101 is last.
    for (int i = 0; i < 256; ++i)
        full.addToFavorites(symbol("Arial", QString(QChar(0x100 + i))));
    EXPECT_EQ(full.getNumberOfSymbols(), clsFavoriteSymbols::kMaximumSymbols);
    EXPECT_EQ(full.getSymbol(1)->getFontChar(), QString(QChar(0x1FF)));
    EXPECT_EQ(full.getSymbol(255)->getFontChar(), QString(QChar(0x101)));
}

TEST(FavoriteSymbols, WrittenAndReadBackInOrderWithEscapedText)
{
    clsFavoriteSymbols list;
    list.addToFavorites(symbol("Arial", "<"));
    list.addToFavorites(symbol("Wingdings", "J"));
    const QString block = list.writeObject();
    EXPECT_TRUE(block.startsWith(QStringLiteral("<FavoriteSymbols><ArrayList>")));
    EXPECT_TRUE(block.contains(QStringLiteral("<FontChar>&LT;</FontChar>")));
    // readObject takes the content without the outer tag: 17 characters are the opening tag, and
    // the last 20 are the 18 of the closing tag and two after it.
    const QString inner = block.mid(17, block.size() - 17 - 20);
    // The stored list makes its items by class name, as the program does.
    modClasses::registerClass<clsFontSymbol>(QStringLiteral("clsFontSymbol"));
    clsFavoriteSymbols again;
    ASSERT_TRUE(again.readObject(inner));
    ASSERT_EQ(again.getNumberOfSymbols(), 2);
    EXPECT_EQ(again.getSymbol(1)->getFontName(), QStringLiteral("Wingdings"));
    EXPECT_EQ(again.getSymbol(2)->getFontChar(), QStringLiteral("<"));
    EXPECT_EQ(again.writeObject(), block);

    clsFavoriteSymbols copy;
    ASSERT_TRUE(copy.assignObject(list));
    // Different pointers with the same written text show that the symbols themselves were copied.
    EXPECT_NE(copy.getSymbol(1).get(), list.getSymbol(1).get());
    EXPECT_EQ(copy.writeObject(), block);
}

TEST(InsertSymbol, TheSymbolTakesItsFontAndControlCharactersAreRefused)
{
    clsRtfBox box;
    box.setTextRTF(QStringLiteral("ab"));
    box.setSelection(0, 1);
    const auto before = box.selFormat().fontName;
    // Length 0 makes this a caret between a and b, so nothing is replaced.
    box.setSelection(1, 0);
    clsInsertSymbolDialog::insertSymbol(box, QStringLiteral("Liberation Serif"), QString(QChar(0xA9)));
    EXPECT_EQ(box.text(), QStringLiteral("a\u00A9b"));
    box.setSelection(1, 1);
    EXPECT_EQ(box.selFormat().fontName, QStringLiteral("Liberation Serif"));
    box.setSelection(2, 1);
    EXPECT_EQ(box.selFormat().fontName, before);
    // Codes below 32 are refused and leave the text as it was.
    for (ushort code : {0, 9, 13, 31}) {
        box.setSelection(0, 0);
        clsInsertSymbolDialog::insertSymbol(box, QStringLiteral("Arial"), QString(QChar(code)));
        EXPECT_EQ(box.text(), QStringLiteral("a\u00A9b")) << code;
    }
}
