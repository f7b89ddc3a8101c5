import QtQuick
import Billiards

// The club's voice, which opens each lesson; its badge is the black ball.
SpokenBubble {
    speaker: "Art/Icons/ball_8"
}
