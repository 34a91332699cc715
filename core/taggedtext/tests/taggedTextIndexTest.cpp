// Tagged text read through the tag index of a TextScope, and stored
// collections read in one pass: both must find exactly what the plain
// search from the start finds, however the text is shaped.
#include "core/collections/clsArrayList.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/taggedtext/tests/listTestItems.h"
#include "platform/runtime/rtCodePage.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace modBufferIO;

namespace {

// Long enough that searches in it go through the index.
const QString kPadding(20000, QLatin1Char('.'));

struct Found {
    QVariant inner;
    bool present = false;
    int32_t open = 0;
    int32_t close = 0;
    QStringList sections;

    bool operator==(const Found&) const = default;
};

Found search(QStringView buffer, QStringView name, int32_t start)
{
    Found f;
    f.inner = readElement(buffer, name);
    f.present = isElementPresent(buffer, name);
    findElementBounds(buffer, start, getOpenTag(name), getCloseTag(name), f.open, f.close);
    for (const QString& s : ReadSectionsBetween(buffer, name))
        f.sections << s;
    return f;
}

void expectSameWithAndWithoutIndex(const QString& text, QStringView name, int32_t start)
{
    const Found plain = search(text, name, start);
    const TextScope scope(text);
    EXPECT_EQ(search(text, name, start), plain) << "name " << name.toString().toStdString() << " from " << start;
}

} // namespace

TEST(TaggedTextIndex, FindsWhatThePlainSearchFinds)
{
    const char* const shapes[] = {
        "<A>x</A>",          "<A></A>",           "<A><A>x</A></A>",      "<A><A></A><A></A></A>tail</A>",
        "<A>x</A><A>y</A>",  "</A>x<A>y</A>",     "<AB>1</AB><A>2</A>",   "<B><A>deep</A></B>",
        "<A><A>x</A>",       "<A>x",              "<name>5</name>",       "<A<A>>x</A>",
        "<A>x</A",           "<<A>>y<</A>>",      "<A >no</A ><A>yes</A>", "</A></A><A>z</A></A>",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        // Padding on both sides keeps every view large; the same element
        // is looked for from the start, from inside it and past it.
        const QString text = kPadding + QString::fromUtf8(shape) + kPadding + QString::fromUtf8(shape);
        for (const int32_t start : {1, 20001, 20002, 20005, 40000})
            for (const char* name : {"A", "B", "AB"})
                expectSameWithAndWithoutIndex(text, QString::fromLatin1(name), start);
    }
}

TEST(TaggedTextIndex, RandomTextsReadTheSame)
{
    // Texts made of little but tag characters, where nesting, unclosed and
    // stray tags occur everywhere; views inside the text are searched too.
    QRandomGenerator rng(7);
    const char16_t alphabet[] = u"<<<>>>//AABx";
    for (int round = 0; round < 40; ++round) {
        QString text(40000, Qt::Uninitialized);
        for (QChar& c : text)
            c = QChar(alphabet[rng.bounded(12)]);
        const qsizetype from = rng.bounded(1000);
        const QStringView part = QStringView(text).sliced(from, 30000);
        for (const char* name : {"A", "B", "AB", "/A"}) {
            const QString n = QString::fromLatin1(name);
            const int32_t start = 1 + rng.bounded(200);
            const Found plainWhole = search(text, n, start);
            const Found plainPart = search(part, n, start);
            const TextScope scope(text);
            EXPECT_EQ(search(text, n, start), plainWhole) << round << " " << name;
            EXPECT_EQ(search(part, n, start), plainPart) << round << " " << name;
        }
    }
}

TEST(TaggedTextIndex, LargeTextsListedInRunsSideBySideReadTheSame)
{
    // A text of megabytes is listed in runs cut at a "<", on several
    // threads, and the runs' tables merged: random tag characters, distinct
    // tags first met in a later run, a tag too long to list and one whose
    // ">" lies far past its "<", wherever the cuts fall.
    QRandomGenerator rng(11);
    const char16_t alphabet[] = u"<<<>>>//AABx";
    for (const qsizetype size : {qsizetype(600000), qsizetype(1500001)}) {
        SCOPED_TRACE(size);
        QString text(size, Qt::Uninitialized);
        for (QChar& c : text)
            c = QChar(alphabet[rng.bounded(12)]);
        QStringList names = {u"A"_qs, u"B"_qs, u"AB"_qs, u"/A"_qs, u"late"_qs};
        for (int k = 1; k < 32; ++k) {
            const qsizetype at = size * k / 32 - 3 + rng.bounded(6);
            const QString name = QStringLiteral("T%1").arg(k);
            const QString inner = k % 5 == 0 ? QString(300, QLatin1Char('x')) : QString::number(k);
            text.replace(at, 2 * name.size() + inner.size() + 5, u"<"_qs + name + u">"_qs + inner + u"</"_qs + name + u">"_qs);
            names << name;
        }
        const QString longName(280, QLatin1Char('L'));
        text.replace(size / 2, longName.size() + 2, u"<"_qs + longName + u">"_qs);
        text.replace(size - 40, 16, u"<late>end</late>"_qs);
        names << longName;
        for (const QString& name : names)
            for (const int32_t start : {1, static_cast<int32_t>(size / 3), static_cast<int32_t>(size - 100)})
                expectSameWithAndWithoutIndex(text, name, start);
        const TextScope scope(text);
        EXPECT_EQ(readText(text, u"late"), u"end");
        EXPECT_EQ(readText(text, u"T7"), u"7");
    }
}

TEST(TaggedTextIndex, ManyDistinctTagsAndLongNamesReadTheSame)
{
    // Thousands of distinct tags (the index's table grows many times over),
    // names about the length the readers keep their tags in place for and
    // past it, and one too long to be indexed at all.
    QString text = kPadding;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<N%1>v%1</N%1><N%1x>w</N%1x>").arg(i);
    QStringList names = {u"N0"_qs, u"N1"_qs, u"N2999"_qs, u"N2999x"_qs, u"N3000"_qs, u"N17x"_qs};
    for (const int length : {47, 48, 49, 120, 255, 300}) {
        const QString name(length, QLatin1Char('L'));
        text += QStringLiteral("<%1>long %2</%1>").arg(name).arg(length);
        names << name;
    }
    text += kPadding + u"<N5>again</N5>"_qs;
    for (const QString& name : names)
        for (const int32_t start : {1, 20002, static_cast<int32_t>(text.size() - 100)})
            expectSameWithAndWithoutIndex(text, name, start);
    const TextScope scope(text);
    EXPECT_EQ(readText(text, u"N2999"), u"v2999");
    EXPECT_EQ(readText(text, QString(300, QLatin1Char('L'))), u"long 300");
    EXPECT_EQ(ReadSectionsBetween(text, u"N5").count(), 2);
}

TEST(TaggedTextIndex, TextsOfNothingButTagsReadTheSame)
{
    // As many tags as a text can hold ("<>" two characters each), in texts
    // large and small, with the elements searched for among them.
    for (const int pairs : {3, 500, 40000, 150000}) {
        SCOPED_TRACE(pairs);
        QString text = u"<>"_qs.repeated(pairs) + u"<A>x</A>"_qs + u"<>"_qs.repeated(pairs) +
                       u"<A><B></B></A>"_qs + u"<A></A>"_qs.repeated(pairs / 2) + u"<B>y</B><>"_qs;
        for (const int32_t start : {1, 2 * pairs + 2, static_cast<int32_t>(text.size() - 20)})
            for (const char* name : {"A", "B", ""})
                expectSameWithAndWithoutIndex(text, QString::fromLatin1(name), start);
        const TextScope scope(text);
        EXPECT_EQ(readText(text, u"A"), u"x");
        EXPECT_EQ(readText(text, u"B"), u"");
        EXPECT_EQ(ReadSectionsBetween(text, u"A").count(), pairs / 2 + 2);
    }
}

TEST(TaggedTextIndex, TagsThatDifferOnlyInPlacesItsKeyPassesOverReadTheSame)
{
    // The index tells tags apart by their length and a few of their
    // characters (the first, middle and last four) while it is made: tags
    // of one length that differ only elsewhere share an entry, nested in
    // each other, one's open tag before the other's close tag, the first
    // met not the one asked for, and one asked for that is not there.
    const QString base = u"ABCxyDEFGzwHIJ"_qs; // "<" + 14 + ">": characters 4, 5, 10 and 11 unread
    const auto variant = [&](const char* pair, const char* other) {
        QString name = base;
        name[3] = QChar::fromLatin1(pair[0]);
        name[4] = QChar::fromLatin1(pair[1]);
        name[9] = QChar::fromLatin1(other[0]);
        name[10] = QChar::fromLatin1(other[1]);
        return name;
    };
    const QString a = variant("aa", "bb");
    const QString b = variant("zz", "bb");
    const QString c = variant("aa", "qq");
    const QString absent = variant("qq", "qq");
    const auto element = [](const QString& name, const QString& inner) {
        return u"<"_qs + name + u">"_qs + inner + u"</"_qs + name + u">"_qs;
    };
    QString text = kPadding;
    text += element(b, element(a, u"inner a"_qs) + u"<"_qs + c + u">"_qs);
    text += element(a, element(b, element(c, u"deep c"_qs)) + u"</"_qs + b + u">"_qs);
    text += u"<"_qs + absent.left(13) + u"Q>"_qs + element(c, u"last"_qs);
    text += kPadding + element(a, u"again"_qs) + element(b, QString());
    for (const QString& name : {a, b, c, absent})
        for (const int32_t start : {1, 20002, 20040, static_cast<int32_t>(text.size() - 60)})
            expectSameWithAndWithoutIndex(text, name, start);
    const TextScope scope(text);
    EXPECT_EQ(ReadSectionsBetween(text, a).count(), 3);
    EXPECT_FALSE(isElementPresent(text, absent));
}

TEST(TaggedTextIndex, KeptPartsOutliveTheirTextAndItsChanges)
{
    // A large part kept while a scope with its string is open shares that
    // string's characters; the part stays what it was when the string is
    // changed or let go. A string over characters it does not own is
    // copied from, so the part survives those characters being overwritten.
    const QString part = QString(10000, QLatin1Char('d')) + u"end"_qs;
    QString owned = kPadding + writeElement(u"Item", part) + kPadding;
    KeptText shared;
    KeptText small;
    {
        const TextScope scope(owned, owned);
        shared = keepText(*elementView(owned, u"Item"));
        small = keepText(QStringView(owned).sliced(10, 20));
    }
    EXPECT_EQ(shared.view().data(), owned.constData() + kPadding.size() + 6);
    EXPECT_NE(small.view().data(), owned.constData() + 10);
    owned.fill(QLatin1Char('x'));
    owned = QString();
    EXPECT_EQ(shared.view(), part);
    EXPECT_EQ(small.view(), QString(20, QLatin1Char('.')));

    QString chars = kPadding + writeElement(u"Item", part) + kPadding;
    const QString raw = QString::fromRawData(chars.constData(), chars.size());
    KeptText copied;
    {
        const TextScope scope(raw, raw);
        copied = keepText(*elementView(raw, u"Item"));
    }
    chars.fill(QLatin1Char('x'));
    EXPECT_EQ(copied.view(), part);
    // Outside a scope, or in one given no string, a part is copied.
    EXPECT_NE(keepText(part).view().data(), part.constData());
}

TEST(TaggedTextIndex, SizedBlocksAndPartsAreViewsOfTheText)
{
    const QString big(50000, QLatin1Char('p'));
    const QString doc = writeSizedBlock(u"Head", writeValue(u"V", 1)) + writeSizedBlock(u"Body", big) +
                        writeSizedBlock(u"Tail", writeValue(u"V", 3));
    const TextScope scope(doc);
    const auto body = sizedBlockView(doc, u"Body");
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(*body, big);
    EXPECT_EQ(body->data(), doc.constData() + doc.indexOf(big));
    EXPECT_EQ(readValue(sizedBlockView(doc, u"Tail").value_or(QStringView()), u"V"), 3);
    EXPECT_FALSE(sizedBlockView(doc, u"Missing").has_value());
    EXPECT_EQ(readSizedBlock(doc, u"Head").toString(), writeValue(u"V", 1));
}

TEST(TaggedTextIndex, AppendingWritersWriteWhatTheWritersWrite)
{
    QString out;
    appendValue(out, u"N", 2.5);
    appendText(out, u"T", u"a<b>&LT;");
    appendBoolean(out, u"B", true);
    appendElement(out, u"E", u"<raw/>");
    appendOpenTag(out, u"Outer");
    appendText(out, u"Plain", u"no escapes");
    appendCloseTag(out, u"Outer");
    const qsizetype start = beginSizedBlock(out);
    out.append(u"content");
    endSizedBlock(out, u"Block", start);
    EXPECT_EQ(out, writeValue(u"N", 2.5) + writeText(u"T", u"a<b>&LT;") + writeBoolean(u"B", true) +
                       writeElement(u"E", u"<raw/>") +
                       writeElement(u"Outer", writeText(u"Plain", u"no escapes")) +
                       writeSizedBlock(u"Block", u"content"));
}

TEST(TaggedValuesCollection, EntriesAreFoundWhereverTheyStand)
{
    struct Case {
        const char* buffer;
        QStringList expected;
    };
    const Case cases[] = {
        // Out of order, repeated, and one entry's tags inside another's value:
        // each entry is the first element of its number in the collection.
        {"<Key><Collection><Count>2</Count><2>b</2><1>a</1></Collection></Key>", {u"a"_qs, u"b"_qs}},
        {"<Key><Collection><Count>1</Count><1>first</1><1>second</1></Collection></Key>", {u"first"_qs}},
        {"<Key><Collection><Count>2</Count><1><2>x</2></1><2>y</2></Collection></Key>",
         {u"<2>x</2>"_qs, u"x"_qs}},
        {"<Key><Collection><Count>2</Count><12>t</12><1>o</1><01>z</01></Collection></Key>", {u"o"_qs, u""_qs}},
        {"<Key><Collection><Count>2</Count><1>unclosed<2>b</2></Collection></Key>", {u""_qs, u"b"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        QStringList got;
        for (const QString& s : readCollection(QString::fromUtf8(c.buffer), u"Key"))
            got << s;
        EXPECT_EQ(got, c.expected);
    }
    const TextArray back = readArray(u"<K><Array><LBound>-2</LBound><UBound>0</UBound><0>c</0><-1>b</-1>"
                                     u"<-2>a</-2><-1>late</-1></Array></K>",
                                     u"K");
    EXPECT_EQ(back.lowerBound, -2);
    EXPECT_EQ(back.values, (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
}

TEST(TaggedValuesCollection, ManyEntriesRoundTrip)
{
    rt::clsCollection<QString> entries;
    for (int i = 0; i < 5000; ++i)
        entries.add(QStringLiteral("entry <%1>").arg(i));
    QStringList got;
    for (const QString& s : readCollection(writeCollection(u"Many", &entries), u"Many"))
        got << s;
    ASSERT_EQ(got.size(), 5000);
    EXPECT_EQ(got.front(), u"entry <0>");
    EXPECT_EQ(got.back(), u"entry <4999>");
}

namespace {

// A document text of two sized blocks, the first holding a picture item
// whose packed data is `data`, as Windows-1252 bytes.
QString pictureDocumentText(const QString& data, const QString& item = u"OriginalImage"_qs)
{
    const QString image = u"<Image>"_qs + writeValue(u"Angle", 90) +
                          writeElement(item, writeElement(u"PictureData", writeValue(u"PicOriginalSize", 7) +
                                                                                writeText(u"PicCompressedData", data))) +
                          u"</Image>\r\n"_qs;
    return u"<Document>"_qs + writeSizedBlock(u"Designs", image) + writeSizedBlock(u"Other", u"<X>1</X>"_qs) +
           u"</Document>\r\n"_qs;
}

QByteArray pictureDocument(const QString& data, const QString& item = u"OriginalImage"_qs)
{
    return rt::cp1252::encode(pictureDocumentText(data, item));
}

} // namespace

TEST(TaggedTextIndex, HeldOutDataIsReadAsTheWholeTextAndKeptAsItsBytes)
{
    // Characters outside ASCII (e acute, the euro) in the data.
    const QString data = QString(40000, QChar(0xE9)) + QString(40000, QChar(0x20AC)) + u"end"_qs;
    const QString whole = pictureDocumentText(data);
    const QByteArray bytes = rt::cp1252::encode(whole);
    const auto held = HeldOutText::make(bytes);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->heldOutCount(), 1);
    EXPECT_LT(held->text().size(), 1000);
    {
        const TextScope scope(*held);
        // The blocks are found by their sizes, rewritten for what was held out.
        const auto designs = sizedBlockView(held->text(), u"Designs");
        ASSERT_TRUE(designs);
        EXPECT_EQ(readValue(*designs, u"Angle"), 90);
        EXPECT_EQ(sizedBlockView(held->text(), u"Other").value(), QStringView(u"<X>1</X>"));
        const KeptText kept = keepText(*elementView(*designs, u"OriginalImage"));
        EXPECT_TRUE(kept.view().isEmpty()) << "kept as bytes";
        EXPECT_EQ(kept.toString(), readElement(sizedBlockView(whole, u"Designs").value(), u"OriginalImage"));
        QString out = u"<"_qs;
        kept.appendTo(out);
        EXPECT_EQ(out, u"<"_qs + kept.toString());
        // A small part without held-out data is copied.
        EXPECT_FALSE(keepText(*elementView(*designs, u"Angle")).view().isEmpty());
    }
    EXPECT_TRUE(held->allTakenBack());
    EXPECT_EQ(held->bytes(), bytes);

    // Held-out data nobody kept, or kept twice, must be read whole.
    const auto unread = HeldOutText::make(bytes);
    EXPECT_FALSE(unread->allTakenBack());
    const auto twice = HeldOutText::make(bytes);
    {
        const TextScope scope(*twice);
        const QStringView item = *elementView(twice->text(), u"OriginalImage");
        keepText(item);
        keepText(item);
    }
    EXPECT_FALSE(twice->allTakenBack());
}

TEST(TaggedTextIndex, ATextLetGoOfLeavesItsCopiesAndWhatWasKeptWhole)
{
    // A text of many pages besides the picture's data, so that pages of it
    // are given back.
    const QString image = u"<Image>"_qs +
                          writeElement(u"OriginalImage"_qs,
                                       writeElement(u"PictureData", writeText(u"PicCompressedData",
                                                                              QString(70000, QChar(0xE9))))) +
                          u"</Image>\r\n"_qs;
    const QString whole = u"<Document>"_qs + writeSizedBlock(u"Designs", image) +
                          writeSizedBlock(u"Other", writeText(u"X", QString(HeldOutText::kMinReleasedBytes / 2 + 60000, QLatin1Char('x')))) +
                          u"</Document>\r\n"_qs;
    const QString picture = readElement(sizedBlockView(whole, u"Designs").value(), u"OriginalImage").toString();
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "a copy of the text is held" : "the text is held nowhere else");
        QByteArray bytes = rt::cp1252::encode(whole);
        auto held = HeldOutText::take(bytes);
        ASSERT_TRUE(held);
        ASSERT_GT(held->text().size() * 2, HeldOutText::kMinReleasedBytes);
        const QString expected(held->text().constData(), held->text().size());
        KeptText kept;
        {
            const TextScope scope(*held);
            kept = keepText(*elementView(*sizedBlockView(held->text(), u"Designs"), u"OriginalImage"));
        }
        const QString copy = shared ? held->text() : QString();
        held->letGoOfText();
        EXPECT_TRUE(held->text().isEmpty());
        held.reset();
        if (shared) {
            EXPECT_EQ(copy, expected);
        }
        EXPECT_EQ(kept.toString(), picture);
    }
}

TEST(TaggedTextIndex, ALargeTextGivenAloneReadsAsTheSameTextSharedWithAnotherArray)
{
    // Bytes given alone are widened a slice at a time and given back as
    // they are walked, each picture's bytes moved to the front once passed:
    // pictures at the start, side by side (their kept bytes overlapping),
    // after more than a slice of text, in a block of their own and at the
    // very end, the text between them unlike itself from place to place.
    QRandomGenerator random(7);
    const auto filler = [&](qsizetype n) {
        QString out;
        out.reserve(n + 64);
        while (out.size() < n) {
            out += writeValue(u"N", static_cast<int>(random.bounded(1000000)));
            out += QChar(0xE0 + random.bounded(20));
        }
        return writeElement(u"F", out);
    };
    int pictures = 0;
    const auto image = [&](qsizetype size) {
        ++pictures;
        QString data(size, Qt::Uninitialized);
        for (QChar& c : data)
            c = QChar(static_cast<char16_t>(u'0' + random.bounded(40)));
        data[0] = QChar(0x20AC);
        return u"<Image>"_qs + writeValue(u"Id", pictures) +
               writeElement(u"OriginalImage"_qs, writeElement(u"PictureData", writeText(u"PicCompressedData", data))) +
               u"</Image>\r\n"_qs;
    };
    const QString designs = image(70000) + image(90000) + writeValue(u"Gap", 1) + image(65536) + filler(1500000) +
                            image(300000) + filler(2300000) + image(80000);
    const QString whole = u"<Document>"_qs + writeSizedBlock(u"Designs", designs) +
                          writeSizedBlock(u"Pictures", image(120000)) + writeSizedBlock(u"Other", filler(200000)) +
                          writeSizedBlock(u"Last", image(100000)) + u"</Document>\r\n"_qs;
    const QByteArray original = rt::cp1252::encode(whole);
    ASSERT_GT(original.size(), HeldOutText::kMinReleasedBytes);

    const auto keptPictures = [](const HeldOutText& held) {
        QStringList kept;
        const TextScope scope(held);
        for (const QStringView block : {u"Designs", u"Pictures", u"Last"})
            for (const QStringView section : sectionViews(*sizedBlockView(held.text(), block), u"Image"))
                kept << keepText(*elementView(section, u"OriginalImage")).toString();
        return kept;
    };
    QStringList expected;
    for (const QStringView block : {u"Designs", u"Pictures", u"Last"})
        for (const QStringView section : sectionViews(*sizedBlockView(whole, block), u"Image"))
            expected << readElement(section, u"OriginalImage").toString();
    ASSERT_EQ(expected.size(), pictures);

    const auto shared = HeldOutText::make(original);
    ASSERT_TRUE(shared);
    QByteArray alone(original.constData(), original.size());
    const auto taken = HeldOutText::take(alone);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(alone.isNull());
    EXPECT_EQ(taken->heldOutCount(), pictures);
    // Compared whole, not printed: the texts run to megabytes.
    EXPECT_TRUE(taken->text() == shared->text());
    EXPECT_LT(taken->bytes().size(), original.size() / 2);
    const QStringList kept = keptPictures(*taken);
    ASSERT_EQ(kept.size(), expected.size());
    for (qsizetype k = 0; k < kept.size(); ++k)
        EXPECT_TRUE(kept[k] == expected[k]) << "picture " << k + 1;
    EXPECT_TRUE(taken->allTakenBack());
    EXPECT_TRUE(keptPictures(*shared) == expected);
    EXPECT_TRUE(taken->wholeText() == whole);
}

TEST(TaggedTextIndex, TextsWithNothingToHoldOutOrBlocksNotWholeAreNotHeldOut)
{
    const QString large(80000, QLatin1Char('d'));
    QByteArray cut = pictureDocument(large);
    cut.truncate(cut.size() / 2);
    QByteArray spaced = pictureDocument(large);
    spaced.replace("<BlockSize>", "<BlockSize> ");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"small data", pictureDocument(QString(1000, QLatin1Char('d')))},
        {"data of another item", pictureDocument(large, u"BackgroundImage"_qs)},
        {"cut short", cut},
        {"a size not in plain digits", spaced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(HeldOutText::make(c.bytes));
    }
    EXPECT_TRUE(HeldOutText::make(pictureDocument(large)));
}

namespace {

// What a reader finds searching the text it is handed for a few names, each
// from the start and from inside the text.
class SearchingPart : public infPersistent {
public:
    QString className() const override { return QStringLiteral("SearchingPart"); }
    QString getSaveTag() const override { return QStringLiteral("A"); }
    QString writeObject() const override { return QString(); }
    bool readObject(const QString& buffer) override
    {
        record(buffer);
        return true;
    }
    bool assignObject(const infPersistent&) override { return false; }

    void record(QStringView buffer)
    {
        // Many searches, so that a copy's index is made and used.
        for (int round = 0; round < 2; ++round)
            for (const char* name : {"A", "B", "AB", "/A"})
                for (const int32_t start : {1, 2, 9})
                    found.push_back(search(buffer, QString::fromLatin1(name), start));
    }

    std::vector<Found> found;
};

class SearchingViewPart : public SearchingPart, public infPersistentView {
public:
    bool readObjectView(QStringView buffer) override
    {
        record(buffer);
        return true;
    }
    void appendObject(QString&) const override {}
};

} // namespace

TEST(TaggedTextIndex, PartsHandedTheirElementFindWhatThePlainSearchFinds)
{
    // Nested elements of the part's own name, tags inside texts, unclosed
    // and cut-short elements, elements of a name that begins like another:
    // a part handed its element (in place or as a copy), and a reader given
    // its own copy, must find in it what a search of the same text finds.
    const char* const blocks[] = {
        "<A>x</A>",
        "<A></A>",
        "<A><A>x</A></A>",
        "<A><A></A><A></A>tail</A>",
        "<A><B>1</B><AB>2</AB><B>3</B></A>",
        "<A><B><A>deep</A></B></A>",
        "<A>&LT;A&GT;text&LT;/A&GT;</A>",
        "<A><B>&LT;/B&GT;</B></A>",
        "<A><A>x</A>",
        "<A>x</A",
        "<A><B>1</B><B>2",
        "<A<A>>x</A>",
        "<A></A></A><A>z</A>",
        "<B>before</B><A>x</A><A>y</A>",
    };
    for (const char* block : blocks) {
        SCOPED_TRACE(block);
        const QString text = QString::fromUtf8(block);
        SearchingPart plain;
        for (const QString& name : {u"A"_qs, u"B"_qs}) {
            plain.found.clear();
            plain.record(getElementWithTags(text, name).toString());
            SearchingPart copied;
            readPart(copied, text, name);
            EXPECT_EQ(copied.found, plain.found) << "copied part " << name.toStdString();

            const auto inner = readElement(text, name);
            if (!inner.isValid() || inner.toString().isEmpty())
                continue;
            int32_t open = 0;
            int32_t close = 0;
            findElementBounds(text, 1, getOpenTag(name), getCloseTag(name), open, close);
            const QStringView element = QStringView(text).sliced(open - 1, close - open + name.size() + 3);
            plain.found.clear();
            plain.record(element);
            SearchingViewPart inPlace;
            readPart(inPlace, text, name);
            EXPECT_EQ(inPlace.found, plain.found) << "part in place " << name.toStdString();
            SearchingPart handedCopy;
            readElementPart(handedCopy, element, name);
            EXPECT_EQ(handedCopy.found, plain.found) << "handed copy " << name.toStdString();
        }
        SearchingPart whole;
        readObjectCopy(whole, text);
        plain.found.clear();
        plain.record(text);
        EXPECT_EQ(whole.found, plain.found) << "own copy";
    }
}

TEST(TaggedTextIndex, PartsWhoseTagsAreForgottenAreWalkedBySearchesReachingThere)
{
    // The index lets go of the tags of parts (one at the start, one at the
    // end, one inside another, two side by side): the whole text and views
    // that hold a part, reach into one, lie inside one or lie between them
    // are searched as the plain search searches them.
    struct Span {
        qsizetype from;
        qsizetype size;
    };
    const Span parts[] = {{0, 20000}, {100000, 20000}, {40000, 30000}, {50000, 5000}, {75000, 10000}, {85000, 4000}};
    const Span views[] = {{0, 120000},     {10000, 30000}, {30000, 20000}, {52000, 2000},
                          {60000, 20000}, {89000, 11000}, {95000, 25000}};
    const char* const names[] = {"A", "B", "AB", "/A"};
    QRandomGenerator rng(23);
    const char16_t alphabet[] = u"<<<>>>//AABx";
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        QString text(120000, Qt::Uninitialized);
        for (QChar& c : text)
            c = QChar(alphabet[rng.bounded(12)]);
        const auto searches = [&](int32_t start) {
            std::vector<Found> found;
            for (const Span& v : views)
                for (const char* name : names)
                    found.push_back(search(QStringView(text).sliced(v.from, v.size), QString::fromLatin1(name), start));
            return found;
        };
        const int32_t start = 1 + rng.bounded(300);
        const std::vector<Found> plain = searches(start);
        const TextScope scope(text);
        EXPECT_EQ(readText(text, u"none"), QString());
        for (const Span& part : parts)
            forgetTagsOf(QStringView(text).sliced(part.from, part.size));
        EXPECT_EQ(searches(start), plain);
    }
}

TEST(TaggedTextIndex, ListsReadApartLeaveEveryLaterSearchAsItWas)
{
    // Lists large enough to be read a run of items at a time, at the start
    // of the text, in the middle inside a group, and at its end; items
    // holding tags that stand nowhere else (and one standing outside too):
    // read under one scope, the lists hold every item in order, and the
    // searches made after them through the whole text and through the
    // group find what the plain search finds.
    const TestItemClass registered;
    const auto list = [](const QString& prefix, int count) {
        QString out = QStringLiteral("<ArrayList>\r\n<NumberOfItems>%1</NumberOfItems>\r\n").arg(count);
        for (int i = 0; i < count; ++i) {
            QString entry = testItemEntry(prefix + QString::number(i));
            if (i % 17 == 5)
                entry.insert(entry.indexOf(u"<TestItem>"), QStringLiteral("<Probe>%1%2</Probe>\r\n<Deep><Probe>in</Probe></Deep>\r\n").arg(prefix).arg(i));
            out += entry;
        }
        return out + QStringLiteral("</ArrayList>\r\n");
    };
    const QString first = list(u"a"_qs, 80);
    const QString nested = list(u"b"_qs, 70);
    const QString last = list(u"c"_qs, 100);
    const QString text = QStringLiteral("<Outer>\r\n") + first + kPadding + QStringLiteral("<Group>\r\n") + nested + kPadding +
                         QStringLiteral("<Probe>group</Probe>\r\n</Group>\r\n") + kPadding + last + QStringLiteral("</Outer>\r\n");
    const QStringView whole(text);
    const auto groupOf = [&] {
        int32_t open = 0;
        int32_t close = 0;
        findElementBounds(whole, 1, u"<Group>", u"</Group>", open, close);
        return whole.sliced(open - 1, close - open + 8);
    };
    const QStringList names = {u"Probe"_qs, u"Deep"_qs, u"Item"_qs, u"Name"_qs, u"ArrayList"_qs, u"Group"_qs, u"Outer"_qs};
    const auto searches = [&] {
        std::vector<Found> found;
        const QStringView group = groupOf();
        for (const QString& name : names)
            for (const int32_t start : {1, 200, static_cast<int32_t>(first.size()) + 30000, static_cast<int32_t>(text.size()) - 500}) {
                found.push_back(search(whole, name, start));
                found.push_back(search(group, name, std::min<int32_t>(start, static_cast<int32_t>(group.size()))));
            }
        return found;
    };
    const std::vector<Found> plain = searches();

    const TextScope scope(text);
    EXPECT_TRUE(isElementPresent(whole, u"Outer"));
    const auto readList = [&](QStringView in, int32_t from, const QString& prefix, int count) {
        int32_t open = 0;
        int32_t close = 0;
        findElementBounds(in, from, u"<ArrayList>", u"</ArrayList>", open, close);
        clsArrayList read;
        ASSERT_TRUE(read.readObjectView(in.sliced(open - 1, close - open + 12)));
        QStringList expected;
        for (int i = 0; i < count; ++i)
            expected << prefix + QString::number(i);
        EXPECT_EQ(itemNames(read), expected.join(u' '));
    };
    readList(whole, 1, u"a"_qs, 80);
    readList(groupOf(), 1, u"b"_qs, 70);
    readList(whole, static_cast<int32_t>(text.size() - last.size() - 20), u"c"_qs, 100);
    EXPECT_EQ(searches(), plain);
}
