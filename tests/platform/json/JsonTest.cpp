#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace hn::json;

TEST(JsonValue, TellsAbsentNullAndEmptyApart) {
    Parsed p = parse(R"({"a": null, "b": "", "c": [], "d": {}})");
    ASSERT_TRUE(p.ok()) << p.error;
    const Value& v = p.value;
    EXPECT_TRUE(v["missing"].isAbsent());
    EXPECT_FALSE(v["a"].isAbsent());
    EXPECT_TRUE(v["a"].isNull());
    EXPECT_TRUE(v["a"].isAbsentOrNull());
    EXPECT_FALSE(v["a"].string().has_value());
    ASSERT_TRUE(v["b"].string().has_value());
    EXPECT_EQ(*v["b"].string(), "");
    EXPECT_TRUE(v["c"].isArray());
    EXPECT_TRUE(v["c"].empty());
    EXPECT_TRUE(v["d"].isObject());
    // Looking further into an absent or non-container value stays absent, never throws.
    EXPECT_TRUE(v["missing"]["x"].at(3).isAbsent());
    EXPECT_TRUE(v["b"]["x"].isAbsent());
}

TEST(JsonValue, KeepsKeyOrderAndIterates) {
    Parsed p = parse(R"({"z": "1", "a": "2", "m": ["x", 3, true]})");
    ASSERT_TRUE(p.ok());
    std::vector<std::string> keys;
    for (const Member& m : p.value.members())
        keys.emplace_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(p.value.dump(), R"({"z":"1","a":"2","m":["x",3,true]})");

    Value list = p.value["m"];
    int n = 0;
    for (const Value& item : list.items()) {
        EXPECT_TRUE(item.sameNode(list.at(n)));
        ++n;
    }
    EXPECT_EQ(n, 3);
    EXPECT_EQ(list.at(1).integer(), 3);
    EXPECT_FALSE(list.at(0).number().has_value()); // a text is not a number
    EXPECT_FALSE(list.at(1).string().has_value()); // nor a number a text
    EXPECT_EQ(list.at(2).boolean(), true);
    EXPECT_TRUE(list.at(3).isAbsent());
    EXPECT_EQ(p.value.keyAt(1), "a");
    EXPECT_EQ(*p.value.at(1).string(), "2");
}

TEST(JsonValue, HandleOutlivesItsParse) {
    Value row;
    {
        Parsed p = parse(R"({"rows": [{"title": "Old"}]})");
        row = p.value["rows"].at(0);
    }
    EXPECT_EQ(*row["title"].qstring(), QString("Old"));
}

// A text too long for the room the reader keeps, then a short one, then the long one again, as
// bytes and as UTF-16: each reads whole.
TEST(JsonParse, ReadsLongAndShortTextsInTurn) {
    std::string longText = "[";
    for (int i = 0; i < 40000; ++i)
        longText += std::to_string(i) + ",";
    longText.back() = ']';
    ASSERT_GT(longText.size(), 200000u);
    for (int round = 0; round < 2; ++round) {
        const Parsed bytes = parse(std::string_view(longText));
        const Parsed utf16 = parse(QString::fromStdString(longText));
        const Parsed shortOne = parse(QStringLiteral(R"({"a": [1, 2]})"));
        for (const Parsed* p : {&bytes, &utf16}) {
            ASSERT_TRUE(p->ok());
            EXPECT_EQ(p->value.size(), 40000u);
            EXPECT_EQ(p->value.at(39999).integer(), 39999);
        }
        ASSERT_TRUE(shortOne.ok());
        EXPECT_EQ(shortOne.value["a"].at(1).integer(), 2);
    }
}

TEST(JsonParse, ReportsErrorsWithoutThrowing) {
    for (const char* bad : {"", "{", "{\"a\": }", "[1,]", "nul", "{\"a\":\"\xff\"}"}) {
        Parsed p = parse(std::string_view(bad));
        EXPECT_FALSE(p.ok()) << bad;
        EXPECT_FALSE(p.error.empty()) << bad;
        EXPECT_TRUE(p.value.isAbsent()) << bad;
    }
    EXPECT_TRUE(parse(std::string_view("[]")).ok());
    EXPECT_TRUE(parse(QString::fromUtf8("{\"t\":\"£\"}")).ok());
}

// What the reader refuses and what it takes, at the edges where readers differ.
TEST(JsonParse, AcceptsExactlyValidJson) {
    const std::string deepest = std::string(1024, '[') + std::string(1024, ']');
    const std::string tooDeep = std::string(1025, '[') + std::string(1025, ']');
    const std::string unclosed(100000, '[');
    struct Case {
        std::string_view text;
        bool ok;
    };
    const Case cases[] = {
        {std::string_view("123\0", 4), false}, // a NUL after a number
        {std::string_view("[1]\0", 4), false},
        {std::string_view("{\"a\":\"x\0\"}", 10), false}, // a raw control character in a text
        {"[\"a\tb\"]", false},
        {"", false},
        {"  \n", false},
        {"{} x", false},
        {"[1,]", false},
        {"[01]", false},
        {"[NaN]", false},
        {"[.5]", false},
        {"{'a':1}", false},
        {"2", true},
        {"\"x\"", true},
        {" null ", true},
        {"[-0]", true},
        {deepest, true},
        {tooDeep, false},
        {unclosed, false},
        {"[1e400]", false},                          // beyond a double
        {"[123123123123123123123123123123]", false}, // a whole number beyond 64 bits
        {"[-9223372036854775808, 18446744073709551615]", true},
        {"[1e-400]", true},             // underflows to zero
        {"[\"\xff\"]", false},          // not UTF-8
        {"[\"\xc0\xaf\"]", false},      // an overlong form
        {"[\"\xed\xa0\x80\"]", false},  // a surrogate written as UTF-8
        {"[\"\\uD800\"]", false},       // a lone high surrogate
        {"[\"\\uDC00\"]", false},       // a lone low surrogate
        {"[\"\\uD834\\uDD1E\"]", true}, // a pair
        {"\xEF\xBB\xBF{}", true},       // a byte order mark before the text
        {"\xEF\xBB\xBF", false},
    };
    for (const Case& c : cases) {
        const std::string shown(c.text.substr(0, 40));
        const Parsed p = parse(c.text);
        EXPECT_EQ(p.ok(), c.ok) << shown << ": " << p.error;
        EXPECT_EQ(p.value.isAbsent(), !c.ok) << shown;
        // Text that arrives as UTF-16 reads the same, where UTF-16 can carry it.
        const bool ascii = std::all_of(c.text.begin(), c.text.end(), [](char b) { return b > 0; });
        if (c.ok || ascii) {
            const Parsed q = parse(QString::fromUtf8(c.text.data(), qsizetype(c.text.size())));
            EXPECT_EQ(q.ok(), c.ok) << shown;
            EXPECT_EQ(q.value.dump(), p.value.dump()) << shown;
        }
    }
    EXPECT_EQ(*parse(R"(["\uD834\uDD1E"])").value.at(0).string(), "\xF0\x9D\x84\x9E");
    EXPECT_EQ(parse(deepest).value.dump(), deepest);
}

TEST(JsonValue, ReadsNumbersAtTheirLimits) {
    Parsed p = parse("[-9223372036854775808, 18446744073709551615, 5, 5.0, 1e2, 2.5, -0, 1e-400]");
    ASSERT_TRUE(p.ok()) << p.error;
    const Value v = p.value;
    EXPECT_EQ(v.at(0).integer(), std::numeric_limits<long long>::min());
    EXPECT_FALSE(v.at(1).integer().has_value()); // beyond a long long
    EXPECT_DOUBLE_EQ(*v.at(1).number(), 18446744073709551615.0);
    EXPECT_EQ(v.at(3).integer(), 5);
    EXPECT_TRUE(v.at(2).isWholeNumber());
    EXPECT_TRUE(v.at(1).isWholeNumber());
    EXPECT_FALSE(v.at(3).isWholeNumber());
    EXPECT_FALSE(v.at(4).isWholeNumber());
    EXPECT_FALSE(v.at(5).integer().has_value());
    EXPECT_EQ(v.at(6).integer(), 0);
    EXPECT_EQ(v.at(7).number(), 0.0);
    // Numbers are written back as a reader of the feeds expects them: whole numbers bare, others
    // with a decimal or an exponent.
    EXPECT_EQ(v.dump(), "[-9223372036854775808,18446744073709551615,5,5.0,100.0,2.5,0,0.0]");
    EXPECT_EQ(parse("[0.001, 1e-5, 1.5e20, 123456789012345.6, 0.1, -2.75e-300]").value.dump(),
              "[0.001,1e-05,1.5e+20,123456789012345.6,0.1,-2.75e-300]");
}

// A key written twice: a look-up finds the last value, and the members list every one as
// written, so that a reader that must refuse duplicates can see them.
TEST(JsonValue, KeepsDuplicateKeysInOrder) {
    Parsed p = parse(R"({"a": "1", "b": "2", "a": "3"})");
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(*p.value["a"].string(), "3");
    std::vector<std::string> seen;
    for (const auto& [key, value] : p.value.members())
        seen.push_back(std::string(key) + "=" + std::string(*value.string()));
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2", "a=3"}));
    EXPECT_EQ(p.value.size(), 3u);
    EXPECT_EQ(p.value.keyAt(2), "a");
    EXPECT_EQ(p.value.dump(), R"({"a":"1","b":"2","a":"3"})");
}

TEST(JsonWriter, WritesInCallOrderAndEscapes) {
    Parsed source = parse(R"({"k": [1, "two"]})");
    Writer w;
    w.beginObject()
        .key("zeta")
        .value("q\"uote\n")
        .key("alpha")
        .value(2)
        .key("list")
        .beginArray()
        .value(true)
        .null()
        .value(1.5)
        .endArray()
        .key("copied")
        .value(source.value["k"])
        .key("empty")
        .beginObject()
        .endObject()
        .endObject();
    EXPECT_EQ(w.text(),
              R"({"zeta":"q\"uote\n","alpha":2,"list":[true,null,1.5],"copied":[1,"two"],"empty":{}})");
    Writer open;
    open.beginObject();
    EXPECT_EQ(open.text(), "");
}

TEST(JsonWriter, WritesValidJsonForAnyInput) {
    Writer w;
    w.beginArray()
        .value(std::string_view("\x01\x1f/\x7f"))
        .value(std::string_view("a\xff"
                                "b\xe2\x82"))
        .value(QString::fromUtf8("£"))
        .value(std::numeric_limits<double>::quiet_NaN())
        .value(-0.0)
        .endArray();
    EXPECT_EQ(w.text(), "[\"\\u0001\\u001f/\x7f\",\"a\xEF\xBF\xBD"
                        "b\xEF\xBF\xBD\xEF\xBF\xBD\",\"£\",null,-0.0]");
    EXPECT_TRUE(parse(w.text()).ok());
}

TEST(OrderedMap, KeepsFirstInsertionOrder) {
    hn::OrderedMap<QString, int> m;
    EXPECT_TRUE(m.insert("b", 1));
    EXPECT_TRUE(m.insert("a", 2));
    EXPECT_FALSE(m.insert("b", 9));
    m.set("a", 3);
    m.set("c", 4);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m.at(0), (std::pair<QString, int>("b", 1)));
    EXPECT_EQ(m.at(1), (std::pair<QString, int>("a", 3)));
    EXPECT_EQ(m.at(2).first, "c");
    EXPECT_EQ(m.value("zz", -1), -1);
    EXPECT_EQ(m.find("zz"), nullptr);
}

// A reader that must refuse a name given twice learns the first one, at any depth, in document order.
TEST(Json, FirstDuplicateKeyNamesTheFirstNameGivenTwice) {
    const struct {
        const char* text;
        std::optional<std::string> duplicate;
    } cases[] = {
        {R"({"a": 1, "b": 2})", std::nullopt},
        {R"({"a": 1, "b": 2, "a": 3})", "a"},
        {R"({"a": {"x": 1, "x": 2}, "b": 1, "b": 2})", "x"},
        {R"({"a": [{"k": 1}, {"k": 2}], "b": [{"k": 1, "k": 1}]})", "k"},
        {R"({"a": {"x": 1}, "x": 2})", std::nullopt},
        {R"({"a": 1, "a": )", std::nullopt},
        {R"([1, 2])", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hn::json::firstDuplicateKey(std::string_view(c.text)), c.duplicate) << c.text;
}
