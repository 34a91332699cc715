#pragma once
// Insert Symbol: one character of any installed font, picked from a 16 by
// 16 grid of the 256 character codes or from the user's favourite symbols.
// The control characters 0 to 31 are shown empty and cannot be chosen.
// The last symbol inserted from the grid and the favourites live in the
// user's preference record.
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class clsFavoriteSymbols;
class clsEventQueue;
class jFontName;

class frmSymbols : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGridSize = 16;
    static constexpr int kFirstPrintable = 32;

    explicit frmSymbols(QWidget* parent = nullptr);
    ~frmSymbols() override;

    bool getExitStatus() const { return m_exitStatus; }
    QString getSelectedFont() const { return m_selectedFont; }
    QString getSelectedChar() const { return m_selectedChar; }

    QTabWidget* sstSymbols = nullptr;
    jFontName* jFontName1 = nullptr;
    QTableWidget* msgSymbols = nullptr;
    QLabel* lblSymbolPreview = nullptr;
    QPushButton* cmdAddToFavorites = nullptr;
    QTableWidget* msgFavorites = nullptr;
    QLabel* lblFavoritePreview = nullptr;
    QPushButton* cmdRemoveFromFavorites = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdInsert_Click();
    void cmdClose_Click();
    void cmdAddToFavorites_Click();
    void cmdRemoveFromFavorites_Click();

private:
    void fillSymbolGrid(const QString& fontName, const QString& select);
    void fillFavoritesGrid();
    void showPreview(QTableWidget* grid, QLabel* preview);
    std::shared_ptr<clsFavoriteSymbols> favorites() const;

    QString m_selectedFont;
    QString m_selectedChar;
    bool m_exitStatus = false;
    std::shared_ptr<clsEventQueue> m_queue;
};
