#pragma once
// The bookmaker top bar: a heading and a back control whose number says where back leads. Every
// screen that shows it chooses the number; the account controller's dispatcher acts on it.
#include "core/BusyFlag.h"
#include "core/PropertyNotifier.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hn {

class AccountController;

class ZelkoTopBarPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY headingChanged)
    Q_PROPERTY(bool arrowWhite READ arrowWhite NOTIFY arrowWhiteChanged)
    Q_PROPERTY(bool backShown READ backShown NOTIFY backShownChanged)
    Q_PROPERTY(QString backCaption READ backCaption NOTIFY backCaptionChanged)
    Q_PROPERTY(bool accountButton READ accountButton NOTIFY accountButtonChanged)
    Q_PROPERTY(bool myAccountButton READ myAccountButton NOTIFY myAccountButtonChanged)

  public:
    explicit ZelkoTopBarPresenter(AccountController& account, QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    QString heading() const { return m_heading; }
    // The number the back control holds: 0 before the first change.
    int backNumber() const { return m_backNumber; }
    bool arrowWhite() const { return m_arrowWhite; }
    bool backShown() const { return m_backShown; }
    QString backCaption() const { return m_backCaption; }
    // The race card's own top menu gives way to this bar.
    bool raceTopMenuShown() const { return m_raceTopMenuShown; }
    // The paddock's "DETAILS" bar stands where the race card's top menu was and carries its account
    // buttons: the account button while signed out with nothing saved, else the my-account button.
    bool accountButton() const;
    bool myAccountButton() const;

    void SetZelkoTopObject(int zelkoBckNo, const QString& _zelkoHeadVal, const QString& _backcolor);
    void UnSetZelkoTopObject();
    void UnSetZelkoTopObjectForNonBettingAndroid();
    void UnsetZelkoTopObjectOnly();

    Q_INVOKABLE void OnZelkoBckBtnClicked();
    Q_INVOKABLE void OnAccountBtnClicked(bool myAccount);

  signals:
    void shownChanged();
    void headingChanged();
    void arrowWhiteChanged();
    void backShownChanged();
    void backCaptionChanged();
    void accountButtonChanged();
    void myAccountButtonChanged();

  private:
    AccountController& m_account;
    bool m_made = false;
    bool m_shown = false;
    QString m_heading;
    int m_backNumber = 0;
    bool m_arrowWhite = false;
    bool m_backShown = true;
    QString m_backCaption;
    bool m_raceTopMenuShown = true;
    bool m_paddockBar = false;
    BusyFlag::Hold m_busy; // the back tap's, ended by the screen the back leads to

  private:
    PropertyNotifier m_notify{
        this,
        {"shown", "heading", "arrowWhite", "backShown", "backCaption", "accountButton", "myAccountButton"}};
};

} // namespace hn
