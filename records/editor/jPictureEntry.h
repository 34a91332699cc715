#pragma once
// The entry of a picture column (a photo, a signature) on the record data
// panel: the picture, and while a record is being added or changed the
// commands to browse for a file, capture from a scanner or camera, edit it
// in the image editor and clear it, and the "..." button that asks for the
// picture's menu (which a click on the picture asks for too). The value is
// the picture's bytes.
#include <QByteArray>
#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

class jPictureEntry : public QWidget {
    Q_OBJECT
public:
    explicit jPictureEntry(QWidget* parent = nullptr);
    // Shows stored bytes; bytes that are no picture show as no picture and
    // are kept as they are unless the user replaces them.
    void setBytes(const QByteArray& bytes);
    QByteArray bytes() const { return m_bytes; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    void setEditable(bool editable);
    // A picture taken or edited, stored as JPEG (PNG when it has
    // transparency).
    void setPicture(const QImage& image);
    // The picture shown while the entry holds none (the column's picture
    // for records without one); it is never the entry's value.
    void setEmptyPicture(const QImage& image);
    // The capture device this column uses, when its format names one.
    void setDevice(const QString& device, bool askDevice, bool edit);
    // As the layout editor shows the entry: the menu button shown greyed,
    // the picture greyed; nothing is offered.
    void showLockedControls();

    QLabel* imgRecord = nullptr;
    QPushButton* cmdImageEditor = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdClear = nullptr;

public slots:
    void cmdBrowse_Click();
    void cmdCapture_Click();
    void cmdEdit_Click();
    void cmdClear_Click();

signals:
    void changed();
    // The picture's menu is asked for, to pop up at that point (global).
    void imageEditClick(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture();

    QByteArray m_bytes;
    // The whole picture, decoded from the bytes when first needed.
    QImage fullImage();
    QImage m_image;
    QImage m_thumbnail;
    QImage m_emptyThumbnail;
    bool m_modified = false;
    bool m_editable = false;
    bool m_locked = false;
    QString m_device;
    bool m_askDevice = true;
    bool m_editAfterCapture = true;
};
