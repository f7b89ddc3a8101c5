import QtQuick
import Billiards

// Hands that clap twice a beat.
EmojiFace {
    glyph: "👏"
    motion: "clap"
    period: 900
}
