#include "shell/startup/frmSelectInterface.h"

#include "shell/startup/modApp.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* wrappedLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

} // namespace

frmSelectInterface::frmSelectInterface(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectInterface"));
    setWindowTitle(QStringLiteral("Select Interface"));
    setModal(true);

    fraInterface = new QGroupBox(this);
    fraInterface->setObjectName(QStringLiteral("fraInterface"));
    lblTitle = wrappedLabel(QStringLiteral("Select An Interface"), "lblTitle", fraInterface);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    optDesignInterface = new QRadioButton(QStringLiteral("&Design Interface"), fraInterface);
    optDesignInterface->setObjectName(QStringLiteral("optDesignInterface"));
    optDesignInterface->setChecked(true);
    lblDesignInterface = wrappedLabel(
        QStringLiteral("Design new documents and modify existing ones using the straight forward design interface. "
                       "Intended for users of all skill-levels."),
        "lblDesignInterface", fraInterface);
    optOperatorInterface = new QRadioButton(QStringLiteral("&Operator Interface"), fraInterface);
    optOperatorInterface->setObjectName(QStringLiteral("optOperatorInterface"));
    lblOperatorInterface = wrappedLabel(
        QStringLiteral("A streamlined interface for operators performing day to day tasks such as data input and "
                       "document printing using previously designed documents. Intended for novice users."),
        "lblOperatorInterface", fraInterface);
    lblInterfaceNote = wrappedLabel(QStringLiteral("Note: You should only use the Operator Interface if you have "
                                                   "already designed a document using the Design Interface."),
                                    "lblInterfaceNote", fraInterface);

    auto* frame = new QVBoxLayout(fraInterface);
    frame->addWidget(lblTitle);
    frame->addWidget(optDesignInterface);
    frame->addWidget(lblDesignInterface);
    frame->addWidget(optOperatorInterface);
    frame->addWidget(lblOperatorInterface);
    frame->addWidget(lblInterfaceNote);

    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);
    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdNext);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraInterface);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmSelectInterface::cmdNext_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSelectInterface::cmdHelp_Click);
    // A double click on an option acts as Next (its first click selected it).
    optDesignInterface->installEventFilter(this);
    optOperatorInterface->installEventFilter(this);

    modL10::localizeForm(this);
}

void frmSelectInterface::cmdNext_Click()
{
    modApp::setAppInterface(optOperatorInterface->isChecked() ? 1 : 0);
    m_nextClicked = true;
    hide();
    setResult(QDialog::Accepted);
    done(QDialog::Accepted);
}

void frmSelectInterface::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}

bool frmSelectInterface::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == optDesignInterface || watched == optOperatorInterface)) {
        static_cast<QRadioButton*>(watched)->setChecked(true);
        cmdNext_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSelectInterface::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_nextClicked = false;
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(event);
}
