import QtQuick
import Billiards
import "../ShopV2"

SocialShop {
    id: root
    panel: frame
    tabController: strip
    component Page: SocialShopTabContent {
        property alias kind: seller.kind
        property alias previewBubble: seller.previewBubble
        anchors.fill: parent
        anchors.topMargin: 72
        visible: false
        counter: seller
        CosmeticCounter {
            id: seller
            panel: grid
        }
        KitScroll {
            anchors.fill: parent
            KitGrid {
                id: grid
                columns: 5
            }
        }
    }
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 1074
        height: 670
        titleTerm: "Feature/SHOP_TAB_LOOKS"
        onCloseClicked: root.ClickCloseDialog()
        TabBase {
            id: strip
            anchors.fill: parent
            tabs: [avatarsTab, bordersTab, stickersTab, tablesTab]
            contents: [avatars, borders, stickers, tables]
            KitRow {
                KitTab {
                    id: avatarsTab
                    objectName: "avatarsTab"
                    term: "Feature/SHOP_AVATARS"
                }
                KitTab {
                    id: bordersTab
                    objectName: "bordersTab"
                    tabIndex: 1
                    term: "Feature/SHOP_BORDERS"
                }
                KitTab {
                    id: stickersTab
                    objectName: "stickersTab"
                    tabIndex: 2
                    term: "Feature/SHOP_STICKERS"
                }
                KitTab {
                    id: tablesTab
                    objectName: "tablesTab"
                    tabIndex: 3
                    term: "Feature/SHOP_TABLES"
                }
            }
            Page {
                id: avatars
                kind: CosmeticKind.Avatar
            }
            Page {
                id: borders
                tabIndex: 1
                kind: CosmeticKind.Border
            }
            Page {
                id: stickers
                tabIndex: 2
                kind: CosmeticKind.Sticker
                previewBubble: preview
            }
            Page {
                id: tables
                tabIndex: 3
                kind: CosmeticKind.Table
                previewBubble: preview
            }
        }
        KitWallet {
            anchors.right: parent.right
            opensShop: false
        }
    }
    TablePreview {
        id: preview
    }
}
