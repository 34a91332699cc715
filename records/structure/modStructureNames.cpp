#include "records/structure/modStructureNames.h"

#include "texts/modL10.h"

namespace modStructureNames {

QString validate(const QString& typed, QString* error)
{
    const QString name = typed.trimmed();
    QString reason;
    if (name.isEmpty())
        reason = modL10::tr(QStringLiteral("A name is required."));
    else if (name.size() > kMaxNameLength)
        reason = modL10::tr(QStringLiteral("A name may hold at most {%s} characters."), kMaxNameLength);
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

} // namespace modStructureNames
