/*
 * Declares the object that stands between the search screens and the search logic. QML reads its
 * properties and calls its invokable methods, while the rest of the app opens and closes the panel
 * through SearchPort. A document is loaded first, criteria then reduce it to matches, matches
 * become rows, and a tapped price starts a hand-off to the bet slip. Member order matters, because
 * several members are built from, or used by, others declared near them.
 */
#pragma once
// The runner search panel, shown as "Rod Avezid": the search document, the criteria with their
// undo stamps, the live match count, the result list, the hand-off of a result's price to the bet
// slip and the saved system. Both orientations show this one presenter.
#include "core/PropertyNotifier.h"
#include "core/ports/SearchPort.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "search/CriteriaModel.h"
#include "search/ResultRows.h"
#include "search/SearchDocument.h"
#include "search/SearchOptions.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <deque>

namespace hn {

// Forward declarations are enough here, since these classes are used only through references; the
// source files include the full types.
class AppContext;
class SingletonDataClass;

namespace search {
class SearchHost;
}

class SearchPresenter : public QObject, public SearchPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY titleTextChanged)
    Q_PROPERTY(QString helpText READ helpText NOTIFY helpTextChanged)
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY resetEnabledChanged)
    Q_PROPERTY(bool viewEnabled READ viewEnabled NOTIFY viewEnabledChanged)
    Q_PROPERTY(bool saveShown READ saveShown NOTIFY saveShownChanged)
    Q_PROPERTY(bool applyOffered READ applyOffered NOTIFY applyOfferedChanged)
    Q_PROPERTY(bool systemApplied READ systemApplied NOTIFY systemAppliedChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY nameTextChanged)
    Q_PROPERTY(QString popUp READ popUp NOTIFY popUpChanged)
    Q_PROPERTY(bool star1Choosable READ star1Choosable NOTIFY star1ChoosableChanged)
    Q_PROPERTY(bool star2Choosable READ star2Choosable NOTIFY star2ChoosableChanged)
    Q_PROPERTY(QStringList meetingChoices READ meetingChoices NOTIFY meetingChoicesChanged)
    Q_PROPERTY(bool resultListShown READ resultListShown NOTIFY resultListShownChanged)
    // The panel is up while its document downloads; its criteria wait behind a spinner until then.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool tapsEnabled READ tapsEnabled NOTIFY tapsEnabledChanged)
    Q_PROPERTY(double resultScrollFraction READ resultScrollFraction NOTIFY resultScrollFractionChanged)
    Q_PROPERTY(double criteriaScrollFraction READ criteriaScrollFraction NOTIFY criteriaScrollFractionChanged)
    Q_PROPERTY(hn::search::CriteriaModel* criteria READ criteria CONSTANT)
    Q_PROPERTY(hn::search::ResultListModel* results READ results CONSTANT)

  public:
    static constexpr double kTransitionSeconds = 0.25;
    static constexpr double kSaveSeconds = 1.5;
    // Delay between the hand-over to the bet slip and the hiding of the result list, which
    // therefore stays up for another half second.
    static constexpr double kResultListHideSeconds = 0.5;
    static const QString kHelpText;

    // The context and the host are kept as references and must outlive the presenter. The clock is
    // taken from the context's services by dereferencing a pointer, so it must exist before this
    // runs.
    SearchPresenter(AppContext& context, search::SearchHost& host, QObject* parent = nullptr);
    ~SearchPresenter() override;

    bool shown() const { return m_shown; }
    QString titleText() const { return m_titleText; }
    QString helpText() const { return m_helpText; }
    bool resetEnabled() const { return m_resetEnabled; }
    bool viewEnabled() const { return m_viewEnabled; }
    bool saveShown() const { return m_saveShown; }
    bool applyOffered() const { return m_applyOffered; }
    bool systemApplied() const { return m_systemApplied; }
    QString nameText() const { return m_nameText; }
    // "" none, "star", "meeting", "odds" or "noMatch"; the backdrop is up while one is.
    QString popUp() const { return m_popUp; }
    bool star1Choosable() const { return m_looks.star1Choosable; }
    bool star2Choosable() const { return m_looks.star2Choosable; }
    QStringList meetingChoices() const;
    bool resultListShown() const { return m_resultListShown; }
    bool loading() const { return m_loading; }
    bool tapsEnabled() const { return m_tapsEnabled; }
    double resultScrollFraction() const { return m_resultScroll; }
    double criteriaScrollFraction() const { return m_criteriaScroll; }
    // Points at a member, so the address never changes, as the CONSTANT property promises, and it
    // is valid only as long as the presenter.
    search::CriteriaModel* criteria() { return &m_criteriaModel; }
    search::ResultListModel* results() { return &m_resultModel; }

    // State read by tests and the other screens.
    const search::Criteria& criteriaState() const { return m_criteria; }
    const search::OptionLooks& looks() const { return m_looks; }
    const std::array<int, search::kOptionSlots>& optionCount() const { return m_optioncount; }
    int maxVal() const { return m_maxVal; }
    // Positions in the document's runner list, not runner ids. Their order is the row order once
    // the result list has been built.
    const std::vector<int>& searchResults() const { return m_searchResults; }
    const QStringList& meetings() const { return m_VexlorMeetings; }
    bool isVexlorPanelPresent() const { return m_isVexlorPanelPresent; }
    bool isVexlorResultPresent() const { return m_IsVexlorResultPresent; }
    bool handOffRunning() const { return m_handOffRunning; }

    // SearchPort.
    void BringInVexlor() override;
    void DismissVexlor() override;
    // Becomes true only when a document has loaded, unlike shown(), which is already true during
    // the download.
    bool IsVexlorPanelPresent() const override { return m_isVexlorPanelPresent; }
    // Returns a copy, so a caller keeps the runner it asked for even if a later price tap replaces
    // the selection.
    VexlorSelection Selection() const override { return m_selection; }
    // Lets another screen set or clear the mark a price tap leaves. The hand-off also clears it
    // when it ends without a slip.
    void SetVexlorCalledBetSlip(bool on) override { m_selection.VexlorCalledBetSlip = on; }
    void SetResultListShown(bool shown) override { setResultListShown(shown); }

    // Opening: fetches the document, then shows the panel over the emptied race list.
    Task<void> CallVexlorAPI();

    // Criteria.
    Q_INVOKABLE void OnOptionClicked(const QString& button);
    void TwoButtonsClick(const QString& button);
    void TipedbtnClick(const QString& button);
    void OneButtonClick(const QString& button);
    void StarratingbtnClick(const QString& button);
    Q_INVOKABLE void starratingother();
    Q_INVOKABLE void otherostarrating1btnClicked();
    Q_INVOKABLE void otherostarrating1DisbtnClicked();
    Q_INVOKABLE void otherostarrating2btnClicked();
    Q_INVOKABLE void otherostarrating2DisbtnClicked();
    Q_INVOKABLE void oddsOtherClick();
    Q_INVOKABLE void meetingClick();
    Q_INVOKABLE void allmeetingClicked(const QString& meeting);
    // A pop-up's close button: the pop-up and the backdrop go, no criterion changes.
    Q_INVOKABLE void ClosebtnClicked();

    // Name field.
    Q_INVOKABLE void OnNameContainsSelected();
    Q_INVOKABLE void OnNameContainsDeSelected();
    Q_INVOKABLE void SearchNameContains();
    Q_INVOKABLE void getnamecointains(const QString& text);

    // Matches.
    void FilterSearch();
    // Does nothing unless both the reset and the view flags are on, so a search without matches
    // can't be opened from here.
    Q_INVOKABLE void viewMatches();
    // Builds the list of matches by race time, or raises the no-match notice.
    void FindingSearchResult();
    // The index is the position of the first match of the next page, as carried by the "more" row.
    Q_INVOKABLE void ShowMoreBtnClicked(int index);
    // The index is a row's position in searchResults(). The tap is ignored when it is out of
    // range, when the runner has no odds or "-", while taps are off, while another hand-off runs,
    // or in a non-betting build of the state.
    Q_INVOKABLE void OddsBtnClick(int index);
    // The silent sign-in of a price tap has ended: the hand-off ends with it, with the slip or not.
    void SilentSignInEnded();
    Q_INVOKABLE void OnBackBtnPress();

    // Undo, reset and the saved system.
    Q_INVOKABLE void undoButtonclick();
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE void save();
    Q_INVOKABLE void applybuttoClick();

    Q_INVOKABLE void rememberResultScroll(double fraction);
    Q_INVOKABLE void rememberCriteriaScroll(double fraction);

  signals:
    void resetEnabledChanged();
    void viewEnabledChanged();
    void saveShownChanged();
    void applyOfferedChanged();
    void systemAppliedChanged();
    void meetingChoicesChanged();
    void star1ChoosableChanged();
    void star2ChoosableChanged();
    void shownChanged();
    void titleTextChanged();
    void helpTextChanged();
    void nameTextChanged();
    void popUpChanged();
    void resultListShownChanged();
    void loadingChanged();
    void tapsEnabledChanged();
    void resultScrollFractionChanged();
    void criteriaScrollFractionChanged();

  private:
    // Returns the app's shared state by reference, so a change made through it is seen by the
    // other screens at once.
    SingletonDataClass& state() const;
    void setShown(bool shown);
    void setLoading(bool loading);
    void setPopUp(const QString& popUp);
    void setTitle(const QString& title);
    void setHelp(const QString& text);
    void setResultListShown(bool shown);
    void setTapsEnabled(bool enabled);
    void setNameText(const QString& text);
    void looksChanged_();

    void setupFillter();
    void enableReset();
    void disableReset();
    void disableFilter();
    void disableAll(const QString& button);
    void clearButtonValues(const QString& button);
    // Chooses or clears an option by its button's look.
    void toggle(const search::Option& option);
    void revert(int index);
    void Search_Reset();

    void SetResultsScroll(int startIndex);
    Task<void> DelayAddingScroll();
    Task<void> DismissLoadingAfterFrame();
    Task<void> OddsButtonClick();
    Task<void> AddDelayToSaveVexlor();
    Task<void> DelayDeactivatingResultScroll();
    Task<void> transition();
    void betSlipPath();
    void signInPath();
    // Common end of every hand-off: it clears both progress flags, so the next price tap is
    // accepted.
    void handOffEnded(bool withSlip);
    QByteArray dataUrl(const QString& path) const;

    AppContext& m_context;
    search::SearchHost& m_host;
    Clock& m_clock;

    search::SearchDocument m_document;
    // A copy of the document's meetings, set right after the document is replaced.
    QStringList m_VexlorMeetings;
    // Indexes into m_document.runners, meaningful only for the document they were filtered from.
    std::vector<int> m_searchResults;
    search::Criteria m_criteria;
    // Must stay declared before m_criteriaModel, whose constructor receives it by reference;
    // members are built in declaration order.
    search::OptionLooks m_looks;
    std::array<int, search::kOptionSlots> m_optioncount{};
    int m_maxVal = 0;
    int m_remember = 0;

    bool m_shown = false;
    bool m_isVexlorPanelPresent = false;
    // Tells Back that it should return to the criteria. It is separate from m_resultListShown,
    // which other screens can switch through SetResultListShown.
    bool m_IsVexlorResultPresent = false;
    bool m_resultListShown = false;
    bool m_loading = false;
    // Off while a tapped race's prices are fetched; Back, "more" rows and price taps are ignored
    // meanwhile.
    bool m_tapsEnabled = true;
    bool m_resetEnabled = false;
    bool m_viewEnabled = false;
    bool m_saveShown = false;
    bool m_applyOffered = false;
    bool m_systemApplied = false;
    // True from the name field gaining focus until it is left, when the filter runs once.
    bool m_nameEditing = false;
    QString m_titleText = QStringLiteral("Rod Avezid");
    QString m_helpText;
    QString m_nameText;
    QString m_popUp;
    double m_resultScroll = 0;
    double m_criteriaScroll = 0;

    // The runner of the last accepted price tap. It is filled before the price request, which
    // takes the race id from it.
    VexlorSelection m_selection;
    // Outlasts m_tapsEnabled: taps come back once the prices are read, but a silent sign-in may
    // still be running, and a second tap must not change the selection under it.
    bool m_handOffRunning = false;
    // Set only while a silent sign-in started by a price tap is open. SilentSignInEnded returns at
    // once without it, so sign-ins from elsewhere have no effect here.
    bool m_signingIn = false;

    search::CriteriaModel m_criteriaModel;
    search::ResultListModel m_resultModel;
    // Rows waiting to enter m_resultModel. Pages are added at the back and one row per frame is
    // taken from the front, so order holds even if a page arrives while another is still being
    // added.
    std::deque<search::ResultListModel::Item> m_pendingRows;

    // Kept so that a second opening joins the running fetch and closing can stop it.
    TaskHandle m_openTask;
    TaskHandle m_addRowsTask;
    // Stopped and replaced by each hand-over, so an older delay can't hide the list early.
    TaskHandle m_hideResultsTask;
    // Declared after the state, the models and the queue its coroutines use, so it is destroyed
    // before them. Keep it below them.
    TaskScope m_tasks;

  private:
    // The names must match the Q_PROPERTY names above. These are the properties without an
    // emitting setter: code that changes one has to call announce() afterwards.
    PropertyNotifier m_notify{this,
                              {"resetEnabled", "viewEnabled", "saveShown", "applyOffered", "systemApplied",
                               "popUp", "meetingChoices", "star1Choosable", "star2Choosable"}};
};

} // namespace hn
