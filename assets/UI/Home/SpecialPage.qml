import QtQuick
import Billiards

SpecialTabContent {
    id: root

    KitRow {
        anchors.centerIn: parent
        spacing: 20

        ModeCard {
            objectName: "nineBall"
            tint: Qt.darker(Theme.orange, 1.2)
            icon: "Art/Icons/ball_9"
            term: "Feature/MODE_NINE"
            descriptionTerm: "Feature/MODE_NINE_DES"
            onClicked: root.ClickPool9()
        }
        ModeCard {
            objectName: "quickFire"
            tint: Qt.darker(Theme.red, 1.2)
            icon: "Art/Icons/flame"
            term: "Feature/MODE_QUICKFIRE"
            descriptionTerm: "Feature/MODE_QUICKFIRE_DES"
            onClicked: root.ClickQuickFire()
        }
        ModeCard {
            objectName: "vsFriend"
            tint: Qt.darker(Theme.blue, 1.2)
            icon: "Art/Icons/friends"
            term: "Feature/MODE_FRIEND"
            descriptionTerm: "Feature/MODE_FRIEND_DES"
            onClicked: root.ClickVsFriend()
        }
        ModeCard {
            objectName: "champion"
            tint: Qt.darker(Theme.purple, 1.2)
            icon: "Art/Icons/crown"
            term: "Feature/MODE_CHAMPION"
            descriptionTerm: "Feature/MODE_CHAMPION_DES"
            onClicked: root.ClickChampion()
        }
    }
}
