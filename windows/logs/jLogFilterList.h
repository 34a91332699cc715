#pragma once
// The shape every log filter list shares: an option list (current item,
// all items, the items ticked below) over a list of tickable rows, each
// row carrying its ID. Choosing the current-item option ticks only the
// current row and locks the list; the all-items option ticks every row and
// locks it; the selected-items option unlocks it and keeps the ticks.
#include <QComboBox>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QWidget>

class QCheckBox;
class QVBoxLayout;
class clsAdminLogChoiceIDs;

class jLogFilterList : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Current, All, Selected };

    // The option list's entries: translated caption, stored code and kind.
    struct Option {
        QString caption;
        int32_t code;
        Kind kind;
    };

    // The option list and the list are named as given; the control is at
    // least minimumHeightTwips tall.
    jLogFilterList(const QString& optionName, const QString& listName, int minimumHeightTwips, QWidget* parent = nullptr);

    QComboBox* cboOption = nullptr;
    QListWidget* lstItems = nullptr;

    // Fills the rows (text and ID), none ticked; the texts are data.
    void setRows(const QList<QPair<QString, int32_t>>& rows);
    void setOptions(const QList<Option>& options);
    // Selects the option of that code (the first when none has it) and
    // applies it.
    void selectOption(int32_t code);
    int32_t selectedOption() const;
    void setCurrentRowText(const QString& text) { m_currentText = text; }
    // Ticks the rows of these IDs (others stay as they are).
    void tickIDs(const QList<int32_t>& ids);
    QList<int32_t> tickedIDs() const;
    bool isAnyTicked() const { return !tickedIDs().isEmpty(); }

protected:
    QVBoxLayout* extras() const { return m_extras; }
    // The location, group and user lists: rows, option, Allow Override
    // (where the list has the box) and the stored IDs, and back.
    void showIDChoice(const clsAdminLogChoiceIDs& choice, const QList<QPair<QString, int32_t>>& rows,
                      const QString& current, QCheckBox* allowOverride);
    void readIDChoice(clsAdminLogChoiceIDs& choice, const QCheckBox* allowOverride) const;

private:
    void applyOption();

    QList<Option> m_options;
    QString m_currentText;
    QVBoxLayout* m_extras = nullptr;
    bool m_applying = false;
};
