/*
 * Offers the special conditions that fit a choice's log type and stores the one picked.
 * initializeUI must run before readValuesFromUI, since it fills the box and remembers the log type
 * that is written back.
 */
#include "windows/logs/jLogFlags.h"

#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"
#include "visitor/logs/clsAdminLogChoiceAction.h"
#include "widgets/controls/modTwips.h"

#include <QVBoxLayout>

jLogFlags::jLogFlags(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jLogFlags"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cboLogFlags = new QComboBox(this);
    cboLogFlags->setObjectName(QStringLiteral("cboLogFlags"));
    layout->addWidget(cboLogFlags);
    setMinimumSize(modTwips::toPixels(1125), modTwips::toPixels(345));
}

void jLogFlags::initializeUI(const clsAdminLogChoiceFlag* choice)
{
    // A null choice leaves the box and the log type as they were.
    if (!choice)
        return;
    m_logType = choice->getLogType();
    auto add = [this](const char* text, int32_t code) {
        cboLogFlags->addItem(modL10::getLocalizedString(QString::fromLatin1(text)), code);
    };
    cboLogFlags->clear();
    add("None", clsAdminLogChoiceFlag::None);
    if (m_logType == 0) {
        // In an ID card build, log type 0 offers nothing but None.
        if (!modProductBuildCommon::isIDCardBuild())
            add("Currently Checked In", clsAdminLogChoiceFlag::CheckedIn);
    } else {
        // The same code as Currently Checked In, under another caption for the other log types.
        add("Checked In Personal Equipment", clsAdminLogChoiceFlag::CheckedIn);
        add("Checked Out Company Equipment", clsAdminLogChoiceFlag::CompanyEquipmentOut);
        add("Overdue Company Equipment", clsAdminLogChoiceFlag::CompanyEquipmentOverdue);
    }
    cboLogFlags->setCurrentIndex(qMax(0, cboLogFlags->findData(choice->getFlagOption())));
}

void jLogFlags::readValuesFromUI(clsAdminLogChoiceFlag* choice) const
{
    if (!choice)
        return;
    choice->setLogType(m_logType);
    // An empty box has no data and gives 0.
    choice->setFlagOption(cboLogFlags->currentData().toInt());
}
