/*
 * Builds an About dialog once, in its constructor, from the texts the UI host supplies for the
 * product. Those texts are copied into word-wrapped labels, with looked-up default notices
 * standing in for empty ones, and the form is localized last, after its labels are marked as not
 * to be translated. Later input takes two paths: the web label opens the address it displays, and
 * F1 opens the help topic for this form.
 */
#include "shell/help/frmAbout.h"

#include "shell/help/modHelp.h"
#include "shell/help/modWebLink.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modL10.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shown when the program supplies no notices of its own.
const char* const kDefaultRights = "All rights reserved.";
const char* const kDefaultWarning =
    "Warning: this program is protected by copyright law and international treaties. "
    "Unauthorised copying or distribution of this program, or any part of it, may result "
    "in civil and criminal penalties.";

// The parent owns the returned label and deletes it, so callers keep only a plain pointer.
// Wrapping lets long notices grow downwards instead of widening the dialog.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    const auto texts = modShellUiHost::productTexts();

    lblProgramTitle = makeLabel(this, "lblProgramTitle");
    QFont titleFont = lblProgramTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    lblProgramTitle->setFont(titleFont);
    lblAddress = makeLabel(this, "lblAddress");
    lblBuild = makeLabel(this, "lblBuild");
    lblWWW = makeLabel(this, "lblWWW");
    lblProgramCredit = makeLabel(this, "lblProgramCredit");
    lblRights = makeLabel(this, "lblRights");
    lblWarning = makeLabel(this, "lblWarning");

    setWindowTitle(texts.programName);
    lblProgramTitle->setText(texts.programName);
    // Plain text: the maker's texts never turn into markup.
    lblAddress->setTextFormat(Qt::PlainText);
    lblAddress->setText(texts.makerContactText);
    // The version text is passed separately as the value for the {%s} placeholder, so the lookup
    // key stays the same for every version.
    lblBuild->setText(modL10::getLocalizedString(QStringLiteral("[build {%s}]"), {texts.versionText}));
    lblProgramCredit->clear();
    lblWWW->setTextFormat(Qt::PlainText);
    // This text is also the click target: lblWWW_Click reads it back from the label, so changing
    // what is shown changes what is opened.
    lblWWW->setText(texts.makerWebAddress);
    // The box's only control: the keys open it as the mouse does.
    modWebLink::makeLink(lblWWW, [this] { lblWWW_Click(); });
    // Only an empty notice selects the default; a supplied one is shown as given, without a
    // lookup.
    lblRights->setText(texts.rightsNotice.isEmpty() ? modL10::getLocalizedString(QString::fromUtf8(kDefaultRights))
                                                    : texts.rightsNotice);
    lblWarning->setText(texts.copyWarning.isEmpty() ? modL10::getLocalizedString(QString::fromUtf8(kDefaultWarning))
                                                    : texts.copyWarning);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgramTitle);
    layout->addWidget(lblBuild);
    layout->addWidget(lblAddress);
    layout->addWidget(lblWWW);
    layout->addWidget(lblProgramCredit);
    layout->addSpacing(12);
    layout->addWidget(lblRights);
    layout->addWidget(lblWarning);
    setMinimumWidth(420);
    // Every label shows the product's own texts or texts already looked up.
    modL10::setDoNotTranslate(this);
    for (QLabel* l : {lblProgramTitle, lblAddress, lblBuild, lblWWW, lblProgramCredit, lblRights, lblWarning})
        modL10::setDoNotTranslate(l);
    // Must follow the marks above, which have to be in place when the form is walked.
    modL10::localizeForm(this);
}

void frmAbout::lblWWW_Click() { modWebLink::openAddress(this, lblWWW->text().trimmed()); }

// F1 stops here and never reaches QDialog; other keys are passed on, so Escape still closes the
// box.
void frmAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
        return;
    }
    QDialog::keyPressEvent(event);
}
