#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/languageSeedRows.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modLanguageDatabase.h"
#include "texts/modMSGFile.h"
#include "texts/modTextsHost.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBuilt = QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE);

struct LanguageDatabase : ::testing::Test {
    void SetUp() override
    {
        modL10::clearStrings();
        testfakes::installTextsFakes();
        testfakes::session().ready = true;
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        testfakes::installTextsFakes();
    }
};

TEST_F(LanguageDatabase, EachLanguageTranslatesASampleOfCaptions)
{
    struct Case {
        int32_t code;
        QString table;
        QString fileNotFound;
        QString pageBreak; // a key with a line break, filled
    };
    const Case cases[] = {
        {1, QStringLiteral("Table"), QStringLiteral("Fichier « a » introuvable."),
         QStringLiteral("Erreur dans : X\r\nImpossible d'allouer la mémoire.")},
        {2, QStringLiteral("Tabla"), QStringLiteral("No se encuentra el archivo 'a'."),
         QStringLiteral("Error en : X\r\nNo se puede asignar memoria.")},
        {3, QStringLiteral("Tabel"), QStringLiteral("Bestand 'a' niet gevonden."),
         QStringLiteral("Fout in : X\r\nKan geen geheugen toewijzen.")},
        {4, QStringLiteral("तालिका"), QStringLiteral("फ़ाइल 'a' नहीं मिली।"),
         QStringLiteral("त्रुटि स्थान : X\r\nमेमोरी आवंटित नहीं की जा सकी।")},
    };
    ASSERT_TRUE(QFileInfo(kBuilt).isFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        modL10::openLanguageDatabaseAt(kBuilt, c.code);
        modL10::releaseLanguageDatabase(); // lookups answer after the release
        EXPECT_EQ(modL10::languageCode(), c.code);
        EXPECT_EQ(modCaptionsCommon::getTableSourceKindCaption(0), c.table);
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("File :' {%s} ' not found."), {QStringLiteral("a")}),
                  c.fileNotFound);
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Error in : {%s}\r\nUnable to allocate memory."),
                                             {QStringLiteral("X")}),
                  c.pageBreak);
        // A text that is no key stays English.
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Not a key {%s}"), {1}), QStringLiteral("Not a key 1"));
    }
}

TEST_F(LanguageDatabase, TranslatedBoxesKeepTheirStyle)
{
    modL10::openLanguageDatabaseAt(kBuilt, 3);
    modMSGFile::showFileNotFoundMessage(QStringLiteral("/x"));
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Bestand '/x' niet gevonden."));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Bestand niet gevonden"));
    EXPECT_EQ(modMessageBox::recorder().last().style, 16);
}

TEST_F(LanguageDatabase, EnglishOrAMissingFileLoadsNothingAndShowsNoBox)
{
    modL10::openLanguageDatabaseAt(kBuilt, 0);
    EXPECT_EQ(modCaptionsCommon::getTableSourceKindCaption(0), QStringLiteral("Table"));

    modL10::openLanguageDatabaseAt(QStringLiteral("/nonexistent/tarvelLanguageStrings.dat"), 1);
    EXPECT_EQ(modL10::languageCode(), 0);
    EXPECT_EQ(modCaptionsCommon::getTableSourceKindCaption(0), QStringLiteral("Table"));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(LanguageDatabase, AnEmptyCellShowsTheEnglishText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.dat"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE L10Strings (English TEXT, French TEXT, Spanish TEXT, Dutch "
                                          "TEXT, Hindi TEXT)")));
        // Stored out of the lookup's order and with a NULL and an empty cell.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO L10Strings VALUES ('zeta', 'Zêta', NULL, NULL, NULL), "
                                          "('Alpha', NULL, NULL, NULL, NULL), ('beta', '', NULL, NULL, NULL), "
                                          "('Line{\\n}two', 'Ligne{\\n}deux', NULL, NULL, NULL)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));

    modL10::openLanguageDatabaseAt(path, 1);
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("ZETA")), QStringLiteral("Zêta"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Alpha")), QStringLiteral("Alpha"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("beta")), QStringLiteral("beta"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Line\r\ntwo")), QStringLiteral("Ligne\r\ndeux"));
}

// A damaged database (empty, without the table, cut short, random bytes)
// leaves the program in English, reported once per file, also when the
// language chosen is English.
TEST_F(LanguageDatabase, ADamagedFileIsReportedOnceAndLeavesEnglish)
{
    QFile built(kBuilt);
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray good = built.readAll();
    QByteArray noise(8192, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 131 + 7) % 253);
    const struct {
        const char* what;
        QByteArray bytes;
        int32_t code;
    } cases[] = {
        {"empty", QByteArray(), 2},
        {"cut short", good.left(good.size() / 2), 1},
        {"random bytes", noise, 3},
        {"random bytes, English chosen", noise, 0},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modMessageBox::recorder().clear();
        const QString path = dir.filePath(QStringLiteral("l%1.dat").arg(++n));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        modL10::openLanguageDatabaseAt(path, c.code);
        EXPECT_EQ(modCaptionsCommon::getTableSourceKindCaption(0), QStringLiteral("Table"));
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(path));
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("is damaged")));
        modL10::openLanguageDatabaseAt(path, c.code);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    }
}

TEST_F(LanguageDatabase, StartUpCreatesTheDatabaseInTheApplicationDataFolder)
{
    const QString path = modLanguageDatabase::getLanguageDatabasePath();
    EXPECT_EQ(path, qEnvironmentVariable("QUILLORY_APPDATA") + QStringLiteral("/tarvelLanguageStrings.dat"));
    QFile::remove(path);
    testfakes::session().language = int32_t{2};
    modL10::initializeL10DB();
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(modCaptionsCommon::getTableSourceKindPluralCaption(3), QStringLiteral("Combinaciones personalizadas"));
    modL10::releaseLanguageDatabase();
    QFile::remove(path);
}

TEST_F(LanguageDatabase, TheCreatedDatabaseHoldsTheSameRowsAsTheBuiltOne)
{
    QTemporaryDir dir;
    const QString created = dir.filePath(QStringLiteral("created.dat"));
    ASSERT_TRUE(modLanguageDatabase::createLanguageDatabase(created));
    // Each value as SQLite quotes it, so a NULL, a number or a blob where
    // the built file holds a text shows too.
    auto rows = [](const QString& path, const QString& table = modLanguageDatabase::kTable) {
        QStringList out;
        const QString name = QStringLiteral("compare");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(QStringLiteral("SELECT quote(English), quote(French), quote(Spanish), quote(Dutch), "
                                       "quote(Hindi) FROM \"%1\" ORDER BY English")
                            .arg(table),
                        db);
            while (q.next())
                for (int i = 0; i < 5; ++i)
                    out << q.value(i).toString();
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    };
    const QStringList built = rows(kBuilt);
    EXPECT_GT(built.size(), 500);
    EXPECT_EQ(rows(created), built);
    // The rows as shipped, which a later version's update compares with.
    EXPECT_EQ(rows(created, modLanguageDatabase::kShippedTable), built);
    // Every text ships in all four languages.
    for (qsizetype i = 0; i < built.size(); ++i)
        EXPECT_TRUE(built[i].size() > 2 && built[i].startsWith(u'\'')) << "row " << i / 5 << " column " << i % 5;

    // Copied from what the build made or written row by row, the file holds
    // the same: its tables as made, every row in its place, the stamp.
    const QString written = dir.filePath(QStringLiteral("written.dat"));
    ASSERT_TRUE(modLanguageDatabase::writeLanguageDatabase(written));
    const auto everything = [](const QString& path) {
        QStringList out;
        const QString name = QStringLiteral("everything");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.open();
            const QString texts = QStringLiteral("quote(English) || quote(French) || quote(Spanish) || quote(Dutch) || "
                                                 "quote(Hindi)");
            for (const QString& sql :
                 {QStringLiteral("SELECT type || name || sql FROM sqlite_master ORDER BY name"),
                  QStringLiteral("SELECT rowid || %1 FROM L10Strings ORDER BY rowid").arg(texts),
                  QStringLiteral("SELECT rowid || %1 FROM L10Shipped ORDER BY rowid").arg(texts),
                  QStringLiteral("SELECT quote(Stamp) FROM L10Stamp")}) {
                QSqlQuery q(sql, db);
                EXPECT_TRUE(q.isActive()) << sql.toStdString();
                while (q.next())
                    out << q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    };
    const QStringList whole = everything(written);
    EXPECT_EQ(whole.size(), 3 + 2 * qsizetype(std::size(languageSeed::kRows)) + 1);
    EXPECT_EQ(everything(created), whole);
}

} // namespace

TEST_F(LanguageDatabase, AStoredTranslationIsUsedAtOnceAndAfterReopening)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.dat"));
    ASSERT_TRUE(QFile::copy(kBuilt, path));
    modL10::openLanguageDatabaseAt(path, 1);
    modMessageBox::recorder().clear();

    // An existing key, a new key with a line break, and one that is too long.
    EXPECT_TRUE(modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn(QStringLiteral("Logs"),
                                                                                 QStringLiteral("Historique")));
    EXPECT_TRUE(modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn(
        QStringLiteral("Badge\r\nprinted"), QStringLiteral("Badge\r\nimprimé")));
    EXPECT_FALSE(modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn(QStringLiteral("Logs"),
                                                                                  QString(256, QLatin1Char('x'))));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text,
              QStringLiteral("Veuillez ajouter manuellement le texte traduit à la base de données."));

    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Logs")), QStringLiteral("Historique"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Badge\r\nprinted")), QStringLiteral("Badge\r\nimprimé"));
    modL10::openLanguageDatabaseAt(path, 1);
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Logs")), QStringLiteral("Historique"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Badge\r\nprinted")), QStringLiteral("Badge\r\nimprimé"));

    // English is the language of the keys: nothing to store.
    modL10::openLanguageDatabaseAt(path, 0);
    EXPECT_FALSE(modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn(QStringLiteral("Logs"),
                                                                                  QStringLiteral("x")));
}

namespace {

// Runs statements on a language database file.
void change(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("change"));
}

QString frenchOf(const QString& path, const QString& english)
{
    modL10::openLanguageDatabaseAt(path, 1);
    const QString t = modL10::getLocalizedString(english);
    modL10::releaseLanguageDatabase();
    modL10::clearStrings();
    return t;
}

// An installed database meets a program that ships other rows: what was
// shipped moves on, what the user typed stays, new texts arrive.
TEST_F(LanguageDatabase, AnInstalledDatabaseTakesNewRowsAndKeepsTypedTranslations)
{
    struct Case {
        const char* name;
        bool withShippedTable; // written by a program that records what it shipped
    };
    for (const Case c : {Case{"recorded", true}, Case{"from before", false}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("l.dat"));
        ASSERT_TRUE(modLanguageDatabase::createLanguageDatabase(path));
        // The state an earlier program left: "Cancel" without its row, "Help"
        // with an older shipped translation, "Close" with no French, and
        // "Options" as the user typed it.
        QStringList older = {
            QStringLiteral("DELETE FROM L10Strings WHERE English = 'Cancel'"),
            QStringLiteral("UPDATE L10Strings SET French = 'Aide ancienne' WHERE English = 'Help'"),
            QStringLiteral("UPDATE L10Strings SET French = NULL WHERE English = 'Close'"),
            QStringLiteral("DELETE FROM L10Stamp"),
        };
        older << (c.withShippedTable ? QStringLiteral("UPDATE L10Shipped SET French = 'Aide ancienne' WHERE English = 'Help'")
                                     : QStringLiteral("DROP TABLE L10Shipped"));
        change(path, older);
        modL10::openLanguageDatabaseAt(path, 1);
        ASSERT_TRUE(modL10::updateAnExistingRowWithNewValueForForeignLanguageColumn(QStringLiteral("Options"),
                                                                                    QStringLiteral("Réglages")));
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();

        ASSERT_TRUE(modLanguageDatabase::updateLanguageDatabase(path));
        EXPECT_EQ(frenchOf(path, QStringLiteral("Cancel")), QStringLiteral("Annuler"));
        EXPECT_EQ(frenchOf(path, QStringLiteral("Close")), QStringLiteral("Fermer"));
        EXPECT_EQ(frenchOf(path, QStringLiteral("Options")), QStringLiteral("Réglages"));
        // Only a database that recorded what it was shipped can tell an old
        // shipped text from a typed one; otherwise the text is kept.
        EXPECT_EQ(frenchOf(path, QStringLiteral("Help")),
                  c.withShippedTable ? QStringLiteral("Aide") : QStringLiteral("Aide ancienne"));

        // A second run changes nothing, and the typed text survives it.
        ASSERT_TRUE(modLanguageDatabase::updateLanguageDatabase(path));
        EXPECT_EQ(frenchOf(path, QStringLiteral("Options")), QStringLiteral("Réglages"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM L10Strings WHERE English = 'Cancel'")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("count"));
    }
}

// At start-up a database that holds the rows this program ships is read as
// it is; one stamped for other rows, or without the table of what it was
// shipped, is brought up to date first.
TEST_F(LanguageDatabase, StartUpUpdatesTheDatabaseOnlyWhenItHoldsOtherRows)
{
    const QString path = modLanguageDatabase::getLanguageDatabasePath();
    const QStringList olderShipped = {
        QStringLiteral("UPDATE L10Strings SET French = 'Annuler ancien' WHERE English = 'Cancel'"),
        QStringLiteral("UPDATE L10Shipped SET French = 'Annuler ancien' WHERE English = 'Cancel'")};
    const struct {
        const char* name;
        QStringList change;
        const char* expected;
    } cases[] = {
        {"stamped for these rows", olderShipped, "Annuler ancien"},
        {"stamped for other rows", olderShipped + QStringList{QStringLiteral("UPDATE L10Stamp SET Stamp = 'older'")},
         "Annuler"},
        {"without its stamp", olderShipped + QStringList{QStringLiteral("DELETE FROM L10Stamp")}, "Annuler"},
        {"without the shipped rows",
         {QStringLiteral("UPDATE L10Strings SET French = NULL WHERE English = 'Cancel'"),
          QStringLiteral("DROP TABLE L10Shipped")},
         "Annuler"},
    };
    testfakes::session().language = int32_t{1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        ASSERT_TRUE(modLanguageDatabase::createLanguageDatabase(path));
        change(path, c.change);
        modL10::initializeL10DB();
        EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Cancel")), QString::fromUtf8(c.expected));
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    QFile::remove(path);
}

// The stamp generated with the rows is the digest of the rows as the
// program holds them: a database whose shipped rows are these is known as
// such at start-up and not walked again.
TEST_F(LanguageDatabase, TheGeneratedStampIsTheDigestOfTheShippedRows)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const languageSeed::Row& row : languageSeed::kRows)
        for (const char16_t* text : row.texts) {
            const QString t = QString::fromUtf16(text);
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(t.utf16()), t.size() * 2));
            hash.addData(QByteArrayView("\0\0", 2));
        }
    EXPECT_EQ(QByteArray(languageSeed::kStamp), hash.result().toHex());
}

// "Design" (the noun of a heading) has its own row: it never takes the
// translation of the verb "design".
TEST_F(LanguageDatabase, DesignIsNotTheVerbDesign)
{
    modL10::openLanguageDatabaseAt(kBuilt, 1);
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Design")), QStringLiteral("Conception"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("design")), QStringLiteral("concevoir"));
}

// A shortcut letter underlined apart from its vowel sign breaks the letter
// (Hindi shows a dotted circle): every row's marker must pick a whole
// grapheme cluster, or the row uses the "(&X)" form.
TEST_F(LanguageDatabase, EveryShortcutMarkerPicksAWholeLetter)
{
    struct Case {
        QString caption;
        bool splits;
    };
    const Case cases[] = {
        {QStringLiteral("&Open"), false},
        {QStringLiteral("Fill && Stroke"), false},
        {QStringLiteral("&\u0916\u094B\u0932\u0947\u0902"), true},        // before a consonant with its vowel sign
        {QStringLiteral("\u0916\u094B\u0932\u0947\u0902 (&O)"), false},
        {QStringLiteral("\u092E\u093E&\u0928"), false},                     // a consonant standing alone
        {QStringLiteral("\u0915&\u094D\u0937"), true},                      // before a virama
        {QStringLiteral("\u0915\u094D&\u0937"), true},                      // inside a conjunct
    };
    for (const Case& c : cases)
        EXPECT_EQ(modL10::shortcutSplitsLetter(c.caption), c.splits) << c.caption.toStdString();

    QStringList broken;
    for (const auto& row : languageSeed::kRows)
        for (const char16_t* text : row.texts) {
            const QString caption = QString::fromUtf16(text);
            if (modL10::shortcutSplitsLetter(caption))
                broken << caption;
        }
    EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
}

// Month and weekday names and date formats follow the windows' language.
TEST_F(LanguageDatabase, LoadingALanguageMakesItsLocaleTheDefault)
{
    const QLocale started;
    struct Case {
        int32_t code;
        QString january;
        QString shortDate; // 18 December 2026
    };
    const Case cases[] = {
        {1, QStringLiteral("janvier"), QStringLiteral("18/12/2026")},
        {2, QStringLiteral("enero"), QStringLiteral("18/12/26")},
        {3, QStringLiteral("januari"), QStringLiteral("18-12-2026")},
        {4, QStringLiteral("\u091C\u0928\u0935\u0930\u0940"), QStringLiteral("18/12/26")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        modL10::openLanguageDatabaseAt(kBuilt, c.code);
        EXPECT_EQ(QLocale().monthName(1), c.january);
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 18), QLocale::ShortFormat), c.shortDate);
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        EXPECT_EQ(QLocale(), started);
    }
}

} // namespace
