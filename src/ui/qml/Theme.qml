pragma Singleton
import QtQuick
import Hoofnote.UI

// The one look of the app: type, spacing, shapes and colours. Sizes are in points of the 390-point
// portrait layout; the app root scales everything by `scale`, the fitting factor it computes.
QtObject {
    id: theme

    property real scale: 1

    readonly property string fontFamily: BundledFonts.family

    readonly property int fontSmall: 12
    readonly property int fontBody: 14
    readonly property int fontLarge: 16
    readonly property int fontTitle: 18
    readonly property int fontHeadline: 22
    // Glyphs are drawn from distance fields made at one size per font. The app's largest type fits
    // the small field where it is drawn at 32 pixels or less, and the fields then take about a third
    // of the memory; on denser screens the default field keeps large type sharp. One choice for all
    // text, so that no font is cached twice; worked out here once rather than by every text.
    readonly property int renderTypeQuality: fontHeadline * scale * Screen.devicePixelRatio <= 32 ? Text.LowRenderTypeQuality : Text.DefaultRenderTypeQuality

    readonly property int grid: 8
    readonly property int margin: 16
    readonly property int touch: 44
    readonly property int radiusControl: 8
    readonly property int radiusCard: 12
    readonly property int topBarHeight: 58
    readonly property int tabHeight: 46
    readonly property int transitionMs: 250

    readonly property color background: "#ffffff"
    readonly property color page: "#f1f2ef"
    readonly property color surface: "#ffffff"
    readonly property color sectionBackground: "#f1f2ef"
    readonly property color bar: "#1a1a1a"
    readonly property color barRaised: "#333333"
    readonly property color panelDark: "#262626"
    readonly property color textPrimary: "#333333"
    readonly property color textSecondary: "#6b6b6b"
    readonly property color textOnDark: "#ffffff"
    readonly property color textOnDarkMuted: "#787878"
    // Second lines on the dark bars and panels: reads at better than 4.5:1 on both.
    readonly property color textOnDarkSecondary: "#b3b3b3"
    readonly property color divider: "#e6e6e6"
    readonly property color chevron: "#6b6b6b"
    readonly property color price: "#47750f"
    readonly property color pricePressed: "#345708"
    // A price that cannot be taken still reads: dark text on a light grey, 5:1.
    readonly property color priceDisabled: "#dfe1dc"
    readonly property color textOnPriceDisabled: "#595d54"
    readonly property color textOnPrice: "#ffffff"
    readonly property color accent: "#66a518"
    readonly property color tabText: "#64a600"
    readonly property color badgeBackground: "#eaf3dd"
    readonly property color badgeText: "#52760f"
    readonly property color live: "#fe2020"
    readonly property color error: "#c62828"
    readonly property color control: "#f1f2ef"
    readonly property color controlPressed: "#dcded8"
    readonly property color controlSelected: "#333333"
    readonly property color starEmpty: "#d5d6d2"
    readonly property color scrim: "#99000000"
}
