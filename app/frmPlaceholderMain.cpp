/*
 * Shows the program's title in large centred letters and passes an accepted close on to the
 * program's shut-down.
 */
#include "app/frmPlaceholderMain.h"

#include "app/modMainCommon.h"

#include <QCloseEvent>
#include <QLabel>

#include "texts/modL10.h"

frmPlaceholderMain::frmPlaceholderMain(const QString& formName, const QString& title, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(formName);
    // Qt deletes the window after an accepted close, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(28);
    label->setFont(f);
    setCentralWidget(label);
    resize(800, 500);
    // The program's name, the same in every language.
    modL10::setDoNotTranslate(this);
    modL10::setDoNotTranslate(label);
    modL10::localizeForm(this);
}

void frmPlaceholderMain::closeEvent(QCloseEvent* event)
{
    // The base class goes first because the event may be refused, and a refused close must not
    // shut the program down.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        modMainCommon::shutdown(objectName());
}
