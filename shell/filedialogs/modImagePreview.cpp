/*
 * Chooses a preview picture for a path and paints it centred in a widget. getPreviewPicture picks
 * the source by file extension, and paintPictureInControl hands a picture and its message to a
 * jPreviewArea, which keeps them as its own state. Storing and drawing are separate: setPicture
 * only schedules a repaint, and paintEvent later works from the stored values and the widget's
 * current size, so a resize needs no new call. A null QImage stands for "no preview" throughout.
 * arrangePreviewControls is independent of this path and finds the dialog's controls by object
 * name.
 */
#include "shell/filedialogs/modImagePreview.h"

#include "core/files/modBasicFileOperations.h"
#include "core/helpers/modNumericHandler.h"
#include "core/container/modPictureFile.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/gdi/modClipRegion.h"
#include "shell/filedialogs/clsCommonDialog.h"
#include "shell/startup/infShellServices.h"
#include "texts/modL10.h"
#include "texts/modServices.h"

#include <QPainter>
#include <QPainterPath>

jPreviewArea::jPreviewArea(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void jPreviewArea::setPicture(const QImage& picture, const QString& message, bool showMessage)
{
    m_picture = picture;
    // The dialog names the fault in English; the area shows it in the
    // windows' language.
    m_message = message.isEmpty() ? QString() : modL10::getLocalizedString(message);
    m_showMessage = showMessage;
    update();
}

// The offset on one side is taken off both sides, so what is left is the drawn size. A 40 x 20
// picture in a 200 x 200 area gets x = 80 and y = 90, which gives the rectangle (80, 90, 40, 20).
QRect jPreviewArea::pictureRect() const
{
    if (m_picture.isNull())
        return QRect();
    int32_t x = 0;
    int32_t y = 0;
    const int W = width();
    const int H = height();
    if (!modNumericHandler::getCenteringOffsets(W, H, m_picture.width(), m_picture.height(), x, y, true))
        return QRect();
    return QRect(x, y, W - 2 * x, H - 2 * y);
}

void jPreviewArea::paintEvent(QPaintEvent*)
{
    // Drawn on a back-buffer of the area's size, then shown at once.
    const qreal ratio = devicePixelRatioF();
    // The buffer is sized in device pixels: an area of 200 x 200 at a ratio of 1.5 needs 300 x
    // 300. Setting the same ratio on the buffer lets the drawing below keep using the widget's
    // logical coordinates.
    QImage buffer((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An area with no width or height gives a null buffer, and there is nothing to paint on.
    if (buffer.isNull())
        return;
    buffer.setDevicePixelRatio(ratio);
    {
        gdi::Surface dc(&buffer);
        if (!dc.isActive())
            return;
        // The background: the region over the whole area, in the button-face
        // colour.
        std::optional<QRegion> background = modClipRegion::createWindowRectRegion(this);
        if (background) {
            QPainterPath area;
            area.addRegion(*background);
            dc.fillPath(area, {gdi::Brush::Solid, gdi::fromQColor(palette().color(QPalette::Button)), 0});
        }
        modClipRegion::deleteRegion(background);
        QPainter* painter = dc.painter();
        if (!m_picture.isNull()) {
            // The picture is copied with the area's clip set aside, and the
            // clip put back afterwards.
            std::optional<QRegion> saved = modClipRegion::copyClipRegion(&dc);
            dc.selectClipRegion(std::nullopt);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(pictureRect(), m_picture);
            dc.selectClipRegion(saved);
            modClipRegion::deleteRegion(saved);
        } else if (m_showMessage && !m_message.isEmpty()) {
            // Reached only without a picture, so message and picture never overlap. The text wraps
            // inside a margin of 4 on each side.
            QFont bold = font();
            bold.setBold(true);
            painter->setFont(bold);
            painter->setPen(palette().color(QPalette::ButtonText));
            painter->drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, m_message);
        }
        // Drawing on the buffer has to be finished before the buffer itself is painted onto the
        // widget below.
        dc.end();
    }
    QPainter(this).drawImage(0, 0, buffer);
}

namespace modImagePreview {

QImage loadPictureFile(const QString& path)
{
    const QString onDisk = modBasicFileOperations::toFileSystemPath(path);
    if (onDisk.isEmpty())
        return QImage();
    // The same reader as pictures in documents: Qt's readers by content,
    // under the allocation and size limits, so a hostile file that is only
    // selected cannot crash the dialog or exhaust memory.
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(onDisk);
    return picture ? *picture : QImage();
}

QImage getPreviewPicture(const QString& path)
{
    // A failure while reading becomes a null picture, so callers have one case to test for. When
    // the preview service is absent the picture also stays null; a kvr or kvq file is not passed
    // on to the image reader.
    try {
        const QString extension = modBasicFileOperations::getFileExtension(path);
        QImage picture;
        if (extension == QLatin1String("kvr") || extension == QLatin1String("kvq")) {
            const auto* preview = modServices::Service<infDocumentPreview>::get("modImagePreview.getPreviewPicture");
            if (preview)
                picture = extension == QLatin1String("kvr") ? preview->templatePreview(path) : preview->documentSnapshot(path);
        } else
            picture = loadPictureFile(path);
        return picture;
    } catch (...) {
        return QImage();
    }
}

void showDialogControl(QWidget* control, bool show)
{
    if (control)
        control->setVisible(show);
}

// All four controls must be found before any is shown or hidden, so a False result leaves the
// dialog as it was. picPreview is only required to exist; its visibility is not touched.
bool arrangePreviewControls(QWidget* dialog, const clsCommonDialog* object)
{
    if (!dialog || !object)
        return false;
    auto* preview = dialog->findChild<jPreviewArea*>(QStringLiteral("picPreview"));
    auto* original = dialog->findChild<jPreviewArea*>(QStringLiteral("picOriginal"));
    auto* caption = dialog->findChild<QWidget*>(QStringLiteral("lblOriginalCaption"));
    auto* frame = dialog->findChild<QWidget*>(QStringLiteral("fraOriginal"));
    if (!preview || !original || !caption || !frame)
        return false;
    const bool show = object->showOriginalImage();
    showDialogControl(frame, show);
    showDialogControl(original, show);
    showDialogControl(caption, show);
    return true;
}

void paintPictureInControl(jPreviewArea* control, const QImage& picture, const QString& message, bool showMessage)
{
    if (control)
        control->setPicture(picture, message, showMessage);
}

} // namespace modImagePreview
