import QtQuick
import Billiards

RateDialog {
    id: root
    panel: frame
    txtTitle: question

    Scrim {
    }
    DialogFrame {
        id: frame
        titleTerm: "Feature/RATE_TITLE"
        onCloseClicked: root.ClickCloseDialog()

        KitColumn {
            anchors.centerIn: parent
            spacing: Theme.margin

            KitRow {
                Repeater {
                    model: 5

                    Picture {
                        width: 88
                        height: 88
                        sprite: "Art/Icons/star"
                    }
                }
            }
            KitLabel {
                id: question
                width: 540
                height: 90
                wrap: true
                fontSize: Theme.fontLarge
            }
            KitRow {
                spacing: Theme.margin

                KitButton {
                    objectName: "later"
                    tone: Button.Blue
                    term: "Feature/RATE_LATER"
                    onClicked: root.ClickLater()
                }
                KitButton {
                    objectName: "rate"
                    term: "Feature/RATE_TITLE"
                    onClicked: root.ClickRate()
                }
            }
        }
    }
}
