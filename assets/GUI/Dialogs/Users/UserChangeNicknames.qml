import QtQuick
import Billiards

UserChangeNickname {
    id: root
    panel: frame
    inputNickname: field
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 560
        height: 310
        titleTerm: "Feature/PROFILE_NICKNAME"
        onCloseClicked: root.ClickCloseDialog()
        KitInput {
            id: field
            objectName: "nicknameField"
            y: 38
            width: parent.width
            height: 68
            characterLimit: 16
            placeholderTerm: "Feature/PROFILE_NICKNAME_HINT"
            onSubmitted: root.ClickChangenNickname()
        }
        KitButton {
            objectName: "saveNickname"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 240
            term: "Feature/PROFILE_SAVE"
            onClicked: root.ClickChangenNickname()
        }
    }
}
