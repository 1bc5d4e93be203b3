import QtQuick
import QtQuick3D
import Hoofnote.Simulation

// A 3D scene's view drawn into the window: it takes its own size for the window's pixels it covers,
// whatever the screens' scale (as large as its parent there, scaled back into it), and tells its
// scene that size and what plates cover the picture, in those pixels.
View3D {
    id: root

    // The scene the director frames for this view.
    property FigureScene viewScene: null
    // How far in from each side plates cover the picture, in the parent's units; the director frames
    // the runners between.
    property real coverLeft: 0
    property real coverRight: 0
    // A plate elsewhere over the picture, in the parent's units, which no runner stands under once
    // the race is over.
    property rect plate: Qt.rect(0, 0, 0, 0)

    readonly property real windowScale: {
        if (!parent)
            return 1;
        parent.width;
        parent.height;
        const p = parent.mapToItem(null, 0, 0);
        return Math.max(0.01, parent.mapToItem(null, 1000, 0).x - p.x) / 1000;
    }
    width: parent ? parent.width * windowScale : 0
    height: parent ? parent.height * windowScale : 0
    scale: 1 / windowScale
    transformOrigin: Item.TopLeft

    function tellSize() {
        if (viewScene)
            viewScene.setViewSize(width, height);
    }
    function tellPlates() {
        if (!viewScene)
            return;
        viewScene.setViewCover(coverLeft * windowScale, coverRight * windowScale);
        viewScene.setViewPlate(Qt.rect(plate.x * windowScale, plate.y * windowScale, plate.width * windowScale, plate.height * windowScale));
    }
    onWidthChanged: tellSize()
    onHeightChanged: tellSize()
    onCoverLeftChanged: tellPlates()
    onCoverRightChanged: tellPlates()
    onPlateChanged: tellPlates()
    onWindowScaleChanged: tellPlates()
    onViewSceneChanged: {
        tellSize();
        tellPlates();
    }
    Component.onCompleted: {
        tellSize();
        tellPlates();
    }
}
