import QtQuick
import Billiards

// A cheeky face that rocks from side to side.
EmojiFace {
    glyph: "😜"
    motion: "sway"
    period: 900
}
