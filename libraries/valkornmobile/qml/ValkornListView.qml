import QtQuick 2.7

ListView {
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 2000
}
