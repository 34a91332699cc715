/*
 * Maps a short mnemonic to a signed code and a readable name in one constant table. The first 32
 * entries run from code 0 to 31 without a gap, so their index equals their code; DEL, with 127 at
 * index 32, ends that match.
 */
#pragma once
// The mnemonics of the special characters a design text can carry as
// "[[name]]" tags, in the order every lookup tests them.
#include <cstdint>

namespace modSpecialChars {

struct SpecialCharEntry {
    const char* mnemonic;
    // Signed because the function characters have codes below zero, which no character value can
    // equal. Test the sign before turning a code into a character, as -1 would become 0xFFFF in 16
    // bits.
    int16_t code;
    const char* description;
};

inline constexpr SpecialCharEntry kSpecialChars[] = {
    {"NUL", 0, "Null"},
    {"SOH", 1, "Start of Heading"},
    {"STX", 2, "Start of Text"},
    {"ETX", 3, "End of Text"},
    {"EOT", 4, "End of Transmission"},
    {"ENQ", 5, "Enquiry"},
    {"ACK", 6, "Acknowledge"},
    {"BEL", 7, "Bell"},
    {"BS", 8, "Backspace"},
    {"HT", 9, "Horizontal Tab"},
    {"LF", 10, "Line Feed, NL New Line"},
    {"VT", 11, "Vertical Tab"},
    {"FF", 12, "Form Feed, NP New Page"},
    {"CR", 13, "Carriage Return"},
    {"SO", 14, "Shift Out"},
    {"SI", 15, "Shift in"},
    {"DLE", 16, "Data Link Escape"},
    {"DC1", 17, "Device Control 1"},
    {"DC2", 18, "Device Control 2"},
    {"DC3", 19, "Device Control 3"},
    {"DC4", 20, "Device Control 4"},
    {"NAK", 21, "Negative Acknowledge"},
    {"SYN", 22, "Synchronous Idle"},
    {"ETB", 23, "End of Transmission Block"},
    {"CAN", 24, "Cancel"},
    {"EM", 25, "End of Medium"},
    {"SUB", 26, "Substitute"},
    {"ESC", 27, "Escape"},
    {"FS", 28, "File Separator"},
    {"GS", 29, "Group Separator"},
    {"RS", 30, "Record Separator"},
    {"US", 31, "Unit Separator"},
    {"DEL", 127, "Delete"},
    {"FNC1", -1, "Function 1"},
    {"FNC2", -2, "Function 2"},
    {"FNC3", -3, "Function 3"},
    {"FNC4", -4, "Function 4"},
};

} // namespace modSpecialChars
