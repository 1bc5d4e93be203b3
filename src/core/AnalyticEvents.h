/*
 * Groups fixed analytics texts by screen or feature, one struct for each. A struct's ToString()
 * gives the category, and its static members give the labels that can go with it. Nothing is sent
 * from here: a handler picks a category and a label and passes both on. The structs hold no state
 * and need no instance.
 */
#pragma once
// The catalogue of analytics categories and labels that tap handlers report, and the names of the
// events that a few handlers send to the analytics service directly.
#include <QString>

namespace hn::AnalyticEvents {

// Defines one label as an inline static, so the header can be included in many source files and
// still yield a single object for each label. The text must be a string literal, as QStringLiteral
// requires. The semicolon is part of the macro, which is why the uses below have none.
#define HN_LABEL(name, text) static inline const QString name = QStringLiteral(text);

// "Account Button" is also a label of the Racecard and Paddock groups, so a label identifies a tap
// only together with its category.
struct RacesEvents {
    static QString ToString() { return QStringLiteral("Races"); }
    HN_LABEL(DateSelector, "Date Selector")
    HN_LABEL(Races, "Races")
    HN_LABEL(Tips, "Tips")
    HN_LABEL(Vibes, "Vibes")
    HN_LABEL(News, "News")
    HN_LABEL(AccountButton, "Account Button")
    HN_LABEL(RefreshIcon, "Refresh Icon")
    HN_LABEL(RaceLinkToRacecard, "Race Link to Racecard")
    HN_LABEL(RaceLinkToResult, "Race Link to Result")
    HN_LABEL(RaceLinkToVisualiser, "Race Link to Visualiser")
};
// The member name and the text differ here: RacecardTab reports "Race Link to Racecard", the same
// text as RacesEvents::RaceLinkToRacecard, not the "Racecard Tab" of the Simulation group.
struct VibesEvents {
    static QString ToString() { return QStringLiteral("Vibes"); }
    HN_LABEL(RacecardTab, "Race Link to Racecard")
};
struct RacecardEvents {
    static QString ToString() { return QStringLiteral("Racecard"); }
    HN_LABEL(SimulationTab, "Simulation Tab")
    HN_LABEL(PaddockTab, "Paddock Tab")
    HN_LABEL(AccountButton, "Account Button")
    HN_LABEL(BetButton, "Bet Button")
    HN_LABEL(RunnerLinkToPaddock, "Runner Link to Paddock")
};
struct SimulationEvents {
    static QString ToString() { return QStringLiteral("Simulation"); }
    HN_LABEL(RacecardTab, "Racecard Tab")
    HN_LABEL(PaddockTab, "Paddock Tab")
    HN_LABEL(PlayButton, "Play Button")
    HN_LABEL(PauseButton, "Pause Button")
};
struct VisualiserEvents {
    static QString ToString() { return QStringLiteral("Visualiser"); }
    HN_LABEL(RacecardTab, "Racecard Tab")
    HN_LABEL(PaddockTab, "Paddock Tab")
};
// Offers a category without any labels, as do the Report and ZelkoSecurePages groups.
struct ResultEvents {
    static QString ToString() { return QStringLiteral("Result"); }
};
struct ReportEvents {
    static QString ToString() { return QStringLiteral("Report"); }
};
struct PaddockEvents {
    static QString ToString() { return QStringLiteral("Paddock"); }
    // The text has a hyphen, which a C++ name cannot contain, hence the underscores in the member.
    HN_LABEL(Pre_race_Sim, "Pre-race Sim")
    HN_LABEL(Live, "Live")
    HN_LABEL(Compute, "Compute")
    HN_LABEL(AccountButton, "Account Button")
    HN_LABEL(BetButton, "Bet Button")
    HN_LABEL(PastPerformanceButton, "Past Performance Button")
};
// SignInPresenter writes this category and several of these labels out as its own literals, so a
// text changed here has to be changed there too, or the same tap is reported under two names.
struct SignInEvents {
    static QString ToString() { return QStringLiteral("Sign In"); }
    HN_LABEL(SignInButton, "Sign In Button")
    HN_LABEL(SaveUsernameSwitchOn, "Save Username Switch On")
    HN_LABEL(SaveUsernameSwitchOff, "Save Username Switch Off")
    HN_LABEL(OpenAnAccountButton, "Open An Account Button")
    HN_LABEL(ForgottenSignInDetails, "Forgotten Sign-in Details")
    HN_LABEL(TermsAndConditions, "Terms and Conditions")
    HN_LABEL(ResponsibleGambling, "Responsible Gambling")
};
struct MyAccountEvents {
    static QString ToString() { return QStringLiteral("My Account"); }
    HN_LABEL(SignOutButton, "Sign Out Button")
    HN_LABEL(Deposit, "Deposit")
    HN_LABEL(BetHistory, "Bet History")
    HN_LABEL(Withdraw, "Withdraw")
    HN_LABEL(TermsAndConditions, "Terms and Conditions")
    HN_LABEL(ResponsibleGambling, "Responsible Gambling")
};
struct BetHistoryEvents {
    static QString ToString() { return QStringLiteral("Bet History"); }
    HN_LABEL(ShowMoreButton, "Show More Button")
};
// "Sign In Button" also occurs in the Sign In and Messaging groups; the category shows where the
// tap was made.
struct BetSlipEvents {
    static QString ToString() { return QStringLiteral("Bet Slip"); }
    HN_LABEL(MyAccountLink, "My Account Link")
    HN_LABEL(SPPriceSwitcher, "SP Price Switcher")
    HN_LABEL(LivePriceSwitcher, "Live Price Switcher")
    HN_LABEL(QuickStakeButton, "Quick Stake Button")
    HN_LABEL(WinSwitcher, "Win Switcher")
    HN_LABEL(EachWaySwitcher, "Each-way Switcher")
    HN_LABEL(PlaceBetButton, "Place Bet Button")
    HN_LABEL(SignInButton, "Sign In Button")
};
struct MessagingEvents {
    static QString ToString() { return QStringLiteral("Messaging"); }
    HN_LABEL(SignUpButton, "Sign Up Button")
    HN_LABEL(SignInButton, "Sign In Button")
    HN_LABEL(LaterButton, "Later Button")
};
// This category is written as one word, unlike "Bet Slip" or "My Account", and must be matched in
// that form.
struct ZelkoSecurePagesEvents {
    static QString ToString() { return QStringLiteral("ZelkoSecurePages"); }
};
struct RegistrationEvents {
    static QString ToString() { return QStringLiteral("Registration"); }
    HN_LABEL(OpenTheSignUpPage, "Open The Sign Up Page")
    HN_LABEL(SelectGoToLastStepButton, "Select Go To Last Step Button")
    HN_LABEL(SelectCompleteRegistrationButton, "Select Complete Registration Button")
    HN_LABEL(SelectTermsAndConditionsButton, "Select Terms And Conditions Button")
    HN_LABEL(SelectDepositButton, "Select Deposit Button")
};
struct TestEvents {
    static QString ToString() { return QStringLiteral("Test"); }
    HN_LABEL(TestButton, "Test Button")
};

#undef HN_LABEL

} // namespace hn::AnalyticEvents
