/*
 * Parses two tab-separated texts into lookup tables and answers queries on them. Parsing fills
 * local vectors and moves them into the members only at the end, so a rejected text leaves the
 * object empty rather than half filled. The probability and odds vectors run in parallel: position
 * k in one belongs to position k in the other. Loading must come before the lookups, and a later
 * load invalidates references handed out earlier.
 */
#include "formmodel/ComputeCalculation.h"

#include "formmodel/TextSplit.h"
#include "platform/format/Format.h"

#include <QFile>
#include <cmath>

namespace hoofnote::formmodel {
namespace {

// Copies the pieces into owned strings, because the rows stay in members after the source text is
// gone.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    const auto views = SplitText(text, separator);
    return {views.begin(), views.end()};
}

// Returns the error message on failure and nullopt on success, so a filled result means trouble.
// The file is opened without text mode, so line endings arrive unchanged.
std::optional<std::string> readResource(const char* name, std::string& out) {
    QFile file(QStringLiteral(":/formmodel/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::string("rating table \"") + name + "\" is missing from the resources";
    const QByteArray bytes = file.readAll();
    out.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return std::nullopt;
}

// Columns that the forecast can choose; the others need not be numbers.
bool isChosenColumn(int column) {
    return column != 3 && column != 6;
}

} // namespace

ComputeCalculation& ComputeCalculation::GetInstace() {
    // Built empty on the first call. Loading assigns into this same object, so a reference taken
    // before the load, as ComputeFeature takes one, sees the filled tables.
    static ComputeCalculation instance;
    return instance;
}

std::optional<std::string> ComputeCalculation::InitiateComputeData() {
    std::string rating;
    std::string odds;
    if (auto error = readResource("RatingDistribution", rating)) return error;
    if (auto error = readResource("OddsProbablity", odds)) return error;
    return LoadTables(rating, odds);
}

std::optional<std::string> ComputeCalculation::LoadTables(std::string_view ratingDistribution,
                                                          std::string_view oddsProbablity) {
    *this = ComputeCalculation();
    auto fail = [this](std::string message) {
        *this = ComputeCalculation();
        return std::optional<std::string>(std::move(message));
    };

    std::vector<std::string> rows = splitAt(ratingDistribution, '\n');
    if (rows.size() < kDrawnRows)
        return fail("rating table \"RatingDistribution\" has " + std::to_string(rows.size()) +
                    " rows, needs " + std::to_string(kDrawnRows));
    std::vector<float> deviations(static_cast<std::size_t>(kDrawnRows * kColumns), 0.f);
    for (int r = 0; r < kDrawnRows; ++r) {
        const auto columns = splitAt(rows[static_cast<std::size_t>(r)], '\t');
        if (columns.size() < kColumns)
            return fail("rating table \"RatingDistribution\" row " + std::to_string(r) + " has " +
                        std::to_string(columns.size()) + " columns, needs " + std::to_string(kColumns));
        for (int c = 0; c < kColumns; ++c) {
            const auto value = format::parseFloat(columns[static_cast<std::size_t>(c)]);
            if (!value && isChosenColumn(c))
                return fail("rating table \"RatingDistribution\" row " + std::to_string(r) + " column " +
                            std::to_string(c) + " is not a number");
            // Cells lie row after row: row 2, column 4 is at 2 * 15 + 4 = 34, the same formula
            // that Deviation uses. Unreadable text in column 3 or 6 is stored as 0.
            deviations[static_cast<std::size_t>(r * kColumns + c)] = value.value_or(0.f);
        }
    }

    std::vector<std::string> lines = splitAt(oddsProbablity, '\n');
    std::vector<float> probabilities;
    std::vector<std::string> odds;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto fields = splitAt(lines[i], '\t');
        const auto probability = fields.size() >= 3 ? format::parseFloat(fields[2]) : std::nullopt;
        // A NaN in the first entry would make each distance comparison in GetOddsFromProbablity
        // false, so that entry would win for every probability.
        if (!probability || !std::isfinite(*probability))
            return fail("rating table \"OddsProbablity\" line " + std::to_string(i) +
                        " is not numerator, denominator and probability");
        probabilities.push_back(*probability);
        odds.push_back(fields[0] + "/" + fields[1]);
    }

    m_RatingDistributions = std::move(rows);
    m_OddsProbablity = std::move(lines);
    m_Deviations = std::move(deviations);
    m_Probablity = std::move(probabilities);
    m_Odds = std::move(odds);
    return std::nullopt;
}

const std::string& ComputeCalculation::GetRatingDistributionStringForIndex(int index) const {
    return m_RatingDistributions.at(static_cast<std::size_t>(index));
}

const std::string& ComputeCalculation::GetOddsFromProbablity(float prob) const {
    std::size_t closestIndex = 0;
    float subtractResult = std::fabs(m_Probablity.at(0) - prob);
    for (std::size_t k = 1; k < m_Probablity.size(); ++k) {
        const float distance = std::fabs(m_Probablity[k] - prob);
        // The strict comparison keeps the earlier of two equal distances: with entries 0.5 and
        // 0.25 and prob 0.375, both are 0.125 away and 0.5 stays. The whole table is scanned, so
        // its entries need no order.
        if (distance < subtractResult) {
            subtractResult = distance;
            closestIndex = k;
        }
    }
    return m_Odds[closestIndex];
}

} // namespace hoofnote::formmodel
