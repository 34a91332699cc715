#include "data/filter/clsZDOFind.h"

#include "core/helpers/modString.h"
#include "data/filter/modZDOMatch.h"
#include "data/session/clsZDORecordset.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGDB.h"
#include "texts/modServices.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <climits>

namespace {

constexpr int32_t kOKOnly = 0;

// A field as the default conversion writes it: "True"/"False", numbers
// and dates in the default text form, Null and values without a text
// form as the empty text.
QString valueAsText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Bool: return rt::boolToText(v.toBool());
    case QMetaType::QByteArray: return QString();
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("M/d/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("M/d/yyyy"))
                                       : d.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    }
    default: break;
    }
    bool ok = true;
    const QString s = rt::cStr(v, &ok);
    if (!ok) {
        rt::clearError();
        return QString();
    }
    return s;
}

} // namespace

void clsZDOFind::assignObject(const clsZDOFind* other)
{
    if (!other)
        return;
    m_criteria.assignObject(&other->m_criteria);
    m_recordset = other->m_recordset;
    m_firstMatch = other->m_firstMatch;
}

void clsZDOFind::setFindCriteria(const clsZDOFindCriteria* criteria)
{
    if (criteria) {
        m_criteria.assignObject(criteria);
    } else {
        const clsZDOFindCriteria fresh;
        m_criteria.assignObject(&fresh);
    }
}

QString clsZDOFind::readMessage()
{
    const QString m = m_message;
    m_message.clear();
    return m;
}

bool clsZDOFind::showDialog(clsZDORecordset* recordset)
{
    if (!recordset || !modZDO::isRecordsetSearchable(recordset))
        return false;
    m_recordset = recordset;
    auto* dialogs = modServices::Service<infZDOFindDialogs>::get("clsZDOFind.showDialog");
    return dialogs && dialogs->showFindCriteriaDialog(*this);
}

void clsZDOFind::findRecord(clsZDORecordset* recordset, int32_t searchDirection, bool silentMode)
{
    if (!recordset || !modZDO::isRecordsetSearchable(recordset))
        return;
    m_recordset = recordset;
    if (searchDirection != m_criteria.getSearchDirection()) {
        resetSearch();
        m_criteria.setSearchDirection(searchDirection);
    }
    if (m_criteria.getFindWhat().isEmpty())
        return;
    startSearch(silentMode);
}

void clsZDOFind::startSearch(bool silentMode)
{
    auto* dialogs = silentMode ? nullptr : modServices::Service<infZDOFindDialogs>::get("clsZDOFind.startSearch");
    if (!dialogs) {
        initiateFind();
        return;
    }
    m_inProgress = true;
    dialogs->showProcessProgress(*this, modCaptionsCommon::getCaptionFind(),
                                 modMSGDB::getMessageSearchingDatabase(m_criteria.getFindWhat()),
                                 modCaptionsCommon::getCaptionSearchingRecords());
    m_inProgress = false;
}

void clsZDOFind::startProcess() { initiateFind(); }

void clsZDOFind::endProcess()
{
    m_cancel = true;
    if (hasMessage())
        modCLShare::showMessage(readMessage(), kOKOnly, modCaptionsCommon::getCaptionFind(), false);
}

void clsZDOFind::initiateFind()
{
    if (findNext()) {
        if (m_sink)
            m_sink->matchFound(m_recordset->getAbsolutePosition());
        return;
    }
    if (m_sink)
        m_sink->setLastRecordPosition();
    resetSearch();
}

QStringList clsZDOFind::searchColumns() const
{
    QStringList out;
    if (!m_recordset)
        return out;
    const ZDOXColumnListPtr columns = m_recordset->getZDOXColumnList();
    if (!columns)
        return out;
    const QString lookIn = m_criteria.getLookIn();
    if (!lookIn.isEmpty()) {
        if (const clsZDOXColumn* c = columns->getColumn(lookIn))
            out << c->getColumnName();
        return out;
    }
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        if (c && modZDO::isDataTypeInColumnCategory(c->getColumnType(), c->getColumnSize(), 4))
            out << c->getColumnName();
    }
    return out;
}

// A match: the first of the search is remembered; coming back to it means
// every matching record has been shown once.
bool clsZDOFind::matched()
{
    const int32_t position = m_recordset->getAbsolutePosition();
    if (m_firstMatch != 0 && position == m_firstMatch) {
        setMessage(modMSGDB::getMessageRecordsSearched());
        return false;
    }
    if (m_firstMatch == 0)
        m_firstMatch = position;
    m_message.clear();
    return true;
}

bool clsZDOFind::findNext()
{
    if (!m_recordset || !m_recordset->isRecordsetOpen() || !m_recordset->containsRecords())
        return false;
    if (!m_recordset->isPointingToValidRecord())
        m_recordset->moveToFirstRecord();
    if (!moveToNextPosition()) {
        resetSearch();
        return false;
    }
    if (moveToMatchingRecordFast())
        return matched();

    m_cancel = false;
    const int32_t start = m_recordset->getAbsolutePosition();
    for (;;) {
        if (isValuePresentInRecord())
            return matched();
        QCoreApplication::processEvents();
        if (m_cancel)
            return false;
        if (!moveToNextPosition()) {
            resetSearch();
            return false;
        }
        if (m_recordset->getAbsolutePosition() == start) {
            setMessage(m_firstMatch != 0 ? modMSGDB::getMessageRecordsSearched()
                                         : modMSGDB::getMessageSearchTextNotFound(m_criteria.getFindWhat()));
            return false;
        }
    }
}

bool clsZDOFind::moveToNextPosition()
{
    if (!m_recordset)
        return false;
    return m_criteria.getSearchDirection() == 1 ? moveBackward() : moveForward();
}

bool clsZDOFind::moveForward()
{
    if (!m_recordset)
        return false;
    if (m_recordset->getAbsolutePosition() < m_recordset->getRecordCount())
        return m_recordset->moveToNextRecord();
    return m_recordset->moveToFirstRecord();
}

bool clsZDOFind::moveBackward()
{
    if (!m_recordset)
        return false;
    if (m_recordset->getAbsolutePosition() < 2)
        return m_recordset->moveToLastRecord();
    return m_recordset->moveToPreviousRecord();
}

bool clsZDOFind::moveToMatchingRecordFast()
{
    if (!m_recordset || m_criteria.getMatchCase())
        return false;
    const int32_t criteria = m_criteria.getMatchCriteria();
    if (criteria == 2 || criteria == 3)
        return false;
    const int32_t start = m_recordset->getAbsolutePosition();
    const QStringList columns = searchColumns();
    if (columns.isEmpty())
        return false;
    const QString text = m_criteria.getFindWhat().toLower();
    const bool forward = m_criteria.getSearchDirection() == 0;
    int32_t best = forward ? INT32_MAX : 0;
    for (const QString& column : columns) {
        if (!m_recordset->moveToMatchingRecord(column, text, forward ? 1 : -1, start, criteria == 0))
            continue;
        const int32_t at = m_recordset->getAbsolutePosition();
        best = forward ? std::min(best, at) : std::max(best, at);
    }
    const bool found = forward ? best != INT32_MAX : best != 0;
    m_recordset->setAbsolutePosition(found ? best : start);
    return found;
}

bool clsZDOFind::isValuePresentInRecord()
{
    if (!m_recordset || !m_recordset->getZDOXColumnList())
        return false;
    const QStringList columns = searchColumns();
    const bool matchCase = m_criteria.getMatchCase();
    const QString find = matchCase ? m_criteria.getFindWhat() : m_criteria.getFindWhat().toLower();
    const int32_t criteria = m_criteria.getMatchCriteria();
    for (const QString& column : columns) {
        QString text = valueAsText(m_recordset->getFieldValue(column));
        if (!matchCase)
            text = text.toLower();
        bool hit = false;
        switch (criteria) {
        case 0: hit = modString::isLike(text, u'*' + find + u'*'); break;
        case 1: hit = text == find; break;
        case 2: hit = modString::isLike(text, find + u'*'); break;
        case 3: hit = modString::isLike(text, u'*' + find); break;
        default: break;
        }
        if (hit)
            return true;
    }
    return false;
}
