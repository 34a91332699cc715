#include "shell/help/frmHelpViewer.h"

#include "core/files/modRegularFile.h"
#include "texts/modL10.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace {

// Help pages are small; a page above this is not read by the search.
constexpr qint64 kMaxPageBytes = 2 * 1024 * 1024;

// Pictures of a page are read under a limit of their own.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

// The browser reads the pages and their pictures as the search reads them:
// only small regular files (a page may come from the application data
// folder, where a pipe or a device would never end).
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // A name of the page is found as the browser finds it: beside the
        // page shown, or in the help folder.
        QString path;
        if (name.isLocalFile() || (name.scheme().isEmpty() && QDir::isAbsolutePath(name.path())))
            path = name.isLocalFile() ? name.toLocalFile() : name.path();
        else if (name.scheme().isEmpty()) {
            const QUrl beside = source().resolved(name);
            if (beside.isLocalFile() && QFileInfo::exists(beside.toLocalFile()))
                path = beside.toLocalFile();
            for (const QString& folder : searchPaths())
                if (path.isEmpty() && QFileInfo::exists(QDir(folder).filePath(name.path())))
                    path = QDir(folder).filePath(name.path());
            if (path.isEmpty())
                return nothing();
        } else {
            return QTextBrowser::loadResource(type, name);
        }
        QByteArray bytes;
        const qint64 limit = type == QTextDocument::ImageResource ? kMaxPictureBytes : kMaxPageBytes;
        if (modRegularFile::read(path, limit, bytes) != modRegularFile::Status::Opened)
            return nothing();
        if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource)
            return QString::fromUtf8(bytes);
        return bytes;
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(name, type);
        keepLettersWhole();
    }

private:
    // An answer that is no resource, but is one still: an invalid one would
    // have the document open the file itself.
    static QVariant nothing() { return QVariant(QByteArray()); }

    // A named anchor standing empty before a heading's text marks the
    // heading's first character alone. Where that character is a letter
    // with signs joined to it (a Devanagari consonant and its vowel sign),
    // the letter falls into two runs drawn apart, the sign on a dotted
    // circle. Each letter cut so takes its first character's look whole;
    // the name stays on that character and still leads to the heading.
    void keepLettersWhole()
    {
        struct Mend {
            int from;
            int to;
            QTextCharFormat look;
        };
        std::vector<Mend> mends;
        QTextDocument* page = document();
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment run = it.fragment();
                const int end = run.position() + run.length() - block.position();
                if (end <= 0 || end >= text.size())
                    continue;
                letters.setPosition(end);
                if (letters.isAtBoundary())
                    continue;
                const int next = letters.toNextBoundary();
                if (next > end)
                    mends.push_back({block.position() + end, block.position() + next, run.charFormat()});
            }
        }
        if (mends.empty())
            return;
        const bool wasModified = page->isModified();
        for (const Mend& m : mends) {
            QTextCursor letter(page);
            letter.setPosition(m.from);
            letter.setPosition(m.to, QTextCursor::KeepAnchor);
            letter.setCharFormat(m.look);
        }
        page->setModified(wasModified);
    }
};

QString pageText(const QString& path)
{
    // Pages may come from the application data folder: a pipe or a device
    // there is no page, and is never read.
    QByteArray bytes;
    if (modRegularFile::read(path, kMaxPageBytes, bytes) != modRegularFile::Status::Opened)
        return QString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(bytes));
    return document.toPlainText();
}

QString pageTitle(const QString& path)
{
    QByteArray bytes;
    if (modRegularFile::read(path, kMaxPageBytes, bytes) != modRegularFile::Status::Opened)
        return QFileInfo(path).fileName();
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const auto match = title.match(QString::fromUtf8(bytes));
    return match.hasMatch() ? match.captured(1).trimmed() : QFileInfo(path).fileName();
}

} // namespace

frmHelpViewer::frmHelpViewer(const QString& helpFolder, QWidget* owner) : QDialog(owner), m_folder(helpFolder)
{
    setObjectName(QStringLiteral("frmHelpViewer"));
    setWindowTitle(QStringLiteral("Help"));
    setModal(false);
    resize(760, 560);

    cmdContents = new QPushButton(QStringLiteral("&Contents"), this);
    cmdContents->setObjectName(QStringLiteral("cmdContents"));
    cmdIndex = new QPushButton(QStringLiteral("&Index"), this);
    cmdIndex->setObjectName(QStringLiteral("cmdIndex"));
    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));

    txtHelp = new HelpBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setSearchPaths({m_folder});
    // Web addresses go to the user's browser; pages of the folder stay here.
    txtHelp->setOpenExternalLinks(true);

    m_searchPanel = new QWidget(this);
    txtSearch = new QLineEdit(m_searchPanel);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearch = new QPushButton(QStringLiteral("&Search"), m_searchPanel);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    lstSearchResults = new QListWidget(m_searchPanel);
    lstSearchResults->setObjectName(QStringLiteral("lstSearchResults"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch);
    searchRow->addWidget(cmdSearch);
    auto* searchLayout = new QVBoxLayout(m_searchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(lstSearchResults);
    m_searchPanel->setMaximumWidth(240);
    m_searchPanel->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdIndex);
    buttons->addWidget(cmdBack);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_searchPanel);
    body->addWidget(txtHelp, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(body);

    // The viewer has no default command: Enter in the search box searches
    // (its own returnPressed), and Enter in the page follows its focused
    // link, neither going on to press Contents as the first button would.
    for (QPushButton* b : {cmdContents, cmdIndex, cmdBack, cmdSearch})
        b->setAutoDefault(false);
    connect(cmdContents, &QPushButton::clicked, this, &frmHelpViewer::cmdContents_Click);
    connect(cmdIndex, &QPushButton::clicked, this, &frmHelpViewer::cmdIndex_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmHelpViewer::cmdBack_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmHelpViewer::cmdSearch_Click);
    connect(txtSearch, &QLineEdit::returnPressed, this, &frmHelpViewer::cmdSearch_Click);
    connect(lstSearchResults, &QListWidget::itemActivated, this, &frmHelpViewer::lstSearchResults_ItemActivated);
    // The found pages are listed by their own titles.
    modL10::setDoNotTranslate(lstSearchResults);
    modL10::localizeForm(this);
}

bool frmHelpViewer::showPage(const QString& page)
{
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash + 1);
    // Only plain file names of the help folder: no way out of it.
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')))
        return false;
    const QString path = QDir(m_folder).filePath(file);
    if (!QFileInfo(path).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    txtHelp->setSource(url);
    return true;
}

QString frmHelpViewer::currentPage() const
{
    const QUrl source = txtHelp->source();
    if (source.isEmpty())
        return QString();
    QString page = QFileInfo(source.toLocalFile()).fileName();
    if (source.hasFragment())
        page += QLatin1Char('#') + source.fragment();
    return page;
}

void frmHelpViewer::showSearch()
{
    m_searchPanel->show();
    txtSearch->setFocus();
    txtSearch->selectAll();
}

QStringList frmHelpViewer::searchPages(const QString& query) const
{
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList found;
    if (words.isEmpty())
        return found;
    const QStringList pages = QDir(m_folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& page : pages) {
        const QString text = pageText(QDir(m_folder).filePath(page));
        bool all = true;
        for (const QString& word : words)
            all = all && text.contains(word, Qt::CaseInsensitive);
        if (all)
            found << page;
    }
    return found;
}

void frmHelpViewer::cmdContents_Click()
{
    showPage(QStringLiteral("index.html#contents"));
}

void frmHelpViewer::cmdIndex_Click()
{
    showPage(QStringLiteral("index.html#keywords"));
}

void frmHelpViewer::cmdBack_Click()
{
    txtHelp->backward();
}

void frmHelpViewer::cmdSearch_Click()
{
    lstSearchResults->clear();
    for (const QString& page : searchPages(txtSearch->text())) {
        auto* item = new QListWidgetItem(pageTitle(QDir(m_folder).filePath(page)), lstSearchResults);
        item->setData(Qt::UserRole, page);
    }
}

void frmHelpViewer::lstSearchResults_ItemActivated(QListWidgetItem* item)
{
    if (item)
        showPage(item->data(Qt::UserRole).toString());
}
