#pragma once
// The betting panels of the card's media strip: the tips pie chart with its paging legend, the
// trading report with its line graph, the key stats and the market movers line. Read from the
// runner list's betting sections; a panel without data shows the configured picture instead.
#include "racecard/RowsModel.h"

#include "platform/Clock.h"
#include "platform/json/Json.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace hn {

class BettingPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the race card")
    // "PieChart", "TradingReport", "KeyStats", "MarketMovers", or "" while none is shown.
    Q_PROPERTY(QString panel READ panel NOTIFY changed)
    Q_PROPERTY(RowsModel* wedges READ wedges CONSTANT)
    Q_PROPERTY(RowsModel* legend READ legend CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(RowsModel* trading READ trading CONSTANT)
    Q_PROPERTY(RowsModel* graphLines READ graphLines CONSTANT)
    Q_PROPERTY(QVariantList gridLines READ gridLines NOTIFY changed)
    Q_PROPERTY(int legendTop READ legendTop NOTIFY changed)
    Q_PROPERTY(int legendBottom READ legendBottom NOTIFY changed)
    Q_PROPERTY(QString keyStatsHeading READ keyStatsHeading NOTIFY changed)
    Q_PROPERTY(QString keyStatsText READ keyStatsText NOTIFY changed)
    Q_PROPERTY(QString marketMoversText READ marketMoversText NOTIFY changed)

  public:
    static constexpr int kPageSize = 6;

    explicit BettingPanels(Clock& clock, QObject* parent = nullptr);
    ~BettingPanels() override;

    // Reads the sections of a parsed runner list; anything but an object keeps the last ones.
    void ReadFile(const json::Value& runnerList);
    // Shows the panel; false when it has no data (the caller shows the no-data picture).
    bool InitiateBettingPanel(const QString& requestPanel);
    void DismissBettingPanels();
    // Seconds each legend page stays up; 10 until a feed sets it.
    double pieChartDisplayTime() const { return m_displayTime; }

    QString panel() const { return m_panel; }
    RowsModel* wedges() { return &m_wedges; }
    RowsModel* legend() { return &m_legend; }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_page; }
    RowsModel* trading() { return &m_trading; }
    RowsModel* graphLines() { return &m_graph; }
    QVariantList gridLines() const { return m_grid; }
    int legendTop() const { return m_top; }
    int legendBottom() const { return m_bottom; }
    QString keyStatsHeading() const { return m_heading; }
    QString keyStatsText() const { return m_text; }
    QString marketMoversText() const { return m_movers; }

    void showPage(int page);

  signals:
    void changed();

  private:
    void buildPieChart();

    Clock& m_clock;
    QString m_panel;
    json::Value m_sections; // the runner list last read, shared with the card
    double m_displayTime = 10;
    RowsModel m_wedges{{"turn", "fill", "colour"}};
    RowsModel m_legend{{"name", "colour", "tips", "topTip", "blank", "dark"}};
    RowsModel m_trading{{"name", "colour", "percent", "leader", "dark"}};
    RowsModel m_graph{{"name", "colour", "points"}};
    std::vector<QVariantMap> m_pieEntries;
    int m_pageCount = 0;
    int m_page = 0;
    Clock::TimerId m_pager = 0;
    QVariantList m_grid;
    int m_top = 0, m_bottom = 0;
    QString m_heading, m_text, m_movers;
};

} // namespace hn
