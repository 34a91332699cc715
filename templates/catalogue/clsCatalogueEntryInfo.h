#pragma once
// A named entry of the label-stock catalogue (a group, a category): its
// name and description.
#include <QString>

class clsCatalogueEntryInfo {
public:
    clsCatalogueEntryInfo() = default;
    explicit clsCatalogueEntryInfo(QString name, QString description = QString())
        : m_name(std::move(name)), m_description(std::move(description))
    {
    }
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

private:
    QString m_name;
    QString m_description;
};
