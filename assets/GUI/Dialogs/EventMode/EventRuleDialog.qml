import QtQuick
import Billiards

EventModeRuleDialog {
    id: root
    panel: frame
    bar: example

    component Rule: KitPanel {
        property alias icon: symbol.sprite
        property alias term: words.term
        width: 236
        height: 190

        Picture {
            id: symbol
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 72
            height: 72
        }
        KitLabel {
            id: words
            x: 12
            y: 92
            width: parent.width - 24
            height: 88
            wrap: true
            fontSize: 20
        }
    }

    Scrim {
    }
    DialogFrame {
        id: frame
        width: 780
        height: 540
        titleTerm: "Feature/MODE_EVENT"
        onCloseClicked: root.ClickCloseDialog()

        // The rules are read in order, from the side a reader starts from; the bar below fills the same way for all.
        Row {
            LayoutMirroring.enabled: Reading.rightToLeft
            spacing: Theme.gap

            Rule {
                objectName: "potRule"
                icon: "Art/Icons/ball_8"
                term: "Games/EVENT_RULE_POT"
            }
            Rule {
                icon: "Art/Icons/heart"
                term: "Games/EVENT_RULE_LIVES"
            }
            Rule {
                objectName: "prizeRule"
                icon: "Art/Icons/gift"
                term: "Games/EVENT_RULE_PRIZES"
            }
        }
        KitWell {
            y: 208
            width: parent.width
            height: 134

            KitEventBar {
                id: example
                anchors.centerIn: parent
                scale: 1.25
            }
        }
        KitButton {
            objectName: "startEvent"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 68
            term: "Commons/TITLE_PLAY"
            onClicked: root.ClickCloseDialog()
        }
    }
}
