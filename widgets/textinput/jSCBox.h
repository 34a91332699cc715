#pragma once
// A text box for texts with special characters: the link "Insert &Special
// Character" opens the special-character dialog and puts the chosen tag at
// the caret, and every "[[char]]" tag acts as one unit (a caret moving into
// it selects it whole; Backspace and Delete next to it remove it whole).
// Enter never breaks the line: it raises enterPressed.
#include "widgets/textinput/jRichTextBox.h"

#include <QVariantMap>
#include <QWidget>
#include <memory>

class clsEventQueue;
class jLinkLabel;

class jSCBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabledState)
    Q_PROPERTY(QString kvqToolTipText READ getKvqToolTipText WRITE setKvqToolTipText)
public:
    explicit jSCBox(QWidget* parent = nullptr);
    ~jSCBox() override;

    bool getEnabled() const { return rtbSpecialChar->isEnabled(); }
    void setEnabledState(bool enabled);
    QString getKvqToolTipText() const { return rtbSpecialChar->toolTip(); }
    void setKvqToolTipText(const QString& text);
    // Replaces the selection; the caret then stands after the text.
    void insertText(const QString& text);
    QString getText() const { return rtbSpecialChar->text(); }
    QList<QWidget*> getControls() const;
    const std::shared_ptr<clsEventQueue>& getEventQueue() const { return m_events; }

    jLinkLabel* jHyperLabel_SC = nullptr;
    jRichTextBox* rtbSpecialChar = nullptr;

public slots:
    void jHyperLabel_SC_Click();

signals:
    void textChanged(const QString& text);
    void enterPressed();
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onSelectionChanged();
    void onTextChanged();
    void onKeyDown(int16_t& keyCode, int16_t& shift);
    void onPasteRefused(const QString& objectType);
    bool eventsLocked() const;

    std::shared_ptr<clsEventQueue> m_events;
};
