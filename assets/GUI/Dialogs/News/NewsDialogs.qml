import QtQuick
import Billiards

NewsDialogs {
    id: root
    panel: frame

    Scrim {
    }
    NoticeFrame {
        id: frame
        titleTerm: "Feature/HOME_WHATS_NEW"
        sprite: "Art/Icons/bulletin"
        textTerm: "Feature/NEWS_TEXT"
        buttonTerm: "Commons/TITLE_PLAY"
        onAccepted: root.ClickPlay()
        onCloseClicked: root.ClickCloseDialog()
    }
}
