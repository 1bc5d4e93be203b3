// The criteria handlers of the search panel: choosing and clearing options with their undo stamps,
// the star and meeting selectors, undo, reset and the saved system.
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "platform/Preferences.h"
#include "search/SearchPresenter.h"

namespace hn {

using namespace search;

namespace {

QString latin(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Returns null for a name that is no option, which callers must check. The byte array stays in a
// local because the view points into it during the lookup.
const Option* named(const QString& button) {
    const QByteArray name = button.toLatin1();
    return optionNamed(std::string_view(name.constData(), size_t(name.size())));
}

const QColor kPlainBlack(0, 0, 0);

// The saved system's keys are written in this order of options.
constexpr int kSaveOrder[] = {2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 34, 21,
                              22, 23, 24, 25, 35, 36, 26, 27, 37, 28, 29, 38, 30, 31, 32, 33, 39, 40, 41};
const QColor kWhite(255, 255, 255);

} // namespace

// Call this after changing m_looks: CriteriaModel reads the looks by reference and does not notice
// a change by itself.
void SearchPresenter::looksChanged_() {
    m_criteriaModel.refresh();
    m_notify.announce();
}

// Offers the saved system when "remember" is 1, the value that saving writes; without a preference
// store it counts as 0 and nothing is offered.
void SearchPresenter::setupFillter() {
    setHelp(kHelpText);
    Preferences* prefs = m_context.services().prefs;
    m_remember = prefs ? prefs->getInt(QStringLiteral("remember"), 0) : 0;
    if (m_remember == 1) {
        m_applyOffered = true;
        m_systemApplied = false;
        m_notify.announce();
    }
}

void SearchPresenter::disableFilter() {
    m_systemApplied = true;
    m_notify.announce();
}

// ---- Choosing and clearing ----

void SearchPresenter::disableAll(const QString& button) {
    // Turns one option on, whatever the method's name suggests. The raised count becomes the
    // option's stamp, so the newest choice carries the highest number, which undoButtonclick looks
    // for.
    ++m_maxVal;
    const Option* option = named(button);
    if (option) {
        m_criteria.codes[size_t(option->index)] = latin(option->code);
        m_optioncount[size_t(option->index)] = m_maxVal;
    }
    if (!option || option->kind != OptionKind::Meeting) FilterSearch();
}

void SearchPresenter::clearButtonValues(const QString& button) {
    if (const Option* option = named(button)) {
        m_criteria.codes[size_t(option->index)] = QStringLiteral("-");
        // A stamp of 0 takes the option out of undo, which skips such slots.
        m_optioncount[size_t(option->index)] = 0;
    }
    FilterSearch();
}

// The look decides the direction, not the criterion. After oddsOtherClick the short-price button
// looks unselected while its criterion is still on, so the next tap sets the criterion again with
// a new stamp instead of clearing it. The look flips last, after FilterSearch has been called.
void SearchPresenter::toggle(const Option& option) {
    bool& look = m_looks.selected[size_t(option.index)];
    if (!look)
        disableAll(latin(option.button));
    else
        clearButtonValues(latin(option.button));
    look = !look;
    looksChanged_();
}

void SearchPresenter::OnOptionClicked(const QString& button) {
    // This button is the extra entry CriteriaModel adds by hand, so it is handled before the
    // option lookup.
    if (button == QLatin1String("btnStarOther")) return starratingother();
    const Option* option = named(button);
    if (!option) return;
    switch (option->kind) {
    case OptionKind::Small:
        // Slots 10 to 12 are small buttons too, but they form the tips group and have their own
        // handler.
        if (option->index >= 10 && option->index <= 12) return TipedbtnClick(button);
        return TwoButtonsClick(button);
    case OptionKind::Big:
        return OneButtonClick(button);
    case OptionKind::Star:
        return StarratingbtnClick(button);
    case OptionKind::Meeting:
        return meetingClick();
    case OptionKind::Picker:
        // The same picker entry chooses or clears its star, depending on whether that star is
        // still choosable.
        if (option->index == kStar1)
            return m_looks.star1Choosable ? otherostarrating1btnClicked() : otherostarrating1DisbtnClicked();
        return m_looks.star2Choosable ? otherostarrating2btnClicked() : otherostarrating2DisbtnClicked();
    }
}

void SearchPresenter::TwoButtonsClick(const QString& button) {
    // The kind is checked again because the handler takes any name: an unknown one, or one of
    // another kind, does nothing.
    if (const Option* option = named(button); option && option->kind == OptionKind::Small) toggle(*option);
}

void SearchPresenter::TipedbtnClick(const QString& button) {
    const Option* option = named(button);
    if (option && option->index >= 10 && option->index <= 12) toggle(*option);
}

void SearchPresenter::OneButtonClick(const QString& button) {
    if (const Option* option = named(button); option && option->kind == OptionKind::Big) toggle(*option);
}

void SearchPresenter::StarratingbtnClick(const QString& button) {
    if (const Option* option = named(button); option && option->kind == OptionKind::Star) toggle(*option);
}

// ---- The 1- and 2-star selector ----

void SearchPresenter::starratingother() {
    // revert() puts the look back to Other but leaves the choosable flags alone, so a star taken
    // back by undo becomes choosable again here, when the selector is next opened.
    if (m_looks.starOther == OptionLooks::StarOther::Other) {
        m_looks.star1Choosable = m_looks.star2Choosable = true;
        looksChanged_();
    }
    setPopUp(QStringLiteral("star"));
}

void SearchPresenter::otherostarrating1btnClicked() {
    disableAll(QStringLiteral("Star1"));
    m_looks.starOther = OptionLooks::StarOther::OneStar;
    m_looks.star1Choosable = false;
    looksChanged_();
    setPopUp(QString());
}

void SearchPresenter::otherostarrating1DisbtnClicked() {
    clearButtonValues(QStringLiteral("Star1dis"));
    m_looks.star1Choosable = true;
    // The button goes back to "Other" only if the other star is not chosen either. With 1 star
    // chosen and then 2 stars, clearing 1 star leaves "2 stars" showing.
    if (m_looks.star2Choosable) m_looks.starOther = OptionLooks::StarOther::Other;
    looksChanged_();
    setPopUp(QString());
}

void SearchPresenter::otherostarrating2btnClicked() {
    disableAll(QStringLiteral("Star2"));
    m_looks.starOther = OptionLooks::StarOther::TwoStars;
    m_looks.star2Choosable = false;
    looksChanged_();
    setPopUp(QString());
}

void SearchPresenter::otherostarrating2DisbtnClicked() {
    clearButtonValues(QStringLiteral("Star2dis"));
    m_looks.star2Choosable = true;
    if (m_looks.star1Choosable) m_looks.starOther = OptionLooks::StarOther::Other;
    looksChanged_();
    setPopUp(QString());
}

// Shows the other-price choices; the short and long buttons look unselected while their criteria stay.
void SearchPresenter::oddsOtherClick() {
    m_looks.selected[2] = m_looks.selected[3] = false;
    looksChanged_();
    setPopUp(QStringLiteral("odds"));
}

// ---- Meetings ----

// Opening the list changes no criterion: the meeting stays as it is until one is picked.
void SearchPresenter::meetingClick() {
    setPopUp(QStringLiteral("meeting"));
}

void SearchPresenter::allmeetingClicked(const QString& meeting) {
    // A pick counts only while the meeting list is open; since a pick closes it, a second tap that
    // comes late is ignored.
    if (m_popUp != QLatin1String("meeting")) return;
    const SingletonDataClass& d = state();
    ++m_maxVal;
    // The slot keeps one stamp and no earlier value, so undo after picking two meetings in turn
    // goes back to all meetings, not to the first one.
    m_optioncount[kMeeting] = m_maxVal;
    if (meeting == QLatin1String("All meetings")) {
        m_criteria.codes[kMeeting] = QStringLiteral("-");
        m_looks.meetingText = d.BlackColor;
        m_looks.meetingFill = d.NormalColor;
    } else {
        m_criteria.codes[kMeeting] = meeting;
        m_looks.meetingText = kWhite;
        m_looks.meetingFill = d.GreenColor;
    }
    m_looks.meetingLabel = meeting;
    looksChanged_();
    setPopUp(QString());
    FilterSearch();
}

void SearchPresenter::ClosebtnClicked() {
    setPopUp(QString());
}

// ---- Undo and reset ----

void SearchPresenter::revert(int index) {
    m_criteria.codes[size_t(index)] = QStringLiteral("-");
    if (index == kStar1 || index == kStar2) {
        m_looks.starOther = OptionLooks::StarOther::Other;
    } else if (index == kMeeting) {
        m_looks.meetingLabel = QStringLiteral("All meetings");
        m_looks.meetingText = kPlainBlack;
        m_looks.meetingFill = state().NormalColor;
    } else {
        m_looks.selected[size_t(index)] = false;
    }
}

void SearchPresenter::undoButtonclick() {
    for (int k = kFirstOption; k < kOptionSlots; ++k) {
        // The newest choice is the slot whose stamp equals m_maxVal; the test against 0 keeps
        // unstamped slots out when the count is down to 0. With stamps 1 and 2, this undo takes 2
        // and lowers the count to 1, so the next undo finds 1.
        if (m_optioncount[size_t(k)] > 0 && m_optioncount[size_t(k)] == m_maxVal) {
            --m_maxVal;
            m_optioncount[size_t(k)] = 0;
            revert(k);
            looksChanged_();
            // Needed because the count has just been lowered: a later slot with the previous stamp
            // would otherwise be undone in the same pass.
            break;
        }
    }
    setPopUp(QString());
    FilterSearch();
}

void SearchPresenter::resetAll() {
    setNameText(QString());
    // Criteria and looks are separate state, so both are cleared; clearing one alone would leave
    // buttons that disagree with the filter.
    m_criteria.clearAll();
    m_looks.selected.fill(false);
    m_looks.star1Choosable = m_looks.star2Choosable = true;
    m_looks.starOther = OptionLooks::StarOther::Other;
    m_looks.meetingLabel = QStringLiteral("All meetings");
    m_looks.meetingText = kPlainBlack;
    m_looks.meetingFill = state().NormalColor;
    looksChanged_();
    Search_Reset();
}

void SearchPresenter::Search_Reset() {
    m_searchResults.clear();
    setTitle(QStringLiteral("Rod Avezid"));
    disableReset();
}

// ---- The saved system ----

void SearchPresenter::save() {
    m_tasks.start(QStringLiteral("AddDelayToSaveVexlor"), AddDelayToSaveVexlor());
}

Task<void> SearchPresenter::AddDelayToSaveVexlor() {
    AccountPort* account = m_context.ports().account;
    if (account) account->BringInLoadingAnimation(QStringLiteral("Saving Your System"));
    if (Preferences* prefs = m_context.services().prefs) {
        prefs->setInt(QStringLiteral("remember"), 1);
        prefs->setString(QStringLiteral("nameContain"), m_nameText);
        // Options that are off are written as well, as "-", so that a value from an earlier save
        // does not stay behind.
        for (int k : kSaveOrder) {
            const Option& option = *optionAt(k);
            prefs->setString(latin(option.prefKey), m_criteria.codes[size_t(k)]);
        }
        prefs->save();
    }
    co_await m_clock.wait(kSaveSeconds);
    // The port is fetched again because the wait has suspended this coroutine and the pointer
    // taken before it may be out of date.
    if ((account = m_context.ports().account)) account->DismissLoadingAnimation();
    // Rereads the "remember" flag just written, so the saved system is offered right after saving.
    setupFillter();
}

void SearchPresenter::applybuttoClick() {
    disableFilter();
    Preferences* prefs = m_context.services().prefs;
    auto stored = [prefs](const QString& key) {
        return prefs ? prefs->getString(key, QString()) : QString();
    };
    setNameText(stored(QStringLiteral("nameContain")));
    // The filter reads the name from the criteria, so setting the text field alone would not be
    // enough.
    m_criteria.nameContains = m_nameText;
    for (const Option& option : options()) {
        // Options not marked as restored keep their present criterion and look.
        if (!option.restored) continue;
        // An option comes back on only if the stored text equals its own code; "-", a missing key
        // or any other text switches it off. No stamp is set here, so restoring adds no undo
        // steps.
        const bool on = stored(latin(option.prefKey)) == latin(option.code);
        m_criteria.codes[size_t(option.index)] = on ? latin(option.code) : QStringLiteral("-");
        m_looks.selected[size_t(option.index)] = on;
    }
    looksChanged_();
    FilterSearch();
}

} // namespace hn
