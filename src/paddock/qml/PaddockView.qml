import QtQuick
import Hoofnote.UI
import Hoofnote.Paddock

// The paddock: the runners' pages side by side under the "DETAILS" bar, with the arrows that move
// to the neighbouring runner. A drag moves too; the presenter decides where the list rests.
Item {
    id: root

    required property PaddockPresenter presenter
    property bool landscape: false

    objectName: "PaddockPanel"
    visible: opacity > 0
    enabled: root.presenter.shown
    opacity: root.presenter.shown ? 1 : 0

    Behavior on opacity  {
        NumberAnimation {
            duration: 300
        }
    }

    // The panel swallows what would reach the screens under it.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    // The bookmaker top bar ("DETAILS", drawn by the account screens) stands above the pages.
    ListView {
        id: pages
        objectName: "PaddockScroll"
        anchors.top: parent.top
        anchors.topMargin: Theme.topBarHeight
        anchors.bottom: parent.bottom
        // In landscape the arrows stand just outside the pages; in portrait they sit on the photo.
        x: root.landscape ? Theme.touch + 4 : 0
        width: parent.width - 2 * x
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.presenter.paging
        clip: true
        cacheBuffer: 0
        model: root.presenter.pages

        delegate: PaddockPage {
            presenter: root.presenter
            landscape: root.landscape
            width: pages.width
            height: pages.height
            current: index === root.presenter.currentPage && root.visible
        }

        onMovementEnded: root.presenter.OnPaddockPageDragged(Math.round(contentX / Math.max(width, 1)))
        // After a turn the pages take the new width only once this handler has run: place the
        // list when they have.
        onWidthChanged: Qt.callLater(pages.settle)
        onCountChanged: Qt.callLater(pages.settle)

        function settle() {
            slide.stop();
            positionViewAtIndex(root.presenter.currentPage, ListView.Beginning);
        }

        NumberAnimation {
            id: slide
            target: pages
            property: "contentX"
            easing.type: Easing.OutCubic
        }

        function follow() {
            slide.stop();
            const x = root.presenter.currentPage * width;
            if (root.presenter.scrollSeconds <= 0 || !root.visible) {
                contentX = x;
                return;
            }
            slide.from = contentX;
            slide.to = x;
            slide.duration = root.presenter.scrollSeconds * 1000;
            slide.start();
        }

        Connections {
            target: root.presenter
            function onPageChanged() {
                if (pages.contentX !== root.presenter.currentPage * pages.width && !pages.moving)
                    pages.follow();
            }
        }
    }

    Arrow {
        objectName: "ScrollLeftBtn"
        anchors.left: parent.left
        shown: root.presenter.leftArrow
        icon: "chevron-left"
        Accessible.name: qsTr("Previous runner")
        onClicked: root.presenter.OnPaddockScrollLeftBtnClicked()
    }
    Arrow {
        objectName: "ScrollRightBtn"
        anchors.right: parent.right
        shown: root.presenter.rightArrow
        icon: "chevron-right"
        Accessible.name: qsTr("Next runner")
        onClicked: root.presenter.OnPaddockScrollRightBtnClicked()
    }

    component Arrow: Rectangle {
        id: arrow
        property bool shown
        property alias icon: glyph.name
        signal clicked

        visible: shown
        y: Theme.topBarHeight + Theme.margin + (root.landscape ? 110 : 120) - height / 2
        anchors.margins: 2
        width: Theme.touch
        height: Theme.touch
        radius: width / 2
        color: area.pressed ? Theme.barRaised : "#cc1a1a1a"
        Accessible.role: Accessible.Button
        Accessible.onPressAction: arrow.clicked()

        Icon {
            id: glyph
            anchors.centerIn: parent
            width: 24
            height: 24
            color: Theme.textOnDark
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: arrow.clicked()
        }
    }
}
