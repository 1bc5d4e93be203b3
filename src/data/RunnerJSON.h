#pragma once
// One race's runner list: the runners behind one cursor, read by position too, with the
// race-level values, the silks address, each runner's appearance, and the race's prices.
#include "data/Feed.h"
#include "data/Runners.h"

#include <QColor>
#include <QString>
#include <array>
#include <map>
#include <vector>

namespace hn {

class RunnerJSON {
  public:
    // Parses a runner list; the race values are replaced together, or nothing changes. Neither
    // the cursor nor the price list moves. "columnHeaders" and "visualVerdict" have no reader in
    // the app, so a wrong type under them fails only their own getters, never the load.
    LoadResult SetRunnerJSON(const QString& text);
    // The same from a document parsed already, which the model keeps and shares.
    LoadResult SetRunnerJSON(const json::Value& document);
    // The whole document of the last load, absent before one; other readers of the same runner list
    // take it instead of parsing the text again.
    const json::Value& GetDocument() const { return document_; }

    // Number of runners; -1 while no runner list is loaded.
    int GetDataCount() const { return runners_.hasList() ? runners_.count() : -1; }
    void SetIndex(int indx) { runners_.setIndex(indx); }

    // Race values of the last load; the texts are empty when the feed left them out.
    QString GetMinerType() const { return minerType_; }
    QString GetHandiCapOrNot() const { return handiCap_; }
    QString GetEventGrade() const { return eventGrade_; }
    QString GetSimVideoURL() const { return simVideoUrl_; }
    // "paddockVideoUrl": the caller keeps it as the shared paddock video address.
    QString GetPaddockVideoURL() const { return paddockVideoUrl_; }
    Text GetColoumnHeader() const { return feed::text(doc_, "columnHeaders"); }
    const json::Value& GetRunners() const { return runners_.list(); }
    const json::Value& GetComputeList() const { return compute_; }
    // The feed's silks strip address, or the default one under the web-site root, with the race id
    // escaped as one path segment.
    QString GetSilksURL(const QString& raceId, const QString& webSiteRoot) const;

    // The runner under the cursor.
    Text GetRunnerId() const { return runners_.text("runner_id"); }
    Text GetRunnerRaceId() const { return runners_.text("race_id"); }
    Text GetHorseNo() const { return runners_.text("number"); }
    Text GetDraw() const { return runners_.text("draw"); }
    Text GetWeight() const { return runners_.text("weight"); }
    Text GetWeightAllowance() const { return runners_.text("weight_allowance"); }
    Text GetFlag() const { return runners_.text("flag"); }
    Text GetFlagType() const { return runners_.text("flag_type"); }
    Text GetHorseName() const { return runners_.text("horse_name"); }
    Text GetTrainer() const { return runners_.text("trainer_name"); }
    Text GetTrainerFormIndex() const { return runners_.text("tfi_desc"); }
    Text GetTrainerFormIndexColor() const { return runners_.text("tfi_colour"); }
    Text GetJockyAbilityColor() const { return runners_.text("jockey_ability_colour"); }
    Text GetJockyAbilityDescription() const { return runners_.text("jockey_ability_desc"); }
    Text GetTactics() const { return runners_.text("tactics"); }
    Text GetJocky() const { return runners_.text("jockey_name"); }
    Text GetChance() const { return runners_.text("chance"); }
    Text GetChanceColor() const { return runners_.text("chance_colour"); }
    Text GetRunnerPosition() const { return runners_.text("position"); }
    Text GetPrice() const { return runners_.text("odds"); }
    Text GetBmOutcomeId() const { return runners_.text("bm_outcome_id"); }
    Text GetRating() const { return runners_.text("rating"); }
    Text GetAbility() const { return runners_.text("ability"); }
    Text GetHorseSizeDesc() const { return runners_.text("horse_size_desc"); }
    Text GetHorseSubtanceDesc() const { return runners_.text("horse_substance_desc"); }
    Text GetHorseAthleticismDesc() const { return runners_.text("horse_athleticism_desc"); }

    // Star figures 0 to 5; 0 when absent, and 0 with a log line when the text is no number.
    double GetStarRating() const { return stars("starRating"); }
    double GetJockeyStarRating() const { return stars("jockey_stars"); }
    double GetTrainerStarRating() const { return stars("trainer_stars"); }
    int Get3DHorseImage() const;

    Rows GerRunnerPerformances() const;
    Rows GerRunnerProfileData() const;
    Rows GetRunnerTechnicalStuff() const;
    Rows GetRunnerVibes() const;
    Rows GetRunnerPositiveNegative() const;
    // "summary", "win_probability", "odds".
    std::array<Text, 3> GetRunnerProRatingData() const;
    // The profile row whose trimmed factor name equals `factorName`; empty when none does.
    std::vector<Text> GetGivenRunnerFactorDetails(const QString& factorName) const;
    // "effect" to "probability" of the "qoe" list of one factor.
    std::map<int, double> GetGraphData(int indexOfFactorPara) const;

    // Runner `index`, read without moving the cursor.
    Text GetHorseNoForRunnerIndex(int index) const { return at(index, "number"); }
    Text GetHorseNameForRunnerIndex(int index) const { return at(index, "horse_name"); }
    Text GetTrainerForRunnerIndex(int index) const { return at(index, "trainer_name"); }
    Text GetTrainerRTFPercentageForRunnerIndex(int index) const { return at(index, "tfi_desc"); }
    Text GetJockeyForRunnerIndex(int index) const { return at(index, "jockey_name"); }
    Text GetJockeyUPliftForRunnerIndex(int index) const { return at(index, "jockey_ability_desc"); }
    Text GetBreedingForRunnerIndex(int index) const { return at(index, "breeding"); }
    Text GetBestFutureEntryForRunnerIndex(int index) const { return at(index, "bestFutureEntry"); }
    Text GethorseActionForRunnerIndex(int index) const { return at(index, "horse_action"); }
    Text GetSalesPriceForRunnerIndex(int index) const { return at(index, "saleComment"); }
    Text GetDamsBestRunnerForRunnerIndex(int index) const { return at(index, "damBestRunnerRating"); }
    Text GeRaceTypeForRunnerIndex(int index) const { return at(index, "horse_age"); }
    Text GetOutingNumber(int index) const { return at(index, "outing_number"); }
    Text GetRunnerSummeryForGivenIndex(int _index) const { return at(_index, "summary"); }
    // "cfr", or "0" when absent or empty.
    QString GeHoofnoteRatingForRunnerIndex(int index) const;
    Rows GerRunnerPerformancesForRunnerIndex(int index) const;

    // Searches; each leaves the cursor on the match, or on the last runner when none matches.
    int GetRunnerIndexForGivenRunnerID(const Text& runnerId);
    int ReturnRunnerIndexWithGivenChance(const Text& chance);
    int ReturnRunnerIndexWithGivenPositon(const Text& pos);

    // Visual verdict of the race.
    Text GetVisualVerdictHeadLine() const { return verdictText("headline"); }
    Text GetVisualVerdictHeadLineColor() const { return verdictText("headlineColour"); }
    Text GetVisualVerdictHeadLineDescription() const { return verdictText("description"); }
    Text GetVisualVerdictThumbnailImage() const { return verdictText("thumbnailUrl"); }
    float GetVisualVerdictFrequency() const;
    std::map<int, QString> GetVisualVerditData() const;

    // Appearance of runner `horseID` (its position in the list), as resource names and colours.
    QString GetBodyColor(int horseID) const;
    QString GetHeadMark(int horseID) const;
    std::array<Text, 4> GetFootMarkings(int horseID) const;
    // Pattern names of body, sleeves and cap (the last two slots stay null), and the five jockey
    // colours: body pattern, sleeves pattern, sleeves, cap, cap pattern (unset ones transparent).
    std::array<Text, 5> GetJokyMarkings(int horseID, std::array<QColor, 5>& jColors) const;
    QColor GetJokyColor(int horseID) const;
    // Exactly six leading hex digits RRGGBB, opaque; anything shorter or not hex is a format error.
    static QColor HexToColor(const QString& hex);

    // The race's bookmaker prices, replaced whole by a successful price fetch.
    std::vector<Runners> luxlist;

  private:
    json::Value runner(int index) const;
    Text at(int index, std::string_view key) const { return feed::text(runner(index), key); }
    double stars(std::string_view key) const;
    // The visual verdict object; absent when the feed has none, a format error when it is no object.
    json::Value verdict() const { return feed::object(doc_, "visualVerdict"); }
    Text verdictText(std::string_view key) const { return feed::text(verdict(), key); }
    template <class Match> int search(Match&& match);

    json::Value document_;
    CursorList runners_;
    json::Value doc_; // the last document, for the values read only on demand
    QString simVideoUrl_;
    QString paddockVideoUrl_;
    QString silksUrl_;
    json::Value compute_;
    QString minerType_;
    QString handiCap_;
    QString eventGrade_;
};

} // namespace hn
