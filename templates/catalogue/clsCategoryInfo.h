#pragma once
// One category of the label-stock catalogue: its name and description.
#include <QString>

class clsCategoryInfo {
public:
    clsCategoryInfo() = default;
    explicit clsCategoryInfo(QString name, QString description = QString())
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
