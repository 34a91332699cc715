/*
 * Shows a record read-only, together with a preview of a design drawn for that same record. The
 * preview widget is created when a design is first set; until then placePreview just notes the
 * placement in m_placed, and preview() applies it later. On a new row the design's own recordset
 * is moved first and the preview redrawn afterwards, so the order in rowShown matters. A resize at
 * a stored place flows back into the record view's bounds, except while m_switchingFit is set.
 */
#include "records/editor/jRecordView.h"

#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "records/editor/jPictureEntry.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordFormLayout.h"
#include "templates/preview/jDocumentPreview.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScopedValueRollback>

namespace {

// Moves the design's own recordset to the row the form shows, so the
// preview draws that record. True when found.
bool positionOnRow(infZDORecordset& records, const clsKeyedTable::Row& row, const QStringList& columns,
                   const QString& keyColumn)
{
    // The key serves only if it is named and among the shown columns; otherwise the rows are
    // compared column by column below.
    if (const int key = int(columns.indexOf(keyColumn)); !keyColumn.isEmpty() && key >= 0) {
        const QVariant value = row.values.value(key);
        // Already on the right record: no move is needed.
        if (records.isPointingToValidRecord() && records.getFieldValue(keyColumn) == value)
            return true;
        // The design's rows are named by the same key: the row is found by
        // it, among the rows read first, without reading the whole column.
        if (auto* plain = dynamic_cast<clsZDORecordset*>(&records))
            if (const int32_t at = plain->positionOfIdentity(value); at > 0)
                return plain->setAbsolutePosition(at);
        // Reached when the recordset is of another type or its identity lookup gave no position
        // (positions count from 1). This search takes the key as text.
        return records.moveToMatchingRecord(keyColumn, value.toString(), 1, 1, false);
    }
    // Without a key, the columns whose shown values are not binary together identify the row.
    QStringList matched;
    for (int i = 0; i < columns.size(); ++i)
        if (row.values.value(i).typeId() != QMetaType::QByteArray)
            matched << columns.at(i);
    // all_of over an empty list is true, so without this check a row of nothing but pictures would
    // match the first record.
    if (matched.isEmpty())
        return false;
    // Walks the records from the first, moving the recordset itself, so the first of several equal
    // rows wins. When none matches, the recordset is left where the walk ended.
    for (int32_t p = 1; p <= records.getRecordCount(); ++p) {
        if (!records.setAbsolutePosition(p))
            return false;
        // A single shown column that the design's recordset lacks makes the comparison fail for
        // the row.
        const bool same = std::all_of(matched.begin(), matched.end(), [&](const QString& c) {
            if (!records.doesFieldExist(c))
                return false;
            const QVariant shown = row.values.value(int(columns.indexOf(c)));
            const QVariant stored = records.getFieldValue(c);
            // Values are compared as text, so a number 5 equals a stored "5". A null shown value
            // also matches a stored empty text.
            return shown.isNull() ? stored.isNull() || stored.toString().isEmpty() : shown.toString() == stored.toString();
        });
        if (same)
            return true;
    }
    return false;
}

} // namespace

jRecordView::jRecordView(QWidget* parent) : jRecordItemHost(parent)
{
    setObjectName(QStringLiteral("jrvRecordsControl"));
    // Read only: values are shown as the columns' formats show them.
    m_showFormatted = true;
}

jDocumentPreview* jRecordView::preview()
{
    if (jDocumentPreview1)
        return jDocumentPreview1;
    // Hidden from the start, so that it does not appear before setDocument has given it the design
    // and decided on its visibility.
    jDocumentPreview1 = new jDocumentPreview(this);
    jDocumentPreview1->setObjectName(QStringLiteral("jDocumentPreview1"));
    jDocumentPreview1->hide();
    connect(jDocumentPreview1, &jDocumentPreview::eveResized, this, &jRecordView::previewResized);
    // Where placePreview would have left it.
    if (m_placed == Placed::Stored) {
        jDocumentPreview1->setMinimumSize(1, 1);
    } else {
        // In the layout the preview shares the room beside the items; at a stored place it stays
        // out of the layout, which would otherwise set its geometry.
        sideLayout()->addWidget(jDocumentPreview1, 1);
        if (m_placed == Placed::Form)
            jDocumentPreview1->setMinimumSize(160, 120);
    }
    return jDocumentPreview1;
}

void jRecordView::setDocument(const DocumentPtr& document)
{
    m_document = document;
    // Clearing a design when none was ever set must not create the widget. An existing one is
    // still handed the null document, so it lets go of the old design.
    if (!document && !jDocumentPreview1)
        return;
    preview()->initializeData(document, false);
    jDocumentPreview1->setVisible(previewShown());
    if (previewShown())
        jDocumentPreview1->refreshDocumentPreview();
}

void jRecordView::destroyData()
{
    // The widget itself is kept, hidden, and preview() returns it again for the next design.
    m_document.reset();
    if (!jDocumentPreview1)
        return;
    jDocumentPreview1->destroyData();
    jDocumentPreview1->hide();
}

void jRecordView::showDocumentPreview(bool show)
{
    // Records the wish alone, which also holds while no widget exists; previewShown() decides what
    // is visible.
    m_previewWanted = show;
    if (jDocumentPreview1)
        jDocumentPreview1->setVisible(previewShown());
}

std::unique_ptr<QMenu> jRecordView::pictureMenu(jRecordItem* item)
{
    if (!item || !item->picRecord)
        return nullptr;
    // Owned by the caller alone (no parent), so it outlives nothing.
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("mnuImageEditor"));
    QAction* copy = menu->addAction(modL10::tr(QStringLiteral("&Copy Picture")));
    copy->setObjectName(QStringLiteral("mnuCopyImage"));
    // A blank picture is copied too: it replaces what was copied before.
    connect(copy, &QAction::triggered, this, [this, item] { m_copiedPicture = item->picRecord->bytes(); });
    return menu;
}

QRect jRecordView::placePreview(bool stored, int32_t hostWidth, int32_t hostHeight, int32_t images)
{
    namespace L = modRecordFormLayout;
    // Noted before the early return, as preview() reads it when the widget is made later.
    m_placed = stored ? Placed::Stored : Placed::Form;
    // No design was ever set: preview() places it when one is.
    if (!jDocumentPreview1)
        return {};
    {
        // Beside the items the layout sizes the preview; at a stored place
        // it takes the design's own shape within that place.
        const QScopedValueRollback<bool> switching(m_switchingFit, true);
        // Switching the fit may resize the preview. The guard makes previewResized ignore that, so
        // a passing size is not stored as the user's bounds; it is reset when the block ends.
        if (jDocumentPreview1->getFitToContent() != stored)
            jDocumentPreview1->setFitToContent(stored);
    }
    if (!stored) {
        // The form may be placed repeatedly; the index test keeps the widget from being added
        // again.
        if (sideLayout()->indexOf(jDocumentPreview1) < 0)
            sideLayout()->addWidget(jDocumentPreview1, 1);
        jDocumentPreview1->setMinimumSize(160, 120);
        jDocumentPreview1->setVisible(previewShown());
        return {};
    }
    // Out of the layout first, or the layout would override the geometry set below.
    sideLayout()->removeWidget(jDocumentPreview1);
    // The stored size holds, however small.
    jDocumentPreview1->setMinimumSize(1, 1);
    jDocumentPreview1->setVisible(previewShown());
    if (!previewShown())
        return {};
    QRect place;
    // A record view decides between its stored bounds and the default place; without one the
    // default place is used.
    if (m_recordView) {
        const clsColumnBounds& b = m_recordView->getPreviewBounds();
        place = L::previewPlace(m_recordView->getUseDefaultPositions(),
                                QRect(b.getX(), b.getY(), b.getWidth(), b.getHeight()), hostWidth, hostHeight, images);
    } else {
        place = L::defaultPreviewBounds(hostWidth, hostHeight, images);
    }
    // Bounds are kept in twips, 1440 to the inch, so a width of 1440 is 96 pixels at 96 dpi. The
    // lower limit of 1 keeps a tiny stored size from rounding to nothing.
    const QRect pixels(L::toPixels(place.x(), dpi()), L::toPixels(place.y(), dpi()),
                       std::max(1, L::toPixels(place.width(), dpi())), std::max(1, L::toPixels(place.height(), dpi())));
    jDocumentPreview1->setGeometry(pixels);
    // Behind every item.
    jDocumentPreview1->lower();
    // Redrawn after the geometry is set, so it is drawn for the new size.
    jDocumentPreview1->refreshDocumentPreview();
    return pixels;
}

QRect jRecordView::getJDocumentPreviewBounds() const
{
    namespace L = modRecordFormLayout;
    if (!jDocumentPreview1)
        return {};
    const QRect g = jDocumentPreview1->geometry();
    return {L::toTwips(g.x(), dpi()), L::toTwips(g.y(), dpi()), L::toTwips(g.width(), dpi()),
            L::toTwips(g.height(), dpi())};
}

void jRecordView::previewResized()
{
    // In the form mode the layout chooses the size, so it says nothing about the stored place and
    // is not written back.
    if (m_switchingFit || m_placed != Placed::Stored || !m_recordView)
        return;
    const QRect b = getJDocumentPreviewBounds();
    clsColumnBounds bounds;
    bounds.setBounds(b.x(), b.y(), b.width(), b.height());
    m_recordView->setPreviewBounds(&bounds);
}

void jRecordView::rowShown(const clsKeyedTable::Row* row, const QStringList& columns)
{
    // A preview that is not shown costs no search through the design's records.
    if (!previewShown())
        return;
    // With no row, or a design not linked to a database, the recordset stays put and the preview
    // is merely redrawn.
    if (const auto session = m_document->getZDOSession(); row && session && m_document->isLinkedWithDB())
        if (infZDORecordset* records = session->getRecordset())
            positionOnRow(*records, *row, columns, m_keyColumn);
    jDocumentPreview1->refreshDocumentPreview();
}
