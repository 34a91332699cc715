#pragma once
// A new SQLite file for the record benchmarks, in a folder kept for the
// whole run, and the connection to it that the benchmark reads through.
#include "platform/ado/adoConnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace benchPeople {

inline std::shared_ptr<ado::Connection> openNewFile(const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile(path).open(QIODevice::WriteOnly);
    auto c = std::make_shared<ado::Connection>();
    c->open(QStringLiteral("Data Source=") + path);
    return c;
}

} // namespace benchPeople
