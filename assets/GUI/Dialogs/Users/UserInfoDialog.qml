import QtQuick
import Billiards

UserInfoDialog {
    id: root
    panel: frame
    userStatitics: frame.record
    cueStat: frame.cue
    pCountry: frame.flag
    pMoney: frame.coins
    imgCurTier: frame.tierPicture
    txtCurTier: frame.tierName
    fillVIP: points
    txtStatus: points.label
    Scrim {
    }
    ProfileFrame {
        id: frame
        onCloseClicked: root.ClickCloseDialog()
        Button {
            objectName: "changeAvatar"
            anchors.left: parent.left
            anchors.leftMargin: 56
            width: 156
            height: 156
            onClicked: avatar.ClickAvatar()
            PressScale {
                KitAvatar {
                    id: avatar
                    anchors.fill: parent
                }
                Picture {
                    x: 116
                    y: 116
                    width: 44
                    height: 44
                    sprite: "Art/Icons/edit"
                }
            }
        }
        KitNickname {
            id: nickname
            anchors.left: parent.left
            y: 168
            width: 214
            height: 56
            fontSize: 28
            align: Text.AlignHCenter
        }
        KitIconButton {
            objectName: "changeNickname"
            anchors.left: parent.left
            anchors.leftMargin: 224
            y: 168
            width: 56
            height: 56
            icon: "Art/Icons/edit"
            onClicked: nickname.ClickNickname()
        }
        KitLevel {
            anchors.left: parent.left
            y: 236
            width: 280
            height: 48
        }
        KitBar {
            id: points
            anchors.left: parent.left
            anchors.leftMargin: 98
            y: 420
            width: 170
            barColor: Theme.orange
        }
        Button {
            objectName: "vipBoard"
            anchors.left: parent.left
            y: 362
            width: 280
            height: 106
            onClicked: root.OnClickVip()
        }
        KitButton {
            objectName: "changeCue"
            anchors.left: parent.left
            anchors.leftMargin: 772
            y: 248
            width: 170
            height: 56
            fontSize: Theme.fontBody
            term: "Feature/PROFILE_CHANGE_CUE"
            onClicked: root.ClickChangeCue()
        }
    }
}
