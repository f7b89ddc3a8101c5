import QtQuick
import Billiards

TournamentRoomItem {
    id: root
    txtPlayer: face.noteLabel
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
        objectName: "tournament" + root.roomId
        interactable: root.isUpperLevel3
        onClicked: root.ClickJoinRoom()
    }
}
