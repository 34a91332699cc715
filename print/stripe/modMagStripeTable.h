#pragma once
// The track commands of the card printers' stripe encoders, by printer
// type: the header before each track's data (n stands for the track
// number), the trailer after it and the characters that end or start a
// command, which the data may therefore never hold. Types not listed have
// no stripe encoder.
#include <cstdint>

namespace modMagStripe {

struct StripeDialect {
    int32_t printerType;
    const char* headers[3];
    const char* trailer;
    const char* delimiters;
    // Type 2 names the coercivity after the header.
    bool coercivityWord;
};

inline constexpr StripeDialect kStripeDialects[] = {
    {0, {"~1", "~2", "~3"}, "\r\n", "~\r\n", false},
    {10, {"~1", "~2", "~3"}, "\r\n", "~\r\n", false},
    {1, {"~1%", "~2;", "~3;"}, "?", "~?\r\n", false},
    {3, {"~1%", "~2;", "~3;"}, "?", "~?\r\n", false},
    {12, {"~1%", "~2;", "~3;"}, "?", "~?\r\n", false},
    {2, {"~1,", "~2,", "~3,"}, "", "~\r\n", true},
    {4, {"|1", "|2", "|3"}, "|", "|\r\n", false},
    {5, {"|1", "|2", "|3"}, "|", "|\r\n", false},
    {11, {"~@1,1,0,", "~@1,2,0,", "~@1,3,0,"}, "", "~\r\n", false},
};

} // namespace modMagStripe
