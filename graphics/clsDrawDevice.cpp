#include "graphics/clsDrawDevice.h"

#include "graphics/modDrawServices.h"

void clsDrawDevice::assignObject(const clsDrawDevice* source)
{
    if (!source)
        return;
    m_deviceType = source->m_deviceType;
    m_deviceObject = source->getDeviceObject();
    m_hPrinter = source->m_hPrinter;
}

std::shared_ptr<clsDrawTarget> clsDrawDevice::getDeviceObject() const
{
    if (m_deviceObject || m_deviceType != dtPrinter)
        return m_deviceObject;
    return modDrawServices::currentPrinter();
}

void clsDrawDevice::setDeviceObject(int32_t deviceType, std::shared_ptr<clsDrawTarget> deviceObject)
{
    m_deviceType = deviceType;
    m_deviceObject = std::move(deviceObject);
}
