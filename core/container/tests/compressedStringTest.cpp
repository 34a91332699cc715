/*
 * Checks the container that stores a text as an eight-byte header and a zlib stream, from the
 * compression calls up to objects, files and a web address. The header holds a magic number, which
 * tells Windows-1252 from UTF-8, and the length of the unpacked bytes. Bytes without a full header
 * are read as plain text, while a container that contradicts itself is refused, shows one message
 * and leaves the earlier text in place. Messages go to a recorder shared by the whole program, so
 * the fixture empties it before each test and loops that count boxes empty it again for each case.
 */
#include "core/container/clsCompressedString.h"
#include "core/files/modBasicFileOperations.h"
#include "core/container/modCompressedString.h"
#include "core/container/modCompression.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// Builds the container header: the magic in bytes 0 to 3 and the length in bytes 4 to 7, both
// little-endian. With kMagic and 3 it gives 04 20 16 06 03 00 00 00. The length is signed, so a
// test can state -1.
QByteArray header(uint32_t magic, int32_t length)
{
    QByteArray out(8, '\0');
    qToLittleEndian(magic, out.data());
    qToLittleEndian(length, out.data() + 4);
    return out;
}

// Gives the bare stream without a header. The input must not be empty, since compressBytes refuses
// that and the expectation here would fail.
QByteArray zlibOf(const QByteArray& bytes)
{
    QByteArray out;
    EXPECT_TRUE(modCompression::compressBytes(out, bytes));
    return out;
}

// Gives 256 characters, one for each byte value, all of which fit Windows-1252. Position and
// character code differ in places: byte 80 becomes U+20AC.
QString allByteValues()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return rt::cp1252::decode(bytes);
}

// Unpacks a container without going through the reader under test. It needs all eight header bytes
// and a length above 0, because uncompressBytes refuses a length of 0.
QByteArray inflate(const QByteArray& container)
{
    const auto length = qFromLittleEndian<int32_t>(container.constData() + 4);
    QByteArray out;
    EXPECT_TRUE(modCompression::uncompressBytes(out, length, container.mid(8)));
    return out;
}

class CompressedString : public ::testing::Test {
protected:
    void SetUp() override { modMessageBox::recorder().clear(); }
    // Drops any runtime error a test leaves set, so that it cannot show up in the next test's
    // hasError check.
    void TearDown() override { rt::clearError(); }
};

TEST_F(CompressedString, PacksTheOriginalFormByteForByte)
{
    // The header is fixed; the stream after it is any valid zlib stream
    // (here one zlib itself wrote, which must keep reading).
    const QByteArray abc = QByteArray::fromHex("0420160603000000789c4b4c4a0600024d0127");
    const QByteArray packed = modCompressedString::writeStringToBytes(QStringLiteral("abc"));
    // Only the header is compared byte for byte. The stream is checked by what it inflates to, so
    // the compressor may choose other bytes than zlib did.
    EXPECT_EQ(packed.left(8).toHex(), abc.left(8).toHex());
    EXPECT_EQ(inflate(packed), QByteArray("abc"));
    EXPECT_EQ(modCompressedString::readStringFromBytes(abc), QStringLiteral("abc"));

    const QByteArray empty = modCompressedString::writeStringToBytes(QString());
    // Empty text is the header alone, with length 0 and no stream after it, as there is nothing
    // compressBytes would accept.
    EXPECT_EQ(empty.toHex(), QByteArray("0420160600000000"));
    bool ok = false;
    // An empty result also stands for a failed read, so only ok tells the two apart.
    EXPECT_EQ(modCompressedString::readStringFromBytes(empty, &ok), QString());
    EXPECT_TRUE(ok);

    const QByteArray euro = modCompressedString::writeStringToBytes(QStringLiteral("\u20AC"));
    // The length counts encoded bytes: the euro sign is the single byte 80 here, though it would
    // take three in UTF-8.
    EXPECT_EQ(euro.left(8).toHex(), QByteArray("0420160601000000"));
    EXPECT_EQ(inflate(euro).toHex(), QByteArray("80"));
}

TEST_F(CompressedString, RoundTrips)
{
    struct Case {
        QString text;
        uint32_t magic;
        // The unpacked size in bytes, which is neither the packed size nor always the number of
        // characters. The mixed text has 21 UTF-16 units but is stored as 28 UTF-8 bytes.
        qsizetype storedLength;
    };
    const QString bytes = allByteValues();
    const QString mixed = QStringLiteral("<NAME>\u0416\u0443\u043A \u20AC \U0001F600</NAME>");
    const Case cases[] = {
        {QStringLiteral("<DOC>\r\n<A>1</A>\r\n</DOC>"), clsCompressedString::kMagic, 23},
        {bytes, clsCompressedString::kMagic, 256},
        {QString(100000, QLatin1Char('x')), clsCompressedString::kMagic, 100000},
        // Outside Windows-1252: UTF-8 under the second magic, nothing lost.
        {mixed, clsCompressedString::kMagicUtf8, mixed.toUtf8().size()},
    };
    for (const Case& c : cases) {
        const QByteArray packed = modCompressedString::writeStringToBytes(c.text);
        // The two header reads below go through raw pointers and would run past the end of a
        // shorter result, so the loop must stop here on failure.
        ASSERT_GE(packed.size(), 8);
        EXPECT_EQ(qFromLittleEndian<uint32_t>(packed.constData()), c.magic);
        EXPECT_EQ(qFromLittleEndian<int32_t>(packed.constData() + 4), c.storedLength);
        bool ok = false;
        EXPECT_EQ(modCompressedString::readStringFromBytes(packed, &ok), c.text);
        EXPECT_TRUE(ok);
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(CompressedString, LongTextsKeepEveryCharacterWhereverItStands)
{
    // Every character of the code page, at every offset within the blocks
    // the text is unpacked and widened in.
    const QString bytes = allByteValues();
    QString text;
    // Each round starts one character later in the table and adds a run of filler. Round 0 is 256
    // characters with byte FF at place 255; round 1 is 255 characters and one "b", with FF at
    // place 254. The shift moves every character against the block borders, which a plain
    // repetition of the table would not do.
    for (int i = 0; text.size() < 70000; ++i)
        text += bytes.mid(i % 256) + QString(i % 37, QLatin1Char('a' + i % 26));
    bool ok = false;
    EXPECT_EQ(modCompressedString::readStringFromBytes(modCompressedString::writeStringToBytes(text), &ok), text);
    EXPECT_TRUE(ok);
}

TEST_F(CompressedString, ReadsWhatIsNotAContainerAsPlainText)
{
    struct Case {
        QByteArray data;
        QString text;
    };
    // Just the four magic bytes. With two more bytes they still fall short of a header, so that
    // case is read as text even though the magic matches.
    const QByteArray magic = header(clsCompressedString::kMagic, 0).left(4);
    const Case cases[] = {
        {QByteArray("<DOC></DOC>"), QStringLiteral("<DOC></DOC>")},
        {QByteArray("abc"), QStringLiteral("abc")},
        {QByteArray("\x80\x81", 2), QStringLiteral("\u20AC\u0081")},
        {magic + QByteArray("\x03\x00", 2), rt::cp1252::decode(magic + QByteArray("\x03\x00", 2))},
        {QByteArray(), QString()},
        // A stated length of 0 is the empty text, whatever follows.
        {header(clsCompressedString::kMagic, 0) + "junk", QString()},
        {header(clsCompressedString::kMagicUtf8, 0), QString()},
    };
    for (const Case& c : cases) {
        clsCompressedString packed;
        // The earlier text shows that a successful read replaces it, also when the new text is
        // empty.
        packed.setUncompressedString(QStringLiteral("before"));
        EXPECT_TRUE(packed.readFromBuffer(c.data)) << c.data.toHex().constData();
        EXPECT_EQ(packed.getUncompressedString(), c.text) << c.data.toHex().constData();
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(CompressedString, IgnoresBytesAfterTheStream)
{
    const QByteArray packed = modCompressedString::writeStringToBytes(QStringLiteral("abc"));
    // The stream carries its own end, so the reader stops there and the stated length of 3 still
    // matches.
    EXPECT_EQ(modCompressedString::readStringFromBytes(packed + "trailing bytes"), QStringLiteral("abc"));
}

// What we save is one plain zlib stream: zlib's own uncompress reads it
// back to the same bytes, at about the size zlib's default level gives.
// Containers packed by zlib itself, at any level, still open.
TEST_F(CompressedString, SavesPlainZlibStreamsAndOpensZlibsOwn)
{
    QByteArray noise(300000, Qt::Uninitialized);
    // A fixed seed gives the same noise in each run. It must not be 0, because the shifts and
    // exclusive-ors below would then yield nothing but zeros.
    uint32_t v = 2463534242u;
    for (char& c : noise) {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        c = static_cast<char>(v);
    }
    QString document;
    for (int i = 0; document.size() < 200000; ++i)
        document += QStringLiteral("<Object><ObjectName>box %1</ObjectName>\r\n<X>%2</X>\r\n</Object>\r\n")
                        .arg(i)
                        .arg(i * 37 % 1000);
    // The four texts cover a very short input, every byte value, highly repetitive markup and
    // noise that hardly compresses at all.
    const QString texts[] = {QStringLiteral("abc"), allByteValues(), document, rt::cp1252::decode(noise)};
    for (const QString& text : texts) {
        const QByteArray bytes = rt::cp1252::encode(text);
        const QByteArray container = modCompressedString::writeStringToBytes(text);
        ASSERT_GT(container.size(), 8);
        const QByteArray stream = container.mid(8);
        QByteArray unpacked(bytes.size(), Qt::Uninitialized);
        // On entry n is the room in the buffer, on return the bytes written. The buffer is exactly
        // the expected size, so a stream holding more makes uncompress fail, and one holding less
        // shows in n below.
        uLongf n = static_cast<uLongf>(unpacked.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &n,
                             reinterpret_cast<const Bytef*>(stream.constData()), static_cast<uLong>(stream.size())),
                  Z_OK)
            << bytes.size();
        EXPECT_EQ(static_cast<qsizetype>(n), bytes.size());
        // Compared inside EXPECT_TRUE, so a mismatch prints the size and not up to 300000 bytes.
        EXPECT_TRUE(unpacked == bytes) << bytes.size();

        // Level 0 stores the bytes without compressing them, so the reader must also take streams
        // slightly larger than their content.
        for (int level : {0, 1, Z_DEFAULT_COMPRESSION, 9}) {
            // The worst-case size for this input. compress2 replaces it with the real size, and
            // without the truncate below the container would end in unset bytes.
            uLongf m = compressBound(static_cast<uLong>(bytes.size()));
            QByteArray zlibStream(static_cast<qsizetype>(m), Qt::Uninitialized);
            ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(zlibStream.data()), &m,
                                reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()),
                                level),
                      Z_OK);
            zlibStream.truncate(static_cast<qsizetype>(m));
            if (level == Z_DEFAULT_COMPRESSION) {
                // Allows two percent plus eight bytes over zlib. The fixed part matters for short
                // texts: zlib needs 11 bytes for "abc", where two percent rounds down to nothing,
                // so the limit is 19.
                EXPECT_LE(stream.size(), zlibStream.size() * 102 / 100 + 8) << bytes.size();
            }
            bool ok = false;
            EXPECT_TRUE(modCompressedString::readStringFromBytes(header(clsCompressedString::kMagic,
                                                                        static_cast<int32_t>(bytes.size())) +
                                                                     zlibStream,
                                                                 &ok) == text)
                << bytes.size() << " level " << level;
            EXPECT_TRUE(ok);
        }
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(CompressedString, ReportsADamagedContainerAndKeepsTheText)
{
    struct Case {
        const char* name;
        QByteArray data;
    };
    const QByteArray text(5000, 'q');
    const QByteArray stream = zlibOf(text);
    const auto legacy = clsCompressedString::kMagic;
    QByteArray corrupt = stream;
    // An exclusive-or with a value other than 0 always changes the byte, whatever the compressor
    // put there.
    corrupt[stream.size() / 2] = static_cast<char>(corrupt[stream.size() / 2] ^ 0x55);
    // The damage lies at different depths. Cutting 6 bytes removes the four-byte checksum and the
    // end of the data before it. Lengths 5001 and 4999 miss the real 5000 by one each way. The
    // last row inflates correctly to two bytes and fails only in decoding, because 28 cannot
    // follow C3 in UTF-8.
    const Case cases[] = {
        {"stream cut short", header(legacy, 5000) + stream.left(stream.size() - 6)},
        {"stream corrupted", header(legacy, 5000) + corrupt},
        {"length above the stream", header(legacy, 5001) + stream},
        {"length below the stream", header(legacy, 4999) + stream},
        {"negative length", header(legacy, -1) + stream},
        {"length beyond any inflation", header(legacy, 0x7FFFFFFF) + stream},
        {"no stream", header(legacy, 3)},
        {"garbage for a stream", header(legacy, 3) + "not zlib data"},
        {"invalid UTF-8", header(clsCompressedString::kMagicUtf8, 2) + zlibOf("\xC3\x28")},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        clsCompressedString packed;
        packed.setUncompressedString(QStringLiteral("before"));
        EXPECT_FALSE(packed.readFromBuffer(c.data)) << c.name;
        EXPECT_EQ(packed.getUncompressedString(), QStringLiteral("before")) << c.name;
        // Exactly one box for each damaged container. The count is asserted because the next check
        // reads the last box.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << c.name;
        // The damage in its own words, never where the program met it.
        EXPECT_EQ(modMessageBox::recorder().last().text,
                  QStringLiteral("The compressed data is damaged and cannot be read."))
            << c.name;
        EXPECT_FALSE(rt::hasError()) << c.name;

        // Starts as true so that the check below proves the call wrote false.
        bool ok = true;
        EXPECT_EQ(modCompressedString::readStringFromBytes(c.data, &ok), QString()) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(Compression, RefusesWhatItCannotHandle)
{
    // Known content shows that a refused call does not touch its output.
    QByteArray out("untouched");
    EXPECT_FALSE(modCompression::compressBytes(out, QByteArray()));
    EXPECT_FALSE(modCompression::uncompressBytes(out, 3, QByteArray()));
    const QByteArray stream = zlibOf("abc");
    EXPECT_FALSE(modCompression::uncompressBytes(out, 0, stream));
    EXPECT_EQ(out, QByteArray("untouched"));
    EXPECT_TRUE(modCompression::uncompressBytes(out, 3, stream));
    EXPECT_EQ(out, QByteArray("abc"));

    // The stated length is checked against what the input can inflate to
    // before anything is allocated.
    EXPECT_EQ(modCompression::plausibleUncompressedLength(11), 11 * 1032);
    // Here 1032 times the input would be about 1.1 million million bytes, so the result is capped
    // at the fixed maximum.
    EXPECT_EQ(modCompression::plausibleUncompressedLength(1 << 30),
              modCompression::kMaxUncompressedLength);
    const QByteArray zeros(1000000, '\0');
    const QByteArray packed = zlibOf(zeros);
    // Zeros come close to deflate's best ratio of 1032 to 1. The estimate must not refuse such a
    // genuine stream: a million bytes pass as long as the packed form has at least 969.
    EXPECT_LE(zeros.size(), modCompression::plausibleUncompressedLength(packed.size()));
}

// The smallest object that can be saved and read back. Its value stands unescaped between the
// tags, and the starting value "default" shows whether a read changed anything.
class PersistentText : public infPersistent {
public:
    QString value = QStringLiteral("default");
    QString className() const override { return QStringLiteral("PersistentText"); }
    QString getSaveTag() const override { return QStringLiteral("PT"); }
    QString writeObject() const override { return QStringLiteral("<PT>") + value + QStringLiteral("</PT>"); }
    bool readObject(const QString& buffer) override
    {
        if (!buffer.startsWith(QStringLiteral("<PT>")) || !buffer.endsWith(QStringLiteral("</PT>")))
            return false;
        // Takes off four characters in front and five behind: "<PT>plain</PT>" has 14, which
        // leaves 5. A buffer without both tags has already returned, with the value unchanged.
        value = buffer.mid(4, buffer.size() - 9);
        return true;
    }
    bool assignObject(const infPersistent&) override { return false; }
};

// Adds a temporary folder to the cleared recorder. Each test gets its own fixture object, so files
// never carry over from one test to another, and the folder goes when the object does.
class CompressedObjects : public CompressedString {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Writes bytes as given, without a container around them. A failed open ends only this helper,
    // and the calling test goes on.
    static void writeRaw(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(CompressedObjects, ObjectsRoundTripThroughBytesAndFiles)
{
    auto source = std::make_shared<PersistentText>();
    // The last letter lies outside Windows-1252, so the object passes through the UTF-8 form of
    // the container.
    source->value = QStringLiteral("r\u00E9sum\u00E9 \u0416");

    const QVariant column = modCompressedString::writeObjectToBytes(source);
    // The value comes back as a QVariant for a database column. Its type is checked first because
    // toByteArray would also convert other types.
    ASSERT_EQ(column.typeId(), QMetaType::QByteArray);
    auto fromColumn = std::make_shared<PersistentText>();
    EXPECT_TRUE(modCompressedString::readObjectFromBytes(fromColumn, column.toByteArray()));
    EXPECT_EQ(fromColumn->value, source->value);

    const QString file = path("doc.kvq");
    ASSERT_TRUE(modCompressedString::writeObjectToFile(source, file));
    auto fromFile = std::make_shared<PersistentText>();
    EXPECT_TRUE(modCompressedString::readObjectFromFile(fromFile, file));
    EXPECT_EQ(fromFile->value, source->value);

    // An empty column value leaves the object as it is.
    auto untouched = std::make_shared<PersistentText>();
    EXPECT_TRUE(modCompressedString::readObjectFromBytes(untouched, QByteArray()));
    EXPECT_EQ(untouched->value, QStringLiteral("default"));
    EXPECT_FALSE(modCompressedString::readObjectFromBytes(nullptr, column.toByteArray()));
}

TEST_F(CompressedObjects, ReadingObjectsFromFiles)
{
    writeRaw(path("plain.kvq"), "<PT>plain</PT>");
    writeRaw(path("empty.kvq"), QByteArray());
    // States 50 bytes over a stream that holds 10, so the container is recognised but refused.
    writeRaw(path("damaged.kvq"), header(clsCompressedString::kMagic, 50) + zlibOf("<PT>x</PT>"));
    struct Case {
        const char* file;
        bool result;
        const char* value;
        size_t boxes;
    };
    // Only damage is reported in a box; a missing or empty file just returns false. An empty file
    // therefore differs from an empty column value, which counts as a success.
    const Case cases[] = {
        {"plain.kvq", true, "plain", 0},
        {"missing.kvq", false, "default", 0},
        {"empty.kvq", false, "default", 0},
        {"damaged.kvq", false, "default", 1},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        auto object = std::make_shared<PersistentText>();
        EXPECT_EQ(modCompressedString::readObjectFromFile(object, path(c.file)), c.result) << c.file;
        EXPECT_EQ(object->value, QLatin1String(c.value)) << c.file;
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.boxes) << c.file;
    }
}

TEST_F(CompressedObjects, TextFiles)
{
    const QString file = path("template.kvr");
    const QString text = allByteValues();
    EXPECT_TRUE(modCompressedString::writeStringToFile(file, text));
    EXPECT_EQ(modCompressedString::readStringFromFile(file), text);

    // A failed save leaves the previous file as it was.
    EXPECT_FALSE(modCompressedString::writeStringToFile(path("no/such/folder/t.kvr"), text));
    // The target is an existing folder, which cannot be replaced by a file.
    EXPECT_FALSE(clsCompressedString().writeToFile(dir.path()));
    EXPECT_EQ(modCompressedString::readStringFromFile(file), text);

    clsCompressedString missing;
    missing.setUncompressedString(QStringLiteral("before"));
    // For plain text a missing file is a success that clears the text, whereas readObjectFromFile
    // returns false for one.
    EXPECT_TRUE(missing.readFromFile(path("missing.kvr")));
    EXPECT_EQ(missing.getUncompressedString(), QString());
}

} // namespace

namespace {

// A loopback server answering one path with a body and anything else 404.
class OneFileServer {
public:
    // Port 0 lets the system pick a free port, which url() then asks for. The handlers run only
    // while this thread processes events, so a fetch that blocked the thread without doing so
    // would never be answered.
    OneFileServer(QByteArray path, QByteArray body) : m_path(std::move(path)), m_body(std::move(body))
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // Sockets belong to the server object and would otherwise stay until it is
                // destroyed.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces, so bytes are gathered until the blank line
                    // that ends the headers. The buffer is shared by all connections, which works
                    // as long as requests come one after another.
                    m_request += s->readAll();
                    if (!m_request.contains("\r\n\r\n"))
                        return;
                    // The second word of a line such as "GET /missing.kvq HTTP/1.1". value() gives
                    // an empty array when there is no second word.
                    const QByteArray target = m_request.split(' ').value(1);
                    m_request.clear();
                    ++asked;
                    const bool found = target == m_path;
                    const QByteArray body = found ? m_body : QByteArray("<html>no such page</html>");
                    s->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                             + QByteArray("Content-Length: ") + QByteArray::number(body.size())
                             + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending bytes of the answer have been written.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int asked = 0;

private:
    QTcpServer m_server;
    QByteArray m_path, m_body, m_request;
};

TEST(CompressedStringFile, AContainerAtAWebAddressIsReadThroughTheWholeFileReader)
{
    clsCompressedString written;
    written.setUncompressedString(QStringLiteral("<Document>badge</Document>\r\n"));
    OneFileServer server("/designs/badge.kvq", written.writeToBuffer());
    clsCompressedString read;
    EXPECT_TRUE(read.readFromFile(server.url(QStringLiteral("/designs/badge.kvq"))));
    EXPECT_EQ(read.getUncompressedString(), written.getUncompressedString());
    // A body that cannot be fetched reads as no text, as a missing file does.
    EXPECT_TRUE(read.readFromFile(server.url(QStringLiteral("/missing.kvq"))));
    EXPECT_TRUE(read.getUncompressedString().isEmpty());
    // One request for each read: the found file is not fetched twice, and the 404 is not tried
    // again.
    EXPECT_EQ(server.asked, 2);
}

} // namespace

// A text packed from its own storage gives the very bytes a packing of a
// copy gives, whatever it holds; a text shared with another string is left
// intact for that string. The container of a small design is pinned: the
// stream is the one this release has always written for it.
TEST_F(CompressedString, PackingTheTextInPlaceGivesTheSameBytes)
{
    const QString design = QStringLiteral("<Document><BlockName>Header</BlockName>\r\n<ObjectName>Caf\u00E9 \u20AC 5</ObjectName>\r\n")
                               .repeated(3) +
                           QStringLiteral("</Document>\r\n");
    // The header states f1, that is 241 bytes: three repeats of 76 and a closing line of 13. The
    // accented letter and the euro sign count as one byte each.
    const QByteArray pinned = QByteArray::fromHex(
        "04201606f1000000789cb371c94f2ecd4dcd2bb1b371cac94fcef64bcc4db5f3484d4c492db2d14788f072d9f82765a526978079ce8969"
        "2f151a144c6df4910479b96c06ab59fa70c378b9002a2a51b2");
    {
        clsCompressedString c;
        // Building the string from pointer and size copies the characters, so the container is
        // their only owner and can pack them in place. Passing design itself would share its
        // storage.
        c.setUncompressedString(QString(design.constData(), design.size()));
        EXPECT_EQ(c.takeBuffer().toHex(), pinned.toHex());
        // takeBuffer gives up the text, unlike writeToBuffer, after which it can still be read.
        EXPECT_TRUE(c.getUncompressedString().isEmpty());
    }

    QString document;
    for (int i = 0; document.size() < 100000; ++i)
        document += QStringLiteral("<Object><ObjectName>caf\u00E9 %1</ObjectName>\r\n</Object>\r\n").arg(i);
    // Characters outside ASCII at every place of a sixteen-character block,
    // and a tail shorter than a block.
    QString mixed;
    // 67 characters are four blocks of 16 and a tail of 3. Both special characters exist in
    // Windows-1252, so this text keeps the first magic.
    for (int i = 0; i < 67; ++i)
        mixed += i % 5 == 0 ? QChar(0x2122) : i % 7 == 0 ? QChar(0xE9) : QChar(u'a' + i % 26);
    // The Polish letters in the fifth text put it under the UTF-8 magic, and the empty one gives a
    // bare header, so packing in place is compared for every form.
    const QString cases[] = {design, allByteValues(), document, mixed, QStringLiteral("Stra\u00DFe \u0141\u00F3d\u017A"),
                             QString()};
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(40).toStdString());
        clsCompressedString copy;
        copy.setUncompressedString(text);
        // The reference comes from writeToBuffer, against which both ways of taking the buffer are
        // measured.
        const QByteArray expected = copy.writeToBuffer();
        ASSERT_EQ(expected.left(4), header(rt::cp1252::fits(text) ? clsCompressedString::kMagic
                                                                  : clsCompressedString::kMagicUtf8,
                                           0)
                                        .left(4));

        clsCompressedString own;
        own.setUncompressedString(QString(text.constData(), text.size()));
        EXPECT_TRUE(own.takeBuffer() == expected);

        // Shared with another string: that string keeps its characters.
        const QString kept = text;
        clsCompressedString shared;
        shared.setUncompressedString(kept);
        // The storage now has other owners. Packing in place without detaching first would
        // overwrite their characters, which the next line would show.
        EXPECT_TRUE(shared.takeBuffer() == expected);
        EXPECT_TRUE(kept == text);

        clsCompressedString back;
        ASSERT_TRUE(back.readFromBuffer(expected));
        EXPECT_TRUE(back.getUncompressedString() == text);
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(CompressedString, AWindows1252TextIsKeptAsItsBytesWhenAsked)
{
    const QString bytes = allByteValues();
    const QString mixed = QStringLiteral("<NAME>\u0416 \u20AC</NAME>");
    const QByteArray packed = modCompressedString::writeStringToBytes(bytes);
    QByteArray corrupt = packed;
    corrupt.truncate(corrupt.size() - 6);
    struct Case {
        const char* what;
        QByteArray data;
        bool read;
        QString text;
        bool asBytes;
    };
    // Bytes are kept only when a read yields Windows-1252 text that is not empty. The UTF-8 and
    // empty containers are read normally but have no bytes to offer, and the damaged one leaves
    // the earlier text.
    const Case cases[] = {
        {"a Windows-1252 container", packed, true, bytes, true},
        {"plain text", QByteArray("\x80<DOC></DOC>"), true, QStringLiteral("\u20AC<DOC></DOC>"), true},
        {"a UTF-8 container", modCompressedString::writeStringToBytes(mixed), true, mixed, false},
        {"an empty container", header(clsCompressedString::kMagic, 0), true, QString(), false},
        {"a damaged container", corrupt, false, QStringLiteral("before"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modMessageBox::recorder().clear();
        clsCompressedString container;
        container.setUncompressedString(QStringLiteral("before"));
        // Must come before the read, which decides how the text is held.
        container.keepWindows1252Bytes();
        EXPECT_EQ(container.readFromBuffer(c.data), c.read);
        EXPECT_EQ(container.getUncompressedString(), c.text);
        // Null means that no bytes are kept. The text was asked for just before, so this also
        // shows that reading it does not discard the bytes.
        EXPECT_EQ(container.windows1252Bytes().isNull(), !c.asBytes);
        if (c.asBytes) {
            EXPECT_EQ(container.windows1252Bytes(), rt::cp1252::encode(c.text));
            // Packed again from its bytes, the same container.
            EXPECT_EQ(container.writeToBuffer(), modCompressedString::writeStringToBytes(c.text));
        }
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.read ? 0u : 1u);
    }
}
