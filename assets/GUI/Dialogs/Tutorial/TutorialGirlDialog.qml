import QtQuick
import Billiards

SpokenBubble {
    speaker: "Art/Avatars/2"
}
