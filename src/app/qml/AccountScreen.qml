import QtQuick
import Hoofnote.App
import Hoofnote.Account

// The account screens of one orientation, loaded by their address when first shown.
AccountScreens {
    required property AppShell shell

    anchors.fill: parent
    account: shell.account
}
