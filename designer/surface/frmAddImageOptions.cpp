/*
 * Builds a modal dialog with three choices for the source of a new image and hands the picked code
 * back to the caller. The stored preference decides which choice starts checked; Next writes the
 * new one back and closes, while Cancel leaves the preference alone. A double-click on a choice or
 * its icon ends in the same handler as Next, so saving and the exit flag stay in one place.
 * showAddImageOptionsDialog wraps the run and copies the code out once that flag is set.
 */
#include "designer/surface/frmAddImageOptions.h"

#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kHelpContextAddImage = 1730;

// May be null, so both callers test the result before reading or writing a preference.
std::shared_ptr<clsAdminPrdUser> userPreferences()
{
    return modApp::getPrdUser();
}

QFrame* rule(QWidget* parent, const char* name)
{
    // The parent owns the line, so no caller has to delete it.
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmAddImageOptions::frmAddImageOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddImageOptions"));
    setWindowTitle(QStringLiteral("Add Image"));
    // The help number travels as a property of the dialog; the Help button reads it back at the
    // moment of the click, so a later change of the property takes effect.
    setProperty(modL10::kHelpContextProperty, kHelpContextAddImage);
    setMinimumSize(462, 350);

    auto* title = new QLabel(QStringLiteral("Select Image Type"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setPointSize(12);
    bold.setBold(true);
    title->setFont(bold);
    auto* intro = new QLabel(
        QStringLiteral("Select the type of image you would like to add and then click Next."), this);
    intro->setObjectName(QStringLiteral("Label1"));
    intro->setWordWrap(true);
    auto* question = new QLabel(QStringLiteral("Which type of image would you like to add?"), this);
    question->setObjectName(QStringLiteral("lblQuestion"));

    // The borderless frame of the three choices.
    auto* fraImageOptions = new QWidget(this);
    fraImageOptions->setObjectName(QStringLiteral("fraImageOptions"));
    auto* choices = new QGridLayout(fraImageOptions);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setHorizontalSpacing(12);
    // Fills one row and stores both widgets in the members passed by reference. They start as
    // children of the dialog, but adding them to the grid moves them under fraImageOptions; as
    // siblings there, the three radio buttons exclude one another without a button group.
    auto option = [&](QLabel*& icon, QRadioButton*& button, const char* iconName, const char* themeIcon,
                      const char* buttonName, const QString& caption, int row) {
        icon = new QLabel(this);
        icon->setObjectName(QString::fromLatin1(iconName));
        icon->setPixmap(QIcon::fromTheme(QString::fromLatin1(themeIcon)).pixmap(32, 32));
        icon->setFixedSize(32, 32);
        icon->installEventFilter(this);
        button = new QRadioButton(caption, this);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->installEventFilter(this);
        choices->addWidget(icon, row, 0);
        choices->addWidget(button, row, 1);
    };
    option(imgFromFile, optImageFromFile, "imgFromFile", "image-x-generic", "optImageFromFile",
           QStringLiteral("&Image from file"), 0);
    option(imgFromDB, optImageFromDB, "imgFromDB", "x-office-spreadsheet", "optImageFromDB",
           QStringLiteral("Image from &database"), 1);
    option(imgFromUser, optImageFromUser, "imgFromUser", "avatar-default", "optImageFromUser",
           QStringLiteral("Image provided by the &user at print-time"), 2);
    choices->setColumnStretch(1, 1);

    cmdNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    connect(cmdNext, &QPushButton::clicked, this, &frmAddImageOptions::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddImageOptions::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt()); });

    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdNext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(intro);
    layout->addWidget(rule(this, "fraTopSeparator"));
    layout->addSpacing(24);
    layout->addWidget(question);
    layout->addWidget(fraImageOptions);
    layout->addStretch();
    layout->addWidget(rule(this, "fraBottomSeperator"));
    layout->addLayout(buttons);

    // The user's last choice; any code but the database and print-time
    // ones selects the file.
    const auto user = userPreferences();
    const int32_t last = user ? user->getImageSourceChoice() : kFromFile;
    QRadioButton* chosen = last == kFromDatabase ? optImageFromDB : last == kFromUser ? optImageFromUser : optImageFromFile;
    chosen->setChecked(true);
    // The focus starts on the choice Enter takes, not on the first one.
    chosen->setFocus();
    modL10::localizeForm(this);
}

int32_t frmAddImageOptions::getImageSourceChoice() const
{
    if (optImageFromDB->isChecked())
        return kFromDatabase;
    if (optImageFromUser->isChecked())
        return kFromUser;
    return kFromFile;
}

void frmAddImageOptions::cmdNext_Click()
{
    // The flag is set before accept() ends the modal loop, because the caller reads it as soon as
    // showModal returns.
    m_exitStatus = true;
    if (const auto user = userPreferences())
        user->setImageSourceChoice(getImageSourceChoice());
    accept();
}

void frmAddImageOptions::cmdCancel_Click()
{
    // Esc reaches QDialog's own reject without passing here; the flag then still holds its initial
    // false, so the caller sees the same result.
    m_exitStatus = false;
    reject();
}

bool frmAddImageOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Icons map to their radio button and the buttons to themselves, so one loop serves both. The
    // filters are installed while later members are still null; a null entry matches no watched
    // object.
    const std::pair<QObject*, QRadioButton*> pairs[] = {
        {imgFromFile, optImageFromFile}, {imgFromDB, optImageFromDB}, {imgFromUser, optImageFromUser},
        {optImageFromFile, optImageFromFile}, {optImageFromDB, optImageFromDB}, {optImageFromUser, optImageFromUser},
    };
    for (const auto& [source, button] : pairs) {
        if (watched != source)
            continue;
        // A press on an icon checks its button; a press on the button itself is left to Qt's own
        // handling.
        if (event->type() == QEvent::MouseButtonPress && source != button)
            button->setChecked(true);
        if (event->type() == QEvent::MouseButtonDblClick) {
            button->setChecked(true);
            cmdNext_Click();
            // Consumed, because Next has already been carried out and the widget has nothing left
            // to do with the second click.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}



namespace modDialogs {

bool showAddImageOptionsDialog(int32_t& source, QWidget* owner)
{
    return quietly(false, [&] {
        frmAddImageOptions dialog(owner);
        // Blocks until the dialog closes; the dialog is a local, so its choice has to be read
        // before the block ends.
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        source = dialog.getImageSourceChoice();
        return true;
    });
}

} // namespace modDialogs
