#pragma once
// The grid of the filter and sort editors: one criterion per row, every
// cell edited in a list or text box laid over it. Enter or Space on a cell,
// a click on it or Tab from the cell before open its editor; Enter and Tab
// commit it and move on, Escape leaves the cell as it was. Tab from the
// last cell (Shift+Tab from the first) leaves the grid for the window's
// next (previous) control rather than going round. The owner makes
// each editor (makeEditor) and writes what was chosen (commitEditor).
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

class QComboBox;

class jCriteriaGrid : public QTableWidget {
    Q_OBJECT
public:
    // The item data that holds a cell's stored value (a code, a value).
    static constexpr int kStoredRole = Qt::UserRole;

    jCriteriaGrid(const QStringList& headers, QWidget* parent = nullptr);

    std::function<QWidget*(QWidget* parent, int row, int column)> makeEditor;
    std::function<void(QWidget* editor, int row, int column)> commitEditor;
    // The host editor going: a list still open in a cell is closed while the
    // children go, after the host is gone, so the grid calls back into it no
    // more (its editor functions dropped, its connections to host undone).
    void releaseHost(QObject* host);

    // The text of a cell; empty for a cell never written.
    QString cellText(int row, int column) const;
    QVariant cellStored(int row, int column) const;
    void setCell(int row, int column, const QString& text, const QVariant& stored = QVariant());
    // Rows counted without the header: the grid always keeps at least one.
    void setCriteriaRows(int rows);
    bool isRowEmpty(int row) const;
    // The columns that share the width left; the others fit their header.
    void setStretchColumns(const QList<int>& columns);

    // A drop-down list of entries (text, item data).
    static QComboBox* makeList(QWidget* parent, const QList<std::pair<QString, int32_t>>& entries);
    static QComboBox* makeList(QWidget* parent, const QStringList& texts);
    // The entry of the text, or the blank first one.
    static void selectText(QComboBox* list, const QString& text);

signals:
    void gridGotFocus();
    void editing(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    using QTableWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};
