#pragma once
// The properties page of the image dialogs: keep the aspect ratio and turn
// the picture in right angles. A stored angle that is no right angle (or a
// negative one) is shown as its nearest right angle and kept unless the
// user picks another. Below them the background removal of the picture.
#include "shell/preferences/clsMaskProperties.h"

#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class clsImage;
class jAngleBox;
class jMaskProperties;

class jImageProperties : public QWidget {
    Q_OBJECT
public:
    explicit jImageProperties(QWidget* parent = nullptr);

    void writeImagePropertiesToUI(const clsImage& image);
    void readImagePropertiesFromUI(clsImage& image) const;
    // An empty caption gives "Maintain Aspect Ratio".
    void setAspectCaption(const QString& caption);
    // The host form's stored design-time properties: "Enabled" (the check
    // box and the angle picker) and "kvqAspectCaption".
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    jAngleBox* jAngleBox1 = nullptr;
    QCheckBox* chkAspect = nullptr;
    jMaskProperties* jMaskProperties1 = nullptr;

private:
    bool m_angleEdited = false;
    QString m_aspectCaption;
    // The mask editor edits this copy of the image's mask in place.
    MaskPropertiesPtr m_mask;
};
