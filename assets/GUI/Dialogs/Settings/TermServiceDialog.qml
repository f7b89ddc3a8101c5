import QtQuick
import Billiards

TermServiceDialog {
    id: root
    panel: frame

    Scrim {
    }
    NoticeFrame {
        id: frame
        closable: false
        titleTerm: "Feature/TERMS_TITLE"
        sprite: "Art/Brand/logo"
        textTerm: "Feature/TERMS_TEXT"
        buttonTerm: "Feature/TERMS_ACCEPT"
        onAccepted: root.OnClickAccept()
    }
}
