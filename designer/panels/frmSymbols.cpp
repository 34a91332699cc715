/*
 * Builds a dialog with two 16 by 16 grids, one for the characters of a font and one for the user's
 * favourites, each on its own tab with a preview. The constructor creates and connects the
 * widgets, then fills both grids; a change of font refills the first. Insert copies the current
 * cell's font and character into the result members and accepts, and the owner reads them through
 * the getters. Close empties the result and rejects. The two favourites buttons change the
 * logged-in user's list and then redraw its grid from that list.
 */
#include "designer/panels/frmSymbols.h"

#include "core/collections/clsEventLock.h"
#include "designer/panels/clsFavoriteSymbols.h"
#include "platform/runtime/rtCodePage.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modTextInputKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/controls/jFontName.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One number serves both the dialog's help property and the Help button, so the two cannot come to
// name different topics.
constexpr int32_t kHelpContextSymbols = 68;

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// Both grids are built here so that they have the same shape, because a cell's row and column are
// turned into a character code or a favourite's position by the same arithmetic.
QTableWidget* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableWidget(frmSymbols::kGridSize, frmSymbols::kGridSize, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(26);
    grid->verticalHeader()->setDefaultSectionSize(26);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move between the symbols; Tab goes on to the next control
    // (it went round the grid's cells for ever).
    grid->setTabKeyNavigation(false);
    // Room for 16 sections of 26 pixels and 4 more, 420 in each direction. The 26 must match the
    // section size set above, or the grid would no longer fit its cells.
    grid->setMinimumSize(26 * frmSymbols::kGridSize + 4, 26 * frmSymbols::kGridSize + 4);
    grid->setMouseTracking(true);
    return grid;
}

QLabel* makePreview(QWidget* parent, const char* name)
{
    auto* preview = new QLabel(parent);
    preview->setObjectName(QString::fromLatin1(name));
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(64, 64);
    preview->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return preview;
}

} // namespace

frmSymbols::frmSymbols(QWidget* parent) : QDialog(parent), m_queue(std::make_shared<clsEventQueue>())
{
    using namespace modPanels::key;
    // Held until the constructor returns. The fontNameChanged handler below tests this queue, so
    // setting the start font does not refill the grid; the explicit fillSymbolGrid call does it
    // once, with the character to select.
    clsEventLock lock(m_queue);
    setObjectName(QStringLiteral("frmSymbols"));
    setWindowTitle(text(insertSymbolTitle));
    setProperty(modL10::kHelpContextProperty, kHelpContextSymbols);

    sstSymbols = new QTabWidget(this);
    sstSymbols->setObjectName(QStringLiteral("sstSymbols"));
    // Created without a parent: addTab hands the page to the tab widget, which owns it from then
    // on.
    auto* symbolsPage = new QWidget;
    symbolsPage->setObjectName(QStringLiteral("fraTabs0"));
    jFontName1 = new jFontName(symbolsPage);
    jFontName1->setObjectName(QStringLiteral("jFontName1"));
    jFontName1->cboFontName->setToolTip(text(symbolFontTooltip));
    msgSymbols = makeGrid(symbolsPage, "msgSymbols");
    modL10::setDoNotTranslate(msgSymbols);
    lblSymbolPreview = makePreview(symbolsPage, "lblSymbolPreview");
    modL10::setDoNotTranslate(lblSymbolPreview);
    cmdAddToFavorites = new QPushButton(text(addToFavorites), symbolsPage);
    cmdAddToFavorites->setObjectName(QStringLiteral("cmdAddToFavorites"));
    auto* symbolsSide = new QVBoxLayout;
    symbolsSide->addWidget(lblSymbolPreview);
    symbolsSide->addWidget(cmdAddToFavorites);
    symbolsSide->addStretch(1);
    auto* symbolsBody = new QHBoxLayout;
    symbolsBody->addWidget(msgSymbols);
    symbolsBody->addLayout(symbolsSide);
    auto* symbolsLayout = new QVBoxLayout(symbolsPage);
    symbolsLayout->addWidget(jFontName1);
    symbolsLayout->addLayout(symbolsBody);
    sstSymbols->addTab(symbolsPage, text(symbolsTab));

    auto* favoritesPage = new QWidget;
    favoritesPage->setObjectName(QStringLiteral("fraTabs1"));
    msgFavorites = makeGrid(favoritesPage, "msgFavorites");
    modL10::setDoNotTranslate(msgFavorites);
    lblFavoritePreview = makePreview(favoritesPage, "lblFavoritePreview");
    lblFavoritePreview->setToolTip(text(symbolPreviewTooltip));
    cmdRemoveFromFavorites = new QPushButton(text(removeFavorite), favoritesPage);
    cmdRemoveFromFavorites->setObjectName(QStringLiteral("cmdRemoveFromFavorites"));
    auto* favoritesSide = new QVBoxLayout;
    favoritesSide->addWidget(lblFavoritePreview);
    favoritesSide->addWidget(cmdRemoveFromFavorites);
    favoritesSide->addStretch(1);
    auto* favoritesLayout = new QHBoxLayout(favoritesPage);
    favoritesLayout->addWidget(msgFavorites);
    favoritesLayout->addLayout(favoritesSide);
    sstSymbols->addTab(favoritesPage, text(favoritesTab));

    cmdInsert = new QPushButton(text(modTextInput::key::insert), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdInsert->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.translateCaptions().windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();
    // Index 1 places Insert directly after the first item of the row that the helper built.
    buttons->insertWidget(1, cmdInsert);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstSymbols, 1);
    layout->addLayout(buttons);

    connect(cmdInsert, &QPushButton::clicked, this, &frmSymbols::cmdInsert_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSymbols::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modHelp::showHelpTopic(kHelpContextSymbols); });
    connect(cmdAddToFavorites, &QPushButton::clicked, this, &frmSymbols::cmdAddToFavorites_Click);
    connect(cmdRemoveFromFavorites, &QPushButton::clicked, this, &frmSymbols::cmdRemoveFromFavorites_Click);
    // Keeps the preview in step when the user moves through the cells. The fill methods block this
    // signal and so call showPreview themselves.
    connect(msgSymbols, &QTableWidget::currentCellChanged, this,
            [this] { showPreview(msgSymbols, lblSymbolPreview); });
    connect(msgFavorites, &QTableWidget::currentCellChanged, this,
            [this] { showPreview(msgFavorites, lblFavoritePreview); });
    // A double click acts as Insert. The slot takes no row or column; it reads the current cell,
    // which the first click has already set.
    connect(msgSymbols, &QTableWidget::cellDoubleClicked, this, &frmSymbols::cmdInsert_Click);
    connect(msgFavorites, &QTableWidget::cellDoubleClicked, this, &frmSymbols::cmdInsert_Click);
    // A font chosen by the user refills the grid. The empty second argument asks for no particular
    // character, so the current cell stays and shows the same code in the new font.
    connect(jFontName1, &jFontName::fontNameChanged, this, [this](const QString& name) {
        if (!m_queue->areEventsLocked())
            fillSymbolGrid(name, QString());
    });

    // The symbol remembered from the last insertion decides both font and cell. Without one, the
    // default font is used and no character is searched for.
    const auto start = modDefaults::getDefaultFontSymbol();
    const QString fontName = start ? start->getFontName() : modDefaults::getDefaultFontName();
    jFontName1->setFontName(fontName);
    // 32 / 16 gives row 2, column 0, the space. It has to be set before the fill, which keeps this
    // cell when it finds no match. The grid has no items yet, so showPreview is called with a null
    // item here and shows an empty text.
    msgSymbols->setCurrentCell(kFirstPrintable / kGridSize, 0);
    fillSymbolGrid(fontName, start ? start->getFontChar() : QString());
    fillFavoritesGrid();
    msgSymbols->setFocus();
}

frmSymbols::~frmSymbols() = default;

// Asked for anew at each use instead of being kept in a member. The result can be null, and each
// caller checks for that.
std::shared_ptr<clsFavoriteSymbols> frmSymbols::favorites() const
{
    return clsFavoriteSymbols::ofLoggedInUser();
}

// Replaces all 256 items for the given font. A non-empty select moves the current cell to the
// character with that text; otherwise the cell stays where it was.
void frmSymbols::fillSymbolGrid(const QString& fontName, const QString& select)
{
    // Without the block, setCurrentCell would run the preview handler in addition to the call at
    // the end.
    const QSignalBlocker block(msgSymbols);
    // Qt reports -1 when there is no current cell. The lower bounds turn that into row 2, column 0
    // and also keep the start out of rows 0 and 1, which hold the control codes.
    int row = std::max(msgSymbols->currentRow(), kFirstPrintable / kGridSize);
    int column = std::max(msgSymbols->currentColumn(), 0);
    QFont font(fontName, 12);
    msgSymbols->setFont(font);
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            // Row 4, column 1 gives 4 * 16 + 1 = 65, the letter A.
            const int code = r * kGridSize + c;
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (code < kFirstPrintable) {
                // Control characters have no glyph and would corrupt the text.
                item->setFlags(Qt::NoItemFlags);
            } else {
                // Codes are Windows-1252 bytes, while the cell holds Unicode: code 128 in row 8,
                // column 0 becomes the euro sign, U+20AC. The comparison with select is therefore
                // made on the converted text.
                item->setText(QString(rt::cp1252::toUnicode(static_cast<unsigned char>(code))));
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (!select.isEmpty() && item->text() == select) {
                    row = r;
                    column = c;
                }
            }
            // The table takes ownership and deletes the item it held at this cell, so repeated
            // fills do not pile up items.
            msgSymbols->setItem(r, c, item);
        }
    }
    msgSymbols->setCurrentCell(row, column);
    showPreview(msgSymbols, lblSymbolPreview);
}

void frmSymbols::fillFavoritesGrid()
{
    const QSignalBlocker block(msgFavorites);
    const auto list = favorites();
    const int row = std::max(msgFavorites->currentRow(), 0);
    const int column = std::max(msgFavorites->currentColumn(), 0);
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            // Favourites are counted from 1: the first cell is 1, the last 15 * 16 + 15 + 1 = 256.
            // The Remove button uses the same formula, so both must change together.
            const int32_t position = r * kGridSize + c + 1;
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Without a list, or at a free position, the cell still gets a new empty item, which
            // wipes a favourite shown there before.
            if (const auto symbol = list ? list->getSymbol(position) : nullptr) {
                // Each favourite carries its own font, so it is set on the item and not on the
                // grid. Insert later takes the font name from there.
                item->setFont(QFont(symbol->getFontName(), 12));
                item->setText(symbol->getFontChar());
            }
            msgFavorites->setItem(r, c, item);
        }
    }
    msgFavorites->setCurrentCell(row, column);
    showPreview(msgFavorites, lblFavoritePreview);
}

void frmSymbols::showPreview(QTableWidget* grid, QLabel* preview)
{
    const QTableWidgetItem* item = grid->currentItem();
    QFont font = item ? item->font() : grid->font();
    // Symbol cells have no font of their own; fillSymbolGrid sets it on the grid. The item's font
    // would be Qt's default and show the wrong glyph.
    if (grid == msgSymbols)
        font = grid->font();
    font.setPointSize(18);
    preview->setFont(font);
    preview->setText(item ? item->text() : QString());
}

void frmSymbols::cmdInsert_Click()
{
    QString fontName;
    QString character;
    const bool fromSymbols = sstSymbols->currentIndex() == 0;
    if (fromSymbols) {
        fontName = jFontName1->getFontName();
        if (const QTableWidgetItem* item = msgSymbols->currentItem())
            character = item->text();
    } else if (const QTableWidgetItem* item = msgFavorites->currentItem()) {
        fontName = item->font().family();
        character = item->text();
    }
    // An empty cell (a control character, a free favourite) inserts nothing.
    if (character.isEmpty() || character.at(0).unicode() < kFirstPrintable)
        return;
    // Reached only with a printable character. Up to here the result members are unchanged and the
    // dialog stays open.
    m_exitStatus = true;
    m_selectedFont = fontName;
    m_selectedChar = character;
    // Only a pick from the symbol grid becomes the remembered symbol; inserting a favourite leaves
    // the earlier one. Without a user nothing is remembered, but the insertion still goes through.
    if (fromSymbols) {
        if (const auto user = modApp::getPrdUser()) {
            clsFontSymbol last;
            last.setFontName(fontName);
            last.setFontChar(character);
            user->setFontSymbol(&last);
        }
    }
    accept();
}

void frmSymbols::cmdClose_Click()
{
    m_exitStatus = false;
    m_selectedFont.clear();
    m_selectedChar.clear();
    reject();
}

// Does nothing without a list or when the current cell is empty. The list decides where the new
// symbol goes, so the whole grid is read back from it.
void frmSymbols::cmdAddToFavorites_Click()
{
    const auto list = favorites();
    const QTableWidgetItem* item = msgSymbols->currentItem();
    if (!list || !item || item->text().isEmpty())
        return;
    auto symbol = std::make_shared<clsFontSymbol>();
    symbol->setFontName(jFontName1->getFontName());
    symbol->setFontChar(item->text());
    list->addToFavorites(symbol);
    fillFavoritesGrid();
}

void frmSymbols::cmdRemoveFromFavorites_Click()
{
    const auto list = favorites();
    if (!list)
        return;
    // Row 1, column 2 gives position 19. The fill has already set a current cell, so the -1 of an
    // unset one does not enter the sum.
    list->removeFromFavorites(msgFavorites->currentRow() * kGridSize + msgFavorites->currentColumn() + 1);
    fillFavoritesGrid();
}
