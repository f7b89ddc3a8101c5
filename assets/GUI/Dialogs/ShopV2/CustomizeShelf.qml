import QtQuick
import Billiards

// The look of one row of the shop's last page: a title, a sideways shelf that ends in a "more" button, and for
// avatars and borders the avatar that tries them on.
Item {
    id: root
    property ChildTabContent tab
    property alias term: title.term
    property bool worn: false
    readonly property alias shelf: shelf
    readonly property alias more: more
    readonly property alias mirror: mirror
    anchors.fill: parent
    SectionTitle {
        id: title
    }
    KitAvatar {
        id: mirror
        y: 94
        width: 150
        visible: root.worn
    }
    KitShelf {
        id: shelf
        x: root.worn ? 166 : 0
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
            onClicked: root.tab.OnClickMore()
        }
    }
}
