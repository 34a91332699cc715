/*
 * Edits a private copy of a printability record through three radio buttons, a condition button
 * and a check box. Data flows in through initializePrintability, which fills the copy and has
 * writeValuesToUI show it. It flows back through the toggled handlers, which write each choice
 * into the copy at once. Both directions share the m_events lock: while the controls are being
 * filled, the handlers must stay silent. The condition itself takes a detour through a dialog
 * obtained as a service.
 */
#include "widgets/printability/jPrintability.h"

#include "core/collections/clsEventLock.h"
#include "data/filter/clsZDOFilter.h"
#include "data/session/clsZDOSession.h"
#include "texts/modServices.h"
#include "widgets/printability/infConditionFilterDialog.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "widgets/controls/modTwips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace key = modCaptionsCommon::key;

jPrintability::jPrintability(QWidget* parent)
    : QWidget(parent)
    , m_events(std::make_shared<clsEventQueue>())
    , m_printability(std::make_unique<clsPrintability>())
{
    setObjectName(QStringLiteral("jPrintability1"));
    fraPrintCondition = new QGroupBox(QStringLiteral("Print Condition"), this);
    fraPrintCondition->setObjectName(QStringLiteral("fraPrintCondition"));
    // The three options share the group box as parent, which makes them exclude one another; the
    // check box sits outside it.
    optAlwaysPrint = new QRadioButton(fraPrintCondition);
    optAlwaysPrint->setObjectName(QStringLiteral("optAlwaysPrint"));
    optDoNotPrint = new QRadioButton(fraPrintCondition);
    optDoNotPrint->setObjectName(QStringLiteral("optDoNotPrint"));
    optPrintConditionally = new QRadioButton(fraPrintCondition);
    optPrintConditionally->setObjectName(QStringLiteral("optPrintConditionally"));
    for (QRadioButton* o : {optAlwaysPrint, optDoNotPrint, optPrintConditionally})
        modL10::setDoNotTranslate(o);
    cmdPrintCondition = new QPushButton(QStringLiteral("Cond&ition..."), fraPrintCondition);
    cmdPrintCondition->setObjectName(QStringLiteral("cmdPrintCondition"));
    // Otherwise Enter in a host dialog could press this button.
    cmdPrintCondition->setAutoDefault(false);
    chkPrintInKPanel = new QCheckBox(QStringLiteral("Print in black (&K) panel"), this);
    chkPrintInKPanel->setObjectName(QStringLiteral("chkPrintInKPanel"));
    auto* frame = new QVBoxLayout(fraPrintCondition);
    frame->addWidget(optAlwaysPrint);
    frame->addWidget(optDoNotPrint);
    auto* conditional = new QHBoxLayout;
    conditional->addWidget(optPrintConditionally);
    conditional->addWidget(cmdPrintCondition);
    conditional->addStretch(1);
    frame->addLayout(conditional);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraPrintCondition);
    layout->addSpacing(modTwips::toPixels(150));
    layout->addWidget(chkPrintInKPanel);

    const auto click = [this](QRadioButton* o, int32_t criteria) {
        connect(o, &QRadioButton::toggled, this, [this, criteria](bool on) {
            // toggled also fires for the option that loses its check, so only the one switched on
            // writes. Going from 0 to 2 thus calls setCriteria once, with 2.
            if (on && !m_events->areEventsLocked())
                setCriteria(criteria);
        });
    };
    // These numbers are the stored print criteria and must match the order of the options array in
    // writeValuesToUI.
    click(optAlwaysPrint, 0);
    click(optDoNotPrint, 1);
    click(optPrintConditionally, 2);
    connect(cmdPrintCondition, &QPushButton::clicked, this, &jPrintability::cmdPrintCondition_Click);
    connect(chkPrintInKPanel, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_events->areEventsLocked())
            m_printability->setPrintInKPanel(on);
    });
    setAppliesToCaption(modCaptionsCommon::getCaptionObjectWord());
    // Shows the fresh record's values, so the controls agree with the copy before any session is
    // given.
    writeValuesToUI();
}

jPrintability::~jPrintability() = default;

QSize jPrintability::minimumSizeHint() const
{
    // Takes the larger value for width and height separately, so a long translated caption can
    // widen the editor past the fixed floor.
    return QWidget::minimumSizeHint().expandedTo(QSize(modTwips::toPixels(3615), modTwips::toPixels(990)));
}

void jPrintability::initializePrintability(clsZDOSession* session, const clsPrintability* printability)
{
    // With either argument null, the earlier record and session both stay in use.
    if (!session || !printability)
        return;
    m_printability->assignObject(*printability);
    // The session is kept as a plain pointer and not owned, so it must outlive its use by the
    // condition button.
    m_session = session;
    writeValuesToUI();
}

void jPrintability::setAppliesToCaption(const QString& word)
{
    optAlwaysPrint->setText(modCatalogue::text(key::captionAlwaysPrintThis, {word}));
    optDoNotPrint->setText(modCatalogue::text(key::captionDoNotPrintThis, {word}));
    optPrintConditionally->setText(modCatalogue::text(key::captionPrintThisBasedOn, {word}));
}

void jPrintability::writeValuesToUI()
{
    // Held to the end of the method: setChecked below fires toggled, and without the lock the
    // handlers would write back into the copy that is being shown.
    clsEventLock lock(m_events);
    const int32_t criteria = m_printability->getPrintCriteria();
    // A value outside 0 to 2 checks no option and leaves the enabled states as they were; the
    // range test also guards the array index.
    if (criteria >= 0 && criteria <= 2) {
        QRadioButton* options[] = {optAlwaysPrint, optDoNotPrint, optPrintConditionally};
        options[criteria]->setChecked(true);
        cmdPrintCondition->setEnabled(criteria == 2);
        chkPrintInKPanel->setEnabled(criteria != 1);
    }
    chkPrintInKPanel->setChecked(m_printability->getPrintInKPanel());
}

// Do not print leaves the K-panel flag as it was, only greyed.
void jPrintability::setCriteria(int32_t criteria)
{
    m_printability->setPrintCriteria(criteria);
    chkPrintInKPanel->setEnabled(criteria != 1);
    cmdPrintCondition->setEnabled(criteria == 2);
}

// The condition is edited as a filter over the session's table; it keeps
// its stored block, so the filter's form reads and writes it as it is.
void jPrintability::cmdPrintCondition_Click()
{
    if (!m_session)
        return;
    clsZDOFilter filter;
    // The condition's written form is read into a filter and later back again, so both classes
    // must accept the same format. If it cannot be read, the dialog does not open.
    if (!filter.readObject(m_printability->getPrintCondition().writeObject()))
        return;
    auto* dialog = modServices::Service<infConditionFilterDialog>::get("jPrintability.cmdPrintCondition_Click");
    // Without a dialog service, or when the user cancels, the copy keeps its condition.
    if (!dialog || !dialog->showConditionFilterDialog(m_session->getCommand(), &filter, QString(), window()))
        return;
    clsPrintCondition edited;
    // The result goes through a separate object, so a form that fails to read leaves the old
    // condition in place.
    if (edited.readObject(filter.writeObject()))
        m_printability->setPrintCondition(&edited);
}
