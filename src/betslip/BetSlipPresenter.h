#pragma once
// The bet slip on both orientations: the selection, stake, bet type, price and free-bet choices, the
// totals, pricing at the bookmaker on every change and the placement, which hands over to the
// receipt. The bet is held as one value from its pricing to its receipt.
#include "betslip/BetSlipHost.h"
#include "betslip/SlipBet.h"
#include "core/BalanceLabel.h"
#include "core/PropertyNotifier.h"
#include "core/ports/BetSlipPort.h"
#include "platform/Activity.h"
#include "platform/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace hn {
class AppContext;
class SingletonDataClass;
} // namespace hn

namespace hn::betslip {

class BetReceiptPresenter;

class BetSlipPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceTextChanged)
    Q_PROPERTY(bool myAccountShown READ myAccountShown NOTIFY myAccountShownChanged)
    Q_PROPERTY(QString horseName READ horseName NOTIFY horseNameChanged)
    Q_PROPERTY(QString raceLine READ raceLine NOTIFY raceLineChanged)
    Q_PROPERTY(QString bestPriceText READ bestPriceText NOTIFY bestPriceTextChanged)
    Q_PROPERTY(QString priceCaption READ priceCaption NOTIFY priceCaptionChanged)
    Q_PROPERTY(bool startingPrice READ startingPrice NOTIFY startingPriceChanged)
    Q_PROPERTY(bool eachWay READ eachWay NOTIFY eachWayChanged)
    Q_PROPERTY(QString eachWayTerms READ eachWayTerms NOTIFY eachWayTermsChanged)
    Q_PROPERTY(QString stakeText READ stakeText NOTIFY stakeTextChanged)
    Q_PROPERTY(bool offerShown READ offerShown NOTIFY offerShownChanged)
    Q_PROPERTY(QString offerText READ offerText NOTIFY offerTextChanged)
    Q_PROPERTY(bool useOffer READ useOffer NOTIFY useOfferChanged)
    Q_PROPERTY(QString totalStakeText READ totalStakeText NOTIFY totalStakeTextChanged)
    Q_PROPERTY(QString estimatedReturnText READ estimatedReturnText NOTIFY estimatedReturnTextChanged)
    Q_PROPERTY(bool estimatedReturnShown READ estimatedReturnShown NOTIFY estimatedReturnShownChanged)
    Q_PROPERTY(bool placing READ placing NOTIFY placingChanged)
    Q_PROPERTY(double scrollFraction READ scrollFraction WRITE setScrollFraction NOTIFY scrollFractionChanged)
    // The page stands at the totals: the stake was focused, and the page not moved since.
    Q_PROPERTY(bool totalsInSight READ totalsInSight NOTIFY totalsInSightChanged)

  public:
    BetSlipPresenter(AppContext& context, BetSlipHost& host, BetReceiptPresenter& receipt,
                     QObject* parent = nullptr);
    ~BetSlipPresenter() override;

    // The port that earlier folders call; it lives as long as the presenter.
    BetSlipPort& port();

    // A price tap on the race card or in the paddock: session check, then the slip or a silent sign-in.
    // The account screens keep the selection for the slip that opens after the sign-in.
    Task<void> OnRunPriceBtnClickedCoroutine(PriceTapFrom from, QString horseName, QString odds,
                                             QString bmOutcomeId);
    // The last step of every price tap, also of the tips' and the search's and of the routing after a
    // silent sign-in: the origin's screens closed, the bar set, the slip brought in. The slip names the
    // race at `raceRow` of the day's race list, or the race on the card for -1.
    void OpenBetSlipFromPrice(PriceTapFrom from, const QString& horseName, const QString& odds,
                              const QString& bmOutcomeId, int raceRow);

    void BringInBetSlipPanel(const QString& horseName, const QString& odds, const QString& bmOutcomeId);
    void DismissBetSlipPanel();
    // The slip of the last selection again, after a sign-in that the slip asked for.
    void BringInBetSlipPanelAgain();

    // The view's handlers.
    Q_INVOKABLE void stakeEdited(const QString& text);
    Q_INVOKABLE void stakeFocused();
    Q_INVOKABLE void stakeCommitted(const QString& text);
    Q_INVOKABLE void quickStakeClicked(int amount);
    Q_INVOKABLE void spClicked();
    Q_INVOKABLE void priceClicked();
    Q_INVOKABLE void toWinClicked();
    Q_INVOKABLE void eachWayClicked();
    Q_INVOKABLE void offerClicked(bool use);
    Q_INVOKABLE void placeBetClicked();
    Q_INVOKABLE void accountClicked(bool landscape);
    // Action 2 of the "Price Change" panel: the refused bet again, at the new price only.
    Q_INVOKABLE void placeAgain();

    bool shown() const { return m_shown; }
    // Signed in or out under the slip: its values are read again, and a pricing made in the session
    // that ended is not placed; the bookmaker client has dropped it too, so the bet is priced again.
    void sessionChanged() {
        m_priced.reset();
        m_notify.announce();
    }
    bool signedIn() const;
    // The race-list row of the race bet on.
    int raceRow() const;
    QString userName() const;
    QString balanceText() const;
    bool myAccountShown() const;
    bool signInShown() const;
    QString horseName() const { return m_bet.horseName; }
    QString raceLine() const { return m_bet.raceLine; }
    QString bestPriceText() const { return m_bestPrice; }
    QString priceCaption() const { return m_priceCaption; }
    bool startingPrice() const { return m_bet.startingPrice; }
    bool eachWay() const;
    QString eachWayTerms() const;
    QString stakeText() const { return m_stakeText; }
    bool offerShown() const { return m_offer.has_value(); }
    QString offerText() const;
    bool useOffer() const;
    QString totalStakeText() const { return m_totalText; }
    QString estimatedReturnText() const { return m_returnText; }
    bool estimatedReturnShown() const { return m_returnShown; }
    bool placing() const { return m_placing; }
    double scrollFraction() const { return m_scroll; }
    // Where the user has moved the page to.
    void setScrollFraction(double fraction);
    bool totalsInSight() const { return m_totalsInSight; }

    // Rebuilds the stake section: the offer shown or not, the stake kept, the offer not used.
    void SetBetStakeSection(bool withOffer);
    // Writes the total and prices the bet at `stake`.
    void UpdateTotalStakeFields(double stake);
    // After a refusal or a placed bet: stake emptied, totals zero, no offer, no pricing held.
    void ClearStakeFields();

  signals:
    void shownChanged();
    void signedInChanged();
    void userNameChanged();
    void balanceTextChanged();
    void myAccountShownChanged();
    void horseNameChanged();
    void raceLineChanged();
    void bestPriceTextChanged();
    void priceCaptionChanged();
    void startingPriceChanged();
    void eachWayChanged();
    void eachWayTermsChanged();
    void offerShownChanged();
    void offerTextChanged();
    void useOfferChanged();
    void totalStakeTextChanged();
    void estimatedReturnTextChanged();
    void estimatedReturnShownChanged();
    void placingChanged();
    void stakeTextChanged();
    void scrollFractionChanged();
    void totalsInSightChanged();

  private:
    class Port;
    SingletonDataClass& data() const;
    SlipBet betOnScreen() const;
    void setStakeText(const QString& text);
    void setTotals(double total);
    void hideReturn();
    void showReturn();
    void reprice(double stake);
    // Both kind switches: records the kind, then gives the stake to price again; nothing when the
    // field holds no stake (it is cleared) or nobody is signed in.
    std::optional<double> switchKind(bool eachWay);
    Task<void> commitTask(double stake);
    Task<void> pricingTask(SlipBet bet);
    Task<void> placeTask(bool signedInAtBuild);
    Task<void> placementTask(PricedBet bet);
    Task<void> accountTask(bool landscape);
    void endPlacement();
    void transition();

    AppContext& m_context;
    BetSlipHost& m_host;
    BetReceiptPresenter& m_receipt;
    std::unique_ptr<Port> m_port;
    mutable BalanceLabel m_balance; // read through the property
    // The place or account tap's hold on the busy flag.
    BusyFlag::Hold m_busy;
    TaskScope m_tasks;
    TaskHandle m_pricing;
    Activity::Token m_transition;

    bool m_shown = false;
    bool m_signedInAtBuild = false;
    bool m_placing = false;
    SlipBet m_bet;                         // runner, price and choices on screen; stake from the field
    int m_raceRow = -1;                    // the race-list row of the race bet on; -1 the card's
    std::optional<PricedBet> m_priced;     // the last successful pricing
    std::optional<PricedBet> m_refused;    // a bet refused at a changed price
    std::optional<AcceptedBet> m_accepted; // the last receipt's bet
    std::optional<FreeBet> m_offer;
    QString m_bestPrice, m_priceCaption;
    QString m_stakeText;
    QString m_totalText, m_returnText;
    bool m_returnShown = true;
    double m_scroll = 0;
    bool m_totalsInSight = false;

  private:
    PropertyNotifier m_notify{this,
                              {"shown", "signedIn", "userName", "balanceText", "myAccountShown", "horseName",
                               "raceLine", "bestPriceText", "priceCaption", "startingPrice", "eachWay",
                               "eachWayTerms", "offerShown", "offerText", "useOffer", "totalStakeText",
                               "estimatedReturnText", "estimatedReturnShown", "placing"}};
};

} // namespace hn::betslip
