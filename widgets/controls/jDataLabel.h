#pragma once
// A label whose text is data (a column's caption, a stored value): never
// translated. The localisation tag is a property of the class rather than
// one set on each label, which a form of many labels would pay for label
// by label.
#include "texts/modL10.h"

#include <QLabel>

class jDataLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString l10Tag READ l10Tag CONSTANT)
public:
    explicit jDataLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    QString l10Tag() const { return modL10::kTagDoNotTranslate; }
};
