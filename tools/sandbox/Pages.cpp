/*
 * Builds complete HTML pages as strings, with one shared frame around differing bodies. The frame
 * carries its style sheet inline, so a page needs no other request unless it has a picture. The
 * start page and the fixed pages both go through that frame: the fixed ones are looked up by path
 * in a table built on first use, and a path that is not there gives nullopt instead of a page. The
 * base address passed in must end with a slash, because further path parts are appended to it
 * directly.
 */
#include "Pages.h"

#include <map>

namespace sandbox::pages {

namespace {

// The app's theme: page grey, card white, text greys, the price green and its badge tint.
const char* kStyle =
    "*{box-sizing:border-box}"
    "html{-webkit-text-size-adjust:100%}"
    "body{margin:0;background:#f1f2ef;color:#333333;font:16px/1.5 Inter,'Inter "
    "Variable',system-ui,sans-serif;"
    "-webkit-font-smoothing:antialiased}"
    "main{max-width:720px;margin:0 auto;padding:16px}"
    ".card{background:#ffffff;border-radius:12px;padding:16px;margin:0 0 16px;overflow:hidden}"
    ".hero{display:block;width:calc(100% + 32px);height:auto;margin:-16px -16px 16px;background:#2f5a0c}"
    // A story's photograph is cropped to a wide strip when the phone is turned; a banner keeps its shape.
    ".photo{aspect-ratio:16/9;object-fit:cover}"
    "@media (orientation:landscape){.photo{aspect-ratio:3/1}}"
    ".kicker{margin:0 0 4px;color:#52760f;font-size:12px;font-weight:700;letter-spacing:1px;"
    "text-transform:uppercase}"
    "h1{margin:0 0 8px;font-size:22px;line-height:1.3;font-weight:700;color:#1a1a1a}"
    "h2{margin:24px 0 8px;font-size:14px;font-weight:700;letter-spacing:1px;text-transform:uppercase;"
    "color:#333333}"
    "p{margin:0 0 12px}.lead{font-size:18px;color:#333333}"
    ".muted,small{color:#737373;font-size:14px}"
    "a{color:#47750f;font-weight:600;text-decoration:none}"
    "ul,ol{margin:0 0 12px;padding-left:20px}li{margin:0 0 8px}"
    "table{width:100%;border-collapse:collapse;margin:0 0 8px}"
    "td{padding:12px 8px 12px 0;border-top:1px solid #e6e6e6;vertical-align:middle}"
    "tr:first-child td{border-top:0}"
    "td b{display:block;font-size:16px;font-weight:600;color:#333333}"
    "td span{display:block;font-size:14px;color:#737373}"
    "td.no{width:56px;font-weight:700;color:#333333}"
    "td em{float:right;min-width:64px;padding:8px 12px;border-radius:8px;background:#47750f;color:#ffffff;"
    "font-style:normal;font-weight:700;text-align:center;white-space:nowrap}"
    "table.going td em,td em.place{background:#eaf3dd;color:#52760f}"
    ".badge{display:inline-block;padding:2px 8px;border-radius:8px;background:#eaf3dd;color:#52760f;"
    "font-size:12px;font-weight:700}"
    ".steps{counter-reset:s;list-style:none;padding:0}"
    ".steps li{counter-increment:s;position:relative;padding-left:44px;min-height:32px}"
    ".steps li:before{content:counter(s);position:absolute;left:0;top:0;width:32px;height:32px;"
    "border-radius:16px;background:#47750f;color:#fff;font-weight:700;text-align:center;line-height:32px}"
    "label{display:block;margin:0 0 12px;font-size:14px;color:#737373}"
    "input{display:block;width:100%;height:48px;margin:4px 0 0;padding:0 12px;border:2px solid #e6e6e6;"
    "border-radius:8px;font:inherit;color:#333333;background:#fff}"
    "input:focus{outline:0;border-color:#47750f}"
    "button{display:block;width:100%;height:48px;margin:16px 0 0;border:0;border-radius:8px;"
    "background:#47750f;color:#fff;font:inherit;font-weight:700}"
    "button:active{background:#345708}";

} // namespace

// Puts the picture, the kicker, the title and the body, in that order, inside one card. All four
// strings are inserted exactly as given, so the caller must pass text that is already valid HTML,
// with special characters written as entities, as the fixed pages do with &pound;. The title is
// used twice, for the browser's title and for the h1, so a body should not bring its own h1. An
// empty hero or kicker drops its element completely, and photo has no effect without a hero.
std::string page(const std::string& title, const std::string& bodyHtml, const std::string& hero,
                 const std::string& kicker, bool photo) {
    // The viewport tag makes phones lay the page out at their own width; without it they would use
    // a desktop width and shrink the text. The hero comes first because its style cancels the
    // card's 16px padding with negative margins at the top and sides, and its width adds 16 + 16 =
    // 32px to match, so these figures must change together. The brackets round each conditional
    // are needed since ?: binds more loosely than +, and the std::string wrapper since two
    // character pointers cannot be added.
    return "<!DOCTYPE html><html lang=\"en-GB\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width,initial-scale=1\"><title>" +
           title + "</title><style>" + kStyle + "</style></head><body><main><article class=\"card\">" +
           (hero.empty() ? ""
                         : "<img class=\"hero" + std::string(photo ? " photo" : "") + "\" alt=\"\" src=\"" +
                               hero + "\">") +
           (kicker.empty() ? "" : "<p class=\"kicker\">" + kicker + "</p>") + "<h1>" + title + "</h1>" +
           bodyHtml + "</article></main></body></html>";
}

// Lists the three roots as plain text for a person to read or copy, not as links. A base without
// its final slash would run into the next part: one ending in "9000" would show "9000data/". Hero
// and kicker keep their empty defaults, so the card has just a title and text.
std::string index(const std::string& base) {
    return page("The Hoofnote sandbox",
                "<p>Data service: <code>" + base + "data/</code></p><p>Web site: <code>" + base +
                    "web/</code></p><p>Bookmaker: <code>" + base + "bookmaker/</code></p>");
}

// The match is exact and case-sensitive, with no clean-up of the path: "pages/terms.html" is
// found, while "/pages/terms.html", "terms.html" and an empty string are not. A query string must
// be removed before the call, and the forgotten-password form produces one, because it has no
// method or action and so submits back to its own address with the user name appended.
std::optional<std::string> find(const std::string& sub, const std::string& base) {
    // The members point at string literals, which live as long as the program, so nothing here
    // owns memory. The defaults let a plain page give just a title and a body. They are empty
    // strings rather than null because the hero's first character is read below without a null
    // check. When adding a picture, keep the order hero, then kicker: both have the same type, so
    // a swap would compile.
    struct Fixed {
        const char* title;
        const char* body;
        const char* hero = ""; // a picture under the web root
        const char* kicker = "";
    };
    // Each body is a fragment that starts below the h1, which the frame adds. Keys must be unique,
    // since a map silently keeps only one of two equal keys. The promotion is the one entry with a
    // hero and a kicker. The deposit form posts to the relative address "deposit", which the
    // browser resolves against the page's own folder, so under "pages/" it goes to
    // "pages/deposit"; moving the page to another folder would move the target too. Its field
    // names, username and amount, are what the receiver of the post gets.
    static const std::map<std::string, Fixed> fixed{
        {"pages/privacy.html",
         {"Privacy statement",
          "<p class=\"lead\">We keep the details you give us to run your account and to show you races. We "
          "never sell them.</p><h2>What we keep</h2><ul><li>Your name, address and date of birth, to check "
          "who you are.</li><li>Your bets and payments, for as long as the law asks.</li><li>The races you "
          "look at, so that the app opens where you left it.</li></ul><h2>Your choices</h2><p>Ask for a copy "
          "of your details, or for them to be deleted, at any time.</p><p class=\"muted\">Version 1.</p>"}},
        {"pages/terms.html",
         {"Terms and conditions",
          "<p class=\"lead\">Version 3 of our terms.</p><h2>Bets</h2><ul><li>Bets are accepted at the price "
          "shown when placed.</li><li>Each-way bets are two bets of equal stake: one to win, one to "
          "place.</li><li>A bet on a race that has started is refused.</li></ul><h2>Your account</h2><p>One "
          "account per person. You must be 18 or over.</p>"}},
        {"pages/responsible-gambling.html",
         {"Responsible gambling",
          "<p class=\"lead\">Betting should be fun. These tools help keep it that way.</p><ul><li><b>Deposit "
          "limits</b>: a daily, weekly or monthly cap.</li><li><b>Time out</b>: a break from a day to six "
          "weeks.</li><li><b>Reality checks</b>: a reminder of how long you have played.</li><li><b>Close "
          "your account</b> at any time.</li></ul>"}},
        {"pages/gamble-aware.html",
         {"Gamble aware",
          "<p class=\"lead\">Advice and support for anyone worried about gambling.</p><p>Free, confidential "
          "help is open every day of the year, by phone or online chat.</p>"}},
        {"pages/regulator.html",
         {"Regulator",
          "<p class=\"lead\">The bookmaker is licensed and regulated by the gambling regulator.</p><p>The "
          "regulator keeps gambling fair and safe, and you can check any licence on its register.</p>"}},
        {"pages/remote-gambling.html",
         {"Remote gambling licence", "<p class=\"lead\">Licence number 000-000000-R-000000-000.</p><p "
                                     "class=\"muted\">Issued for betting "
                                     "online and by phone.</p>"}},
        {"pages/online-rules.html",
         {"Online betting rules",
          "<h2>Dead heats</h2><p>The stake is divided by the number of runners dead heating.</p><h2>Non-"
          "runners</h2><p>A stake on a non-runner is returned; other prices may be reduced by a rule 4 "
          "deduction.</p><h2>Each way</h2><p>Place terms are those shown on the card when the bet is "
          "struck.</p>"}},
        {"pages/shop-rules.html",
         {"Shop rules", "<p class=\"lead\">Rules for bets placed in our shops.</p><p>Keep your slip: it is "
                        "your receipt, and a winning slip is paid on sight.</p>"}},
        {"pages/self-exclusion.html",
         {"Self exclusion",
          "<p class=\"lead\">Exclude yourself from all online gambling sites.</p><p>One request covers every "
          "licensed site for six months, a year or five years.</p>"}},
        {"pages/when-the-fun-stops.html",
         {"When the fun stops, stop", "<p class=\"lead\">Keep gambling fun.</p><ul><li>Set a budget before "
                                      "you start.</li><li>Never chase "
                                      "losses.</li><li>Take breaks.</li></ul>"}},
        {"pages/forgotten-password.html",
         {"Forgotten password",
          "<p>Enter your user name and we will send a link to reset your password.</p><form><label>User "
          "name<input name=\"username\" autocomplete=\"username\"></label><button>Send reset "
          "link</button></form>"}},
        {"pages/open-account.html",
         {"Open an account",
          "<p class=\"lead\">Open an account with Zelko in two minutes.</p><ol class=\"steps\"><li>Your "
          "details: name, address and date of birth.</li><li>Choose a user name and password.</li><li>Make a "
          "first deposit and bet &pound;10 to get &pound;20 in free bets.</li></ol><p class=\"muted\">New "
          "customers only. 18+.</p>"}},
        {"pages/withdraw.html",
         {"Withdraw", "<p class=\"lead\">Withdrawals reach your card in one to three working days.</p><p "
                      "class=\"muted\">Winnings from free bets can be withdrawn once the qualifying bet has "
                      "settled.</p>"}},
        {"pages/bet-history.html",
         {"Full bet history", "<p class=\"lead\">Your bets of the last 90 days.</p><p class=\"muted\">Older "
                              "bets are kept and can be sent to you on request.</p>"}},
        {"pages/promotion.html",
         {"Money back as a free bet",
          "<p class=\"lead\">If your horse finishes second, we refund your stake as a free bet up to "
          "&pound;10.</p><h2>How it works</h2><ol class=\"steps\"><li>Back any horse to win in a race on the "
          "card.</li><li>If it is beaten into second, your stake comes back as a free bet.</li><li>The free "
          "bet is yours to use within seven days.</li></ol><h2>Terms</h2><ul><li>One refund per race, up to "
          "&pound;10.</li><li>Win bets and the win part of each-way bets qualify.</li></ul>",
          "img/promo/1.png", "Promotion"}},
        {"pages/deposit.html",
         {"Deposit",
          "<form method=\"post\" action=\"deposit\"><label>User name<input name=\"username\" "
          "autocomplete=\"username\"></label><label>Amount &pound;<input name=\"amount\" value=\"20\" "
          "inputmode=\"decimal\"></label><button>Deposit</button></form>"}},
    };
    auto it = fixed.find(sub);
    // An unknown path is an ordinary outcome, and it cannot be confused with a page, since the
    // frame never produces an empty string.
    if (it == fixed.end()) return std::nullopt;
    const Fixed& f = it->second;
    // Testing the hero's first character tells an empty string from a path. Without the test, a
    // page with no picture would pass the bare web root as its hero, which is not empty, and would
    // get a broken image. For the promotion the result is base + "web/img/promo/1.png", a full
    // address, so it does not depend on the folder the page is served from. The photo flag stays
    // false, so the banner is not cropped.
    return page(f.title, f.body, *f.hero ? base + "web/" + f.hero : std::string(), f.kicker);
}

} // namespace sandbox::pages
