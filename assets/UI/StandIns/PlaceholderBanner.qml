import QtQuick
import Billiards

// Lies in the strip under the table, between the power slider and the ball tray, where a match has no control.
KitWell {
    objectName: "adBanner"
    anchors.horizontalCenter: parent?.horizontalCenter
    anchors.horizontalCenterOffset: -378
    anchors.bottom: parent?.bottom
    anchors.bottomMargin: 6
    width: 230
    height: 36
    radius: 8
    visible: false

    KitLabel {
        anchors.fill: parent
        term: "Commons/STANDIN_AD_TITLE"
        fontSize: Theme.fontTiny
        color: Theme.textSoft
    }
}
