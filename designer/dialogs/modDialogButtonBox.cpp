/*
 * Makes the buttons with one local helper, hands them back through the caller's pointers and gives
 * each a role in the box. The caller connects them itself. Buttons and box belong to the dialog's
 * widget tree and are deleted with it.
 */
#include "designer/dialogs/modDialogButtonBox.h"

#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace modDialogButtonBox {

QDialogButtonBox* makeButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help,
                              QPushButton** apply)
{
    const auto button = [dialog](QStringView caption, const char* name) {
        auto* b = new QPushButton(modL10::getLocalizedString(caption.toString()), dialog);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ok = button(modCaptionsCommon::key::captionOk, "cmdOK");
    // Enter pressed in a plain text field then triggers Ok.
    ok->setDefault(true);
    cancel = button(modTextsDialogs::key::cancel, "cmdCancel");
    // A null apply means no such button, so the pointer is tested here and again before the box
    // takes it.
    if (apply)
        *apply = button(modPropertyDialogs::key::applyButton, "cmdApply");
    help = button(modWidgets::key::help, "cmdHelp");
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    box->addButton(cancel, QDialogButtonBox::RejectRole);
    if (apply)
        box->addButton(*apply, QDialogButtonBox::ApplyRole);
    box->addButton(help, QDialogButtonBox::HelpRole);
    return box;
}

} // namespace modDialogButtonBox
