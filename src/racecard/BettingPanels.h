#pragma once
// The betting panels of the card's media strip: the tips pie chart with its paging legend, the
// trading report with its line graph, the key stats and the market movers line. Read from the
// runner list's betting sections; a panel without data shows the configured picture instead.
// A panel slides in from the left, its runner lines open one by one, and the legend pages by
// closing and reopening its lines; the view animates what this decides, over the same lengths.
#include "ui/RowsModel.h"

#include "core/PropertyNotifier.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "platform/json/Json.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace hn {

// Frames a panel takes to cross its 2000 units from out of sight at 60 frames a second, when each
// frame's step is the time since the slide began times `rate`: the panel gains speed as it goes.
constexpr int slideFrames(int rate) {
    int n = 0;
    while (rate * n * (n + 1) < 2000 * 2 * 60)
        ++n;
    return n;
}

class BettingPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the race card")
    // "PieChart", "TradingReport", "KeyStats", "MarketMovers", or "" while none is shown.
    Q_PROPERTY(QString panel READ panel NOTIFY panelChanged)
    // Where the panel is headed: in place, or out of sight to the left. The view slides there in
    // slideMs, gaining speed as it goes; 0 puts it there at once. The length is told first, so the
    // view's animation has it when the place changes.
    Q_PROPERTY(bool inPlace READ inPlace NOTIFY inPlaceChanged)
    Q_PROPERTY(int slideMs READ slideMs NOTIFY slideMsChanged)
    // How long a runner line takes to open or close by its height (rows' "open").
    Q_PROPERTY(int itemMs READ itemMs CONSTANT)
    Q_PROPERTY(RowsModel* wedges READ wedges CONSTANT)
    Q_PROPERTY(RowsModel* legend READ legend CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    // The lit page dot: the legend page now showing or opening.
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(RowsModel* trading READ trading CONSTANT)
    Q_PROPERTY(RowsModel* graphLines READ graphLines CONSTANT)
    // The scale's grid lines, each as "at" (its height, 0 to 1) and "label" (its whole percent).
    Q_PROPERTY(QVariantList gridLines READ gridLines NOTIFY gridLinesChanged)
    Q_PROPERTY(int legendTop READ legendTop NOTIFY legendTopChanged)
    Q_PROPERTY(int legendBottom READ legendBottom NOTIFY legendBottomChanged)
    Q_PROPERTY(QString keyStatsHeading READ keyStatsHeading NOTIFY keyStatsHeadingChanged)
    Q_PROPERTY(QString keyStatsText READ keyStatsText NOTIFY keyStatsTextChanged)
    Q_PROPERTY(QString marketMoversText READ marketMoversText NOTIFY marketMoversTextChanged)

  public:
    static constexpr int kPageSize = 6;

    // The movement is counted in frames of 60 a second (see slideFrames): in at a rate of 1000,
    // out at 10, far more slowly.
    static constexpr double kSlideIn = slideFrames(1000) * Clock::kFixedStep;
    static constexpr double kSlideOut = slideFrames(10) * Clock::kFixedStep;
    // A line opens or closes in five steps of a fifth of its height and counts as done on the sixth
    // frame; the lines of a panel start 0.1 s apart.
    static constexpr int kItemSteps = 5;
    static constexpr double kItemDone = (kItemSteps + 1) * Clock::kFixedStep;
    static constexpr double kStagger = 0.1;

    BettingPanels(Clock& clock, Activity& activity, QObject* parent = nullptr);
    ~BettingPanels() override;

    // Reads the sections of a parsed runner list; anything but an object keeps the last ones.
    void ReadFile(const json::Value& runnerList);
    // Asks for the panel, built at the next frame once the one in place has slid out; false when it
    // has no data (nothing is shown and the caller shows the no-data picture).
    bool InitiateBettingPanel(const QString& requestPanel);
    // Takes the panel away at once and stops its movement and paging.
    void DismissBettingPanels();
    // Seconds each legend page stays up once all its lines are open; 10 until a feed sets it.
    double pieChartDisplayTime() const { return m_displayTime; }

    QString panel() const { return m_panel; }
    bool inPlace() const { return m_inPlace; }
    int slideMs() const { return m_slideMs; }
    int itemMs() const { return int(kItemSteps * Clock::kFixedStep * 1000 + 0.5); }
    RowsModel* wedges() { return &m_wedges; }
    RowsModel* legend() { return &m_legend; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_lit; }
    RowsModel* trading() { return &m_trading; }
    RowsModel* graphLines() { return &m_graph; }
    QVariantList gridLines() const { return m_grid; }
    int legendTop() const { return m_top; }
    int legendBottom() const { return m_bottom; }
    QString keyStatsHeading() const { return m_heading; }
    QString keyStatsText() const { return m_text; }
    QString marketMoversText() const { return m_movers; }

  signals:
    void panelChanged();
    void inPlaceChanged();
    void pageCountChanged();
    void currentPageChanged();
    void gridLinesChanged();
    void legendTopChanged();
    void legendBottomChanged();
    void keyStatsHeadingChanged();
    void keyStatsTextChanged();
    void marketMoversTextChanged();
    void slideMsChanged();

  private:
    // One runner line of the panel in place: the entry it shows (-1 blank) and whether it counts
    // as open.
    struct Line {
        int entry = -1;
        bool open = false;
        bool backToFirst = false; // its next entry is its own slot's, on the first page
    };

    Task<void> road();
    void slide(bool in, double seconds);
    void build(const QString& panel);
    void buildPieChart();
    void buildTradingReport();
    RowsModel* lines();
    void openLines();
    Task<void> openLine(int k, double delay);
    Task<void> turnLine(int k, double delay);
    void setOpen(int k, bool open);
    void fillLegend(int k, int entry);
    void lineDone();
    void pageOpened();
    void turnPage();
    void stopPaging();

    Clock& m_clock;
    Activity& m_activity;
    QString m_panel;
    QString m_request;
    bool m_inPlace = false;
    int m_slideMs = 0;
    bool m_standing = false;   // slid in and in place
    bool m_slidingOut = false; // leaving for the request that waits
    json::Value m_sections;    // the runner list last read, shared with the card
    double m_displayTime = 10;
    RowsModel m_wedges{{"turn", "fill", "colour", "before"}};
    RowsModel m_legend{{"name", "colour", "tips", "topTip", "blank", "open"}};
    RowsModel m_trading{{"name", "colour", "percent", "leader", "open"}};
    RowsModel m_graph{{"name", "colour", "points"}};
    std::vector<QVariantMap> m_pieEntries;
    std::vector<Line> m_lines;
    int m_pageCount = 0;
    int m_lit = 0;      // the lit dot
    int m_nextPage = 0; // the dot to light when the next page opens
    Clock::TimerId m_display = 0;
    QVariantList m_grid;
    int m_top = 0, m_bottom = 0;
    QString m_heading, m_text, m_movers;
    // The movement waits on the clock in steps shorter than a second, which tools that wait for the
    // app to settle see; only the slide-out is longer, and holds this while a request waits on it.
    Activity::Token m_waiting;
    TaskScope m_lineTasks;
    TaskScope m_tasks;
    TaskHandle m_road;

  private:
    PropertyNotifier m_notify{this,
                              {"panel", "inPlace", "pageCount", "currentPage", "gridLines", "legendTop",
                               "legendBottom", "keyStatsHeading", "keyStatsText", "marketMoversText"}};
};

} // namespace hn
