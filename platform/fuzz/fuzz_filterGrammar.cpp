// Feeds arbitrary texts to the check of what a filter or a sort may hold.
// The first byte picks the engine and whether the text is a filter or a
// sort, the rest is the text (UTF-8). Beyond the sanitizers it checks that
// a text the check takes is one the translation takes too, and never with
// a function the translation would refuse on PostgreSQL.
#include "platform/ado/adoFilterGrammar.h"
#include "platform/ado/adoJetSql.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const ado::Driver driver = data[0] & 1 ? ado::Driver::PostgreSQL : ado::Driver::SQLite;
    const auto part = data[0] & 2 ? ado::ConditionPart::Sort : ado::ConditionPart::Filter;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const ado::Dialect dialect(driver);
    if (!ado::checkCondition(text, dialect, part).ok || text.contains(u'?'))
        return 0;
    const QString statement = part == ado::ConditionPart::Sort ? QStringLiteral("SELECT * FROM t ORDER BY ") + text
                                                               : QStringLiteral("SELECT * FROM t WHERE (") + text
                                                                     + QStringLiteral(")");
    ado::EngineStatement out;
    QString error;
    if (!ado::translateJetSql(statement, dialect, out, &error) && !out.refusedFunction.isNull())
        std::abort();
    return 0;
}
