import QtQuick
import Billiards

KitHeading {
    anchors.left: parent.left
    anchors.leftMargin: 8
    LayoutMirroring.enabled: Reading.rightToLeft
    LayoutMirroring.childrenInherit: true
    // Centred on the band above the shelf at its own height, so that a script with tall lines keeps the full size.
    anchors.verticalCenter: parent.top
    anchors.verticalCenterOffset: 27
    align: Text.AlignLeft
}
