import QtQuick
import Billiards

// A node that lays out its children, also those that code adds, as a grid.
LayoutGroup {
    columns: 3
    spacing: Theme.gap
}
