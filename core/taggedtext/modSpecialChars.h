#pragma once
// The special characters of design texts: control characters, the barcode
// function characters FNC1 to FNC4 (codes -1 to -4) and the extended codes
// 128 to 255, written in a text as a "[[mnemonic]]" tag.
#include <QString>
#include <QVariant>
#include <cstdint>

namespace modSpecialChars {

// The code of a mnemonic (compared exactly: "FNC1", never "fnc1"): a 16-bit
// whole number for a mnemonic of the table; for a numeric text whose value
// v has 127 < v < 256, that value as a double; 0 for anything else.
QVariant getSpecialCharCode(const QString& mnemonic);
// True when the text is a mnemonic of the table or the decimal text of an
// extended code: only such a text between "[[" and "]]" is a tag; any other
// stays literal text.
bool isSpecialCharMnemonic(const QString& mnemonic);
// The mnemonic of a code given as its decimal text ("13" gives "CR", "-2"
// "FNC2", "200" the text itself); an invalid QString for other texts.
QString getSpecialCharName(const QString& codeText);
// The description of a code given as its decimal text ("Extended Code 200"
// for the extended codes); an invalid QString for other texts.
QString getSpecialCharDescription(const QString& codeText);
// Whether a code has an entry: the 37 named codes and 128 to 255.
bool isSpecialCharCode(int32_t code);

struct SpecialCharRow {
    QString mnemonic;
    QString description;
};
// The rows of the special-character list in the order shown: the control
// characters, DEL, FNC1 to FNC4, then the extended codes 128 to 255.
QVector<SpecialCharRow> getSpecialCharRows();

} // namespace modSpecialChars
