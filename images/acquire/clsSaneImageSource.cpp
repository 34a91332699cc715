/*
 * Passes the stored device and the address of the caller's cancel flag to one SANE scan.
 */
#include "images/acquire/clsSaneImageSource.h"

#include "platform/scanner/saneScanner.h"

QImage clsSaneImageSource::acquire(std::atomic<bool>& cancel, QString& error)
{
    saneScanner::ScanRequest request;
    request.device = m_device;
    request.dpi = 150;
    request.cancel = &cancel;
    return saneScanner::scan(request, &error);
}
