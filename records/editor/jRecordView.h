#pragma once
// The record view control: the current record read only, its field items
// beside a preview of the design filled with that record. The preview
// stands where the record view stores its place (the Customize Layout
// dialog puts it there) or, with default places, beside the picture
// column; in the plain form it stands to the right of the items. A
// picture item's menu only copies the picture.
#include "document/clsDocument.h"
#include "records/editor/jRecordItemHost.h"

class QMenu;
class clsZDORecordView;
class jDocumentPreview;

class jRecordView : public jRecordItemHost {
    Q_OBJECT
public:
    explicit jRecordView(QWidget* parent = nullptr);
    // The design the preview shows; none hides it.
    void setDocument(const DocumentPtr& document);
    void destroyData();
    // The layout whose preview place the stored places use. At a stored
    // place the preview fits itself to the design's shape, and its new
    // bounds are stored in this record view.
    void setRecordView(clsZDORecordView* view) { m_recordView = view; }
    // The preview's bounds in the form, in twips.
    QRect getJDocumentPreviewBounds() const;
    // Where to find the shown row in the design's own records: its key
    // column, else every column is matched.
    void setKeyColumn(const QString& column) { m_keyColumn = column; }
    void showDocumentPreview(bool show);
    std::unique_ptr<QMenu> pictureMenu(jRecordItem* item) override;

    // Made when the first design is set: a form without one has no preview.
    jDocumentPreview* jDocumentPreview1 = nullptr;

protected:
    QRect placePreview(bool stored, int32_t hostWidth, int32_t hostHeight, int32_t images) override;
    void rowShown(const clsKeyedTable::Row* row, const QStringList& columns) override;

private:
    bool previewShown() const { return m_document && m_previewWanted; }
    // The preview, made where the last placing of the items put it.
    jDocumentPreview* preview();
    // The preview fitted itself to the design: its bounds go into the
    // record view when it stands at a stored place.
    void previewResized();

    enum class Placed { Not, Form, Stored };
    Placed m_placed = Placed::Not;
    DocumentPtr m_document;
    clsZDORecordView* m_recordView = nullptr;
    // Set while the preview's mode is switched, when its size is no answer
    // to its place.
    bool m_switchingFit = false;
    QString m_keyColumn;
    bool m_previewWanted = true;
};
