#include "widgets/controls/jPatternPicker.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

jPatternPicker::jPatternPicker(std::vector<Entry> entries, QSize picture, const QString& comboName, QWidget* parent)
    : QWidget(parent), m_entries(std::move(entries)), m_picture(picture), m_queue(std::make_shared<clsEventQueue>())
{
    combo = new QComboBox(this);
    combo->setObjectName(comboName);
    combo->setIconSize(picture);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo);
    setFocusProxy(combo);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(combo->focusPolicy());
    loadPatternList();
    connect(combo, &QComboBox::activated, this, [this](int index) {
        if (!m_queue->areEventsLocked() && index >= 0)
            emit patternChanged(m_entries[static_cast<size_t>(index)].number);
    });
}

jPatternPicker::~jPatternPicker() = default;

void jPatternPicker::loadPatternList()
{
    clsEventLock lock(m_queue);
    const int selected = combo->currentIndex();
    combo->clear();
    for (const Entry& e : m_entries) {
        QPixmap pixmap(m_picture);
        pixmap.fill(Qt::white);
        QPainter p(&pixmap);
        e.draw(p, m_picture);
        p.end();
        combo->addItem(QIcon(pixmap), m_showText ? modL10::getLocalizedString(QString::fromLatin1(e.caption)) : QString());
    }
    combo->setCurrentIndex(selected);
}

void jPatternPicker::setShowText(bool show)
{
    if (show == m_showText)
        return;
    m_showText = show;
    loadPatternList();
}

int32_t jPatternPicker::entryFor(int32_t number) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].number == number)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool jPatternPicker::selectNumber(int32_t number)
{
    const int32_t index = entryFor(number);
    if (index < 0)
        return false;
    clsEventLock lock(m_queue);
    combo->setCurrentIndex(index);
    return true;
}

int32_t jPatternPicker::selectedNumber(int32_t fallback)
{
    if (combo->currentIndex() < 0 && !selectNumber(fallback))
        selectNumber(m_entries.front().number);
    return m_entries[static_cast<size_t>(combo->currentIndex())].number;
}

void jPatternPicker::readPickerProperties(const QVariantMap& bag, const QString& numberKey, int32_t fallback,
                                          bool withShowText)
{
    const bool enabled = modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    combo->setEnabled(enabled);
    if (withShowText)
        setShowText(modPropertyBag::read(bag, QStringLiteral("kvqShowText"), true).toBool());
    selectNumber(modPropertyBag::read(bag, numberKey, fallback).toInt());
    modPropertyBag::setAccessKeys(this, modPropertyBag::read(bag, QStringLiteral("kvqAccessKeys"), QString()).toString());
}

void jPatternPicker::writePickerProperties(QVariantMap& bag, const QString& numberKey, int32_t fallback,
                                           bool withShowText)
{
    modPropertyBag::write(bag, QStringLiteral("Enabled"), isEnabled(), true);
    modPropertyBag::write(bag, numberKey, selectedNumber(fallback), fallback);
    modPropertyBag::write(bag, QStringLiteral("kvqAccessKeys"), modPropertyBag::accessKeys(this), QString());
    if (withShowText)
        modPropertyBag::write(bag, QStringLiteral("kvqShowText"), getShowText(), true);
}
