import QtQuick
import Hoofnote.UI
import Hoofnote.RaceList

// The race list's top: the day button with refresh and account, then the seven list tabs.
Column {
    id: root

    required property RaceListPresenter presenter
    property bool landscape: false

    TopBar {
        width: root.width
        title: root.landscape ? root.presenter.dayLabel : root.presenter.portraitDayLabel
        titleMenu: true
        titleName: "RaceDateBtn"
        refreshName: "RefreshBtn"
        accountName: root.presenter.accountButton
        showAccount: root.presenter.accountButton.length > 0
        onTitleClicked: root.presenter.OnRaceDateBtnClicked()
        onRefreshClicked: root.presenter.OnRaceRefreshBtnClicked()
        onAccountClicked: root.presenter.accountButton === "MyAccBtn" ? root.presenter.OnRaceZelkoMyAccBtnClicked() : root.presenter.OnRaceZelkoAccBtnClicked()
    }

    TabStrip {
        objectName: "TabScroll"
        width: root.width
        model: root.presenter.tabNames
        currentIndex: root.presenter.pageTab
        tabObjectPrefix: "RaceTab"
        keptFraction: root.presenter.tabScrollFraction
        onTabClicked: index => root.presenter.OnRaceTabButtonClicked(index)
        onScrollSettled: fraction => root.presenter.tabScrollFraction = fraction
    }
}
