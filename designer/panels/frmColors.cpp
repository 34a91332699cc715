/*
 * Lets the user pick a colour from swatches, two linked pickers or the screen, and keeps it as a
 * number with red in the lowest byte. Every source ends in setNewColor, which stores the colour,
 * paints the new swatch and, on request, sets both pickers. The pickers report hue, saturation and
 * value instead, and that path leaves them alone. Favourites are read while the dialog is built
 * and written back only by Ok. A caller sets the starting colour, runs the dialog and checks the
 * exit status before it takes the result.
 */
#include "designer/panels/frmColors.h"

#include "graphics/modColor.h"
#include "graphics/modColorGraphics.h"
#include "platform/runtime/rtVariant.h"
#include "shell/help/modHelp.h"
#include "designer/panels/modPanelDefaults.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/controls/jColorBoxes.h"
#include "widgets/controls/clsCursorControl.h"
#include "widgets/controls/jColorPlane.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int32_t kHelpContextColors = 0;
constexpr int kCell = 17;

// Row by row from the top, as red, green, blue.
constexpr uint32_t kBasicColors[] = {
    0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF,
    0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF,
    0xC0C0C0, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
    0x808080, 0xC00000, 0xC04000, 0xC0C000, 0x00C000, 0x00C0C0, 0x0000C0, 0xC000C0,
    0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080,
    0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040,
};

// Swaps red and blue, since the table has red in the highest byte and the dialog keeps it in the
// lowest: orange 0xFF8000 becomes 0x0080FF.
int32_t fromRgbHex(uint32_t rgb)
{
    return static_cast<int32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

// Widgets get the dialog as parent and are deleted with it. The order matters near the end: the
// pickers and swatches must exist before the first colour is set, and the rings before the first
// cells are marked.
frmColors::frmColors(QWidget* parent) : QDialog(parent)
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("frmColors"));
    setWindowTitle(text(modWidgets::key::chooseColor));
    setProperty(modL10::kHelpContextProperty, kHelpContextColors);
    m_cursorControl = new clsCursorControl(this);
    // The owner goes back through the signal's pointer argument. This works because a connection
    // within one thread runs the lambda before the emit returns.
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, this, [this](QWidget** owner) { *owner = this; });

    auto* left = new QVBoxLayout;
    auto* basicHeading = new QLabel(text(basicColors), this);
    basicHeading->setObjectName(QStringLiteral("lblBasicColor"));
    left->addWidget(basicHeading);
    auto* basicGrid = new QGridLayout;
    basicGrid->setSpacing(3);
    for (size_t i = 0; i < std::size(kBasicColors); ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("lblBasicColors%1").arg(i));
        cell->setFixedSize(kCell, kCell);
        cell->setFrameStyle(QFrame::Box | QFrame::Sunken);
        // Kept on the cell so that eventFilter can read the colour back when the cell is clicked.
        cell->setProperty("color", fromRgbHex(kBasicColors[i]));
        showSwatch(cell, fromRgbHex(kBasicColors[i]));
        cell->installEventFilter(this);
        // Eight cells to a row, so the 48 colours fill six rows: index 10 lands in row 1, column
        // 2, both counted from 0.
        basicGrid->addWidget(cell, static_cast<int>(i / 8), static_cast<int>(i % 8));
        lblBasicColors.push_back(cell);
    }
    left->addLayout(basicGrid);

    auto* favoriteHeading = new QHBoxLayout;
    auto* favoriteLabel = new QLabel(text(favoriteColors), this);
    favoriteLabel->setObjectName(QStringLiteral("lblFavoriteColor"));
    cmdCustomColors = new QPushButton(text(addFavorite), this);
    cmdCustomColors->setObjectName(QStringLiteral("cmdCustomColors"));
    favoriteHeading->addWidget(favoriteLabel, 1);
    favoriteHeading->addWidget(cmdCustomColors);
    left->addLayout(favoriteHeading);
    auto* favoriteGrid = new QGridLayout;
    favoriteGrid->setSpacing(3);
    // White is what the cells show when there are no drawing options to load from.
    m_favorites.fill(0xFFFFFF);
    for (int32_t i = 0; i < kFavoriteCount; ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("lblCustomColors%1").arg(i));
        cell->setFixedSize(kCell, kCell);
        cell->setFrameStyle(QFrame::Box | QFrame::Sunken);
        cell->installEventFilter(this);
        favoriteGrid->addWidget(cell, i / 8, i % 8);
        lblCustomColors.push_back(cell);
    }
    left->addLayout(favoriteGrid);

    auto* swatches = new QGridLayout;
    auto* pickerLabel = new QLabel(text(colorPicker), this);
    pickerLabel->setObjectName(QStringLiteral("lblColorPicker"));
    cmdColorPicker = new QPushButton(this);
    cmdColorPicker->setObjectName(QStringLiteral("cmdColorPicker"));
    cmdColorPicker->setIcon(QIcon::fromTheme(QStringLiteral("color-picker"), QIcon::fromTheme(QStringLiteral("edit-find"))));
    cmdColorPicker->setToolTip(text(colorPickerTooltip));
    auto* oldLabel = new QLabel(text(oldColor), this);
    oldLabel->setObjectName(QStringLiteral("lblOldColorCap"));
    lblOldColor = new QLabel(this);
    lblOldColor->setObjectName(QStringLiteral("lblOldColor"));
    auto* newLabel = new QLabel(text(newColor), this);
    newLabel->setObjectName(QStringLiteral("lblNewColorCap"));
    lblNewColor = new QLabel(this);
    lblNewColor->setObjectName(QStringLiteral("lblNewColor"));
    for (QLabel* swatch : {lblOldColor, lblNewColor}) {
        swatch->setMinimumSize(60, 24);
        swatch->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
    // Of the two swatches only the old one reacts to a click, which brings the old colour back.
    lblOldColor->installEventFilter(this);
    swatches->addWidget(pickerLabel, 0, 0);
    swatches->addWidget(cmdColorPicker, 0, 1);
    swatches->addWidget(oldLabel, 1, 0);
    swatches->addWidget(lblOldColor, 1, 1);
    swatches->addWidget(newLabel, 2, 0);
    swatches->addWidget(lblNewColor, 2, 1);
    left->addLayout(swatches);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    jColorPlane1 = new jColorPlane(this);
    jColorPlane1->setObjectName(QStringLiteral("jColorPlane1"));
    jColorBoxes1 = new jColorBoxes(this);
    jColorBoxes1->setObjectName(QStringLiteral("jColorBoxes1"));
    right->addWidget(jColorPlane1, 1);
    right->addWidget(jColorBoxes1);

    // Fills the three button pointers, so it has to run before the connections below use them.
    QHBoxLayout* buttons =
        clsDialogButtons(this).translateCaptions().windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmColors::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmColors::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modHelp::showHelpTopic(kHelpContextColors); });
    connect(cmdCustomColors, &QPushButton::clicked, this, &frmColors::cmdCustomColors_Click);
    connect(cmdColorPicker, &QPushButton::clicked, this, &frmColors::cmdColorPicker_Click);
    // Each picker passes its values straight to the other. Going through red, green and blue would
    // lose the hue of a grey and make the pickers jump while the user drags.
    connect(jColorBoxes1, &jColorBoxes::colorChanged, this, [this](double h, double s, double v) {
        jColorPlane1->setColor(h, s, v);
        setNewColorFromHSV(h, s, v);
    });
    connect(jColorPlane1, &jColorPlane::colorChanged, this, [this](double h, double s, double v) {
        jColorBoxes1->setColor(h, s, v);
        setNewColorFromHSV(h, s, v);
    });

    // Gives both pickers and both swatches one common colour until setColorInRGBLong is called.
    // The new colour is set first because the old one is copied from it.
    jColorBoxes1->setColor(120, 0.5, 0.8);
    jColorPlane1->setColor(120, 0.5, 0.8);
    setNewColorFromHSV(120, 0.5, 0.8);
    m_oldColor = m_newColor;
    showSwatch(lblOldColor, m_oldColor);
    loadFavorites();
    // The rings lie under the cells and show in the gaps round them.
    for (QFrame** ring : {&shpRectangle, &shpRect}) {
        *ring = new QFrame(this);
        (*ring)->setFrameStyle(QFrame::Box | QFrame::Plain);
        (*ring)->setLineWidth(2);
        (*ring)->lower();
    }
    shpRectangle->setObjectName(QStringLiteral("shpRectangle"));
    shpRect->setObjectName(QStringLiteral("shpRect"));
    // The first marks are the last basic cell, index 47, and the favourite cell that the first Add
    // fills.
    markBasic(lblBasicColors.size() - 1);
    markFavorite(0);
}

// Takes the bytes from the lowest up as red, green and blue: 0x0080FF is painted as
// rgb(255,128,0).
void frmColors::showSwatch(QLabel* swatch, int32_t color)
{
    swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3)")
                              .arg(color & 0xFF)
                              .arg((color >> 8) & 0xFF)
                              .arg((color >> 16) & 0xFF));
}

void frmColors::setColorInRGBLong(int32_t color)
{
    // A system colour starts as its current colour; a value that names no
    // colour starts as black. Old and new show the same colour.
    color = static_cast<int32_t>(modColor::translateOleColor(static_cast<uint32_t>(color), 0) & 0xFFFFFF);
    // Apart from the constructor, this is the only place that sets the old colour, so it stays put
    // while the user tries others.
    m_oldColor = color;
    showSwatch(lblOldColor, color);
    setNewColor(color, true);
}

// Pass false for updatePickers when the pickers themselves are the source, as they already show
// the colour.
void frmColors::setNewColor(int32_t color, bool updatePickers)
{
    // The mask drops the top byte, so the stored colour stays within 0 to 0xFFFFFF and can be
    // compared directly in cmdOK_Click.
    m_newColor = color & 0xFFFFFF;
    showSwatch(lblNewColor, m_newColor);
    if (!updatePickers)
        return;
    double r = 0, g = 0, b = 0, h = 0, s = 0, v = 0;
    modColorGraphics::getColorFractions(m_newColor, r, g, b);
    modColorGraphics::convertRGBToHSV(r, g, b, h, s, v);
    jColorBoxes1->setColor(h, s, v);
    jColorPlane1->setColor(h, s, v);
}

void frmColors::setNewColorFromHSV(double hue, double saturation, double value)
{
    double r = 0, g = 0, b = 0;
    modColorGraphics::convertHSVToRGB(hue, saturation, value, r, g, b);
    // A fraction of 0.5 gives 127.5 and rounds to the even 128. Fractions must lie between 0 and
    // 1, because a result above 255 would spill into the next colour's byte.
    const auto byte = [](double f) { return static_cast<int32_t>(rt::roundHalfEven(f * 255)); };
    setNewColor(byte(r) | (byte(g) << 8) | (byte(b) << 16), false);
}

// Also changes state: after the last cell is filled the stored index is 16, one past the end, and
// this call sets it back to 0.
int32_t frmColors::getFavoriteIndex()
{
    if (m_favoriteIndex > kFavoriteCount - 1)
        m_favoriteIndex = 0;
    return m_favoriteIndex;
}

// The index must be from 0 to 15, because placeRings uses it on the cell list without a check.
void frmColors::markFavorite(int32_t index)
{
    m_favoriteMarked = index;
    placeRings();
}

void frmColors::markBasic(size_t index)
{
    m_basicMarked = index;
    placeRings();
}

void frmColors::placeRings()
{
    // The cells' event filters are installed before the rings are created, so a move event may
    // arrive while the constructor is still running.
    if (!shpRectangle || !shpRect)
        return;
    constexpr int kRing = 3;
    // Three pixels on each side make a 17-pixel cell's ring 23 wide, which just fills the grid
    // spacing of 3.
    shpRectangle->setGeometry(lblBasicColors[m_basicMarked]->geometry().adjusted(-kRing, -kRing, kRing, kRing));
    shpRect->setGeometry(
        lblCustomColors[static_cast<size_t>(m_favoriteMarked)]->geometry().adjusted(-kRing, -kRing, kRing, kRing));
}

void frmColors::loadFavorites()
{
    // Without drawing options the array keeps its white fill, and the cells below are painted from
    // it all the same.
    if (const auto options = modPanelDefaults::drawingOptions()) {
        for (int32_t i = 0; i < kFavoriteCount; ++i)
            m_favorites[static_cast<size_t>(i)] = options->getCustomColor(i);
    }
    for (int32_t i = 0; i < kFavoriteCount; ++i)
        showSwatch(lblCustomColors[static_cast<size_t>(i)], m_favorites[static_cast<size_t>(i)]);
}

// Only Ok calls this, so favourites added before a Cancel are dropped. Without drawing options
// they last no longer than the dialog.
void frmColors::saveFavorites()
{
    if (const auto options = modPanelDefaults::drawingOptions()) {
        for (int32_t i = 0; i < kFavoriteCount; ++i)
            options->setCustomColor(i, m_favorites[static_cast<size_t>(i)]);
    }
}

void frmColors::cmdCustomColors_Click()
{
    const int32_t index = getFavoriteIndex();
    m_favorites[static_cast<size_t>(index)] = m_newColor;
    showSwatch(lblCustomColors[static_cast<size_t>(index)], m_newColor);
    // Moves on to the next cell, so repeated Adds fill the row in turn. After cell 15 the index
    // becomes 16, and getFavoriteIndex wraps it to 0 before the ring moves.
    m_favoriteIndex = index + 1;
    markFavorite(getFavoriteIndex());
}

void frmColors::cmdOK_Click()
{
    // A result equal to the chosen colour means that it isn't reserved and can be returned as it
    // is.
    const auto chosen = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_newColor)));
    if (chosen != m_newColor) {
        // This display shows the chosen colour as transparent: say so and
        // take the nearest colour that stays visible.
        modCatalogue::show(modPanels::key::reservedColorNote, mb::OKOnly | mb::Information,
                           modWidgets::key::chooseColor);
        // Has to come before the dialog closes, because getColorInRGBLong returns whatever
        // setNewColor stored last.
        setNewColor(chosen, true);
    }
    m_exitStatus = true;
    saveFavorites();
    stopColorPicker();
    accept();
}

void frmColors::cmdCancel_Click()
{
    // The new colour isn't set back on Cancel, so callers must look at the exit status before they
    // use it.
    m_exitStatus = false;
    stopColorPicker();
    reject();
}

void frmColors::cmdColorPicker_Click()
{
    // From here until stopColorPicker, a press means a point on the screen: eventFilter stops
    // handling clicks on cells, and mousePressEvent reads the pixel.
    m_picking = true;
    m_cursorControl->captureCursorEvents();
    m_cursorControl->showNewCursor(clsCursorControl::kCustomPointer, QStringLiteral("COLORPICKER"));
}

void frmColors::stopColorPicker()
{
    // Lets Ok and Cancel call this whether or not a pick is running; the cursor is restored only
    // if it was taken.
    if (!m_picking)
        return;
    m_picking = false;
    m_cursorControl->restoreToNormal();
}

void frmColors::pickScreenColor(QPoint globalPosition)
{
    // Ends the pick before anything can fail, so the normal pointer comes back even when no screen
    // or pixel is found. In those cases the colour stays as it was.
    stopColorPicker();
    QScreen* screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        return;
    // The grab counts from the screen's own corner: on a screen that starts at x 1920, the global
    // x 2000 becomes 80.
    const QImage pixel = screen->grabWindow(0, globalPosition.x() - screen->geometry().x(),
                                            globalPosition.y() - screen->geometry().y(), 1, 1)
                             .toImage();
    if (pixel.isNull() || pixel.width() < 1)
        return;
    const QRgb rgb = pixel.pixel(0, 0);
    // QRgb has red in its high colour byte, so the three parts are packed again with red lowest.
    setNewColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16), true);
}

void frmColors::mousePressEvent(QMouseEvent* event)
{
    if (m_picking) {
        pickScreenColor(event->globalPosition().toPoint());
        return;
    }
    QDialog::mousePressEvent(event);
}

bool frmColors::eventFilter(QObject* watched, QEvent* event)
{
    // The layout moves the cells after the constructor has placed the rings, and again on a
    // resize. Following each cell's move keeps the rings round their cells.
    if (event->type() == QEvent::Move)
        placeRings();
    // During a pick, presses on cells are passed on, so that the pixel under the pointer is read
    // instead of the cell being selected.
    if (event->type() != QEvent::MouseButtonPress || m_picking)
        return QDialog::eventFilter(watched, event);
    if (watched == lblOldColor) {
        setNewColor(m_oldColor, true);
        return true;
    }
    for (size_t i = 0; i < lblBasicColors.size(); ++i) {
        if (watched == lblBasicColors[i]) {
            markBasic(i);
            setNewColor(lblBasicColors[i]->property("color").toInt(), true);
            return true;
        }
    }
    for (size_t i = 0; i < lblCustomColors.size(); ++i) {
        if (watched == lblCustomColors[i]) {
            // A clicked favourite also becomes the target of the next Add: click cell 5, pick
            // another colour, and Add overwrites cell 5.
            m_favoriteIndex = static_cast<int32_t>(i);
            markFavorite(m_favoriteIndex);
            setNewColor(m_favorites[i], true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
