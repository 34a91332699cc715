#include "objects/text/clsCompositeField.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDORecordset.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsPrintJobState.h"
#include "objects/richtext/modRTF.h"
#include "objects/text/clsRtfBox.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/modCompositeText.h"
#include "platform/rtf/rtfWriter.h"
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

// An RTF text's design as the rich-text box holds it, and where each of its
// tags stands in it. Where every tag lies inside one run, replacing a tag
// in the box gives its value the run's format and changes no other run, so
// the printed document is the design's runs with the values in place.
struct clsCompositeField::RunPlan {
    std::shared_ptr<const modCompositeText::ParsedText> parsed;
    rtf::Document document;
    struct Place {
        qsizetype paragraph = 0;
        qsizetype run = 0;
        qsizetype from = 0; // in the run's text
        qsizetype length = 0;
    };
    // Per tag of parsed->tags.
    QVector<Place> places;
    // The box's text is the parse's plain text (not so for RTF that cannot
    // be read, which the box holds as its characters).
    bool sameText = false;
    // Every tag lies inside one run (and the box's text is the parse's).
    bool inRuns = false;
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

std::shared_ptr<const clsCompositeField::RunPlan> clsCompositeField::runPlan() const
{
    const std::lock_guard<std::mutex> hold(m_parseCache.lock);
    auto& runs = m_parseCache.runs;
    if (runs && runs->parsed->source == m_text)
        return runs;
    auto made = std::make_shared<RunPlan>();
    made->parsed = parsedHeld();
    made->document = clsRtfBox(m_text).document();
    made->sameText = made->document.plainText() == made->parsed->plain;
    made->inRuns = made->sameText;
    // The run holding each tag, the plain text's paragraphs joined by CR LF.
    qsizetype paragraph = 0;
    qsizetype paragraphStart = 0;
    for (const modCompositeText::ParsedText::Tag& tag : made->parsed->tags) {
        if (!made->inRuns)
            break;
        const qsizetype from = tag.literalFrom + tag.literalLength;
        const auto& paragraphs = made->document.paragraphs;
        while (paragraph < paragraphs.size() && from >= paragraphStart + paragraphs[paragraph].length() + 2) {
            paragraphStart += paragraphs[paragraph].length() + 2;
            ++paragraph;
        }
        made->inRuns = false;
        if (paragraph >= paragraphs.size())
            break;
        qsizetype runStart = paragraphStart;
        const auto& runsOf = paragraphs[paragraph].runs;
        for (qsizetype r = 0; r < runsOf.size(); ++r) {
            const qsizetype runEnd = runStart + runsOf[r].text.size();
            if (from >= runStart && tag.after <= runEnd) {
                made->places.push_back({paragraph, r, from - runStart, tag.after - from});
                made->inRuns = true;
                break;
            }
            runStart = runEnd;
        }
    }
    runs = std::move(made);
    return runs;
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

QVector<QString> clsCompositeField::tagValues(clsDrawContext& context, const clsVFList::NamedValues& values,
                                              const TagPlan& plan, bool forData)
{
    // A tag without a field of its own (typed by hand into a design that
    // was saved so) takes the value of the record's column of its name. One
    // that names no column stops a print job, which says why, rather than
    // print it as empty text.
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
    QVector<QString> out;
    out.reserve(text.tags.size());
    for (qsizetype tag = 0; tag < text.tags.size(); ++tag) {
        if (const qsizetype field = tagField[tag]; field >= 0) {
            out.push_back(values[field].value);
            continue;
        }
        const QString* column = columnOf(text.tags[tag].name);
        out.push_back(column ? *column : QString());
    }
    return out;
}

QString clsCompositeField::valuesInPlace(clsDrawContext& context, const clsVFList::NamedValues& values,
                                         const TagPlan& plan, bool forData)
{
    const QVector<QString> tags = tagValues(context, values, plan, forData);
    return modCompositeText::substituteTagValues(forData ? *plan.data : *plan.parsed,
                                                 [&tags](qsizetype tag) { return tags[tag]; });
}

QString clsCompositeField::plainFieldValue(clsDrawContext& context)
{
    clsVFList::NamedValues values;
    if (!m_list->generateFieldValues(context, values))
        return modCompositeText::substitutePlainText(*parsed(), nullptr);
    return valuesInPlace(context, values, *tagPlan(values, false), false);
}

QString clsCompositeField::rtfFieldValue(clsDrawContext& context, std::optional<rtf::Document>& document)
{
    // The fields valued once, as the pairs list would hold them: without
    // values every tag is empty (and no tag is looked for in the record).
    clsVFList::NamedValues values;
    std::shared_ptr<const TagPlan> plan;
    QVector<QString> tags;
    if (m_list->generateFieldValues(context, values)) {
        plan = tagPlan(values, false);
        tags = tagValues(context, values, *plan, false);
    }
    const auto runs = runPlan();
    if (!plan || plan->parsed != runs->parsed)
        tags.resize(runs->parsed->tags.size());
    bool blank = false;
    for (QString& value : tags) {
        value = modCompositeText::toLiteralValue(value);
        blank = blank || value.isEmpty();
    }
    // A blank line dropped joins paragraphs: that, and a tag across runs,
    // is left to the rich-text box.
    if (!runs->inRuns || (blank && m_discardBlankLines))
        return modCompositeText::substituteFieldValues(
            m_text, m_discardBlankLines, [&](qsizetype tag, const QString& name) {
                if (runs->sameText && tag < tags.size())
                    return tags[tag];
                // The box's tags are not the parse's: each takes the value
                // of the first field of its name.
                for (const clsVFList::NamedValue& value : values)
                    if (value.name.compare(name, Qt::CaseInsensitive) == 0)
                        return value.value;
                return QString();
            });
    rtf::Document printed = runs->document;
    // From the last tag back, so each tag's place in its run still holds.
    for (qsizetype tag = tags.size() - 1; tag >= 0; --tag) {
        const RunPlan::Place& at = runs->places[tag];
        printed.paragraphs[at.paragraph].runs[at.run].text.replace(at.from, at.length, tags[tag]);
    }
    // A run emptied by an empty value goes, and the runs around it join
    // where they share their format, as in the box.
    if (blank)
        printed.normalize();
    QString out = rtf::write(printed);
    document = std::move(printed);
    return out;
}

QString clsCompositeField::getFieldValue(clsDrawContext& context)
{
    std::optional<rtf::Document> document;
    return getFieldValue(context, document);
}

QString clsCompositeField::getFieldValue(clsDrawContext& context, std::optional<rtf::Document>& document)
{
    document.reset();
    try {
        if (!modRTF::isRTF(m_text))
            return plainFieldValue(context);
        return rtfFieldValue(context, document);
    } catch (...) {
        document.reset();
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
