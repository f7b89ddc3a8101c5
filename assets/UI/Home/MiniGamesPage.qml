import QtQuick
import Billiards

SpecialTabContent {
    id: root

    KitRow {
        anchors.centerIn: parent
        spacing: 20

        IconLuckyWheel {
            id: wheel
            width: wheelCard.width
            height: wheelCard.height
            noti: wheelCard.badge
            txtTimer: wheelTimer.label

            ModeCard {
                id: wheelCard
                objectName: "wheel"
                tint: Qt.darker(Theme.purple, 1.4)
                icon: "Art/Icons/wheel"
                term: "Feature/LUCKYSPIN_TITLE"
                onClicked: wheel.OnClickIcon()

                KitChip {
                    id: wheelTimer
                    anchors.centerIn: parent
                    icon: "Art/Icons/clock"
                }
            }
        }
        IconGame777 {
            id: slot
            width: slotCard.width
            height: slotCard.height
            noti: slotCard.badge
            txtTimer: slotTimer.label

            ModeCard {
                id: slotCard
                objectName: "slot"
                tint: Qt.darker(Theme.red, 1.4)
                icon: "Art/Icons/slot"
                term: "Feature/SLOT_TITLE"
                onClicked: slot.OnClickIcon()

                KitChip {
                    id: slotTimer
                    anchors.centerIn: parent
                    icon: "Art/Icons/clock"
                }
            }
        }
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
