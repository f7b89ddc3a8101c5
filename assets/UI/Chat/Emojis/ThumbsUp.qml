import QtQuick
import Billiards

// A thumb that pumps up.
EmojiFace {
    glyph: "👍"
    motion: "pump"
    period: 800
}
