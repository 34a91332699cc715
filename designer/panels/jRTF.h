#pragma once
// The text of a text field: a composite-text box (rich text with field
// tags) under a formatting bar (bold, italic, underline, paragraph and
// vertical alignment, font name, size and colour) and a back colour
// option. The bar follows the selection; the vertical alignment and the
// back colour belong to the text object and are written by readValues.
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/rtf/rtfDocument.h"

class QAction;
class QCheckBox;
class QToolBar;
class clsDocument;
class clsEventQueue;
class clsTextField;
class jColorLabel;
class jCompositeText;
class jFontName;
class jFontSize;

class jRTF : public QWidget {
    Q_OBJECT
public:
    explicit jRTF(QWidget* parent = nullptr);
    ~jRTF() override;

    void initializeValues(clsTextField& field, const std::shared_ptr<clsDocument>& document);
    void readValues(clsTextField& field);
    bool isBlank() const;
    void savePreferences() const;
    int32_t getVerticalAlignment() const { return m_verticalAlignment; }

    QToolBar* tlbFont = nullptr;
    QAction* actBold = nullptr;
    QAction* actItalic = nullptr;
    QAction* actUnderline = nullptr;
    QAction* actAlignLeft = nullptr;
    QAction* actAlignCenter = nullptr;
    QAction* actAlignRight = nullptr;
    QAction* actAlignTop = nullptr;
    QAction* actAlignMiddle = nullptr;
    QAction* actAlignBottom = nullptr;
    jColorLabel* jForeColorLabel = nullptr;
    jFontName* jFontName1 = nullptr;
    jFontSize* jFontSize1 = nullptr;
    jCompositeText* jCompositeText1 = nullptr;
    QCheckBox* chkBackColor = nullptr;
    jColorLabel* jBackColorLabel = nullptr;

signals:
    void textChange(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setVerticalAlignment(int32_t alignment);
    void showSelectionFormat();
    // The swatch shows while "Back Color" is ticked, and the text box takes
    // its colour; unticked, the box has the window background.
    void applyBackColor();
    void toggle(bool rtf::CharFormat::*attribute, const std::optional<bool>& current);

    int32_t m_verticalAlignment = 0;
    std::shared_ptr<clsEventQueue> m_queue;
};
