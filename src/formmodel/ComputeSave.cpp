// The saved state of every race in one text: entries "date&id$record" joined by "%", a record being
// five "*"-separated parts (runner lines, changed factors, switched-off columns, odds, percentages).
// Nothing is escaped, so a text holding a separator is never written, and an entry that does not
// read back is skipped without touching the others.

#include "formmodel/Compute.h"

#include "formmodel/TextSplit.h"
#include "platform/format/Format.h"

#include <algorithm>
#include <array>

namespace hoofnote::formmodel {
namespace {

// One decoded record, kept apart from the model until all of it has been checked. The maps are
// keyed by position in computeList.
struct SavedState {
    std::vector<FactorMap> computeList;
    InsertionMap<int, std::string> changed;
    std::vector<int> selected;
    InsertionMap<int, std::string> odds;
    InsertionMap<int, std::string> percentages;
};

std::vector<std::string_view> split(std::string_view text, char separator) {
    return SplitText(text, separator);
}

// Cuts at the first separator only, so "3:a:b" gives "3" and "a:b". Both halves are views into the
// given text and must not outlive it.
std::optional<std::pair<std::string_view, std::string_view>> splitFirst(std::string_view text,
                                                                        char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, at), text.substr(at + 1)};
}

bool isClean(std::string_view text, std::string_view forbidden) {
    return text.find_first_of(forbidden) == std::string_view::npos;
}

// Takes digits only, so "-1", "+1" and " 1" are refused and no index read here is negative.
std::optional<int> plainIndex(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return format::parseInt(text);
}

// "index<kv>text" pairs joined by `pairs`; an empty part is an empty map.
std::optional<InsertionMap<int, std::string>> readIndexed(std::string_view part, char pairs, char kv) {
    InsertionMap<int, std::string> map;
    if (part.empty()) return map;
    for (const auto piece : split(part, pairs)) {
        const auto fields = splitFirst(piece, kv);
        const auto index = fields ? plainIndex(fields->first) : std::nullopt;
        if (!index || fields->second.empty()) return std::nullopt;
        map.Set(*index, std::string(fields->second));
    }
    return map;
}

// Reads a record whole or not at all: one malformed pair, index or column gives nullopt, so a
// caller never sees a half-filled state.
std::optional<SavedState> readRecord(std::string_view record) {
    const auto parts = split(record, '*');
    // The writer puts four stars even between empty parts, so another count means the text is
    // damaged.
    if (parts.size() != 5) return std::nullopt;
    SavedState state;
    if (!parts[0].empty())
        for (const auto line : split(parts[0], '=')) {
            FactorMap map;
            for (const auto pair : split(line, ',')) {
                const auto fields = splitFirst(pair, ':');
                // A factor may have an empty value but not an empty key.
                if (!fields || fields->first.empty()) return std::nullopt;
                map.Set(fields->first, std::string(fields->second));
            }
            // ReadCompute matches a saved state to the feed by these ids, so a line without one is
            // unusable.
            if (!map.Find(std::string_view("runner_id"))) return std::nullopt;
            state.computeList.push_back(std::move(map));
        }
    auto changed = readIndexed(parts[1], '#', '@');
    auto odds = readIndexed(parts[3], ',', ':');
    auto percentages = readIndexed(parts[4], ',', ':');
    if (!changed || !odds || !percentages) return std::nullopt;
    if (!parts[2].empty())
        for (const auto piece : split(parts[2], '-')) {
            const auto column = plainIndex(piece);
            if (!column) return std::nullopt;
            state.selected.push_back(*column);
        }

    // Every index names a runner and every column a factor of the first runner.
    const int runners = static_cast<int>(state.computeList.size());
    // The runner_id entry is not a factor, hence the minus one: a first runner with ten entries
    // allows columns 1 to 9.
    const int factors = runners == 0 ? 0 : static_cast<int>(state.computeList.front().Size()) - 1;
    // Only the upper bound needs a test, as plainIndex lets no negative through. With 8 runners,
    // index 7 passes and index 8 voids the record.
    for (const auto* map : {&*changed, &*odds, &*percentages})
        for (const auto& entry : map->Entries())
            if (entry.first >= runners) return std::nullopt;
    for (const int column : state.selected)
        if (column < 1 || column > factors) return std::nullopt;
    state.changed = std::move(*changed);
    state.odds = std::move(*odds);
    state.percentages = std::move(*percentages);
    return state;
}

// The calendar date of "17 Dec 2019" or "17 Dec 2019 14:05".
std::optional<format::DateTime> dateOf(std::string_view text) {
    const auto words = split(text, ' ');
    if (words.size() < 3) return std::nullopt;
    // The third word is a view into the same text, so the pointer difference gives its end: for
    // "17 Dec 2019 14:05" that is 11, which leaves "17 Dec 2019" and drops the time.
    const auto dayMonthYear =
        text.substr(0, static_cast<std::size_t>(words[2].data() + words[2].size() - text.data()));
    return format::parseDateTime(dayMonthYear, "d MMM yyyy");
}

std::string entryKey(const RaceKey& key) {
    return key.date + "&" + key.id;
}

// Puts the separator between texts only, with none trailing; an empty list gives an empty text,
// which readRecord takes as an empty part.
template <typename Texts> std::string joined(const Texts& texts, char separator) {
    std::string out;
    bool first = true;
    for (const auto& text : texts) {
        if (!first) out.push_back(separator);
        first = false;
        out += text;
    }
    return out;
}

// Entries 0 and 2 with texts "5" and "7" become "0:5,2:7" for kv ':' and pairs ','. One text
// holding a forbidden character makes the result nullopt, and SaveCompute then writes nothing.
std::optional<std::string> writeIndexed(const InsertionMap<int, std::string>& map, char kv, char pairs,
                                        std::string_view forbidden) {
    std::vector<std::string> pieces;
    for (const auto& [index, text] : map.Entries()) {
        if (!isClean(text, forbidden)) return std::nullopt;
        pieces.push_back(std::to_string(index) + kv + text);
    }
    return joined(pieces, pairs);
}

} // namespace

// Does not check for separators itself; SaveCompute tests each key and value before calling it.
std::string Compute::GetLine(const FactorMap& d) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : d.Entries())
        pairs.push_back(key + ":" + value);
    return joined(pairs, ',');
}

// Rebuilds the dictionary from the stored text, keeping each good record as raw text. Pruning
// drops races dated before the current day, but only in memory: the preference changes at the next
// SaveCompute.
void Compute::LoadSavedEntries(bool prune) {
    m_SavingDictionary.Clear();
    m_SavingDictionaryLoaded = true;
    const std::string text = m_Preferences.GetString(kSaveKey);
    // Without pruning, or with no readable current time, this stays empty and no entry is dropped
    // for its age.
    const auto today = prune && m_CurrentTime ? dateOf(*m_CurrentTime) : std::nullopt;
    for (const auto piece : split(text, '%')) {
        const auto entry = splitFirst(piece, '$');
        const auto date = entry ? splitFirst(entry->first, '&') : std::nullopt;
        const auto raceDate = date ? dateOf(date->first) : std::nullopt;
        if (!raceDate || (!entry->second.empty() && !readRecord(entry->second))) continue;
        // Both sides are dates without a time, so a race run earlier today is kept, while one of
        // 16 Dec goes when today is 17 Dec.
        if (today && format::compareDates(*raceDate, *today) < 0) continue;
        m_SavingDictionary.Set(entry->first, std::string(entry->second));
    }
}

// Loads the dictionary in every case, then restores the current race if its record fits the feed.
// All checks come before the first assignment, so a false result leaves the held factors, columns
// and odds as they were.
bool Compute::ReadCompute() {
    LoadSavedEntries(true);
    if (!m_CurrentKey || !m_Race.computeList) return false;
    const std::string* record = m_SavingDictionary.Find(entryKey(*m_CurrentKey));
    auto state = record ? readRecord(*record) : std::nullopt;
    if (!state || state->computeList.empty()) return false;

    // A state saved for other runners than the feed's now holds is not restored.
    const auto idsOf = [](const std::vector<FactorMap>& list) {
        std::vector<std::string> ids;
        for (const auto& map : list)
            ids.push_back(map.Find(std::string_view("runner_id")) ? *map.Find(std::string_view("runner_id"))
                                                                  : "");
        // Sorting makes runner order irrelevant, so 3, 1, 2 matches 1, 2, 3, yet a repeated id
        // still counts as often as it occurs.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    if (idsOf(state->computeList) != idsOf(*m_Race.computeList)) return false;

    // The saved list replaces the feed's along with its order. The other parts index into that
    // order, so all five must be taken together.
    m_ComputeList = std::move(state->computeList);
    m_ChangedIndxAndFactors = std::move(state->changed);
    m_SelectedColumn = std::move(state->selected);
    m_OddsAfterTissue = std::move(state->odds);
    m_ProbablityPercentage = std::move(state->percentages);
    // SaveCompute files under the held key, so it has to name the race whose state was just
    // restored.
    m_HeldKey = m_CurrentKey;
    return true;
}

// Writes the held race back among the other saved ones. Any unclean text ends the save before the
// dictionary or the preference is touched, so the earlier record survives.
void Compute::SaveCompute() {
    // The date ends at the first '&', so it may not contain one; the id is whatever follows and
    // may.
    if (!m_HeldKey || !isClean(m_HeldKey->date, "&%$") || !isClean(m_HeldKey->id, "%$")) return;
    std::vector<std::string> lines;
    for (const auto& map : m_ComputeList) {
        for (const auto& [key, value] : map.Entries())
            if (!isClean(key, "%$*=:,^") || !isClean(value, "%$*=:,")) return;
        lines.push_back(GetLine(map));
    }
    std::vector<std::string> columns;
    for (const int column : m_SelectedColumn)
        columns.push_back(std::to_string(column));
    // This part is cut only at '#' and '@', so its texts may hold the commas and colons that the
    // odds and percentages must refuse.
    const auto changed = writeIndexed(m_ChangedIndxAndFactors, '@', '#', "%$*@#");
    const auto odds = writeIndexed(m_OddsAfterTissue, ':', ',', "%$*:,");
    const auto percentages = writeIndexed(m_ProbablityPercentage, ':', ',', "%$*:,");
    if (!changed || !odds || !percentages) return;

    // The whole preference is rewritten below, so without this load the other races' entries would
    // be lost.
    if (!m_SavingDictionaryLoaded) LoadSavedEntries(false);
    // The order must match the part numbers in readRecord.
    const std::array<std::string, 5> parts{joined(lines, '='), *changed, joined(columns, '-'), *odds,
                                           *percentages};
    m_SavingDictionary.Set(entryKey(*m_HeldKey), joined(parts, '*'));

    std::vector<std::string> entries;
    for (const auto& [key, record] : m_SavingDictionary.Entries())
        entries.push_back(key + "$" + record);
    m_Preferences.SetString(kSaveKey, joined(entries, '%'));
}

} // namespace hoofnote::formmodel
