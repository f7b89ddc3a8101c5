import QtQuick
import Billiards
import "../UI/Home"

HomeScene {
    id: home
    dialog: dialogs
    LayoutMirroring.enabled: Reading.rightToLeft

    Backdrop {
    }
    TabHome {
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        anchors.bottomMargin: Theme.footerHeight
        anchors.leftMargin: 110
        anchors.rightMargin: 110
        tabs: [roomsTab, tournamentsTab, specialTab, miniGamesTab, moreGamesTab]
        contents: [rooms, tournaments, special, miniGames, moreGames]

        Node {
            anchors.fill: parent
            anchors.topMargin: 84

            GameRoomContent {
                id: rooms
                width: parent.width
                height: parent.height
                visible: false
                panelRooms: roomShelf.row
                KitShelf {
                    id: roomShelf
                    anchors.fill: parent
                    // The cards' shadows keep them apart.
                    row.spacing: 0
                    wheelScrollsSideways: true
                }
            }
            TournamentRoomContent {
                id: tournaments
                tabIndex: 1
                width: parent.width
                height: parent.height
                visible: false
                panelRooms: tournamentShelf.row
                KitShelf {
                    id: tournamentShelf
                    anchors.fill: parent
                    wheelScrollsSideways: true
                }
            }
            SpecialPage {
                id: special
                tabIndex: 2
                width: parent.width
                height: parent.height
                visible: false
            }
            MiniGamesPage {
                id: miniGames
                tabIndex: 3
                width: parent.width
                height: parent.height
                visible: false
            }
            MoreGamesPage {
                id: moreGames
                tabIndex: 4
                width: parent.width
                height: parent.height
                visible: false
            }
        }
        KitRow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20

            KitTab {
                id: roomsTab
                objectName: "roomsTab"
                width: 196
                height: 60
                icon: "Art/Icons/ball_8"
                term: "Feature/HOME_TAB_ROOMS"
            }
            KitTab {
                id: tournamentsTab
                objectName: "tournamentsTab"
                tabIndex: 1
                width: 196
                height: 60
                icon: "Art/Icons/trophy"
                term: "Feature/HOME_TAB_TOURNAMENTS"
            }
            KitTab {
                id: specialTab
                objectName: "specialTab"
                tabIndex: 2
                width: 196
                height: 60
                icon: "Art/Icons/ball_9"
                term: "Feature/HOME_TAB_SPECIAL"
            }
            MiniGameTab {
                id: miniGamesTab
                objectName: "miniGamesTab"
                tabIndex: 3
                width: 196
                height: 60
                gNoti: dot

                TabFace {
                    icon: "Art/Icons/wheel"
                    term: "Feature/HOME_TAB_MINIGAMES"
                }
                KitBadge {
                    id: dot
                    x: parent.width - 22
                    y: -10
                    visible: false
                }
            }
            KitTab {
                id: moreGamesTab
                objectName: "moreGamesTab"
                tabIndex: 4
                width: 196
                height: 60
                icon: "Art/Icons/news"
                term: "Feature/CROSSADS_MORE"
            }
        }
    }
    KitColumn {
        anchors.left: parent.left
        anchors.leftMargin: 10
        LayoutMirroring.enabled: Reading.rightToLeft
        y: Theme.headerHeight + 28

        IconMission {
            id: missions
            width: missionsIcon.width
            height: missionsIcon.height
            noti: missionsIcon.badge
            txtValue: missionsIcon.badge.label

            HomeIcon {
                id: missionsIcon
                objectName: "missions"
                icon: "Art/Icons/mission"
                term: "Feature/HOME_MISSIONS"
                onClicked: missions.OnClickIcon()
            }
        }
        IconAchievement {
            id: achievements
            width: achievementsIcon.width
            height: achievementsIcon.height
            noti: achievementsIcon.badge
            txtValue: achievementsIcon.badge.label

            HomeIcon {
                id: achievementsIcon
                objectName: "achievements"
                icon: "Art/Icons/achievement"
                term: "Feature/ACHIEVEMENT_TITLE"
                onClicked: achievements.OnClickIcon()
            }
        }
        IconChallenge {
            id: challenge
            width: challengeIcon.width
            height: challengeIcon.height
            panel: challengeIcon
            txtTimer: challengeIcon.label

            HomeIcon {
                id: challengeIcon
                objectName: "challenge"
                icon: "Art/Icons/flame"

                onClicked: challenge.OnClickIcon()
            }
        }
        HomeIcon {
            objectName: "whatsNew"
            icon: "Art/Icons/bulletin"
            term: "Feature/HOME_WHATS_NEW"
            onClicked: home.ClickNews()
        }
    }
    KitColumn {
        anchors.right: parent.right
        anchors.rightMargin: 10
        LayoutMirroring.enabled: Reading.rightToLeft
        y: Theme.headerHeight + 28

        IconVideoReward {
            id: videos
            width: ladder.width
            height: ladder.visible ? ladder.height : 0
            panelAds: ladder
            boxAdsItem: ladderBox
            HomeIcon {
                id: ladder
                objectName: "videoBonus"
                term: "Feature/HOME_FREE_COINS"
                onClicked: videos.OnClickIcon()

                KitLadderBox {
                    id: ladderBox
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    width: 150
                    height: 122
                    scale: 0.42
                    transformOrigin: Item.Top
                    // Where the icons wear their badges, clear of the rooms.
                    bubbleX: 110
                    bubbleY: -30
                }
            }
        }
        IconFreeCard {
            id: cardShop
            width: card.width
            height: card.height
            noti: card.badge
            notiFree: freeMark
            HomeIcon {
                id: card
                objectName: "cardShop"
                icon: "Art/Icons/cue_card"
                term: "Feature/HOME_FREE_CARD"
                onClicked: cardShop.OnClickIcon()
            }
            KitBadge {
                id: freeMark
                x: 40
                y: -8
                label.term: "Feature/SHOP_FREE"
            }
        }
        HomeIcon {
            objectName: "deals"
            icon: "Art/Coins/pile_4"
            term: "Feature/SHOP_DEALS"
            onClicked: home.ClickDeal()
        }
        IconBonusReward {
            id: offline
            width: bonus.width
            height: bonus.visible ? bonus.height : 0
            panelBonus: bonus
            txtInternet: bonus.label
            txtReward: bonus.badge.label

            HomeIcon {
                id: bonus
                objectName: "offlineBonus"
                icon: "Art/Coins/pile_2"
                badge.visible: true
                badge.x: 40
                onClicked: offline.OnClickIcon()
            }
        }
    }
    BottomBar {
        anchors.bottom: parent.bottom
    }
    TopBar {
    }
    Node {
        id: dialogs
        anchors.fill: parent
    }
}
