import QtQuick
import Billiards

// An avatar in its border: the player's own, or with `followsProfile: false` whichever code gives it.
UserAvatar {
    id: root

    readonly property alias picture: portrait
    readonly property alias border: frame

    imgAvatar: portrait
    imgBorder: frame
    implicitWidth: 96
    implicitHeight: width

    // A border is drawn on 256 units, around an opening of 200.
    AvatarPicture {
        id: portrait
        anchors.centerIn: parent
        width: root.width * 200 / 256
        height: root.height * 200 / 256
        fit: Picture.Cover
        sprite: "Art/Avatars/1"
    }
    Picture {
        id: frame
        anchors.fill: parent
        sprite: "Art/Borders/plain"
    }
}
