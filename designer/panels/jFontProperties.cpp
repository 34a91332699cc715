/*
 * Shows the font attributes of a clsText in widgets and carries the user's changes back.
 * writeValuesToUI fills the widgets and clears the edit flags, the widgets' signals set a flag per
 * attribute, and readValuesFromUI writes just the flagged ones to its target. Name, size and
 * colours have setters on the text, while bold, italic and underline are read and changed in its
 * RTF through a temporary clsRtfBox.
 */
#include "designer/panels/jFontProperties.h"

#include "core/collections/clsEventLock.h"
#include "graphics/modColor.h"
#include "objects/text/clsRtfBox.h"
#include "objects/text/clsText.h"
#include "designer/panels/modPanelDefaults.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// An empty optional shows as unchecked, just like false. That loses nothing on OK, because the
// attribute is not written back until its box is clicked.
Qt::CheckState stateOf(const std::optional<bool>& flag)
{
    return flag.value_or(false) ? Qt::Checked : Qt::Unchecked;
}

// The value that stands for no back colour, cast to the signed type that clsText uses, so that it
// can be compared and stored directly.
int32_t reservedColor()
{
    return static_cast<int32_t>(modColor::reservedColor);
}

} // namespace

jFontProperties::jFontProperties(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jFontProperties"));
    jFontName1 = new jFontName(this);
    jFontName1->setObjectName(QStringLiteral("jFontName1"));
    jFontSize1 = new jFontSize(this);
    jFontSize1->setObjectName(QStringLiteral("jFontSize1"));
    jColorLabel_FontColor = new jColorLabel(this);
    jColorLabel_FontColor->setObjectName(QStringLiteral("jColorLabel_FontColor"));
    chkBold = new QCheckBox(text(boldCaption), this);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    chkItalic = new QCheckBox(text(italicCaption), this);
    chkItalic->setObjectName(QStringLiteral("chkItalic"));
    chkUnderline = new QCheckBox(text(underlineCaption), this);
    chkUnderline->setObjectName(QStringLiteral("chkUnderline"));
    chkBackColor = new QCheckBox(text(backColorCaption), this);
    chkBackColor->setObjectName(QStringLiteral("chkBackColor"));
    jColorLabel_BackColor = new jColorLabel(this);
    jColorLabel_BackColor->setObjectName(QStringLiteral("jColorLabel_BackColor"));
    lblfontPreview = new QLabel(QStringLiteral("AaYy12"), this);
    lblfontPreview->setObjectName(QStringLiteral("lblfontPreview"));
    modL10::setDoNotTranslate(lblfontPreview);
    lblfontPreview->setMinimumHeight(48);
    lblfontPreview->setAlignment(Qt::AlignCenter);
    lblfontPreview->setFrameStyle(QFrame::Box | QFrame::Sunken);

    auto* form = new QFormLayout;
    auto* nameLabel = new QLabel(text(fontNameCaption), this);
    nameLabel->setObjectName(QStringLiteral("lblFontName"));
    nameLabel->setBuddy(jFontName1->cboFontName);
    auto* sizeLabel = new QLabel(text(fontSizeCaption), this);
    sizeLabel->setObjectName(QStringLiteral("lblFontSize"));
    sizeLabel->setBuddy(jFontSize1->cboFontSize);
    auto* colorLabel = new QLabel(text(fontColorCaption), this);
    colorLabel->setObjectName(QStringLiteral("lblFontColorCaption"));
    form->addRow(nameLabel, jFontName1);
    form->addRow(sizeLabel, jFontSize1);
    form->addRow(colorLabel, jColorLabel_FontColor);
    auto* styles = new QHBoxLayout;
    styles->addWidget(chkBold);
    styles->addWidget(chkItalic);
    styles->addWidget(chkUnderline);
    styles->addStretch(1);
    auto* back = new QHBoxLayout;
    back->addWidget(chkBackColor);
    back->addWidget(jColorLabel_BackColor);
    back->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(styles);
    layout->addLayout(back);
    layout->addWidget(lblfontPreview);
    layout->addStretch(1);

    // This signal may also come from setFontName, not just from the user, which is why
    // writeValuesToUI clears the flags after it has set the widgets.
    connect(jFontName1, &jFontName::fontNameChanged, this, [this] { m_edited.name = true; updatePreview(); });
    connect(jFontSize1, &jFontSize::fontSizeChanged, this, [this] { m_edited.size = true; updatePreview(); });
    // No preview update is needed, as the preview shows font and style but no colour.
    connect(jColorLabel_FontColor, &jColorLabel::colorChanged, this, [this] { m_edited.color = true; });
    // Qt emits clicked for user action but not for setCheckState, so filling the panel does not
    // mark the style boxes as edited. With toggled it would.
    connect(chkBold, &QCheckBox::clicked, this, [this] { m_edited.bold = true; updatePreview(); });
    connect(chkItalic, &QCheckBox::clicked, this, [this] { m_edited.italic = true; updatePreview(); });
    connect(chkUnderline, &QCheckBox::clicked, this, [this] { m_edited.underline = true; updatePreview(); });
    connect(chkBackColor, &QCheckBox::clicked, this, [this](bool checked) {
        m_edited.back = true;
        jColorLabel_BackColor->setVisible(checked);
    });
    connect(jColorLabel_BackColor, &jColorLabel::colorChanged, this, [this] { m_edited.back = true; });
    // Starts from a default text, so the widgets agree with each other and no flag is set even
    // before an owner fills the panel.
    writeValuesToUI(clsText());
}

jFontProperties::~jFontProperties() = default;

void jFontProperties::writeValuesToUI(const clsText& source)
{
    clsEventLock lock(m_queue);
    clsRtfBox box;
    box.setTextRTF(source.getTextRTF());
    jFontName1->setFontName(source.getFontName());
    jFontSize1->setFontSize(source.getFontSize());
    // Only the display uses the converted colour. The stored one stays as it is unless the user
    // picks another.
    jColorLabel_FontColor->setBackColor(
        static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(source.getFontColor()))));
    // selFormat describes the selection, so the whole text has to be selected first.
    box.setSelection(0, static_cast<int32_t>(box.text().size()));
    const rtf::SelectionFormat format = box.selFormat();
    chkBold->setCheckState(stateOf(format.bold));
    chkItalic->setCheckState(stateOf(format.italic));
    chkUnderline->setCheckState(stateOf(format.underline));
    const bool hasBack = source.getBackColor() != reservedColor();
    chkBackColor->setChecked(hasBack);
    // Without a back colour the hidden label keeps its earlier colour, and that one appears when
    // the user ticks the box.
    if (hasBack)
        jColorLabel_BackColor->setBackColor(
            static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(source.getBackColor()))));
    jColorLabel_BackColor->setVisible(hasBack);
    // Has to follow the setters above, whose signals could have set flags. Cleared earlier,
    // untouched values would count as edits and be written back.
    m_edited = {};
    updatePreview();
}

void jFontProperties::readValuesFromUI(clsText& target) const
{
    if (m_edited.name)
        target.setFontName(jFontName1->getFontName());
    if (m_edited.size)
        target.setFontSize(jFontSize1->getFontSize());
    if (m_edited.color)
        target.setFontColor(jColorLabel_FontColor->getBackColor());
    // The RTF is taken from the target after the setters above, so what they changed in it is
    // kept. With no style edited, it is not rewritten at all.
    if (m_edited.bold || m_edited.italic || m_edited.underline) {
        clsRtfBox box;
        box.setTextRTF(target.getTextRTF());
        box.setSelection(0, static_cast<int32_t>(box.text().size()));
        // Fields that are not assigned keep their value. If a text has one bold word and only
        // Italic was clicked, f.bold is left alone and the word stays bold.
        box.applyFormat([this](rtf::CharFormat& f) {
            if (m_edited.bold)
                f.bold = chkBold->isChecked();
            if (m_edited.italic)
                f.italic = chkItalic->isChecked();
            if (m_edited.underline)
                f.underline = chkUnderline->isChecked();
        });
        target.setTextRTF(box.textRTF());
    }
    // The tick and the colour share one flag: unticking stores the reserved value, while ticking
    // or picking a colour stores the label's colour.
    if (m_edited.back)
        target.setBackColor(chkBackColor->isChecked() ? jColorLabel_BackColor->getBackColor() : reservedColor());
}

// Stores the shown name, size and colour whether edited or not. Styles and back colour are not
// part of these defaults.
void jFontProperties::savePreferences() const
{
    modPanelDefaults::storeTextDefaults(jFontName1->getFontName(), jFontSize1->getFontSize(),
                                        jColorLabel_FontColor->getBackColor());
}

void jFontProperties::updatePreview()
{
    // The preview stops growing at 36: size 12 is shown as 12, size 72 as 36. The size stored in
    // the text is not affected.
    QFont font(jFontName1->getFontName(), std::min(jFontSize1->getFontSize(), 36));
    font.setBold(chkBold->isChecked());
    font.setItalic(chkItalic->isChecked());
    font.setUnderline(chkUnderline->isChecked());
    lblfontPreview->setFont(font);
}
