#pragma once
// The design object of object type 4: a picture kept in the document,
// turned by quarter turns, fitted into its box (keeping its proportions
// when MaintainAspect is set), optionally with a background colour left
// out, and framed by an outline (invisible by default). The physical
// bounds are the unturned picture's box; the bounding box is that box
// turned by the angle (width and height exchanged for 90 and 270 degrees).
// Stored as the block "Image".
#include "document/clsDrawProperties.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/infDesignObject.h"
#include "objects/shapes/clsBoxObject.h"
#include "graphics/clsStdPicture.h"
#include "shell/preferences/clsMaskProperties.h"

class clsImage : public clsBoxObject, public infPersistentView {
public:
    clsImage();

    QString className() const override { return QStringLiteral("clsImage"); }
    QString getSaveTag() const override { return QStringLiteral("Image"); }
    QString getObjectIdentifier() const override { return QStringLiteral("image"); }
    // A picture read from a block and not replaced since is written back
    // as it was stored, byte for byte. Reading keeps the stored item and
    // decodes the picture when it is first used (drawn, measured, handed
    // out); damaged data is reported then.
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // Reads from a view of the document's text: the stored picture item's
    // text is kept without a copy when the document was read from its
    // string (modBufferIO::keepText), else copied once.
    bool readObjectView(QStringView buffer) override;
    // Writes straight into the document's text: a stored picture item is
    // copied once, into its place.
    void appendObject(QString& out) const override;
    bool assignObject(const infPersistent& other) override;

    void setOriginalImage(const PicturePtr& picture)
    {
        m_picture = picture;
        m_pictureDecoded = true;
    }
    PicturePtr getOriginalImage() const { return picture(); }
    // The picture's own size in mils; 0 without a picture.
    int32_t getOriginalWidth() const;
    int32_t getOriginalHeight() const;
    void setMaintainAspect(bool v) { m_maintainAspect = v; }
    bool getMaintainAspect() const { return m_maintainAspect; }
    void setOriginalPath(const QString& path) { m_originalPath = path; }
    QString getOriginalPath() const { return m_originalPath; }
    void setAngle(double degrees) { m_angle = degrees; }
    double getAngle() const { return m_angle; }
    void setSourceEditable(bool v) { m_sourceEditable = v; }
    bool isSourceEditable() const { return m_sourceEditable; }
    void setAllowedFormats(int32_t v) { m_allowedFormats = v; }
    int32_t getAllowedFormats() const { return m_allowedFormats; }
    clsDrawProperties& getDrawProperties() { return m_draw; }
    const clsDrawProperties& getDrawProperties() const { return m_draw; }
    void setDrawProperties(const clsDrawProperties* draw);
    clsMaskProperties& getMaskProperties() { return m_mask; }
    const clsMaskProperties& getMaskProperties() const { return m_mask; }
    void setMaskProperties(const clsMaskProperties* mask) { m_mask.assignObject(mask); }

    // The physical size becomes the picture's own size.
    void restoreToOriginal();
    // Fits the picture's proportions into the current box.
    void readjustBounds();

    BoundingBoxPtr getUpdateArea() const override;
    bool isResizable() const override { return true; }
    // MaintainAspect with a valid picture.
    bool isAspectLocked() const override;

    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    clsRegion getWin32Region() const override { return getBoundingBox()->getWin32Region(); }
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override;

    // Drawing never changes the image: a background colour detected for
    // the mask is used for this drawing only.
    void draw(clsDrawContext& context) override;
    // The outline around the paint area, through a transparent rectangle.
    void drawBorder(clsDrawContext& context, const clsBoundingBox& area);
    void drawThumbnailPicture(clsDrawContext& context) override;
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;

    bool setProperty(int32_t id, const QVariant& value) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;

protected:
    bool turnedSideways() const override;
    // A wanted bounding box, exchanged for sideways angles and kept in the
    // picture's proportions when aspect-locked.
    void placeBox(int32_t x, int32_t y, int32_t width, int32_t height) override;
    // A picture's width after an edge move is its width plus the right
    // offset less the left one, without its sign: edges dragged across
    // each other give the distance dragged past (the height alike).
    int64_t editedSpan(int32_t low, int32_t high, int32_t size, int32_t dLow, int32_t dHigh) const override;

private:
    // The picture, decoded from the stored item on its first use.
    const PicturePtr& picture() const;

    clsDrawProperties m_draw;
    bool m_sourceEditable = true;
    mutable PicturePtr m_picture;
    mutable bool m_pictureDecoded = true; // false while only the stored item holds the picture
    bool m_maintainAspect = true;
    int32_t m_allowedFormats = 0;
    QString m_originalPath;
    double m_angle = 0.0;
    clsMaskProperties m_mask;
    // The picture as read and the inner text of its stored item, written
    // back unchanged; the text shares the document's characters where the
    // document was read from its string. m_hasStoredItem: an item was read
    // (its text may be empty).
    mutable PicturePtr m_storedPicture;
    modBufferIO::KeptText m_storedPictureText;
    bool m_hasStoredItem = false;
};

using ImagePtr = std::shared_ptr<clsImage>;
