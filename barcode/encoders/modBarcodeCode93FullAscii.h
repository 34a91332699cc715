#pragma once
// Code 93 Full ASCII: every ASCII code written with Code 93 characters and
// the shift tokens "($)", "(%)", "(/)", "(+)" (each followed by one capital
// letter). Data characters of Code 93 pass through unchanged ("%" stays
// "%"); control characters are entered as tags "[[CR]]". Check characters
// and bars are those of Code 93 over the converted text. The thermal
// printer writers rely on this output form.
#include <QString>
#include <cstdint>

namespace modBarcodeCode93FullAscii {

bool initializeCode93FullAsciiEncodingTable();
QString refineData(const QString& data);
QString encodeFullAscii(const QString& data);
QString getNextToken(const QString& data, int32_t& position);
int32_t getAsciiIndex(const QString& token);
bool isFullAsciiCharacter(const QString& token);
QLatin1StringView getEncoding(int32_t ascii);
QString computeCheckCharacters(const QString& refined);
QString getBarStream(const QString& encoded);

} // namespace modBarcodeCode93FullAscii
