import QtQuick
import Billiards

// A scream that swells.
EmojiFace {
    glyph: "😱"
    motion: "pulse"
    period: 700
}
