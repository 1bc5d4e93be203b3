import QtQuick
import Hoofnote.UI

// Feed text in the app's type: plain text that elides rather than overlaps.
Text {
    color: Theme.textPrimary
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    // Glyphs are drawn from distance fields made at one size per font. The app's largest type fits
    // the small field where it is drawn at 32 pixels or less, and the fields then take about a third
    // of the memory; on denser screens the default field keeps large type sharp. One choice for all
    // text, so that no font is cached twice.
    renderTypeQuality: Theme.fontHeadline * Theme.scale * Screen.devicePixelRatio <= 32 ? Text.LowRenderTypeQuality : Text.DefaultRenderTypeQuality
    verticalAlignment: Text.AlignVCenter
}
