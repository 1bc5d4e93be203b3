#pragma once
// The app's own two-page registration form: its values and pick-lists, the page checks and the
// submission, the post-code look-up and the manual address, the response, terms and verifying
// panels, the suggested user names and the new-customer notice.
#include "account/RegistrationRules.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "core/PropertyNotifier.h"
#include "platform/Task.h"

namespace hn {

class AccountController;

struct LookedUpAddress {
    QString line1, line2, line3, town;
};

class RegistrationPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the account screens")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool headingsShown READ headingsShown NOTIFY headingsShownChanged)
    Q_PROPERTY(QString page1Heading READ page1Heading NOTIFY page1HeadingChanged)
    Q_PROPERTY(QString page2Heading READ page2Heading NOTIFY page2HeadingChanged)
    Q_PROPERTY(bool page1HeadingError READ page1HeadingError NOTIFY page1HeadingErrorChanged)
    Q_PROPERTY(bool page2HeadingError READ page2HeadingError NOTIFY page2HeadingErrorChanged)
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QVariantMap labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(QVariantMap chosen READ chosen NOTIFY chosenChanged)
    Q_PROPERTY(QString openList READ openList NOTIFY openListChanged)
    Q_PROPERTY(QStringList listRows READ listRows NOTIFY listRowsChanged)
    Q_PROPERTY(QString listHeading READ listHeading NOTIFY listHeadingChanged)
    Q_PROPERTY(bool addressBoxShown READ addressBoxShown NOTIFY addressBoxShownChanged)
    Q_PROPERTY(QString addressBoxText READ addressBoxText NOTIFY addressBoxTextChanged)
    Q_PROPERTY(QString manualButtonLabel READ manualButtonLabel NOTIFY manualButtonLabelChanged)
    Q_PROPERTY(bool manualShown READ manualShown NOTIFY manualShownChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY errorShownChanged)
    Q_PROPERTY(bool twoBtnShown READ twoBtnShown NOTIFY twoBtnShownChanged)
    Q_PROPERTY(bool responseShown READ responseShown NOTIFY responseShownChanged)
    Q_PROPERTY(QString panelHeading READ panelHeading NOTIFY panelHeadingChanged)
    Q_PROPERTY(QString panelMessage READ panelMessage NOTIFY panelMessageChanged)
    Q_PROPERTY(QString responseCaption READ responseCaption NOTIFY responseCaptionChanged)
    Q_PROPERTY(bool termsShown READ termsShown NOTIFY termsShownChanged)
    Q_PROPERTY(bool verifyShown READ verifyShown NOTIFY verifyShownChanged)
    Q_PROPERTY(bool completeShown READ completeShown NOTIFY completeShownChanged)
    Q_PROPERTY(QString focusedField READ focusedField NOTIFY focusedFieldChanged)

  public:
    explicit RegistrationPresenter(AccountController& account, QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    int page() const { return isfirstPage ? 1 : 2; }
    bool headingsShown() const;
    QString page1Heading() const { return m_page1Heading; }
    QString page2Heading() const { return m_page2Heading; }
    bool page1HeadingError() const { return m_page1HeadingError; }
    bool page2HeadingError() const { return m_page2HeadingError; }
    // Typed texts by field name, for the fields to show after a turn or a chosen address.
    QVariantMap values() const;
    // Captions of the choice and list buttons.
    QVariantMap labels() const;
    // Field name to true for each mark of the last check.
    QVariantMap errors() const;
    // Choice buttons shown as chosen ("mr", "mrs", "uk", "ire", "gbp", "euro").
    QVariantMap chosen() const;
    // The open pick-list ("year", "month", "day", "prefix", "otherTitle", "phoneType", "sex",
    // "question", "address", "suggestions") or empty, with its rows.
    QString openList() const { return m_openList; }
    QStringList listRows() const;
    QString listHeading() const;
    bool addressBoxShown() const { return m_addressBoxShown; }
    QString addressBoxText() const { return m_addressBoxText; }
    QString manualButtonLabel() const;
    bool manualShown() const { return m_manualShown; }
    bool errorShown() const;
    bool twoBtnShown() const;
    bool responseShown() const;
    QString panelHeading() const { return m_panelHeading; }
    QString panelMessage() const { return m_panelMessage; }
    QString responseCaption() const { return m_responseCaption; }
    bool termsShown() const;
    bool verifyShown() const { return m_verifyShown; }
    bool completeShown() const { return m_completeShown; }
    QString focusedField() const { return m_focusedField; }

    const RegistrationValues& v() const { return m_v; }
    const QStringList& registrationDataArray() const { return _registrationData; }

    // The form opens on page 1; closing it leaves the values until they are cleared.
    void open();
    void close();

    // Lists and choices.
    Q_INVOKABLE void showList(const QString& list);
    Q_INVOKABLE void chooseRow(int index);
    Q_INVOKABLE void closeSelecterBackground();
    // The selector's own close: the open list goes without a choice, nothing else.
    Q_INVOKABLE void closeSelecter();
    Q_INVOKABLE void mrBtnClicked();
    Q_INVOKABLE void MrsBtnClicked();
    Q_INVOKABLE void UKBtnClicked();
    Q_INVOKABLE void IREBtnClicked();
    Q_INVOKABLE void GBPBtnClicked();
    Q_INVOKABLE void EuroBtnClicked();
    Q_INVOKABLE void ageCheck(bool isAbove18);
    Q_INVOKABLE void OfferCheck(bool offer);
    // A typed field by name: "firstName", "surName", "email", "mobile", "postCode", "userName",
    // "password", "security", and the manual address's "address1", "address2", "address3", "city",
    // "manualPostCode".
    Q_INVOKABLE void setField(const QString& field, const QString& text);
    // Focus of a typed field; the form keeps the focused one in view.
    Q_INVOKABLE void fieldSelected(const QString& field);
    Q_INVOKABLE void fieldDeselected(const QString& field);
    // Where each page is scrolled, as a fraction of its travel, so that a turn keeps the place.
    Q_INVOKABLE void setScroll(int page, double fraction);
    Q_INVOKABLE double scroll(int page) const { return m_scroll[page == 2 ? 1 : 0]; }

    // Page flow.
    Q_INVOKABLE void gotoNextPage();
    Q_INVOKABLE void completeRegistration();
    Q_INVOKABLE void checkPage();

    // Address.
    Q_INVOKABLE void findAddressBtnCllicked();
    Q_INVOKABLE void AddressSelecterClicked(int addressID);
    Q_INVOKABLE void manualAddress();
    Q_INVOKABLE void getmanualAddress();

    // Panels.
    Q_INVOKABLE void DismissErrorMessage();
    Q_INVOKABLE void DismissTwoBtnErrorMessage();
    Q_INVOKABLE void OnOKBtnClicked();
    Q_INVOKABLE void OnTryAgainBtnClicked();
    Q_INVOKABLE void TncAcceptBtnClicked();
    Q_INVOKABLE void TncCancelBtnClicked();
    Q_INVOKABLE void OnSuggestedUserNameClicked(const QString& name);
    Q_INVOKABLE void DepositNowBtnClicked();
    Q_INVOKABLE void UseTheAppBtnClicked();

    // Called by the bookmaker client's registration and sign-in.
    void BringInErrorMessage(const QString& head, const QString& msg);
    void BringInTwoBtnErrorMessage(const QString& head, const QString& msg);
    void BringZelkoErrorResponseMsg(const QString& head, const QString& msg, const QString& okBtnTxt);
    void BringInTermsAndConditions();
    void DismissTermsAndConditions();
    void ShowUserNameSuggestions(const QStringList& nameSugList);
    void BringInVerifyAnimators();
    void DismissVerifyAnimators();
    void BringInRegCompleteAnimators();
    void DismissRegCompleteAnimators();
    // The notice to the data service about the new customer.
    Task<void> SendFireAndForgetRequestRegistration();

    Task<void> PostCodeLookUp();

  signals:
    void shownChanged();
    void pageChanged();
    void headingsShownChanged();
    void page1HeadingChanged();
    void page2HeadingChanged();
    void page1HeadingErrorChanged();
    void page2HeadingErrorChanged();
    void valuesChanged();
    void labelsChanged();
    void errorsChanged();
    void chosenChanged();
    void openListChanged();
    void listRowsChanged();
    void listHeadingChanged();
    void addressBoxShownChanged();
    void addressBoxTextChanged();
    void manualButtonLabelChanged();
    void manualShownChanged();
    void errorShownChanged();
    void twoBtnShownChanged();
    void responseShownChanged();
    void panelHeadingChanged();
    void panelMessageChanged();
    void responseCaptionChanged();
    void termsShownChanged();
    void verifyShownChanged();
    void completeShownChanged();
    // Apart from `changed`, so that a focus change never re-evaluates the form's bindings.
    void focusedFieldChanged();

  private:
    enum class Panel { None, Error, TwoBtn, Response };
    static QString panelName(Panel panel);
    void mainClicked();
    void ClearAll();
    void defaultTitleText();
    void defaultTitleTextPage2();
    void showPanel(Panel panel, const QString& head, const QString& msg);
    void SetAddSelTxtBoxWhenAddIsPresent();
    void ResetAddSelTxtBox();
    void submit();

    AccountController& m_account;
    RegistrationValues m_v;
    bool isfirstPage = true;
    bool m_shown = false;
    QString m_page1Heading, m_page2Heading;
    bool m_page1HeadingError = false, m_page2HeadingError = false;
    unsigned m_marks = MarkNone;
    QString m_sexLabel = QStringLiteral("Sex");
    QString m_otherTitleLabel = QStringLiteral("Other");
    QString m_questionLabel;
    QString m_dayLabel, m_monthLabel, m_yearLabel;
    QString m_openList;
    QList<int> m_years;
    QList<LookedUpAddress> m_Addresses;
    QStringList m_addressRows;
    QStringList m_suggestions;
    bool m_addressBoxShown = false;
    QString m_addressBoxText;
    bool m_manualShown = false;
    Panel m_panel = Panel::None;
    QString m_panelHeading, m_panelMessage, m_responseCaption;
    bool m_verifyShown = false, m_completeShown = false;
    bool m_registering = false;
    QString m_focusedField;
    double m_scroll[2] = {0, 0};
    QStringList _registrationData;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this,
                              {"shown",
                               "page",
                               "headingsShown",
                               "page1Heading",
                               "page2Heading",
                               "page1HeadingError",
                               "page2HeadingError",
                               "values",
                               "labels",
                               "errors",
                               "chosen",
                               "openList",
                               "listRows",
                               "listHeading",
                               "addressBoxShown",
                               "addressBoxText",
                               "manualButtonLabel",
                               "manualShown",
                               "errorShown",
                               "twoBtnShown",
                               "responseShown",
                               "panelHeading",
                               "panelMessage",
                               "responseCaption",
                               "termsShown",
                               "verifyShown",
                               "completeShown"}};
};

} // namespace hn
