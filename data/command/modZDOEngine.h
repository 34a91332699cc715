#pragma once
// Runs SQL of the stored dialect on an engine connection: the text goes
// through the dialect translation (names quoted for the engine, every
// literal bound) and then to the engine.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoJetSql.h"

#include <QString>
#include <QVariantList>

namespace ado {
class Connection;
}

namespace modZDOEngine {

// Translation only; false with the reason.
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

// The message for a statement refused because it is not a single SELECT.
QString notASelectMessage();

} // namespace modZDOEngine
