#pragma once
// The rules of one UCC/EAN-128 application identifier: its stored form
// (decimal-position families end in "y", the lot-number family in "x"),
// whether its data is numeric, its length limits (MaxLen includes a data
// check digit), whether the last data character is a check digit, and
// whether its length is predefined (no FNC1 follows it). The format gives
// the data component by component ("N13c+[X..17]": 13 digits ending in a
// check digit, then up to 17 characters), and a measure family the highest
// decimal position its fourth digit may give. A new spec holds the SSCC-18
// rules of AI 00.
#include <QString>
#include <cstdint>
#include <memory>

class clsUccAISpec {
public:
    void assignObject(const clsUccAISpec& other) { *this = other; }
    void setAI(const QString& v) { m_ai = v; }
    QString getAI() const { return m_ai; }
    void setIsDataNumeric(bool v) { m_numeric = v; }
    bool getIsDataNumeric() const { return m_numeric; }
    void setMinLen(int32_t v) { m_minLen = v; }
    int32_t getMinLen() const { return m_minLen; }
    void setMaxLen(int32_t v) { m_maxLen = v; }
    int32_t getMaxLen() const { return m_maxLen; }
    void setDescription(const QString& v) { m_description = v; }
    QString getDescription() const { return m_description; }
    void setUsesDataCheckDigit(bool v) { m_checkDigit = v; }
    bool getUsesDataCheckDigit() const { return m_checkDigit; }
    void setHasPredefinedLength(bool v) { m_predefined = v; }
    bool getHasPredefinedLength() const { return m_predefined; }
    void setFormat(const QString& v) { m_format = v; }
    QString getFormat() const { return m_format; }
    // -1 for an AI that is not a measure family.
    void setMaxDecimal(int32_t v) { m_maxDecimal = v; }
    int32_t getMaxDecimal() const { return m_maxDecimal; }

    bool isVariableLen() const { return m_minLen != m_maxLen; }
    bool containsLotNumber() const { return m_ai.toLower().endsWith(QLatin1Char('x')); }
    bool containsDecimalInfo() const { return m_ai.toLower().endsWith(QLatin1Char('y')); }
    bool containsLotOrDecimalChar() const { return containsLotNumber() || containsDecimalInfo(); }

private:
    QString m_ai = QStringLiteral("00");
    bool m_numeric = true;
    int32_t m_minLen = 18;
    int32_t m_maxLen = 18;
    QString m_description = QStringLiteral("Serial Shipping Container Code (SSCC-18)");
    bool m_checkDigit = true;
    bool m_predefined = true;
    QString m_format = QStringLiteral("N18c");
    int32_t m_maxDecimal = -1;
};

using UccAISpecPtr = std::shared_ptr<clsUccAISpec>;
