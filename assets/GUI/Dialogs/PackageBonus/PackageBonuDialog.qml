import QtQuick
import Billiards

PackageBonusDialog {
    id: root
    panel: frame
    pageView: pager
    Scrim {
    }
    DialogFrame {
        id: frame
        width: 936
        height: 542
        titleTerm: "Feature/SHOP_TAB_OFFERS"
        onCloseClicked: root.ClickCloseDialog()
        KitPager {
            id: pager
            anchors.fill: parent
            pages: root.offerCount
        }
    }
}
