#pragma once
// The card-swipe scan screen of the visitor main window: a prompt, the
// card-ID box with Submit, a short-lived message, hints for visitors
// without a card, and the company's background colour and picture. It
// looks nothing up: each entered ID goes to the host through ScanSubmit.
// The ID is submitted with Enter, Submit, or one automatic-submit interval
// after the last key (a card reader that types and stops without Enter).
#include <QImage>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class clsOptionsHVGlobal;

class jHVScanScreen : public QWidget {
    Q_OBJECT
public:
    explicit jHVScanScreen(QWidget* parent = nullptr);

    // Folds the hints away and applies the company's look.
    void refreshScanScreen();
    bool isTextVisible() const;
    void setTextFocus();
    QString getText() const;
    void setText(const QString& text);
    void setIsPasswordField(bool masked);
    void enableTimer(bool on);
    void setScanTimerInterval(int32_t milliseconds);
    // Shows the message for 3 seconds; an empty text hides it at once.
    void setScanMessage(const QString& text);

    bool areHintsShown() const;
    // Where a picture of its natural size goes in a control of that size
    // at a position (0 Stretch, 1 Center, 2 to 4 along the top, 5 to 7 along
    // the bottom); any other position keeps the current place at the
    // natural size.
    static QRect placeGraphic(int32_t position, QSize control, QSize picture, QRect current);
    // Where the background picture is drawn; empty when there is none.
    QRect getGraphicRect() const { return m_graphic.isNull() ? QRect() : m_graphicRect; }

    QFrame* fraSubmitScanIn = nullptr;
    QLabel* lblSwipeCard = nullptr;
    QLineEdit* txtKeyFieldValueScan = nullptr;
    QPushButton* cmdSubmitScan = nullptr;
    QLabel* lblScanMessage = nullptr;
    QPushButton* jHLDoNotHaveACard = nullptr;
    // The notes behind "Do not have a card?": made when first shown.
    QFrame* fraDoNotHaveACardNotes = nullptr;
    QTimer* tmrScan = nullptr;
    QTimer* tmrScanMessage = nullptr;

signals:
    // The card ID exactly as typed.
    void ScanSubmit(const QString& cardID);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdSubmitScan_Click();
    void tmrScan_Timer();
    void showHints(bool show);
    void buildHints();
    void fitHints();
    void refreshGraphic(int32_t position);

    QImage m_graphic;
    QRect m_graphicRect;
    int32_t m_position = 7;
    QColor m_background = Qt::white;
};
