import QtQuick
import Billiards

ShopCueDialog {
    id: root
    panel: frame
    tabController: strip
    transFlyTo: arrival

    component TierPage: CuesTierTab {
        anchors.fill: parent
        anchors.topMargin: 72
        visible: false
        mainDialog: root
        tier: tabIndex + 1
        recyclerView: list

        CueList {
            id: list
        }
    }
    component ShopTab: KitTab {
        objectName: "cueTab" + tabIndex
        width: (strip.width - 4 * Theme.gap - 10) / 5
    }

    Scrim {
    }
    ScreenFrame {
        id: frame
        titleTerm: "Feature/HOME_CUES"
        onCloseClicked: root.ClickCloseDialog()
        headerItems: [
            KitWallet {
                width: 240
            },
            KitWallet {
                width: 180
                type: Booster.CASH
            },
            KitIconButton {
                objectName: "cueHelp"
                icon: "Art/Icons/help"
                onClicked: root.OnClickCuesInfo()
            }
        ]

        TabBase {
            id: strip
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: Math.min(parent.width - 38, 1400)
            height: parent.height - y
            tabs: [standardTab, countryTab, rareTab, legendaryTab, ownedTab]
            contents: [standard, country, rare, legendary, owned]

            TierPage {
                id: standard
                tabIndex: 0
            }
            TierPage {
                id: country
                tabIndex: 1
            }
            TierPage {
                id: rare
                tabIndex: 2
            }
            TierPage {
                id: legendary
                tabIndex: 3
            }
            CuesKindTab {
                id: owned
                tabIndex: 4
                anchors.fill: standard
                visible: false
                recyclerView: ownedList

                CueList {
                    id: ownedList
                }
            }
            KitRow {
                ShopTab {
                    id: standardTab
                    tabIndex: 0
                    term: "Feature/CUE_TAB_STANDARD"
                }
                ShopTab {
                    id: countryTab
                    tabIndex: 1
                    term: "Feature/CUE_TAB_COUNTRY"
                }
                ShopTab {
                    id: rareTab
                    tabIndex: 2
                    term: "Feature/CUE_TAB_RARE"
                }
                ShopTab {
                    id: legendaryTab
                    tabIndex: 3
                    term: "Feature/CUE_TAB_LEGENDARY"
                    icon: "Art/Icons/crown"
                }
                ShopTab {
                    id: ownedTab
                    tabIndex: 4
                    term: "Feature/CUE_TAB_OWNED"
                    icon: "Art/Icons/cue"

                    KitParticles {
                        id: arrival
                        anchors.centerIn: parent
                        playOnEnable: false
                    }
                }
            }
        }
    }
}
