/*
 * Builds the start panel, with links for opening or creating a company file on the left and the
 * set-up steps on the right. The constructor lays everything out and connects the clicks, but the
 * links do nothing until initializeControl supplies the host. From then on each link's slot passes
 * that host to modCompanyForm, which does the opening or creating. The help button works without a
 * host.
 */
#include "windows/desk/jCompanyForm.h"

#include "shell/help/modHelp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyForm.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The topic number cmdHelp_Click passes to showHelpTopic; it has to match the help system's
// numbering.
constexpr int32_t kGettingStartedGuide = 3;

// Bold and a fifth larger than the label's normal font, so 10 points become 12. Working from the
// label's own font keeps the heading in proportion when the application font changes.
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

// Returns the label it was given, so that a label can be created, named and added to a layout in
// one expression.
QLabel* named(QLabel* label, const char* name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Only creates and names the link; the constructor connects its click once all four exist.
jHyperLabel* link(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new jHyperLabel(parent);
    l->setObjectName(name);
    l->setKvqText(text);
    return l;
}

} // namespace

// The panel can be built before there is a host, since nothing here uses one.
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
    // The frame sits in the middle cell of a three by three grid. The empty rows and columns
    // around it take the stretch, which keeps it centred once the panel is wider than the frame's
    // 900 pixel limit.
    outer->addWidget(fraBorder, 1, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto* grid = new QGridLayout(fraBorder);
    grid->setHorizontalSpacing(40);
    // Wrapped texts would let the columns shrink to a few words a line.
    grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 30);
    // Measured in characters, so the widths follow the font: at an average of 7 pixels the columns
    // get at least 210 and 315.
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 45);
    grid->addWidget(named(heading(QStringLiteral("Quick Links"), fraBorder), "lblQuickLinks"), 0, 0);
    grid->addWidget(named(heading(QStringLiteral("Steps to Configure a Company"), fraBorder), "lblConfigureCompany"), 0, 1);

    auto* left = new QVBoxLayout;
    jhl_last = link(QStringLiteral("jhl_last"), QStringLiteral("Continue Last Session"), fraBorder);
    txtLast = new QPlainTextEdit(fraBorder);
    txtLast->setObjectName(QStringLiteral("txtLast"));
    txtLast->setReadOnly(true);
    // Keeps the box to a few lines; a plain text edit would otherwise take much of the column's
    // height.
    txtLast->setMaximumHeight(60);
    // What the box says until the panel is given its host and the path.
    txtLast->setPlainText(modL10::getLocalizedString(QStringLiteral("Re-open the last used company file.")) + u'\n');
    // The box's text is already localized above and is later replaced by a file path, so
    // translating the form must leave it alone.
    modL10::setDoNotTranslate(txtLast);
    jhl_open = link(QStringLiteral("jhl_open"), QStringLiteral("Open a Company File"), fraBorder);
    jhl_sample = link(QStringLiteral("jhl_sample"), QStringLiteral("Open a Pre-Configured Company File"), fraBorder);
    jhl_create = link(QStringLiteral("jhl_create"), QStringLiteral("Create a New Company File"), fraBorder);
    left->addWidget(jhl_last);
    left->addWidget(txtLast);
    left->addSpacing(12);
    left->addWidget(jhl_open);
    left->addWidget(named(note(QStringLiteral("Browse to open a company file."), fraBorder), "lblOpen"));
    left->addSpacing(12);
    left->addWidget(jhl_sample);
    left->addWidget(named(note(QStringLiteral("Open a pre-configured company file and modify the settings to match "
                                              "your requirements."),
                               fraBorder),
                          "lblSample"));
    left->addSpacing(12);
    left->addWidget(jhl_create);
    left->addWidget(named(note(QStringLiteral("Create a new company file and configure the settings to match your "
                                              "requirements."),
                               fraBorder),
                          "lblCreateNotes"));
    // Takes up the spare height below the links, so they stay together at the top when the steps
    // column is taller.
    left->addStretch(1);
    grid->addLayout(left, 1, 0);

    auto* right = new QVBoxLayout;
    // One entry per step: object name and text of the title, then object name and text of the
    // note. The loop below adds them in this order, and the numbers are part of the titles, so
    // inserting a step means renumbering the later ones.
    const struct {
        const char* titleName;
        const char* title;
        const char* textName;
        const char* text;
    } steps[] = {
        {"lblOpenCompanyFile", "1. Open a Company File", "Label2",
         "First, open a company file or create a new company file by clicking on one of the links to the left."},
        {"lblSetupTitle", "2. Configure the Company Settings", "lblSetup",
         "Once the company file is open, click on the Admin menu and select Company Setup. From this dialog, you "
         "may define cardholder groups, locations, access rules and other related settings."},
        {"lblLocalTitle", "3. Configure the Local Settings", "lblLocal",
         "Click on the Admin menu and select Local Settings to configure preferences for this location such as the "
         "scan screen layout, the way cardholders check in and out and more."},
        {"lblAccountsTitle", "4. Manage Users and Groups", "lblAccounts",
         "Click on the Admin menu and select User Accounts to configure user and group accounts."},
    };
    for (const auto& step : steps) {
        // The title is a plain label made bold at normal size, which sets it below the larger
        // column headings.
        auto* title = named(new QLabel(QString::fromUtf8(step.title), fraBorder), step.titleName);
        title->setWordWrap(true);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        right->addWidget(title);
        right->addWidget(named(note(QString::fromUtf8(step.text), fraBorder), step.textName));
        right->addSpacing(8);
    }
    right->addStretch(1);
    // Help opens the getting started guide (the form's own handler).
    cmdHelp = clsDialogButtons(this, clsDialogButtons::Arrangement::Placed)
                  .inFrame(fraBorder)
                  .windowHandlesButtons()
                  .help(u"Getting Started Guide");
    right->addWidget(cmdHelp, 0, Qt::AlignRight);
    grid->addLayout(right, 1, 1);

    connect(jhl_last, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_last_Click);
    connect(jhl_open, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_open_Click);
    connect(jhl_sample, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_sample_Click);
    connect(jhl_create, &jHyperLabel::labelClicked, this, &jCompanyForm::jhl_create_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &jCompanyForm::cmdHelp_Click);
}

// The host is kept as a plain pointer and not deleted here, so it must outlive the panel or be
// replaced by another call. Passing null turns the links off again.
void jCompanyForm::initializeControl(infCompanyForm* host)
{
    m_host = host;
    refreshUI();
}

// Replaces the whole text of the box, including the constructor's first message. Call it again
// when the path may have changed, as the panel does not watch for that.
void jCompanyForm::refreshUI()
{
    txtLast->setPlainText(modFilePathsCommon::getAdminDBPath());
}

void jCompanyForm::jhl_last_Click()
{
    // The two flags tell the three opening links apart: here only the second is true, for the
    // sample only the first, and for browsing neither.
    if (m_host)
        modCompanyForm::openCompany(*m_host, false, true);
}

void jCompanyForm::jhl_open_Click()
{
    if (m_host)
        modCompanyForm::openCompany(*m_host, false, false);
}

// The links take the width of their texts as they are first laid out, after
// the frame's place in the panel was measured with their old widths: a long
// link (Dutch "Een vooraf geconfigureerd bedrijfsbestand openen") ran into
// the steps beside it. Once they have, the frame is measured again.
void jCompanyForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A zero timer runs once control is back in the event loop, after the pending show handling.
    // Having the panel as context drops the call if the panel is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Marks the frame's old measurements as outdated; activate() then redoes the panel's
        // layout at once instead of at a later layout request.
        fraBorder->updateGeometry();
        if (layout())
            layout()->activate();
    });
}

void jCompanyForm::jhl_sample_Click()
{
    if (m_host)
        modCompanyForm::openCompany(*m_host, true, false);
}

void jCompanyForm::jhl_create_Click()
{
    // Creating takes no flags and has its own function, but needs the host just as opening does.
    if (m_host)
        modCompanyForm::createCompany(*m_host);
}

void jCompanyForm::cmdHelp_Click() { modHelp::showHelpTopic(kGettingStartedGuide); }
