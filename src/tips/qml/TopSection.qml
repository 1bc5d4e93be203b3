import QtQuick
import Hoofnote.UI
import Hoofnote.Tips

// The top of the Races tab: a promotion, the big-race previews and the tipping news, then the way
// to the next race off. In landscape the stories stand beside the promotion and previews.
Item {
    id: root

    required property TipsPresenter presenter
    property bool landscape: false
    readonly property bool twoColumns: landscape && presenter.topHasNews && presenter.topHasFeature

    implicitHeight: Math.max(features.implicitHeight, stories.implicitHeight) + nextRace.implicitHeight

    Column {
        id: features
        width: root.twoColumns ? Math.round(root.width * 0.55) : root.width

        Repeater {
            model: root.presenter.top
            TopItem {
                // Its own choice rather than `visible`, which also reads false while the race list
                // is hidden: the section is laid out whole before the list is shown, not as it shows.
                readonly property bool inColumn: !root.twoColumns || kind !== "news"
                width: features.width
                presenter: root.presenter
                visible: inColumn
                height: inColumn ? implicitHeight : 0
            }
        }
    }

    Column {
        id: stories
        visible: root.twoColumns
        x: features.width - Theme.grid
        width: root.width - x

        Repeater {
            model: root.twoColumns ? root.presenter.top : null
            TopItem {
                readonly property bool inColumn: kind === "news"
                width: stories.width
                presenter: root.presenter
                visible: inColumn
                height: inColumn ? implicitHeight : 0
            }
        }
    }

    NextRaceOff {
        id: nextRace
        y: Math.max(features.implicitHeight, stories.implicitHeight)
        width: root.width
        onTapped: root.presenter.OnNextRaceButtonClicked()
    }
}
