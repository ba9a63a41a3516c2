/*
 * Holds only constants for the Orvo2 control frame: single selections as plain enumerations,
 * buttons as bits that combine through QFlags, and the range of the thumb wheel. Nothing here
 * reads or writes a frame. Q_ENUM and Q_FLAG register the names with Qt's meta-object system, so a
 * value can be turned into its key at run time.
 */
#pragma once

#include "orvocontrol_global.h"

#include <QObject>

namespace OrvoControl::Protocol {

// What an Orvo2 remote control selects and presses, as its control frame carries it.
struct ORVOCONTROL_EXPORT RemoteControl
{
    Q_GADGET

public:
    // The two top bits of the main-function byte carry the sequence-control request.
    enum MainFunction {
        MainFunctionNone = 0,
        MainFunctionTrailer = 7,
        MainFunctionVehicle = 8,
        MainFunctionCrane = 9,
        MainFunctionPrepareWorking = 0x40,
        MainFunctionPrepareDriving = 0x80,
        MainFunctionSequenceControlMask = 0xC0,
        // All six bits below the request mask set and neither request bit: 0x3F is 0xFF without
        // 0xC0.
        MainFunctionSequenceFinished = 0x3F,
    };
    Q_ENUM(MainFunction)

    enum AuxiliaryFunction {
        AuxiliaryFunctionNone = 0,
        AuxiliaryFunction1 = 1,
        AuxiliaryFunction2 = 2,
        AuxiliaryFunction3 = 3,
        AuxiliaryFunction4 = 4,
        AuxiliaryFunction5 = 5,
        AuxiliaryFunction6 = 6,
        AuxiliaryFunctionA = 12,
        AuxiliaryFunctionB = 13,
        AuxiliaryFunctionC = 14,
        AuxiliaryFunctionD = 15,
    };
    Q_ENUM(AuxiliaryFunction)

    enum Button : quint16 {
        ButtonNone = 0,
        ButtonAuxiliary1 = 0x1,
        ButtonAuxiliary2 = 0x2,
        ButtonAuxiliary3 = 0x4,
        ButtonAuxiliary4 = 0x8,
        ButtonAuxiliary5 = 0x10,
        ButtonAuxiliary6 = 0x20,
        ButtonTrailer = 0x40,
        ButtonVehicle = 0x80,
        ButtonCrane = 0x100,
        ButtonArrowRight = 0x200,
        ButtonArrowLeft = 0x400,
        ButtonFunctionA = 0x800,
        ButtonFunctionB = 0x1000,
        ButtonFunctionC = 0x2000,
        ButtonFunctionD = 0x4000,
        ButtonEngineStartStop = 0x8000,
        ButtonMaskArrows = 0x600,
        // Auxiliary 1 to 6 (0x3F) and functions A to D (0x7800); trailer, vehicle, crane, arrows
        // and engine start/stop stay outside.
        ButtonMaskFunctions = 0x783F,
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    Q_FLAG(Buttons)

    // The 16-bit values of the thumb wheel.
    static constexpr quint16 WheelValueMinimum = 1560;
    // Neutral lies exactly midway, 495 steps from either end.
    static constexpr quint16 WheelValueNeutral = 2055;
    static constexpr quint16 WheelValueMaximum = 2550;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RemoteControl::Buttons)

} // namespace OrvoControl::Protocol
