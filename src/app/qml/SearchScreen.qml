import QtQuick
import Hoofnote.App
import Hoofnote.Search

// The runner search of one orientation, loaded by its address when first shown.
SearchPanel {
    required property AppShell shell

    anchors.fill: parent
    presenter: shell.search
}
