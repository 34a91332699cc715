#pragma once
// The thumbnail a design keeps in its header, fitted into the control: a
// picture that fits at its own size, a larger one shrunk keeping its shape,
// centred either way; nothing shown when there is none.
#include "core/container/modPictureFile.h"

#include <QWidget>
#include <memory>

class clsDocument;

class jDocumentSnapshot : public QWidget {
    Q_OBJECT
public:
    explicit jDocumentSnapshot(QWidget* parent = nullptr);
    void setSnapshotFromDocument(const std::shared_ptr<clsDocument>& document);
    // A design or template file; a missing or unreadable file shows nothing.
    void setSnapshotFromFile(const QString& path);
    void clearSnapshot();
    bool hasSnapshot() const { return modPictureFile::isValidPicture(m_snapshot); }
    // Where the picture is drawn, in the control's pixels.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    modPictureFile::Picture m_snapshot;
};
