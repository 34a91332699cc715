#include "dialogs/thermal/modThermalDialogsCommon.h"

#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <cmath>

namespace modThermalDialogsCommon {

QLabel* label(const char* text, const char* name, QWidget* parent)
{
    return named(new QLabel(QString::fromUtf8(text), parent), name);
}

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
    const auto user = std::dynamic_pointer_cast<clsAdminPrdUser>(modApp::getPrdUser());
    const auto templates = user ? user->getOptionsTemplates() : nullptr;
    return templates ? templates->getMeasuringUnit() : 0;
}

QHBoxLayout* buttonRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help)
{
    ok = named(new QPushButton(QStringLiteral("Ok"), parent), "cmdOK");
    ok->setDefault(true);
    cancel = named(new QPushButton(QStringLiteral("Cancel"), parent), "cmdCancel");
    help = named(new QPushButton(QStringLiteral("Help"), parent), "cmdHelp");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return row;
}

void showHelp(QWidget* form)
{
    modHelp::showHelpTopic(form->property(modL10::kHelpContextProperty).toInt());
}

} // namespace modThermalDialogsCommon
