import QtQuick
import Billiards

KitButton {
    implicitWidth: Theme.buttonHeight
    tone: Button.Blue
    iconSize: height * 0.62
}
