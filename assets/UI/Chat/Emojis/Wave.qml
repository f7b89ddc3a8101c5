import QtQuick
import Billiards

// A hand that waves from the wrist.
EmojiFace {
    glyph: "👋"
    motion: "wave"
    period: 1400
}
