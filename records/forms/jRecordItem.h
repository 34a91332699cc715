#pragma once
// One column of one record on the record form: its caption and one input
// chosen by the column's type and entry type (typed text or number, a
// True/False choice, a date, a drop-down list or combo of a value list, an
// image path with its menu, a picture with its menu), and the tick that
// marks it for an update of several records. A value the column cannot
// hold is refused where it is entered, typed or filled in, with the reason
// shown under the input; a drop-down never shows one value and saves
// another.
//
// The item is not a widget of its own: while its input is all it shows,
// the input itself stands in the form (a form of many columns holds one
// widget a column besides the captions). When the item first needs more
// (the image path's button, the update tick, a reason under the input) a
// box takes the input and its other parts in and stands where the input
// stood. The item belongs to the widget that stands for it and goes with
// it; the caption belongs to the form.
#include "data/attributes/clsZDOColumnAttributes.h"

#include <QObject>
#include <QPoint>
#include <QVariant>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class clsDropDownListProperties;
class jDateTime;
class jFilteredText;
class jPictureEntry;

class jRecordItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Text, Number, Boolean, DateTime, DropDownList, DropDownCombo, ImagePath, Picture };

    // form: where the caption and the input are made (none: the caller
    // puts them somewhere).
    explicit jRecordItem(QWidget* form = nullptr);
    ~jRecordItem() override;
    // Builds the input for the column. The attributes may be blank (a
    // column the record view does not describe: a text). list is the value
    // list the column's format names, or none.
    void initializeUI(const QString& column, const clsZDOColumnAttributes& attributes, bool binary,
                      clsDropDownListProperties* list);
    // The same with attributes the form holds for all its items: the item
    // shares them rather than keeping a copy.
    void initializeUI(const QString& column, std::shared_ptr<const clsZDOColumnAttributes> attributes, bool binary,
                      clsDropDownListProperties* list);

    QString columnName() const { return m_column; }
    QString getCaption() const;
    Kind kind() const { return m_kind; }
    const clsZDOColumnAttributes& attributes() const { return *m_attributes; }
    // A column the database numbers itself, one marked read-only, or one of
    // a type the form cannot show or store.
    bool isColumnReadOnly() const
    {
        return m_attributes->getIsReadOnly() || m_attributes->getIsAutoNumber() || isUnsupportedColumn();
    }
    // The column's type is none the form shows (a GUID, for example):
    // its values read "Unsupported Data" and are never written.
    bool isUnsupportedColumn() const;

    // Stored values are shown formatted by the column's attributes (an item
    // that is only looked at); otherwise as stored, ready to be edited.
    void setShowFormatted(bool on) { m_showFormatted = on; }
    // A stored value (not a change). A column of an unsupported type
    // shows "Unsupported Data" in place of it.
    void showValue(const QVariant& value);
    // The record read has no field of this column: the item shows
    // "Error" and holds no value.
    void showMissingField();
    // Empty, or the column's default for a new record (a change); drop-downs
    // go back to no choice. A column the database numbers shows
    // "(AutoNumber)" while empty.
    void clearValue(bool withDefault);
    // What the empty input says in place of a value ("(AutoNumber)",
    // "Error", "Unsupported Data"); empty when it says nothing. It is never
    // a value: value() and getText() do not return it.
    QString getPlaceholder() const { return m_placeholder; }
    // A text from outside (a scan, a start-up record, a path chosen): taken
    // as if typed when the column can hold it, otherwise refused with the
    // reason shown; false when refused.
    bool setText(const QString& text);
    // What the input shows as text.
    QString getText() const;
    // The value to store: null for blank, a Boolean for a True/False
    // column, the bytes of a picture.
    QVariant value() const;
    bool isModified() const;
    bool isBlank() const;
    // Checks the typed text again and shows why it cannot be stored; empty
    // when it can.
    QString checkEntry();

    void setEditable(bool editable);
    // Shows the update tick (several records updated at once): only ticked
    // items take part, and an unticked one cannot be entered.
    void setUpdateTickVisible(bool visible);
    bool isTicked() const;
    // The value list's entries again (after one was learned), keeping the
    // input's text.
    void refillList();
    // The buttons as the layout editor shows them, greyed: the image path's
    // and the picture's menu button; the picture greyed too.
    void showLockedControls();
    // The input that takes the focus (the caption's buddy).
    QWidget* focusInput() const;
    // The text box of a text-like item, read-only unless the item is open
    // for entry; none for other kinds.
    QLineEdit* entry() const;
    // Gives the text box the read-only state the item is in. Its host does
    // when it shows the item: a hidden form never pays for the state (Qt
    // announces each change of it to accessibility, box by box).
    void settleEntry() const;
    // The widget that stands for the item in its form: the input while it
    // is the item's only part, else the box around the input and the rest.
    QWidget* widget() const;

    QLabel* lblFieldName = nullptr;
    // Made when the tick is first shown.
    QCheckBox* chkUpdateField = nullptr;
    jFilteredText* jftRecord = nullptr;
    // The date and the time of a date/time column (or a text column entered
    // as one), with the calendar; the parts the column's format shows.
    jDateTime* jDateTime1 = nullptr;
    QComboBox* cboDropDownList = nullptr;
    QComboBox* cboDropDownCombo = nullptr;
    QPushButton* cmdImagePath = nullptr;
    jPictureEntry* picRecord = nullptr;
    // Made when a reason is first shown.
    QLabel* lblRefusal = nullptr;

signals:
    void changed();
    // The image path button was pressed (the host shows its menu).
    void imagePathClick(jRecordItem* item);
    // The picture's menu is asked for (its "..." button, a click on the
    // picture): the host pops it up at that point (global).
    void imageEditClick(jRecordItem* item, const QPoint& globalPosition);

private:
    // The grid of the tick, the input and its button, and the reason under
    // them, in the box; made when the item needs more than its one input.
    QGridLayout* grid();
    // The input stands for the item alone; the item goes with it.
    void setSoleInput(QWidget* input);
    // Ticks the update tick, where there is one.
    void tick();
    void showRefusal(const QString& text);
    // A text refused from outside, or a stored value a list cannot show:
    // shown until the user changes the item; it blocks nothing.
    void showNotice(const QString& text);
    void refreshEnabled();
    // Whether the user may change the item now.
    bool isOpen() const;
    // The text to store for a typed one: its formatted text when the column
    // saves formatted data and the column can hold that text.
    QString formattedForSaving(const QString& text) const;
    // On leaving the entry box of a column that saves formatted data.
    void replaceWithFormattedText();
    void fillList(QComboBox* box);
    // Builds jDateTime1 with the parts the column shows.
    void initializeDateTimeOption();
    // What the date/time input shows, its shown parts joined by a blank.
    QString dateTimeText() const;
    // Shows a text in the empty input that is not a value.
    void setPlaceholder(const QString& text);

    // Where the caption and the input were made.
    QWidget* m_form = nullptr;
    // The one input while the item has no box, and the box once it has.
    QWidget* m_sole = nullptr;
    QWidget* m_box = nullptr;
    QString m_column;
    // Blank until initializeUI (a column the record view does not describe).
    std::shared_ptr<const clsZDOColumnAttributes> m_attributes;
    clsDropDownListProperties* m_list = nullptr;
    Kind m_kind = Kind::Text;
    bool m_editable = false;
    bool m_showFormatted = false;
    bool m_modified = false;
    QString m_refusal;
    QString m_notice;
    QString m_placeholder;
};
