import QtQuick
import Billiards

GameRoomItem {
    id: root
    width: face.width
    height: face.height
    txtName: face.nameLabel
    txtFee: face.feeLabel
    txtPrize: face.prizeLabel
    txtRule: face.ruleLabel
    imgCity: face.ribbon
    imgBackground: face.scenery
    box: face.box
    panelChallenge: face.challengeMark
    RoomFace {
        id: face
        objectName: "room" + root.roomId
        onClicked: root.ClickJoinRoom()
    }
}
