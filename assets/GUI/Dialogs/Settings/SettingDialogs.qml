import QtQuick
import Billiards

SettingDialog {
    id: root

    readonly property real rowWidth: 432

    panel: main
    panelLanguage: languages
    panelID: identity
    toggleSound: sound.toggle
    toggleMusic: music.toggle
    toggleVibrate: vibration.toggle
    toggleClickToAim: tapToAim.toggle
    langToggle: languageGrid
    txtVersion: version
    txtLikeUs: like.label
    panelLike: likeReward
    btnLike: like
    btnRate: rate
    btnTermsService: terms
    btnPolicy: policy
    gUpgradeVersion: upgrade
    txtUserID: memberId.label
    txtFBID: facebookId.label
    txtDeviceID: playerId.label
    iptBackupCode: code

    component SwitchRow: KitPanel {
        property alias term: name.term
        property alias icon: symbol.sprite
        readonly property alias toggle: toggle

        width: root.rowWidth
        height: 60
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true

        Picture {
            id: symbol
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
        }
        KitLabel {
            id: name
            anchors.left: parent.left
            anchors.leftMargin: 68
            anchors.right: toggle.left
            anchors.rightMargin: 8
            height: parent.height
            align: Text.AlignLeft
        }
        KitSwitch {
            id: toggle
            objectName: parent.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    component IdRow: KitPanel {
        property alias term: name.term
        readonly property alias label: value

        width: root.rowWidth
        height: 80
        visible: value.text !== ""
        LayoutMirroring.enabled: Reading.rightToLeft
        LayoutMirroring.childrenInherit: true

        KitLabel {
            id: name
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 8
            color: Theme.textSoft
            fontSize: Theme.fontSmall
        }
        KitLabel {
            id: value
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: copy.left
            anchors.rightMargin: 12
            y: 34
            height: 36
            align: Text.AlignLeft
        }
        KitIconButton {
            id: copy
            objectName: "copy"
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 10
            icon: "Art/Icons/copy"
            onClicked: root.OnClick_CopyToClipBoard(value.text)
        }
    }
    component MenuButton: KitButton {
        width: (root.rowWidth - Theme.gap) / 2
        tone: Button.Blue
        fontSize: Theme.fontBody
    }

    Scrim {
        onTapped: root.ClickCloseDialog()
    }
    Node {
        anchors.right: parent.right
        width: 480
        height: parent.height
        LayoutMirroring.enabled: Reading.rightToLeft

        Drawer {
            id: main
            titleTerm: "Feature/SETTING_TITLE"
            onCloseClicked: root.ClickCloseDialog()

            // The switches stand at a new player's settings, so that a new dialog turns, with a click, only those that
            // the player has changed.
            SwitchRow {
                id: sound
                objectName: "sound"
                toggle.isOn: true
                term: "Feature/SETTING_SOUND"
                icon: "Art/Icons/sound"
                toggle.onValueChanged: on => root.OnClickSound(on)
            }
            SwitchRow {
                id: music
                objectName: "music"
                toggle.isOn: true
                term: "Feature/SETTING_MUSIC"
                icon: "Art/Icons/music"
                toggle.onValueChanged: on => root.OnClickMusic(on)
            }
            SwitchRow {
                id: vibration
                objectName: "vibration"
                toggle.isOn: true
                term: "Feature/SETTING_VIBRATION"
                icon: "Art/Icons/vibration"
                toggle.onValueChanged: on => root.OnClickVibrate(on)
            }
            SwitchRow {
                id: tapToAim
                objectName: "tapToAim"
                term: "Feature/SETTING_TAP_TO_AIM"
                icon: "Art/Icons/target"
                toggle.onValueChanged: on => root.OnClickToAim(on)
            }
            KitGrid {
                columns: 2

                MenuButton {
                    objectName: "language"
                    term: "Feature/SETTING_LANGUAGE"
                    icon: "Art/Icons/language"
                    onClicked: root.ClickShowLanguage(true)
                }
                MenuButton {
                    objectName: "account"
                    term: "Feature/SETTING_ACCOUNT"
                    icon: "Art/Icons/info"
                    onClicked: root.ClickShowID(true)
                }
                MenuButton {
                    term: "Feature/HOME_SHOP"
                    icon: "Art/Icons/shop"
                    onClicked: root.ClickShop()
                }
                MenuButton {
                    id: rate
                    term: "Feature/RATE_TITLE"
                    icon: "Art/Icons/star"
                    onClicked: root.ClickRate()
                }
                MenuButton {
                    id: terms
                    objectName: "terms"
                    term: "Feature/TERMS_TITLE"
                    icon: "Art/Icons/bulletin"
                    onClicked: root.ClickTermsService()
                }
                MenuButton {
                    id: policy
                    objectName: "policy"
                    term: "Feature/SETTING_POLICY"
                    icon: "Art/Icons/lock"
                    onClicked: root.ClickPolicy()
                }
                MenuButton {
                    id: like
                    objectName: "like"
                    icon: "Art/Icons/heart"
                    onClicked: root.ClickLike()

                    Picture {
                        id: likeReward
                        x: parent.width - 26
                        y: -12
                        width: 36
                        height: 36
                        sprite: "Art/Icons/coin"
                    }
                }
                MenuButton {
                    id: upgrade
                    tone: Button.Green
                    term: "Feature/UPGRADE_TITLE"
                    onClicked: root.ClickRate()
                }
            }
            KitLabel {
                id: version
                color: Theme.textSoft
                fontSize: Theme.fontSmall
            }
        }
        Drawer {
            id: languages
            visible: false
            titleTerm: "Feature/SETTING_LANGUAGE"
            closeIcon: Reading.rightToLeft ? "Art/Icons/arrow_left" : "Art/Icons/arrow_right"
            onCloseClicked: root.ClickShowLanguage(false)

            KitGrid {
                id: languageGrid
                columns: 2

                Repeater {
                    model: ["English", "Tiếng Việt", "Bahasa Indonesia", "فارسی", "Tagalog", "Português", "العربية", "ગુજરાતી", "اردو", "日本語", "한국어", "简体中文", "繁體中文", "Español", "ไทย", "Deutsch"]

                    Toggle {
                        objectName: "language" + index
                        width: (root.rowWidth - Theme.gap) / 2
                        height: 62
                        exclusive: true
                        onValueChanged: on => {
                            if (on)
                                root.ClickChangeLanguage(index);
                        }

                        Loader {
                            anchors.fill: parent
                            active: languages.visible
                            sourceComponent: TabFace {
                                control: parent.parent
                                label.text: modelData
                            }
                        }
                    }
                }
            }
        }
        Drawer {
            id: identity
            visible: false
            titleTerm: "Feature/SETTING_ACCOUNT"
            closeIcon: Reading.rightToLeft ? "Art/Icons/arrow_left" : "Art/Icons/arrow_right"
            onCloseClicked: root.ClickShowID(false)

            IdRow {
                id: memberId
                term: "Feature/SETTING_USERINFO_MEMBER"
            }
            IdRow {
                id: playerId
                term: "Feature/SETTING_USERINFO_DEVICE"
            }
            IdRow {
                id: facebookId
                term: "Feature/SETTING_USERINFO_FACEBOOK"
            }
            Item {
                width: root.rowWidth
                height: 14
            }
            // Restoring from a backup code is a step of its own, set apart from the identifiers above.
            KitWell {
                width: root.rowWidth
                height: 310

                Picture {
                    id: key
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 18
                    width: 54
                    height: 54
                    sprite: "Art/Icons/key"
                    color: Theme.gold
                }
                KitLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: key.y + key.height + 6
                    width: parent.width - 2 * Theme.margin
                    height: 64
                    wrap: true
                    color: Theme.textSoft
                    term: "Feature/SETTING_USERINFO_RESTOREDES"
                }
                KitInput {
                    id: code
                    objectName: "backupCode"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 150
                    width: parent.width - 2 * Theme.margin
                    characterLimit: 12
                    placeholderTerm: "Feature/SETTING_USERINFO_CODE"
                    onSubmitted: root.OnClick_RequestBackup()
                }
                KitButton {
                    objectName: "restore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 18
                    width: 240
                    term: "Feature/SETTING_USERINFO_RESTORETITLE"
                    onClicked: root.OnClick_RequestBackup()
                }
            }
        }
    }
}
