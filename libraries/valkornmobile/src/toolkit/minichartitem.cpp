/*
 * Draws the chart as a single rectangle whose fragment shader receives the colours, size, scale
 * and samples as uniforms. A setter that changes a property emits its signal, which schedules a
 * repaint. updatePaintNode then copies the properties into the node's material and marks it dirty
 * if something differs, and the material's shader uploads just the uniforms that changed since the
 * material drawn before. Static helpers make samples from a list of numbers or a row of an image
 * and choose the vertical scale.
 */
#include "minichartitem.h"

#include <QOpenGLShaderProgram>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace ValkornMobile {

namespace {

// The scene graph blends premultiplied colours.
QVector4D premultiplied(const QColor &color)
{
    // Half-transparent red, (1, 0, 0) with alpha 0.5, becomes (0.5, 0, 0, 0.5). Passed on
    // unmultiplied, translucent colours would come out too bright.
    const auto alpha = float(color.alphaF());
    return {float(color.redF()) * alpha, float(color.greenF()) * alpha, float(color.blueF()) * alpha, alpha};
}

// The tolerance is relative to the larger value: 1000 and 1000.005 count as equal, while zero
// equals nothing but zero. The <= matters, since with < two zeros would differ.
bool nearlyEqual(float lhs, float rhs)
{
    return std::abs(lhs - rhs) <= 1e-5f * std::max(std::abs(lhs), std::abs(rhs));
}

class MiniChartMaterial : public QSGMaterial
{
public:
    // Without this flag the renderer may treat the rectangle as opaque and not blend translucent
    // colours with what lies beneath.
    MiniChartMaterial() { setFlag(Blending); }

    QSGMaterialType *type() const override
    {
        // The address of this one object identifies the material class to the renderer. All
        // instances share it, and with it the shader, which is what makes the casts in updateState
        // valid.
        static QSGMaterialType type;
        return &type;
    }

    QSGMaterialShader *createShader() const override;

    QColor backgroundColor = Qt::transparent;
    QColor baseLineColor = Qt::blue;
    QColor chartLineColor = Qt::red;
    QColor gridLineColor = Qt::yellow;
    float width = 0;
    float height = 0;
    float expectedValue = 0;
    // Keeps its last value while the item has no samples.
    float valueScale = 1;
    MiniChartSamples samples;
};

class MiniChartMaterialShader : public QSGMaterialShader
{
public:
    MiniChartMaterialShader()
    {
        setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/minichart.vert"));
        setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/minichart.frag"));
    }

    const char *const *attributeNames() const override
    {
        // The order must match the node's vertex layout, position first and texture coordinate
        // second; the null ends the list.
        static const char *const names[] = {"vertexPosition", "vertexTexCoord", nullptr};
        return names;
    }

    // Uniforms keep their values in the program between draws, so one that equals the previous
    // material's need not be sent again. Without a previous material there is nothing to compare
    // with, and everything is uploaded.
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override
    {
        const auto program = this->program();
        if (state.isOpacityDirty())
            program->setUniformValue(m_opacity, state.opacity());
        if (state.isMatrixDirty())
            program->setUniformValue(m_matrix, state.combinedMatrix());

        const auto current = static_cast<MiniChartMaterial *>(newMaterial);
        const auto previous = static_cast<MiniChartMaterial *>(oldMaterial);

        const auto uploadColor = [&](int location, QColor MiniChartMaterial::*color) {
            if (!previous || previous->*color != current->*color)
                program->setUniformValue(location, premultiplied(current->*color));
        };
        uploadColor(m_backgroundColor, &MiniChartMaterial::backgroundColor);
        uploadColor(m_baseLineColor, &MiniChartMaterial::baseLineColor);
        uploadColor(m_chartLineColor, &MiniChartMaterial::chartLineColor);
        uploadColor(m_gridLineColor, &MiniChartMaterial::gridLineColor);

        const auto uploadFloat = [&](int location, float MiniChartMaterial::*value) {
            if (!previous || !nearlyEqual(previous->*value, current->*value))
                program->setUniformValue(location, current->*value);
        };
        uploadFloat(m_width, &MiniChartMaterial::width);
        uploadFloat(m_height, &MiniChartMaterial::height);
        uploadFloat(m_expectedValue, &MiniChartMaterial::expectedValue);
        uploadFloat(m_valueScale, &MiniChartMaterial::valueScale);

        if (!previous || previous->samples != current->samples) {
            const auto &samples = current->samples;
            // MiniChartSample is two packed floats, just what an array of vec2 expects.
            static_assert(sizeof(MiniChartSample) == 2 * sizeof(float));
            // The count is in vec2 elements, not floats: three samples are passed as 3 with a
            // tuple size of 2. An empty list uploads no array, just a sample count of 0.
            if (!samples.isEmpty())
                program->setUniformValueArray(m_samples, reinterpret_cast<const GLfloat *>(samples.constData()),
                                              samples.size(), 2);
            program->setUniformValue(m_sampleCount, GLint(samples.size()));
        }
    }

protected:
    // Runs once the program is linked and before the first updateState, so the lookups by name are
    // not repeated for each frame.
    void initialize() override
    {
        const auto program = this->program();
        m_matrix = program->uniformLocation("matrix");
        m_opacity = program->uniformLocation("opacity");
        m_backgroundColor = program->uniformLocation("backgroundColor");
        m_baseLineColor = program->uniformLocation("baseLineColor");
        m_chartLineColor = program->uniformLocation("chartLineColor");
        m_gridLineColor = program->uniformLocation("gridLineColor");
        m_width = program->uniformLocation("width");
        m_height = program->uniformLocation("height");
        m_expectedValue = program->uniformLocation("expectedValue");
        m_valueScale = program->uniformLocation("valueScale");
        m_samples = program->uniformLocation("samples");
        m_sampleCount = program->uniformLocation("sampleCount");
    }

private:
    // A location of -1 means the program has no such uniform; setting it has no effect.
    int m_matrix = -1;
    int m_opacity = -1;
    int m_backgroundColor = -1;
    int m_baseLineColor = -1;
    int m_chartLineColor = -1;
    int m_gridLineColor = -1;
    int m_width = -1;
    int m_height = -1;
    int m_expectedValue = -1;
    int m_valueScale = -1;
    int m_samples = -1;
    int m_sampleCount = -1;
};

QSGMaterialShader *MiniChartMaterial::createShader() const
{
    return new MiniChartMaterialShader;
}

// Geometry and material are plain members. The node's ownership flags stay unset, so the base
// class does not try to delete them.
class MiniChartNode : public QSGGeometryNode
{
public:
    MiniChartNode()
        : m_geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 4}
    {
        // Four vertices in a strip make the two triangles of the rectangle.
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    MiniChartMaterial *chartMaterial() { return &m_material; }

private:
    QSGGeometry m_geometry;
    MiniChartMaterial m_material;
};

// Assigns and reports whether the value changed.
template<class T, class Equal = std::equal_to<T>>
bool assign(T &target, const T &value, Equal equal = {})
{
    if (equal(target, value))
        return false;
    target = value;
    return true;
}

} // namespace

MiniChartItem::MiniChartItem(QQuickItem *parent)
    : QQuickItem{parent}
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
    // The colour signals share one signature and fit in one list; the other two differ and are
    // connected separately.
    for (const auto signal : {&MiniChartItem::backgroundColorChanged, &MiniChartItem::baseLineColorChanged,
                              &MiniChartItem::chartLineColorChanged, &MiniChartItem::gridLineColorChanged})
        connect(this, signal, this, &QQuickItem::update);
    connect(this, &MiniChartItem::samplesChanged, this, &QQuickItem::update);
    connect(this, &MiniChartItem::expectedValueChanged, this, &QQuickItem::update);
}

void MiniChartItem::setBackgroundColor(const QColor &color)
{
    if (assign(m_backgroundColor, color))
        emit backgroundColorChanged(m_backgroundColor);
}

void MiniChartItem::setBaseLineColor(const QColor &color)
{
    if (assign(m_baseLineColor, color))
        emit baseLineColorChanged(m_baseLineColor);
}

void MiniChartItem::setChartLineColor(const QColor &color)
{
    if (assign(m_chartLineColor, color))
        emit chartLineColorChanged(m_chartLineColor);
}

void MiniChartItem::setGridLineColor(const QColor &color)
{
    if (assign(m_gridLineColor, color))
        emit gridLineColorChanged(m_gridLineColor);
}

void MiniChartItem::setSamples(const MiniChartSamples &samples)
{
    // Compares the samples column by column, so setting an equal list causes no repaint.
    if (assign(m_samples, samples))
        emit samplesChanged();
}

void MiniChartItem::setExpectedValue(float expectedValue)
{
    // The comparison is relative, about one part in 100,000, which hides rounding noise. A change
    // from zero to any other value is always reported.
    if (assign(m_expectedValue, expectedValue, [](float lhs, float rhs) { return qFuzzyCompare(lhs, rhs); }))
        emit expectedValueChanged(m_expectedValue);
}

MiniChartSamples MiniChartItem::generateSamples(const QList<int> &values, float expectedValue, int requestedSize)
{
    // The chart asks again for every new value; the buffer keeps its memory between calls.
    thread_local MiniChartSamples buffer;
    // Results returned earlier share their data with the buffer implicitly; a list still held by a
    // caller is detached from here and keeps its contents.
    buffer.clear();

    const auto valueCount = values.size();
    if (valueCount < requestedSize) {
        // Three values for five columns and an expected value of 10 give two columns of {10, 10}
        // followed by the three values. An empty list yields nothing but padding.
        buffer.fill({expectedValue, expectedValue}, requestedSize - valueCount);
        for (const auto value : values)
            buffer.append({float(value), float(value)});
        return buffer;
    }

    for (int column = 0; column < requestedSize; ++column) {
        // Each column ends where the next begins, so every value lands in exactly one. Ten values
        // in four columns split at 0, 2, 5, 7 and 10, giving 2, 3, 2 and 3 values. The product is
        // computed as qsizetype because it can exceed an int for long lists.
        const auto begin = values.cbegin() + qsizetype(valueCount) * column / requestedSize;
        const auto end = values.cbegin() + qsizetype(valueCount) * (column + 1) / requestedSize;
        if (begin == end) {
            buffer.append({float(*begin), float(*begin)});
            continue;
        }
        const auto [minimum, maximum] = std::minmax_element(begin, end);
        buffer.append({float(*minimum), float(*maximum)});
    }
    return buffer;
}

MiniChartSamples MiniChartItem::extractSamplesFromImage(const QImage &image, double t)
{
    if (image.isNull())
        return {};

    // t runs from 0 at the top row to 1 at the bottom: with 5 rows, 0.5 picks row 2. Values
    // outside that range are clamped, so 1.2 rounds to 5 and ends at row 4. An image that is not
    // null has at least one row, which keeps the clamp's bounds in order.
    const auto row = std::clamp(int(std::lround(t * (image.height() - 1))), 0, image.height() - 1);
    MiniChartSamples samples;
    samples.reserve(image.width());
    for (int x = 0; x < image.width(); ++x) {
        const auto pixel = image.pixel(x, row);
        // std::minmax of two temporaries hands back references to them: compare copies.
        const int red = qRed(pixel);
        const int green = qGreen(pixel);
        // Either channel may hold the lower end: red 200 and green 40 become {40, 200}.
        samples.append({float(std::min(red, green)), float(std::max(red, green))});
    }
    return samples;
}

int MiniChartItem::valueScale(const MiniChartSamples &samples, float expectedValue)
{
    // Dividing by zero or a negative value would give no usable scale, so the largest one is
    // taken.
    if (expectedValue <= 0)
        return MaximumValueScale;

    const auto largest = std::max_element(samples.cbegin(), samples.cend(), &MiniChartSample::lessByMaximumValue);
    if (largest == samples.cend())
        return 1;

    // At least 1: a chart of nothing but zeros would otherwise divide by zero.
    const auto scale = std::ceil(largest->maximumValue() / (2 * expectedValue));
    return int(std::clamp(scale, 1.0f, float(MaximumValueScale)));
}

QSGNode *MiniChartItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto node = static_cast<MiniChartNode *>(oldNode);
    // Null on the first call; later calls get back the node returned here, which the scene graph
    // owns.
    if (!node)
        node = new MiniChartNode;

    const auto material = node->chartMaterial();
    bool materialDirty = false;
    // These lines use |= because || would stop at the first change and leave the remaining values
    // uncopied.
    materialDirty |= assign(material->backgroundColor, m_backgroundColor);
    materialDirty |= assign(material->baseLineColor, m_baseLineColor);
    materialDirty |= assign(material->chartLineColor, m_chartLineColor);
    materialDirty |= assign(material->gridLineColor, m_gridLineColor);

    const auto bounds = boundingRect();
    materialDirty |= assign(material->width, float(bounds.width()));
    materialDirty |= assign(material->height, float(bounds.height()));
    // Texture coordinates run from 0 to 1 across the item whatever its size; the size in item
    // units reaches the shader through width and height.
    QSGGeometry::updateTexturedRectGeometry(node->geometry(), bounds, QRectF{0, 0, 1, 1});
    node->markDirty(QSGNode::DirtyGeometry);

    materialDirty |= assign(material->expectedValue, m_expectedValue);
    // Columns past the shader's array are not drawn.
    materialDirty |= assign(material->samples, m_samples.mid(0, MaximumSampleCount));

    // The scale is taken from the full list, so a peak past the last drawn column still counts.
    if (!m_samples.isEmpty())
        materialDirty |= assign(material->valueScale, float(valueScale(m_samples, m_expectedValue)));

    if (materialDirty)
        node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace ValkornMobile
