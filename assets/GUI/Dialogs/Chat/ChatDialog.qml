import QtQuick
import Billiards

ChatDialog {
    id: root
    panel: frame
    tranContents: lines
    tranEmojis: emojis
    Scrim {
        onTapped: root.ClickCloseDialog()
    }
    DialogFrame {
        id: frame
        width: 846
        height: 580
        titleTerm: "Games/CHAT_TITLE"
        followsReading: true
        onCloseClicked: root.ClickCloseDialog()
        TabBase {
            anchors.fill: parent
            tabs: [linesTab, emojisTab]
            contents: [linesPage, emojisPage]
            KitRow {
                anchors.left: parent.left
                KitTab {
                    id: linesTab
                    term: "Games/CHAT_LINES"
                }
                KitTab {
                    id: emojisTab
                    objectName: "emojisTab"
                    tabIndex: 1
                    term: "Games/CHAT_EMOJIS"
                }
            }
            ChatTabContent {
                id: linesPage
                anchors.fill: parent
                anchors.topMargin: 72
                KitScroll {
                    anchors.fill: parent
                    KitGrid {
                        id: lines
                        columns: 4
                    }
                }
            }
            ChatTabContent {
                id: emojisPage
                tabIndex: 1
                anchors.fill: parent
                anchors.topMargin: 72
                visible: false
                KitScroll {
                    anchors.fill: parent
                    KitGrid {
                        id: emojis
                        columns: 8
                    }
                }
            }
        }
        MuteChatButton {
            id: mute
            anchors.right: parent.right
            width: 290
            height: 56
            KitButton {
                objectName: "muteChat"
                anchors.fill: parent
                tone: mute.muted ? Button.Red : Button.Grey
                icon: "Art/Icons/chat"
                fontSize: 20
                term: mute.muted ? "Games/CHAT_MUTED" : "Games/CHAT_MUTE"
                onClicked: mute.OnClick()
            }
        }
    }
}
