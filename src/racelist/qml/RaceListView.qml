import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList

// The race list panel for either orientation: header with day and tabs, the active tab's page,
// and the day picker over it. The portrait list ends with the app version and privacy statement.
Panel {
    id: root

    required property RaceListPresenter presenter
    required property SettingsPagePresenter settings
    property bool landscape: false
    // Filled by the tips feed: the top of the Races tab down to the next race, BEST BETS, and the
    // pages of the four tips tabs.
    property Component topSection: null
    property Component bestBets: null
    property Component tipsPage: null

    // A view made while the panel is up (a turn) shows it at once; only a bring-in animates.
    property bool made: false

    objectName: "RaceListPanel"
    edge: "fade"
    duration: made ? Theme.transitionMs : 0
    shown: presenter.shown
    Component.onCompleted: made = true

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    RaceHeader {
        id: header
        z: 2
        width: parent.width
        presenter: root.presenter
        landscape: root.landscape
    }

    Item {
        id: page
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        RecycledList {
            id: list
            objectName: "RaceScroll1"
            anchors.fill: parent
            visible: root.presenter.pageTab === 0
            model: root.presenter.races
            // Rows beyond the screen are not made with the first frames of the list's fade-in, which
            // they would hold back; from half way on they are made between frames, while the list is
            // on screen. A fling that starts at once makes each row it overtakes as it comes.
            cacheBuffer: 0

            // A finger is down on a row: it should lift on the row it pressed.
            property bool rowHeld: false

            RowsAhead {
                list: list
                due: root.progress >= 0.5
                onScreen: root.shown && list.visible
            }

            header: Column {
                // The height the list was last laid out with.
                property real laidOut: 0
                // While a finger holds a row, the rows stand still under it: the tips take no less
                // room than they had when it pressed (tips that shrink leave theirs empty below
                // them), and a list at its top goes back there only once the finger lifts.
                property real heldHeight: 0
                property bool backToTop: false

                width: list.width
                bottomPadding: list.rowHeld ? Math.max(0, heldHeight - topTips.height - bestTips.height) : 0
                // The tips arrive after the list is made and change with a refresh. The list keeps
                // the rows where they stand on the screen; only a list at its top stays at its top,
                // so that the tips are read from their start.
                onHeightChanged: {
                    const growth = height - laidOut;
                    laidOut = height;
                    if (list.moving || list.contentY - list.originY > growth + 0.5)
                        return;
                    if (list.rowHeld)
                        backToTop = true;
                    else
                        list.contentY = list.originY;
                }
                Connections {
                    target: list
                    function onRowHeldChanged() {
                        heldHeight = list.rowHeld ? height : 0;
                        if (list.rowHeld || !backToTop)
                            return;
                        backToTop = false;
                        // A finger that moved on took the list with it.
                        if (!list.moving)
                            list.contentY = list.originY;
                    }
                }

                Loader {
                    id: topTips
                    width: parent.width
                    sourceComponent: root.topSection
                }
                Loader {
                    id: bestTips
                    width: parent.width
                    sourceComponent: root.bestBets
                }
            }

            delegate: RaceRowView {
                width: list.width
                presenter: root.presenter
                onHeldChanged: list.rowHeld = held
                // A refresh that takes away the row under the finger ends the hold.
                Component.onDestruction: if (held)
                    list.rowHeld = false
            }

            footer: Column {
                width: list.width
                visible: !root.landscape
                height: root.landscape ? 0 : implicitHeight
                topPadding: Theme.margin
                bottomPadding: Theme.margin
                spacing: Theme.grid

                AppText {
                    objectName: "AppVersionTxt"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.presenter.footerText
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSmall
                }
                AppButton {
                    objectName: "PrivacyStatementBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: "quiet"
                    text: qsTr("Privacy Statement")
                    onClicked: root.presenter.OnPrivacyStatementBtnClick()
                }
            }

            keptFraction: root.presenter.scrollFraction
            onScrollSettled: fraction => root.presenter.rememberScroll(fraction)
        }

        // By its address, so that the page's controls load only when the tab is first opened;
        // it goes when another tab is chosen.
        Loader {
            readonly property bool open: root.presenter.pageTab === 6

            function show() {
                if (open)
                    setSource(Qt.resolvedUrl("SettingsPage.qml"), {
                            "settings": root.settings
                        });
                else
                    source = "";
            }

            anchors.fill: parent
            onOpenChanged: show()
            Component.onCompleted: if (open)
                show()
        }

        Loader {
            anchors.fill: parent
            active: root.presenter.pageTab !== 0 && root.presenter.pageTab !== 6 && root.presenter.pageTab !== 2
            sourceComponent: root.tipsPage
        }

        // Made the first time it opens, so that a list load does not make its rows before then.
        ShownLoader {
            anchors.fill: parent
            shown: root.presenter.pickerOpen
            sourceComponent: DayPicker {
                presenter: root.presenter
            }
        }
    }
}
