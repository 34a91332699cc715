#include "designer/dialogs/frmSpacing.h"

#include "designer/dialogs/modDialogButtonBox.h"

#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jTextbox.h"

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
    QDialogButtonBox* buttons = modDialogButtonBox::makeButtons(this, cmdOk, cmdCancel, cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSpacing);
    layout->addWidget(jSize1);
    layout->addWidget(buttons);
    connect(jSize1, &jSize::valuesChanged, this, [this](int32_t, double size) { m_spacing = size; });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        // A value still being typed counts.
        m_spacing = jSize1->getSize();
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
    m_spacing = 100;
    jSize1->setValues(displayUnit, m_spacing);
}
