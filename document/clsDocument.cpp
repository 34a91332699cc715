/*
 * Holds a document as a set of members, writes them as named, sized blocks and reads them back.
 * The read methods end in readText, which checks the block structure, converts an old text, finds
 * each member's block by its tag and then adapts the colours to this screen's mask colour. Damage
 * sets m_damaged but does not by itself stop the reading. Much of the other work goes to the
 * designs first and then to m_idModules, often in separate steps, where a failure is dropped and
 * the next step still runs.
 */
#include "document/clsDocument.h"

#include "core/taggedtext/modClasses.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/helpers/clsMousePointer.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/taggedtext/modDamageReports.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/modDocumentHooks.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modZDOTextsKeys.h"

#include <algorithm>
#include <cmath>

namespace {

// "Invalid file format", as a damaged container reports it.
constexpr int32_t kErrNotADocument = 321;

// Runs one step; a failing step is skipped so the next one still runs, and
// no error of a step is left pending.
template <class F>
void step(F&& f)
{
    rt::resumeNext(std::forward<F>(f));
    rt::clearError();
}

// Copies the given contents into the member, so the member object itself stays the same. A null
// argument is replaced by a new default object, which the caller also gets back; if the argument
// is the member itself, there is nothing to copy.
template <class T>
void assignMember(const std::shared_ptr<T>& member, std::shared_ptr<T>& given)
{
    if (!given)
        given = std::make_shared<T>();
    if (given != member)
        member->assignObject(*given);
}

// The same rule for members made through the hooks.
template <class T, class Make>
void assignMadeMember(const std::shared_ptr<T>& member, std::shared_ptr<T>& given, Make make)
{
    if (!given)
        given = make();
    if (given && given != member)
        member->assignObject(*given);
}

} // namespace

clsDocument::clsDocument()
    : m_header(std::make_shared<clsKVQHeader>()),
      m_pageSettings(std::make_shared<clsPageSettings>()),
      m_session(std::make_shared<clsZDOSession>()),
      m_printOptions(modDocumentHooks::makeMember(QStringView(modDocumentHooks::kPrintOptionsTag).toString())),
      m_printerSettings(
          modDocumentHooks::makeMember(QStringView(modDocumentHooks::kPrinterSettingsTag).toString())),
      m_documentSettings(std::make_shared<clsDocumentSettings>()),
      m_designs(modDocumentHooks::makeDesigns()),
      m_idModules(std::make_shared<clsIDModules>()),
      m_dropDownLists(modDocumentHooks::makeMember(QStringView(modDocumentHooks::kDropDownListsTag).toString())),
      m_history(modDocumentHooks::makeMember(QStringView(modDocumentHooks::kEditHistoryTag).toString())),
      m_scanner(modDocumentHooks::makeMember(QStringView(modDocumentHooks::kScannerTag).toString()))
{
}

QString clsDocument::writeObject() const
{
    QString out;
    // Room for the whole text at once: what was last read or written, and
    // a little more for what was added since.
    if (m_textSize > 0)
        out.reserve(m_textSize + m_textSize / 16 + 4096);
    appendObject(out);
    m_textSize = out.size();
    return out;
}

void clsDocument::appendObject(QString& out) const
{
    // The header is the first block written, so its snapshot of the document has to be brought up
    // to date before the loop.
    step([&] { m_header->updateSnapshot(*this); });
    const PersistentPtr members[] = {m_header,       m_pageSettings, m_documentSettings, m_session,
                                     m_session,      m_printOptions, m_designs,          m_printerSettings,
                                     m_idModules,    m_dropDownLists};
    modBufferIO::appendOpenTag(out, getSaveTag());
    for (const auto& m : members) {
        step([&] {
            // Every block is written straight into the text; one that fails
            // leaves nothing of itself, as if it had been written apart.
            const qsizetype start = modBufferIO::beginSizedBlock(out);
            try {
                modBufferIO::appendObject(*m, out);
                modBufferIO::endSizedBlock(out, m->getSaveTag(), start);
            } catch (...) {
                out.truncate(start);
                // The error goes on to step, which drops it and lets the next member be written.
                throw;
            }
        });
    }
    modBufferIO::appendCloseTag(out, getSaveTag());
}

// Walks the blocks by their stated sizes and returns what is wrong, or an empty string when the
// structure holds. A text without a block name also gives an empty string: it is not judged here,
// and readText may still convert it.
QString clsDocument::findBlockDamage(QStringView text)
{
    const QStringView open = u"<BlockName>";
    const qsizetype first = text.indexOf(open);
    if (first < 0)
        return QString();
    const QStringView end = u"</Document>";
    // The last closing tag bounds the walk. Without one, last is -1 and so below first, which
    // counts as cut short.
    const qsizetype last = text.lastIndexOf(end);
    if (last < first)
        return QStringLiteral("the document text is cut short");
    qsizetype at = first;
    const auto expect = [&](QStringView tag) {
        // at moves on only when the tag is really next; otherwise the caller reports the damage.
        if (!text.sliced(at).startsWith(tag))
            return false;
        at += tag.size();
        return true;
    };
    const auto upTo = [&](QStringView tag, QStringView& value) {
        const qsizetype stop = text.indexOf(tag, at);
        if (stop < 0 || stop > last)
            return false;
        value = text.sliced(at, stop - at);
        at = stop + tag.size();
        return true;
    };
    // Each pass takes a name, a size and the content, in that order. The content is stepped over
    // by its size and not searched, so tags inside it cannot mislead the walk.
    while (at < last) {
        QStringView name;
        QStringView size;
        if (!expect(open) || !upTo(u"</BlockName>", name))
            return QStringLiteral("a block has no name");
        if (!expect(u"<BlockSize>") || !upTo(u"</BlockSize>", size))
            return QStringLiteral("the block %1 has no size").arg(name.toString());
        bool ok = false;
        const qsizetype n = size.toLongLong(&ok);
        // n counts characters and must not lead past last. With content starting at 300 and a size
        // of 120, the block's closing tag has to start at 420.
        if (!ok || n < 0 || !expect(u"<Block>") || at + n > last)
            return QStringLiteral("the block %1 is cut short").arg(name.toString());
        at += n;
        if (!expect(u"</Block>"))
            return QStringLiteral("the size of the block %1 does not match its content").arg(name.toString());
        // Writers put nothing between blocks but line breaks.
        while (at < last && (text[at] == QLatin1Char('\r') || text[at] == QLatin1Char('\n')))
            ++at;
    }
    return QString();
}

bool clsDocument::readObject(const QString& buffer) { return readText(buffer, &buffer); }

bool clsDocument::readObjectView(QStringView buffer) { return readText(buffer, nullptr); }

// Tries a reading with parts of the text held out and keeps it only if nothing went amiss;
// otherwise the document is read again from the whole text. Bytes for which take gives nothing are
// decoded and read in the usual way.
bool clsDocument::readWindows1252(QByteArray bytes)
{
    const qsizetype size = bytes.size();
    std::optional<modBufferIO::HeldOutText> held = modBufferIO::HeldOutText::take(bytes);
    if (!held)
        return readObject(rt::cp1252::decode(bytes));
    if (!findBlockDamage(held->text()).isEmpty()) {
        // The whole text has to be fetched first, because held is gone after the reset.
        const QString whole = held->wholeText();
        held->letGoOfText();
        held.reset();
        return readObject(whole);
    }
    // Unknown classes are named once, even when the text is read twice.
    const modClasses::clsUnknownClassReport unknownClasses;
    // Damage reports and errors may be left from earlier work; noting the state here lets the
    // checks below see what this reading added.
    const uint64_t damageBefore = modDamageReports::count();
    const bool errorBefore = rt::hasError();
    bool read = false;
    int boxes = 0;
    {
        // A box the reading asks for (damage, an error) is shown by the
        // whole reading below, answered by the user.
        const modMessageBox::clsHeldBackBoxes heldBack;
        read = readText(held->text(), &held->text(), &*held);
        boxes = heldBack.count();
    }
    // A box asked for, a held-out part not taken back or a new damage report is each enough to
    // reject this reading.
    if (read && boxes == 0 && held->allTakenBack() && modDamageReports::count() == damageBefore) {
        // readText stored the length of the text without the held-out parts. Windows-1252 uses one
        // byte per character, so the byte count is the length of the whole text, which writeObject
        // needs for its reserve.
        m_textSize = size;
        held->letGoOfText();
        return true;
    }
    // An error left by the rejected reading is dropped, but one that was pending before stays for
    // the caller.
    if (!errorBefore)
        rt::clearError();
    const QString whole = held->wholeText();
    held->letGoOfText();
    held.reset();
    return readObject(whole);
}

// owner is the string that buffer looks into, or null when the caller has just a view; held is
// given when parts of the text were held out. A true result means that a document was recognised,
// not that each block was read well: m_damaged tells about damage found on the way.
bool clsDocument::readText(QStringView buffer, const QString* owner, const modBufferIO::HeldOutText* held)
{
    // A document naming classes this program does not know says so once.
    const modClasses::clsUnknownClassReport unknownClasses;
    const uint64_t damageBefore = modDamageReports::count();
    m_textSize = buffer.size();
    QString converted;
    QStringView text = buffer;
    m_damaged = false;
    const QString damage = findBlockDamage(text);
    // What can be read is read; whoever opened the text says so.
    m_damaged = !damage.isEmpty();
    step([&] {
        // A text without the header element is taken for an old one. converted is declared outside
        // the lambda because text becomes a view into it and must stay valid to the end of the
        // reading. If the conversion throws, text and owner still refer to the original.
        if (!modBufferIO::isElementPresent(text, m_header->getSaveTag())) {
            converted = modBufferIO::convertOldDocumentBuffer(text.toString());
            text = converted;
            owner = &converted;
        }
    });
    // The text stays as it is while it is read: its parts are found through
    // one index of its tags, and the large parts kept (pictures) share its
    // string's characters.
    std::optional<modBufferIO::TextScope> scope;
    // held fits only while text is still the very same characters, by address and length. After a
    // conversion it is not, and the scope is made from the converted text instead.
    if (held && text.data() == held->text().constData() && text.size() == held->text().size())
        scope.emplace(*held);
    else
        scope.emplace(text, owner ? *owner : QString());
    const auto block = [&](const PersistentPtr& m) { return modBufferIO::sizedBlockView(text, m->getSaveTag()); };
    // Either block is enough to count as a document. With neither, the result is false and no
    // member has been read.
    if (!block(m_header) && !block(m_designs)) {
        // A reader that tells the user itself (a design kept in the company
        // file, named by what holds it) hears only that nothing was read.
        if (modDamageReports::isQuiet()) {
            rt::raise(kErrNotADocument, QStringLiteral("Invalid file format"));
            return false;
        }
        // A document read from a file names it; one held elsewhere is told
        // as a damaged design.
        if (!m_filePath.isEmpty())
            modRegularFile::reportDamaged(m_filePath);
        else
            modCatalogue::showFinished(modCatalogue::text(modZDOTexts::key::designIsDamaged),
                                       mb::OKOnly | mb::Exclamation, modMSGReliability::key::titleFileNotOpened);
        return false;
    }
    const PersistentPtr members[] = {m_header,      m_pageSettings, m_documentSettings,
                                     m_session,     m_printOptions, m_designs,
                                     m_printerSettings, m_idModules, m_dropDownLists};
    // Blocks are looked up by tag, and a missing one is read as an empty view. Each has its own
    // step, so a block that fails does not stop those after it.
    for (const auto& m : members)
        step([&] { modBufferIO::readObjectView(*m, block(m).value_or(QStringView())); });

    // The header names the mask colour the document's colours use; once the
    // designs have moved them to this screen's, the header says so too, so
    // the next reader compares against the colour really in use.
    step([&] {
        const auto screenMask = static_cast<int32_t>(modColor::reservedColor);
        const int32_t textMask = m_header->getMaskColor();
        // The header follows only when correctColors reports a change; otherwise it goes on naming
        // the mask colour of the text.
        if (textMask != screenMask && correctColors(textMask, screenMask))
            m_header->setMaskColor(screenMask);
    });
    // A part reported damaged (a list short of its items, a picture that
    // does not unpack) was not read whole: saving over the file would lose it.
    if (modDamageReports::count() != damageBefore)
        m_damaged = true;
    return true;
}

bool clsDocument::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDocument*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    step([&] { m_header->assignObject(*o->m_header); });
    step([&] { m_pageSettings->assignObject(*o->m_pageSettings); });
    step([&] { m_designs->assignObject(*o->m_designs); });
    step([&] { m_history->assignObject(*o->m_history); });
    step([&] { m_session->assignObject(*o->m_session); });
    step([&] { m_printOptions->assignObject(*o->m_printOptions); });
    step([&] { m_printerSettings->assignObject(*o->m_printerSettings); });
    step([&] { m_documentSettings->assignObject(*o->m_documentSettings); });
    step([&] { m_idModules->assignObject(*o->m_idModules); });
    step([&] { m_scanner->assignObject(*o->m_scanner); });
    m_zoom = o->m_zoom;
    setFilePath(o->m_filePath);
    // setFilePath derives a caption from the path, so m_caption has to be copied after it, or a
    // caption that differs from the file name would be lost.
    m_caption = o->m_caption;
    step([&] { m_dropDownLists->assignObject(*o->m_dropDownLists); });
    return true;
}

void clsDocument::assignKVQHeader(std::shared_ptr<clsKVQHeader>& header) { assignMember(m_header, header); }

void clsDocument::assignPageSettings(std::shared_ptr<clsPageSettings>& pageSettings)
{
    assignMember(m_pageSettings, pageSettings);
}

void clsDocument::assignDocumentSettings(std::shared_ptr<clsDocumentSettings>& settings)
{
    assignMember(m_documentSettings, settings);
}

void clsDocument::assignIDModules(std::shared_ptr<clsIDModules>& idModules) { assignMember(m_idModules, idModules); }

void clsDocument::assignPrintOptions(PersistentPtr& printOptions)
{
    assignMadeMember(m_printOptions, printOptions,
                     [] { return modDocumentHooks::makeMember(QStringView(modDocumentHooks::kPrintOptionsTag).toString()); });
}

void clsDocument::assignPrinterSettings(PersistentPtr& printerSettings)
{
    assignMadeMember(m_printerSettings, printerSettings, [] {
        return modDocumentHooks::makeMember(QStringView(modDocumentHooks::kPrinterSettingsTag).toString());
    });
}

void clsDocument::assignDropDownLists(PersistentPtr& lists)
{
    assignMadeMember(m_dropDownLists, lists, [] {
        return modDocumentHooks::makeMember(QStringView(modDocumentHooks::kDropDownListsTag).toString());
    });
}

void clsDocument::assignDesigns(DocumentDesignsPtr& designs)
{
    assignMadeMember(m_designs, designs, [] { return modDocumentHooks::makeDesigns(); });
}

void clsDocument::assignDocumentHistory(PersistentPtr& history)
{
    assignMadeMember(m_history, history, [] {
        return modDocumentHooks::makeMember(QStringView(modDocumentHooks::kEditHistoryTag).toString());
    });
}

// Unlike in the assign methods above, a null argument is ignored: m_scanner keeps its contents and
// no default object is made.
void clsDocument::assignScanner(const PersistentPtr& scanner)
{
    if (scanner && scanner != m_scanner)
        step([&] { m_scanner->assignObject(*scanner); });
}

void clsDocument::setZDOSession(const std::shared_ptr<clsZDOSession>& session)
{
    if (session && session != m_session)
        step([&] { m_session->assignObject(*session); });
}

std::shared_ptr<clsZDORecordset> clsDocument::getSessionRecordset() const
{
    if (!m_session->getRecordset() || m_session->getCommand()->getLinkedTable().isEmpty())
        return nullptr;
    auto* records = dynamic_cast<clsZDORecordset*>(m_session->getRecordset());
    // The returned pointer shares ownership with m_session: it points to the recordset but keeps
    // the session alive, and it never deletes the recordset itself. A recordset of another class
    // gives null.
    return records ? std::shared_ptr<clsZDORecordset>(m_session, records) : nullptr;
}

// Without designs the answer is no, whatever m_idModules holds. The questions below, down to
// requiresPrompting, follow the same rule.
bool clsDocument::isSerialized() const
{
    if (!m_designs)
        return false;
    return m_designs->isSerialized() || m_idModules->isSerialized();
}

bool clsDocument::needsSerialUpdate(clsDrawContext& context)
{
    if (!m_designs)
        return false;
    // The modules are asked even after a yes from the designs: d is computed first and stands last
    // in the or, so it cannot cut the second call short.
    const bool d = m_designs->needsSerialUpdate(context);
    return m_idModules->needsSerialUpdate(context) || d;
}

bool clsDocument::isLinkedWithDB() const
{
    if (!m_designs)
        return false;
    return m_designs->isLinkedWithDB(m_session.get()) || m_idModules->isLinkedWithDB(m_session.get());
}

bool clsDocument::containsDBField(const QString& fieldName) const
{
    if (!m_designs)
        return false;
    return m_designs->containsDBField(fieldName) || m_idModules->containsDBField(fieldName);
}

bool clsDocument::containsAnyDBField() const
{
    if (!m_designs)
        return false;
    return m_designs->containsAnyDBField() || m_idModules->containsAnyDBField();
}

bool clsDocument::requiresPrompting() const
{
    if (!m_designs)
        return false;
    return m_designs->requiresPrompting() || m_idModules->requiresPrompting();
}

// Lists the designs' objects first, then those of m_idModules. The list is never null, and a
// failure in one part does not keep the other from being added.
std::shared_ptr<clsArrayList> clsDocument::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    step([&] {
        if (m_designs)
            if (const auto d = m_designs->getObjectsOfType(objectType))
                list->append(d.get());
    });
    step([&] {
        if (m_idModules)
            if (const auto m = m_idModules->getObjectsOfType(objectType))
                list->append(m.get());
    });
    return list;
}

bool clsDocument::translucentDraw(clsDrawContext& context, clsUpdateArea* area)
{
    bool result = false;
    step([&] { result = m_designs && m_designs->translucentDraw(context, area); });
    // The modules are drawn after the designs and without the area, and their drawing does not
    // enter the result.
    step([&] { m_idModules->draw(context); });
    return result;
}

bool clsDocument::draw(clsDrawContext& context)
{
    bool result = false;
    step([&] { result = m_designs && m_designs->draw(context); });
    step([&] { m_idModules->draw(context); });
    return result;
}

bool clsDocument::move(int32_t dx, int32_t dy) { return m_designs && m_designs->move(dx, dy); }

// False also covers equal mask colours and missing designs; readText relies on it to leave the
// header's mask colour alone.
bool clsDocument::correctColors(int32_t oldMaskColor, int32_t newMaskColor)
{
    if (oldMaskColor == newMaskColor || !m_designs)
        return false;
    return m_designs->correctColors(oldMaskColor, newMaskColor);
}

bool clsDocument::isTranslucent() const { return m_designs && m_designs->isTranslucent(); }

bool clsDocument::setProperty(int32_t property, const QVariant& value)
{
    bool changed = false;
    step([&] { changed = m_designs && m_designs->setProperty(property, value); });
    // The call stands before changed, so m_idModules gets the value even after the designs have
    // reported a change; the other way round the or would skip it.
    step([&] { changed = m_idModules->setProperty(property, value) || changed; });
    return changed;
}

bool clsDocument::afterJobPrinted(const clsDrawContext& job)
{
    bool moved = false;
    step([&] { moved = m_designs && m_designs->afterJobPrinted(job); });
    // The modules must hear of the printed job whatever the designs answered, hence the same order
    // as in setProperty.
    step([&] { moved = m_idModules->afterJobPrinted(job) || moved; });
    return moved;
}

bool clsDocument::isPropertyEditable(int32_t property) const
{
    return m_designs && m_designs->isPropertyEditable(property);
}

QVariant clsDocument::getProperty(int32_t property) const
{
    return m_designs ? m_designs->getProperty(property) : QVariant();
}

bool clsDocument::isPropertyTrue(int32_t property) const { return m_designs && m_designs->isPropertyTrue(property); }

// Zero, negative, infinite and not-a-number values become 100, while 250 stays 250.
void clsDocument::setZoomValue(double zoom) { m_zoom = (std::isfinite(zoom) && zoom > 0) ? zoom : 100.0; }

bool clsDocument::autoSelectPaper()
{
    try {
        clsMousePointer pointer;
        pointer.showWaitingState();
        const bool r = modDocumentHooks::autoSelectPaper(*m_printerSettings, m_pageSettings->getPageWidth(),
                                                         m_pageSettings->getPageHeight(),
                                                         m_pageSettings->getPageOrientation());
        pointer.restorePreviousState();
        return r;
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("clsDocument.autoSelectPaper"), rt::errNumber());
        return false;
    }
}

void clsDocument::setFilePath(const QString& path)
{
    m_filePath = path;
    // An empty path clears m_filePath but leaves the caption as it was.
    if (path.isEmpty())
        return;
    // Paths arrive with "\\" or "/".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    // With no separator both searches give -1, so the whole path is the name. In C:/Docs\Badge.abc
    // the separators are at 2 and 7, so the name starts at 8.
    const QString name = path.mid(cut + 1);
    m_caption = modProductBuildCommon::isOperatorInterface() ? modBasicFileOperations::removeFileExtension(name) : name;
}
