#pragma once
// The one shared state of the app: edition flags, configuration values, the bookmaker session, the
// user's selections, measured screen extents, counters, the busy flag and the palette.
// Fields are declared by topic in the headers of core/shared and read and written directly, but for
// the stores of what several screens show, which have one writer each.
#include "core/OpenRaceStore.h"
#include "core/SessionStore.h"
#include "core/shared/BetState.h"
#include "core/shared/BookmakerEndpoints.h"
#include "core/shared/BookmakerSession.h"
#include "core/shared/BuildSettings.h"
#include "core/shared/ConfigImages.h"
#include "core/shared/Counters.h"
#include "core/shared/Palette.h"
#include "core/shared/RaceMedia.h"
#include "core/shared/Routing.h"
#include "core/shared/ScreenExtents.h"
#include "core/shared/Selection.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace hn {

class Settings;
struct Runners;

class SingletonDataClass : public BuildSettings,
                           public BookmakerEndpoints,
                           public BookmakerSession,
                           public BetState,
                           public Routing,
                           public Selection,
                           public RaceMedia,
                           public ConfigImages,
                           public Counters,
                           public ScreenExtents,
                           public Palette {
  public:
    // Defaults of hosts and keys come from the deployment's settings; `now` is the local time of
    // construction.
    SingletonDataClass(const Settings& settings, QDateTime now);

    // The running app's shared state.
    static SingletonDataClass& GetInstace();

    // Local sign-out: the session and the bet fields go back to their start values.
    void ZelkoLogOutClearing();
    // Resets only the fields of the last built or placed bet.
    void clear_previousBetValues();
    // Heading and message of the bookmaker error panel for an error code; never fails.
    static QPair<QString, QString> validateError(const QString& code);
    // Price text of a bookmaker outcome in the open race's price list; "-" when suspended or absent.
    QString getOddsValue(const QString& bmOutcomeId) const;
    void SetZelkoAccountSectionList();
    static QString GetAbbrivatedDayName(const QString& dayName, int dayOfMonth);
    static int GetMonthInt(const QString& month);
    static bool IsXMLFeedValid(const QString& text);

    // Where getOddsValue reads the open race's prices; set by the running app.
    void setPriceList(const std::vector<Runners>* prices) { m_prices = prices; }
    // The local time that the resets stamp into `LoginTime`.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }

    // The balance fields' one way in, which tells the screens that show them.
    SessionStore& sessionStore() { return *m_sessionStore; }
    // The race on the card; the card is its one writer.
    OpenRaceStore& openRace() { return *m_openRace; }
    const OpenRaceStore& openRace() const { return *m_openRace; }
    // The open race's row in the day's race list, read only.
    int m_RaceCondJsIndex() const { return m_openRace->row(); }

  private:
    std::unique_ptr<SessionStore> m_sessionStore = std::make_unique<SessionStore>(*this);
    std::unique_ptr<OpenRaceStore> m_openRace = std::make_unique<OpenRaceStore>();
    const std::vector<Runners>* m_prices = nullptr;
    std::function<QDateTime()> m_now;
};

} // namespace hn
