#pragma once
// The design object of object type 9: the picture of the current record.
// Its database text names a column in a field tag: a binary column gives
// the picture's bytes (an OLE-wrapped bitmap unwrapped), any other column
// fills the text into the path of an image file, read only inside the
// picture folders. Geometry, angle, outline, aspect and mask belong to the
// held image, which holds the record's picture only during one draw.
// Stored as the block "DBPicture": the "Image" block and "DBText".
#include "objects/images/clsImage.h"

class clsDBImage : public infDesignObject {
public:
    clsDBImage();

    QString className() const override { return QStringLiteral("clsDBImage"); }
    QString getSaveTag() const override { return QStringLiteral("DBPicture"); }
    QString getObjectIdentifier() const override { return QStringLiteral("database image"); }
    QString writeObject() const override;
    // Also an older text whose "DBF" item names the column.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setDBText(const QString& text) { m_dbText = text; }
    QString getDBText() const { return m_dbText; }
    clsImage& getImageProperties() { return *m_image; }
    // Copies the image (its source-editable flag cleared first).
    void setImageProperties(clsImage& image);
    // The picture of the pass's current record; nullptr when there is none.
    PicturePtr getRecordPicture(const clsDrawContext& context) const;

    BoundingBoxPtr getBoundingBox() const override { return m_image->getBoundingBox(); }
    BoundingBoxPtr getUpdateArea() const override { return getBoundingBox(); }
    ControlPointsPtr getControlPoints() const override { return m_image->getControlPoints(); }
    void move(int32_t dx, int32_t dy) override { m_image->move(dx, dy); }
    void modify(int32_t a, int32_t b, int32_t c, int32_t d) override { m_image->modify(a, b, c, d); }
    void reshape(int32_t x, int32_t y, int32_t w, int32_t h) override { m_image->reshape(x, y, w, h); }
    void resize(int32_t w, int32_t h) override { m_image->resize(w, h); }
    void rescale(double x, double y) override { m_image->rescale(x, y); }
    bool isResizable() const override { return m_image->isResizable(); }
    bool isAspectLocked() const override { return m_image->isAspectLocked(); }
    bool isCenterLocked() const override { return m_image->isCenterLocked(); }
    bool isPointOnObject(int32_t x, int32_t y) const override { return m_image->isPointOnObject(x, y); }
    bool isRectOnObject(const clsBoundingBox* r) const override { return m_image->isRectOnObject(r); }
    clsRegion getWin32Region() const override { return m_image->getWin32Region(); }
    clsRegion getWin32RegionInPixels(const clsScaleSurface* d) const override
    {
        return m_image->getWin32RegionInPixels(d);
    }
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t a, int32_t b, int32_t c,
                        int32_t d) override
    {
        m_image->showGhostImage(canvas, dc, a, b, c, d);
    }
    void correctColors(int32_t o, int32_t n) override { m_image->correctColors(o, n); }
    bool setProperty(int32_t id, const QVariant& v) override { return m_image->setProperty(id, v); }
    QVariant getProperty(int32_t id) const override { return m_image->getProperty(id); }
    bool isPropertyEditable(int32_t id) const override { return m_image->isPropertyEditable(id); }

    bool isLinkedWithDB(const clsZDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;

    // Design view: a green placeholder with the short database text;
    // live data: the record's picture in the held image.
    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;

private:
    std::shared_ptr<clsImage> m_image;
    QString m_dbText;
};
