/*
 * Converts values on their way into a statement's parameters and out of its result rows.
 */
#include "platform/ado/adoValue.h"

#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtVariant.h"

#include <QByteArray>
#include <QString>

namespace ado {

QVariant toBindValue(const QVariant& value)
{
    if (rt::isEmpty(value) || rt::isNull(value) || value.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString();
        // In Qt 6 a QVariant holding a null QString is not itself null, so such a text passes the
        // first test and is replaced here by an empty, non-null one.
        return s.isNull() ? QVariant(QString::fromLatin1("")) : value;
    }
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray b = value.toByteArray();
        return b.isNull() ? QVariant(QByteArray("")) : value;
    }
    if (value.metaType() == QMetaType::fromType<rt::OleDate>())
        return value.value<rt::OleDate>().toDateTime();
    return value;
}

QVariant fromSqlValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return rt::Null();
    return value;
}

} // namespace ado
