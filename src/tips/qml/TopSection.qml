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
                width: features.width
                presenter: root.presenter
                visible: !root.twoColumns || kind !== "news"
                height: visible ? implicitHeight : 0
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
                width: stories.width
                presenter: root.presenter
                visible: kind === "news"
                height: visible ? implicitHeight : 0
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
