import QtQuick
import Billiards

SpecialTabContent {
    id: root

    KitRow {
        anchors.centerIn: parent
        spacing: 20

        // LINK(WheelDialog): the wheel's ModeCard
        // LINK(Game777): the slot machine's ModeCard
        ModeCard {
            objectName: "luckyShot"
            tint: Qt.darker(Theme.green, 1.5)
            icon: "Art/Icons/target"
            term: "Feature/MODE_LUCKYSHOT"
            descriptionTerm: "Feature/MODE_LUCKYSHOT_DES"
            onClicked: root.ClickLuckyShot()
        }
        IconEventMode {
            id: eventMode
            width: eventCard.width
            height: eventCard.height
            specialTab: root
            btIcon: eventCard
            tranPlayNow: eventInvitation
            tranPlayIn: eventWait

            ModeCard {
                id: eventCard
                objectName: "eventMode"
                opacity: interactable ? 1 : 0.7
                tint: Qt.darker(Theme.orange, 1.2)
                icon: "Art/Icons/gift"
                term: "Feature/MODE_EVENT"
                onClicked: eventMode.OnClickIcon()

                KitLabel {
                    id: eventInvitation
                    anchors.fill: parent
                    wrap: true
                    fontSize: Theme.fontSmall
                    term: "Feature/MODE_EVENT_DES"
                }
                KitLabel {
                    id: eventWait
                    anchors.fill: parent
                    color: Theme.goldLight
                }
            }
        }
    }
}
