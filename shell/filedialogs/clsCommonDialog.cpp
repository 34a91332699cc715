#include "shell/filedialogs/clsCommonDialog.h"

#include "core/files/modBasicFileOperations.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/filedialogs/modImagePreview.h"
#include "shell/startup/modShellUiHost.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"
#include "texts/modL10.h"

#include <QRegularExpression>
#include <QPushButton>
#include <array>
#include <string_view>

namespace {

const QChar kNul(u'\0');

const QString kAllFilesFilter = QStringLiteral("All Files (*.*)") + kNul + QStringLiteral("*.*") + kNul;
const QString kInvalidFormat = QStringLiteral("Invalid or corrupt format");

constexpr std::array<std::string_view, 28> kImageExtensions = {
    "bmp", "jpg", "jpeg", "gif", "ico", "cur", "wmf", "cut", "dds", "iff", "lbm", "jng", "koa", "mng",
    "pbm", "pcd", "pcx", "pgm", "png", "ppm", "psd", "ras", "tga", "tiff", "tif", "wbmp", "xbm", "xpm"};

// Description and pattern list of each entry of the image filter, in order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kImageFilter = {{
    {"All Image Files", " *.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.wmf;*.ico;*.cur;"
                        "*.dds;*.iff;*.lbm;*.pbm;*.pcx;*.pgm;*.ppm;*.psd;*.ras;*.tga;*.xbm"},
    {"Bitmap (*.bmp)", " *.bmp"},
    {"GIF (*.gif)", "*.gif"},
    {"JPG/JPEG (*.jpg,*.jpeg)", "*.jpg;*.jpeg"},
    {"Portable Network Graphics (*.png)", " *.png"},
    {"Tagged Image File (*.tif,*.tiff)", " *.tiff;*.tif"},
    {"Metafile (*.wmf)", " *.wmf"},
    {"Icon (*.ico)", " *.ico"},
    {"Cursor (*.cur)", " *.cur"},
    {"DirectDraw Surface (*.dds)", " *.dds"},
    {"Amiga IFF (*.iff)", " *.iff"},
    {"Amiga IFF (*.lbm)", " *.lbm"},
    {"Portable Bitmap (*.pbm)", " *.pbm"},
    {"PCX Bitmap (*.pcx)", " *.pcx"},
    {"Portable Graymap (*.pgm)", " *.pgm"},
    {"Portable Pixelmap (*.ppm)", " *.ppm"},
    {"Photoshop (*.psd)", " *.psd"},
    {"Sun Rasterfile (*.ras)", " *.ras"},
    {"Targa (*.tga)", " *.tga"},
    {"X11 Bitmap (*.xbm)", " *.xbm"},
}};

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

clsCommonDialog::clsCommonDialog()
{
    setDefaults();
}

clsCommonDialog::~clsCommonDialog()
{
    releaseObjects();
}

void clsCommonDialog::setDefaults()
{
    m_title = modShellUiHost::productTexts().programName;
    m_flags = 0;
    setInitialFilePathDir(QString());
    m_filter = kAllFilesFilter;
    m_owner = nullptr;
    m_showOriginal = false;
    m_original = QImage();
    m_originalInvalidMessage = kInvalidFormat;
    m_originalCaption = QStringLiteral("Original");
    m_selectedInvalidMessage = kInvalidFormat;
    m_selectedCaption.clear();
    m_okCaption.clear();
    m_allowType = allowImages;
    m_multiple = false;
    m_fileToReport = QStringLiteral("Nothing");
}

void clsCommonDialog::releaseObjects()
{
    m_original = QImage();
    m_files.reset();
}

void clsCommonDialog::assignObject(const clsCommonDialog* other)
{
    if (!other)
        return;
    setDialogFlags(other->getDialogFlags());
    setDialogTitle(other->getDialogTitle());
    setFileFilterString(other->getFileFilterString());
    setInitialFilePathDir(other->getInitialFilePathDir());
    setOriginalCaption(other->getOriginalCaption());
    setOriginalImage(other->getOriginalImage());
    setOriginalInvalidMessage(other->getOriginalInvalidMessage());
    setSelectedCaption(other->getSelectedCaption());
    setSelectedInvalidMessage(other->getSelectedInvalidMessage());
    setShowOriginalImage(other->showOriginalImage());
    setParentWindow(other->getParentWindow());
    setOpenSaveButtonCaption(other->getOpenSaveButtonCaption());
    setAllowFileType(other->getAllowFileType());
    setIsMultipleSelectionON(other->isMultipleSelectionON());
    m_files = std::make_shared<FileCollection>();
    if (const auto files = other->getFileCollection())
        for (int i = 1; i <= files->count(); ++i)
            m_files->add(files->item(i));
}

void clsCommonDialog::setDialogTitle(const QString& title)
{
    m_title = title.trimmed();
    if (m_title.isEmpty())
        m_title = modShellUiHost::productTexts().programName;
}

void clsCommonDialog::setInitialFilePathDir(const QString& path)
{
    namespace fo = modBasicFileOperations;
    QString folder = path.trimmed();
    if (!fo::doesDirectoryExist(folder)) {
        const QString parent = fo::getDirectoryPath(folder);
        folder = fo::doesDirectoryExist(parent) ? parent : modShellUiHost::getWorkingDirectory();
    }
    if (folder.isEmpty())
        folder = modShellUiHost::getWorkingDirectory();
    m_initialFolder = fo::removeTrailingBackslash(folder);
}

void clsCommonDialog::setFileFilterString(const QString& filter)
{
    m_filter = filter.trimmed();
    if (m_filter.isEmpty())
        m_filter = kAllFilesFilter;
}

void clsCommonDialog::setOriginalImage(const QImage& picture)
{
    m_original = picture.isNull() ? QImage() : picture;
}

QString clsCommonDialog::getFileName() const
{
    if (!m_files || m_files->count() == 0)
        return QString();
    return m_files->item(1);
}

QStringList clsCommonDialog::toNameFilters(const QString& nulSeparated)
{
    QStringList parts = nulSeparated.split(kNul);
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        // The file dialog shows the patterns after the description itself;
        // a description that names them already ("Images (*.png, *.bmp)")
        // would show them twice.
        static const QRegularExpression named(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
        QString description = parts[i].trimmed();
        description.remove(named);
        // The filter a caller leaves out is the dialog's own: shown in the
        // user's language, as the callers' descriptions are.
        if (description == QLatin1String("All Files"))
            description = modL10::getLocalizedString(description);
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (filters.isEmpty())
        filters << modL10::getLocalizedString(QStringLiteral("All Files")) + QStringLiteral(" (*)");
    return filters;
}

QString clsCommonDialog::designFilter()
{
    // The label is taken when the program starts: shown in the language the
    // windows show now.
    return modL10::getLocalizedString(modShellUiHost::productTexts().designFileTypeLabel)
        + QStringLiteral(" (*.kvq, *.kvr)") + kNul + QStringLiteral("*.kvq;*.kvr");
}

QString clsCommonDialog::templateFilter()
{
    return modL10::getLocalizedString(QStringLiteral("Quillory Template files (*.kvr)")) + kNul
        + QStringLiteral(" *.kvr");
}

QString clsCommonDialog::imageFilter()
{
    QStringList parts;
    // The dialog shows the callers' descriptions as they are given: these
    // are given in the user's language.
    for (const auto& [description, patterns] : kImageFilter)
        parts << modL10::getLocalizedString(fromView(description)) << fromView(patterns);
    return parts.join(kNul);
}

bool clsCommonDialog::isFileTypeAllowed(const QString& path) const
{
    const QString extension = modBasicFileOperations::getFileExtension(path);
    if (extension.isEmpty())
        return false;
    if (extension == QLatin1String("kvq"))
        return m_allowType == allowDesignsAndTemplates;
    if (extension == QLatin1String("kvr"))
        return m_allowType == allowDesignsAndTemplates || m_allowType == allowTemplates;
    const QByteArray ext = extension.toLatin1();
    for (const auto known : kImageExtensions) {
        if (std::string_view(ext.constData(), static_cast<size_t>(ext.size())) == known)
            return m_allowType == allowImages;
    }
    return false;
}

void clsCommonDialog::initializeDialog(frmCommonDialog* dialog)
{
    m_hookSuccessful = false;
    m_dialog = dialog;
    if (!dialog)
        return;
    try {
        if (!m_okCaption.trimmed().isEmpty())
            dialog->setLabelText(QFileDialog::Accept, m_okCaption);
        m_hookSuccessful = modImagePreview::arrangePreviewControls(dialog, this);
    } catch (...) {
        m_hookSuccessful = false;
    }
    rt::clearError();
}

void clsCommonDialog::setOkEnabled(bool enabled)
{
    m_okEnabled = enabled;
    if (m_dialog)
        if (QPushButton* button = m_dialog->openSaveButton())
            button->setEnabled(enabled);
}

bool clsCommonDialog::changeSelection()
{
    if (!m_dialog)
        return false;
    try {
        const QStringList chosen = modCommonDialog::getSelectedFiles(m_dialog, true);
        const QString first = chosen.isEmpty() ? QString() : chosen.first();
        m_files = std::make_shared<FileCollection>();
        for (const QString& file : chosen)
            m_files->add(file);
        if (first == m_fileToReport) {
            // The last check stands; put its button state back over Qt's.
            setOkEnabled(m_okEnabled);
            return false;
        }
        if (first.isEmpty()) {
            m_fileToReport.clear();
            m_status = SelectionStatus::NoFileSpecified;
            setOkEnabled(false);
            return false;
        }
        m_fileToReport = first;
        if (!doSelectedFilesExist()) {
            m_status = SelectionStatus::FileNotFound;
            setOkEnabled(false);
            return false;
        }
        if (!areSelectedFileTypesAllowed()) {
            m_status = SelectionStatus::InvalidExtension;
            setOkEnabled(false);
            return false;
        }
        // Designs without a stored snapshot are still accepted.
        if (!areSelectedFilesValid() && m_allowType != allowDesignsAndTemplates) {
            m_status = SelectionStatus::InvalidFileFormat;
            setOkEnabled(false);
            return false;
        }
        m_status = SelectionStatus::Accepted;
        setOkEnabled(true);
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsCommonDialog::doSelectedFilesExist()
{
    if (getFileName().isEmpty())
        return false;
    for (int i = 1; i <= m_files->count(); ++i) {
        if (!modBasicFileOperations::doesFileExist(m_files->item(i))) {
            m_fileToReport = m_files->item(i);
            return false;
        }
    }
    return true;
}

bool clsCommonDialog::areSelectedFileTypesAllowed()
{
    if (getFileName().isEmpty())
        return false;
    for (int i = 1; i <= m_files->count(); ++i) {
        if (!isFileTypeAllowed(m_files->item(i))) {
            m_fileToReport = m_files->item(i);
            return false;
        }
    }
    return true;
}

bool clsCommonDialog::areSelectedFilesValid()
{
    if (!m_files)
        return false;
    for (int i = 1; i <= m_files->count(); ++i) {
        const QString file = m_files->item(i);
        if (m_verifiedPictures.contains(file, Qt::CaseInsensitive))
            continue;
        if (modImagePreview::getPreviewPicture(file).isNull())
            return false;
        m_verifiedPictures << file;
    }
    return true;
}

bool clsCommonDialog::okClicked()
{
    if (!m_dialog)
        return true;
    bool accepted = false;
    try {
        // Every file is checked before OK closes the dialog, also the ones
        // added to a selection whose first file was checked already.
        m_fileToReport = QStringLiteral("Nothing");
        changeSelection();
        switch (m_status) {
        case SelectionStatus::Accepted:
            accepted = true;
            break;
        case SelectionStatus::FileNotFound:
            modMSGFile::showFileNotFoundInDialogMessage(m_fileToReport, m_title);
            break;
        case SelectionStatus::InvalidExtension:
            modMSGFile::showInvalidFileExtensionMessage(m_fileToReport, m_title);
            break;
        case SelectionStatus::NoFileSpecified:
            modMSGFile::showNoFileSpecifiedMessage(m_title);
            break;
        case SelectionStatus::InvalidFileFormat:
            modMSGFile::showInvalidFileFormatMessage(m_title);
            break;
        }
    } catch (...) {
        rt::clearError();
        accepted = false;
    }
    if (accepted)
        m_selectionDone = true;
    else
        m_files.reset();
    return accepted;
}

void clsCommonDialog::destroyDialog()
{
    m_dialog = nullptr;
}

void clsCommonDialog::showAndKeep()
{
    modCommonDialog::showOpenDialog(this);
    if (!isSelectionDone())
        m_files.reset();
}

void clsCommonDialog::OpenKVQ()
{
    setFileFilterString(designFilter());
    setAllowFileType(allowDesignsAndTemplates);
    showAndKeep();
}

void clsCommonDialog::openTemplate()
{
    setFileFilterString(templateFilter());
    setAllowFileType(allowTemplates);
    setOpenSaveButtonCaption(QStringLiteral("I&mport"));
    showAndKeep();
}

void clsCommonDialog::OpenImage()
{
    setFileFilterString(imageFilter());
    setAllowFileType(allowImages);
    setOpenSaveButtonCaption(QStringLiteral("&Select"));
    showAndKeep();
}
