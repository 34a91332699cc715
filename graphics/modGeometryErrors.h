#pragma once
// Reporting of the geometry operations that end in an error handler: keeps
// an error already raised by the failing step, else raises the given one,
// and hands it to the error reporter under the operation's location text.
#include <QString>
#include <cstdint>

namespace modGeometryErrors {

void report(const QString& location, int32_t number);

} // namespace modGeometryErrors
