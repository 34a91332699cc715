/*
 * Shows a document's snapshot centred in the widget. The setters replace m_snapshot and ask for a
 * repaint; the picture's place is worked out at each paint, so it follows the widget's size.
 */
#include "images/controls/jDocumentSnapshot.h"

#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "document/modSnapshot.h"

#include <QPainter>

namespace {

// 150 twips of margin on each side.
constexpr int kMargin = 150 * 96 / 1440;

} // namespace

jDocumentSnapshot::jDocumentSnapshot(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDocumentSnapshot"));
    setMinimumSize(80, 60);
}

void jDocumentSnapshot::setSnapshotFromDocument(const std::shared_ptr<clsDocument>& document)
{
    // No document, or one without a header, leaves a null snapshot.
    const auto header = document ? document->getKVQHeader() : nullptr;
    m_snapshot = header ? header->getSnapshot() : nullptr;
    update();
}

void jDocumentSnapshot::setSnapshotFromFile(const QString& path)
{
    m_snapshot = modSnapshot::getSnapshotFromFile(path);
    update();
}

void jDocumentSnapshot::clearSnapshot()
{
    m_snapshot.reset();
    update();
}

QRect jDocumentSnapshot::pictureRect() const
{
    if (!hasSnapshot())
        return {};
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QSize size = m_snapshot->size();
    // Larger pictures shrink, smaller ones keep their size. With a 10 pixel margin, a 220x120
    // widget leaves 200x100: a 400x100 picture becomes 200x50, placed at left 10, top 35.
    if (size.width() > area.width() || size.height() > area.height())
        size = size.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

void jDocumentSnapshot::paintEvent(QPaintEvent*)
{
    if (!hasSnapshot())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), *m_snapshot);
}
