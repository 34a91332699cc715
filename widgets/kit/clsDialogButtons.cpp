/*
 * Makes the buttons of a window and arranges them in a button box, a row or a column, or leaves
 * placing them to the window. The chained settings come first: they are read as each button is
 * made and do not reach buttons made earlier. Every button passes through make(), and the methods
 * for the usual ones add default and click behaviour on top. A finished row or column is then
 * handed out once and belongs to whoever takes it, while the box belongs to the window from the
 * start.
 */
#include "widgets/kit/clsDialogButtons.h"

#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "widgets/kit/modWindowKit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// The box places its buttons by role in the order usual on the platform, not in the order they
// were added. Action ends at the general role below.
QDialogButtonBox::ButtonRole boxRole(clsDialogButtons::Role role)
{
    switch (role) {
    case clsDialogButtons::Role::Accept:
        return QDialogButtonBox::AcceptRole;
    case clsDialogButtons::Role::Reject:
        return QDialogButtonBox::RejectRole;
    case clsDialogButtons::Role::Apply:
        return QDialogButtonBox::ApplyRole;
    case clsDialogButtons::Role::Help:
        return QDialogButtonBox::HelpRole;
    case clsDialogButtons::Role::Action:
        break;
    }
    return QDialogButtonBox::ActionRole;
}

} // namespace

// At most one of box, column and row is created. The box has the window as its parent, but row and
// column have none until they are taken, so this object has to look after them.
clsDialogButtons::clsDialogButtons(QWidget* window, Arrangement arrangement)
    : m_window(window), m_parent(window)
{
    if (arrangement == Arrangement::Box)
        m_box = new QDialogButtonBox(m_window);
    else if (arrangement == Arrangement::Column)
        m_column = new QVBoxLayout;
    else if (arrangement == Arrangement::Row)
        m_row = new QHBoxLayout;
}

clsDialogButtons& clsDialogButtons::translateCaptions(bool translate)
{
    m_translate = translate;
    return *this;
}

clsDialogButtons& clsDialogButtons::plainButtons(bool plain)
{
    m_plain = plain;
    return *this;
}

clsDialogButtons& clsDialogButtons::helpTopic(HelpTopic topic)
{
    m_topic = topic;
    return *this;
}

clsDialogButtons& clsDialogButtons::onLeft(bool left)
{
    m_left = left;
    return *this;
}

// Changes the parent of buttons made from here on; those in a box are not affected, as the box
// creates them itself.
clsDialogButtons& clsDialogButtons::inFrame(QWidget* frame)
{
    m_parent = frame;
    return *this;
}

// When set, cancel, close and help are made without a click connection, and the window has to
// connect them.
clsDialogButtons& clsDialogButtons::windowHandlesButtons(bool handles)
{
    m_windowHandles = handles;
    return *this;
}

// Making order is also the order in a row or column, so apply comes before help. Without a place
// to store it no apply button is made. The parameters hide the methods of the same names, hence
// "this->".
clsDialogButtons& clsDialogButtons::okCancelHelp(QPushButton*& ok, QPushButton*& cancel, QPushButton*& help,
                                                 QPushButton** apply)
{
    ok = this->ok();
    cancel = this->cancel();
    if (apply)
        *apply = this->apply();
    help = this->help();
    return *this;
}

// The line goes to the end of the layout as it is now, so call this before addTo() to have it
// above the buttons.
clsDialogButtons& clsDialogButtons::separateFrom(QBoxLayout* layout, const char* name)
{
    auto* line = new QFrame(m_window);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    return *this;
}

// A layout that was taken has left a null pointer here, and deleting that does nothing. Deleting
// one that was not taken keeps its buttons, which belong to their parent widget.
clsDialogButtons::~clsDialogButtons()
{
    delete m_row;
    delete m_column;
}

QPushButton* clsDialogButtons::make(const char* name, QStringView caption, Role role, bool plain)
{
    const QString text = m_translate ? modL10::getLocalizedString(caption.toString()) : caption.toString();
    QPushButton* button = nullptr;
    if (m_box) {
        button = m_box->addButton(text, boxRole(role));
    } else {
        button = modWindowKit::button(m_parent, name, text);
        if (m_column) {
            m_column->addWidget(button);
        } else if (m_row) {
            // The stretch comes before the first button and pushes the others to the right. Left
            // buttons go in front of it in making order: A left, B right, C left gives A, C,
            // stretch, B.
            if (m_row->isEmpty())
                m_row->addStretch();
            if (m_left)
                m_row->insertWidget(m_leftCount++, button);
            else
                m_row->addWidget(button);
        }
    }
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog an auto-default button becomes the default while it has the focus, and Enter
    // would press it; a plain button leaves Enter to the real default.
    if (plain)
        button->setAutoDefault(false);
    return button;
}

// Does not follow plainButtons(), since this is the button Enter should press. No click is
// connected here either; accepting is left to the window.
QPushButton* clsDialogButtons::ok(QStringView caption, const char* name)
{
    QPushButton* button = make(name, caption, Role::Accept, false);
    button->setDefault(true);
    return button;
}

QPushButton* clsDialogButtons::cancel(QStringView caption, const char* name)
{
    QPushButton* button = make(name, caption, Role::Reject, m_plain);
    // Only a QDialog has reject(), so in any other kind of window the button stays unconnected.
    if (auto* dialog = qobject_cast<QDialog*>(m_window); dialog && !m_windowHandles)
        QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

QPushButton* clsDialogButtons::apply(QStringView caption) { return make("cmdApply", caption, Role::Apply, m_plain); }

QPushButton* clsDialogButtons::help(QStringView caption)
{
    QPushButton* button = make("cmdHelp", caption, Role::Help, m_plain);
    if (!m_windowHandles) {
        // Window and topic are copied because the click comes later, when this object may be gone.
        // The window is also the connection's context, so the connection ends with it.
        QWidget* window = m_window;
        const HelpTopic topic = m_topic;
        QObject::connect(button, &QPushButton::clicked, window, [window, topic] { showHelp(window, topic); });
    }
    return button;
}

QPushButton* clsDialogButtons::close(QStringView caption)
{
    QPushButton* button = make("cmdClose", caption, Role::Reject, m_plain);
    if (auto* dialog = qobject_cast<QDialog*>(m_window); dialog && !m_windowHandles)
        QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    return button;
}

// The button comes back without a connection, whatever its role.
QPushButton* clsDialogButtons::add(const char* name, QStringView caption, Role role)
{
    return make(name, caption, role, m_plain);
}

QHBoxLayout* clsDialogButtons::row()
{
    // Tab order follows the making order, which differs from the order on screen only once a
    // button was put on the left.
    if (m_row && m_leftCount > 0)
        tabAlong(m_row);
    return std::exchange(m_row, nullptr);
}

QHBoxLayout* clsDialogButtons::row(std::initializer_list<QWidget*> atLeft)
{
    if (!m_row)
        return nullptr;
    // These widgets go in front of everything, left buttons and stretch included, in the order
    // given.
    int at = 0;
    for (QWidget* widget : atLeft)
        m_row->insertWidget(at++, widget);
    tabAlong(m_row);
    return std::exchange(m_row, nullptr);
}

// Makes Tab go through a line from left to right. Stretches and widgets that Tab does not reach
// are passed over.
void clsDialogButtons::tabAlong(QBoxLayout* line)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < line->count(); ++i)
        if (QWidget* widget = line->itemAt(i)->widget(); widget && (widget->focusPolicy() & Qt::TabFocus))
            widgets << widget;
    if (widgets.size() < 2)
        return;
    // The one of them Tab reaches last from the window's first control
    // marks the place; each is then put after the one left of it.
    QWidget* window = widgets.first()->window();
    QWidget* last = nullptr;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (widgets.contains(w))
            last = w;
    if (!last)
        return;
    // Example: the line is A, B, C and the chain X, B, C, A, Y. The last reached is A; B is put
    // after A and C after B, giving X, A, B, C, Y.
    QWidget* previous = last;
    for (QWidget* widget : widgets) {
        // Equal only when the leftmost widget is itself the last reached; it then stays where it
        // is.
        if (widget != previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QDialogButtonBox* clsDialogButtons::box() { return m_box; }

QVBoxLayout* clsDialogButtons::column()
{
    // The stretch below the last button keeps the buttons together at the top.
    if (m_column)
        m_column->addStretch();
    return std::exchange(m_column, nullptr);
}

// Needs the Row arrangement with its row not yet taken. The buttons move from the window into the
// new widget, which then also owns the layout.
QWidget* clsDialogButtons::frame(const char* name)
{
    auto* frame = new QWidget(m_window);
    frame->setObjectName(QString::fromLatin1(name));
    QHBoxLayout* buttons = row();
    buttons->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < buttons->count(); ++i) {
        if (QWidget* button = buttons->itemAt(i)->widget())
            button->setParent(frame);
    }
    frame->setLayout(buttons);
    return frame;
}

// Row and column go through their own methods, so tab order and closing stretch are seen to before
// they are handed over. Without an arrangement, or once the row or column was taken, nothing is
// added.
void clsDialogButtons::addTo(QBoxLayout* layout)
{
    if (m_box)
        layout->addWidget(m_box);
    else if (m_row)
        layout->addLayout(row());
    else if (m_column)
        layout->addLayout(column());
}

void clsDialogButtons::showHelp(const QWidget* window, HelpTopic topic)
{
    // The topic is looked up at the click, so a context property set after the button was made
    // still counts. A window without the property gives 0.
    modHelp::showHelpTopic(topic == HelpTopic::ContextProperty
                               ? window->property(modL10::kHelpContextProperty).toInt()
                               : modHelp::getHelpContextIDForForm(window));
}
