import QtQuick
import Hoofnote.App

// The portrait UI root: the screens of every feature, over the same presenters as its twin.
UiScreens {
    landscape: false
}
