import QtQuick 2.7

TextBase {
    font.weight: Font.Light
}
