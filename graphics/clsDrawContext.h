#pragma once
// What every draw operation of a design object receives: where it draws
// (the draw device), what it draws (draw mode 0 design view with
// placeholders, 1 live data of the current record) and the state of the
// pass: the document, draw attributes, design side and background, the
// print job (printer, copies, counters, controller) and the records it
// prints, standing on the record being drawn. Objects and fields read the
// record from here. The context owns its five parts for its whole life:
// the getters hand out those very objects, the setters copy values into
// them. The document is shared.
#include "graphics/clsDataSet.h"
#include "graphics/clsDesignContext.h"
#include "graphics/clsDrawAttributes.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsPrintContext.h"

#include <cstdint>
#include <functional>
#include <memory>

class clsDocument;
class clsDrawTarget;
class clsVFSerialNumber;

class clsDrawContext {
public:
    // What a pass draws: the design view with the fields' tags and
    // placeholders, or the live data of the current record (prints,
    // previews). The stored user preference keeps it as 0 or 1.
    enum class DrawMode : int32_t { design = 0, liveData = 1 };
    static constexpr DrawMode dmDesign = DrawMode::design;
    static constexpr DrawMode dmLiveData = DrawMode::liveData;
    // The mode of a stored preference value (1 live data, any other the
    // design view).
    static DrawMode drawModeOf(int32_t stored) { return stored == 1 ? dmLiveData : dmDesign; }
    // How a field numbers the labels it is drawn on: by record, by label or
    // by copy of the record.
    enum class SerializeOn : int32_t { record = 0, label = 1, copy = 2 };
    static constexpr SerializeOn soRecord = SerializeOn::record;
    static constexpr SerializeOn soLabel = SerializeOn::label;
    static constexpr SerializeOn soCopy = SerializeOn::copy;
    // The numbering of a field's stored code: 0 by record, 2 by copy, any
    // other by label.
    static SerializeOn serializeOnOf(int32_t stored)
    {
        return stored == 0 ? soRecord : stored == 2 ? soCopy : soLabel;
    }

    // Live data on a job's printer that is a thermal label printer (EPL2 or
    // ZPL2); design views and previews never are.
    bool isThermalPrinter() const;
    // A job bound to the records of the document's data session, with the
    // records given: labels are then numbered by record and copy.
    bool isLinkedWithDB() const { return m_printContext.isLinkedWithDB() && m_dataSet.getRecords(); }
    // The position and count of the label being drawn, numbered by record,
    // by copy of the record or by label. A value that cannot be read counts
    // as 0; an overflow answers 0.
    int32_t getSequencePos(SerializeOn serializeOn) const;
    int32_t getSequenceMax(SerializeOn serializeOn) const;

    // Shares the source's document and copies the mode and every part.
    void assignObject(const clsDrawContext* source);

    DrawMode getDrawMode() const { return m_drawMode; }
    void setDrawMode(DrawMode mode) { m_drawMode = mode; }
    clsDrawDevice& getDrawDevice() { return m_drawDevice; }
    const clsDrawDevice& getDrawDevice() const { return m_drawDevice; }
    void setDrawDevice(const clsDrawDevice* device) { m_drawDevice.assignObject(device); }
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    void setDocument(std::shared_ptr<clsDocument> document) { m_document = std::move(document); }
    clsDrawAttributes& getDrawAttributes() { return m_drawAttributes; }
    const clsDrawAttributes& getDrawAttributes() const { return m_drawAttributes; }
    void setDrawAttributes(const clsDrawAttributes* a) { m_drawAttributes.assignObject(a); }
    clsDesignContext& getDesignContext() { return m_designContext; }
    const clsDesignContext& getDesignContext() const { return m_designContext; }
    void setDesignContext(const clsDesignContext* c) { m_designContext.assignObject(c); }
    clsPrintContext& getPrintContext() { return m_printContext; }
    const clsPrintContext& getPrintContext() const { return m_printContext; }
    void setPrintContext(const clsPrintContext* c) { m_printContext.assignObject(c); }
    clsDataSet& getDataSet() { return m_dataSet; }
    const clsDataSet& getDataSet() const { return m_dataSet; }
    void setDataSet(const clsDataSet* d) { m_dataSet.assignObject(d); }

    // Sets document, mode, device, design side and background; the data set
    // takes the records (live data of a bound document: its session's).
    void batchInitialize(std::shared_ptr<clsDocument> document, DrawMode drawMode, clsDrawDevice::DeviceType deviceType,
                         std::shared_ptr<clsDrawTarget> deviceObject, DesignSide designSide, bool drawBackground,
                         std::shared_ptr<clsZDORecordset> records);

    // While one is set, the serial-number fields that move past a job
    // (afterJobPrinted) hand themselves to it instead, in the document's
    // order: how a print job finds the fields whose numbers it reserves in
    // the design's file. Not copied with the context.
    using SerialFieldVisitor = std::function<void(clsVFSerialNumber&)>;
    void setSerialFieldVisitor(SerialFieldVisitor visitor) { m_serialFieldVisitor = std::move(visitor); }
    const SerialFieldVisitor& getSerialFieldVisitor() const { return m_serialFieldVisitor; }

private:
    struct SequenceInputs {
        bool linked = false;
        int32_t selectionIndex = 0;
    };
    SequenceInputs readSequenceInputs(SerializeOn serializeOn) const;

    std::shared_ptr<clsDocument> m_document;
    DrawMode m_drawMode = dmDesign;
    clsDrawAttributes m_drawAttributes;
    clsDrawDevice m_drawDevice;
    clsDesignContext m_designContext;
    clsPrintContext m_printContext;
    clsDataSet m_dataSet;
    SerialFieldVisitor m_serialFieldVisitor;
};
