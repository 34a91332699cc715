#include "images/controls/jImageSource.h"

#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QLabel>

jImageSource::jImageSource(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jImageSource1"));
    setMinimumSize(3720 * 96 / 1440, 1560 * 96 / 1440);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    imgOrig = new QLabel(this);
    imgOrig->setObjectName(QStringLiteral("imgOrig"));
    imgOrig->setFrameShape(QFrame::Box);
    imgOrig->setAlignment(Qt::AlignCenter);
    imgOrig->setMinimumSize(2565 * 96 / 1440, 1545 * 96 / 1440);
    // The picture shown follows the area's size, never the other way round:
    // a large picture does not hold the window at its size.
    imgOrig->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    modL10::setDoNotTranslate(imgOrig);
    layout->addWidget(imgOrig, 1);
    jFetchImage1 = new jFetchImage(this);
    layout->addWidget(jFetchImage1);
    connect(jFetchImage1, &jFetchImage::imageFetched, this, [this](clsFieldValue& fetched) {
        m_image.assignObject(fetched);
        refreshOriginal();
        emit imageChanged(m_image);
    });
}

void jImageSource::setSelectedImage(const PicturePtr& picture)
{
    clsFieldValue value;
    value.loadFromPicture(picture);
    setImageData(&value);
}

PicturePtr jImageSource::getSelectedImage() const { return m_image.isBlank() ? nullptr : m_image.generatePicture(); }

void jImageSource::setImageData(const clsFieldValue* value)
{
    if (value)
        m_image.assignObject(*value);
    else
        m_image = clsFieldValue();
    jFetchImage1->setImageData(&m_image);
    refreshOriginal();
}

void jImageSource::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout has already given the picture's area its new size; a
    // picture taken in before the control was laid out or shown was fitted
    // to the area's earlier size.
    refreshOriginal();
}

void jImageSource::refreshOriginal()
{
    const PicturePtr picture = getSelectedImage();
    if (!picture || picture->image().isNull()) {
        imgOrig->setPixmap(QPixmap());
        return;
    }
    // Its own size when it fits, else shrunk keeping its shape.
    const QSize room = imgOrig->contentsRect().size() - QSize(8, 8);
    const QImage& image = picture->image();
    imgOrig->setPixmap(QPixmap::fromImage(image.width() <= room.width() && image.height() <= room.height()
                                              ? image
                                              : image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
