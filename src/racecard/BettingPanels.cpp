#include "racecard/BettingPanels.h"

#include "racecard/ChartGeometry.h"

#include "data/Feed.h"
#include "data/HexColor.h"

#include <algorithm>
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

json::Value section(const json::Value& doc, std::string_view key) {
    const json::Value v = doc[key];
    return v.isArray() && !v.empty() ? v : json::Value();
}

std::string_view sectionKey(const QString& panel) {
    return panel == QLatin1String("PieChart")        ? "runners_pie_chart"
           : panel == QLatin1String("TradingReport") ? "runners_trading_report"
           : panel == QLatin1String("KeyStats")      ? "key_stats"
                                                     : "market_mover_alert";
}

} // namespace

BettingPanels::BettingPanels(Clock& clock, Activity& activity, QObject* parent)
    : QObject(parent), m_clock(clock), m_activity(activity) {
    m_notify.start();
}

BettingPanels::~BettingPanels() {
    if (m_display) m_clock.cancel(m_display);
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
    if (section(m_sections, sectionKey(requestPanel)).isAbsent()) {
        // Nothing of this race's stands over the no-data picture.
        DismissBettingPanels();
        return false;
    }
    m_request = requestPanel;
    // A request made while the panel leaves waits for it to be gone; any other starts anew.
    if (m_slidingOut) return true;
    m_tasks.stop(m_road);
    m_road = m_tasks.start(QStringLiteral("betting panel"), road());
    return true;
}

Task<void> BettingPanels::road() {
    co_await m_clock.nextFrame();
    if (m_standing) {
        // The panel in place leaves slowly; its legend goes on paging until it is out of sight. The
        // wait is long, so the app counts as busy until the new panel is built.
        m_waiting = m_activity.begin(QStringLiteral("betting panel slide-out"));
        m_slidingOut = true;
        slide(false, kSlideOut);
        co_await m_clock.wait(kSlideOut);
        m_slidingOut = m_standing = false;
        stopPaging();
        co_await m_clock.nextFrame();
    } else if (m_inPlace) {
        // Still coming in: the new one starts from out of sight.
        slide(false, 0);
        co_await m_clock.nextFrame();
    }
    build(std::exchange(m_request, QString()));
    m_waiting.release();
    if (m_panel.isEmpty()) co_return;
    slide(true, kSlideIn);
    co_await m_clock.wait(kSlideIn);
    m_standing = true;
    if (m_panel == QLatin1String("PieChart") || m_panel == QLatin1String("TradingReport")) openLines();
}

void BettingPanels::slide(bool in, double seconds) {
    const int ms = int(seconds * 1000 + 0.5);
    if (ms != m_slideMs) {
        m_slideMs = ms;
        emit slideMsChanged();
    }
    m_inPlace = in;
    m_notify.announce();
}

void BettingPanels::build(const QString& panel) {
    const json::Value list = section(m_sections, sectionKey(panel));
    m_lines.clear();
    if (list.isAbsent()) {
        m_panel.clear();
        m_notify.announce();
        return;
    }
    if (panel == QLatin1String("PieChart")) {
        m_pieEntries.clear();
        for (const auto& e : list.items()) {
            QVariantMap m;
            m["name"] = textOf(e["horse_name"]);
            m["colour"] = sixDigitColour(textOf(e["tip_colour"]));
            m["tips"] = e["no_of_tips"].isAbsent() ? QStringLiteral("0") : textOf(e["no_of_tips"]);
            m["topTip"] = e["top_tip"].qstring() == QStringLiteral("true");
            m["blank"] = false;
            m["open"] = false;
            m_pieEntries.push_back(m);
        }
        buildPieChart();
    } else if (panel == QLatin1String("TradingReport")) {
        buildTradingReport();
    } else if (panel == QLatin1String("KeyStats")) {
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
    m_panel = panel;
    m_notify.announce();
}

void BettingPanels::buildPieChart() {
    std::vector<PieEntry> entries;
    for (const auto& e : m_pieEntries)
        entries.push_back({e["tips"].toString().toInt(), e["colour"].value<QColor>()});
    // Each wedge also carries the colour of the wedge before it round the disc (none where it stands
    // alone), so that the view can part two alike wedges where they meet.
    const std::vector<Wedge> wedges = PieWedges(entries);
    std::vector<QVariantMap> rows;
    QColor before;
    for (const auto& w : wedges)
        if (w.fill > 0) before = w.colour;
    int shown = 0;
    for (const auto& w : wedges)
        shown += w.fill > 0;
    for (const auto& w : wedges) {
        rows.push_back({{"turn", w.rotation},
                        {"fill", w.fill},
                        {"colour", w.colour},
                        {"before", shown > 1 ? before : QColor(Qt::transparent)}});
        if (w.fill > 0) before = w.colour;
    }
    m_wedges.reset(rows);
    m_pageCount = int(std::ceil(m_pieEntries.size() / double(kPageSize)));
    m_lit = m_nextPage = 0;
    // Six lines, closed, showing the first page.
    m_legend.reset(std::vector<QVariantMap>(kPageSize));
    m_lines.assign(kPageSize, Line{});
    for (int k = 0; k < kPageSize; ++k)
        fillLegend(k, k < int(m_pieEntries.size()) ? k : -1);
}

void BettingPanels::fillLegend(int k, int entry) {
    Line& line = m_lines[std::size_t(k)];
    line.entry = entry < int(m_pieEntries.size()) ? entry : -1;
    // A blank slot counts as open at once.
    line.open = line.entry < 0;
    if (line.entry >= 0) {
        m_legend.replace(k, m_pieEntries[std::size_t(line.entry)]);
    } else {
        m_legend.replace(k, {{"name", QString()},
                             {"colour", QColor(Qt::black)},
                             {"tips", QString()},
                             {"topTip", false},
                             {"blank", true},
                             {"open", false}});
    }
}

void BettingPanels::buildTradingReport() {
    const json::Value list = section(m_sections, "runners_trading_report");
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
            QVariantMap row{{"name", r.name}, {"colour", r.colour}};
            row["percent"] = r.values[6] ? QString::number(*r.values[6]) + QStringLiteral("%") : QString();
            row["leader"] = r.values[6] && *r.values[6] == top;
            row["open"] = false;
            rows.push_back(row);
            m_lines.push_back({int(rows.size()) - 1, false, false});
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
        m_grid << QVariantMap{{"at", scale.fraction(g)}, {"label", QString::number(g)}};
    m_top = scale.maxValue;
    m_bottom = scale.minValue;
}

RowsModel* BettingPanels::lines() {
    return m_panel == QLatin1String("PieChart") ? &m_legend : &m_trading;
}

void BettingPanels::setOpen(int k, bool open) {
    RowsModel* rows = lines();
    QVariantMap row = rows->at(k);
    row["open"] = open;
    rows->replace(k, std::move(row));
}

// The lines open one after another, 0.1 s apart.
void BettingPanels::openLines() {
    for (int k = 0; k < int(m_lines.size()); ++k)
        m_lineTasks.start(QStringLiteral("betting line"), openLine(k, k * kStagger));
}

Task<void> BettingPanels::openLine(int k, double delay) {
    // A blank slot shows nothing and counts as open already.
    if (m_lines[std::size_t(k)].open) {
        setOpen(k, true);
        co_return;
    }
    co_await m_clock.wait(delay);
    setOpen(k, true);
    co_await m_clock.wait(kItemDone);
    m_lines[std::size_t(k)].open = true;
    lineDone();
}

void BettingPanels::lineDone() {
    for (const Line& line : m_lines)
        if (!line.open) return;
    if (m_panel == QLatin1String("PieChart")) pageOpened(); // the trading report's lines stay open
}

// All six lines of a page are open: it stays up for the display time, counted from now.
void BettingPanels::pageOpened() {
    const int last = int(m_pieEntries.size()) - 1;
    const bool showsLast =
        std::any_of(m_lines.begin(), m_lines.end(), [last](const Line& l) { return l.entry == last; });
    if (showsLast) {
        // The next page is the first again.
        m_nextPage = 0;
        for (Line& line : m_lines)
            line.backToFirst = true;
    } else {
        ++m_nextPage;
    }
    if (m_display) m_clock.cancel(m_display);
    // A repeating call, stopped at its first: a page standing still is not a wait of the app's,
    // so tools that wait for the app to settle do not wait out its display time.
    m_display = m_clock.every(std::max(m_displayTime, Clock::kFixedStep), [this] {
        m_clock.cancel(std::exchange(m_display, 0));
        turnPage();
    });
}

// The lines close one after another, 0.1 s apart, each reopening with its entry of the next page as
// soon as it has closed.
void BettingPanels::turnPage() {
    for (Line& line : m_lines)
        line.open = false;
    for (int k = 0; k < int(m_lines.size()); ++k)
        m_lineTasks.start(QStringLiteral("betting line"), turnLine(k, k * kStagger));
}

Task<void> BettingPanels::turnLine(int k, double delay) {
    co_await m_clock.wait(delay);
    setOpen(k, false);
    co_await m_clock.wait(kItemDone);
    Line& line = m_lines[std::size_t(k)];
    int next = line.entry + kPageSize;
    if (line.backToFirst) {
        line.backToFirst = false;
        next = k;
    }
    fillLegend(k, next);
    if (m_lit != m_nextPage) {
        m_lit = m_nextPage; // the dot of the page now opening
        m_notify.announce();
    }
    setOpen(k, true);
    if (!m_lines[std::size_t(k)].open) {
        co_await m_clock.wait(kItemDone);
        m_lines[std::size_t(k)].open = true;
    }
    lineDone();
}

// The panel is out of sight: its lines close where they are and its legend stops paging.
void BettingPanels::stopPaging() {
    m_lineTasks.stopAll();
    if (m_display) m_clock.cancel(std::exchange(m_display, 0));
    for (int k = 0; k < int(m_lines.size()); ++k)
        setOpen(k, false);
    m_lines.clear();
}

void BettingPanels::DismissBettingPanels() {
    m_tasks.stopAll();
    stopPaging();
    m_request.clear();
    m_standing = m_slidingOut = false;
    m_waiting.release();
    if (m_panel.isEmpty() && !m_inPlace) return;
    m_panel.clear();
    slide(false, 0);
}

} // namespace hn
