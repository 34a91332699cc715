#pragma once
// Helpers shared by the option records: whole numbers read from tagged text
// (rounded half to even, refused when beyond the 32-bit range), and the one
// place where a colour entering an option record is made unreserved. The
// reserved transparency colour belongs to the graphics layer, which sits
// above the shell: it registers its conversion at start-up; until then
// colours pass unchanged.
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace modOptionsCommon {

// The number rounded to the nearest whole number, halves to the even
// neighbour; nullopt when it is not a number or lies outside 32 bits.
std::optional<int32_t> toLong(double value);
// readValue of the key rounded as toLong; nullopt when it does not fit.
std::optional<int32_t> readLong(QStringView buffer, QStringView key, const QVariant& defaultValue = QVariant());

// The colour kept out of the drawing layer's reserved transparency colour
// (the infColorRules service).
int32_t getUnreservedColor(int32_t color);

} // namespace modOptionsCommon
