#pragma once
// The race-list feed: a day's race rows (or the next race off) with their tips and results, and
// the home lists that travel in the same reply, each read through its own cursor or as rows.
#include "data/Feed.h"
#include "platform/json/OrderedMap.h"

#include <QString>
#include <array>

namespace hn {

class RacesJS {
  public:
    // Parses a reply. Next-race mode takes the race rows from "nextrace" instead of "races";
    // the non-betting edition reads "promotionsNonBetting" instead of "promotions". Every list
    // and the server time are replaced together, or nothing is; no cursor moves.
    LoadResult SetRacesJasonFile(const QString& strFile, bool isNextRaceOffBtnPress, bool nonBetting);

    Text GetCurrentTimeFromRaceAPI() const { return currentTime_; }

    // Race rows.
    int GetDataCount() const { return races_.count(); }
    void SetIndex(int indx) { races_.setIndex(indx); }
    // Position of the row whose trimmed "race_id" equals the trimmed id, or -1; leaves the cursor
    // on the match (on the last row when none matches, unmoved when there are no rows).
    int GetIndexForRaceId(const Text& raceId);

    Text GetRaceId() const { return races_.text("race_id"); }
    Text GetBmRaceId() const { return races_.text("bm_race_id"); }
    Text GetRaceDayVal() const { return races_.text("day_value"); }
    Text GetTitle() const { return races_.text("title"); }
    Text GetRaceTime() const { return races_.text("time"); }
    Text GetRaceDate() const { return races_.text("race_date"); }
    Text GetCourse() const { return races_.text("course"); }
    Text GetCourseShort() const { return races_.text("course_short"); }
    Text GetTopoGraphy() const { return races_.text("course_topography"); }
    Text GetDistance() const { return races_.text("distance"); }
    Text GetDistanceRounded() const { return races_.text("distance_rounded"); }
    Text GetTrueDistance() const { return races_.text("true_distance"); }
    Text GetRaceType() const { return races_.text("type"); }
    Text GetRacePace() const { return races_.text("pace"); }
    Text AgesAllowed() const { return races_.text("ages_allowed"); }
    Text GetCategory() const { return races_.text("category"); }
    Text GetQuality() const { return races_.text("quality"); }
    Text GetSurface() const { return races_.text("surface"); }
    Text GetGoing() const { return races_.text("going"); }
    Text GetGoingShort() const { return races_.text("goingShort"); }
    Text GetDraw() const { return races_.text("draw"); }
    // "liveStatus", the empty text when absent.
    QString GetRaceStatus() const { return races_.text("liveStatus").value_or(QString()); }
    // 'L' for exactly "Left-handed", 'R' for exactly "Right-handed", else 'S'.
    char GetRaceDirection() const;
    // The channel label and its colour; the feed carries no channel.
    std::array<QString, 2> GetRaceChannelAndColor() const { return {QString(), QStringLiteral("#47a61e")}; }
    // Topography and course character joined by ", "; an absent part counts as empty.
    QString GetCourseForI5RaceDesPanel() const;

    // Rows: "horse_name", "tip", "odds", "bm_outcome_id", "colour".
    Rows GetTipData() const;
    // Rows: "horse_name", "tip", "pos", "odds".
    Rows GetResultData() const;
    // Horse name to its vibes rows ("vd", "vv", "vs").
    OrderedMap<QString, Rows> GetVibesData() const;
    // Horse name to its note.
    OrderedMap<QString, Text> GetNotebookData() const;

    // Day menu.
    int GetMenuDaysCount() const { return menuDays_.count(); }
    void MenuDaysSetIndex(int indx) { menuDays_.setIndex(indx); }
    int GetMenuDaysDayValue() const; // 0 when absent
    Text GetMenuDaysDescription() const { return menuDays_.text("description"); }
    Text GetMenuDaysDate() const { return menuDays_.text("date"); }

    // Big-race previews.
    int GeBigRacePreviewCount() const { return bigRacePreview_.count(); }
    void BigRacePreviewSetIndex(int indx) { bigRacePreview_.setIndex(indx); }
    Text GetBigRacePreviewImageURL() const { return bigRacePreview_.text("imageUrl"); }
    Text GetBigRacePreviewDescription() const { return bigRacePreview_.text("description"); }
    Text GetBigRacePreviewVideoURL() const { return bigRacePreview_.text("videoUrl"); }
    Text GetBigRacePreviewPublish() const { return bigRacePreview_.text("publish"); }
    Text GetBigRacePreviewExpiry() const { return bigRacePreview_.text("expiry"); }
    Text GetBigRacePreviewName() const { return bigRacePreview_.text("name"); }

    // Tipping news.
    int GetTippingNewsCount() const { return tippingNews_.count(); }
    void SetTippingNewsIndex(int indx) { tippingNews_.setIndex(indx); }
    Text GetTippingNewsImageURL() const { return tippingNews_.text("imageUrl"); }
    Text GetTippingNewsStoryURL() const { return tippingNews_.text("storyUrl"); }
    Text GetTippingNewsHeadLine() const { return tippingNews_.text("description"); }
    Text GetTippingNewsId() const { return tippingNews_.text("newsId"); }
    Text GetTippingNewsStoryURLType() const { return tippingNews_.text("storyUrlType"); }
    Text GetTippingNewsTitle() const { return tippingNews_.text("title"); }

    // Promotions of the edition.
    int GePromotionCount() const { return promotions_.count(); }
    void SetPromotionIndex(int indx) { promotions_.setIndex(indx); }
    Text GetPromotionImageURL() const { return promotions_.text("imageUrl"); }
    Text GetPromotionPromoURL() const { return promotions_.text("promoUrl"); }
    Text GetPromotionPublishDate() const { return promotions_.text("publish"); }
    Text GetPromotionExpiry() const { return promotions_.text("expiry"); }
    Text GetPromotionName() const { return promotions_.text("name"); }

    // Trainers in form.
    int GeTFICount() const { return tfi_.count(); }
    void SetTFIIndex(int indx) { tfi_.setIndex(indx); }
    Text GetTFIName() const { return tfi_.text("tn"); }
    Text GetTFIValue() const { return tfi_.text("tp"); }
    Text GetTFITrainerFormFigures() const { return tfi_.text("tff"); }
    // Rows: "hn", "rd", "rt", "race_id", "rc", "odds", "bm_race_id", "bm_outcome_id", "rd".
    Rows GetTFIRunners() const;

    // Vibes.
    int GeVibesCount() const { return vibes_.count(); }
    void VibesSetIndex(int indx) {
        if (vibesMalformed_) throw FeedError::format("vibes is not a list");
        vibes_.setIndex(indx);
    }
    QString GetHorseName() const { return vibes_.text("hn").value_or(QStringLiteral("Testing")); }
    Text GetVibesLabel() const { return vibes_.text("hl"); }
    Text GetVibesLabelColor() const { return vibes_.text("vcc"); }
    Text GetVibesDescription() const { return vibes_.text("vc"); }
    Text GetVibesTimestamp() const { return vibes_.text("tp"); }
    Text GetVibesOdds() const { return vibes_.text("odds"); }
    Text GetVibesRaceDay() const { return vibes_.text("rd"); }
    Text GetVibesRaceId() const { return vibes_.text("race_id"); }
    Text GetVibesRaceTime() const { return vibes_.text("rt"); }
    Text GetVibesCourse() const { return vibes_.text("rc"); }
    Text GetVibesBm_Race_ID() const { return vibes_.text("bm_race_id"); }
    Text GetVibesBm_Outcome_ID() const { return vibes_.text("bm_outcome_id"); }
    QString GetVibesBtnDescription() const { return vibes_.text("bd").value_or(QString()); }
    QString GetVibesBtnLink() const { return vibes_.text("bl").value_or(QString()); }

    // Best bets: the bets of the first holder of each kind. Columns "race_id", "expiry",
    // "race_date", "course", "time", "horse_name", "odds", "bm_race_id", "bm_outcome_id", "rd".
    int BestBetCount() const { return static_cast<int>(bestBets_.size()); }
    Rows GetBanker() const { return bestBets("Banker"); }
    Rows Getvalue() const { return bestBets("Value"); }
    Rows GetEachWay() const { return bestBets("Each-way"); }

    // Rows: "hn", "rt", "race_id", "rc", "title", "openOddsColour", "openOdds", "odds",
    // "bm_race_id", "bm_outcome_id", "rd".
    Rows GetMarketMovers() const;
    // Rows: "tipster", "race_id", "course", "race_date", "rd", "time", "horse_name", "spotlight",
    // "odds", "bm_race_id", "bm_outcome_id", "position", "startingOdds".
    Rows GetNaps() const;
    // Rows: "hn", "rd", "rt", "race_id", "rc", "cmt", "odds", "bm_race_id", "bm_outcome_id", "rd".
    Rows GetHorsesToFollow() const;

  private:
    Rows bestBets(std::string_view holderKey) const;

    CursorList races_;
    CursorList vibes_;
    bool vibesMalformed_ = false;
    json::Value bestBets_;
    CursorList menuDays_;
    CursorList bigRacePreview_;
    CursorList tippingNews_;
    CursorList promotions_;
    Text currentTime_;
    json::Value marketMovers_;
    CursorList tfi_;
    json::Value naps_;
    json::Value horsesToFollow_;
};

} // namespace hn
