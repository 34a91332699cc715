/*
 * Builds and runs a dialog that lets the user pick one special character from a two-column grid.
 * The constructor fills the grid and wires the buttons; Insert and Cancel merely record the
 * outcome and hide the window. The function at the end shows the dialog, reads that outcome, then
 * takes the mnemonic from the current row and returns it as a tag. The dialog must still exist
 * when the row is read, which is why the buttons hide it and delete nothing.
 */
#include "widgets/textinput/frmInsertSpecialChar.h"

#include "core/taggedtext/modSpecialChars.h"
#include "widgets/lists/modListControls.h"
#include "widgets/kit/clsDialogButtons.h"
#include "core/taggedtext/modTaggedField.h"
#include "shell/launch/modLaunch.h"
#include "texts/modL10.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid's first column, in pixels of a 96-dpi screen (900 twips).
constexpr int kCharacterColumnWidth = 60;

} // namespace

frmInsertSpecialChar::frmInsertSpecialChar(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInsertSpecialChar"));
    setWindowTitle(QStringLiteral("Insert Special Character"));
    msgInsertSpecialChar = new QTableWidget(this);
    msgInsertSpecialChar->setObjectName(QStringLiteral("msgInsertSpecialChar"));
    // Cancel hides the window with nothing chosen (the window's own
    // handler); Help opens the topic the window's localisation set.
    clsDialogButtons buttons(this);
    cmdInsert = buttons.ok(u"Insert", "cmdInsert");
    cmdCancel = buttons.windowHandlesButtons().cancel();
    cmdHelp = buttons.windowHandlesButtons(false).helpTopic(clsDialogButtons::HelpTopic::ContextProperty).help();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgInsertSpecialChar);
    layout->addLayout(buttons.row());
    resize(360, 360);

    connect(cmdInsert, &QPushButton::clicked, this, &frmInsertSpecialChar::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInsertSpecialChar::cmdCancel_Click);
    // The row and column of the signal are not needed: the double-click has already made its row
    // the current one, and getSelectedChar reads the current row.
    connect(msgInsertSpecialChar, &QTableWidget::cellDoubleClicked, this, [this] { cmdInsert_Click(); });

    // The order matters: the headings must exist before the columns are fitted to them, and the
    // fit comes after localisation so that it measures the headings as they will be shown.
    fillSpecialCharGrid();
    modL10::localizeForm(this);
    modListControls::fitColumnsToHeadings(msgInsertSpecialChar);
}

void frmInsertSpecialChar::fillSpecialCharGrid()
{
    QTableWidget* grid = msgInsertSpecialChar;
    const auto rows = modSpecialChars::getSpecialCharRows();
    grid->setColumnCount(2);
    grid->setRowCount(static_cast<int>(rows.size()));
    grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Character")));
    grid->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Description")));
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrows move between the characters; Tab goes on to Insert (it
    // went round the grid's cells for ever).
    grid->setTabKeyNavigation(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColumnWidth(0, kCharacterColumnWidth);
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Only whether the mnemonic is a number counts; the number itself is dropped. "200" is one
        // and is described by its code, while "FNC1" is not and gets its description from the
        // table.
        bool numeric = false;
        row.mnemonic.toInt(&numeric);
        // The extended codes are described by their number.
        const QString description = numeric ? modL10::tr(QStringLiteral("Extended Code {%s}"), row.mnemonic)
                                            : modL10::getLocalizedString(row.description);
        // The first column must hold the bare mnemonic, because getSelectedChar reads this cell's
        // text back as the result.
        auto* mnemonic = new QTableWidgetItem(row.mnemonic);
        mnemonic->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(r, 0, mnemonic);
        grid->setItem(r, 1, new QTableWidgetItem(description));
    }
    // With a current row from the start, Insert works at once. An empty table keeps no current
    // row.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
}

// Without a current row the index is -1, and the result is the empty text.
QString frmInsertSpecialChar::getSelectedChar() const
{
    const int row = msgInsertSpecialChar->currentRow();
    const QTableWidgetItem* item = row >= 0 ? msgInsertSpecialChar->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

// The status is set before the window hides, since hiding ends a dialog's modal loop and the
// caller then reads the status.
void frmInsertSpecialChar::cmdInsert_Click()
{
    m_exitStatus = true;
    hide();
}

void frmInsertSpecialChar::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

namespace modSpecialCharDialog {

QString showInsertSpecialCharDialog(QWidget* parent)
{
    // The first argument is the result when the work inside fails, so a failure looks to the
    // caller like a cancelled dialog.
    return modDialogs::quietly(QString(), [&] {
        frmInsertSpecialChar dialog(parent ? parent : QApplication::activeWindow());
        modDialogs::showModal(dialog);
        if (!dialog.getExitStatus())
            return QString();
        const QString mnemonic = dialog.getSelectedChar();
        // An empty mnemonic gives the empty text rather than a tag with nothing in it; "FNC1"
        // gives "[[FNC1]]".
        return mnemonic.isEmpty() ? QString() : modTaggedField::getSCTag(mnemonic);
    });
}

} // namespace modSpecialCharDialog
