#include "records/editor/jDBFind.h"

#include "data/filter/infZDOFindDialogs.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modServices.h"

#include <QEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QToolButton>

namespace {

QToolButton* findButton(QWidget* parent, const char* name, const char* themeIcon, QStyle::StandardPixmap fallback,
                        const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon::fromTheme(QLatin1String(themeIcon), parent->style()->standardIcon(fallback)));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    return b;
}

// The room of six letters: six of the font's average letter, or six of
// the average letter of a word of the language where that is wider (a
// syllable with its vowel sign counts as one letter, as it is typed and
// read).
int sixLetters(const QFontMetrics& metrics, const QString& caption)
{
    QString word;
    modL10::shortcutPosition(caption, &word);
    int width = 0;
    int count = 0;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype from = 0, to = letters.toNextBoundary(); to > 0; from = to, to = letters.toNextBoundary()) {
        const QString letter = word.mid(from, to - from);
        if (!letter.front().isLetter())
            continue;
        width += metrics.horizontalAdvance(letter);
        ++count;
    }
    const int average = metrics.averageCharWidth() * 6;
    // Rounded up: a word of six such letters fits whole, not a pixel short.
    return count > 0 ? std::max(average, (width * 6 + count - 1) / count) : average;
}

} // namespace

jDBFind::jDBFind(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBFind1"));
    // The user's last choices of "Specify Criteria" (the match mode is the
    // criteria's own default).
    const auto user = modApp::getPrdUser();
    if (const auto options = user ? user->getOptionsDatabase() : nullptr) {
        m_criteria.setLookIn(options->getMatchLookIn());
        m_criteria.setMatchCriteria(options->getMatchCriteria());
        m_criteria.setMatchCase(options->getMatchCase());
    }
    cmdFindPrevious = findButton(this, "cmdFindPrevious", "go-previous", QStyle::SP_ArrowBack,
                                 QStringLiteral("Find Previo&us"), modL10::tr(QStringLiteral("Find Previous (SHIFT + F3)")));
    cmdFindNext = findButton(this, "cmdFindNext", "go-next", QStyle::SP_ArrowForward, QStringLiteral("Find Ne&xt"),
                             modL10::tr(QStringLiteral("Find Next (F3)")));
    cmdOptions = findButton(this, "cmdOptions", "preferences-other", QStyle::SP_FileDialogDetailedView,
                            QStringLiteral("Specify Criteria"), modL10::tr(QStringLiteral("Specify Criteria (CTRL + F)")));
    lblFind = new QLabel(QStringLiteral("F&ind:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    fraFind = new QFrame(this);
    fraFind->setObjectName(QStringLiteral("fraFind"));
    fraFind->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    fraFind->setToolTip(modL10::tr(QStringLiteral("Find Matching Record")));
    imgFind = new QLabel(fraFind);
    imgFind->setObjectName(QStringLiteral("imgFind"));
    imgFind->setPixmap(QIcon::fromTheme(QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView))
                           .pixmap(15, 13));
    imgFind->setToolTip(fraFind->toolTip());
    txtFindWhat = new QLineEdit(fraFind);
    txtFindWhat->setObjectName(QStringLiteral("txtFindWhat"));
    txtFindWhat->setFrame(false);
    txtFindWhat->setToolTip(modL10::tr(QStringLiteral("Specify the text to search and press <ENTER> to start search.")));
    txtFindWhat->installEventFilter(this);
    // A row shared with other controls (a third of the record selection's,
    // the record editor's toolbar) leaves room for a word of six letters
    // of the user's language: the font's average letter is a Latin one,
    // and a script of wider letters (Devanagari) needs more room.
    // The line edit keeps two pixels clear on either side of its text.
    txtFindWhat->setMinimumWidth(sixLetters(txtFindWhat->fontMetrics(), modL10::tr(QStringLiteral("F&ind:"))) + 4);
    lblFind->setBuddy(txtFindWhat);
    auto* inner = new QHBoxLayout(fraFind);
    inner->setContentsMargins(2, 1, 2, 1);
    inner->addWidget(imgFind);
    inner->addWidget(txtFindWhat, 1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lblFind);
    row->addWidget(cmdFindPrevious);
    row->addWidget(fraFind, 1);
    row->addWidget(cmdOptions);
    row->addWidget(cmdFindNext);
    // Tab goes along the bar as it is seen: the box is made after the
    // buttons and would otherwise come after Find Next.
    QWidget::setTabOrder(cmdFindPrevious, txtFindWhat);
    QWidget::setTabOrder(txtFindWhat, cmdOptions);
    QWidget::setTabOrder(cmdOptions, cmdFindNext);
    connect(cmdFindNext, &QToolButton::clicked, this, [this] { processFind(0); });
    connect(cmdFindPrevious, &QToolButton::clicked, this, [this] { processFind(1); });
    connect(cmdOptions, &QToolButton::clicked, this, &jDBFind::showFindDialog);
    connect(txtFindWhat, &QLineEdit::returnPressed, this, [this] { processFind(0); });
}

void jDBFind::setColumns(const QStringList& columns, const QString& uniqueColumn)
{
    m_columns = columns;
    m_uniqueColumn = uniqueColumn;
    // A column that is gone is looked for in every column.
    if (!m_criteria.getLookIn().isEmpty() && !columns.contains(m_criteria.getLookIn()))
        m_criteria.setLookIn(QString());
    configureUI();
}

void jDBFind::setFindCriteria(const clsZDOFindCriteria& criteria)
{
    m_criteria.assignObject(&criteria);
    configureUI();
    emit criteriaChanged();
}

QString jDBFind::findText() const
{
    return txtFindWhat->text();
}

void jDBFind::setFocusToFindBox()
{
    txtFindWhat->setFocus();
    txtFindWhat->selectAll();
}

void jDBFind::processFind(int32_t direction)
{
    if (txtFindWhat->text().isEmpty()) {
        modMSGDB::showEnterSearchTextMessage();
        txtFindWhat->setFocus();
        return;
    }
    m_criteria.setFindWhat(txtFindWhat->text());
    m_criteria.setSearchDirection(direction);
    emit findRequested(direction);
    txtFindWhat->selectAll();
}

bool jDBFind::processFindKey(const QKeyEvent* event)
{
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    if (event->key() != Qt::Key_F3 || !(event->modifiers() == Qt::NoModifier || shift) || !isVisible()
        || !isEnabled())
        return false;
    processFind(shift ? 1 : 0);
    return true;
}

bool jDBFind::showFindDialog()
{
    auto* dialogs = modServices::Service<infZDOFindDialogs>::get("jDBFind.showFindDialog");
    clsZDOFindCriteria edited;
    edited.assignObject(&m_criteria);
    edited.setFindWhat(txtFindWhat->text());
    if (!dialogs || !dialogs->showFindCriteriaDialog(edited, m_columns))
        return false;
    setFindCriteria(edited);
    return true;
}

void jDBFind::configureUI()
{
    // Looking for a whole key finds one record at most: one direction.
    const bool oneMatch = !m_uniqueColumn.isEmpty() && m_criteria.getLookIn() == m_uniqueColumn
        && m_criteria.getMatchCriteria() == 1;
    cmdFindPrevious->setVisible(!oneMatch);
    cmdFindNext->setVisible(!oneMatch);
}

bool jDBFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFindWhat && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(txtFindWhat, &QLineEdit::selectAll, Qt::QueuedConnection);
        emit focusChange(true);
    } else if (watched == txtFindWhat && event->type() == QEvent::FocusOut) {
        emit focusChange(false);
    }
    return QWidget::eventFilter(watched, event);
}
