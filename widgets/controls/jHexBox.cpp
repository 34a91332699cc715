/*
 * Keeps a line edit and the last accepted colour text, m_accepted, in step. Edits arrive through
 * textChanged and are parsed into a colour, which replaces m_accepted, or refused by putting
 * m_accepted back. The box may show a half-typed entry until editing ends, when normalize writes
 * out the full form. The control's own rewrites hold an event lock on m_queue, which keeps the
 * change handler from taking them as the user's.
 */
#include "widgets/controls/jHexBox.h"

#include "core/collections/clsEventLock.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// ASCII only: digits of other scripts, which QChar::isDigit would accept, are refused.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
        (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

jHexBox::jHexBox(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    txtHexRGB = new QLineEdit(m_accepted, this);
    txtHexRGB->setObjectName(QStringLiteral("txtHexRGB"));
    txtHexRGB->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    // Room for "#" and six digits; seven digits without "#" also fit, and parsing drops the last.
    txtHexRGB->setMaxLength(7);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHexRGB);
    setFocusProxy(txtHexRGB);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(txtHexRGB->focusPolicy());
    txtHexRGB->installEventFilter(this);
    connect(txtHexRGB, &QLineEdit::textChanged, this, &jHexBox::txtHexRGB_Change);
    connect(txtHexRGB, &QLineEdit::editingFinished, this, &jHexBox::normalize);
}

jHexBox::~jHexBox()
{
    // Destroyed with the focus, the box would report its focus-out into
    // this half-destroyed control (see jSpinText).
    txtHexRGB->removeEventFilter(this);
    txtHexRGB->disconnect(this);
}

std::optional<int32_t> jHexBox::parseHexColor(const QString& text)
{
    // Every "#" goes, and of a longer entry the first six characters count
    // (FF0000FF is red).
    QString digits = text.trimmed();
    digits.remove(QLatin1Char('#'));
    digits.truncate(6);
    for (QChar c : digits) {
        if (!isHexDigit(c))
            return std::nullopt;
    }
    // "#f" becomes "f00000", which gives 0x0000F0, a dark red. Empty text passes the digit check
    // too and becomes black.
    digits = digits.leftJustified(6, QLatin1Char('0'));
    const int32_t red = digits.mid(0, 2).toInt(nullptr, 16);
    const int32_t green = digits.mid(2, 2).toInt(nullptr, 16);
    const int32_t blue = digits.mid(4, 2).toInt(nullptr, 16);
    return red | (green << 8) | (blue << 16);
}

QString jHexBox::formatHexColor(int32_t color)
{
    // Masking each byte drops bits above the low 24, so 0x0000F0 gives "#F00000".
    const auto pair = [](int32_t v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    return QLatin1Char('#') + pair(color) + pair(color >> 8) + pair(color >> 16);
}

void jHexBox::setColor(int32_t color)
{
    clsEventLock lock(m_queue);
    m_accepted = formatHexColor(color);
    if (txtHexRGB->text() != m_accepted)
        txtHexRGB->setText(m_accepted);
}

int32_t jHexBox::getColor() const
{
    // m_accepted is only ever set from formatHexColor, so it parses and the fallback is not
    // reached.
    return parseHexColor(m_accepted).value_or(0);
}

void jHexBox::setHexColor(const QString& text)
{
    if (const auto color = parseHexColor(QString(text).remove(QLatin1Char('#'))))
        setColor(*color);
}

QString jHexBox::getHexColor() const
{
    return m_accepted.mid(1);
}

void jHexBox::txtHexRGB_Change()
{
    if (m_queue->areEventsLocked())
        return;
    const auto color = parseHexColor(txtHexRGB->text());
    if (!color) {
        // Refused: a pasted word or stray character never becomes a colour.
        clsEventLock lock(m_queue);
        txtHexRGB->setText(m_accepted);
        return;
    }
    const int32_t before = getColor();
    // Only m_accepted takes the padded form; rewriting the box here would disturb the user's
    // typing. Going from "#1" to "#10" leaves the colour at "#100000", so nothing is emitted.
    m_accepted = formatHexColor(*color);
    if (*color != before)
        emit colorChanged(*color);
}

void jHexBox::normalize()
{
    clsEventLock lock(m_queue);
    if (txtHexRGB->text() != m_accepted)
        txtHexRGB->setText(m_accepted);
}

bool jHexBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtHexRGB)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        modBasicControls::selectAllTextBoxText(txtHexRGB);
    if (event->type() == QEvent::FocusOut)
        normalize();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl alone is handled here and goes no further, so the line edit's other Ctrl shortcuts
        // do nothing. Ctrl+V replaces the whole text, and txtHexRGB_Change then judges the result.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier) {
            if (key->key() == Qt::Key_C)
                QGuiApplication::clipboard()->setText(txtHexRGB->text());
            else if (key->key() == Qt::Key_V)
                txtHexRGB->setText(QGuiApplication::clipboard()->text().trimmed());
            else if (key->key() == Qt::Key_A)
                txtHexRGB->selectAll();
            return true;
        }
        const QString text = key->text();
        // Backspace and other control characters are not printable and pass through. Text that
        // arrives without a key press is checked in txtHexRGB_Change.
        if (!text.isEmpty() && text.at(0).isPrint() && !isHexDigit(text.at(0)) && text.at(0) != QLatin1Char('#'))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
