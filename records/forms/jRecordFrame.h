#pragma once
// One field item placed freely on a record form: the caption above the
// item's input, as one box that the form puts where its column's stored
// bounds say. The layout editor draws the box's selection state around it.
#include <QWidget>

class jRecordItem;

class jRecordFrame : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Unselected, Selected, Primary };

    // Takes the item and its caption in.
    explicit jRecordFrame(jRecordItem* item, QWidget* parent = nullptr);
    jRecordItem* item() const { return m_item; }
    void setBorder(Border border);
    Border border() const { return m_border; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    jRecordItem* m_item = nullptr;
    Border m_border = Border::None;
};
