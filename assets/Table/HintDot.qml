import QtQuick
import Billiards

DoubleChannelSprite {
    width: 13
    height: 13
    channelA: rim
    channelB: core

    Picture {
        id: rim
        anchors.fill: parent
        sprite: "Art/Controls/dot"
    }
    Picture {
        id: core
        anchors.fill: parent
        anchors.margins: 3
        sprite: "Art/Controls/dot"
    }
}
