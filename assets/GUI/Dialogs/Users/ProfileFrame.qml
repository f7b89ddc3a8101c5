import QtQuick
import Billiards

// What every profile card shows. Its children add the avatar, the name and the level, down the left side.
DialogFrame {
    readonly property alias record: figures
    readonly property alias cue: plate
    readonly property alias flag: country
    readonly property alias coins: purse.label
    readonly property alias tierPicture: badge
    readonly property alias tierName: tier
    width: 1000
    height: 580
    titleTerm: "Feature/PROFILE_TITLE"
    Picture {
        id: country
        x: 214
        y: 8
        width: 64
        height: 48
    }
    KitChip {
        id: purse
        y: 296
        width: 280
        height: 50
    }
    KitWell {
        y: 362
        width: 280
        height: 106
        Picture {
            id: badge
            x: 10
            y: 13
            width: 80
            height: 80
        }
        KitHeading {
            id: tier
            x: 98
            y: 12
            width: 170
            height: 40
            fontSize: Theme.fontLarge
        }
    }
    RecordPanel {
        id: figures
        x: 304
        width: 648
    }
    KitCuePlate {
        id: plate
        x: 304
        y: 240
        width: 648
        height: 228
    }
}
