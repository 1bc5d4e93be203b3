#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"

#include <gtest/gtest.h>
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
