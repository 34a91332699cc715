#pragma once
// The find box: Find Previous, the text to find, the match options
// ("Specify Criteria": the column to look in, how a field must hold the
// text, whether case matters) and Find Next. The options start as the
// user's database options; the database runs the search.
#include "data/filter/clsZDOFindCriteria.h"

#include <QStringList>
#include <QWidget>

class QKeyEvent;

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class jDBFind : public QWidget {
    Q_OBJECT
public:
    explicit jDBFind(QWidget* parent = nullptr);
    // The columns a search can look in (pictures are not searched) and the
    // one whose values are unique (the key): looking for a whole key there
    // finds one record at most, so the direction buttons are hidden.
    void setColumns(const QStringList& columns, const QString& uniqueColumn = QString());
    // The column to look in; empty for all.
    QString lookIn() const { return m_criteria.getLookIn(); }
    int32_t matchCriteria() const { return m_criteria.getMatchCriteria(); }
    bool matchCase() const { return m_criteria.getMatchCase(); }
    const clsZDOFindCriteria& criteria() const { return m_criteria; }
    void setFindCriteria(const clsZDOFindCriteria& criteria);
    QString findText() const;
    void setFocusToFindBox();
    // Opens "Specify Criteria"; true when the user confirmed it.
    bool showFindDialog();
    // Searches in a direction (0 forward, 1 backward) as the buttons do:
    // an empty text is refused with a message.
    void processFind(int32_t direction);
    // F3 finds forward and Shift+F3 back, as the buttons' tips say, for a
    // host without a menu of its own holding them: true when it was one.
    bool processFindKey(const QKeyEvent* event);

    QLabel* lblFind = nullptr;
    QFrame* fraFind = nullptr;
    QLabel* imgFind = nullptr;
    QLineEdit* txtFindWhat = nullptr;
    QToolButton* cmdFindPrevious = nullptr;
    QToolButton* cmdOptions = nullptr;
    QToolButton* cmdFindNext = nullptr;

signals:
    // direction 0 forward, 1 backward; only with a text to find.
    void findRequested(int32_t direction);
    // The column, the match mode or the case changed: a new search begins.
    void criteriaChanged();
    void focusChange(bool hasFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configureUI();

    clsZDOFindCriteria m_criteria;
    QStringList m_columns;
    QString m_uniqueColumn;
};
