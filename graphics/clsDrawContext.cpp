#include "graphics/clsDrawContext.h"

#include "graphics/modDrawServices.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <exception>
#include <limits>

namespace {

int32_t fit32(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(v);
}

} // namespace

bool clsDrawContext::isThermalPrinter() const
{
    if (m_drawMode != dmLiveData || m_drawDevice.getDeviceType() != clsDrawDevice::dtPrinter || !m_document)
        return false;
    const int32_t type = modDrawServices::printerType(*m_document);
    return modDrawServices::isThermalPrinterType(type);
}

clsDrawContext::SequenceInputs clsDrawContext::readSequenceInputs(int32_t serializeOn) const
{
    SequenceInputs in;
    if (!m_document)
        return in;
    in.linked = modDrawServices::isLinkedWithDB(*m_document);
    // Numbering by label needs no record: the print selection is not searched.
    if (!in.linked || (serializeOn != soRecord && serializeOn != soCopy))
        return in;
    int32_t recordPosition = 0;
    if (const auto records = m_dataSet.getRecords())
        recordPosition = modDrawServices::absolutePosition(*records);
    in.selectionIndex = modDrawServices::printSelectionIndex(*m_document, recordPosition);
    return in;
}

int32_t clsDrawContext::copies() const
{
    return m_document ? modDrawServices::copies(*m_document) : 0;
}

int32_t clsDrawContext::getSequencePos(int32_t serializeOn) const
{
    const SequenceInputs in = readSequenceInputs(serializeOn);
    const int64_t label = m_printContext.getLabelCounter().getNowPrinting();
    if (in.linked && serializeOn == soRecord)
        return in.selectionIndex;
    if (in.linked && serializeOn == soCopy) {
        const int64_t before = static_cast<int64_t>(in.selectionIndex) - 1;
        if (modDrawServices::quantityAppliesToPrinting(*m_document))
            return fit32(label - modDrawServices::quantityUpto(*m_document, fit32(before)));
        return fit32(label - before * copies());
    }
    return fit32(label);
}

int32_t clsDrawContext::getSequenceMax(int32_t serializeOn) const
{
    const SequenceInputs in = readSequenceInputs(serializeOn);
    if (in.linked && serializeOn == soRecord)
        return modDrawServices::printSelectionCount(*m_document);
    if (in.linked && serializeOn == soCopy && modDrawServices::quantityAppliesToPrinting(*m_document))
        return modDrawServices::quantity(*m_document, in.selectionIndex);
    return copies();
}

void clsDrawContext::assignObject(const clsDrawContext* source)
{
    if (!source)
        return;
    m_document = source->m_document;
    m_drawMode = source->m_drawMode;
    m_drawAttributes.assignObject(&source->m_drawAttributes);
    m_drawDevice.assignObject(&source->m_drawDevice);
    m_designContext.assignObject(&source->m_designContext);
    m_printContext.assignObject(&source->m_printContext);
    m_dataSet.assignObject(&source->m_dataSet);
}

void clsDrawContext::batchInitialize(std::shared_ptr<clsDocument> document, int32_t drawMode, int32_t deviceType,
                                     std::shared_ptr<clsDrawTarget> deviceObject, int32_t designSide,
                                     bool drawBackground, std::shared_ptr<clsZDORecordset>& records)
{
    try {
        setDocument(std::move(document));
        setDrawMode(drawMode);
        m_drawDevice.setDeviceObject(deviceType, std::move(deviceObject));
        m_designContext.setDesignSide(designSide);
        m_designContext.setDrawBackground(drawBackground);
        if (drawMode == dmLiveData && !records && m_document)
            records = modDrawServices::sessionRecordset(*m_document);
        m_dataSet.setRecords(records);
    } catch (const std::exception& e) {
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined, QString::fromUtf8(e.what()));
        modCLShare::reportError(QStringLiteral("clsDrawContext.batchInitialize"), rt::errNumber());
    } catch (...) {
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined);
        modCLShare::reportError(QStringLiteral("clsDrawContext.batchInitialize"), rt::errNumber());
    }
}
