import QtQuick
import Billiards

UserInfoIngameDialog {
    id: root
    panel: frame
    userStatitics: frame.record
    cueStat: frame.cue
    pCountry: frame.flag
    pMoney: frame.coins
    imgCurTier: frame.tierPicture
    txtCurTier: frame.tierName
    playerName: nickname
    pAvatar: avatar
    lvl: level
    Scrim {
        onTapped: root.ClickCloseDialog()
    }
    ProfileFrame {
        id: frame
        tierName.y: 33
        onCloseClicked: root.ClickCloseDialog()
        KitAvatar {
            id: avatar
            anchors.left: parent.left
            anchors.leftMargin: 56
            width: 156
            followsProfile: false
        }
        KitLabel {
            id: nickname
            anchors.left: parent.left
            y: 168
            width: 280
            height: 56
            fontSize: 28
            weight: Font.Black
        }
        KitLevel {
            id: level
            anchors.left: parent.left
            y: 236
            width: 280
            height: 48
            followsProfile: false
        }
    }
}
