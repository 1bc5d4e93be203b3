import QtQuick
import Hoofnote.UI
import Hoofnote.Simulation

// The top menu of both 3D scenes: menu button, race time and course over the alternating line,
// the race-card / scene / paddock tabs, and the refresh and account buttons.
Rectangle {
    id: root

    required property SceneScreen presenter
    property bool landscape: true

    implicitHeight: landscape ? 56 : 104
    // Solid, so that its buttons read the same over the holding screen and over the race.
    color: Theme.bar

    SceneButton {
        id: menu
        objectName: "HfnMenuBtn"
        text: "Menu"
        x: Theme.grid
        y: 6
        onClicked: root.presenter.menuClicked()
    }

    MouseArea {
        id: timeBtn
        objectName: "TimeBtn"
        Accessible.role: Accessible.Button
        Accessible.name: "Race details"
        anchors.left: menu.right
        anchors.leftMargin: Theme.grid
        anchors.right: root.landscape ? tabs.left : buttons.left
        anchors.rightMargin: Theme.grid
        y: 4
        height: 48
        onClicked: root.presenter.timeClicked()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusControl
            color: timeBtn.pressed ? "#444444" : "transparent"
        }
        AppText {
            objectName: "TimeTxt"
            width: parent.width
            y: 2
            text: root.landscape ? root.presenter.timeText : root.presenter.timeTextPortrait
            color: Theme.textOnDark
            font.pixelSize: Theme.fontLarge
            font.weight: Font.Bold
            // Turned with the account button too, the time and course keep their letters by
            // setting a little smaller rather than cut the course short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody - 1
            elide: Text.ElideRight
        }
        AppText {
            objectName: "LocationTxt"
            width: parent.width
            y: 24
            text: root.presenter.locationText
            color: "#cfcfcf"
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }

    Row {
        id: tabs
        objectName: "RunnerSimShortList"

        // Upright, the tabs share the width between the margins.
        readonly property int count: root.presenter.visuShown ? 4 : 3
        readonly property real shared: (root.width - 2 * Theme.grid - (count - 1) * spacing) / count

        spacing: 4
        // Turned, the tabs stand beside the buttons at the right, leaving the race's time and
        // title all the room from the menu button on.
        x: root.landscape ? buttons.x - Theme.grid - width : Theme.grid
        y: root.landscape ? 6 : 56

        SceneButton {
            objectName: "RunBtn"
            text: "Racecard"
            width: root.landscape ? 96 : tabs.shared
            selected: root.presenter.tabIndex === 0
            onClicked: root.presenter.runTabClicked()
        }
        SceneButton {
            objectName: "SimBtn"
            text: root.presenter.tabIndex === 1 ? root.presenter.selectorCaption : (root.presenter.visuShown ? "Simulation" : "Live")
            width: root.landscape ? 96 : tabs.shared
            selected: root.presenter.tabIndex === 1
            onClicked: root.presenter.simTabClicked()
        }
        SceneButton {
            objectName: "VisuBtn"
            visible: root.presenter.visuShown
            width: root.landscape ? 84 : tabs.shared
            text: root.presenter.visuCaption
            onClicked: root.presenter.visuTabClicked()

            Rectangle {
                width: 8
                height: 8
                radius: 4
                color: "#e53935"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 5
            }
        }
        SceneButton {
            objectName: "ShoBtn"
            text: "Paddock"
            width: root.landscape ? 96 : tabs.shared
            selected: root.presenter.tabIndex === 2
            onClicked: root.presenter.shoTabClicked()
        }
    }

    Row {
        id: buttons
        objectName: "HfnAccRefresh"
        spacing: 4
        anchors.right: parent.right
        anchors.rightMargin: Theme.grid
        y: 6

        SceneButton {
            objectName: "RefreshBtn"
            visible: root.landscape ? root.presenter.refreshShownLandscape : root.presenter.refreshShownPortrait
            text: "Refresh"
            onClicked: root.presenter.refreshClicked()
        }
        SceneButton {
            objectName: "ZelkoAccBtn"
            visible: root.presenter.zelkoAccShown
            text: "Log in"
            selected: root.presenter.accountButtonState === 2
            onClicked: root.presenter.accountClicked()
        }
        SceneButton {
            objectName: "MyAccBtn"
            visible: root.presenter.myAccShown
            text: "Account"
            selected: root.presenter.accountButtonState === 2
            onClicked: root.presenter.accountClicked()
        }
    }
}
