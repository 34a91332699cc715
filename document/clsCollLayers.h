#pragma once
// The layers of one side of a design, front (position 1) to back, with the
// side's background: a colour and an image, each with its own switch. The
// collection names new layers ("Layer " and the next number), keeps a
// current layer, answers the container half of the design-object protocol
// for the whole side, draws the side (background, layers back to front,
// the company's server mark; translucent layers are blended through
// tile-sized scratch pictures) and is stored as the block "Layers".
#include "core/collections/clsNamedList.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/container/modPictureFile.h"
#include "document/clsLayer.h"

#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class clsDrawContext;
class clsDrawTarget;
class clsUpdateArea;
class clsZDOSession;

class clsCollLayers : public infPersistent, public infPersistentView {
public:
    // What the company's security policy says of the server mark.
    struct ServerMark {
        bool overlay = false;
        modPictureFile::Picture picture;
        int32_t opacity = 100;
        // Pixels within maskTolerance of this colour (on each of red,
        // green and blue) are left out of the mark when applyMask.
        bool applyMask = false;
        int32_t maskColor = 0;
        int32_t maskTolerance = 0;
    };
    // The server mark of the company's security policy (none drawn while no
    // company file is open).
    static ServerMark companyServerMark();

    // The largest scratch picture of a translucent pass, in pixels a side:
    // larger tiles are blended in pieces of at most this size.
    static constexpr int32_t kScratchSide = 512;

    // One layer, "Layer 1", current; both switches off; unreserved white.
    clsCollLayers();

    QString className() const override { return QStringLiteral("clsCollLayers"); }
    QString getSaveTag() const override { return QStringLiteral("Layers"); }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // The current layout when the text holds a "Layers" element, else the
    // old release's; then the current layer is at least the top one.
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    void readObjectVerR5(const QString& buffer);
    // Deep copy of the layers and current position, the switches and the
    // colour; the image is shared; the offsets are not copied.
    bool assignObject(const infPersistent& other) override;

    // Background.
    bool getApplyBackgroundColor() const { return m_applyColor; }
    void setApplyBackgroundColor(bool on) { m_applyColor = on; }
    int32_t getBackgroundColor() const { return m_color; }
    void setBackgroundColor(int32_t color) { m_color = color; }
    bool getApplyBackgroundImage() const { return m_applyImage; }
    void setApplyBackgroundImage(bool on) { m_applyImage = on; }
    modPictureFile::Picture getBackgroundImage() const { return m_image; }
    void setBackgroundImage(modPictureFile::Picture image) { m_image = std::move(image); }
    // The sum of every move (not saved, not copied).
    int32_t getOffsetX() const { return m_offsetX; }
    int32_t getOffsetY() const { return m_offsetY; }

    // Layers and the current layer.
    int32_t getCurrentLayerIndex() const { return m_layers.getCurrentItemIndex(); }
    void setCurrentLayerIndex(int32_t position) { m_layers.setCurrentItemIndex(position); }
    LayerPtr getCurrentLayer() const { return std::dynamic_pointer_cast<clsLayer>(m_layers.getCurrentItem()); }
    void setCurrentLayer(LayerPtr layer) { m_layers.setCurrentItem(std::move(layer)); }
    void setCurrentLayerToNext() { m_layers.setCurrentItemToNext(); }
    void setCurrentLayerToPrevious() { m_layers.setCurrentItemToPrevious(); }
    bool isCurrentLayerAtFront() const { return m_layers.isCurrentItemAtFront(); }
    bool isCurrentLayerAtBack() const { return m_layers.isCurrentItemAtBack(); }
    // On top; an unnamed layer gets the next default name; it becomes
    // current. False for no layer.
    bool addLayer(LayerPtr layer);
    // Before the position; past the end appends.
    bool addLayerAtPosition(int32_t position, LayerPtr layer);
    LayerPtr getLayerItem(int32_t position) const { return m_layers.getItemAs<clsLayer>(position); }
    int32_t getNumberOfLayers() const { return m_layers.getNumberOfItems(); }
    int32_t getLayerPosition(const LayerPtr& layer) const { return m_layers.getItemPosition(layer); }
    LayerPtr getTopMostLayerItem() const { return getLayerItem(1); }
    LayerPtr getBottomMostLayerItem() const { return getLayerItem(getNumberOfLayers()); }
    bool bringLayerToTop(int32_t position) { return m_layers.bringToTop(position); }
    bool sendLayerToBottom(int32_t position) { return m_layers.sendToBottom(position); }
    bool raiseLayer(int32_t position) { return m_layers.raisePosition(position); }
    bool lowerLayer(int32_t position) { return m_layers.lowerPosition(position); }
    clsNamedList& getLayerList() { return m_layers; }
    const clsNamedList& getLayerList() const { return m_layers; }
    // False, keeping the layer, when it is the only one.
    bool removeLayer(int32_t position);

    // The container half of the protocol.
    void move(int32_t dx, int32_t dy);
    bool rescale(double xRatio, double yRatio);
    bool isAutoGenerated() const;
    bool isSerialized() const;
    bool containsAnyDBField() const;
    bool requiresPrompting() const;
    bool needsSerialUpdate(clsDrawContext& context) const;
    bool isLinkedWithDB(const clsZDOSession* session) const;
    bool containsDBField(const QString& fieldName) const;
    ArrayListPtr getObjectsOfType(int32_t objectType) const;
    // Every layer, back to front; then the background colour is made
    // unreserved again.
    void correctColors(int32_t oldMask, int32_t newMask);
    bool setProperty(int32_t id, const QVariant& value);
    bool afterJobPrinted(const clsDrawContext& job);
    // True only when every layer says True; False without layers.
    bool isPropertyEditable(int32_t id) const;
    // The current layer's value.
    QVariant getProperty(int32_t id) const;
    bool isPropertyTrue(int32_t id) const;

    // Drawing. Plain drawing paints background, layers back to front and
    // the server mark straight onto the context's device.
    void draw(clsDrawContext& context);
    void drawBackground(clsDrawContext& context, const clsUpdateArea* area);
    void drawOverlay(clsDrawContext& context, const clsUpdateArea* area);
    // A visible layer below 100 percent, or a server mark below 100.
    bool isTranslucent() const;
    // Plain drawing when nothing is translucent; otherwise every visible
    // layer (and the mark) is drawn alone onto a scratch picture and
    // blended onto the device with its opacity, tile by tile of the update
    // area (the whole device when none is given). True when drawn.
    bool translucentDraw(clsDrawContext& context, const clsUpdateArea* area);

private:
    bool addNamed(LayerPtr& layer, int32_t position, bool atTop);
    void drawBackgroundColor(clsDrawContext& context);
    void drawBackgroundImage(clsDrawContext& context);
    void drawServerMark(clsDrawContext& context);
    // Runs paint (background colour, image or mark) clipped to the area.
    template <class Paint>
    void paintClipped(clsDrawContext& context, const clsUpdateArea* area, Paint paint);

    clsNamedList m_layers;
    bool m_applyColor = false;
    int32_t m_color = 0;
    bool m_applyImage = false;
    modPictureFile::Picture m_image;
    int32_t m_offsetX = 0;
    int32_t m_offsetY = 0;
};

using CollLayersPtr = std::shared_ptr<clsCollLayers>;
