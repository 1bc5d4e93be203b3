import QtQuick
import Hoofnote.App
import Hoofnote.Account

// The bookmaker top bar, loaded by its address when first shown.
ZelkoTopBar {
    required property AppShell shell

    bar: shell.account.topBar
}
