import QtQuick
import Billiards

// The player's own picture among the avatars: a login first, then the picture with its use button.
FacebookAvatarItem {
    id: root
    width: 194
    height: 220
    tranFace: face
    tranLogin: login
    tranUse: use
    tranUsing: using
    imgAvatar: picture
    KitPanel {
        anchors.fill: parent
    }
    KitWell {
        x: 12
        y: 12
        width: 170
        height: 132
        Picture {
            id: face
            anchors.centerIn: parent
            width: 96
            height: 96
            sprite: "Art/Icons/friends"
            color: Theme.textSoft
        }
        AvatarPicture {
            id: picture
            anchors.centerIn: parent
            width: 124
            height: 124
            visible: false
        }
    }
    Item {
        x: 10
        y: 152
        width: 174
        height: 56
        KitButton {
            id: login
            objectName: "facebookLogin"
            anchors.fill: parent
            fontSize: Theme.fontBody
            tone: Button.Blue
            term: "Feature/SHOP_AVATAR_LOGIN"
            onClicked: root.OnClickLogin()
        }
        KitButton {
            id: use
            objectName: "useFacebookAvatar"
            anchors.fill: parent
            visible: false
            fontSize: Theme.fontBody
            tone: Button.Blue
            term: "Feature/SHOP_TAB_USE"
            onClicked: root.OnClickUse()
        }
        KitLabel {
            id: using
            anchors.fill: parent
            visible: false
            color: Theme.textGood
            term: "Commons/TITLE_USING"
        }
    }
}
