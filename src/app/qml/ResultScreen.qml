import QtQuick
import Hoofnote.App
import Hoofnote.RaceCard

// The full result of one orientation, loaded by its address when first shown.
FullResultView {
    required property AppShell shell

    anchors.fill: parent
    presenter: shell.fullResult
}
