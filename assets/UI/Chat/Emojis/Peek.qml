import QtQuick
import Billiards

// A monkey that cannot bear to look.
EmojiFace {
    glyph: "🙈"
    motion: "shiver"
    period: 900
}
