/*
 * Keeps a combo box in step with the shared capture device list, which is either being read, with
 * the box empty, or in. The name in m_chosen carries the selection across, since clearing the box
 * loses it. fill() and showListBeingRead() each set m_listBeingRead before they emit changed(), so
 * a listener can ask which state holds.
 */
#include "images/acquire/clsCaptureDeviceChoice.h"

#include "images/acquire/modCaptureImage.h"
#include "texts/modL10.h"

#include <QComboBox>

clsCaptureDeviceChoice::clsCaptureDeviceChoice(QComboBox* box, Unlisted unlisted)
    : QObject(box), m_box(box), m_unlisted(unlisted)
{
    // What the user picks stays chosen when the list is read again.
    connect(m_box, &QComboBox::activated, this, [this] { m_chosen = m_box->currentText(); });
    // Each listed() notice refills the box, also one that follows a refresh asked for by another
    // window.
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
    return !m_listBeingRead && selectChosen();
}

bool clsCaptureDeviceChoice::selectChosen()
{
    // A device kept unlisted earlier goes: the list is its own again.
    const QStringList listed = modCaptureImage::getAcquisitionDevices();
    while (m_box->count() > listed.size())
        m_box->removeItem(m_box->count() - 1);
    int index = m_box->findText(m_chosen);
    const bool found = index >= 0;
    if (!found && m_unlisted == Unlisted::kept && !m_chosen.isEmpty()) {
        m_box->addItem(m_chosen);
        index = m_box->count() - 1;
    }
    // Falling back to the first entry leaves m_chosen alone, so a later notice whose list holds
    // the device selects it, unless refresh() took over the fallback first.
    m_box->setCurrentIndex(index >= 0 ? index : (m_box->count() ? 0 : -1));
    return found;
}

QString clsCaptureDeviceChoice::device() const
{
    if (m_listBeingRead)
        return m_chosen;
    return m_box->currentIndex() >= 0 ? m_box->currentText() : QString();
}

void clsCaptureDeviceChoice::refresh()
{
    // While the list is read the box is empty, and its text would overwrite the device kept in
    // m_chosen.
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
    selectChosen();
    emit changed();
}

void clsCaptureDeviceChoice::showListBeingRead()
{
    m_listBeingRead = true;
    m_box->clear();
    m_box->setPlaceholderText(modL10::tr(QStringLiteral("Looking for capture devices...")));
    emit changed();
}
