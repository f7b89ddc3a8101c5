import QtQuick
import Billiards

// A smile that nods along.
EmojiFace {
    glyph: "🙂"
    motion: "nod"
    period: 1100
}
