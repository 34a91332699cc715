#pragma once
// The application-identifier table: the SQLite file tarvelBarcodeTables.dat
// of the application data folder (written from the table compiled into the
// program when missing or older than it), read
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
#include <QStringView>
#include <memory>
#include <vector>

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
    // Makes the missing file at the application data path, without opening
    // it: a copy of the table the build wrote from the same data as the
    // compiled one, or else written from the compiled table. Its first
    // opening checks it against the compiled table, as every opening does.
    void makeFile() override;
    // Opens another file (tests, tools); false when it cannot be read.
    bool openFile(const QString& path);
    // Writes the database file at path from the compiled table, replacing
    // the file there; false (nothing replaced) when it cannot be written.
    static bool createDatabaseFile(const QString& path);
    // The number of stored forms the compiled table holds.
    static int32_t compiledCount();
    // The open file holds exactly the compiled table's rules.
    bool holdsCompiledTable() const;

    // The once-per-run report of an unreadable table is given again (tests).
    static void forgetReportedFailure();

    // 3102 -> 310y, 235 -> 23x; others unchanged.
    static void stripLotOrDecimalNumber(QString& ai);
    // The stored form the table answers an AI by: the AI itself when it has
    // a record of its own (235), its family's form otherwise (236 -> 23x).
    QString storedForm(const QString& ai) const;
    bool isAIPresent(const QString& ai) const;
    // A fresh copy of the AI's rules, or nullptr (not linked, unknown AI).
    UccAISpecPtr getAISpec(const QString& ai) const;
    // The rules of an AI in its stored form, held by the table; nullptr for
    // an unknown AI or a table not open.
    const clsUccAISpec* findSpec(const QString& storedAI) const;
    // Every AI and its description in the table's order; the index of the
    // row equal to select comes back in selected (-1 when none).
    QVector<QPair<QString, QString>> getAllAIs(const QString& select, int32_t& selected) const;

    // The rules of one AI flattened for the encoder, read without building
    // any text.
    struct FlatRules {
        int32_t aiLength = 0; // characters of the stored form
        int32_t minLen = 0;
        int32_t maxLen = 0;
        bool numeric = false;
        bool checkDigit = false;
        bool predefined = false;
        bool lotNumber = false;   // stored form ends in "x"
        bool decimalInfo = false; // stored form ends in "y"
        int32_t maxDecimal = -1;  // highest decimal position of the family
        QString format;           // the data's format, as modUccAIFormat reads it
    };
    // True when every stored AI could be put in the flat look-up (the table
    // is open and read); flatRules() then answers for any AI as typed.
    bool hasFlatRules() const { return !m_flatIndex.empty(); }
    // The rules of an AI as typed (3102 finds 310y, 236 finds 23x); nullptr
    // for an unknown AI and for a decimal position beyond its family's.
    const FlatRules* flatRules(QStringView ai) const;

private:
    bool updateAISpecCache(const QString& ai, bool showErrors = true) const;
    void showPendingError() const;

    // Every record, read once when the table opens: the file is never
    // written while the program runs, so a look-up needs no query.
    bool loadAllSpecs();
    void buildFlatRules();

    // Stored forms are at most four characters of 0-9, "x" and "y": each is
    // a number in base 13 (digits 1-13, so "0" and "00" differ) indexing
    // m_flatIndex, which holds 1 + the index into m_flat (0: unknown).
    static constexpr int32_t kFlatKeys = 13 * 13 * 13 * 13 + 13 * 13 * 13 + 13 * 13 + 13 + 1;
    std::vector<FlatRules> m_flat;
    std::vector<int16_t> m_flatIndex;

    DBSessionPtr m_session;
    mutable std::shared_ptr<clsUccAISpec> m_cache;
    QHash<QString, clsUccAISpec> m_specs;
    bool m_allLoaded = false;
};
