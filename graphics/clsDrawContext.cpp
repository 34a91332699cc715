#include "graphics/clsDrawContext.h"

#include "graphics/modDrawServices.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <exception>
#include <limits>

namespace {

// A hook's answer, or the neutral value when it is missing or fails.
template <typename R, typename F, typename... Args>
R ask(const F& hook, R neutral, Args&&... args)
{
    if (!hook)
        return neutral;
    try {
        return hook(std::forward<Args>(args)...);
    } catch (...) {
        return neutral;
    }
}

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
    const int32_t type = ask<int32_t>(modDrawServices::services().printerType, 0, *m_document);
    return modDrawServices::isThermalPrinterType(type);
}

clsDrawContext::SequenceInputs clsDrawContext::readSequenceInputs() const
{
    const auto& s = modDrawServices::services();
    SequenceInputs in;
    if (!m_document)
        return in;
    in.linked = ask<bool>(s.isLinkedWithDB, false, *m_document);
    int32_t recordPosition = 0;
    if (const auto records = m_dataSet.getRecords())
        recordPosition = ask<int32_t>(s.absolutePosition, 0, *records);
    in.selectionIndex = ask<int32_t>(s.printSelectionIndex, 0, *m_document, recordPosition);
    return in;
}

int32_t clsDrawContext::copies() const
{
    return m_document ? ask<int32_t>(modDrawServices::services().copies, 0, *m_document) : 0;
}

int32_t clsDrawContext::getSequencePos(int32_t serializeOn) const
{
    const auto& s = modDrawServices::services();
    const SequenceInputs in = readSequenceInputs();
    const int64_t label = m_printContext.getLabelCounter().getNowPrinting();
    if (in.linked && serializeOn == soRecord)
        return in.selectionIndex;
    if (in.linked && serializeOn == soCopy) {
        const int64_t before = static_cast<int64_t>(in.selectionIndex) - 1;
        if (ask<bool>(s.quantityAppliesToPrinting, false, *m_document))
            return fit32(label - ask<int32_t>(s.quantityUpto, 0, *m_document, fit32(before)));
        return fit32(label - before * copies());
    }
    return fit32(label);
}

int32_t clsDrawContext::getSequenceMax(int32_t serializeOn) const
{
    const auto& s = modDrawServices::services();
    const SequenceInputs in = readSequenceInputs();
    if (in.linked && serializeOn == soRecord)
        return ask<int32_t>(s.printSelectionCount, 0, *m_document);
    if (in.linked && serializeOn == soCopy && ask<bool>(s.quantityAppliesToPrinting, false, *m_document))
        return ask<int32_t>(s.quantity, 0, *m_document, in.selectionIndex);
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
        const auto& sessionRecordset = modDrawServices::services().sessionRecordset;
        if (drawMode == dmLiveData && !records && m_document && sessionRecordset)
            records = sessionRecordset(*m_document);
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
