#include "objects/text/clsVFDatabase.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/format/modZDOValueFormat.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDBKeys.h"

#include <QSet>

#include <memory>

namespace {

// A field whose column the table no longer holds (renamed or dropped since
// the design was made) draws blank. A print or a preview tells it, once per
// column for the design's records as read, so the cards are not taken for
// whole; the design view draws it blank without a word.
void tellColumnNotInTable(const clsDrawContext& context, const std::shared_ptr<clsZDORecordset>& records,
                          const QString& column)
{
    if (!context.getPrintContext().getPrintController())
        return;
    const auto document = context.getDocument();
    const auto session = document ? document->getZDOSession() : nullptr;
    const auto* command = session ? session->getCommand() : nullptr;
    if (!command)
        return;
    // Held weakly: a design or records made later at the same address count
    // as new. The design bound to another source or table since counts as
    // new too, though its records keep the same object.
    const auto* address = session->getAddress();
    const QString table = command->getLinkedTable().trimmed();
    const QString source = (address ? address->writeObject() : QString()) + u'\n' + table;
    static std::weak_ptr<const void> toldDocument;
    static std::weak_ptr<const void> toldRecords;
    static QString toldSource;
    static QSet<QString> told;
    if (toldDocument.lock() != std::shared_ptr<const void>(document)
        || toldRecords.lock() != std::shared_ptr<const void>(records) || toldSource != source) {
        toldDocument = document;
        toldRecords = records;
        toldSource = source;
        told.clear();
    }
    const QString key = column.toLower();
    if (told.contains(key))
        return;
    told.insert(key);
    modCatalogue::showFinished(
        modCatalogue::text(modMSGDB::key::fieldNotInTable, {column, table}),
        mb::OKOnly | mb::Exclamation, modMSGDB::key::titleFieldNotInTable);
}

} // namespace

QString clsVFDatabase::getFieldValue(clsDrawContext& context)
{
    if (m_fieldName.isEmpty())
        return QString();
    const auto records = context.getDataSet().getRecords();
    const auto column = records ? records->getCurrentColumn(m_fieldName) : std::nullopt;
    if (!column && records && records->isPointingToValidRecord() && !records->doesFieldExist(m_fieldName))
        tellColumnNotInTable(context, records, m_fieldName);
    return column ? formattedColumnValue(context, m_fieldName, column->value) : QString();
}

QString clsVFDatabase::formattedColumnValue(const clsDrawContext& context, const QString& column, const QVariant& value)
{
    const auto document = context.getDocument();
    const auto session = document ? document->getZDOSession() : nullptr;
    const auto* view = session ? dynamic_cast<const clsZDORecordView*>(session->getRecordView()) : nullptr;
    return view ? view->getFormattedData(column, value) : modZDOValueFormat::displayText(value);
}

bool clsVFDatabase::isLinkedWithDB(const clsZDOSession* session) const
{
    if (!session)
        return false;
    const auto* records = dynamic_cast<const clsZDORecordset*>(session->getRecordset());
    return records && records->hasFetchedColumn(m_fieldName);
}

bool clsVFDatabase::containsDBField(const QString& fieldName) const
{
    return QString::compare(fieldName, m_fieldName, Qt::CaseInsensitive) == 0;
}

bool clsVFDatabase::containsAnyDBField() const { return !m_fieldName.trimmed().isEmpty(); }

bool clsVFDatabase::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsVFDatabase*>(&other);
    if (!source)
        return false;
    m_fieldName = source->m_fieldName;
    return true;
}

bool clsVFDatabase::readObject(const QString& buffer)
{
    m_fieldName = modBufferIO::readText(buffer, u"FieldName");
    return true;
}

QString clsVFDatabase::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeText(u"FieldName", m_fieldName));
}
