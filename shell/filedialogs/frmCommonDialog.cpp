#include "shell/filedialogs/frmCommonDialog.h"

#include "core/files/modBasicFileOperations.h"
#include "core/helpers/modLocale.h"
#include "shell/filedialogs/modImagePreview.h"
#include "texts/modL10.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTreeView>
#include <QHeaderView>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QHelpEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QComboBox>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The kind of a file in the list's Type column, in the windows' language:
// the desktop's file types are named in the computer's language (a design
// was "unknown" in a Hindi or French dialog), so a file is named by its
// extension as Qt names one it has no type for ("kvq File", French
// "Fichier kvq"). Folders and drives keep Qt's own names, which the
// windows' language already gives.
class clsFileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QString suffix = info.suffix();
        if (suffix.isEmpty())
            return QCoreApplication::translate("QAbstractFileIconProvider", "File");
        return QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(suffix);
    }
};

// One for every dialog, for the whole run: the list's file information is
// gathered on a thread of Qt's own that may still ask it while a dialog
// goes, so it never goes itself.
QFileIconProvider* fileKinds()
{
    static QFileIconProvider* const kinds = new clsFileKinds;
    return kinds;
}

// The list's Size and Date Modified columns in the windows' language: Qt's
// own list writes them in the computer's ("3.91 KiB", "2 Jan 2027" in a
// French or Hindi dialog). A date is written as the program writes a short
// date and time.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

class clsFileFacts : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = frmCommonDialog::listedText(index);
    }
};

} // namespace

QString frmCommonDialog::listedText(const QModelIndex& cell)
{
    const auto* files = qobject_cast<const QFileSystemModel*>(cell.model());
    if (files && cell.column() == kSizeColumn && !files->isDir(cell))
        return QLocale().formattedDataSize(files->size(cell));
    if (files && cell.column() == kDateColumn) {
        const QDateTime changed = files->lastModified(cell);
        if (changed.isValid())
            return modLocale::shortDateTime(QLocale(), changed);
    }
    return cell.data(Qt::DisplayRole).toString();
}

frmCommonDialog::frmCommonDialog(QWidget* owner, bool withPreviews) : QFileDialog(owner)
{
    setObjectName(QStringLiteral("frmCommonDialog"));
    // Qt's own dialog: the previews can be placed in it and it runs headless.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setIconProvider(fileKinds());
    // Overwriting is confirmed through the program's own message box.
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setOption(QFileDialog::HideNameFilterDetails, true);

    if (withPreviews) {
        auto* panel = new QWidget(this);
        picPreview = new jPreviewArea(panel);
        picPreview->setObjectName(QStringLiteral("picPreview"));
        picPreview->setMinimumSize(180, 180);
        fraOriginal = new QFrame(panel);
        fraOriginal->setObjectName(QStringLiteral("fraOriginal"));
        fraOriginal->setFrameShape(QFrame::Box);
        fraOriginal->setFixedSize(104, 104);
        picOriginal = new jPreviewArea(fraOriginal);
        picOriginal->setObjectName(QStringLiteral("picOriginal"));
        picOriginal->setGeometry(2, 2, 100, 100);
        lblOriginalCaption = new QLabel(QStringLiteral("Original"), panel);
        lblOriginalCaption->setObjectName(QStringLiteral("lblOriginalCaption"));
        lblOriginalCaption->setAlignment(Qt::AlignHCenter);

        auto* originalColumn = new QVBoxLayout;
        originalColumn->addWidget(fraOriginal, 0, Qt::AlignHCenter);
        originalColumn->addWidget(lblOriginalCaption);
        originalColumn->addStretch();
        auto* panelLayout = new QHBoxLayout(panel);
        panelLayout->setContentsMargins(0, 0, 0, 0);
        panelLayout->addWidget(picPreview, 1);
        panelLayout->addLayout(originalColumn);
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
            // The previews come beside the file list, which keeps the room
            // it has without them: the dialog opens wider by their panel.
            resize(width() + panel->sizeHint().width() + std::max(grid->horizontalSpacing(), 0), height());
        }
    }

    if (QLineEdit* box = fileNameBox())
        connect(box, &QLineEdit::textChanged, this, &frmCommonDialog::scheduleSelectionChanged);
    connect(this, &QFileDialog::currentChanged, this, &frmCommonDialog::scheduleSelectionChanged);
    connect(this, &QFileDialog::directoryEntered, this, &frmCommonDialog::scheduleSelectionChanged);

    // The names of the folder shown whole in the detail list: its Name
    // column widens as the folder's files are listed (they come in batches
    // while the folder is read) and when another folder is shown.
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView")))
        if (auto* files = qobject_cast<QFileSystemModel*>(list->model())) {
            connect(files, &QAbstractItemModel::rowsInserted, this,
                    [this, files](const QModelIndex& parent, int first, int last) {
                        if (parent == files->index(files->rootPath()))
                            fitNames(first, last);
                    });
            connect(files, &QFileSystemModel::rootPathChanged, this, [this] { fitNames(); });
        }
    for (const char* name : {"treeView", "listView"})
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name)))
            view->viewport()->installEventFilter(this);
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView")))
        for (const int column : {kSizeColumn, kDateColumn})
            list->setItemDelegateForColumn(column, new clsFileFacts(list));
}

void frmCommonDialog::fitNames(int first, int last)
{
    // Measured against the list's width, which it has once shown; the
    // dialog fits the names again when it shows.
    auto* list = findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
    if (!files || !isVisible())
        return;
    const QModelIndex folder = files->index(files->rootPath());
    const int rows = files->rowCount(folder);
    if (last < 0 || last >= rows)
        last = rows - 1;
    QHeaderView* header = list->header();
    const int has = header->sectionSize(0);
    int needs = has;
    for (int row = std::max(first, 0); row <= last; ++row)
        needs = std::max(needs, list->sizeHintForIndex(files->index(row, 0, folder)).width());
    // A name longer than the whole list is cut short in its middle, and
    // its tooltip shows it whole.
    needs = std::min(needs, std::max(has, list->viewport()->width()));
    if (needs > has)
        header->resizeSection(0, needs);
}

bool frmCommonDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        for (const char* name : {"treeView", "listView"}) {
            auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
            if (!view || watched != view->viewport())
                continue;
            auto* help = static_cast<QHelpEvent*>(event);
            const QModelIndex at = view->indexAt(help->pos());
            const QRect cell = view->visualRect(at);
            if (at.isValid() && at.column() == 0 && view->sizeHintForIndex(at).width() > cell.width()) {
                QToolTip::showText(help->globalPos(), at.data(Qt::DisplayRole).toString(), view->viewport(), cell);
                return true;
            }
        }
    return QFileDialog::eventFilter(watched, event);
}

QLineEdit* frmCommonDialog::fileNameBox() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QPushButton* frmCommonDialog::openSaveButton() const
{
    auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box)
        return nullptr;
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

QString frmCommonDialog::folderPath() const
{
    return modBasicFileOperations::removeTrailingBackslash(directory().absolutePath());
}

QString frmCommonDialog::fileNameText() const
{
    const QLineEdit* box = fileNameBox();
    return box ? box->text() : QString();
}

void frmCommonDialog::scheduleSelectionChanged()
{
    // After Qt's own handling of the same change, so the file name box is
    // up to date and the button state set here is the one that stays.
    if (m_selectionChangePending)
        return;
    m_selectionChangePending = true;
    QTimer::singleShot(0, this, [this] {
        m_selectionChangePending = false;
        if (onSelectionChanged)
            onSelectionChanged();
    });
}

void frmCommonDialog::showEvent(QShowEvent* event)
{
    if (!m_localized) {
        m_localized = true;
        // The dialog sets its own button texts again as the selection
        // changes unless they are given as label texts: the caption in
        // force (the dialog's own or the caller's) is looked up once.
        if (QPushButton* ok = openSaveButton())
            setLabelText(QFileDialog::Accept, modL10::getLocalizedString(ok->text()));
        setLabelText(QFileDialog::Reject, modL10::getLocalizedString(labelText(QFileDialog::Reject)));
        if (auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            for (QAbstractButton* b : box->buttons())
                modL10::setDoNotTranslate(b);
        // Folders and the caller's filters are shown as they are.
        for (const char* name : {"lookInCombo", "fileTypeCombo"})
            if (auto* combo = findChild<QComboBox*>(QLatin1String(name)))
                modL10::setDoNotTranslate(combo);
        modL10::localizeForm(this);
    }
    QFileDialog::showEvent(event);
    // Each column of the detail list at least as wide as its heading in the
    // user's language (a width kept from an earlier dialog may be less).
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        const QFontMetrics metrics(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int widest = header->minimumSectionSize();
        for (int i = 0; header->model() && i < header->count(); ++i) {
            const QString heading = header->model()->headerData(i, Qt::Horizontal).toString();
            // Room for the sort arrow too.
            const int needs = metrics.horizontalAdvance(heading) + 2 * margin + metrics.height();
            widest = std::max(widest, needs);
            if (!heading.isEmpty() && header->sectionSize(i) < needs)
                header->resizeSection(i, needs);
        }
        // The Date Modified column as wide as a date and time written in the
        // language (wider than its heading in most): every file's date is
        // shown whole, never cut short with an ellipsis.
        if (kDateColumn < header->count()) {
            const QFontMetrics cells(list->font());
            const int padding = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2;
            int date = 0;
            for (const QTime time : {QTime(23, 58), QTime(10, 58)})
                date = std::max(date, cells.horizontalAdvance(modLocale::shortDateTime(
                                          QLocale(), QDateTime(QDate(2027, 12, 28), time))) + padding);
            if (header->sectionSize(kDateColumn) < date)
                header->resizeSection(kDateColumn, date);
        }
        // No later layout of the list narrows a column below that either.
        header->setMinimumSectionSize(widest);
        fitNames();
    }
    // The places beside the list ("Computer", the home folder) whole, in
    // the user's language: the splitter gives the list what they need less.
    auto* places = findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places && places->model() && splitter && splitter->count() == 2) {
        const QFontMetrics metrics(places->font());
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest = std::max(widest,
                              metrics.horizontalAdvance(places->model()->index(row, 0).data().toString()));
        // A row gives its text what is left of the row's width after the
        // icon and the margins on both sides of each.
        const int margin = places->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, places) + 1;
        const int icon = std::max(places->iconSize().width(),
                                  places->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, places));
        int needs = widest + icon + 4 * margin + 2 * places->frameWidth() + 2 * places->spacing() + 4;
        // The rows as the view's delegate lays them out (a desktop's icon
        // theme may give larger pictures and wider margins than the style's
        // metrics say), and room for the scroll bar when the places do not
        // all fit in the height.
        needs = std::max(needs, places->sizeHintForColumn(0) + 2 * places->frameWidth() + 4);
        if (places->model()->rowCount() > 0
            && places->sizeHintForRow(0) * places->model()->rowCount() > places->viewport()->height())
            needs += places->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, places);
        places->setMinimumWidth(needs);
        QList<int> sizes = splitter->sizes();
        if (sizes.size() == 2 && sizes.at(0) < needs) {
            sizes[1] = std::max(0, sizes.at(1) - (needs - sizes.at(0)));
            sizes[0] = needs;
            splitter->setSizes(sizes);
        }
    }
}

void frmCommonDialog::accept()
{
    // A folder typed into the box opens that folder, as in every file dialog.
    const QString text = fileNameText().trimmed();
    if (!text.isEmpty() && !text.contains(QLatin1Char('"'))) {
        const QString onDisk = modBasicFileOperations::toFileSystemPath(text);
        const QString candidate = QDir::isAbsolutePath(onDisk) ? onDisk : QDir(folderPath()).filePath(onDisk);
        if (QFileInfo(candidate).isDir()) {
            setDirectory(candidate);
            if (QLineEdit* box = fileNameBox())
                box->clear();
            return;
        }
    }
    if (onOk && !onOk())
        return;
    QDialog::accept();
}
