#pragma once
// The find box: a text, the column it looks in (all columns by default)
// and the buttons that look forward and back from the current record.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class jDBFind : public QWidget {
    Q_OBJECT
public:
    explicit jDBFind(QWidget* parent = nullptr);
    void setColumns(const QStringList& columns);
    // The column to look in; empty for all.
    QString lookIn() const;
    QString findText() const;
    void setFocusToFindBox();

    QLabel* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QComboBox* cboLookIn = nullptr;
    QPushButton* cmdFindPrevious = nullptr;
    QPushButton* cmdFindNext = nullptr;

signals:
    // direction 0 forward, 1 backward
    void findRequested(int32_t direction);
};
