#pragma once
// The record navigator: first, previous, the position box ("3 of 40", into
// which the user types a position and presses Enter), next and last. It
// counts pages (or records) from 1 and tells where the user moved.
#include <QWidget>

class QLineEdit;
class QToolButton;

class jDBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit jDBNavigator(QWidget* parent = nullptr);
    // Total pages and the current one (1-based; 0 of 0 when empty). Sets
    // what the navigator shows; raises no currentItemChanged, since the
    // host that calls it already shows that item.
    void setValues(int32_t total, int32_t current);
    // Counts records ("Record 3 of 40") instead of pages: the form alone
    // shows one record a page.
    void setRecordMode(bool records);
    // Enter in the position box moves there and then goes on to the
    // window (its default button) instead of stopping at the box.
    void setEnterGoesOn(bool goesOn) { m_enterGoesOn = goesOn; }
    int32_t currentItem() const { return m_current; }
    int32_t totalItems() const { return m_total; }

    void moveToFirst() { moveTo(1); }
    void moveToPrevious() { moveTo(m_current - 1); }
    void moveToNext() { moveTo(m_current + 1); }
    void moveToLast() { moveTo(m_total); }

    QToolButton* cmdFirst = nullptr;
    QToolButton* cmdPrevious = nullptr;
    QLineEdit* txtCurrent = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdLast = nullptr;

    // The position text: "3 of 40", "0 of 0" without items.
    QString positionText() const;

signals:
    void currentItemChanged(int32_t item, int32_t total);
    void focusChanged(bool hasFocus);
    // The position shown changed, by the user or by setValues.
    void valuesChanged(int32_t item, int32_t total);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void moveTo(int32_t item);
    // The typed position: a move to it (clamped), or the text put back.
    void validateCurrent();
    void refresh();
    bool m_records = false;
    bool m_enterGoesOn = false;
    int32_t m_total = 0;
    int32_t m_current = 0;
};
