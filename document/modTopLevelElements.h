#pragma once
// The elements that stand directly in a block, not inside another element:
// the items of an object wrapper beside its concrete object's block, so
// that a member's items nested in a group never pass for the group's own.
#include <QString>
#include <QStringView>
#include <QVector>
#include <optional>

namespace modTopLevelElements {

// Both views into the block.
struct Element {
    QStringView name;
    QStringView inner;
};

// The outermost elements in order; text between them is passed over, and
// an opening tag without its closing tag ends the walk.
QVector<Element> list(QStringView block);
// The inner text of the first outermost element of the name.
std::optional<QStringView> find(const QVector<Element>& elements, QStringView name);

} // namespace modTopLevelElements
