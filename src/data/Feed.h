#pragma once
// What every feed model shares: text values that keep null apart from "", the three kinds of feed
// error, rows whose columns are read by their feed key, and a list with its own cursor.
#include "platform/json/Json.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace hn {

// A feed text: nullopt when the key is absent or JSON null, otherwise the text as sent.
using Text = std::optional<QString>;

// Raised by getters and cursor moves; a caller that gets one ends its step the way a failed
// request ends. Loads never raise: they report failure and leave the model as it was.
class FeedError : public std::runtime_error {
  public:
    enum class Kind { Format, Range, MissingData };
    FeedError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

    static FeedError format(std::string_view what);
    static FeedError range(std::string_view what);
    static FeedError missing(std::string_view what);

  private:
    Kind kind_;
};

// The outcome of a load: on failure the model is unchanged and `error` says why.
struct LoadResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
    static LoadResult failed(const QString& why) { return {false, why}; }
};

// One row of a list, with its columns in a fixed order and read by the feed key they came from.
class Row {
  public:
    Row(const std::vector<std::string_view>* columns, std::vector<Text> cells)
        : columns_(columns), cells_(std::move(cells)) {}
    // The cell of a column by its key; a key the row does not have is a programming fault.
    const Text& operator[](std::string_view column) const;
    const Text& at(std::size_t position) const { return cells_.at(position); }
    std::size_t size() const { return cells_.size(); }
    const std::vector<Text>& cells() const { return cells_; }

  private:
    const std::vector<std::string_view>* columns_;
    std::vector<Text> cells_;
};
using Rows = std::vector<Row>;

namespace feed {

// The text under `key` of an object: null when absent or JSON null; a format error for any other
// type. `where` names the value in the error message.
Text text(const json::Value& object, std::string_view key);
// The list under `key`: absent when the key is absent or null; a format error when not a list.
json::Value list(const json::Value& object, std::string_view key);
// The object under `key`: absent when absent or null; a format error when not an object.
json::Value object(const json::Value& object, std::string_view key);
// The reply text read as a JSON object; a format error for anything else.
json::Value document(const QString& text);

// Rows of `source` by the row rule: every element must be an object; an object with no keys ends
// the rows; each column is the element's text under that column's key.
Rows rows(const json::Value& source, const std::vector<std::string_view>& columns);

// Runs a load; a FeedError raised while reading becomes a failed result.
template <class Load> LoadResult guardedLoad(Load&& load) {
    try {
        load();
        return {};
    } catch (const FeedError& e) {
        return LoadResult::failed(QString::fromUtf8(e.what()));
    }
}

} // namespace feed

// A list of a feed with its own cursor. A load replaces the list and leaves the cursor on the row
// it held, which stays readable because the row keeps its document alive.
class CursorList {
  public:
    // Number of rows; 0 when the last load carried no list.
    int count() const { return static_cast<int>(list_.size()); }
    bool hasList() const { return !list_.isAbsent(); }
    const json::Value& list() const { return list_; }
    void replace(json::Value list) { list_ = std::move(list); }

    // Moves the cursor to row `index`; on any error the cursor keeps its row.
    void setIndex(int index);
    // The row under the cursor; a missing-data error when it was never set, a format error when
    // the row is JSON null.
    const json::Value& row() const;
    Text text(std::string_view key) const { return feed::text(row(), key); }

  private:
    json::Value list_;
    json::Value cursor_;
};

} // namespace hn
