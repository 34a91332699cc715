#include "graphics/clsDrawDevice.h"

void clsDrawDevice::assignObject(const clsDrawDevice* source)
{
    if (!source)
        return;
    m_deviceType = source->m_deviceType;
    m_deviceObject = source->m_deviceObject;
    m_hPrinter = source->m_hPrinter;
}

void clsDrawDevice::setDeviceObject(DeviceType deviceType, std::shared_ptr<clsDrawTarget> deviceObject)
{
    m_deviceType = deviceType;
    m_deviceObject = std::move(deviceObject);
}
