import QtQuick
import Billiards

ShopV2Dialog {
    id: root
    panel: frame
    tab: strip
    previewTable: tablePreview
    previewSticker: stickerPreview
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
                anchors.left: parent.left
                anchors.leftMargin: 16
                LayoutMirroring.enabled: Reading.rightToLeft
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
                LayoutMirroring.enabled: Reading.rightToLeft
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
                            anchors.right: parent.right
                            anchors.rightMargin: 12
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
                        previewTable: tablePreview
                        previewSticker: stickerPreview
                        scrollTab: strip
                        Column {
                            id: rows
                            width: parent.width
                            ShopV2CustomizeAvatarTab {
                                id: avatars
                                width: parent.width
                                height: 290
                                scroll: avatarsLook.shelf
                                panel: avatarsLook.shelf.row
                                btMore: avatarsLook.more
                                userAvatar: avatarsLook.mirror
                                CustomizeShelf {
                                    id: avatarsLook
                                    tab: avatars
                                    term: "Feature/SHOP_AVATARS"
                                    worn: true
                                }
                            }
                            ShopV2CustomizeBorderTab {
                                id: borders
                                width: parent.width
                                height: 290
                                scroll: bordersLook.shelf
                                panel: bordersLook.shelf.row
                                btMore: bordersLook.more
                                userAvatar: bordersLook.mirror
                                CustomizeShelf {
                                    id: bordersLook
                                    tab: borders
                                    term: "Feature/SHOP_BORDERS"
                                    worn: true
                                }
                            }
                            ShopV2CustomizeStickerTab {
                                id: stickers
                                width: parent.width
                                height: 290
                                scroll: stickersLook.shelf
                                panel: stickersLook.shelf.row
                                btMore: stickersLook.more
                                previewBubble: stickerPreview
                                CustomizeShelf {
                                    id: stickersLook
                                    tab: stickers
                                    term: "Feature/SHOP_STICKERS"
                                    worn: false
                                }
                            }
                            ShopV2CustomizeTableTab {
                                id: tables
                                width: parent.width
                                height: 290
                                scroll: tablesLook.shelf
                                panel: tablesLook.shelf.row
                                btMore: tablesLook.more
                                previewBubble: tablePreview
                                CustomizeShelf {
                                    id: tablesLook
                                    tab: tables
                                    term: "Feature/SHOP_TABLES"
                                    worn: false
                                }
                            }
                        }
                    }
                }
            }
        }
        TableBubble {
            id: tablePreview
        }
        StickerBubble {
            id: stickerPreview
        }
    }
}
