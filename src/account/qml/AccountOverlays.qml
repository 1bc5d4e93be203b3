import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The account screens over everything else: the registration form with its own header and the
// loading overlay. Each is built the first time it is shown; the form by its address, so that its
// fields' types load only then.
Item {
    id: root

    required property AccountController account

    ShownLoader {
        anchors.fill: parent
        shown: root.account.registration.shown
        screen: Qt.resolvedUrl("RegistrationForm.qml")
        screenProperties: ({
                "form": root.account.registration
            })
    }

    ShownLoader {
        anchors.fill: parent
        shown: root.account.overlay.shown
        sourceComponent: LoadingOverlayView {
            overlay: root.account.overlay
        }
    }
}
