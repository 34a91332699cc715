#pragma once
// Token/value pairs in order, each token once, looked up by token without
// regard to case or by position (1-based). Lookups hand out the stored
// pairs; adding always stores a new pair. Reading from text keeps the
// pairs as stored, duplicates included (lookups then find the first).
#include "core/collections/clsArrayList.h"
#include "core/collections/clsBoundedArray.h"
#include "core/collections/clsTokenValuePair.h"
#include "core/taggedtext/infPersistent.h"
#include "core/collections/modCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class clsTokenValuePairList : public infPersistent {
public:
    using PairPtr = std::shared_ptr<clsTokenValuePair>;

    clsTokenValuePairList();

    QString className() const override { return QStringLiteral("clsTokenValuePairList"); }

    // False, and the present value kept, when the token is already there.
    bool addTokenValuePair(const QString& token, const QVariant& value);
    // Stores a new pair with the given pair's token and value.
    bool addTokenValuePairObject(const clsTokenValuePair* pair);
    bool removeTokenValuePairAtIndex(int32_t index) { return m_pairs->remove(index); }
    bool removeTokenValuePair(const QString& token);
    PairPtr getTokenValuePair(const QString& token) const;
    PairPtr getTokenValuePairAtIndex(int32_t index) const;
    int32_t getNumberOfTokenValuePairs() const { return m_pairs->getNumberOfItems(); }
    // "" for an invalid index or an absent token.
    QString getTokenAtIndex(int32_t index) const;
    QVariant getValueAtIndex(int32_t index) const;
    QVariant getValueForToken(const QString& token) const;
    // Neither setter adds a pair.
    bool setValueAtIndex(int32_t index, const QVariant& value);
    bool setValueForToken(const QString& token, const QVariant& value);
    modCollection::CollectionPtr getTokens() const;
    // Bounds 1 to the number of pairs; no elements for an empty list.
    clsBoundedArray<QString> getTokenArray() const;
    clsBoundedArray<QVariant> getValueArray() const;
    // The pairs become one per distinct entry (as text), each with "" as
    // value. False, the list unchanged, for no collection; false too when
    // an entry has no text (the pairs before it stay).
    bool initializeListWithTokens(const modCollection::Collection* tokens);
    bool doesTokenExist(const QString& token) const { return findToken(token) > 0; }
    // Every entry (as text) has a pair; true for an empty collection, false
    // for none. An entry without text is reported.
    bool doesTokenListExist(const modCollection::Collection* tokens) const;
    bool clearTokenValuePairs();
    // Adds new pairs for other's tokens that this list lacks; tokens already
    // here keep this list's value. False for no other list.
    bool appendTokenValuePairList(const clsTokenValuePairList* other);

    QString getSaveTag() const override { return QStringLiteral("TokenValuePairList"); }
    QString writeObject() const override;
    // An empty buffer keeps the pairs; otherwise the pairs are those of the
    // buffer's first "ArrayList" element (none when it has none).
    bool readObject(const QString& buffer) override;
    // A copy made of new pairs.
    bool assignObject(const infPersistent& other) override;

private:
    int32_t findToken(const QString& token) const;

    std::shared_ptr<clsArrayList> m_pairs;
};
