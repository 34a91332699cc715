#pragma once
// The outline and fill that new design objects start with: the current
// user's drawing options when the preferences supply them, else the
// built-in values (solid black outline 1 mil wide, solid white fill,
// colours made unreserved).
#include <QVariant>
#include <cstdint>
#include <functional>

namespace modDrawingDefaults {

// The user's drawing option of that name ("DrawPattern", "PenColor",
// "DrawWidth", "FillPattern", "FillColor"); an empty value when the user
// has none. The preferences register it at start-up.
using OptionReader = std::function<QVariant(const QString& name)>;
void setOptionReader(OptionReader reader);

int32_t getDefaultDrawPattern();
int32_t getDefaultPenColor();
double getDefaultDrawWidth();
int32_t getDefaultFillPattern();
int32_t getDefaultFillColor();

} // namespace modDrawingDefaults
