import QtQuick
import Billiards

BotMenuUI {
    id: root
    width: parent.width
    height: 112
    panelBox: boxes

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.night
            }
        }

        BrassTrim {
            width: parent.width
            height: 3
        }
    }
    KitRow {
        x: 16
        y: 13
        spacing: 8

        HomeIcon {
            objectName: "shop"
            icon: "Art/Icons/shop"
            term: "Feature/HOME_SHOP"
            onClicked: root.OnShowShopV2()
        }
        HomeIcon {
            objectName: "cues"
            icon: "Art/Icons/cue"
            term: "Feature/HOME_CUES"
            onClicked: root.OnClickShopCue()
        }
        // LINK(IconDailyReward): the calendar's icon with its dot, in place of the next one
        HomeIcon {
            objectName: "daily"
            icon: "Art/Icons/calendar"
            term: "Feature/HOME_DAILY"
            onClicked: root.OnClickDaily()
        }
        HomeIcon {
            objectName: "ranks"
            icon: "Art/Icons/leaderboard"
            term: "Feature/HOME_RANKS"
            onClicked: root.OnClickRank()
        }
        // LINK(MailButton): the news icon (root.OnClickNews()), shown only when there is something to promote
    }
    // LINK(BoxIcon): the box panel, in place of this node; it may be 620 wide and 130 high
    Node {
        id: boxes
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        width: 400
        height: 100
    }
}
