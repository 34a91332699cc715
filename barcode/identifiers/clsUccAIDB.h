#pragma once
// The application-identifier table: the SQLite file tarvelBarcodeTables.dat
// of the application data folder (made from its seed when missing), read
// through two named queries. It tells whether an AI is known, gives an AI's
// rules through a one-record cache and lists every AI for the selection
// dialog. Nothing writes to it.
//
// When the table cannot be read at start-up the user is told once, and
// UCC/EAN-128 barcodes are refused from then on.
#include "barcode/identifiers/clsUccAISpec.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/infProgramDatabase.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>
#include <memory>

class clsUccAIDB : public infProgramDatabase {
public:
    clsUccAIDB();
    QString className() const override { return QStringLiteral("clsUccAIDB"); }

    // The application's table, or nullptr when the program has none.
    static std::shared_ptr<clsUccAIDB> getApplicationTable();

    // Shares the other table's session; the cache is not copied.
    void assignObject(const infProgramDatabase* other) override;
    void setZDOSession(DBSessionPtr session) { m_session = std::move(session); }
    DBSessionPtr getZDOSession() const { return m_session; }
    bool isLinked() const;

    // Opens the file at the application data path (created from its seed
    // when missing); an unreadable table is reported once and stays unlinked.
    bool loadDB() override;
    // Opens another file (tests, tools); false when it cannot be read.
    bool openFile(const QString& path);

    // The once-per-run report of an unreadable table is given again (tests).
    static void forgetReportedFailure();

    // 3102 -> 310y, 235 -> 23x; others unchanged.
    static void stripLotOrDecimalNumber(QString& ai);
    bool isAIPresent(const QString& ai) const;
    // A fresh copy of the AI's rules, or nullptr (not linked, unknown AI).
    UccAISpecPtr getAISpec(const QString& ai) const;
    // The rules of an AI in its stored form, held by the table; nullptr for
    // an unknown AI or a table not open.
    const clsUccAISpec* findSpec(const QString& storedAI) const;
    // Every AI and its description in the table's order; the index of the
    // row equal to select comes back in selected (-1 when none).
    QVector<QPair<QString, QString>> getAllAIs(const QString& select, int32_t& selected) const;

private:
    bool updateAISpecCache(const QString& ai, bool showErrors = true) const;
    void showPendingError() const;

    // Every record, read once when the table opens: the file is never
    // written while the program runs, so a look-up needs no query.
    bool loadAllSpecs();

    DBSessionPtr m_session;
    mutable std::shared_ptr<clsUccAISpec> m_cache;
    QHash<QString, clsUccAISpec> m_specs;
    bool m_allLoaded = false;
};
