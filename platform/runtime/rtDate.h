#pragma once
// The OLE date: days since 30 December 1899 with the time of day as the
// fraction. Stored values use the fixed text form "mm/dd/yyyy hh:mm:ss",
// whatever the user's locale.
#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace rt {

class OleDate {
public:
    OleDate() = default;
    explicit OleDate(double serial) : m_serial(serial) {}

    static OleDate fromDateTime(const QDateTime& dt);
    static OleDate fromDate(const QDate& d);
    // Reads "mm/dd/yyyy hh:mm:ss", "mm/dd/yyyy" or "hh:mm:ss"; invalid
    // text clears *ok and gives the zero date.
    static OleDate fromText(const QString& text, bool* ok = nullptr);

    double serial() const { return m_serial; }
    QDateTime toDateTime() const;
    QDate date() const;
    QTime time() const;
    // The fixed form "mm/dd/yyyy hh:mm:ss".
    QString toText() const;

    bool operator==(const OleDate& o) const { return m_serial == o.m_serial; }
    bool operator<(const OleDate& o) const { return m_serial < o.m_serial; }

private:
    double m_serial = 0.0;
};

} // namespace rt

Q_DECLARE_METATYPE(rt::OleDate)
