import QtQuick
import Billiards

// Hands that shake on it.
EmojiFace {
    glyph: "🤝"
    motion: "shake hands"
    period: 900
}
