#include "images/acquire/clsCaptureDeviceChoice.h"

#include "images/acquire/modCaptureImage.h"
#include "texts/modL10.h"

#include <QComboBox>

clsCaptureDeviceChoice::clsCaptureDeviceChoice(QComboBox* box) : QObject(box), m_box(box)
{
    // What the user picks stays chosen when the list is read again.
    connect(m_box, &QComboBox::activated, this, [this] { m_chosen = m_box->currentText(); });
    connect(&modCaptureImage::devicesListed(), &modCaptureImage::clsAcquisitionDevicesListed::listed, this,
            &clsCaptureDeviceChoice::fill);
    if (modCaptureImage::beginAcquisitionDevices())
        fill();
    else
        showListBeingRead();
}

bool clsCaptureDeviceChoice::setDevice(const QString& name)
{
    m_chosen = name;
    if (m_listBeingRead)
        return false;
    const int index = m_box->findText(name);
    m_box->setCurrentIndex(index >= 0 ? index : (m_box->count() ? 0 : -1));
    return index >= 0;
}

QString clsCaptureDeviceChoice::device() const
{
    if (m_listBeingRead)
        return m_chosen;
    return m_box->currentIndex() >= 0 ? m_box->currentText() : QString();
}

void clsCaptureDeviceChoice::refresh()
{
    if (!m_listBeingRead && m_box->currentIndex() >= 0)
        m_chosen = m_box->currentText();
    modCaptureImage::refreshAcquisitionDevices();
    if (modCaptureImage::readingAcquisitionDevices())
        showListBeingRead();
    else
        fill();
}

void clsCaptureDeviceChoice::fill()
{
    m_listBeingRead = false;
    m_box->clear();
    m_box->setPlaceholderText(QString());
    m_box->addItems(modCaptureImage::getAcquisitionDevices());
    // A device that is not listed leaves the first one selected.
    const int chosen = m_box->findText(m_chosen);
    m_box->setCurrentIndex(chosen >= 0 ? chosen : (m_box->count() ? 0 : -1));
    emit changed();
}

void clsCaptureDeviceChoice::showListBeingRead()
{
    m_listBeingRead = true;
    m_box->clear();
    m_box->setPlaceholderText(modL10::tr(QStringLiteral("Looking for capture devices...")));
    emit changed();
}
