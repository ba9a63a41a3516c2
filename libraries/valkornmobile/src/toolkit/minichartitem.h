#pragma once

#include "valkornmobile_global.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QVector>

namespace ValkornMobile {

// One column of a mini chart: the smallest and the largest value that fell into it.
class VALKORNMOBILE_EXPORT MiniChartSample
{
    Q_GADGET
    Q_PROPERTY(float minimumValue READ minimumValue CONSTANT)
    Q_PROPERTY(float maximumValue READ maximumValue CONSTANT)

public:
    constexpr MiniChartSample() = default;
    constexpr MiniChartSample(float minimumValue, float maximumValue)
        : m_minimumValue{minimumValue}
        , m_maximumValue{maximumValue}
    {}

    constexpr float minimumValue() const { return m_minimumValue; }
    constexpr float maximumValue() const { return m_maximumValue; }

    static bool lessByMaximumValue(const MiniChartSample &lhs, const MiniChartSample &rhs)
    {
        return lhs.m_maximumValue < rhs.m_maximumValue;
    }

    friend bool operator==(const MiniChartSample &lhs, const MiniChartSample &rhs)
    {
        return lhs.m_minimumValue == rhs.m_minimumValue && lhs.m_maximumValue == rhs.m_maximumValue;
    }
    friend bool operator!=(const MiniChartSample &lhs, const MiniChartSample &rhs) { return !(lhs == rhs); }

private:
    float m_minimumValue = 0;
    float m_maximumValue = 0;
};

using MiniChartSamples = QVector<MiniChartSample>;

// A band chart of how a repeating value behaved: for each horizontal pixel the range of the
// values that fell into it, against a base line at the expected value and a grid. One
// fragment shader draws it all in one rectangle. Properties live in the GUI thread; the
// scene graph copies them on the render thread while the GUI thread waits.
class VALKORNMOBILE_EXPORT MiniChartItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor baseLineColor READ baseLineColor WRITE setBaseLineColor NOTIFY baseLineColorChanged)
    Q_PROPERTY(QColor chartLineColor READ chartLineColor WRITE setChartLineColor NOTIFY chartLineColorChanged)
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor NOTIFY gridLineColorChanged)
    Q_PROPERTY(QVector<ValkornMobile::MiniChartSample> samples READ samples WRITE setSamples NOTIFY samplesChanged)
    Q_PROPERTY(float expectedValue READ expectedValue WRITE setExpectedValue NOTIFY expectedValueChanged)

public:
    // The length of the shader's sample array: the widest chart drawn in full.
    static constexpr int MaximumSampleCount = 512;
    static constexpr int MaximumValueScale = 9;

    explicit MiniChartItem(QQuickItem *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor baseLineColor() const { return m_baseLineColor; }
    void setBaseLineColor(const QColor &color);
    QColor chartLineColor() const { return m_chartLineColor; }
    void setChartLineColor(const QColor &color);
    QColor gridLineColor() const { return m_gridLineColor; }
    void setGridLineColor(const QColor &color);
    MiniChartSamples samples() const { return m_samples; }
    void setSamples(const MiniChartSamples &samples);
    float expectedValue() const { return m_expectedValue; }
    void setExpectedValue(float expectedValue);

    // Squeezes the values into requestedSize columns; fewer values than columns are padded
    // on the left with the expected value.
    Q_INVOKABLE static MiniChartSamples generateSamples(const QList<int> &values, float expectedValue, int requestedSize);
    // Reads samples from a row of a picture: red and green are the two ends of the range.
    Q_INVOKABLE static MiniChartSamples extractSamplesFromImage(const QImage &image, double t);

    // How many times twice the expected value the chart spans, so that the largest sample fits.
    static int valueScale(const MiniChartSamples &samples, float expectedValue);

signals:
    void backgroundColorChanged(const QColor &backgroundColor);
    void baseLineColorChanged(const QColor &baseLineColor);
    void chartLineColorChanged(const QColor &chartLineColor);
    void gridLineColorChanged(const QColor &gridLineColor);
    void samplesChanged();
    void expectedValueChanged(double expectedValue);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QColor m_backgroundColor;
    QColor m_baseLineColor;
    QColor m_chartLineColor;
    QColor m_gridLineColor;
    MiniChartSamples m_samples;
    float m_expectedValue = 0;
};

} // namespace ValkornMobile

Q_DECLARE_METATYPE(ValkornMobile::MiniChartSample)
Q_DECLARE_METATYPE(QVector<ValkornMobile::MiniChartSample>)
