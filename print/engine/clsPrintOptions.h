#pragma once
// How a document's print job lays labels on sheets (block "PrintOptions"):
// copies of each record, the printing order of the cells (0 across then
// down, 1 down then across; other values print like 0), the cell of the
// first sheet where printing starts, and whether that start cell moves on
// after each job. A block read and not changed is written back exactly.
#include "core/taggedtext/infPersistent.h"

#include <cstdint>
#include <optional>

class clsDocument;
class clsDrawContext;

class clsPrintOptions : public infPersistent {
public:
    // The document's print options; nullptr while the document keeps them
    // as their stored block (this class not registered).
    static std::shared_ptr<clsPrintOptions> ofDocument(const clsDocument& document);

    QString className() const override { return QStringLiteral("clsPrintOptions"); }
    QString getSaveTag() const override { return QStringLiteral("PrintOptions"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Below 1 stores 1.
    void setCopies(int32_t copies) { m_f.copies = copies < 1 ? 1 : copies; }
    int32_t getCopies() const { return m_f.copies; }
    void setPrintDirection(int32_t direction) { m_f.direction = direction; }
    int32_t getPrintDirection() const { return m_f.direction; }
    // Stored unchanged; the print controller clamps it when planning.
    void setStartPrintingAt(int32_t cell) { m_f.startAt = cell; }
    int32_t getStartPrintingAt() const { return m_f.startAt; }
    void setUpdateStart(bool on) { m_f.updateStart = on; }
    bool getUpdateStart() const { return m_f.updateStart; }

    // With update start on, the start cell becomes the cell after the last
    // one the job printed (the job's cell counter); true when it changed it.
    bool updateStartPrintingAt(const clsDrawContext& context);

private:
    struct Fields {
        int32_t copies = 1;
        int32_t direction = 0;
        int32_t startAt = 1;
        bool updateStart = false;
        bool operator==(const Fields&) const = default;
    };
    Fields m_f;
    QString m_readText;
    std::optional<Fields> m_readFields;
};
