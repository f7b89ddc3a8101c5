import QtQuick
import Billiards

// Its children are pages, with an arrow at each side and `pages` dots below.
PageView {
    id: root

    property alias pages: dotMaker.model
    default property alias content: view.scrolled

    scroll: view
    prevButton: previous
    nextButton: next
    pageSelectionIcons: dots
    LayoutMirroring.enabled: Reading.rightToLeft

    KitScroll {
        id: view
        anchors.fill: parent
        anchors.leftMargin: 64
        anchors.rightMargin: 64
        anchors.bottomMargin: 30
        horizontal: true
    }
    KitIconButton {
        id: previous
        objectName: "previousPage"
        anchors.verticalCenter: view.verticalCenter
        anchors.left: parent.left
        LayoutMirroring.enabled: Reading.rightToLeft
        width: 56
        height: 80
        icon: Reading.rightToLeft ? "Art/Icons/arrow_right" : "Art/Icons/arrow_left"
        iconSize: 34
    }
    KitIconButton {
        id: next
        objectName: "nextPage"
        anchors.verticalCenter: view.verticalCenter
        anchors.right: parent.right
        LayoutMirroring.enabled: Reading.rightToLeft
        width: 56
        height: 80
        icon: Reading.rightToLeft ? "Art/Icons/arrow_left" : "Art/Icons/arrow_right"
        iconSize: 34
    }
    KitRow {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom

        Repeater {
            id: dotMaker

            Picture {
                width: 20
                height: 20
                sprite: root.unselectedPage
            }
        }
    }
}
