import QtQuick
import Hoofnote.UI
import Hoofnote.RaceCard

// The race card: top menu with time, facts line and the eight tabs, then one list holding the media
// strip, the runner header, the runners and a footer. The same view serves both orientations.
Rectangle {
    id: root

    required property RaceCardPresenter presenter
    property bool landscape: false
    // Whether the device is held the way this view is drawn for. The twin of the other orientation
    // stays made for the next turn, but makes no rows while it waits for it.
    property bool orientationShown: true
    // The card is up in the orientation held: only then does its list have rows.
    readonly property bool rowsShown: presenter.shown && orientationShown

    objectName: "RaceCardPanel"
    color: Theme.page
    visible: presenter.shown

    Rectangle {
        id: menu
        objectName: "NewTopMenu"
        width: parent.width
        height: Theme.topBarHeight + Theme.tabHeight
        color: Theme.bar

        IconButton {
            id: menuBtn
            objectName: "HfnMenuBtn"
            icon: "menu"
            Accessible.name: "Race list"
            anchors.left: parent.left
            anchors.top: parent.top
            onClicked: root.presenter.OnRunCondHfnMenuBtnClicked()
        }
        Item {
            id: timeBtn
            objectName: "TimeBtn"
            Accessible.role: Accessible.Button
            Accessible.name: timeTxt.text
            anchors.left: menuBtn.right
            anchors.right: accountRow.left
            height: Theme.topBarHeight
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                AppText {
                    id: timeTxt
                    objectName: "TimeTxt"
                    width: parent.width
                    text: root.presenter.timeText
                    color: Theme.textOnDark
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                AppText {
                    objectName: "LocationTxt"
                    width: parent.width
                    text: root.presenter.locationText
                    color: Theme.textOnDarkSecondary
                    font.pixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                }
            }
            TapHandler {
                onTapped: root.presenter.OnRunCondTimeBtnClicked()
            }
        }
        Row {
            id: accountRow
            anchors.right: parent.right
            anchors.top: parent.top
            // The watch-live sign: its label turns between "Watch" and "Live" once started.
            Item {
                visible: root.presenter.simText !== ""
                width: simChip.width + Theme.grid
                height: Theme.topBarHeight
                Chip {
                    id: simChip
                    objectName: "RunCond_SimTxt"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    kind: "live"
                    text: root.presenter.simText
                }
            }
            IconButton {
                objectName: "RefreshBtn"
                icon: "refresh"
                Accessible.name: "Refresh"
                onClicked: root.presenter.OnRunCondRefreshBtnClicked()
            }
            IconButton {
                objectName: "ZelkoAccBtn"
                icon: "account"
                Accessible.name: "Sign in"
                visible: root.presenter.accountButton
                onClicked: root.presenter.OnAccountBtnClicked(false)
            }
            IconButton {
                objectName: "MyAccBtn"
                icon: "account"
                Accessible.name: "My account"
                visible: root.presenter.myAccountButton
                onClicked: root.presenter.OnAccountBtnClicked(true)
            }
        }
        TabStrip {
            objectName: "TabScroll"
            anchors.bottom: parent.bottom
            width: parent.width
            model: root.presenter.tabs
            currentIndex: root.presenter.currentTab
            tabObjectPrefix: "TabBtn"
            keptFraction: root.presenter.tabScrollFraction
            onTabClicked: index => root.presenter.OnNewTopTabBtnClicked(index)
            onScrollSettled: fraction => root.presenter.tabScrollFraction = fraction
        }
    }

    // Landscape puts the media strip beside the runners, as a column of the card's full height;
    // portrait scrolls it with them.
    Loader {
        id: side
        active: root.landscape
        anchors.top: menu.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.landscape ? Math.round(parent.width * 0.46) : 0
        sourceComponent: MediaStrip {
            presenter: root.presenter
            landscape: true
        }
    }

    ListView {
        id: list
        objectName: "RaceCondRunScroll"
        anchors.top: menu.bottom
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        clip: true
        // A row scrolled out of view takes the place of the next one scrolled in: flinging down a
        // long card makes no rows.
        // A list given no rows lets go of them rather than keep them for reuse: a row kept in the
        // pool while the list had no model stands, drawn, over the next card's.
        reuseItems: root.rowsShown
        // Only a card that is up in the orientation held has rows: a hidden one keeps none, and lets
        // go of them before the presenter empties its list.
        model: root.rowsShown ? root.presenter.runners : null
        header: Column {
            width: list.width
            Loader {
                active: !root.landscape
                width: list.width
                sourceComponent: MediaStrip {
                    presenter: root.presenter
                    Loader {
                        width: parent.width
                        sourceComponent: arrows
                    }
                }
            }
            Rectangle {
                objectName: "RunnerHeader"
                width: list.width
                height: 36
                color: Theme.sectionBackground
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Runners"
                    font.weight: Font.DemiBold
                }
                AppText {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Price"
                    color: Theme.textSecondary
                }
            }
        }
        delegate: RunnerRow {
            width: list.width
            presenter: root.presenter
            landscape: root.landscape
        }
        footer: Item {
            objectName: "RunnerFooter"
            width: list.width
            height: Theme.margin * 3
        }
        onContentYChanged: if (moving)
            root.presenter.scrollFraction = contentHeight > height ? (contentY - originY) / (contentHeight - height) : 0
        // Given its rows by a turn, or shown again by one: take the place the other orientation's
        // list was left at. A new card has its place at the top. The turn may size the list after
        // that, and the place is taken again for its new height.
        function keepPlace() {
            contentY = originY + root.presenter.scrollFraction * Math.max(0, contentHeight - height);
        }
        Component.onCompleted: keepPlace()
        onModelChanged: keepPlace()
        onVisibleChanged: if (visible)
            keepPlace()
        onHeightChanged: if (!moving)
            keepPlace()
    }

    // Landscape: the arrows stand over the media column.
    Loader {
        active: root.landscape
        anchors.left: side.left
        anchors.right: side.right
        anchors.top: menu.bottom
        sourceComponent: arrows
    }

    // The arrows step to the previous and next race. In portrait they stand over the media strip and
    // scroll away with it, so that they never lie over a runner's price.
    Component {
        id: arrows
        Item {
            height: Theme.touch
            IconButton {
                objectName: "ScrollLeftBtn"
                icon: "chevron-left"
                color: Theme.textOnDark
                Accessible.name: "Previous race"
                visible: root.presenter.leftArrow
                anchors.left: parent.left
                onClicked: root.presenter.OnRunnerLeftBtnClicked()
            }
            IconButton {
                objectName: "ScrollRightBtn"
                icon: "chevron-right"
                color: Theme.textOnDark
                Accessible.name: "Next race"
                visible: root.presenter.rightArrow
                anchors.right: parent.right
                onClicked: root.presenter.OnRunnerRightBtnClicked()
            }
        }
    }
}
