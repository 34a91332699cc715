#include "data/catalog/clsZDOParameterList.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modNumericHandler.h"
#include "data/types/modADO.h"

QString clsZDOParameterList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_list.writeObject());
}

bool clsZDOParameterList::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const QVariant inner = modBufferIO::getElementWithTags(buffer, m_list.getSaveTag());
    if (inner.toString().isEmpty())
        return false;
    m_list.setItemCheck([](const infKvqObject& o) { return dynamic_cast<const clsZDOParameter*>(&o) != nullptr; });
    return m_list.readObject(inner.toString());
}

bool clsZDOParameterList::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOParameterList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsZDOParameterList::assignObject(const clsZDOParameterList* other)
{
    if (other == this)
        return;
    m_list.clear();
    appendParameters(other);
}

int32_t clsZDOParameterList::getParameterIndex(const QString& name) const
{
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i)
        if (auto p = m_list.getItemAs<clsZDOParameter>(i))
            if (p->getParameterName().compare(name, Qt::CaseInsensitive) == 0)
                return i;
    return 0;
}

bool clsZDOParameterList::addParameter(const clsZDOParameter* parameter)
{
    if (!parameter || doesParameterExist(parameter->getParameterName()))
        return false;
    return m_list.add(std::make_shared<clsZDOParameter>(*parameter));
}

bool clsZDOParameterList::removeParameter(const QString& name)
{
    const int32_t i = getParameterIndex(name);
    return i > 0 && m_list.remove(i);
}

bool clsZDOParameterList::removeParameterAtIndex(int32_t index) { return m_list.remove(index); }

clsZDOParameter* clsZDOParameterList::getParameter(const QString& name) const
{
    return getParameterAtIndex(getParameterIndex(name));
}

clsZDOParameter* clsZDOParameterList::getParameterAtIndex(int32_t index) const
{
    return m_list.getItemAs<clsZDOParameter>(index).get();
}

bool clsZDOParameterList::clearParameters()
{
    m_list.clear();
    return true;
}

bool clsZDOParameterList::appendParameters(const clsZDOParameterList* other)
{
    if (!other)
        return false;
    const int32_t n = other->getNumberOfParameters();
    for (int32_t i = 1; i <= n; ++i)
        addParameter(other->getParameterAtIndex(i));
    return true;
}

bool clsZDOParameterList::setParameterValue(const QString& name, const QVariant& value)
{
    clsZDOParameter* p = getParameter(name);
    return p && p->setParameterValue(value);
}

bool clsZDOParameterList::isSameAs(const clsZDOParameterList* other) const
{
    if (!other)
        return false;
    for (int32_t i = 1; i <= getNumberOfParameters(); ++i) {
        const clsZDOParameter* mine = getParameterAtIndex(i);
        if (!mine)
            continue;
        const clsZDOParameter* theirs = other->getParameter(mine->getParameterName());
        if (!theirs || mine->isSameAs(theirs) == clsZDOParameter::Same::Different)
            return false;
    }
    return getNumberOfParameters() == other->getNumberOfParameters();
}

bool clsZDOParameterList::synchronize(const clsZDOParameterList* other)
{
    if (!other) {
        clearParameters();
        return false;
    }
    clsZDOParameterList copy;
    copy.assignObject(other);
    for (int32_t i = 1; i <= getNumberOfParameters(); ++i)
        if (const clsZDOParameter* p = getParameterAtIndex(i))
            copy.setParameterValue(p->getParameterName(), p->getParameterValue());
    assignObject(&copy);
    return true;
}

bool clsZDOParameterList::applyAttributesToADOCommand(ado::Command* command) const
{
    if (!command)
        return false;
    for (int32_t i = 1; i <= getNumberOfParameters(); ++i)
        if (const clsZDOParameter* p = getParameterAtIndex(i))
            p->applyAttributesToADOCommand(command);
    return true;
}

namespace {

QVariant valueOrDummy(const clsZDOParameter& p)
{
    const QVariant v = p.getParameterValue();
    return modNumericHandler::isEmptyValue(v) ? modADO::getPlaceholderParameterValue(p.getType()) : v;
}

} // namespace

void clsZDOParameterList::setDummyValues()
{
    for (int32_t i = 1; i <= getNumberOfParameters(); ++i)
        if (clsZDOParameter* p = getParameterAtIndex(i))
            if (modNumericHandler::isEmptyValue(p->getParameterValue()))
                p->setParameterValue(valueOrDummy(*p));
}

QVariantList clsZDOParameterList::getValuesWithDummies() const
{
    QVariantList values;
    for (int32_t i = 1; i <= getNumberOfParameters(); ++i)
        if (const clsZDOParameter* p = getParameterAtIndex(i))
            values << valueOrDummy(*p);
    return values;
}
