/*
 * Shows a record view's fields in a grid and lets their order be changed one place at a time or by
 * an automatic style. Each change goes to m_working first, and the grid is then rebuilt from it,
 * so the rows never hold an order of their own. Grid rows count from 0 while the positions in
 * m_working count from 1. initializeFormat supplies the view; until cmdOK_Click assigns the
 * working copy back, that view is left alone.
 */
#include "records/forms/frmZDORecordView.h"

#include "records/forms/modRecordFormDialogs.h"
#include "widgets/kit/clsDialogButtons.h"
#include "records/query/modQueryDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/lists/jHeadingRow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

frmZDORecordView::frmZDORecordView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDORecordView"));
    setWindowTitle(QStringLiteral("Tab Order"));
    grdDBFormat = new QTableWidget(0, 4, this);
    grdDBFormat->setObjectName(QStringLiteral("grdDBFormat"));
    // Its "Tab Index" column, fitted to its heading, shows it whole.
    auto* headings = new jHeadingRow(Qt::Horizontal, grdDBFormat);
    headings->setSectionsClickable(true);
    headings->setHighlightSections(true);
    grdDBFormat->setHorizontalHeader(headings);
    modL10::setDoNotTranslate(grdDBFormat);
    grdDBFormat->setHorizontalHeaderLabels(
        {modCaptionsCommon::getCaptionTabIndex(), modCaptionsCommon::getCaptionRecordViewFieldName(),
         modCaptionsCommon::getCaptionDisplayName(), modCaptionsCommon::getCaptionRecordViewVisible()});
    grdDBFormat->verticalHeader()->hide();
    grdDBFormat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDBFormat->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDBFormat->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control, not round the cells.
    grdDBFormat->setTabKeyNavigation(false);
    // "Tab Index" as wide as it needs; the field name, display name and
    // visibility share the rest equally, none narrower than its heading.
    QHeaderView* header = grdDBFormat->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    int heading = 0;
    for (int c = 1; c < 4; ++c) {
        header->setSectionResizeMode(c, QHeaderView::Stretch);
        heading = std::max(heading, header->sectionSizeHint(c));
    }
    // The three stretched columns share the width equally, so the widest of their headings counts
    // three times. With headings of 60, 80 and 90 pixels the share is 3 * 90 = 270, not 230. The
    // frame on both sides and a vertical scroll bar are added so that neither cuts into the
    // columns.
    grdDBFormat->setMinimumWidth(header->sectionSizeHint(0) + 3 * heading + 2 * grdDBFormat->frameWidth()
                                 + grdDBFormat->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    cmdMoveUp = new QPushButton(QStringLiteral("Move &Up"), this);
    cmdMoveUp->setObjectName(QStringLiteral("cmdMoveUp"));
    cmdMoveDown = new QPushButton(QStringLiteral("Move &Down"), this);
    cmdMoveDown->setObjectName(QStringLiteral("cmdMoveDown"));
    cmdAuto = new QPushButton(QStringLiteral("&Auto..."), this);
    cmdAuto->setObjectName(QStringLiteral("cmdAuto"));
    // A dialog's push buttons are auto-default unless told otherwise, and Enter would then press
    // one of these while it has the focus.
    for (QPushButton* b : {cmdMoveUp, cmdMoveDown, cmdAuto})
        b->setAutoDefault(false);
    auto* moves = new QGridLayout;
    moves->addWidget(cmdMoveUp, 0, 0);
    moves->addWidget(cmdMoveDown, 0, 1);
    moves->addWidget(cmdAuto, 1, 0);
    auto* bar = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    bar->insertLayout(0, moves);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDBFormat, 1);
    layout->addLayout(bar);
    // The clamped target equals the current row at either end of the grid, and moveFieldRow
    // ignores such a move. With no current row, currentRow() is -1 and is refused there as well.
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] {
        const int row = grdDBFormat->currentRow();
        moveFieldRow(row, std::max(0, row - 1));
    });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] {
        const int row = grdDBFormat->currentRow();
        moveFieldRow(row, std::min(grdDBFormat->rowCount() - 1, row + 1));
    });
    connect(cmdAuto, &QPushButton::clicked, this, &frmZDORecordView::cmdAuto_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDORecordView::cmdOK_Click);
    // Keeps isFormatModified() true only for a dialog closed with OK, even when the same dialog is
    // shown again and then cancelled.
    connect(this, &QDialog::rejected, this, [this] { m_modified = false; });
    modL10::localizeForm(this);
    // At least 5000 by 3000 twips, and room for the grid's headings and the
    // buttons in the window's language.
    setMinimumSize(layout->totalMinimumSize().expandedTo(QSize(334, 200)));
}

// The pointer is kept for cmdOK_Click, so the view must still exist when OK is pressed. A null
// view leaves the working copy as it was.
void frmZDORecordView::initializeFormat(clsZDORecordView* view)
{
    m_view = view;
    if (view)
        m_working.assignObject(*view);
    fillFormatGrid();
}

// Rebuilds every row and selects the first one; a caller that wants another row selected must do
// so afterwards, as moveFieldRow does.
void frmZDORecordView::fillFormatGrid()
{
    grdDBFormat->setRowCount(0);
    const clsZDOColumnAttributesList& list = m_working.getColumnAttributesList();
    for (int32_t i = 1; i <= list.getNumberOfItems(); ++i) {
        const auto a = list.getColumnAttriubtesAtIndex(i);
        if (!a)
            continue;
        const int row = grdDBFormat->rowCount();
        grdDBFormat->insertRow(row);
        const QString cells[] = {QString::number(row + 1), a->getColumnName(), a->getCaption(),
                                 a->getIsVisible() ? modL10::tr(QStringLiteral("True")) : modL10::tr(QStringLiteral("False"))};
        for (int c = 0; c < 4; ++c)
            grdDBFormat->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    if (grdDBFormat->rowCount() > 0)
        selectFieldRow(0);
}

void frmZDORecordView::selectFieldRow(int row)
{
    // The Move buttons read the current row, so the current cell has to be set and not just the
    // highlight.
    grdDBFormat->setCurrentCell(row, 1);
    grdDBFormat->selectRow(row);
    grdDBFormat->scrollToItem(grdDBFormat->item(row, 1));
}

// Moving grid row 2 up calls repositionColumn(3, 2), then refills the grid and selects row 1, so
// repeated presses carry the same field along.
void frmZDORecordView::moveFieldRow(int from, int to)
{
    if (from < 0 || to < 0 || from == to || to >= grdDBFormat->rowCount())
        return;
    if (!m_working.repositionColumn(from + 1, to + 1))
        return;
    fillFormatGrid();
    selectFieldRow(to);
}

QStringList frmZDORecordView::fieldOrder() const
{
    QStringList names;
    for (int row = 0; row < grdDBFormat->rowCount(); ++row)
        names << grdDBFormat->item(row, 1)->text();
    return names;
}

void frmZDORecordView::cmdAuto_Click()
{
    // Style 0 is the answer of a dialog that was not closed with OK.
    const int32_t style = modRecordFormDialogs::showAutoTabOrderDialog(this);
    if (style == 0)
        return;
    // A list that cannot be ordered stays as it was.
    if (m_working.getColumnAttributesList().OrderAttributesList(style, nullptr))
        fillFormatGrid();
}

void frmZDORecordView::cmdOK_Click()
{
    // The copy is written back before accept(), so the caller finds the new order in its view as
    // soon as the dialog ends.
    if (m_view)
        m_view->assignObject(m_working);
    m_modified = true;
    accept();
}
