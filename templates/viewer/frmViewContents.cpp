/*
 * Shows the text of a file in a modal, read-only window. showContentsForFileDialog() turns away a
 * path that names no file, then creates the dialog on the stack, hands it the path and shows it.
 * initializeUI() sets the title, opens the file and passes at most kLargestShown bytes through
 * decode() into the text box, or puts the message for a file that is not regular there instead.
 */
#include "templates/viewer/frmViewContents.h"

#include "core/files/modRegularFile.h"
#include "platform/runtime/rtCodePage.h"
#include "shell/launch/modLaunch.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

// The window is never smaller than 4500 twips square.
constexpr int kMinimumSide = 300;
// A larger file is shown up to this size: the viewer is for looking.
constexpr qint64 kLargestShown = 16 * 1024 * 1024;

// UTF-8 when the bytes are valid UTF-8, else Windows-1252, so that every
// byte shows as a character.
QString decode(const QByteArray& bytes)
{
    // Stateless makes a sequence cut short at the end count as an error. A lone byte 0xE9, for
    // one, is no valid UTF-8, so the whole text is decoded again as Windows-1252 and shows "é".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? rt::cp1252::decode(bytes) : text;
}

} // namespace

frmViewContents::frmViewContents(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmViewContents"));
    setWindowTitle(QStringLiteral("Contents of ..."));
    setSizeGripEnabled(true);
    setMinimumSize(kMinimumSide, kMinimumSide);
    rtfContents = new QPlainTextEdit(this);
    rtfContents->setObjectName(QStringLiteral("rtfContents"));
    rtfContents->setReadOnly(true);
    rtfContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Has to precede localizeForm() at the end of the constructor, which goes over the form's
    // widgets.
    modL10::setDoNotTranslate(rtfContents);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtfContents, 1);
    layout->addLayout(buttons);
    resize(640, 480);
    modL10::localizeForm(this);
}

void frmViewContents::initializeUI(const QString& path)
{
    setWindowTitle(modL10::tr(QStringLiteral("Contents of [{%s}]"), QDir::toNativeSeparators(path)));
    rtfContents->clear();
    QFile file;
    // The box is already cleared, so a status that is neither of the two below leaves it empty.
    const modRegularFile::Status status = modRegularFile::open(file, path);
    if (status == modRegularFile::Status::Opened)
        rtfContents->setPlainText(decode(file.read(kLargestShown)));
    else if (status == modRegularFile::Status::NotRegular)
        rtfContents->setPlainText(modRegularFile::message(status, QDir::toNativeSeparators(path)));
}


namespace modDialogs {

bool showContentsForFileDialog(const QString& path, QWidget* owner)
{
    // isFile() is false for a folder as well as for a missing path.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return launch("showContentsForFileDialog", false, [&] {
        frmViewContents dialog(owner);
        dialog.initializeUI(path);
        showModal(dialog);
        return true;
    });
}

} // namespace modDialogs
