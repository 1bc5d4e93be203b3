#pragma once
// The rating model's two fixed tables: performance deviations per kind of race and runner, and the
// fractional odds ladder with the win probability of each price. Loaded once at start-up.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoofnote::formmodel {

class ComputeCalculation {
  public:
    static constexpr int kDrawnRows = 1000;
    static constexpr int kColumns = 15;

    // The running app's tables.
    static ComputeCalculation& GetInstace();

    // Loads "RatingDistribution" and "OddsProbablity" from the app's resources. Returns a message
    // naming the table and the fault when one is missing or malformed; the tables are then empty.
    std::optional<std::string> InitiateComputeData();
    // The same from texts in hand.
    std::optional<std::string> LoadTables(std::string_view ratingDistribution,
                                          std::string_view oddsProbablity);

    bool IsLoaded() const { return !m_Odds.empty(); }

    // Row `index` (0 to 999) of the deviation table, unsplit.
    const std::string& GetRatingDistributionStringForIndex(int index) const;
    // The deviation in row `row` (0 to 999), column `column` (0 to 14), read once at load.
    float Deviation(int row, int column) const {
        return m_Deviations[static_cast<std::size_t>(row * kColumns + column)];
    }
    // The odds text of the entry nearest to `prob`; of equally near entries the earliest wins.
    const std::string& GetOddsFromProbablity(float prob) const;

  private:
    std::vector<std::string> m_RatingDistributions;
    std::vector<std::string> m_OddsProbablity;
    std::vector<float> m_Deviations; // kDrawnRows x kColumns
    std::vector<float> m_Probablity;
    std::vector<std::string> m_Odds;
};

} // namespace hoofnote::formmodel
