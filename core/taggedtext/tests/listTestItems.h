#pragma once
// A small stored, named item class for the list tests, registered with the
// object factory for as long as a TestItemClass lives.
#include "core/collections/clsArrayList.h"
#include "core/taggedtext/infNamedObject.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"

#include <QString>
#include <QStringList>
#include <memory>

class clsTestItem : public infPersistent, public infNamedObject {
public:
    clsTestItem() = default;
    explicit clsTestItem(QString name) : m_name(std::move(name)) {}

    QString className() const override { return QStringLiteral("clsTestItem"); }
    QString getSaveTag() const override { return QStringLiteral("TestItem"); }
    QString writeObject() const override
    {
        return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeText(u"Name", m_name));
    }
    bool readObject(const QString& buffer) override
    {
        ++readCount;
        m_name = modBufferIO::readText(buffer, u"Name");
        return !buffer.isEmpty();
    }
    bool assignObject(const infPersistent& other) override
    {
        const auto* source = dynamic_cast<const clsTestItem*>(&other);
        if (source)
            m_name = source->m_name;
        return source != nullptr;
    }
    QString getObjectName() const override { return m_name; }
    void setObjectName(const QString& name) override { m_name = name; }

    int readCount = 0;

private:
    QString m_name;
};

struct TestItemClass {
    TestItemClass() { modClasses::registerClass<clsTestItem>(QStringLiteral("clsTestItem")); }
    ~TestItemClass() { modClasses::unregisterClass(QStringLiteral("clsTestItem")); }
};

inline std::shared_ptr<clsTestItem> testItem(const QString& name = QString())
{
    return std::make_shared<clsTestItem>(name);
}

// The items' names in order; "-" for an entry that is empty or not a test item.
inline QString itemNames(const clsArrayList& list)
{
    QStringList names;
    for (int32_t i = 1; i <= list.getNumberOfItems(); ++i) {
        const auto item = list.getItemAs<clsTestItem>(i);
        names << (item ? item->getObjectName() : QStringLiteral("-"));
    }
    return names.join(u' ');
}

// The block the test item class writes for a name.
inline QString testItemBlock(const QString& name)
{
    return QStringLiteral("<TestItem><Name>") + name + QStringLiteral("</Name>\r\n</TestItem>\r\n");
}

// One "Item" element of an array list holding a test item.
inline QString testItemEntry(const QString& name)
{
    return QStringLiteral("<Item>\r\n<TypeName>clsTestItem</TypeName>\r\n") + testItemBlock(name) +
           QStringLiteral("\r\n</Item>\r\n");
}
