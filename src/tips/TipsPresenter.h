#pragma once
// The tips and news screens: the top of the Races tab (promotion, big-race previews, tipping news,
// BEST BETS), the Naps, Trainers, Eyecatchers and Movers tabs, the tips price button's road to the
// bet slip, the news list and the tips feed by course. Both orientations show this one presenter.
#include "core/PropertyNotifier.h"
#include "core/ports/TipsPort.h"
#include "data/RaceCourseIndex.h"
#include "data/RacesJS.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Task.h"
#include "platform/json/OrderedMap.h"
#include "tips/TipsListModel.h"
#include "tips/TipsTimes.h"

#include "core/BusyFlag.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <memory>

namespace hn {

class AppContext;
class SingletonDataClass;
class TipsHost;

class TipsPresenter : public QObject, public TipsPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(TipsListModel* top READ top CONSTANT)
    Q_PROPERTY(TipsListModel* bestBets READ bestBets CONSTANT)
    Q_PROPERTY(TipsListModel* page READ page CONSTANT)
    Q_PROPERTY(TipsListModel* news READ news CONSTANT)
    Q_PROPERTY(TipsListModel* feed READ feed CONSTANT)
    Q_PROPERTY(int pageTab READ pageTab NOTIFY pageTabChanged)
    Q_PROPERTY(bool bestBetsLandscape READ bestBetsLandscape NOTIFY bestBetsLandscapeChanged)
    Q_PROPERTY(bool bestBetsPortrait READ bestBetsPortrait NOTIFY bestBetsPortraitChanged)
    Q_PROPERTY(bool topHasNews READ topHasNews NOTIFY topHasNewsChanged)
    Q_PROPERTY(bool topHasFeature READ topHasFeature NOTIFY topHasFeatureChanged)
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY videoUrlChanged)
    Q_PROPERTY(double scrollFraction READ scrollFraction NOTIFY scrollFractionChanged)

  public:
    TipsPresenter(AppContext& context, TipsHost& host, QObject* parent = nullptr);
    ~TipsPresenter() override;

    TipsListModel* top() { return &m_top; }
    TipsListModel* bestBets() { return &m_bestBets; }
    TipsListModel* page() { return &m_page; }
    TipsListModel* news() { return &m_news; }
    TipsListModel* feed() { return &m_feed; }
    int pageTab() const { return m_pageTab; }
    bool bestBetsLandscape() const { return m_bestBetsLandscape; }
    bool bestBetsPortrait() const { return m_bestBetsPortrait; }
    // The top of the Races tab holds tipping news; a promotion or a preview.
    bool topHasNews() const { return m_topHasNews; }
    bool topHasFeature() const { return m_topHasFeature; }
    bool videoShown() const { return !m_videoUrl.isEmpty(); }
    QString videoUrl() const { return m_videoUrl; }
    double scrollFraction() const { return m_scrollFraction; }
    // The chosen row per best-bet kind ("Banker", "Value", "Eachway"), -1 when all expired.
    const OrderedMap<QString, int>& BestBetSelectedIndexesDic() const { return m_bestIndexes; }
    // The tipped races by trimmed course, in race-list order; serves the tips feed.
    const RaceCourseIndex& tipsCourseIndex() const { return m_courses; }

    // TipsPort.
    void SetNewsScroll() override;
    void DownloadTipsOdds() override;
    void OnTipsDataPriceBtnClicked(QStringList texts, QList<int> numbers, QString priceText) override;
    Task<int> LoadRaceDayFor(int day, QString raceId) override;

    // The tips feed by course, from the loaded race list.
    void SetTipsRacesScroll();
    // Loads a news document and fills the news list from it; false when it does not parse.
    Q_INVOKABLE bool loadNews(const QString& json);

    // Taps. `list` names the model: "top", "bestBets", "page", "news" or "feed".
    Q_INVOKABLE void OnPromotionBtnClicked(int row);
    Q_INVOKABLE void OnBigRacePreviewBtnClicked(int row);
    Q_INVOKABLE void OnTippingNewsBtnClicked(int row);
    Q_INVOKABLE void OnBestBetHeadClicked(const QString& list);
    Q_INVOKABLE void OnBestBetBtnClicked(const QString& list, int row);
    Q_INVOKABLE void OnPriceClicked(const QString& list, int row, int line = -1);
    Q_INVOKABLE void OnNapItemClicked(int row);
    Q_INVOKABLE void OnHorsesToFollowItemBtnClicked(int row);
    Q_INVOKABLE void OnNewsDetailBtnClicked(int row);
    Q_INVOKABLE void OnNewsShowMoreBtnClicked(int row);
    Q_INVOKABLE void OnTipSectionClicked(int row);
    Q_INVOKABLE void OnFeedRaceClicked(int row);
    Q_INVOKABLE void OnNextRaceButtonClicked();
    Q_INVOKABLE void OnPrivacyStatementBtnClick();
    Q_INVOKABLE void CloseVideo();
    // The tab page's resting place, kept so the other orientation opens at the same place.
    Q_INVOKABLE void rememberScroll(double fraction);

  signals:
    void bestBetsLandscapeChanged();
    void bestBetsPortraitChanged();
    void topHasNewsChanged();
    void topHasFeatureChanged();
    void videoUrlChanged();
    void pageTabChanged();
    void scrollFractionChanged();

  private:
    SingletonDataClass& state() const;
    TipsListModel* model(const QString& list);
    FeedTimeReader timeReader() const;
    QByteArray racesUrl(int day) const;
    Task<std::optional<RacesJS>> fetchRaceDay(int day);

    void rebuild();
    // Puts the items in the list (after its rows when `append`) and downloads their pictures.
    void showPictures(TipsListModel& list, std::vector<TipsItem> items, bool append = false);
    std::vector<TipsItem> topItems();
    std::vector<TipsItem> bestBetItems();
    std::vector<TipsItem> pageItems(int tab);
    std::vector<TipsItem> newsItems(int start, int count, bool firstPage);
    std::vector<TipsItem> feedItems();
    std::vector<TipsItem> raceItems(const std::vector<int>& races);
    // Brings the BEST BETS section of the tips feed to the shared expanded state, in place.
    void syncFeedBestBets();
    void groupTippedRaces();
    void priceButton(TipsItem& item, const Text& horse, const Text& odds, const Text& outcome,
                     const Text& bmRace, const Text& raceId, int day, const Text& time, bool hide);

    Task<void> pressed(TipsListModel& list, int row);
    Task<void> priceRoad(TipPrice price, QString odds);
    Task<void> openRace(TipsListModel* list, int row, QString raceId, int day);
    Task<void> openLink(TipsListModel* list, int row, QString url, QString heading, QString colour,
                        bool video, bool holdsBusy);
    void playVideo(const QString& url);

    AppContext& m_context;
    TipsHost& m_host;
    RacesJS& m_model;
    Clock& m_clock;

    TipsListModel m_top, m_bestBets, m_page, m_news, m_feed;
    OrderedMap<QString, int> m_bestIndexes;
    RaceCourseIndex m_courses;
    int m_pageTab = 0;
    bool m_bestBetsLandscape = false;
    bool m_bestBetsPortrait = false;
    bool m_topHasNews = false;
    bool m_topHasFeature = false;
    QString m_videoUrl;
    double m_scrollFraction = 0;
    // The hold of the tap whose work is under way; the screen or page it opens ends the flag.
    BusyFlag::Hold m_busy;
    BusyFlag::Hold m_dayBusy; // another day's list read, when no tap held the flag
    TaskScope m_tasks;
    // Picture downloads in flight, by picture key; dropping one aborts it.
    std::map<QString, std::unique_ptr<HttpCall>> m_pictureCalls;
    int m_pictureCount = 0;

  private:
    PropertyNotifier m_notify{
        this, {"bestBetsLandscape", "bestBetsPortrait", "topHasNews", "topHasFeature", "videoUrl"}};
};

} // namespace hn
