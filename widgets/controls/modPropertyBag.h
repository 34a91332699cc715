#pragma once
// The host form's stored design-time properties of a control: one map of
// keys to values per control. A value equal to its default is not stored,
// so reading a key the map lacks gives the default back.
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QWidget;

namespace modPropertyBag {

QVariant read(const QVariantMap& bag, const QString& key, const QVariant& fallback);
// Stores the value, or leaves the key out when the value is the default.
void write(QVariantMap& bag, const QString& key, const QVariant& value, const QVariant& fallback);

// "Enabled" and "kvqToolTipText" of a control that is one box.
void readBoxProperties(const QVariantMap& bag, QWidget* box, const QString& defaultToolTip);
void writeBoxProperties(QVariantMap& bag, const QWidget* box, const QString& defaultToolTip);

// The characters that, typed with Alt, move the focus to the control.
QString accessKeys(const QWidget* control);
void setAccessKeys(QWidget* control, const QString& keys);

} // namespace modPropertyBag
