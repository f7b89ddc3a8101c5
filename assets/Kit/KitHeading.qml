import QtQuick
import Billiards

KitLabel {
    fontSize: Theme.fontTitle
    weight: Font.Black
    color: Theme.goldLight
}
