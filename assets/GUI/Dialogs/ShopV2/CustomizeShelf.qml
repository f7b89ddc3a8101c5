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
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true
    SectionTitle {
        id: title
    }
    KitAvatar {
        id: mirror
        anchors.left: parent.left
        y: 94
        width: 150
        visible: root.worn
    }
    KitShelf {
        id: shelf
        anchors.left: parent.left
        anchors.leftMargin: root.worn ? 166 : 0
        anchors.right: parent.right
        y: 52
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
