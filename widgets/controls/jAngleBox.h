#pragma once
// Drop-down of the four right angles 0, 90, 180 and 270 degrees. setAngle
// shows any angle as the entry of its sector; angleChanged is raised only
// when the user picks an entry.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class QComboBox;
class clsEventQueue;

class jAngleBox : public QWidget {
    Q_OBJECT
public:
    explicit jAngleBox(QWidget* parent = nullptr);
    ~jAngleBox() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setAngle(double angle);
    int32_t getAngle() const;

    QComboBox* imgCboAngle = nullptr;

signals:
    void angleChanged(double angle);

private:
    std::shared_ptr<clsEventQueue> m_queue;
};
