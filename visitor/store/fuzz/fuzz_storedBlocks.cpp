// Feeds arbitrary bytes, as the Content or Contents column of a company
// file row, to the records the visitor store reads from them: functional
// groups (with their roles), access rules, alerts, equipment items, their
// log entries and the equipment ID tag generator. Beyond the
// sanitizers it checks that a record read from the bytes writes a block
// that reads back to the same block.
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/settings/clsSerialAssetTag.h"
#include "visitor/store/modStoredBlock.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

template <typename Record>
void check(const QByteArray& bytes)
{
    Record record;
    if (!modStoredBlock::unpack(record, bytes))
        return;
    const QString written = record.writeObject();
    Record back;
    if (!back.readObject(written) || back.writeObject() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check<clsAdminAccFunctionalGroup>(bytes);
    check<clsAdminResAccessRule>(bytes);
    check<clsAdminResAlert>(bytes);
    check<clsAdminResEquipment>(bytes);
    check<clsAdminLogEquipment>(bytes);
    check<clsSerialAssetTag>(bytes);
    return 0;
}
