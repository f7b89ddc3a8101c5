import QtQuick
import Billiards

ChangeAvatarItem {
    id: root
    width: 194
    height: 220
    imgAvatar: portrait
    txtName: face.name
    tranTick: face.tick
    tranBuy: face.buttons.offer
    txtValue: face.buttons.buy.label
    iconCoin: face.buttons.buy
    iconVid: face.buttons.watch
    tranUse: face.buttons.use
    txtUseState: face.buttons.use.label
    Binding {
        target: face.buttons.use
        property: "tone"
        value: root.worn ? Button.Grey : Button.Blue
    }
    Binding {
        target: face.buttons.using
        property: "visible"
        value: false
    }
    CosmeticFace {
        id: face
        row: root
        named: true
        onPreviewClicked: root.OnClickPreviewAvatar()
        AvatarPicture {
            id: portrait
            anchors.centerIn: parent
            width: parent.height
            height: parent.height
            fit: Picture.Cover
        }
    }
}
