import QtQuick
import Billiards

FxHelper {
    anchors.fill: parent
    z: Theme.layerEffects
}
