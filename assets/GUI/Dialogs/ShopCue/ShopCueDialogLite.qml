import QtQuick
import "." as Shop

Shop.ShopCueDialog {
}
