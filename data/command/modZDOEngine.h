#pragma once
// Runs SQL of the stored dialect on an engine connection: the text goes
// through the dialect translation (names quoted for the engine, every
// literal bound) and then to the engine.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoFilterGrammar.h"
#include "platform/ado/adoJetSql.h"

#include <QString>
#include <QVariantList>

namespace ado {
class Connection;
}

namespace modZDOEngine {

// Translation only; false with the reason in the user's language.
bool translate(const ado::Connection& connection, const QString& text, const QVariantList& parameters,
               ado::EngineStatement& out, QString* error);
// A statement that returns rows. With selectOnly, anything but a single
// read-only SELECT is refused before it reaches the engine.
bool query(ado::Connection& connection, const QString& text, const QVariantList& parameters,
           ado::QueryResult& out, QString* error, bool selectOnly);
// A query run only to learn whether the engine runs it (see
// ado::Command::probe); selectOnly as for query().
bool probe(ado::Connection& connection, const QString& text, const QVariantList& parameters, QString* error,
           bool selectOnly);

// Whether the condition of a filter (or the ORDER BY list of a sort) keeps
// to what filters and sorts may hold (ado::checkCondition), with its
// database constants replaced as it will run; false with the message, in
// the user's language, naming what it may not hold. Checked on every
// filter, sort and join condition before it goes into a statement.
bool checkCondition(const ado::Dialect& dialect, const QString& text, ado::ConditionPart part, QString* error);

// The message for a statement refused because it is not a single SELECT.
QString notASelectMessage();

} // namespace modZDOEngine
