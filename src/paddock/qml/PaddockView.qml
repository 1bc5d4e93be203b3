import QtQuick
import Hoofnote.UI
import Hoofnote.Paddock

// The paddock: the runners' pages side by side under the "DETAILS" bar, with the arrows that move
// to the neighbouring runner. A drag moves too; the presenter decides where the list rests.
Item {
    id: root

    required property PaddockPresenter presenter
    property bool landscape: false
    // The page on show, whose photo the arrows stand beside.
    property PaddockPage shownPage: null
    // Made for its own bring-in, the view starts clear and fades in; made while the paddock is up (a
    // turn) it shows at once.
    property bool fadeIn: false

    objectName: "PaddockPanel"
    visible: opacity > 0
    enabled: root.presenter.shown
    opacity: root.presenter.shown && !root.fadeIn ? 1 : 0
    Component.onCompleted: fadeIn = false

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
        cacheBuffer: 1
        model: root.presenter.pages

        delegate: PaddockPage {
            id: shown
            presenter: root.presenter
            landscape: root.landscape
            width: pages.width
            height: pages.height
            current: index === root.presenter.currentPage && root.visible
            onCurrentChanged: if (current)
                root.shownPage = shown
            Component.onCompleted: if (current)
                root.shownPage = shown
        }

        onMovementEnded: root.presenter.OnPaddockPageDragged(indexAt(contentX + width / 2, contentY + height / 2))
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
            property int page: -1
            target: pages
            property: "contentX"
            easing.type: Easing.OutCubic
        }

        // Slides to the presenter's page, or puts the list there at once. Where a page begins is
        // the list's to say: after a turn its origin need not be at the first page.
        function follow() {
            slide.stop();
            const from = contentX;
            positionViewAtIndex(root.presenter.currentPage, ListView.Beginning);
            const to = contentX;
            if (root.presenter.scrollSeconds <= 0 || !root.visible || Math.abs(to - from) < 0.5)
                return;
            contentX = from;
            slide.page = root.presenter.currentPage;
            slide.from = from;
            slide.to = to;
            slide.duration = root.presenter.scrollSeconds * 1000;
            slide.start();
        }

        Connections {
            target: root.presenter
            function onCurrentPageChanged() {
                if (!pages.moving && !(slide.running && slide.page === root.presenter.currentPage))
                    pages.follow();
            }
            function onPageHeld() {
                pages.follow();
            }
        }
    }

    // The arrows' own layer over the pages, below the bar. In landscape they stand beside the
    // pages; in portrait they lie on the photo and scroll away with it, never over the page's text.
    Item {
        anchors.fill: pages
        anchors.leftMargin: -pages.x
        anchors.rightMargin: -pages.x
        clip: true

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
    }

    component Arrow: Rectangle {
        id: arrow
        property bool shown
        property alias icon: glyph.name
        signal clicked

        readonly property real photoMiddle: root.shownPage ? root.shownPage.photoMiddle : Theme.margin + 120

        visible: shown && y + height > 0
        y: (root.landscape || !root.shownPage ? Theme.margin + 110 : photoMiddle) - height / 2
        anchors.margins: root.landscape ? 2 : Theme.grid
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
