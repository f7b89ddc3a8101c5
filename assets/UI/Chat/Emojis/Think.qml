import QtQuick
import Billiards

// A thinking face that tilts and ponders.
EmojiFace {
    glyph: "🤔"
    motion: "tilt"
    period: 2200
}
