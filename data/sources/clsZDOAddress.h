#pragma once
// A data-source address: its kind (modZDODBTypes) and the kind's settings,
// stored as the block "Address" exactly as the shell's address writes it.
// It answers what the connection, the catalog and the dialogs ask of it:
// the file type, the file path, whether it is a file, the connection
// string and, for file kinds, the table the file itself is.
#include "shell/preferences/clsDataSourceAddress.h"

#include <QString>
#include <cstdint>

class clsZDOAddress : public clsDataSourceAddress {
public:
    QString className() const override { return QStringLiteral("clsZDOAddress"); }

    // Excel, dBASE: the version index; FoxPro: 0 container, 1 free table;
    // 0 for every other kind.
    int32_t getFileType() const;
    // The data file's path for the file kinds -1 to 5; empty otherwise.
    QString getFilePath() const;
    // Keeps the stored version of an Excel or dBASE address.
    void setFilePath(const QString& path);
    bool isFileBased() const;
    bool isFlatFileDatabase() const;
    bool isJetDatabase() const;
    bool isAuthenticationRequired() const;
    // Same kind, settings, user ID and password (exactly).
    bool isSameAs(const clsZDOAddress* other) const;
    // The same without the password.
    bool hasSameDataSource(const clsZDOAddress* other) const;

    // The block "Address" without the password: a data source's password
    // is never written into a document or record. One read from an older
    // document stays in memory for the connection until it is saved.
    QString writeObject() const override;
    // The kind's connection string; -1 and 0 take the company file's and
    // the sample database's paths from the caller.
    QString getConnectionString(const QString& companyFilePath = QString(),
                                const QString& sampleDatabasePath = QString()) const;
    // dBASE, and FoxPro free tables: the file's name without extension.
    QString getTableNameFromFileName() const;
};
