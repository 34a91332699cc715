#pragma once
// The record editor's view switch: two toggle buttons, the single record
// view (one record at a time on the form) and the spreadsheet view (the
// records as a grid). The current view's button stays pressed; choosing
// the other raises recordViewChanged.
#include <QWidget>
#include <cstdint>

class QToolButton;

class jDBView : public QWidget {
    Q_OBJECT
public:
    enum RecordView : int32_t { SingleView = 0, SpreadsheetView = 1 };

    explicit jDBView(QWidget* parent = nullptr);
    // Shows the view as current without raising the event; any value other
    // than 0 is the spreadsheet view.
    void initializeView(int32_t recordView);
    int32_t getRecordView() const { return m_view; }

    QToolButton* cmdSingleView = nullptr;
    QToolButton* cmdSpreadsheetView = nullptr;

signals:
    void recordViewChanged(int32_t recordView);

private:
    void choose(int32_t recordView);
    void refreshViewButtons();

    int32_t m_view = SingleView;
};
