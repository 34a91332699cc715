#include "data/command/modZDOEngine.h"

#include "data/select/modDBConstants.h"
#include "platform/ado/adoConnection.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"

#include <memory>

namespace modZDOEngine {

namespace {

// A non-owning handle for ado::Command, which shares its connection.
std::shared_ptr<ado::Connection> borrow(ado::Connection& c)
{
    return std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {});
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString notASelectMessage()
{
    return QStringLiteral("Only a single SELECT statement can be run on this data source.");
}

bool translate(const ado::Connection& connection, const QString& text, const QVariantList& parameters,
               ado::EngineStatement& out, QString* error)
{
    if (ado::translateJetSql(text, connection.dialect(), out, error, parameters))
        return true;
    if (error && !out.refusal.isEmpty())
        *error = modCLShare::localizedDescription(out.refusal);
    if (!out.refusedDate.isNull() && error)
        *error = modCatalogue::text(modZDOTexts::key::filterValueNotADate, {out.refusedDate});
    if (!out.refusedFunction.isNull() && error)
        *error = modCatalogue::text(modZDOTexts::key::functionNotAllowed, {out.refusedFunction});
    return false;
}

bool checkCondition(const ado::Dialect& dialect, const QString& text, ado::ConditionPart part, QString* error)
{
    const ado::GrammarCheck check =
        ado::checkCondition(modDBConstants::getReplacedDBConstantsText(text), dialect, part);
    if (check.ok)
        return true;
    if (check.builtTooLong)
        return fail(error, modCatalogue::text(modZDOTexts::key::conditionBuildsTooLong,
                                              {check.refused, QString::number(ado::kMaxBuiltTextLength)}));
    return fail(error, modCatalogue::text(check.call ? modZDOTexts::key::functionNotAllowed
                                                     : modZDOTexts::key::conditionNotAllowed,
                                          {check.refused}));
}

namespace {

// The statement translated and, with selectOnly, refused unless it is a
// single read-only SELECT; then run by run(cmd).
template <class Run>
bool runQuery(ado::Connection& connection, const QString& text, const QVariantList& parameters, QString* error,
              bool selectOnly, Run&& run)
{
    ado::EngineStatement st;
    if (!translate(connection, text, parameters, st, error))
        return false;
    if (selectOnly && !st.isReadOnlySelect())
        return fail(error, notASelectMessage());
    ado::Command cmd(borrow(connection), st.sql);
    cmd.setParameters(st.values);
    if (!run(cmd))
        return fail(error, cmd.lastError());
    return true;
}

} // namespace

bool query(ado::Connection& connection, const QString& text, const QVariantList& parameters, ado::QueryResult& out,
           QString* error, bool selectOnly)
{
    return runQuery(connection, text, parameters, error, selectOnly,
                    [&out](ado::Command& cmd) { return cmd.executeQuery(out); });
}

bool probe(ado::Connection& connection, const QString& text, const QVariantList& parameters, QString* error,
           bool selectOnly)
{
    return runQuery(connection, text, parameters, error, selectOnly, [](ado::Command& cmd) { return cmd.probe(); });
}

} // namespace modZDOEngine
