// The serial-number field: terms per position, steps, repeats, ranges and
// directions, padding, exact terms for positions far beyond 32-bit
// offsets, the start after a print, and its stored block.
#include "core/taggedtext/modBufferIO.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/modSerializedData.h"
#include "fields/tests/fieldTestSupport.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

struct TermCase {
    const char* name;
    int32_t system;
    const char* min;
    const char* max;
    const char* start;
    int32_t step;
    int32_t every;
    int32_t direction;
    std::vector<const char*> terms; // positions 1, 2, ...
};

TEST(SerialNumberField, TermsPerPosition)
{
    const TermCase cases[] = {
        {"new field", 0, "1", "1000000", "1", 1, 1, 0, {"1", "2", "3", "4", "5"}},
        {"step 2", 0, "1", "1000000", "1", 2, 1, 0, {"1", "3", "5"}},
        {"every 3", 0, "1", "1000000", "1", 1, 3, 0, {"1", "1", "1", "2", "2", "2", "3"}},
        {"wrap up", 0, "1", "3", "2", 1, 1, 0, {"2", "3", "1", "2", "3"}},
        {"wrap down", 0, "1", "3", "2", 1, 1, 1, {"2", "1", "3", "2", "1"}},
        {"bounds exchanged", 0, "3", "1", "2", 1, 1, 0, {"2", "3", "1", "2", "3"}},
        {"letters", 1, "A", "ZZ", "Y", 1, 1, 0, {"Y", "Z", "AA", "AB"}},
        {"binary", 3, "1", "111", "110", 1, 1, 0, {"110", "111", "1", "10"}},
        {"hexadecimal", 5, "1", "FFFFFFF", "FE", 1, 1, 0, {"FE", "FF", "100"}},
        {"base 36 lower", 8, "1", "zzzzzzz", "y", 1, 1, 0, {"y", "z", "10"}},
        {"leading zeros", 0, "1", "1000000", "0099", 1, 1, 0, {"99", "100"}},
        {"negative step counts the other way", 0, "1", "100", "10", -3, 1, 0, {"10", "7", "4", "1", "98"}},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsVFSerialNumber field;
        field.setNumberSystem(c.system);
        field.setNSSymbols(modSerializedData::getSymbols(c.system));
        field.setMin(s(c.min));
        field.setMax(s(c.max));
        field.setStart(s(c.start));
        field.setStep(c.step);
        field.setSerializeEvery(c.every);
        field.setCountingDirection(c.direction);
        for (size_t i = 0; i < c.terms.size(); ++i)
            EXPECT_EQ(field.computeSequenceTerm(static_cast<int32_t>(i + 1)), s(c.terms[i])) << "position " << i + 1;
    }
}

TEST(SerialNumberField, FarPositionsHaveTheirExactTerm)
{
    // Position times step is far beyond 32 bits: the term is still exact,
    // never the start again.
    clsVFSerialNumber field;
    field.setMax(s("999999999999"));
    field.setStep(1000000);
    EXPECT_EQ(field.computeSequenceTerm(5000), s("4999000001"));
    field.setMax(s("1000000"));
    field.setStep(2147483647);
    // (2147483646 * 2147483647) mod 1000000 = 936962, so the term is 1 + that.
    EXPECT_EQ(field.computeSequenceTerm(2147483647), s("936963"));
}

struct PadCase {
    int32_t option;
    int32_t length;
    const char* start;
    const char* value;
};

TEST(SerialNumberField, PaddingPrefixAndSuffix)
{
    const PadCase cases[] = {
        {0, 7, "1", "#0000001/"}, {1, 7, "1", "#      1/"},    {2, 7, "1", "#1/"},
        {0, 7, "12345678", "#1234567/"}, {1, 3, "12345", "#123/"}, {2, 3, "12345", "#12345/"},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.value);
        clsVFSerialNumber field;
        field.setMax(s("99999999"));
        field.setPaddingOption(c.option);
        field.setFixedLength(c.length);
        field.setStart(s(c.start));
        field.setPrefix(s("#"));
        field.setSuffix(s("/"));
        EXPECT_EQ(field.generateSerialNumber(1), s(c.value));
    }
    clsVFSerialNumber field;
    field.setStep(5);
    EXPECT_EQ(modSerializedData::getFirstTenTerms(&field),
              s("1\r\n6\r\n11\r\n16\r\n21\r\n26\r\n31\r\n36\r\n41\r\n46\r\n"));
}

TEST(SerialNumberField, ValuesAndUpdatesPerLabel)
{
    fieldtests::Job job;
    clsVFSerialNumber field;
    field.setSerializeOn(1);
    field.setSerializeEvery(3);
    const bool changes[] = {true, false, false, true, false, false, true};
    for (int32_t label = 1; label <= 7; ++label)
        EXPECT_EQ(field.needsUpdate(job.at(label)), changes[label - 1]) << label;
    EXPECT_EQ(field.getFieldValue(job.at(4)), s("2"));

    // After the job the start moves past the last label printed.
    field.setSerializeEvery(1);
    EXPECT_FALSE(field.afterJobPrinted(job.at(5)));
    field.setUpdateStart(true);
    EXPECT_TRUE(field.isPropertyEditable(10));
    EXPECT_TRUE(field.afterJobPrinted(job.at(5)));
    EXPECT_EQ(field.getStart(), s("6"));
    field.setSerializeOn(2);
    EXPECT_FALSE(field.updateStart(job.at(9)));
    EXPECT_EQ(field.getStart(), s("6"));
    field.incrementStart();
    EXPECT_EQ(field.getStart(), s("7"));
}

TEST(SerialNumberField, AFieldWithoutSymbolsPrintsNothingAndReports)
{
    clsRecordingMessageBox& box = modMessageBox::recorder();
    box.clear();
    fieldtests::Job job;
    clsVFSerialNumber field;
    field.setNSSymbols(QString());
    EXPECT_EQ(field.getFieldValue(job.at(3)), QString());
    EXPECT_FALSE(box.shown().empty());
}

TEST(SerialNumberField, StoredBlockRoundTripsAndReadsMissingKeys)
{
    clsVFSerialNumber field;
    field.setNumberSystem(5);
    field.setNSSymbols(modSerializedData::getSymbols(5));
    field.setMin(s("A"));
    field.setMax(s("FFFF"));
    field.setStart(s("B0"));
    field.setPrefix(s("<ID>"));
    field.setSuffix(s("&x"));
    field.setStep(3);
    field.setSerializeEvery(2);
    field.setSerializeOn(1);
    field.setFixedLength(9);
    field.setCountingDirection(1);
    field.setPaddingOption(0);
    field.setUpdateStart(true);
    const QString block = field.writeObject();
    EXPECT_TRUE(block.startsWith(s("<VFSerialNumber><Min>A</Min>\r\n<Max>FFFF</Max>\r\n")));
    EXPECT_TRUE(block.contains(s("<Prefix>&LT;ID&GT;</Prefix>")));
    clsVFSerialNumber back;
    back.readObject(block);
    EXPECT_EQ(back.writeObject(), block);
    EXPECT_EQ(back.getPrefix(), s("<ID>"));

    clsVFSerialNumber sparse;
    sparse.readObject(s("<VFSerialNumber><Start>5</Start>\r\n</VFSerialNumber>\r\n"));
    EXPECT_EQ(sparse.getSerializeEvery(), 1);
    EXPECT_EQ(sparse.getMax(), QString());
    EXPECT_EQ(sparse.getStep(), 0);
    EXPECT_FALSE(sparse.getUpdateStart());
}

} // namespace
