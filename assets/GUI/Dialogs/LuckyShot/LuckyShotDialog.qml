import QtQuick
import Billiards

LuckyShotDialogs {
    id: root
    panel: frame
    prizes: cells
    panelPlayFree: free
    panelWatchVideo: video

    component Offer: KitButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 320
        height: 70
    }

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 760
        height: 490
        titleTerm: "Feature/MODE_LUCKYSHOT"
        onCloseClicked: root.ClickCloseDialog()

        KitLabel {
            width: parent.width
            height: 64
            wrap: true
            term: "Games/LUCKYSHOT_DES"
        }
        KitLuckyPrizes {
            id: cells
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
        }
        Offer {
            id: free
            objectName: "takeShot"
            icon: "Art/Icons/play"
            term: "Games/LUCKYSHOT_PLAY_FREE"
            onClicked: root.ClickPlay()
        }
        Offer {
            id: video
            objectName: "watchForShot"
            tone: Button.Blue
            icon: "Art/Icons/video"
            term: "Games/LUCKYSHOT_ANOTHER"
            onClicked: root.ClickWatchVideo()
        }
    }
}
