#include "account/RegistrationPresenter.h"

#include "account/AccountController.h"
#include "account/AccountHost.h"
#include "core/AppContext.h"
#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

#include <QUrl>

#include <algorithm>

namespace hn {

namespace {
const QString kTermsPanel = QStringLiteral("RegTermsAndConditionsPanel");
const QString kPage1Heading = QStringLiteral("Registration only takes 2 mins");
const QString kPage2Heading = QStringLiteral("You're almost done!");
const QString kIncomplete = QStringLiteral("Incomplete fields");
const QString kRegistration = QStringLiteral("Registration");

const QStringList kMonths = {QStringLiteral("Jan"),  QStringLiteral("Feb"), QStringLiteral("Mar"),
                             QStringLiteral("Apr"),  QStringLiteral("May"), QStringLiteral("June"),
                             QStringLiteral("July"), QStringLiteral("Aug"), QStringLiteral("Sept"),
                             QStringLiteral("Oct"),  QStringLiteral("Nov"), QStringLiteral("Dec")};
const QStringList kOtherTitles = {QStringLiteral("Ms"),  QStringLiteral("Miss"), QStringLiteral("Dr"),
                                  QStringLiteral("Hon"), QStringLiteral("Prof"), QStringLiteral("Rev"),
                                  QStringLiteral("Sr"),  QStringLiteral("St")};
const QStringList kSexTitles = {QStringLiteral("Male"), QStringLiteral("Female")};
const QStringList kMobileTypes = {QStringLiteral("Mobile"), QStringLiteral("Landline")};
const QStringList kPrefixes = {QStringLiteral("+44"), QStringLiteral("+353")};
const QStringList kQuestions = {
    QStringLiteral("Where did you meet your partner?"), QStringLiteral("The street where you grew up?"),
    QStringLiteral("Make/Model of your first car?"),    QStringLiteral("Name of your first pet?"),
    QStringLiteral("Where was your first job?"),        QStringLiteral("Name of your first school?"),
    QStringLiteral("Your best subject at school?"),     QStringLiteral("Favourite childhood memory?")};

// Field name, its mark, and whether it lies on page 1.
struct FieldMark {
    const char* field;
    unsigned mark;
};
const FieldMark kFieldMarks[] = {
    {"firstName", MarkFirstName},
    {"surName", MarkSurName},
    {"email", MarkEmail},
    {"mobile", MarkMobile},
    {"year", MarkYear},
    {"month", MarkMonth},
    {"day", MarkDay},
    {"country", MarkCountry},
    {"postCode", MarkPostCode},
    {"title", MarkTitle},
    {"userName", MarkUserName},
    {"password", MarkPassword},
    {"security", MarkSecurity},
    {"currency", MarkCurrency},
    {"address1", MarkAddress1},
    {"city", MarkCity},
};
constexpr unsigned kPage1Marks = MarkFirstName | MarkSurName | MarkEmail | MarkMobile | MarkYear | MarkMonth |
                                 MarkDay | MarkCountry | MarkPostCode | MarkTitle;
} // namespace

RegistrationPresenter::RegistrationPresenter(AccountController& account, QObject* parent)
    : QObject(parent), m_account(account), _registrationData(21) {
    const QDate today = account.context().services().clock->wallNow().toLocalTime().date();
    m_years = birthYears(today.year());
    m_page1Heading = kPage1Heading;
    m_page2Heading = kPage2Heading;
    // The form's messages are drawn by the app's message layer; the form still hears them come and go.
    connect(&account.context().messageLayer(), &MessageLayer::panelChanged, this,
            [this](const QString& name) {
                if (name == kTermsPanel || name == panelName(Panel::Error) ||
                    name == panelName(Panel::TwoBtn) || name == panelName(Panel::Response))
                    m_notify.announce();
            });
    m_notify.start();
}

QString RegistrationPresenter::panelName(Panel panel) {
    switch (panel) {
    case Panel::Error:
        return QStringLiteral("ErrorMsgPanel");
    case Panel::TwoBtn:
        return QStringLiteral("TwoBtnPanel");
    case Panel::Response:
        return QStringLiteral("ZelkoErrorResPanel");
    case Panel::None:
        break;
    }
    return {};
}

bool RegistrationPresenter::errorShown() const {
    return m_panel == Panel::Error;
}
bool RegistrationPresenter::twoBtnShown() const {
    return m_panel == Panel::TwoBtn;
}
bool RegistrationPresenter::responseShown() const {
    return m_panel == Panel::Response;
}
bool RegistrationPresenter::termsShown() const {
    return m_account.context().messageLayer().isShown(kTermsPanel);
}

bool RegistrationPresenter::headingsShown() const {
    return m_account.data().IsThisDeviceWithIphone5Resolution;
}

QVariantMap RegistrationPresenter::values() const {
    return {{QStringLiteral("firstName"), m_v.firstName}, {QStringLiteral("surName"), m_v.surName},
            {QStringLiteral("email"), m_v.emailAddress},  {QStringLiteral("mobile"), m_v.mobileNumber},
            {QStringLiteral("postCode"), m_v.postCode},   {QStringLiteral("userName"), m_v.userName},
            {QStringLiteral("password"), m_v.password},   {QStringLiteral("security"), m_v.securityQus},
            {QStringLiteral("address1"), m_v.address1},   {QStringLiteral("address2"), m_v.address2},
            {QStringLiteral("address3"), m_v.address3},   {QStringLiteral("city"), m_v.city},
            {QStringLiteral("ageOk"), m_v.ageOk},         {QStringLiteral("offerOk"), m_v.offerOk}};
}

QVariantMap RegistrationPresenter::labels() const {
    return {{QStringLiteral("sex"), m_sexLabel},         {QStringLiteral("otherTitle"), m_otherTitleLabel},
            {QStringLiteral("prefix"), m_v.CountryCode}, {QStringLiteral("phoneType"), m_v.mobtype},
            {QStringLiteral("day"), m_dayLabel},         {QStringLiteral("month"), m_monthLabel},
            {QStringLiteral("year"), m_yearLabel},       {QStringLiteral("question"), m_questionLabel}};
}

QVariantMap RegistrationPresenter::errors() const {
    QVariantMap map;
    for (const FieldMark& f : kFieldMarks)
        if (m_marks & f.mark) map.insert(QString::fromLatin1(f.field), true);
    return map;
}

QVariantMap RegistrationPresenter::chosen() const {
    return {{QStringLiteral("mr"), m_v.title == QLatin1String("Mr")},
            {QStringLiteral("mrs"), m_v.title == QLatin1String("Mrs")},
            {QStringLiteral("other"), kOtherTitles.contains(m_v.title)},
            {QStringLiteral("uk"), m_v.country == QLatin1String("UK")},
            {QStringLiteral("ire"), m_v.country == QLatin1String("IRE")},
            {QStringLiteral("gbp"), m_v.Currancy == QLatin1String("GBP")},
            {QStringLiteral("euro"), m_v.Currancy == QLatin1String("EURO")}};
}

QStringList RegistrationPresenter::listRows() const {
    if (m_openList == QLatin1String("year")) {
        QStringList rows;
        for (int year : m_years)
            rows.append(QString::number(year));
        return rows;
    }
    if (m_openList == QLatin1String("month")) return kMonths;
    if (m_openList == QLatin1String("day")) {
        QStringList rows;
        for (int day = 1; day <= 31; ++day)
            rows.append(QString::number(day));
        return rows;
    }
    if (m_openList == QLatin1String("prefix")) return kPrefixes;
    if (m_openList == QLatin1String("otherTitle")) return kOtherTitles;
    if (m_openList == QLatin1String("phoneType")) return kMobileTypes;
    if (m_openList == QLatin1String("sex")) return kSexTitles;
    if (m_openList == QLatin1String("question")) return kQuestions;
    if (m_openList == QLatin1String("address")) return m_addressRows;
    if (m_openList == QLatin1String("suggestions")) return m_suggestions;
    return {};
}

QString RegistrationPresenter::listHeading() const {
    if (m_openList == QLatin1String("address")) return m_v.postCode;
    if (m_openList == QLatin1String("suggestions")) return QStringLiteral("Username available");
    return QString();
}

QString RegistrationPresenter::manualButtonLabel() const {
    return m_addressBoxShown ? QStringLiteral("Update address details")
                             : QStringLiteral("Enter address manually");
}

void RegistrationPresenter::open() {
    m_shown = true;
    isfirstPage = true;
    m_account.data().IsRegistrationUIPresent = true;
    m_notify.announce();
}

void RegistrationPresenter::close() {
    m_shown = false;
    m_scroll[0] = m_scroll[1] = 0;
    m_focusedField.clear();
    m_notify.announce();
    emit focusedFieldChanged();
}

void RegistrationPresenter::defaultTitleText() {
    if (!headingsShown()) return;
    m_page1Heading = kPage1Heading;
    m_page1HeadingError = false;
}

void RegistrationPresenter::defaultTitleTextPage2() {
    if (!headingsShown()) return;
    m_page2Heading = kPage2Heading;
    m_page2HeadingError = false;
}

void RegistrationPresenter::showList(const QString& list) {
    m_openList = list;
    m_notify.announce();
}

void RegistrationPresenter::chooseRow(int index) {
    const QString list = m_openList;
    const QStringList rows = listRows();
    if (index < 0 || index >= rows.size()) return;
    if (list == QLatin1String("address")) {
        AddressSelecterClicked(index);
        return;
    }
    if (list == QLatin1String("suggestions")) {
        OnSuggestedUserNameClicked(rows[index]);
        return;
    }
    m_openList.clear();
    if (list == QLatin1String("year")) {
        m_v._Year = m_years[index];
        m_yearLabel = rows[index];
        m_marks &= ~unsigned(MarkYear);
        defaultTitleText();
    } else if (list == QLatin1String("month")) {
        m_v._Month = index + 1;
        m_monthLabel = kMonths[index];
        m_marks &= ~unsigned(MarkMonth);
        defaultTitleText();
    } else if (list == QLatin1String("day")) {
        m_v._Day = index + 1;
        m_dayLabel = rows[index];
        m_marks &= ~unsigned(MarkDay);
        defaultTitleText();
    } else if (list == QLatin1String("prefix")) {
        m_v.CountryCode = kPrefixes[index];
    } else if (list == QLatin1String("otherTitle")) {
        m_v.title = kOtherTitles[index];
        m_v.sex = QString();
        m_otherTitleLabel = kOtherTitles[index];
        m_sexLabel = QStringLiteral("Sex");
        m_marks &= ~unsigned(MarkTitle);
        defaultTitleText();
    } else if (list == QLatin1String("phoneType")) {
        m_v.mobtype = kMobileTypes[index];
        m_marks &= ~unsigned(MarkTitle);
        defaultTitleText();
    } else if (list == QLatin1String("sex")) {
        m_v.sex = kSexTitles[index] == QLatin1String("Male") ? QStringLiteral("M") : QStringLiteral("F");
        m_sexLabel = kSexTitles[index];
        m_marks &= ~unsigned(MarkTitle);
        defaultTitleText();
    } else if (list == QLatin1String("question")) {
        m_questionLabel = kQuestions[index];
        defaultTitleTextPage2();
    }
    m_notify.announce();
}

void RegistrationPresenter::closeSelecterBackground() {
    m_openList.clear();
    m_manualShown = false;
    if (m_panel == Panel::TwoBtn) showPanel(Panel::None, m_panelHeading, m_panelMessage);
    m_notify.announce();
}

void RegistrationPresenter::closeSelecter() {
    m_openList.clear();
    m_notify.announce();
}

void RegistrationPresenter::mrBtnClicked() {
    defaultTitleText();
    m_marks &= ~unsigned(MarkTitle);
    if (m_v.title == QLatin1String("Mr")) {
        m_v.title = QString(); // the sex stays
    } else {
        m_otherTitleLabel = QStringLiteral("Other");
        m_v.title = QStringLiteral("Mr");
        m_v.sex = QStringLiteral("M");
        m_sexLabel = QStringLiteral("Male");
    }
    m_notify.announce();
}

void RegistrationPresenter::MrsBtnClicked() {
    defaultTitleText();
    m_marks &= ~unsigned(MarkTitle);
    if (m_v.title == QLatin1String("Mrs")) {
        m_v.title = QString();
    } else {
        m_otherTitleLabel = QStringLiteral("Other");
        m_v.title = QStringLiteral("Mrs");
        m_v.sex = QStringLiteral("F");
        m_sexLabel = QStringLiteral("Female");
    }
    m_notify.announce();
}

void RegistrationPresenter::UKBtnClicked() {
    defaultTitleText();
    m_marks &= ~unsigned(MarkCountry);
    m_v.country = m_v.country == QLatin1String("UK") ? QString() : QStringLiteral("UK");
    m_notify.announce();
}

void RegistrationPresenter::IREBtnClicked() {
    defaultTitleText();
    m_marks &= ~unsigned(MarkCountry);
    m_v.country = m_v.country == QLatin1String("IRE") ? QString() : QStringLiteral("IRE");
    m_notify.announce();
}

void RegistrationPresenter::GBPBtnClicked() {
    defaultTitleTextPage2();
    m_marks &= ~unsigned(MarkCurrency);
    m_v.Currancy = m_v.Currancy == QLatin1String("GBP") ? QString() : QStringLiteral("GBP");
    m_notify.announce();
}

void RegistrationPresenter::EuroBtnClicked() {
    defaultTitleTextPage2();
    m_marks &= ~unsigned(MarkCurrency);
    m_v.Currancy = m_v.Currancy == QLatin1String("EURO") ? QString() : QStringLiteral("EURO");
    m_notify.announce();
}

void RegistrationPresenter::ageCheck(bool isAbove18) {
    m_v.ageOk = isAbove18;
    m_account.host().CustomEvent(kRegistration, QStringLiteral("Select Terms And Conditions Button"));
    m_notify.announce();
}

void RegistrationPresenter::OfferCheck(bool offer) {
    m_v.offerOk = offer;
    m_notify.announce();
}

void RegistrationPresenter::setField(const QString& field, const QString& text) {
    struct Setter {
        const char* name;
        QString RegistrationValues::*value;
        unsigned mark;
        int page; // 1 or 2 restores that page's heading; 0 none
    };
    static const Setter kSetters[] = {
        {"firstName", &RegistrationValues::firstName, MarkFirstName, 1},
        {"surName", &RegistrationValues::surName, MarkSurName, 1},
        {"email", &RegistrationValues::emailAddress, MarkEmail, 1},
        {"mobile", &RegistrationValues::mobileNumber, MarkMobile, 1},
        {"postCode", &RegistrationValues::postCode, MarkPostCode, 1},
        {"userName", &RegistrationValues::userName, MarkUserName, 2},
        {"password", &RegistrationValues::password, MarkPassword, 2},
        {"security", &RegistrationValues::securityQus, MarkSecurity, 2},
        {"address1", &RegistrationValues::address1, MarkAddress1, 0},
        {"address2", &RegistrationValues::address2, MarkNone, 0},
        {"address3", &RegistrationValues::address3, MarkNone, 0},
        {"city", &RegistrationValues::city, MarkCity, 0},
        // The manual post code is also the page's post code.
        {"manualPostCode", &RegistrationValues::postCode, MarkNone, 0},
    };
    for (const Setter& s : kSetters) {
        if (field != QLatin1String(s.name)) continue;
        m_v.*s.value = text;
        // The post-code field's own mark goes; the address mark stays until the form is cleared.
        m_marks &= ~s.mark;
        if (s.page == 1) defaultTitleText();
        if (s.page == 2) defaultTitleTextPage2();
        m_notify.announce();
        return;
    }
}

void RegistrationPresenter::fieldSelected(const QString& field) {
    m_focusedField = field;
    emit focusedFieldChanged();
}

void RegistrationPresenter::fieldDeselected(const QString& field) {
    if (m_focusedField != field) return;
    m_focusedField.clear();
    emit focusedFieldChanged();
}

void RegistrationPresenter::setScroll(int page, double fraction) {
    m_scroll[page == 2 ? 1 : 0] = std::clamp(fraction, 0.0, 1.0);
}

void RegistrationPresenter::gotoNextPage() {
    const CheckResult check = validateDataPage1(m_v);
    m_marks = (m_marks & ~kPage1Marks) | check.marks;
    if (!check.passed()) {
        if (headingsShown()) {
            m_page1Heading = kIncomplete;
            m_page1HeadingError = true;
        }
        Log::info(QStringLiteral("Error display"));
        m_notify.announce();
        return;
    }
    isfirstPage = false;
    m_notify.announce();
    m_account.start(QStringLiteral("SendFireAndForgetWhenVisitRegistration"),
                    m_account.SendFireAndForgetWhenVisitRegistration(QStringLiteral("InApp-SignUp-Pg2")));
    m_account.host().CustomEvent(kRegistration, QStringLiteral("Select Go To Last Step Button"));
}

void RegistrationPresenter::completeRegistration() {
    // One registration at a time: further taps wait for its outcome.
    if (m_registering) return;
    const CheckResult check = validateDataPage2(m_v);
    m_marks = (m_marks & kPage1Marks) | check.marks;
    if (!check.passed()) {
        if (headingsShown()) {
            m_page2Heading = kIncomplete;
            m_page2HeadingError = true;
        }
        m_notify.announce();
        return;
    }
    BringInVerifyAnimators();
    _registrationData = registrationData(m_v);
    submit();
    m_account.host().CustomEvent(kRegistration, QStringLiteral("Select Complete Registration Button"));
}

void RegistrationPresenter::submit() {
    m_registering = true;
    m_account.host().CallZelkoAPI_RegisterUser(_registrationData);
}

void RegistrationPresenter::checkPage() {
    if (!isfirstPage) {
        isfirstPage = true;
        m_notify.announce();
        return;
    }
    mainClicked();
}

void RegistrationPresenter::mainClicked() {
    m_account.DismissZelkoRegistrationPage();
    ClearAll();
}

void RegistrationPresenter::ClearAll() {
    m_v = RegistrationValues{};
    m_sexLabel = QStringLiteral("Sex");
    m_otherTitleLabel = QStringLiteral("Other");
    m_questionLabel.clear();
    m_dayLabel.clear();
    m_monthLabel.clear();
    m_yearLabel.clear();
    m_marks = MarkNone;
    m_page1Heading = kPage1Heading;
    m_page2Heading = kPage2Heading;
    m_page1HeadingError = m_page2HeadingError = false;
    ResetAddSelTxtBox();
    m_notify.announce();
}

void RegistrationPresenter::findAddressBtnCllicked() {
    if (m_v.postCode.isEmpty()) return;
    m_account.BringInLoadingAnimation(QStringLiteral("Loading"));
    m_tasks.start(QStringLiteral("PostCodeLookUp"), PostCodeLookUp(),
                  [this] { m_account.DismissLoadingAnimation(); });
}

Task<void> RegistrationPresenter::PostCodeLookUp() {
    AppContext& ctx = m_account.context();
    m_Addresses.clear();
    QString base = m_account.data().PostCodeLookUpUrl;
    if (base.isEmpty())
        base = ctx.services().settings->text(QStringLiteral("dataRoot")) +
               QStringLiteral("version/4/hfn/lookup/address/");
    HttpRequest request = HttpRequest::get(base.toUtf8() + percentEncode(m_v.postCode));
    request.header("Accept", "application/json");
    const HttpResult result = co_await ctx.services().http->send(request);
    m_account.DismissLoadingAnimation();
    if (result.state != RequestState::Done) {
        BringInErrorMessage(QStringLiteral("Connection Timed Out"),
                            QStringLiteral("Please check your connection"));
        co_return;
    }
    if (result.failed()) {
        BringInErrorMessage(QStringLiteral("ERROR"), QStringLiteral("Sorry, Something has gone wrong"));
        co_return;
    }
    // A body that is not the expected object counts as finding nothing.
    const json::Parsed parsed = json::parse(result.body());
    const json::Value addresses = parsed.ok() ? parsed.value[std::string_view("addresses")] : json::Value();
    QList<LookedUpAddress> found;
    QStringList rows;
    for (const json::Value& entry : addresses.items()) {
        if (!entry.isObject()) continue;
        auto text = [&entry](std::string_view key) { return entry[key].qstring().value_or(QString()); };
        found.append({text("line_1"), text("line_2"), text("line_3"), text("post_town")});
        rows.append(addressRowText(text("line_1"), text("line_2"), text("line_3"), text("post_town"),
                                   text("county")));
    }
    if (found.isEmpty()) {
        BringInTwoBtnErrorMessage(QStringLiteral("Address not found"),
                                  QStringLiteral("No address found. Please enter your address manually"));
        co_return;
    }
    m_Addresses = found;
    m_addressRows = rows;
    m_openList = QStringLiteral("address");
    m_notify.announce();
}

void RegistrationPresenter::AddressSelecterClicked(int addressID) {
    if (addressID < 0 || addressID >= m_Addresses.size()) return;
    const LookedUpAddress& a = m_Addresses[addressID];
    m_v.address1 = a.line1;
    m_v.address2 = a.line2;
    m_v.address3 = a.line3;
    m_v.city = a.town;
    if (m_v.address1.isEmpty() && m_v.address2.isEmpty() && m_v.address3.isEmpty())
        m_v.address1 = QStringLiteral("No Address 1");
    if (m_v.city.isEmpty()) m_v.city = QStringLiteral("No City");
    SetAddSelTxtBoxWhenAddIsPresent();
    m_openList.clear();
    m_notify.announce();
}

void RegistrationPresenter::SetAddSelTxtBoxWhenAddIsPresent() {
    m_addressBoxShown = true;
    m_addressBoxText = hn::addressBoxText(m_v);
}

void RegistrationPresenter::ResetAddSelTxtBox() {
    m_addressBoxShown = false;
    m_addressBoxText.clear();
}

void RegistrationPresenter::manualAddress() {
    m_marks &= ~unsigned(MarkPostCode);
    if (m_v.address1.isEmpty()) {
        m_v.address1.clear();
        m_v.address2.clear();
        m_v.address3.clear();
        m_v.city.clear();
        m_v.postCode.clear();
    }
    m_manualShown = true;
    m_notify.announce();
}

void RegistrationPresenter::getmanualAddress() {
    const CheckResult check = vlaidateManualAddress(m_v);
    if (check.passed()) {
        SetAddSelTxtBoxWhenAddIsPresent();
        m_manualShown = false;
        m_marks &= ~unsigned(MarkAddress1 | MarkCity);
    } else {
        m_marks |= MarkAddress1 | MarkCity;
    }
    m_notify.announce();
}

// One of the form's three messages at a time: the one-button error, the two-button question (Cancel,
// OK: the manual address) and the bookmaker's response with its own button.
void RegistrationPresenter::showPanel(Panel panel, const QString& head, const QString& msg) {
    MessageLayer& layer = m_account.context().messageLayer();
    if (m_panel != panel && m_panel != Panel::None) layer.lower(panelName(m_panel));
    m_panel = panel;
    m_panelHeading = head;
    m_panelMessage = msg;
    switch (panel) {
    case Panel::Error:
        layer.raise({panelName(panel), head, msg, {QStringLiteral("OK")}, QStringLiteral("RegErrorBtn")},
                    [this](int) { DismissErrorMessage(); });
        break;
    case Panel::TwoBtn:
        layer.raise({panelName(panel),
                     head,
                     msg,
                     {QStringLiteral("Cancel"), QStringLiteral("OK")},
                     QStringLiteral("RegTwoBtn")},
                    [this](int index) { index == 0 ? DismissTwoBtnErrorMessage() : OnOKBtnClicked(); });
        break;
    case Panel::Response:
        layer.raise({panelName(panel), head, msg, {m_responseCaption}, QStringLiteral("RegResponseBtn")},
                    [this](int) { OnTryAgainBtnClicked(); });
        break;
    case Panel::None:
        break;
    }
    m_notify.announce();
}

void RegistrationPresenter::BringInErrorMessage(const QString& head, const QString& msg) {
    showPanel(Panel::Error, head, msg);
}

void RegistrationPresenter::DismissErrorMessage() {
    if (m_panel == Panel::Error) showPanel(Panel::None, m_panelHeading, m_panelMessage);
}

void RegistrationPresenter::BringInTwoBtnErrorMessage(const QString& head, const QString& msg) {
    showPanel(Panel::TwoBtn, head, msg);
}

void RegistrationPresenter::DismissTwoBtnErrorMessage() {
    if (m_panel == Panel::TwoBtn) showPanel(Panel::None, m_panelHeading, m_panelMessage);
}

void RegistrationPresenter::OnOKBtnClicked() {
    DismissTwoBtnErrorMessage();
    manualAddress();
}

void RegistrationPresenter::BringZelkoErrorResponseMsg(const QString& head, const QString& msg,
                                                       const QString& okBtnTxt) {
    m_responseCaption = okBtnTxt;
    showPanel(Panel::Response, head, msg);
}

void RegistrationPresenter::OnTryAgainBtnClicked() {
    if (m_panel == Panel::Response) showPanel(Panel::None, m_panelHeading, m_panelMessage);
    const QString caption = m_responseCaption, heading = m_panelHeading;
    if (caption == QLatin1String("Try Again")) {
        BringInVerifyAnimators();
        submit();
    } else if (caption == QLatin1String("Sign In")) {
        checkPage();
        checkPage();
        DismissRegCompleteAnimators();
        m_account.SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
        m_account.BringInZelkoSignInPanel();
        m_account.leaveForSignIn();
    } else if (caption == QLatin1String("Okay")) {
        if (heading == QLatin1String("Session Expired") || heading == QLatin1String("ERROR"))
            m_account.host().Zelko_logout();
    }
}

// At the foot of the screen, under the terms page that opens with it.
void RegistrationPresenter::BringInTermsAndConditions() {
    m_account.context().messageLayer().raise(
        {kTermsPanel,
         QStringLiteral("Terms and Conditions"),
         QStringLiteral("Please read and accept the updated terms to use your new account."),
         {QStringLiteral("Cancel"), QStringLiteral("Accept")},
         QStringLiteral("RegTncBtn"),
         true},
        [this](int index) { index == 0 ? TncCancelBtnClicked() : TncAcceptBtnClicked(); });
}

void RegistrationPresenter::DismissTermsAndConditions() {
    m_account.context().messageLayer().lower(kTermsPanel);
}

void RegistrationPresenter::TncAcceptBtnClicked() {
    m_account.host().Register_TnCAccept();
    DismissTermsAndConditions();
}

void RegistrationPresenter::TncCancelBtnClicked() {
    AccountHost& host = m_account.host();
    host.ClearRegisterTnC();
    host.CloseWebView();
    if (!m_account.IsZelkoSignInPanelPresent()) m_account.topBar()->UnsetZelkoTopObjectOnly();
    m_account.data().ZelkoLogOutClearing();
    DismissVerifyAnimators();
    DismissTermsAndConditions();
    checkPage();
    checkPage();
    DismissRegCompleteAnimators();
}

void RegistrationPresenter::ShowUserNameSuggestions(const QStringList& nameSugList) {
    if (nameSugList.isEmpty()) return;
    m_suggestions = nameSugList;
    m_openList = QStringLiteral("suggestions");
    m_notify.announce();
}

void RegistrationPresenter::OnSuggestedUserNameClicked(const QString& name) {
    m_v.userName = name;
    m_marks &= ~unsigned(MarkUserName);
    m_openList.clear();
    m_notify.announce();
}

void RegistrationPresenter::BringInVerifyAnimators() {
    m_verifyShown = true;
    m_notify.announce();
}

void RegistrationPresenter::DismissVerifyAnimators() {
    m_verifyShown = false;
    m_registering = false;
    m_notify.announce();
}

void RegistrationPresenter::BringInRegCompleteAnimators() {
    m_completeShown = true;
    m_notify.announce();
}

void RegistrationPresenter::DismissRegCompleteAnimators() {
    m_completeShown = false;
    m_notify.announce();
}

void RegistrationPresenter::DepositNowBtnClicked() {
    m_account.SetZelkoTopObject(10, QString(), QStringLiteral("green"));
    m_account.host().Call_WebView(m_account.depositUrl(), true);
    m_account.host().CustomEvent(kRegistration, QStringLiteral("Select Deposit Button"));
    checkPage();
    checkPage();
    DismissRegCompleteAnimators();
}

void RegistrationPresenter::UseTheAppBtnClicked() {
    checkPage();
    checkPage();
    DismissRegCompleteAnimators();
}

Task<void> RegistrationPresenter::SendFireAndForgetRequestRegistration() {
    AppContext& ctx = m_account.context();
    const QString postURL = ctx.services().settings->text(QStringLiteral("dataRoot")) +
                            QStringLiteral("version/4/hfn/new/customer/0/");
    for (QString& entry : _registrationData)
        if (entry.isEmpty()) entry = QStringLiteral("null");
    const QString udid = ctx.services().device ? ctx.services().device->deviceId() : QString();
    const std::pair<const char*, QString> fields[] = {
        {"bookmaker", QStringLiteral("Zelko")}, {"udid", udid},
        {"title", _registrationData[13]},       {"sex", _registrationData[6]},
        {"firstName", _registrationData[2]},    {"surname", _registrationData[3]},
        {"email", _registrationData[4]},        {"yob", _registrationData[19]},
        {"country", _registrationData[20]},     {"address1", _registrationData[14]},
        {"address2", _registrationData[15]},    {"address3", _registrationData[16]},
        {"townCity", _registrationData[5]},     {"postCode", _registrationData[9]},
        {"areaCode", _registrationData[17]},    {"tel", _registrationData[18]},
    };
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += QByteArray(name) + '=' + QUrl::toPercentEncoding(value).replace("%20", "+");
    }
    HttpRequest request = HttpRequest::post(postURL.toUtf8(), body);
    request.header("Content-Type", "application/x-www-form-urlencoded")
        .header("PASSKEY", ctx.services().settings->text(QStringLiteral("newCustomerPassKey")).toUtf8());
    co_await ctx.services().http->send(request);
}

} // namespace hn
