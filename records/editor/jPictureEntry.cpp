#include "records/editor/jPictureEntry.h"

#include "core/container/modPictureFile.h"
#include "images/editor/modImageDialogs.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modRecordsTextsKeys.h"
#include "widgets/kit/modWindowKit.h"

#include <QBuffer>
#include <QCache>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kThumbnail = 96;

// The picture's box is a Tab stop: while it has the focus its frame is
// drawn in the highlight colour, as a text box's is, so that Tab onto it
// shows where the focus went.
class FocusFramedPicture : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLabel::focusOutEvent(event);
        update();
    }
};

} // namespace

jPictureEntry::jPictureEntry(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgRecord = new FocusFramedPicture(this);
    imgRecord->setObjectName(QStringLiteral("imgPicture"));
    imgRecord->setFrameShape(QFrame::StyledPanel);
    // The thumbnail's whole square inside the frame.
    imgRecord->setFixedSize(kThumbnail + 2 * imgRecord->frameWidth(), kThumbnail + 2 * imgRecord->frameWidth());
    imgRecord->setAlignment(Qt::AlignCenter);
    modL10::setDoNotTranslate(imgRecord);
    // Reached with Tab, so that the menu key opens the picture's commands
    // (copy, save) also while browsing, when no button shows.
    imgRecord->setFocusPolicy(Qt::StrongFocus);
    // Level with the column's caption and the first button, not centred
    // beside the buttons' column.
    layout->addWidget(imgRecord, 0, Qt::AlignTop);
    // A left click on the picture asks for its menu, as the button does.
    imgRecord->installEventFilter(this);
    // The picture's menu (its commands, and copy, paste and save), which
    // the button beside it pops up at its bottom-right corner.
    cmdImageEditor = modWindowKit::button(this, "cmdImageEditor", QStringLiteral("..."));
    modL10::setDoNotTranslate(cmdImageEditor);
    // As narrow as its three dots: a push button is otherwise as wide as a
    // word's, and beside the thumbnail it overran the picture's box in an
    // item of the layout editor, whose size is the item's square.
    cmdImageEditor->setFixedWidth(
        std::max(cmdImageEditor->sizeHint().height(),
                 cmdImageEditor->fontMetrics().horizontalAdvance(cmdImageEditor->text())
                     + 2 * cmdImageEditor->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, cmdImageEditor)));
    layout->addWidget(cmdImageEditor, 0, Qt::AlignTop);
    connect(cmdImageEditor, &QPushButton::clicked, this, [this] {
        emit imageEditClick(cmdImageEditor->mapToGlobal(cmdImageEditor->rect().bottomRight()));
    });
    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* name, QStringView caption) {
        // In the user's language: the entry is made with its record form's
        // fields, after the form's window was translated.
        auto* b = modWindowKit::button(this, name, QString());
        modL10::setCaptionByKey(b, caption);
        buttons->addWidget(b);
        return b;
    };
    // The buttons show only while a record is entered, beside the window's
    // greyed commands (Database Source, Sort, Customize Layout) and its
    // Save and Cancel: their keys are letters those leave free in each
    // language, the ones of the commands hidden meanwhile (New, Edit,
    // Delete, Print) or of none.
    cmdBrowse = button("cmdBrowse", modRecordsTexts::key::pictureBrowse);
    cmdCapture = button("cmdCapture", modRecordsTexts::key::pictureCapture);
    cmdEdit = button("cmdEdit", modRecordsTexts::key::pictureEdit);
    cmdClear = button("cmdClear", modRecordsTexts::key::pictureClear);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(cmdBrowse, &QPushButton::clicked, this, &jPictureEntry::cmdBrowse_Click);
    connect(cmdCapture, &QPushButton::clicked, this, &jPictureEntry::cmdCapture_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &jPictureEntry::cmdEdit_Click);
    connect(cmdClear, &QPushButton::clicked, this, &jPictureEntry::cmdClear_Click);
    setEditable(false);
}

namespace {

// Thumbnails decoded while browsing, so that going back and forth through
// the records decodes each photo once. Keyed by the bytes' hash, and the
// bytes kept beside the picture so that a collision never shows another
// record's photo. Decoded in memory; nothing is written to disk.
struct DecodedPicture {
    QByteArray bytes;
    QImage thumbnail;
};

QImage thumbnailOf(const QImage& image)
{
    return image.isNull() ? QImage()
                          : image.scaled(kThumbnail, kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QCache<size_t, DecodedPicture>& decodedPictures()
{
    // Cost in kilobytes of decoded thumbnails: about 16 MB.
    static QCache<size_t, DecodedPicture> cache(16 * 1024);
    return cache;
}

const QImage* cachedThumbnail(size_t key, const QByteArray& bytes)
{
    const DecodedPicture* hit = decodedPictures().object(key);
    return hit && hit->bytes == bytes ? &hit->thumbnail : nullptr;
}

// The form shows only the thumbnail: the photo is decoded straight at
// about that size (a JPEG scales while it decodes), under the program's
// allocation limit; damaged bytes show as no picture.
QImage decodeThumbnail(const QByteArray& bytes)
{
    const modPictureFile::Picture picture = modPictureFile::loadPictureBytesToFit(bytes, QSize(kThumbnail, kThumbnail));
    return modPictureFile::isValidPicture(picture) ? thumbnailOf(*picture) : QImage();
}

} // namespace

void jPictureEntry::setBytes(const QByteArray& bytes)
{
    m_bytes = bytes;
    // The whole picture is decoded only when a command needs it.
    m_image = QImage();
    m_modified = false;
    if (bytes.isEmpty()) {
        m_thumbnail = QImage();
    } else {
        // The bytes are hashed once: a photo runs to many kilobytes.
        const size_t key = qHash(bytes);
        if (const QImage* cached = cachedThumbnail(key, bytes)) {
            m_thumbnail = *cached;
        } else {
            m_thumbnail = decodeThumbnail(bytes);
            decodedPictures().insert(key, new DecodedPicture{bytes, m_thumbnail},
                                     int(std::max<qsizetype>(1, m_thumbnail.sizeInBytes() / 1024)));
        }
    }
    showPicture();
}

QImage jPictureEntry::fullImage()
{
    if (m_image.isNull() && !m_bytes.isEmpty()) {
        const modPictureFile::Picture picture = modPictureFile::loadPictureBytes(m_bytes);
        if (modPictureFile::isValidPicture(picture))
            m_image = *picture;
    }
    return m_image;
}

void jPictureEntry::setPicture(const QImage& image)
{
    if (image.isNull())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.hasAlphaChannel())
        image.save(&buffer, "PNG");
    else
        image.save(&buffer, "JPEG", 90);
    m_bytes = bytes;
    m_image = image;
    m_thumbnail = thumbnailOf(image);
    m_modified = true;
    showPicture();
    emit changed();
}

void jPictureEntry::setDevice(const QString& device, bool askDevice, bool edit)
{
    m_device = device;
    m_askDevice = askDevice;
    m_editAfterCapture = edit;
}

bool jPictureEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgRecord && event->type() == QEvent::MouseButtonRelease && !m_locked) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && imgRecord->rect().contains(mouse->position().toPoint()))
            emit imageEditClick(mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void jPictureEntry::showLockedControls()
{
    m_locked = true;
    imgRecord->setEnabled(false);
    setEditable(m_editable);
}

void jPictureEntry::setEditable(bool editable)
{
    m_editable = editable;
    // Shown while a record is entered; in the layout editor shown greyed.
    cmdImageEditor->setVisible(editable || m_locked);
    cmdImageEditor->setEnabled(!m_locked);
    for (QPushButton* b : {cmdBrowse, cmdCapture, cmdClear})
        b->setVisible(editable);
    cmdEdit->setVisible(editable);
    cmdEdit->setEnabled(editable && !m_bytes.isEmpty());
    cmdClear->setEnabled(editable && !m_bytes.isEmpty());
}

void jPictureEntry::setEmptyPicture(const QImage& image)
{
    m_emptyThumbnail = thumbnailOf(image);
    showPicture();
}

void jPictureEntry::showPicture()
{
    // Bytes that are no picture show as none, not as the empty picture.
    const QImage& shown = m_bytes.isEmpty() ? m_emptyThumbnail : m_thumbnail;
    imgRecord->setPixmap(shown.isNull() ? QPixmap() : QPixmap::fromImage(shown));
    setEditable(m_editable);
}

void jPictureEntry::cmdBrowse_Click()
{
    QString path;
    const QImage image = modCommonDialog::browseAndLoadImage(QString(), fullImage(), QString(), this, path);
    // Cancel gives the current picture back: nothing changes.
    if (image.isNull() || path.isEmpty())
        return;
    // A new picture is cropped to the badge in the editor; Cancel keeps it.
    const PicturePtr edited = modImageDialogs::showImageEditorDialog(makePicture(image), true, nullptr, this);
    setPicture(edited ? edited->image() : image);
}

void jPictureEntry::cmdCapture_Click()
{
    const PicturePtr captured = modImageDialogs::showCaptureImageDialog(m_device, m_askDevice, m_editAfterCapture, this);
    if (captured)
        setPicture(captured->image());
}

void jPictureEntry::cmdEdit_Click()
{
    const QImage image = fullImage();
    if (image.isNull())
        return;
    if (const PicturePtr edited = modImageDialogs::showImageEditorDialog(makePicture(image), false, nullptr, this))
        setPicture(edited->image());
}

void jPictureEntry::cmdClear_Click()
{
    m_bytes.clear();
    m_image = QImage();
    m_thumbnail = QImage();
    m_modified = true;
    showPicture();
    emit changed();
}
