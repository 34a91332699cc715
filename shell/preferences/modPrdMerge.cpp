/*
 * Merges two edited versions of one tagged record against their common base. split cuts a block
 * into its top-level items, and mergeInner picks a version of each, going one level deeper where
 * both sides changed a nested block. Where both changed the same value, mine wins. A record that
 * cannot be split comes back as mine, unmerged.
 */
#include "shell/preferences/modPrdMerge.h"

#include "core/taggedtext/modBufferIO.h"

#include <QList>
#include <optional>

namespace modPrdMerge {
namespace {

struct Item {
    QString name;
    // The merge compares this text, so a changed line end counts as a change.
    QString text;   // the whole item with the line ends that follow it
    QString inner;  // between its tags
};

struct Block {
    QString open;   // text before the first item
    QList<Item> items;
};

// The items at the top level of a block's inner text.
std::optional<Block> split(QStringView content)
{
    Block out;
    qsizetype pos = content.indexOf(u'<');
    // A block without any tag, an empty one included, cannot be split.
    if (pos < 0)
        return std::nullopt;
    out.open = content.first(pos).toString();
    while (pos >= 0 && pos < content.size()) {
        const qsizetype nameEnd = content.indexOf(u'>', pos);
        if (nameEnd < 0 || content.at(pos + 1) == u'/')
            return std::nullopt;
        const QStringView name = content.sliced(pos + 1, nameEnd - pos - 1);
        const QString openTag = modBufferIO::getOpenTag(name);
        const QString closeTag = modBufferIO::getCloseTag(name);
        int32_t openPos = 0;
        int32_t closePos = 0;
        // The bounds count from 1 while the views count from 0, hence pos + 1 here and closePos -
        // 1 below. In "<A>x</A>" closePos is 5, so the inner text runs from 3 to 4 and the item
        // ends at 8.
        if (!modBufferIO::findElementBounds(content, static_cast<int32_t>(pos + 1), openTag, closeTag, openPos,
                                            closePos)
            || openPos != pos + 1)
            return std::nullopt;
        const qsizetype innerStart = pos + openTag.size();
        const qsizetype innerEnd = closePos - 1;
        const qsizetype itemEnd = innerEnd + closeTag.size();
        qsizetype next = content.indexOf(u'<', itemEnd);
        const qsizetype textEnd = next < 0 ? content.size() : next;
        // Only line ends may lie between items.
        for (QChar c : content.sliced(itemEnd, textEnd - itemEnd))
            if (c != u'\r' && c != u'\n')
                return std::nullopt;
        out.items.append({name.toString(), content.sliced(pos, textEnd - pos).toString(),
                          content.sliced(innerStart, innerEnd - innerStart).toString()});
        pos = next;
    }
    return out;
}

// The first item of that name stands for all of them.
const Item* find(const Block& block, const QString& name)
{
    for (const Item& item : block.items)
        if (item.name == name)
            return &item;
    return nullptr;
}

bool allPlain(const Block& block)
{
    for (const Item& item : block.items)
        if (item.inner.contains(u'<'))
            return false;
    return true;
}

// The merged inner text, or nullopt when a text cannot be split.
std::optional<QString> mergeInner(const QString& base, const QString& mine, const QString& theirs, bool deeper)
{
    const auto b = split(base);
    const auto m = split(mine);
    const auto t = split(theirs);
    if (!b || !m || !t)
        return std::nullopt;
    QString out = m->open;
    // Mine sets the items and their order: an item found only in theirs is not added, and one
    // missing only from theirs stays.
    for (const Item& mineItem : m->items) {
        const Item* baseItem = find(*b, mineItem.name);
        const Item* theirItem = find(*t, mineItem.name);
        if (!theirItem || (baseItem && baseItem->text == theirItem->text)) {
            out += mineItem.text;
        } else if (baseItem && baseItem->text == mineItem.text) {
            // Only theirs changed: base 5, mine 5, theirs 7 gives 7.
            out += theirItem->text;
        } else if (deeper && baseItem) {
            // Both sides changed this nested block: field by field when its
            // fields are plain values.
            const auto bi = split(baseItem->inner);
            const auto mi = split(mineItem.inner);
            const auto ti = split(theirItem->inner);
            std::optional<QString> merged;
            // Passing false ends the descent after this one level.
            if (bi && mi && ti && allPlain(*bi) && allPlain(*mi) && allPlain(*ti))
                merged = mergeInner(baseItem->inner, mineItem.inner, theirItem->inner, false);
            if (merged) {
                // The search starts behind the open tag because the value may also occur in the
                // name, as in "<A>A</A>".
                const qsizetype innerAt = mineItem.text.indexOf(mineItem.inner, modBufferIO::getOpenTag(mineItem.name).size());
                out += mineItem.text.left(innerAt) + *merged + mineItem.text.mid(innerAt + mineItem.inner.size());
            } else {
                out += mineItem.text;
            }
        } else {
            // Both sides added the item or changed it differently: base 5, mine 6, theirs 7 gives
            // 6.
            out += mineItem.text;
        }
    }
    return out;
}

} // namespace

QString mergeRecord(const QString& base, const QString& mine, const QString& theirs)
{
    const auto b = split(base);
    const auto m = split(mine);
    const auto t = split(theirs);
    // Each text must hold exactly one record, and below all three must bear the same name.
    if (!b || !m || !t || m->items.size() != 1 || b->items.size() != 1 || t->items.size() != 1)
        return mine;
    const Item& record = m->items.first();
    if (b->items.first().name != record.name || t->items.first().name != record.name)
        return mine;
    const auto merged = mergeInner(b->items.first().inner, record.inner, t->items.first().inner, true);
    if (!merged)
        return mine;
    return m->open + modBufferIO::writeElement(record.name, *merged);
}

} // namespace modPrdMerge
