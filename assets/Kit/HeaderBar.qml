import QtQuick
import Billiards

// The band along the top of a full screen.
Rectangle {
    width: parent.width
    height: Theme.headerHeight - 3
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.panelLight
        }
        GradientStop {
            position: 1
            color: Theme.deep
        }
    }

    Rectangle {
        y: parent.height
        width: parent.width
        height: 16
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.shadow
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }
    BrassTrim {
        y: parent.height
        width: parent.width
        height: 3
    }
}
