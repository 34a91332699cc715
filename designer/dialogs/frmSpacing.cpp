/*
 * Builds a small modal dialog around one size box and keeps the entered number and the way it was
 * closed for the caller. The constructor fills it for direction 0 and unit 0; a caller with other
 * values calls initializeUI before showing it. The number follows the box while the user types,
 * even if Cancel comes next, so getSpacing counts only when getExitStatus is true.
 */
#include "designer/dialogs/frmSpacing.h"


#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QLabel>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

frmSpacing::frmSpacing(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSpacing"));
    setModal(true);
    jSize1 = new jSize(this);
    jSize1->setObjectName(QStringLiteral("jSize1"));
    auto* lblSpacing = new QLabel(text(modPropertyDialogs::key::spacingLabel), this);
    lblSpacing->setObjectName(QStringLiteral("lblSpacing"));
    lblSpacing->setBuddy(jSize1->txtSize->txtNumber);
    clsDialogButtons kit(this, clsDialogButtons::Arrangement::Box);
    // okCancelHelp fills the three button pointers, so it has to run before the connects below.
    QDialogButtonBox* buttons = kit.translateCaptions().windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).box();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSpacing);
    layout->addWidget(jSize1);
    layout->addWidget(buttons);
    connect(jSize1, &jSize::valuesChanged, this, [this](int32_t, double size) { m_spacing = size; });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // A value still being typed counts.
        m_spacing = jSize1->getSize();
        // Set before accept(), which emits its signals at once: a slot on them already finds the
        // status and the final number.
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { modHelp::showHelpTopic(64); });
    initializeUI(0, 0);
}

void frmSpacing::initializeUI(int32_t direction, int32_t displayUnit)
{
    setWindowTitle(direction == 0 ? modCaptionsCommon::getCaptionHorizontalSpacing()
                                   : modCaptionsCommon::getCaptionVerticalSpacing());
    // Set here as well as in the box, so getSpacing gives 100 even if no change is signalled.
    m_spacing = 100;
    jSize1->setValues(displayUnit, m_spacing);
}
