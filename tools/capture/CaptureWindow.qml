import QtQuick
import QtQuick.Window
import Hoofnote.UI
import Hoofnote.Simulation
import Hoofnote.Capture

// The capture tool: the "VIDEO CAPTURE" list of races by date, and the replay of the chosen race.
Window {
    id: root

    required property CaptureTool tool

    width: 1280
    height: 720
    visible: true
    title: "Video capture"
    color: "#202020"

    Loader {
        anchors.fill: parent
        active: root.tool.replaying
        sourceComponent: ReplayView {
            scene: root.tool.scene
        }
    }

    Item {
        objectName: "CapturePanel"
        visible: !root.tool.replaying
        width: 550
        height: 600
        anchors.centerIn: parent

        Rectangle {
            anchors.bottom: parent.top
            width: parent.width
            height: 36
            color: "#b31a1a1a"
            AppText {
                anchors.centerIn: parent
                text: "VIDEO CAPTURE"
                color: "#ffffff"
                font.weight: Font.Bold
            }
        }
        Rectangle {
            anchors.fill: parent
            color: "#e6e6e6"
            border.color: "#b31a1a1a"
            border.width: 10
        }
        ListView {
            objectName: "CaptureList"
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            model: root.tool.rows
            delegate: Column {
                required property var modelData
                required property int index
                width: ListView.view.width
                Rectangle {
                    width: parent.width
                    height: 30
                    visible: modelData.heading !== ""
                    color: "#cccccc"
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 6
                        text: modelData.heading
                        font.weight: Font.DemiBold
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 40
                    color: "#e6e6e6"
                    AppText {
                        x: 6
                        width: 80
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.raceId
                    }
                    AppText {
                        x: 86
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                    }
                    AppButton {
                        objectName: "PlayBtn"
                        kind: "secondary"
                        text: "Play"
                        visible: modelData.recorded
                        x: 330
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    AppButton {
                        objectName: "CaptureBtn"
                        kind: "secondary"
                        text: "Capture"
                        enabled: modelData.capturable
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: root.tool.capture(index)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: "#bfbfbf"
                    }
                }
            }
        }
        Row {
            anchors.top: parent.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 90
            AppButton {
                objectName: "CaptureAllBtn"
                kind: "secondary"
                text: "Capture All"
                onClicked: root.tool.captureAll()
            }
            AppButton {
                objectName: "ExitBtn"
                kind: "secondary"
                text: "Exit"
                onClicked: root.tool.exit()
            }
            AppButton {
                objectName: "RefreshBtn"
                kind: "secondary"
                text: "Refresh"
                onClicked: root.tool.refresh()
            }
        }
    }
    AppText {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        text: root.tool.status
        color: "#ffffff"
    }
}
