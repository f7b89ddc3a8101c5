import QtQuick
import Billiards

ChampionDetail {
    id: root

    signal playClicked

    leaderboard: ranks
    txtMatch: play.label
    txtPoint: points
    txtTimeEnd: time

    // The poster leads the page, on the side a reader starts from; the board follows it.
    KitPanel {
        id: poster
        anchors.left: parent.left
        LayoutMirroring.enabled: Reading.rightToLeft
        width: 460
        height: parent.height
        radius: 22
        tint: Qt.darker(Theme.purple, 1.7)
        highlighted: true

        Rays {
            anchors.centerIn: crown
            width: 1.45 * crown.width
            height: width
        }
        Picture {
            id: crown
            anchors.horizontalCenter: parent.horizontalCenter
            y: (offer.y - height) / 2 + 6
            width: Math.min(300, offer.y - 80)
            height: width
            sprite: "Art/Icons/crown"
        }
        Column {
            id: offer
            x: Theme.margin
            y: parent.height - height - Theme.margin
            width: parent.width - 2 * x
            spacing: 14

            KitHeading {
                id: points
                width: parent.width
                height: 56
                fontSize: 44
            }
            KitLabel {
                width: parent.width
                height: 56
                wrap: true
                fontSize: 20
                term: "Feature/CHAMPION_PRIZE"
            }
            KitButton {
                id: play
                objectName: "championPlay"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 92
                onClicked: root.playClicked()
            }
            KitWell {
                width: parent.width
                height: 48
                LayoutMirroring.enabled: Reading.rightToLeft
                LayoutMirroring.childrenInherit: true

                Picture {
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    y: 7
                    width: 34
                    height: 34
                    sprite: "Art/Icons/clock"
                }
                KitLabel {
                    id: time
                    anchors {
                        fill: parent
                        leftMargin: 50
                        rightMargin: 14
                    }
                }
            }
        }
    }
    KitHeading {
        x: ranks.x
        width: ranks.width
        height: 44
        fontSize: 28
        term: "Feature/CHAMPION_TOP"
    }
    RankList {
        id: ranks
        LayoutMirroring.enabled: Reading.rightToLeft
        anchors {
            fill: parent
            leftMargin: poster.width + Theme.margin
            topMargin: 52
        }
    }
}
