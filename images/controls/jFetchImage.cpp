#include "images/controls/jFetchImage.h"

#include "graphics/modPictureBox.h"
#include "images/editor/modImageDialogs.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "widgets/kit/modWindowKit.h"

#include <QPushButton>
#include <QVBoxLayout>

jFetchImage::jFetchImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jFetchImage1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const char* caption) {
        auto* b = modWindowKit::button(this, name, caption);
        layout->addWidget(b);
        return b;
    };
    cmdBrowse = button("cmdBrowse", "Bro&wse...");
    cmdCapture = button("cmdCapture", "Capt&ure...");
    cmdEdit = button("cmdEdit", "Ed&it...");
    layout->addStretch(1);
    connect(cmdBrowse, &QPushButton::clicked, this, &jFetchImage::cmdBrowse_Click);
    connect(cmdCapture, &QPushButton::clicked, this, &jFetchImage::cmdCapture_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &jFetchImage::cmdEdit_Click);
}

void jFetchImage::setFetchedImage(const PicturePtr& picture) { m_image.loadFromPicture(picture); }

PicturePtr jFetchImage::getFetchedImage() const { return m_image.isBlank() ? nullptr : m_image.generatePicture(); }

void jFetchImage::setImageData(const clsFieldValue* value)
{
    if (value)
        m_image.assignObject(*value);
    else
        m_image = clsFieldValue();
}

void jFetchImage::take(const PicturePtr& picture)
{
    if (!modPictureBox::isValidPicture(picture))
        return;
    m_image.loadFromPicture(picture);
    emit imageFetched(m_image);
}

void jFetchImage::cmdBrowse_Click()
{
    const PicturePtr current = getFetchedImage();
    QString chosen;
    const QImage image = modCommonDialog::browseAndLoadImage(QString(), current ? current->image() : QImage(), QString(),
                                                             this, chosen);
    // Cancel gives the current picture back, which is taken in again like a
    // chosen one: the value is made anew from it and the host is told. With
    // no picture shown Cancel gives none, and nothing happens.
    if (image.isNull())
        return;
    take(makePicture(image));
}

void jFetchImage::cmdCapture_Click() { take(modImageDialogs::showCaptureImageDialog(QString(), true, true, this)); }

void jFetchImage::cmdEdit_Click()
{
    // Without a picture the editor starts on the sample picture.
    take(modImageDialogs::showImageEditorDialog(getFetchedImage(), false, nullptr, this));
}
