/*
 * Lets the user tick products, name their files and choose a folder, and turns that into two
 * parallel lists, product names and destination paths; the templates themselves are written by the
 * caller. Each row keeps the file name in column 0 with the tick, and the product name in column
 * 1. cmdExport_Click gathers the ticked rows once dataValidation has passed, and
 * showExportTemplatesDialog copies the lists out if the exit status is true. The starting folder
 * comes from the settings object of modApp, where Browse also stores a new choice.
 */
#include "templates/managers/frmExportTemplates.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modSystemDirectoryPathOperations.h"
#include "shell/filedialogs/modBrowse.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "templates/managers/modTemplateTransfer.h"
#include "texts/modL10.h"
#include "texts/modMSGFile.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Callers test the result for null and go on without a stored working folder.
std::shared_ptr<clsAdminPrdLocal> local()
{
    return modApp::getPrdLocal();
}

// Falls back to the home directory when there is no settings object or its folder is empty, so the
// folder box does not start blank.
QString workingFolder()
{
    const auto l = local();
    return l && !l->getWorkingDirectory().isEmpty() ? l->getWorkingDirectory() : QDir::homePath();
}

} // namespace

frmExportTemplates::frmExportTemplates(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExportTemplates"));
    setWindowTitle(QStringLiteral("Export Templates"));
    auto* lblDirectoryPath = new QLabel(QStringLiteral("&Destination Folder:"), this);
    txtDirectoryPath = new QLineEdit(this);
    txtDirectoryPath->setObjectName(QStringLiteral("txtDirectoryPath"));
    lblDirectoryPath->setBuddy(txtDirectoryPath);
    txtDirectoryPath->installEventFilter(this);
    cmdBrowse = new QPushButton(QStringLiteral("Bro&wse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    lsvTemplate = new QTreeWidget(this);
    lsvTemplate->setObjectName(QStringLiteral("lsvTemplate"));
    lsvTemplate->setRootIsDecorated(false);
    // The list holds file and product names; its headings are put in
    // translated.
    lsvTemplate->setHeaderLabels(
        {modL10::tr(QStringLiteral("Destination Filename")), modL10::tr(QStringLiteral("Template Name"))});
    lsvTemplate->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Only the file name is edited, whichever column is clicked: the product
    // name is what is exported.
    lsvTemplate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvTemplate->installEventFilter(this);
    // With the built-in triggers off, editing starts here or in eventFilter, and both pass column
    // 0.
    connect(lsvTemplate, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { lsvTemplate->editItem(item, 0); });
    modL10::setDoNotTranslate(lsvTemplate);
    cmdExport = new QPushButton(QStringLiteral("Export"), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setDefault(true);
    // Enter in the list (or its name editor) edits a name rather than
    // exporting, so Export does not look the default button while the
    // focus is there; it is again once the focus moves on.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus going to another window, or to none, leaves the default button as it is.
        if (!now || now->window() != this)
            return;
        const bool inList = now == lsvTemplate || lsvTemplate->isAncestorOf(now);
        // Export itself is passed over, since Qt makes a focused auto-default button the default
        // one anyway.
        if (now != cmdExport)
            cmdExport->setDefault(!inList);
    });
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    // A focused auto-default button would take over as the default; with this off, Export keeps
    // that role while the focus is on one of these.
    for (QPushButton* b : {cmdBrowse, cmdCancel, cmdHelp})
        b->setAutoDefault(false);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmExportTemplates::cmdBrowse_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmExportTemplates::cmdExport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Fires for a changed tick as well as for an edited name, so the Export button follows the
    // ticks through this handler.
    connect(lsvTemplate, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0) {
            // An edited name loses the characters no file name may hold.
            const QSignalBlocker block(lsvTemplate);
            QString name = item->text(0);
            for (const QChar c : QStringView(u"<>:*?\"/\\|"))
                name.remove(c);
            // Setting the text would fire itemChanged again, hence the blocked signals. " Shelf:
            // A/B " becomes "Shelf AB". The cut to 231 characters comes after the trimming and can
            // leave a space at the end, which the later steps trim again.
            item->setText(0, name.trimmed().left(231));
        }
        updateExportButton();
    });

    auto* folder = new QHBoxLayout;
    folder->addWidget(lblDirectoryPath);
    folder->addWidget(txtDirectoryPath, 1);
    folder->addWidget(cmdBrowse);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdExport);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folder);
    layout->addWidget(lsvTemplate, 1);
    layout->addLayout(buttons);
    setMinimumSize(480, 320);
    modL10::localizeForm(this);
}

void frmExportTemplates::initializeUI(const QStringList& productNames)
{
    txtDirectoryPath->setText(workingFolder());
    txtDirectoryPath->selectAll();
    // Without the block every new row would run the itemChanged handler. The Export button is
    // therefore brought up to date once, after the loop.
    const QSignalBlocker block(lsvTemplate);
    lsvTemplate->clear();
    for (const QString& name : productNames) {
        auto* item = new QTreeWidgetItem(lsvTemplate, {modTemplateTransfer::getDefaultFileName(name), name});
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    updateExportButton();
}

bool frmExportTemplates::eventFilter(QObject* watched, QEvent* event)
{
    // An Enter that ends the editing of a name comes up from the editor; the
    // list keeps that one from the dialog itself.
    if (watched == lsvTemplate && event->type() == QEvent::KeyPress && lsvTemplate->hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current item there is nothing to edit, and the key goes on to the dialog.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) && lsvTemplate->currentItem()) {
            lsvTemplate->editItem(lsvTemplate->currentItem(), 0);
            // Returning true swallows the key; passed on, Enter could reach the dialog and press
            // its default button.
            return true;
        }
    }
    // The folder is selected whole however the box is reached, a click too,
    // so that typing replaces it (the click's own cursor comes first).
    if (watched == txtDirectoryPath && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtDirectoryPath, [box = txtDirectoryPath] { box->selectAll(); });
    // Focus events are passed on, so the box still handles them. The timer has the box as its
    // context, and a box destroyed first cancels the pending call.
    return QDialog::eventFilter(watched, event);
}

// One ticked row is enough; an empty list turns Export off.
void frmExportTemplates::updateExportButton()
{
    bool any = false;
    for (int i = 0; i < lsvTemplate->topLevelItemCount(); ++i)
        any = any || lsvTemplate->topLevelItem(i)->checkState(0) == Qt::Checked;
    cmdExport->setEnabled(any);
}

void frmExportTemplates::cmdBrowse_Click()
{
    const QString chosen = modBrowse::browseForFolder(txtDirectoryPath->text().trimmed(), this,
                                                      modL10::tr(QStringLiteral("Browse")));
    if (!chosen.isEmpty()) {
        // A folder picked here is also stored as the working folder, while one typed into the box
        // serves this export only.
        txtDirectoryPath->setText(chosen);
        if (const auto l = local())
            l->setWorkingDirectory(chosen);
    } else if (txtDirectoryPath->text().trimmed().isEmpty()) {
        // A cancelled choice over a blank box brings the starting folder back; a path already
        // typed is kept.
        txtDirectoryPath->setText(workingFolder());
    }
}

// Checks the folder first, then the file names of the ticked rows. The folder text goes back into
// the box even when it is refused, and cmdExport_Click reads it from there.
bool frmExportTemplates::dataValidation()
{
    QString folder = txtDirectoryPath->text();
    const bool ok = modSystemDirectoryPathOperations::rectifyDirectoryPath(folder, true, false);
    txtDirectoryPath->setText(folder);
    if (!ok) {
        txtDirectoryPath->selectAll();
        txtDirectoryPath->setFocus();
        return false;
    }
    // Collects product names, not file names, so the message tells which templates need attention.
    // The file name is tested as typed, before the extension is added.
    QString invalid;
    for (int i = 0; i < lsvTemplate->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lsvTemplate->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked
            && !modBasicFileOperations::isValidFileName(item->text(0).trimmed(), false))
            invalid += QStringLiteral("\r\n") + item->text(1);
    }
    if (invalid.isEmpty())
        return true;
    // Each name was added with a line break of two characters before it; mid(2) drops the first
    // break, so A and B come out as two lines with no blank line above.
    modMSGFile::showInvalidTemplateFileNamesMessage(invalid.mid(2));
    return false;
}

void frmExportTemplates::cmdExport_Click()
{
    if (!dataValidation())
        return;
    // Both lists are emptied and then filled in the same pass, so equal positions belong to the
    // same ticked row.
    m_products.clear();
    m_paths.clear();
    const QString folder = txtDirectoryPath->text().trimmed();
    for (int i = 0; i < lsvTemplate->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lsvTemplate->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        QString file = item->text(0).trimmed();
        // Only the last extension counts, without regard to case: "card" becomes "card.kvr",
        // "card.KVR" stays, and "card.v2" becomes "card.v2.kvr".
        if (QFileInfo(file).suffix().trimmed().compare(QStringLiteral("kvr"), Qt::CaseInsensitive) != 0)
            file += QStringLiteral(".kvr");
        m_products << item->text(1);
        m_paths << QDir(folder).filePath(file);
    }
    // Set nowhere else, so Cancel or closing the window leaves it false.
    m_exitStatus = true;
    accept();
}

namespace modDialogs {

std::optional<QStringList> showExportTemplatesDialog(QStringList& productNames, QWidget* owner)
{
    if (productNames.isEmpty())
        return std::nullopt;
    std::optional<QStringList> result;
    launch("showExportTemplatesDialog", false, [&] {
        frmExportTemplates dialog(owner);
        dialog.initializeUI(productNames);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        // The caller's list is replaced only after an accepted export; a cancel leaves it
        // untouched and result empty.
        result = dialog.getDestinationFiles();
        productNames = dialog.getSelectedTemplates();
        return true;
    });
    return result;
}

} // namespace modDialogs
