#include "widgets/controls/jFontName.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/modFontNames.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString defaultToolTip()
{
    return modL10::getLocalizedString(modControls::key::selectFontName.toString());
}

} // namespace

jFontName::jFontName(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    cboFontName = new QComboBox(this);
    cboFontName->setObjectName(QStringLiteral("cboFontName"));
    cboFontName->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cboFontName->setEditable(true);
    // The list is shared by every font box: typing must never add to it.
    cboFontName->setInsertPolicy(QComboBox::NoInsert);
    // Measuring thousands of names for the box's width would slow the window.
    cboFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFontName->setMinimumContentsLength(16);
    cboFontName->setToolTip(defaultToolTip());
    {
        clsEventLock lock(m_queue);
        cboFontName->setModel(modFontNames::fontNamesModel());
        cboFontName->setEditText(QString());
    }
    // The keys and the focus reach the box, which hands them to its line
    // itself (no filter of the line sees them); a test may type into the line.
    cboFontName->installEventFilter(this);
    cboFontName->lineEdit()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboFontName);
    setFocusProxy(cboFontName);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(cboFontName->focusPolicy());
    connect(cboFontName, &QComboBox::activated, this, [this] {
        if (m_queue->areEventsLocked())
            return;
        const QString picked = cboFontName->currentText();
        // Leaving the box commits what was typed first, and the box then
        // activates the same name: it is one change, told once.
        if (picked == m_committed)
            return;
        setFontName(picked);
        clsEventLock lock(m_queue);
        emit fontNameChanged(picked);
    });
}

jFontName::~jFontName() = default;

void jFontName::setFontName(const QString& name)
{
    if (m_queue->areEventsLocked())
        return;
    clsEventLock lock(m_queue);
    m_committed = name;
    cboFontName->setEditText(name);
}

void jFontName::commitTyped()
{
    // The focus passing through a box nobody typed in changes nothing, also
    // where the name shown begins a longer installed one.
    if (cboFontName->currentText() == m_committed)
        return;
    const QString found = modFontNames::findInstalledFont(cboFontName->currentText());
    if (!found.isEmpty() && found != m_committed) {
        setFontName(found);
        emit fontNameChanged(found);
        return;
    }
    setFontName(m_committed);
}

bool jFontName::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == cboFontName || watched == cboFontName->lineEdit()) && !m_queue->areEventsLocked()) {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            commitTyped();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitTyped();
                return true;
            }
            if (key == Qt::Key_Escape && cboFontName->currentText() != m_committed) {
                setFontName(m_committed);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jFontName::readProperties(const QVariantMap& bag)
{
    modPropertyBag::readBoxProperties(bag, cboFontName, defaultToolTip());
}

void jFontName::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::writeBoxProperties(bag, cboFontName, defaultToolTip());
}
