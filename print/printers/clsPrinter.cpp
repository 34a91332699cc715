#include "print/printers/clsPrinter.h"

#include "graphics/modPdfOriginalJpegs.h"

#include "core/files/modBasicFileOperations.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiPdfPages.h"
#include "print/printers/modCups.h"
#include "print/printers/modMediaNumbersTable.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int32_t kPdfResolution = 600;

namespace key = modPrintTexts::key;

// The cause of a failed write, in the user's language where it is one a
// user can act on.
QString causeText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return modCatalogue::text(key::causeDiskFull);
    case EFBIG:
        return modCatalogue::text(key::causeFileTooLarge);
    case EACCES:
    case EPERM:
        return modCatalogue::text(key::causeNoPermission);
    case EROFS:
        return modCatalogue::text(key::causeReadOnlyDisk);
    case 0:
        return modCatalogue::text(key::causeWriteIncomplete);
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Why writing on at the end of the file fails now (the page writer does
// not tell): one byte is written there and taken back at once; 0 when it
// can be written. A disk with no room left shows as full even when that
// byte still fitted.
int writeFailureErrno(const QString& path)
{
    int error = 0;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
    } else {
        struct stat before = {};
        ::fstat(fd, &before);
        errno = 0;
        if (::write(fd, "", 1) != 1)
            error = errno != 0 ? errno : EIO;
        else if (::ftruncate(fd, before.st_size) != 0)
            error = errno;
        ::close(fd);
    }
    struct statvfs disk = {};
    if (error == 0 && ::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &disk) == 0
        && disk.f_bavail == 0)
        error = ENOSPC;
    return error;
}

QString writeFailureCause(const QString& path)
{
    return causeText(writeFailureErrno(path));
}

// Whether the file ends as a whole PDF does: a write that failed on the
// way (a full disk, the file-size limit) leaves it cut short.
bool isWholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

QString pdfNotWritten(const QString& path, const QString& cause)
{
    return modCatalogue::text(key::pdfFileNotWritten, {path, cause});
}

// The name the job's writers open its file by: the open file itself (the
// system's name for this process's descriptor), never the file's name in
// its folder, so that nothing put at that name after the file was made is
// written instead.
QString openFileName(const QTemporaryFile& file)
{
    return QStringLiteral("/proc/self/fd/%1").arg(file.handle());
}

// Puts the finished pages in place of the PDF at `path` in one step, after
// they reached the disk whole.
bool replaceWithPart(QTemporaryFile& part, const QString& path, QString& error)
{
    if (!isWholePdf(openFileName(part))) {
        error = pdfNotWritten(path, writeFailureCause(openFileName(part)));
        return false;
    }
    errno = 0;
    if (::fsync(part.handle()) != 0) {
        error = pdfNotWritten(path, causeText(errno));
        return false;
    }
    // A file of its own at the output path, readable as any new file of
    // this user is (the temporary file was made for this user alone), so
    // colleagues reach a PDF written into a shared folder; a PDF replaced
    // keeps the mode its owner gave it, as a file written over in place
    // would. A link at the path is replaced by the PDF, not followed: it
    // gets the new-file mode, not its target's. The set-user-ID,
    // set-group-ID and sticky bits are never carried over to a PDF.
    struct stat replaced = {};
    const mode_t mode = ::lstat(QFile::encodeName(path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode)
        ? replaced.st_mode & 0777
        : static_cast<mode_t>(modBasicFileOperations::newFileMode());
    if (::fchmod(part.handle(), mode) != 0) {
        error = pdfNotWritten(path, causeText(errno));
        return false;
    }
    // The pages take the PDF's place only while the part file's name still
    // names the file they were written into: whatever was put at that name
    // meanwhile (a link to another file) is never moved there.
    struct stat written = {};
    struct stat named = {};
    if (::fstat(part.handle(), &written) != 0 || ::lstat(QFile::encodeName(part.fileName()).constData(), &named) != 0
        || written.st_dev != named.st_dev || written.st_ino != named.st_ino) {
        error = pdfNotWritten(path, causeText(ENOENT));
        return false;
    }
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        error = pdfNotWritten(path, causeText(errno));
        return false;
    }
    part.setAutoRemove(false);
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// A job's own files (its pages, the stripe commands of its cards) hold
// cardholder data until they replace the output. Each job holds a lock on
// its page file while it runs; a file of that naming whose lock is free
// belongs to a job that was killed and is removed. (A job that has made
// its page file and not yet locked it, and loses it here, writes its pages
// into a new file of the same name.)
void removeStaleJobFiles(const QString& folder, const QRegularExpression& naming,
                         const std::function<QString(const QString&)>& ownerOf)
{
    const QDir dir(folder);
    for (const QFileInfo& candidate : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!naming.match(candidate.fileName()).hasMatch())
            continue;
        const QString owner = ownerOf(candidate.absoluteFilePath());
        const QByteArray ownerName = QFile::encodeName(owner);
        const int fd = ::open(ownerName.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // The owner is gone: a side file left after its job ended.
            if (errno == ENOENT)
                QFile::remove(candidate.absoluteFilePath());
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held = {};
            struct stat named = {};
            if (::fstat(fd, &held) == 0 && ::stat(ownerName.constData(), &named) == 0
                && held.st_ino == named.st_ino && held.st_dev == named.st_dev)
                QFile::remove(candidate.absoluteFilePath());
        }
        ::close(fd);
    }
}

// The page files of the PDF printer's jobs in the folder of `output`, and
// their side files (".name.XXXXXX.part", ".name.XXXXXX.stripe.part" and
// the photos' ".name.XXXXXX.photos.part"):
// those of `output` itself and those of every PDF beside it, since a job
// killed while writing one PDF leaves cardholder pages there whatever
// name the next job writes.
QRegularExpression pdfJobFileNaming(const QString& output)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.(") + QRegularExpression::escape(QFileInfo(output).fileName())
        + QStringLiteral("|.+\\.[pP][dD][fF])\\.[A-Za-z0-9]{6}(\\.stripe|\\.photos)?\\.part")));
}

QString pageFileOf(const QString& jobFile)
{
    for (const QLatin1String side : {QLatin1String(".stripe.part"), QLatin1String(".photos.part")})
        if (jobFile.endsWith(side))
            return jobFile.left(jobFile.size() - side.size()) + QStringLiteral(".part");
    return jobFile;
}

// A job's page file made from the template, open, and locked on its own
// descriptor while the job runs: the next job (of any output in the
// folder) knows the file is not left over. A file another job's sweep
// removed between its making and its lock is made again. Not open (errno
// set) when it cannot be made.
std::unique_ptr<QTemporaryFile> openJobFile(const QString& nameTemplate)
{
    for (int attempt = 0;; ++attempt) {
        auto file = std::make_unique<QTemporaryFile>(nameTemplate);
        errno = 0;
        if (!file->open())
            return file;
        struct stat held = {};
        struct stat named = {};
        if (::flock(file->handle(), LOCK_EX | LOCK_NB) != 0 || attempt >= 10
            || (::fstat(file->handle(), &held) == 0 && ::stat(QFile::encodeName(file->fileName()).constData(), &named) == 0
                && held.st_ino == named.st_ino && held.st_dev == named.st_dev))
            return file;
        // Its name is no longer this file's.
        file->setAutoRemove(false);
    }
}

const QString kQueueSpoolTemplate = QStringLiteral("quillory-job-XXXXXX.pdf");

// Tenths of a millimetre to whole mils, halves to even.
double tenthsToMils(double tenths)
{
    return std::nearbyint(tenths * 1000.0 / 254.0);
}

// A paper the printer offers, with the number it is stored by: a standard
// paper its standard number; a paper only the queue's driver names (a card,
// a label roll) a user number from 256 on by its place among those, as a
// driver numbers its own papers.
struct OfferedPaper {
    int16_t number;
    QPageSize size;
};

constexpr int16_t kFirstUserPaper = 256;

// Two-sided printing 2 turns the sheet over the page's side edge, as a
// book's leaves turn: the back's columns mirror the front's, as the print
// engine lays the back out. 3 turns it over the page's top edge. An upright
// page's side edge is the sheet's long edge; a landscape page lies across
// the sheet, so its side edge is the sheet's short one.
bool turnsOverLongEdge(int32_t duplex, int32_t orientation)
{
    return (duplex == 2) == (orientation == 1);
}

QList<OfferedPaper> offeredPapers(const clsPrinter& printer)
{
    QList<OfferedPaper> papers;
    if (printer.isPdf()) {
        for (int id = 0; id < QPageSize::LastPageSize; ++id) {
            const auto pid = static_cast<QPageSize::PageSizeId>(id);
            if (pid != QPageSize::Custom && QPageSize::windowsId(pid) > 0)
                papers.push_back({static_cast<int16_t>(QPageSize::windowsId(pid)), QPageSize(pid)});
        }
        return papers;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.deviceName());
    if (info.isNull())
        return papers;
    int16_t user = kFirstUserPaper;
    for (const QPageSize& s : info.supportedPageSizes()) {
        const int id = s.windowsId();
        if (id <= 0)
            continue;
        if (s.id() == QPageSize::Custom || id >= kFirstUserPaper)
            papers.push_back({user++, s});
        else
            papers.push_back({static_cast<int16_t>(id), s});
    }
    return papers;
}

// The stored number of each choice: its standard number, else a user
// number by its place in the list.
template <size_t N>
QList<int32_t> numbersOf(const QList<modCups::Choice>& choices, const modMediaNumbers::KeywordNumber (&table)[N])
{
    QList<int32_t> numbers;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        int32_t number = modMediaNumbers::kFirstUserNumber + static_cast<int32_t>(i);
        for (const auto& k : table) {
            if (choices[i].keyword == QLatin1String(k.keyword))
                number = k.number;
        }
        numbers << number;
    }
    return numbers;
}

// The queue's own text for each choice; where it has none, the common
// name of the keyword, else the keyword's words.
template <size_t N>
QStringList namesOf(const QList<modCups::Choice>& choices, const modMediaNumbers::KeywordName (&table)[N])
{
    QStringList names;
    for (const auto& c : choices) {
        if (!c.name.isEmpty() && c.name != c.keyword) {
            names << c.name;
            continue;
        }
        QString name;
        for (const auto& k : table) {
            if (c.keyword == QLatin1String(k.keyword))
                name = QString::fromLatin1(k.name);
        }
        if (name.isEmpty()) {
            name = c.keyword;
            name.replace(QLatin1Char('-'), QLatin1Char(' '));
            if (!name.isEmpty())
                name[0] = name[0].toUpper();
        }
        names << name;
    }
    return names;
}

} // namespace

QString clsPrinter::pdfPrinterName()
{
    return QStringLiteral("PDF");
}

namespace {

// The option values chosen in the properties of each queue in this run.
QMap<QString, clsPrinter::OptionValues>& chosenOptionsOfQueues()
{
    static QMap<QString, clsPrinter::OptionValues> chosen;
    return chosen;
}

} // namespace

// A print queue of the PDF writer's name (a PDF queue many systems set up)
// is that queue: its jobs go to the scheduler, not into a file chosen here.
clsPrinter::clsPrinter(const QString& deviceName)
    : m_deviceName(deviceName),
      m_pdf(deviceName == pdfPrinterName() && modCups::findQueue(deviceName).name != deviceName)
{
    if (m_pdf)
        m_printQuality = kPdfResolution;
    else
        m_chosenOptions = chosenOptionsOfQueues().value(deviceName);
}

void clsPrinter::setChosenOptions(const OptionValues& values)
{
    if (m_pdf)
        return;
    m_chosenOptions = values;
    chosenOptionsOfQueues()[m_deviceName] = values;
}

clsPrinter::~clsPrinter()
{
    if (m_target)
        abortDoc();
}

QString clsPrinter::port() const
{
    if (m_pdf)
        return pdfPrinterName();
    return modCups::findQueue(m_deviceName).deviceUri;
}

QString clsPrinter::driverName() const
{
    if (m_pdf)
        return pdfPrinterName();
    return modCups::findQueue(m_deviceName).makeAndModel;
}

bool clsPrinter::isAvailable() const
{
    return m_pdf || !modCups::findQueue(m_deviceName).name.isEmpty();
}

QPageSize clsPrinter::chosenPaper() const
{
    if (!m_pdf && m_paperSize >= kFirstUserPaper)
        return m_driverPaper;
    const QPageSize::PageSizeId id = QPageSize::id(m_paperSize);
    return id == QPageSize::Custom ? QPageSize() : QPageSize(id);
}

bool clsPrinter::setPaperSize(int16_t paperNumber)
{
    for (const OfferedPaper& p : offeredPapers(*this)) {
        if (p.number == paperNumber) {
            m_paperSize = paperNumber;
            // Kept as the queue gave it: the job asks for it by that name.
            m_driverPaper = paperNumber >= kFirstUserPaper ? p.size : QPageSize();
            return true;
        }
    }
    return m_paperSize == paperNumber;
}

const modCups::Capabilities& clsPrinter::capabilities() const
{
    if (!m_capabilities) {
        m_capabilities = std::make_unique<modCups::Capabilities>(m_pdf ? modCups::Capabilities()
                                                                       : modCups::capabilities(m_deviceName));
    }
    return *m_capabilities;
}

QList<int16_t> clsPrinter::binNumbers() const
{
    QList<int16_t> numbers;
    for (int32_t n : numbersOf(capabilities().sources, modMediaNumbers::kSources))
        numbers << static_cast<int16_t>(n);
    return numbers;
}

QStringList clsPrinter::binNames() const
{
    return namesOf(capabilities().sources, modMediaNumbers::kSourceNames);
}

QList<int32_t> clsPrinter::mediaTypeNumbers() const
{
    return numbersOf(capabilities().mediaTypes, modMediaNumbers::kMediaTypes);
}

QStringList clsPrinter::mediaTypeNames() const
{
    return namesOf(capabilities().mediaTypes, modMediaNumbers::kMediaTypeNames);
}

QString clsPrinter::binKeyword(int16_t bin) const
{
    const QList<int16_t> numbers = binNumbers();
    const qsizetype i = numbers.indexOf(bin);
    return i < 0 ? QString() : capabilities().sources[i].keyword;
}

QString clsPrinter::mediaTypeKeyword(int32_t mediaType) const
{
    const QList<int32_t> numbers = mediaTypeNumbers();
    const qsizetype i = numbers.indexOf(mediaType);
    return i < 0 ? QString() : capabilities().mediaTypes[i].keyword;
}

bool clsPrinter::setPaperBin(int16_t bin)
{
    // Automatic selection is always there: the job then names no tray.
    if (bin == modMediaNumbers::kAutoSource || binNumbers().contains(bin))
        m_paperBin = bin;
    return bin == m_paperBin;
}

bool clsPrinter::setOrientation(int32_t orientation)
{
    m_orientation = orientation == 1 ? 1 : 2;
    return true;
}

void clsPrinter::setCopies(int32_t copies)
{
    m_copies = static_cast<int16_t>(std::clamp(copies, 1, std::min<int32_t>(maxCopies(), 32767)));
}

bool clsPrinter::setDuplex(int32_t duplex)
{
    if (duplex < 1 || duplex > 3)
        return false;
    if (duplex == 1 || m_pdf) {
        m_duplex = duplex;
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_deviceName);
    const QList<QPrinter::DuplexMode> modes = info.supportedDuplexModes();
    const QPrinter::DuplexMode wanted =
        turnsOverLongEdge(duplex, m_orientation) ? QPrinter::DuplexLongSide : QPrinter::DuplexShortSide;
    if (!modes.contains(wanted))
        return false;
    m_duplex = duplex;
    return true;
}

bool clsPrinter::setPrintQuality(int16_t quality)
{
    if (quality == 0)
        return false;
    m_printQuality = quality;
    return true;
}

bool clsPrinter::setMediaType(int32_t mediaType)
{
    const QList<int32_t> numbers = mediaTypeNumbers();
    // Plain paper stands for "whatever is loaded" on a printer that lists none.
    if (numbers.contains(mediaType) || (numbers.isEmpty() && mediaType == modMediaNumbers::kPlainMedia))
        m_mediaType = mediaType;
    return mediaType == m_mediaType;
}

modCups::JobOptions clsPrinter::jobOptions() const
{
    modCups::JobOptions options;
    // A paper only the driver names goes by the driver's own name for it.
    const QPageSize paper = chosenPaper();
    const QString media = paper.isValid() ? paper.key() : QString();
    if (!media.isEmpty())
        options << qMakePair(QByteArrayLiteral("media"), media.toUtf8());
    const QString source = m_paperBin == modMediaNumbers::kAutoSource ? QString() : binKeyword(m_paperBin);
    if (!source.isEmpty())
        options << qMakePair(QByteArrayLiteral("media-source"), source.toUtf8());
    const QString type = mediaTypeKeyword(m_mediaType);
    if (!type.isEmpty())
        options << qMakePair(QByteArrayLiteral("media-type"), type.toUtf8());
    // Copies the printer makes come collated: a card's back stays behind
    // its front, each copy of a document whole before the next.
    if (m_copies > 1) {
        options << qMakePair(QByteArrayLiteral("copies"), QByteArray::number(m_copies));
        options << qMakePair(QByteArrayLiteral("multiple-document-handling"),
                             QByteArrayLiteral("separate-documents-collated-copies"));
    }
    options << qMakePair(QByteArrayLiteral("sides"), m_duplex == 1 ? QByteArrayLiteral("one-sided")
                                                     : turnsOverLongEdge(m_duplex, m_orientation)
                                                         ? QByteArrayLiteral("two-sided-long-edge")
                                                         : QByteArrayLiteral("two-sided-short-edge"));
    // The queue's options chosen in its properties; the paper, its source
    // and type and the copies are the job's own settings, and a document
    // printed on both sides keeps its sides.
    for (auto it = m_chosenOptions.cbegin(); it != m_chosenOptions.cend(); ++it) {
        const QByteArray& name = it.key();
        if (name == "media" || name == "media-source" || name == "media-type" || name == "copies"
            || (name == "sides" && m_duplex != 1))
            continue;
        const auto same = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
        if (same != options.end())
            same->second = it.value();
        else
            options << qMakePair(name, it.value());
    }
    return options;
}

QList<int16_t> clsPrinter::paperNumbers() const
{
    QList<int16_t> numbers;
    for (const OfferedPaper& p : offeredPapers(*this))
        numbers << p.number;
    return numbers;
}

QStringList clsPrinter::paperNames() const
{
    QStringList names;
    for (const OfferedPaper& p : offeredPapers(*this))
        names << p.size.name();
    return names;
}

QList<QSizeF> clsPrinter::paperSizes() const
{
    QList<QSizeF> sizes;
    for (const OfferedPaper& p : offeredPapers(*this)) {
        const QSizeF mm = p.size.size(QPageSize::Millimeter);
        sizes << QSizeF(tenthsToMils(std::nearbyint(mm.width() * 10.0)),
                        tenthsToMils(std::nearbyint(mm.height() * 10.0)));
    }
    return sizes;
}

int32_t clsPrinter::maxCopies() const
{
    if (m_pdf)
        return 1;
    return std::max(1, modCups::maxCopies(m_deviceName));
}

int32_t clsPrinter::resolution() const
{
    if (m_printQuality > 0)
        return m_printQuality;
    if (m_pdf)
        return kPdfResolution;
    return modCups::defaultResolution(m_deviceName);
}

QList<double> clsPrinter::unprintableMargins() const
{
    if (m_pdf)
        return {0, 0, 0, 0};
    QPrinter probe(QPrinter::HighResolution);
    probe.setPrinterName(m_deviceName);
    probe.setPageSize(chosenPaper());
    const QMarginsF m = probe.pageLayout().margins(QPageLayout::Inch);
    return {m.left() * 1000.0, m.top() * 1000.0, m.right() * 1000.0, m.bottom() * 1000.0};
}

bool clsPrinter::startDoc(const QString& title, double pageWidthMils, double pageHeightMils)
{
    if (m_target)
        abortDoc();
    m_pages = 0;
    m_sideFileStarted = false;
    m_lastError.clear();
    // A write beyond the file-size limit fails and is reported instead of
    // ending the program.
    modBasicFileOperations::ignoreFileSizeSignal();
    // Pages the plain writer draws whole go through it, a job at a time,
    // with no printer of Qt's: making one asks the print system for its
    // printers and its default one.
    const bool plain = m_pdf && m_plainPages;
    std::unique_ptr<QPrinter> printer;
    if (!plain) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(title);
        printer->setCreator(QStringLiteral("Quillory"));
        printer->setCopyCount(m_copies);
    }
    std::unique_ptr<QTemporaryFile> spool;
    if (m_pdf) {
        if (m_outputFile.isEmpty()) {
            m_lastError = modCatalogue::text(key::noPdfFileChosen);
            return false;
        }
        // The pages go into a file beside the PDF that replaces it only when
        // the job ends: a job killed on the way never leaves a cut PDF over
        // an earlier one. What killed jobs left there goes first.
        const QFileInfo out(m_outputFile);
        removeStaleJobFiles(out.absolutePath(), pdfJobFileNaming(m_outputFile), pageFileOf);
        spool = openJobFile(out.absolutePath() + QStringLiteral("/.") + out.fileName() + QStringLiteral(".XXXXXX.part"));
        if (!spool->isOpen()) {
            m_lastError = pdfNotWritten(m_outputFile, errno != 0 ? causeText(errno) : spool->errorString());
            return false;
        }
        if (printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(openFileName(*spool));
            printer->setResolution(resolution());
            printer->setFullPage(true);
            const QSizeF points(pageWidthMils * 72.0 / 1000.0, pageHeightMils * 72.0 / 1000.0);
            printer->setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                               QPageLayout::Portrait, QMarginsF()));
        }
    } else {
        // The pages go into a PDF file sent to the queue when the job ends.
        if (!isAvailable()) {
            const rt::Message why = modCups::libraryError();
            m_lastError = modCatalogue::text(key::printerNotAvailable, {m_deviceName});
            if (!why.isEmpty())
                m_lastError += QLatin1Char(' ') + modCLShare::localizedDescription(why);
            return false;
        }
        if (!queueTakesJobs())
            return false;
        const QRegularExpression naming(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(kQueueSpoolTemplate).replace(QStringLiteral("XXXXXX"),
                                                                    QStringLiteral("[A-Za-z0-9]{6}"))
            + QStringLiteral("(\\.photos)?")));
        // A job's photos wait in "name.photos" beside its page file "name".
        removeStaleJobFiles(QDir::tempPath(), naming, [](const QString& file) {
            static const QString photos = QStringLiteral(".photos");
            return file.endsWith(photos) ? file.left(file.size() - photos.size()) : file;
        });
        spool = openJobFile(QDir::tempPath() + QLatin1Char('/') + kQueueSpoolTemplate);
        if (!spool->isOpen()) {
            m_lastError = pdfNotWritten(spool->fileTemplate(), errno != 0 ? causeText(errno) : spool->errorString());
            return false;
        }
        printer->setCopyCount(1);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(openFileName(*spool));
        const QList<double> margins = unprintableMargins();
        printer->setFullPage(false);
        QPageSize paper = chosenPaper();
        if (!paper.isValid())
            paper = QPageSize(QSizeF(pageWidthMils * 72.0 / 1000.0, pageHeightMils * 72.0 / 1000.0), QPageSize::Point,
                              QString(), QPageSize::FuzzyMatch);
        // The margins are the sheet's as it lies in the printer (left, top,
        // right, bottom); a landscape page turns them as the print engine
        // turns the printable offsets it places the labels by: its left is
        // the sheet's top, its top the sheet's right.
        const bool portrait = m_orientation == 1;
        const QMarginsF turned = portrait ? QMarginsF(margins[0], margins[1], margins[2], margins[3])
                                          : QMarginsF(margins[1], margins[2], margins[3], margins[0]);
        printer->setPageLayout(QPageLayout(paper, portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                                           turned / 1000.0, QPageLayout::Inch, QMarginsF()));
        const int32_t dpi = resolution();
        printer->setResolution(dpi > 0 ? dpi : kPdfResolution);
    }
    m_sidePartName = m_pdf ? spool->fileName().left(spool->fileName().size() - 5) + QStringLiteral(".stripe.part")
                           : m_outputFile + QStringLiteral(".stripe.part");
    std::unique_ptr<gdi::PdfPages> pages;
    if (plain) {
        const QSizeF points(pageWidthMils * 72.0 / 1000.0, pageHeightMils * 72.0 / 1000.0);
        pages = std::make_unique<gdi::PdfPages>(openFileName(*spool), points, resolution(), title, true);
        if (!pages->isOpen()) {
            m_lastError = pdfNotWritten(m_outputFile, causeText(pages->lastErrno()));
            return false;
        }
    }
    auto target = pages ? std::make_shared<clsDrawTarget>(pages.get()) : std::make_shared<clsDrawTarget>(printer.get());
    if (!target->hdc()->isActive()) {
        m_lastError = pdfNotWritten(m_pdf ? m_outputFile : spool->fileName(), writeFailureCause(spool->fileName()));
        return false;
    }
    m_wrotePlainPages = pages != nullptr;
    m_spoolFile = std::move(spool);
    m_plainWriter = std::move(pages);
    m_printer = std::move(printer);
    m_target = std::move(target);
    m_pages = 1;
    m_firstPagePending = true;
    return true;
}

bool clsPrinter::newPage()
{
    if (!m_target)
        return false;
    if (!m_target->hdc()->newPage()) {
        // The page writer stops taking pages once a write of its file failed.
        const int error = m_plainWriter && m_plainWriter->lastErrno() != 0 ? m_plainWriter->lastErrno()
            : m_spoolFile                                        ? writeFailureErrno(m_spoolFile->fileName())
                                                                 : 0;
        m_lastError = error != 0 ? pdfNotWritten(m_pdf ? m_outputFile : m_spoolFile->fileName(), causeText(error))
                                 : modCatalogue::text(key::printerNoNewPage, {m_deviceName});
        return false;
    }
    ++m_pages;
    return true;
}

bool clsPrinter::endDoc()
{
    return finishDoc() && sendDoc();
}

bool clsPrinter::finishDoc()
{
    if (!m_target || m_finished)
        return m_finished;
    if (!m_target->hdc()->end()) {
        m_lastError = pdfNotWritten(m_pdf ? m_outputFile : m_spoolFile->fileName(),
                                    m_plainWriter && m_plainWriter->lastErrno() != 0 ? causeText(m_plainWriter->lastErrno())
                                                                         : writeFailureCause(m_spoolFile->fileName()));
        dropJob();
        return false;
    }
    // The photos drawn as their own JPEG files go into the pages.
    if (QString why; m_spoolFile && !modPdfOriginalJpegs::embedInto(m_printer.get(), openFileName(*m_spoolFile), why)) {
        m_lastError = pdfNotWritten(m_pdf ? m_outputFile : m_spoolFile->fileName(), why);
        dropJob();
        return false;
    }
    // A page file cut short is never sent.
    if (!m_pdf && m_spoolFile && !isWholePdf(m_spoolFile->fileName())) {
        m_lastError = pdfNotWritten(m_spoolFile->fileName(), writeFailureCause(m_spoolFile->fileName()));
        dropJob();
        return false;
    }
    m_finished = true;
    return true;
}

bool clsPrinter::queueTakesJobs()
{
    // A stopped or paused queue takes a job and holds it, and the user would
    // take it for printed: nothing is sent, and the job fails with the
    // printer's name and why it does not print.
    const rt::Message held = modCups::whyQueueHoldsJobs(m_deviceName);
    if (held.isEmpty())
        return true;
    m_lastError = modCatalogue::text(key::printerHoldsJobs, {m_deviceName, modCLShare::localizedDescription(held)});
    return false;
}

bool clsPrinter::sendDoc()
{
    if (!m_finished && !finishDoc())
        return false;
    bool sent = true;
    if (m_pdf) {
        sent = m_spoolFile && replaceWithPart(*m_spoolFile, m_outputFile, m_lastError);
    } else if (m_spoolFile) {
        // The queue may have been stopped while the pages were drawn (a
        // group's badges take a while).
        if (!queueTakesJobs()) {
            m_lastJobId = 0;
            dropJob();
            return false;
        }
        rt::Message error;
        m_lastJobId = modCups::printPdfFile(m_deviceName, m_spoolFile->fileName(), m_printer->docName(), jobOptions(),
                                            error);
        sent = m_lastJobId > 0;
        if (!sent)
            m_lastError = modCatalogue::text(key::printerRefusedJob,
                                             {m_deviceName, modCLShare::localizedDescription(error)});
    }
    if (m_sideFileStarted && !m_outputFile.isEmpty()) {
        if (sent) {
            QFile::remove(finishedSideFileName());
            if (!QFile::rename(sideFileName(), finishedSideFileName())) {
                m_lastError = modCatalogue::text(key::fileNotWritten, {finishedSideFileName()});
                sent = false;
            }
        } else {
            QFile::remove(sideFileName());
        }
    }
    closeJob();
    return sent;
}

// A job that failed on its way: its side file goes with its pages.
void clsPrinter::dropJob()
{
    if (m_sideFileStarted && !m_outputFile.isEmpty())
        QFile::remove(sideFileName());
    closeJob();
}

bool clsPrinter::abortDoc()
{
    if (!m_target)
        return false;
    if (!m_finished)
        m_target->hdc()->end();
    // The pages drawn so far go with their temporary file; an earlier PDF
    // and its side file at the output path stay as they were.
    dropJob();
    return true;
}

void clsPrinter::closeJob()
{
    modPdfOriginalJpegs::forget(m_printer.get());
    m_spoolFile.reset();
    m_firstPagePending = false;
    m_finished = false;
    m_target.reset();
    m_plainWriter.reset();
    m_printer.reset();
}
