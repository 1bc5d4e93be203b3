#pragma once
// Read-only XML over one shared parsed document: elements by child path from a node, elements by
// their literal qualified name ("ns2:balance") at any depth, attributes and text; plus the escaper
// for building request bodies. A Node is a cheap handle that keeps its document alive.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hn::xml {

class Node {
  public:
    Node() = default; // no node

    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }

    // The element's qualified name as written ("ns2:balance").
    std::string_view name() const;
    // The text of the element's first text or CDATA child; empty when there is none.
    std::string_view text() const;
    QString qtext() const;
    // The value of an attribute; nullopt when the element has no such attribute.
    std::optional<std::string_view> attribute(std::string_view name) const;
    std::optional<QString> qattribute(std::string_view name) const;

    Node parent() const;
    // The first child element of that name (any name when empty).
    Node child(std::string_view name = {}) const;
    // Every child element of that name (all elements when empty), in document order.
    std::vector<Node> children(std::string_view name = {}) const;

    // Elements reached by a path of child names separated by "/", each step over all matches:
    // select("response/event/market") from the root element gives every market of every event.
    std::vector<Node> select(std::string_view path) const;
    Node selectFirst(std::string_view path) const;

    // Descendant elements whose qualified name is exactly `qualifiedName`, in document order.
    std::vector<Node> findAll(std::string_view qualifiedName) const;
    Node findFirst(std::string_view qualifiedName) const;

  private:
    friend struct Access;
    Node(std::shared_ptr<const void> doc, void* node) : doc_(std::move(doc)), node_(node) {}

    std::shared_ptr<const void> doc_;
    void* node_ = nullptr;
};

// The result of reading a text: the document node (whose one child element is the root), or an error.
struct Parsed {
    Node document;
    std::string error;
    bool ok() const { return error.empty(); }
    // The document's root element.
    Node root() const { return document.child(); }
};

// Reads XML text; never throws. A text without a root element is an error.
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

// Text made safe for element content and attribute values: & < > " ' become entities.
std::string escape(std::string_view text);
QString escape(const QString& text);
// Text made safe for element content only: & < > become entities, quotes stay as typed.
std::string escapeText(std::string_view text);
QString escapeText(const QString& text);

} // namespace hn::xml
