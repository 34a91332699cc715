#pragma once
// The symbology protocol: what every linear symbology answers for the
// barcode design object that owns it. The symbology calls back into its
// barcode through infBarcodeHost while it draws or measures.
#include <QString>
#include <cstdint>
#include <memory>

class clsBarcodeProperties;
class clsDrawTarget;
namespace modBarcode {
struct BoxBackground;
}

// Why data cannot be drawn as it stands.
enum BarcodeDataIssue : int32_t {
    diNone = 0,
    diInvalidCharacters = 1, // characters the chosen Code 128 code set cannot carry
    diUnknownAI = 2,         // an application identifier the table does not hold
    diNoAITable = 3,         // no readable application-identifier table
    diNotCompressible = 4,   // a UPC-A number that UPC-E cannot write
    diTooSmall = 5,          // the printer cannot give every module a whole dot
    diInvalidData = 6,       // characters the symbology cannot carry
    diPostalLength = 7,      // a POSTNET or Royal Mail code of the wrong length
    diDpid = 8,              // an Australia Post DPID that is not 8 digits
    diCustomerInformation = 9, // customer information the Australia Post format cannot hold
    diRecordLineBreak = 10,  // a record value holds a line break (detail: the record's place in the job)
    diAIDataFormat = 11,     // an element's data does not match its AI's format (detail: AI, format)
};
// Several values of a detail are separated by this character.
inline constexpr QChar kIssueDetailSeparator = QChar(0x1f);

class infBarcodeHost {
public:
    virtual ~infBarcodeHost() = default;
    virtual clsBarcodeProperties* getBarcodeProperties() const = 0;
    virtual int32_t getWidth() const = 0;
    virtual int32_t getHeight() const = 0;
    virtual bool isCheckDigitIncluded() const = 0;
    virtual int32_t getSymbology() const = 0;
    // Told when a drawing was refused, with the reason.
    virtual void noteDrawIssue(int32_t /*issue*/, const QString& /*detail*/) {}
    // The box's back colour still to paint under the symbol, or none.
    virtual modBarcode::BoxBackground* getBoxBackground() const { return nullptr; }
};

class infSymbology {
public:
    virtual ~infSymbology() = default;
    // Copies the settings of another object of the same class.
    virtual void assignObject(const infSymbology& /*other*/) {}
    // The inner text of the class's own block (empty when absent).
    virtual void readObject(const QString& /*buffer*/) {}
    virtual QString writeObject() const { return QString(); }
    virtual QString getSaveTag() const { return QString(); }
    // What will be encoded, before any check character.
    virtual QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const = 0;
    virtual QString getFormattedData(const QString& raw, const QString& /*separator*/,
                                     const clsBarcodeProperties* properties) const
    {
        return getRefinedData(raw, properties);
    }
    virtual QString getCheckDigit(const QString& /*refined*/) const { return QString(); }
    // The modules (bar-stream digits) of the whole drawing.
    virtual int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                               const clsBarcodeProperties* properties) const = 0;
    // Draws bars and text in the barcode's box at (x, y) on the device.
    virtual bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                               infBarcodeHost& barcode) const = 0;
    // Why the data cannot be drawn as it stands (detail for the message);
    // diNone when it can.
    virtual int32_t checkData(const QString& /*raw*/, const clsBarcodeProperties* /*properties*/,
                              QString* /*detail*/) const
    {
        return diNone;
    }
    // While a drawing holds the encodings, a symbology may keep what it
    // refined and encoded for the data, so sizing the box and drawing the
    // symbol encode it once; released (and forgotten) when the drawing ends.
    virtual void holdEncodings(bool /*hold*/) const {}
};

// What a symbology refined and encoded for the last data while a drawing
// holds its encodings; nothing is kept otherwise.
class EncodingMemo {
public:
    void hold(bool on)
    {
        *this = EncodingMemo();
        m_held = on;
    }
    const QString* refinedFor(const QString& raw) const
    {
        return m_held && m_hasRefined && raw == m_raw ? &m_refined : nullptr;
    }
    void keepRefined(const QString& raw, const QString& refined)
    {
        if (!m_held)
            return;
        m_raw = raw;
        m_refined = refined;
        m_hasRefined = true;
    }
    const QString* streamFor(const QString& refined, bool includeCheckDigit) const
    {
        return m_held && m_hasStream && includeCheckDigit == m_streamIncludesCheck && refined == m_streamData
                   ? &m_stream
                   : nullptr;
    }
    void keepStream(const QString& refined, bool includeCheckDigit, const QString& stream)
    {
        if (!m_held)
            return;
        m_streamData = refined;
        m_streamIncludesCheck = includeCheckDigit;
        m_stream = stream;
        m_hasStream = true;
    }

private:
    bool m_held = false;
    bool m_hasRefined = false;
    bool m_hasStream = false;
    bool m_streamIncludesCheck = false;
    QString m_raw, m_refined, m_streamData, m_stream;
};

using SymbologyPtr = std::shared_ptr<infSymbology>;
