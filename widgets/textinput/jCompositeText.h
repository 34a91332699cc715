#pragma once
// The composite-text entry control: the text of a composite field (with
// "<<field>>" and "[[char]]" tags) in a filtered rich-text input control,
// an Insert link that opens the insert menu (variable fields through their
// dialogs, special characters, symbols, tabs) and an Edit button for the
// field whose tag is selected. While the user types, the control's own copy
// of the composite field keeps its variable-field list in step with the
// tags, and field descriptors go to the internal clipboard so that a tag
// deleted and typed back regains its field. Hosts hand the field in with
// initializeValues and take it back with readValues.
#include "widgets/textinput/jFilteredRTB.h"

#include <QVariantMap>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class clsCompositeField;
class clsDocument;
class clsEventQueue;
class jLinkLabel;

class jCompositeText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool kvqEnabled READ getKvqEnabled WRITE setKvqEnabled)
    Q_PROPERTY(bool kvqLocked READ getKvqLocked WRITE setKvqLocked)
    Q_PROPERTY(QFont kvqFont READ getKvqFont WRITE setKvqFont)
    Q_PROPERTY(int32_t kvqBackColor READ getKvqBackColor WRITE setKvqBackColor)
    Q_PROPERTY(int32_t kvqScrollBars READ getKvqScrollBars WRITE setKvqScrollBars)
    Q_PROPERTY(bool kvqMultiLine READ getKvqMultiLine WRITE setKvqMultiLine)
    Q_PROPERTY(QString kvqToolTipText READ getKvqToolTipText WRITE setKvqToolTipText)
    Q_PROPERTY(int32_t kvqMaxLength READ getKvqMaxLength WRITE setKvqMaxLength)
    Q_PROPERTY(bool kvqAllowSCTag READ getKvqAllowSCTag WRITE setKvqAllowSCTag)
    Q_PROPERTY(bool kvqAllowVFTag READ getKvqAllowVFTag WRITE setKvqAllowVFTag)
    Q_PROPERTY(bool kvqIsRTF READ getKvqIsRTF WRITE setKvqIsRTF)
    Q_PROPERTY(int32_t kvqInputCharset READ getKvqInputCharset WRITE setKvqInputCharset)
    Q_PROPERTY(QString kvqCustomCharset READ getKvqCustomCharset WRITE setKvqCustomCharset)
    Q_PROPERTY(bool kvqShowInsertSymbol READ getKvqShowInsertSymbol WRITE setKvqShowInsertSymbol)
public:
    // As designed 4800 by 2700 twips; never under 4800 by 2550.
    static constexpr int32_t kMinWidthTwips = 4800;
    static constexpr int32_t kMinHeightTwips = 2550;
    static constexpr int32_t kTextTopTwips = 315;

    explicit jCompositeText(QWidget* parent = nullptr);
    ~jCompositeText() override;

    bool getKvqEnabled() const { return isEnabled(); }
    void setKvqEnabled(bool enabled);
    bool getKvqLocked() const { return jFilteredRTB1->getKvqLocked(); }
    void setKvqLocked(bool locked);
    QFont getKvqFont() const { return jFilteredRTB1->getKvqFont(); }
    void setKvqFont(const QFont& font);
    int32_t getKvqBackColor() const { return jFilteredRTB1->getKvqBackColor(); }
    void setKvqBackColor(int32_t color);
    int32_t getKvqScrollBars() const { return jFilteredRTB1->getKvqScrollBars(); }
    void setKvqScrollBars(int32_t bars);
    bool getKvqMultiLine() const { return jFilteredRTB1->getKvqMultiLine(); }
    void setKvqMultiLine(bool multiLine);
    QString getKvqToolTipText() const { return jFilteredRTB1->getKvqToolTipText(); }
    void setKvqToolTipText(const QString& text);
    int32_t getKvqMaxLength() const { return jFilteredRTB1->getKvqMaxLength(); }
    void setKvqMaxLength(int32_t length);
    bool getKvqAllowSCTag() const { return jFilteredRTB1->getKvqAllowSCTag(); }
    void setKvqAllowSCTag(bool allow);
    bool getKvqAllowVFTag() const { return jFilteredRTB1->getKvqAllowVFTag(); }
    void setKvqAllowVFTag(bool allow);
    bool getKvqIsRTF() const { return jFilteredRTB1->getKvqIsRTF(); }
    void setKvqIsRTF(bool isRTF);
    int32_t getKvqInputCharset() const { return jFilteredRTB1->getKvqInputCharset(); }
    void setKvqInputCharset(int32_t number);
    QString getKvqCustomCharset() const { return jFilteredRTB1->getKvqCustomCharset(); }
    void setKvqCustomCharset(const QString& charset);
    bool getKvqShowInsertSymbol() const { return m_showInsertSymbol; }
    void setKvqShowInsertSymbol(bool show);

    // Loads a copy of the field (none: the control's own field stays) and
    // the document that the field dialogs use.
    void initializeValues(const clsCompositeField* field, const std::shared_ptr<clsDocument>& document);
    // The host's field takes a copy of the control's (a new one when none).
    void readValues(std::shared_ptr<clsCompositeField>& field);
    const std::shared_ptr<clsEventQueue>& getEventQueue() const { return m_events; }
    const std::shared_ptr<clsEventQueue>& getRtfEventQueue() const { return jFilteredRTB1->getEventQueue(); }
    void executeSelectionChange() { jFilteredRTB1->executeSelectionChange(); }
    void executeKeyDown(int16_t& keyCode, int16_t& shift) { jFilteredRTB1->executeKeyDown(keyCode, shift); }
    jRichTextBox* getRtbBox() const { return jFilteredRTB1->getRTB(); }
    bool isBlank() const { return jFilteredRTB1->isBlank(); }
    void insertText(const QString& text) { jFilteredRTB1->insertText(text); }
    void clearText() { jFilteredRTB1->clearText(); }
    void refreshUI() {}
    bool containsTags() const { return containsVFTags() || containsSCTags(); }
    bool containsVFTags() const;
    bool containsSCTags() const;
    QString readCompositeText() const { return jFilteredRTB1->getText(); }
    void writeCompositeText(const QString& text) { jFilteredRTB1->setText(text); }
    QList<QWidget*> getControls() const;
    // Gives each tag typed by hand that names a column of the document's
    // data source that column's database field; returns the names of the
    // tags that have no field and name no column (the host refuses them).
    // toldWhy is set when the source's records could not be read and the
    // user was told why.
    QStringList bindTypedTags(bool* toldWhy = nullptr);
    // bindTypedTags; a tag left without a field is named in a message with
    // the title (unless the reason the records could not be read was told
    // instead) and the answer is false.
    bool acceptTypedTags(const QString& title);
    // The control's own copy of the field being edited.
    const std::shared_ptr<clsCompositeField>& compositeField() const;

    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    bool isInsertSpecialCharAllowed() const { return getKvqAllowSCTag(); }
    bool isInsertSymbolAllowed() const { return m_showInsertSymbol && getKvqIsRTF(); }
    bool isInsertTabAllowed() const { return getKvqIsRTF() && !getKvqAllowSCTag(); }

    jFilteredRTB* jFilteredRTB1 = nullptr;
    jLinkLabel* jHyperLabel_Insert = nullptr;
    QPushButton* cmdEditVF = nullptr;
    QMenu* mnuInsert = nullptr;
    QAction* mnuInsertDatabaseField = nullptr;
    QAction* mnuInsertSerialNumber = nullptr;
    QAction* mnuInsertDate = nullptr;
    QAction* mnuInsertTime = nullptr;
    QAction* mnuInsertFillInField = nullptr;
    QAction* mnuInsertSep = nullptr;
    QAction* mnuInsertSpecialCharacter = nullptr;
    QAction* mnuInsertSymbol = nullptr;
    QAction* mnuInsertTab = nullptr;

public slots:
    void insertVFItem(int32_t kind);
    void insertSpecialCharacter();
    void insertSymbol();
    void insertTabCharacter();
    void cmdEditVF_Click();

signals:
    void eveInitialize(infRichTextBox* rtb);
    void eveEnterPressed();
    void eveKeyDown(infRichTextBox* rtb, int16_t& keyCode, int16_t& shift);
    void eveSelectionChanged(infRichTextBox* rtb);
    void eveTextChanged(infRichTextBox* rtb);
    void eveDatabaseSourceChanged();
    void eveDatabaseError(bool errorOccurred);
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void enableControls(bool enabled);
    void updateInsertMenu();
    void updateEditVFButton();
    void synchronizeVFList();
    void onSelectionChanged();
    void onTextChanged();
    void onKeyDown(int16_t& keyCode, int16_t& shift);
    void onDblClick();
    void showInsertMenu();
    bool eventsLocked() const;

    std::shared_ptr<clsEventQueue> m_events;
    std::shared_ptr<clsDocument> m_document;
    mutable std::shared_ptr<clsCompositeField> m_field;
    bool m_showInsertSymbol = false;
};
