import QtQuick
import Hoofnote.App
import Hoofnote.RaceCard

// The race card of one orientation, loaded by its address when first shown.
RaceCardView {
    required property AppShell shell

    anchors.fill: parent
    presenter: shell.raceCard
    orientationShown: shell.landscape === landscape
}
