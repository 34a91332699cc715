#pragma once
// The program's Open and Save dialog: Qt's own (non-native) file dialog,
// with a preview area for the selected file and a box for the picture being
// replaced. The owner decides whether OK may close it.
#include <QFileDialog>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class jPreviewArea;

class frmCommonDialog : public QFileDialog {
    Q_OBJECT
public:
    frmCommonDialog(QWidget* owner, bool withPreviews);

    // The file name box and the Open/Save button of the dialog.
    QLineEdit* fileNameBox() const;
    QPushButton* openSaveButton() const;
    // The folder shown, without a trailing separator.
    QString folderPath() const;
    QString fileNameText() const;
    // The text a cell of the file list shows: a file's size and date in
    // the windows' language, any other cell as the list gives it.
    static QString listedText(const QModelIndex& cell);

    // Asked when the user confirms a file; False keeps the dialog open.
    std::function<bool()> onOk;
    // Called (from the event loop) after the selection or folder changed.
    std::function<void()> onSelectionChanged;

    jPreviewArea* picPreview = nullptr;
    jPreviewArea* picOriginal = nullptr;
    QLabel* lblOriginalCaption = nullptr;
    QFrame* fraOriginal = nullptr;

public slots:
    void accept() override;

protected:
    // Localises the window the first time it is shown, once the caller has
    // set its mode, title and filters.
    void showEvent(QShowEvent* event) override;
    // The whole name of a file the detail list cuts short, as its tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleSelectionChanged();
    // Widens the Name column of the detail list for the names of the folder
    // shown (the rows first to last of it, or all of them), up to the
    // list's own width.
    void fitNames(int first = 0, int last = -1);
    bool m_selectionChangePending = false;
    bool m_localized = false;
};
