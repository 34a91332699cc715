#pragma once
// Builds tagged-text blocks for the option-record tests: each item
// "<Key>value</Key>" CR LF inside "<Tag>" .. "</Tag>" CR LF.
#include <QString>
#include <initializer_list>
#include <utility>

inline QString item(const char* key, const QString& value)
{
    const QString k = QString::fromLatin1(key);
    return QStringLiteral("<") + k + QStringLiteral(">") + value + QStringLiteral("</") + k + QStringLiteral(">\r\n");
}

inline QString block(const char* tag, std::initializer_list<std::pair<const char*, const char*>> items)
{
    QString content;
    for (const auto& [key, value] : items)
        content += item(key, QString::fromUtf8(value));
    const QString t = QString::fromLatin1(tag);
    return QStringLiteral("<") + t + QStringLiteral(">") + content + QStringLiteral("</") + t
        + QStringLiteral(">\r\n");
}
