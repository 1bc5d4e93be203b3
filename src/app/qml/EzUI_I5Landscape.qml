import QtQuick
import Hoofnote.App

// The landscape UI root: the screens of every feature, over the same presenters as its twin.
UiScreens {
    landscape: true
}
