#pragma once
// The root of one card or label design. It owns its members for its whole
// life (getters return the member itself; assign operations copy into it)
// and turns them into the document text: the element "Document" holding one
// sized block per saved member, and back.
//
// Members whose classes belong to other subsystems (data session, print
// options, printer settings, drop-down lists) and the designs are made
// through modDocumentHooks: until their classes are registered they keep
// the text of their block and write it back unchanged.
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/clsDocumentSettings.h"
#include "document/clsIDModules.h"
#include "document/clsKVQHeader.h"
#include "document/clsPageSettings.h"
#include "document/infDocumentMember.h"
#include "graphics/clsBoundingBox.h"

#include <QVariant>
#include <memory>

class clsZDORecordset;
class clsZDOSession;

class clsDocument : public infPersistent, public infPersistentView {
public:
    clsDocument();

    QString className() const override { return QStringLiteral("clsDocument"); }
    QString getSaveTag() const override { return QStringLiteral("Document"); }
    // Renews the header's snapshot, then writes the blocks in their fixed
    // order (the data session twice) inside "Document", and CR LF.
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // Reads every saved member from its block (older layouts are converted
    // first) and corrects the colours when the text's mask colour is not
    // this screen's. A text holding neither a header nor designs is no
    // document: it is reported and false is returned, the document
    // unchanged.
    bool readObject(const QString& buffer) override;
    bool readObjectView(QStringView buffer) override;
    // The same reading from the text's Windows-1252 bytes (as a container
    // keeps them, see clsCompressedString::keepWindows1252Bytes): the packed
    // data of large pictures is not widened but kept where it lies, the
    // pictures sharing the bytes. A text whose held-out data another reader
    // would see, or that is damaged, is read whole, as readObject reads it.
    // Bytes given alone (moved in) are let go as they are read, all but the
    // pictures' data the document keeps.
    bool readWindows1252(QByteArray bytes);
    // A deep copy of every member and of zoom, path and caption.
    bool assignObject(const infPersistent& other) override;

    // Member rule: nullptr makes a new default member, hands it back through
    // the argument and copies it in (so the member returns to its
    // defaults); otherwise the argument is copied into the member.
    void assignKVQHeader(std::shared_ptr<clsKVQHeader>& header);
    std::shared_ptr<clsKVQHeader> getKVQHeader() const { return m_header; }
    void assignPageSettings(std::shared_ptr<clsPageSettings>& pageSettings);
    std::shared_ptr<clsPageSettings> getPageSettings() const { return m_pageSettings; }
    void assignDocumentSettings(std::shared_ptr<clsDocumentSettings>& settings);
    std::shared_ptr<clsDocumentSettings> getDocumentSettings() const { return m_documentSettings; }
    void assignPrintOptions(PersistentPtr& printOptions);
    PersistentPtr getPrintOptions() const { return m_printOptions; }
    void assignPrinterSettings(PersistentPtr& printerSettings);
    PersistentPtr getPrinterSettings() const { return m_printerSettings; }
    void assignDesigns(DocumentDesignsPtr& designs);
    DocumentDesignsPtr getDesigns() const { return m_designs; }
    void assignIDModules(std::shared_ptr<clsIDModules>& idModules);
    std::shared_ptr<clsIDModules> getIDModules() const { return m_idModules; }
    void assignDropDownLists(PersistentPtr& lists);
    PersistentPtr getDropDownLists() const { return m_dropDownLists; }
    // The designer's edit history (member rule); never written.
    void assignDocumentHistory(PersistentPtr& history);
    PersistentPtr getDocumentHistory() const { return m_history; }
    // Copies the given scanner's settings into the document's scanner;
    // nothing given: no change. Never written.
    void assignScanner(const PersistentPtr& scanner);
    PersistentPtr getScanner() const { return m_scanner; }
    // The data session that binds the designs to a database table; never
    // nullptr. Setting copies the given session in; nothing for none.
    void setZDOSession(const std::shared_ptr<clsZDOSession>& session);
    std::shared_ptr<clsZDOSession> getZDOSession() const { return m_session; }
    // The recordset of the data session while it is linked to a table (what
    // a print job prints from); none otherwise. It shares the document's
    // session's life.
    std::shared_ptr<clsZDORecordset> getSessionRecordset() const;

    std::shared_ptr<clsBoundingBox> getBoundingBox() const { return m_pageSettings->getBoundingBox(); }

    // The container operations, answered by the designs and the ID modules.
    bool isSerialized() const;
    bool needsSerialUpdate(clsDrawContext& context);
    bool isLinkedWithDB() const;
    bool containsDBField(const QString& fieldName) const;
    bool containsAnyDBField() const;
    bool requiresPrompting() const;
    // Never nullptr: the designs' objects, then the ID modules'.
    std::shared_ptr<clsArrayList> getObjectsOfType(int32_t objectType) const;
    bool translucentDraw(clsDrawContext& context, clsUpdateArea* area);
    bool draw(clsDrawContext& context);
    bool move(int32_t dx, int32_t dy);
    // Nothing when the colours are equal.
    bool correctColors(int32_t oldMaskColor, int32_t newMaskColor);
    bool isTranslucent() const;
    bool setProperty(int32_t property, const QVariant& value);
    // After a print job the printer took: the designs' and the stripe's
    // serial numbers move past the job's last label; true when one moved.
    bool afterJobPrinted(const clsDrawContext& job);
    bool isPropertyEditable(int32_t property) const;
    QVariant getProperty(int32_t property) const;
    bool isPropertyTrue(int32_t property) const;

    // The zoom in percent; a value not greater than 0 (or not a number)
    // stores 100.
    void setZoomValue(double zoom);
    double getZoomValue() const { return m_zoom; }
    double zoomedToAbsolute(double v) const { return v * 100.0 / m_zoom; }
    double absoluteToZoomed(double v) const { return v * m_zoom / 100.0; }

    // Asks the printer settings for the paper that fits the page; reported
    // and false on an error.
    bool autoSelectPaper();

    // A non-empty path also sets the caption to its file name (without the
    // extension in the operator interface).
    void setFilePath(const QString& path);
    QString getFilePath() const { return m_filePath; }
    // True after reading text whose blocks were cut or whose sizes did not
    // match their content: what could be read is there, the rest is lost,
    // and the file it came from must not be overwritten unasked.
    bool isDamaged() const { return m_damaged; }
    void setDamaged(bool damaged) { m_damaged = damaged; }
    // Where the sized blocks of a document text stop making sense: empty
    // when every block is whole (or the text has none, as older documents).
    static QString findBlockDamage(QStringView text);
    // Whether the open document holds changes its file does not (a print
    // job moved its serial starts); never written.
    void markNeedToSave() { m_needToSave = true; }
    void clearNeedToSave() { m_needToSave = false; }
    bool getNeedToSave() const { return m_needToSave; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString getCaption() const { return m_caption; }

private:
    // readObjectView of a text that lies in `owner` (when given): the parts
    // the members keep of it (pictures) share its characters.
    bool readText(QStringView buffer, const QString* owner, const modBufferIO::HeldOutText* held = nullptr);
    // The length of the text last read or written: the next save reserves
    // it at once, so the text is not moved as it grows.
    mutable qsizetype m_textSize = 0;
    std::shared_ptr<clsKVQHeader> m_header;
    std::shared_ptr<clsPageSettings> m_pageSettings;
    std::shared_ptr<clsZDOSession> m_session;
    PersistentPtr m_printOptions;
    PersistentPtr m_printerSettings;
    std::shared_ptr<clsDocumentSettings> m_documentSettings;
    DocumentDesignsPtr m_designs;
    std::shared_ptr<clsIDModules> m_idModules;
    PersistentPtr m_dropDownLists;
    PersistentPtr m_history;
    PersistentPtr m_scanner;
    double m_zoom = 100;
    QString m_filePath;
    QString m_caption;
    bool m_damaged = false;
    bool m_needToSave = false;
};

using DocumentPtr = std::shared_ptr<clsDocument>;
