// A band chart in one rectangle: per pixel column the range of three neighbouring samples
// against a base line at the expected value and a grid every 1/valueScale of the height.
uniform lowp float opacity;
uniform lowp vec4 backgroundColor;
uniform lowp vec4 baseLineColor;
uniform lowp vec4 chartLineColor;
uniform lowp vec4 gridLineColor;
uniform highp float width;
uniform highp float height;
uniform highp float expectedValue;
uniform highp float valueScale;
uniform highp vec2 samples[512];
// How many entries of samples hold data; the columns beyond it show no chart.
uniform highp int sampleCount;
varying highp vec2 texCoord;

void main()
{
    highp float y = (height - 1.0) * (0.5 - texCoord.t) - 0.5;

    highp float yBase = (height - 2.0) * (0.5 / valueScale - 0.5);
    highp float grid = smoothstep(1.0 - valueScale / height / 1.5, 1.0, 1.0 - abs(0.5 - fract(texCoord.t * valueScale)));
    lowp vec4 gridColor = y <= yBase ? baseLineColor : gridLineColor;
    lowp vec4 background = mix(backgroundColor, gridColor, grid);
    lowp vec4 color = background;

    highp float count = float(sampleCount);
    highp float index = floor((width - 1.0) * texCoord.s + 0.5);
    if (expectedValue > 0.0 && index < count) {
        highp float last = min(floor(width + 0.5) - 1.0, count - 1.0);
        highp vec2 previous = samples[int(max(index - 1.0, 0.0))];
        highp vec2 current = samples[int(index)];
        highp vec2 next = samples[int(min(index + 1.0, last))];

        highp float vMin = min(min(previous.x, current.x), next.x) / expectedValue / valueScale / 2.0;
        highp float vMax = max(max(previous.y, current.y), next.y) / expectedValue / valueScale / 2.0;
        highp float yMin = (height - 2.0) * (vMin - 0.5) - 1.0;
        highp float yMax = (height - 2.0) * (vMax - 0.5);

        if (y >= yMin && y <= yMax) {
            highp float edge = min(y - yMin, yMax - y);
            color = edge < 1.0 ? mix(background, chartLineColor, edge) : chartLineColor;
        }
    }

    gl_FragColor = color * opacity;
}
