#include "print/stripe/modMagStripe.h"

#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "platform/spool/modSpool.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/stripe/clsTrackData.h"
#include "print/stripe/modMagStripeTable.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modThermalTextsKeys.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modMagStripe {
namespace {

const StripeDialect* dialectFor(int32_t printerType)
{
    for (const StripeDialect& d : kStripeDialects)
        if (d.printerType == printerType)
            return &d;
    return nullptr;
}

// The stripe job of a card goes to the printer's queue.
QString stripeDestination(const clsDrawContext& context)
{
    const PrinterPtr printer = modKVH::getPrinterForContext(&context);
    return printer ? printer->deviceName() : QString();
}

// A printer that prints to a file gets the stripe commands of its cards
// beside that file, every card of the job after the one before.
bool writeBesideOutput(clsPrinter& printer, const QByteArray& commands, QString& error)
{
    const bool first = printer.startsSideFile();
    return writeSideFile(printer.sideFileName(), commands, first, error);
}

void refuse(clsDrawContext& context, const QString& text)
{
    // Once a job: the same refusal on every card would tell nothing more
    // and stand between the user and the job's end, one box a card.
    const auto job = context.getPrintContext().getJobState();
    if (job && !job->isFirstTelling(text))
        return;
    modCLShare::showMessage(text, mb::Exclamation, QString(), false);
}

} // namespace

bool writeSideFile(const QString& path, const QByteArray& commands, bool first, QString& error)
{
    const QByteArray name = QFile::encodeName(path);
    // The first card starts a file of its own at the name: whatever was
    // there (a link above all, whose target would be written) goes first,
    // and the file is made new. Later cards add to that file only.
    if (first && ::unlink(name.constData()) != 0 && errno != ENOENT) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int flags = first ? O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC
                            : O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(name.constData(), flags, 0666);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno == ELOOP ? EPERM : errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = QString::fromLocal8Bit(std::strerror(EPERM));
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = file.errorString();
        return false;
    }
    if (file.write(commands) != commands.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

Channel channelFor(int32_t printerType)
{
    return dialectFor(printerType) ? Channel::rawCommands : Channel::none;
}

QString getTrackCommandHeader(int32_t track, int32_t printerType, int32_t coercivity)
{
    const StripeDialect* d = dialectFor(printerType);
    if (!d || track < 1 || track > 3)
        return {};
    QString header = QString::fromLatin1(d->headers[track - 1]);
    if (d->coercivityWord) {
        if (coercivity == 0)
            header += QStringLiteral("COEL,");
        else if (coercivity == 1)
            header += QStringLiteral("COEH,");
    }
    return header;
}

QString getTrackCommandTrailer(int32_t printerType)
{
    const StripeDialect* d = dialectFor(printerType);
    return d ? QString::fromLatin1(d->trailer) : QString();
}

QString getDelimiters(int32_t printerType)
{
    const StripeDialect* d = dialectFor(printerType);
    return d ? QString::fromLatin1(d->delimiters) : QString();
}

QChar findDelimiter(int32_t printerType, const QString& text)
{
    const QString delimiters = getDelimiters(printerType);
    for (QChar c : text)
        if (delimiters.contains(c))
            return c;
    return QChar();
}

QByteArray buildTrackCommand(int32_t printerType, int32_t track, const QString& text, int32_t coercivity)
{
    const QString header = getTrackCommandHeader(track, printerType, coercivity);
    if (header.isEmpty())
        return {};
    return (header + text + getTrackCommandTrailer(printerType)).toLatin1();
}

QByteArray buildStripeCommands(int32_t printerType, const QString& track1, const QString& track2,
                               const QString& track3, int32_t coercivity, QString* refusal)
{
    const QString* tracks[] = {&track1, &track2, &track3};
    if (channelFor(printerType) == Channel::none) {
        if (refusal)
            *refusal = modL10::getLocalizedString(modThermalTexts::key::stripeNoEncoder.toString());
        return {};
    }
    QByteArray commands;
    for (int32_t n = 1; n <= 3; ++n) {
        const QString& text = *tracks[n - 1];
        if (text.isEmpty())
            continue;
        QChar bad = findDelimiter(printerType, text);
        // Data outside printable ASCII would change what the printer reads.
        for (QChar c : text)
            if (bad.isNull() && (c.unicode() < 0x20 || c.unicode() > 0x7E))
                bad = c;
        if (!bad.isNull()) {
            const QString shown = bad.unicode() >= 0x20 && bad.unicode() <= 0x7E
                                      ? QString(bad)
                                      : QStringLiteral("U+%1").arg(bad.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            if (refusal)
                *refusal =
                    modL10::getLocalizedString(modThermalTexts::key::stripeDelimiterInData.toString(), {n, shown});
            return {};
        }
        commands += buildTrackCommand(printerType, n, text, coercivity);
    }
    if (refusal)
        refusal->clear();
    return commands;
}

QString getUsableChars(int32_t encodingStandard, int32_t track)
{
    if (track < 1 || track > 3)
        return {};
    QString chars;
    for (char16_t u = 0x20; u <= 0x7E; ++u)
        if (clsTrackData::refineTrackData(QString(QChar(u)), encodingStandard == 1 ? 1 : 2, track).size() == 1)
            chars += QChar(u);
    return chars;
}

int32_t getMaxLength(int32_t encodingStandard, int32_t track)
{
    if (track < 1 || track > 3)
        return 0;
    return clsTrackData::dataLimit(encodingStandard == 1 ? 1 : 0, track);
}

QString refineTrackData(const QString& text, int32_t encodingStandard, int32_t track)
{
    if (track < 1 || track > 3)
        return {};
    return clsTrackData::refineTrackData(text, encodingStandard, track);
}

bool encodeMagStripe(clsDrawContext& context, const QString& track1, const QString& track2, const QString& track3,
                     int32_t coercivity, int32_t* queuedJob)
{
    if (queuedJob)
        *queuedJob = 0;
    if (track1.isEmpty() && track2.isEmpty() && track3.isEmpty())
        return true;
    const auto settings = modKVH::getPrinterSettingsForContext(&context);
    const int32_t type = settings ? settings->getPrinterType() : 8;
    QString refusal;
    const QByteArray commands = buildStripeCommands(type, track1, track2, track3, coercivity, &refusal);
    if (commands.isEmpty()) {
        if (!refusal.isEmpty())
            refuse(context, refusal);
        return false;
    }
    const PrinterPtr printer = modKVH::getPrinterForContext(&context);
    if (printer && !printer->outputFileName().isEmpty()) {
        QString error;
        if (writeBesideOutput(*printer, commands, error))
            return true;
        refuse(context, modL10::getLocalizedString(modThermalTexts::key::stripeNotSent.toString(), {error}));
        return false;
    }
    const QString destination = stripeDestination(context);
    const int32_t job = destination.isEmpty() ? 0 : modSpool::openRawJob(destination, QStringLiteral("Stripe"));
    if (job == 0) {
        refuse(context, modL10::getLocalizedString(modThermalTexts::key::stripeNotSent.toString(), {modCLShare::localizedDescription(modSpool::lastFailure())}));
        return false;
    }
    if (modSpool::writeRaw(job, commands) == 0) {
        modSpool::cancelRawJob(job);
        refuse(context, modL10::getLocalizedString(modThermalTexts::key::stripeNotSent.toString(), {modCLShare::localizedDescription(modSpool::lastFailure())}));
        return false;
    }
    if (!modSpool::endRawJob(job)) {
        refuse(context, modL10::getLocalizedString(modThermalTexts::key::stripeNotSent.toString(), {modCLShare::localizedDescription(modSpool::lastFailure())}));
        return false;
    }
    if (queuedJob)
        *queuedJob = modSpool::lastQueuedJobId();
    return true;
}

QString withdrawStripe(const clsDrawContext& context, int32_t queuedJob)
{
    const QString queue = stripeDestination(context);
    const modSpool::Withdrawal taken = modSpool::withdrawQueuedJob(queue, queuedJob);
    switch (taken) {
    case modSpool::Withdrawal::withdrawn:
        return modL10::getLocalizedString(modThermalTexts::key::stripeWithdrawn.toString());
    case modSpool::Withdrawal::tooLate:
        return modL10::getLocalizedString(modThermalTexts::key::stripeReachedPrinter.toString());
    case modSpool::Withdrawal::failed:
        break;
    }
    return modL10::getLocalizedString(modThermalTexts::key::stripeNotWithdrawn.toString(),
                                      {modCLShare::localizedDescription(modSpool::lastFailure())});
}

} // namespace modMagStripe
