import QtQuick
import Billiards

LineDashDotSprs {
}
