#pragma once
// The 2D barcode design object: a PDF417 (code type 0) or Data Matrix ECC 200
// (code type 1) symbol with its size options, colours, angle and alignment,
// and its data. Every draw encodes the data once, fits the box to the
// symbol around the point chosen by the alignment and draws the modules it
// encoded; the symbol turns in quarter turns with the angle. Stored as the block "Barcode2d".
#include "barcode/twod/clsBarcode2dSymbology.h"
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"
#include "objects/text/clsCompositeFieldObject.h"

class clsDrawTarget;

class clsBarcode2d : public clsCompositeFieldObject {
public:
    clsBarcode2d();

    QString className() const override { return QStringLiteral("clsBarcode2d"); }
    QString getSaveTag() const override { return QStringLiteral("Barcode2d"); }
    QString getObjectIdentifier() const override { return QStringLiteral("barcode2d"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Code type and symbology object.
    void setCodeType(int32_t codeType);
    int32_t getCodeType() const { return m_codeType; }
    infSymbology2d* getBarcodeObject() const { return m_object.get(); }
    bool setBarcodeObject(const infSymbology2d& other) { return m_object && m_object->assignBarcodeObject(other); }
    bool isModuleAspectRatioLocked() const { return false; }

    // Size options, kept within the symbology's limits.
    int32_t getNumOfDataCodewordRows() const { return m_rows; }
    void setNumOfDataCodewordRows(int32_t v) { m_rows = v; }
    int32_t getNumOfDataCodewordRowsOption() const { return m_rowsOption; }
    void setNumOfDataCodewordRowsOption(int32_t v);
    int32_t getNumOfDataCodewordCols() const { return m_cols; }
    void setNumOfDataCodewordCols(int32_t v);
    int32_t getNumOfDataCodewordColsOption() const { return m_colsOption; }
    void setNumOfDataCodewordColsOption(int32_t v) { m_colsOption = v; }
    int32_t getDimensionsSpecificationOption() const { return m_dimensionsOption; }
    void setDimensionsSpecificationOption(int32_t v) { m_dimensionsOption = v; }
    double getModuleWidth() const { return m_moduleWidth; }
    void setModuleWidth(double v);
    int32_t getRowHeightInModules() const { return m_rowHeightInModules; }
    void setRowHeightInModules(int32_t v);
    double getRowHeight() const { return m_dimensionsOption == 1 ? m_rowHeight : m_moduleWidth; }
    void setRowHeight(double v);
    int32_t getQuietZoneInModules() const { return m_quietZone; }
    void setQuietZoneInModules(int32_t v) { m_quietZone = v; }
    int32_t getBackColor() const { return m_backColor; }
    void setBackColor(int32_t v) { m_backColor = v; }
    int32_t getForeColor() const { return m_foreColor; }
    void setForeColor(int32_t v) { m_foreColor = v; }
    double getAngle() const { return m_angle; }
    // Kept within 0 to 360 degrees, so a negative angle turns the symbol as
    // its positive equivalent does.
    void setAngle(double v);
    int32_t getHAlign() const { return m_hAlign; }
    void setHAlign(int32_t v) { m_hAlign = v; }
    int32_t getVAlign() const { return m_vAlign; }
    void setVAlign(int32_t v) { m_vAlign = v; }

    // Data.
    // The owned composite field: the data text and its variable fields.
    clsCompositeField* getCompositeField() const { return m_composite.get(); }
    // Copies the given field; none empties the data and its fields.
    void setCompositeField(const clsCompositeField* field);
    QString getStaticData() const { return m_composite->getCompositeText(); }
    void setStaticData(const QString& text) { m_composite->setCompositeText(text); }
    // The data the symbol carries in this pass: the composite text as typed
    // in design view, with its fields' values in place of the tags when
    // drawing live data (on screen, on paper and on label printers).
    QString getDataForDrawing(clsDrawContext& context) const;

    static QString getDefaultData() { return QStringLiteral("12345"); }

    // Encodes the data into the kept symbol; the symbology writes the size
    // it chose into the rows and columns and a message when it fails or
    // changed a setting. False (nothing kept) when it cannot be encoded.
    bool encodeSymbol(const QString& data);
    // The modules of the last successful encoding.
    const SymbolModules& getEncodedSymbol() const { return m_symbol; }
    // The last message, cleared by reading it.
    QString getErrorMessage();

    // Sizes.
    int32_t calculateWidthInModules(bool includeQuietZone) const;
    int32_t calculateHeightInModules(bool includeQuietZone) const;
    double calculateWidth() const { return m_moduleWidth * calculateWidthInModules(true); }
    double calculateSymbolWidth() const { return m_moduleWidth * calculateWidthInModules(false); }
    double calculateHeight() const { return getRowHeight() * calculateHeightInModules(true); }
    double calculateSymbolHeight() const { return getRowHeight() * calculateHeightInModules(false); }

    // The box on the page (the stored box turned with the symbol).
    BoundingBoxPtr getDisplayBoundingBox() const { return getBoundingBox(); }
    BoundingBoxPtr getUpdateArea() const override { return getBoundingBox(); }
    bool isResizable() const override { return true; }
    bool isAspectLocked() const override { return m_object && m_object->isAspectLocked(); }
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    // Encodes the data and fits the box to the symbol.
    void adjustBounds(const QString& data);
    int32_t quadrant() const;

    // Drawing.
    void draw(clsDrawContext& context) override;
    // Draws the symbol of the data on a device (what draw does after fitting
    // the box and drawing the background); false when nothing could be drawn.
    bool drawSymbol(clsDrawTarget* device, const QString& data);
    // The object's picture in the toolbox and object lists: the composite
    // text, tags included, printed on the device at its current position in
    // the device's colour. Nothing without a device.
    void drawThumbnailPicture(clsDrawContext& context) override;
    // The display box with its edges shifted as modify would, outlined on dc
    // in the canvas's pixels with the pen and brush the caller selected; a
    // shift that overflows, or no dc, is reported and draws nothing.
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;
    void correctColors(int32_t oldMask, int32_t newMask) override;

    // Properties by number: 0 fore colour, 1 back colour, 5 angle, 10 the
    // fields' update after a printed label (the value is the draw context),
    // 11 fit.
    bool setProperty(int32_t id, const QVariant& value) override;
    bool afterJobPrinted(const clsDrawContext& job) override { return m_composite->afterJobPrinted(job); }
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;

protected:
    // Turned by 90 or 270 degrees.
    bool turnedSideways() const override { return quadrant() % 2 == 1; }
    // A new size fits the symbol into the box around its anchor.
    void boxResized() override { adjustBounds(getStaticData()); }

private:
    // Fits the box to the symbol of the last encoding, keeping the point
    // the alignment chooses.
    void fitBoundsToSymbol();
    // Draws the kept symbol's modules on the device, over the box filled
    // with the back colour first when withBackground.
    bool drawEncodedSymbol(clsDrawTarget* device, bool withBackground) const;

    int32_t m_codeType = 0;
    int32_t m_rows = 0;
    int32_t m_rowsOption = 0;
    int32_t m_cols = 1;
    int32_t m_colsOption = 0;
    int32_t m_dimensionsOption = 0;
    double m_moduleWidth = 15;
    int32_t m_rowHeightInModules = 3;
    double m_rowHeight = 0;
    int32_t m_quietZone = 2;
    int32_t m_backColor = 0xFFFFFF;
    int32_t m_foreColor = 0;
    double m_angle = 0;
    int32_t m_hAlign = 0;
    int32_t m_vAlign = 0;
    Symbology2dPtr m_object;
    QString m_errorMessage;
    SymbolModules m_symbol;
};
