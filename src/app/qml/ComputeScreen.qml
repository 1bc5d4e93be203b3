import QtQuick
import Hoofnote.App
import Hoofnote.FormModel

// The rating model's panel of one orientation, loaded by its address when first shown.
ComputePanel {
    required property AppShell shell

    anchors.fill: parent
    presenter: shell.compute
}
