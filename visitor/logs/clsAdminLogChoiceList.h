#pragma once
// The choices of a log definition that hold an option and a list: the
// locations where entries were written, the cardholder groups, the
// operators who wrote them (option 0 the current one, 1 all, 2 the listed
// ones; each a condition on its logPerson column), and the columns a report
// shows (0 every column in use, 1 the listed ones).
#include "core/taggedtext/infPersistent.h"
#include "visitor/logs/modLogCondition.h"

#include <QList>

class clsAdminLogChoiceIDs : public infPersistent {
public:
    enum Option : int32_t { Current = 0, All = 1, Selected = 2 };

    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setOption(int32_t v) { m_option = v; }
    int32_t getOption() const { return m_option; }
    void setList(const QList<int32_t>& ids) { m_list = ids; }
    const QList<int32_t>& getList() const { return m_list; }
    // Only the location and group choices keep (and store) the flag.
    void setAllowOverride(bool v) { m_allowOverride = v; }
    bool getAllowOverride() const { return m_allowOverride; }

    // Current: the column equals the current ID; Selected with IDs: any of
    // them; otherwise no restriction.
    LogCondition getCondition(int32_t currentID) const;
    QString comparedColumn() const { return QString::fromLatin1(m_column); }

protected:
    clsAdminLogChoiceIDs(const char* optionKey, const char* listKey, bool hasOverride, const char* column)
        : m_optionKey(optionKey), m_listKey(listKey), m_hasOverride(hasOverride), m_column(column)
    {
    }

private:
    const char* m_optionKey;
    const char* m_listKey;
    bool m_hasOverride;
    const char* m_column;
    int32_t m_option = All;
    QList<int32_t> m_list;
    bool m_allowOverride = false;
};

class clsAdminLogChoiceLocation : public clsAdminLogChoiceIDs {
public:
    clsAdminLogChoiceLocation() : clsAdminLogChoiceIDs("LocationOption", "LocationList", true, "logPerson.LocationID") {}
    QString className() const override { return QStringLiteral("clsAdminLogChoiceLocation"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceLocation"); }
    // "Current Location", or exactly that one location listed.
    bool isLocalLog(int32_t locationID) const;
};

class clsAdminLogChoiceCardSource : public clsAdminLogChoiceIDs {
public:
    clsAdminLogChoiceCardSource()
        : clsAdminLogChoiceIDs("CardSourceOption", "CardSourceList", true, "logPerson.CardSourceID")
    {
    }
    QString className() const override { return QStringLiteral("clsAdminLogChoiceCardSource"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceCardSource"); }
};

class clsAdminLogChoiceUser : public clsAdminLogChoiceIDs {
public:
    clsAdminLogChoiceUser() : clsAdminLogChoiceIDs("UserOption", "UserList", false, "logPerson.UserID") {}
    QString className() const override { return QStringLiteral("clsAdminLogChoiceUser"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceUser"); }
};

class clsAdminLogChoiceColumn : public infPersistent {
public:
    enum Option : int32_t { AllColumns = 0, SelectedColumns = 1 };

    QString className() const override { return QStringLiteral("clsAdminLogChoiceColumn"); }
    QString getSaveTag() const override { return QStringLiteral("clsAdminLogChoiceColumn"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setColumnOption(int32_t v) { m_option = v; }
    int32_t getColumnOption() const { return m_option; }
    void setColumnList(const QList<int32_t>& columns) { m_list = columns; }
    const QList<int32_t>& getColumnList() const { return m_list; }

    // The column numbers a report selects, in order: the list (replaced by
    // every column in use for All Columns, which stays in the choice),
    // then the group and cardholder columns when the list lacks them.
    QList<int32_t> reportColumns(int32_t logType, const QStringList& reportFieldNames);

private:
    int32_t m_option = AllColumns;
    QList<int32_t> m_list;
};
