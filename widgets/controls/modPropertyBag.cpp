/*
 * Reads and writes a control's properties in a map where a missing key stands for the default. The
 * box functions apply this to the enabled state and tooltip, while access keys stay outside the
 * map, as a dynamic property of the widget.
 */
#include "widgets/controls/modPropertyBag.h"

#include <QWidget>

namespace modPropertyBag {
namespace {

constexpr const char* kAccessKeysProperty = "kvqAccessKeys";

} // namespace

QVariant read(const QVariantMap& bag, const QString& key, const QVariant& fallback)
{
    const auto found = bag.constFind(key);
    return found == bag.constEnd() ? fallback : *found;
}

void write(QVariantMap& bag, const QString& key, const QVariant& value, const QVariant& fallback)
{
    // Removing matters when the bag holds an earlier value: left there, it would be read back in
    // place of the default.
    if (value == fallback)
        bag.remove(key);
    else
        bag.insert(key, value);
}

void readBoxProperties(const QVariantMap& bag, QWidget* box, const QString& defaultToolTip)
{
    box->setEnabled(read(bag, QStringLiteral("Enabled"), true).toBool());
    box->setToolTip(read(bag, QStringLiteral("kvqToolTipText"), defaultToolTip).toString());
}

void writeBoxProperties(QVariantMap& bag, const QWidget* box, const QString& defaultToolTip)
{
    write(bag, QStringLiteral("Enabled"), box->isEnabled(), true);
    write(bag, QStringLiteral("kvqToolTipText"), box->toolTip(), defaultToolTip);
}

QString accessKeys(const QWidget* control)
{
    // A widget without the property gives an invalid QVariant, which becomes an empty string.
    return control->property(kAccessKeysProperty).toString();
}

void setAccessKeys(QWidget* control, const QString& keys)
{
    control->setProperty(kAccessKeysProperty, keys);
}

} // namespace modPropertyBag
