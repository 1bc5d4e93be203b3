#pragma once
// Read-only JSON values over one shared, immutable parsed document: key order is kept as the text
// wrote it, and an absent key, a JSON null and an empty text or list stay three different things.
// A Value is a cheap handle (a shared document and a place in it); it keeps the document alive, so a
// row taken from one parse stays readable after the owner has parsed another text.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace hn::json {

enum class Type { Absent, Null, Bool, Number, String, Array, Object };

struct Member;
struct Document;

class Value {
  public:
    Value() = default; // absent

    Type type() const;
    bool isAbsent() const { return doc_ == nullptr; }
    bool isNull() const { return type() == Type::Null; }
    bool isAbsentOrNull() const { return isAbsent() || isNull(); }
    bool isString() const { return type() == Type::String; }
    bool isNumber() const { return type() == Type::Number; }
    bool isBool() const { return type() == Type::Bool; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // The member under `key` of an object; absent for a missing key or a value that is no object.
    // Of a key written twice, the last value is found.
    Value operator[](std::string_view key) const;
    // Element `index` of a list, or the value of member `index` of an object; absent when outside.
    // It walks from the first element: iterate with items() or members() to visit them all.
    Value at(std::size_t index) const;
    // Number of elements of a list or members of an object; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // Key of member `index` of an object; empty when outside or not an object.
    std::string_view keyAt(std::size_t index) const;

    // The text of a string value; nullopt for any other type. The view lives as long as the document.
    std::optional<std::string_view> string() const;
    std::optional<QString> qstring() const;
    // A JSON number; nullopt for any other type (a numeric text is not converted).
    std::optional<double> number() const;
    // True for a number written without a fraction or exponent (5, not 5.0 or 5e0).
    bool isWholeNumber() const;
    // A JSON number that is a whole number within range; nullopt otherwise.
    std::optional<long long> integer() const;
    std::optional<bool> boolean() const;

    // Compact JSON text of this value, keys in their order; empty for an absent value.
    std::string dump() const;

    // Two handles on the same node of the same document.
    bool sameNode(const Value& other) const { return doc_ == other.doc_ && node_ == other.node_; }

    template <class Item> class Range;
    // Elements of a list (or member values of an object) in order.
    Range<Value> items() const;
    // Members of an object in their order, a key written twice as often as it was written;
    // nothing for any other type.
    Range<Member> members() const;

  private:
    friend struct Access;
    Value(std::shared_ptr<const Document> doc, std::size_t node) : doc_(std::move(doc)), node_(node) {}

    // Places of the children of a list or object, for the ranges: the first, the one after `place`
    // and the end; the same place for all three when there are none.
    std::size_t firstChild() const;
    std::size_t nextChild(std::size_t place) const;
    std::size_t endOfChildren() const;
    Value childValue(std::size_t place) const;
    std::string_view childKey(std::size_t place) const;

    std::shared_ptr<const Document> doc_;
    std::size_t node_ = 0;
};

struct Member {
    std::string_view key;
    Value value;
};

template <class Item> class Value::Range {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        iterator(const Value* owner, std::size_t place) : owner_(owner), place_(place) {}
        Item operator*() const {
            if constexpr (std::is_same_v<Item, Member>)
                return Member{owner_->childKey(place_), owner_->childValue(place_)};
            else
                return owner_->childValue(place_);
        }
        iterator& operator++() {
            place_ = owner_->nextChild(place_);
            return *this;
        }
        bool operator==(const iterator& other) const { return place_ == other.place_; }

      private:
        const Value* owner_;
        std::size_t place_;
    };
    explicit Range(Value owner, bool any) : owner_(std::move(owner)), any_(any) {}
    iterator begin() const { return iterator(&owner_, any_ ? owner_.firstChild() : 0); }
    iterator end() const { return iterator(&owner_, any_ ? owner_.endOfChildren() : 0); }

  private:
    Value owner_;
    bool any_;
};

inline Value::Range<Value> Value::items() const {
    return Range<Value>(*this, isArray() || isObject());
}
inline Value::Range<Member> Value::members() const {
    return Range<Member>(*this, isObject());
}

// The result of reading a text: the root value, or an error message and an absent value.
struct Parsed {
    Value value;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads JSON text (RFC 8259, UTF-8, a leading byte order mark skipped); never throws. Refused as
// well: nesting deeper than 1024, and a whole number beyond 64 bits. A key written twice is kept
// twice (see operator[] and members()).
Parsed parse(std::string_view text);
inline Parsed parse(const char* text) {
    return parse(std::string_view(text));
}
inline Parsed parse(const std::string& text) {
    return parse(std::string_view(text));
}
inline Parsed parse(const QByteArray& text) {
    return parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}
// The text is written as UTF-8 straight into the reader's buffer.
Parsed parse(const QString& text);

// The first member name that an object of the text holds twice, in document order (at any depth);
// nullopt when there is none or the text is no JSON. For a reader that must refuse duplicates (a
// settings file), whose look-ups by name would quietly take one of them.
std::optional<std::string> firstDuplicateKey(std::string_view text);
inline std::optional<std::string> firstDuplicateKey(const QByteArray& text) {
    return firstDuplicateKey(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds JSON text in the order of the calls: keys stay where they were written.
//   Writer w; w.beginObject().key("a").value("1").key("b").beginArray().endArray().endObject();
class Writer {
  public:
    Writer();
    ~Writer();
    Writer(Writer&&) noexcept;
    Writer& operator=(Writer&&) noexcept;

    Writer& beginObject();
    Writer& endObject();
    Writer& beginArray();
    Writer& endArray();
    // The key of the next value inside an object.
    Writer& key(std::string_view name);
    Writer& value(std::string_view text);
    Writer& value(const char* text) { return value(std::string_view(text)); }
    Writer& value(const QString& text);
    Writer& value(double number);
    Writer& value(long long number);
    Writer& value(int number) { return value(static_cast<long long>(number)); }
    Writer& value(bool flag);
    Writer& value(const Value& copy); // an absent value writes null
    Writer& null();

    // The compact text of what was written; empty until every object and list is closed.
    std::string text() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace hn::json
