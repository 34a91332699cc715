#pragma once
// Previews in the Open dialog: the preview picture of a file by its type, a
// picture area that shows a picture centred and shrunk to fit (never
// enlarged) on the button-face colour, and the placing of the preview and
// original-picture controls.
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class clsCommonDialog;

// A picture area of the Open dialog.
class jPreviewArea : public QWidget {
    Q_OBJECT
public:
    explicit jPreviewArea(QWidget* parent = nullptr);
    // A null picture leaves the area plain; the message is drawn in it then
    // when a file was given (showMessage).
    void setPicture(const QImage& picture, const QString& message, bool showMessage);
    const QImage& picture() const { return m_picture; }
    // The message drawn in the area now (empty when none is).
    QString shownMessage() const { return m_picture.isNull() && m_showMessage ? m_message : QString(); }
    // Where the picture is drawn now (empty without a picture).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QString m_message;
    bool m_showMessage = false;
};

namespace modImagePreview {

// An image file's picture (null when it cannot be read; decoding is capped
// so a hostile file cannot exhaust memory).
QImage loadPictureFile(const QString& path);
// kvr: the template's page drawing; kvq: the document's snapshot; any other:
// the image file's picture. Null when there is none. Never throws.
QImage getPreviewPicture(const QString& path);

// Shows or hides the original-picture controls of the dialog by the
// object's setting; False when the dialog lacks any of its controls.
bool arrangePreviewControls(QWidget* dialog, const clsCommonDialog* object);
void showDialogControl(QWidget* control, bool show);
void paintPictureInControl(jPreviewArea* control, const QImage& picture, const QString& message, bool showMessage);

} // namespace modImagePreview
