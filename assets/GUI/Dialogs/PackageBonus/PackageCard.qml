import QtQuick
import Billiards
import "../ShopV2"

PackageBonusContent {
    id: root
    width: 760
    height: 400
    imgBg: paper
    txtName: name
    txtMoney: buy.label
    txtTimer: timer
    offBadge: saving
    txtOff: percent
    salePanel: sale
    cueStat: cue
    imgCoins: coins.picture
    txtCoinValue: coins.label
    imgBox: boxes.picture
    txtBox: boxName
    txtBoxValue: boxes.label
    txtVIPValue: points.label
    // Its parts stand at fixed places from the side a reader starts from.
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true
    component Goods: KitWell {
        readonly property alias picture: picture
        readonly property alias label: amount
        width: 146
        height: 150
        Picture {
            id: picture
            x: 18
            y: 8
            width: 110
            height: 98
        }
        KitLabel {
            id: amount
            x: 6
            y: 108
            width: parent.width - 12
            height: 34
            weight: Font.Black
        }
    }
    // The art turns with the reading, so that its glints stay by the saving badge and off the name.
    Picture {
        id: paper
        anchors.fill: parent
        anchors.margins: 6
        fit: Picture.Cover
        transform: Scale {
            origin.x: paper.width / 2
            xScale: Reading.rightToLeft ? -1 : 1
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: "transparent"
        border.color: Theme.gold
        border.width: 7
    }
    KitHeading {
        id: name
        objectName: "packageName"
        anchors.left: parent.left
        anchors.leftMargin: 44
        // Centred on its band at its own height, as the timer and the box names are, so that a script with tall lines
        // keeps the full size.
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 40
        width: 560
        align: Text.AlignLeft
    }
    KitLabel {
        id: timer
        anchors.left: parent.left
        anchors.leftMargin: 44
        anchors.verticalCenter: parent.top
        anchors.verticalCenterOffset: 74
        width: 560
        align: Text.AlignLeft
    }
    Picture {
        id: saving
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 6
        width: 96
        height: 96
        sprite: "Art/Packages/saving_0"
        KitLabel {
            id: percent
            anchors.centerIn: parent
            width: 66
            height: 34
            fontSize: Theme.fontLarge
            weight: Font.Black
        }
    }
    KitCuePlate {
        id: cue
        anchors.left: parent.left
        anchors.leftMargin: 28
        y: 102
        width: 704
        statsBeside: true
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 28
        y: 226
        spacing: Theme.gap
        Goods {
            id: coins
        }
        Goods {
            id: boxes
            picture.y: 30
            picture.height: 78
            KitLabel {
                id: boxName
                x: 6
                anchors.verticalCenter: parent.top
                anchors.verticalCenterOffset: 17
                width: parent.width - 12
                fontSize: Theme.fontSmall
            }
        }
        Goods {
            id: points
            picture.sprite: "Art/Icons/vip_points"
        }
    }
    SaleTag {
        id: sale
        anchors.horizontalCenter: buy.horizontalCenter
        y: 262
    }
    KitButton {
        id: buy
        objectName: "buyPackage"
        anchors.right: parent.right
        anchors.rightMargin: 28
        y: 296
        width: 220
        height: 78
        fontSize: Theme.fontTitle
        onClicked: root.OnBuy()
    }
}
