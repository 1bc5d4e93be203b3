import QtQuick
import Hoofnote.UI

// A layer that, while active, takes every pointer, wheel and key event so nothing beneath reacts.
Rectangle {
    id: root

    property bool active: false
    // What held the focus before the cover took it, to have it back when the cover goes: a field
    // that a loading cover or a message interrupted takes the next key as it would have.
    property Item focusBefore: null

    signal tapped

    visible: active
    color: Theme.scrim
    Accessible.role: Accessible.Pane
    Accessible.name: objectName
    // Focus is taken once the change has settled: the field that loses it may tell its owner, whose
    // answer must not reach the binding that is raising this cover. What is stacked over the cover,
    // as the panel that it shades, keeps the focus it holds. A cover made already up waits as well:
    // a layer built when first shown is made inside the change that raises it.
    onActiveChanged: {
        if (active) {
            takeFocusLater();
            return;
        }
        const held = activeFocus;
        focus = false;
        focusLater.stop();
        if (held)
            focusBack.restart();
    }
    Component.onCompleted: if (active)
        takeFocusLater()

    // On the next turn of the event loop, by a timer of the cover's own, so that a cover dropped at once
    // is never asked after it is gone.
    function takeFocusLater() {
        focusLater.restart();
    }
    Timer {
        id: focusLater
        interval: 0
        onTriggered: {
            const held = root.Window.activeFocusItem;
            if (!root.active || root.isOver(held))
                return;
            // Raised again at once, the cover still owes the focus to what it took it from.
            if (!root.holdsFocus(held))
                root.focusBefore = held;
            root.forceActiveFocus();
        }
    }
    // Back to what held the focus, past covers that have gone since, as long as it still shows and
    // nothing else has taken the focus meanwhile.
    Timer {
        id: focusBack
        interval: 0
        onTriggered: {
            if (root.active || !root.holdsFocus(root.Window.activeFocusItem))
                return;
            let item = root.focusBefore;
            root.focusBefore = null;
            for (let hops = 0; hops < 8 && item && item.focusBefore !== undefined && !item.active; ++hops)
                item = item.focusBefore;
            if (item && item.visible && item.enabled)
                item.forceActiveFocus();
        }
    }

    // Whether the focus is still where the cover left it: on the cover or on a scope around it.
    function holdsFocus(item) {
        if (!item)
            return true;
        for (let up = root; up; up = up.parent) {
            if (up === item)
                return true;
        }
        return false;
    }

    // Whether the item lies in a sibling layer stacked over the cover.
    function isOver(item) {
        for (let layer = item; layer && layer.parent; layer = layer.parent) {
            if (layer.parent !== root.parent)
                continue;
            if (layer === root || layer.z !== root.z)
                return layer.z > root.z;
            // At one depth, the later sibling lies over the earlier.
            const stack = root.parent.children;
            for (let i = 0; i < stack.length; ++i) {
                if (stack[i] === layer)
                    return false;
                if (stack[i] === root)
                    return true;
            }
        }
        return false;
    }

    Keys.onPressed: event => event.accepted = true
    Keys.onReleased: event => event.accepted = true

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onClicked: root.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
