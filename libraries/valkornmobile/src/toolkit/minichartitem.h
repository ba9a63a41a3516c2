#pragma once

#include "valkornmobile_global.h"

#include <QQuickItem>
#include <QVector>

namespace ValkornMobile {

// One column of a mini chart: the smallest and the largest value seen in its interval.
class VALKORNMOBILE_EXPORT MiniChartSample
{
    Q_GADGET
    Q_PROPERTY(float minimumValue MEMBER minimumValue)
    Q_PROPERTY(float maximumValue MEMBER maximumValue)

public:
    float minimumValue = 0;
    float maximumValue = 0;

    friend bool operator==(const MiniChartSample &lhs, const MiniChartSample &rhs)
    {
        return lhs.minimumValue == rhs.minimumValue && lhs.maximumValue == rhs.maximumValue;
    }
};

// A small chart of a reading's recent range of values.
class VALKORNMOBILE_EXPORT MiniChartItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit MiniChartItem(QQuickItem *parent = nullptr);
};

} // namespace ValkornMobile

Q_DECLARE_METATYPE(ValkornMobile::MiniChartSample)
Q_DECLARE_METATYPE(QVector<ValkornMobile::MiniChartSample>)
