import QtQuick
import Billiards

// Brightens what it holds by `light`. At 1 it draws its children directly, with no layer to pay for.
UILightUp {
    id: root

    layer.enabled: root.light !== 1
    layer.effect: ShaderEffect {
        property var source
        readonly property real light: root.light

        fragmentShader: "qrc:/Shaders/light.frag.qsb"
    }
}
