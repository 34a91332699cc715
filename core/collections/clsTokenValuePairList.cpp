#include "core/collections/clsTokenValuePairList.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>
#include <vector>

namespace {

QVariant emptyText() { return QString(QLatin1String("")); }

} // namespace

clsTokenValuePairList::clsTokenValuePairList() : m_pairs(std::make_shared<clsArrayList>())
{
    m_pairs->setItemCheck(
        [](const infKvqObject& item) { return dynamic_cast<const clsTokenValuePair*>(&item) != nullptr; });
}

int32_t clsTokenValuePairList::findToken(const QString& token) const
{
    // Looked up for every tag of every label a job prints: the entries are
    // read in place, without taking a share of each.
    int32_t i = 0;
    for (const auto& item : m_pairs->getList()) {
        ++i;
        const auto* pair = dynamic_cast<const clsTokenValuePair*>(item.get());
        if (pair && pair->getToken().compare(token, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool clsTokenValuePairList::addTokenValuePair(const QString& token, const QVariant& value)
{
    if (doesTokenExist(token))
        return false;
    auto pair = std::make_shared<clsTokenValuePair>();
    pair->setToken(token);
    pair->setValue(value);
    return m_pairs->add(std::move(pair));
}

bool clsTokenValuePairList::addTokenValuePairObject(const clsTokenValuePair* pair)
{
    return pair && addTokenValuePair(pair->getToken(), pair->getValue());
}

bool clsTokenValuePairList::removeTokenValuePair(const QString& token)
{
    const int32_t i = findToken(token);
    return i > 0 && m_pairs->remove(i);
}

clsTokenValuePairList::PairPtr clsTokenValuePairList::getTokenValuePair(const QString& token) const
{
    return getTokenValuePairAtIndex(findToken(token));
}

clsTokenValuePairList::PairPtr clsTokenValuePairList::getTokenValuePairAtIndex(int32_t index) const
{
    return m_pairs->getItemAs<clsTokenValuePair>(index);
}

QString clsTokenValuePairList::getTokenAtIndex(int32_t index) const
{
    const PairPtr pair = getTokenValuePairAtIndex(index);
    return pair ? pair->getToken() : QString();
}

QVariant clsTokenValuePairList::getValueAtIndex(int32_t index) const
{
    const PairPtr pair = getTokenValuePairAtIndex(index);
    return pair ? pair->getValue() : emptyText();
}

QVariant clsTokenValuePairList::getValueForToken(const QString& token) const
{
    return getValueAtIndex(findToken(token));
}

bool clsTokenValuePairList::setValueAtIndex(int32_t index, const QVariant& value)
{
    const PairPtr pair = getTokenValuePairAtIndex(index);
    if (!pair)
        return false;
    pair->setValue(value);
    return true;
}

bool clsTokenValuePairList::setValueForToken(const QString& token, const QVariant& value)
{
    return setValueAtIndex(findToken(token), value);
}

modCollection::CollectionPtr clsTokenValuePairList::getTokens() const
{
    auto tokens = std::make_shared<modCollection::Collection>();
    try {
        const int32_t n = getNumberOfTokenValuePairs();
        for (int32_t i = 1; i <= n; ++i)
            tokens->add(getTokenAtIndex(i));
    } catch (const std::exception&) {
    }
    return tokens;
}

clsBoundedArray<QString> clsTokenValuePairList::getTokenArray() const
{
    try {
        std::vector<QString> tokens;
        const int32_t n = getNumberOfTokenValuePairs();
        for (int32_t i = 1; i <= n; ++i)
            tokens.push_back(getTokenAtIndex(i));
        return clsBoundedArray<QString>(1, std::move(tokens));
    } catch (const std::exception&) {
        return {};
    }
}

clsBoundedArray<QVariant> clsTokenValuePairList::getValueArray() const
{
    try {
        std::vector<QVariant> values;
        const int32_t n = getNumberOfTokenValuePairs();
        for (int32_t i = 1; i <= n; ++i)
            values.push_back(getValueAtIndex(i));
        return clsBoundedArray<QVariant>(1, std::move(values));
    } catch (const std::exception&) {
        return {};
    }
}

bool clsTokenValuePairList::initializeListWithTokens(const modCollection::Collection* tokens)
{
    if (!tokens)
        return false;
    try {
        const int32_t n = tokens->count();
        clearTokenValuePairs();
        for (int32_t i = 1; i <= n; ++i) {
            bool ok = false;
            const QString token = rt::cStr(tokens->item(i), &ok);
            if (!ok) {
                rt::clearError();
                return false;
            }
            addTokenValuePair(token, emptyText());
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsTokenValuePairList::doesTokenListExist(const modCollection::Collection* tokens) const
{
    if (!tokens)
        return false;
    try {
        for (const QVariant& entry : *tokens) {
            bool ok = false;
            const QString token = rt::cStr(entry, &ok);
            if (!ok) {
                modCLShare::reportError(QStringLiteral("clsTokenValuePairList.doesTokenListExist"), rt::errNumber());
                return false;
            }
            if (!doesTokenExist(token))
                return false;
        }
        return true;
    } catch (const std::exception&) {
        if (!rt::hasError())
            rt::raise(rt::errOutOfMemory);
        modCLShare::reportError(QStringLiteral("clsTokenValuePairList.doesTokenListExist"), rt::errNumber());
        return false;
    }
}

bool clsTokenValuePairList::clearTokenValuePairs()
{
    m_pairs->clear();
    return true;
}

bool clsTokenValuePairList::appendTokenValuePairList(const clsTokenValuePairList* other)
{
    if (!other)
        return false;
    const int32_t n = other->getNumberOfTokenValuePairs();
    for (int32_t i = 1; i <= n; ++i)
        addTokenValuePairObject(other->getTokenValuePairAtIndex(i).get());
    return true;
}

QString clsTokenValuePairList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_pairs->writeObject());
}

bool clsTokenValuePairList::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    try {
        return m_pairs->readObject(modBufferIO::readElement(buffer, m_pairs->getSaveTag()).toString());
    } catch (const std::exception&) {
        return false;
    }
}

bool clsTokenValuePairList::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsTokenValuePairList*>(&other);
    if (!source)
        return false;
    // Clearing first would empty a list assigned to itself.
    if (source == this)
        return true;
    clearTokenValuePairs();
    return appendTokenValuePairList(source);
}
