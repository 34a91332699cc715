// A row of controls whose last ones go to a row of their own beneath it,
// flush right, while the row is narrower than all of them need side by
// side (a small screen, a longer language), and come back once it is wide
// enough again. The controls that move ask no room of the first row, so
// the window can be as narrow as the wider of the two rows.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QBoxLayout;
class QHBoxLayout;
class QWidget;

class clsWrappingRow : public QObject {
public:
    // first is the row in container's layout; second, an empty row placed
    // beneath it in the same layout; the tail widgets stand in first, in
    // the order they show.
    clsWrappingRow(QWidget* container, QBoxLayout* first, QHBoxLayout* second, QList<QWidget*> tail);

    bool isWrapped() const { return m_wrapped; }
    // Places the tail where the row's width lets it stand.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Tab stops of the first row's controls from its item at on.
    QList<QWidget*> rowStopsFrom(int at) const;
    // The tail's tab stops, in the order Tab reaches them.
    QList<QWidget*> tailStops() const;

    QPointer<QWidget> m_container;
    QBoxLayout* m_first;
    QHBoxLayout* m_second;
    QList<QPointer<QWidget>> m_tail;
    // Where the tail stood in the first row.
    int m_insertAt = 0;
    bool m_wrapped = false;
    bool m_fitting = false;
};
