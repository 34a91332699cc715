/*
 * Finds captions that keep a bracketed access key although a letter of their own words is free.
 * Each look gathers the keys held in one state, works out the free letters of every bracketed
 * caption and narrows what m_free holds for it. Both public forms of look end in the one taking a
 * list of texts, and found reports what survived, so it is read after the last look.
 */
#include "app/tests/keyboardDriving.h"
#include "texts/languageSeedRows.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The key a letter takes, as QKeySequence::mnemonic names it ("Alt+T").
QString keyOf(QChar letter)
{
    return QKeySequence::mnemonic(QStringLiteral("&") + letter).toString(QKeySequence::PortableText);
}

// True when the caption's English row writes the bracketed letter before
// more words ("Print in black (&K) panel"): the letter names a thing of
// the caption, whatever the language writes after it.
bool englishNamesTheLetter(const QString& caption, QChar letter)
{
    // Several rows may hold the same caption, so a row that matches without qualifying does not
    // end the search.
    for (const auto& row : languageSeed::kRows) {
        bool same = false;
        for (int i = 0; i < 4 && !same; ++i)
            same = caption == QString::fromUtf16(row.texts[i]);
        if (!same)
            continue;
        QString english;
        const int at = modL10::shortcutPosition(QString::fromUtf16(row.texts[0]), &english);
        if (at > 0 && at + 1 < english.size() && english[at - 1] == u'(' && english[at + 1] == u')' &&
            english[at].toUpper() == letter.toUpper() && english.mid(at + 2).contains(QRegularExpression(QStringLiteral("\\w"))))
            return true;
    }
    return false;
}

} // namespace

void BracketedAccessKeys::look(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << a->text();
    look(texts);
}

void BracketedAccessKeys::look(const QStringList& texts)
{
    QSet<QString> held;
    // The caption's own key is held too, so its bracketed letter never counts as free.
    for (const QString& text : texts)
        held.insert(QKeySequence::mnemonic(text).toString(QKeySequence::PortableText));
    for (const QString& text : texts) {
        QString plain;
        const int at = modL10::shortcutPosition(text, &plain);
        if (at <= 0 || at + 1 >= plain.size() || plain[at - 1] != u'(' || plain[at + 1] != u')')
            continue;
        // "Capturar (K)..." has K at 10, which leaves "Capturar " and "...".
        const QString words = plain.left(at - 1) + plain.mid(at + 2);
        bool latin = true;
        for (const QChar c : words)
            latin = latin && (!c.isLetter() || c.script() == QChar::Script_Latin);
        if (!latin || englishNamesTheLetter(text, plain[at]))
            continue;
        QString free;
        for (const QChar c : words)
            if (c.isLetter() && !held.contains(keyOf(c)) && !free.contains(c.toUpper()))
                free += c.toUpper();
        const auto seen = m_free.constFind(text);
        if (seen == m_free.constEnd()) {
            // An empty set is stored as well, so a later state cannot bring letters back.
            m_free.insert(text, free);
            continue;
        }
        // Only letters free both before and now stay: "CAP" followed by "APT" leaves "AP".
        QString still;
        for (const QChar c : *seen)
            if (free.contains(c))
                still += c;
        m_free[text] = still;
    }
}

QStringList BracketedAccessKeys::found() const
{
    QStringList found;
    for (auto c = m_free.cbegin(); c != m_free.cend(); ++c)
        if (!c->isEmpty())
            found << QStringLiteral("\"%1\" keeps its key bracketed though its words offer %2").arg(c.key(), *c);
    return found;
}
