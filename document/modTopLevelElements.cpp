#include "document/modTopLevelElements.h"

#include "core/taggedtext/modBufferIO.h"

namespace modTopLevelElements {

QVector<Element> list(QStringView block)
{
    QVector<Element> out;
    qsizetype pos = 0;
    while (pos < block.size()) {
        const qsizetype lt = block.indexOf(u'<', pos);
        if (lt < 0)
            break;
        const qsizetype gt = block.indexOf(u'>', lt);
        if (gt < 0)
            break;
        const QStringView name = block.sliced(lt + 1, gt - lt - 1);
        if (name.isEmpty() || name.front() == u'/' || name.front() == u'#' || name.contains(u' ') ||
            name.contains(u'<')) {
            pos = gt + 1;
            continue;
        }
        const QString open = modBufferIO::getOpenTag(name);
        const QString close = modBufferIO::getCloseTag(name);
        int32_t openPos = 0;
        int32_t closePos = 0;
        if (!modBufferIO::findElementBounds(block, static_cast<int32_t>(lt + 1), open, close, openPos, closePos) ||
            openPos != lt + 1)
            break;
        const qsizetype innerStart = gt + 1;
        const qsizetype closeStart = closePos - 1;
        out.append({name.toString(), block.sliced(innerStart, closeStart - innerStart)});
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
