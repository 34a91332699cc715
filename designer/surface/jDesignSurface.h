#pragma once
// The design surface: the canvas of a document window. It paints the
// current side of the document's current design on a back buffer, draws the
// selection handles, the marquee and the ghost outlines over it, and turns
// mouse and keys into edits of the document, each recorded in the window's
// edit history.
#include "designer/surface/modDesignTools.h"
#include "document/clsDocument.h"

#include <QWidget>

class jDesignSurface : public QWidget {
    Q_OBJECT
public:
    explicit jDesignSurface(QWidget* parent = nullptr);
    ~jDesignSurface() override;

    void setDocument(DocumentPtr document);
    DocumentPtr document() const { return m_document; }

    DesignTool tool() const { return m_tool; }
    void setTool(DesignTool tool);

signals:
    void selectionChanged();
    void toolChanged(DesignTool tool);
    void historyChanged();
    void zoomChanged(double percent);
    void modifiedChanged(bool modified);
    void cursorPositionChanged(int32_t x, int32_t y);

private:
    DocumentPtr m_document;
    DesignTool m_tool = DesignTool::None;
};
