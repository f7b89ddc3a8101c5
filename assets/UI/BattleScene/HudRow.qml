import QtQuick
import Billiards

// Lays a HUD's seats and plaques out along the top of the screen, between the scene's two corner buttons.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 8
    spacing: 18
}
