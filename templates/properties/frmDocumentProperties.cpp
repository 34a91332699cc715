/*
 * Loads a document's background, sides and password protection into the widgets of a modal dialog
 * and writes them back after OK. setDocument must run before the dialog is shown and getDocument
 * after it is accepted; in between, the edits live in the widgets and in m_image, so Cancel leaves
 * the document as it was. Three check boxes drive the enabled state of the controls that depend on
 * them. OK and Cancel record the outcome in m_exitStatus, which the static entry point reads to
 * decide whether to write back.
 */
#include "templates/properties/frmDocumentProperties.h"

#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "templates/properties/modPasswordEntry.h"
#include "texts/modL10.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives null both without a document and without a design collection, so callers have one pointer
// to test.
std::shared_ptr<clsDesign> currentDesign(const clsDocument* document)
{
    auto designs = document ? clsCollDesigns::ofDocument(*document) : nullptr;
    return designs ? designs->getCurrentDesign() : nullptr;
}

} // namespace

frmDocumentProperties::frmDocumentProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDocumentProperties"));
    setWindowTitle(QStringLiteral("Document Properties"));
    auto* background = new QGroupBox(QStringLiteral("Background Settings"), this);
    background->setObjectName(QStringLiteral("fraBackgroundSettings"));
    chkBackgroundColor = new QCheckBox(QStringLiteral("Background &Color"), background);
    chkBackgroundColor->setObjectName(QStringLiteral("chkBackgroundColor"));
    jBackgroundColor = new jColorLabel(background);
    jBackgroundColor->setObjectName(QStringLiteral("jBackgroundColor"));
    chkBackGroundImage = new QCheckBox(QStringLiteral("Background &Image"), background);
    chkBackGroundImage->setObjectName(QStringLiteral("chkBackGroundImage"));
    imgBackground = new QLabel(background);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    // The fixed size gives showImage a known box to scale into even before the dialog is laid out,
    // since setDocument runs ahead of exec.
    imgBackground->setFixedSize(96, 64);
    imgBackground->setFrameShape(QFrame::Box);
    imgBackground->setAlignment(Qt::AlignCenter);
    cmdBrowseImage = new QPushButton(QStringLiteral("Brows&e"), background);
    cmdBrowseImage->setObjectName(QStringLiteral("cmdBrowseImage"));
    auto* grid = new QGridLayout(background);
    grid->addWidget(chkBackgroundColor, 0, 0);
    grid->addWidget(jBackgroundColor, 0, 1);
    grid->addWidget(chkBackGroundImage, 1, 0);
    grid->addWidget(imgBackground, 1, 1);
    grid->addWidget(cmdBrowseImage, 1, 2, Qt::AlignTop);

    auto* advanced = new QGroupBox(QStringLiteral("Advanced Settings"), this);
    advanced->setObjectName(QStringLiteral("fraAdvanceSettings"));
    // The password's box, labels and fields stand together below the sides.
    auto* fraPassword = new QWidget(advanced);
    fraPassword->setObjectName(QStringLiteral("fraPassword"));
    chkDocumentDoubleSided = new QCheckBox(QStringLiteral("Double &Sided Document"), advanced);
    chkDocumentDoubleSided->setObjectName(QStringLiteral("chkDocumentDoubleSided"));
    chkUsePassword = new QCheckBox(QStringLiteral("&Protect file with a password"), fraPassword);
    chkUsePassword->setObjectName(QStringLiteral("chkUsePassword"));
    m_lblPassword1 = new QLabel(QStringLiteral("Pass&word"), fraPassword);
    txtPassword1 = new QLineEdit(fraPassword);
    txtPassword1->setObjectName(QStringLiteral("txtPassword1"));
    // The buddy makes the mnemonic in the label's text move the focus to the field beside it.
    m_lblPassword1->setBuddy(txtPassword1);
    m_lblPassword2 = new QLabel(QStringLiteral("Re-&type Password"), fraPassword);
    txtPassword2 = new QLineEdit(fraPassword);
    txtPassword2->setObjectName(QStringLiteral("txtPassword2"));
    m_lblPassword2->setBuddy(txtPassword2);
    for (QLineEdit* e : {txtPassword1, txtPassword2})
        e->setEchoMode(QLineEdit::Password);
    auto* form = new QGridLayout(fraPassword);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(chkUsePassword, 0, 0, 1, 2);
    form->addWidget(m_lblPassword1, 1, 0);
    form->addWidget(txtPassword1, 1, 1);
    form->addWidget(m_lblPassword2, 2, 0);
    form->addWidget(txtPassword2, 2, 1);
    auto* settings = new QVBoxLayout(advanced);
    settings->addWidget(chkDocumentDoubleSided);
    settings->addWidget(fraPassword);

    clsDialogButtons dialogButtons(this);
    cmdOK = dialogButtons.ok();
    dialogButtons.plainButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    QWidget* fraCommands = dialogButtons.frame("fraCommands");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(background);
    layout->addWidget(advanced);
    layout->addWidget(fraCommands);

    // The double-sided box is left out because no other control here depends on it.
    for (QCheckBox* c : {chkBackgroundColor, chkBackGroundImage, chkUsePassword})
        connect(c, &QCheckBox::toggled, this, [this] { refreshEnabled(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDocumentProperties::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdBrowseImage, &QPushButton::clicked, this, &frmDocumentProperties::cmdBrowseImage_Click);
    // Connecting emits nothing, so the controls under the still unticked boxes are disabled by
    // this call.
    refreshEnabled();
    modL10::localizeForm(this);
}

void frmDocumentProperties::refreshEnabled()
{
    jBackgroundColor->setEnabledState(chkBackgroundColor->isChecked());
    imgBackground->setEnabled(chkBackGroundImage->isChecked());
    cmdBrowseImage->setEnabled(chkBackGroundImage->isChecked());
    const bool password = chkUsePassword->isChecked();
    // Greyed password fields keep their text; getDocument ignores it while the protection is
    // unticked.
    for (QWidget* w : {static_cast<QWidget*>(m_lblPassword1), static_cast<QWidget*>(txtPassword1),
                       static_cast<QWidget*>(m_lblPassword2), static_cast<QWidget*>(txtPassword2)})
        w->setEnabled(password);
}

void frmDocumentProperties::showImage()
{
    // Scales just the thumbnail: a 192 x 64 picture halves to 96 x 32 to fit the 96 x 64 box.
    // m_image keeps the full picture, which is what getDocument stores.
    if (m_image.isNull())
        imgBackground->clear();
    else
        imgBackground->setPixmap(QPixmap::fromImage(m_image).scaled(imgBackground->size(), Qt::KeepAspectRatio));
}

void frmDocumentProperties::setDocument(const clsDocument* document)
{
    if (!document)
        return;
    const auto settings = document->getDocumentSettings();
    // Remembered for the check on OK: it decides whether two empty boxes mean "keep the password"
    // or "password missing".
    m_hadPassword = settings && settings->hasPassword();
    // Only a digest of the password is kept: the boxes start empty.
    chkUsePassword->setChecked(m_hadPassword);
    txtPassword1->clear();
    txtPassword2->clear();
    if (const auto design = currentDesign(document)) {
        chkDocumentDoubleSided->setChecked(design->getDoubleSided());
        if (const auto front = design->getFrontLayers()) {
            chkBackgroundColor->setChecked(front->getApplyBackgroundColor());
            jBackgroundColor->setBackColor(front->getBackgroundColor());
            chkBackGroundImage->setChecked(front->getApplyBackgroundImage());
            const auto picture = front->getBackgroundImage();
            // A design without a picture gives a null image, which makes showImage clear the
            // thumbnail and OK untick the image box.
            m_image = picture ? *picture : QImage();
            showImage();
        }
    }
    // toggled fires only when a tick changes, so this call settles the controls whatever state the
    // boxes were in before.
    refreshEnabled();
}

void frmDocumentProperties::getDocument(clsDocument* document) const
{
    if (!document)
        return;
    // Three outcomes: unticked passes an empty password, ticked with text sets that text, and
    // ticked with an empty box leaves the settings untouched. isUserInputValid lets the last case
    // through only when the document was already protected.
    if (const auto settings = document->getDocumentSettings()) {
        if (!chkUsePassword->isChecked())
            settings->setPassword(QString());
        else if (!txtPassword1->text().isEmpty())
            settings->setPassword(txtPassword1->text());
    }
    const auto design = currentDesign(document);
    if (!design)
        return;
    design->setDoubleSided(chkDocumentDoubleSided->isChecked());
    if (const auto front = design->getFrontLayers()) {
        front->setApplyBackgroundColor(chkBackgroundColor->isChecked());
        // The colour is stored even when its box is unticked; the apply flag above is held
        // separately.
        front->setBackgroundColor(jBackgroundColor->getBackColor());
        front->setApplyBackgroundImage(chkBackGroundImage->isChecked());
        // Unticking the image box drops the picture from the front layers as well as clearing the
        // flag. A kept picture goes into its own shared QImage, so it outlives the dialog.
        front->setBackgroundImage(chkBackGroundImage->isChecked() && !m_image.isNull()
                                      ? std::make_shared<QImage>(m_image)
                                      : nullptr);
    }
}

// Text left in the password fields cannot hold up OK once the protection is unticked, because the
// pair is then not checked.
bool frmDocumentProperties::isUserInputValid()
{
    // A protected document keeps its password while both boxes stay empty.
    return !chkUsePassword->isChecked()
        || modPasswordEntry::isPasswordPairValid(txtPassword1, txtPassword2, m_hadPassword);
}

void frmDocumentProperties::cmdOK_Click()
{
    // The dialog stays open here, with the focus already on the field to correct.
    if (!isUserInputValid())
        return;
    // A ticked image box without a picture counts as no image. The blocker silences toggled while
    // the tick is removed, hence the direct call to refreshEnabled.
    if (chkBackGroundImage->isChecked() && m_image.isNull()) {
        const QSignalBlocker block(chkBackGroundImage);
        chkBackGroundImage->setChecked(false);
        refreshEnabled();
    }
    // Set before accept, which ends the exec call whose caller reads it.
    m_exitStatus = true;
    accept();
}

void frmDocumentProperties::cmdBrowseImage_Click()
{
    QString chosen;
    const QImage picked = modCommonDialog::browseAndLoadImage(QString(), m_image, QString(), this, chosen);
    m_image = picked;
    showImage();
}

// Returns false without a window or without OK, in both cases before anything is written.
bool frmDocumentProperties::showDocumentPropertiesDialog(frmOUDoc* window, QWidget* owner)
{
    if (!window)
        return false;
    const auto document = window->getDocumentData();
    frmDocumentProperties dialog(owner);
    dialog.setDocument(document.get());
    // Closing with Escape does not pass through cmdCancel, but m_exitStatus starts false and so
    // still reads as a cancel.
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    // The document is updated first, so the window's sides and the repaint below work from the new
    // settings.
    dialog.getDocument(document.get());
    window->setDocumentDoubleSided(dialog.chkDocumentDoubleSided->isChecked());
    window->markNeedToSave();
    if (QWidget* canvas = window->surface())
        canvas->update();
    return true;
}
