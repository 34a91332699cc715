#pragma once
// The layout of one text-file data source as its schema.ini describes it:
// header line, format and delimiter, text qualifier, character set, number,
// currency and date settings, and the columns. The section is the file's
// name in the schema.ini beside it; replacing a schema empties the section
// and writes all its keys again, in one atomic write of the file.
//
// The character set is kept in both directions: ANSI, OEM, UNICODE and a
// code page number (65001 for UTF-8) are written and read back as such.
#include "data/catalog/clsZDOXColumnList.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsTextSchema {
public:
    clsTextSchema() { setDefaults(); }
    clsTextSchema(const clsTextSchema& other) : clsTextSchema() { assignObject(&other); }
    clsTextSchema& operator=(const clsTextSchema& other)
    {
        assignObject(&other);
        return *this;
    }

    void setColumnHeadersPresent(bool v) { m_headers = v; }
    bool getColumnHeadersPresent() const { return m_headers; }
    // 0 comma, 1 tab, 2 DelimiterCharacter, 3 fixed length.
    void setTextFormatType(int32_t v) { m_format = v; }
    int32_t getTextFormatType() const { return m_format; }
    // An empty delimiter is stored as one blank.
    void setDelimiterCharacter(const QString& v) { m_delimiter = v.isEmpty() ? QStringLiteral(" ") : v; }
    QString getDelimiterCharacter() const { return m_delimiter; }
    void setFixedLengthFormat(int32_t v) { m_fixedFormat = v; }
    int32_t getFixedLengthFormat() const { return m_fixedFormat; }
    void setMaxScanRows(float v) { m_maxScanRows = v; }
    float getMaxScanRows() const { return m_maxScanRows; }
    // 0 ANSI, 1 OEM, 2 Unicode, 3 the code page of CharacterSetCodePage.
    void setCharacterSet(int32_t v) { m_charset = v; }
    int32_t getCharacterSet() const { return m_charset; }
    void setCharacterSetCodePage(const QString& v) { m_codePage = v; }
    QString getCharacterSetCodePage() const { return m_codePage; }
    void setDateTimeFormat(const QString& v) { m_dateFormat = v; }
    QString getDateTimeFormat() const { return m_dateFormat; }
    void setTextIdentifier(const QString& v) { m_textIdentifier = v; }
    QString getTextIdentifier() const { return m_textIdentifier; }
    void setNumberDecimalSymbol(const QString& v) { m_decimal = v; }
    QString getNumberDecimalSymbol() const { return m_decimal; }
    void setNumberDecimalDigits(int32_t v) { m_digits = v; }
    int32_t getNumberDecimalDigits() const { return m_digits; }
    void setNumberLeadingZero(bool v) { m_leadingZero = v; }
    bool getNumberLeadingZero() const { return m_leadingZero; }
    void setCurrencySymbol(const QString& v) { m_currency = v; }
    QString getCurrencySymbol() const { return m_currency; }
    void setCurrencyPositiveFormat(int32_t v) { m_posFormat = v; }
    int32_t getCurrencyPositiveFormat() const { return m_posFormat; }
    void setCurrencyNegativeFormat(int32_t v) { m_negFormat = v; }
    int32_t getCurrencyNegativeFormat() const { return m_negFormat; }
    void setCurrencyThousandSymbol(const QString& v) { m_thousand = v; }
    QString getCurrencyThousandSymbol() const { return m_thousand; }
    void setCurrencyDecimalSymbol(const QString& v) { m_currencyDecimal = v; }
    QString getCurrencyDecimalSymbol() const { return m_currencyDecimal; }
    void setCurrencyDecimalDigits(int32_t v) { m_currencyDigits = v; }
    int32_t getCurrencyDecimalDigits() const { return m_currencyDigits; }
    // Copies the list in (nothing given empties it).
    void setColumnList(const clsZDOXColumnList* list) { m_columns->assignObject(list); }
    // The schema's own list: changes through it change the schema.
    clsZDOXColumnList* getColumnList() const { return m_columns.get(); }

    void assignObject(const clsTextSchema* other);
    // From the schema.ini beside the file; the defaults when there is none
    // or it has no section for the file.
    void readSchema(const QString& textFilePath);
    // The file as it is read: its section, or without one the defaults with
    // the first line naming the columns, as the text driver takes such files.
    void readSchemaAsRead(const QString& textFilePath);
    // Nothing is written when the folder does not exist.
    void writeSchema(const QString& textFilePath) const;

    static QString iniPathFor(const QString& textFilePath);
    static QString sectionFor(const QString& textFilePath);
    // One "ColN" value: name (quoted when it holds a blank), type name and,
    // for text columns or fixed-length files, " Width n".
    QString getColumnEntry(const clsZDOXColumn* column) const;
    // A "ColN" value read into a column; false when it gives none.
    static bool parseColumnEntry(const QString& value, clsZDOXColumn& out);
    static QString getDelimiterFromFormatName(const QString& formatName);
    // The width a column of a type gets when its entry gives none.
    static int32_t getDefaultColumnWidth(int32_t type);

private:
    void setDefaults();
    void readColumns(const QString& iniPath, const QString& section);

    bool m_headers = false;
    int32_t m_format = 0;
    QString m_delimiter;
    int32_t m_fixedFormat = 0;
    QString m_textIdentifier;
    float m_maxScanRows = 25;
    int32_t m_charset = 1;
    QString m_codePage;
    QString m_dateFormat;
    QString m_decimal;
    int32_t m_digits = 2;
    bool m_leadingZero = true;
    QString m_currency;
    int32_t m_posFormat = 0;
    int32_t m_negFormat = 1;
    QString m_thousand;
    QString m_currencyDecimal;
    int32_t m_currencyDigits = 2;
    std::shared_ptr<clsZDOXColumnList> m_columns = std::make_shared<clsZDOXColumnList>();
};
