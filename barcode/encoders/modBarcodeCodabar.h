#pragma once
// Codabar: 16 data characters and the start/stop characters A-D, seven
// N/W elements each; refinement into a whole symbol text (start, at least
// two data characters, stop), the MOD 16 check character and the MOD 10
// check digit over that text, and the bar stream for a bar ratio with a
// narrow space between characters.
#include <QString>
#include <cstdint>

namespace modBarcodeCodabar {

bool initializeCodabarEncodingTable();
int32_t getCharacterValue(QChar character);
int32_t getCharacterValue(const QString& character);
bool isStartStop(QChar character);
QString refineData(const QString& raw);
QString computeMod16CheckCharacter(const QString& symbolText);
QString computeMod10CheckDigit(const QString& symbolText);
QString getPatternString(const QString& symbolText);
QString getBarStream(const QString& patternString, double ratio);

} // namespace modBarcodeCodabar
