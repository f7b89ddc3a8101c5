import QtQuick
import Billiards

// A brass slab, for edges and plates.
Rectangle {
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.goldLight
        }
        GradientStop {
            position: 0.2
            color: Theme.brass
        }
        GradientStop {
            position: 0.8
            color: Theme.brassDark
        }
        GradientStop {
            position: 1
            color: Theme.brass
        }
    }
}
