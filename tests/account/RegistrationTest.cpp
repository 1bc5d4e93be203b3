/*
 * Drives the registration presenter the way its screens would: fields are set by key, lists are
 * opened and a row chosen, and buttons are called as methods. Page 1 must pass its checks before
 * page 2 is reached, and completing page 2 fills the data array and logs a "register" entry. That
 * array, not the live fields, is what a retry sends. The tests also cover the post code look-up,
 * the manual address, the new-customer notice and the response panel, using canned replies from
 * the http fixture.
 */
#include "AccountFixture.h"

#include <QUrlQuery>

namespace hn::test {
namespace {

using Registration = AccountTest;

// Leaves the form on page 2, filled but not sent. gotoNextPage() has to come after the page 1
// fields, since it refuses an incomplete page.
void fillBothPages(RegistrationPresenter& form) {
    form.mrBtnClicked();
    form.setField("firstName", "Sam");
    form.setField("surName", "Hale");
    form.setField("email", "sam.hale@example.com");
    form.setField("mobile", "07700900123");
    form.UKBtnClicked();
    for (const char* list : {"day", "month", "year"}) {
        // chooseRow() acts on whichever list is open, so the list is shown first. Row 0 of the
        // three lists gives day 1, month 1 and the newest year, which the first test reads back as
        // "2008-1-1".
        form.showList(list);
        form.chooseRow(0);
    }
    form.setField("postCode", "EX1 1AA");
    form.gotoNextPage();
    form.setField("userName", "samhale");
    form.setField("password", "secret");
    form.setField("security", "Rex");
    form.GBPBtnClicked();
    form.ageCheck(true);
}

TEST_F(Registration, CompleteSendsOnceWhileARegistrationRuns) {
    RegistrationPresenter& form = *account->registration();
    account->ShowZelkoRegistrationForm();
    fillBothPages(form);
    ASSERT_EQ(form.page(), 2);
    form.completeRegistration();
    // The first call is still being verified, so this one must not register again. Once
    // DismissVerifyAnimators() has run, a further call is accepted, as the end of the test shows.
    form.completeRegistration();
    EXPECT_EQ(screens.log.count("register samhale"), 1);
    EXPECT_TRUE(form.verifyShown());
    EXPECT_EQ(form.registrationDataArray().value(7), "2008-1-1");

    // The bookmaker reports a taken name: the suggestions replace the list, and a choice fills it.
    form.DismissVerifyAnimators();
    form.ShowUserNameSuggestions({"samhale7", "samhale2026"});
    EXPECT_EQ(form.openList(), "suggestions");
    EXPECT_EQ(form.listRows(), QStringList({"samhale7", "samhale2026"}));
    form.chooseRow(1);
    EXPECT_EQ(form.v().userName, "samhale2026");
    EXPECT_TRUE(form.openList().isEmpty());
    form.completeRegistration();
    EXPECT_EQ(screens.log.count("register samhale2026"), 1);
}

TEST_F(Registration, PageOneRefusesAndMarksWhatIsMissing) {
    RegistrationPresenter& form = *account->registration();
    data().IsThisDeviceWithIphone5Resolution = true; // headings shown
    // This address has a one-character domain label, so it is marked although it is not empty.
    form.setField("email", "sam@e.com");
    form.gotoNextPage();
    EXPECT_EQ(form.page(), 1);
    EXPECT_EQ(form.page1Heading(), "Incomplete fields");
    EXPECT_TRUE(form.errors().value("email").toBool());
    form.setField("email", "sam@example.com"); // typing clears its mark and the heading
    EXPECT_FALSE(form.errors().contains("email"));
    EXPECT_EQ(form.page1Heading(), "Registration only takes 2 mins");
}

TEST_F(Registration, ClosingClearsTheFormWithThePrefixAndItsLabel) {
    RegistrationPresenter& form = *account->registration();
    account->ShowZelkoRegistrationForm();
    EXPECT_TRUE(data().IsRegistrationUIPresent);
    form.showList("prefix");
    form.chooseRow(1);
    EXPECT_EQ(form.labels().value("prefix").toString(), "+353");
    form.setField("firstName", "Sam");
    form.checkPage(); // back on page 1 closes
    EXPECT_FALSE(form.shown());
    EXPECT_FALSE(data().IsRegistrationUIPresent);
    // The prefix goes back to its default instead of being emptied, and its label is checked
    // separately because a reset of the value alone would leave +353 on screen.
    EXPECT_EQ(form.v().CountryCode, "+44");
    EXPECT_EQ(form.labels().value("prefix").toString(), "+44");
    EXPECT_TRUE(form.v().firstName.isEmpty());
}

TEST_F(Registration, PostCodeLookUpOutcomes) {
    RegistrationPresenter& form = *account->registration();
    // The blank and the slash must reach the server escaped as %20 and %2F; a bare slash would
    // split the post code into two path segments.
    form.setField("postCode", "EX1 1AA/2");
    http.reply(
        "hfn/lookup/address/", 200,
        R"({"addresses":[{"line_1":"1 High Street","line_2":null,"post_town":"Exeter","county":"Devon"},
                                     {"line_1":null,"post_town":null}]})");
    form.findAddressBtnCllicked();
    // Checked before any time passes: the overlay is up from the tap itself until the reply is
    // handled.
    EXPECT_TRUE(account->overlay()->shown());
    settle(0.2);
    EXPECT_FALSE(account->overlay()->shown());
    EXPECT_EQ(QString::fromUtf8(http.requests.back().url),
              "http://sandbox/data/version/4/hfn/lookup/address/EX1%201AA%2F2");
    EXPECT_EQ(form.openList(), "address");
    // The null line_2 and the absent third line still take their blanks, hence three between
    // street and town.
    EXPECT_EQ(form.listRows().value(0), "1 High Street   Exeter Devon");
    // The second address has null for its street and town, and the form fills in placeholder texts
    // for both.
    form.chooseRow(1);
    EXPECT_EQ(form.v().address1, "No Address 1");
    EXPECT_EQ(form.v().city, "No City");
    EXPECT_EQ(form.addressBoxText(), "No Address 1, , , No City, EX1 1AA/2");
    EXPECT_EQ(form.manualButtonLabel(), "Update address details");

    // An empty list is a valid answer, so it brings the two-button panel and not the error panel.
    http.reply("hfn/lookup/address/", 200, R"({"addresses":[]})");
    form.findAddressBtnCllicked();
    settle(0.2);
    EXPECT_TRUE(form.twoBtnShown());
    EXPECT_EQ(form.panelHeading(), "Address not found");

    // Status -1 stands for no connection. The overlay has to come down on this path too, or it
    // would stay over the error panel.
    http.reply("hfn/lookup/address/", -1);
    form.findAddressBtnCllicked();
    settle(0.2);
    EXPECT_TRUE(form.errorShown());
    EXPECT_EQ(form.panelHeading(), "Connection Timed Out");
    EXPECT_FALSE(account->overlay()->shown());
}

TEST_F(Registration, ManualAddressNeedsLineOneAndTown) {
    RegistrationPresenter& form = *account->registration();
    form.manualAddress();
    EXPECT_TRUE(form.manualShown());
    form.setField("address1", "1 High St");
    form.getmanualAddress();
    // Line one alone is refused: the panel stays open and the missing town is marked.
    EXPECT_TRUE(form.manualShown());
    EXPECT_TRUE(form.errors().value("city").toBool());
    form.setField("city", "Exeter");
    // The manual panel has its own post code key, but the accepted value ends up in the same
    // postCode as page 1's.
    form.setField("manualPostCode", "EX1 1AA");
    form.getmanualAddress();
    EXPECT_FALSE(form.manualShown());
    EXPECT_EQ(form.addressBoxText(), "1 High St, , , Exeter, EX1 1AA");
    EXPECT_EQ(form.v().postCode, "EX1 1AA");
}

TEST_F(Registration, NewCustomerNoticeSendsNullForEmptyEntries) {
    RegistrationPresenter& form = *account->registration();
    device.setDeviceId("dev-1");
    fillBothPages(form);
    // The blank, & and = would break up a form body if sent raw; the decoded entry below has to
    // come back whole.
    form.setField("firstName", "Sam & Co=1");
    // The notice is built from the registration array, so the page is completed first to fill it.
    form.completeRegistration();
    account->start("notice", form.SendFireAndForgetRequestRegistration());
    settle(0.1);
    const HttpRequest& post = http.requests.back();
    EXPECT_EQ(QString::fromUtf8(post.url), "http://sandbox/data/version/4/hfn/new/customer/0/");
    QStringList headerNames;
    for (const auto& h : post.headers)
        headerNames << QString::fromUtf8(h.first);
    EXPECT_TRUE(headerNames.contains("PASSKEY"));
    // QUrlQuery does not read + as a blank, so it is replaced beforehand. A real plus sign travels
    // as %2B and is not touched by this.
    const QUrlQuery query(QString::fromUtf8(post.body).replace('+', ' '));
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 16);
    EXPECT_EQ(items[0], qMakePair(QString("bookmaker"), QString("Zelko")));
    EXPECT_EQ(items[1].second, "dev-1");
    EXPECT_EQ(items[4].second, "Sam & Co=1");
    EXPECT_EQ(items[10].second, "null"); // address2
    EXPECT_EQ(form.registrationDataArray().value(15), "null");
}

TEST_F(Registration, ResponsePanelActsByItsCaption) {
    RegistrationPresenter& form = *account->registration();
    account->ShowZelkoRegistrationForm();
    fillBothPages(form);
    form.completeRegistration();
    form.DismissVerifyAnimators();

    form.BringZelkoErrorResponseMsg("Unknown Error", "x", "Try Again");
    form.setField("userName", "changed"); // not in the array until page 2 is sent again
    form.OnTryAgainBtnClicked();
    // One entry from the first send and one from the retry, both with the old name, since the
    // edited field was not taken into the array.
    EXPECT_EQ(screens.log.count("register samhale"), 2);
    EXPECT_TRUE(form.verifyShown());
    form.DismissVerifyAnimators();

    screens.log.clear();
    // Two "Okay" presses leave a single log entry, so the caption does not decide alone: the
    // heading matters as well.
    form.BringZelkoErrorResponseMsg("Incorrect Details", "x", "Okay");
    form.OnTryAgainBtnClicked();
    form.BringZelkoErrorResponseMsg("ERROR", "x", "Okay");
    form.OnTryAgainBtnClicked();
    EXPECT_EQ(screens.log, QStringList({"form log out"}));

    screens.log.clear();
    // Going to sign-in closes the form and clears it, so nothing typed is left for the next time
    // it opens.
    form.BringZelkoErrorResponseMsg("Sign In Error", "x", "Sign In");
    form.OnTryAgainBtnClicked();
    EXPECT_FALSE(form.shown());
    EXPECT_TRUE(form.v().firstName.isEmpty());
    EXPECT_EQ(account->topBar()->heading(), "MY ACCOUNT");
    EXPECT_TRUE(screens.log.contains("sign-in form 0"));
    EXPECT_TRUE(screens.log.contains("race list away"));
}

} // namespace
} // namespace hn::test
