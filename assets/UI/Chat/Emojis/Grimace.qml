import QtQuick
import Billiards

// A grimace that shivers.
EmojiFace {
    glyph: "😬"
    motion: "shiver"
    period: 700
}
