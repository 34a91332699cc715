#include "images/idscan/modMrz.h"

#include "images/idscan/modIdDocumentTable.h"

#include <QDate>
#include <QHash>

namespace modMrz {

namespace {

using namespace modIdDocumentTable;

constexpr qsizetype kLine = 44;

int value(QChar c)
{
    if (c.isDigit())
        return c.digitValue();
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return c.unicode() - 'A' + 10;
    return c == QLatin1Char('<') ? 0 : -1;
}

QString clean(QString line)
{
    line.remove(QLatin1Char(' '));
    // OCR reads the filler as one of these now and then.
    for (QChar c : {QChar(0xab), QChar(0x2039), QChar(u'(')})
        line.replace(c, QLatin1Char('<'));
    return line.toUpper();
}

// In the positions that hold digits, the letters OCR confuses with them.
QString digits(QString text)
{
    static const QHash<QChar, QChar> confusions = {{QLatin1Char('O'), QLatin1Char('0')}, {QLatin1Char('Q'), QLatin1Char('0')},
                                                   {QLatin1Char('D'), QLatin1Char('0')}, {QLatin1Char('I'), QLatin1Char('1')},
                                                   {QLatin1Char('L'), QLatin1Char('1')}, {QLatin1Char('Z'), QLatin1Char('2')},
                                                   {QLatin1Char('S'), QLatin1Char('5')}, {QLatin1Char('B'), QLatin1Char('8')},
                                                   {QLatin1Char('G'), QLatin1Char('6')}};
    for (QChar& c : text)
        c = confusions.value(c, c);
    return text;
}

// In the positions that hold letters (the country codes), the reverse.
QString letters(QString text)
{
    static const QHash<QChar, QChar> confusions = {{QLatin1Char('0'), QLatin1Char('O')}, {QLatin1Char('1'), QLatin1Char('I')},
                                                   {QLatin1Char('2'), QLatin1Char('Z')}, {QLatin1Char('5'), QLatin1Char('S')},
                                                   {QLatin1Char('8'), QLatin1Char('B')}, {QLatin1Char('6'), QLatin1Char('G')}};
    for (QChar& c : text)
        c = confusions.value(c, c);
    return text;
}

bool checked(QStringView field, QChar digit)
{
    return digit.isDigit() && checkDigit(field) == digit.digitValue();
}

QString unfill(QStringView text)
{
    QString s = text.toString();
    s.replace(QLatin1Char('<'), QLatin1Char(' '));
    return s.simplified();
}

// yyMMdd; birth dates lie in the past, expiry dates up to 50 years ahead.
QString date(QStringView text, bool future)
{
    bool ok = false;
    const int yy = text.left(2).toInt(&ok);
    if (!ok)
        return {};
    const int thisYear = QDate::currentDate().year();
    int year = thisYear / 100 * 100 + yy;
    if (future ? year < thisYear - 50 : year > thisYear)
        year += future ? 100 : -100;
    const QDate d(year, text.mid(2, 2).toInt(), text.mid(4, 2).toInt());
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

} // namespace

int checkDigit(QStringView field)
{
    static constexpr int kWeights[] = {7, 3, 1};
    int sum = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const int v = value(field[i]);
        if (v < 0)
            return -1;
        sum += v * kWeights[i % 3];
    }
    return sum % 10;
}

QString nationName(QStringView code)
{
    const QString c = unfill(code);
    for (const NationEntry& n : kNations)
        if (c == QLatin1String(n.code.data(), n.code.size()))
            return QString::fromLatin1(n.name.data(), n.name.size());
    return {};
}

IdDocumentData parse(const QStringList& lines)
{
    IdDocumentData data;
    QString first, second;
    for (const QString& raw : lines) {
        const QString line = clean(raw);
        if (line.size() < kLine - 2 || line.size() > kLine + 2)
            continue;
        if (line.startsWith(QLatin1Char('P')) && line.size() >= kLine) {
            first = line.left(kLine);
            second.clear();
        } else if (!first.isEmpty() && second.isEmpty()) {
            second = line.leftJustified(kLine, QLatin1Char('<'), true);
        }
    }
    if (first.isEmpty() || second.isEmpty()) {
        data.error = QStringLiteral("No machine-readable zone was found on the scanned page.");
        return data;
    }
    // Line 2: number, check, nationality, birth, check, sex, expiry, check,
    // personal number, check, composite check.
    QString l2 = second;
    const auto fix = [&](int from, int count) { l2.replace(from, count, digits(l2.mid(from, count))); };
    fix(9, 1);
    fix(13, 7);
    fix(21, 7);
    fix(42, 2);
    l2.replace(10, 3, letters(l2.mid(10, 3)));
    // The codes and the names hold letters and fillers only.
    first.replace(2, kLine - 2, letters(first.mid(2)));
    const QString composite = l2.mid(0, 10) + l2.mid(13, 7) + l2.mid(21, 22);
    if (!checked(composite, l2[43])) {
        data.error = QStringLiteral("The check digits of the machine-readable zone do not match.");
        return data;
    }
    const auto put = [&](int32_t field, const QString& text) {
        if (!text.isEmpty())
            data.fields.insert(field, text);
    };
    const QString issuer = first.mid(2, 3);
    put(Country, unfill(issuer));
    put(CountryLong, nationName(issuer));
    const QStringList names = first.mid(5).split(QStringLiteral("<<"), Qt::SkipEmptyParts);
    put(LastName, unfill(names.value(0)));
    const QStringList given = names.value(1).split(QLatin1Char('<'), Qt::SkipEmptyParts);
    put(FirstName, given.value(0));
    put(MiddleName, given.mid(1).join(QLatin1Char(' ')));
    if (checked(l2.mid(0, 9), l2[9]))
        put(PassportNumber, unfill(l2.mid(0, 9)));
    put(Nationality, unfill(l2.mid(10, 3)));
    put(NationalityLong, nationName(l2.mid(10, 3)));
    if (checked(l2.mid(13, 6), l2[19]))
        put(DateOfBirth, date(l2.mid(13, 6), false));
    if (l2[20] == QLatin1Char('M') || l2[20] == QLatin1Char('F'))
        put(Sex, QString(l2[20]));
    if (checked(l2.mid(21, 6), l2[27]))
        put(Expiration, date(l2.mid(21, 6), true));
    if (l2[42] == QLatin1Char('<') ? l2.mid(28, 14).count(QLatin1Char('<')) == 14 : checked(l2.mid(28, 14), l2[42]))
        put(PersonalNumber, unfill(l2.mid(28, 14)));
    data.read = true;
    return data;
}

} // namespace modMrz
