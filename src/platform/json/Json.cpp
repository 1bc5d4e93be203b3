#include "platform/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace hn::json {

using Doc = nlohmann::ordered_json;

struct Access {
    static const Doc* node(const Value& v) { return static_cast<const Doc*>(v.node_); }
    static Value make(const Value& from, const Doc* node) { return node ? Value(from.doc_, node) : Value(); }
    static Value root(std::shared_ptr<const Doc> doc) {
        const Doc* node = doc.get();
        return Value(std::shared_ptr<const void>(std::move(doc)), node);
    }
};

Type Value::type() const {
    const Doc* n = Access::node(*this);
    if (!n) return Type::Absent;
    switch (n->type()) {
    case Doc::value_t::null:
    case Doc::value_t::discarded:
        return Type::Null;
    case Doc::value_t::boolean:
        return Type::Bool;
    case Doc::value_t::number_integer:
    case Doc::value_t::number_unsigned:
    case Doc::value_t::number_float:
        return Type::Number;
    case Doc::value_t::string:
        return Type::String;
    case Doc::value_t::array:
        return Type::Array;
    case Doc::value_t::object:
        return Type::Object;
    case Doc::value_t::binary:
        return Type::Null;
    }
    return Type::Null;
}

Value Value::operator[](std::string_view key) const {
    const Doc* n = Access::node(*this);
    if (!n || !n->is_object()) return {};
    const auto& object = n->get_ref<const Doc::object_t&>();
    for (const auto& member : object)
        if (member.first == key) return Access::make(*this, &member.second);
    return {};
}

Value Value::at(std::size_t index) const {
    const Doc* n = Access::node(*this);
    if (!n) return {};
    if (n->is_array()) {
        const auto& array = n->get_ref<const Doc::array_t&>();
        return index < array.size() ? Access::make(*this, &array[index]) : Value();
    }
    if (n->is_object()) {
        const auto& object = n->get_ref<const Doc::object_t&>();
        return index < object.size()
                   ? Access::make(*this, &(object.begin() + static_cast<std::ptrdiff_t>(index))->second)
                   : Value();
    }
    return {};
}

std::size_t Value::size() const {
    const Doc* n = Access::node(*this);
    return n && (n->is_array() || n->is_object()) ? n->size() : 0;
}

std::string_view Value::keyAt(std::size_t index) const {
    const Doc* n = Access::node(*this);
    if (!n || !n->is_object()) return {};
    const auto& object = n->get_ref<const Doc::object_t&>();
    return index < object.size()
               ? std::string_view((object.begin() + static_cast<std::ptrdiff_t>(index))->first)
               : std::string_view();
}

std::optional<std::string_view> Value::string() const {
    const Doc* n = Access::node(*this);
    if (!n || !n->is_string()) return std::nullopt;
    return std::string_view(n->get_ref<const Doc::string_t&>());
}

std::optional<QString> Value::qstring() const {
    auto text = string();
    if (!text) return std::nullopt;
    return toQString(*text);
}

std::optional<double> Value::number() const {
    const Doc* n = Access::node(*this);
    if (!n || !n->is_number()) return std::nullopt;
    return n->get<double>();
}

std::optional<long long> Value::integer() const {
    const Doc* n = Access::node(*this);
    if (!n) return std::nullopt;
    if (n->is_number_integer()) return n->get<long long>();
    if (n->is_number_unsigned()) {
        auto u = n->get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (n->is_number_float()) {
        double d = n->get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.2e18) return static_cast<long long>(d);
    }
    return std::nullopt;
}

std::optional<bool> Value::boolean() const {
    const Doc* n = Access::node(*this);
    if (!n || !n->is_boolean()) return std::nullopt;
    return n->get<bool>();
}

std::string Value::dump() const {
    const Doc* n = Access::node(*this);
    return n ? n->dump(-1, ' ', false, Doc::error_handler_t::replace) : std::string();
}

Parsed parse(std::string_view text) {
    try {
        auto doc = std::make_shared<const Doc>(Doc::parse(text.begin(), text.end()));
        return {Access::root(std::move(doc)), {}};
    } catch (const std::exception& e) {
        return {Value(), e.what()};
    }
}

namespace {
// Walks the text's events and remembers the member names of each open object.
class DuplicateFinder : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::optional<std::string> found;
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        open.emplace_back(true, std::vector<std::string>());
        return true;
    }
    bool key(string_t& name) override {
        std::vector<std::string>& names = open.back().second;
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            found = name;
            return false; // the first one is enough
        }
        names.push_back(name);
        return true;
    }
    bool end_object() override {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        open.emplace_back(false, std::vector<std::string>());
        return true;
    }
    bool end_array() override {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    static bool value() { return true; }
    std::vector<std::pair<bool, std::vector<std::string>>> open;
};
} // namespace

std::optional<std::string> firstDuplicateKey(std::string_view text) {
    DuplicateFinder finder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json, false);
    return finder.found;
}

struct Writer::Impl {
    // Open containers, innermost last; each object remembers the key of its next member.
    std::vector<Doc> stack;
    std::vector<std::string> keys;
    Doc done;
    bool finished = false;

    void add(Doc v) {
        if (stack.empty()) {
            done = std::move(v);
            finished = true;
        } else if (stack.back().is_object()) {
            stack.back()[keys.back()] = std::move(v);
        } else {
            stack.back().push_back(std::move(v));
        }
    }
    void open(Doc container) {
        stack.push_back(std::move(container));
        keys.emplace_back();
    }
    void close() {
        if (stack.empty()) return;
        Doc v = std::move(stack.back());
        stack.pop_back();
        keys.pop_back();
        add(std::move(v));
    }
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;
Writer::Writer(Writer&&) noexcept = default;
Writer& Writer::operator=(Writer&&) noexcept = default;

Writer& Writer::beginObject() {
    impl_->open(Doc::object());
    return *this;
}
Writer& Writer::endObject() {
    impl_->close();
    return *this;
}
Writer& Writer::beginArray() {
    impl_->open(Doc::array());
    return *this;
}
Writer& Writer::endArray() {
    impl_->close();
    return *this;
}
Writer& Writer::key(std::string_view name) {
    if (!impl_->keys.empty()) impl_->keys.back() = std::string(name);
    return *this;
}
Writer& Writer::value(std::string_view text) {
    impl_->add(Doc(std::string(text)));
    return *this;
}
Writer& Writer::value(const QString& text) {
    impl_->add(Doc(text.toStdString()));
    return *this;
}
Writer& Writer::value(double number) {
    impl_->add(Doc(number));
    return *this;
}
Writer& Writer::value(long long number) {
    impl_->add(Doc(number));
    return *this;
}
Writer& Writer::value(bool flag) {
    impl_->add(Doc(flag));
    return *this;
}
Writer& Writer::value(const Value& copy) {
    const Doc* n = Access::node(copy);
    impl_->add(n ? *n : Doc());
    return *this;
}
Writer& Writer::null() {
    impl_->add(Doc());
    return *this;
}

std::string Writer::text() const {
    if (!impl_->finished) return {};
    return impl_->done.dump(-1, ' ', false, Doc::error_handler_t::replace);
}

} // namespace hn::json
