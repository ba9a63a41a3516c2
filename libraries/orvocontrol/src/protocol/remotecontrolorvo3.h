/*
 * Numbers the menu selections of the Orvo3 remote control on two separate axes, X and Y, and the
 * tipping direction of the body. There is no logic here, only enumerations registered with Qt's
 * meta-object system. The numeric values matter more than the order of the lines, because
 * structure files refer to the functions.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// The menu functions of an Orvo3 remote control; structure files select features by them.
struct ORVOCONTROL_EXPORT RemoteControlOrvo3
{
    Q_GADGET

public:
    enum XFunction {
        XFunctionNothing = 0,
        XFunctionMainBody = 1,
        XFunctionAhk = 2,
        XFunctionSke = 3,
        XFunctionSequence1 = 4,
        XFunctionSequence2 = 5,
        XFunctionTwxAutomaticBodyDown = 6,
        XFunctionInvalid = 255,
    };
    Q_ENUM(XFunction)

    enum YFunction {
        YFunctionNothing = 0,
        YFunctionTl = 1,
        YFunctionCrane = 2,
        YFunctionUnderrun = 3,
        YFunctionHlwHa = 4,
        YFunctionHlwTs = 5,
        YFunctionHlwAaRa = 6,
        YFunctionHlwZv = 7,
        YFunctionHlwWalg = 8,
        YFunctionHlwKranA3B1 = 9,
        YFunctionHlwKranB2C1 = 10,
        YFunctionHlwZf1A3B1 = 11,
        YFunctionHlwZf2B2C1 = 12,
        YFunctionHlwRes1 = 13,
        YFunctionHlwRes2 = 14,
        YFunctionHlwWeighter = 15,
        YFunctionSkxSfBoth = 16,
        YFunctionSkxSfLeft = 17,
        YFunctionSkxSfRight = 18,
        YFunctionSkxTeleBoth = 19,
        YFunctionSkxTeleLeft = 20,
        YFunctionSkxTeleRight = 21,
        YFunctionSkxKhMid = 22,
        YFunctionSkxKhOut = 23,
        YFunctionSkxKhAll = 24,
        YFunctionSkxBke = 25,
        YFunctionSkxCvRear = 26,
        YFunctionSkxCvBoth = 27,
        YFunctionSkxFsLock = 28,
        YFunctionSkxFsFree = 29,
        YFunctionTwxWalgLeft = 30,
        YFunctionTwxWalgRight = 31,
        YFunctionTwxElFlap = 32,
        YFunctionTwxRw = 33,
        YFunctionTwxPlane = 34,
        YFunctionTwxLockdown = 35,
        // From here on the prefixes no longer form blocks: Skx covers 16 to 29 and 36, Hlw 4 to 15
        // and 37. A range check therefore cannot pick out one prefix.
        YFunctionSkxSk = 36,
        YFunctionHlwSk = 37,
        YFunctionEilgang = 38,
        YFunctionTwxSwLeft = 39,
        YFunctionTwxSwRight = 40,
        YFunctionTwxShaker = 41,
        YFunctionTwxMuldendeckel = 42,
        YFunctionTwxGavillioneur = 43,
        // Needs 16 bits, unlike XFunctionInvalid, which still fits one byte.
        YFunctionInvalid = 65535,
    };
    Q_ENUM(YFunction)

    // How the client combines the two tipping-direction flags of the menu frame.
    enum BodyDirection {
        BodyDirectionInvalid = 0,
        BodyDirectionBack = 1,
        BodyDirectionLeft = 2,
        // Equals Back | Left, so a bit test for either of those would match Right too; compare
        // with == instead.
        BodyDirectionRight = 3,
    };
    Q_ENUM(BodyDirection)
};

} // namespace OrvoControl::Protocol
