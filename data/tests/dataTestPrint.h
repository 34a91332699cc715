#pragma once
// Readable failure output for the texts the data tests compare.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "{" << l.join(QStringLiteral(" | ")).toStdString() << "}"; }
