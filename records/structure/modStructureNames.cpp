#include "records/structure/modStructureNames.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOSession.h"
#include "platform/ado/adoConnection.h"
#include "texts/modL10.h"

namespace modStructureNames {

namespace {

int identifierByteLimit(const clsZDOSession* session)
{
    const auto ado = session ? session->getConnection()->getAdoConnection() : nullptr;
    return ado ? ado->dialect().maxIdentifierBytes() : 0;
}

} // namespace

QString validate(const QString& typed, const clsZDOSession* session, QString* error)
{
    const QString name = typed.trimmed();
    QString reason;
    if (name.isEmpty())
        reason = modL10::tr(QStringLiteral("A name is required."));
    else if (name.size() > kMaxNameLength)
        reason = modL10::tr(QStringLiteral("A name may hold at most {%s} characters."), kMaxNameLength);
    else if (const int bytes = identifierByteLimit(session); bytes > 0 && name.toUtf8().size() > bytes)
        reason = modL10::tr(QStringLiteral("This database keeps names of at most {%s} bytes."), bytes);
    else
        for (const QChar ch : name)
            if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format
                || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) {
                reason = modL10::tr(QStringLiteral("A name may not hold control characters."));
                break;
            }
    if (error)
        *error = reason;
    return reason.isEmpty() ? name : QString();
}

bool tableHoldsColumn(const clsZDOSession* session, const QString& table, const QString& name,
                      const QString& except)
{
    clsZDOSchema* schema = session ? session->getSchema() : nullptr;
    const auto columns = schema ? schema->getZDOXColumnList(table, false) : nullptr;
    if (!columns)
        return false;
    // PostgreSQL keeps quoted names apart by their letters' case.
    const auto ado = session->getConnection()->getAdoConnection();
    const Qt::CaseSensitivity letters =
        ado && ado->dialect().driver() == ado::Driver::PostgreSQL ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const QString& column : columns->getColumnNames())
        if (column.compare(name, letters) == 0 && column.compare(except, letters) != 0)
            return true;
    return false;
}

} // namespace modStructureNames
