import QtQuick
import QtQuick.Controls.Basic as B
import Hoofnote.UI

// A labelled input with a line for an error below it. Edits and the return key are reported; what
// the text means is for the owner to decide.
Column {
    id: root

    property string label
    property string errorText
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias echoMode: input.echoMode
    property int inputMethodHints: Qt.ImhNone
    property alias validator: input.validator
    property int fontSize: Theme.fontLarge
    // Focus selects the whole text, so that what is typed replaces it (a saved password, shown masked).
    property bool selectOnFocus: false
    readonly property alias fieldFocus: input.activeFocus

    signal edited(string text)
    signal accepted

    function focusField() {
        input.forceActiveFocus();
    }

    spacing: 6

    AppText {
        visible: root.label.length > 0
        width: parent.width
        text: root.label
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSmall
    }

    B.TextField {
        id: input
        width: parent.width
        implicitHeight: Math.max(Theme.touch + 8, contentHeight + 20)
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        color: Theme.textPrimary
        placeholderTextColor: Theme.textSecondary
        selectionColor: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        font.weight: Font.DemiBold
        inputMethodHints: root.inputMethodHints
        Accessible.name: root.label.length > 0 ? root.label : placeholderText
        onTextEdited: root.edited(text)
        // After the press that gave the focus has placed the cursor.
        onActiveFocusChanged: if (activeFocus && root.selectOnFocus)
            Qt.callLater(input.selectAll)
        onAccepted: root.accepted()

        background: Rectangle {
            radius: Theme.radiusControl
            color: Theme.surface
            border.width: 2
            border.color: root.errorText.length > 0 ? Theme.error : (input.activeFocus ? Theme.accent : Theme.divider)
        }
    }

    AppText {
        visible: root.errorText.length > 0
        width: parent.width
        text: root.errorText
        color: Theme.error
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }
}
