import QtQuick
import Billiards

Column {
    spacing: 0

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 420
        height: 280
        sprite: "Art/Brand/logo"
    }
    KitHeading {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "MIDNIGHT BILLIARDS"
        fontSize: 56
    }
}
