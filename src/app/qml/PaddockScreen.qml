import QtQuick
import Hoofnote.App
import Hoofnote.Paddock

// The paddock of one orientation, loaded by its address when first shown.
PaddockView {
    required property AppShell shell

    anchors.fill: parent
    presenter: shell.paddock
}
