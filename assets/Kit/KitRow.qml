import QtQuick
import Billiards

// A node that lays out its children, also those that code adds, as a row.
LayoutGroup {
    columns: 0
    spacing: Theme.gap
}
