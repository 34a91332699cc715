#include "windows/accounts/jAdminAccRoles.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"
#include "windows/accounts/jAdminAccRolesTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// The designed sizes in twips, at 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kMinimumWidth = 6765 / kTwipsPerPixel;
constexpr int kMinimumHeight = 3315 / kTwipsPerPixel;
constexpr int kBoxWidth = 3200 / kTwipsPerPixel;
constexpr int kBoxHeight = 315 / kTwipsPerPixel;

} // namespace

jAdminAccRoles::jAdminAccRoles(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jAdminAccRoles"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    QFont bold = font();
    bold.setBold(true);
    std::array<QLabel*, kRolesHeadings.size()> headings{};
    for (const RolesHeadingRow& h : kRolesHeadings) {
        auto* label = new QLabel(QString::fromUtf16(h.caption), this);
        label->setObjectName(QString::fromLatin1(h.objectName));
        label->setFont(bold);
        grid->addWidget(label, h.row, h.column);
        headings[static_cast<size_t>(h.heading)] = label;
    }
    lblOperation = headings[static_cast<size_t>(RolesHeading::Operations)];
    lblAdministration = headings[static_cast<size_t>(RolesHeading::Administration)];
    lblDatabase = headings[static_cast<size_t>(RolesHeading::Database)];
    lblLogs = headings[static_cast<size_t>(RolesHeading::Logs)];

    // Created in table order, which is the tab order.
    const bool visitor = modProductBuildCommon::isVisitorBuild();
    for (const RolesBoxRow& r : kRolesBoxes) {
        auto* box = new QCheckBox(QString::fromUtf16(r.caption), this);
        box->setObjectName(QString::fromLatin1(r.objectName));
        // The designed width is the column's: a width set on the box itself
        // would stand in for its caption's, and a longer translation would
        // be cut off.
        box->setMinimumHeight(kBoxHeight);
        grid->setColumnMinimumWidth(r.column, kBoxWidth);
        // A hidden box keeps its place: nothing below it moves up.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        // Never narrower than its caption in the language shown.
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        box->setSizePolicy(policy);
        if (kRoleTable[static_cast<size_t>(r.role)].visitorOnly && !visitor)
            box->setVisible(false);
        grid->addWidget(box, r.row, r.column);
        m_boxes[static_cast<size_t>(r.role)] = box;
    }
    for (const Role role : {Role::ViewAllLogs, Role::ViewLocalLog})
        connect(box(role), &QCheckBox::toggled, this, [this] { applyDependencyRules(); });
    grid->setRowStretch(10, 1);
}

QSize jAdminAccRoles::minimumSizeHint() const
{
    // The designed size as a floor under what the captions need: a minimum
    // size set on the control would stand in for its layout's, and the
    // dialog would cut off the longer captions of a language.
    return QWidget::minimumSizeHint().expandedTo(QSize(kMinimumWidth, kMinimumHeight));
}

jAdminAccRoles::~jAdminAccRoles() = default;

void jAdminAccRoles::setRoles(const clsAdminAccRoles* roles)
{
    clsAdminAccRoles defaults;
    defaults.allowAll();
    const clsAdminAccRoles& given = roles ? *roles : defaults;
    {
        const clsEventLock lock(m_queue);
        for (const RolesBoxRow& r : kRolesBoxes)
            box(r.role)->setChecked(given.isAllowed(r.role));
    }
    applyDependencyRules();
}

clsAdminAccRoles jAdminAccRoles::getRoles() const
{
    clsAdminAccRoles roles;
    for (const RolesBoxRow& r : kRolesBoxes)
        roles.setAllowed(r.role, box(r.role)->isChecked());
    return roles;
}

void jAdminAccRoles::applyDependencyRules()
{
    if (m_queue->areEventsLocked())
        return;
    // The boxes changed here would call back into this; the lock ends that.
    const clsEventLock lock(m_queue);
    QCheckBox* all = box(Role::ViewAllLogs);
    QCheckBox* local = box(Role::ViewLocalLog);
    QCheckBox* manage = box(Role::DefineLogDefinitions);
    manage->setEnabled(true);
    local->setEnabled(true);
    if (!all->isChecked() && !local->isChecked()) {
        manage->setChecked(false);
        manage->setEnabled(false);
    }
    if (all->isChecked()) {
        local->setChecked(true);
        local->setEnabled(false);
    }
}
