import QtQuick
import Billiards

// A bashful smile that nods.
EmojiFace {
    glyph: "😊"
    motion: "nod"
    period: 1300
}
