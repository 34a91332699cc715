#include "widgets/controls/jFontSize.h"

#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString defaultToolTip()
{
    return modL10::getLocalizedString(modControls::key::selectFontSize.toString());
}

constexpr int32_t kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int32_t kSmallest = 1;
constexpr int32_t kLargest = 720;

int64_t readSize(const QString& text)
{
    const double v = rt::roundHalfEven(rt::val(text));
    return rt::toInt32(v).value_or(0);
}

} // namespace

jFontSize::jFontSize(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    cboFontSize = new QComboBox(this);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    cboFontSize->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cboFontSize->setEditable(true);
    cboFontSize->setInsertPolicy(QComboBox::NoInsert);
    // A typed size stays as typed: 7 is not completed to the listed 72.
    cboFontSize->setCompleter(nullptr);
    for (int32_t size : kSizes)
        cboFontSize->addItem(QString::number(size));
    // Room for the three digits of the largest size, not only for the
    // listed sizes of two.
    cboFontSize->setMinimumContentsLength(QString::number(kLargest).size());
    cboFontSize->setToolTip(defaultToolTip());
    // The keys reach the box, which hands them to its line itself (no
    // filter of the line sees them); a test may type into the line.
    cboFontSize->installEventFilter(this);
    cboFontSize->lineEdit()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboFontSize);
    setFocusProxy(cboFontSize);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(cboFontSize->focusPolicy());
    m_applied = getFontSize();
    connect(cboFontSize, &QComboBox::activated, this, [this] {
        if (!m_queue->areEventsLocked())
            commit();
    });
}

jFontSize::~jFontSize() = default;

QString jFontSize::normalizeFontSizeText(int64_t size)
{
    return QString::number(std::clamp<int64_t>(size, kSmallest, kLargest));
}

void jFontSize::setFontSize(int32_t size)
{
    clsEventLock lock(m_queue);
    cboFontSize->setEditText(normalizeFontSizeText(size));
    m_applied = getFontSize();
}

int32_t jFontSize::getFontSize() const
{
    return normalizeFontSizeText(readSize(cboFontSize->currentText())).toInt();
}

void jFontSize::commit()
{
    if (cboFontSize->currentText().trimmed().isEmpty()) {
        setFontSize(m_applied);
        return;
    }
    const int32_t size = getFontSize();
    {
        clsEventLock lock(m_queue);
        const QString text = normalizeFontSizeText(size);
        if (cboFontSize->currentText() != text)
            cboFontSize->setEditText(text);
    }
    // Committing the same size again (focus passing through) applies nothing.
    if (size == m_applied)
        return;
    m_applied = size;
    emit fontSizeChanged(size);
}

void jFontSize::stepToListedSize(bool up)
{
    const int target = modBasicControls::nextListedEntry(cboFontSize, getFontSize(), up,
                                                         [](const QString& text) { return text.toInt(); });
    if (target < 0)
        return;
    {
        clsEventLock lock(m_queue);
        cboFontSize->setCurrentIndex(target);
        cboFontSize->setEditText(cboFontSize->itemText(target));
    }
    commit();
    cboFontSize->lineEdit()->selectAll();
}

bool jFontSize::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == cboFontSize || watched == cboFontSize->lineEdit()) && !m_queue->areEventsLocked()) {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            commit();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The typed size is taken, and Enter goes on: a dialog's default
            // button, the designer's design.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                commit();
            // The box's own stepping starts from the last entry picked,
            // not from the size shown (set by the host or typed).
            // Page Up and Page Down step one entry there too.
            if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) &&
                !(static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)) {
                stepToListedSize(key == Qt::Key_Up || key == Qt::Key_PageUp);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jFontSize::readProperties(const QVariantMap& bag)
{
    modPropertyBag::readBoxProperties(bag, cboFontSize, defaultToolTip());
}

void jFontSize::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::writeBoxProperties(bag, cboFontSize, defaultToolTip());
}
