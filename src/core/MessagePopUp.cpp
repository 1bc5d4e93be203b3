#include "core/MessagePopUp.h"

#include "core/SceneFlow.h"
#include "core/SingletonDataClass.h"
#include "platform/Services.h"

#include <algorithm>

namespace hn {
namespace {
MessagePopUp* instance = nullptr;
}

MessagePopUp::MessagePopUp(SingletonDataClass* data, SceneFlow* scenes, DeviceService* device, Clock* clock,
                           Activity* activity, QObject* parent)
    : QObject(parent), m_data(data), m_scenes(scenes), m_device(device), m_transition(clock, activity) {
    if (!instance) instance = this;
    m_notify.start();
}

MessagePopUp::~MessagePopUp() {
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
    m_heading = msgHeading;
    m_body = msgBody;
    m_OKBtnVal = okBtnVal;
    if (!m_IsMsgPanelPresent) {
        m_IsMsgPanelPresent = true;
        m_transition.run(QStringLiteral("message panel"));
    }
    m_notify.announce();
}

void MessagePopUp::DismissMessagePanel() {
    if (!m_IsMsgPanelPresent) return;
    m_IsMsgPanelPresent = false;
    m_transition.run(QStringLiteral("message panel"));
    m_notify.announce();
}

void MessagePopUp::MessagePanelOKClicked() {
    DismissMessagePanel();
    if (m_OKBtnVal == 1 || m_OKBtnVal == 50) m_scenes->LoadScene(SceneFlow::kMain);
}

void MessagePopUp::BringInNoInterntPanel(int no) {
    if (m_IsNoInternetPanelPresent) return;
    m_NoInternetNo = no;
    m_IsNoInternetPanelPresent = true;
    m_transition.run(QStringLiteral("no-internet panel"));
    m_notify.announce();
}

void MessagePopUp::DismissNoInternetPanel() {
    if (!m_IsNoInternetPanelPresent) return;
    m_IsNoInternetPanelPresent = false;
    m_transition.run(QStringLiteral("no-internet panel"));
    m_notify.announce();
}

void MessagePopUp::OnTryAgainBtnClicked() {
    if (!m_IsNoInternetPanelPresent) return;
    if (m_NoInternetNo == 3) {
        auto lower = [](int& counter) { counter = std::max(0, counter - 1); };
        if (m_data->signedIn()) {
            lower(m_data->MVPSignInOfferMsgCount);
        } else {
            lower(m_data->MVPSignOutNormalMsgCount);
            lower(m_data->MVPAndroidNonBetMsgCount);
        }
        DismissNoInternetPanel();
        m_scenes->LoadScene(SceneFlow::kRaceLoading);
    } else {
        DismissNoInternetPanel();
    }
    m_data->EventTriggered = false;
}

void MessagePopUp::ShowDialogAppPopUp(const QString& head, const QString& body, const QString& yes,
                                      const QString& no) {
    showDialog(head, body, {yes, no},
               {[] {}, [this] { m_device->openUrl(QStringLiteral("app-settings:")); }});
}

void MessagePopUp::ShowLocationDialog() {
    ShowDialogAppPopUp(locationTitle(), locationMessage(), locationDontAllow(), locationAllow());
}

void MessagePopUp::ShowRateTheAppPopUp() {
    showDialog(QStringLiteral("Like this app?"), QStringLiteral("Please rate to support future updates!"),
               {QStringLiteral("Rate app"), QStringLiteral("later"), QStringLiteral("No, thanks")},
               {[this] { m_device->openUrl(m_data->apdroidAppUrl); }, [] {}, [] {}});
}

void MessagePopUp::showDialog(const QString& title, const QString& message, const QStringList& buttons,
                              std::vector<std::function<void()>> actions) {
    m_dialogTitle = title;
    m_dialogMessage = message;
    m_dialogButtons = buttons;
    m_dialogActions = std::move(actions);
    m_transition.run(QStringLiteral("dialog"));
    m_notify.announce();
}

void MessagePopUp::OnDialogButtonClicked(int index) {
    if (index < 0 || index >= int(m_dialogActions.size())) return;
    const auto action = m_dialogActions[std::size_t(index)];
    m_dialogButtons.clear();
    m_dialogActions.clear();
    m_transition.run(QStringLiteral("dialog"));
    m_notify.announce();
    action();
}

void MessagePopUp::SceneChanged() {
    m_IsMsgPanelPresent = false;
    m_IsNoInternetPanelPresent = false;
    m_notify.announce();
}

} // namespace hn
