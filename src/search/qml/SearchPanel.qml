import QtQuick
import Hoofnote.UI
import Hoofnote.Search

// The Rod Avezid panel over the race list: the match count, the saved system, the name field and
// the criteria, with reset, save and view; the matches by race time over them; and the pop-ups.
// In landscape the controls stand beside the criteria.
Panel {
    id: root

    required property SearchPresenter presenter
    property bool landscape: false
    // A view made while the panel is up (a turn) shows it at once; only a bring-in animates.
    property bool made: false

    objectName: "VexlorPanel"
    edge: "right"
    duration: made ? Theme.transitionMs : 0
    shown: presenter.shown
    Component.onCompleted: made = true

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // Swallows taps meant for the race list beneath.
    MouseArea {
        anchors.fill: parent
    }

    // The bar carries the panel's title, which becomes the match count once there is one, so the
    // count stays in sight over every criterion without a strip of its own.
    TopBar {
        id: bar
        title: root.presenter.titleText
        titleTextName: "titleText"
        showBack: true
        backName: "VexlorBackBtn"
        showRefresh: false
        showAccount: false
        enabled: root.presenter.tapsEnabled
        onBackClicked: root.presenter.OnBackBtnPress()
    }

    Component {
        id: summary

        Column {
            spacing: Theme.grid + 4
            topPadding: Theme.margin
            bottomPadding: Theme.grid

            AppText {
                objectName: "Titletext"
                x: Theme.margin
                width: Math.max(Theme.touch, parent.width - 2 * Theme.margin)
                text: root.presenter.helpText
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            Rectangle {
                objectName: "saveSystemApply"
                visible: root.presenter.applyOffered
                x: Theme.margin
                width: Math.max(Theme.touch, parent.width - 2 * Theme.margin)
                height: Theme.touch + Theme.margin
                radius: Theme.radiusCard
                color: Theme.surface

                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.right: apply.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Your saved system")
                    font.weight: Font.DemiBold
                }
                AppButton {
                    id: apply
                    objectName: "btnapply"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.grid
                    anchors.verticalCenter: parent.verticalCenter
                    kind: root.presenter.systemApplied ? "primary" : "secondary"
                    fontSize: Theme.fontBody
                    height: Theme.touch
                    text: root.presenter.systemApplied ? qsTr("Applied") : qsTr("Apply")
                    onClicked: root.presenter.applybuttoClick()
                }
            }
            TextField {
                id: nameField
                objectName: "txtNameContain"
                x: Theme.margin
                width: Math.max(Theme.touch, parent.width - 2 * Theme.margin)
                label: qsTr("Horse name contains")
                placeholderText: qsTr("Names, separated by commas")
                text: root.presenter.nameText
                onEdited: text => root.presenter.getnamecointains(text)
                onAccepted: root.presenter.SearchNameContains()
                onFieldFocusChanged: fieldFocus ? root.presenter.OnNameContainsSelected() : root.presenter.OnNameContainsDeSelected()
            }
        }
    }

    Component {
        id: controls

        Row {
            spacing: Theme.grid

            // Reset acts whatever it looks like; view acts only while enabled.
            AppButton {
                objectName: "btnReset"
                width: (parent.width - 2 * parent.spacing) / 3
                // As tall as the primary button beside it.
                height: 52
                kind: "secondary"
                fontSize: Theme.fontBody
                text: qsTr("Reset")
                opacity: root.presenter.resetEnabled ? 1 : 0.5
                onClicked: root.presenter.resetAll()
            }
            AppButton {
                objectName: "SaveLabelItem"
                width: (parent.width - 2 * parent.spacing) / 3
                height: 52
                kind: "secondary"
                fontSize: Theme.fontBody
                text: qsTr("Save")
                opacity: root.presenter.saveShown ? 1 : 0
                enabled: root.presenter.saveShown
                onClicked: root.presenter.save()
            }
            AppButton {
                objectName: "btnView"
                width: (parent.width - 2 * parent.spacing) / 3
                fontSize: Theme.fontBody
                text: qsTr("View")
                opacity: root.presenter.viewEnabled ? 1 : 0.45
                onClicked: root.presenter.viewMatches()
            }
        }
    }

    Item {
        id: page
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        // On a short landscape screen the summary scrolls above the buttons instead of under them.
        Flickable {
            id: sideScroll
            visible: root.landscape
            width: 300
            anchors.top: parent.top
            anchors.bottom: stripBackground.top
            contentHeight: side.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Loader {
                id: side
                width: parent.width
                active: root.landscape
                sourceComponent: summary
            }
        }

        Rectangle {
            id: stripBackground
            anchors.left: strip.left
            anchors.right: strip.right
            anchors.leftMargin: -Theme.margin
            anchors.rightMargin: -Theme.margin
            anchors.bottom: parent.bottom
            height: strip.height + 2 * Theme.grid
            color: Theme.surface

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }

        Loader {
            id: strip
            x: Theme.margin
            width: (root.landscape ? side.width : parent.width) - 2 * Theme.margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.grid
            sourceComponent: controls
        }

        RecycledList {
            id: criteria
            objectName: "VexlorFilters"
            anchors.top: parent.top
            anchors.bottom: root.landscape ? parent.bottom : strip.top
            anchors.bottomMargin: root.landscape ? 0 : Theme.grid
            anchors.left: root.landscape ? sideScroll.right : parent.left
            anchors.right: parent.right
            reuseItems: false
            model: root.presenter.criteria
            header: Loader {
                width: criteria.width
                active: !root.landscape
                height: item ? item.implicitHeight : 0
                sourceComponent: summary
                // A panel made in the background sizes its summary after the list has taken its
                // place; the list then takes the place again, or the summary would stand above it.
                onHeightChanged: if (!criteria.moving)
                    criteria.scrollToFraction(Math.max(0, criteria.keptFraction))
            }
            delegate: CriteriaLine {
                width: criteria.width
                onOptionClicked: name => root.presenter.OnOptionClicked(name)
            }
            keptFraction: root.presenter.criteriaScrollFraction
            onScrollSettled: fraction => root.presenter.rememberCriteriaScroll(fraction)
        }

        Rectangle {
            objectName: "ResultScroll"
            anchors.fill: parent
            z: 2
            visible: root.presenter.resultListShown
            color: Theme.page

            MouseArea {
                anchors.fill: parent
            }

            Rectangle {
                id: resultTop
                objectName: "ResultTopImg"
                width: parent.width
                height: Theme.touch
                color: Theme.divider

                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Sorted by race time")
                    color: Theme.textPrimary
                    font.weight: Font.DemiBold
                }
            }

            RecycledList {
                id: results
                objectName: "ContenerResult"
                anchors.top: resultTop.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                model: root.presenter.results
                delegate: ResultRowView {
                    width: results.width
                    presenter: root.presenter
                }
                keptFraction: root.presenter.resultScrollFraction
                onScrollSettled: fraction => root.presenter.rememberResultScroll(fraction)
            }
        }
    }

    // Until the document has come, the panel's page shows a spinner and takes no taps.
    Rectangle {
        objectName: "VexlorLoading"
        anchors.fill: page
        visible: root.presenter.loading
        color: Theme.page
        z: 3

        MouseArea {
            anchors.fill: parent
        }
        Spinner {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    SearchPopUps {
        anchors.fill: parent
        presenter: root.presenter
    }
}
