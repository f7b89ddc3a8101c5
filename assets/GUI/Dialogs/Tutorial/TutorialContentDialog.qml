import QtQuick
import Billiards

SpokenBubble {
}
