/*
 * Parses small documents and queries them in two ways: select follows a path of child names one
 * level at a time, while findFirst and findAll search at any depth. Failure is carried in the
 * results, as a Parsed that is not ok or a node that tests false, so look-ups can be chained
 * without a check at each step.
 */
#include "platform/xml/Xml.h"

#include <gtest/gtest.h>

using namespace hn::xml;

namespace {

// The markets are split over two events, so a path that followed just the first event would miss
// m3.
const char* const kPrices = R"(<?xml version="1.0"?>
<oxip version="7.1">
  <response request="getEvent">
    <event id="e1">
      <market id="m1" name="Win"><outcome id="o1" odds="5/2"/></market>
      <market id="m2" name="Place"/>
    </event>
    <event id="e2"><market id="m3"/></event>
  </response>
</oxip>)";

// Two elements share the local name balance, one with a prefix and one without, to show that a
// search tells them apart.
const char* const kBalance = R"(<ns1:envelope xmlns:ns1="a" xmlns:ns2="b">
  <ns1:body><ns2:wallet><ns2:balance currency="GBP">12.50</ns2:balance></ns2:wallet>
  <balance>not this one</balance></ns1:body></ns1:envelope>)";

} // namespace

TEST(XmlSelect, FollowsChildPathOverEveryBranch) {
    Parsed p = parse(std::string_view(kPrices));
    ASSERT_TRUE(p.ok()) << p.error;
    auto markets = p.document.select("oxip/response/event/market");
    ASSERT_EQ(markets.size(), 3u);
    EXPECT_EQ(markets[0].attribute("id"), "m1");
    EXPECT_EQ(markets[2].attribute("id"), "m3");
    EXPECT_EQ(markets[0].attribute("missing"), std::nullopt);
    EXPECT_EQ(markets[1].attribute("name"), "Place");
    EXPECT_EQ(p.root().name(), "oxip");
    // A path from the root starts at its children, while one from the document names the root
    // element first.
    EXPECT_EQ(p.root().selectFirst("response/event/market/outcome").attribute("odds"), "5/2");
    EXPECT_TRUE(p.document.select("oxip/response/nothing/market").empty());
    EXPECT_EQ(markets[0].parent().attribute("id"), "e1");
    EXPECT_EQ(p.root().child("response").children("event").size(), 2u);
}

TEST(XmlFind, MatchesLiteralQualifiedNameAtAnyDepth) {
    Parsed p = parse(std::string_view(kBalance));
    ASSERT_TRUE(p.ok()) << p.error;
    Node balance = p.document.findFirst("ns2:balance");
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance.text(), "12.50");
    EXPECT_EQ(balance.qattribute("currency"), QString("GBP"));
    auto plain = p.document.findAll("balance");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].qtext(), "not this one");
    EXPECT_FALSE(p.document.findFirst("ns3:balance"));
    // An empty node finds another empty node, whose text is empty.
    EXPECT_EQ(Node().findFirst("x").text(), "");
}

TEST(XmlParse, ReportsErrors) {
    for (const char* bad : {"", "<a>", "<a></b>", "just text"}) {
        Parsed p = parse(std::string_view(bad));
        EXPECT_FALSE(p.ok()) << bad;
        EXPECT_FALSE(p.root()) << bad;
    }
}

TEST(XmlEscape, EscapesMarkupCharactersAndRoundTrips) {
    EXPECT_EQ(escape(std::string_view(R"(a&b<c>"d"'e' £)")), "a&amp;b&lt;c&gt;&quot;d&quot;&apos;e&apos; £");
    QString name = QString::fromUtf8("O'Brien & <Sons> \"£\"");
    // The same name serves as attribute and as text. The attribute stands in double quotes, so an
    // unescaped quote in the name would end it early.
    Parsed p = parse("<x a=\"" + escape(name) + "\">" + escape(name) + "</x>");
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.root().qtext(), name);
    EXPECT_EQ(p.root().qattribute("a"), name);
}

TEST(XmlFind, ReachesAnyDepth) {
    // A hostile reply nests far deeper than the stack would allow a walk by recursion.
    const int depth = 100000;
    // One b sits inside the innermost a and the other follows after every a has closed, so findAll
    // must go all the way down, come back up and still keep document order.
    std::string text = "<r>";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    text += "<b>deep</b>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    text += "<b>after</b></r>";
    Parsed p = parse(std::string_view(text));
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.document.findFirst("b").text(), "deep");
    const auto all = p.document.findAll("b");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].text(), "after");
    // Each level of the nesting is itself a match, and none may be lost.
    EXPECT_EQ(p.document.findAll("a").size(), size_t(depth));
}
