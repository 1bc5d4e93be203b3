import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// Forgotten details: call the helpline or open the forgotten-password page.
Panel {
    id: root

    required property ForgotDetailsPresenter forgot
    required property bool landscape

    objectName: "ZelkoForgotPanel"
    // A view made while the panel is up (a turn) shows it at once; only a bring-in slides.
    property bool made: false

    edge: "right"
    duration: made ? Theme.transitionMs : 0
    shown: forgot.shown
    Component.onCompleted: made = true

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // On a card, so that the helpline's button stands out from the page; a readable width on its side.
    Card {
        x: (parent.width - width) / 2
        y: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 560)
        height: column.implicitHeight + 2 * Theme.margin

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin

            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Forgotten your username or password? Call us or reset it on our web site.")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontLarge
            }

            AppButton {
                objectName: "PhoneNoBtn"
                width: parent.width
                kind: "secondary"
                text: root.forgot.phoneCaption
                Accessible.name: qsTr("Call") + " " + root.forgot.phoneCaption
                onClicked: root.forgot.OnZelkoPhoneBtnClicked(root.landscape)
            }

            AppButton {
                objectName: "WebSiteBtn"
                width: parent.width
                text: qsTr("Reset on the web site")
                onClicked: root.forgot.OnZelkoWebSiteLinkClicked()
            }

            AppText {
                objectName: "WebSiteTxt"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                text: root.forgot.webSiteCaption
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
