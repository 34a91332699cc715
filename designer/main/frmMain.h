#pragma once
// The designer main window: the frame of the document windows, with the
// menu bar, the standard and arrangement toolbars, the property bar, the
// colour palette, the object toolbox and the banner that takes the place of
// the design area while the company is not ready. One action per command
// serves the menu item, its toolbar button and the canvas pop-up menu; the
// refresh hub sets their states from one snapshot of the program's state.
// The company commands (Log Out and the Admin menu) run on the window as
// their company form.
#include "designer/main/modDesignerUIState.h"
#include "designer/surface/modDesignTools.h"
#include "visitor/company/infCompanyForm.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QToolBar;
class frmLayers;
class frmOUDoc;
class jMessage;
class jColorLabel;
class clsObject;
class jAngleBox;
class jDrawPattern;
class jDrawWidth;
class jFillPattern;
class jFontName;
class jFontSize;
class jSpinText;
class clsDocument;

class frmMain : public QMainWindow, public infCompanyForm {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The one designer main window of the program, or nullptr.
    static frmMain* instance();

    // True until the steps of the window's first activation for the
    // logged-in user (the design right's check among them) have run.
    bool isFirstActivationPending() const { return m_firstActivationPending; }

    // Makes the icon theme ready and reads the pictures kept between runs,
    // as the window does when it is made (once a run): work that needs no
    // font, done ahead of the window.
    static void readPictures();

    // Called as the window is made, once its menus and bars of pictures are
    // (work that needs no font) and before its first text is measured: the
    // program waits there for the font configuration its font thread reads.
    static void setBeforeFirstText(std::function<void()> wait);

    // Design files named on the command line, opened at load.
    static void setCommandLineDocuments(const QStringList& paths);
    static QStringList commandLineDocuments();

    // The action of a command (menu item name, or a toolbar or toolbox key).
    QAction* action(const QString& name) const;
    QToolBar* toolbar(const QString& name) const;
    // Every command name with an action, in creation order.
    QStringList actionNames() const { return m_order; }

    frmOUDoc* activeDocumentWindow() const;
    QList<frmOUDoc*> documentWindows() const;
    int32_t openDocumentWindowCount() const;

    // A new document window for a copy of the document; nullptr on failure.
    frmOUDoc* addDocumentWindow(const clsDocument& document, bool isNew);
    // The base name, " - " and one more than the highest number that open
    // windows of that name carry.
    QString numberedCaption(const QString& base) const;
    // Opens a design file (.kvq), or brings the window that shows it to the
    // front; a template (.kvr) opens as a new untitled design on its stock.
    // Any other kind is refused with a message.
    frmOUDoc* openFile(const QString& path);
    // The logged-in user may design (always, with no host to ask); else
    // the user is told, and the caller opens and makes no design. Every
    // command that opens or makes one asks when it runs.
    bool mayDesign();
    frmOUDoc* openTemplateFile(const QString& path);
    // The open dialog (several files at once, starting in the folder, none:
    // the working folder); the files that did not open are listed in one
    // message. True when one opened.
    bool openExistingDocument(const QString& folder, const QString& title);
    // Asks for designs in the sample designs folder and opens each as a new
    // untitled copy, so that saving never writes over a sample; true when
    // one opened.
    bool openSampleDocuments();
    // Save (type 0: asks for a name only for a new or read-only design) and
    // Save As (type 1: always asks; the design or a picture of it); false
    // when nothing was saved or exported.
    bool fileSaveRoutine(frmOUDoc* window, int32_t type);
    // Another document window than the given one (none: any) holds the
    // file; paths compared without regard to case.
    bool isFileOpenInOtherWindow(const QString& path, const frmOUDoc* window) const;
    // Closes every document window; false when the user cancelled a save
    // question (the command that asked stops there).
    bool closeAllDocumentWindows();

    // The refresh hub: every menu, button and the property bar from the
    // state of the active window (or of none).
    void refreshUIControls();
    DesignerUIState currentState() const;

    void refreshRecentFilesList();
    // The file progress bar at the end of the standard toolbar, shown only
    // while a design or template is opened or saved.
    QProgressBar* pbFile = nullptr;
    void setDesignSide(DesignSide side);
    void arrangeDocumentWindows(int16_t arrangement);
    void fitActiveWindowToScreen();
    void showMessageBanner(bool show);
    void hideDesignerUI();
    void writeValuesToUI();

    void showStandardToolbar(bool show);
    void showArrangementToolbar(bool show);
    void showPropertiesToolbar(bool show);
    void showToolbox(bool show);
    void showColorPalette(bool show);

    // The property bar.
    void setZoomValue(double percent);
    // The zoom box's value in percent; 0 when it holds no number.
    double readZoomValue() const;
    void updateObjectDimensions();
    // The labels behind x, y, w and h show the unit's abbreviation.
    void setCaptionForMeasuringUnit(int32_t unit);

    frmLayers* layersWindow() const;

    // The colour palette: each sets its swatch and the colour of the
    // selected objects that have it.
    void setPenColor(int32_t color);
    void setFillColor(int32_t color);
    // Sets a property on every selected object that has it, all of them one
    // recorded step; false when nothing changed (nothing selected, the
    // document's objects locked).
    bool setObjectProperty(int32_t property, const QVariant& value);

    // The canvas pop-up menu for the active window's selection: one object,
    // several objects or none. Its entries are the menu bar's own actions.
    QMenu* preparePopupMenu();

    // The company form: what the company commands ask of the window around
    // a change of company, user or settings.
    void hideUI() override;
    void reloadForm() override;
    // The designer keeps no company data of its own.
    bool saveData() override { return true; }
    // Without a company the document controls go off; with one the company
    // status check decides: the banner while the company is not ready for
    // this terminal and user, otherwise every control filled again.
    void reloadUI() override;
    void exitForm() override;
    jMessage* getMessageX() override;
    void showMessageUI(bool show) override;
    // Banner mode: the banner stands in place of the design area.
    bool isBannerShown() const;

    // The menu a right click on a bar opens: the items of View > Toolbars.
    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The actions, toolbars and toolbox (frmMainActions.cpp).
    void createActions();
    void createToolbars();
    void createPropertyBar();
    void applyStartState();
    void createToolbox();
    // An action seen only in menus gets its picture when a menu first shows
    // it.
    void givePicture(QAction* action);
    void givePictures(QMenu* menu);
    void connectCommands();
    void load();
    void firstActivation();
    void offerWelcomeHeldByBanner();
    void centreBanner();
    void runHost(const QString& command);
    // Log Out and Close Company close every document first; a cancelled
    // save question ends the command there.
    void runCompanyCommand(const std::function<void()>& command, bool closeDocumentsFirst);
    // The tool of every design window, shown on the toolbox.
    void setTool(int tool);
    // Presses the tool's toolbox button; a tool without one (the colour
    // picker) leaves every button released.
    void showTool(DesignTool tool);
    void spreadTool(DesignTool tool, frmOUDoc* chosenIn);
    // The save dialog until a name is accepted; empty when cancelled.
    QString askSavePath(frmOUDoc& window, int32_t type, const QString& currentPath);
    bool saveKVQFile(frmOUDoc& window, const QString& path);
    // The current layer is hidden: says so (nothing can be added) and true.
    bool refuseHiddenLayer(frmOUDoc& window);
    // The window's grid as the user's options give it.
    void applyGridOptions(frmOUDoc& window);
    void watch(frmOUDoc* window);
    void handFocusToDesign();
    void giveFocusToDesign();
    void applyDimension(QLineEdit* box, int which);
    void applyZoomBox();
    void toggleLayersWindow();
    void refreshLayersWindowVisibility(frmOUDoc* window);
    void exitProgram();
    void showBar(const char* menuItem, const char* bar, bool show);
    void createColorPalette();
    void createPropertyControls(QToolBar* bar);
    // Makes the property controls the first time a document window needs them.
    void ensurePropertyControls();
    void refreshPropertyControls();
    // The seven property controls, in the bar's order.
    QList<QWidget*> propertyControls() const;
    void applyColor(int32_t color, bool fill);
    QList<std::shared_ptr<clsObject>> selectedObjects() const;
    // Commands whose windows come from the layers above the designer.
    static const QStringList& hostedCommands();
    // A button's tip is set only where it is not the action's own text, so
    // that it follows the text into the chosen language.
    static void setTip(QAction* action, const QString& tip);

    QHash<QString, QAction*> m_actions;
    // The pictures not given yet: the icon theme's name and our own file
    // (used where the theme has none) of each action of the menus, which
    // live as long as the window.
    struct PendingPicture {
        QString theme;
        QString own;
    };
    QHash<QAction*, PendingPicture> m_pendingPictures;
    QStringList m_order;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QToolBar*> m_toolbars;
    QHash<QString, std::function<void()>> m_commands;
    QActionGroup* m_tools = nullptr;
    // Set while a tool chosen in one design window is given to the others.
    bool m_spreadingTool = false;
    // The toolbar's action that holds pbFile: it shows and hides the bar.
    QAction* m_fileProgress = nullptr;
    QMdiArea* m_mdi = nullptr;
    QStackedWidget* m_center = nullptr;
    QWidget* m_picMessage = nullptr;
    jMessage* m_banner = nullptr;
    QComboBox* m_zoom = nullptr;
    QComboBox* m_unit = nullptr;
    QLineEdit* m_left = nullptr;
    QLineEdit* m_top = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    // The unit abbreviations behind the four boxes.
    QLabel* m_unitLabels[4] = {};
    QPointer<frmLayers> m_layers;
    QMenu* m_popup = nullptr;
    QList<QAction*> m_windowList;
    jColorLabel* m_penColor = nullptr;
    jColorLabel* m_fillColor = nullptr;
    QWidget* m_propertyFrame = nullptr;
    jDrawPattern* m_drawPattern = nullptr;
    jDrawWidth* m_drawWidth = nullptr;
    jFillPattern* m_fillPattern = nullptr;
    jAngleBox* m_angle = nullptr;
    QWidget* m_angleFrame = nullptr;
    jSpinText* m_textAngle = nullptr;
    jFontName* m_fontName = nullptr;
    jFontSize* m_fontSize = nullptr;
    bool m_fillingProperties = false;
    bool m_textAngleTyped = false;
    QAction* m_popupLayers = nullptr;
    // The pop-up's own Zoom In and Zoom Out: their keys differ from the View
    // menu's, which the pop-up's Edit items hold in some languages.
    QAction* m_popupZoomIn = nullptr;
    QAction* m_popupZoomOut = nullptr;
    // The welcome screen was due at the first activation while the banner
    // stood: it is offered when the banner goes.
    bool m_welcomeAfterBanner = false;
    bool m_firstActivationPending = false;
    bool m_writing = false;
    bool m_closing = false;
};
