import QtQuick
import Billiards

CashCard {
    priceIcon: "Art/Icons/cash"
    button.tone: Button.Blue
}
