#include "records/query/dOZFilterChoiceSelection.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/files/modFilePathsCommon.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/modSvgIcons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Our own funnel, filled while a filter is in force, an outline without
// one: the icon themes have no picture of a filter.
QIcon filterIcon(bool on)
{
    return modSvgIcons::icon(modFilePathsCommon::getResourcesFolder()
                             + (on ? QStringLiteral("/Images/records/filter-on.svg")
                                   : QStringLiteral("/Images/records/filter-off.svg")));
}

} // namespace

dOZFilterChoiceSelection::dOZFilterChoiceSelection(QWidget* parent)
    : QWidget(parent), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("dOZFilterChoiceSelection"));
    tlbFilter = new QToolBar(this);
    tlbFilter->setObjectName(QStringLiteral("tlbFilter"));
    tlbFilter->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbFilter->setIconSize(QSize(16, 16));
    QAction* action = tlbFilter->addAction(QString());
    action->setObjectName(QStringLiteral("FILTER_SELECTION"));
    cmdFilterSelection = qobject_cast<QToolButton*>(tlbFilter->widgetForAction(action));
    cmdFilterSelection->setObjectName(QStringLiteral("cmdFilterSelection"));
    // The caption is set from the choice, already translated.
    modL10::setDoNotTranslate(cmdFilterSelection);
    modL10::setDoNotTranslate(tlbFilter);
    connect(action, &QAction::triggered, this, &dOZFilterChoiceSelection::showFilterSelection);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(tlbFilter);
    updateButton();
}

dOZFilterChoiceSelection::~dOZFilterChoiceSelection() = default;

void dOZFilterChoiceSelection::setUIData(clsZDOCommand* command, const clsZDOSelectFilterChoice* choice)
{
    m_command = command;
    if (choice)
        m_choice.assignObject(choice);
    updateButton();
    emit uiDataChanged();
}

void dOZFilterChoiceSelection::updateButton()
{
    clsEventLock lock(m_events);
    cmdFilterSelection->setIcon(filterIcon(false));
    // The button keeps the width of its wider caption, so the toolbar does
    // not move when a filter is switched on or off.
    int widest = 0;
    for (const QString& caption : {modCaptionsCommon::getCaptionFilterOff(), modCaptionsCommon::getCaptionFilterOn()}) {
        cmdFilterSelection->setText(caption);
        widest = std::max(widest, cmdFilterSelection->sizeHint().width());
    }
    cmdFilterSelection->setMinimumWidth(widest);
    const int32_t code = m_choice.getFilterChoice();
    QString tip;
    if (code == 0) {
        cmdFilterSelection->setText(modCaptionsCommon::getCaptionFilterOff());
        tip = modCaptionsCommon::getCaptionFilterOff();
    } else {
        cmdFilterSelection->setText(modCaptionsCommon::getCaptionFilterOn());
        tip = modCaptionsCommon::getCaptionBeforeValue(
            modCaptionsCommon::getCaptionFilterOn(),
            code == 1 ? modCaptionsCommon::getCaptionCustomFilter() : m_choice.getStoredFilter());
    }
    cmdFilterSelection->setIcon(filterIcon(code != 0));
    cmdFilterSelection->setToolTip(tip);
    tlbFilter->setToolTip(tip);
    tlbFilter->update();
}

void dOZFilterChoiceSelection::showFilterSelection()
{
    if (!isEnabled())
        return;
    if (!modFilterDialogs::showZDOSelectFilterChoiceDialog(m_command, &m_choice, m_trial, window()))
        return;
    updateButton();
    if (!m_events->areEventsLocked())
        emit filterChoiceChanged(&m_choice);
}
