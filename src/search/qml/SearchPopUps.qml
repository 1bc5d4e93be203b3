import QtQuick
import Hoofnote.UI
import Hoofnote.Search

// The panel's pop-ups over their backdrop: the 1- and 2-star selector, the meeting selector, the
// other-price selector and the no-match notice with its undo.
Item {
    id: root

    required property SearchPresenter presenter
    readonly property string which: presenter.popUp

    visible: which.length > 0

    Cover {
        objectName: "Backimage"
        anchors.fill: parent
        active: root.visible
        onTapped: root.presenter.ClosebtnClicked()
    }

    Card {
        id: card
        objectName: "VexlorPopUpCard"
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.margin, 340)
        height: Math.min(head.height + content.implicitHeight, parent.height - 4 * Theme.margin)

        Item {
            id: head
            anchors.top: parent.top
            width: parent.width
            height: Theme.touch + Theme.grid

            AppText {
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin + 4
                anchors.right: close.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.which === "star" ? qsTr("Other star ratings") : root.which === "meeting" ? qsTr("Meeting") : root.which === "odds" ? qsTr("Other prices") : qsTr("No matches")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            IconButton {
                id: close
                objectName: "VexlorClosebtn"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                icon: "close"
                color: Theme.textPrimary
                Accessible.name: qsTr("Close")
                onClicked: root.presenter.ClosebtnClicked()
            }
        }

        Column {
            id: content
            anchors.top: head.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            spacing: Theme.grid
            topPadding: 0
            bottomPadding: Theme.margin + Theme.grid

            // 1 and 2 stars: each button chooses its rating, or clears it once chosen.
            Repeater {
                model: root.which === "star" ? 2 : 0

                OptionButton {
                    required property int index
                    readonly property bool choosable: index === 0 ? root.presenter.star1Choosable : root.presenter.star2Choosable
                    objectName: (index === 0 ? "Star1" : "Star2") + (choosable ? "" : "dis")
                    width: content.width
                    text: index === 0 ? qsTr("1 star") : qsTr("2 stars")
                    selected: !choosable
                    onClicked: {
                        if (index === 0)
                            choosable ? root.presenter.otherostarrating1btnClicked() : root.presenter.otherostarrating1DisbtnClicked();
                        else
                            choosable ? root.presenter.otherostarrating2btnClicked() : root.presenter.otherostarrating2DisbtnClicked();
                    }
                }
            }

            ListView {
                id: meetings
                visible: root.which === "meeting"
                width: content.width
                // Whatever room the card has below its head: on a turned phone that is a few rows, scrolled.
                height: visible ? Math.min(contentHeight, Math.max(Theme.touch, root.height - 4 * Theme.margin - head.height - content.bottomPadding)) : 0
                clip: true
                spacing: Theme.grid
                boundsBehavior: Flickable.StopAtBounds
                model: visible ? root.presenter.meetingChoices : []

                delegate: OptionButton {
                    required property string modelData
                    objectName: modelData + "Btn"
                    width: meetings.width
                    text: modelData
                    onClicked: root.presenter.allmeetingClicked(modelData)
                }
            }

            // The two other-price choices carry no action of their own.
            Repeater {
                model: root.which === "odds" ? ["odd1", "odd2"] : []

                OptionButton {
                    required property string modelData
                    objectName: modelData + "Btn"
                    width: content.width
                    text: modelData
                }
            }

            AppText {
                visible: root.which === "noMatch"
                width: content.width
                text: qsTr("No runner fits all of your criteria. Undo your last choice to widen the search.")
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "UndoBtn"
                visible: root.which === "noMatch"
                width: content.width
                text: qsTr("Undo last choice")
                onClicked: root.presenter.undoButtonclick()
            }
        }
    }
}
