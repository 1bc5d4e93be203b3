#pragma once
// The race list panel: the day's race list by course, the seven list tabs, the day picker, the
// refresh (by tap and silently every 60 seconds), the connectivity probe, the row taps and next
// race off. Both orientations show this one presenter.
#include "core/PropertyNotifier.h"
#include "core/ports/RaceListPort.h"
#include "data/RaceCourseIndex.h"
#include "data/RacesJS.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "racelist/DayListModel.h"
#include "racelist/RaceListModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AppContext;
class RaceListHost;
class SingletonDataClass;

class RaceListPresenter : public QObject, public RaceListPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The list has been drawn since the main screens loaded: until then no screen stands under a message.
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)
    Q_PROPERTY(int pageTab READ pageTab NOTIFY pageTabChanged)
    Q_PROPERTY(QStringList tabNames READ tabNames NOTIFY tabNamesChanged)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY dayLabelChanged)
    Q_PROPERTY(QString portraitDayLabel READ portraitDayLabel NOTIFY portraitDayLabelChanged)
    Q_PROPERTY(bool pickerOpen READ pickerOpen NOTIFY pickerOpenChanged)
    Q_PROPERTY(RaceListModel* races READ races CONSTANT)
    Q_PROPERTY(DayListModel* days READ days CONSTANT)
    Q_PROPERTY(double scrollFraction READ scrollFraction NOTIFY scrollFractionChanged)
    // The tab strip's sideways place, kept for a turn; -1 when none is kept (the strip shows its tab).
    Q_PROPERTY(double tabScrollFraction READ tabScrollFraction WRITE setTabScrollFraction NOTIFY
                   tabScrollFractionChanged)
    Q_PROPERTY(QString accountButton READ accountButton NOTIFY accountButtonChanged)
    Q_PROPERTY(QString footerText READ footerText CONSTANT)

  public:
    // Length of the panel and picker transitions; the views animate the same.
    static constexpr double kTransitionSeconds = 0.25;
    static constexpr double kRefreshSeconds = 60;

    RaceListPresenter(AppContext& context, RaceListHost& host, QObject* parent = nullptr);
    ~RaceListPresenter() override;

    bool shown() const { return m_shown; }
    bool drawn() const { return m_drawn; }
    int pageTab() const { return m_pageTab; }
    QStringList tabNames() const;
    QString dayLabel() const { return m_dayLabel; }
    QString dayAfterTomorrowText() const { return m_DayAfterTomorrowText; }
    // Names the day after tomorrow from the first race's date: "Wed 30" and the like for the days
    // -1 to 2, the full day name for any other day. Nothing in the app calls it.
    Q_INVOKABLE void SetDayAfterTomorrowDate();
    QString portraitDayLabel() const { return m_portraitDayLabel; }
    bool pickerOpen() const { return m_pickerOpen; }
    RaceListModel* races() { return &m_rows; }
    DayListModel* days() { return &m_days; }
    double scrollFraction() const { return m_scrollFraction; }
    double tabScrollFraction() const { return m_tabScrollFraction; }
    void setTabScrollFraction(double fraction);
    QString accountButton() const;
    QString footerText() const;
    const RaceCourseIndex& courseIndex() const { return m_courses; }
    bool refreshPending() const { return m_refreshTimer != 0; }

    // Loading: the probe, then the action of the origin ("Loading", "RaceRefresh", "DateSelected",
    // "RaceTabSelected"); a failed probe brings in the no-internet panel with `mode`.
    Task<void> CheckInternet(QString origin, int mode) override;
    // Starts the probe on the presenter's own tasks.
    void startCheckInternet(const QString& origin, int mode);
    void BringInRacePanelForFirstTime(const QString& origin) { startCheckInternet(origin, 3); }
    // The way back to the race list: loads `day` and forgets a next-race-off jump.
    void SetPropertiesBeforeBringingRace(int day) override;
    void DownloadRacesList() override;
    // Builds the panel for the active tab from the model, brings it in and arms the refresh.
    void SetRacePanelProperties() override;
    void SetRacesScroll() override;
    void UnSetRacesScroll(bool unsetMenuDatesAswell) override;
    // Stops the refresh and takes the panel away with its rows.
    void DissmissRacePanel() override;
    using RaceListPort::GetExpiryTime;
    QDateTime GetExpiryTime(QStringList& parts) const override;
    // Opens the day picker when closed, closes it when open.
    void RaceDateButtonClick();

    // Taps.
    Q_INVOKABLE void OnRaceTabButtonClicked(int tab);
    Q_INVOKABLE void OnRaceRefreshBtnClicked();
    Q_INVOKABLE void OnRaceDateBtnClicked();
    Q_INVOKABLE void OnDarkOverLayBtnClicked();
    Q_INVOKABLE void OnDateSelectBtnClicked(int menuIndex);
    Q_INVOKABLE void OnRaceSectionShowButtonClicked(const QString& course);
    Q_INVOKABLE void OnRaceSectionHideButtonClicked(const QString& course);
    Q_INVOKABLE void OnDefaultRaceItemBtnClicked(int raceIndex);
    Q_INVOKABLE void OnLiveRaceItemBtnClicked(int raceIndex);
    Q_INVOKABLE void OnFinishedRaceBtnClicked(int raceIndex);
    Q_INVOKABLE void OnNextRaceButtonClicked();
    Q_INVOKABLE void OnTipsDataPriceBtnClicked(int raceIndex, int tipLine);
    Q_INVOKABLE void OnRaceZelkoAccBtnClicked();
    Q_INVOKABLE void OnRaceZelkoMyAccBtnClicked();
    Q_INVOKABLE void OnPrivacyStatementBtnClick();
    // The list's resting place, kept so the other orientation opens at the same place.
    Q_INVOKABLE void rememberScroll(double fraction);

  signals:
    void portraitDayLabelChanged();
    void shownChanged();
    void drawnChanged();
    void pageTabChanged();
    void tabNamesChanged();
    void dayLabelChanged();
    void pickerOpenChanged();
    void scrollFractionChanged();
    void tabScrollFractionChanged();
    void accountButtonChanged();

  private:
    SingletonDataClass& state() const;
    QByteArray dataUrl(const QString& path) const;
    QByteArray racesUrl() const;

    Task<void> getRacesList();
    Task<void> refreshAfterSixtySeconds();
    Task<void> getNextRaceOff();
    Task<void> pressedThen(QString key, std::function<void()> act);
    Task<void> transition(QString what, std::function<void()> ended);

    void loadFailed();
    void fillDays();
    void rebuildRows();
    void armRefresh();
    void stopRefresh();
    void setPageTab(int tab);
    RaceRow readRow(int index);
    void section(const QString& course, bool open);
    // The busy flag, the pressed look for two frames, then `act`.
    void rowTap(int raceIndex, const QString& name, const QString& label, std::function<void()> act);
    // The tap handlers' analytics hook, in the "Races" category.
    void raceEvent(const QString& label);
    // The card has drawn the race of a next-race jump: the list and its day become the jump's.
    void takeUpJump(const RacesJS& jump, int day);

    AppContext& m_context;
    RacesJS& m_model;
    QString m_DayAfterTomorrowText;
    RaceListHost& m_host;
    Clock& m_clock;
    Activity* m_activity;

    RaceListModel m_rows;
    DayListModel m_days;
    RaceCourseIndex m_courses;
    bool m_shown = false;
    bool m_drawn = false;
    bool m_pickerOpen = false;
    int m_pageTab = 0;
    QString m_dayLabel;
    QString m_portraitDayLabel;
    double m_scrollFraction = 0;
    double m_tabScrollFraction = -1;

    Clock::TimerId m_refreshTimer = 0;
    TaskHandle m_refreshTask;
    TaskHandle m_nextRaceTask;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this, {"dayLabel", "portraitDayLabel", "accountButton"}};
};

} // namespace hn
