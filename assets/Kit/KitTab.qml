import QtQuick
import Billiards

Tab {
    property alias term: face.term
    property alias icon: face.icon
    readonly property alias label: face.label

    implicitWidth: 180
    implicitHeight: 56

    TabFace {
        id: face
    }
}
