/*
 * Checks that connection text is split into keys and values, refused when malformed, and written
 * so that it reads back the same. Text goes through the static parse into an object the caller
 * supplies; set and remove edit that object, and toString or toOdbcString turns it back into text.
 */
#include "platform/ado/adoConnectionString.h"

#include <gtest/gtest.h>

using ado::ConnectionString;

TEST(AdoConnectionString, ParsesKeysValuesAndQuoting)
{
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    // A doubled closing sign inside a quoted value stands for one: {My Driver; 2}};x} reads as My
    // Driver; 2};x. Blanks around a bare value go, those inside quotes stay, and the first of two
    // equal keys wins.
    const Case cases[] = {
        {"Data Source=c:\\a.db", "data source", "c:\\a.db"},
        {"  Provider = SQLite ;Data Source= x.db ", "Provider", "SQLite"},
        {"Data Source=\"a;b.db\";Mode=Read", "Data Source", "a;b.db"},
        {"Data Source=\"say \"\"hi\"\"\"", "Data Source", "say \"hi\""},
        {"Password=' lead;ing'", "password", " lead;ing"},
        {"Driver={My Driver; 2}};x};DSN=y", "Driver", "My Driver; 2};x"},
        {"DSN=first;dsn=second", "DSN", "first"},
        {";;Mode=Read;;", "Mode", "Read"},
        {"Empty=;Mode=1", "Empty", ""},
    };
    for (const Case& c : cases) {
        ConnectionString cs;
        QString why;
        ASSERT_TRUE(ConnectionString::parse(QString::fromUtf8(c.text), cs, &why)) << c.text << why.toStdString();
        EXPECT_EQ(cs.value(QString::fromUtf8(c.key)), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST(AdoConnectionString, RejectsMalformedText)
{
    const char* bad[] = {"Data Source=\"open", "Driver={never closed", "Mode", "=value", "Data Source=\"a\"b"};
    for (const char* text : bad) {
        ConnectionString cs;
        QString why;
        EXPECT_FALSE(ConnectionString::parse(QString::fromUtf8(text), cs, &why)) << text;
        EXPECT_FALSE(why.isEmpty()) << text;
        // The object starts empty, so this shows that a refused text leaves no half-read pairs in
        // it.
        EXPECT_TRUE(cs.isEmpty()) << text;
    }
}

TEST(AdoConnectionString, WrittenValuesReadBackUnchanged)
{
    const QString values[] = {QStringLiteral("plain"), QStringLiteral("a;Mode=Read"), QStringLiteral(" padded "),
                              QStringLiteral("\"quoted\""), QStringLiteral("{brace}"), QStringLiteral("it's")};
    for (const QString& v : values) {
        ConnectionString cs;
        cs.set(QStringLiteral("Data Source"), v);
        // Mode follows Data Source: were a;Mode=Read written bare, its Read would come first and
        // hide this Write.
        cs.set(QStringLiteral("Mode"), QStringLiteral("Write"));
        for (const QString& text : {cs.toString(), cs.toOdbcString()}) {
            ConnectionString back;
            ASSERT_TRUE(ConnectionString::parse(text, back)) << text.toStdString();
            EXPECT_EQ(back.value(QStringLiteral("Data Source")), v) << text.toStdString();
            EXPECT_EQ(back.value(QStringLiteral("Mode")), QStringLiteral("Write")) << text.toStdString();
        }
    }
}

TEST(AdoConnectionString, EditsKeepOrderAndRemoveEveryCase)
{
    ConnectionString cs;
    ASSERT_TRUE(ConnectionString::parse(QStringLiteral("DSN=a;PWD=x;Driver=SQLite3"), cs));
    // Keys match without regard to case: the value becomes b, while the spelling DSN and its first
    // place stay.
    cs.set(QStringLiteral("dsn"), QStringLiteral("b"));
    cs.remove({"Password", "pwd"});
    EXPECT_EQ(cs.keys(), QStringList({QStringLiteral("DSN"), QStringLiteral("Driver")}));
    EXPECT_EQ(cs.toOdbcString(), QStringLiteral("DSN=b;Driver={SQLite3}"));
}
