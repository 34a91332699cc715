/*
 * Holds the record's members in one vector and treats them alike in construction, copying, writing
 * and reading. The table kMembers tells, per Member value, which class to create and how its text
 * is wrapped. A member is either an object of its own class or a clsPreservedBlock in its place,
 * and the typed getters, being dynamic casts, give nullptr for the latter. Writing and reading
 * must branch the same way on element and isPreserved, or a stored record would not be read back.
 */
#include "shell/preferences/clsAdminPrdGlobal.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/collections/clsItemDescList.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/clsPreservedBlock.h"
#include "shell/preferences/clsReportFields.h"
#include "shell/preferences/modPrdNested.h"

namespace {

struct MemberInfo {
    const char* className;
    const char* saveTag;
    // The list members are stored inside an element of their own name.
    const char* element;
};

// Indexed by clsAdminPrdGlobal::Member, so the rows must stay in the enum's order, which is also
// the order of writing. The three lists share the tag ItemDescList; only the element around each,
// such as PersonLogs, tells them apart.
constexpr MemberInfo kMembers[clsAdminPrdGlobal::MemberCount] = {
    {"clsOptionsHVGlobal", "OptionsHVGlobal", nullptr},
    {"clsSecurityPolicy", "SecurityPolicy", nullptr},
    {"clsReportFields", "ReportFields", nullptr},
    {"clsSerialAssetTag", "SerialAssetTag", nullptr},
    {"clsSmtpMail", "SmtpMail", nullptr},
    {"clsItemDescList", "ItemDescList", "PersonLogs"},
    {"clsItemDescList", "ItemDescList", "EquipmentLogs"},
    {"clsItemDescList", "ItemDescList", "EquipmentLabelList"},
    {"clsWatchListSettings", "WatchListSettings", nullptr},
};

bool isPreserved(const PersistentPtr& member)
{
    return dynamic_cast<const clsPreservedBlock*>(member.get()) != nullptr;
}

} // namespace

clsAdminPrdGlobal::clsAdminPrdGlobal()
{
    for (const MemberInfo& info : kMembers) {
        PersistentPtr member =
            modPrdNested::create(QString::fromLatin1(info.className), QString::fromLatin1(info.saveTag));
        // A list kept as it was read is kept as its whole element.
        if (info.element && isPreserved(member))
            member = std::make_shared<clsPreservedBlock>(QString::fromLatin1(info.className),
                                                         QString::fromLatin1(info.element));
        // The position in the vector equals the Member value, and getMember and the loops below
        // index by it, so one entry must be added for each table row.
        m_members.push_back(std::move(member));
    }
    // A company starts with the default report field names until its stored
    // set is read.
    if (const auto fields = getReportFields())
        fields->setDefaultReportFields();
}

std::shared_ptr<clsReportFields> clsAdminPrdGlobal::getReportFields() const
{
    return std::dynamic_pointer_cast<clsReportFields>(getMember(ReportFields));
}

std::shared_ptr<clsItemDescList> clsAdminPrdGlobal::getPersonLogs() const
{
    return std::dynamic_pointer_cast<clsItemDescList>(getMember(PersonLogs));
}

std::shared_ptr<clsItemDescList> clsAdminPrdGlobal::getEquipmentLogs() const
{
    return std::dynamic_pointer_cast<clsItemDescList>(getMember(EquipmentLogs));
}

std::shared_ptr<clsItemDescList> clsAdminPrdGlobal::getEquipmentLabelList() const
{
    return std::dynamic_pointer_cast<clsItemDescList>(getMember(EquipmentLabelList));
}

PersistentPtr clsAdminPrdGlobal::getMember(Member m) const
{
    // MemberCount and values outside the range give nullptr, which setMember takes as nothing to
    // do.
    return m >= 0 && m < MemberCount ? m_members[static_cast<size_t>(m)] : nullptr;
}

void clsAdminPrdGlobal::setMember(Member m, const infPersistent* value)
{
    const PersistentPtr held = getMember(m);
    if (!held || (!value && m == ReportFields))
        return;
    modPrdNested::copyInto(*held, value);
}

void clsAdminPrdGlobal::assignObject(const clsAdminPrdGlobal* other)
{
    if (!other || other == this)
        return;
    for (int m = 0; m < MemberCount; ++m)
        rt::resumeNext([&] { setMember(static_cast<Member>(m), other->m_members[static_cast<size_t>(m)].get()); });
}

bool clsAdminPrdGlobal::assignObject(const infPersistent& other)
{
    const auto* record = dynamic_cast<const clsAdminPrdGlobal*>(&other);
    if (!record)
        return false;
    assignObject(record);
    return true;
}

QString clsAdminPrdGlobal::writeObject() const
{
    QString content;
    for (int m = 0; m < MemberCount; ++m) {
        rt::resumeNext([&] {
            const MemberInfo& info = kMembers[m];
            const PersistentPtr& member = m_members[static_cast<size_t>(m)];
            // A real list writes its own block, which is put inside the named element. A preserved
            // list was created with the element name as its tag and so already stands for the
            // whole element; wrapping it again would nest PersonLogs in PersonLogs.
            if (info.element && !isPreserved(member))
                content += modBufferIO::writeElement(QString::fromLatin1(info.element), member->writeObject());
            else if (info.element)
                content += member->writeObject();
            else
                content += member->writeObject() + QStringLiteral("\r\n");
        });
    }
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsAdminPrdGlobal::readObject(const QString& buffer)
{
    for (int m = 0; m < MemberCount; ++m) {
        rt::resumeNext([&] {
            const MemberInfo& info = kMembers[m];
            const PersistentPtr& member = m_members[static_cast<size_t>(m)];
            if (info.element && !isPreserved(member)) {
                const QVariant inner = modBufferIO::readElement(buffer, QString::fromLatin1(info.element));
                // A missing element is read as empty text rather than skipped, so the list's
                // readObject still runs and decides what it holds then.
                member->readObject(inner.isValid() ? inner.toString() : QString());
            } else {
                modPrdNested::readNested(*member, buffer);
            }
        });
    }
    return true;
}
