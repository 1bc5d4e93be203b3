/*
 * Raises three panels on the message layer, an OK message, a no-connection notice and a dialog,
 * and decides what their taps do. Texts and visibility are read back from the layer; kept here is
 * only what a tap needs: the OK value, the retry number with its hook, and the dialog's actions.
 * Each is stored before the panel is raised. A new message or dialog replaces the one that is up,
 * while a second no-connection notice is ignored.
 */
#include "core/MessagePopUp.h"

#include "core/SceneFlow.h"
#include "core/SingletonDataClass.h"
#include "platform/Services.h"

#include <algorithm>
#include <utility>

namespace hn {
namespace {
MessagePopUp* instance = nullptr;
const QString kMessage = QStringLiteral("MessagePanel");
const QString kNoInternet = QStringLiteral("NoInternetPanel");
const QString kDialog = QStringLiteral("NativeDialog");
} // namespace

bool MessagePopUp::messageShown() const {
    return m_layer->isShown(kMessage);
}
QString MessagePopUp::messageHeading() const {
    return m_layer->panel(kMessage).heading;
}
QString MessagePopUp::messageBody() const {
    return m_layer->panel(kMessage).message;
}
bool MessagePopUp::noInternetShown() const {
    return m_layer->isShown(kNoInternet);
}
bool MessagePopUp::dialogShown() const {
    return m_layer->isShown(kDialog);
}
QString MessagePopUp::dialogTitle() const {
    return m_layer->panel(kDialog).heading;
}
QString MessagePopUp::dialogMessage() const {
    return m_layer->panel(kDialog).message;
}
QStringList MessagePopUp::dialogButtons() const {
    // Unlike the title and message, which keep their last texts, the buttons read as empty once
    // the dialog is down.
    return dialogShown() ? m_layer->panel(kDialog).buttons : QStringList();
}

MessagePopUp::MessagePopUp(SingletonDataClass* data, SceneFlow* scenes, DeviceService* device,
                           MessageLayer* layer, QObject* parent)
    : QObject(parent), m_data(data), m_scenes(scenes), m_device(device), m_layer(layer) {
    // The first object made is the one GetInstance returns; later ones leave it in place.
    if (!instance) instance = this;
    connect(m_layer, &MessageLayer::panelChanged, this, [this](const QString& name) {
        if (name == kNoInternet) emit noInternetShownChanged();
    });
}

MessagePopUp::~MessagePopUp() {
    // Only the registered object clears the pointer, so another one going away leaves it usable.
    if (instance == this) instance = nullptr;
}

MessagePopUp* MessagePopUp::GetInstance() {
    return instance;
}

QString MessagePopUp::locationTitle() {
    return QStringLiteral("Allow \"The Hoofnote\" to access your location while you use this app");
}
QString MessagePopUp::locationMessage() {
    return QStringLiteral(
        "In order to bet with the app, your location is required to comply with gambling restrictions.");
}
QString MessagePopUp::locationDontAllow() {
    return QStringLiteral("Don\u2019t Allow");
}
QString MessagePopUp::locationAllow() {
    return QStringLiteral("Allow");
}

void MessagePopUp::BringInMessagePanel(const QString& msgHeading, const QString& msgBody, int okBtnVal) {
    // Kept until OK is tapped; a later message overwrites it along with the texts.
    m_OKBtnVal = okBtnVal;
    m_layer->raise(
        {kMessage, msgHeading, msgBody, {QStringLiteral("OK")}, QStringLiteral("MessagePanelOkBtn")},
        [this](int) { MessagePanelOKClicked(); });
}

void MessagePopUp::DismissMessagePanel() {
    m_layer->lower(kMessage);
}

void MessagePopUp::MessagePanelOKClicked() {
    DismissMessagePanel();
    // Values 1 and 50 go on to the main scene; with any other value OK just closes the panel.
    if (m_OKBtnVal == 1 || m_OKBtnVal == 50) m_scenes->LoadScene(SceneFlow::kMain);
}

void MessagePopUp::BringInNoInterntPanel(int no, std::function<void()> beforeRetry) {
    // While the panel is up the first caller's number and hook stand, and those of a later call
    // are dropped.
    if (noInternetShown()) return;
    m_NoInternetNo = no;
    m_beforeRetry = std::move(beforeRetry);
    m_layer->raise({kNoInternet,
                    QStringLiteral("No connection"),
                    QStringLiteral("We couldn't reach the racing data. Check your connection and try again."),
                    {QStringLiteral("Try again")},
                    QStringLiteral("TryAgainBtn")},
                   [this](int) { OnTryAgainBtnClicked(); });
}

void MessagePopUp::DismissNoInternetPanel() {
    m_layer->lower(kNoInternet);
}

void MessagePopUp::OnTryAgainBtnClicked() {
    if (!noInternetShown()) return;
    if (m_NoInternetNo == 3) {
        // Takes one off a counter but stops at zero: 2 becomes 1, and 0 stays 0.
        auto lower = [](int& counter) { counter = std::max(0, counter - 1); };
        if (m_data->signedIn()) {
            lower(m_data->MVPSignInOfferMsgCount);
        } else {
            lower(m_data->MVPSignOutNormalMsgCount);
            lower(m_data->MVPAndroidNonBetMsgCount);
        }
        // The panel goes down before the hook runs, since BringInNoInterntPanel returns early
        // while it is shown and the hook could not raise it again.
        DismissNoInternetPanel();
        // The exchange empties the member before the call, so the hook runs once and a new one
        // stored during it is not wiped.
        if (auto beforeRetry = std::exchange(m_beforeRetry, {})) beforeRetry();
        m_scenes->LoadScene(SceneFlow::kRaceLoading);
    } else {
        // For numbers other than 3 a tap only closes the panel, and the hook is dropped without
        // being run.
        m_beforeRetry = {};
        DismissNoInternetPanel();
    }
    m_data->EventTriggered.endAny();
}

void MessagePopUp::ShowDialogAppPopUp(const QString& head, const QString& body, const QString& yes,
                                      const QString& no) {
    // Actions go by position: the first caption, `yes`, only closes the dialog, and the second,
    // `no`, opens the app's settings.
    showDialog(head, body, {yes, no},
               {[] {}, [this] { m_device->openUrl(QStringLiteral("app-settings:")); }});
}

void MessagePopUp::ShowLocationDialog() {
    // The refusal is passed first, so "Don't Allow" has index 0 and does nothing more, while
    // "Allow" has index 1 and opens the settings.
    ShowDialogAppPopUp(locationTitle(), locationMessage(), locationDontAllow(), locationAllow());
}

void MessagePopUp::ShowRateTheAppPopUp() {
    showDialog(QStringLiteral("Like this app?"), QStringLiteral("Please rate to support future updates!"),
               {QStringLiteral("Rate app"), QStringLiteral("later"), QStringLiteral("No, thanks")},
               {[this] { m_device->openUrl(m_data->apdroidAppUrl); }, [] {}, [] {}});
}

void MessagePopUp::showDialog(const QString& title, const QString& message, const QStringList& buttons,
                              std::vector<std::function<void()>> actions) {
    // Entry i belongs to button i, so both lists must have the same length and order.
    m_dialogActions = std::move(actions);
    m_layer->raise({kDialog, title, message, buttons, QStringLiteral("DialogBtn")},
                   [this](int index) { OnDialogButtonClicked(index); });
}

void MessagePopUp::OnDialogButtonClicked(int index) {
    if (!dialogShown() || index < 0 || index >= int(m_dialogActions.size())) return;
    // The action is copied out, the list cleared and the dialog lowered before the call. An action
    // may then open another dialog without its new entries being cleared or its panel lowered
    // here.
    const auto action = m_dialogActions[std::size_t(index)];
    m_dialogActions.clear();
    m_layer->lower(kDialog);
    action();
}

void MessagePopUp::SceneChanged() {
    // The message and the no-connection panel go down with the old scene, and the pending hook
    // with them; a dialog stays up.
    m_layer->lower(kMessage);
    m_layer->lower(kNoInternet);
    m_beforeRetry = {};
}

} // namespace hn
