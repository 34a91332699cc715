#pragma once
// The filtered rich-text input control: one rich-text box (rtbFilter) that
// fills the control. It folds the case of typed letters to the input
// character set and, in plain-text mode, removes after every change what
// the set does not allow; allowed "<<field>>" and "[[char]]" tags act as
// units (the filter lets them through, a selection touching one widens
// over it, Backspace and Delete remove one whole). The value is the plain
// text, or in RTF mode the RTF. Its events are not raised while its event
// queue is locked; hosts lock it while they change the box.
#include "widgets/textinput/jRichTextBox.h"

#include <QFont>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class clsEventQueue;

class jFilteredRTB : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool kvqEnabled READ getKvqEnabled WRITE setKvqEnabled)
    Q_PROPERTY(bool kvqLocked READ getKvqLocked WRITE setKvqLocked)
    Q_PROPERTY(QFont kvqFont READ getKvqFont WRITE setKvqFont)
    Q_PROPERTY(int32_t kvqForeColor READ getKvqForeColor WRITE setKvqForeColor)
    Q_PROPERTY(int32_t kvqBackColor READ getKvqBackColor WRITE setKvqBackColor)
    Q_PROPERTY(int32_t kvqScrollBars READ getKvqScrollBars WRITE setKvqScrollBars)
    Q_PROPERTY(bool kvqMultiLine READ getKvqMultiLine WRITE setKvqMultiLine)
    Q_PROPERTY(QString kvqText READ getKvqText WRITE setKvqText)
    Q_PROPERTY(QString kvqTextRTF READ getKvqTextRTF WRITE setKvqTextRTF)
    Q_PROPERTY(QString kvqToolTipText READ getKvqToolTipText WRITE setKvqToolTipText)
    Q_PROPERTY(int32_t kvqMaxLength READ getKvqMaxLength WRITE setKvqMaxLength)
    Q_PROPERTY(QString kvqAccessKeys READ getKvqAccessKeys WRITE setKvqAccessKeys)
    Q_PROPERTY(bool kvqAllowSCTag READ getKvqAllowSCTag WRITE setKvqAllowSCTag)
    Q_PROPERTY(bool kvqAllowVFTag READ getKvqAllowVFTag WRITE setKvqAllowVFTag)
    Q_PROPERTY(bool kvqIsRTF READ getKvqIsRTF WRITE setKvqIsRTF)
    Q_PROPERTY(int32_t kvqInputCharset READ getKvqInputCharset WRITE setKvqInputCharset)
    Q_PROPERTY(QString kvqCustomCharset READ getKvqCustomCharset WRITE setKvqCustomCharset)
public:
    // As designed: 1110 by 465 twips; never under 165 by 315.
    static constexpr int32_t kMinWidthTwips = 165;
    static constexpr int32_t kMinHeightTwips = 315;

    explicit jFilteredRTB(QWidget* parent = nullptr);
    ~jFilteredRTB() override;

    bool getKvqEnabled() const { return isEnabled(); }
    void setKvqEnabled(bool enabled);
    bool getKvqLocked() const { return rtbFilter->isLocked(); }
    void setKvqLocked(bool locked);
    QFont getKvqFont() const { return rtbFilter->font(); }
    void setKvqFont(const QFont& font);
    int32_t getKvqForeColor() const { return m_foreColor; }
    void setKvqForeColor(int32_t color);
    int32_t getKvqBackColor() const { return m_backColor; }
    void setKvqBackColor(int32_t color);
    int32_t getKvqScrollBars() const { return m_scrollBars; }
    void setKvqScrollBars(int32_t bars);
    bool getKvqMultiLine() const { return m_multiLine; }
    void setKvqMultiLine(bool multiLine);
    QString getKvqText() const { return rtbFilter->text(); }
    void setKvqText(const QString& text);
    QString getKvqTextRTF() const { return rtbFilter->textRTF(); }
    void setKvqTextRTF(const QString& text);
    QString getKvqToolTipText() const { return rtbFilter->toolTip(); }
    void setKvqToolTipText(const QString& text);
    int32_t getKvqMaxLength() const { return rtbFilter->maxLength(); }
    void setKvqMaxLength(int32_t length);
    QString getKvqAccessKeys() const { return m_accessKeys; }
    void setKvqAccessKeys(const QString& keys);
    bool getKvqAllowSCTag() const { return m_allowSC; }
    void setKvqAllowSCTag(bool allow);
    bool getKvqAllowVFTag() const { return m_allowVF; }
    void setKvqAllowVFTag(bool allow);
    bool getKvqIsRTF() const { return m_isRTF; }
    void setKvqIsRTF(bool isRTF);
    int32_t getKvqInputCharset() const { return m_inputCharset; }
    void setKvqInputCharset(int32_t number);
    QString getKvqCustomCharset() const { return m_charset; }
    void setKvqCustomCharset(const QString& charset);
    bool getFontBold() const { return rtbFilter->font().bold(); }
    bool getFontItalic() const { return rtbFilter->font().italic(); }
    int32_t getSelStart() const { return rtbFilter->selStart(); }
    void setSelStart(int32_t start) { rtbFilter->setSelection(start, 0); }
    int32_t getSelLength() const { return rtbFilter->selLength(); }
    void setSelLength(int32_t length) { rtbFilter->setSelection(rtbFilter->selStart(), length); }

    // The text without any event: RTF in RTF mode, else plain; filtered.
    void setText(const QString& text);
    QString getText() const;
    bool containsSCTags() const;
    // getText after every allowed tag took the format of its first character.
    QString readValue();
    void executeSelectionChange();
    void executeKeyDown(int16_t& keyCode, int16_t& shift);
    jRichTextBox* getRTB() const { return rtbFilter; }
    bool isBlank() const;
    void insertText(const QString& text);
    void clearText();
    const std::shared_ptr<clsEventQueue>& getEventQueue() const { return m_events; }
    QList<QWidget*> getControls() const { return {rtbFilter}; }

    // The stored property set: the keys of the properties, in their order.
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    // Plain-text mode: the box's text filtered by the active set.
    void applyInputFilter();

    jRichTextBox* rtbFilter = nullptr;

signals:
    void eveInitialize(infRichTextBox* rtb);
    void eveEnterPressed();
    void eveKeyDown(infRichTextBox* rtb, int16_t& keyCode, int16_t& shift);
    void eveSelectionChanged(infRichTextBox* rtb);
    void eveTextChanged(infRichTextBox* rtb);
    void eveDblClick(infRichTextBox* rtb);
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool eventsLocked() const;
    void onTextChanged();
    void onSelectionChanged();
    void onKeyPress(QChar& character);
    void onPasteRefused(const QString& objectType);
    void onFocusEntered();
    void onFocusLeft();
    void onDblClick();
    void selectTagForDeletion(bool forward);
    bool expandSelectionToTags();
    void unifyTagFormats();
    void applyForeColor();
    void raiseSelectionChanged();

    std::shared_ptr<clsEventQueue> m_events;
    int32_t m_inputCharset = 17;
    QString m_charset;
    int32_t m_foreColor = 0;
    int32_t m_backColor = 0xFFFFFF;
    int32_t m_scrollBars = 0;
    bool m_multiLine = false;
    QString m_accessKeys;
    bool m_allowSC = false;
    bool m_allowVF = false;
    bool m_isRTF = false;
    int32_t m_lastStart = -1;
    int32_t m_lastLength = -1;
};

// Twips of a widget's screen (1440 to the inch).
namespace modTextInputTwips {
double twipsPerPixel(const QWidget* widget);
int toPixels(const QWidget* widget, double twips);
} // namespace modTextInputTwips
