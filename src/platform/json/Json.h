#pragma once
// Read-only JSON values over one shared, immutable parsed document: key order is kept as the text
// wrote it, and an absent key, a JSON null and an empty text or list stay three different things.
// A Value is a cheap handle (a shared document and a node in it); it keeps the document alive, so a
// row taken from one parse stays readable after the owner has parsed another text.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hn::json {

enum class Type { Absent, Null, Bool, Number, String, Array, Object };

struct Member;

class Value {
  public:
    Value() = default; // absent

    Type type() const;
    bool isAbsent() const { return node_ == nullptr; }
    bool isNull() const { return type() == Type::Null; }
    bool isAbsentOrNull() const { return isAbsent() || isNull(); }
    bool isString() const { return type() == Type::String; }
    bool isNumber() const { return type() == Type::Number; }
    bool isBool() const { return type() == Type::Bool; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // The member under `key` of an object; absent for a missing key or a value that is no object.
    Value operator[](std::string_view key) const;
    // Element `index` of a list, or the value of member `index` of an object; absent when outside.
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
    // A JSON number that is a whole number within range; nullopt otherwise.
    std::optional<long long> integer() const;
    std::optional<bool> boolean() const;

    // Compact JSON text of this value, keys in their order; empty for an absent value.
    std::string dump() const;

    // Two handles on the same node of the same document.
    bool sameNode(const Value& other) const { return node_ == other.node_; }

    template <class Item> class Range;
    // Elements of a list (or member values of an object) in order.
    Range<Value> items() const;
    // Members of an object in their order; nothing for any other type.
    Range<Member> members() const;

  private:
    friend struct Access;
    Value(std::shared_ptr<const void> doc, const void* node) : doc_(std::move(doc)), node_(node) {}

    std::shared_ptr<const void> doc_;
    const void* node_ = nullptr;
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
        iterator(const Value* owner, std::size_t index) : owner_(owner), index_(index) {}
        Item operator*() const {
            if constexpr (std::is_same_v<Item, Member>)
                return Member{owner_->keyAt(index_), owner_->at(index_)};
            else
                return owner_->at(index_);
        }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

      private:
        const Value* owner_;
        std::size_t index_;
    };
    explicit Range(Value owner, std::size_t count) : owner_(std::move(owner)), count_(count) {}
    iterator begin() const { return iterator(&owner_, 0); }
    iterator end() const { return iterator(&owner_, count_); }

  private:
    Value owner_;
    std::size_t count_;
};

inline Value::Range<Value> Value::items() const {
    return Range<Value>(*this, size());
}
inline Value::Range<Member> Value::members() const {
    return Range<Member>(*this, isObject() ? size() : 0);
}

// The result of reading a text: the root value, or an error message and an absent value.
struct Parsed {
    Value value;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads JSON text; never throws. Duplicate keys keep the last value, in the first one's place.
Parsed parse(std::string_view text);
inline Parsed parse(const char* text) {
    return parse(std::string_view(text));
}
inline Parsed parse(const std::string& text) {
    return parse(std::string_view(text));
}
inline Parsed parse(const QByteArray& text) {
    return parse(std::string_view(text.constData(), text.size()));
}
inline Parsed parse(const QString& text) {
    return parse(text.toUtf8());
}

// The first member name that an object of the text holds twice, in document order (at any depth);
// nullopt when there is none or the text is no JSON. `parse` keeps only one of them, so a reader that
// must refuse duplicates (a settings file) asks this first.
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

    // The compact text of what was written; meaningful once every object and list is closed.
    std::string text() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace hn::json
