// The print scheduler's refusals and the printers' state reasons in words
// of the catalogue: each keyword, with any end that says how bad it is,
// gives its sentence; a keyword of no trouble gives none; an unknown one
// keeps its own text; a refusal tells its status, then the queue's state,
// each once; every sentence has its translation in every language; and the
// spooler's own reasons are told in the user's language.
#include "platform/spool/modCupsLibrary.h"
#include "platform/spool/modSchedulerReasons.h"
#include "platform/spool/modSchedulerReasonsTable.h"
#include "platform/spool/modSpool.h"
#include "testsupport/builtLanguage.h"
#include "texts/languageSeedRows.h"
#include "texts/modCLShare.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using modSchedulerReasons::QueueState;

// The message's English as the user would read it untranslated.
std::string english(const rt::Message& m)
{
    return m.english().toStdString();
}

TEST(SchedulerReasons, EachKeywordGivesItsSentence)
{
    const struct {
        const char* keyword;
        const char* text; // empty: nothing to tell
    } cases[] = {
        {"media-empty-error", "The printer is out of paper."},
        {"media-empty-warning", "The printer is out of paper."},
        {"media-empty", "The printer is out of paper."},
        {"media-needed-error", "The printer asks for paper to be loaded."},
        {"media-jam-error", "The paper is jammed in the printer."},
        {"toner-low-warning", "The printer is running low on toner."},
        {"toner-empty-error", "The printer is out of toner."},
        {"marker-supply-low-warning", "The printer is running low on ink or ribbon."},
        {"door-open-error", "A door or cover of the printer is open."},
        {"cover-open-report", "A door or cover of the printer is open."},
        {"offline-report", "The printer is offline."},
        {"paused", "The printer is paused."},
        {"connecting-to-device", "The print scheduler is still connecting to the printer."},
        {"cups-missing-filter-warning", "The printer's driver lacks a program it needs."},
        {"none", ""},
        {"cups-waiting-for-job-completed", ""},
        {"cups-remote-idle", ""},
        // Unknown keywords, and one that is only an end, keep their own text.
        {"com.example-fan-failure-error", "com.example-fan-failure-error"},
        {"-error", "-error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        const rt::Message m = modSchedulerReasons::stateReason(QString::fromLatin1(c.keyword));
        EXPECT_EQ(english(m), c.text);
    }
}

TEST(SchedulerReasons, ARefusalTellsItsStatusThenTheQueuesStateEachOnce)
{
    QueueState gone;
    QueueState rejecting;
    rejecting.found = true;
    rejecting.accepting = false;
    rejecting.stopped = true;
    rejecting.reasons = {QStringLiteral("media-empty-error"), QStringLiteral("paused"), QStringLiteral("none"),
                         QStringLiteral("x-vendor-reason")};
    QueueState idle;
    idle.found = true;
    // A state message of free text follows our lead as it came; one that
    // is a sentence or a keyword of ours is told as ours, once.
    QueueState saying = idle;
    saying.message = QStringLiteral("  Out for service until noon.  ");
    QueueState repeating = idle;
    repeating.reasons = {QStringLiteral("media-empty-error")};
    repeating.message = QStringLiteral("the printer is out of paper");
    QueueState keyword = idle;
    keyword.message = QStringLiteral("media-jam-error");
    const struct {
        const char* what;
        ipp_status_t status;
        const char* schedulerText;
        QueueState queue;
        const char* text;
    } cases[] = {
        {"a printer that is gone", IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.", gone,
         "The print scheduler does not know this printer."},
        {"a queue that rejects jobs", IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "Destination \"Q\" is not accepting jobs.",
         rejecting,
         "The printer is not accepting jobs. The printer is stopped. The printer is out of paper. "
         "The printer is paused. x-vendor-reason"},
        {"a password asked for", IPP_STATUS_ERROR_NOT_AUTHENTICATED, "Unauthorized", idle,
         "The print scheduler asks for a user name and password."},
        {"a sign-in given up", IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED, "Authentication canceled", idle,
         "The print scheduler asks for a user name and password."},
        {"a user not allowed", IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", idle,
         "You are not allowed to print on this printer."},
        {"a cancelled job", IPP_STATUS_ERROR_JOB_CANCELED, "Job canceled", idle, "The job was cancelled."},
        // Words we have none for: the scheduler's own, but for a queue it
        // does not list, which libcups tells of in the system's words.
        {"a status of its own", IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "Unsupported document-format.",
         idle, "Unsupported document-format."},
        {"a queue not listed", IPP_STATUS_ERROR_INTERNAL, "No such file or directory", gone,
         "The print scheduler does not know this printer."},
        {"a message of the printer's own", IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "", saying,
         "The printer is not accepting jobs. The printer reports: Out for service until noon."},
        {"a message that repeats a reason", IPP_STATUS_ERROR_JOB_CANCELED, "", repeating,
         "The job was cancelled. The printer is out of paper."},
        {"a message that is a keyword", IPP_STATUS_ERROR_JOB_CANCELED, "", keyword,
         "The job was cancelled. The paper is jammed in the printer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::Message m =
            modSchedulerReasons::refusal(c.status, QString::fromLatin1(c.schedulerText), c.queue);
        EXPECT_EQ(english(m), c.text);
    }
}

// A queue the scheduler would hold a job in is told before anything is
// sent: stopped (as cupsdisable leaves it, its message "Paused") or not
// taking jobs; a queue that prints, or one it does not list, gives nothing.
TEST(SchedulerReasons, AQueueThatHoldsJobsIsToldAndOneThatPrintsIsNot)
{
    QueueState printing;
    printing.found = true;
    printing.reasons = {QStringLiteral("toner-low-warning")};
    QueueState disabled;
    disabled.found = true;
    disabled.stopped = true;
    disabled.reasons = {QStringLiteral("paused")};
    disabled.message = QStringLiteral("Paused");
    QueueState rejecting;
    rejecting.found = true;
    rejecting.accepting = false;
    QueueState gone;
    gone.stopped = true;
    const struct {
        const char* what;
        QueueState queue;
        const char* text; // empty: nothing to tell
    } cases[] = {
        {"a queue that prints, low on toner", printing, ""},
        {"a stopped queue", disabled, "The printer is stopped. The printer is paused."},
        {"a queue that rejects jobs", rejecting, "The printer is not accepting jobs."},
        {"a queue the scheduler does not list", gone, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(english(modSchedulerReasons::holdsJobs(c.queue)), c.text);
    }
}

// A sentence spelled otherwise here than in the catalogue would be shown
// in English in every language.
TEST(SchedulerReasons, EverySentenceIsTranslatedInEveryLanguage)
{
    QStringList sentences;
    for (const auto& s : modSchedulerReasons::kStatusWords)
        sentences << s.text.toString();
    for (const auto& r : modSchedulerReasons::kReasons)
        sentences << r.text.toString();
    sentences << modSchedulerReasons::kStopped.toString() << modSchedulerReasons::kPrinterSays.toString()
              << modCupsLibrary::kNotLoaded.toString();
    for (const QString& sentence : sentences) {
        SCOPED_TRACE(sentence.toStdString());
        bool found = false;
        for (const auto& row : languageSeed::kRows) {
            if (QString::fromUtf16(row.texts[0]) != sentence)
                continue;
            found = true;
            for (int language = 1; language <= 4; ++language) {
                const QString translated = QString::fromUtf16(row.texts[language]);
                EXPECT_FALSE(translated.isEmpty()) << language;
                EXPECT_NE(translated, sentence) << language;
            }
        }
        EXPECT_TRUE(found);
    }
}

// Our words around the outside ones are in the user's language: the
// loader's reason for a missing printing library and a printer's own state
// message stay as they came.
TEST(SpoolerTexts, OurLeadsAreInTheLanguageAndTheOutsideWordsStay)
{
    const testfakes::BuiltLanguage french(1);
    const QString loader = QStringLiteral("libcups.so.2: cannot open shared object file: No such file or directory");
    const struct {
        const char* what;
        rt::Message message;
        QString shown;
    } cases[] = {
        {"the printing library missing", modCupsLibrary::notLoaded(loader),
         QStringLiteral("La bibliothèque du système d'impression (libcups) ne peut pas être chargée : ") + loader},
        {"a printer's message", modSchedulerReasons::stateMessageWords(QStringLiteral("Out for service.")),
         QStringLiteral("L'imprimante signale : Out for service.")},
        {"a printer's message that is ours",
         modSchedulerReasons::stateMessageWords(QStringLiteral("The printer is paused.")),
         QStringLiteral("L'imprimante est en pause.")},
        {"a printer's message that is a reason's keyword in capitals",
         modSchedulerReasons::stateMessageWords(QStringLiteral("Paused")), QStringLiteral("L'imprimante est en pause.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(modCLShare::localizedDescription(c.message).toStdString(), c.shown.toStdString());
    }
}

// A raw job that cannot open says why in the user's language, the file's
// name and the system's own words kept as they came.
TEST(SpoolerTexts, AJobThatCannotOpenSaysWhyInTheLanguage)
{
    QTemporaryDir dir;
    const QString unwritable = dir.filePath(QStringLiteral("gone/label.prn"));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    const testfakes::BuiltLanguage french(1);
    const struct {
        const char* what;
        QString destination;
        QString lead; // the French text up to the system's words
    } cases[] = {
        {"a file in a folder that is gone", QStringLiteral("file:") + unwritable,
         QStringLiteral("Le fichier « %1 » ne peut pas être écrit : ").arg(unwritable)},
        {"a socket nobody listens on", QStringLiteral("socket://127.0.0.1:%1").arg(port),
         QStringLiteral("L'imprimante à l'adresse 127.0.0.1:%1 est inaccessible : ").arg(port)},
        {"no printer named", QStringLiteral("socket://"), QStringLiteral("Aucune imprimante n'est indiquée pour la tâche.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(modSpool::openRawJob(c.destination, QStringLiteral("Label")), 0);
        const QString shown = modCLShare::localizedDescription(modSpool::lastFailure());
        EXPECT_TRUE(shown.startsWith(c.lead)) << shown.toStdString();
        // The system's words follow the lead as they came.
        EXPECT_TRUE(modSpool::lastError().endsWith(shown.mid(c.lead.size()))) << modSpool::lastError().toStdString();
    }
}

} // namespace
