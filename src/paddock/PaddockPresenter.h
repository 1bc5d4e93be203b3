#pragma once
// The paddock: one page per runner of the open race, opened on a runner from the race card, filled
// lazily (the chosen page at the open, any other when the arrows or a drag first reach it), with
// the price tap into the bet slip and past performances that open and close.
#include "paddock/PaddockHost.h"
#include "paddock/PhotoFetcher.h"

#include "core/PropertyNotifier.h"
#include "core/ports/PaddockPort.h"
#include "data/ImageLoaders.h"
#include "data/RunnerJSON.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "ui/RowsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <memory>

namespace hn {

class AppContext;
class SingletonDataClass;

class PaddockPresenter : public QObject, public PaddockPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool betting READ betting CONSTANT)
    Q_PROPERTY(hn::RowsModel* pages READ pages CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(double scrollSeconds READ scrollSeconds NOTIFY scrollSecondsChanged)
    Q_PROPERTY(bool leftArrow READ leftArrow NOTIFY leftArrowChanged)
    Q_PROPERTY(bool rightArrow READ rightArrow NOTIFY rightArrowChanged)
    Q_PROPERTY(bool paging READ paging NOTIFY pagingChanged)
    Q_PROPERTY(double scrollFraction READ scrollFraction WRITE setScrollFraction NOTIFY scrollChanged)

  public:
    static constexpr double kTransition = 0.3;
    static constexpr double kFillDelay = 0.5;
    static constexpr double kLeftScroll = 1.0;
    static constexpr double kRightScroll = 0.75;
    enum PageState { Empty = 0, Filling = 1, Filled = 2 };

    PaddockPresenter(AppContext& context, PaddockHost& host, QObject* parent = nullptr);
    ~PaddockPresenter() override;

    // The port: opened from a runner row of the card, closed by whichever screen takes over.
    void BringInPaddockPanel(int runnerIndex, BusyFlag::Hold busy = {}) override;
    void DismissPaddockPanel() override;
    bool IsPaddockPanelPresent() const override { return m_present; }

    Q_INVOKABLE void OnPaddockScrollLeftBtnClicked() { arrowTapped(false); }
    Q_INVOKABLE void OnPaddockScrollRightBtnClicked() { arrowTapped(true); }
    // A drag of the page list settled on `page`.
    Q_INVOKABLE void OnPaddockPageDragged(int page);
    Q_INVOKABLE void OnPaddockPriceBtnClicked(int page);
    // A tap on past performance `row` of `page` opens it when collapsed and closes it when open.
    Q_INVOKABLE void OnPaddockPeforBtnClicked(int page, int row);
    // A factor row's bars beside its middle mark: the centre of each entry (the mark first, then
    // the bars) from the mark's centre, laid by their widths.
    Q_INVOKABLE QList<qreal> factorRow(const QList<qreal>& widths) const;
    // The space between a factor's name and its text: 15 of the screen's layout units, in the
    // points the views of that orientation are drawn in.
    Q_INVOKABLE qreal factorTextGap(bool landscape) const;

    bool shown() const { return m_shown; }
    bool betting() const;
    RowsModel* pages() { return &m_pages; }
    int currentPage() const { return m_current; }
    double scrollSeconds() const { return m_scrollSeconds; }
    bool leftArrow() const { return m_left; }
    bool rightArrow() const { return m_right; }
    bool paging() const;
    double scrollFraction() const;
    void setScrollFraction(double f);
    int pageState(int page) const;

  signals:
    void currentPageChanged();
    // A drag was refused: the pages go back to the one the presenter holds, which has not changed.
    void pageHeld();
    void scrollSecondsChanged();
    void leftArrowChanged();
    void rightArrowChanged();
    void pagingChanged();
    void shownChanged();
    void scrollChanged();

  private:
    struct Page {
        PageState state = Empty;
        std::unique_ptr<DownloadPadImage> photo;
        QString pictureKey;
    };

    Task<void> build(int runnerIndex);
    Task<void> fill(int page);
    Task<void> move(bool right);
    Task<void> fillLater(int page);
    void arrowTapped(bool right);
    void scrollTo(int page, double seconds);
    void setArrowsFor(int page);
    void bringIn();
    void clearPages();
    void endDismiss();
    void setLatch(bool on);
    QVariantMap emptyRow(int index) const;
    // Changes some roles of a page's row and keeps the rest.
    void update(int page, const QVariantMap& values);

    AppContext& m_context;
    SingletonDataClass& m_data;
    PaddockHost& m_host;
    Clock& m_clock;
    Activity& m_activity;
    PhotoFetcher m_fetcher;
    BusyFlag::Hold m_busy; // the opening tap's or the price tap's
    TaskScope m_tasks;     // the open and the price task
    TaskScope m_pageTasks; // moves and fills, which go with the pages
    TaskHandle m_build;
    Activity::Token m_transition, m_scrolling;
    Clock::TimerId m_transitionTimer = 0, m_scrollTimer = 0;

    RunnerJSON m_runners;
    QString m_raceId, m_bmRaceId;
    std::vector<Page> m_pageStates;
    RowsModel m_pages{{"runnerIndex", "pageState", "name", "chips", "chance", "chanceColour", "price",
                       "stars", "factors", "vibes", "summary", "performances", "technical", "photo",
                       "photoLoading", "look"}};
    std::map<int, double> m_pageScroll;
    bool m_shown = false, m_present = false, m_dismissing = false;
    int m_current = 0;
    double m_scrollSeconds = 0;
    bool m_left = false, m_right = false;

  private:
    PropertyNotifier m_notify{this, {"currentPage", "scrollSeconds", "leftArrow", "rightArrow", "paging"}};
};

} // namespace hn
