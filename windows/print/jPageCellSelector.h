#pragma once
// A small picture of one sheet with its label cells numbered in printing
// order; pressing and dragging over it picks the cells printing starts at.
// The control only reports the range: the host narrows it and calls
// selectCells, which redraws the highlight.
#include <QGroupBox>
#include <cstdint>
#include <memory>

class QLabel;
class clsPageSettings;

class jPageCellSelector : public QGroupBox {
    Q_OBJECT
public:
    explicit jPageCellSelector(QWidget* parent = nullptr);

    void setPageSettings(std::shared_ptr<clsPageSettings> settings) { m_settings = std::move(settings); }
    void setVerticalMajor(bool on);
    void setBackSide(bool on);
    void selectCells(int32_t startCell, int32_t endCell);
    // The highlighted range as last given to selectCells.
    int32_t firstSelectedCell() const { return m_first; }
    int32_t lastSelectedCell() const { return m_last; }
    // The cell under a point of the picture (pixels), -1 when none.
    int32_t getCellAtPosition(const QPoint& point) const;
    QLabel* picture() const { return imgPagePreview; }
    // The printing-order number of the cell at row and column of the
    // picture (from 0, columns from the picture's left edge); the back of a
    // sheet is seen mirrored.
    static int32_t cellNumber(int32_t row, int32_t column, int32_t rows, int32_t columns, bool verticalMajor,
                              bool backSide);

signals:
    void selectionChanged(int32_t startCell, int32_t endCell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshPreview();

    QLabel* imgPagePreview = nullptr;
    std::shared_ptr<clsPageSettings> m_settings;
    int32_t m_first = 1;
    int32_t m_last = 1;
    int32_t m_anchor = -1;
    bool m_verticalMajor = false;
    bool m_backSide = false;
};
