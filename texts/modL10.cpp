#include "texts/modL10.h"

#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modTextsHost.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace modL10 {
namespace {

struct Strings {
    int32_t code = 0;
    QStringList keys;
    QStringList translations;
};

Strings& strings()
{
    static Strings s;
    return s;
}

const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator col;
        col.setCaseSensitivity(Qt::CaseInsensitive);
        return col;
    }();
    return c;
}

} // namespace

int compareKeys(const QString& a, const QString& b)
{
    return collator().compare(a, b);
}

QString getLanguageNameForCode(int32_t code)
{
    switch (code) {
    case 1: return QStringLiteral("French");
    case 2: return QStringLiteral("Spanish");
    case 3: return QStringLiteral("Dutch");
    case 4: return QStringLiteral("Hindi");
    default: return QStringLiteral("English");
    }
}

QString getLanguageName(int32_t code) { return getLanguageNameForCode(code); }

QString encodeLineBreaks(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("\r\n"), kLineBreakToken);
}

QString decodeLineBreaks(const QString& text)
{
    QString t = text;
    return t.replace(kLineBreakToken, QStringLiteral("\r\n"));
}

QString fillPlaceholders(const QString& text, const QString& placeholder, const QVariantList& args,
                         bool removeUnfilled)
{
    if (placeholder.isEmpty() || text.isEmpty())
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (const QVariant& arg : args) {
        const qsizetype at = text.indexOf(placeholder, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        bool ok = true;
        const QString value = rt::cStr(arg, &ok);
        if (!ok) {
            rt::clearError();
            break;
        }
        out += QStringView(text).mid(from, at - from);
        out += value;
        from = at + placeholder.size();
    }
    QString rest = text.mid(from);
    if (removeUnfilled)
        rest.remove(placeholder);
    return out + rest;
}

bool isApplicationReady() { return modTextsHost::isApplicationReady(); }

bool isTranslationActive() { return isApplicationReady() && strings().code != 0; }

bool findEnglishIndex(const QString& key, int32_t& index)
{
    const QStringList& keys = strings().keys;
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(keys.size()) - 1;
    while (low <= high) {
        const int32_t mid = static_cast<int32_t>(rt::roundHalfEven((low + high) / 2.0));
        const int c = compareKeys(key, keys[mid]);
        if (c == 0) {
            index = mid;
            return true;
        }
        if (c < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    index = -1;
    return false;
}

QString lookUpTranslation(const QString& key)
{
    const Strings& s = strings();
    int32_t index = -1;
    if (!s.keys.isEmpty() && s.code != 0 && findEnglishIndex(key, index)) {
        if (index >= s.translations.size())
            return QString();
        const QString& t = s.translations[index];
        if (!t.isEmpty())
            return t;
    }
    return key;
}

QString getLocalizedString(const QString& english, const QVariantList& args)
{
    if (english.isEmpty())
        return QString();
    const QString encoded = encodeLineBreaks(english);
    const QString result = isTranslationActive() ? lookUpTranslation(encoded) : encoded;
    if (result.isEmpty())
        return result;
    return fillPlaceholders(decodeLineBreaks(result), kPlaceholder, args, true);
}

void loadStrings(int32_t languageCode, const QStringList& keys, const QStringList& translations)
{
    Strings& s = strings();
    const qsizetype n = std::min(keys.size(), translations.size());
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compareKeys(keys[a], keys[b]) < 0; });
    s.keys.clear();
    s.translations.clear();
    s.keys.reserve(n);
    s.translations.reserve(n);
    for (qsizetype i : order) {
        s.keys.append(encodeLineBreaks(keys[i]));
        s.translations.append(encodeLineBreaks(translations[i]));
    }
    s.code = languageCode;
}

int32_t languageCode() { return strings().code; }

void clearStrings() { strings() = Strings{}; }

} // namespace modL10
