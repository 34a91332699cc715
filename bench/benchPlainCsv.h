#pragma once
// A plain CSV writer made of Qt alone, the anchor of the export benchmarks:
// the file a spreadsheet reads (UTF-8 behind a byte-order mark, fields
// joined by commas, lines by CR LF with no break after the last), written
// in blocks through a QSaveFile, the same atomic replace of an older file
// as the exports make. A text cell is always quoted, its quotes doubled and
// a text a spreadsheet would run as a formula (one starting with "=", "+",
// "-", "@", a tab or a carriage return) given a leading apostrophe; any
// other cell is quoted only when it holds a comma, a quote or a line break.
// Numbers are written in their shortest form of 15 digits, an exponent as
// "E".
#include <QSaveFile>
#include <QString>
#include <QStringView>
#include <QVariant>

namespace benchPlainCsv {

// A double as text: 15 significant digits, the exponent's letter upper-case.
inline QString number(double v)
{
    QString t = QString::number(v, 'g', 15);
    const qsizetype e = t.indexOf(u'e');
    if (e >= 0)
        t[e] = u'E';
    return t;
}

// A value of a query as text: an integer or a double as a number, a null
// as nothing, any other as Qt converts it.
inline QString valueText(const QVariant& v)
{
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return QString::number(v.toLongLong());
    case QMetaType::Double: return number(v.toDouble());
    default: return v.toString();
    }
}

class Writer {
public:
    explicit Writer(const QString& path) : m_file(path)
    {
        m_ok = m_file.open(QIODevice::WriteOnly) && m_file.write("\xEF\xBB\xBF") == 3;
        m_line.reserve(70000);
    }

    // Starts a line: a line break before every line but the first.
    void row()
    {
        if (m_rows++)
            m_line += QStringLiteral("\r\n");
        m_first = true;
        if (m_line.size() > 60000)
            flush();
    }

    // A text cell: always quoted, quotes doubled, a formula made text.
    void text(const QString& t)
    {
        separate();
        quoted(t, !t.isEmpty() && QStringView(u"=+-@\t\r").contains(t.front()));
    }

    // Any other cell: quoted only when it holds a comma, quote or break.
    void plain(const QString& t)
    {
        separate();
        if (t.contains(u',') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r'))
            quoted(t, false);
        else
            m_line += t;
    }

    // Writes what is left and replaces the file; false when anything failed.
    bool finish()
    {
        flush();
        return m_ok && m_file.commit();
    }

private:
    void separate()
    {
        if (!m_first)
            m_line += u',';
        m_first = false;
    }

    void quoted(const QString& t, bool guard)
    {
        m_line += u'"';
        if (guard)
            m_line += u'\'';
        if (t.contains(u'"'))
            m_line += QString(t).replace(u'"', QStringLiteral("\"\""));
        else
            m_line += t;
        m_line += u'"';
    }

    void flush()
    {
        const QByteArray bytes = m_line.toUtf8();
        m_ok = m_file.write(bytes) == bytes.size() && m_ok;
        m_line.truncate(0);
    }

    QSaveFile m_file;
    QString m_line;
    qint64 m_rows = 0;
    bool m_first = true;
    bool m_ok = false;
};

} // namespace benchPlainCsv
