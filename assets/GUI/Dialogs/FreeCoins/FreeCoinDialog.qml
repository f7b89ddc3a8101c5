import QtQuick
import Billiards

FreeCoinDialog {
    id: root
    panel: frame
    txtTitle: frame.title
    txtMessage: frame.message
    panelWatchVideo: frame.watchButton
    panelClaim: frame.claimButton
    Scrim {
    }
    VideoOfferFrame {
        id: frame
        dialog: root
    }
}
