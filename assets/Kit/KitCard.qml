import QtQuick
import Billiards

UICardCue {
    id: root
    implicitWidth: 200
    implicitHeight: width * 1.4

    Image {
        id: paper
        visible: false
        source: "image://sprite/" + root.sprite
        sourceSize: Qt.size(400, 560)
    }
    Image {
        id: cue
        visible: false
        source: "image://sprite/" + (root.texCue || "Art/Cues/default")
    }
    ShaderEffect {
        readonly property Image background: paper
        readonly property Image cueTexture: cue
        readonly property real hasCue: root.texCue ? 1 : 0
        readonly property real light: root.light
        readonly property real dissolve: root.dissolve

        anchors.fill: parent
        fragmentShader: "qrc:/Shaders/card.frag.qsb"
    }
}
