#include "core/collections/clsArrayList.h"

#include "core/taggedtext/infKvqCopyable.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/taggedtext/modCastCache.h"
#include "core/taggedtext/modClasses.h"
#include "core/taggedtext/modDamageReports.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtThreads.h"
#include "platform/runtime/rtVariant.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The stored count as a whole number; a count that does not fit counts as
// missing (0).
int32_t storedCount(QStringView buffer)
{
    const double r = rt::roundHalfEven(modBufferIO::readValue(buffer, u"NumberOfItems"));
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(r);
}

// Lists inside items are read recursively; a text nested deeper than any
// document holds is damage, and stopping there keeps the stack and the
// copying of ever smaller sections bounded.
constexpr int kMaxNesting = 200;
thread_local int t_nesting = 0;

struct NestingLevel {
    NestingLevel() { ++t_nesting; }
    ~NestingLevel() { --t_nesting; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
};

void reportDamage(const QString& description)
{
    modDamageReports::noteDamage();
    if (modDamageReports::isQuiet())
        return;
    modCLShare::reportDamage(description);
}

void report(const QString& procedure, int32_t number, const QString& description = QString())
{
    if (!rt::hasError())
        rt::raise(number, description);
    modCLShare::reportError(QStringLiteral("ArrayList.") + procedure, rt::errNumber());
}

} // namespace

bool clsArrayList::append(const clsArrayList* other)
{
    if (!other)
        return true;
    const int32_t n = other->getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i)
        m_items.add(other->m_items.item(i));
    return true;
}

bool clsArrayList::add(Item item)
{
    m_items.add(std::move(item));
    return true;
}

bool clsArrayList::remove(int32_t index)
{
    if (!isValidIndex(index))
        return false;
    return m_items.remove(index);
}

bool clsArrayList::addToTop(Item item)
{
    if (m_items.isEmpty())
        return add(std::move(item));
    return addBefore(1, std::move(item));
}

bool clsArrayList::addAfter(int32_t index, Item item)
{
    if (m_items.isEmpty() || index == m_items.count())
        return add(std::move(item));
    if (!isValidIndex(index))
        return false;
    return m_items.add(std::move(item), QString(), 0, index);
}

bool clsArrayList::addBefore(int32_t index, Item item)
{
    if (m_items.isEmpty() || index > m_items.count())
        return add(std::move(item));
    if (index < 1)
        return false;
    return m_items.add(std::move(item), QString(), index);
}

void clsArrayList::moveEntry(int32_t from, int32_t to)
{
    Item item = m_items.item(from);
    m_items.remove(from);
    if (to > m_items.count())
        m_items.add(std::move(item));
    else
        m_items.add(std::move(item), QString(), to);
}

bool clsArrayList::bringToTop(int32_t index)
{
    if (!isValidIndex(index) || m_items.count() < 2 || index == 1)
        return false;
    moveEntry(index, 1);
    return true;
}

bool clsArrayList::sendToBottom(int32_t index)
{
    if (!isValidIndex(index) || m_items.count() < 2 || index == m_items.count())
        return false;
    moveEntry(index, m_items.count());
    return true;
}

bool clsArrayList::lowerPosition(int32_t index)
{
    if (!isValidIndex(index) || m_items.count() < 2 || index == m_items.count())
        return false;
    moveEntry(index, index + 1);
    return true;
}

bool clsArrayList::raisePosition(int32_t index)
{
    if (!isValidIndex(index) || m_items.count() < 2 || index == 1)
        return false;
    moveEntry(index, index - 1);
    return true;
}

bool clsArrayList::movePosition(int32_t from, int32_t to)
{
    if (!isValidIndex(from) || !isValidIndex(to))
        return false;
    if (from != to)
        moveEntry(from, to);
    return true;
}

clsArrayList::Item clsArrayList::getItem(int32_t index) const
{
    return isValidIndex(index) ? m_items.item(index) : nullptr;
}

clsArrayList::Item clsArrayList::pop()
{
    Item top = getFirstItem();
    if (top)
        m_items.remove(1);
    return top;
}

QString clsArrayList::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsArrayList::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    modBufferIO::appendValue(out, u"NumberOfItems", getNumberOfItems());
    for (const Item& item : m_items) {
        out.append(u"<Item>").append(kCrLf);
        modBufferIO::appendText(out, u"TypeName", item ? item->className() : QString::fromLatin1(kNothing));
        if (const auto* persistent = dynamic_cast<const infPersistent*>(item.get())) {
            const qsizetype before = out.size();
            try {
                modBufferIO::appendObject(*persistent, out);
                out.append(kCrLf);
            } catch (const std::exception&) {
                // An item that fails to write leaves nothing of itself.
                out.truncate(before);
            }
        }
        out.append(u"</Item>").append(kCrLf);
    }
    modBufferIO::appendCloseTag(out, getSaveTag());
}

clsArrayList::Item clsArrayList::readItem(QStringView section) const
{
    const QString name = modBufferIO::readText(section, u"TypeName");
    // Our own writer marks an empty entry so; it reads back as one.
    if (name == QLatin1String(kNothing))
        return nullptr;
    const KvqObjectPtr made = modClasses::kvqCreateObject(name);
    if (!made)
        return nullptr;
    // The casts from the last items of the same class: a design reads its
    // objects by the hundred.
    auto* const persistent = modCastCache::cast<infPersistent>(*made);
    // A class with no tagged text of its own comes back new, as nothing of
    // it was written; any other class is not one a list can hold.
    if ((!persistent && !modCastCache::cast<infKvqCopyable>(*made)) || (m_check && !m_check(*made))) {
        modClasses::reportUnexpectedClass(name);
        return nullptr;
    }
    if (persistent)
        modBufferIO::readPart(*persistent, section, persistent->getSaveTag());
    return made;
}

// A list of many items (a design's objects) is read a run of items at a
// time on the shared workers and this thread together. The items come out
// as the same objects the reading one after another makes; where anything
// in a run is not plainly read (damage noted, a box asked for, an error
// left, a class unknown, an item that reads as nothing or throws) the runs
// are dropped and the list is read here again item by item, so what the
// user is told and what is kept are exactly as they always were.
bool clsArrayList::readItemsInParallel(const QList<QStringView>& sections, std::vector<Item>& items) const
{
    constexpr qsizetype kMinItems = 64;
    constexpr qsizetype kItemsPerRun = 8;
    if (sections.size() < kMinItems || rt::onParallelWorker() || rt::parallelThreads() < 2)
        return false;
    const modBufferIO::SharedTextScope shared;
    // The runs search their items by walking them, on this thread as on
    // the workers (an item is far shorter than the views the index serves):
    // the index lets go of the items' tags, most of a design's.
    modBufferIO::forgetTagsOf(QStringView(sections.front().data(), sections.back().data() + sections.back().size()));
    const int nesting = t_nesting;
    const auto runs = static_cast<int>((sections.size() + kItemsPerRun - 1) / kItemsPerRun);
    items.assign(static_cast<size_t>(sections.size()), nullptr);
    std::atomic<bool> plain{true};
    const auto readRun = [&](int run) {
        // Once a run is not plainly read the list is read again anyway.
        if (!plain.load(std::memory_order_relaxed))
            return;
        const bool worker = rt::onParallelWorker();
        if (worker)
            rt::clearError();
        // On this thread the scope is the one open already; on a worker,
        // one that shares its text.
        const modBufferIO::SharedTextScope::Open scope(shared);
        const modDamageReports::clsQuietScope quietHere;
        const modMessageBox::clsHeldBackBoxes boxes;
        const modClasses::clsUnknownClassReport unknownHere;
        const qsizetype unknownBefore = modClasses::clsUnknownClassReport::pendingNames().size();
        const uint64_t damageBefore = modDamageReports::count();
        const bool errorBefore = rt::hasError();
        const int nestingHere = t_nesting;
        t_nesting = nesting;
        bool ok = !errorBefore;
        const qsizetype from = qsizetype(run) * kItemsPerRun;
        const qsizetype to = std::min(sections.size(), from + kItemsPerRun);
        for (qsizetype k = from; ok && k < to; ++k) {
            try {
                items[static_cast<size_t>(k)] = readItem(sections[k]);
            } catch (...) {
                ok = false;
            }
            ok = ok && items[static_cast<size_t>(k)] != nullptr;
        }
        t_nesting = nestingHere;
        ok = ok && modDamageReports::count() == damageBefore && boxes.count() == 0 && !rt::hasError() &&
             modClasses::clsUnknownClassReport::pendingNames().size() == unknownBefore;
        if (!ok)
            plain.store(false, std::memory_order_relaxed);
        if (worker)
            rt::clearError();
    };
    rt::forEachInParallel(runs, [&](int run) {
        try {
            readRun(run);
        } catch (...) {
            plain.store(false, std::memory_order_relaxed);
        }
    });
    if (plain.load())
        return true;
    items.clear();
    return false;
}

bool clsArrayList::readObjectView(QStringView buffer)
{
    // Every unknown class of the list (and of lists inside it) in one box.
    const modClasses::clsUnknownClassReport unknownClasses;
    try {
        const NestingLevel level;
        const modBufferIO::TextScope scope(buffer);
        const int32_t expected = storedCount(buffer);
        clear();
        if (t_nesting > kMaxNesting) {
            reportDamage(modL10::getLocalizedString(
                QStringLiteral("The list is damaged: its lists are nested more than {%s} deep."), {kMaxNesting}));
            return false;
        }
        const QList<QStringView> sections = modBufferIO::sectionViews(buffer, u"Item");
        std::vector<Item> read;
        if (readItemsInParallel(sections, read)) {
            for (Item& item : read)
                m_items.add(std::move(item));
        } else {
            for (const QStringView section : sections) {
                Item item;
                try {
                    item = readItem(section);
                } catch (const std::exception&) {
                }
                m_items.add(std::move(item));
            }
        }
        if (sections.size() != expected) {
            reportDamage(modL10::getLocalizedString(
                QStringLiteral("The list is damaged: the number of its items is given as {%s}, but it holds {%s}."),
                {expected, static_cast<qlonglong>(sections.size())}));
            return false;
        }
        return !buffer.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool clsArrayList::assignObject(const infPersistent& other)
{
    try {
        const auto* source = dynamic_cast<const clsArrayList*>(&other);
        if (!source) {
            report(QStringLiteral("assignObject"), rt::errTypeMismatch);
            return false;
        }
        if (source == this)
            return true;
        clear();
        const int32_t n = source->getNumberOfItems();
        for (int32_t i = 1; i <= n; ++i) {
            const Item original = source->m_items.item(i);
            if (!original) {
                report(QStringLiteral("assignObject"), rt::errObjectNotSet);
                return false;
            }
            const auto* persistent = dynamic_cast<const infPersistent*>(original.get());
            const bool copyable = dynamic_cast<const infKvqCopyable*>(original.get()) != nullptr;
            if (!persistent && !copyable) {
                report(QStringLiteral("assignObject"), rt::errTypeMismatch);
                return false;
            }
            const Item made = modClasses::kvqCreateObject(original->className());
            if (!made) {
                report(QStringLiteral("assignObject"), rt::errObjectNotSet);
                return false;
            }
            auto* copy = dynamic_cast<infPersistent*>(made.get());
            auto* taker = dynamic_cast<infKvqCopyable*>(made.get());
            const bool copied = persistent ? copy && copy->assignObject(*persistent) : taker && taker->copyFrom(*original);
            if (!copied) {
                report(QStringLiteral("assignObject"), rt::errTypeMismatch);
                return false;
            }
            m_items.add(made);
        }
        return true;
    } catch (const std::exception&) {
        report(QStringLiteral("assignObject"), rt::errOutOfMemory);
        return false;
    }
}
