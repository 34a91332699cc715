#pragma once
// Where a draw pass draws: a picture box (a window's back-buffer or an
// off-screen picture) or the printer, and the handle of a
// raw print job open on that printer, which the spooler sets and clears.
#include <cstdint>
#include <memory>

class clsDrawTarget;

class clsDrawDevice {
public:
    enum class DeviceType : int32_t { pictureBox = 0, printer = 1 };
    static constexpr DeviceType dtPictureBox = DeviceType::pictureBox;
    static constexpr DeviceType dtPrinter = DeviceType::printer;

    // Copies the type, the device object and the printer handle; no source
    // changes nothing.
    void assignObject(const clsDrawDevice* source);
    // The held object; printers are chosen per job, so a device without one
    // draws nowhere.
    std::shared_ptr<clsDrawTarget> getDeviceObject() const { return m_deviceObject; }
    void setDeviceObject(DeviceType deviceType, std::shared_ptr<clsDrawTarget> deviceObject);
    DeviceType getDeviceType() const { return m_deviceType; }
    void setDeviceType(DeviceType deviceType) { m_deviceType = deviceType; }
    int32_t getHPrinter() const { return m_hPrinter; }
    void setHPrinter(int32_t handle) { m_hPrinter = handle; }

private:
    DeviceType m_deviceType = dtPictureBox;
    std::shared_ptr<clsDrawTarget> m_deviceObject;
    int32_t m_hPrinter = 0;
};
