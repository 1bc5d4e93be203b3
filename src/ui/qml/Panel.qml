import QtQuick
import Hoofnote.UI

// A panel that slides in from an edge or fades in while `shown` is true. It keeps no state of its
// own beyond the animation: broughtIn and dismissed report when the animation has ended, so the owner
// decides what happens next. A flip that interrupts an animation reports only the last one's end.
Item {
    id: root

    property bool shown: false
    // "bottom", "top", "left", "right" or "fade".
    property string edge: "bottom"
    property int duration: Theme.transitionMs
    readonly property alias progress: body.progress
    default property alias content: body.data

    signal broughtIn
    signal dismissed

    visible: body.progress > 0
    Accessible.role: Accessible.Pane
    Accessible.name: objectName

    Item {
        id: body

        property real progress: 0

        width: root.width
        height: root.height
        x: root.edge === "left" ? -(1 - progress) * width : (root.edge === "right" ? (1 - progress) * width : 0)
        y: root.edge === "top" ? -(1 - progress) * height : (root.edge === "bottom" ? (1 - progress) * height : 0)
        opacity: root.edge === "fade" ? progress : 1
    }

    states: State {
        name: "in"
        when: root.shown

        PropertyChanges {
            target: body
            progress: 1
        }
    }

    transitions: [
        Transition {
            to: "in"

            SequentialAnimation {
                NumberAnimation {
                    target: body
                    property: "progress"
                    duration: root.duration
                    easing.type: Easing.OutCubic
                }
                ScriptAction {
                    script: root.broughtIn()
                }
            }
        },
        Transition {
            from: "in"

            SequentialAnimation {
                NumberAnimation {
                    target: body
                    property: "progress"
                    duration: root.duration
                    easing.type: Easing.InCubic
                }
                ScriptAction {
                    script: root.dismissed()
                }
            }
        }
    ]
}
