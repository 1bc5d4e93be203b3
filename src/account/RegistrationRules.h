#pragma once
// The registration form's plain rules: the e-mail check, the two page checks, the data handed to the
// bookmaker, and the texts of the address rows and the address box.
#include <QString>
#include <QStringList>

namespace hn {

// What the user has entered on the two pages. An empty text means not given.
struct RegistrationValues {
    QString title, sex, firstName, surName, emailAddress, mobileNumber, country;
    QString CountryCode = QStringLiteral("+44");
    QString mobtype, postCode, address1, address2, address3, city;
    QString userName, password, securityQus, Currancy;
    int _Day = 0, _Month = 0, _Year = 0;
    bool ageOk = false;
    bool offerOk = true;
};

// The fields a failed check marks; the form draws each mark on its own control.
enum RegistrationMark : unsigned {
    MarkNone = 0,
    MarkFirstName = 1u << 0,
    MarkSurName = 1u << 1,
    MarkEmail = 1u << 2,
    MarkMobile = 1u << 3,
    MarkYear = 1u << 4,
    MarkMonth = 1u << 5,
    MarkDay = 1u << 6,
    MarkCountry = 1u << 7,
    MarkPostCode = 1u << 8, // also the address mark
    MarkTitle = 1u << 9,    // title or sex
    MarkUserName = 1u << 10,
    MarkPassword = 1u << 11,
    MarkSecurity = 1u << 12,
    MarkCurrency = 1u << 13,
    MarkAddress1 = 1u << 14, // manual address line 1
    MarkCity = 1u << 15,     // manual address town
};

struct CheckResult {
    int falseItems = 0;
    unsigned marks = MarkNone;
    bool passed() const { return falseItems == 0; }
    void count(bool failed, unsigned mark) {
        if (!failed) return;
        ++falseItems;
        marks |= mark;
    }
};

// True when the whole text is an e-mail address of the accepted form. Runs in time linear in the
// length of the text, whatever it holds. A missing text fails.
bool CheckEmail(const QString& emailaddress);

CheckResult validateDataPage1(const RegistrationValues& v);
// The unticked 18+ toggle counts as a failure without a mark.
CheckResult validateDataPage2(const RegistrationValues& v);
// Line 1 and the town are required; lines 2 and 3 and the post code are not.
CheckResult vlaidateManualAddress(const RegistrationValues& v);

// The 21 entries of the registration data, in the order the bookmaker request and the new-customer
// notice read them.
QStringList registrationData(const RegistrationValues& v);

// A look-up row: the four lines and the county joined by single blanks, absent parts empty.
QString addressRowText(const QString& line1, const QString& line2, const QString& line3, const QString& town,
                       const QString& county);
// Rows longer than this wrap onto two lines.
constexpr int kAddressRowSingleLine = 32;
// The address box: lines, town and post code joined by ", ", empty parts keeping their commas.
QString addressBoxText(const RegistrationValues& v);

// Years of birth from the year 18 years back down to 1900.
QList<int> birthYears(int currentYear);

} // namespace hn
