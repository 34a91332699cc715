#pragma once
// The items of one block looked up from a single walk over its tags. A
// reader that asks a block for many items (an object's text, its box, its
// corner points) otherwise walks the block from its start once for each
// item, and once more over all of it for each item it lacks. Every lookup
// gives exactly what modBufferIO's lookup of the same name in the same
// text gives: the first "<name>" anywhere in it, nested blocks included,
// up to its matching "</name>" (nested equal elements skipped).
//
//   const clsBlockWalk walk(buffer);
//   const clsBlockItems& items = walk.items();
//   x = items.value(u"X");
//   if (const auto box = items.part(u"BoundingBox")) ... box->value(u"Width")
#include "core/taggedtext/modBufferIO.h"

#include <QList>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>
#include <cstdint>
#include <optional>

// A text and the tags of it the walk listed; a view, valid while the
// clsBlockWalk it came from and the text live.
class clsBlockItems {
public:
    // A tag of the walked text: "<" at `at`, then up to the first ">"
    // after it with no "<" before it; `size` counts both brackets, `head`
    // holds its second and third characters (0 for "<>"), which tell
    // nearly every other tag of its size apart at once.
    struct Tag {
        uint32_t at;
        uint32_t size;
        uint32_t head;
    };

    QStringView block() const { return m_block; }
    // As modBufferIO::elementView(block(), name).
    std::optional<QStringView> inner(QStringView name) const;
    // The element as it stands, "<name>" inner "</name>"; a null view when
    // it is missing. Any modBufferIO reader given this view and the name
    // reads what it reads from the whole text.
    QStringView element(QStringView name) const;
    // The element's inner text as a text of its own, its tags taken from
    // this walk; nullopt when the element is missing.
    std::optional<clsBlockItems> part(QStringView name) const;
    // As modBufferIO::sectionViews(block(), name), each as a text of its own.
    QList<clsBlockItems> sections(QStringView name) const;
    bool isPresent(QStringView name) const { return inner(name).has_value(); }
    // As modBufferIO::readValue / readText / readBoolean / readElement on
    // block().
    double value(QStringView name, const QVariant& defaultValue = QVariant()) const
    {
        return modBufferIO::readValue(element(name), name, defaultValue);
    }
    QString text(QStringView name) const { return modBufferIO::readText(element(name), name); }
    bool boolean(QStringView name, bool defaultValue) const
    {
        return modBufferIO::readBoolean(element(name), name, defaultValue);
    }
    QVariant elementText(QStringView name) const;

private:
    friend class clsBlockWalk;
    // A text searched by modBufferIO itself (no tags listed).
    explicit clsBlockItems(QStringView block) : m_block(block) {}
    clsBlockItems(QStringView block, const QChar* data, const Tag* begin, const Tag* end)
        : m_block(block), m_data(data), m_begin(begin), m_end(end)
    {
    }
    // The first open tag of the name and its matching close tag; false
    // when either is missing. From `from` on.
    bool bounds(QStringView name, const Tag* from, const Tag*& open, const Tag*& close) const;
    bool walks(QStringView name) const;
    clsBlockItems between(const Tag* open, const Tag* close) const;

    QStringView m_block;
    // The start of the walked text the tags' positions count from; null
    // for a text searched by modBufferIO.
    const QChar* m_data = nullptr;
    const Tag* m_begin = nullptr;
    const Tag* m_end = nullptr;
};

// The one walk over a block's tags; its items live as long as it does.
class clsBlockWalk {
public:
    explicit clsBlockWalk(QStringView block);
    clsBlockWalk(const clsBlockWalk&) = delete;
    clsBlockWalk& operator=(const clsBlockWalk&) = delete;
    const clsBlockItems& items() const { return m_items; }

private:
    QVarLengthArray<clsBlockItems::Tag, 192> m_tags;
    clsBlockItems m_items;
};

// While one lives, walks made on any thread list no tags: each of their
// lookups is modBufferIO's own search of the text, as readers looked their
// items up one by one. A reading under it is the reference a walked
// reading is checked against (tests and fuzzers only: it slows every
// reading of the process meanwhile).
class clsBlockSearchScope {
public:
    clsBlockSearchScope();
    ~clsBlockSearchScope();
    clsBlockSearchScope(const clsBlockSearchScope&) = delete;
    clsBlockSearchScope& operator=(const clsBlockSearchScope&) = delete;
};
