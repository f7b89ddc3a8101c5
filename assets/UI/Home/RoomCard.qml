import QtQuick
import Billiards

GameRoomItem {
    id: root
    // Room for the card's shadow, which the tutorial's frame leaves out.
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
    Rectangle {
        x: face.x
        y: face.y + 10
        width: face.width
        height: face.height
        radius: Theme.radius
        color: Theme.alpha("black", 0.35)
    }
    RoomFace {
        id: face
        x: 9
        objectName: "room" + root.roomId
        onClicked: root.ClickJoinRoom()
    }
}
