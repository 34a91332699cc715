#include "objects/text/clsCompositeField.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDORecordset.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsPrintJobState.h"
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

std::shared_ptr<const modCompositeText::ParsedText> clsCompositeField::parsed() const
{
    const std::lock_guard<std::mutex> hold(m_parseCache.lock);
    auto& parsed = m_parseCache.parsed;
    if (!parsed || parsed->source != m_text)
        parsed = std::make_shared<const modCompositeText::ParsedText>(modCompositeText::parseText(m_text));
    return parsed;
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
        const auto job = context.getPrintContext().getJobState();
        if (!job || job->hasFieldFailure())
            continue;
        job->noteFieldFailure(QStringLiteral("CompositeField.valuePairs"));
        modCatalogue::show(modTextInput::key::unknownFieldTag, mb::OKOnly | mb::Exclamation, {},
                           {modCompositeText::getVFTag(name)});
    }
    return pairs;
}

QString clsCompositeField::getFieldValue(clsDrawContext& context)
{
    try {
        const auto pairs = valuePairs(context);
        const auto text = parsed();
        if (!text->rtf)
            return modCompositeText::substitutePlainText(*text, pairs.get());
        return modCompositeText::substituteFieldValues(m_text, m_discardBlankLines, pairs.get());
    } catch (...) {
        modCLShare::reportError(QStringLiteral("CompositeField.infVariableField_getFieldValue"), rt::errNumber());
        return QString();
    }
}

QString clsCompositeField::getDataValue(clsDrawContext& context)
{
    try {
        const auto pairs = valuePairs(context);
        const QString design = modCompositeText::resolveSpecialCharTags(modCompositeText::toPlainText(m_text));
        return modCompositeText::substitutePlainText(design, pairs.get());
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
