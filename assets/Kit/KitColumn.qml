import QtQuick
import Billiards

// A node that lays out its children, also those that code adds, as a column.
LayoutGroup {
    columns: 1
    spacing: Theme.gap
}
