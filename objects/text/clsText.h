#pragma once
// The rich text of a text design object: the text as RTF (tags kept as
// plain characters), its layout style (0 straight, 1 circular, 2 text box)
// with one layout record per style, the outline rectangle the laid-out
// text occupies, a frame pen and a back colour. The text field object owns
// one and forwards the design-object protocol to it. Stored as "Text".
#include "document/clsDrawProperties.h"
#include "document/infDesignObject.h"
#include "graphics/clsPreciseRect.h"
#include "objects/richtext/clsCircularTextProperties.h"
#include "objects/richtext/clsStraightTextProperties.h"
#include "objects/richtext/clsTextBoxProperties.h"
#include "platform/rtf/rtfDocument.h"

#include <functional>
#include <optional>

#include <QPainterPath>

class clsText : public infDesignObject {
public:
    enum TextStyle : int32_t { tsStraight = 0, tsCircular = 1, tsTextBox = 2 };

    clsText();
    QString className() const override { return QStringLiteral("clsText"); }
    QString getSaveTag() const override { return QStringLiteral("Text"); }
    QString getObjectIdentifier() const override { return QStringLiteral("text"); }

    // Data and accessors.
    clsPreciseRect& getOutlineRect() { return m_outline; }
    const clsPreciseRect& getOutlineRect() const { return m_outline; }
    void setTextRTF(const QString& text) { m_textRTF = text; }
    const QString& getTextRTF() const { return m_textRTF; }
    QString getTextStr() const;
    void setTextStyle(int32_t style) { m_textStyle = style; }
    int32_t getTextStyle() const { return m_textStyle; }
    // nullptr resets the frame pen to a new record's defaults.
    void setDrawProperties(const clsDrawProperties* properties);
    clsDrawProperties& getDrawProperties() { return *m_drawProperties; }
    const clsDrawProperties& getDrawProperties() const { return *m_drawProperties; }
    // nullptr leaves the record unchanged.
    void setStraightTextProperties(const clsStraightTextProperties* p);
    clsStraightTextProperties& getStraightTextProperties() { return m_straight; }
    void setCircularTextProperties(const clsCircularTextProperties* p);
    clsCircularTextProperties& getCircularTextProperties() { return m_circular; }
    void setTextBoxProperties(const clsTextBoxProperties* p);
    clsTextBoxProperties& getTextBoxProperties() { return m_textBox; }
    double getLeft() const { return m_outline.getLeft(); }
    double getTop() const { return m_outline.getTop(); }
    double getWidth() const { return m_outline.getWidth(); }
    double getHeight() const { return m_outline.getHeight(); }
    void setEditable(bool flag) { m_isEditable = flag; }
    bool IsEditable() const { return m_isEditable; }
    void setTransformable(bool flag) { m_isTransformable = flag; }
    bool IsTransformable() const { return m_isTransformable; }
    bool getUseBackColor() const { return m_useBackColor; }
    void setUseBackColor(bool flag) { m_useBackColor = flag; }
    int32_t getBackColor() const { return m_backColor; }
    void setBackColor(int32_t color) { m_backColor = color; }
    // Whole-text attributes: every character at once; a text already so is
    // left exactly as it was. Getters give 0 or "" for a mixed text.
    void setFontSize(int32_t points);
    int32_t getFontSize() const;
    void setFontName(const QString& name);
    QString getFontName() const;
    void setFontColor(int32_t color);
    int32_t getFontColor() const;
    void setAngle(double angle);
    double getAngle() const;
    // The outline rectangle; a circular text refits its circle at once.
    void setCoordinates(double left, double top, double width, double height);

    // Geometry.
    BoundingBoxPtr getBoundingBox() const override;
    BoundingBoxPtr getUpdateArea() const override { return getBoundingBox(); }
    ControlPointsPtr getControlPoints() const override;
    void move(int32_t dx, int32_t dy) override;
    void modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax) override;
    void reshape(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void resize(int32_t width, int32_t height) override;
    void rescale(double xScale, double yScale) override;
    bool isResizable() const override { return true; }
    bool isAspectLocked() const override;
    bool isCenterLocked() const override { return m_textStyle == tsCircular; }
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    clsRegion getWin32Region() const override;
    // Fits the outline to the laid-out text, keeping the layout's reference
    // point in place; false (outline kept) when the style has no layout.
    bool recalculateBounds();

    // Drawing.
    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;
    void correctColors(int32_t oldMask, int32_t newMask) override;
    // The RTF to print in place of the text (fitted to the box when the
    // text-box style asks for it); with the document it reads as, when the
    // caller has it, so it is not read again to be laid out and drawn.
    void substituteTextRTF(const QString& textRTF, std::optional<rtf::Document> document = std::nullopt);
    void substituteText(const QString& plainText);
    void replaceText(const QString& plainText);

    // Properties.
    bool setProperty(int32_t id, const QVariant& value) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;

    // Persistence.
    bool assignObject(const infPersistent& other) override;
    bool readObject(const QString& buffer) override;
    // readObject of a text read where it lies (a view into the caller's
    // block), without a copy of its own.
    bool readObjectFrom(QStringView buffer);
    // readObjectFrom of the text's own element as it stands, from its
    // open tag to its matching close tag, known to be that element.
    bool readElementFrom(QStringView element);
    // readElementFrom of the text's element, given as the walked items of
    // its inner text.
    bool readInnerFrom(const clsBlockItems& inner);
    QString writeObject() const override;

private:
    infTextLayout* currentLayout();
    const infTextLayout* currentLayout() const;
    void setOutlineBounds(double left, double top, double width, double height);
    void modifyOutline(int32_t dl, int32_t dt, int32_t dr, int32_t db);
    void applyToWholeText(const std::function<bool(const rtf::SelectionFormat&)>& differs,
                          const std::function<void(rtf::CharFormat&)>& change);
    bool usesCircleShape() const { return m_textStyle != tsStraight && m_textStyle != tsTextBox; }
    QPainterPath shapePath() const;
    bool drawBackground(clsDrawContext& context);
    // The text's document (modRTF::loadRichText of the RTF), read again
    // only when the RTF has changed since.
    const rtf::Document& document();
    // readObject of a text in the current layout (its own element present)
    // or in an older one.
    bool readStored(QStringView buffer, bool current);
    // The items of either layout, read from the walked text (the older
    // layout's renamed copy).
    bool readItems(const clsBlockItems& items, bool current);

    QString m_textRTF;
    int32_t m_textStyle = tsTextBox;
    clsStraightTextProperties m_straight;
    clsCircularTextProperties m_circular;
    clsTextBoxProperties m_textBox;
    bool m_isEditable = true;
    bool m_isTransformable = true;
    std::unique_ptr<clsDrawProperties> m_drawProperties;
    clsPreciseRect m_outline{0, 0, 1, 1};
    bool m_useBackColor = false;
    int32_t m_backColor = 0xFFFFFF;
    bool m_dialogAccepted = false;
    // The RTF last read (or given with its document) and that document.
    struct ReadText {
        QString source;
        rtf::Document document;
        bool kept = false;
    };
    std::optional<ReadText> m_read;
};

using TextPtr = std::shared_ptr<clsText>;
