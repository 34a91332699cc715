#include "windows/operator/clsOperatorCardSource.h"

#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modMessagesKeys.h"
#include "visitor/groups/clsAdminResCardSource.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/store/modVisitorStores.h"
#include "visitor/rules/clsAdminDBIRes.h"

std::shared_ptr<clsOperatorCardSource> clsOperatorCardSource::load(int32_t cardSourceID)
{
    const auto row = modCardholderGroupStore::readGroup(cardSourceID);
    if (!row)
        return nullptr;
    auto group = std::make_shared<clsOperatorCardSource>();
    group->m_id = cardSourceID;
    group->m_name = row->group->getName();
    group->m_keys.assignObject(row->group->getKeyFields());
    group->m_reportFields.assignObject(row->group->getReportFields());
    const QByteArray& stored = row->document;
    if (stored.isEmpty()) {
        group->m_error = modCatalogue::text(modMessages::key::groupNoBadgeDesign);
        return group;
    }
    // A design that cannot be read is told where the records would be,
    // as the group's badge design.
    QString unread;
    const auto document = clsAdminResCardSource::readDocumentFromBytes(stored, group->m_name, unread);
    if (!document) {
        group->m_error = modCatalogue::text(modMessages::key::groupBadgeDesignUnreadable);
        return group;
    }
    group->m_document = document;
    // The group's database is the company's own configuration (Company
    // Setup, by a user with that right), not a session from an outside
    // file: its records are read and written like the desk's own tables.
    clsZDOSession* session = group->getZDOSession();
    if (session)
        session->setStoredOrigin(false);
    if (!session || !session->synchronize(true))
        group->m_error =
            session ? session->readErrorMessage() : modCatalogue::text(modMessages::key::groupBadgeDesignNoDatabase);
    return group;
}

clsZDOSession* clsOperatorCardSource::getZDOSession() const
{
    return m_document ? m_document->getZDOSession().get() : nullptr;
}

bool clsOperatorCardSource::saveDesign()
{
    if (!m_designChanged || !m_document)
        return true;
    const auto res = modVisitorStores::resources();
    QString unwritten;
    const QByteArray bytes = clsAdminResCardSource::writeDocumentToBytes(*m_document, unwritten);
    // A design that could not be written says why, once.
    if (bytes.isEmpty()) {
        modCaptionsCommon::showDataErrorText(unwritten);
        return false;
    }
    // The design alone: the group keeps the name, settings and user groups
    // it has now, also when another desk changed them since it was loaded.
    if (!res || !res->modifyCardSourceDocument(m_id, bytes)) {
        modCaptionsCommon::showDataErrorText(res ? res->lastError() : QString());
        return false;
    }
    m_designChanged = false;
    return true;
}
