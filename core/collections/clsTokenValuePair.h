#pragma once
// A token (a column or field name, as a rule) joined with a value. A new
// pair has the empty token and the empty text as value. Stored as
//   <TokenValuePair><Token>..</Token> CR LF <Value>..</Value> CR LF </TokenValuePair> CR LF
// and a value always reads back as a text ("12" for 12), or Empty when the
// stored pair has no "Value".
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <QVariant>

class clsTokenValuePair : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsTokenValuePair"); }

    void setToken(const QString& token) { m_token = token; }
    QString getToken() const { return m_token; }
    void setValue(const QVariant& value) { m_value = value; }
    QVariant getValue() const { return m_value; }
    // Empty, Null, the empty text or an array without elements.
    bool isValueEmpty() const;

    QString getSaveTag() const override { return QStringLiteral("TokenValuePair"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

private:
    QString m_token;
    QVariant m_value = QString(QLatin1String(""));
};
