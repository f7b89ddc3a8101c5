import QtQuick
import Billiards

// One kind of cosmetic on the shop's last page.
ShopV2CustomizeTab {
    id: root
    property alias kind: seller.kind
    property alias term: title.term
    property alias previewBubble: seller.previewBubble
    readonly property bool isWorn: kind === CosmeticKind.Avatar || kind === CosmeticKind.Border
    width: parent.width
    height: 290
    scroll: shelf
    panel: shelf.row
    btMore: more
    counter: seller
    CosmeticCounter {
        id: seller
        panel: shelf.row
        userAvatar: mirror
        inShop: true
    }
    SectionTitle {
        id: title
    }
    KitAvatar {
        id: mirror
        y: 94
        width: 150
        visible: root.isWorn
    }
    KitShelf {
        id: shelf
        x: root.isWorn ? 166 : 0
        y: 52
        width: parent.width - x
        height: 236
        KitButton {
            id: more
            objectName: "moreCosmetics"
            width: 194
            height: 220
            tone: Button.Blue
            icon: "Art/Icons/plus"
            iconSize: 44
            term: "Feature/SHOP_MORE"
            visible: false
            onClicked: root.OnClickMore()
        }
    }
}
