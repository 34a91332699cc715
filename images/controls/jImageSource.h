#pragma once
// A picture with the Browse, Capture and Edit commands beside it: the
// picture is shown at its own size when it fits, else shrunk to fit keeping
// its shape. imageChanged follows every picture the user fetched.
#include "images/controls/jFetchImage.h"

class QLabel;

class jImageSource : public QWidget {
    Q_OBJECT
public:
    explicit jImageSource(QWidget* parent = nullptr);
    void setSelectedImage(const PicturePtr& picture);
    PicturePtr getSelectedImage() const;
    void setImageData(const clsFieldValue* value);
    clsFieldValue& getImageData() { return m_image; }

    QLabel* imgOrig = nullptr;
    jFetchImage* jFetchImage1 = nullptr;

signals:
    void imageChanged(clsFieldValue& image);

protected:
    // The picture is fitted again whenever its area changes size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshOriginal();

    clsFieldValue m_image;
};
