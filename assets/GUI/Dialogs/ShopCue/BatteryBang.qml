import QtQuick
import Billiards

// The small bang of a cell that lands in a stat bar; the bar places it.
KitParticles {
    playOnEnable: false
    count: 8
    speed: 120
}
