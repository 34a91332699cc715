#pragma once
// The linear barcode design object: its box, symbology code and the one
// symbology object made for that code, its appearance (with the readable
// text), its check-digit choice and its data. It fits its box to the data
// on every draw (the anchor chosen by its alignments stays in place) and
// refuses data its symbology cannot carry: nothing is drawn and, when it is
// printed or checked, the user is told why.
//
// Stored as the block "Barcode": the box, "Symbology", the appearance, 
// "IncludeCheckDigit", the data and the symbology's own block.
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/infSymbology.h"
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"
#include "objects/text/clsCompositeFieldObject.h"

#include <QVariantList>
#include <memory>

class clsBarcode : public clsCompositeFieldObject, public infBarcodeHost {
public:
    clsBarcode();

    QString className() const override { return QStringLiteral("clsBarcode"); }
    QString getSaveTag() const override { return QStringLiteral("Barcode"); }
    QString getObjectIdentifier() const override { return QStringLiteral("barcode"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Symbology.
    void setSymbology(int32_t code);
    int32_t getSymbology() const override { return m_symbology; }
    infSymbology* getBarcodeObject() const { return m_object.get(); }
    QString getBarcodeIdentifier() const;
    bool isEan13Type() const;

    // Capability questions (the attribute table's record of the code).
    QString getDefaultData() const;
    int32_t getMinimumLengthOfCode() const;
    int32_t getMaximumLengthOfCode() const;
    bool isCheckDigitAvailable() const;
    bool isCheckDigitIncludedInHRText() const;
    bool isCheckDigitOptional() const;
    bool isCheckDigitPresentByDefault() const;
    bool isTextFormatAvailable() const;
    bool isBarRatioAllowed() const;
    bool isBarWidthConstant() const;
    bool isBarHeightConstant() const;

    // Check digit and data.
    void includeCheckDigit(bool include) { m_includeCheckDigit = include; }
    bool isCheckDigitIncluded() const override;
    QString getCheckDigit(const QString& data) const;
    QString getRefinedData(const QString& data) const;
    QString getFormattedData(const QString& data, const QString& separator) const;
    // The owned composite field: the data text and its variable fields.
    clsCompositeField* getCompositeField() const { return m_composite.get(); }
    // Copies the given field; none empties the data and its fields.
    void setCompositeField(const clsCompositeField* field);
    QString getStaticData() const { return m_composite->getCompositeText(); }
    // The data the bars carry in this pass: the composite text as typed in
    // design view, with its fields' values in place of the tags otherwise.
    QString getDataForDrawing(clsDrawContext& context) const;
    QString designSample(clsDrawContext& context, const QString& data) const;
    // With live data: whether a field value of the data holds a line break,
    // which no linear symbology carries (the value would lose it silently).
    bool recordValueBreaksLine(clsDrawContext& context) const;
    void setStaticData(const QString& text) { m_composite->setCompositeText(text); }
    // Why the data cannot be drawn (diNone when it can); with show set the
    // user is told in a message box.
    int32_t validateData(const QString& data, bool show) const;

    clsBarcodeProperties* getBarcodeProperties() const override { return m_properties.get(); }
    // Copies the given properties; none resets them to the defaults.
    void setBarcodeProperties(const clsBarcodeProperties* properties);

    // Stored box (no fitting) and page box.
    // The stored box's size, as the symbology measures its bars against it.
    int32_t getWidth() const override { return m_box.getWidth(); }
    int32_t getHeight() const override { return m_box.getHeight(); }
    BoundingBoxPtr getUpdateArea() const override { return getBoundingBox(); }
    bool isResizable() const override;
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    // The page box's region, in mils and in the device's pixels.
    clsRegion getWin32Region() const override { return getBoundingBox()->getWin32Region(); }
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override;
    // The page box with its edges moved, outlined on the overlay while the
    // barcode is dragged.
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;
    // Fits the box to the data around the anchor.
    void adjustBounds(const QString& data);
    int32_t getMinimumWidth(const QString& data) const;
    int32_t getExactWidth(const QString& data) const;
    int32_t getMinimumHeight() const;

    // Drawing.
    void draw(clsDrawContext& context) override;
    // The data as text (its refined data when the text is empty), not bars.
    void drawThumbnailPicture(clsDrawContext& context) override;
    // Draws the data on a device (what draw does after choosing the data).
    bool renderSymbol(clsDrawTarget* device, const QString& data);
    // Paints the box's back colour (none when it is the transparent colour)
    // and draws the data over it: what draw does on the device. Where the
    // device allows, the background and the bars are written in one pass.
    bool paintSymbol(clsDrawTarget* device, const QString& data);
    modBarcode::BoxBackground* getBoxBackground() const override { return m_background; }
    void noteDrawIssue(int32_t issue, const QString& detail) override;
    int32_t lastDrawIssue() const { return m_lastIssue; }
    void correctColors(int32_t oldMask, int32_t newMask) override { m_properties->correctColors(oldMask, newMask); }

    // Properties by number: 0 fore colour, 1 back colour, 5 angle, 6 and 7
    // the text font's size and name, 10 the fields' update after a printed
    // label (the value is the draw context), 11 fit the box to the data.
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
    int32_t quadrant() const;
    std::shared_ptr<clsPoint> anchor() const;
    void setTextFont(const QString& name, int32_t size);
    static QString convertOldUccData(const QString& text);
    // Shows why the data cannot be drawn; a record named (its place in the
    // job and its key) leads the text.
    void showIssue(int32_t issue, const QString& detail, clsDrawTarget* device, QVariantList record) const;
    // Whether the refusal of the label being printed is to be told: the
    // copies of one record follow each other in a job and are told once,
    // at the first of them.
    bool tellsRefusalOfThisLabel(const clsDrawContext& context);

    int32_t m_symbology = 0;
    bool m_includeCheckDigit = false;
    SymbologyPtr m_object;
    std::shared_ptr<clsBarcodeProperties> m_properties;
    int32_t m_lastIssue = diNone;
    QString m_lastIssueDetail;
    // The job, record and label of the refusal told or passed over last.
    struct RefusedLabel {
        const clsDrawContext* job = nullptr;
        int32_t record = 0;
        int32_t label = 0;
    } m_lastRefused;
    modBarcode::BoxBackground* m_background = nullptr; // while paintSymbol draws
};
