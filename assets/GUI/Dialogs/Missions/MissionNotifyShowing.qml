import QtQuick
import Billiards

NotifyPopupManager {
    width: parent?.width ?? 0
    height: 130
    z: Theme.layerEffects
    notifier: [mission, levelUp]

    MissionNotify {
        id: mission
        anchors.fill: parent
        visible: false
        panel: missionCard
        imgProgress: bar
        txtProgress: bar.label
        txtName: name
        imgIcon: icon

        KitPanel {
            id: missionCard
            width: 480
            height: 96
            highlighted: true
            LayoutMirroring.enabled: Reading.rightToLeft
            LayoutMirroring.childrenInherit: true

            Picture {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 12
                y: 10
                width: 76
                height: 76
            }
            KitLabel {
                id: name
                anchors.left: parent.left
                anchors.leftMargin: 100
                y: 10
                width: 310
                height: 38
                align: Text.AlignLeft
            }
            KitBar {
                id: bar
                anchors.left: parent.left
                anchors.leftMargin: 100
                y: 54
                width: 310
            }
            Picture {
                anchors.left: parent.left
                anchors.leftMargin: 420
                y: 26
                width: 44
                height: 44
                sprite: "Art/Icons/check"
                color: Theme.textGood
            }
        }
    }
    LevelUpNotify {
        id: levelUp
        anchors.fill: parent
        visible: false
        hiddenHeight: 600
        panel: levelCard
        lvUpPanel: reached
        rewardPanel: gifts
        txtNextLevel: number

        KitPanel {
            id: levelCard
            width: 420
            height: 96
            highlighted: true

            KitRow {
                id: reached
                anchors.centerIn: parent

                Picture {
                    width: 64
                    height: 64
                    sprite: "Art/Icons/star"
                }
                KitHeading {
                    term: "Feature/LEVELUP_TITLE"
                }
                KitHeading {
                    id: number
                }
            }
            KitRow {
                id: gifts
                anchors.centerIn: parent
            }
            KitParticles {
                anchors.centerIn: parent
            }
        }
    }
}
