#pragma once
// The settings and results of one Open dialog for design documents,
// templates or images: before OK is accepted every selected file must exist,
// carry an extension of the allowed type and yield a preview picture.
#include "platform/runtime/clsCollection.h"
#include "shell/filedialogs/frmCommonDialog.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QWidget;

using FileCollection = rt::clsCollection<QString>;

class clsCommonDialog {
public:
    enum class SelectionStatus { Accepted, FileNotFound, InvalidExtension, NoFileSpecified, InvalidFileFormat };
    enum AllowFileType : int32_t { allowDesignsAndTemplates = 0, allowTemplates = 1, allowImages = 2 };

    clsCommonDialog();
    ~clsCommonDialog();
    clsCommonDialog(const clsCommonDialog&) = delete;
    clsCommonDialog& operator=(const clsCommonDialog&) = delete;

    void assignObject(const clsCommonDialog* other);

    void setDialogTitle(const QString& title);
    QString getDialogTitle() const { return m_title; }
    void setDialogFlags(int32_t flags) { m_flags = flags; }
    int32_t getDialogFlags() const { return m_flags; }
    void setInitialFilePathDir(const QString& path);
    QString getInitialFilePathDir() const { return m_initialFolder; }
    // NUL-separated pairs of description and pattern list.
    void setFileFilterString(const QString& filter);
    QString getFileFilterString() const { return m_filter; }
    void setParentWindow(QWidget* owner) { m_owner = owner; }
    QWidget* getParentWindow() const { return m_owner; }
    void setShowOriginalImage(bool show) { m_showOriginal = show; }
    bool showOriginalImage() const { return m_showOriginal; }
    void setOriginalImage(const QImage& picture);
    QImage getOriginalImage() const { return m_original; }
    void setOriginalInvalidMessage(const QString& text) { m_originalInvalidMessage = text; }
    QString getOriginalInvalidMessage() const { return m_originalInvalidMessage; }
    void setOriginalCaption(const QString& text) { m_originalCaption = text; }
    QString getOriginalCaption() const { return m_originalCaption; }
    void setSelectedInvalidMessage(const QString& text) { m_selectedInvalidMessage = text; }
    QString getSelectedInvalidMessage() const { return m_selectedInvalidMessage; }
    void setSelectedCaption(const QString& text) { m_selectedCaption = text; }
    QString getSelectedCaption() const { return m_selectedCaption; }
    void setOpenSaveButtonCaption(const QString& text) { m_okCaption = text; }
    QString getOpenSaveButtonCaption() const { return m_okCaption; }
    void setAllowFileType(int32_t type) { m_allowType = type; }
    int32_t getAllowFileType() const { return m_allowType; }
    void setIsMultipleSelectionON(bool on) { m_multiple = on; }
    bool isMultipleSelectionON() const { return m_multiple; }

    // Called by the running dialog.
    void initializeDialog(frmCommonDialog* dialog);
    bool changeSelection();
    bool okClicked();
    void destroyDialog();

    void OpenKVQ();
    void openTemplate();
    void OpenImage();

    bool isSelectionDone() const { return m_selectionDone; }
    QString getFileName() const;
    // The chosen files themselves (full paths); null when none were accepted.
    std::shared_ptr<FileCollection> getFileCollection() const { return m_files; }
    bool wasHookSuccessful() const { return m_hookSuccessful; }
    SelectionStatus selectionStatus() const { return m_status; }
    frmCommonDialog* dialogWindow() const { return m_dialog; }

    bool isFileTypeAllowed(const QString& path) const;
    // The filter as Qt name filters ("Description (*.a *.b)").
    static QStringList toNameFilters(const QString& nulSeparated);
    // The NUL-separated filters of the three open operations.
    static QString designFilter();
    static QString templateFilter();
    static QString imageFilter();

private:
    bool doSelectedFilesExist();
    bool areSelectedFileTypesAllowed();
    bool areSelectedFilesValid();
    void setOkEnabled(bool enabled);
    void showAndKeep();
    void setDefaults();
    void releaseObjects();

    QString m_title;
    int32_t m_flags = 0;
    QString m_initialFolder;
    QString m_filter;
    QWidget* m_owner = nullptr;
    bool m_showOriginal = false;
    QImage m_original;
    QString m_originalInvalidMessage;
    QString m_originalCaption;
    QString m_selectedInvalidMessage;
    QString m_selectedCaption;
    QString m_okCaption;
    int32_t m_allowType = allowImages;
    bool m_multiple = false;

    QPointer<frmCommonDialog> m_dialog;
    bool m_hookSuccessful = false;
    SelectionStatus m_status = SelectionStatus::Accepted;
    QString m_fileToReport;
    std::shared_ptr<FileCollection> m_files;
    bool m_selectionDone = false;
    bool m_okEnabled = true;
    QStringList m_verifiedPictures;
};
