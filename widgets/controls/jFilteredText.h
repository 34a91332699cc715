#pragma once
// One-line text that keeps only the characters of a chosen set (by filter
// type, or a free string for type 0). Letters in the wrong case are switched
// to the case the set allows; any other character outside the set is
// removed whether typed, pasted or set by the host. textChanged follows
// every change except the control's own rewrites. The control is its own
// text box (txtFilter names it too), so a form of many of them holds one
// widget each.
#include "core/collections/clsEventQueue.h"

#include <QLineEdit>
#include <QVariantMap>
#include <cstdint>
#include <memory>

class jFilteredText : public QLineEdit {
    Q_OBJECT
    // The localisation tag (modL10::kTagProperty): the text is data, never
    // translated. A property of the class rather than one set on each box,
    // which a form of many boxes would pay for box by box.
    Q_PROPERTY(QString l10Tag READ l10Tag WRITE setL10Tag)
public:
    explicit jFilteredText(QWidget* parent = nullptr);
    ~jFilteredText() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setFilterType(int32_t type);
    int32_t getFilterType() const { return m_type; }
    // Taken only while the type is 0; a blank string keeps a set in force,
    // or gives digits when none is.
    void setFilterString(const QString& allowed);
    QString getFilterString() const { return m_filter; }
    QString getFilterCharacters() const;
    // Sets and filters the text without raising textChanged. It hides
    // QLineEdit's, which the text box (txtFilter->setText) still offers:
    // that one filters as typing does and raises textChanged.
    void setText(const QString& text);
    QString getText() const;
    // 0 or below: no limit (the box's own largest length), read back as 0.
    void setMaxLength(int32_t length);
    int32_t getMaxLength() const;

    QLineEdit* txtFilter = nullptr;

    QString l10Tag() const { return m_tag; }
    void setL10Tag(const QString& tag) { m_tag = tag; }

signals:
    void textChanged();

private:
    void applyFilter();
    void txtFilter_Change();
    // The control is rewriting its own text.
    bool rewriting() const { return m_queue && m_queue->areEventsLocked(); }

    int32_t m_type = 0;
    QString m_filter = QStringLiteral("0123456789");
    std::shared_ptr<clsEventQueue> m_queue;
    QString m_tag;
};
