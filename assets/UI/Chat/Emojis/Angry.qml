import QtQuick
import Billiards

// A face that shakes with rage.
EmojiFace {
    glyph: "😠"
    motion: "shake"
    period: 700
}
