#pragma once
// Editable drop-down for a font size in whole points, 1 to 720. A typed
// size is applied once, when the user commits it (Enter or leaving the box);
// a pick from the list applies at once. fontSizeChanged is never raised by
// setFontSize.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class QComboBox;
class clsEventQueue;

class jFontSize : public QWidget {
    Q_OBJECT
public:
    explicit jFontSize(QWidget* parent = nullptr);
    ~jFontSize() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setFontSize(int32_t size);
    int32_t getFontSize() const;
    // The size text shown for a number: clamped to 1..720.
    static QString normalizeFontSizeText(int64_t size);

    QComboBox* cboFontSize = nullptr;

signals:
    void fontSizeChanged(int32_t size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();
    // Up and Down: the next listed size above or below the one shown.
    void stepToListedSize(bool up);
    std::shared_ptr<clsEventQueue> m_queue;
    int32_t m_applied = 0;
};
