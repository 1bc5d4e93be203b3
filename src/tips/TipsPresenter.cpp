/*
 * Turns the shared race and news data into rows for five list models and carries out the taps on
 * them. DownloadTipsOdds picks the best bets and groups the tipped races, then rebuild fills three
 * of the lists; SetTipsRacesScroll and SetNewsScroll fill the other two. Most taps take the shared
 * busy flag and start a coroutine that waits two frames and ends in a call on the host, which
 * clears the flag once its screen is up. The data readers work by cursor, so a call that sets an
 * index must precede the getters that depend on it.
 */
#include "tips/TipsPresenter.h"

#include "core/AnalyticEvents.h"
#include "core/AnalyticsIntegration.h"
#include "core/AppContext.h"
#include "core/Pictures.h"
#include "core/SingletonDataClass.h"
#include "core/ports/RaceListPort.h"
#include "data/HexColor.h"
#include "data/NewsJSON.h"
#include "platform/Log.h"
#include "racecard/PriceFeed.h"
#include "tips/TipsHost.h"

#include <QPointer>
#include <QUrl>

namespace hn {

namespace {

constexpr int kRacesTab = 0;
constexpr int kNapsTab = 1;
constexpr int kTrainersTab = 3;
constexpr int kEyecatchersTab = 4;
constexpr int kMoversTab = 5;
// The first page is the longer one; "Show more" then adds stories in steps of kNewsMorePage.
constexpr int kNewsFirstPage = 10;
constexpr int kNewsMorePage = 5;

// priceRoad indexes this by tab number, so the order must follow the tabs: 4 gives "Eye-catchers
// price button".
const char* const kPriceEvents[] = {"Races price button",        "Naps price button",
                                    "Rodavezid price button",    "Trainers price button",
                                    "Eye-catchers price button", "Movers price button"};

QString text(const Text& value) {
    // An absent value becomes a null string, and openRace takes a null race id to mean that the
    // row's own index is to be used.
    return value.value_or(QString());
}

bool present(const Text& value) {
    return value && !value->isEmpty();
}

// Feeds hand links to the web view and the video player; only web addresses are followed.
bool webLink(const QString& url) {
    // A host and one of the two schemes are both required, so a relative path or a "javascript:"
    // address is refused.
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString picture(const Text& url) {
    // A refused address becomes empty, and showPictures starts no download for a row with an empty
    // address.
    return url && webLink(*url) ? *url : QString();
}

TipsItem item(const char* kind, QString title = {}) {
    TipsItem i;
    i.kind = QString::fromLatin1(kind);
    i.title = std::move(title);
    return i;
}

QString firstWordUpper(const QString& tipster) {
    // "The Scout" becomes "THE"; a name without a space is kept whole.
    return tipster.section(QLatin1Char(' '), 0, 0).toUpper();
}

// Ties a kind of best bet to the members that give its colour and its rows, so one loop can handle
// them all. The key is also the key in m_bestIndexes, and the order of the table below is the
// order on screen.
struct Kind {
    const char* key;
    const char* caption;
    QColor SingletonDataClass::*tint;
    Rows (RacesJS::*rows)() const;
};
const Kind kKinds[] = {{"Banker", "BANKER", &SingletonDataClass::GreenColor, &RacesJS::GetBanker},
                       {"Value", "VALUE", &SingletonDataClass::LightBlueColor, &RacesJS::Getvalue},
                       {"Eachway", "EACH-WAY", &SingletonDataClass::LightRedColor, &RacesJS::GetEachWay}};

} // namespace

TipsPresenter::TipsPresenter(AppContext& context, TipsHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_host(host), m_model(context.races()),
      m_clock(*context.services().clock), m_top(this), m_bestBets(this), m_page(this), m_news(this),
      m_feed(this) {
    m_notify.start();
}

TipsPresenter::~TipsPresenter() = default;

SingletonDataClass& TipsPresenter::state() const {
    return m_context.data();
}

// An unknown name gives null, so the click methods that take a list name test the result before
// using it.
TipsListModel* TipsPresenter::model(const QString& list) {
    if (list == QLatin1String("top")) return &m_top;
    if (list == QLatin1String("bestBets")) return &m_bestBets;
    if (list == QLatin1String("page")) return &m_page;
    if (list == QLatin1String("news")) return &m_news;
    if (list == QLatin1String("feed")) return &m_feed;
    return nullptr;
}

FeedTimeReader TipsPresenter::timeReader() const {
    RaceListPort* list = m_context.ports().raceList;
    if (!list) return {};
    // The function keeps the bare port pointer, so it is made afresh for each build and not
    // stored.
    return [list](const QStringList& tokens) { return list->GetExpiryTime(tokens); };
}

QByteArray TipsPresenter::racesUrl(int day) const {
    // Always the production host; the older API keeps its own version segment.
    const QString root = m_context.services().settings->text(QStringLiteral("dataRoot"));
    // Version 3 wins over the non-betting setting. Nothing is put between root and version, so the
    // root must end in a slash; day 2 with neither condition met gives the root followed by
    // "version/4/quorvel/races/lists/2/".
    const QString version = state().APIVERSION == 3       ? QStringLiteral("version/3/")
                            : state().IsAndroidNonBetting ? QStringLiteral("version/4-nb/")
                                                          : QStringLiteral("version/4/");
    return (root + version + QStringLiteral("quorvel/races/lists/%1/").arg(day)).toUtf8();
}

// Building ---------------------------------------------------------------------------------------

void TipsPresenter::DownloadTipsOdds() {
    // The choice of best bets is made here once and kept in m_bestIndexes, which rebuild and the
    // taps on the section read without choosing again. It must therefore be filled before rebuild
    // runs. The grouping by course is for feedItems.
    const Text now = m_model.GetCurrentTimeFromRaceAPI();
    const FeedTimeReader reader = timeReader();
    m_bestIndexes = {};
    if (m_model.BestBetCount() > 0) {
        for (const Kind& kind : kKinds) {
            const Rows rows = (m_model.*kind.rows)();
            // A kind with rows gets an entry even when the chosen index is negative, and a kind
            // without rows gets none; bestBetItems skips both.
            if (!rows.empty())
                m_bestIndexes.insert(QString::fromLatin1(kind.key),
                                     GetBestBetChoosenIndex(rows, now, reader));
        }
    }
    groupTippedRaces();
    rebuild();
}

void TipsPresenter::groupTippedRaces() {
    m_courses.clear();
    for (int i = 0; i < m_model.GetDataCount(); ++i) {
        m_model.SetIndex(i);
        // The numbers stored are rows of m_model, which raceItems later selects again. A course
        // without a tipped race is not added, so it gets no header in the feed.
        if (!m_model.GetTipData().empty()) m_courses.add(text(m_model.GetCourse()), i);
    }
}

void TipsPresenter::rebuild() {
    const int tab = state().RaceTipVibRaceScrollType;
    // The top items head the Races tab alone: only its build makes them and downloads their pictures.
    if (tab == kRacesTab) showPictures(m_top, topItems());
    bool news = false, feature = false;
    // Read from the list and not from a fresh build, so on the other tabs the two flags keep the
    // state of the last Races build.
    for (const TipsItem& i : m_top.items()) {
        news = news || i.kind == QLatin1String("news");
        feature = feature || i.kind == QLatin1String("promotion") || i.kind == QLatin1String("preview");
    }
    if (news != m_topHasNews || feature != m_topHasFeature) {
        m_topHasNews = news;
        m_topHasFeature = feature;
        m_notify.announce();
    }
    m_bestBets.apply(bestBetItems());
    // Landscape needs a kind that had rows when the choice was made, portrait just best bets in
    // the feed. An entry with a negative index counts for landscape too, although bestBetItems
    // draws nothing for it.
    const bool landscape = !m_bestIndexes.empty(), portrait = m_model.BestBetCount() >= 1;
    if (landscape != m_bestBetsLandscape || portrait != m_bestBetsPortrait) {
        m_bestBetsLandscape = landscape;
        m_bestBetsPortrait = portrait;
        m_notify.announce();
    }
    m_page.apply(pageItems(tab));
    // Building the same tab again leaves the scroll position alone, while a change of tab goes
    // back to the top. The signal comes last, when the page already holds the new tab's rows.
    if (tab != m_pageTab) {
        m_pageTab = tab;
        rememberScroll(0);
        emit pageTabChanged();
    }
}

// Gives at most one promotion, then the previews whose window is open, then the tipping news. Both
// rebuild, for the top list, and feedItems, for the feed, put these rows first and download their
// pictures separately.
std::vector<TipsItem> TipsPresenter::topItems() {
    std::vector<TipsItem> items;
    const Text now = m_model.GetCurrentTimeFromRaceAPI();
    const FeedTimeReader reader = timeReader();
    if (!state().IsAndroidNonBetting) {
        for (int i = 0; i < m_model.GePromotionCount(); ++i) {
            m_model.SetPromotionIndex(i);
            if (!InWindow(m_model.GetPromotionPublishDate(), m_model.GetPromotionExpiry(), now, reader))
                continue;
            TipsItem promo = item("promotion");
            promo.link = text(m_model.GetPromotionPromoURL());
            promo.imageUrl = picture(m_model.GetPromotionImageURL());
            items.push_back(std::move(promo));
            // The first promotion inside its window ends the search; the previews below have no
            // such stop.
            break;
        }
    }
    if (m_model.GeBigRacePreviewCount() > 0) {
        for (int i = 0; i < m_model.GeBigRacePreviewCount(); ++i) {
            m_model.BigRacePreviewSetIndex(i);
            if (!InWindow(m_model.GetBigRacePreviewPublish(), m_model.GetBigRacePreviewExpiry(), now, reader))
                continue;
            TipsItem preview = item("preview", text(m_model.GetBigRacePreviewDescription()));
            preview.link = text(m_model.GetBigRacePreviewVideoURL());
            preview.imageUrl = picture(m_model.GetBigRacePreviewImageURL());
            items.push_back(std::move(preview));
        }
        // The spacer takes the place of the news rows that would otherwise follow. It goes by the
        // feed's counts, not by how many previews were inside their window.
        if (m_model.GetTippingNewsCount() == 0) items.push_back(item("spacer"));
    }
    for (int i = 0; i < m_model.GetTippingNewsCount(); ++i) {
        m_model.SetTippingNewsIndex(i);
        TipsItem news = item("news", text(m_model.GetTippingNewsHeadLine()));
        news.link = text(m_model.GetTippingNewsStoryURL());
        news.imageUrl = picture(m_model.GetTippingNewsImageURL());
        items.push_back(std::move(news));
    }
    return items;
}

// A closed section is the header alone; an open one is the header, a heading and a bet for each
// kind still live, and a closing spacer. Without any best bets the result is empty, which
// syncFeedBestBets tests before it takes the first row.
std::vector<TipsItem> TipsPresenter::bestBetItems() {
    std::vector<TipsItem> items;
    if (m_model.BestBetCount() < 1 && m_bestIndexes.empty()) return items;
    const SingletonDataClass& d = state();
    TipsItem header = item("header", QStringLiteral("BEST BETS"));
    header.expanded = d.BestBetSelected;
    header.first = true;
    items.push_back(header);
    if (!d.BestBetSelected) return items;
    const Text now = m_model.GetCurrentTimeFromRaceAPI();
    const FeedTimeReader reader = timeReader();
    for (const Kind& kind : kKinds) {
        const int* chosen = m_bestIndexes.find(QString::fromLatin1(kind.key));
        if (!chosen) continue;
        const Rows rows = (m_model.*kind.rows)();
        // A kind whose rows have all expired, or whose chosen row has expired since, shows nothing.
        if (*chosen < 0 || *chosen >= int(rows.size())) continue;
        // Columns as read below: 0 race id, 4 race time, 5 horse, 6 odds, 7 bookmaker race id, 8
        // outcome id, 9 day code.
        const Row& row = rows[std::size_t(*chosen)];
        if (!BestBetIsLive(row, now, reader)) continue;
        TipsItem head = item("bestKind", QString::fromLatin1(kind.caption));
        head.colour = d.*kind.tint;
        items.push_back(head);
        TipsItem bet = item("bestBet", text(row.at(5)));
        bet.subtitle = text(row.at(4)) + QLatin1Char(' ') + text(row.at(3));
        // Against a string_view the characters are compared; two plain char pointers would compare
        // addresses.
        bet.extra = QString::fromLatin1(kind.key == std::string_view("Eachway") ? "Each-way" : kind.key);
        bet.colour = head.colour;
        bet.raceId = text(row.at(0));
        bet.day = FeedInt(row.at(9));
        bet.priceShown = true;
        // The dash goes into the displayed price alone, and priceData keeps the odds.
        // OnPriceClicked passes the displayed price on, and OnTipsDataPriceBtnClicked refuses a
        // dash, so a race that is off opens no slip.
        bet.price = RaceIsOff(bet.day, now, row.at(4)) ? QStringLiteral("-") : text(row.at(6));
        // When the race is not in the loaded list the first number is -1, and priceRoad then loads
        // the day in the second number and looks for the race id in the third.
        bet.priceData = {{text(row.at(5)), text(row.at(6)), text(row.at(8)), text(row.at(7))},
                         {m_model.GetIndexForRaceId(row.at(0)), bet.day, FeedInt(row.at(0))}};
        items.push_back(std::move(bet));
    }
    // syncFeedBestBets finds the end of the section by this row, so it must stay last.
    items.push_back(item("spacer"));
    return items;
}

// Fills in the price button, or leaves it hidden with priceData empty when the bookmaker race or
// the outcome is missing. Mind the order of arguments: the feed rows hold the bookmaker race just
// before the outcome, but here the outcome comes first, so a nap passes column 10 and then column
// 9.
void TipsPresenter::priceButton(TipsItem& row, const Text& horse, const Text& odds, const Text& outcome,
                                const Text& bmRace, const Text& raceId, int day, const Text& time,
                                bool hide) {
    row.priceShown = present(bmRace) && present(outcome) && !hide;
    if (!row.priceShown) return;
    const Text now = m_model.GetCurrentTimeFromRaceAPI();
    row.price = RaceIsOff(day, now, time) ? QStringLiteral("-") : text(odds);
    row.priceData = {{text(horse), text(odds), text(outcome), text(bmRace)},
                     {m_model.GetIndexForRaceId(raceId), day, FeedInt(raceId)}};
}

// Builds the rows under one tab, led by a single message row when that tab's data is empty. A tab
// without a branch here, the Races tab among them, gets an empty page.
std::vector<TipsItem> TipsPresenter::pageItems(int tab) {
    std::vector<TipsItem> items;
    auto empty = [&](const char* message) { items.push_back(item("empty", QString::fromLatin1(message))); };
    if (tab == kNapsTab) {
        const Rows naps = m_model.GetNaps();
        if (naps.empty()) empty("No Naps available, check back later");
        for (const Row& r : naps) {
            items.push_back(item("napHeader", firstWordUpper(text(r.at(0)))));
            TipsItem nap = item("nap", text(r.at(6)));
            nap.subtitle = text(r.at(5)) + QLatin1Char(' ') + text(r.at(2));
            const QString position = text(r.at(11));
            if (!position.isEmpty()) nap.extra = position + QStringLiteral("  ") + text(r.at(12));
            nap.won = FinishedFirst(position);
            nap.detail = text(r.at(7));
            // A nap's race is looked up now and kept as a row number. Runners, eye-catchers and
            // movers keep race id and day instead, so openRace can look them up at the tap and
            // load another day if need be.
            nap.raceIndex = m_model.GetIndexForRaceId(r.at(1));
            // A finishing place means the race has been run, so having one hides the price.
            priceButton(nap, r.at(6), r.at(8), r.at(10), r.at(9), r.at(1), FeedInt(r.at(4)), r.at(5),
                        !position.isEmpty());
            items.push_back(std::move(nap));
        }
    } else if (tab == kTrainersTab) {
        const int count = m_model.GeTFICount();
        if (count == 0) empty("No trainers in form available, check back later");
        for (int i = 0; i < count; ++i) {
            m_model.SetTFIIndex(i);
            TipsItem head = item("trainer", text(m_model.GetTFIName()).toUpper());
            head.subtitle = QStringLiteral("TFI: ") + text(m_model.GetTFIValue()).toUpper();
            items.push_back(head);
            const Rows runners = m_model.GetTFIRunners();
            for (std::size_t j = 0; j < runners.size(); ++j) {
                const Row& r = runners[j];
                TipsItem runner = item("runner", text(r.at(0)));
                runner.subtitle = text(r.at(2)) + QLatin1Char(' ') + text(r.at(4));
                // Marks the first runner under each trainer, not just the first on the page.
                runner.first = j == 0;
                runner.raceId = text(r.at(3));
                runner.day = FeedInt(r.at(8));
                priceButton(runner, r.at(0), r.at(5), r.at(7), r.at(6), r.at(3), runner.day, r.at(2), false);
                items.push_back(std::move(runner));
            }
        }
        if (count > 0) items.push_back(item("spacer"));
    } else if (tab == kEyecatchersTab) {
        const Rows rows = m_model.GetHorsesToFollow();
        if (rows.empty())
            empty("No Eyecatchers available, check back later");
        else
            items.push_back(item("opening", QStringLiteral("Horses to follow")));
        for (const Row& r : rows) {
            TipsItem row = item("eyecatcher", text(r.at(0)));
            row.subtitle = text(r.at(2)) + QLatin1Char(' ') + text(r.at(4));
            row.detail = text(r.at(5));
            row.raceId = text(r.at(3));
            row.day = FeedInt(r.at(9));
            priceButton(row, r.at(0), r.at(6), r.at(8), r.at(7), r.at(3), row.day, r.at(2), false);
            items.push_back(std::move(row));
        }
    } else if (tab == kMoversTab) {
        const Rows rows = m_model.GetMarketMovers();
        if (rows.empty()) empty("No market movers available, check back later");
        for (const Row& r : rows) {
            TipsItem row = item("mover", text(r.at(0)));
            row.extra = text(r.at(1)) + QLatin1Char(' ') + text(r.at(3));
            row.detail = text(r.at(4));
            row.subtitle = QStringLiteral("Opened ") + text(r.at(6));
            row.colour = HexToColor(r.at(5));
            row.raceId = text(r.at(2));
            row.day = FeedInt(r.at(10));
            priceButton(row, r.at(0), r.at(7), r.at(9), r.at(8), r.at(2), row.day, r.at(1), false);
            items.push_back(std::move(row));
        }
    }
    return items;
}

// The news list -----------------------------------------------------------------------------------

bool TipsPresenter::loadNews(const QString& json) {
    // When the reader refuses the text, the rows already on screen stay.
    if (!m_context.news().SetNewsJasonFile(json)) return false;
    SetNewsScroll();
    return true;
}

// Builds one page of stories, with a "Show more" row after it while stories remain. With 17
// stories the first page is 0 to 9, the next 10 to 14 and the last 15 and 16, which has no such
// row.
std::vector<TipsItem> TipsPresenter::newsItems(int start, int count, bool firstPage) {
    NewsJSON& news = m_context.news();
    std::vector<TipsItem> items;
    bool pinnedPlaced = false;
    const int end = std::min(news.GetDataCount(), start + count);
    for (int i = start; i < end; ++i) {
        news.SetIndex(i);
        TipsItem entry = item("newsItem", text(news.GetNewsHeadLine()));
        entry.link = text(news.GetNewsStoryURL());
        entry.video = news.GetNewsStoryURLType() == QStringLiteral("video");
        entry.imageUrl = picture(news.GetNewsImageURL());
        // The first pinned story of the first page goes to the top; later ones keep feed order.
        entry.first = firstPage && !pinnedPlaced && news.GetNewsStyle() == QStringLiteral("Layout 1");
        if (entry.first) {
            pinnedPlaced = true;
            items.insert(items.begin(), std::move(entry));
        } else {
            items.push_back(std::move(entry));
        }
    }
    if (news.GetDataCount() > start + count) {
        TipsItem more = item("showMore", QStringLiteral("Show more"));
        // In this kind of row raceIndex is no race: it carries the story the next page starts
        // from, 10 after the first page, and OnNewsShowMoreBtnClicked reads it back.
        more.raceIndex = start + count;
        items.push_back(std::move(more));
    }
    return items;
}

// Pictures ---------------------------------------------------------------------------------------

void TipsPresenter::showPictures(TipsListModel& list, std::vector<TipsItem> items, bool append) {
    // A list built again downloads its pictures again; those of the rows it replaces go.
    if (!append) {
        // This must run before the list takes its new rows, since the old keys are found only in
        // the old rows. Erasing the call drops a download still under way together with its
        // callback.
        for (const TipsItem& old : list.items()) {
            if (old.pictureKey.isEmpty()) continue;
            m_pictureCalls.erase(old.pictureKey);
            m_host.removePicture(old.pictureKey);
        }
    }
    std::vector<QString> keys;
    for (TipsItem& i : items) {
        if (i.imageUrl.isEmpty()) continue;
        // The counter only goes up, so a key is not used twice and a picture cannot land in a row
        // of a later build.
        i.pictureKey = QStringLiteral("tips-%1").arg(++m_pictureCount);
        keys.push_back(i.pictureKey);
    }
    // The addresses are copied out before the items are moved into the list. Both loops pass over
    // the same rows in the same order, so urls[k] belongs to keys[k].
    std::vector<QString> urls;
    for (const TipsItem& i : items)
        if (!i.pictureKey.isEmpty()) urls.push_back(i.imageUrl);
    // The rows go in before any download starts, because the callback searches the list for its
    // key.
    if (append)
        list.append(std::move(items));
    else
        list.apply(std::move(items));
    // One download a row, whichever orientations draw it; a view decodes it at its own size.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const QString key = keys[k];
        const HttpRequest request = HttpRequest::get(urls[k].toUtf8());
        // The callback refers to the list itself, so callers must pass one of the presenter's own
        // models and never a local one.
        m_pictureCalls[key] =
            m_context.services().http->start(request, [this, &list, key](HttpResult result) {
                // Dropping the finished call drops this function too: what it needs is copied first.
                TipsPresenter* self = this;
                TipsListModel& rows = list;
                const QString picture = key;
                self->m_pictureCalls.erase(picture);
                // The status plays no part: an error page fails to decode, and the placeholder stays.
                if (!result.response || !Pictures::Shows(result.response->body)) return;
                // The row is found by key and not by number, as rows may have been inserted or
                // removed during the download. The picture is handed to the host only once a row
                // for it is found; that row's key is what removes it later.
                for (int row = 0; row < rows.count(); ++row) {
                    if (rows.at(row)->pictureKey != picture) continue;
                    // Items are changed by copy and replaceAt, so that views get their dataChanged
                    // signal.
                    TipsItem shown = *rows.at(row);
                    shown.image = self->m_host.putPicture(picture, result.response->body);
                    rows.replaceAt(row, std::move(shown));
                    return;
                }
            });
    }
}

void TipsPresenter::SetNewsScroll() {
    showPictures(m_news, newsItems(0, kNewsFirstPage, true));
    m_host.newsListBuilt();
}

// Replaces the tapped "Show more" row with the next page of stories, which brings a row of its own
// if more remain.
void TipsPresenter::OnNewsShowMoreBtnClicked(int row) {
    const TipsItem* more = m_news.at(row);
    if (!more || more->kind != QLatin1String("showMore")) return;
    // Copied now, because the pointer into the list may not outlast the wait.
    const int start = more->raceIndex;
    // The coroutine lambda captures nothing and takes what it needs as parameters: those are
    // copied into the coroutine's frame, while captures would be gone with the temporary lambda at
    // the first wait.
    m_tasks.start(QStringLiteral("OnNewsShowMoreBtnClicked"),
                  [](TipsPresenter* self, int at, int from) -> Task<void> {
                      co_await self->pressed(self->m_news, at);
                      // The button is the last row, so it has to go before the new stories are
                      // appended or it would stay in their midst.
                      self->m_news.removeAt(at);
                      self->showPictures(self->m_news, self->newsItems(from, kNewsMorePage, false), true);
                  }(this, row, start));
}

void TipsPresenter::OnNewsDetailBtnClicked(int row) {
    const TipsItem* entry = m_news.at(row);
    SingletonDataClass& d = state();
    if (!entry || d.EventTriggered) return;
    // Held across the whole coroutine: openLink gives it back for a video or a refused link, and
    // for a page the web view does.
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnNewsDetailsBtnClickCorotine"),
                  openLink(&m_news, row, entry->link, QStringLiteral("ARTICLES"), QStringLiteral("green"),
                           entry->video, true),
                  [this] { m_busy.end(); });
}

// The tips feed by course ----------------------------------------------------------------------------

void TipsPresenter::SetTipsRacesScroll() {
    // Fills the feed from the courses that DownloadTipsOdds grouped, so that has to run first.
    showPictures(m_feed, feedItems());
    // The portrait build ends by taking the cover away, unless it stopped at "no tips".
    if (!m_courses.empty()) m_host.dismissLoadingCover();
}

// Lays out the whole feed: top items, next race, best bets, the courses with the races of those
// that are open, and the footer. Without tipped courses it stops after the top items and a
// message, so there is no next-race row and no footer.
std::vector<TipsItem> TipsPresenter::feedItems() {
    std::vector<TipsItem> items = topItems();
    if (m_courses.empty()) {
        items.push_back(item("noTips", QStringLiteral("No tips available, check back later")));
        return items;
    }
    items.push_back(item("nextRace", QStringLiteral("Next Race Off")));
    bool first = true;
    if (!m_bestIndexes.empty() || m_model.BestBetCount() >= 1) {
        // The landscape list shows the section only with a chosen kind, the portrait one whenever
        // the feed has best bets; without a chosen kind it is the header and its spacer.
        for (TipsItem& i : bestBetItems()) {
            if (m_bestIndexes.empty()) i.extra = QStringLiteral("portrait");
            items.push_back(std::move(i));
        }
        first = false;
    }
    // This list holds positions in m_courses, not rows of the feed, so it stays meaningful when
    // races are inserted or removed between the headers.
    const QList<int>& open = state().TipsSelectedCourseIndexList;
    for (std::size_t k = 0; k < m_courses.courses().size(); ++k) {
        const auto& [course, races] = m_courses.courses()[k];
        TipsItem header = item("course", course.toUpper());
        // The title is in capitals for display; the name as grouped is kept here because
        // OnTipSectionClicked looks the course up by it.
        header.detail = course;
        header.expanded = open.contains(int(k));
        // The first course is marked only when no best bets section stands above it; the exchange
        // clears the mark for those that follow.
        header.first = std::exchange(first, false);
        items.push_back(header);
        if (!header.expanded) continue;
        for (TipsItem& race : raceItems(races))
            items.push_back(std::move(race));
    }
    items.push_back(item("footer", state().AppVersionDisplay));
    return items;
}

// Makes exactly one row per race number, in the order given. OnTipSectionClicked relies on that
// when it closes a course by removing as many rows as the course has races.
std::vector<TipsItem> TipsPresenter::raceItems(const std::vector<int>& races) {
    std::vector<TipsItem> items;
    for (int r : races) {
        m_model.SetIndex(r);
        TipsItem race = item("race", text(m_model.GetRaceTime()));
        race.subtitle = text(m_model.GetCourse()).trimmed();
        race.detail = text(m_model.GetTitle());
        const auto [channel, channelColour] = m_model.GetRaceChannelAndColor();
        race.extra = channel;
        race.colour = HexToColor(channelColour);
        race.raceIndex = r;
        const QString bmRace = text(m_model.GetBmRaceId());
        // lines and linePrices grow together, so the line number a view sends to OnPriceClicked
        // picks the matching price. Columns: 0 horse, 1 tip, 2 odds, 3 outcome id, 4 colour.
        for (const Row& t : m_model.GetTipData()) {
            race.lines.append(QVariantMap{{QStringLiteral("horse"), text(t.at(0))},
                                          {QStringLiteral("tip"), text(t.at(1))},
                                          {QStringLiteral("colour"), HexToColor(t.at(4))},
                                          {QStringLiteral("odds"), text(t.at(2))}});
            // The race's row is known here, so day code and race id are left at -1; priceRoad
            // reads them only when the row itself is -1.
            race.linePrices.push_back({{text(t.at(0)), text(t.at(2)), text(t.at(3)), bmRace}, {r, -1, -1}});
        }
        items.push_back(std::move(race));
    }
    return items;
}

// Opens or closes one course. The remembered list changes at once, the rows themselves after the
// pressed look.
void TipsPresenter::OnTipSectionClicked(int row) {
    const TipsItem* header = m_feed.at(row);
    // A second tap before the first one's change would add or take away the races twice.
    if (!header || header->kind != QLatin1String("course") || m_feed.pressedRow() == row) return;
    // The same position that feedItems tests as k, so the next full build shows the course as it
    // was left.
    const int position = m_courses.GetIndexOfRaceCourse(header->detail);
    QList<int>& open = state().TipsSelectedCourseIndexList;
    if (header->expanded)
        open.removeOne(position);
    else
        open.append(position);
    m_tasks.start(QStringLiteral("OnTipSectionButtonClickCorotine"),
                  [](TipsPresenter* self, int at) -> Task<void> {
                      co_await self->pressed(self->m_feed, at);
                      // The section changes in place, so the list keeps its scroll position.
                      const TipsItem* now = self->m_feed.at(at);
                      // The list may have been rebuilt during the wait, so the row is read again
                      // and left alone if it is no longer a course.
                      if (!now || now->kind != QLatin1String("course")) co_return;
                      TipsItem changed = *now;
                      changed.expanded = !changed.expanded;
                      // Both this and the next line read from `changed` before it is moved into
                      // the list.
                      const std::vector<int> indexes = self->m_courses.racesOf(changed.detail);
                      const bool expand = changed.expanded;
                      self->m_feed.replaceAt(at, std::move(changed));
                      // For a course at row 6 with 3 races, opening inserts rows 7 to 9 and
                      // closing removes the same three.
                      if (expand)
                          self->m_feed.insertAt(at + 1, self->raceItems(indexes));
                      else
                          self->m_feed.removeAt(at + 1, int(indexes.size()));
                  }(this, row));
}

void TipsPresenter::OnNextRaceButtonClicked() {
    m_host.openNextRace();
}

void TipsPresenter::OnPrivacyStatementBtnClick() {
    m_host.openPrivacyStatement();
}

void TipsPresenter::OnFeedRaceClicked(int row) {
    const TipsItem* race = m_feed.at(row);
    SingletonDataClass& d = state();
    // raceIndex is -1 unless a row sets it, so a tap on a header, spacer or footer row stops here.
    if (!race || race->raceIndex < 0 || d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    // The empty braces make a null race id, which tells openRace to use the row's own index and
    // load no other day.
    m_tasks.start(QStringLiteral("OnDefaultRaceItemBtnClickedCoroutine"), openRace(&m_feed, row, {}, 0),
                  [this] { m_busy.end(); });
}

// Top-section taps --------------------------------------------------------------------------------------

void TipsPresenter::OnPromotionBtnClicked(int row) {
    const TipsItem* promo = m_top.at(row);
    // Promotions go straight to the host, without pressed look or busy flag, so the link is tested
    // here and not in openLink.
    if (!promo || !webLink(promo->link)) return;
    m_host.openWebPage(promo->link, QString(), QStringLiteral("green"));
}

void TipsPresenter::OnBigRacePreviewBtnClicked(int row) {
    const TipsItem* preview = m_top.at(row);
    SingletonDataClass& d = state();
    if (!preview || d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    // A preview is treated as a video whatever its link, so openLink gives the busy flag back and
    // no web page is opened.
    m_tasks.start(QStringLiteral("OnBigRacePreviewBtnClickCorotine"),
                  openLink(&m_top, row, preview->link, {}, {}, true, true), [this] { m_busy.end(); });
}

void TipsPresenter::OnTippingNewsBtnClicked(int row) {
    const TipsItem* news = m_top.at(row);
    if (!news) return;
    m_tasks.start(
        QStringLiteral("OnTippingNewsBtnClickCorotine"),
        openLink(&m_top, row, news->link, QStringLiteral("TIPPING"), QStringLiteral("white"), false, false));
}

// Shows the pressed look, then opens the link as a video or as a web page. The strings come by
// value because the row they were read from may change during the wait. With holdsBusy set, a
// refused link and a video release the flag here; a web page leaves that to the host.
Task<void> TipsPresenter::openLink(TipsListModel* list, int row, QString url, QString heading, QString colour,
                                   bool video, bool holdsBusy) {
    co_await pressed(*list, row);
    if (!webLink(url)) {
        Log::error(QStringLiteral("Not a web link, left closed : ") + url);
        if (holdsBusy) m_busy.end();
        co_return;
    }
    if (video) {
        if (holdsBusy) m_busy.end();
        playVideo(url);
        co_return;
    }
    m_host.openWebPage(url, heading, colour);
}

void TipsPresenter::playVideo(const QString& url) {
    m_videoUrl = url;
    m_notify.announce();
}

void TipsPresenter::CloseVideo() {
    if (m_videoUrl.isEmpty()) return;
    m_videoUrl.clear();
    m_notify.announce();
}

void TipsPresenter::rememberScroll(double fraction) {
    // qFuzzyCompare does not work against zero, so both sides are shifted by one; without that, a
    // position at the very top would be compared wrongly.
    if (qFuzzyCompare(fraction + 1, m_scrollFraction + 1)) return;
    m_scrollFraction = fraction;
    emit scrollFractionChanged();
}

// Marks the row, lets two frames end so the look is drawn, and clears it. The list is held by
// reference across the waits, so it must be one of the presenter's own; callers that need the
// row's content afterwards read it before or fetch it again.
Task<void> TipsPresenter::pressed(TipsListModel& list, int row) {
    list.setPressed(row);
    co_await m_clock.endOfFrame();
    co_await m_clock.endOfFrame();
    list.setPressed(-1);
}

// BEST BETS -------------------------------------------------------------------------------------------------

void TipsPresenter::OnBestBetHeadClicked(const QString& list) {
    TipsListModel* target = model(list);
    if (!target) return;
    int row = -1;
    for (int r = 0; r < target->count(); ++r)
        if (target->at(r)->kind == QLatin1String("header")) row = r;
    // While the row is still marked from the last tap, another tap is ignored.
    if (row < 0 || target->pressedRow() == row) return;
    SingletonDataClass& d = state();
    // Taken from the header that was tapped and not by flipping the stored flag, so the tap always
    // reverses what the user sees.
    d.BestBetSelected = !target->at(row)->expanded;
    m_tasks.start(QStringLiteral("OnBestBetHeadClickCorotine"),
                  [](TipsPresenter* self, TipsListModel* m, int at) -> Task<void> {
                      co_await self->pressed(*m, at);
                      // The section appears in two lists: this one is rebuilt whole, and the feed
                      // is altered in place so that its courses stay where they are.
                      self->m_bestBets.apply(self->bestBetItems());
                      self->syncFeedBestBets();
                  }(this, target, row));
}

// Brings the feed's copy of the section in line with BestBetSelected. It does nothing when the
// feed has no header or its header already agrees, so calling it again changes nothing.
void TipsPresenter::syncFeedBestBets() {
    int header = -1;
    for (int r = 0; r < m_feed.count() && header < 0; ++r)
        if (m_feed.at(r)->kind == QLatin1String("header")) header = r;
    const bool open = state().BestBetSelected;
    if (header < 0 || m_feed.at(header)->expanded == open) return;
    std::vector<TipsItem> section = bestBetItems();
    if (section.empty()) return;
    // Puts the same mark on the rows as feedItems does, since these rows replace or join the ones
    // it made.
    if (m_bestIndexes.empty())
        for (TipsItem& i : section)
            i.extra = QStringLiteral("portrait");
    m_feed.replaceAt(header, section.front());
    if (open) {
        // The header has already been replaced above, so it is dropped to keep it from appearing
        // twice.
        section.erase(section.begin());
        m_feed.insertAt(header + 1, std::move(section));
        return;
    }
    // The section's rows end with its spacer.
    int end = header + 1;
    // The search starts below the header, so a spacer among the top items is not taken for the
    // end. With the header at row 3 and the spacer at 8, five rows go, 4 to 8.
    while (end < m_feed.count() && m_feed.at(end)->kind != QLatin1String("spacer"))
        ++end;
    m_feed.removeAt(header + 1, end - header);
}

void TipsPresenter::OnBestBetBtnClicked(const QString& list, int row) {
    TipsListModel* target = model(list);
    const TipsItem* bet = target ? target->at(row) : nullptr;
    SingletonDataClass& d = state();
    if (!bet || d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    // Rows that are not bets have neither race id nor index, so openRace opens nothing for them
    // and releases the flag.
    m_tasks.start(QStringLiteral("OnBestBetBtnClickCorotine"), openRace(target, row, bet->raceId, bet->day),
                  [this] { m_busy.end(); });
}

// Race rows
// ----------------------------------------------------------------------------------------------------

void TipsPresenter::OnNapItemClicked(int row) {
    const TipsItem* nap = m_page.at(row);
    SingletonDataClass& d = state();
    // A nap whose race is not in the day's list carries -1 and opens nothing.
    if (!nap || nap->raceIndex < 0 || d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnDefaultRaceItemBtnClickedCoroutine"), openRace(&m_page, row, {}, 0),
                  [this] { m_busy.end(); });
}

// Handles taps on page rows that carry a race id and a day, and records the visit before the card
// opens.
void TipsPresenter::OnHorsesToFollowItemBtnClicked(int row) {
    const TipsItem* tip = m_page.at(row);
    SingletonDataClass& d = state();
    if (!tip || d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_context.analytics().CustomEvent(AnalyticEvents::VibesEvents::ToString(),
                                      AnalyticEvents::VibesEvents::RacecardTab);
    m_tasks.start(QStringLiteral("OnHorsesToFollowItemBtnCorotine"),
                  openRace(&m_page, row, tip->raceId, tip->day), [this] { m_busy.end(); });
}

// With a race id, the race is looked up in the loaded list and its day loaded when it is not there;
// without one, the row's own race index is opened.
Task<void> TipsPresenter::openRace(TipsListModel* list, int row, QString raceId, int day) {
    // Read before the wait, since the row may be replaced or gone after it.
    const int known = list->at(row) ? list->at(row)->raceIndex : -1;
    co_await pressed(*list, row);
    int index = known;
    std::optional<RacesJS> dayList;
    if (!raceId.isNull()) {
        index = m_model.GetIndexForRaceId(raceId);
        if (index == -1) {
            // Another day's list is taken up only once the card has drawn its race: a card that
            // fails leaves the race list on its own day.
            dayList = co_await fetchRaceDay(day);
            // A failed load and a race missing from the loaded day both end as -1 and take the
            // same way out below.
            index = dayList ? dayList->GetIndexForRaceId(raceId) : -1;
        }
    }
    if (index < 0) {
        // The loader has shown its panel on a failure; a race still missing opens nothing.
        m_busy.end();
        m_host.dismissLoadingCover();
        co_return;
    }
    // No separate list means the race is in the shared one, and its row number is all the card
    // needs.
    if (!dayList) {
        m_host.openRaceCard(index);
        co_return;
    }
    // The card may call back after the presenter is gone; the guarded pointer is then null and the
    // callback returns.
    QPointer<TipsPresenter> self(this);
    m_host.openRaceCard(RaceRequest(index, *dayList, day, [self, list = *dayList, day] {
        if (!self) return;
        // The list and its day code change together, because the code says which day the list is
        // for.
        self->m_model = list;
        self->state().m_RaceDayCode = day;
    }));
}

// Unlike openRace, this takes the loaded day as the shared list at once, since priceRoad goes on
// to read the race from m_model. It gives -1 when the load fails and when the race is not in that
// day.
Task<int> TipsPresenter::LoadRaceDayFor(int day, QString raceId) {
    const std::optional<RacesJS> list = co_await fetchRaceDay(day);
    if (!list) co_return -1;
    m_model = *list;
    state().m_RaceDayCode = day;
    co_return m_model.GetIndexForRaceId(raceId);
}

// The day's race list read into a copy; the shared list is left as it is.
Task<std::optional<RacesJS>> TipsPresenter::fetchRaceDay(int day) {
    SingletonDataClass& d = state();
    m_host.bringInLoadingCover('L');
    // Taps that come through the click methods already hold the flag, so it is taken here only
    // when nobody does.
    if (!d.EventTriggered) m_dayBusy = d.EventTriggered.hold();
    HttpRequest request = HttpRequest::get(racesUrl(day));
    request.header("Accept", "application/json");
    Log::info(QStringLiteral("Races List URL : ") + QString::fromUtf8(request.url));
    const HttpResult result = co_await m_context.services().http->send(request);
    m_host.dismissLoadingCover();
    // Reading into a copy means a text that cannot be read does no harm to the list on screen.
    RacesJS list = m_model;
    // A failed request and an unreadable answer are treated alike: the host brings in its panel
    // and the caller gets nothing.
    if (result.failed() || !list.SetRacesJasonFile(result.text(), false, d.IsAndroidNonBetting)) {
        d.EventTriggered.endAny();
        m_host.bringInNoInternetPanel(1);
        co_return std::nullopt;
    }
    co_return list;
}

// The price button
// -----------------------------------------------------------------------------------------------

void TipsPresenter::OnPriceClicked(const QString& list, int row, int line) {
    TipsListModel* target = model(list);
    const TipsItem* tip = target ? target->at(row) : nullptr;
    if (!tip) return;
    // A line of zero or more is a tip line inside a race row; a negative one means the row's own
    // button.
    if (line >= 0) {
        if (line >= int(tip->linePrices.size())) return;
        const TipPrice& price = tip->linePrices[std::size_t(line)];
        // A tip line passes its feed odds, having no separate displayed price; value(1) gives an
        // empty string if the odds are missing.
        OnTipsDataPriceBtnClicked(price.texts, price.numbers, price.texts.value(1));
        return;
    }
    if (!tip->priceShown) return;
    OnTipsDataPriceBtnClicked(tip->priceData.texts, tip->priceData.numbers, tip->price);
}

void TipsPresenter::OnTipsDataPriceBtnClicked(QStringList texts, QList<int> numbers, QString priceText) {
    SingletonDataClass& d = state();
    if (d.IsAndroidNonBetting) return;
    const QString odds = priceText.trimmed();
    // priceRoad indexes up to texts[3] and numbers[2] without checks, so shorter data has to be
    // turned away here.
    if (odds == QLatin1String("-") || texts.size() < 4 || numbers.size() < 3) return;
    // A second tap while a road runs would change the selection under the slip that opens.
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnTipsDataPriceBtnClickedCoroutine"), priceRoad({texts, numbers}, odds),
                  [this] {
                      m_busy.end();
                      m_host.dismissLoadingCover();
                  });
}

// Fetches the market's terms, then either hands over to the silent sign-in or finds the race and
// opens the slip. If the race's day is not loaded, it is loaded on the way.
Task<void> TipsPresenter::priceRoad(TipPrice price, QString odds) {
    SingletonDataClass& d = state();
    co_await m_clock.endOfFrame();
    co_await m_clock.endOfFrame();

    HttpRequest feed = HttpRequest::get(
        PriceFeedUrl(d.zelkoUrl(QStringLiteral("xmlFeedUrl")),
                     m_context.services().settings->text(QStringLiteral("dataRoot")), price.texts[3]));
    feed.header("Accept", d.Content_Type.toUtf8());
    Log::info(QStringLiteral("zelko Url From Tips Price ") + QString::fromUtf8(feed.url));
    const HttpResult reply = co_await m_context.services().http->send(feed);
    // A feed that fails does not stop the bet; the terms fall back to no best price and no
    // each-way text.
    const std::optional<PriceFeed> read = reply.failed() ? std::nullopt : ReadPriceFeed(reply.body());
    // Terms left from another race's market must not reach this slip.
    d.IsBestPriceAvailable = read ? read->terms.IsBestPriceAvailable : false;
    d.BetEachWayString = read ? read->terms.BetEachWayString : QString();

    // The account screens keep the selection, sign in and open the slip after; the busy flag
    // stays set until it is up or the sign-in fails.
    if (!d.signedIn() && d.hasSavedCredentials()) {
        m_host.signInSilently(price, odds);
        co_return;
    }

    int row = price.numbers[0];
    // A row of 0 or more is used as it is; -1 loads the day and searches it for the race id,
    // turned back from number to text.
    if (row == -1) {
        row = co_await LoadRaceDayFor(price.numbers[1], QString::number(price.numbers[2]));
        if (row < 0) {
            m_busy.end();
            co_return;
        }
    }
    // Selects the race for GetBmRaceId, and also for the case where a newly loaded list has just
    // replaced the old one.
    m_model.SetIndex(row);
    const QString bmRaceId = text(m_model.GetBmRaceId());
    // The selection is stored before the slip opens, so whatever reads it from there on finds this
    // tap's horse and odds, not the last one's.
    d.IsBetSlipCalledFromRaces = true;
    d.CalledFromRaceHorseName = price.texts[0];
    d.CalledFromRaceOdds = odds;
    d.CalledFromRaceOutCome = price.texts[2];
    m_host.openBetSlip(price.texts[0], odds, price.texts[2], row);
    const int tab = d.RaceTipVibRaceScrollType;
    // The tab number comes from shared state, so it is checked against the table before indexing;
    // the analytics service may be absent.
    if (tab >= 0 && tab < int(std::size(kPriceEvents)))
        if (AnalyticsService* analytics = m_context.services().analytics)
            analytics->sendEvent(QString::fromLatin1(kPriceEvents[tab]));
    // The stake is empty because none has been entered when the slip opens.
    m_host.sendUsagePing(QStringLiteral("Tips"), bmRaceId, price.texts[2], odds, QString());
}

} // namespace hn
