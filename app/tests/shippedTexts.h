#pragma once
// What the tests of boxes in the user's language compare with: the shipped
// translation of a text, and a file's bytes before and after.
#include "texts/languageSeedRows.h"
#include "texts/modL10.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>

// The shipped text in the language, its placeholders filled in order.
inline QString shipped(int32_t code, const QString& english, const QStringList& args = {})
{
    QString text = english;
    for (const auto& row : languageSeed::kRows)
        if (QString::fromUtf16(row.texts[0]) == modL10::encodeLineBreaks(english)) {
            text = modL10::decodeLineBreaks(QString::fromUtf16(row.texts[code]));
            break;
        }
    EXPECT_NE(text, english) << "no translation of " << english.toStdString();
    for (const QString& a : args)
        text.replace(text.indexOf(QStringLiteral("{%s}")), 4, a);
    return text;
}

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
