import QtQuick
import Billiards
import "../ShopCue"

CuesInfoDialog {
    id: root
    panel: frame
    tabs: [statistics, unlocking, upgrading]
    pageView: pager

    component Caption: KitLabel {
        width: parent.width
        height: 72
        wrap: true
        fontSize: Theme.fontLarge
    }

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1000
        height: 580
        titleTerm: "Feature/SHOP_INFO_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        KitPager {
            id: pager
            anchors.fill: parent
            pages: 3

            CueInfoTab {
                id: statistics

                Caption {
                    term: "Feature/SHOP_INFO_TAB1_Title"
                }
                KitColumn {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 84

                    Repeater {
                        model: ["power", "aim", "spin", "time"]

                        KitPanel {
                            width: 760
                            height: 74

                            Picture {
                                x: 12
                                y: 9
                                width: 56
                                height: 56
                                sprite: "Art/Icons/" + modelData
                            }
                            KitHeading {
                                x: 84
                                width: 150
                                height: parent.height
                                align: Text.AlignLeft
                                fontSize: Theme.fontLarge
                                term: "Feature/CUE_STAT_" + modelData.toUpperCase()
                            }
                            KitLabel {
                                x: 244
                                width: 500
                                height: parent.height
                                align: Text.AlignLeft
                                term: "Feature/CUE_STAT_" + modelData.toUpperCase() + "_DES"
                            }
                        }
                    }
                }
            }
            CuesBoxInfoTab {
                id: unlocking
                unlockCanvas: demonstration
                tranPlay: locked
                tranBuy: buy
                imgFill: pieces
                txtPieces: pieces.label
                tranLockTop: lock
                parLock: lockSparks
                parBuy: buySparks

                Caption {
                    term: "Feature/SHOP_INFO_TAB2_Title"
                }
                Picture {
                    x: 20
                    y: 130
                    width: 220
                    height: 220
                    sprite: "Art/Boxes/box_rare"
                }
                KitCard {
                    x: 260
                    y: 100
                    sprite: "Art/Cards/rare"
                    texCue: "Art/Cues/tidal_wave"

                    KitLabel {
                        x: 22
                        y: 17
                        width: parent.width - 44
                        height: 40
                        fontSize: 24
                        weight: Font.Black
                        term: "Feature/CUE_NAME_tidal_wave"
                    }
                }
                Node {
                    id: demonstration
                    x: 520
                    y: 160
                    width: 280
                    height: 160

                    KitBar {
                        id: pieces
                        x: 36
                        y: 10
                        width: 240
                        height: 40
                        barColor: Theme.blue
                    }
                    Item {
                        width: 60
                        height: 60

                        Picture {
                            id: lock
                            width: 60
                            height: 60
                            sprite: "Art/Icons/lock"
                        }
                        KitParticles {
                            id: lockSparks
                            anchors.centerIn: parent
                            playOnEnable: false
                        }
                    }
                    KitPanel {
                        id: locked
                        x: 50
                        y: 90
                        width: 200
                        height: 60
                        tint: Theme.grey

                        KitLabel {
                            anchors.centerIn: parent
                            term: "Commons/TITLE_BUY"
                        }
                    }
                    KitPanel {
                        id: buy
                        anchors.fill: locked
                        tint: Theme.green

                        KitLabel {
                            anchors.centerIn: parent
                            term: "Commons/TITLE_BUY"
                        }
                        KitParticles {
                            id: buySparks
                            anchors.fill: parent
                            playOnEnable: false
                        }
                    }
                }
            }
            CuesUpgradeInfoTab {
                id: upgrading
                show: stage

                Caption {
                    term: "Feature/SHOP_INFO_TAB3_Title"
                }
                UpgradeStage {
                    id: stage
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 96
                    mute: true
                    hidesSpentPieces: false
                    cueTerm: "Feature/CUE_NAME_tidal_wave"
                }
            }
        }
    }
}
