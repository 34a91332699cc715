/*
 * Keeps two checkable buttons in step with m_view, so that the one for the current view is pressed
 * and the other is not. Clicks go through choose, which may raise recordViewChanged;
 * initializeView sets the view silently.
 */
#include "records/forms/jDBView.h"

#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace {

QToolButton* viewButton(QWidget* parent, const char* name, const char* icon, const char* tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(modL10::tr(QString::fromUtf8(tip)));
    b->setAccessibleName(b->toolTip());
    b->setCheckable(true);
    b->setAutoRaise(true);
    // Reached with Tab and pressed with Space like any button.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

jDBView::jDBView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBView1"));
    cmdSingleView = viewButton(this, "SINGLEVIEW", "x-office-document", "Single Record View");
    cmdSpreadsheetView = viewButton(this, "SPREADSHEETVIEW", "x-office-spreadsheet", "Spreadsheet View");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cmdSingleView);
    layout->addWidget(cmdSpreadsheetView);
    connect(cmdSingleView, &QToolButton::clicked, this, [this] { choose(SingleView); });
    connect(cmdSpreadsheetView, &QToolButton::clicked, this, [this] { choose(SpreadsheetView); });
    refreshViewButtons();
}

void jDBView::initializeView(int32_t recordView)
{
    // Brings every value to one of the two views: 0 stays 0, and 7 or -1 becomes 1.
    m_view = recordView != SingleView ? SpreadsheetView : SingleView;
    refreshViewButtons();
}

// A checkable button has already toggled itself when clicked arrives, so the buttons are set again
// even if the view is the same.
void jDBView::choose(int32_t recordView)
{
    const bool changed = recordView != m_view;
    m_view = recordView;
    // A click on the pressed button leaves it pressed.
    refreshViewButtons();
    if (changed)
        emit recordViewChanged(m_view);
}

// setChecked does not emit clicked, so this never leads back into choose.
void jDBView::refreshViewButtons()
{
    cmdSingleView->setChecked(m_view == SingleView);
    cmdSpreadsheetView->setChecked(m_view == SpreadsheetView);
}
