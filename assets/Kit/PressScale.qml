import QtQuick
import Billiards

// Put inside a Button with a look of its own: its content sinks while the button is pressed.
Item {
    property Button control: parent

    anchors.fill: parent
    scale: control.pressed && control.interactable ? 0.95 : 1

    Behavior on scale  {
        NumberAnimation {
            duration: 70
        }
    }
}
