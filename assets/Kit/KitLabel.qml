import QtQuick
import Billiards

// A text. Given a size, it shrinks to fit; with `wrap` it breaks into lines first.
Label {
    id: root

    property alias align: line.horizontalAlignment
    property alias verticalAlign: line.verticalAlignment
    property bool wrap: false
    property int weight: Font.Bold
    property bool shadow: true
    // A text of marks alone, such as the arrow after a prompt, turns its arrows for right-to-left readers, so that they
    // point the way the reader goes on.
    property bool followsReading: false

    implicitWidth: measure.implicitWidth
    implicitHeight: wrap ? measure.implicitHeight : Math.max(measure.implicitHeight, Math.ceil(fontSize * 1.2))

    // Measured apart from the drawn text, whose size depends on the label's.
    Text {
        id: measure
        visible: false
        width: root.wrap ? root.width : undefined
        text: root.styledText
        textFormat: Text.StyledText
        font: line.font
        wrapMode: line.wrapMode
        lineHeight: line.lineHeight
    }
    Text {
        id: line
        anchors.fill: parent
        text: root.followsReading && Reading.rightToLeft ? root.styledText.replace(/&lt;|&gt;|>/g, mark => mark === "&lt;" ? "&gt;" : "&lt;") : root.styledText
        textFormat: Text.StyledText
        color: root.color
        font.family: Theme.font
        font.pixelSize: root.fontSize
        font.weight: root.weight
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        lineHeight: root.wrap ? 1.15 : 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        style: root.shadow ? Text.Raised : Text.Normal
        styleColor: Theme.shadow
    }
}
