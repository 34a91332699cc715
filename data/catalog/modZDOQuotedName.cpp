#include "data/catalog/modZDOQuotedName.h"

#include <QStringList>

namespace modZDOQuotedName {

QString getQuotedName(const QString& name, const QString& prefix, const QString& suffix)
{
    if (name.isEmpty())
        return QString();
    QStringList parts = name.split(u'.');
    for (QString& p : parts) {
        if (!suffix.isEmpty())
            p.replace(suffix, suffix + suffix);
        p = prefix + p + suffix;
    }
    return parts.join(u'.');
}

} // namespace modZDOQuotedName
