import QtQuick
import Billiards

KitHeading {
    x: 8
    y: 6
    height: 44
    align: Text.AlignLeft
}
