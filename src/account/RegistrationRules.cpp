/*
 * Plain functions that keep no state between calls. CheckEmail cuts the text at its single "@" and
 * hands views of the two halves to localPartOk and domainOk; domainOk tries a four-number address
 * before it tries host labels. The page checks add up failures and marks in a CheckResult without
 * stopping at the first, so one pass reports every failed field. The rest build the ordered
 * registration list, the address texts and the birth years.
 */
#include "account/RegistrationRules.h"

namespace hn {

namespace {

// Letters and digits of any script count here, so "é" passes; the ASCII helpers below serve the
// places where it must not.
bool isWord(QChar c) {
    return c.isLetter() || c.isDigit() || c == QLatin1Char('_');
}
bool isWordOrHyphen(QChar c) {
    return isWord(c) || c == QLatin1Char('-');
}
bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}
bool isAsciiDigit(QChar c) {
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}
bool isAsciiAlnum(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c);
}

// An empty range gives true, so the callers refuse empty text before asking.
template <typename Range, typename Pred> bool all(const Range& items, Pred pred) {
    for (const auto& item : items)
        if (!pred(item)) return false;
    return true;
}

// Before the "@": dot-separated groups of word characters and hyphens with at least one dot, or
// one letter, or two or more word characters and hyphens.
bool localPartOk(QStringView local) {
    if (local.isEmpty()) return false;
    if (!local.contains(QLatin1Char('.'))) {
        // A lone character must be a letter: "a" passes, "7" and "_" do not.
        if (local.size() == 1) return isAsciiLetter(local.front());
        return all(local, isWordOrHyphen);
    }
    // split keeps empty pieces, so a leading, trailing or doubled dot, as in "a..b", yields an
    // empty group and fails.
    for (QStringView group : local.split(QLatin1Char('.')))
        if (group.isEmpty() || !all(group, isWordOrHyphen)) return false;
    return true;
}

// 0 to 255 in up to three digits, leading zeros allowed.
bool octetOk(QStringView part) {
    if (part.isEmpty() || part.size() > 3 || !all(part, isAsciiDigit)) return false;
    // One or two digits reach 99 at most, so the range check is needed for three digits alone.
    if (part.size() < 3) return true;
    const QChar first = part[0];
    if (first == QLatin1Char('0') || first == QLatin1Char('1')) return true;
    if (first != QLatin1Char('2')) return false;
    const char16_t second = part[1].unicode(), third = part[2].unicode();
    // The number starts with 2 here: "249" passes on its second digit, "255" on its third, and
    // "256" fails.
    return second < '5' || (second == '5' && third <= '5');
}

// Each label is at least two characters, an ASCII letter or digit then word characters or
// hyphens; the final part is an ASCII letter then 1 to 23 ASCII letters, digits or hyphens.
bool hostOk(const QList<QStringView>& parts) {
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QStringView label = parts[i];
        if (label.size() < 2 || !isAsciiAlnum(label.front()) || !all(label, isWordOrHyphen)) return false;
    }
    const QStringView last = parts.back();
    if (last.size() < 2 || last.size() > 24 || !isAsciiLetter(last.front())) return false;
    return all(last.mid(1), [](QChar c) { return isAsciiAlnum(c) || c == QLatin1Char('-'); });
}

bool domainOk(QStringView domain) {
    const QList<QStringView> parts = domain.split(QLatin1Char('.'));
    if (parts.size() < 2) return false;
    if (parts.size() == 4 && all(parts, [](QStringView p) { return octetOk(p); })) return true;
    return hostOk(parts);
}

} // namespace

bool CheckEmail(const QString& emailaddress) {
    const qsizetype at = emailaddress.indexOf(QLatin1Char('@'));
    if (at < 0 || emailaddress.indexOf(QLatin1Char('@'), at + 1) >= 0) return false;
    const QStringView text(emailaddress);
    return localPartOk(text.left(at)) && domainOk(text.mid(at + 1));
}

CheckResult validateDataPage1(const RegistrationValues& v) {
    CheckResult r;
    r.count(v.firstName.isEmpty(), MarkFirstName);
    r.count(v.surName.isEmpty(), MarkSurName);
    r.count(v.emailAddress.isEmpty(), MarkEmail);
    // An empty address fails this line as well as the one above, so falseItems rises by two for a
    // single mark; it is not a count of marked fields.
    r.count(!CheckEmail(v.emailAddress), MarkEmail);
    r.count(v.mobileNumber.isEmpty(), MarkMobile);
    r.count(v._Year == 0, MarkYear);
    r.count(v._Month == 0, MarkMonth);
    r.count(v._Day == 0, MarkDay);
    r.count(v.country.isEmpty(), MarkCountry);
    r.count(v.postCode.isEmpty(), MarkPostCode);
    r.count(v.title.isEmpty(), MarkTitle);
    r.count(v.sex.isEmpty(), MarkTitle);
    return r;
}

CheckResult validateDataPage2(const RegistrationValues& v) {
    CheckResult r;
    r.count(v.userName.size() < 6, MarkUserName);
    r.count(v.password.size() < 5, MarkPassword);
    r.count(v.securityQus.isEmpty(), MarkSecurity);
    r.count(v.Currancy.isEmpty(), MarkCurrency);
    // passed() goes by falseItems, so the page fails here even while marks is still 0; a caller
    // has to ask passed() and not look at marks alone.
    r.count(!v.ageOk, MarkNone);
    return r;
}

CheckResult vlaidateManualAddress(const RegistrationValues& v) {
    CheckResult r;
    r.count(v.city.isEmpty(), MarkCity);
    r.count(v.address1.isEmpty(), MarkAddress1);
    return r;
}

QStringList registrationData(const RegistrationValues& v) {
    const QString phone = v.CountryCode + v.mobileNumber;
    const QString space = QStringLiteral(" ");
    // The entries have no names, just positions, so one added in the middle shifts all that
    // follow. The birth date is not padded, as in "1990-3-7", and the full phone number fills
    // entries 10 to 12, counting from 0.
    return {v.userName,
            v.password,
            v.firstName,
            v.surName,
            v.emailAddress,
            v.city,
            v.sex,
            QStringLiteral("%1-%2-%3").arg(v._Year).arg(v._Month).arg(v._Day),
            v.address1 + space + v.address2 + space + v.address3,
            v.postCode,
            phone,
            phone,
            phone,
            v.title,
            v.address1,
            v.address2,
            v.address3,
            v.CountryCode,
            v.mobileNumber,
            QString::number(v._Year),
            v.country};
}

QString addressRowText(const QString& line1, const QString& line2, const QString& line3, const QString& town,
                       const QString& county) {
    // Absent parts still get their blanks: "1 High St" and "Leeds" alone come out with three
    // blanks between them and one at the end.
    return QStringList{line1, line2, line3, town, county}.join(QLatin1Char(' '));
}

QString addressBoxText(const RegistrationValues& v) {
    // Five parts give four separators, so with nothing entered the text is ", , , , " and not
    // empty.
    return QStringList{v.address1, v.address2, v.address3, v.city, v.postCode}.join(QStringLiteral(", "));
}

QList<int> birthYears(int currentYear) {
    QList<int> years;
    // Newest first: 2024 gives 2006 down to 1900, 107 rows. A year before 1918 gives an empty
    // list.
    for (int year = currentYear - 18; year >= 1900; --year)
        years.append(year);
    return years;
}

} // namespace hn
