import QtQuick 2.7

FloatingAction {
    borderColor: interfaceStyle.valkornActionTextColor
    textColor: interfaceStyle.valkornActionTextColor
    color: interfaceStyle.valkornActionColor
    borderWidth: spc(1.6)
    buttonSize: spr(68.8)
    iconSize: buttonSize * 0.95
}
