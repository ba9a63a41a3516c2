import QtQuick 2.7

Style {
    failingTextColor: "#ff9e96"
}
