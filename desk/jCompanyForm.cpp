/*
 * Builds the panel shown while no company is open: links for opening or creating a company file on
 * the left, the steps for setting one up on the right. The constructor makes all the widgets, but
 * the links do nothing until initializeControl hands over the host. A click then passes that host
 * to modCompanyForm, which does the opening or creating. refreshUI renews the path of the last
 * used file and can be called again at any time after construction.
 */
#include "desk/jCompanyForm.h"

#include "shell/help/modHelp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyForm.h"
#include "widgets/controls/jHyperLabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kGettingStartedGuide = 3;

// The size follows the panel's font instead of being fixed: a 10 point font gives a 12 point
// heading.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    label->setFont(f);
    return label;
}

QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

jHyperLabel* link(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new jHyperLabel(parent);
    l->setObjectName(name);
    l->setKvqText(text);
    return l;
}

} // namespace

jCompanyForm::jCompanyForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("jCompanyForm1"));
    auto* outer = new QGridLayout(this);
    fraBorder = new QFrame(this);
    fraBorder->setObjectName(QStringLiteral("fraBorder"));
    fraBorder->setFrameShape(QFrame::Box);
    fraBorder->setMaximumWidth(900);
    // The notes wrap: the frame's height follows its width, so a language
    // with longer texts gets the lines it needs.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    fraBorder->setSizePolicy(policy);
    outer->addWidget(fraBorder, 1, 1);
    // Rows and columns 0 and 2 hold nothing and share the spare room equally, which keeps the
    // frame in the middle of the window.
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    // The white content inside the border frame.
    auto* border = new QVBoxLayout(fraBorder);
    // One pixel on each side, so that the content does not cover the frame's line.
    border->setContentsMargins(1, 1, 1, 1);
    auto* fraContent = new QWidget(fraBorder);
    fraContent->setObjectName(QStringLiteral("fraContent"));
    border->addWidget(fraContent);
    auto* grid = new QGridLayout(fraContent);
    grid->setHorizontalSpacing(40);
    // Wrapped texts would let the columns shrink to a few words a line.
    grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 30);
    // Measured in characters, so the columns grow with the font. With an average width of 7 pixels
    // they are at least 210 and 315 pixels wide.
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 45);
    // One block of the panel: a frame of its own holding its widgets.
    const auto block = [fraContent](const char* name, std::initializer_list<QWidget*> widgets) {
        auto* frame = new QWidget(fraContent);
        frame->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets) {
            // The widgets are created under fraContent and move to the block's frame here, so
            // showing or hiding the frame acts on the whole block.
            w->setParent(frame);
            layout->addWidget(w);
        }
        return frame;
    };
    // Returns the label it was given, so that a label can be made, named and put into a block in
    // one expression.
    const auto named = [](QLabel* label, const char* name) {
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    // Row 0 of the grid holds the two headings and row 1 the two columns below them, so both
    // columns start at the same height.
    grid->addWidget(block("fraQuickLinks", {named(heading(QStringLiteral("Quick Links"), fraContent), "lblQuickLinks")}),
                    0, 0);
    grid->addWidget(block("fraConfigureCompany",
                          {named(heading(QStringLiteral("Steps to Configure a Company"), fraContent),
                                 "lblConfigureCompany")}),
                    0, 1);

    auto* left = new QVBoxLayout;
    jhl_last = link(QStringLiteral("jhl_last"), QStringLiteral("Continue Last Session"), fraContent);
    txtLast = new QPlainTextEdit(fraContent);
    txtLast->setObjectName(QStringLiteral("txtLast"));
    txtLast->setReadOnly(true);
    txtLast->setMaximumHeight(60);
    // What the box says until the panel is given its host and the path.
    txtLast->setPlainText(modL10::getLocalizedString(QStringLiteral("Re-open the last used company file.")) + u'\n');
    // refreshUI later puts a file path here, which must not be translated. The box as a whole is
    // therefore left out, and the note above is translated by hand.
    modL10::setDoNotTranslate(txtLast);
    jhl_open = link(QStringLiteral("jhl_open"), QStringLiteral("Open a Company File"), fraContent);
    jhl_sample = link(QStringLiteral("jhl_sample"), QStringLiteral("Open a Pre-Configured Company File"), fraContent);
    jhl_create = link(QStringLiteral("jhl_create"), QStringLiteral("Create a New Company File"), fraContent);
    left->addWidget(block("fraLast", {jhl_last, txtLast}));
    left->addSpacing(12);
    left->addWidget(
        block("fraOpen", {jhl_open, named(note(QStringLiteral("Browse to open a company file."), fraContent), "lblOpen")}));
    left->addSpacing(12);
    left->addWidget(block("fraSample", {jhl_sample, named(note(QStringLiteral("Open a pre-configured company file and "
                                                                            "modify the settings to match your "
                                                                            "requirements."),
                                                             fraContent),
                                                        "lblSample")}));
    left->addSpacing(12);
    left->addWidget(block("fraCreate", {jhl_create, named(note(QStringLiteral("Create a new company file and configure "
                                                                            "the settings to match your requirements."),
                                                             fraContent),
                                                        "lblCreateNotes")}));
    // Takes the height left over, so the blocks stay together at the top when the right column is
    // the taller one.
    left->addStretch(1);
    grid->addLayout(left, 1, 0);

    auto* right = new QVBoxLayout;
    // One row for each step, in the order shown. The numbers are part of the titles, so a step
    // that is added or moved means renumbering the others by hand.
    const struct {
        const char* frame;
        const char* titleName;
        const char* title;
        const char* textName;
        const char* text;
    } steps[] = {
        {"fraOpenCompany", "lblOpenCompanyFile", "1. Open a Company File", "Label2",
         "First, open a company file or create a new company file by clicking on one of the links to the left."},
        {"fraSetup", "lblSetupTitle", "2. Configure the Company Settings", "lblSetup",
         "Once the company file is open, click on the Admin menu and select Company Setup. From this dialog, you "
         "may define cardholder groups, locations, access rules and other related settings."},
        {"fraLocal", "lblLocalTitle", "3. Configure the Local Settings", "lblLocal",
         "Click on the Admin menu and select Local Settings to configure preferences for this location such as the "
         "scan screen layout, the way cardholders check in and out and more."},
        {"fraAccounts", "lblAccountsTitle", "4. Manage Users and Groups", "lblAccounts",
         "Click on the Admin menu and select User Accounts to configure user and group accounts."},
    };
    // Each step becomes a block with a bold title over a wrapped note. The title keeps the normal
    // size, unlike the two headings.
    for (const auto& step : steps) {
        auto* title = named(new QLabel(QString::fromUtf8(step.title), fraContent), step.titleName);
        title->setWordWrap(true);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        QWidget* frame = block(step.frame, {title, named(note(QString::fromUtf8(step.text), fraContent), step.textName)});
        // Only this frame is kept in a member, because refreshUI shows it. The name must match the
        // one in the table: if just one of them is changed, fraAccounts is never set here and
        // refreshUI uses it without a test.
        if (qstrcmp(step.frame, "fraAccounts") == 0)
            fraAccounts = frame;
        right->addWidget(frame);
        right->addSpacing(8);
    }
    // Pushes the help button to the bottom of the column, away from the steps.
    right->addStretch(1);
    cmdHelp = new QPushButton(QStringLiteral("Getting Started Guide"), fraContent);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    right->addWidget(cmdHelp, 0, Qt::AlignRight);
    grid->addLayout(right, 1, 1);

    connect(jhl_last, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_last_Click);
    connect(jhl_open, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_open_Click);
    connect(jhl_sample, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_sample_Click);
    connect(jhl_create, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_create_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &jCompanyForm::cmdHelp_Click);
}

// The host is kept as a plain pointer and not owned, so it has to live as long as the links can be
// clicked. With nullptr the links do nothing.
void jCompanyForm::initializeControl(infCompanyForm* host)
{
    m_host = host;
    refreshUI();
}

void jCompanyForm::refreshUI()
{
    // Read again at each refresh, since another company file may have been used in the meantime.
    // This replaces the note from the constructor.
    txtLast->setPlainText(modFilePathsCommon::getAdminDBPath());
    fraAccounts->show();
}

void jCompanyForm::jhl_last_Click()
{
    // The two flags tell the three open links apart: the first asks for the pre-configured file,
    // the second for the last used one. Here it is the last used one.
    if (m_host)
        modCompanyForm::openCompany(*m_host, false, true);
}

void jCompanyForm::jhl_open_Click()
{
    // Neither flag is set, so the user browses for the file.
    if (m_host)
        modCompanyForm::openCompany(*m_host, false, false);
}

void jCompanyForm::jhl_sample_Click()
{
    // Only the first flag is set, for the pre-configured file.
    if (m_host)
        modCompanyForm::openCompany(*m_host, true, false);
}

void jCompanyForm::jhl_create_Click()
{
    if (m_host)
        modCompanyForm::createCompany(*m_host);
}

// Needs no host, so unlike the links it also works before initializeControl.
void jCompanyForm::cmdHelp_Click() { modHelp::showHelpTopic(kGettingStartedGuide); }
