import QtQuick
import Billiards

ChallengeItem {
    width: 272
    height: 270
    txtName: name
    txtChallenge: goal
    imgIcon: symbol
    imgBg: scenery
    progress: wins

    KitPanel {
        anchors.fill: parent
    }
    Picture {
        id: scenery
        x: 8
        y: 8
        width: parent.width - 16
        height: 140
        fit: Picture.Cover
    }
    Picture {
        id: symbol
        x: 14
        y: 88
        width: 56
        height: 56
    }
    KitHeading {
        id: name
        x: 12
        y: 154
        width: parent.width - 24
        height: 34
        fontSize: Theme.fontBody
    }
    KitLabel {
        id: goal
        x: 12
        y: 188
        width: parent.width - 24
        height: 30
    }
    TextProgress {
        id: wins
        imgProgress: bar
        txtMessage: bar.label
        KitBar {
            id: bar
            x: 16
            y: 226
            height: 30
        }
    }
}
