#pragma once
// Puts an owner widget's icon and tool tip into the notification area and
// reports clicks on it: leftButtonDown for the left button, rightButtonDown
// for the context click. A tip keeps at most 63 characters.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QSystemTrayIcon;
class QWidget;

class clsSystemTrayIcon : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximumTipLength = 63;
    // The mouse messages the icon reports.
    static constexpr int32_t kMouseMove = 512;
    static constexpr int32_t kLeftButtonDown = 513;
    static constexpr int32_t kRightButtonDown = 516;

    explicit clsSystemTrayIcon(QObject* parent = nullptr);
    ~clsSystemTrayIcon() override;

    void initializeData(QWidget* owner);
    // Adds (True) or removes the icon; False when the notification area
    // refuses: none available, an icon already shown, or none to remove.
    bool showIconInSystemTray(bool show);
    QString getTip() const { return m_tip; }
    static QString cutTip(const QString& tip);
    // Raises the event of a mouse message; other messages raise nothing.
    void handleMouseMessage(int32_t message);

signals:
    void leftButtonDown();
    void rightButtonDown();
    void mouseMove();

private:
    QPointer<QWidget> m_owner;
    QSystemTrayIcon* m_icon = nullptr;
    QString m_tip;
};
