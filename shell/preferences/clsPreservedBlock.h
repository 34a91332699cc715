#pragma once
// Stands in for a nested record whose class belongs to a later layer (image
// attributes, calendar, favourites, history, the company-wide members)
// while that layer has not registered it: it keeps the inner text of its
// block as read and writes it back unchanged, so a preference record never
// loses what it cannot interpret. A new one is an empty block, which the
// real classes read as their initial values.
#include "core/taggedtext/infPersistent.h"

#include <QString>

class clsPreservedBlock : public infPersistent {
public:
    clsPreservedBlock(QString className, QString saveTag)
        : m_className(std::move(className)), m_saveTag(std::move(saveTag)) {}

    QString className() const override { return m_className; }
    QString getSaveTag() const override { return m_saveTag; }
    QString writeObject() const override;
    // An empty text changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    // From another stand-in of the same tag.
    bool assignObject(const infPersistent& other) override;

    QString getInnerText() const { return m_inner; }

private:
    QString m_className;
    QString m_saveTag;
    QString m_inner;
};
