// A block's items looked up from one walk over its tags must be exactly
// what modBufferIO's search of the same text finds, for texts of every
// shape a stored file may hold, and for the parts and sections of them a
// reader goes on to read.
#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

struct Read {
    std::optional<QString> inner;
    double value = 0;
    QString text;
    int boolean = 0;
    QStringList sections;
    bool operator==(const Read&) const = default;
};

Read bySearch(QStringView text, QStringView name)
{
    Read r;
    if (const auto v = modBufferIO::elementView(text, name))
        r.inner = v->toString();
    r.value = modBufferIO::readValue(text, name, 7);
    r.text = modBufferIO::readText(text, name);
    r.boolean = modBufferIO::readBoolean(text, name, false) + 2 * modBufferIO::readBoolean(text, name, true);
    for (const QStringView s : modBufferIO::sectionViews(text, name))
        r.sections << s.toString();
    return r;
}

Read byWalk(const clsBlockItems& items, QStringView name)
{
    Read r;
    if (const auto v = items.inner(name))
        r.inner = v->toString();
    EXPECT_EQ(items.isPresent(name), r.inner.has_value());
    EXPECT_EQ(items.elementText(name).isValid(), r.inner.has_value());
    r.value = items.value(name, 7);
    r.text = items.text(name);
    r.boolean = items.boolean(name, false) + 2 * items.boolean(name, true);
    for (const clsBlockItems& s : items.sections(name))
        r.sections << s.block().toString();
    return r;
}

// Every lookup of every name in the text, and again in each part and
// section the walk hands on, as a search of that part's own text.
void expectSameAsSearch(const clsBlockItems& items, const QStringList& names, int depth = 0)
{
    const QString text = items.block().toString();
    for (const QString& name : names) {
        SCOPED_TRACE("name " + name.toStdString() + " depth " + std::to_string(depth));
        EXPECT_EQ(byWalk(items, name), bySearch(text, name));
        if (depth < 2) {
            if (const auto part = items.part(name))
                expectSameAsSearch(*part, names, depth + 1);
            for (const clsBlockItems& s : items.sections(name))
                expectSameAsSearch(s, names, depth + 1);
        }
    }
}

const QStringList kNames = {u"A"_qs,  u"AB"_qs, u"B"_qs,  u"X"_qs,   u"Item"_qs, u"name"_qs,
                            u"A B"_qs, u"/A"_qs, u""_qs,   u"A>"_qs,  u"<A"_qs,   u"#A#"_qs};

} // namespace

TEST(BlockItems, FindsWhatTheSearchFindsInEveryShape)
{
    const char* const shapes[] = {
        "",
        "<A>x</A>",
        "<A></A>",
        "<A><A>x</A></A>",
        "<A><A></A><A></A></A>tail</A>",
        "<A>x</A><A>y</A>",
        "</A>x<A>y</A>",
        "<AB>1</AB><A>2</A>",
        "<B><A>deep</A></B><A>top</A>",
        "<A><A>x</A>",
        "<A>x",
        "<A<A>>x</A>",
        "<A>x</A",
        "<<A>>y<</A>>",
        "<A >no</A ><A>yes</A>",
        "</A></A><A>z</A></A>",
        "<A>1<B>2</A>3</B>",
        "<A>>x</A>",
        "<A>x<</A>",
        "<A>x</A></A><A>y</A>",
        "<#A#>old<##A##><A> True </A>",
        "<A B>sp</A B><A>-12</A>",
        "<A>&LT;X&GT; &amp;</A><X>3.5</X>",
        "<A>true\r\n</A><B>FALSE</B>",
        "<Item><X>1</X></Item>\r\n<Item></Item><Item><Item><X>2</X></Item></Item><Item>open",
        "<name>5</name><Item>a</Item>x</Item><Item>b</Item>",
        "<A/><A>x</A>",
        "<>e</><A>x</A>",
        "<A>x</A>>",
        "<",
        ">",
        "<A>",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        const QString text = QString::fromUtf8(shape);
        const clsBlockWalk walk(text);
        expectSameAsSearch(walk.items(), kNames);
        // Inside a longer text, as the view of an object's block.
        const QString wide = QStringLiteral("<A>before</A>") + text + QStringLiteral("<B>after</B>");
        const QStringView middle = QStringView(wide).sliced(13, text.size());
        const clsBlockWalk inside(middle);
        expectSameAsSearch(inside.items(), kNames);
    }
}

TEST(BlockItems, FindsWhatTheSearchFindsInRandomTexts)
{
    // Texts made of tags and their pieces: every way open and close tags
    // of the same and of other names may be mixed, cut or damaged.
    const QStringList pieces = {u"<A>"_qs, u"</A>"_qs, u"<B>"_qs, u"</B>"_qs, u"<Item>"_qs, u"</Item>"_qs, u"<"_qs,
                                u">"_qs,   u"x"_qs,    u"12"_qs,  u"<X>"_qs,  u"</X>"_qs,   u"\r\n"_qs,   u"</"_qs};
    QRandomGenerator random(20270102);
    for (int round = 0; round < 400; ++round) {
        QString text;
        const int n = random.bounded(1, 24);
        for (int i = 0; i < n; ++i)
            text += pieces[random.bounded(pieces.size())];
        SCOPED_TRACE(text.toStdString());
        const clsBlockWalk walk(text);
        expectSameAsSearch(walk.items(), {u"A"_qs, u"B"_qs, u"Item"_qs, u"X"_qs});
    }
}

TEST(BlockItems, ALongBlockUnderAScopeReadsAsWithoutIt)
{
    // Views long enough that modBufferIO searches them through the tag
    // index of the open scope.
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("<Item><X>%1</X><A><A>n</A></A></Item>\r\n").arg(i);
    text += QStringLiteral("<B>end</B>");
    const modBufferIO::TextScope scope(text);
    const clsBlockWalk walk(text);
    const clsBlockItems& items = walk.items();
    for (const QString& name : {u"Item"_qs, u"X"_qs, u"A"_qs, u"B"_qs, u"C"_qs})
        EXPECT_EQ(byWalk(items, name), bySearch(text, name)) << name.toStdString();
    EXPECT_EQ(items.sections(u"Item").size(), 3000);
}

TEST(BlockItems, UnderASearchScopeEveryLookupIsTheSearchItself)
{
    const QString text = QStringLiteral("<A><B>1</B></A><B>2</B><Item>x</Item><Item>y</Item>");
    const clsBlockSearchScope scope;
    const clsBlockWalk walk(text);
    const clsBlockItems& items = walk.items();
    for (const QString& name : {u"A"_qs, u"B"_qs, u"Item"_qs, u"C"_qs})
        EXPECT_EQ(byWalk(items, name), bySearch(text, name)) << name.toStdString();
    const auto a = items.part(u"A");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->value(u"B"), 1);
}
