#include "objects/images/modDBRTF.h"

#include "objects/richtext/modRTF.h"

namespace modDBRTF {

namespace {
const QString kOpen = QStringLiteral("<<");
const QString kClose = QStringLiteral(">>");

// Calls visit(start, end, name) for each tag, end one past its ">>".
template <class Visit>
void forEachTag(const QString& plain, Visit visit)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype open = plain.indexOf(kOpen, from);
        if (open < 0)
            return;
        const qsizetype close = plain.indexOf(kClose, open + 2);
        if (close < 0)
            return;
        visit(open, close + 2, plain.mid(open + 2, close - open - 2));
        from = close + 2;
    }
}
} // namespace

QString plainText(const QString& text) { return modRTF::isRTF(text) ? modRTF::getPlainText(text) : text; }

QStringList getTaggedFieldNames(const QString& text)
{
    QStringList names;
    forEachTag(plainText(text), [&](qsizetype, qsizetype, const QString& name) {
        if (!name.isEmpty())
            names << name;
    });
    return names;
}

bool containsAnyDBField(const QString& text) { return !getTaggedFieldNames(text).isEmpty(); }

bool containsDBField(const QString& text, const QString& name) { return getTaggedFieldNames(text).contains(name); }

QString fillDBFields(const QString& text, const std::function<std::optional<QString>(const QString&)>& value)
{
    const QString plain = plainText(text);
    QString out;
    qsizetype copied = 0;
    forEachTag(plain, [&](qsizetype start, qsizetype end, const QString& name) {
        out += plain.mid(copied, start - copied);
        const auto v = value ? value(name) : std::optional<QString>();
        out += v ? *v : plain.mid(start, end - start);
        copied = end;
    });
    out += plain.mid(copied);
    return out;
}

QString getShortText(const QString& text)
{
    const QString plain = plainText(text);
    return plain.size() > 10 ? plain.left(8) + QStringLiteral("..") : plain;
}

} // namespace modDBRTF
