#include "widgets/controls/jFilteredText.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modString.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modFilterSets.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QLineEdit>

#include <array>

namespace {

// Stored colours are 0x00BBGGRR.
QColor fromStored(int32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int32_t toStored(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// The character set of a filter type, made once: every box of that type
// shares it.
const QString& filterSet(int32_t type)
{
    static const auto sets = [] {
        std::array<QString, modFilterSets::kLastType + 1> all;
        for (int32_t t = 1; t <= modFilterSets::kLastType; ++t)
            all[size_t(t)] = QString::fromLatin1(modFilterSets::kSets[t]);
        return all;
    }();
    return sets[size_t(type)];
}

} // namespace

jFilteredText::jFilteredText(QWidget* parent)
    : QLineEdit(parent), m_tag(modL10::kTagDoNotTranslate)
{
    txtFilter = this;
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    connect(txtFilter, &QLineEdit::textChanged, this, &jFilteredText::txtFilter_Change);
    connect(txtFilter, &QLineEdit::editingFinished, this, [this] {
        applyFilter();
        if (!rewriting())
            emit textChanged();
    });
}

jFilteredText::~jFilteredText()
{
    // Destroyed with the focus, the box would report its focus-out into
    // this half-destroyed control (see jSpinText). Silent from here on
    // (destroyed() is still sent).
    blockSignals(true);
}

QString jFilteredText::getFilterCharacters() const
{
    if (m_type >= 1 && m_type <= modFilterSets::kLastType)
        return filterSet(m_type);
    return m_filter;
}

void jFilteredText::setFilterType(int32_t type)
{
    m_type = type;
    if (type >= 1 && type <= modFilterSets::kLastType)
        m_filter = filterSet(type);
    // An empty box has nothing to filter.
    if (!txtFilter->text().isEmpty())
        applyFilter();
}

void jFilteredText::setFilterString(const QString& allowed)
{
    QString s = allowed;
    if (s.trimmed().isEmpty()) {
        if (!getFilterCharacters().isEmpty())
            return;
        s = QString::fromLatin1(modFilterSets::kDigits);
    }
    if (m_type == 0) {
        m_filter = s;
        applyFilter();
    }
}

void jFilteredText::setText(const QString& text)
{
    // The host's own assignment: filtered, but not told back to the host.
    if (!m_queue)
        m_queue = std::make_shared<clsEventQueue>();
    clsEventLock lock(m_queue);
    txtFilter->setText(text);
    modString::filterTextBoxCharacters(getFilterCharacters(), txtFilter);
}

QString jFilteredText::getText() const
{
    return txtFilter->text();
}

// A line edit of maximum length 0 takes nothing; the largest it has
// (its default) stands for no limit.
constexpr int kNoLimit = 32767;

void jFilteredText::setMaxLength(int32_t length)
{
    txtFilter->setMaxLength(length > 0 ? length : kNoLimit);
}

int32_t jFilteredText::getMaxLength() const
{
    return txtFilter->maxLength() >= kNoLimit ? 0 : txtFilter->maxLength();
}

void jFilteredText::applyFilter()
{
    // Made when the box first filters: a form of many boxes makes none
    // for the boxes that never hold text.
    if (!m_queue)
        m_queue = std::make_shared<clsEventQueue>();
    clsEventLock lock(m_queue);
    modString::filterTextBoxCharacters(getFilterCharacters(), txtFilter);
}

void jFilteredText::txtFilter_Change()
{
    if (rewriting())
        return;
    applyFilter();
    if (!rewriting())
        emit textChanged();
}

void jFilteredText::readProperties(const QVariantMap& bag)
{
    const QWidget* host = parentWidget();
    const QFont ambient = host ? host->font() : QApplication::font();
    txtFilter->setReadOnly(modPropertyBag::read(bag, QStringLiteral("Locked"), false).toBool());
    // Of the stored font only its name is taken; bold and italic have keys.
    QFont font = txtFilter->font();
    font.setFamily(modPropertyBag::read(bag, QStringLiteral("Font"), ambient).value<QFont>().family());
    font.setBold(modPropertyBag::read(bag, QStringLiteral("FontBold"), false).toBool());
    font.setItalic(modPropertyBag::read(bag, QStringLiteral("FontItalic"), false).toBool());
    txtFilter->setFont(font);
    QPalette colours = txtFilter->palette();
    colours.setColor(QPalette::Text, fromStored(modPropertyBag::read(bag, QStringLiteral("ForeColor"), 0).toInt()));
    colours.setColor(QPalette::Base,
                     fromStored(modPropertyBag::read(bag, QStringLiteral("BackColor"), 0xFFFFFF).toInt()));
    txtFilter->setPalette(colours);
    // The stored set is put in force before the stored text: the text was
    // stored under that set, and filtering it by the default digits first
    // would drop characters the stored set allows.
    setFilterType(modPropertyBag::read(bag, QStringLiteral("kvqFilterType"), 0).toInt());
    setFilterString(modPropertyBag::read(bag, QStringLiteral("kvqFilterString"), QStringLiteral("0123456789")).toString());
    txtFilter->setText(modPropertyBag::read(bag, QStringLiteral("Text"), QString()).toString());
    txtFilter->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    txtFilter->setToolTip(modPropertyBag::read(bag, QStringLiteral("kvqToolTipText"), QString()).toString());
    setMaxLength(modPropertyBag::read(bag, QStringLiteral("kvqMaxLength"), 255).toInt());
    modPropertyBag::setAccessKeys(this, modPropertyBag::read(bag, QStringLiteral("kvqAccessKeys"), QString()).toString());
}

void jFilteredText::writeProperties(QVariantMap& bag) const
{
    const QWidget* host = parentWidget();
    const QFont ambient = host ? host->font() : QApplication::font();
    modPropertyBag::write(bag, QStringLiteral("Locked"), txtFilter->isReadOnly(), false);
    modPropertyBag::write(bag, QStringLiteral("Font"), txtFilter->font().family(), ambient.family());
    modPropertyBag::write(bag, QStringLiteral("FontBold"), txtFilter->font().bold(), false);
    modPropertyBag::write(bag, QStringLiteral("FontItalic"), txtFilter->font().italic(), false);
    modPropertyBag::write(bag, QStringLiteral("ForeColor"), toStored(txtFilter->palette().color(QPalette::Text)), 0);
    modPropertyBag::write(bag, QStringLiteral("BackColor"), toStored(txtFilter->palette().color(QPalette::Base)),
                          0xFFFFFF);
    modPropertyBag::write(bag, QStringLiteral("Text"), txtFilter->text(), QString());
    modPropertyBag::write(bag, QStringLiteral("Enabled"), txtFilter->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), txtFilter->toolTip(), QString());
    modPropertyBag::write(bag, QStringLiteral("kvqMaxLength"), getMaxLength(), 255);
    modPropertyBag::write(bag, QStringLiteral("kvqFilterType"), getFilterType(), 0);
    modPropertyBag::write(bag, QStringLiteral("kvqFilterString"), getFilterString(), QStringLiteral("0123456789"));
    modPropertyBag::write(bag, QStringLiteral("kvqAccessKeys"), modPropertyBag::accessKeys(this), QString());
}
