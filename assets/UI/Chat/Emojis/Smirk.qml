import QtQuick
import Billiards

// A smirk with its head to one side.
EmojiFace {
    glyph: "😏"
    motion: "tilt"
    period: 1800
}
