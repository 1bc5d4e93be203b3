#pragma once
// "MY ACCOUNT": the user name, the balance, sign-out and one button per account section, with the
// compliance links at its foot.
#include "account/PanelGate.h"
#include "core/BalanceLabel.h"
#include "core/BusyFlag.h"
#include "core/PropertyNotifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AccountController;

class AccountPanelPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(QStringList sections READ sections NOTIFY sectionsChanged)

  public:
    explicit AccountPanelPresenter(AccountController& account, QObject* parent = nullptr);

    bool shown() const { return m_panel.shown(); }
    QString userName() const { return m_userName; }
    // "£" and the shared balance with two decimals; blank while there is none.
    QString balance() const;
    // The captions as they stood at the first bring-in; a button acts by its position.
    QStringList sections() const { return m_sections; }

    void BringInZelkoAccountPanel();
    void DismissZelkoAccountPanel();

    Q_INVOKABLE void OnZelkoAccSecBtnClicked(int position);
    Q_INVOKABLE void OnZelkoSignOutBtnClicked();
    // The balance may have changed behind the panel's back.
    Q_INVOKABLE void refresh() { m_notify.announce(); }

  signals:
    void shownChanged();
    void userNameChanged();
    void balanceChanged();
    void sectionsChanged();

  private:
    Task<void> sectionTask(int position);
    Task<void> signOutTask();

    AccountController& m_account;
    PanelGate m_panel;
    bool m_built = false;
    QString m_userName;
    mutable BalanceLabel m_balance; // read through the property
    QStringList m_sections;
    // A section tap's hold on the busy flag, until it is handed to the screen the section opens.
    BusyFlag::Hold m_busy;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this, {"shown", "userName", "balance", "sections"}};
};

// The block of regulatory and information links under the account panel, the bet slip and the
// receipt, and the sign-in category's terms and responsible-gambling buttons.
class ComplianceLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")

  public:
    explicit ComplianceLinks(AccountController& account, QObject* parent = nullptr);

    // One of "TnCLinkBtn", "GamResLinkBtn", "WhenTheFunBtn", "GameStopBtn", "GibraltarGamComBtn",
    // "GamComBtn", "privacyBtn", "shopRulesBtn", "onlineRulesBtn", "BetResponBtn". Acts at once.
    Q_INVOKABLE void OnComplianceLinkClicked(const QString& button);
    Q_INVOKABLE void OnZelkoTnCBtnClicked();
    Q_INVOKABLE void OnZelkoResGambBtnClicked();

    // The page a link opens; empty for a name that is not a link.
    QString linkUrl(const QString& button) const;

  private:
    Task<void> signInLinkTask(QString label, QString key, QString testPath);

    AccountController& m_account;
    // A link tap's hold on the busy flag; the page it opens ends the flag.
    BusyFlag::Hold m_busy;
    TaskScope m_tasks;
};

} // namespace hn
