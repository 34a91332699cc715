/*
 * Works out the sequence position and count of the label being drawn, and fills or copies the
 * context a draw pass reads. Both sequence methods start from readSequenceInputs, which tells
 * whether the context is linked to records and, where the numbering needs it, finds the current
 * record's place in the selection. They combine this with the print job's counter, copies and
 * quantities. The recordset must already stand on the drawn record when they are called.
 */
#include "graphics/clsDrawContext.h"

#include "data/session/clsZDORecordset.h"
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
    return m_drawMode == dmLiveData && m_drawDevice.getDeviceType() == clsDrawDevice::dtPrinter
        && m_printContext.isThermalPrinter();
}

clsDrawContext::SequenceInputs clsDrawContext::readSequenceInputs(SerializeOn serializeOn) const
{
    SequenceInputs in;
    // May be null; it is dereferenced only once the linked test, which includes a check for
    // records, has passed.
    const auto& records = m_dataSet.getRecords();
    in.linked = isLinkedWithDB();
    // Numbering by label needs no record: the print selection is not searched.
    if (!in.linked || (serializeOn != soRecord && serializeOn != soCopy))
        return in;
    // The record's place among the selected records, from the runs (a job
    // asks this for every label).
    in.selectionIndex = records->getSelectionList()->getIndex(records->getAbsolutePosition());
    return in;
}

int32_t clsDrawContext::getSequencePos(SerializeOn serializeOn) const
{
    const SequenceInputs in = readSequenceInputs(serializeOn);
    const int64_t label = m_printContext.getLabelCounter().getNowPrinting();
    if (in.linked && serializeOn == soRecord)
        return in.selectionIndex;
    if (in.linked && serializeOn == soCopy) {
        // Number of selected records ahead of this one, in 64 bits so that the product with the
        // copies below cannot overflow.
        const int64_t before = static_cast<int64_t>(in.selectionIndex) - 1;
        clsZDOQuantity* quantity = m_dataSet.getRecords()->getZDOQuantity();
        if (quantity->getApplyToPrinting())
            return fit32(label - quantity->getQuantityUpto(fit32(before)));
        // With 3 copies per record, label 5 on the second selected record gives 5 - 1 * 3 = 2, its
        // second copy.
        return fit32(label - before * m_printContext.getCopies());
    }
    return fit32(label);
}

// Numbering by label, an unlinked context, and numbering by copy without an applied quantity all
// end at the job's number of copies.
int32_t clsDrawContext::getSequenceMax(SerializeOn serializeOn) const
{
    const SequenceInputs in = readSequenceInputs(serializeOn);
    const auto& records = m_dataSet.getRecords();
    if (in.linked && serializeOn == soRecord)
        return records->getSelectionList()->getNumberOfItems();
    if (in.linked && serializeOn == soCopy && records->getZDOQuantity()->getApplyToPrinting())
        return records->getZDOQuantity()->getQuantity(in.selectionIndex);
    return m_printContext.getCopies();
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

// Exceptions do not reach the caller; they are reported here. Values set before the failing step
// stay in place. Draw attributes and print context are not touched, so a reused context keeps its
// earlier ones.
void clsDrawContext::batchInitialize(std::shared_ptr<clsDocument> document, DrawMode drawMode,
                                     clsDrawDevice::DeviceType deviceType, std::shared_ptr<clsDrawTarget> deviceObject,
                                     DesignSide designSide, bool drawBackground,
                                     std::shared_ptr<clsZDORecordset> records)
{
    try {
        setDocument(std::move(document));
        setDrawMode(drawMode);
        m_drawDevice.setDeviceObject(deviceType, std::move(deviceObject));
        m_designContext.setDesignSide(designSide);
        m_designContext.setDrawBackground(drawBackground);
        m_dataSet.setRecords(std::move(records));
    } catch (const std::exception& e) {
        // An error already set is kept, as it names the cause more closely; otherwise one is
        // raised so that errNumber has something to report.
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined, QString::fromUtf8(e.what()));
        modCLShare::reportError(QStringLiteral("clsDrawContext.batchInitialize"), rt::errNumber());
    } catch (...) {
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined);
        modCLShare::reportError(QStringLiteral("clsDrawContext.batchInitialize"), rt::errNumber());
    }
}
