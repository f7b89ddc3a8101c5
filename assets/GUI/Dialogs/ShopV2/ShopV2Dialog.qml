import QtQuick
import Billiards

ShopV2Dialog {
    id: root
    panel: frame
    tab: strip
    component PageTab: KitTab {
        width: 204
        height: 76
    }
    component Shelf: KitShelf {
        y: 48
        width: parent.width
        height: parent.height - y
    }
    ScreenFrame {
        id: frame
        titleTerm: "Feature/HOME_SHOP"
        headerItems: [
            KitWallet {
                opensShop: false
            },
            KitWallet {
                type: Booster.CASH
                opensShop: false
            }
        ]
        onCloseClicked: root.ClickCloseDialog()
        ShopV2ScrollTab {
            id: strip
            anchors.fill: parent
            scroll: list
            verLayout: pages
            tabs: [cashTab, coinsTab, offersTab, boxesTab, cardsTab, looksTab]
            contents: [cash, coins, offers, boxes, cards, looks]
            KitColumn {
                x: 16
                y: 24
                PageTab {
                    id: cashTab
                    objectName: "cashTab"
                    tabIndex: 0
                    icon: "Art/Icons/cash"
                    term: "Feature/SHOP_TAB_CASH"
                }
                PageTab {
                    id: coinsTab
                    objectName: "coinsTab"
                    tabIndex: 1
                    icon: "Art/Icons/coin"
                    term: "Feature/SHOP_TAB_COINS"
                }
                PageTab {
                    id: offersTab
                    objectName: "offersTab"
                    tabIndex: 2
                    icon: "Art/Icons/gift"
                    term: "Feature/SHOP_TAB_OFFERS"
                }
                PageTab {
                    id: boxesTab
                    objectName: "boxesTab"
                    tabIndex: 3
                    icon: "Art/Icons/key"
                    term: "Feature/SHOP_TAB_BOXES"
                }
                PageTab {
                    id: cardsTab
                    objectName: "cardsTab"
                    tabIndex: 4
                    icon: "Art/Icons/cue_card"
                    term: "Feature/SHOP_TAB_CARDS"
                }
                PageTab {
                    id: looksTab
                    objectName: "looksTab"
                    tabIndex: 5
                    icon: "Art/Icons/star"
                    term: "Feature/SHOP_TAB_LOOKS"
                }
            }
            KitScroll {
                id: list
                anchors.fill: parent
                anchors.leftMargin: 240
                anchors.rightMargin: 8
                KitColumn {
                    id: pages
                    ShopV2CashTabContent {
                        id: cash
                        tabIndex: 0
                        width: list.width
                        height: 480
                        tranItems: cashShelf.row
                        SectionTitle {
                            term: "Feature/SHOP_TAB_CASH"
                        }

                        Shelf {
                            id: cashShelf
                        }
                    }
                    ShopV2DealTabContent {
                        id: coins
                        tabIndex: 1
                        width: list.width
                        height: 480
                        tranItems: coinsShelf.row
                        freeItem: freeCoins
                        SectionTitle {
                            term: "Feature/SHOP_TAB_COINS"
                        }

                        Shelf {
                            id: coinsShelf
                            FreeCoinCard {
                                id: freeCoins
                            }
                        }
                    }
                    ShopV2PackageTabContent {
                        id: offers
                        tabIndex: 2
                        width: list.width
                        height: 480
                        tranItems: offersShelf.row
                        SectionTitle {
                            term: "Feature/SHOP_TAB_OFFERS"
                        }

                        Shelf {
                            id: offersShelf
                        }
                    }
                    ShopV2BoxTabContent {
                        id: boxes
                        tabIndex: 3
                        width: list.width
                        height: 480
                        tranItems: boxesShelf.row
                        SectionTitle {
                            term: "Feature/SHOP_TAB_BOXES"
                        }

                        Shelf {
                            id: boxesShelf
                        }
                    }
                    ShopV2CardTabContent {
                        id: cards
                        tabIndex: 4
                        width: list.width
                        height: 500
                        tranItems: cardsShelf.row
                        txtTimer: rotation.label
                        SectionTitle {
                            term: "Feature/SHOP_TAB_CARDS"
                        }
                        KitChip {
                            id: rotation
                            x: parent.width - width - 12
                            y: 6
                            icon: "Art/Icons/clock"
                        }
                        Shelf {
                            id: cardsShelf
                        }
                    }
                    ShopV2CustomizeTabContent {
                        id: looks
                        tabIndex: 5
                        width: list.width
                        height: rows.height
                        childTabs: [avatars, borders, stickers, tables]
                        previewBubble: preview
                        Column {
                            id: rows
                            width: parent.width
                            CosmeticRow {
                                id: avatars
                                kind: CosmeticKind.Avatar
                                term: "Feature/SHOP_AVATARS"
                            }
                            CosmeticRow {
                                id: borders
                                kind: CosmeticKind.Border
                                term: "Feature/SHOP_BORDERS"
                            }
                            CosmeticRow {
                                id: stickers
                                kind: CosmeticKind.Sticker
                                term: "Feature/SHOP_STICKERS"
                                previewBubble: preview
                            }
                            CosmeticRow {
                                id: tables
                                kind: CosmeticKind.Table
                                term: "Feature/SHOP_TABLES"
                                previewBubble: preview
                            }
                        }
                    }
                }
            }
        }
        TablePreview {
            id: preview
        }
    }
}
