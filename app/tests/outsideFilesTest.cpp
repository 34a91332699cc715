// Every reader of a file a user names refuses a pipe, a device and a folder:
// a pipe without a writer would block the reader for ever, /dev/zero would
// be read until memory runs out, and a folder holds no content. The refusal
// names the file in the user's language.
#include "shell/tests/shellTestSupport.h"

#include "core/container/clsCompressedString.h"
#include "core/container/modCompressedString.h"
#include "core/container/modPictureFile.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modInitializationFile.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDOFileImport.h"
#include "data/sources/modZDOSourceOpen.h"
#include "designer/files/modBadgeDesigns.h"
#include "document/clsDocument.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentFile.h"
#include "graphics/clsDIBSection.h"
#include "graphics/modPictureLoader.h"
#include "images/files/modImageFiles.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsDBSession.h"
#include "templates/chooser/modTemplatePreview.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/store/modCompanyServerFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <vector>
#include <sys/stat.h>

namespace {

// Table-driven tests that hand awkward paths to a set of file readers and check that each one
// turns them down. The table reduces every reader to the same call: a path goes in, and an Outcome
// with a verdict and a text comes out. The tests build the paths in a temporary folder, run the
// rows through refusedBy, which fails the test if a path was accepted, and then check the wording.
// Readers that report through a message box instead of an error string are covered by the shared
// box recorder, which has to be cleared before each call.
class OutsideFiles : public FreshAppData {};

// What a reader gave: whether it took the path as a file, and what it told
// the user (its error text, else the last box shown).
struct Outcome {
    bool accepted = false;
    QString told;
};

// Runs one import against a new in-memory database, so no rows or tables carry over from one path
// to the next. If that database fails to open, the reader is never called and the result is also
// false, but the error stays empty, so the callers' check of the wording still fails.
bool importInto(bool (*reader)(const QString&, ado::Connection&, QString*), const QString& path, QString* error)
{
    ado::Connection memory;
    return memory.open(QStringLiteral("Data Source=:memory:")) && reader(path, memory, error);
}

Outcome openSource(int32_t type, const QString& path)
{
    clsZDOAddress address;
    address.setDBType(type);
    address.setConnectionSettings(path);
    QString error;
    // The opened result is a temporary that ends with this statement; only whether it held a
    // connection is kept.
    const bool opened = modZDOSourceOpen::open(address, QString(), &error).connection != nullptr;
    return {opened, error};
}

struct ReaderCase {
    // Names the row in failure traces, forms part of the test file names, and is matched by exact
    // text in the oversized-file test. Two rows sharing both this and the extension would collide
    // on the same pipe path.
    const char* reader;
    const char* extension;
    // Whether the reader has a way to tell the user (readers that only
    // answer "nothing" to a probing caller do not).
    bool tells;
    // One row captures the temporary folder by reference, so the table must not be used after that
    // folder is gone.
    std::function<Outcome(const QString&)> read;
};

// Every reader of a file a user names.
std::vector<ReaderCase> readerCases(const QTemporaryDir& dir)
{
    // Each row picks its own sign of acceptance, such as a non-null pointer, non-empty content or
    // a true result. Rows that leave the text empty although they tell the user rely on refusedBy
    // to fetch it from the recorded box.
    return {
        {"whole-file bytes", "bin", false,
         [](const QString& p) { return Outcome{!modBasicFileOperations::readLocalFileBytes(p).isEmpty(), {}}; }},
        {"file copy", "bin", false,
         [&dir](const QString& p) {
             return Outcome{modBasicFileOperations::copyFileAPI(p, dir.filePath(QStringLiteral("copy.bin"))), {}};
         }},
        {"INI file", "ini", false,
         [](const QString& p) {
             return Outcome{modInitializationFile::getIniSectionNames(p).count() > 0, {}};
         }},
        {"compressed container", "kvq", true,
         [](const QString& p) {
             clsCompressedString packed;
             return Outcome{packed.readFromFile(p) && !packed.getUncompressedString().isEmpty(), {}};
         }},
        {"object from a file", "kvq", true,
         [](const QString& p) {
             return Outcome{modCompressedString::readObjectFromFile(std::make_shared<clsTemplateInfo>(), p), {}};
         }},
        {"design document", "kvq", true,
         [](const QString& p) {
             clsDocument document;
             return Outcome{modDocumentFile::openDocument(document, p), {}};
         }},
        {"design chosen for a badge", "kvq", true,
         [](const QString& p) { return Outcome{modBadgeDesigns::readChosenDesignFile(p, nullptr) != nullptr, {}}; }},
        {"template", "kvr", true,
         [](const QString& p) {
             clsTemplateInfo info;
             return Outcome{info.readFromFile(p), {}};
         }},
        {"template preview", "kvr", false,
         [](const QString& p) { return Outcome{!modTemplatePreview::previewOfTemplateFile(p, QSize(64, 64)).isNull(), {}}; }},
        {"picture file", "png", false,
         [](const QString& p) {
             modPictureFile::Fault fault = modPictureFile::Fault::None;
             const bool read = modPictureFile::loadPictureFile(p, &fault) != nullptr;
             // This row has no text to check, so the reason is checked here. Both faults are
             // allowed because the same row serves both tests. Starting from None means a reader
             // that refuses without setting a reason fails.
             EXPECT_TRUE(fault == modPictureFile::Fault::NotRegularFile || fault == modPictureFile::Fault::FileTooLarge);
             return Outcome{read, {}};
         }},
        {"picture of an image object", "png", true,
         [](const QString& p) { return Outcome{modPictureLoader::fiLoadPicture(p) != nullptr, {}}; }},
        {"bitmap", "bmp", false,
         [](const QString& p) {
             clsDIBSection dib;
             return Outcome{dib.Load(p), {}};
         }},
        {"image file", "jpg", true,
         [](const QString& p) {
             QString error;
             const bool read = !modImageFiles::loadPicture(p, &error).isNull();
             return Outcome{read, error};
         }},
        {"text data source", "csv", true,
         [](const QString& p) {
             QString error;
             return Outcome{importInto(&modZDOFileImport::importTextFile, p, &error), error};
         }},
        {"dBASE data source", "dbf", true,
         [](const QString& p) {
             QString error;
             return Outcome{importInto(&modZDOFileImport::importDbfFile, p, &error), error};
         }},
        {"Excel data source", "xls", true,
         [](const QString& p) {
             QString error;
             return Outcome{importInto(&modZDOFileImport::importXlsFile, p, &error), error};
         }},
        {"text source opened", "csv", true, [](const QString& p) { return openSource(3, p); }},
        {"SQLite source opened", "db", true, [](const QString& p) { return openSource(1, p); }},
        {"company file", "kvn", true,
         [](const QString& p) {
             QString error;
             bool busy = false;
             const bool opened = modFileCompany::openCompanySession(p, false, &error, &busy) != nullptr;
             return Outcome{opened, error};
         }},
        {"company server file", "kvc", true,
         [](const QString& p) {
             modCompanyServerFile::CompanyServer server;
             QString error;
             return Outcome{modCompanyServerFile::read(p, server, &error), error};
         }},
    };
}

// What the reader made of the path, which it must not take; what it told
// is its error text, else the last box shown.
Outcome refusedBy(const ReaderCase& c, const QString& path)
{
    // Without this, a box left by the previous path could be taken for this reader's answer.
    modMessageBox::recorder().clear();
    Outcome outcome = c.read(path);
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value; the
    // remaining rows still run.
    EXPECT_FALSE(outcome.accepted);
    const auto boxes = modMessageBox::recorder().shown();
    if (outcome.told.isEmpty() && !boxes.empty())
        outcome.told = boxes.back().text;
    return outcome;
}

TEST_F(OutsideFiles, EveryReaderRefusesAPipeADeviceAndAFolderNamingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const std::vector<ReaderCase> cases = readerCases(dir);
    for (const ReaderCase& c : cases) {
        const QString ext = QString::fromLatin1(c.extension);
        // The "INI file" row, for example, gets "INI file-pipe.ini", so the pipe and the folder
        // carry the extension the reader expects.
        const QString pipe = dir.filePath(QStringLiteral("%1-pipe.%2").arg(QString::fromLatin1(c.reader), ext));
        const QString folder = dir.filePath(QStringLiteral("%1-folder.%2").arg(QString::fromLatin1(c.reader), ext));
        // Nothing ever opens this pipe for writing, so a reader that tries a plain open hangs the
        // test instead of failing it. Mode 0600 lets the owner read, so a refusal does not come
        // from missing permission.
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& path : {pipe, QStringLiteral("/dev/zero"), folder}) {
            SCOPED_TRACE(std::string(c.reader) + " on " + path.toStdString());
            const Outcome outcome = refusedBy(c, path);
            if (c.tells) {
                EXPECT_TRUE(outcome.told.contains(QStringLiteral("is not a regular file"))) << outcome.told.toStdString();
                // The message may spell the path with either kind of separator.
                EXPECT_TRUE(outcome.told.contains(path) || outcome.told.contains(QDir::toNativeSeparators(path)))
                    << outcome.told.toStdString();
            }
            // At most one box, not exactly one: a reader may answer through its error text alone,
            // or not tell the user at all.
            EXPECT_LE(shown().size(), 1u) << "told once";
        }
    }
}

// A file beyond a reader's limit (here a sparse file of 8 GB) is refused
// without being read, and the reader that tells the user names the file
// and says it is too large: neither damaged nor an internal error number.
TEST_F(OutsideFiles, EveryReaderWithALimitRefusesAnOversizedFileNamingIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // These must equal the labels in the table letter for letter.
    const QStringList limited = {QStringLiteral("compressed container"), QStringLiteral("object from a file"),
                                 QStringLiteral("design document"), QStringLiteral("design chosen for a badge"),
                                 QStringLiteral("template"), QStringLiteral("picture file"),
                                 QStringLiteral("picture of an image object"), QStringLiteral("image file"),
                                 QStringLiteral("company server file")};
    int tried = 0;
    for (const ReaderCase& c : readerCases(dir)) {
        if (!limited.contains(QString::fromLatin1(c.reader)))
            continue;
        ++tried;
        const QString path = dir.filePath(QStringLiteral("%1-large.%2").arg(QString::fromLatin1(c.reader),
                                                                           QString::fromLatin1(c.extension)));
        {
            // The inner block closes the file before the reader gets its path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // 8LL << 30 is 8,589,934,592 bytes; the LL is needed because the value does not fit a
            // 32-bit int. Resizing sets the length without writing that much data.
            ASSERT_TRUE(file.resize(8LL << 30));
        }
        SCOPED_TRACE(c.reader);
        const Outcome outcome = refusedBy(c, path);
        // Of the listed rows only "picture file" skips this; its reason is checked inside its own
        // row.
        if (c.tells) {
            EXPECT_TRUE(outcome.told.contains(QStringLiteral(" is larger than "))) << outcome.told.toStdString();
            EXPECT_TRUE(outcome.told.contains(path)) << outcome.told.toStdString();
            EXPECT_FALSE(outcome.told.contains(QStringLiteral("damaged"))) << outcome.told.toStdString();
            EXPECT_FALSE(outcome.told.contains(QStringLiteral("Number"))) << outcome.told.toStdString();
        }
        EXPECT_LE(shown().size(), 1u) << "told once";
        // Removed at once so that the large files do not pile up where the file system does not
        // store them sparsely.
        QFile::remove(path);
    }
    // Guards the filter above: if a label in the table were renamed, its row would be skipped
    // silently and only eight of the nine would be tried.
    EXPECT_EQ(tried, limited.size());
}

} // namespace
