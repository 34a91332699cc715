/*
 * Builds the text page: a formatting bar over a composite-text box, with a back colour option
 * below. initializeValues loads a field into the controls and readValues writes them back. In
 * between, the bar's buttons and pickers change the box's selection, and selection changes in the
 * box come back through showSelectionFormat to update the bar. While m_queue is locked, those
 * refreshes, the textChange signal and the back colour check box are muted. The vertical alignment
 * is not applied to the box and is kept in m_verticalAlignment.
 */
#include "designer/panels/jRTF.h"

#include "core/collections/clsEventLock.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/modRTB.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "designer/panels/modPanelDefaults.h"
#include "core/files/modFilePathsCommon.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/modSvgIcons.h"

#include <QKeyEvent>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

jRTF::jRTF(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    using namespace modPanels::key;
    // Held until the constructor returns, so that building and filling the controls neither emits
    // textChange nor refreshes the bar.
    clsEventLock lock(m_queue);
    setObjectName(QStringLiteral("jRTF"));
    tlbFont = new QToolBar(this);
    tlbFont->setObjectName(QStringLiteral("tlbFont"));
    // The icon theme has no pictures for the vertical alignments: ours are
    // used there, since a button left with its text alone would push the
    // rest of the bar out of sight.
    const auto action = [this](const char* icon, QStringView tip, bool checkable) {
        const QString name = QString::fromLatin1(icon);
        const QString own =
            modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/designer/") + name + QStringLiteral(".svg");
        // The file decides for each action: text-valign-top takes text-valign-top.svg from the
        // resources if it exists, and a name without a file falls back to the icon theme.
        const QIcon picture = QFileInfo::exists(own) ? modSvgIcons::icon(own) : QIcon::fromTheme(name);
        QAction* a = tlbFont->addAction(picture, text(tip));
        a->setToolTip(text(tip));
        a->setCheckable(checkable);
        return a;
    };
    actBold = action("format-text-bold", boldTip, true);
    actItalic = action("format-text-italic", italicTip, true);
    actUnderline = action("format-text-underline", underlineTip, true);
    tlbFont->addSeparator();
    actAlignLeft = action("format-justify-left", alignLeftTip, true);
    actAlignCenter = action("format-justify-center", alignCenterTip, true);
    actAlignRight = action("format-justify-right", alignRightTip, true);
    tlbFont->addSeparator();
    actAlignTop = action("text-valign-top", alignTopTip, true);
    actAlignMiddle = action("text-valign-middle", alignMiddleTip, true);
    actAlignBottom = action("text-valign-bottom", alignBottomTip, true);
    // An action group is exclusive by default, so checking one alignment unchecks its neighbours;
    // the two directions need separate groups to stay independent.
    auto* horizontal = new QActionGroup(this);
    for (QAction* a : {actAlignLeft, actAlignCenter, actAlignRight})
        horizontal->addAction(a);
    auto* vertical = new QActionGroup(this);
    for (QAction* a : {actAlignTop, actAlignMiddle, actAlignBottom})
        vertical->addAction(a);
    jForeColorLabel = new jColorLabel(this);
    jForeColorLabel->setObjectName(QStringLiteral("jForeColorLabel"));
    jForeColorLabel->setKvqToolTipText(text(textColorTip));
    tlbFont->addWidget(jForeColorLabel);

    jFontName1 = new jFontName(this);
    jFontName1->setObjectName(QStringLiteral("jFontName1"));
    jFontSize1 = new jFontSize(this);
    jFontSize1->setObjectName(QStringLiteral("jFontSize1"));
    jCompositeText1 = new jCompositeText(this);
    jCompositeText1->setObjectName(QStringLiteral("jCompositeText1"));
    // The composite text leaves its captions to the window's localisation.
    modL10::localizeControls(jCompositeText1->getControls());
    chkBackColor = new QCheckBox(text(backColorCaption), this);
    chkBackColor->setObjectName(QStringLiteral("chkBackColor"));
    jBackColorLabel = new jColorLabel(this);
    jBackColorLabel->setObjectName(QStringLiteral("jBackColorLabel"));
    jBackColorLabel->setKvqToolTipText(text(backColorTip));

    auto* fonts = new QHBoxLayout;
    fonts->addWidget(jFontName1, 1);
    fonts->addWidget(jFontSize1);
    auto* back = new QHBoxLayout;
    back->addWidget(chkBackColor);
    back->addWidget(jBackColorLabel);
    back->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tlbFont);
    layout->addLayout(fonts);
    layout->addWidget(jCompositeText1, 1);
    layout->addLayout(back);

    jRichTextBox* box = jCompositeText1->getRtbBox();
    // Ctrl+B, I, U, L, M and R format the selection as the buttons do.
    box->installEventFilter(this);
    // triggered comes from a click or trigger() and not from setChecked, so showSelectionFormat
    // can update the buttons without formatting the text. The new state is worked out from the
    // selection, since the button has already flipped its own check mark by now.
    connect(actBold, &QAction::triggered, this, [this] { toggle(&rtf::CharFormat::bold, jCompositeText1->getRtbBox()->selFormat().bold); });
    connect(actItalic, &QAction::triggered, this, [this] { toggle(&rtf::CharFormat::italic, jCompositeText1->getRtbBox()->selFormat().italic); });
    connect(actUnderline, &QAction::triggered, this, [this] { toggle(&rtf::CharFormat::underline, jCompositeText1->getRtbBox()->selFormat().underline); });
    connect(actAlignLeft, &QAction::triggered, box, [box] { box->setAlignment(Qt::AlignLeft); });
    connect(actAlignCenter, &QAction::triggered, box, [box] { box->setAlignment(Qt::AlignHCenter); });
    connect(actAlignRight, &QAction::triggered, box, [box] { box->setAlignment(Qt::AlignRight); });
    // Only the number is noted here, 0 for top, 1 for middle and 2 for bottom; the field gets it
    // in readValues.
    connect(actAlignTop, &QAction::triggered, this, [this] { m_verticalAlignment = 0; });
    connect(actAlignMiddle, &QAction::triggered, this, [this] { m_verticalAlignment = 1; });
    connect(actAlignBottom, &QAction::triggered, this, [this] { m_verticalAlignment = 2; });
    // The callback sets one member and leaves the rest of the format as it finds it, so a new font
    // does not touch size or colour; the size and colour pickers work likewise.
    connect(jFontName1, &jFontName::fontNameChanged, this, [this](const QString& name) {
        jCompositeText1->getRtbBox()->applyFormat([&](rtf::CharFormat& f) { f.fontName = name; });
    });
    connect(jFontSize1, &jFontSize::fontSizeChanged, this, [this](int32_t size) {
        jCompositeText1->getRtbBox()->applyFormat([&](rtf::CharFormat& f) { f.points = size; });
    });
    connect(jForeColorLabel, &jColorLabel::colorChanged, this, [this](int32_t color) {
        jCompositeText1->getRtbBox()->applyFormat([&](rtf::CharFormat& f) { f.color = static_cast<rtf::Color>(color); });
    });
    // initializeValues ticks this box before it loads the swatch, so the colour is not applied
    // while locked; it calls applyBackColor itself at the end.
    connect(chkBackColor, &QCheckBox::toggled, this, [this] {
        if (!m_queue->areEventsLocked())
            applyBackColor();
    });
    connect(jBackColorLabel, &jColorLabel::colorChanged, this, &jRTF::applyBackColor);
    connect(jCompositeText1, &jCompositeText::eveSelectionChanged, this, [this] { showSelectionFormat(); });
    connect(jCompositeText1, &jCompositeText::eveTextChanged, this, [this] {
        if (!m_queue->areEventsLocked())
            emit textChange(jCompositeText1->getRtbBox()->text());
    });

    jForeColorLabel->setBackColor(modDefaults::getDefaultPenColor());
    jFontName1->setFontName(modDefaults::getDefaultFontName());
    jFontSize1->setFontSize(modDefaults::getDefaultFontSize());
    setVerticalAlignment(0);
    applyBackColor();
}

void jRTF::applyBackColor()
{
    const bool used = chkBackColor->isChecked();
    jBackColorLabel->setVisible(used);
    jRichTextBox* box = jCompositeText1->getRtbBox();
    QPalette palette = box->palette();
    // The unticked case asks the application for its colour, because the box's own palette may
    // still hold the back colour of an earlier call. Only the Base role is replaced.
    palette.setColor(QPalette::Base,
                     used ? gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(jBackColorLabel->getBackColor()), 0))
                          : QApplication::palette(box).color(QPalette::Base));
    box->setPalette(palette);
}

jRTF::~jRTF() = default;

bool jRTF::eventFilter(QObject* watched, QEvent* event)
{
    // Qt first offers a key as ShortcutOverride; accepting that keeps it from the shortcuts and
    // brings it back as a KeyPress.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || watched != jCompositeText1->getRtbBox())
        return QWidget::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    // Ctrl has to be the only modifier, so Ctrl+Shift+B passes through; the keypad flag is masked
    // out because it tells where a key sits, not what is held down.
    if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return QWidget::eventFilter(watched, event);
    QAction* button = nullptr;
    switch (press->key()) {
    case Qt::Key_B:
        button = actBold;
        break;
    case Qt::Key_I:
        button = actItalic;
        break;
    case Qt::Key_U:
        button = actUnderline;
        break;
    case Qt::Key_L:
        button = actAlignLeft;
        break;
    case Qt::Key_M:
        button = actAlignCenter;
        break;
    case Qt::Key_R:
        button = actAlignRight;
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // The key is the panel's: no shortcut elsewhere takes it, and the box
    // does not see it.
    event->accept();
    // Acting on both events would run the action twice, and Ctrl+B would turn bold on and straight
    // off again.
    if (event->type() == QEvent::KeyPress) {
        button->trigger();
        // toggle refreshes the bar itself, but the alignment actions only change the paragraph and
        // need this call.
        showSelectionFormat();
    }
    return event->type() == QEvent::KeyPress;
}

void jRTF::toggle(bool rtf::CharFormat::*attribute, const std::optional<bool>& current)
{
    // A mixed selection becomes all on; otherwise the attribute flips.
    const bool on = !current.has_value() || !*current;
    // One fixed value goes to the whole selection: with half of it bold, current is empty, on is
    // true and all of it becomes bold instead of each part flipping.
    jCompositeText1->getRtbBox()->applyFormat([&](rtf::CharFormat& f) { f.*attribute = on; });
    showSelectionFormat();
}

void jRTF::setVerticalAlignment(int32_t alignment)
{
    m_verticalAlignment = alignment;
    // setChecked raises no triggered, so the member has to be set here as well. A value outside 0
    // to 2 moves no button, but is kept and returned by readValues.
    if (alignment == 0)
        actAlignTop->setChecked(true);
    else if (alignment == 1)
        actAlignMiddle->setChecked(true);
    else if (alignment == 2)
        actAlignBottom->setChecked(true);
}

void jRTF::showSelectionFormat()
{
    // Covers a call that comes while a field is being loaded or while the bar is already being
    // updated.
    if (m_queue->areEventsLocked())
        return;
    clsEventLock lock(m_queue);
    jRichTextBox* box = jCompositeText1->getRtbBox();
    const rtf::SelectionFormat format = box->selFormat();
    // An attribute that differs within the selection has no value and shows as off; the next click
    // then turns it on everywhere.
    actBold->setChecked(format.bold.value_or(false));
    actItalic->setChecked(format.italic.value_or(false));
    actUnderline->setChecked(format.underline.value_or(false));
    const Qt::Alignment align = box->alignment();
    // A justified paragraph matches none of the three and leaves all of them unchecked.
    actAlignLeft->setChecked(align & Qt::AlignLeft);
    actAlignCenter->setChecked(align & Qt::AlignHCenter);
    actAlignRight->setChecked(align & Qt::AlignRight);
    // A selection over several fonts names none.
    jFontName1->setFontName(format.fontName ? *format.fontName : QString());
    // Without a common size or colour the picker keeps its last value, unlike the font name, which
    // is blanked.
    if (format.points)
        jFontSize1->setFontSize(static_cast<int32_t>(*format.points));
    if (format.color)
        jForeColorLabel->setBackColor(static_cast<int32_t>(*format.color));
}

void jRTF::initializeValues(clsTextField& field, const std::shared_ptr<clsDocument>& document)
{
    {
        // The lock has to end with this block: showSelectionFormat below would return at once if
        // it were still held.
        clsEventLock lock(m_queue);
        clsText& text = field.getTextProperties();
        jCompositeText1->setKvqLocked(!text.IsEditable());
        jCompositeText1->setKvqMultiLine(true);
        jCompositeText1->setKvqScrollBars(3);
        jCompositeText1->setKvqMaxLength(0);
        jCompositeText1->setKvqIsRTF(true);
        jCompositeText1->setKvqAllowSCTag(false);
        jCompositeText1->setKvqAllowVFTag(true);
        jCompositeText1->setKvqShowInsertSymbol(true);
        jCompositeText1->setKvqInputCharset(17);
        // The box is set up before its content arrives, so the text is loaded under this field's
        // settings and not under the previous ones.
        jCompositeText1->initializeValues(&field.getCompositeField(), document);
        chkBackColor->setChecked(text.getUseBackColor());
        jBackColorLabel->setBackColor(text.getBackColor());
        setVerticalAlignment(text.getTextBoxProperties().getVAlign());
    }
    // A text of one format is selected whole, so that the toolbar acts on
    // all of it; a text of mixed formats keeps the caret at its start, where
    // a key typed by mistake cannot replace the whole text and its formats.
    jRichTextBox* box = jCompositeText1->getRtbBox();
    if (!modRTB::hasMixedFormatting(box))
        modRTB::selectAll(box);
    showSelectionFormat();
    applyBackColor();
}

void jRTF::readValues(clsTextField& field)
{
    auto composite = std::make_shared<clsCompositeField>();
    jCompositeText1->readValues(composite);
    // The controls fill a fresh object, whose contents are then assigned to the composite the
    // field already has, so that object is updated and not exchanged.
    field.getCompositeField().assignObject(*composite);
    clsText& text = field.getTextProperties();
    // Has to follow the assignment, or the text object would get the composite's old text.
    text.setTextRTF(field.getCompositeField().getCompositeText());
    text.setUseBackColor(chkBackColor->isChecked());
    text.setBackColor(jBackColorLabel->getBackColor());
    text.getTextBoxProperties().setVAlign(m_verticalAlignment);
}

bool jRTF::isBlank() const
{
    return jCompositeText1->isBlank();
}

void jRTF::savePreferences() const
{
    // The bar follows the selection, so the defaults come from the text selected at that moment
    // and not from the field as a whole.
    modPanelDefaults::storeTextDefaults(jFontName1->getFontName(), jFontSize1->getFontSize(),
                                        jForeColorLabel->getBackColor());
}
