/*
 * Turns parsed JSON into texts, lists, objects and rows, and throws a FeedError at the first value
 * of the wrong type. Absent and null values pass without error, so callers can tell no data from
 * bad data. CursorList builds on the same readers to serve one row at a time.
 */
#include "data/Feed.h"

#include <string>

namespace hn {

namespace {
std::string describe(std::string_view prefix, std::string_view what) {
    return std::string(prefix) + std::string(what);
}
} // namespace

FeedError FeedError::format(std::string_view what) {
    return {Kind::Format, describe("format error: ", what)};
}
FeedError FeedError::range(std::string_view what) {
    return {Kind::Range, describe("range error: ", what)};
}
FeedError FeedError::missing(std::string_view what) {
    return {Kind::MissingData, describe("missing data: ", what)};
}

const Text& Row::operator[](std::string_view column) const {
    for (std::size_t i = 0; i < columns_->size(); ++i)
        if ((*columns_)[i] == column) return cells_[i];
    // This is not a FeedError, so guardedLoad lets it through: a wrong column name is not reported
    // as a failed load.
    throw std::out_of_range("row has no column " + std::string(column));
}

namespace feed {

Text text(const json::Value& object, std::string_view key) {
    json::Value v = object[key];
    if (v.isAbsentOrNull()) return std::nullopt;
    auto s = v.qstring();
    if (!s) throw FeedError::format(describe("not a text: ", key));
    return s;
}

json::Value list(const json::Value& object, std::string_view key) {
    json::Value v = object[key];
    if (v.isAbsentOrNull()) return {};
    if (!v.isArray()) throw FeedError::format(describe("not a list: ", key));
    return v;
}

json::Value object(const json::Value& object, std::string_view key) {
    json::Value v = object[key];
    if (v.isAbsentOrNull()) return {};
    if (!v.isObject()) throw FeedError::format(describe("not an object: ", key));
    return v;
}

json::Value document(const QString& text) {
    json::Parsed parsed = json::parse(text);
    if (!parsed.ok()) throw FeedError::format(parsed.error);
    if (!parsed.value.isObject()) throw FeedError::format("the reply is not a JSON object");
    return parsed.value;
}

Rows rows(const json::Value& source, const std::vector<std::string_view>& columns) {
    Rows out;
    if (source.isAbsentOrNull()) return out;
    if (!source.isArray()) throw FeedError::format("a row list is not a list");
    out.reserve(source.size());
    for (const json::Value& element : source.items()) {
        if (!element.isObject()) throw FeedError::format("a row is not an object");
        // Of {a}, {}, {b} only the first becomes a row, and nothing after the empty object is type
        // checked.
        if (element.empty()) break;
        std::vector<Text> cells;
        cells.reserve(columns.size());
        for (std::string_view key : columns)
            cells.push_back(text(element, key));
        // Each row keeps only the address of `columns`, so the caller's vector must outlive the
        // rows.
        out.emplace_back(&columns, std::move(cells));
    }
    return out;
}

} // namespace feed

void CursorList::setIndex(int index) {
    // An absent list is missing data, while a present but empty one fails the range check below
    // for every index.
    if (!hasList()) throw FeedError::missing("no list to set the cursor in");
    if (index < 0 || index >= count()) throw FeedError::range("row " + std::to_string(index));
    json::Value row = list_.at(static_cast<std::size_t>(index));
    // A null row is accepted and moves the cursor; the format error comes later, when row() reads
    // it.
    if (!row.isObject() && !row.isNull()) throw FeedError::format("a row is not an object");
    cursor_ = std::move(row);
}

const json::Value& CursorList::row() const {
    if (cursor_.isAbsent()) throw FeedError::missing("the cursor was never set");
    if (cursor_.isNull()) throw FeedError::format("the row is null");
    return cursor_;
}

} // namespace hn
