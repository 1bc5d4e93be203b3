import QtQuick
import Hoofnote.UI
import Hoofnote.Bookmaker

// The bookmaker sign-in form: user name and password with their save switches, sign-in, the two
// ways to open an account, forgotten details, and the terms and compliance links.
Rectangle {
    id: root

    required property SignInPresenter presenter
    property bool landscape: false

    objectName: "SignInPanel"
    color: Theme.page
    visible: presenter.shown

    // The account screens' bookmaker top bar ("MY ACCOUNT" and its back) stands above the form.
    Flickable {
        id: page
        anchors.top: parent.top
        anchors.topMargin: Theme.topBarHeight
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: Math.min(page.width - 2 * Theme.margin, 480)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.grid + 4

            Card {
                width: parent.width
                height: form.implicitHeight + 2 * Theme.margin

                Column {
                    id: form
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.margin

                    TextField {
                        objectName: "UserNameTxt"
                        width: parent.width
                        label: qsTr("Username")
                        placeholderText: qsTr("Username")
                        text: root.presenter.userName
                        onEdited: value => root.presenter.userNameEdited(value)
                    }
                    TextField {
                        objectName: "PassWordTxt"
                        width: parent.width
                        label: qsTr("Password")
                        placeholderText: qsTr("Password")
                        echoMode: TextInput.Password
                        // A saved password, shown masked, is replaced by what is typed.
                        selectOnFocus: root.presenter.passwordSaved
                        text: root.presenter.password
                        onEdited: value => root.presenter.passwordEdited(value)
                        onAccepted: root.presenter.signInClicked()
                    }
                    Switch {
                        objectName: "YesT"
                        width: parent.width
                        text: qsTr("Save username")
                        checked: root.presenter.saveUserName
                        onClicked: root.presenter.saveUserNameClicked()
                    }
                    Switch {
                        objectName: "YesB"
                        width: parent.width
                        text: qsTr("Save password")
                        checked: root.presenter.savePassword
                        onClicked: root.presenter.savePasswordClicked()
                    }
                    AppButton {
                        objectName: "ZelkoSignInBtn"
                        width: parent.width
                        text: qsTr("Sign In")
                        onClicked: root.presenter.signInClicked()
                    }
                    AppButton {
                        objectName: "ZelkoForgotBtn"
                        width: parent.width
                        kind: "quiet"
                        text: qsTr("Forgotten your details?")
                        onClicked: root.presenter.forgotClicked()
                    }
                }
            }

            Card {
                width: parent.width
                height: join.implicitHeight + 2 * Theme.margin

                Column {
                    id: join
                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    spacing: Theme.grid + 4

                    AppText {
                        objectName: "CustomerOfferTxt"
                        visible: text.length > 0
                        width: parent.width
                        text: root.presenter.offerText
                        wrapMode: Text.Wrap
                    }
                    // Side by side where both captions fit, else one above the other.
                    Grid {
                        width: parent.width
                        columns: width >= 400 ? 2 : 1
                        spacing: Theme.grid

                        AppButton {
                            objectName: "ZelkoOpenAccBtn"
                            width: parent.columns === 2 ? (parent.width - Theme.grid) / 2 : parent.width
                            kind: "secondary"
                            text: qsTr("Open Account")
                            onClicked: root.presenter.openAccountClicked()
                        }
                        AppButton {
                            objectName: "ZelkoRegisterInAppBtn"
                            width: parent.columns === 2 ? (parent.width - Theme.grid) / 2 : parent.width
                            kind: "secondary"
                            text: qsTr("Register in the app")
                            onClicked: root.presenter.registerInAppClicked()
                        }
                    }
                }
            }

            // The terms that a sign-in accepts, apart from the compliance links below.
            LinkLines {
                width: parent.width
                links: [{
                        "name": "ZelkoTnCBtn",
                        "text": qsTr("Terms and Conditions apply")
                    }]
                onLinkClicked: root.presenter.termsLinkClicked()
            }
            // The compliance links: each opens its page under the form's top bars.
            LinkLines {
                objectName: "ZelkoComplianceLinks"
                width: parent.width
                perLine: root.landscape ? 3 : 2
                links: [{
                        "name": "ZelkoComplianceTnCBtn",
                        "text": qsTr("Terms and Conditions"),
                        "link": "TermsAndConditionsUrl"
                    }, {
                        "name": "ZelkoResGambBtn",
                        "text": qsTr("Responsible Gambling"),
                        "link": "ComplianceResponsibleGamblingUrl"
                    }, {
                        "name": "ZelkoWhenTheFunBtn",
                        "text": qsTr("When the fun stops, stop"),
                        "link": "WhenTheFunStops"
                    }, {
                        "name": "ZelkoGameStopBtn",
                        "text": qsTr("Self-exclusion"),
                        "link": "GameStop"
                    }, {
                        "name": "ZelkoGibGamComBtn",
                        "text": qsTr("Remote gambling regulator"),
                        "link": "RemoteGambling"
                    }, {
                        "name": "ZelkoGamComBtn",
                        "text": qsTr("Gambling Commission"),
                        "link": "GamblingCommissionUrl"
                    }, {
                        "name": "ZelkoPrivacyBtn",
                        "text": qsTr("Privacy Policy"),
                        "link": "PrivacyPolicyUrl"
                    }, {
                        "name": "ZelkoShopRulesBtn",
                        "text": qsTr("Shop Rules"),
                        "link": "ShopRulesUrl"
                    }, {
                        "name": "ZelkoOnlineRulesBtn",
                        "text": qsTr("Online Rules"),
                        "link": "OnlineRulesUrl"
                    }, {
                        "name": "ZelkoGambleAwareBtn",
                        "text": qsTr("GambleAware"),
                        "link": "GambleAwareUrl"
                    }]
                onLinkClicked: (name, index) => root.presenter.complianceClicked(links[index].link)
            }
        }
    }
}
