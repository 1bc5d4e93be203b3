// The shared state: start values, the two resets, the error table, the small look-ups and the
// balance label that shows it.
#include "core/AppContext.h"
#include "core/BalanceLabel.h"
#include "core/SingletonDataClass.h"
#include "data/RunnerJSON.h"

#include <functional>
#include <gtest/gtest.h>

namespace hn {
namespace {

// The clock and settings are declared before the context because it takes their addresses. The
// shared state comes last, since it is reached once the context exists. The first test checks that
// both ways lead to the same object.
struct SharedState : ::testing::Test {
    Clock clock;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{AppServices{.clock = &clock, .settings = &settings}};
    SingletonDataClass& data = SingletonDataClass::GetInstace();
};

TEST_F(SharedState, StartsWithTheDocumentedValues) {
    EXPECT_EQ(&data, &context.data());
    EXPECT_EQ(data.APIVERSION, 6);
    EXPECT_TRUE(data.IsAndroidNonBetting);
    EXPECT_EQ(data.AppVersionDisplay, "App version: v2.78");
    // The start addresses are built from the root given to the fixture's settings, which here
    // already names a port. That port stays as it is.
    EXPECT_EQ(data.SignInUrl, "http://127.0.0.1:9/bookmaker/v1/sessions");
    EXPECT_EQ(data.BetPlatformProdURL, "http://127.0.0.1:9/");
    EXPECT_EQ(data.PaddockURL, "http://127.0.0.1:9/web/b2b/img/Paddock/p_");
    // The forgotten-details panel names the site, not the address of its page.
    EXPECT_EQ(data.ZelkoWebSite, "127.0.0.1");
    EXPECT_EQ(data.PrivacyStatementLink, "http://127.0.0.1:9/product/blog/privacy-statement/");
    // Having no saved name is stored as the text "null" and not as a null string.
    // hasSavedCredentials() must treat that text as nothing saved.
    EXPECT_EQ(data.ZelkoSavedUserName, "null");
    EXPECT_FALSE(data.hasSavedCredentials());
    // The feed's address table does not exist before the configuration load, and a look-up then
    // answers null instead of failing.
    EXPECT_FALSE(data.zelkoURLDic.has_value());
    EXPECT_TRUE(data.zelkoUrl(QStringLiteral("xmlFeedUrl")).isNull());
    EXPECT_TRUE(data.Token().isNull());
    // The empty text and null are different values.
    EXPECT_FALSE(data.BetId.isNull());
    EXPECT_TRUE(data.BetId.isEmpty());
    EXPECT_EQ(data.m_RaceDayCodeBeforeNextRaceOff, 100);
    EXPECT_EQ(data.BeforeWebViewOpenBackBtnNo, -1);
    EXPECT_EQ(data.ZelkoSavedSplashCount, -100);
    EXPECT_EQ(data.deviceType, "IPAD");
    // The orientation has a third state, not yet known, besides landscape and portrait.
    EXPECT_FALSE(data.IsLandscape.has_value());
    EXPECT_EQ(data.VisualiseVideoPolltime, 10.0f);
    EXPECT_EQ(data.TabTxtUnSelectColor, QColor(100, 166, 0));
    // The start value is the real date 1 January of year 1, so a check for an invalid date would
    // not recognise it.
    EXPECT_EQ(data.PreviousTime.date(), QDate(1, 1, 1));
}

// A https root without a port gets ":443" before its final slash, but only in the platform
// address. The bet placement address is built from the same root and stays without it.
TEST_F(SharedState, ProductionBookmakerRootGetsThePort443) {
    settings.set(QStringLiteral("bookmakerRoot"), QStringLiteral("https://api.example.test/"));
    // Builds its own state from the changed settings, because the fixture's object already took
    // its addresses from the earlier root.
    SingletonDataClass fresh(settings, QDateTime::currentDateTime());
    EXPECT_EQ(fresh.BetPlatformProdURL, "https://api.example.test:443/");
    EXPECT_EQ(fresh.BetPlacementSession, "https://api.example.test/betplacement/session");
}

// Each field is first moved away from its start value, so a field that reads as reset was reset by
// the sign-out.
TEST_F(SharedState, SignOutClearsTheSessionAndKeepsTheSavedCredentials) {
    // Only the token is new. The signature and user name are passed back as they stand.
    data.sessionStore().signIn(QStringLiteral("t"), data.Token_Signature, data.Username);
    data.CustomerId = QStringLiteral("c");
    data.amount = QStringLiteral("12.00");
    data.ZelkoBalanceAmount = QStringLiteral("12.00");
    data.ZelkoSavedUserName = QStringLiteral("ann");
    data.Message_ID = 7;
    data.BetId = QStringLiteral("b1");
    data.BetOffer = QStringLiteral("5.00");
    data.BetLegType = QStringLiteral("E");
    data.UserBetOffer = true;
    data.IsZelkoEachWaySelected = true;
    data.IsBetSlipCalledFromRaces = true;
    data.BetHistoryDictionary.set(QStringLiteral("1"), QString());
    // Moves the clock on by 60, so the login time can only match at the end if the sign-out
    // stamped it again.
    clock.advance(60);
    data.ZelkoLogOutClearing();
    EXPECT_TRUE(data.Token().isNull());
    EXPECT_TRUE(data.CustomerId.isNull());
    EXPECT_TRUE(data.amount.isNull());
    // The balance text kept for display survives, while the session's own amount above is cleared.
    EXPECT_EQ(data.ZelkoBalanceAmount, "12.00");
    EXPECT_EQ(data.ZelkoSavedUserName, "ann");
    EXPECT_EQ(data.Message_ID, 0);
    EXPECT_EQ(data.BetId, "");
    // The bet id goes back to the empty text, not to null, which is also how it starts.
    EXPECT_FALSE(data.BetId.isNull());
    EXPECT_EQ(data.BetOffer, "0.00");
    EXPECT_EQ(data.BetLegType, "W");
    EXPECT_FALSE(data.UserBetOffer);
    EXPECT_FALSE(data.IsZelkoEachWaySelected);
    // Where the slip was opened from is not part of the session, so the sign-out leaves it alone.
    EXPECT_TRUE(data.IsBetSlipCalledFromRaces);
    EXPECT_TRUE(data.BetHistoryDictionary.empty());
    EXPECT_EQ(data.LoginTime, clock.wallNow().toLocalTime());
}

// The narrower of the two resets, for the time between two bets. It clears the last bet's result
// and type but keeps what the sign-out would drop: token, message id, offer choice, each-way
// choice and history.
TEST_F(SharedState, LastBetResetKeepsSessionOfferChoiceAndHistory) {
    data.sessionStore().signIn(QStringLiteral("t"), data.Token_Signature, data.Username);
    data.Message_ID = 3;
    data.UserBetOffer = true;
    data.IsZelkoEachWaySelected = true;
    data.BetHistoryDictionary.set(QStringLiteral("9"), QStringLiteral("null"));
    data.betFailureReason = QStringLiteral("ERROR");
    data.BetTypeRef = QStringLiteral("DBL");
    data.BetEstimatedReturn = 2.5;
    // Remembered before the clock moves, so a reset that stamped a new login time would show as a
    // difference of 30.
    const QDateTime login = data.LoginTime;
    clock.advance(30);
    data.clear_previousBetValues();
    EXPECT_TRUE(data.betFailureReason.isNull());
    EXPECT_EQ(data.BetTypeRef, "SGL");
    EXPECT_EQ(data.BetEstimatedReturn, 0);
    EXPECT_EQ(data.Token(), "t");
    EXPECT_EQ(data.Message_ID, 3);
    EXPECT_TRUE(data.UserBetOffer);
    EXPECT_TRUE(data.IsZelkoEachWaySelected);
    EXPECT_EQ(data.BetHistoryDictionary.size(), 1u);
    EXPECT_EQ(data.LoginTime, login);
}

// A code must match in full, letter case included. Two codes share the stake limit text, a whole
// sentence can be a code, and whatever is not in the table, such as "insufficient_funds" or the
// empty text, gets the general message. A timeout has the same heading as that but its own
// wording.
TEST(ErrorTable, MapsCodesExactly) {
    const struct {
        const char* code;
        const char* heading;
        const char* message;
    } cases[] = {
        {"STAKE_TOO_HIGH", "Stake Limit Exceeded", "Sorry, the amount staked exceeds your set stake limit"},
        {"StakeExceed", "Stake Limit Exceeded", "Sorry, the amount staked exceeds your set stake limit"},
        {"INVALID_OUTCOME_REF", "Selection no longer available", "Selection no longer available for betting"},
        {"ConnectionTimedOut", "ERROR", "Sorry, Something went wrong with bet validation"},
        {"system error: unknown bet placement error", "Account suspended",
         "Account suspended, please contact Zelko customer support"},
        {"MARKET_SUSPENDED", "Market Suspended", "Sorry, betting has being suspended for this race."},
        {"insufficient_funds", "ERROR", "Sorry, Something has gone wrong"},
        {"", "ERROR", "Sorry, Something has gone wrong"},
    };
    for (const auto& c : cases) {
        const auto pair = SingletonDataClass::validateError(QString::fromUtf8(c.code));
        EXPECT_EQ(pair.first, c.heading) << c.code;
        EXPECT_EQ(pair.second, c.message) << c.code;
    }
    // A null code is answered like an unknown one.
    EXPECT_EQ(SingletonDataClass::validateError(QString()).second, "Sorry, Something has gone wrong");
}

TEST_F(SharedState, OddsValueReadsTheOpenRacesPriceList) {
    // The price list is still empty, so the look-up gives the dash that stands for no price.
    EXPECT_EQ(data.getOddsValue(QStringLiteral("12")), "-");
    // Runner 12 is listed twice, and the row marked "A" supplies the price, so the result is 7/2
    // although 5/2 comes earlier. The only row for runner 13 is marked "S" and gives the dash.
    context.runners().luxlist = {{12, QStringLiteral("5/2"), QString()},
                                 {13, QStringLiteral("3/1"), QStringLiteral("S")},
                                 {12, QStringLiteral("7/2"), QStringLiteral("A")}};
    EXPECT_EQ(data.getOddsValue(QStringLiteral("12")), "7/2");
    EXPECT_EQ(data.getOddsValue(QStringLiteral("13")), "-");
    // The number has to be written as in the list. "012" does not find runner 12.
    EXPECT_EQ(data.getOddsValue(QStringLiteral("012")), "-");
    EXPECT_EQ(data.getOddsValue(QString()), "-");
}

// Day names are matched in full with their capital: "Sunday" and 30 give "Sun 30", while "sunday"
// gives an empty text.
TEST(SharedTextHelpers, DayMonthAndXml) {
    EXPECT_EQ(SingletonDataClass::GetAbbrivatedDayName(QStringLiteral("Sunday"), 30), "Sun 30");
    EXPECT_EQ(SingletonDataClass::GetAbbrivatedDayName(QStringLiteral("Thursday"), 1), "Thu 1");
    EXPECT_EQ(SingletonDataClass::GetAbbrivatedDayName(QStringLiteral("sunday"), 30), "");
    EXPECT_EQ(SingletonDataClass::GetAbbrivatedDayName(QString(), 30), "");
    EXPECT_EQ(SingletonDataClass::GetMonthInt(QStringLiteral("Dec")), 12);
    // Only the three-letter form is known. Other text falls back to 1, so a result of 1 can mean
    // January or an unknown month.
    EXPECT_EQ(SingletonDataClass::GetMonthInt(QStringLiteral("December")), 1);
    EXPECT_EQ(SingletonDataClass::GetMonthInt(QStringLiteral("dec")), 1);
    EXPECT_TRUE(SingletonDataClass::IsXMLFeedValid(QStringLiteral("<oxip><a/></oxip>")));
    // An element left open is refused, as is a null text.
    EXPECT_FALSE(SingletonDataClass::IsXMLFeedValid(QStringLiteral("<oxip>")));
    EXPECT_FALSE(SingletonDataClass::IsXMLFeedValid(QString()));
}

// The second call must not append the five entries again.
TEST_F(SharedState, AccountMenuIsFilledOnce) {
    data.SetZelkoAccountSectionList();
    data.SetZelkoAccountSectionList();
    EXPECT_EQ(data.ZelkoAccountSectList, QStringList({"Deposit", "Bet History", "Withdraw",
                                                      "Terms & Conditions", "Responsible Gambling"}));
}

// What several screens show is announced once for each change, and a write of the value already held
// announces nothing.
TEST_F(SharedState, StoresAnnounceOnlyRealChanges) {
    int busy = 0, token = 0, balance = 0, race = 0;
    // Lives outside the steps, because the hold taken in the first step is ended in the second.
    BusyFlag::Hold tap;
    QObject::connect(&data.EventTriggered, &BusyFlag::changed, [&] { ++busy; });
    QObject::connect(&data.sessionStore(), &SessionStore::tokenChanged, [&] { ++token; });
    QObject::connect(&data.sessionStore(), &SessionStore::balanceChanged, [&] { ++balance; });
    QObject::connect(&data.openRace(), &OpenRaceStore::changed, [&] { ++race; });
    // The four numbers are running totals after the step, not the changes it makes. A step that
    // announces nothing repeats the row above it.
    struct Step {
        const char* what;
        std::function<void()> write;
        int busy, token, balance, race;
    };
    // The steps build on each other and must stay in this order. Signing in again with token "t"
    // but signature "s2" adds nothing, as only the token counts. The first sign-out raises both
    // token and balance by one, and the second changes nothing because both are already cleared.
    const Step steps[] = {
        {"busy", [&] { tap = data.EventTriggered.hold(); }, 1, 0, 0, 0},
        {"idle", [&] { tap.end(); }, 2, 0, 0, 0},
        {"sign in", [&] { data.sessionStore().signIn("t", "s", "u"); }, 2, 1, 0, 0},
        {"same token", [&] { data.sessionStore().signIn("t", "s2", "u"); }, 2, 1, 0, 0},
        {"balance", [&] { data.sessionStore().setBalance("5.00", "GBP"); }, 2, 1, 1, 0},
        {"same balance", [&] { data.sessionStore().setBalance("5.00", "GBP"); }, 2, 1, 1, 0},
        {"sign out", [&] { data.ZelkoLogOutClearing(); }, 2, 2, 2, 0},
        {"signed out again", [&] { data.ZelkoLogOutClearing(); }, 2, 2, 2, 0},
        {"race drawn", [&] { data.openRace().drawn(3, "r3"); }, 2, 2, 2, 1},
        {"drawn again", [&] { data.openRace().drawn(3, "r3"); }, 2, 2, 2, 1},
        // Another day's race on the same row is another race.
        {"same row, other race", [&] { data.openRace().drawn(3, "n1"); }, 2, 2, 2, 2},
    };
    for (const Step& step : steps) {
        step.write();
        EXPECT_EQ(busy, step.busy) << step.what;
        EXPECT_EQ(token, step.token) << step.what;
        EXPECT_EQ(balance, step.balance) << step.what;
        EXPECT_EQ(race, step.race) << step.what;
    }
    EXPECT_TRUE(data.Token().isNull());
    // The row is still 3 after the last step. That step was announced because the race id changed
    // from "r3" to "n1".
    EXPECT_EQ(data.m_RaceCondJsIndex(), 3);
}

// The busy flag is turned only by the hold that owns it: whoever carries the work that set it, after
// any hand-over. A stray end, or the end of a hold that was taken over, changes nothing.
TEST(BusyFlagStore, OnlyTheHolderEndsTheFlag) {
    // Declared before the holds, so they are destroyed before the flag they refer to.
    BusyFlag flag;
    int turns = 0;
    QObject::connect(&flag, &BusyFlag::changed, [&] { ++turns; });
    BusyFlag::Hold tap, card, other;
    // turns counts the changes announced so far. A step that only passes the hold on leaves both
    // the flag and this total as they were.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool busy;
        int turns;
    };
    // Read in order, as each step starts from the holds the last one left. Taking the flag over
    // while it is set keeps it busy at 3 turns, but from then on the earlier hold ends nothing. A
    // hold also ends when it goes out of scope or is replaced by assignment, so dropped work
    // cannot leave the flag set. endAny() clears the flag whoever holds it, and the old hold
    // cannot touch the next one.
    const Step steps[] = {
        {"stray end while idle", [&] { other.end(); }, false, 0},
        {"a tap holds", [&] { tap = flag.hold(); }, true, 1},
        {"an end by one without the hold", [&] { other.end(); }, true, 1},
        {"handed to the screen that ends it", [&] { card = std::move(tap); }, true, 1},
        {"the hand-over leaves the tap nothing", [&] { tap.end(); }, true, 1},
        {"the holder ends it", [&] { card.end(); }, false, 2},
        {"ended twice", [&] { card.end(); }, false, 2},
        {"held again", [&] { tap = flag.hold(); }, true, 3},
        {"taken over while set", [&] { other = flag.hold(); }, true, 3},
        {"the earlier hold no longer ends it", [&] { tap.end(); }, true, 3},
        {"a dropped hold ends with its work", [&] { BusyFlag::Hold dropped = std::move(other); }, false, 4},
        {"held by the card", [&] { card = flag.hold(); }, true, 5},
        {"a live hold replaced ends", [&] { card = BusyFlag::Hold(); }, false, 6},
        {"a finish that ends any work, while idle", [&] { flag.endAny(); }, false, 6},
        {"held for a page", [&] { tap = flag.hold(); }, true, 7},
        {"the page's finish ends it for its holder", [&] { flag.endAny(); }, false, 8},
        {"held by the next tap", [&] { card = flag.hold(); }, true, 9},
        {"the page's old hold cannot end the next", [&] { tap.end(); }, true, 9},
        {"the next tap ends its own", [&] { card.end(); }, false, 10},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(bool(flag), step.busy) << step.what;
        EXPECT_EQ(turns, step.turns) << step.what;
    }
    // The tap lost its hold when the page's finish ended it, so it reports none until it takes the
    // flag again.
    EXPECT_FALSE(tap.held());
    tap = flag.hold();
    EXPECT_TRUE(tap.held());
}

// The label remembers the last text it showed. Null, the state after a sign-out, returns that
// text, so the balance does not vanish from the screen.
TEST(BalanceLabel, ShowsEachNewBalanceAndKeepsTheLastThroughASignOut) {
    BalanceLabel label;
    EXPECT_EQ(label.show(QString()), QString()); // nothing shown before a first balance
    // The order matters: the two unreadable amounts follow " 7 " and therefore repeat £7.00. For
    // 2.675 the nearest binary value lies just below the half, so rounding that value alone would
    // give £2.67. The label must still show £2.68.
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "£12.50"}, {"0", "£0.00"},     {"3.456", "£3.46"},
        {"0.125", "£0.13"}, {"2.675", "£2.68"}, {"1250.5", "£1250.50"}, // half away, no grouping
        {" 7 ", "£7.00"},   {"abc", "£7.00"},   {"", "£7.00"},          // unreadable: kept
    };
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(label.show(QString::fromUtf8(amount)), QString::fromUtf8(shown)) << amount;
    EXPECT_EQ(label.show(QString()), QStringLiteral("£7.00")); // signed out
    // A readable amount after the sign-out replaces the kept text at once.
    EXPECT_EQ(label.show(QStringLiteral("9")), QStringLiteral("£9.00"));
}

} // namespace
} // namespace hn
