import QtQuick
import Billiards
import "../ShopV2"

SocialShop {
    id: root
    panel: frame
    tabController: strip
    component Page: KitScroll {
        readonly property alias grid: grid
        anchors.fill: parent
        anchors.topMargin: 72
        KitGrid {
            id: grid
            columns: 5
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
        SocialTab {
            id: strip
            anchors.fill: parent
            tabs: [avatarsTab, bordersTab, stickersTab, tablesTab]
            contents: [avatars, borders, stickers, tables]
            KitRow {
                anchors.left: parent.left
                LayoutMirroring.enabled: Reading.rightToLeft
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
            ShopAvatarTabContent {
                id: avatars
                anchors.fill: parent
                visible: false
                tranItems: avatarsPage.grid
                Page {
                    id: avatarsPage
                }
            }
            ShopBorderTabContent {
                id: borders
                tabIndex: 1
                anchors.fill: parent
                visible: false
                tranItems: bordersPage.grid
                Page {
                    id: bordersPage
                }
            }
            ShopStickerTabContent {
                id: stickers
                tabIndex: 2
                anchors.fill: parent
                visible: false
                tranItems: stickersPage.grid
                scroll: stickersPage
                previewBubble: stickerPreview
                Page {
                    id: stickersPage
                }
            }
            ShopTableTabContent {
                id: tables
                tabIndex: 3
                anchors.fill: parent
                visible: false
                tranItems: tablesPage.grid
                scroll: tablesPage
                previewBubble: tablePreview
                Page {
                    id: tablesPage
                }
            }
        }
        KitWallet {
            anchors.right: parent.right
            opensShop: false
        }
    }
    TableBubble {
        id: tablePreview
    }
    StickerBubble {
        id: stickerPreview
    }
}
