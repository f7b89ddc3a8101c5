import QtQuick
import Billiards

LeaderBoardDialog {
    id: root

    panel: frame
    mainPanel: front
    tfInfoDialog: back
    btnCloseDialog: frame.closeButton
    tabBase: boards
    rangeTabBase: ranges
    txtTime: time
    mainPlayerBoard: own
    rightRankBoard: side
    gLoadingPanel: loading
    txtCannotFetch: cannotFetch

    ScreenFrame {
        id: frame
        titleTerm: "Feature/LEADERBOARD_TITLE"
        onCloseClicked: root.ClickCloseDialog()
        headerItems: KitButton {
            objectName: "boardInfo"
            width: 220
            tone: Button.Blue
            icon: back.visible ? "Art/Icons/leaderboard" : "Art/Icons/gift"
            term: back.visible ? "Feature/HOME_RANKS" : "Feature/LEADERBOARD_REWARDS"
            onClicked: root.SwitchDialog()
        }

        Node {
            id: front
            anchors.centerIn: parent
            LayoutMirroring.enabled: Reading.rightToLeft
            LayoutMirroring.childrenInherit: true
            width: Math.min(parent.width - 2 * Theme.margin, 1400)
            height: parent.height - 36

            LeaderboardTabBase {
                id: boards

                readonly property real tabWidth: (width - 3 * Theme.gap) / 4

                anchors.left: parent.left
                width: parent.width - sideSlot.width - Theme.margin
                height: parent.height
                tabs: [coins, vip, streak, cues]
                recyclerView: list

                Row {
                    spacing: Theme.gap

                    KitTab {
                        id: coins
                        objectName: "coinBoard"
                        width: boards.tabWidth
                        tabIndex: 0
                        icon: "Art/Icons/coin"
                        term: "Feature/LEADERBOARD_COINS"
                    }
                    KitTab {
                        id: vip
                        objectName: "vipBoard"
                        width: boards.tabWidth
                        tabIndex: 1
                        icon: "Art/Icons/vip_points"
                        term: "Feature/LEADERBOARD_VIP"
                    }
                    KitTab {
                        id: streak
                        objectName: "streakBoard"
                        width: boards.tabWidth
                        tabIndex: 2
                        icon: "Art/Icons/flame"
                        term: "Feature/LEADERBOARD_STREAK"
                    }
                    KitTab {
                        id: cues
                        objectName: "cueBoard"
                        width: boards.tabWidth
                        tabIndex: 3
                        icon: "Art/Icons/cue"
                        term: "Feature/LEADERBOARD_CUES"
                    }
                }
                KitWell {
                    id: ownSlot
                    y: 68
                    width: parent.width
                    height: 88

                    KitLabel {
                        anchors.fill: parent
                        visible: !own.visible
                        color: Theme.textSoft
                        term: "Feature/LEADERBOARD_UNRANKED"
                    }
                    BoardRow {
                        id: own
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        y: 9
                        width: parent.width - 20
                    }
                }
                KitWell {
                    anchors {
                        fill: parent
                        topMargin: ownSlot.y + ownSlot.height + Theme.gap
                    }

                    RecyclerViewUIVertical {
                        id: list
                        anchors.fill: parent
                        anchors.margins: 10
                        scrollRect: view
                        heightItem: 68
                        spacing: 8
                        paddingBottom: 4

                        KitScroll {
                            id: view
                            objectName: "boardList"
                            anchors.fill: parent
                        }
                    }
                    KitLabel {
                        id: cannotFetch
                        anchors.fill: parent
                        anchors.margins: 40
                        visible: false
                        fontSize: Theme.fontLarge
                        color: Theme.textSoft
                        wrap: true
                        term: "Feature/RANK_CANNOTFETCH"
                    }
                    Spinner {
                        id: loading
                        anchors.centerIn: parent
                    }
                }
            }
            Item {
                id: sideSlot
                anchors.right: parent.right
                width: 290
                height: parent.height

                KitPanel {
                    id: side
                    width: parent.width
                    height: parent.height
                    radius: 22
                    highlighted: true

                    Rays {
                        anchors.centerIn: cup
                        width: 280
                        height: 280
                    }
                    Picture {
                        id: cup
                        x: 45
                        y: (ranges.y - 290) / 2
                        width: 200
                        height: 200
                        sprite: "Art/Icons/trophy"
                    }
                    KitWell {
                        anchors {
                            left: ranges.left
                            right: ranges.right
                            bottom: ranges.top
                            bottomMargin: 20
                        }
                        height: 84

                        KitLabel {
                            id: time
                            anchors.fill: parent
                            anchors.margins: 8
                            wrap: true
                        }
                    }
                    LeaderBoardRangeTabBase {
                        id: ranges
                        x: 18
                        y: parent.height - height - 20
                        width: parent.width - 36
                        height: 140
                        tabs: [world, local]

                        KitTab {
                            id: world
                            objectName: "worldRange"
                            width: parent.width
                            height: 64
                            tabIndex: 0
                            icon: "Art/Icons/language"
                            term: "Feature/LEADERBOARD_WORLD"
                        }
                        KitTab {
                            id: local
                            objectName: "localRange"
                            y: 76
                            width: parent.width
                            height: 64
                            tabIndex: 1
                            icon: "Art/Icons/home"
                            term: "Feature/LEADERBOARD_LOCAL"
                        }
                    }
                }
            }
        }
        LeaderBoardInfoDialog {
            id: back
            anchors.fill: front
            tabWorld: worldRewards
            tabLocal: localRewards

            KitPager {
                anchors.fill: parent
                pages: 2

                RewardPage {
                    id: worldRewards
                    term: "Feature/LEADERBOARD_REWARDS_WORLD"
                }
                RewardPage {
                    id: localRewards
                    term: "Feature/LEADERBOARD_REWARDS_LOCAL"
                }
            }
        }
    }
}
