#pragma once
// Choose Color: the one place where the user picks a colour. The colour
// boxes, the colour plane, 48 basic colours, 16 favourite colours and a
// screen colour picker stay in step; "Old Color:" keeps the colour the
// dialog was opened with. Ok stores the favourites in the user's drawing
// options. A colour this display reserves for transparent areas is never
// returned: the nearest different colour is taken, with a note.
#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class clsCursorControl;
class jColorBoxes;
class jColorPlane;

class frmColors : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t kFavoriteCount = 16;

    explicit frmColors(QWidget* parent = nullptr);

    bool getExitStatus() const { return m_exitStatus; }
    int32_t getColorInRGBLong() const { return m_newColor; }
    void setColorInRGBLong(int32_t color);
    int32_t getFavoriteColor(int32_t index) const { return m_favorites[static_cast<size_t>(index)]; }
    int32_t getFavoriteIndex();
    // The colour under a point of the screen, as the picker reads it.
    void pickScreenColor(QPoint globalPosition);

    std::vector<QLabel*> lblBasicColors;
    std::vector<QLabel*> lblCustomColors;
    QPushButton* cmdCustomColors = nullptr;
    QPushButton* cmdColorPicker = nullptr;
    QLabel* lblOldColor = nullptr;
    QLabel* lblNewColor = nullptr;
    jColorBoxes* jColorBoxes1 = nullptr;
    jColorPlane* jColorPlane1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    // The rings round the last basic colour clicked and round the favourite
    // cell the next Add fills.
    QFrame* shpRectangle = nullptr;
    QFrame* shpRect = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdCustomColors_Click();
    void cmdColorPicker_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setNewColor(int32_t color, bool updatePickers);
    void setNewColorFromHSV(double hue, double saturation, double value);
    void showSwatch(QLabel* swatch, int32_t color);
    void markFavorite(int32_t index);
    void markBasic(size_t index);
    // Each ring stands round its cell, wherever the layout put the cell.
    void placeRings();
    void loadFavorites();
    void saveFavorites();
    void stopColorPicker();

    int32_t m_newColor = 0;
    int32_t m_oldColor = 0;
    int32_t m_favoriteIndex = 0;
    int32_t m_favoriteMarked = 0;
    size_t m_basicMarked = 0;
    bool m_exitStatus = false;
    bool m_picking = false;
    // Holds the mouse and the picker's pointer while the user picks a
    // colour from the screen.
    clsCursorControl* m_cursorControl = nullptr;
    std::array<int32_t, kFavoriteCount> m_favorites{};
};
