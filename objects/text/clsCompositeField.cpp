#include "objects/text/clsCompositeField.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDORecordset.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsPrintJobState.h"
#include "objects/richtext/modRTF.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/modCompositeText.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modTextInputKeys.h"

#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

clsCompositeField::clsCompositeField() : m_list(std::make_shared<clsVFList>()) {}

// Which field's value each tag takes, for a text and the names of the
// fields in list order: the first field whose name is the tag's without
// regard to case, as a lookup in the fields' pairs finds it.
struct clsCompositeField::TagPlan {
    std::shared_ptr<const modCompositeText::ParsedText> parsed;
    QStringList fields;
    // Per tag of parsed->tags, the place of its field in fields; -1 for none.
    QVector<qsizetype> tagField;
    // The places in parsed->names of the names no field has.
    QVector<qsizetype> unmatchedNames;
    // For encoded data (made when first asked): the plain text with its
    // special-character tags resolved, and the field of each of its tags.
    std::shared_ptr<const modCompositeText::ParsedText> data;
    QVector<qsizetype> dataTagField;
};

namespace {

qsizetype fieldOfName(const QStringList& fields, const QString& name)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool sameNames(const QStringList& names, const clsVFList::NamedValues& fields)
{
    if (names.size() != fields.size())
        return false;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] != fields[i].name)
            return false;
    return true;
}

} // namespace

std::shared_ptr<const modCompositeText::ParsedText> clsCompositeField::parsed() const
{
    const std::lock_guard<std::mutex> hold(m_parseCache.lock);
    return parsedHeld();
}

std::shared_ptr<const modCompositeText::ParsedText> clsCompositeField::parsedHeld() const
{
    auto& parsed = m_parseCache.parsed;
    if (!parsed || parsed->source != m_text)
        parsed = std::make_shared<const modCompositeText::ParsedText>(modCompositeText::parseText(m_text));
    return parsed;
}

std::shared_ptr<const clsCompositeField::TagPlan> clsCompositeField::tagPlan(const clsVFList::NamedValues& fields,
                                                                              bool forData) const
{
    const std::lock_guard<std::mutex> hold(m_parseCache.lock);
    auto& plan = m_parseCache.plan;
    const bool same = plan && plan->parsed->source == m_text && sameNames(plan->fields, fields);
    if (same && (!forData || plan->data))
        return plan;
    auto made = std::make_shared<TagPlan>();
    made->parsed = parsedHeld();
    for (const clsVFList::NamedValue& field : fields)
        made->fields.push_back(field.name);
    for (const modCompositeText::ParsedText::Tag& tag : made->parsed->tags)
        made->tagField.push_back(fieldOfName(made->fields, tag.name));
    for (qsizetype i = 0; i < made->parsed->names.size(); ++i)
        if (fieldOfName(made->fields, made->parsed->names[i]) < 0)
            made->unmatchedNames.push_back(i);
    if (forData || (plan && plan->data)) {
        if (plan && plan->data && plan->parsed->source == m_text)
            made->data = plan->data;
        else
            made->data = std::make_shared<const modCompositeText::ParsedText>(modCompositeText::parseText(
                modCompositeText::resolveSpecialCharTags(modCompositeText::toPlainText(m_text))));
        for (const modCompositeText::ParsedText::Tag& tag : made->data->tags)
            made->dataTagField.push_back(fieldOfName(made->fields, tag.name));
    }
    plan = std::move(made);
    return plan;
}

QStringList clsCompositeField::getFieldNames() const { return parsed()->names; }

void clsCompositeField::setCompositeText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
}

QStringList clsCompositeField::getUnusedFieldNames() const
{
    const QStringList used = getFieldNames();
    QStringList unused;
    const auto& descs = m_list->getVariableFieldDescList();
    for (int32_t i = 1; i <= descs->getNumberOfItemDescs(); ++i) {
        const QString name = descs->getItemDescAtPosition(i)->getName();
        if (!used.contains(name, Qt::CaseInsensitive))
            unused.push_back(name);
    }
    return unused;
}

void clsCompositeField::removeUnusedFields() { m_list->synchronize(getFieldNames()); }

QStringList clsCompositeField::bindTagsToColumns(const QStringList& columns)
{
    QStringList unknown;
    for (const QString& name : getFieldNames()) {
        if (m_list->getVariableFieldByName(name))
            continue;
        const auto column = std::find_if(columns.begin(), columns.end(), [&name](const QString& c) {
            return c.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (column == columns.end()) {
            if (!unknown.contains(name, Qt::CaseInsensitive))
                unknown << name;
            continue;
        }
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(*column);
        m_list->addVariableField(name, field);
    }
    return unknown;
}

void clsCompositeField::setVFList(const clsVFList* list)
{
    if (!list) {
        m_list->setVariableFieldDescList(nullptr);
        return;
    }
    if (list != m_list.get())
        m_list->assignObject(*list);
}

// A tag that names neither a field nor a column stops a print job, which
// says why, rather than print it as empty text.
void clsCompositeField::noteUnknownTag(clsDrawContext& context, const QString& name)
{
    const auto job = context.getPrintContext().getJobState();
    if (!job || job->hasFieldFailure())
        return;
    job->noteFieldFailure(QStringLiteral("CompositeField.valuePairs"));
    modCatalogue::show(modTextInput::key::unknownFieldTag, mb::OKOnly | mb::Exclamation, {},
                       {modCompositeText::getVFTag(name)});
}

std::shared_ptr<clsTokenValuePairList> clsCompositeField::valuePairs(clsDrawContext& context)
{
    auto pairs = m_list->generateFieldValuePairs(context);
    if (!pairs)
        return pairs;
    // A tag without a field of its own (typed by hand into a design that
    // was saved so) takes the value of the record's column of its name. One
    // that names no column stops a print job, which says why, rather than
    // print it as empty text.
    const auto records = context.getDataSet().getRecords();
    for (const QString& name : getFieldNames()) {
        if (pairs->getTokenValuePair(name) || m_list->getVariableFieldByName(name))
            continue;
        if (const auto column = records ? records->getCurrentColumn(name) : std::nullopt) {
            pairs->addTokenValuePair(name, clsVFDatabase::formattedColumnValue(context, name, column->value));
            continue;
        }
        noteUnknownTag(context, name);
    }
    return pairs;
}

QString clsCompositeField::valuesInPlace(clsDrawContext& context, const clsVFList::NamedValues& values,
                                         const TagPlan& plan, bool forData)
{
    // Tags without a field of their own take the record's column of their
    // name, or stop the job, as valuePairs has them.
    QVarLengthArray<std::pair<QString, QString>, 4> columns;
    const auto columnOf = [&columns](const QString& name) -> const QString* {
        for (const auto& column : columns)
            if (column.first.compare(name, Qt::CaseInsensitive) == 0)
                return &column.second;
        return nullptr;
    };
    if (!plan.unmatchedNames.isEmpty()) {
        const auto records = context.getDataSet().getRecords();
        for (const qsizetype at : plan.unmatchedNames) {
            const QString& name = plan.parsed->names[at];
            if (columnOf(name) || m_list->getVariableFieldByName(name))
                continue;
            if (const auto column = records ? records->getCurrentColumn(name) : std::nullopt) {
                columns.push_back({name, clsVFDatabase::formattedColumnValue(context, name, column->value)});
                continue;
            }
            noteUnknownTag(context, name);
        }
    }
    const modCompositeText::ParsedText& text = forData ? *plan.data : *plan.parsed;
    const QVector<qsizetype>& tagField = forData ? plan.dataTagField : plan.tagField;
    return modCompositeText::substituteTagValues(text, [&](qsizetype tag) {
        if (const qsizetype field = tagField[tag]; field >= 0)
            return values[field].value;
        const QString* column = columnOf(text.tags[tag].name);
        return column ? *column : QString();
    });
}

QString clsCompositeField::plainFieldValue(clsDrawContext& context)
{
    clsVFList::NamedValues values;
    if (!m_list->generateFieldValues(context, values))
        return modCompositeText::substitutePlainText(*parsed(), nullptr);
    return valuesInPlace(context, values, *tagPlan(values, false), false);
}

QString clsCompositeField::getFieldValue(clsDrawContext& context)
{
    try {
        if (!modRTF::isRTF(m_text))
            return plainFieldValue(context);
        const auto pairs = valuePairs(context);
        return modCompositeText::substituteFieldValues(m_text, m_discardBlankLines, pairs.get());
    } catch (...) {
        modCLShare::reportError(QStringLiteral("CompositeField.infVariableField_getFieldValue"), rt::errNumber());
        return QString();
    }
}

QString clsCompositeField::getDataValue(clsDrawContext& context)
{
    try {
        clsVFList::NamedValues values;
        if (!m_list->generateFieldValues(context, values))
            return modCompositeText::substitutePlainText(
                modCompositeText::resolveSpecialCharTags(modCompositeText::toPlainText(m_text)), nullptr);
        return valuesInPlace(context, values, *tagPlan(values, true), true);
    } catch (...) {
        modCLShare::reportError(QStringLiteral("CompositeField.getDataValue"), rt::errNumber());
        return QString();
    }
}

bool clsCompositeField::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsCompositeField*>(&other);
    if (!source)
        return false;
    setCompositeText(source->m_text);
    setVFList(source->m_list.get());
    m_discardBlankLines = source->m_discardBlankLines;
    return true;
}

bool clsCompositeField::readObject(const QString& buffer)
{
    const auto own = modBufferIO::elementView(buffer, getSaveTag());
    const QStringView content = own ? *own : QStringView(buffer);
    m_text = modBufferIO::readText(content, u"CompositeText");
    m_list->setVariableFieldDescList(nullptr);
    if (const auto list = modBufferIO::elementView(content, m_list->getSaveTag()))
        m_list->readObject(modBufferIO::writeElement(m_list->getSaveTag(), *list));
    m_discardBlankLines = modBufferIO::readBoolean(content, u"DiscardBlankLines", false);
    return own.has_value();
}

QString clsCompositeField::writeObject() const
{
    QString content = modBufferIO::writeText(u"CompositeText", m_text) + kCrLf;
    content += m_list->writeObject() + kCrLf;
    content += modBufferIO::writeBoolean(u"DiscardBlankLines", m_discardBlankLines) + kCrLf;
    return modBufferIO::writeElement(getSaveTag(), content);
}
