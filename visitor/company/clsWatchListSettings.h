#pragma once
// The company's watch list: whether it is on, the data session of the
// watch-list database and which of its columns hold first and last names.
// Block "WatchListSettings": "EnableWatchList", the session block, the key
// field block.
//
// A person is on the list when a row's first-name column contains the
// person's first name and its last-name column the last name. The names
// travel as bound values and "%", "_" and "\" in them are letters (LIKE
// with an ESCAPE clause). A check that cannot be made says so, so the
// caller can warn the receptionist instead of letting the person pass.
#include "core/taggedtext/infPersistent.h"
#include "visitor/company/clsPGKeyFields.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <memory>

class clsZDOSession;

class clsWatchListSettings : public infPersistent {
public:
    enum class Match { NotListed, Listed, CheckFailed };

    clsWatchListSettings();
    ~clsWatchListSettings() override;

    QString className() const override { return QStringLiteral("clsWatchListSettings"); }
    QString getSaveTag() const override { return QStringLiteral("WatchListSettings"); }
    QString writeObject() const override;
    // Empty text changes nothing; a missing flag reads as off.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setEnableWatchList(bool on) { m_enabled = on; }
    bool getEnableWatchList() const { return m_enabled; }
    clsZDOSession* getZDOSession() const { return m_session.get(); }
    clsPGKeyFields& getKeyFields() { return m_keys; }
    const clsPGKeyFields& getKeyFields() const { return m_keys; }

    // Off, a person without a first or last name, or a list without name
    // columns: NotListed. A database that cannot be read, or a session that
    // does not name one table: CheckFailed with the reason in *error.
    Match isPersonOnWatchList(const QString& firstName, const QString& lastName, QString* error = nullptr) const;
    // The same, with the matching rows of the watch list (every column,
    // named in *columns) for the operator to look at.
    Match findPersonOnWatchList(const QString& firstName, const QString& lastName, QStringList* columns,
                                QList<QVariantList>* rows, QString* error = nullptr) const;

    // "%text%" with the LIKE wildcards of text made letters by "\".
    static QString containsPattern(const QString& text);

private:
    bool m_enabled = false;
    std::unique_ptr<clsZDOSession> m_session;
    clsPGKeyFields m_keys;
};
