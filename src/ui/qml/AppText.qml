import QtQuick
import Hoofnote.UI

// Feed text in the app's type: plain text that elides rather than overlaps.
Text {
    color: Theme.textPrimary
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    renderTypeQuality: Theme.renderTypeQuality
    verticalAlignment: Text.AlignVCenter
}
