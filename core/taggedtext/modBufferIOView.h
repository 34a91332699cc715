#pragma once
// Tagged text read through views and written into one buffer. Containers
// hand each part a view of its own element instead of a copy, and write a
// whole document by appending every level to one text instead of building
// a string per level; both give exactly the text and the values of the
// copying readers and writers of modBufferIO.
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// Answered by the persistent classes that read views and append their
// blocks in place (the containers of a document and the objects in them).
class infPersistentView {
public:
    virtual ~infPersistentView() = default;
    // The same reading as readObject, from a view of the text.
    virtual bool readObjectView(QStringView buffer) = 0;
    // Appends the text writeObject gives to out.
    virtual void appendObject(QString& out) const = 0;
    // True when reading the element in place ("<tag>" inner "</tag>")
    // reads the same as reading it rebuilt with line ends around the inner
    // text (modBufferIO::getElementWithTags), so a container may hand the
    // part a view of its element.
    virtual bool readsElementInPlace() const { return true; }
};

namespace modBufferIO {

struct LtIndex;
class HeldOutText;

// While it lives, searches in views of the text (which must stay alive and
// unchanged meanwhile) walk an index of its "<" characters, made on the
// first search: a reader of a large text opens one so that its nested
// readers do not pass over every character of the text again at each
// level. Scopes opened inside another one change nothing.
class TextScope {
public:
    explicit TextScope(QStringView text);
    // As above, on a text that lies in `owner`: large parts of it that a
    // reader keeps (keepText) then share the owner's characters instead of
    // copying them.
    TextScope(QStringView text, const QString& owner);
    // As above, on the text of a HeldOutText (text() as both text and
    // owner): a kept part that holds what was taken out of it is kept as
    // the bytes it stands for, whatever the text's length.
    explicit TextScope(const HeldOutText& held);
    ~TextScope();
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;

private:
    LtIndex* m_index = nullptr;
};

// Lets the text scope open on this thread forget where the tags of `part`
// (a view of its text) stand, giving back the memory of their positions:
// for a reader that reads a large part apart (the items of a list, each
// item searched by walking it), while and after it reads it. A later
// search whose view reaches into the part walks that view instead, so
// every search finds what it always found. Nothing in a scope shared from
// another thread, or when the part does not lie in the scope's text.
void forgetTagsOf(QStringView part);
// While one lives, forgetTagsOf forgets nothing, on any thread: a reading
// under it is the reference a reading that forgets is checked against
// (tests and fuzzers only).
class AllTagsKeptScope {
public:
    AllTagsKeptScope();
    ~AllTagsKeptScope();
    AllTagsKeptScope(const AllTagsKeptScope&) = delete;
    AllTagsKeptScope& operator=(const AllTagsKeptScope&) = delete;
};

// What readers on other threads need of the text scope open on this
// thread, to read parts of the same text there at the same time: the
// string kept parts share and the text's held-out content, so a part kept
// there is kept as it is here. Searches there walk the parts instead of
// going through this thread's index, which only this thread may use.
class SharedTextScope {
public:
    // Of the scope open on this thread; of none when none is open.
    SharedTextScope();

    // Opened on the thread that reads the parts, while the scope it was
    // made from stays open on its own thread.
    class Open {
    public:
        explicit Open(const SharedTextScope& shared);
        ~Open();
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        LtIndex* m_index = nullptr;
    };

private:
    const LtIndex* m_from = nullptr;
};

// A part of a text kept after the text is read: the string of the text the
// open scope was given (its characters shared, not copied) and the part's
// place in it, or a copy of its own.
// A part read from a HeldOutText may instead be kept as the Windows-1252
// bytes of the text it was read from, one per character.
class KeptText {
public:
    KeptText() = default;
    // The characters of a part kept as characters; empty for one kept as
    // bytes (toString and appendTo give every part).
    QStringView view() const { return m_bytes.isNull() ? QStringView(m_text).sliced(m_from, m_size) : QStringView(); }
    bool isEmpty() const { return m_size == 0; }
    QString toString() const;
    void appendTo(QString& out) const;

private:
    friend KeptText keepText(QStringView part, bool shareText);
    KeptText(QString text, qsizetype from, qsizetype size) : m_text(std::move(text)), m_from(from), m_size(size) {}
    KeptText(QByteArray bytes, qsizetype from, qsizetype size) : m_bytes(std::move(bytes)), m_from(from), m_size(size)
    {
    }
    QString m_text;
    QByteArray m_bytes;
    qsizetype m_from = 0;
    qsizetype m_size = 0;
};

// A Windows-1252 text (a document as unpacked) made ready to be read with
// the packed data of its large pictures left where it lies: text() is the
// text widened to characters without the content of each large
// <PicCompressedData> item of an <OriginalImage> or a <SNAPSHOT>, and with the stated size
// of each sized block that held one lowered by what was taken out, so the
// text's structure reads as the whole text's does. Under a TextScope on it,
// keepText gives a part that held taken-out content as the bytes it stands
// for (shared with bytes(), never copied). A reader that must read the
// text exactly as the whole one checks allTakenBack() afterwards: false
// when any taken-out content was not kept exactly once that way (read by
// another reader, or not read at all), and the text must then be read
// whole.
class HeldOutText {
public:
    // Content of fewer bytes is left in the text.
    static constexpr qsizetype kMinHeldOut = 64 * 1024;
    // nullopt when nothing is held out, or when the text's sized blocks are
    // not whole (the text is read whole, which tells the damage).
    static std::optional<HeldOutText> make(QByteArray bytes);
    // As make, taking the bytes from `bytes` (left as they were on
    // nullopt). Bytes no other array shares are kept only where a reader
    // can keep them: each held-out content with the few hundred bytes
    // around it is moved to the front of their storage, which then
    // shrinks to those, so the rest of the text is not held twice (as
    // bytes and as characters) while it is read, nor kept after.
    static std::optional<HeldOutText> take(QByteArray& bytes);
    const QString& text() const { return m_text; }
    // What is kept of the bytes: all of them, unless take let the rest go.
    const QByteArray& bytes() const { return m_bytes; }
    // The whole text the bytes held, widened to characters.
    QString wholeText() const;
    qsizetype heldOutCount() const;
    bool allTakenBack() const;
    // Lets go of text(), its pages given back to the system first when no
    // other string shares it: the heap would keep them, in use, for
    // whatever it is asked for next, so the memory of a design just opened
    // would stay that of its text widened to characters.
    void letGoOfText();
    // A smaller text goes back to the heap as it is: giving its few pages
    // back and taking them again costs the next open more than they weigh.
    static constexpr qsizetype kMinReleasedBytes = 4 * 1024 * 1024;

private:
    friend KeptText keepText(QStringView part, bool shareText);
    // Characters of the text copied from bytes; consecutive pieces are
    // either contiguous in the text with content held out between them
    // (heldBefore) or apart around a rewritten block size.
    struct Piece {
        qsizetype at;
        qsizetype from;
        qsizetype size;
        bool heldBefore;
        mutable int takenBack;
    };
    // Bytes [from, to) of the whole text lie at `at` in m_bytes.
    struct Window {
        qsizetype from;
        qsizetype to;
        qsizetype at;
    };
    // Where bytes [from, to) of the whole text lie in m_bytes; -1 when
    // they were not all kept.
    qsizetype bytesAt(qsizetype from, qsizetype to) const;
    QByteArray m_bytes;
    QString m_text;
    std::vector<Piece> m_pieces;
    // Empty while m_bytes holds the whole text.
    std::vector<Window> m_windows;
    // The stated block sizes rewritten in m_text, as the whole text states
    // them, and where.
    std::vector<std::pair<qsizetype, QString>> m_sizes;
    qsizetype m_length = 0;
};

// The part kept: shared with the string of the open scope's text when the
// part lies in it and is large (a picture's data), so opening a document
// does not copy its pictures; otherwise copied.
// With shareText false, a part kept as characters is always copied (it
// never holds the whole text alive); one kept as bytes is still shared.
KeptText keepText(QStringView part, bool shareText = true);

// readObject of the object on the text of the view; without a copy for
// classes that read views.
bool readObjectView(infPersistent& object, QStringView buffer);
// readObject of the object on its own copy of its text, its items looked
// up through an index of the copy's tags while it reads.
bool readObjectCopy(infPersistent& object, const QString& buffer);
// Appends the object's writeObject text to out, in place for classes that
// append their blocks.
void appendObject(const infPersistent& object, QString& out);

// As ReadSectionsBetween, as views into the buffer (they live as long as
// it does).
QList<QStringView> sectionViews(QStringView buffer, QStringView name);
// Hands a part its own element <name> of the buffer, as
// readObject(getElementWithTags(buffer, name)) does: a part that reads its
// element in place is given a view of it (an empty view when the element
// is missing or empty), any other part the rebuilt copy.
bool readPart(infPersistent& part, QStringView buffer, QStringView name);
// part.readObject(text), for a part whose reading, when it succeeds, sets
// all it holds from the text alone, and whose assignObject copies all of
// it: the objects of a design mostly carry the same small blocks (their
// print condition, a shared fill or pen), so when the text is the one the
// last part of its class read on this thread, that part's copy is
// assigned instead of reading the text again.
// The text is copied only when it is read.
template <class Part>
bool readRepeated(Part& part, QStringView text)
{
    thread_local struct {
        QString text;
        std::optional<Part> read;
    } last;
    if (last.read && QStringView(last.text) == text)
        return part.assignObject(*last.read);
    last.read.reset();
    QString own = text.toString();
    if (!part.readObject(own))
        return false;
    last.text = std::move(own);
    last.read.emplace();
    last.read->assignObject(part);
    return true;
}
// As readRepeated, for a text made from `key` alone by makeText (called
// only when the part is read): `kind` tells apart the ways a caller makes
// its texts from keys, so the text need not be made to be compared.
template <class Part, class MakeText>
bool readRepeatedFrom(Part& part, int kind, QStringView key, MakeText&& makeText)
{
    thread_local struct {
        int kind = 0;
        QString key;
        std::optional<Part> read;
    } last;
    if (last.read && last.kind == kind && QStringView(last.key) == key)
        return part.assignObject(*last.read);
    last.read.reset();
    if (!part.readObject(makeText()))
        return false;
    last.kind = kind;
    last.key = key.toString();
    last.read.emplace();
    last.read->assignObject(part);
    return true;
}
// The 0-based index of the close tag matching the open tag that stands at
// the 0-based index `at` of the buffer, as findElementBounds finds it from
// there, for tags "<name>" and "</name>" of a name without "<", ">" or a
// leading "/"; -1 when the element never closes.
qsizetype matchingCloseAt(QStringView buffer, qsizetype at, QStringView open, QStringView close);
// readObjectView of the part on `element`, its element <name> from its
// open tag to that tag's matching close tag, as a search of a buffer for
// the element gives it: the part's own search for the element in it then
// needs no walk.
bool readElementPart(infPersistent& part, QStringView element, QStringView name);
// The content of the sized block of that name as a view into the buffer
// (see readSizedBlock); nullopt when there is none.
std::optional<QStringView> sizedBlockView(QStringView buffer, QStringView name);

// Writers that append to one buffer, each giving exactly the text of its
// writer in modBufferIO.
void appendValue(QString& out, QStringView name, const QVariant& value);
void appendText(QString& out, QStringView name, QStringView text);
void appendBoolean(QString& out, QStringView name, bool flag);
void appendElement(QString& out, QStringView name, QStringView content);
// writeElement in two halves, "<name>" and "</name>" CR LF, with the
// content appended between them.
void appendOpenTag(QString& out, QStringView name);
void appendCloseTag(QString& out, QStringView name);
// A sized block around the content appended to out from `start` on (the
// value beginSizedBlock gave): the block's name and size are put in front
// of it once its size is known.
qsizetype beginSizedBlock(const QString& out);
void endSizedBlock(QString& out, QStringView name, qsizetype start);

} // namespace modBufferIO
