// A database that cannot be opened because its file is not there, in a
// language other than English: the data layer's reason is in the language,
// and the session still knows the failure for one of a file it cannot
// open (which the English words told before) and says so of that file.
#include "shell/databases/clsDBSession.h"
#include "shell/databases/modDatabaseErrors.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "testsupport/builtLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(DatabaseOpenFailure, AMissingFileIsToldInTheLanguageAndKnownAsOneThatCannotBeOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.qdb"));
    const struct {
        const char* language;
        int32_t code;
        QString reason;    // the data layer's own words
        QString shown;     // the session's sentence of the file
    } cases[] = {
        {"English", 0, QStringLiteral("Could not find file '%1'.").arg(path),
         QStringLiteral("The database %1 cannot be opened. Check that the file exists and that you may open it.")
             .arg(QDir::toNativeSeparators(path))},
        {"French", 1, QStringLiteral("Fichier '%1' introuvable.").arg(path),
         QStringLiteral("La base de données %1 ne peut pas être ouverte. Vérifiez que le fichier existe et que vous "
                        "pouvez l'ouvrir.")
             .arg(QDir::toNativeSeparators(path))},
        {"Hindi", 4, QStringLiteral("फ़ाइल '%1' नहीं मिली।").arg(path),
         QStringLiteral("डेटाबेस %1 खोला नहीं जा सकता। जाँचें कि फ़ाइल मौजूद है और आप उसे खोल सकते हैं।")
             .arg(QDir::toNativeSeparators(path))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        std::optional<testfakes::BuiltLanguage> language;
        if (c.code != 0)
            language.emplace(c.code);

        ado::Connection connection;
        ado::ConnectionString cs;
        cs.set(QStringLiteral("Data Source"), path);
        ASSERT_FALSE(connection.open(cs.toString()));
        const modDatabaseErrors::OpenFailure failure = modDatabaseErrors::openFailure(connection);
        EXPECT_EQ(failure.text.toStdString(), c.reason.toStdString());
        EXPECT_EQ(failure.kind, modDatabaseErrors::Kind::CannotOpen);

        clsDBSession session;
        session.setFilePath(path);
        ASSERT_FALSE(session.synchronize());
        EXPECT_EQ(session.peekErrorMessage().toStdString(), c.reason.toStdString());
        EXPECT_EQ(session.lastErrorKind(), modDatabaseErrors::Kind::CannotOpen);
        EXPECT_EQ(session.readErrorMessage().toStdString(), c.shown.toStdString());
        // Once taken, the kind is the last failure's.
        EXPECT_EQ(session.lastErrorKind(), modDatabaseErrors::Kind::CannotOpen);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

} // namespace
