#pragma once
// Lists of IDs and codes in the tagged text's collection form, written as
// decimal texts; items that do not read as whole numbers are dropped.
#include <QList>
#include <QString>
#include <cstdint>

namespace modLogIDList {

QString write(QStringView name, const QList<int32_t>& ids);
QList<int32_t> read(QStringView buffer, QStringView name);

} // namespace modLogIDList
