/*
 * Declares the race list's host: each request the race list or its settings page makes of the
 * surrounding screens arrives here as an override, to be answered through the context, the message
 * pop-up, the covers or whichever main screen is current.
 */
#pragma once
// The app's answers to what the features ask of the screens around them, wired to the core
// services and to the features that are present.
#include "platform/Task.h"
#include "racelist/RaceListHost.h"

#include <functional>

namespace hn {

class AppContext;
class MainScreenPresenter;
class MessagePopUp;
class UIController;

class AppRaceListHost : public RaceListHost {
  public:
    AppRaceListHost(AppContext* context, MessagePopUp* messages, UIController* covers,
                    std::function<MainScreenPresenter*()> mainScreen)
        : m_context(context), m_messages(messages), m_covers(covers), m_mainScreen(std::move(mainScreen)) {}

    void bringInLoadingCover(char code) override;
    void dismissLoadingCover() override;
    void bringInNoInternetPanel(int mode, std::function<void()> beforeRetry) override;
    void bringInMessagePanel(const QString& heading, const QString& body, int okValue) override;
    void openRaceCard(RaceRequest race) override;
    void openFullResult(const QString& raceId, int row) override;
    void dismissRaceCardAndResult() override;
    void cleanBeforeRacePanel() override;
    void countListBuild() override;
    void loadInAppMessages() override;
    void chooseBestBets() override;
    void openRunnerSearch() override;
    void dismissRunnerSearch() override;
    void tipPriceClicked(const QString& horse, const QString& odds, const QString& outcomeId,
                         const QString& bmRaceId, int raceIndex) override;
    void accountClicked(bool myAccount) override;
    void openPrivacyStatement(const QString& link) override;
    void openAnalyticsSettings() override;

  private:
    // This and the two pointers below are borrowed: HoofnoteApp owns the objects, and the host
    // deletes none of them.
    AppContext* m_context;
    MessagePopUp* m_messages;
    UIController* m_covers;
    // Asked at each use instead of kept as a pointer, because HoofnoteApp makes this host once but
    // replaces the main screen's presenter with every main scene; it yields null between scenes.
    std::function<MainScreenPresenter*()> m_mainScreen;
    TaskScope m_tasks;
};

} // namespace hn
