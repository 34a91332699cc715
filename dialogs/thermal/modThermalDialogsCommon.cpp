#include "dialogs/thermal/modThermalDialogsCommon.h"

#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/startup/modApp.h"

#include <QComboBox>
#include <QLocale>
#include <cmath>

namespace modThermalDialogsCommon {

QComboBox* list(const char* name, const QStringList& entries, QWidget* parent)
{
    auto* c = named(new QComboBox(parent), name);
    c->addItems(entries);
    c->setCurrentIndex(-1);
    return c;
}

void selectPosition(QComboBox* list, int32_t position)
{
    if (position >= 0 && position < list->count())
        list->setCurrentIndex(position);
}

std::optional<int32_t> wholeNumber(const QString& text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    if (r > 2147483647.0 || r < -2147483648.0)
        return std::nullopt;
    return static_cast<int32_t>(r);
}

int32_t userMeasuringUnit()
{
    const auto user = modApp::getPrdUser();
    const auto templates = user ? user->getOptionsTemplates() : nullptr;
    return templates ? templates->getMeasuringUnit() : 0;
}

} // namespace modThermalDialogsCommon
