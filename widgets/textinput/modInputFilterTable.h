/*
 * Holds the allowed characters of each numbered set as plain strings, which getCharset looks up
 * and whose count it takes from the array itself.
 */
#pragma once
// The fixed input character sets, numbered from 1.
namespace modInputFilter {

// Set n is entry n - 1, so inserting or reordering entries renumbers sets that callers select by
// number.
inline constexpr const char* kCharsets[] = {
    "0123456789",
    "0123456789-()",
    "0123456789.,",
    "0123456789-().,",
    "0123456789-().,$",
    "abcdefghijklmnopqrstuvwxyz",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!\"%&'*+,-./:;<=>?_()",
    "0123456789-$:/.+abcdABCD",
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ #",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "0123456789-",
};

} // namespace modInputFilter
