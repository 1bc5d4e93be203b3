import QtQuick
import Hoofnote.UI
import Hoofnote.Account

// The app's own two-page registration form, with its lists, manual address and panels. Tab and
// Return move between the fields; the focused field is scrolled into view.
Rectangle {
    id: root

    required property RegistrationPresenter form

    objectName: "RegPage"
    visible: form.shown
    color: Theme.surface

    // Swallows taps and keys meant for the screens behind.
    MouseArea {
        anchors.fill: parent
    }

    component Field: TextField {
        id: field
        required property string name
        property Item nextField
        objectName: name
        width: parent ? parent.width : 200
        text: root.form.values[name] ?? ""
        errorText: root.form.errors[name] ? qsTr("Please check this field") : ""
        readonly property bool formControl: true
        onEdited: text => root.form.setField(field.name, text)
        onAccepted: if (nextField)
            nextField.focusField()
        onFieldFocusChanged: {
            if (fieldFocus)
                root.lastControl = field;
            if (fieldFocus) {
                root.form.fieldSelected(field.name);
                root.bringIntoView(field);
            } else {
                root.form.fieldDeselected(field.name);
            }
        }
    }

    // A button that Tab reaches and Space or Return presses; what it opens from the keyboard hands
    // the focus back to it when it closes.
    component KeyButton: AppButton {
        id: keyButton
        property bool marked
        readonly property bool formControl: true
        activeFocusOnTab: true
        border.width: marked || activeFocus ? 2 : 0
        border.color: marked ? Theme.error : (kind === "primary" ? Theme.textPrimary : Theme.accent)
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                return;
            event.accepted = true;
            root.keyOpened = true;
            keyButton.clicked();
        }
        onActiveFocusChanged: if (activeFocus)
            root.bringIntoView(keyButton)
    }

    component Choice: KeyButton {
        property bool chosen
        kind: chosen ? "selected" : "secondary"
        fontSize: Theme.fontBody
    }

    // Keyboard use: what opened a list, a panel or a message from the keys gets the focus back
    // when it has gone; a list opened so takes the focus on its first row.
    property bool keyOpened: false
    property Item lastControl: null
    readonly property bool overlayUp: form.openList.length > 0 || form.manualShown || form.errorShown || form.twoBtnShown || form.responseShown || form.termsShown || form.verifyShown || form.completeShown

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem;
            if (item && item.formControl === true)
                root.lastControl = item;
        }
    }
    // One panel can give way to the next within a moment (verifying, then the suggestions): act on
    // where that settles.
    readonly property string overlayState: [form.openList, form.manualShown, form.errorShown, form.twoBtnShown, form.responseShown, form.termsShown, form.verifyShown, form.completeShown].join()
    onOverlayStateChanged: Qt.callLater(overlaySettled)
    function overlaySettled() {
        if (!keyOpened)
            return;
        if (overlayUp) {
            panels.takeFocus();
            return;
        }
        keyOpened = false;
        if (lastControl)
            focusControl(lastControl);
    }
    // Next from the keys starts page 2 on its first field, back page 1 on its first.
    readonly property int page: form.page
    onPageChanged: if (keyOpened) {
        keyOpened = false;
        Qt.callLater(focusControl, page === 2 ? userName : firstName);
    }

    // A control that has gone (the post code once an address is chosen) hands on to the next one.
    function focusControl(control) {
        const target = control.visible ? control : control.nextItemInFocusChain(true);
        if (!target)
            return;
        if (target.focusField)
            target.focusField();
        else
            target.forceActiveFocus();
    }

    // An on-screen keyboard takes the foot of the screen: the pages end above it, and the focused
    // field is brought into view again when it comes or changes.
    readonly property real keyboardInset: Qt.inputMethod.visible && Qt.inputMethod.keyboardRectangle.height > 0 ? Math.max(0, height - mapFromItem(null, 0, Qt.inputMethod.keyboardRectangle.y).y) : 0
    onKeyboardInsetChanged: {
        const field = fields[form.focusedField];
        if (field)
            Qt.callLater(bringIntoView, field);
    }

    // A turn shows the other root's form: it takes the place and the focus the presenter kept.
    function restore() {
        for (const [page, flick] of [[1, page1], [2, page2]])
            flick.contentY = root.form.scroll(page) * Math.max(0, flick.contentHeight - flick.height);
        const field = fields[root.form.focusedField];
        if (field)
            field.focusField();
    }

    readonly property var fields: ({
            "firstName": firstName,
            "surName": surName,
            "email": email,
            "mobile": mobile,
            "postCode": postCode,
            "userName": userName,
            "password": password,
            "security": security
        })

    onVisibleChanged: if (visible)
        restore()
    // Made by a turn while the form is up: its pages take their heights first.
    Component.onCompleted: if (visible)
        Qt.callLater(restore)

    // Scrolls the page that holds the item so that the item stands in view.
    function bringIntoView(item) {
        const flick = root.form.page === 1 ? page1 : page2;
        const pos = item.mapToItem(flick.contentItem, 0, 0);
        const top = pos.y - Theme.margin;
        const bottom = pos.y + item.height + Theme.margin;
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top);
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height);
    }

    Rectangle {
        id: header
        width: parent.width
        height: Theme.topBarHeight
        color: Theme.bar

        IconButton {
            objectName: "RegBackBtn"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            icon: "chevron-left"
            color: Theme.accent
            Accessible.name: qsTr("Back")
            onClicked: root.form.checkPage()
        }

        AppText {
            anchors.centerIn: parent
            text: root.form.page === 1 ? qsTr("REGISTER") : qsTr("REGISTER · STEP 2")
            color: Theme.textOnDark
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
    }

    Flickable {
        id: page1
        objectName: "Page1"
        onContentYChanged: if (root.visible)
            root.form.setScroll(1, contentHeight > height ? contentY / (contentHeight - height) : 0)
        visible: root.form.page === 1
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.keyboardInset
        width: parent.width
        contentHeight: column1.implicitHeight + 2 * Theme.margin
        clip: true

        Column {
            id: column1
            // A readable width on a wide screen.
            width: Math.min(page1.width - 2 * Theme.margin, 560)
            x: (page1.width - width) / 2
            y: Theme.margin
            spacing: Theme.margin

            AppText {
                objectName: "Page1TitleText"
                visible: root.form.headingsShown
                text: root.form.page1Heading
                color: root.form.page1HeadingError ? "#ff0000" : Theme.textPrimary
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }

            Row {
                spacing: Theme.grid
                width: parent.width

                Choice {
                    objectName: "mrBtn"
                    width: (parent.width - 3 * Theme.grid) / 4
                    text: qsTr("Mr")
                    chosen: root.form.chosen.mr
                    marked: root.form.errors.title ?? false
                    onClicked: root.form.mrBtnClicked()
                }
                Choice {
                    objectName: "MrsBtn"
                    width: (parent.width - 3 * Theme.grid) / 4
                    text: qsTr("Mrs")
                    chosen: root.form.chosen.mrs
                    marked: root.form.errors.title ?? false
                    onClicked: root.form.MrsBtnClicked()
                }
                Choice {
                    objectName: "OtherTitleBtn"
                    width: (parent.width - 3 * Theme.grid) / 4
                    text: root.form.labels.otherTitle
                    chosen: root.form.chosen.other
                    marked: root.form.errors.title ?? false
                    onClicked: root.form.showList("otherTitle")
                }
                Choice {
                    objectName: "SexButton"
                    width: (parent.width - 3 * Theme.grid) / 4
                    text: root.form.labels.sex
                    marked: root.form.errors.title ?? false
                    onClicked: root.form.showList("sex")
                }
            }

            Field {
                id: firstName
                name: "firstName"
                label: qsTr("First name")
                nextField: surName
            }
            Field {
                id: surName
                name: "surName"
                label: qsTr("Surname")
                nextField: email
            }
            Field {
                id: email
                name: "email"
                label: qsTr("E-mail address")
                inputMethodHints: Qt.ImhEmailCharactersOnly
                nextField: mobile
            }

            Row {
                spacing: Theme.grid
                width: parent.width

                Choice {
                    objectName: "UKBtn"
                    width: (parent.width - Theme.grid) / 2
                    text: qsTr("UK")
                    chosen: root.form.chosen.uk
                    marked: root.form.errors.country ?? false
                    onClicked: root.form.UKBtnClicked()
                }
                Choice {
                    objectName: "IREBtn"
                    width: (parent.width - Theme.grid) / 2
                    text: qsTr("Ireland")
                    chosen: root.form.chosen.ire
                    marked: root.form.errors.country ?? false
                    onClicked: root.form.IREBtnClicked()
                }
            }

            Row {
                spacing: Theme.grid
                width: parent.width

                Choice {
                    objectName: "ContrynumButton"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: mobile.errorText.length > 0 ? 22 : 0
                    width: 84
                    height: Theme.touch + 8
                    text: root.form.labels.prefix
                    onClicked: root.form.showList("prefix")
                }
                Field {
                    id: mobile
                    name: "mobile"
                    width: parent.width - 84 - Theme.grid
                    label: qsTr("Phone number")
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    nextField: postCode
                }
            }

            Choice {
                objectName: "MobileTypeButton"
                width: parent.width
                text: root.form.labels.phoneType.length > 0 ? root.form.labels.phoneType : qsTr("Phone type")
                onClicked: root.form.showList("phoneType")
            }

            AppText {
                text: qsTr("Date of birth")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody - 1
            }

            Row {
                spacing: Theme.grid
                width: parent.width

                Choice {
                    objectName: "DayButton"
                    width: (parent.width - 2 * Theme.grid) / 3
                    text: root.form.labels.day.length > 0 ? root.form.labels.day : qsTr("Day")
                    chosen: root.form.labels.day.length > 0
                    marked: root.form.errors.day ?? false
                    onClicked: root.form.showList("day")
                }
                Choice {
                    objectName: "MonthButton"
                    width: (parent.width - 2 * Theme.grid) / 3
                    text: root.form.labels.month.length > 0 ? root.form.labels.month : qsTr("Month")
                    chosen: root.form.labels.month.length > 0
                    marked: root.form.errors.month ?? false
                    onClicked: root.form.showList("month")
                }
                Choice {
                    objectName: "YearButton"
                    width: (parent.width - 2 * Theme.grid) / 3
                    text: root.form.labels.year.length > 0 ? root.form.labels.year : qsTr("Year")
                    chosen: root.form.labels.year.length > 0
                    marked: root.form.errors.year ?? false
                    onClicked: root.form.showList("year")
                }
            }

            Field {
                id: postCode
                name: "postCode"
                visible: !root.form.addressBoxShown
                label: qsTr("Post code")
                onAccepted: {
                    root.keyOpened = true;
                    root.form.findAddressBtnCllicked();
                }
            }

            KeyButton {
                objectName: "FindAddressBtn"
                visible: !root.form.addressBoxShown
                width: parent.width
                kind: "secondary"
                text: qsTr("Find address")
                onClicked: root.form.findAddressBtnCllicked()
            }

            // Drawn as the field whose place it takes, on the form's white page.
            Rectangle {
                objectName: "AddressSelectTxtBox"
                visible: root.form.addressBoxShown
                width: parent.width
                height: Math.max(Theme.touch + 8, boxText.implicitHeight + 20)
                radius: Theme.radiusControl
                color: Theme.surface
                border.width: 2
                border.color: Theme.divider

                AppText {
                    id: boxText
                    x: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * Theme.margin
                    wrapMode: Text.Wrap
                    text: root.form.addressBoxText
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.DemiBold
                }
            }

            KeyButton {
                objectName: "EnterAddManuallyBtn"
                width: parent.width
                kind: "quiet"
                text: root.form.manualButtonLabel
                onClicked: root.form.manualAddress()
            }

            KeyButton {
                objectName: "NextBtn"
                width: parent.width
                text: qsTr("Next")
                onClicked: root.form.gotoNextPage()
            }
        }
    }

    Flickable {
        id: page2
        objectName: "Page2"
        onContentYChanged: if (root.visible)
            root.form.setScroll(2, contentHeight > height ? contentY / (contentHeight - height) : 0)
        visible: root.form.page === 2
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.keyboardInset
        width: parent.width
        contentHeight: column2.implicitHeight + 2 * Theme.margin
        clip: true

        Column {
            id: column2
            // A readable width on a wide screen.
            width: Math.min(page2.width - 2 * Theme.margin, 560)
            x: (page2.width - width) / 2
            y: Theme.margin
            spacing: Theme.margin

            AppText {
                objectName: "page2TitleText"
                visible: root.form.headingsShown
                text: root.form.page2Heading
                color: root.form.page2HeadingError ? "#ff0000" : Theme.textPrimary
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }

            Field {
                id: userName
                name: "userName"
                label: qsTr("Username (6 characters or more)")
                nextField: password
            }
            Field {
                id: password
                name: "password"
                label: qsTr("Password (5 characters or more)")
                echoMode: TextInput.Password
                nextField: security
            }

            Choice {
                objectName: "SequrityQusButton"
                width: parent.width
                text: root.form.labels.question.length > 0 ? root.form.labels.question : qsTr("Choose a security question")
                onClicked: root.form.showList("question")
            }

            Field {
                id: security
                name: "security"
                label: qsTr("Your answer")
                onAccepted: {
                    root.keyOpened = true;
                    root.form.completeRegistration();
                }
            }

            Row {
                spacing: Theme.grid
                width: parent.width

                Choice {
                    objectName: "GBPButton"
                    width: (parent.width - Theme.grid) / 2
                    text: qsTr("GBP £")
                    chosen: root.form.chosen.gbp
                    marked: root.form.errors.currency ?? false
                    onClicked: root.form.GBPBtnClicked()
                }
                Choice {
                    objectName: "EuroButton"
                    width: (parent.width - Theme.grid) / 2
                    text: qsTr("EURO €")
                    chosen: root.form.chosen.euro
                    marked: root.form.errors.currency ?? false
                    onClicked: root.form.EuroBtnClicked()
                }
            }

            Switch {
                id: ageOKToggle
                objectName: "AgeOKToggle"
                onActiveFocusChanged: if (activeFocus)
                    root.bringIntoView(ageOKToggle)
                width: parent.width
                text: qsTr("I am over 18 and accept the terms")
                checked: root.form.values.ageOk
                onClicked: root.form.ageCheck(!checked)
            }

            Switch {
                id: offerOKToggle
                objectName: "OfferOKToggle"
                onActiveFocusChanged: if (activeFocus)
                    root.bringIntoView(offerOKToggle)
                width: parent.width
                text: qsTr("Send me offers")
                checked: root.form.values.offerOk
                onClicked: root.form.OfferCheck(!checked)
            }

            KeyButton {
                objectName: "CompleteBtn"
                width: parent.width
                text: qsTr("Complete")
                onClicked: root.form.completeRegistration()
            }
        }
    }

    RegistrationPanels {
        id: panels
        anchors.fill: parent
        form: root.form
    }
}
