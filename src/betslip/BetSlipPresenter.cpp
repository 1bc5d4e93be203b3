/*
 * Carries a selected price through stake entry, pricing and placement to a receipt. A price tap
 * ends in OpenBetSlipFromPrice, which closes the origin's screens and calls BringInBetSlipPanel to
 * fill m_bet. A usable stake leads to UpdateTotalStakeFields and pricingTask, whose successful
 * reply is held in m_priced; placeTask sends that held value to placementTask when it still
 * matches the screen. The bet type, starting-price choice and free-bet choice live in
 * SingletonDataClass rather than in m_bet, so betOnScreen has to merge them. BusyFlag holds and
 * m_placing keep taps from overlapping across the suspensions.
 */
#include "betslip/BetSlipPresenter.h"

#include "betslip/BetReceiptPresenter.h"
#include "betslip/StakeText.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BookmakerPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "core/ports/SearchPort.h"
#include "data/RacesJS.h"
#include "platform/Log.h"

namespace hn::betslip {

namespace {

constexpr double kTransitionSeconds = 0.25;
const QString kCategory = QStringLiteral("Bet Slip");

// Action 3 is non-zero, so the host puts Cancel beside the Sign In button.
Message signInMessage() {
    return {
        QStringLiteral("Please Sign In"),
        QStringLiteral("To place bets you need to sign in to your Zelko account or sign up a new account"), 3,
        QStringLiteral("Sign In")};
}

// Heading and text come from the shared error table by code. Leaving out `action` gives 0, a panel
// with one button.
Message tableMessage(const QString& code, int action = 0, const QString& caption = {}) {
    const auto [heading, message] = SingletonDataClass::validateError(code);
    return {heading, message, action, caption};
}

Message invalidStake() {
    return {QStringLiteral("Invalid Stake"),
            QStringLiteral("Can't have characters for stake. Please put a valid stake amount")};
}

// "14:30 Stanbeck" of a race-list row; empty when the list has no such row.
QString raceLineOfRow(RacesJS& races, int row) {
    // Selecting the row changes the list object passed in, and the index is not put back
    // afterwards. A row without a time still gets the separating space, giving " Stanbeck".
    try {
        races.SetIndex(row);
        return races.GetRaceTime().value_or(QString()) + QLatin1Char(' ') +
               races.GetCourse().value_or(QString());
    } catch (const std::exception& error) {
        Log::error(QStringLiteral("Bet slip race line: ") + QString::fromUtf8(error.what()));
        return QString();
    }
}

// The bookmaker's id of a race-list row's race; empty when the list has no such row.
QString bmRaceIdOfRow(RacesJS& races, int row) {
    try {
        // A failure here gives the bet an empty event id instead of stopping the slip from
        // opening.
        races.SetIndex(row);
        return races.GetBmRaceId().value_or(QString());
    } catch (const std::exception& error) {
        Log::error(QStringLiteral("Bet slip race id: ") + QString::fromUtf8(error.what()));
        return QString();
    }
}

} // namespace

// The port through which earlier folders reach the slip, the receipt and the history.
class BetSlipPresenter::Port : public BetSlipPort {
  public:
    // The presenter owns this object, so the reference stays valid for the port's whole life. As a
    // nested class it may also read the presenter's private members, which the receipt calls below
    // rely on.
    explicit Port(BetSlipPresenter& slip) : m_slip(slip) {}
    void BringInBetSlipPanel(QString horseName, QString odds, QString bmOutcomeId) override {
        m_slip.BringInBetSlipPanel(horseName, odds, bmOutcomeId);
    }
    void DismissBetSlipPanel() override { m_slip.DismissBetSlipPanel(); }
    bool IsBetSlipPanelPresent() const override { return m_slip.shown(); }
    Task<void> OnRunPriceBtnClickedCoroutine(PriceTapFrom from, QString horseName, QString odds,
                                             QString bmOutcomeId) override {
        return m_slip.OnRunPriceBtnClickedCoroutine(from, horseName, odds, bmOutcomeId);
    }
    void OpenBetSlipFromPrice(PriceTapFrom from, QString horseName, QString odds, QString bmOutcomeId,
                              int raceRow) override {
        m_slip.OpenBetSlipFromPrice(from, horseName, odds, bmOutcomeId, raceRow);
    }
    void SetBetStakeSection(bool withOffer) override { m_slip.SetBetStakeSection(withOffer); }
    void UpdateTotalStakeFields() override {
        // Text that does not parse as a stake leaves the totals and the held pricing as they are.
        if (auto stake = parseStake(m_slip.stakeText())) m_slip.UpdateTotalStakeFields(*stake);
    }
    void PlaceRefusedBetAgain() override { m_slip.placeAgain(); }
    void BringInBetReceiptPanel() override {
        // Until a bet has been accepted there is nothing to show, and the call does nothing.
        if (m_slip.m_accepted) m_slip.m_receipt.BringInBetReceiptPanel(*m_slip.m_accepted);
    }
    void DismissBetReceiptPanel() override { m_slip.m_receipt.DismissBetReceiptPanel(); }
    void SetBetReceiptCloseShown(bool shown) override { m_slip.m_receipt.SetBetReceiptCloseShown(shown); }
    void BringInBetHistoryPanel() override {}
    void AfterBetHistoryRefreshed() override {}

  private:
    BetSlipPresenter& m_slip;
};

// The port is built before the presenter is complete; that works because its constructor merely
// stores the reference. Both totals are set before the notifier starts, so the view finds zero
// amounts and not empty strings. The balance connection has `this` as its context object, so Qt
// drops it with the presenter.
BetSlipPresenter::BetSlipPresenter(AppContext& context, BetSlipHost& host, BetReceiptPresenter& receipt,
                                   QObject* parent)
    : QObject(parent), m_context(context), m_host(host), m_receipt(receipt),
      m_port(std::make_unique<Port>(*this)) {
    m_totalText = m_returnText = money(0);
    connect(&context.data().sessionStore(), &SessionStore::balanceChanged, this,
            [this] { m_notify.announce(); });
    m_notify.start();
}

// Defined here because unique_ptr needs the complete Port type to delete it, and the header has
// just the declaration.
BetSlipPresenter::~BetSlipPresenter() = default;

BetSlipPort& BetSlipPresenter::port() {
    return *m_port;
}

SingletonDataClass& BetSlipPresenter::data() const {
    return m_context.data();
}

// Row 0 is a real row, hence the test for >= 0. With m_raceRow at 3 the answer is 3; at -1 the
// card's index is read anew on every call and so follows the card.
int BetSlipPresenter::raceRow() const {
    return m_raceRow >= 0 ? m_raceRow : data().m_RaceCondJsIndex();
}

bool BetSlipPresenter::signedIn() const {
    return data().signedIn();
}
QString BetSlipPresenter::userName() const {
    return data().Username;
}
QString BetSlipPresenter::balanceText() const {
    return m_balance.show(data().amount);
}
// Saved credentials count as having an account even while nobody is signed in.
bool BetSlipPresenter::myAccountShown() const {
    return data().IsAndroidNonBetting || signedIn() || data().hasSavedCredentials();
}
// With IsAndroidNonBetting set, this and myAccountShown are both true; otherwise exactly one of
// them is.
bool BetSlipPresenter::signInShown() const {
    return data().IsAndroidNonBetting || !myAccountShown();
}
bool BetSlipPresenter::eachWay() const {
    return data().IsZelkoEachWaySelected;
}
QString BetSlipPresenter::eachWayTerms() const {
    return data().BetEachWayString;
}
// An offer value of "5.00" reads "Use my £5.00 free bet?"; without an offer the text is empty.
QString BetSlipPresenter::offerText() const {
    return m_offer ? QStringLiteral("Use my £") + m_offer->value + QStringLiteral(" free bet?") : QString();
}
bool BetSlipPresenter::useOffer() const {
    return data().UserBetOffer;
}

// The totals flag is dropped before the equality check, so a report of the same position still
// cancels it. The check then keeps an unchanged fraction from signalling the view again.
void BetSlipPresenter::setScrollFraction(double fraction) {
    if (std::exchange(m_totalsInSight, false)) emit totalsInSightChanged();
    if (fraction == m_scroll) return;
    m_scroll = fraction;
    emit scrollFractionChanged();
}

// Merges the runner and odds in m_bet with the choices in the shared state and the stake in the
// field. A stake that does not parse becomes 0, so callers that must tell "0" from bad text parse
// the field themselves. The free bet counts only while an offer is actually held.
SlipBet BetSlipPresenter::betOnScreen() const {
    SlipBet bet = m_bet;
    bet.eachWay = data().IsZelkoEachWaySelected;
    bet.startingPrice = data().IsZelkoSPSelected;
    bet.useOffer = m_offer && data().UserBetOffer;
    bet.stake = parseStake(m_stakeText).value_or(0);
    return bet;
}

// stakeText is not in the m_notify list, and neither are scrollFraction and totalsInSight, so
// their changes must be signalled by hand. Equal text returns early and emits nothing.
void BetSlipPresenter::setStakeText(const QString& text) {
    if (text == m_stakeText) return;
    m_stakeText = text;
    emit stakeTextChanged();
}

void BetSlipPresenter::setTotals(double total) {
    m_totalText = money(total);
    m_notify.announce();
}

// The figure still belongs to the previous pricing while a new stake is checked and priced. A
// Priced reply shows it again, and commitTask does so itself when it stops early.
void BetSlipPresenter::hideReturn() {
    m_returnShown = false;
    m_notify.announce();
}

void BetSlipPresenter::showReturn() {
    m_returnShown = true;
    m_notify.announce();
}

// The coroutine takes `self` as a parameter because parameters are kept in the coroutine frame,
// whereas a capture would vanish with the temporary lambda at the first suspension.
void BetSlipPresenter::transition() {
    // The view animates for the same length; the app counts as busy until it has ended.
    m_tasks.start(QStringLiteral("BringInBetSlipPanel"), [](BetSlipPresenter* self) -> Task<void> {
        self->m_transition = self->m_context.services().activity->begin(QStringLiteral("bet slip"));
        co_await self->m_context.services().clock->wait(kTransitionSeconds);
        self->m_transition.release();
        self->data().EventTriggered.endAny();
    }(this));
}

// ---- The price tap ----

Task<void> BetSlipPresenter::OnRunPriceBtnClickedCoroutine(PriceTapFrom from, QString horseName, QString odds,
                                                           QString bmOutcomeId) {
    // The strings arrive by value because they are used after several suspensions, when a caller's
    // temporaries may be gone.
    SingletonDataClass& d = data();
    Ports& ports = m_context.ports();
    // The routing after a silent sign-in reads the selection from the account screens.
    if (ports.account) ports.account->KeepPriceSelection(QLatin1String(""), horseName, odds, bmOutcomeId);
    co_await m_context.services().clock->endOfFrame();
    co_await m_context.services().clock->endOfFrame();

    // Three outcomes share this value. It starts as false, so a signed-out user skips the check
    // and goes on; an empty value can come only from checkSession, after a network failure the
    // user has already been told of, and ends the tap.
    std::optional<bool> session = false;
    if (d.signedIn()) session = co_await m_host.checkSession();
    if (!session) {
        d.EventTriggered.endAny();
        co_return;
    }
    // A session found over has been signed out by the check.
    if (d.signedIn() || !d.hasSavedCredentials()) {
        OpenBetSlipFromPrice(from, horseName, odds, bmOutcomeId, -1);
        co_return;
    }
    // A card or paddock price is not the search's runner, whatever the search last opened.
    if (ports.search) ports.search->SetVexlorCalledBetSlip(false);
    m_host.showCover('C');
    // This replaces the selection kept at the start of the tap, whose first argument was empty. It
    // has to be in place before the login starts.
    if (ports.account)
        ports.account->KeepPriceSelection(QStringLiteral("Card"), horseName, odds, bmOutcomeId);
    if (ports.bookmaker) ports.bookmaker->CallZelkoRESTAPI_Login(d.ZelkoSavedUserName, d.ZelkoSavedPassword);
}

void BetSlipPresenter::OpenBetSlipFromPrice(PriceTapFrom from, const QString& horseName, const QString& odds,
                                            const QString& bmOutcomeId, int row) {
    SingletonDataClass& d = data();
    // Must be set before BringInBetSlipPanel, which looks up the race line and event id through
    // raceRow().
    m_raceRow = row;
    Ports& ports = m_context.ports();
    // A slip from the tips or the search keeps its selection in the shared state, and the receipt's
    // close goes back to the race list; from the card or the paddock it goes back to the card.
    const bool fromRaces = from == PriceTapFrom::Tips || from == PriceTapFrom::Vexlor;
    d.IsBetSlipCalledFromRaces = fromRaces;
    d.CalledFromRaceHorseName = fromRaces ? horseName : QLatin1String("");
    d.CalledFromRaceOdds = fromRaces ? odds : QLatin1String("");
    d.CalledFromRaceOutCome = fromRaces ? bmOutcomeId : QLatin1String("");
    // If the search's flag stayed set, a tap elsewhere on the same outcome would be given the
    // search's runner and race by BringInBetSlipPanel.
    if (from != PriceTapFrom::Vexlor && ports.search) ports.search->SetVexlorCalledBetSlip(false);
    if (fromRaces && ports.raceList) ports.raceList->DissmissRacePanel();
    // The two conditions overlap: Tips closes the race list, the card and paddock origins close
    // the card and the paddock, and Vexlor closes all three.
    if (from != PriceTapFrom::Tips) {
        if (ports.raceCard) ports.raceCard->DismissRaceCondPanel();
        if (ports.paddock) ports.paddock->DismissPaddockPanel();
    }
    if (ports.account) {
        if (from == PriceTapFrom::Vexlor) {
            ports.account->DismissZelkoAccountPanel();
            ports.account->DismissZelkoSignInPanel();
        }
        ports.account->SetZelkoTopObject(from == PriceTapFrom::Tips ? 12 : 4, QStringLiteral("BET SLIP"),
                                         QStringLiteral("green"));
    }
    BringInBetSlipPanel(horseName, odds, bmOutcomeId);
}

// ---- Bring-in and dismiss ----

void BetSlipPresenter::BringInBetSlipPanel(const QString& horseName, const QString& odds,
                                           const QString& bmOutcomeId) {
    // A slip already up keeps its selection; it has to be dismissed before another can be brought
    // in.
    if (m_shown) return;
    SingletonDataClass& d = data();
    m_shown = true;
    // Each showing opens at the top, on the runner, the race and the price: one brought back after a
    // sign-in or a receipt does not keep the place the stake field had scrolled it to.
    if (std::exchange(m_totalsInSight, false)) emit totalsInSightChanged();
    if (std::exchange(m_scroll, 0.0) != 0.0) emit scrollFractionChanged();
    // The slip is up again, so no sign-in asked for by it is pending any more.
    d.IsCalledSignInFromBetSlip = false;
    d.IsCalledSignInFromBetSlipStakeCommit = false;
    m_bestPrice = d.IsBestPriceAvailable ? QStringLiteral("Best Price Guaranteed") : QString();

    // The search's runner is named only when this slip bets on it.
    const Ports& ports = m_context.ports();
    const VexlorSelection search = ports.search ? ports.search->Selection() : VexlorSelection{};
    // Both tests are needed: the flag alone could be left from another runner, and the id alone
    // could match a runner reached from the card.
    if (search.VexlorCalledBetSlip && search.VexlorOutComeID == bmOutcomeId) {
        m_bet.horseName = search.VexlorHorseName;
        m_bet.raceLine = search.VexlorRaceTime + QLatin1Char(' ') + search.VexlorRaceCourse;
        m_bet.eventId = search.VexlorBMRaceID;
    } else {
        m_bet.horseName = horseName;
        m_bet.raceLine = raceLineOfRow(m_context.races(), raceRow());
        m_bet.eventId = bmRaceIdOfRow(m_context.races(), raceRow());
    }

    // "SP" and "-" are treated alike: the caption becomes "-" and the starting price is selected.
    // Odds such as "5/2" become the caption and select the live price.
    if (odds == QLatin1String("SP") || odds == QLatin1String("-")) {
        m_priceCaption = QStringLiteral("-");
        d.IsZelkoSPSelected = true;
    } else {
        m_priceCaption = odds;
        d.IsZelkoSPSelected = false;
    }
    // Has to be worked out before m_bet.outcomeId is overwritten below. The runner counts as the
    // same only while a pricing for it is still held, so after sessionChanged or ClearStakeFields
    // even the same runner starts with an empty stake.
    const bool sameRunner =
        m_bet.outcomeId == bmOutcomeId && m_priced && m_priced->bet.outcomeId == bmOutcomeId;
    m_bet.outcomeId = bmOutcomeId;
    m_bet.odds = m_priceCaption;
    // Testing sameRunner first also guards the access to m_priced, which may be empty for a new
    // runner.
    SetBetStakeSection(sameRunner && m_priced->pricing.offer.has_value());
    if (!sameRunner) {
        setStakeText(QString());
        m_priced.reset();
        m_totalText = m_returnText = money(0);
    }
    // Fixed for this showing and handed to placeTask, which asks again for the sign-in state if it
    // was false here.
    m_signedInAtBuild = d.signedIn();
    m_host.analytics(kCategory, QString());
    d.EventTriggered.endAny();
    transition();
    m_notify.announce();
}

void BetSlipPresenter::BringInBetSlipPanelAgain() {
    // The arguments are references to this object's own members, which BringInBetSlipPanel also
    // writes. It works because each is read before it is overwritten, or assigned to itself; keep
    // that order when changing that method. A caption of "-" selects the starting price again, one
    // like "5/2" the live price.
    BringInBetSlipPanel(m_bet.horseName, m_priceCaption, m_bet.outcomeId);
}

// The selection, stake and pricing are left in place, so the same runner can be brought back with
// them.
void BetSlipPresenter::DismissBetSlipPanel() {
    if (!m_shown) return;
    m_shown = false;
    m_notify.announce();
}

// The offer is taken from m_priced, so a new pricing must be stored before this is called. Asking
// for an offer while no pricing holds one clears it.
void BetSlipPresenter::SetBetStakeSection(bool withOffer) {
    if (withOffer && m_priced && m_priced->pricing.offer)
        m_offer = m_priced->pricing.offer;
    else
        m_offer.reset();
    // Whether or not an offer stands, it is not used until the user says so.
    data().UserBetOffer = false;
    m_notify.announce();
}

// The runner and price in m_bet stay. With m_priced empty, nothing can be placed until a new stake
// has been priced.
void BetSlipPresenter::ClearStakeFields() {
    data().clear_previousBetValues();
    m_priced.reset();
    SetBetStakeSection(false);
    setStakeText(QString());
    m_totalText = m_returnText = money(0);
    m_notify.announce();
}

// ---- Stake entry ----

void BetSlipPresenter::stakeEdited(const QString& text) {
    // Typed text is kept, not committed: a turn or a rebuild leaves it as it was.
    setStakeText(text);
}

void BetSlipPresenter::stakeFocused() {
    // The page of each orientation stands at its own totals: the one on screen moves there, the
    // other when a turn shows it.
    if (m_totalsInSight) return;
    m_totalsInSight = true;
    emit totalsInSightChanged();
}

void BetSlipPresenter::stakeCommitted(const QString& text) {
    setStakeText(text);
    // Handled before the sign-in check, so emptying the field never asks for a sign-in. The zero
    // stake still goes through pricing.
    if (text.isEmpty()) {
        m_totalText = m_returnText = money(0);
        m_notify.announce();
        UpdateTotalStakeFields(0);
        return;
    }
    if (!signedIn()) {
        m_host.showMessage(signInMessage());
        setStakeText(QString());
        return;
    }
    const std::optional<double> stake = parseStake(text);
    // The rejected text stays in the field to be corrected, unlike the signed-out case above,
    // which empties it.
    if (!stake) {
        m_host.showMessage(invalidStake());
        return;
    }
    m_tasks.start(QStringLiteral("OnStakeFieldCommitCorotine"), commitTask(*stake));
}

Task<void> BetSlipPresenter::commitTask(double stake) {
    SingletonDataClass& d = data();
    m_host.showCover('U');
    hideReturn();
    // A sign-out between the commit and this point leaves false, and is handled like a session
    // found over.
    std::optional<bool> session = false;
    if (d.signedIn()) session = co_await m_host.checkSession();
    if (!session) {
        m_host.dismissCover();
        showReturn();
        co_return;
    }
    if (!*session) {
        m_host.dismissCover();
        d.ZelkoLogOutClearing();
        showReturn();
        if (AccountPort* account = m_context.ports().account) {
            account->DismissZelkoAccountPanel();
            DismissBetSlipPanel();
            account->SetZelkoTopObject(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
            account->BringInZelkoSignInPanel();
        } else {
            DismissBetSlipPanel();
        }
        co_return;
    }
    // The unit stake is compared with the balance, also for an each-way bet.
    if (stake > parseStake(d.amount).value_or(0)) {
        m_host.dismissCover();
        showReturn();
        m_host.showMessage(tableMessage(QStringLiteral("INSUFFICIENT_FUNDS"), 1, QStringLiteral("Deposit")));
        setStakeText(QString());
        co_return;
    }
    // The check took the one loading cover down with its own; "Updating" stands until the price.
    m_host.showCover('U');
    UpdateTotalStakeFields(stake);
}

void BetSlipPresenter::quickStakeClicked(int amount) {
    // An empty field counts as 0, so the first quick stake sets the amount; other text that does
    // not parse is refused and left in place.
    std::optional<double> current = m_stakeText.isEmpty() ? 0.0 : parseStake(m_stakeText);
    if (!current) {
        m_host.showMessage(invalidStake());
        return;
    }
    // A field of 2.50 and a tap on 5 give 7.50. An amount outside these five adds nothing, and the
    // current stake is priced again.
    const double stake =
        *current +
        ((amount == 1 || amount == 5 || amount == 10 || amount == 20 || amount == 50) ? amount : 0);
    if (!signedIn()) {
        m_host.showMessage(signInMessage());
        setStakeText(QString());
        return;
    }
    m_host.analytics(kCategory, QStringLiteral("Quick Stake Button"));
    // The field is emptied, not returned to its former value: with a balance of 20, a field of 15
    // and a tap on 10 make 25, and the 15 is lost as well.
    if (stake > parseStake(data().amount).value_or(0)) {
        m_host.showMessage(tableMessage(QStringLiteral("INSUFFICIENT_FUNDS"), 1, QStringLiteral("Deposit")));
        setStakeText(QString());
        return;
    }
    setStakeText(stakeFieldText(stake));
    reprice(stake);
}

// The cover goes up before the pricing starts because pricingTask takes it down when the reply
// arrives.
void BetSlipPresenter::reprice(double stake) {
    m_host.showCover('U');
    hideReturn();
    UpdateTotalStakeFields(stake);
}

// The given stake overrides the one read from the field. The total is written at once from the bet
// itself; the return has to wait for the bookmaker's reply.
void BetSlipPresenter::UpdateTotalStakeFields(double stake) {
    SlipBet bet = betOnScreen();
    bet.stake = stake;
    setTotals(bet.total());
    // A newer pricing replaces one still in flight; the older reply is never read.
    m_tasks.stop(m_pricing);
    m_pricing = m_tasks.start(QStringLiteral("CallBetPlatformAPI_BuildBet"), pricingTask(bet),
                              [this] { m_host.dismissCover(); });
}

Task<void> BetSlipPresenter::pricingTask(SlipBet bet) {
    const PriceReply reply = co_await m_host.price(bet);
    m_host.dismissCover();
    SingletonDataClass& d = data();
    switch (reply.kind) {
    case PriceReply::Kind::Priced: {
        // Stores the bet exactly as it was sent, not as the screen now shows it. That lets
        // placeTask notice a stake or choice changed while the request was under way.
        m_priced = PricedBet{bet, reply.pricing};
        d.BuildBetOutComeRef = bet.outcomeId;
        if (reply.pricing.offer) {
            d.BetOfferId = reply.pricing.offer->id;
            d.BetOffer = reply.pricing.offer->value;
            d.BetOfferExpiry = reply.pricing.offer->expiry;
        } else {
            // Without an offer the shared fields are overwritten, so the id and value of an
            // earlier one do not linger.
            d.BetOfferId = QStringLiteral("0");
            d.BetOffer = QStringLiteral("0.00");
        }
        // At the starting price the odds are not yet known, so a dash stands in for the return. A
        // fixed-price reply without an estimate shows a zero amount.
        m_returnText =
            bet.startingPrice ? QStringLiteral("-") : money(reply.pricing.estimatedReturn.value_or(0));
        m_returnShown = true;
        // Follows the assignment to m_priced, from which the offer is read. It also switches the
        // free bet off, so the user has to choose it again after every successful pricing.
        SetBetStakeSection(reply.pricing.offer.has_value());
        break;
    }
    case PriceReply::Kind::Refused:
        m_host.showMessage(reply.message);
        ClearStakeFields();
        d.EventTriggered.endAny();
        break;
    case PriceReply::Kind::SessionExpired:
    case PriceReply::Kind::Failed:
        // Unlike a refusal, these replies leave the stake and any earlier pricing in place. An
        // earlier pricing is still compared with the screen before it can be placed.
        m_host.showMessage(reply.message);
        d.EventTriggered.endAny();
        break;
    }
    m_notify.announce();
}

// ---- Selectors ----

void BetSlipPresenter::spClicked() {
    data().IsZelkoSPSelected = true;
    m_bet.odds = m_priceCaption;
    m_host.analytics(kCategory, QStringLiteral("SP Price Switcher"));
    m_notify.announce();
    // Without a usable stake the choice is just recorded, and the next pricing picks it up through
    // betOnScreen.
    if (auto stake = parseStake(m_stakeText)) reprice(*stake);
}

void BetSlipPresenter::priceClicked() {
    // A caption of "-" means there is no live price to switch to, so the starting price stays
    // selected.
    if (m_priceCaption == QLatin1String("-")) return;
    data().IsZelkoSPSelected = false;
    m_host.analytics(kCategory, QStringLiteral("Live Price Switcher"));
    m_notify.announce();
    if (auto stake = parseStake(m_stakeText)) reprice(*stake);
}

// The kind is recorded before the stake is looked at, so it holds for a later stake even when
// nothing is priced now. Text that is not a stake is removed without a message.
std::optional<double> BetSlipPresenter::switchKind(bool eachWay) {
    data().IsZelkoEachWaySelected = eachWay;
    m_notify.announce();
    const std::optional<double> stake = parseStake(m_stakeText);
    if (!stake) {
        setStakeText(QString());
        return std::nullopt;
    }
    if (!signedIn()) return std::nullopt;
    return stake;
}

void BetSlipPresenter::toWinClicked() {
    const std::optional<double> stake = switchKind(false);
    if (!stake) return;
    m_host.analytics(kCategory, QStringLiteral("Win Switcher"));
    reprice(*stake);
}

void BetSlipPresenter::eachWayClicked() {
    const std::optional<double> stake = switchKind(true);
    if (!stake) return;
    // Each-way stays selected after this refusal; only the stake is emptied.
    if (*stake > parseStake(data().amount).value_or(0)) {
        m_host.showMessage(tableMessage(QStringLiteral("INSUFFICIENT_FUNDS"), 1, QStringLiteral("Deposit")));
        setStakeText(QString());
        return;
    }
    m_host.analytics(kCategory, QStringLiteral("Each-way Switcher"));
    reprice(*stake);
}

void BetSlipPresenter::offerClicked(bool use) {
    // Asking for a free bet without an offer leaves the choice off. The change does not start a
    // pricing: placeTask copies it into the priced bet.
    data().UserBetOffer = use && m_offer.has_value();
    m_notify.announce();
}

// ---- Placement ----

void BetSlipPresenter::placeBetClicked() {
    SingletonDataClass& d = data();
    // One placement at a time: both buttons stay deaf until its receipt or refusal.
    if (m_placing || d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    if (AnalyticsService* analytics = m_context.services().analytics)
        analytics->sendEvent(QStringLiteral("Betslip - Place bet button"));
    m_tasks.start(QStringLiteral("OnBetSlipSignInOrPlaceBetCorotine"), placeTask(m_signedInAtBuild),
                  [this] { endPlacement(); });
}

Task<void> BetSlipPresenter::placeTask(bool signedInAtBuild) {
    SingletonDataClass& d = data();
    co_await m_context.services().clock->endOfFrame();
    co_await m_context.services().clock->endOfFrame();
    if (m_host.locationRefused()) {
        m_busy.end();
        co_return;
    }
    // Someone who has signed in since the slip was brought in passes the inner check and goes on
    // to place the bet.
    if (!signedInAtBuild) {
        m_host.analytics(kCategory, QStringLiteral("Sign In Button"));
        if (!d.signedIn()) {
            m_host.showMessage(signInMessage());
            setStakeText(QString());
            m_busy.end();
            co_return;
        }
    }
    if (m_stakeText.isEmpty()) {
        m_busy.end();
        m_host.showMessage(tableMessage(QStringLiteral("INVALID_STAKE")));
        co_return;
    }
    // Only the bet that was priced is placed: a stake or type changed since is priced again first.
    const SlipBet bet = betOnScreen();
    // A tap that ends here places nothing. If 10 was priced and the field now reads 20, the slip
    // is priced at 20 and the user has to tap again.
    if (!m_priced || !parseStake(m_stakeText) || !m_priced->bet.pricedAs(bet)) {
        m_busy.end();
        if (auto stake = parseStake(m_stakeText))
            reprice(*stake);
        else
            m_host.showMessage(invalidStake());
        co_return;
    }
    // A copy, because m_priced can be cleared by sessionChanged while the request is under way.
    // The free-bet choice may have been made after the pricing, so it is taken from the screen.
    PricedBet placed = *m_priced;
    placed.bet.useOffer = bet.useOffer;
    m_host.analytics(kCategory, QStringLiteral("Place Bet Button"));
    // The usage ping follows the placement request onto the wire, at the end of this frame.
    m_tasks.start(
        QStringLiteral("SendFireAndForgetRequest"),
        [](BetSlipPresenter* self, QString eventId, QString outcome, QString odds,
           QString stake) -> Task<void> {
            // The values are copied into this coroutine's parameters before `placed` is moved into
            // placementTask, so waiting a frame does not lose them.
            co_await self->m_context.services().clock->endOfFrame();
            self->m_host.usagePing(QStringLiteral("Bet Slip"), eventId, outcome, odds, stake);
        }(this, placed.bet.eventId, placed.bet.outcomeId, placed.bet.odds, amountText(placed.bet.total())));
    co_await placementTask(std::move(placed));
}

Task<void> BetSlipPresenter::placementTask(PricedBet bet) {
    SingletonDataClass& d = data();
    // Set before the busy hold ends below, so there is no gap in which placeBetClicked would
    // accept a second tap.
    m_placing = true;
    m_notify.announce();
    m_host.showCover('B');
    m_busy.end();
    const PlaceReply reply = co_await m_host.place(bet);
    Ports& ports = m_context.ports();
    switch (reply.kind) {
    case PlaceReply::Kind::Placed: {
        d.IsZelkoEachWaySelected = false;
        AcceptedBet accepted = reply.accepted;
        // The receipt names the runner and race as the slip had them; these two fields are not
        // taken from the reply.
        accepted.horseName = bet.bet.horseName;
        accepted.raceLine = bet.bet.raceLine;
        // The bookmaker client has read the balance after the bet, or kept the old one.
        m_host.dismissCover();
        if (ports.account)
            ports.account->SetZelkoTopObject(0, QStringLiteral("BET RECEIPT"), QStringLiteral("transparent"));
        DismissBetSlipPanel();
        // Kept so that the port can bring the receipt back after the slip's own fields have been
        // cleared.
        m_accepted = accepted;
        m_receipt.BringInBetReceiptPanel(accepted);
        ClearStakeFields();
        break;
    }
    case PlaceReply::Kind::PriceChanged:
        // The whole bet is kept with its stake and only its odds are changed, ready for
        // placeAgain. The stake fields are not cleared, unlike after a refusal.
        m_refused = bet;
        m_refused->bet.odds = reply.newOdds;
        m_host.showMessage(reply.message);
        break;
    case PlaceReply::Kind::Refused:
        m_host.showMessage(reply.message);
        ClearStakeFields();
        break;
    case PlaceReply::Kind::Suspended:
        d.ZelkoLogOutClearing();
        DismissBetSlipPanel();
        m_receipt.DismissBetReceiptPanel();
        if (ports.account) {
            ports.account->SetZelkoTopObject(2, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
            ports.account->BringInZelkoSignInPanel();
        }
        // Only heading and text are passed on, not the reply's action or caption, because the
        // sign-in panel has already been brought in.
        m_host.showMessage(Message{reply.message.heading, reply.message.message});
        break;
    case PlaceReply::Kind::Kept:
        m_host.showMessage(reply.message);
        break;
    }
    endPlacement();
}

// Also runs where the cover is already down and the hold already ended, as after a placed bet, so
// these steps must bear repeating.
void BetSlipPresenter::endPlacement() {
    m_host.dismissCover();
    m_placing = false;
    m_busy.end();
    m_notify.announce();
}

void BetSlipPresenter::placeAgain() {
    if (m_placing || !m_refused) return;
    // Taking the bet out of m_refused means one price change allows one repeat: a second tap finds
    // nothing. The bet goes straight to placementTask without a new pricing.
    PricedBet bet = *std::exchange(m_refused, std::nullopt);
    m_tasks.start(QStringLiteral("CallBetPlatformAPI_PlaceBet"), placementTask(std::move(bet)),
                  [this] { endPlacement(); });
}

// ---- Account button ----

void BetSlipPresenter::accountClicked(bool landscape) {
    // Shares the busy flag with placeBetClicked, so neither tap starts while the other holds it.
    SingletonDataClass& d = data();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnZelkoBetSlipMyAccBtnClickedCorotine"), accountTask(landscape),
                  [this] { m_busy.end(); });
}

Task<void> BetSlipPresenter::accountTask(bool landscape) {
    SingletonDataClass& d = data();
    co_await m_context.services().clock->endOfFrame();
    co_await m_context.services().clock->endOfFrame();
    if (m_host.locationRefused()) {
        m_busy.end();
        co_return;
    }
    // False covers both a user who was not signed in and a session found over, and both lead to
    // the sign-in panel. An empty value, from a network failure, leaves the slip up.
    std::optional<bool> session = false;
    if (d.signedIn()) session = co_await m_host.checkSession();
    if (!session) {
        m_busy.end();
        co_return;
    }
    m_host.analytics(kCategory, QStringLiteral("My Account Link"));
    AccountPort* account = m_context.ports().account;
    if (*session) {
        DismissBetSlipPanel();
        if (account) {
            account->SetZelkoTopObject(5, QStringLiteral("MY ACCOUNT"),
                                       landscape ? QStringLiteral("white") : QStringLiteral("green"));
            account->BringInZelkoAccountPanel();
        }
        co_return;
    }
    d.ZelkoLogOutClearing();
    // Marks the coming sign-in as asked for by the slip; the next BringInBetSlipPanel that opens
    // it clears the mark.
    d.IsCalledSignInFromBetSlip = true;
    if (account) {
        account->DismissZelkoAccountPanel();
        account->SetZelkoTopObject(2, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
    }
    DismissBetSlipPanel();
    if (account) account->BringInZelkoSignInPanel();
}

} // namespace hn::betslip
