/*
 * Gives a compressed container, picture data and a list one damaged input each and checks that
 * each read shows exactly one message box, worded in French. The reads are stored as functions and
 * run only once the French texts are in force. The message recorder is shared, so it is cleared
 * before each read and again at the end.
 */
#include "core/collections/clsArrayList.h"
#include "core/container/clsCompressedString.h"
#include "core/container/clsPictureData.h"
#include "testsupport/builtLanguage.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>
#include <functional>

// A damaged document or company-file record is reported in one error box;
// what is damaged is said in the user's language, as the rest of the box.
TEST(DamageReports, SayWhatIsDamagedInTheUsersLanguage)
{
    struct Case {
        const char* what;
        std::function<void()> read;
        QString says;
    };
    const Case cases[] = {
        {"compressed container",
         [] {
             clsCompressedString packed;
             packed.readFromBuffer(QByteArray::fromHex("0420160603000000") + QByteArray("not zlib data"));
         },
         QStringLiteral("Les données compressées sont endommagées et ne peuvent pas être lues.")},
        {"picture data",
         [] {
             // No byte of code page 1252 decodes to U+4E00, so this text cannot stand for stored
             // picture bytes.
             clsPictureData data;
             data.readObject(u"<PicOriginalSize>5</PicOriginalSize><PicCompressedSize>1</PicCompressedSize>"
                             u"<PicCompressedData>\u4E00</PicCompressedData>"_qs);
         },
         QStringLiteral("Les données de l'image sont endommagées et ne peuvent pas être lues.")},
        {"list count",
         [] {
             clsArrayList list;
             list.readObject(QStringLiteral("<ArrayList><NumberOfItems>3</NumberOfItems>\r\n</ArrayList>\r\n"));
         },
         QStringLiteral("La liste est endommagée : le nombre de ses éléments est indiqué comme 3, mais elle en contient 0.")},
    };
    const testfakes::BuiltLanguage french(1);
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        c.read();
        // Stops the test here when nothing was shown, since the next check looks at the last
        // message.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << c.what;
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(c.says))
            << c.what << ": " << modMessageBox::recorder().last().text.toStdString();
    }
    modMessageBox::recorder().clear();
}
