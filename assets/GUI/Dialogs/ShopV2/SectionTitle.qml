import QtQuick
import Billiards

KitHeading {
    anchors.left: parent.left
    anchors.leftMargin: 8
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true
    y: 6
    height: 44
    align: Text.AlignLeft
}
