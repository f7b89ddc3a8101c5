import QtQuick
import Billiards

GameRoomItem {
    id: root
    // Room for the face's shadow, which the tutorial's frame leaves out.
    width: face.width + 18
    height: face.height + 10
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
        x: 9
        objectName: "room" + root.roomId
        onClicked: root.ClickJoinRoom()
    }
}
