import QtQuick
import Billiards

SpecialTabContent {
    id: root

    KitRow {
        anchors.centerIn: parent
        spacing: 20

        // LINK(WheelDialog): the wheel's ModeCard
        // LINK(Game777): the slot machine's ModeCard
        // LINK(LuckyShotDialogs): the lucky shot's ModeCard with its timer, in place of the next one
        ModeCard {
            objectName: "luckyShot"
            tint: Qt.darker(Theme.green, 1.5)
            icon: "Art/Icons/target"
            term: "Feature/MODE_LUCKYSHOT"
            onClicked: root.ClickLuckyShot()
        }
        // LINK(PoolRuleEvent): the event mode's ModeCard with its keys
    }
}
