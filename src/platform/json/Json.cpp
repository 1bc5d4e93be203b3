#include "platform/json/Json.h"

#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <simdjson.h>
#include <vector>

namespace hn::json {

// One parse: the reader's DOM, whose tape lists the values in document order. A Value is a place
// on that tape; simdjson's own tape cursor (what its dom::element wraps) walks it.
struct Document {
    simdjson::dom::document dom;
};

namespace {

using simdjson::internal::tape_ref;
using simdjson::internal::tape_type;

constexpr std::size_t kRoot = 1; // the tape's first place holds the root marker
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each thread keeps one reader, and one buffer for text that arrives as UTF-16, so that a parse
// allocates nothing but its own document.
simdjson::dom::parser& reader() {
    thread_local simdjson::dom::parser parser;
    return parser;
}

// The reader keeps room for its longest text so far, some five bytes for each byte of it. Room
// for texts up to this length stays; a longer one gives its room back once read, so that one long
// runner list does not hold a megabyte or more for the rest of the run.
constexpr std::size_t kKeptRoom = 128 * 1024;

struct PaddedBuffer {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    char* reserve(std::size_t size) {
        if (!bytes || capacity < size) {
            bytes.reset(new char[size + simdjson::SIMDJSON_PADDING]);
            capacity = size;
        }
        return bytes.get();
    }
};

// Text as JSON writes it: quotes, backslashes and control characters escaped; other bytes as
// they stand, except that a byte that starts no valid UTF-8 sequence becomes U+FFFD.
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x80) {
            // The length of a valid sequence starting here, by the ranges of well-formed UTF-8.
            std::size_t length = 0;
            const auto in = [&](std::size_t i, unsigned char lo, unsigned char hi) {
                return p + i < end && p[i] >= lo && p[i] <= hi;
            };
            if (c >= 0xC2 && c <= 0xDF && in(1, 0x80, 0xBF))
                length = 2;
            else if (c == 0xE0   ? in(1, 0xA0, 0xBF)
                     : c == 0xED ? in(1, 0x80, 0x9F)
                                 : c >= 0xE1 && c <= 0xEF && in(1, 0x80, 0xBF))
                length = in(2, 0x80, 0xBF) ? 3 : 0;
            else if (c == 0xF0   ? in(1, 0x90, 0xBF)
                     : c == 0xF4 ? in(1, 0x80, 0x8F)
                                 : c >= 0xF1 && c <= 0xF3 && in(1, 0x80, 0xBF))
                length = in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++p;
            } else {
                out.append(reinterpret_cast<const char*>(p), length);
                p += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++p;
    }
    out += '"';
}

template <class Whole> void appendWhole(std::string& out, Whole n) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, written.ptr);
}

// A fractional number in its shortest form that reads back the same: plain notation with at least
// one decimal ("100.0", "0.001") for decimal exponents from -4 to 15, otherwise "1.5e+20". A value
// that is not finite has no JSON form and is written as null.
void appendDouble(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    if (std::signbit(d)) out += '-';
    d = std::fabs(d);
    if (d == 0) {
        out += "0.0";
        return;
    }
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific);
    const std::string_view form(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = form.find('e');
    std::string digits(form.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1); // the decimal point after the first digit
    int exponent = 0;
    std::string_view power = form.substr(e + 1);
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // where the decimal point falls, counted from the first digit
    if (k <= n && n <= 15) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(digits, 0, static_cast<std::size_t>(n));
        out += '.';
        out.append(digits, static_cast<std::size_t>(n));
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        appendWhole(out, magnitude);
    }
}

tape_ref tapeAt(const Document& doc, std::size_t place) {
    return tape_ref(&doc.dom, place);
}

// The place after the matching close of the container at `place`, less one: its close.
std::size_t closeOf(const Document& doc, std::size_t place) {
    return tapeAt(doc, place).matching_brace_index() - 1;
}

void appendValue(std::string& out, const Document& doc, std::size_t place) {
    const tape_ref node = tapeAt(doc, place);
    switch (node.tape_ref_type()) {
    case tape_type::START_ARRAY:
    case tape_type::START_OBJECT: {
        const bool object = node.tape_ref_type() == tape_type::START_OBJECT;
        out += object ? '{' : '[';
        const std::size_t close = closeOf(doc, place);
        for (std::size_t child = place + 1; child < close;) {
            if (child != place + 1) out += ',';
            if (object) {
                appendEscaped(out, tapeAt(doc, child).get_string_view());
                out += ':';
                ++child;
            }
            appendValue(out, doc, child);
            child = tapeAt(doc, child).after_element();
        }
        out += object ? '}' : ']';
        return;
    }
    case tape_type::STRING:
        appendEscaped(out, node.get_string_view());
        return;
    case tape_type::INT64:
        appendWhole(out, node.next_tape_value<int64_t>());
        return;
    case tape_type::UINT64:
        appendWhole(out, node.next_tape_value<uint64_t>());
        return;
    case tape_type::DOUBLE:
        appendDouble(out, node.next_tape_value<double>());
        return;
    case tape_type::TRUE_VALUE:
        out += "true";
        return;
    case tape_type::FALSE_VALUE:
        out += "false";
        return;
    default:
        out += "null";
        return;
    }
}

} // namespace

struct Access {
    static const Document* doc(const Value& v) { return v.doc_.get(); }
    static std::size_t place(const Value& v) { return v.node_; }
    static Value root(std::shared_ptr<const Document> doc) { return Value(std::move(doc), kRoot); }
};

Type Value::type() const {
    if (!doc_) return Type::Absent;
    switch (tapeAt(*doc_, node_).tape_ref_type()) {
    case tape_type::TRUE_VALUE:
    case tape_type::FALSE_VALUE:
        return Type::Bool;
    case tape_type::INT64:
    case tape_type::UINT64:
    case tape_type::DOUBLE:
        return Type::Number;
    case tape_type::STRING:
        return Type::String;
    case tape_type::START_ARRAY:
        return Type::Array;
    case tape_type::START_OBJECT:
        return Type::Object;
    default:
        return Type::Null;
    }
}

std::size_t Value::firstChild() const {
    return node_ + 1;
}

std::size_t Value::endOfChildren() const {
    return closeOf(*doc_, node_);
}

std::size_t Value::nextChild(std::size_t place) const {
    const bool object = tapeAt(*doc_, node_).tape_ref_type() == tape_type::START_OBJECT;
    return tapeAt(*doc_, object ? place + 1 : place).after_element();
}

Value Value::childValue(std::size_t place) const {
    const bool object = tapeAt(*doc_, node_).tape_ref_type() == tape_type::START_OBJECT;
    return Value(doc_, object ? place + 1 : place);
}

std::string_view Value::childKey(std::size_t place) const {
    return tapeAt(*doc_, place).get_string_view();
}

Value Value::operator[](std::string_view key) const {
    if (!isObject()) return {};
    const std::size_t close = endOfChildren();
    std::size_t found = 0;
    for (std::size_t place = firstChild(); place < close; place = tapeAt(*doc_, place + 1).after_element()) {
        const tape_ref name = tapeAt(*doc_, place);
        if (name.get_string_length() == key.size() &&
            std::memcmp(name.get_c_str(), key.data(), key.size()) == 0)
            found = place + 1;
    }
    return found ? Value(doc_, found) : Value();
}

Value Value::at(std::size_t index) const {
    if (!isArray() && !isObject()) return {};
    const std::size_t close = endOfChildren();
    for (std::size_t place = firstChild(); place < close; place = nextChild(place))
        if (index-- == 0) return childValue(place);
    return {};
}

std::size_t Value::size() const {
    if (!isArray() && !isObject()) return 0;
    const tape_ref node = tapeAt(*doc_, node_);
    // The tape counts up to 2^24 - 1 children; a longer list is counted by walking it.
    if (node.scope_count() < simdjson::internal::JSON_COUNT_MASK) return node.scope_count();
    std::size_t count = 0;
    for (std::size_t place = firstChild(); place < endOfChildren(); place = nextChild(place))
        ++count;
    return count;
}

std::string_view Value::keyAt(std::size_t index) const {
    if (!isObject()) return {};
    const std::size_t close = endOfChildren();
    for (std::size_t place = firstChild(); place < close; place = nextChild(place))
        if (index-- == 0) return childKey(place);
    return {};
}

std::optional<std::string_view> Value::string() const {
    if (!doc_) return std::nullopt;
    const tape_ref node = tapeAt(*doc_, node_);
    if (node.tape_ref_type() != tape_type::STRING) return std::nullopt;
    return node.get_string_view();
}

std::optional<QString> Value::qstring() const {
    auto text = string();
    if (!text) return std::nullopt;
    return toQString(*text);
}

std::optional<double> Value::number() const {
    if (!doc_) return std::nullopt;
    const tape_ref node = tapeAt(*doc_, node_);
    switch (node.tape_ref_type()) {
    case tape_type::INT64:
        return static_cast<double>(node.next_tape_value<int64_t>());
    case tape_type::UINT64:
        return static_cast<double>(node.next_tape_value<uint64_t>());
    case tape_type::DOUBLE:
        return node.next_tape_value<double>();
    default:
        return std::nullopt;
    }
}

bool Value::isWholeNumber() const {
    if (!doc_) return false;
    const tape_type t = tapeAt(*doc_, node_).tape_ref_type();
    return t == tape_type::INT64 || t == tape_type::UINT64;
}

std::optional<long long> Value::integer() const {
    if (!doc_) return std::nullopt;
    const tape_ref node = tapeAt(*doc_, node_);
    switch (node.tape_ref_type()) {
    case tape_type::INT64:
        return node.next_tape_value<int64_t>();
    case tape_type::UINT64: {
        const auto u = node.next_tape_value<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    case tape_type::DOUBLE: {
        const double d = node.next_tape_value<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.2e18) return static_cast<long long>(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<bool> Value::boolean() const {
    if (!doc_) return std::nullopt;
    switch (tapeAt(*doc_, node_).tape_ref_type()) {
    case tape_type::TRUE_VALUE:
        return true;
    case tape_type::FALSE_VALUE:
        return false;
    default:
        return std::nullopt;
    }
}

std::string Value::dump() const {
    std::string out;
    if (doc_) appendValue(out, *doc_, node_);
    return out;
}

namespace {

// The reader sizes a document's tape for the worst case, eight bytes for every byte of text, and a
// document is kept as long as any value read from it: it keeps only the places its values take.
void keepUsedTape(simdjson::dom::document& dom) {
    // The root's marker holds the place of the closing root marker, the tape's last.
    const std::size_t used = std::size_t(dom.tape[0] & simdjson::internal::JSON_VALUE_MASK) + 1;
    auto tape = std::unique_ptr<std::uint64_t[]>(new (std::nothrow) std::uint64_t[used]);
    if (!tape) return; // the full tape stays
    std::memcpy(tape.get(), dom.tape.get(), used * sizeof(std::uint64_t));
    dom.tape = std::move(tape);
}

// Reads `size` bytes at `bytes`; `padded` says that SIMDJSON_PADDING readable bytes follow them,
// otherwise the reader copies the text into its own padded buffer first.
Parsed read(const char* bytes, std::size_t size, bool padded) {
    if (std::string_view(bytes, size).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes += kByteOrderMark.size();
        size -= kByteOrderMark.size();
    }
    if (size == 0) return {Value(), "no JSON text"};
    try {
        auto doc = std::make_shared<Document>();
        const simdjson::error_code error =
            reader().parse_into_document(doc->dom, bytes, size, !padded).error();
        if (reader().capacity() > kKeptRoom) reader() = simdjson::dom::parser();
        if (error != simdjson::SUCCESS) return {Value(), simdjson::error_message(error)};
        keepUsedTape(doc->dom);
        return {Access::root(std::move(doc)), {}};
    } catch (const std::bad_alloc&) {
        return {Value(), "out of memory"};
    }
}

} // namespace

Parsed parse(std::string_view text) {
    return read(text.data(), text.size(), false);
}

namespace {
// The first name given twice inside an object, depth first in document order.
std::optional<std::string> duplicateIn(const Value& value) {
    if (value.isObject()) {
        std::vector<std::string_view> names;
        for (const Member& member : value.members()) {
            if (std::find(names.begin(), names.end(), member.key) != names.end())
                return std::string(member.key);
            names.push_back(member.key);
            if (std::optional<std::string> inner = duplicateIn(member.value)) return inner;
        }
    } else if (value.isArray()) {
        for (const Value& item : value.items())
            if (std::optional<std::string> inner = duplicateIn(item)) return inner;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string> firstDuplicateKey(std::string_view text) {
    const Parsed parsed = parse(text);
    return parsed.ok() ? duplicateIn(parsed.value) : std::nullopt;
}

Parsed parse(const QString& text) {
    thread_local PaddedBuffer buffer;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    char* bytes = buffer.reserve(static_cast<std::size_t>(toUtf8.requiredSpace(text.size())));
    const char* end = toUtf8.appendToBuffer(bytes, text);
    Parsed parsed = read(bytes, static_cast<std::size_t>(end - bytes), true);
    if (buffer.capacity > kKeptRoom) buffer = PaddedBuffer();
    return parsed;
}

// Writes straight into the text; each open container remembers whether it has a member yet.
struct Writer::Impl {
    std::string out;
    std::vector<bool> filled; // one per open container, innermost last
    std::vector<bool> isObject;
    std::string pendingKey;
    bool finished = false;

    // Starts a value in its place: a comma after a sibling, the key inside an object.
    void place() {
        if (filled.empty()) {
            out.clear();
            finished = false;
            return;
        }
        if (filled.back()) out += ',';
        filled.back() = true;
        if (isObject.back()) {
            appendEscaped(out, pendingKey);
            out += ':';
            pendingKey.clear();
        }
    }
    void done() {
        if (filled.empty()) finished = true;
    }
    void open(char bracket, bool object) {
        place();
        out += bracket;
        filled.push_back(false);
        isObject.push_back(object);
    }
    void close(char bracket) {
        if (filled.empty()) return;
        out += bracket;
        filled.pop_back();
        isObject.pop_back();
        done();
    }
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;
Writer::Writer(Writer&&) noexcept = default;
Writer& Writer::operator=(Writer&&) noexcept = default;

Writer& Writer::beginObject() {
    impl_->open('{', true);
    return *this;
}
Writer& Writer::endObject() {
    impl_->close('}');
    return *this;
}
Writer& Writer::beginArray() {
    impl_->open('[', false);
    return *this;
}
Writer& Writer::endArray() {
    impl_->close(']');
    return *this;
}
Writer& Writer::key(std::string_view name) {
    impl_->pendingKey = std::string(name);
    return *this;
}
Writer& Writer::value(std::string_view text) {
    impl_->place();
    appendEscaped(impl_->out, text);
    impl_->done();
    return *this;
}
Writer& Writer::value(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return value(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
Writer& Writer::value(double number) {
    impl_->place();
    appendDouble(impl_->out, number);
    impl_->done();
    return *this;
}
Writer& Writer::value(long long number) {
    impl_->place();
    appendWhole(impl_->out, number);
    impl_->done();
    return *this;
}
Writer& Writer::value(bool flag) {
    impl_->place();
    impl_->out += flag ? "true" : "false";
    impl_->done();
    return *this;
}
Writer& Writer::value(const Value& copy) {
    impl_->place();
    if (const Document* doc = Access::doc(copy))
        appendValue(impl_->out, *doc, Access::place(copy));
    else
        impl_->out += "null";
    impl_->done();
    return *this;
}
Writer& Writer::null() {
    impl_->place();
    impl_->out += "null";
    impl_->done();
    return *this;
}

std::string Writer::text() const {
    return impl_->finished ? impl_->out : std::string();
}

} // namespace hn::json
