#include "racecard/BettingPanels.h"

#include "racecard/ChartGeometry.h"

#include "data/Feed.h"
#include "data/HexColor.h"

#include <cmath>

namespace hn {
namespace {

QString textOf(const json::Value& v) {
    if (auto s = v.qstring()) return *s;
    if (auto n = v.number()) return QString::number(*n);
    if (auto b = v.boolean()) return *b ? QStringLiteral("True") : QStringLiteral("False");
    return {};
}

QColor sixDigitColour(const QString& hex) {
    return HexToColor(Text(hex.left(6)));
}

// A runner colour too dark to read on the panel's dark ground, by its perceived brightness.
bool darkOnPanel(const QColor& c) {
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF() < 0.22;
}

json::Value section(const json::Value& doc, std::string_view key) {
    const json::Value v = doc[key];
    return v.isArray() && !v.empty() ? v : json::Value();
}

} // namespace

BettingPanels::BettingPanels(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

BettingPanels::~BettingPanels() {
    if (m_pager) m_clock.cancel(m_pager);
}

void BettingPanels::ReadFile(const json::Value& runnerList) {
    if (!runnerList.isObject()) return;
    m_sections = runnerList;
    const json::Value timings = runnerList["timings"];
    if (timings.isArray())
        for (const auto& t : timings.items()) {
            if (!t.isObject() || t["panel"].isAbsent() || t["displayTime"].isAbsent()) continue;
            bool ok = false;
            const double seconds = textOf(t["displayTime"]).toDouble(&ok);
            if (ok && textOf(t["panel"]) == QLatin1String("runners_pie_chart")) m_displayTime = seconds;
        }
}

bool BettingPanels::InitiateBettingPanel(const QString& requestPanel) {
    const json::Value& doc = m_sections;
    const std::string_view key = requestPanel == QLatin1String("PieChart")        ? "runners_pie_chart"
                                 : requestPanel == QLatin1String("TradingReport") ? "runners_trading_report"
                                 : requestPanel == QLatin1String("KeyStats")      ? "key_stats"
                                                                                  : "market_mover_alert";
    const json::Value list = section(doc, key);
    if (list.isAbsent()) return false;
    if (key == "runners_pie_chart") {
        m_pieEntries.clear();
        for (const auto& e : list.items()) {
            QVariantMap m;
            m["name"] = textOf(e["horse_name"]);
            m["colour"] = sixDigitColour(textOf(e["tip_colour"]));
            m["tips"] = e["no_of_tips"].isAbsent() ? QStringLiteral("0") : textOf(e["no_of_tips"]);
            m["topTip"] = e["top_tip"].qstring() == QStringLiteral("true");
            m["blank"] = false;
            m["dark"] = darkOnPanel(m["colour"].value<QColor>());
            m_pieEntries.push_back(m);
        }
        buildPieChart();
    } else if (key == "runners_trading_report") {
        std::vector<GraphRunner> runners;
        std::vector<QVariantMap> rows;
        int top = -1;
        for (const auto& e : list.items()) {
            GraphRunner r;
            r.name = textOf(e["horse_name"]);
            r.colour = sixDigitColour(textOf(e["trading_colour"]));
            for (int n = 6; n >= 0; --n) {
                const json::Value p = e[std::string("probability_") + char('0' + n)];
                r.values[std::size_t(6 - n)] = p.isAbsent() ? std::nullopt : WholePercent(textOf(p));
            }
            if (r.values[6]) top = std::max(top, *r.values[6]);
            runners.push_back(r);
        }
        const GraphScale scale = GraphScaleFor(runners);
        std::vector<QVariantMap> lines;
        for (const auto& r : runners) {
            // The list holds six runner items; the graph draws every runner.
            if (rows.size() < std::size_t(kPageSize)) {
                QVariantMap row{{"name", r.name}, {"colour", r.colour}, {"dark", darkOnPanel(r.colour)}};
                row["percent"] =
                    r.values[6] ? QString::number(*r.values[6]) + QStringLiteral("%") : QString();
                row["leader"] = r.values[6] && *r.values[6] == top;
                rows.push_back(row);
            }
            QVariantList points;
            for (std::size_t i = 0; i < 7; ++i)
                points << QPointF(i / 6.0, r.values[i] ? scale.fraction(*r.values[i]) : 0.0);
            lines.push_back(
                {{"name", QStringLiteral("GraphLine-") + r.name}, {"colour", r.colour}, {"points", points}});
        }
        m_trading.reset(rows);
        m_graph.reset(lines);
        m_grid.clear();
        for (int g : scale.gridLines)
            m_grid << scale.fraction(g);
        m_top = scale.maxValue;
        m_bottom = scale.minValue;
    } else if (key == "key_stats") {
        // A missing field reads empty: another race's heading or text must not stand here.
        const json::Value first = list.at(0);
        m_heading = textOf(first["heading"]);
        m_text = textOf(first["text"]);
    } else {
        const json::Value first = list.at(0);
        m_movers.clear();
        if (!first["horse_name"].isAbsent() && !first["longest_price"].isAbsent() &&
            !first["current_price"].isAbsent())
            m_movers = QStringLiteral("<b>") + textOf(first["horse_name"]).toHtmlEscaped() +
                       QStringLiteral("</b> backed from <b>") +
                       textOf(first["longest_price"]).toHtmlEscaped() + QStringLiteral("</b> to <b>") +
                       textOf(first["current_price"]).toHtmlEscaped() + QStringLiteral("</b> today");
    }
    m_panel = requestPanel;
    emit changed();
    return true;
}

void BettingPanels::buildPieChart() {
    std::vector<PieEntry> entries;
    for (const auto& e : m_pieEntries)
        entries.push_back({e["tips"].toString().toInt(), e["colour"].value<QColor>()});
    std::vector<QVariantMap> rows;
    for (const auto& w : PieWedges(entries))
        rows.push_back({{"turn", w.rotation}, {"fill", w.fill}, {"colour", w.colour}});
    m_wedges.reset(rows);
    m_pageCount = int(std::ceil(m_pieEntries.size() / double(kPageSize)));
    showPage(0);
    if (m_pager) m_clock.cancel(m_pager);
    m_pager = 0;
    if (m_pageCount > 1)
        m_pager = m_clock.every(m_displayTime, [this] { showPage((m_page + 1) % m_pageCount); });
}

void BettingPanels::showPage(int page) {
    m_page = page;
    std::vector<QVariantMap> entries;
    for (int k = 0; k < kPageSize; ++k) {
        const std::size_t i = std::size_t(page * kPageSize + k);
        if (i < m_pieEntries.size()) {
            entries.push_back(m_pieEntries[i]);
        } else {
            entries.push_back({{"name", QString()},
                               {"colour", QColor(Qt::black)},
                               {"tips", QString()},
                               {"topTip", false},
                               {"blank", true},
                               {"dark", false}});
        }
    }
    m_legend.reset(entries);
    emit changed();
}

void BettingPanels::DismissBettingPanels() {
    if (m_pager) m_clock.cancel(m_pager);
    m_pager = 0;
    if (m_panel.isEmpty()) return;
    m_panel.clear();
    emit changed();
}

} // namespace hn
