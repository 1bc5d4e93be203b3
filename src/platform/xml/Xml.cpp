/*
 * Wraps pugixml behind handles: parse() reads text into a document owned by a shared pointer, and
 * each Node pairs a share of that pointer with a raw pointer to one pugixml node. Lookups turn the
 * Node back into a pugixml handle through Access, walk the tree, and wrap what they find with the
 * same share. A lookup on an invalid Node gives an empty result, so calls can be chained without
 * checks between them. Views returned for names, text and attributes point into the document's
 * memory and last only while some Node keeps it alive.
 */
#include "platform/xml/Xml.h"

#include <pugixml.hpp>

namespace hn::xml {

struct Access {
    static pugi::xml_node node(const Node& n) {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(n.node_));
    }
    // A null pugixml handle becomes an invalid Node, so callers can pass on the result of a failed
    // step as it is.
    static Node make(const Node& from, pugi::xml_node n) {
        return n ? Node(from.doc_, n.internal_object()) : Node();
    }
    static Node document(std::shared_ptr<pugi::xml_document> doc) {
        // Read the raw pointer first: the move on the next line empties `doc`.
        void* raw = doc->internal_object();
        return Node(std::shared_ptr<const void>(std::move(doc)), raw);
    }
};

namespace {

bool named(pugi::xml_node n, std::string_view name) {
    return n.type() == pugi::node_element && (name.empty() || std::string_view(n.name()) == name);
}

// The elements below `from` in document order, walked without recursion: a reply may nest deeper than
// the stack would allow.
void collect(pugi::xml_node from, std::string_view name, std::vector<pugi::xml_node>& out, bool firstOnly) {
    // `from` itself is never matched; only what lies below it is.
    pugi::xml_node c = from.first_child();
    while (c) {
        if (c.type() == pugi::node_element) {
            if (std::string_view(c.name()) == name) {
                out.push_back(c);
                if (firstOnly) return;
            }
            // A matched element is entered as well, so elements of the same name nested in it are
            // found too.
            if (c.first_child()) {
                c = c.first_child();
                continue;
            }
        }
        // Climb until a node has a next sibling. Testing for `from` first keeps the walk out of
        // its own siblings: in <a><b><c/></b><d/></a> walked from a, c climbs to b and moves on to
        // d, then d climbs to a and the walk ends.
        while (c != from && !c.next_sibling())
            c = c.parent();
        if (c == from) return;
        c = c.next_sibling();
    }
}

} // namespace

std::string_view Node::name() const {
    return valid() ? Access::node(*this).name() : "";
}

// Text after a child element still counts when it comes first: <a><b/>y</a> gives "y", while
// <a>x<b/>y</a> gives only "x".
std::string_view Node::text() const {
    if (!valid()) return {};
    for (pugi::xml_node c = Access::node(*this).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) return c.value();
    return {};
}

QString Node::qtext() const {
    auto t = text();
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

std::optional<std::string_view> Node::attribute(std::string_view name) const {
    if (!valid()) return std::nullopt;
    for (pugi::xml_attribute a = Access::node(*this).first_attribute(); a; a = a.next_attribute())
        if (std::string_view(a.name()) == name) return std::string_view(a.value());
    return std::nullopt;
}

std::optional<QString> Node::qattribute(std::string_view name) const {
    auto a = attribute(name);
    if (!a) return std::nullopt;
    return QString::fromUtf8(a->data(), static_cast<qsizetype>(a->size()));
}

// The root element's parent is the document node, which is valid but has an empty name; the parent
// of that is invalid.
Node Node::parent() const {
    return valid() ? Access::make(*this, Access::node(*this).parent()) : Node();
}

Node Node::child(std::string_view name) const {
    if (!valid()) return {};
    for (pugi::xml_node c = Access::node(*this).first_child(); c; c = c.next_sibling())
        if (named(c, name)) return Access::make(*this, c);
    return {};
}

std::vector<Node> Node::children(std::string_view name) const {
    std::vector<Node> out;
    if (!valid()) return out;
    for (pugi::xml_node c = Access::node(*this).first_child(); c; c = c.next_sibling())
        if (named(c, name)) out.push_back(Access::make(*this, c));
    return out;
}

std::vector<Node> Node::select(std::string_view path) const {
    std::vector<Node> level;
    if (!valid()) return level;
    // An empty path leaves this node itself as the result.
    level.push_back(*this);
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b/" selects the same as "a/b".
        if (step.empty()) continue;
        std::vector<Node> next;
        for (const Node& n : level)
            for (pugi::xml_node c = Access::node(n).first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element && std::string_view(c.name()) == step)
                    next.push_back(Access::make(*this, c));
        level = std::move(next);
        if (level.empty()) break;
    }
    return level;
}

Node Node::selectFirst(std::string_view path) const {
    auto all = select(path);
    return all.empty() ? Node() : all.front();
}

std::vector<Node> Node::findAll(std::string_view qualifiedName) const {
    std::vector<Node> out;
    if (!valid()) return out;
    std::vector<pugi::xml_node> found;
    collect(Access::node(*this), qualifiedName, found, false);
    out.reserve(found.size());
    for (auto n : found)
        out.push_back(Access::make(*this, n));
    return out;
}

Node Node::findFirst(std::string_view qualifiedName) const {
    if (!valid()) return {};
    std::vector<pugi::xml_node> found;
    collect(Access::node(*this), qualifiedName, found, true);
    return found.empty() ? Node() : Access::make(*this, found.front());
}

// load_buffer works on its own copy, so `text` need not outlive the call; the QString overload
// relies on this by passing a temporary.
Parsed parse(std::string_view text) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result result =
        doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // ok() goes by the error being empty, so every failure has to return some text.
    if (!result)
        return {Node(), std::string(result.description()) + " at offset " + std::to_string(result.offset)};
    if (!doc->document_element()) return {Node(), "no root element"};
    return {Access::document(std::move(doc)), {}};
}

namespace {
// The markup characters always become entities; the quotes only where they could end an attribute.
std::string escaped(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so an entity just written is not escaped again, though one already
    // in the input is: "&lt;" becomes "&amp;lt;". Bytes of multi-byte UTF-8 characters never equal
    // these ASCII characters and pass through whole.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += quotes ? "&quot;" : "\"";
            break;
        case '\'':
            out += quotes ? "&apos;" : "'";
            break;
        default:
            out += c;
        }
    }
    return out;
}
} // namespace

std::string escape(std::string_view text) {
    return escaped(text, true);
}

QString escape(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(escape(std::string_view(utf8.constData(), utf8.size())));
}

std::string escapeText(std::string_view text) {
    return escaped(text, false);
}

QString escapeText(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return QString::fromStdString(escapeText(std::string_view(utf8.constData(), utf8.size())));
}

} // namespace hn::xml
