import QtQuick
import Billiards

KitIconButton {
    objectName: "close"
    tone: Button.Red
    icon: "Art/Icons/close"
    iconSize: height * 0.5
    radius: height / 2
    answersEscape: true
}
