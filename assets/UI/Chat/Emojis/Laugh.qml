import QtQuick
import Billiards

// A laugh that bounces.
EmojiFace {
    glyph: "😄"
    motion: "hop"
    period: 600
}
