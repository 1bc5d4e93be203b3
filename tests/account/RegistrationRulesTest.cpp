/*
 * Checks the registration form's rules as plain functions, with no presenter or network.
 * CheckEmail is run over a table of shapes and over very long input; the page checks take a
 * RegistrationValues and return a failure count together with a bit set of fields to mark. The
 * remaining tests fix the exact texts and entry order built from the same values. completePage1()
 * supplies a valid first page, so a test can spoil one field and attribute the result to it.
 */
#include "account/RegistrationRules.h"
#include "support/ThreadCpu.h"

#include <gtest/gtest.h>

namespace hn {
namespace {

TEST(CheckEmail, AcceptsAndRefusesTheDocumentedShapes) {
    struct Case {
        const char* address;
        bool ok;
    };
    // Pairs sit on both sides of a limit: a final part of 2 or 24 letters passes while 1 or 25
    // fails, and an address part of 255 passes while 256 fails. Leading zeros, as in 007, are
    // accepted.
    const Case cases[] = {
        {"first.last@example.com", true},
        {"a@example.com", true},
        {"ab_c@example.co.uk", true},
        {"a-b@mail-1.example.org", true},
        {"x@example.ab", true},
        {"x@example.abcdefghijklmnopqrstuvwx", true}, // final part of 24
        {"x@1.2.3.4", true},
        {"x@255.249.199.007", true},
        {"first+tag@example.com", false},
        {"x@exam+ple.com", false},
        {"1@example.com", false},                       // a single character must be a letter
        {"x@e.com", false},                             // a label of one character
        {"x@example.c", false},                         // a final part of one character
        {"x@example.abcdefghijklmnopqrstuvwxy", false}, // 25
        {"x@256.1.1.1", false},
        {"x@example", false},
        {".x@example.com", false},
        {"x..y@example.com", false},
        {"x@@example.com", false},
        {"x@example.com\n", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckEmail(QString::fromUtf8(c.address)), c.ok) << c.address;
    // A null string is a separate case from the empty one in the table, and must be refused as
    // well.
    EXPECT_FALSE(CheckEmail(QString()));
}

TEST(CheckEmail, StaysLinearOnAdversarialInput) {
    // Inputs that make a backtracking matcher of the same pattern take exponential time.
    const QString nearMiss = QString(200000, QLatin1Char('a')) + QStringLiteral(".") +
                             QString(200000, QLatin1Char('a')) + QStringLiteral("!@x");
    // Here 300,000 characters of letters and hyphens follow the @, so this loads the domain side,
    // where nearMiss loads the part before it.
    const QString longDomain =
        QStringLiteral("ab@") + QStringLiteral("aa-").repeated(100000) + QStringLiteral("!");
    // CPU time of the thread is measured, not elapsed time, so a busy machine does not fail the
    // test. The 500 ms cover both calls together.
    const double start = hn::testing::threadCpuMs();
    EXPECT_FALSE(CheckEmail(nearMiss));
    EXPECT_FALSE(CheckEmail(longDomain));
    EXPECT_LT(hn::testing::threadCpuMs() - start, 500);
}

RegistrationValues completePage1() {
    RegistrationValues v;
    v.title = QStringLiteral("Mr");
    v.sex = QStringLiteral("M");
    v.firstName = QStringLiteral("Sam");
    v.surName = QStringLiteral("Hale");
    v.emailAddress = QStringLiteral("sam.hale@example.com");
    v.mobileNumber = QStringLiteral("07700900123");
    v.country = QStringLiteral("UK");
    v.postCode = QStringLiteral("AB1 2CD");
    v._Day = 7;
    v._Month = 3;
    v._Year = 1980;
    return v;
}

TEST(PageChecks, PageOneCountsEveryFailureAndMarksItsField) {
    EXPECT_TRUE(validateDataPage1(completePage1()).passed());

    RegistrationValues empty;
    const CheckResult all = validateDataPage1(empty);
    EXPECT_EQ(all.falseItems, 12); // the empty address fails both e-mail checks, title and sex both count
    // Twelve failures give ten marks: the two e-mail failures share one, and so do title and sex.
    // The count therefore cannot be worked out from the marks.
    EXPECT_EQ(all.marks, unsigned(MarkFirstName | MarkSurName | MarkEmail | MarkMobile | MarkYear |
                                  MarkMonth | MarkDay | MarkCountry | MarkPostCode | MarkTitle));

    RegistrationValues badMail = completePage1();
    badMail.emailAddress = QStringLiteral("sam@e.com");
    // The address is not empty, so just one of the two e-mail checks fails.
    EXPECT_EQ(validateDataPage1(badMail).falseItems, 1);
    EXPECT_EQ(validateDataPage1(badMail).marks, unsigned(MarkEmail));
}

TEST(PageChecks, PageTwoLengthsAndTheAgeToggle) {
    RegistrationValues v;
    // Both values have the shortest length that passes, six characters for the name and five for
    // the password; one character less in each is refused below.
    v.userName = QStringLiteral("abcdef");
    v.password = QStringLiteral("abcde");
    v.securityQus = QStringLiteral("Rex");
    v.Currancy = QStringLiteral("GBP");
    v.ageOk = true;
    EXPECT_TRUE(validateDataPage2(v).passed());

    RegistrationValues shortNames = v;
    shortNames.userName = QStringLiteral("abcde");
    shortNames.password = QStringLiteral("abcd");
    EXPECT_EQ(validateDataPage2(shortNames).marks, unsigned(MarkUserName | MarkPassword));

    RegistrationValues underAge = v;
    underAge.ageOk = false;
    EXPECT_EQ(validateDataPage2(underAge).falseItems, 1);
    // The age toggle has no mark of its own, so a caller that looked at the marks alone would take
    // this page as complete.
    EXPECT_EQ(validateDataPage2(underAge).marks, unsigned(MarkNone));
}

TEST(RegistrationData, EntriesInTheirOrder) {
    RegistrationValues v = completePage1();
    v.userName = QStringLiteral("samhale");
    v.password = QStringLiteral("secret");
    v.address1 = QStringLiteral("1 High St");
    v.city = QStringLiteral("Exeter");
    v._Day = 1;
    v._Month = 1;
    v._Year = 2000;
    const QStringList data = registrationData(v);
    // Stops the test before the indexing below if the list is short. Entries are identified by
    // position alone, so inserting one would shift the meaning of those after it.
    ASSERT_EQ(data.size(), 21);
    EXPECT_EQ(data[0], "samhale");
    EXPECT_EQ(data[5], "Exeter");
    // Day and month are written without leading zeros.
    EXPECT_EQ(data[7], "2000-1-1");
    EXPECT_EQ(data[8], "1 High St  "); // blanks kept for the empty lines
    // The prefix is put in front of the number as typed, so its leading 0 stays. The +44 is the
    // default, as completePage1() sets no prefix.
    EXPECT_EQ(data[10], "+4407700900123");
    EXPECT_EQ(data[11], data[10]);
    EXPECT_EQ(data[12], data[10]);
    EXPECT_EQ(data[13], "Mr");
    EXPECT_EQ(data[17], "+44");
    EXPECT_EQ(data[19], "2000");
    EXPECT_EQ(data[20], "UK");
}

TEST(AddressTexts, RowsAndBox) {
    const QString row =
        addressRowText(QStringLiteral("17 Chapel Terrace"), {}, {}, QStringLiteral("Bodmin"), {});
    EXPECT_EQ(row, "17 Chapel Terrace   Bodmin ");
    // 17 characters of street, three blanks around the two empty lines, 6 for the town and one
    // blank before the empty last part make 27.
    EXPECT_EQ(row.size(), 27);

    RegistrationValues v;
    v.address1 = QStringLiteral("1 High St");
    v.city = QStringLiteral("Exeter");
    v.postCode = QStringLiteral("EX1 1AA");
    // Empty lines keep their separators, which gives the run of commas between street and town.
    EXPECT_EQ(addressBoxText(v), "1 High St, , , Exeter, EX1 1AA");
}

TEST(BirthYears, FromEighteenYearsBackToNineteenHundred) {
    const QList<int> years = birthYears(2026);
    // 2026 - 18 = 2008, and 2008 down to 1900 with both ends included is 109 years, newest first.
    EXPECT_EQ(years.size(), 109);
    EXPECT_EQ(years.front(), 2008);
    EXPECT_EQ(years.back(), 1900);
}

} // namespace
} // namespace hn
