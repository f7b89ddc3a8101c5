import QtQuick
import Billiards

// A row of buttons that leads from the reading side: the way back comes first, on the left, or on the right for
// right-to-left readers. The buttons mirror their own faces.
Row {
    spacing: Theme.margin
    LayoutMirroring.enabled: Reading.rightToLeft
}
