#pragma once
// Browse, Capture and Edit: three ways to fetch a picture. Each raises
// imageFetched with the new picture value when it produced a valid picture.
// A cancelled capture or edit changes nothing and raises nothing; a
// cancelled browse takes the picture shown in again (none: nothing).
#include "objects/images/clsFieldValue.h"

#include <QWidget>

class QPushButton;

class jFetchImage : public QWidget {
    Q_OBJECT
public:
    explicit jFetchImage(QWidget* parent = nullptr);
    void setFetchedImage(const PicturePtr& picture);
    PicturePtr getFetchedImage() const;
    void setImageData(const clsFieldValue* value);
    clsFieldValue& getImageData() { return m_image; }

    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;

public slots:
    void cmdBrowse_Click();
    void cmdCapture_Click();
    void cmdEdit_Click();

signals:
    void imageFetched(clsFieldValue& image);

private:
    void take(const PicturePtr& picture);

    clsFieldValue m_image;
};
