import QtQuick 2.7

// An item that casts a soft shadow on the sides named in `edges`.
FocusScope {
    id: elevated

    property int edges: Qt.TopEdge | Qt.LeftEdge | Qt.RightEdge | Qt.BottomEdge
    property real elevation: dp(4)
    property real radius: 0
    property color shadowColor: interfaceStyle.elevatedItemShadowColor
    readonly property alias shadow: shadowEffect

    ShaderEffect {
        id: shadowEffect

        readonly property bool _left: elevated.edges & Qt.LeftEdge
        readonly property bool _right: elevated.edges & Qt.RightEdge
        readonly property bool _top: elevated.edges & Qt.TopEdge
        readonly property bool _bottom: elevated.edges & Qt.BottomEdge
        readonly property real _sideExtent: _left && _right ? elevation / 2 : elevation

        readonly property real elevation: Math.max(0, elevated.elevation)
        readonly property real radius: elevated.radius
        readonly property color color: elevated.shadowColor
        readonly property size size: Qt.size(width, height)

        x: _left ? -_sideExtent : 0
        y: _top && !_bottom ? -elevation : 0
        width: elevated.width + (_left ? _sideExtent : 0) + (_right ? _sideExtent : 0)
        height: elevated.height + (_top && !_bottom ? elevation : 0) + (_bottom ? elevation : 0)
        z: -1
        visible: elevation > 0

        fragmentShader: "
            uniform lowp float qt_Opacity;
            uniform highp float elevation;
            uniform highp float radius;
            uniform highp vec2 size;
            uniform lowp vec4 color;
            varying highp vec2 qt_TexCoord0;
            void main() {
                highp float band = elevation + radius;
                highp vec2 position = qt_TexCoord0 * size;
                highp vec2 depth = max(vec2(0.0), max(vec2(band) - position, position - (size - vec2(band)))) / band;
                highp float fade = 1.0 - max(0.0, (length(depth) * band - radius) / elevation);
                lowp float alpha = clamp(fade, 0.0, 1.0) * color.a * qt_Opacity;
                gl_FragColor = vec4(color.rgb * alpha, alpha);
            }"
    }
}
