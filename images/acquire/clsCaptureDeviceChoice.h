#pragma once
// A device box filled from the capture device list without waiting for it.
// The list can take seconds to read the first time: meanwhile the box is
// empty and says so, and the device set (the one a setting holds, or one
// picked before a refresh) is kept and selected when the list comes in.
// Until then device() gives that device, so a window closed with OK before
// the list is in keeps what was saved.
#include <QObject>
#include <QString>

class QComboBox;

class clsCaptureDeviceChoice : public QObject {
    Q_OBJECT
public:
    // What the box shows for a device set that the list does not hold (a
    // scanner unplugged): a window that captures now selects the first
    // device; a setting keeps the device, shown after the listed ones, so
    // that OK does not put another in its place.
    enum class Unlisted { firstListed, kept };
    // Asks for the list at once; the box is filled now when it is in.
    explicit clsCaptureDeviceChoice(QComboBox* box, Unlisted unlisted = Unlisted::firstListed);
    // Selects the device and returns true when the list holds it; a device
    // not listed is handled as the box was made to. While the list is
    // being read: false, and the device is selected when it comes in.
    bool setDevice(const QString& name);
    // The device selected; while the list is being read, the one set.
    QString device() const;
    bool listBeingRead() const { return m_listBeingRead; }
    // Reads the list again, keeping the device selected now.
    void refresh();

signals:
    // The box holds the list now (or says it is being read again).
    void changed();

private:
    void fill();
    void showListBeingRead();
    // Selects the device set, as the box was made to; true when listed.
    bool selectChosen();

    QComboBox* m_box;
    Unlisted m_unlisted;
    QString m_chosen;
    bool m_listBeingRead = false;
};
