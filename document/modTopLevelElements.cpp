#include "document/modTopLevelElements.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"

#include <algorithm>
#include <iterator>

namespace modTopLevelElements {

QVector<Element> list(QStringView block)
{
    QVector<Element> out;
    // An object's wrapper holds a handful of items.
    out.reserve(8);
    qsizetype pos = 0;
    while (pos < block.size()) {
        const qsizetype lt = block.indexOf(u'<', pos);
        if (lt < 0)
            break;
        const qsizetype gt = block.indexOf(u'>', lt);
        if (gt < 0)
            break;
        const QStringView name = block.sliced(lt + 1, gt - lt - 1);
        const bool spaceOrLt = std::any_of(name.begin(), name.end(), [](QChar c) { return c == u' ' || c == u'<'; });
        if (name.isEmpty() || name.front() == u'/' || name.front() == u'#' || spaceOrLt) {
            pos = gt + 1;
            continue;
        }
        // The open tag stands in the block; the close tag is made beside
        // it only for names of usual length.
        const QStringView open = block.sliced(lt, gt - lt + 1);
        char16_t small[64];
        QString large;
        char16_t* c = small;
        if (name.size() + 3 > qsizetype(std::size(small))) {
            large.resize(name.size() + 3);
            c = reinterpret_cast<char16_t*>(large.data());
        }
        c[0] = u'<';
        c[1] = u'/';
        std::copy(name.utf16(), name.utf16() + name.size(), c + 2);
        c[name.size() + 2] = u'>';
        const QStringView close(c, name.size() + 3);
        // The open tag stands at lt: only its matching close is searched.
        const qsizetype closeStart = modBufferIO::matchingCloseAt(block, lt, open, close);
        if (closeStart < 0)
            break;
        const qsizetype innerStart = gt + 1;
        out.append({name, block.sliced(innerStart, closeStart - innerStart)});
        pos = closeStart + close.size();
    }
    return out;
}

std::optional<QStringView> find(const QVector<Element>& elements, QStringView name)
{
    for (const Element& e : elements)
        if (e.name == name)
            return e.inner;
    return std::nullopt;
}

} // namespace modTopLevelElements
