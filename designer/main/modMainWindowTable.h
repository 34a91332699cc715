/*
 * Describes the window's commands as constant data whose links are names, not pointers or indexes.
 * kMenus is the root: each non-empty action of the two toolbar tables, each action of kOwnPictures
 * and each entry of kMenuPictures is the name of a kMenus row. kToolbox stands apart, with keys of
 * its own and a tool number instead of a command. The compiler checks none of these links, so a
 * renamed row must be changed in all the tables and wherever an action is looked up by that name.
 */
#pragma once
// The designer main window's menus, toolbars and toolbox as tables. One
// QAction is made per row of the menu table (a separator row makes a named
// separator); the toolbars reuse the action of the same command, so a menu
// item, its toolbar button and the pop-up menu always show the same state.

namespace modMainWindowTable {

// The kind is stated in the row, so a reader of the table need not infer it from the caption "-"
// or from whether other rows name this one as their parent.
enum class Entry { Item, Separator, Submenu };

// One line of a menu. The tree is flat: a row hangs under the Submenu row whose name equals its
// parent, so EditBF sits in mnuOrder, which sits in mnuArrange, which sits in mnuEdit, whose own
// parent is "". The strings are literals and live as long as the program, so a row may be kept by
// pointer or reference.
struct MenuRow {
    // Must equal the name of a Submenu row exactly, case included. In kMenus that row always
    // stands above its children, so one pass from top to bottom can make each submenu before
    // anything is put into it.
    const char* parent; // "" for the menu bar
    // Unique over the whole of kMenus, separators included, because actions are looked up by this
    // name alone, without the parent. With a second row of the same name, an index by name could
    // reach just one of the two actions. Separators have names so that they can be hidden along
    // with the commands around them.
    const char* name;   // the action's (or submenu's) object name
    // UTF-16 text, the encoding QString uses. The letter after "&" is the access key, and within
    // one menu no two captions share it: in mnuFile, Save takes S, so Save As takes A. Give a new
    // row a letter that is still free in its menu. Separator rows hold "-".
    const char16_t* caption;
    // No shortcut occurs twice in kMenus. Keep it so: when two enabled actions share a key in the
    // same window, Qt reports the key as ambiguous and triggers neither. Submenu and separator
    // rows leave it empty.
    const char* shortcut; // QKeySequence's portable (English) text, "" for none
    // An empty name does not mean that the command has no picture: EditBF is empty here and has
    // its picture in kOwnPictures. ObjectsText and ObjectsImage have both, so for them it matters
    // which table is asked first.
    const char* icon;     // freedesktop icon name, "" for none
    Entry entry;
    // Last and with a default, so that just the rows for on/off commands spell it out, such as
    // EditLockObjects or mnuGrid. A QAction shows a check mark and toggles only when it is
    // checkable, so a new command with an on/off state needs true here.
    bool checkable = false;
};

// Rows of one parent are listed in menu order, though not always next to each other: the rows of
// mnuOrder come between mnuArrange and ObjectsAlign, which are both parts of the same branch. The
// array has no stated length, so a new row needs no count changed. The three mnuFilesRecent rows
// carry placeholder captions, "<FILE1>" to "<FILE3>", not file names.
inline constexpr MenuRow kMenus[] = {
    {"", "mnuFile", u"&File", "", "", Entry::Submenu},
    {"mnuFile", "FileNew", u"&New...", "Ctrl+N", "document-new", Entry::Item},
    {"mnuFile", "FileOpen", u"&Open...", "Ctrl+O", "document-open", Entry::Item},
    {"mnuFile", "FileOpenSample", u"Open Sa&mple...", "", "", Entry::Item},
    {"mnuFile", "mnuFileRecent", u"Open Recen&t", "", "document-open-recent", Entry::Submenu},
    {"mnuFileRecent", "mnuFilesRecent0", u"<FILE1>", "", "", Entry::Item},
    {"mnuFileRecent", "mnuFilesRecent1", u"<FILE2>", "", "", Entry::Item},
    {"mnuFileRecent", "mnuFilesRecent2", u"<FILE3>", "", "", Entry::Item},
    {"mnuFile", "FileClose", u"&Close", "Ctrl+W", "window-close", Entry::Item},
    {"mnuFile", "mnuFileSepSave", u"-", "", "", Entry::Separator},
    {"mnuFile", "FileSave", u"&Save", "Ctrl+S", "document-save", Entry::Item},
    {"mnuFile", "FileSaveAs", u"Save &As...", "", "document-save-as", Entry::Item},
    {"mnuFile", "mnuFileSepDBSetup", u"-", "", "", Entry::Separator},
    {"mnuFile", "mnuDBSetup", u"&Database Setup...", "Ctrl+D", "", Entry::Item},
    {"mnuFile", "mnuExportRecords", u"Export &Records...", "", "", Entry::Item},
    {"mnuFile", "mnuFileSepPageSetup", u"-", "", "", Entry::Separator},
    {"mnuFile", "mnuPageSetup", u"Pa&ge Setup...", "Ctrl+G", "document-page-setup", Entry::Item},
    {"mnuFile", "mnuPrint", u"&Print...", "Ctrl+P", "document-print", Entry::Item},
    {"mnuFile", "mnuFileSepDocumentProperties", u"-", "", "", Entry::Separator},
    {"mnuFile", "mnuDocumentProperties", u"Docum&ent Properties", "Ctrl+E", "document-properties", Entry::Item},
    {"mnuFile", "mnuFileSepLogOut", u"-", "", "", Entry::Separator},
    {"mnuFile", "mnuFileLogOut", u"&Log Out", "", "system-log-out", Entry::Item},
    {"mnuFile", "mnuFileSepExit", u"-", "", "", Entry::Separator},
    {"mnuFile", "FileExit", u"E&xit", "", "application-exit", Entry::Item},

    {"", "mnuEdit", u"&Edit", "", "", Entry::Submenu},
    {"mnuEdit", "EditUndo", u"&Undo", "Ctrl+Z", "edit-undo", Entry::Item},
    {"mnuEdit", "EditRedo", u"Red&o", "Ctrl+Y", "edit-redo", Entry::Item},
    {"mnuEdit", "sepEdit1", u"-", "", "", Entry::Separator},
    {"mnuEdit", "EditCut", u"Cu&t", "Ctrl+X", "edit-cut", Entry::Item},
    {"mnuEdit", "EditCopy", u"&Copy", "Ctrl+C", "edit-copy", Entry::Item},
    {"mnuEdit", "EditPaste", u"&Paste", "Ctrl+V", "edit-paste", Entry::Item},
    {"mnuEdit", "EditDelete", u"&Delete", "", "edit-delete", Entry::Item},
    {"mnuEdit", "sepEdit2", u"-", "", "", Entry::Separator},
    {"mnuEdit", "mnuArrange", u"A&rrange", "", "", Entry::Submenu},
    {"mnuArrange", "mnuOrder", u"O&rder", "", "", Entry::Submenu},
    {"mnuOrder", "EditBF", u"Bring To &Front", "Ctrl+F", "", Entry::Item},
    {"mnuOrder", "EditMoveOneUp", u"&Raise", "", "", Entry::Item},
    {"mnuOrder", "EditMoveOneDown", u"&Lower", "", "", Entry::Item},
    {"mnuOrder", "EditSB", u"Send To &Back", "Ctrl+B", "", Entry::Item},
    {"mnuArrange", "ObjectsAlign", u"&Align ", "", "", Entry::Submenu},
    {"ObjectsAlign", "ObjectsAlignObjLeft", u"&Lefts", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignObjCentre", u"&Centers", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignObjRight", u"&Rights", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignObjTop", u"&Tops", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignObjMiddle", u"&Middles", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignObjBottom", u"&Bottoms", "", "", Entry::Item},
    {"ObjectsAlign", "SEPALIGN", u"-", "", "", Entry::Separator},
    {"ObjectsAlign", "ObjectsAlignDocLeft", u"L&eft", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignDocCentre", u"Ce&nter", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignDocRight", u"R&ight", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignDocTop", u"To&p", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignDocMiddle", u"Mi&ddle", "", "", Entry::Item},
    {"ObjectsAlign", "ObjectsAlignDocBottom", u"B&ottom", "", "", Entry::Item},
    {"mnuArrange", "mnuSpacing", u"&Object Spacing", "", "", Entry::Submenu},
    {"mnuSpacing", "mnuSpacingHorizontal", u"&Horizontal...", "", "", Entry::Item},
    {"mnuSpacing", "mnuSpacingVertical", u"&Vertical...", "", "", Entry::Item},
    {"mnuArrange", "mnuSize", u"Make Same Si&ze", "", "", Entry::Submenu},
    {"mnuSize", "mnuSizeWidth", u"&Width", "", "", Entry::Item},
    {"mnuSize", "mnuSizeHeight", u"&Height", "", "", Entry::Item},
    {"mnuSize", "mnuSizeBoth", u"&Both", "", "", Entry::Item},
    {"mnuArrange", "EditStretch", u"&Stretch To", "", "", Entry::Submenu},
    {"EditStretch", "EditStretchWidth", u"&Width", "", "", Entry::Item},
    {"EditStretch", "EditStretchHeight", u"&Height", "", "", Entry::Item},
    {"EditStretch", "EditStretchBoth", u"&Both", "", "", Entry::Item},
    {"mnuArrange", "mnuSymmetric", u"Make S&ymmetric", "", "", Entry::Submenu},
    {"mnuSymmetric", "mnuSymmetricWidth", u"Adjust &Width", "", "", Entry::Item},
    {"mnuSymmetric", "mnuSymmetricHeight", u"Adjust &Height", "", "", Entry::Item},
    {"mnuArrange", "sepArrange3", u"-", "", "", Entry::Separator},
    {"mnuArrange", "mnuGroup", u"&Group", "", "", Entry::Item},
    {"mnuArrange", "mnuUngroup", u"U&ngroup", "", "", Entry::Item},
    {"mnuArrange", "sepArrange4", u"-", "", "", Entry::Separator},
    {"mnuArrange", "EditLockObjects", u"Loc&k Objects", "", "", Entry::Item, true},
    {"mnuEdit", "sepEdit3", u"-", "", "", Entry::Separator},
    {"mnuEdit", "EditSelectAll", u"&Select All", "Ctrl+A", "edit-select-all", Entry::Item},
    {"mnuEdit", "EditUnSelectAll", u"U&nselect All", "", "", Entry::Item},
    {"mnuEdit", "sepEdit4", u"-", "", "", Entry::Separator},
    {"mnuEdit", "EditProperties", u"Prop&erties...", "", "document-properties", Entry::Item},

    {"", "mnuAdd", u"&Add", "", "", Entry::Submenu},
    {"mnuAdd", "ObjectsLine", u"&Line", "", "", Entry::Item},
    {"mnuAdd", "ObjectsRect", u"&Rectangle", "", "", Entry::Item},
    {"mnuAdd", "ObjectsEllipse", u"&Ellipse", "", "", Entry::Item},
    {"mnuAdd", "ObjectsBarcode", u"&Barcode...", "", "", Entry::Item},
    {"mnuAdd", "mnuInsertSep1", u"-", "", "", Entry::Separator},
    {"mnuAdd", "ObjectsText", u"&Text...", "", "insert-text", Entry::Item},
    {"mnuAdd", "ObjectsImage", u"&Image...", "", "insert-image", Entry::Item},
    {"mnuAdd", "mnuInsertSep2", u"-", "", "", Entry::Separator},
    {"mnuAdd", "ObjectsBarcode2d", u"2&D Barcode...", "", "", Entry::Item},
    {"mnuAdd", "ObjectsMagStripe", u"&Magnetic Stripe...", "", "", Entry::Item},

    {"", "mnuView", u"&View", "", "", Entry::Submenu},
    {"mnuView", "mnuFrontSide", u"&Front Side", "Ctrl+F1", "go-previous", Entry::Item, true},
    {"mnuView", "mnuBackSide", u"&Back Side", "Ctrl+F2", "go-next", Entry::Item, true},
    {"mnuView", "SepView1", u"-", "", "", Entry::Separator},
    {"mnuView", "mnuZoomIn", u"Zoom &In", "", "zoom-in", Entry::Item},
    {"mnuView", "mnuZoomOut", u"Zoom &Out", "", "zoom-out", Entry::Item},
    {"mnuView", "mnuFitToScreen", u"Fit To &Screen", "F11", "zoom-fit-best", Entry::Item},
    {"mnuView", "SepView2", u"-", "", "", Entry::Separator},
    {"mnuView", "mnuLiveData", u"&Live Data", "", "x-office-spreadsheet", Entry::Item, true},
    {"mnuView", "SepView3", u"-", "", "", Entry::Separator},
    {"mnuView", "ViewToolBars", u"Toolbars", "", "", Entry::Submenu},
    {"ViewToolBars", "mnuToolbarStandard", u"Standard", "", "", Entry::Item, true},
    {"ViewToolBars", "mnuToolbarArrangement", u"Arrangement", "", "", Entry::Item, true},
    {"ViewToolBars", "mnuToolbarProperties", u"Properties", "", "", Entry::Item, true},
    {"ViewToolBars", "mnuToolbox", u"Toolbox", "", "", Entry::Item, true},
    {"ViewToolBars", "mnuColorPalette", u"Color Palette", "", "", Entry::Item, true},
    {"mnuView", "mnuRuler", u"&Ruler ", "F7", "", Entry::Item, true},
    {"mnuView", "mnuGrid", u"&Grid", "F8", "", Entry::Item, true},
    {"mnuView", "mnuLayersWindow", u"La&yers Window...", "Ctrl+L", "", Entry::Item, true},
    {"mnuView", "SepView4", u"-", "", "", Entry::Separator},
    {"mnuView", "mnuGridProperties", u"Grid &Properties...", "", "", Entry::Item},

    {"", "mnuTools", u"&Tools", "", "", Entry::Submenu},
    {"mnuTools", "mnuCaptureImage", u"Capt&ure Image...", "Ctrl+I", "camera-photo", Entry::Item},
    {"mnuTools", "mnuViewCustomTemplates", u"Te&mplate Library...", "", "", Entry::Item},
    {"mnuTools", "mnuStandardTemplates", u"Manage &Standard Templates...", "", "", Entry::Item},
    {"mnuTools", "sepTools3", u"-", "", "", Entry::Separator},
    {"mnuTools", "mnuOptions", u"Optio&ns...", "", "preferences-system", Entry::Item},

    {"", "mnuAdmin", u"A&dmin", "", "", Entry::Submenu},
    {"mnuAdmin", "mnuAdminNew", u"&New Company...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminOpen", u"&Open Company...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminOpenSample", u"Open Sa&mple Company...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminOpenLast", u"Open &Last Company...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminClose", u"&Close Company", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminSepSaveAs", u"-", "", "", Entry::Separator},
    {"mnuAdmin", "mnuAdminSaveAs", u"&Save Company As...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminSepSetup", u"-", "", "", Entry::Separator},
    // "Company S&etup...", as in the other company windows: "&Close Company"
    // holds C.
    {"mnuAdmin", "mnuAdminSetup", u"Company S&etup...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminLocalSettings", u"Loc&al Settings...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminUserAccounts", u"&User Accounts...", "", "", Entry::Item},
    {"mnuAdmin", "mnuAdminChangePassword", u"Change &Password...", "", "", Entry::Item},

    {"", "mnuWindow", u"&Window", "", "", Entry::Submenu},
    {"mnuWindow", "mnuRefreshDocument", u"&Refresh", "F5", "view-refresh", Entry::Item},
    {"mnuWindow", "sepWindow1", u"-", "", "", Entry::Separator},
    {"mnuWindow", "WindowCascade", u"&Cascade", "", "", Entry::Item},
    {"mnuWindow", "WindowTHorizontal", u"Tile &Horizontal", "", "", Entry::Item},
    {"mnuWindow", "WindowTVertical", u"Tile &Vertical", "", "", Entry::Item},

    {"", "mnuHelp", u"&Help", "", "", Entry::Submenu},
    {"mnuHelp", "HelpContents", u"&Contents...", "F1", "help-contents", Entry::Item},
    {"mnuHelp", "HelpIndex", u"&Index...", "", "", Entry::Item},
    {"mnuHelp", "HelpSearch", u"&Search...", "", "", Entry::Item},
    {"mnuHelp", "sepHelp1", u"-", "", "", Entry::Separator},
    {"mnuHelp", "HelpWhatsNew", u"&What's New", "", "", Entry::Item},
    {"mnuHelp", "HelpExamples", u"&Examples", "", "", Entry::Item},
    {"mnuHelp", "HelpShortcutKeys", u"Shortcut &Keys", "", "", Entry::Item},
    {"mnuHelp", "sepHelp2", u"-", "", "", Entry::Separator},
    {"mnuHelp", "HelpContactUs", u"Contact &Us", "", "", Entry::Item},
    {"mnuHelp", "HelpUpdates", u"Check for U&pdates...", "", "", Entry::Item},
    {"mnuHelp", "sepHelp3", u"-", "", "", Entry::Separator},
    {"mnuHelp", "HelpAbout", u"About", "", "help-about", Entry::Item},
};

// A toolbar button: its key, the action it shares ("" for a separator of
// its own) and its tool tip.
struct ButtonRow {
    // There are three kinds of row. Key and action both set is a button, as in "NEW" with FileNew.
    // A key without an action is a separator that can be found by name, as "OPEN SEPARATOR". Both
    // empty is a plain separator, which cannot be looked up and so cannot be shown or hidden by
    // name.
    const char* key; // "" for an unnamed separator
    // The name of a kMenus row. Test for "" before looking it up, since a separator has no command
    // behind it.
    const char* action;
    // Null in the separator rows, so read it only when action is set. It is plain text without "&"
    // or dots, and it may differ from the caption: mnuLayersWindow reads "Show Layers" here.
    const char16_t* tip;
};

// The four named separators are the ones whose visibility can follow the state. When documents can
// be neither opened nor saved, "OPEN SEPARATOR" and "UNDO SEPARATOR" are hidden with those
// buttons, while "PROPERTIES SEPARATOR" goes with the database setup button. Renaming one of these
// keys breaks that lookup just as renaming an action would.
inline constexpr ButtonRow kStandardToolbar[] = {
    {"NEW", "FileNew", u"New"},
    {"OPEN SEPARATOR", "", nullptr},
    {"OPEN", "FileOpen", u"Open"},
    {"SAVE", "FileSave", u"Save"},
    {"UNDO SEPARATOR", "", nullptr},
    {"UNDO", "EditUndo", u"Undo"},
    {"REDO", "EditRedo", u"Redo"},
    {"", "", nullptr},
    {"CUT", "EditCut", u"Cut"},
    {"COPY", "EditCopy", u"Copy"},
    {"PASTE", "EditPaste", u"Paste"},
    {"DELETE", "EditDelete", u"Delete"},
    {"PROPERTIES SEPARATOR", "", nullptr},
    {"DATABASE SETUP", "mnuDBSetup", u"Database Setup"},
    {"", "", nullptr},
    {"PAGE SETUP", "mnuPageSetup", u"Page Setup"},
    {"PRINT", "mnuPrint", u"Print"},
    {"DOUBLE SIDED SEPARATOR", "", nullptr},
    {"FRONT SIDE", "mnuFrontSide", u"Front Side"},
    {"BACK SIDE", "mnuBackSide", u"Back Side"},
    {"", "", nullptr},
    {"DOCUMENT PROPERTIES", "mnuDocumentProperties", u"Document Properties"},
    {"LAYERS", "mnuLayersWindow", u"Show Layers"},
    {"", "", nullptr},
    {"LIVE DATA", "mnuLiveData", u"View Live Data"},
    {"", "", nullptr},
};

// The Obj and Doc alignments are separate commands with different conditions: with one object
// selected the Doc ones are enabled and the Obj ones are not, as those need a second object. The
// tips say "Align Lefts" where the menu says just "Lefts", because a button has no submenu title
// to complete it. The spacing, same size and symmetric commands have no button. All separators
// here are unnamed.
inline constexpr ButtonRow kArrangementToolbar[] = {
    {"BRING TO FRONT", "EditBF", u"Bring To Front"},
    {"RAISE OBJECT", "EditMoveOneUp", u"Raise Object"},
    {"LOWER OBJECT", "EditMoveOneDown", u"Lower Object"},
    {"SEND TO BACK", "EditSB", u"Send To Back"},
    {"", "", nullptr},
    {"ALIGN OBJECT LEFT", "ObjectsAlignObjLeft", u"Align Lefts"},
    {"ALIGN OBJECT CENTER", "ObjectsAlignObjCentre", u"Align Centers"},
    {"ALIGN OBJECT RIGHT", "ObjectsAlignObjRight", u"Align Rights"},
    {"ALIGN OBJECT TOP", "ObjectsAlignObjTop", u"Align Tops"},
    {"ALIGN OBJECT MIDDLE", "ObjectsAlignObjMiddle", u"Align Middles"},
    {"ALIGN OBJECT BOTTOM", "ObjectsAlignObjBottom", u"Align Bottoms"},
    {"", "", nullptr},
    {"ALIGN DOC LEFT", "ObjectsAlignDocLeft", u"Align Left"},
    {"ALIGN DOC CENTER", "ObjectsAlignDocCentre", u"Align Center"},
    {"ALIGN DOC RIGHT", "ObjectsAlignDocRight", u"Align Right"},
    {"ALIGN DOC TOP", "ObjectsAlignDocTop", u"Align Top"},
    {"ALIGN DOC MIDDLE", "ObjectsAlignDocMiddle", u"Align Middle"},
    {"ALIGN DOC BOTTOM", "ObjectsAlignDocBottom", u"Align Bottom"},
    {"", "", nullptr},
    {"STRETCH TO WIDTH", "EditStretchWidth", u"Stretch To Width"},
    {"STRETCH TO HEIGHT", "EditStretchHeight", u"Stretch To Height"},
    {"STRETCH TO BOTH", "EditStretchBoth", u"Stretch To Both"},
    {"", "", nullptr},
    {"GROUP", "mnuGroup", u"Group Objects"},
    {"UNGROUP", "mnuUngroup", u"Ungroup Objects"},
    {"", "", nullptr},
    {"LOCK OBJECTS", "EditLockObjects", u"Lock Objects"},
    {"", "", nullptr},
};

// The object toolbox: key, tool tip, the tool number it selects, and the
// picture (our own, in resources/Images/designer).
struct ToolRow {
    // Not a kMenus name: "LINE" and the menu's ObjectsLine are two different actions, each with a
    // state of its own. Keys must differ from all menu names and separator keys, since they can
    // share one index by name.
    const char* key;
    const char16_t* tip;
    // The value that stands for the tool, not the position of the row: "LINE" is the third row and
    // has 2, "ZOOM" is the second and has 6. The numbers have gaps, so neither count rows to get
    // one nor renumber them after moving a row.
    int tool;
    // The name without folder and extension, as in PictureRow::file.
    const char* picture;
};

// Rows are in toolbox order and can be moved freely, since the number travels with the row. Eight
// of the ten pictures are also used in kOwnPictures for the matching Add commands, so replacing
// such a picture changes the menu command too; tool-pointer and tool-zoom occur here only.
inline constexpr ToolRow kToolbox[] = {
    {"POINTER", u"Pointer", 1, "tool-pointer"},
    {"ZOOM", u"Zoom", 6, "tool-zoom"},
    {"LINE", u"Line", 2, "tool-line"},
    {"RECTANGLE", u"Rectangle", 3, "tool-rectangle"},
    {"ELLIPSE", u"Ellipse", 4, "tool-ellipse"},
    {"TEXT", u"Text", 9, "tool-text"},
    {"IMAGE", u"Image", 8, "tool-image"},
    {"BARCODE", u"Barcode", 11, "tool-barcode"},
    {"BARCODE 2D", u"2D Barcode", 12, "tool-barcode2d"},
    {"MAGNETIC STRIPE", u"Magnetic Stripe", 17, "tool-magstripe"},
};

// Our own pictures (resources/Images/designer/<file>.svg) for commands
// that have no standard icon name.
struct PictureRow {
    // The name of a kMenus row, spelled exactly as there. Each command occurs once, so the first
    // match is the only one.
    const char* action;
    const char* file;
};

// A picture listed here still shows in a menu only if kMenuPictures names the command as well.
// That holds for all rows but mnuLayersWindow, whose picture is thus for its toolbar button. A new
// command with a picture of its own therefore needs a row here and, to be marked in the menus, an
// entry there.
inline constexpr PictureRow kOwnPictures[] = {
    {"EditBF", "order-front"},
    {"EditMoveOneUp", "order-raise"},
    {"EditMoveOneDown", "order-lower"},
    {"EditSB", "order-back"},
    {"ObjectsAlignObjLeft", "align-obj-left"},
    {"ObjectsAlignObjCentre", "align-obj-center"},
    {"ObjectsAlignObjRight", "align-obj-right"},
    {"ObjectsAlignObjTop", "align-obj-top"},
    {"ObjectsAlignObjMiddle", "align-obj-middle"},
    {"ObjectsAlignObjBottom", "align-obj-bottom"},
    {"ObjectsAlignDocLeft", "align-doc-left"},
    {"ObjectsAlignDocCentre", "align-doc-center"},
    {"ObjectsAlignDocRight", "align-doc-right"},
    {"ObjectsAlignDocTop", "align-doc-top"},
    {"ObjectsAlignDocMiddle", "align-doc-middle"},
    {"ObjectsAlignDocBottom", "align-doc-bottom"},
    {"EditStretchWidth", "stretch-width"},
    {"EditStretchHeight", "stretch-height"},
    {"EditStretchBoth", "stretch-both"},
    {"mnuGroup", "group"},
    {"mnuUngroup", "ungroup"},
    {"EditLockObjects", "lock"},
    {"mnuDBSetup", "database"},
    {"mnuLayersWindow", "layers"},
    {"ObjectsLine", "tool-line"},
    {"ObjectsRect", "tool-rectangle"},
    {"ObjectsEllipse", "tool-ellipse"},
    {"ObjectsBarcode", "tool-barcode"},
    {"ObjectsText", "tool-text"},
    {"ObjectsImage", "tool-image"},
    {"ObjectsBarcode2d", "tool-barcode2d"},
    {"ObjectsMagStripe", "tool-magstripe"},
};

// The commands whose picture shows in the menus (the menu bar's and the
// canvas pop-up's); every other command shows its picture on its toolbar
// button only, so a menu marks just the everyday editing, arranging and
// adding commands and the file commands of the standard toolbar.
inline constexpr const char* kMenuPictures[] = {
    "FileOpen", "FileSave", "mnuDBSetup", "mnuPrint", "mnuDocumentProperties",
    "EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete",
    "EditBF", "EditMoveOneUp", "EditMoveOneDown", "EditSB",
    "ObjectsAlignObjLeft", "ObjectsAlignObjCentre", "ObjectsAlignObjRight",
    "ObjectsAlignObjTop", "ObjectsAlignObjMiddle", "ObjectsAlignObjBottom",
    "ObjectsAlignDocLeft", "ObjectsAlignDocCentre", "ObjectsAlignDocRight",
    "ObjectsAlignDocTop", "ObjectsAlignDocMiddle", "ObjectsAlignDocBottom",
    "EditStretchWidth", "EditStretchHeight", "EditStretchBoth",
    "mnuGroup", "mnuUngroup", "EditLockObjects",
    "ObjectsLine", "ObjectsRect", "ObjectsEllipse", "ObjectsBarcode",
    "ObjectsText", "ObjectsImage", "ObjectsBarcode2d", "ObjectsMagStripe",
};

} // namespace modMainWindowTable
