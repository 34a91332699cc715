/*
 * Makes data-source addresses and finds or strips the passwords inside connection strings.
 * Creation goes through newAddress, which the sample address and the copies build on. The password
 * functions share pairsOf, which splits the text into positions instead of parsed values, so that
 * the pairs that stay can be cut out unchanged.
 */
#include "shell/preferences/modDataSourceAddress.h"

#include "core/taggedtext/modClasses.h"
#include "core/files/modFilePathsCommon.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/preferences/clsDataSourceAddress.h"
#include "shell/startup/modAppDataFiles.h"

namespace modDataSourceAddress {
namespace {

constexpr char kDataLayerAddressClass[] = "clsZDOAddress";

// The keys under which a connection string holds a password.
const auto kPasswordKeys = {"Password", "PWD", "Jet OLEDB:Database Password"};

bool isPasswordKey(QStringView key)
{
    for (const char* k : kPasswordKeys)
        if (key.trimmed().compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// One "key=value" pair of a connection string: where it starts and ends
// (before its ";"), and where its value starts.
struct Pair {
    qsizetype start, equals, end;
};

// The pairs as the connection-string reader splits them: a value in
// quotes (the quote doubled inside) or braces ("}}" inside) may hold ";".
QList<Pair> pairsOf(QStringView text)
{
    // Example: PWD="a;b";DSN=x gives {0, 3, 9} and {10, 13, 15}; the quoted ";" at position 6
    // splits nothing.
    QList<Pair> pairs;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype start = i;
        qsizetype equals = -1;
        while (i < n && text[i] != u';' && text[i] != u'=')
            ++i;
        if (i < n && text[i] == u'=') {
            equals = i++;
            // Spaces are skipped first, since a quote or brace counts as an opening one only at
            // the start of the value.
            while (i < n && text[i] == u' ')
                ++i;
            if (i < n && (text[i] == u'"' || text[i] == u'\'' || text[i] == u'{')) {
                const QChar close = text[i] == u'{' ? u'}' : text[i];
                for (++i; i < n; ++i) {
                    if (text[i] != close)
                        continue;
                    // A doubled closing character is part of the value: both are stepped over and
                    // the scan goes on.
                    if (i + 1 < n && text[i + 1] == close) {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            }
            // Whatever follows the closing quote up to the ";" still belongs to this pair.
            while (i < n && text[i] != u';')
                ++i;
        }
        // A piece without "=" keeps equals at -1.
        pairs.append({start, equals, i});
        ++i;
    }
    return pairs;
}

} // namespace

DataSourceAddressPtr newAddress()
{
    const QString name = QString::fromLatin1(kDataLayerAddressClass);
    // An unregistered class and a failed creation both end at the shell's own class.
    if (modClasses::isClassKnown(name))
        if (DataSourceAddressPtr address = modClasses::kvqCreateObjectAs<infDataSourceAddress>(name))
            return address;
    return std::make_shared<clsDataSourceAddress>();
}

DataSourceAddressPtr getSampleDatabaseAddress()
{
    // The user's copy, made from the shipped file at its first use.
    modAppDataFiles::ensureSampleDatabase();
    DataSourceAddressPtr address = newAddress();
    address->setDBType(0);
    address->setConnectionSettings(modFilePathsCommon::getSampleDatabasePath());
    return address;
}

DataSourceAddressPtr copyOf(const infDataSourceAddress& address)
{
    DataSourceAddressPtr copy = newAddress();
    copy->assignObject(address);
    return copy;
}

bool holdsPassword(const QString& settings)
{
    // equals > start rules out a piece without "=" (-1) as well as one with an empty key.
    for (const Pair& p : pairsOf(settings))
        if (p.equals > p.start && isPasswordKey(QStringView(settings).mid(p.start, p.equals - p.start)))
            return true;
    return false;
}

bool takePassword(QString& settings, QString* password)
{
    if (!holdsPassword(settings))
        return false;
    // The password has to be read before settings is rewritten below. A text the parser refuses
    // gives an empty password, yet its password pairs are still removed.
    if (password) {
        ado::ConnectionString cs;
        *password = ado::ConnectionString::parse(settings, cs)
            ? cs.value(kPasswordKeys)
            : QString();
    }
    QStringList kept;
    for (const Pair& p : pairsOf(settings)) {
        const QStringView pair = QStringView(settings).mid(p.start, p.end - p.start);
        if (p.equals > p.start && isPasswordKey(QStringView(settings).mid(p.start, p.equals - p.start)))
            continue;
        // Blank pieces are dropped, so "DSN=x;PWD=y;" becomes "DSN=x" without a trailing ";". The
        // kept pieces are copied because the views point into settings, which is overwritten next.
        if (!pair.trimmed().isEmpty())
            kept << pair.toString();
    }
    settings = kept.join(u';');
    return true;
}

} // namespace modDataSourceAddress
