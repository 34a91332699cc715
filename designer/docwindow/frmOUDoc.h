#pragma once
// The designer's document window: one per open design document. It owns its
// document, shows the current side of the current design on the design
// surface between two rulers and scroll bars, and is the main window's way
// to the surface: the current tool, the selection, undo and redo, the
// internal clipboard, the arrangement commands and the zoom. Changes are
// reported through signals; the window never reaches up to the main window.
#include "designer/surface/modDesignTools.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "graphics/clsDesignContext.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class clsBoundingBox;
class clsCollDesigns;
class clsCollLayers;
class clsCollObj;
class clsDesign;
class clsGridSettings;
class clsLayer;
class clsRulerSettings;
class jDesignSurface;
class jRuler;
class QScrollArea;

class frmOUDoc : public QWidget {
    Q_OBJECT
public:
    explicit frmOUDoc(QWidget* parent = nullptr);
    ~frmOUDoc() override;

    // The window's own document (not a copy); never nullptr.
    DocumentPtr documentData() const { return m_document; }
    DocumentPtr getDocumentData() const { return m_document; }
    // Copies the given document into the window's document, clears the
    // edit history and the selection and centres the view; false when the
    // copy failed (the window keeps what it had).
    bool assignDocumentData(const clsDocument& document);

    // The document was never saved to a file: saving asks for a name.
    void setNewDocument(bool isNew) { m_newDocument = isNew; }
    bool isNewDocument() const { return m_newDocument; }

    // Reaching the document's parts; none, 0 or false when a part is missing.
    std::shared_ptr<clsDocumentSettings> getDocumentSettings() const;
    std::shared_ptr<clsGridSettings> getGridSettings() const;
    std::shared_ptr<clsRulerSettings> getRulerSettings() const;
    int32_t getDisplayUnit() const;
    void setDisplayUnit(int32_t unit);
    std::shared_ptr<clsCollDesigns> getDesigns() const;
    std::shared_ptr<clsDesign> getCurrentDesign() const;
    DesignSide getCurrentDesignSide() const;
    // Shows the other side of the current design (0 front, 1 back).
    void setCurrentDesignSide(DesignSide side);
    std::shared_ptr<clsCollLayers> getDocLayers() const;
    std::shared_ptr<clsLayer> getCurrentLayer() const;
    std::shared_ptr<clsCollObj> getSelectedObjects() const;
    bool getDoubleSided() const;
    void setDoubleSided(bool doubleSided);
    // Makes the document double-sided (printing both sides) or single-sided
    // (printing the front, which is then shown; no undo step refers to the
    // back any more).
    void setDocumentDoubleSided(bool doubleSided);
    std::shared_ptr<clsBoundingBox> getDocBounds() const;
    // Rounded to whole mils, halves to even.
    int32_t getDocWidth() const;
    int32_t getDocHeight() const;

    // The surface the user draws on, and the rulers.
    jDesignSurface* surface() const { return m_surface; }
    jRuler* horizontalRuler() const { return m_rulerH; }
    jRuler* verticalRuler() const { return m_rulerV; }
    // Shows or hides both rulers as the document's ruler settings say.
    void refreshRulers();

    // The current tool. The designer has one tool for all windows: the main
    // window sets it on every window and follows toolChanged, which the
    // window emits when it changes the tool itself (keys, zoom tool).
    DesignTool toolSelected() const;
    void setToolSelected(DesignTool tool);

    // Selection.
    int32_t selectedCount() const;
    void selectAll();
    void unselectAll();

    // Edit history.
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    // There are changes the user has not saved.
    bool isModified() const;
    // Called after the document was saved: the changes so far count as saved.
    void markSaved();
    // Called by editors that change the document outside the history.
    void markNeedToSave();

    // Edit commands on the selection; false when nothing was done.
    bool cut();
    bool copy();
    bool paste();
    bool canPaste() const;
    bool deleteSelection();

    // Arrangement of the selected objects; locked objects stay where they
    // are. False when nothing changed.
    bool arrange(ArrangeCommand command);
    bool align(int32_t horizontal, int32_t vertical, AlignReference reference);
    bool group();
    bool ungroup();
    // The selection given the active object's width (0), height (1) or both.
    bool makeSameSize(clsCollObj::SameSize mode);
    // The current layer one place towards the front or the back.
    bool raiseCurrentLayer();
    bool lowerCurrentLayer();
    // Stretch To: 0 width, 1 height, 2 both; Make Symmetric.
    bool stretchToPage(int32_t mode);
    bool makeSymmetric(bool heightFromWidth);

    // Opens the property dialog of the one selected object and records the
    // accepted change as one step; false when nothing changed.
    bool editObjectProperties();

    // Zoom in percent of the real size.
    double zoom() const;
    void setZoom(double percent);
    void zoomIn();
    void zoomOut();
    // The whole page fits the canvas.
    void zoomToFit();
    // The same once the window shows at its size (at once when it does):
    // a design or template opens with its whole page in view.
    void zoomToFitWhenShown();

    // What closing does when the document has unsaved changes and the user
    // answers Yes: the routine saves and returns true, or false to keep the
    // window open. Set by the main window.
    void setSaveRoutine(std::function<bool(frmOUDoc&)> routine) { m_saveRoutine = std::move(routine); }
    // The closing logic: asks about unsaved changes; false when the close
    // was cancelled.
    bool unloadRoutine();
    // With Live Data on, reads the design's records when they are not read
    // yet (a design just opened from its file, or reconnected by Refresh),
    // so that its database fields show the current record.
    void readLiveRecords();

signals:
    void selectionChanged();
    void toolChanged(DesignTool tool);
    // Undo, redo or a new step: canUndo/canRedo may have changed.
    void historyChanged();
    void zoomChanged(double percent);
    void modifiedChanged(bool modified);
    // The cursor over the canvas, in document mils.
    void cursorPositionChanged(int32_t x, int32_t y);
    // The window became the active document window.
    void activated(frmOUDoc* window);
    // The user asked for the document's properties on the canvas.
    void documentPropertiesRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click beside the canvas unselects everything.
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRulers();
    void fitIfShown();

    DocumentPtr m_document;
    jDesignSurface* m_surface = nullptr;
    QScrollArea* m_scroll = nullptr;
    jRuler* m_rulerH = nullptr;
    jRuler* m_rulerV = nullptr;
    QWidget* m_corner = nullptr;
    std::function<bool(frmOUDoc&)> m_saveRoutine;
    bool m_newDocument = false;
    bool m_fitWhenShown = false;
};
