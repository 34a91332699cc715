#include "data/session/modZDORecordIdentity.h"

#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"

#include <QSet>
#include <QStringList>

namespace modZDORecordIdentity {
namespace {

QString identityText(const QVariant& identity)
{
    if (identity.typeId() != QMetaType::QVariantList)
        return identity.toString();
    QStringList parts;
    for (const QVariant& v : identity.toList())
        parts << v.toString();
    return parts.join(QChar(0x1f));
}

} // namespace

int32_t selectForPrinting(clsZDOSession& session, const QList<QVariant>& identities)
{
    if (!session.synchronize(true) || !session.getRecordset() || !session.getRecordset()->requeryRecordset())
        return -1;
    QSet<QString> wanted;
    for (const QVariant& v : identities)
        if (v.isValid())
            wanted.insert(identityText(v));
    const infZDORecordset* records = session.getRecordset();
    const auto selection = session.getPrintSelection();
    selection->clear();
    int32_t found = 0;
    for (int32_t p = 1; p <= records->getRecordCount(); ++p)
        if (wanted.contains(identityText(records->getRecordIdentity(p)))) {
            selection->addRange(p, p);
            ++found;
        }
    return found;
}

QList<QVariant> printSelectionIdentities(const clsZDOSession& session)
{
    QList<QVariant> identities;
    const infZDORecordset* records = session.getRecordset();
    const auto selection = session.getPrintSelection();
    if (!records || !selection)
        return identities;
    for (int32_t place = 1; place <= selection->getNumberOfItems(); ++place) {
        const QVariant identity = records->getRecordIdentity(selection->getItem(place));
        if (identity.isValid())
            identities << identity;
    }
    return identities;
}

} // namespace modZDORecordIdentity
