/*
 * Converts ID lists to and from a named collection in tagged text, keeping their order.
 */
#include "visitor/logs/modLogIDList.h"

#include "core/taggedtext/modBufferIO.h"

namespace modLogIDList {

QString write(QStringView name, const QList<int32_t>& ids)
{
    rt::clsCollection<QString> items;
    for (int32_t id : ids)
        items.add(QString::number(id));
    return modBufferIO::writeCollection(name, &items);
}

QList<int32_t> read(QStringView buffer, QStringView name)
{
    QList<int32_t> out;
    const rt::clsCollection<QString> items = modBufferIO::readCollection(buffer, name);
    for (int i = 1; i <= items.count(); ++i) {
        bool ok = false;
        // The text is trimmed first, so " 12 " reads as 12, while "1.5" or an empty item fails and
        // is skipped without ending the loop.
        const int32_t id = items.item(i).trimmed().toInt(&ok);
        if (ok)
            out.append(id);
    }
    return out;
}

} // namespace modLogIDList
