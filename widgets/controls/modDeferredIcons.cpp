#include "widgets/controls/modDeferredIcons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>

#include <memory>

namespace modDeferredIcons {
namespace {

// The maker's picture, made the first time it is asked for anything; the
// copies of an icon share it.
class DeferredEngine : public QIconEngine {
public:
    struct Made {
        std::function<QIcon()> make;
        QIcon icon;
        bool done = false;
    };
    explicit DeferredEngine(std::shared_ptr<Made> made) : m_made(std::move(made)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A button measures itself by whether it has a picture: the maker
    // gives one, so it is not made for that.
    bool isNull() override { return m_made->done && m_made->icon.isNull(); }
    QString key() const override { return QStringLiteral("quillory-deferred"); }
    QIconEngine* clone() const override { return new DeferredEngine(m_made); }

private:
    QIcon& icon()
    {
        if (!m_made->done) {
            m_made->done = true;
            m_made->icon = m_made->make();
            m_made->make = nullptr;
        }
        return m_made->icon;
    }

    std::shared_ptr<Made> m_made;
};

class DeferringStyle : public QProxyStyle {
public:
    explicit DeferringStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        // As the style itself reads the direction.
        const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const int vertical = which == SP_ToolBarVerticalExtensionButton;
        // One picture for every bar, made when the first is drawn (asking
        // whether it is null would make it).
        QIcon& kept = m_kept[vertical][rtl];
        if (!m_made[vertical][rtl]) {
            const QStyle* base = baseStyle();
            kept = deferred([base, which, rtl] {
                QStyleOption asked;
                asked.direction = rtl ? Qt::RightToLeft : Qt::LeftToRight;
                return base->standardIcon(which, &asked);
            });
            m_made[vertical][rtl] = true;
        }
        return kept;
    }

    // A password box shows one "*" for each character typed, whatever
    // character the style itself would mask with; see also the dialogs'
    // standard buttons below.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        // A message's Ok, Yes and No show their words alone, as every other
        // button of the programs does, whatever pictures the desktop's theme
        // would put on a dialog's standard buttons.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    // A window shows which control has the focus from its opening: the
    // style draws the focus frame of a box, check box or button only in a
    // window where the focus has moved by a key, and a window's showing
    // forgets that, so the control a dialog opens on showed none until Tab
    // was pressed once. Each window is marked again as it is shown.
    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (widget->isWindow())
            widget->installEventFilter(this);
        drawUnkernedIfItShowsAnAccessKey(widget);
    }
    void unpolish(QWidget* widget) override
    {
        if (widget->isWindow())
            widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // A heading's sort arrow points up over a list in ascending order and
    // down over one in descending order. The header hands the style an
    // ascending order as "sort down", which the base style draws pointing
    // down on this platform, so a list of 100 down to 1 showed an arrow
    // pointing up.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* header = element == PE_IndicatorHeaderArrow ? qstyleoption_cast<const QStyleOptionHeader*>(option)
                                                                 : nullptr;
        if (!header || header->sortIndicator == QStyleOptionHeader::None) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionHeader turned(*header);
        turned.sortIndicator = header->sortIndicator == QStyleOptionHeader::SortDown ? QStyleOptionHeader::SortUp
                                                                                    : QStyleOptionHeader::SortDown;
        QProxyStyle::drawPrimitive(element, &turned, painter, widget);
    }

    // A list or tree shows its focus on its current row; an empty one has
    // none, so its whole frame is drawn dotted in the text's colour, as a
    // focused row's frame is (clsFocusFramedRows), while it has the focus.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_ShapedFrame || !(option->state & State_HasFocus) ||
            !(option->state & State_KeyboardFocusChange))
            return;
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (!view || (view->model() && view->model()->rowCount(view->rootIndex()) > 0))
            return;
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    static bool hasAccessKey(const QString& text)
    {
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            if (text[i] == QLatin1Char('&')) {
                if (text[i + 1] != QLatin1Char('&'))
                    return true;
                ++i;
            }
        return false;
    }

    // A caption's access key is drawn underlined, which lays the letter
    // out apart from the letters around it: the pieces are not kerned
    // together, so the caption is drawn wider than its control measured it
    // whole, and its last letter is cut ("To" read "Tc"). A label, button
    // or frame showing an access key has its text without kerning, so
    // measured and drawn widths agree; every other text keeps its kerning.
    void drawUnkernedIfItShowsAnAccessKey(QWidget* widget) const
    {
        bool showsKey = false;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                return;
            // A label with a buddy is there to show its buddy's access key,
            // also in a caption it is given once it is shown.
            showsKey = label->buddy() || hasAccessKey(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            showsKey = hasAccessKey(button->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            showsKey = hasAccessKey(frame->title());
        if (!showsKey || !widget->font().kerning() ||
            !proxy()->styleHint(SH_UnderlineShortcut, nullptr, widget))
            return;
        // Only the kerning is set on the control: the rest of its font
        // still follows its window's.
        QFont unkerned = widget->testAttribute(Qt::WA_SetFont) ? widget->font() : QFont();
        unkerned.setKerning(false);
        widget->setFont(unkerned);
    }

    mutable QIcon m_kept[2][2];
    mutable bool m_made[2][2] = {};
};

} // namespace

QIcon deferred(std::function<QIcon()> make)
{
    auto made = std::make_shared<DeferredEngine::Made>();
    made->make = std::move(make);
    return QIcon(new DeferredEngine(std::move(made)));
}

QStyle* wrapStyle(QStyle* base) { return new DeferringStyle(base); }

void installStyle()
{
    if (!qApp || dynamic_cast<DeferringStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(wrapStyle(QApplication::style()));
}

} // namespace modDeferredIcons
