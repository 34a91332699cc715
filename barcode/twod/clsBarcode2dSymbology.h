#pragma once
// The 2D symbology protocol: what the 2D barcode object asks of the PDF417
// and Data Matrix symbology objects to size, draw, save and copy a symbol,
// and the two symbology objects.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// An encoded symbol: its codeword rows as rows of modules, 1 dark and 0
// light (PDF417's start and stop patterns are drawn apart).
struct SymbolModules {
    int32_t rows = 0;
    int32_t width = 0; // modules in a row
    std::vector<uint8_t> modules; // rows x width

    const uint8_t* row(int32_t r) const { return modules.data() + static_cast<size_t>(r) * static_cast<size_t>(width); }
};

class infSymbology2d {
public:
    virtual ~infSymbology2d() = default;

    virtual QString getBarcodeIdentifier() const = 0;
    // 0: drawn by bars (runs of dark modules); 1: by single modules.
    virtual int32_t getBarcodeRenderType() const = 0;
    virtual bool isStartCharDrawnSeparately() const = 0;
    virtual bool isStopCharDrawnSeparately() const = 0;
    virtual bool isAspectLocked() const = 0;
    virtual int32_t getStartCodewordLenInModules() const = 0;
    virtual double getStopCodewordLenInModules() const = 0;
    virtual int32_t getCodewordLenInModules() const = 0;
    virtual int32_t getNumOfRowIndicatorCodewordCols() const = 0;
    // Run widths of the start and stop patterns, bar first ("81111113").
    virtual QString getStartCodeword() const = 0;
    virtual QString getStopCodeword() const = 0;
    virtual int32_t getStartRowHeightInModules() const { return 0; }
    virtual int32_t getStopRowHeightInModules() const { return 0; }

    virtual int32_t getMinimumModuleWidth() const { return 1; }
    virtual int32_t getMaximumModuleWidth() const { return 1000; }
    virtual int32_t getMinimumRowHeight() const { return 1; }
    virtual double getMaximumRowHeight() const { return 1000; }
    virtual int32_t getMinimumRowHeightInModules() const = 0;
    virtual int32_t getMaximumRowHeightInModules() const = 0;
    virtual int32_t getMinimumNumOfDataCodewordCols() const = 0;
    virtual int32_t getMaximumNumOfDataCodewordCols() const = 0;
    virtual int32_t getMinimumLengthOfCode() const { return 1; }
    virtual int32_t getMaximumLengthOfCode() const = 0;

    virtual int32_t getDefaultNumOfDataCodewordRowsOption() const = 0;
    virtual int32_t getDefaultNumOfDataCodewordCols() const = 0;
    virtual int32_t getDefaultNumOfDataCodewordColsOption() const = 0;
    virtual int32_t getDefaultRowHeightInModules() const = 0;
    virtual int32_t getDefaultModuleWidth() const = 0;
    virtual int32_t getDefaultQuietZoneInModules() const { return 2; }

    // Encodes the data into the symbol's module rows; false with the
    // message set when the data cannot be encoded. Rows and columns receive
    // the symbol's size.
    virtual bool encodeSymbol(int32_t& rows, int32_t& columns, int32_t columnsOption, int32_t rowHeightInModules,
                              const QString& data, QString& errorMessage, SymbolModules& symbol) = 0;

    virtual QString getSaveTag() const = 0;
    virtual QString writeObject() const = 0;
    // The block with its tags.
    virtual void readObject(const QString& block) = 0;
    virtual bool assignBarcodeObject(const infSymbology2d& other) = 0;
};

using Symbology2dPtr = std::shared_ptr<infSymbology2d>;

class clsBarcode2dPdf417 : public infSymbology2d {
public:
    QString getBarcodeIdentifier() const override { return QStringLiteral("PDF417"); }
    int32_t getBarcodeRenderType() const override { return 0; }
    bool isStartCharDrawnSeparately() const override { return true; }
    bool isStopCharDrawnSeparately() const override { return true; }
    bool isAspectLocked() const override { return false; }
    // A truncated symbol is drawn in the compact layout: no right row
    // indicator and a stop pattern of one bar module.
    int32_t getStartCodewordLenInModules() const override { return 17; }
    double getStopCodewordLenInModules() const override { return m_truncated ? 1 : 18; }
    int32_t getCodewordLenInModules() const override { return 17; }
    int32_t getNumOfRowIndicatorCodewordCols() const override { return m_truncated ? 1 : 2; }
    QString getStartCodeword() const override { return QStringLiteral("81111113"); }
    QString getStopCodeword() const override { return m_truncated ? QStringLiteral("1") : QStringLiteral("711311121"); }
    int32_t getMinimumRowHeightInModules() const override { return 1; }
    int32_t getMaximumRowHeightInModules() const override { return 10; }
    int32_t getMinimumNumOfDataCodewordCols() const override { return 1; }
    int32_t getMaximumNumOfDataCodewordCols() const override { return 30; }
    int32_t getMaximumLengthOfCode() const override { return 2710; }
    int32_t getDefaultNumOfDataCodewordRowsOption() const override { return 0; }
    int32_t getDefaultNumOfDataCodewordCols() const override { return 0; }
    int32_t getDefaultNumOfDataCodewordColsOption() const override { return 0; }
    int32_t getDefaultRowHeightInModules() const override { return 3; }
    int32_t getDefaultModuleWidth() const override { return 15; }

    bool isTruncated() const { return m_truncated; }
    void setTruncated(bool v) { m_truncated = v; }
    int32_t getDataCompactionFormat() const { return m_compaction; }
    void setDataCompactionFormat(int32_t v) { m_compaction = v; }
    int32_t getEccLevelOption() const { return m_eccLevelOption; }
    void setEccLevelOption(int32_t v) { m_eccLevelOption = v; }
    int32_t getEccLevel() const { return m_eccLevel; }
    void setEccLevel(int32_t v) { m_eccLevel = v; }

    bool encodeSymbol(int32_t& rows, int32_t& columns, int32_t columnsOption, int32_t rowHeightInModules,
                      const QString& data, QString& errorMessage, SymbolModules& symbol) override;
    QString getSaveTag() const override { return QStringLiteral("Pdf417Properties"); }
    QString writeObject() const override;
    void readObject(const QString& block) override;
    bool assignBarcodeObject(const infSymbology2d& other) override;

private:
    bool m_truncated = false;
    int32_t m_compaction = 1;
    int32_t m_eccLevelOption = 0;
    int32_t m_eccLevel = 0;
};

class clsBarcode2dDataMatrix : public infSymbology2d {
public:
    QString getBarcodeIdentifier() const override { return QStringLiteral("DATAMATRIXECC200"); }
    int32_t getBarcodeRenderType() const override { return 1; }
    bool isStartCharDrawnSeparately() const override { return false; }
    bool isStopCharDrawnSeparately() const override { return false; }
    bool isAspectLocked() const override { return m_aspectLocked; }
    void setAspectLocked(bool v) { m_aspectLocked = v; }
    int32_t getStartCodewordLenInModules() const override { return 0; }
    double getStopCodewordLenInModules() const override { return 0; }
    int32_t getCodewordLenInModules() const override { return 1; }
    int32_t getNumOfRowIndicatorCodewordCols() const override { return 0; }
    QString getStartCodeword() const override { return {}; }
    QString getStopCodeword() const override { return {}; }
    int32_t getMinimumRowHeightInModules() const override { return 1; }
    int32_t getMaximumRowHeightInModules() const override { return 1; }
    int32_t getMinimumNumOfDataCodewordCols() const override { return 1; }
    int32_t getMaximumNumOfDataCodewordCols() const override { return 10000; }
    int32_t getMaximumLengthOfCode() const override { return 10000000; }
    int32_t getDefaultNumOfDataCodewordRowsOption() const override { return 1; }
    int32_t getDefaultNumOfDataCodewordCols() const override { return 1; }
    int32_t getDefaultNumOfDataCodewordColsOption() const override { return 1; }
    int32_t getDefaultRowHeightInModules() const override { return 1; }
    int32_t getDefaultModuleWidth() const override { return 30; }
    int32_t getEccLevel() const { return 200; }
    void setEccLevel(int32_t) {}

    // 0 none, 1 FNC1, 2 Macro 05, 3 Macro 06, 4 reader programming; other
    // values are kept and put nothing in front.
    int32_t getPrefixOption() const { return m_prefixOption; }
    void setPrefixOption(int32_t v) { m_prefixOption = v; }
    bool validateDataMatrixSymbol(size_t moduleCount, QString& errorMessage) const;

    bool encodeSymbol(int32_t& rows, int32_t& columns, int32_t columnsOption, int32_t rowHeightInModules,
                      const QString& data, QString& errorMessage, SymbolModules& symbol) override;
    QString getSaveTag() const override { return QStringLiteral("DataMatrixProperties"); }
    QString writeObject() const override;
    void readObject(const QString& block) override;
    bool assignBarcodeObject(const infSymbology2d& other) override;

private:
    int32_t m_prefixOption = 0;
    bool m_aspectLocked = true;
};
