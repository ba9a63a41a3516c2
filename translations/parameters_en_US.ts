<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message>
        <source>%1
Written to the control unit: %2.
Not written: %3.</source>
        <translation>%1
Written to the control unit: %2.
Not written: %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</source>
        <translation>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</translation>
    </message>
    <message>
        <source>The control unit does not hold what was written for: %1.
%2</source>
        <translation>The control unit does not hold what was written for: %1.
%2</translation>
    </message>
</context>
<context>
    <name>OPT_VERSION_REVISION</name>
    <message>
        <source>Layout-Revision der Parameter</source>
        <translation>Parameter layout revision</translation>
    </message>
    <message>
        <source>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</source>
        <translation>General: Parameter layout revision. Range 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AHK_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide on the trailer coupling</translation>
    </message>
    <message>
        <source>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Wallglide on the trailer coupling. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AS</name>
    <message>
        <source>Automatikschaltung</source>
        <translation>Automatic transmission</translation>
    </message>
    <message>
        <source>Allgemein: Automatikschaltung. Ein oder aus.</source>
        <translation>General: Automatic transmission. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_BLUETOOTH_MODULE</name>
    <message>
        <source>Bluetooth-Modul</source>
        <translation>Bluetooth module</translation>
    </message>
    <message>
        <source>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Bluetooth module. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Bluetooth Classic</source>
        <translation>Bluetooth Classic</translation>
    </message>
    <message>
        <source>Bluetooth Low Energy</source>
        <translation>Bluetooth Low Energy</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_DAIMLER_COCKPIT</name>
    <message>
        <source>Daimler-Cockpit</source>
        <translation>Daimler cockpit</translation>
    </message>
    <message>
        <source>Allgemein: Daimler-Cockpit. Ein oder aus.</source>
        <translation>General: Daimler cockpit. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ECO_KUPPLUNG</name>
    <message>
        <source>Eco-Kupplung</source>
        <translation>Eco clutch</translation>
    </message>
    <message>
        <source>Allgemein: Eco-Kupplung. Ein oder aus.</source>
        <translation>General: Eco clutch. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ELEKTRISCHE_VERSTELLPUMPE</name>
    <message>
        <source>Elektrische Verstellpumpe</source>
        <translation>Electric variable displacement pump</translation>
    </message>
    <message>
        <source>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</source>
        <translation>General: Electric variable displacement pump. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_IDLE</name>
    <message>
        <source>Leerlaufdrehzahl</source>
        <translation>Idle speed</translation>
    </message>
    <message>
        <source>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>General: Idle speed. Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_MAX</name>
    <message>
        <source>Maximaldrehzahl</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>General: Maximum speed. Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_MAX_WORKING_SPEED</name>
    <message>
        <source>Maximale Arbeitsdrehzahl</source>
        <translation>Maximum working speed</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>General: Maximum working speed. Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_MAX_WORKING_SPEED_DEFAULT</name>
    <message>
        <source>Maximale Arbeitsdrehzahl: Vorgabe</source>
        <translation>Maximum working speed: preset</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>General: Maximum working speed: preset. Range 0 to 2000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_MAX_WORKING_SPEED_RANGE_NEGATIVE</name>
    <message>
        <source>Maximale Arbeitsdrehzahl: Bereich nach unten</source>
        <translation>Maximum working speed: range downwards</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>General: Maximum working speed: range downwards. Range 0 to 500 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_MAX_WORKING_SPEED_RANGE_POSITIVE</name>
    <message>
        <source>Maximale Arbeitsdrehzahl: Bereich nach oben</source>
        <translation>Maximum working speed: range upwards</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>General: Maximum working speed: range upwards. Range 0 to 500 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_WORKING_SPEED</name>
    <message>
        <source>Arbeitsdrehzahl</source>
        <translation>Working speed</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>General: Working speed. Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_WORKING_SPEED_DEFAULT</name>
    <message>
        <source>Arbeitsdrehzahl: Vorgabe</source>
        <translation>Working speed: preset</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>General: Working speed: preset. Range 0 to 2000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_WORKING_SPEED_RANGE_NEGATIVE</name>
    <message>
        <source>Arbeitsdrehzahl: Bereich nach unten</source>
        <translation>Working speed: range downwards</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>General: Working speed: range downwards. Range 0 to 500 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_WORKING_SPEED_RANGE_POSITIVE</name>
    <message>
        <source>Arbeitsdrehzahl: Bereich nach oben</source>
        <translation>Working speed: range upwards</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>General: Working speed: range upwards. Range 0 to 500 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_EPTO</name>
    <message>
        <source>Elektrischer Nebenabtrieb (ePTO)</source>
        <translation>Electric power take-off (ePTO)</translation>
    </message>
    <message>
        <source>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</source>
        <translation>General: Electric power take-off (ePTO). On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_INTERNATIONAL_INTEGRATION</name>
    <message>
        <source>Internationale Integration</source>
        <translation>International integration</translation>
    </message>
    <message>
        <source>Allgemein: Internationale Integration. Ein oder aus.</source>
        <translation>General: International integration. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Crane. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Loading crane</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Loading crane with radio remote control</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb</source>
        <translation>Engine speed in crane operation</translation>
    </message>
    <message>
        <source>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</source>
        <translation>General: Engine speed in crane operation. Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_OPERATION_STATUS_VIA_CAN1</name>
    <message>
        <source>Betriebszustand über CAN 1 senden</source>
        <translation>Send operating state via CAN 1</translation>
    </message>
    <message>
        <source>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</source>
        <translation>General: Send operating state via CAN 1. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PIN_MAPPING</name>
    <message>
        <source>Steckerbelegung</source>
        <translation>Pin assignment</translation>
    </message>
    <message>
        <source>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Pin assignment. Choice of 3 options.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Variante 1</source>
        <translation>Variant 1</translation>
    </message>
    <message>
        <source>Variante 2</source>
        <translation>Variant 2</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PTO_DETECTION</name>
    <message>
        <source>Erkennung Nebenabtrieb</source>
        <translation>Power take-off detection</translation>
    </message>
    <message>
        <source>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Power take-off detection. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>über CAN</source>
        <translation>via CAN</translation>
    </message>
    <message>
        <source>über Eingang</source>
        <translation>via input</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_REMOTE_NOT_PLUGGED_IN</name>
    <message>
        <source>Betrieb ohne Fernbedienung</source>
        <translation>Operation without remote control</translation>
    </message>
    <message>
        <source>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</source>
        <translation>General: Operation without remote control. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SELECTED_APPLICATION</name>
    <message>
        <source>Aufbauart</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</source>
        <translation>General: Body type. Choice of 13 options.</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 7/10)</source>
        <translation>Skip handler (SKX 7/10)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16)</source>
        <translation>Skip handler (SKX 12/16)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLQ-Reihe)</source>
        <translation>Hooklift (HLQ series)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLW-Reihe)</source>
        <translation>Hooklift (HLW series)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper (TWX)</source>
        <translation>Three-way tipper (TWX)</translation>
    </message>
    <message>
        <source>Kommunalaufbau</source>
        <translation>Municipal body</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16, alt)</source>
        <translation>Skip handler (SKX 12/16, old)</translation>
    </message>
    <message>
        <source>Asphaltkipper (alt)</source>
        <translation>Asphalt tipper (old)</translation>
    </message>
    <message>
        <source>Hinterkipper (alt)</source>
        <translation>Rear tipper (old)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper Thermo (TWX)</source>
        <translation>Three-way tipper Thermo (TWX)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper ZNT (TWX)</source>
        <translation>Three-way tipper ZNT (TWX)</translation>
    </message>
    <message>
        <source>Hinterkipper ZNT (BAVO)</source>
        <translation>Rear tipper ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 14/18)</source>
        <translation>Skip handler (SKX 14/18)</translation>
    </message>
    <message>
        <source>unkonfiguriert</source>
        <translation>not configured</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_LEVEL</name>
    <message>
        <source>Sensor Ölstand</source>
        <translation>Oil level sensor</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Oil level sensor. Choice of 3 options.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>no sensor</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>digital</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analog</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_TEMP</name>
    <message>
        <source>Sensor Öltemperatur</source>
        <translation>Oil temperature sensor</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</source>
        <translation>General: Oil temperature sensor. Choice of 3 options.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>no sensor</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>digital</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analog</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SEQUENCECONTROL_ENABLE</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>Allgemein: Ablaufsteuerung. Ein oder aus.</source>
        <translation>General: Sequence control. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SIGNAL_SOUND_WORKING_MOVEMENT</name>
    <message>
        <source>Signalton bei Arbeitsbewegung</source>
        <translation>Beep during working movement</translation>
    </message>
    <message>
        <source>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</source>
        <translation>General: Beep during working movement. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TELEMATIK</name>
    <message>
        <source>Telematik</source>
        <translation>Telematics</translation>
    </message>
    <message>
        <source>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</source>
        <translation>General: Telematics. Choice of 2 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Telematikbox über CAN</source>
        <translation>Telematics box via CAN</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Low-bed trailer</translation>
    </message>
    <message>
        <source>Allgemein: Tieflader. Ein oder aus.</source>
        <translation>General: Low-bed trailer. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TRUCK_TYPE</name>
    <message>
        <source>Fahrgestell</source>
        <translation>Chassis</translation>
    </message>
    <message>
        <source>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</source>
        <translation>General: Chassis. Choice of 10 options.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Scania</source>
        <translation>Scania</translation>
    </message>
    <message>
        <source>Scania 2017</source>
        <translation>Scania 2017</translation>
    </message>
    <message>
        <source>IVECO</source>
        <translation>IVECO</translation>
    </message>
    <message>
        <source>Volvo/Renault</source>
        <translation>Volvo/Renault</translation>
    </message>
    <message>
        <source>Volvo/Renault Version 3</source>
        <translation>Volvo/Renault version 3</translation>
    </message>
    <message>
        <source>DAF</source>
        <translation>DAF</translation>
    </message>
    <message>
        <source>Daimler</source>
        <translation>Daimler</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>MAN 2020</source>
        <translation>MAN 2020</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_UFS_TYPE</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Underrun protection</translation>
    </message>
    <message>
        <source>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>General: Underrun protection. Choice of 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>rigid</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>foldable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_VALIDATION</name>
    <message>
        <source>Validierung</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Allgemein: Validierung. Kombination der aufgeführten Bits.</source>
        <translation>General: Validation. Combination of the listed bits.</translation>
    </message>
    <message>
        <source>Öltemperatur prüfen</source>
        <translation>Check oil temperature</translation>
    </message>
    <message>
        <source>Ölstand prüfen</source>
        <translation>Check oil level</translation>
    </message>
    <message>
        <source>Öldruck prüfen</source>
        <translation>Check oil pressure</translation>
    </message>
    <message>
        <source>Kippbrückenwinkel prüfen</source>
        <translation>Check tipping bridge angle</translation>
    </message>
    <message>
        <source>Unterfahrschutz prüfen</source>
        <translation>Check underrun protection</translation>
    </message>
    <message>
        <source>Rückwand prüfen</source>
        <translation>Check rear wall</translation>
    </message>
    <message>
        <source>Seitenwände prüfen</source>
        <translation>Check side walls</translation>
    </message>
    <message>
        <source>Plane prüfen</source>
        <translation>Check tarpaulin</translation>
    </message>
    <message>
        <source>Arbeitsscheinwerfer prüfen</source>
        <translation>Check working lights</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Current at final position when setting down</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLQ: Current at final position when setting down. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Thumbwheel: operating mode</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLQ: Thumbwheel: operating mode. Choice of 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>with break point</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Thumbwheel: slope 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLQ: Thumbwheel: slope 1. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE2</name>
    <message>
        <source>Daumenrad: Steigung 2</source>
        <translation>Thumbwheel: slope 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLQ: Thumbwheel: slope 2. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_IKNICK</name>
    <message>
        <source>Daumenrad: Strom am Knickpunkt</source>
        <translation>Thumbwheel: current at break point</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLQ: Thumbwheel: current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_IMAX</name>
    <message>
        <source>Daumenrad: Strom maximal</source>
        <translation>Thumbwheel: maximum current</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLQ: Thumbwheel: maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_IMIN</name>
    <message>
        <source>Daumenrad: Strom minimal</source>
        <translation>Thumbwheel: minimum current</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLQ: Thumbwheel: minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_TWKNICK</name>
    <message>
        <source>Daumenrad: Stellung am Knickpunkt</source>
        <translation>Thumbwheel: position at break point</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLQ: Thumbwheel: position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A1_A2</name>
    <message>
        <source>Ausgänge A1/A2</source>
        <translation>Outputs A1/A2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</source>
        <translation>Hooklift HLW: Outputs A1/A2. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A3_B1</name>
    <message>
        <source>Ausgänge A3/B1</source>
        <translation>Outputs A3/B1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</source>
        <translation>Hooklift HLW: Outputs A3/B1. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG</name>
    <message>
        <source>Achs-/Rollenabstützung</source>
        <translation>Axle/roller support</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</source>
        <translation>Hooklift HLW: Axle/roller support. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG_FS_MOVE_OUT</name>
    <message>
        <source>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</source>
        <translation>Extend axle/roller support in sequence control</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</source>
        <translation>Hooklift HLW: Extend axle/roller support in sequence control. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ADR</name>
    <message>
        <source>ADR-Ausstattung</source>
        <translation>ADR equipment</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</source>
        <translation>Hooklift HLW: ADR equipment. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Trailer coupling</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: Trailer coupling. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Trailer coupling with hydraulic connection</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_DEACTIVATE_FAST_SETTING_DOWN</name>
    <message>
        <source>Winkel schnelles Absetzen aus</source>
        <translation>Angle to switch off fast setting down</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Angle to switch off fast setting down. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_HIGHER_SPEED_FAST_COLLECT</name>
    <message>
        <source>Winkel höhere Geschwindigkeit Schnellaufziehen</source>
        <translation>Angle for higher speed of fast collect</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Angle for higher speed of fast collect. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGULAR_VELOCITY_FRONT_FINAL_POSITION</name>
    <message>
        <source>Winkelgeschwindigkeit vordere Endlage</source>
        <translation>Angular speed at front final position</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Hooklift HLW: Angular speed at front final position. Range 0 to 100 °/s.</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/s</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGULAR_VELOCITY_REAR_FINAL_POSITION</name>
    <message>
        <source>Winkelgeschwindigkeit hintere Endlage</source>
        <translation>Angular speed at rear final position</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Hooklift HLW: Angular speed at rear final position. Range 0 to 100 °/s.</translation>
    </message>
    <message>
        <source>°/s</source>
        <translation>°/s</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_B2_C1</name>
    <message>
        <source>Ausgänge B2/C1</source>
        <translation>Outputs B2/C1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</source>
        <translation>Hooklift HLW: Outputs B2/C1. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_BLOCKTIPPER_FIREDEPARTMENT</name>
    <message>
        <source>Kipper sperren (Feuerwehr)</source>
        <translation>Lock tipper (fire department)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</source>
        <translation>Hooklift HLW: Lock tipper (fire department). On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION</name>
    <message>
        <source>Strom Endlage</source>
        <translation>Current at final position</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Current at final position. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Current at final position when setting down</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Current at final position when setting down. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_LOWERED_SPEED</name>
    <message>
        <source>Strom verringerte Geschwindigkeit</source>
        <translation>Current at reduced speed</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Current at reduced speed. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_SLOW_LIFTING</name>
    <message>
        <source>Strom langsames Heben</source>
        <translation>Current for slow lifting</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Current for slow lifting. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DEACTIVATE_FASTSINK_OR_FASTCOLLECT</name>
    <message>
        <source>Schnellsenken oder Schnellaufziehen aus</source>
        <translation>Fast sink or fast collect off</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</source>
        <translation>Hooklift HLW: Fast sink or fast collect off. Range 0 to 2.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_HIGH</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang high</source>
        <translation>Functions locked with input high</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</source>
        <translation>Hooklift HLW: Functions locked with input high. Combination of the listed bits.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Main function</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Auxiliary function 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Auxiliary function 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Auxiliary function 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Crane</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_LOW</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang low</source>
        <translation>Functions locked with input low</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</source>
        <translation>Hooklift HLW: Functions locked with input low. Combination of the listed bits.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Main function</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Auxiliary function 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Auxiliary function 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Auxiliary function 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Crane</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ENDLAGENDAEMPFUNG</name>
    <message>
        <source>Endlagendämpfung</source>
        <translation>End cushioning</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: End cushioning. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
    <message>
        <source>elektronisch geregelt</source>
        <translation>electronically controlled</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_FIREFIGHTER</name>
    <message>
        <source>Feuerwehrausstattung</source>
        <translation>Fire department equipment</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</source>
        <translation>Hooklift HLW: Fire department equipment. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HAKEN_SCHWENKWINKEL_ABSETZEN</name>
    <message>
        <source>Hakenschwenkwinkel Absetzen</source>
        <translation>Hook swivel angle when setting down</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Hook swivel angle when setting down. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HOOK_UNLOAD_MOVING_TIME</name>
    <message>
        <source>Bewegungszeit Haken entladen</source>
        <translation>Hook movement time when unloading</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hooklift HLW: Hook movement time when unloading. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HUB_UNTERSTUETZUNG</name>
    <message>
        <source>Hubunterstützung</source>
        <translation>Lifting assistance</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</source>
        <translation>Hooklift HLW: Lifting assistance. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_INTEGRAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Integralverstärkung</source>
        <translation>End cushioning: integral gain</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Hooklift HLW: End cushioning: integral gain. Range 0 to 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL</name>
    <message>
        <source>Kippwinkelbegrenzung</source>
        <translation>Tipping angle limit</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</source>
        <translation>Hooklift HLW: Tipping angle limit. Range 0 to 60 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL_UFS_OUT</name>
    <message>
        <source>Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz</source>
        <translation>Tipping angle limit with underrun protection extended</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</source>
        <translation>Hooklift HLW: Tipping angle limit with underrun protection extended. Range 0 to 60 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb (HLW)</source>
        <translation>Engine speed in crane operation (HLW)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</source>
        <translation>Hooklift HLW: Engine speed in crane operation (HLW). Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AA</name>
    <message>
        <source>Kontrollleuchte Achsabstützung</source>
        <translation>Indicator light axle support</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light axle support. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ADR</name>
    <message>
        <source>Kontrollleuchte ADR</source>
        <translation>Indicator light ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte ADR. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light ADR. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Indicator light boom</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light boom. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_FEUERWEHR</name>
    <message>
        <source>Kontrollleuchte Feuerwehr</source>
        <translation>Indicator light fire department</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light fire department. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_KRAN</name>
    <message>
        <source>Kontrollleuchte Kran</source>
        <translation>Indicator light crane</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light crane. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Indicator light underrun protection</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light underrun protection. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Kontrollleuchte Wiegeeinrichtung</source>
        <translation>Indicator light weighing device</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light weighing device. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ZV</name>
    <message>
        <source>Kontrollleuchte Zusatzverriegelung</source>
        <translation>Indicator light addon lock</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</source>
        <translation>Hooklift HLW: Indicator light addon lock. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Thumbwheel: operating mode</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: Thumbwheel: operating mode. Choice of 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>with break point</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Underrun protection movement time</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hooklift HLW: Underrun protection movement time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_OIL_VOLUME_LOW_PLATFORM_TRAILER</name>
    <message>
        <source>Ölvolumen Tiefladeanhänger</source>
        <translation>Oil volume of low-bed trailer</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</source>
        <translation>Hooklift HLW: Oil volume of low-bed trailer. Range 0 to 500 l.</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PRESSURE_FASTCOLLECT</name>
    <message>
        <source>Druck Schnellaufziehen</source>
        <translation>Fast collect pressure</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</source>
        <translation>Hooklift HLW: Fast collect pressure. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PRESSURE_FASTSINK</name>
    <message>
        <source>Druck Schnellsenken</source>
        <translation>Fast sink pressure</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</source>
        <translation>Hooklift HLW: Fast sink pressure. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROPORTIONAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Proportionalverstärkung</source>
        <translation>End cushioning: proportional gain</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Hooklift HLW: End cushioning: proportional gain. Range 0 to 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROP_VALUE_UNDERRUN_PROTECTION</name>
    <message>
        <source>Proportionalwert Unterfahrschutz</source>
        <translation>Underrun protection proportional value</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLW: Underrun protection proportional value. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PWM_FINAL_POSITION_LEVEL_1</name>
    <message>
        <source>PWM Endlage Stufe 1</source>
        <translation>PWM final position, stage 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLW: PWM final position, stage 1. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PWM_FINAL_POSITION_LEVEL_2</name>
    <message>
        <source>PWM Endlage Stufe 2</source>
        <translation>PWM final position, stage 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLW: PWM final position, stage 2. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE1_old</name>
    <message>
        <source>Reserve 1 (alt)</source>
        <translation>Reserve 1 (old)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</source>
        <translation>Hooklift HLW: Reserve 1 (old). On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE2_old</name>
    <message>
        <source>Reserve 2 (alt)</source>
        <translation>Reserve 2 (old)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</source>
        <translation>Hooklift HLW: Reserve 2 (old). On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_1</name>
    <message>
        <source>Reserve 1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1. Wertebereich 0 bis 65535.</source>
        <translation>Hooklift HLW: Reserve 1. Range 0 to 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_2</name>
    <message>
        <source>Reserve 2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2. Wertebereich 0 bis 65535.</source>
        <translation>Hooklift HLW: Reserve 2. Range 0 to 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Swivel tipper</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</source>
        <translation>Hooklift HLW: Swivel tipper. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SKE_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide am Schiebekasten: Art</source>
        <translation>Wallglide on the sliding box: type</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: Wallglide on the sliding box: type. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Low-bed trailer</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Tieflader. Ein oder aus.</source>
        <translation>Hooklift HLW: Low-bed trailer. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIME_CATCH_ACTIVE</name>
    <message>
        <source>Fangzeit aktiv</source>
        <translation>Catch time active</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hooklift HLW: Catch time active. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TS</name>
    <message>
        <source>Teleskop</source>
        <translation>Telescope</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Teleskop. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: Telescope. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Teleskop mit Neigungssensor</source>
        <translation>Telescope with inclination sensor</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Thumbwheel: slope 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLW: Thumbwheel: slope 1. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE2</name>
    <message>
        <source>Daumenrad: Steigung 2</source>
        <translation>Thumbwheel: slope 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLW: Thumbwheel: slope 2. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_IKNICK</name>
    <message>
        <source>Daumenrad: Strom am Knickpunkt</source>
        <translation>Thumbwheel: current at break point</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Thumbwheel: current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_IMAX</name>
    <message>
        <source>Daumenrad: Strom maximal</source>
        <translation>Thumbwheel: maximum current</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Thumbwheel: maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_IMIN</name>
    <message>
        <source>Daumenrad: Strom minimal</source>
        <translation>Thumbwheel: minimum current</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hooklift HLW: Thumbwheel: minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_TWKNICK</name>
    <message>
        <source>Daumenrad: Stellung am Knickpunkt</source>
        <translation>Thumbwheel: position at break point</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Hooklift HLW: Thumbwheel: position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Underrun protection</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</source>
        <translation>Hooklift HLW: Underrun protection. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS_TYPE</name>
    <message>
        <source>Art des Unterfahrschutzes</source>
        <translation>Type of underrun protection</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Hooklift HLW: Type of underrun protection. Choice of 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>rigid</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>foldable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_VERRIEGELUNGSDORN</name>
    <message>
        <source>Verriegelungsdorn</source>
        <translation>Locking pin</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</source>
        <translation>Hooklift HLW: Locking pin. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_AHK</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide on the trailer coupling</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: Wallglide on the trailer coupling. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Anhängekupplung</source>
        <translation>Trailer coupling</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Trailer coupling with hydraulic connection</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_SKE</name>
    <message>
        <source>Wallglide am Schiebekasten</source>
        <translation>Wallglide on the sliding box</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hooklift HLW: Wallglide on the sliding box. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WEIGHER_IN_MOVING_TIME</name>
    <message>
        <source>Wiegeeinrichtung: Einfahrzeit</source>
        <translation>Weighing device: retraction time</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hooklift HLW: Weighing device: retraction time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Wiegeeinrichtung</source>
        <translation>Weighing device</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Hooklift HLW: Weighing device. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage Aufziehen</source>
        <translation>Final position angle when collecting</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Final position angle when collecting. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_SCHNELL_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage schnell Aufziehen</source>
        <translation>Final position angle for fast collect</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Final position angle for fast collect. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_SCHNELL_SENKEN</name>
    <message>
        <source>Winkel Endlage schnell Senken</source>
        <translation>Final position angle for fast sink</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Final position angle for fast sink. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_SENKEN</name>
    <message>
        <source>Winkel Endlage Senken</source>
        <translation>Final position angle when sinking</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Final position angle when sinking. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_LANGSAM_AUFZIEHEN</name>
    <message>
        <source>Winkel langsam Aufziehen</source>
        <translation>Angle for slow collect</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Angle for slow collect. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_LANGSAM_SENKEN</name>
    <message>
        <source>Winkel langsam Senken</source>
        <translation>Angle for slow sink</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hooklift HLW: Angle for slow sink. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ZUSATZ_VERRIEGELUNG</name>
    <message>
        <source>Zusatzverriegelung</source>
        <translation>Addon lock</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</source>
        <translation>Hooklift HLW: Addon lock. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Automatic chain hooks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Skip handler SKX 7/10: Automatic chain hooks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler SKX 7/10: Sequence control. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sequence control with cover</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Thumbwheel: operating mode</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: operating mode. Choice of 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>with break point</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Sequence control 2: run-on time BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 7/10: Sequence control 2: run-on time BKE/CV. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung 2: Abschaltdruck Stützen einfahren</source>
        <translation>Sequence control 2: cut-off pressure retracting jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control 2: cut-off pressure retracting jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_JACKS_IN_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren</source>
        <translation>Sequence control 2: run-on time retracting jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 7/10: Sequence control 2: run-on time retracting jacks. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_JACKS_OUT_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren</source>
        <translation>Sequence control 2: cut-off pressure extending jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control 2: cut-off pressure extending jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_JACKS_OUT_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren</source>
        <translation>Sequence control 2: run-on time extending jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 7/10: Sequence control 2: run-on time extending jacks. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_BKECV_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck BKE/CV</source>
        <translation>Sequence control: cut-off pressure BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control: cut-off pressure BKE/CV. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_BKECV_MAXCUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: maximaler Abschaltdruck BKE/CV</source>
        <translation>Sequence control: maximum cut-off pressure BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control: maximum cut-off pressure BKE/CV. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_CIRCULATING_PRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Umlaufdruck</source>
        <translation>Sequence control: circulating pressure</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control: circulating pressure. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Sequence control: cut-off pressure retracting jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control: cut-off pressure retracting jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_JACKS_OUT_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen ausfahren</source>
        <translation>Sequence control: cut-off pressure extending jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 7/10: Sequence control: cut-off pressure extending jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_JACKS_PRESSUREGRADE</name>
    <message>
        <source>Ablaufsteuerung: Druckanstieg Stützen</source>
        <translation>Sequence control: jacks pressure rise</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Skip handler SKX 7/10: Sequence control: jacks pressure rise. Range 0 to 100 bar/s.</translation>
    </message>
    <message>
        <source>bar/s</source>
        <translation>bar/s</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_KH_UP_TIME</name>
    <message>
        <source>Ablaufsteuerung: Zeit Kettenhaken heben</source>
        <translation>Sequence control: time to lift chain hooks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 7/10: Sequence control: time to lift chain hooks. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Thumbwheel: slope 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: slope 1. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_GRADE2</name>
    <message>
        <source>Daumenrad: Steigung 2</source>
        <translation>Thumbwheel: slope 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: slope 2. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_IKNICK</name>
    <message>
        <source>Daumenrad: Strom am Knickpunkt</source>
        <translation>Thumbwheel: current at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_IKNICK_2022</name>
    <message>
        <source>Daumenrad (2022): Strom am Knickpunkt</source>
        <translation>Thumbwheel (2022): current at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel (2022): current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_IMAX</name>
    <message>
        <source>Daumenrad: Strom maximal</source>
        <translation>Thumbwheel: maximum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_IMAX_2022</name>
    <message>
        <source>Daumenrad (2022): Strom maximal</source>
        <translation>Thumbwheel (2022): maximum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel (2022): maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_IMIN</name>
    <message>
        <source>Daumenrad: Strom minimal</source>
        <translation>Thumbwheel: minimum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_IMIN_2022</name>
    <message>
        <source>Daumenrad (2022): Strom minimal</source>
        <translation>Thumbwheel (2022): minimum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel (2022): minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_TWKNICK</name>
    <message>
        <source>Daumenrad: Stellung am Knickpunkt</source>
        <translation>Thumbwheel: position at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel: position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_TWPARAM_TWKNICK_2022</name>
    <message>
        <source>Daumenrad (2022): Stellung am Knickpunkt</source>
        <translation>Thumbwheel (2022): position at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 7/10: Thumbwheel (2022): position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Automatic chain hooks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Skip handler SKX 12/16: Automatic chain hooks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler SKX 12/16: Sequence control. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sequence control with cover</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Thumbwheel: operating mode</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: operating mode. Choice of 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>with break point</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Underrun protection movement time</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 12/16: Underrun protection movement time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_OILPRESSURE_GRADE_SET_REF</name>
    <message>
        <source>Öldruck: Anstieg bis Referenz</source>
        <translation>Oil pressure: rise up to reference</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Skip handler SKX 12/16: Oil pressure: rise up to reference. Range 0 to 100 bar/s.</translation>
    </message>
    <message>
        <source>bar/s</source>
        <translation>bar/s</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_OILPRESSURE_LIMIT_AFTER_REF</name>
    <message>
        <source>Öldruck: Grenze nach Referenz</source>
        <translation>Oil pressure: limit after reference</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Oil pressure: limit after reference. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Sequence control 2: run-on time BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 12/16: Sequence control 2: run-on time BKE/CV. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_2_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung 2: Abschaltdruck Stützen einfahren</source>
        <translation>Sequence control 2: cut-off pressure retracting jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control 2: cut-off pressure retracting jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_2_JACKS_IN_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren</source>
        <translation>Sequence control 2: run-on time retracting jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 12/16: Sequence control 2: run-on time retracting jacks. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_2_JACKS_OUT_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren</source>
        <translation>Sequence control 2: cut-off pressure extending jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control 2: cut-off pressure extending jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_2_JACKS_OUT_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren</source>
        <translation>Sequence control 2: run-on time extending jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 12/16: Sequence control 2: run-on time extending jacks. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_BKECV_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck BKE/CV</source>
        <translation>Sequence control: cut-off pressure BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control: cut-off pressure BKE/CV. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_BKECV_MAXCUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: maximaler Abschaltdruck BKE/CV</source>
        <translation>Sequence control: maximum cut-off pressure BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control: maximum cut-off pressure BKE/CV. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_CIRCULATING_PRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Umlaufdruck</source>
        <translation>Sequence control: circulating pressure</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control: circulating pressure. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_DONTLOCK_CV_BKE</name>
    <message>
        <source>Ablaufsteuerung: CV/BKE nicht verriegeln</source>
        <translation>Sequence control: do not lock CV/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</source>
        <translation>Skip handler SKX 12/16: Sequence control: do not lock CV/BKE. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Sequence control: cut-off pressure retracting jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control: cut-off pressure retracting jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_OUT_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen ausfahren</source>
        <translation>Sequence control: cut-off pressure extending jacks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Sequence control: cut-off pressure extending jacks. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_KH_UP_TIME</name>
    <message>
        <source>Ablaufsteuerung: Zeit Kettenhaken heben</source>
        <translation>Sequence control: time to lift chain hooks</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Skip handler SKX 12/16: Sequence control: time to lift chain hooks. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Thumbwheel: slope 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: slope 1. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_GRADE2</name>
    <message>
        <source>Daumenrad: Steigung 2</source>
        <translation>Thumbwheel: slope 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: slope 2. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_IKNICK</name>
    <message>
        <source>Daumenrad: Strom am Knickpunkt</source>
        <translation>Thumbwheel: current at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_IKNICK_2022</name>
    <message>
        <source>Daumenrad (2022): Strom am Knickpunkt</source>
        <translation>Thumbwheel (2022): current at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel (2022): current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_IMAX</name>
    <message>
        <source>Daumenrad: Strom maximal</source>
        <translation>Thumbwheel: maximum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_IMAX_2022</name>
    <message>
        <source>Daumenrad (2022): Strom maximal</source>
        <translation>Thumbwheel (2022): maximum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel (2022): maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_IMIN</name>
    <message>
        <source>Daumenrad: Strom minimal</source>
        <translation>Thumbwheel: minimum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_IMIN_2022</name>
    <message>
        <source>Daumenrad (2022): Strom minimal</source>
        <translation>Thumbwheel (2022): minimum current</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel (2022): minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_TWKNICK</name>
    <message>
        <source>Daumenrad: Stellung am Knickpunkt</source>
        <translation>Thumbwheel: position at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel: position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_TWPARAM_TWKNICK_2022</name>
    <message>
        <source>Daumenrad (2022): Stellung am Knickpunkt</source>
        <translation>Thumbwheel (2022): position at break point</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Skip handler SKX 12/16: Thumbwheel (2022): position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_UNUSED</name>
    <message>
        <source>Nicht verwendet</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</source>
        <translation>Skip handler SKX 12/16: Not used. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Trailer coupling</translation>
    </message>
    <message>
        <source>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler: Trailer coupling. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Trailer coupling with hydraulic connection</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BKE</name>
    <message>
        <source>Behälterkippeinrichtung</source>
        <translation>Container tipping device</translation>
    </message>
    <message>
        <source>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</source>
        <translation>Skip handler: Container tipping device. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BLOCK_MAIN_WITH_JACKS</name>
    <message>
        <source>Hauptfunktion bei Stützen sperren</source>
        <translation>Lock main function with jacks</translation>
    </message>
    <message>
        <source>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</source>
        <translation>Skip handler: Lock main function with jacks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_COVER</name>
    <message>
        <source>Abdeckung</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler: Cover. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sequence control with cover</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV</name>
    <message>
        <source>Containerverriegelung</source>
        <translation>Container lock</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler: Container lock. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV_old</name>
    <message>
        <source>Containerverriegelung (alt)</source>
        <translation>Container lock (old)</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</source>
        <translation>Skip handler: Container lock (old). On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_AUSSEN</name>
    <message>
        <source>Kettenhaken außen</source>
        <translation>Outer chain hooks</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken außen. Ein oder aus.</source>
        <translation>Skip handler: Outer chain hooks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_BUTTON_MANIPULATION_CONTROL</name>
    <message>
        <source>Kettenhaken: Tasterüberwachung</source>
        <translation>Chain hooks: button monitoring</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</source>
        <translation>Skip handler: Chain hooks: button monitoring. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_MITTE</name>
    <message>
        <source>Kettenhaken Mitte</source>
        <translation>Middle chain hooks</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</source>
        <translation>Skip handler: Middle chain hooks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler: Crane. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Loading crane</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Loading crane with radio remote control</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AHK</name>
    <message>
        <source>Kontrollleuchte Anhängekupplung</source>
        <translation>Indicator light trailer coupling</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</source>
        <translation>Skip handler: Indicator light trailer coupling. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Indicator light boom</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Skip handler: Indicator light boom. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_CV_BKE</name>
    <message>
        <source>Kontrollleuchte Containerverriegelung/BKE</source>
        <translation>Indicator light container lock/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</source>
        <translation>Skip handler: Indicator light container lock/BKE. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_SF</name>
    <message>
        <source>Kontrollleuchte Stützfüße</source>
        <translation>Indicator light jacks</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</source>
        <translation>Skip handler: Indicator light jacks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Indicator light underrun protection</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Skip handler: Indicator light underrun protection. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SF</name>
    <message>
        <source>Stützfüße</source>
        <translation>Jacks</translation>
    </message>
    <message>
        <source>Absetzkipper: Stützfüße. Ein oder aus.</source>
        <translation>Skip handler: Jacks. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Swivel tipper</translation>
    </message>
    <message>
        <source>Absetzkipper: Schwenkkipper. Ein oder aus.</source>
        <translation>Skip handler: Swivel tipper. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_TELESKOPE</name>
    <message>
        <source>Teleskoparme</source>
        <translation>Telescopic arms</translation>
    </message>
    <message>
        <source>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Skip handler: Telescopic arms. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>single</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>double</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_UFS</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Underrun protection</translation>
    </message>
    <message>
        <source>Absetzkipper: Unterfahrschutz. Ein oder aus.</source>
        <translation>Skip handler: Underrun protection. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_WEIGHER_PERMISSIBLE_WEIGHT</name>
    <message>
        <source>Wiegeeinrichtung: zulässiges Gewicht</source>
        <translation>Weighing device: permitted weight</translation>
    </message>
    <message>
        <source>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</source>
        <translation>Skip handler: Weighing device: permitted weight. Range 0 to 40000 kg.</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Trailer coupling</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Trailer coupling. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Trailer coupling with hydraulic connection</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Mulde automatisch absenken</source>
        <translation>Lower body automatically</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</source>
        <translation>Three-way tipper: Lower body automatically. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_ENABLE</name>
    <message>
        <source>Unterfahrschutz automatisch absenken</source>
        <translation>Lower underrun protection automatically</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</source>
        <translation>Three-way tipper: Lower underrun protection automatically. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_SPEED</name>
    <message>
        <source>Geschwindigkeit für Unterfahrschutz absenken</source>
        <translation>Speed for lowering the underrun protection</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Three-way tipper: Speed for lowering the underrun protection. Range 0 to 100 km/h.</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_BACKPANEL_OPEN_TIME</name>
    <message>
        <source>Rückwand: Öffnungszeit</source>
        <translation>Rear wall: opening time</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Three-way tipper: Rear wall: opening time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_BORDER_PRESSURE_TIPPER</name>
    <message>
        <source>Grenzdruck Kipper</source>
        <translation>Tipper limit pressure</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</source>
        <translation>Three-way tipper: Tipper limit pressure. Range 0 to 400 bar.</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CANVAS_TIME_BACKPANEL</name>
    <message>
        <source>Plane: Bewegungszeit Rückwand</source>
        <translation>Tarpaulin: rear wall movement time</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</source>
        <translation>Three-way tipper: Tarpaulin: rear wall movement time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CANVAS_TIME_BODY_UP</name>
    <message>
        <source>Plane: Bewegungszeit Mulde heben</source>
        <translation>Tarpaulin: movement time when raising the body</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Three-way tipper: Tarpaulin: movement time when raising the body. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CANVAS_TIME_WALLGLIDE</name>
    <message>
        <source>Plane: Bewegungszeit Wallglide</source>
        <translation>Tarpaulin: Wallglide movement time</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</source>
        <translation>Three-way tipper: Tarpaulin: Wallglide movement time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CLOSE_PLANE_IN_SC</name>
    <message>
        <source>Plane in Ablaufsteuerung schließen</source>
        <translation>Close tarpaulin in sequence control</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</source>
        <translation>Three-way tipper: Close tarpaulin in sequence control. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CONTROL_WALLGLYDY</name>
    <message>
        <source>Wallglyde-Steuerung</source>
        <translation>Wallglyde control</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Wallglyde control. Choice of 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_DOSIERSCHIEBER</name>
    <message>
        <source>Dosierschieber</source>
        <translation>Metering slide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Dosierschieber. Ein oder aus.</source>
        <translation>Three-way tipper: Metering slide. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_ENGINE_SPEED_MAX_WHILE_MAIN_BODY_DOWN</name>
    <message>
        <source>Maximaldrehzahl beim Absenken der Mulde</source>
        <translation>Maximum engine speed when lowering the body</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Three-way tipper: Maximum engine speed when lowering the body. Range 0 to 3000 1/min.</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Crane. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Loading crane</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Loading crane with radio remote control</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_KIPPBRUECKE</name>
    <message>
        <source>Kontrollleuchte Kippbrücke</source>
        <translation>Indicator light tipping bridge</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</source>
        <translation>Three-way tipper: Indicator light tipping bridge. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_RUECKWAND</name>
    <message>
        <source>Kontrollleuchte Rückwand</source>
        <translation>Indicator light rear wall</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</source>
        <translation>Three-way tipper: Indicator light rear wall. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PERIOD</name>
    <message>
        <source>LED-Leiste: Blinkperiode</source>
        <translation>LED bar: flashing period</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</source>
        <translation>Three-way tipper: LED bar: flashing period. Range 100 to 5000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PWM</name>
    <message>
        <source>LED-Leiste: Helligkeit</source>
        <translation>LED bar: brightness</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</source>
        <translation>Three-way tipper: LED bar: brightness. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Indicator light underrun protection</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Three-way tipper: Indicator light underrun protection. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_WALLGLIDE</name>
    <message>
        <source>Kontrollleuchte Wallglide</source>
        <translation>Indicator light Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Wallglide. Ein oder aus.</source>
        <translation>Three-way tipper: Indicator light Wallglide. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Thumbwheel: operating mode</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Thumbwheel: operating mode. Choice of 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>with break point</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MULDENDECKEL</name>
    <message>
        <source>Muldendeckel</source>
        <translation>Body cover</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Muldendeckel. Ein oder aus.</source>
        <translation>Three-way tipper: Body cover. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_LEVEL_WARNING</name>
    <message>
        <source>Warnschwelle Ölstand</source>
        <translation>Oil level warning threshold</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</source>
        <translation>Three-way tipper: Oil level warning threshold. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_TEMPERATURE_WARNING</name>
    <message>
        <source>Warnschwelle Öltemperatur</source>
        <translation>Oil temperature warning threshold</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</source>
        <translation>Three-way tipper: Oil temperature warning threshold. Range 0 to 120 °C.</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_ANHAENGER</name>
    <message>
        <source>Plane Anhänger</source>
        <translation>Trailer tarpaulin</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Trailer tarpaulin. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Roll-up tarpaulin</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>electric sliding tarpaulin</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_MOTORWAGEN</name>
    <message>
        <source>Plane Motorwagen</source>
        <translation>Truck tarpaulin</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Truck tarpaulin. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Roll-up tarpaulin</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>electric sliding tarpaulin</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE</name>
    <message>
        <source>Rückwand</source>
        <translation>Rear wall</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Rear wall. Choice of 3 options.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Pendulum rear wall</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydraulic rear wall</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Rear wall with metering slide</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE_ANHAENGER</name>
    <message>
        <source>Rückwand Anhänger</source>
        <translation>Trailer rear wall</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Trailer rear wall. Choice of 3 options.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Pendulum rear wall</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydraulic rear wall</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Rear wall with metering slide</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER</name>
    <message>
        <source>Rüttler</source>
        <translation>Vibrator</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler. Ein oder aus.</source>
        <translation>Three-way tipper: Vibrator. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER_ANHAENGER</name>
    <message>
        <source>Rüttler Anhänger</source>
        <translation>Trailer vibrator</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</source>
        <translation>Three-way tipper: Trailer vibrator. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RW_FORCE_OPEN</name>
    <message>
        <source>Rückwand zwangsweise öffnen</source>
        <translation>Force rear wall open</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</source>
        <translation>Three-way tipper: Force rear wall open. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Geschwindigkeit für Mulde absenken</source>
        <translation>Speed for lowering the body</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Three-way tipper: Speed for lowering the body. Range 0 to 100 km/h.</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_WORKING_LIGHT_OFF</name>
    <message>
        <source>Geschwindigkeit für Arbeitsscheinwerfer aus</source>
        <translation>Speed for switching off working lights</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</source>
        <translation>Three-way tipper: Speed for switching off working lights. Range 0 to 100 km/h.</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPLITSTREUER</name>
    <message>
        <source>Splittstreuer</source>
        <translation>Grit spreader</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Splittstreuer. Ein oder aus.</source>
        <translation>Three-way tipper: Grit spreader. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SW_OPEN_PLANE_AUTOMATIC</name>
    <message>
        <source>Plane bei Seitenwand automatisch öffnen</source>
        <translation>Open tarpaulin automatically at side wall</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</source>
        <translation>Three-way tipper: Open tarpaulin automatically at side wall. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Thumbwheel: slope 1</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Three-way tipper: Thumbwheel: slope 1. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE2</name>
    <message>
        <source>Daumenrad: Steigung 2</source>
        <translation>Thumbwheel: slope 2</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Three-way tipper: Thumbwheel: slope 2. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_IKNICK</name>
    <message>
        <source>Daumenrad: Strom am Knickpunkt</source>
        <translation>Thumbwheel: current at break point</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Three-way tipper: Thumbwheel: current at break point. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_IMAX</name>
    <message>
        <source>Daumenrad: Strom maximal</source>
        <translation>Thumbwheel: maximum current</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Three-way tipper: Thumbwheel: maximum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_IMIN</name>
    <message>
        <source>Daumenrad: Strom minimal</source>
        <translation>Thumbwheel: minimum current</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Three-way tipper: Thumbwheel: minimum current. Range 0 to 2000 mA.</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_TWKNICK</name>
    <message>
        <source>Daumenrad: Stellung am Knickpunkt</source>
        <translation>Thumbwheel: position at break point</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Three-way tipper: Thumbwheel: position at break point. Range 0 to 100 %.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TOLERANCE_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: Toleranz unten</source>
        <translation>Underrun protection: lower tolerance</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</source>
        <translation>Three-way tipper: Underrun protection: lower tolerance. Range 0 to 20 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TOLERANCE_UPPER_BORDER</name>
    <message>
        <source>Unterfahrschutz: Toleranz oben</source>
        <translation>Underrun protection: upper tolerance</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</source>
        <translation>Three-way tipper: Underrun protection: upper tolerance. Range 0 to 20 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Underrun protection</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Three-way tipper: Underrun protection. Choice of 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>rigid</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>foldable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE_ANHAENGER</name>
    <message>
        <source>Unterfahrschutz Anhänger</source>
        <translation>Trailer underrun protection</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Three-way tipper: Trailer underrun protection. Choice of 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>rigid</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>foldable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: untere Grenze</source>
        <translation>Underrun protection: lower limit</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Three-way tipper: Underrun protection: lower limit. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_UPPER_BORDER</name>
    <message>
        <source>Unterfahrschutz: obere Grenze</source>
        <translation>Underrun protection: upper limit</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Three-way tipper: Underrun protection: upper limit. Range 0 to 90 °.</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNUSED</name>
    <message>
        <source>Nicht verwendet</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</source>
        <translation>Three-way tipper: Not used. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS</name>
    <message>
        <source>Wallglide links</source>
        <translation>Wallglide left</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Wallglide left. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS_ANHAENGER</name>
    <message>
        <source>Wallglide links Anhänger</source>
        <translation>Trailer Wallglide left</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Trailer Wallglide left. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS</name>
    <message>
        <source>Wallglide rechts</source>
        <translation>Wallglide right</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Wallglide right. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS_ANHAENGER</name>
    <message>
        <source>Wallglide rechts Anhänger</source>
        <translation>Trailer Wallglide right</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Three-way tipper: Trailer Wallglide right. Choice of 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanical</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulic</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLYDY_OPEN_TIME</name>
    <message>
        <source>Wallglyde: Öffnungszeit</source>
        <translation>Wallglyde: opening time</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Three-way tipper: Wallglyde: opening time. Range 0 to 60000 ms.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT</name>
    <message>
        <source>Arbeitsscheinwerfer</source>
        <translation>Working lights</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</source>
        <translation>Three-way tipper: Working lights. On or off.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT_AUTOMATIC_OFF</name>
    <message>
        <source>Arbeitsscheinwerfer automatisch aus</source>
        <translation>Working lights off automatically</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</source>
        <translation>Three-way tipper: Working lights off automatically. On or off.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::NumberParameter</name>
    <message>
        <source>not configured</source>
        <translation>not configured</translation>
    </message>
    <message>
        <source>unknown value (%1)</source>
        <translation>unknown value (%1)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::OptionParameter</name>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Parameter</name>
    <message>
        <source>not configured</source>
        <translation>not configured</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ParameterWriteJournal</name>
    <message>
        <source>The record of parameter changes could not be written: %1</source>
        <translation>The record of parameter changes could not be written: %1</translation>
    </message>
    <message>
        <source>The record of parameter changes could not be opened.</source>
        <translation>The record of parameter changes could not be opened.</translation>
    </message>
    <message>
        <source>The unfinished change is no longer recorded.</source>
        <translation>The unfinished change is no longer recorded.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleParameterService</name>
    <message>
        <source>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</source>
        <translation>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The control unit cannot store the value of these parameters.</source>
        <translation>The control unit cannot store the value of these parameters.</translation>
    </message>
    <message>
        <source>Unexpected response while requesting documented body parameters.</source>
        <translation>Unexpected response while requesting documented body parameters.</translation>
    </message>
    <message>
        <source>No such VALKORN body found, please verify the equipment id used.</source>
        <translation>No such VALKORN body found, please verify the equipment id used.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Staging</source>
        <translation>Staging</translation>
    </message>
    <message>
        <source>Uploading parameter definitions is not permitted</source>
        <translation>Uploading parameter definitions is not permitted</translation>
    </message>
    <message>
        <source>Upload of parameter definitions has failed</source>
        <translation>Upload of parameter definitions has failed</translation>
    </message>
    <message>
        <source>Could not verify this equipment id, please verify your vehicle documents.</source>
        <translation>Could not verify this equipment id, please verify your vehicle documents.</translation>
    </message>
    <message>
        <source>Please enter the equipment id of the vehicle.</source>
        <translation>Please enter the equipment id of the vehicle.</translation>
    </message>
    <message>
        <source>Another parameter write is still running.</source>
        <translation>Another parameter write is still running.</translation>
    </message>
    <message>
        <source>An internal error ocurred.</source>
        <translation>An internal error ocurred.</translation>
    </message>
    <message>
        <source>The control unit&apos;s parameters have not been read yet.</source>
        <translation>The control unit&apos;s parameters have not been read yet.</translation>
    </message>
    <message>
        <source>Unsupported control unit type for parametrization.</source>
        <translation>Unsupported control unit type for parametrization.</translation>
    </message>
    <message>
        <source>No modifiable parameters selected</source>
        <translation>No modifiable parameters selected</translation>
    </message>
    <message>
        <source>Unsupported parameter layout revision.</source>
        <translation>Unsupported parameter layout revision.</translation>
    </message>
    <message>
        <source>The control unit takes no writes now.</source>
        <translation>The control unit takes no writes now.</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>a text is needed</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</source>
        <translation>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</translation>
    </message>
    <message>
        <source>a number is needed, not the text &quot;%1&quot;</source>
        <translation>a number is needed, not the text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is no whole number</source>
        <translation>%1 is no whole number</translation>
    </message>
    <message>
        <source>%1 does not fit the control unit&apos;s entry</source>
        <translation>%1 does not fit the control unit&apos;s entry</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 is neither on nor off</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3</source>
        <translation>%1 lies outside %2 to %3</translation>
    </message>
    <message>
        <source>%1 is none of the parameter&apos;s options</source>
        <translation>%1 is none of the parameter&apos;s options</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the vehicle has no such parameter</source>
        <translation>the vehicle has no such parameter</translation>
    </message>
    <message>
        <source>the time stamp of the parameterisation</source>
        <translation>the time stamp of the parameterisation</translation>
    </message>
    <message>
        <source>the commit to flash</source>
        <translation>the commit to flash</translation>
    </message>
    <message>
        <source>The value of %1 does not fit the control unit.</source>
        <translation>The value of %1 does not fit the control unit.</translation>
    </message>
    <message>
        <source>The connection ended before the parameters were read.</source>
        <translation>The connection ended before the parameters were read.</translation>
    </message>
    <message>
        <source>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</source>
        <translation>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</translation>
    </message>
    <message>
        <source>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</source>
        <translation>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</translation>
    </message>
    <message>
        <source>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</source>
        <translation>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</translation>
    </message>
    <message>
        <source>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</source>
        <translation>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</translation>
    </message>
    <message>
        <source>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</source>
        <translation>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</translation>
    </message>
    <message>
        <source>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</source>
        <translation>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</translation>
    </message>
    <message>
        <source>The unfinished change cannot be taken up again: %1</source>
        <translation>The unfinished change cannot be taken up again: %1</translation>
    </message>
    <message>
        <source>The unfinished change could not be dropped: %1</source>
        <translation>The unfinished change could not be dropped: %1</translation>
    </message>
    <message>
        <source>The parameter changes could not be sent to VALKORN for approval.</source>
        <translation>The parameter changes could not be sent to VALKORN for approval.</translation>
    </message>
    <message>
        <source>The documented body parameters could not be requested from VALKORN.</source>
        <translation>The documented body parameters could not be requested from VALKORN.</translation>
    </message>
    <message>
        <source>Could not verify this equipment id: %1</source>
        <translation>Could not verify this equipment id: %1</translation>
    </message>
    <message>
        <source>the local copy of the vehicles&apos; parameter sets</source>
        <translation>the local copy of the vehicles&apos; parameter sets</translation>
    </message>
    <message>
        <source>the local copy of the parameter history</source>
        <translation>the local copy of the parameter history</translation>
    </message>
    <message>
        <source>the local copy of the parameter definitions</source>
        <translation>the local copy of the parameter definitions</translation>
    </message>
    <message>
        <source>the record of parameter changes begun on a control unit</source>
        <translation>the record of parameter changes begun on a control unit</translation>
    </message>
    <message>
        <source>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</source>
        <translation>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>not recorded</translation>
    </message>
    <message>
        <source>the control unit&apos;s default</source>
        <translation>the control unit&apos;s default</translation>
    </message>
    <message>
        <source>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</source>
        <translation>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</translation>
    </message>
    <message>
        <source>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</source>
        <translation>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Equipment Id</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>The stored parametrization could not be requested from VALKORN.</source>
        <translation>The stored parametrization could not be requested from VALKORN.</translation>
    </message>
    <message>
        <source>The parametrizations of the body could not be requested from VALKORN.</source>
        <translation>The parametrizations of the body could not be requested from VALKORN.</translation>
    </message>
    <message>
        <source>The newer parameter definitions could not be downloaded from VALKORN.</source>
        <translation>The newer parameter definitions could not be downloaded from VALKORN.</translation>
    </message>
</context>
<context>
    <name>ParameterGroups</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Drehzahlen</source>
        <translation>Engine speeds</translation>
    </message>
    <message>
        <source>Ausstattung</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Sonstiges, allgemein</source>
        <translation>Miscellaneous, general</translation>
    </message>
    <message>
        <source>Automatikfunktionen</source>
        <translation>Automatic functions</translation>
    </message>
    <message>
        <source>Ausstattung Motorwagen</source>
        <translation>Truck equipment</translation>
    </message>
    <message>
        <source>Abrollkipper</source>
        <translation>Hooklift</translation>
    </message>
    <message>
        <source>Verbaute Funktionen</source>
        <translation>Installed functions</translation>
    </message>
    <message>
        <source>Absetzkipper</source>
        <translation>Skip handler</translation>
    </message>
    <message>
        <source>SKX 12/16</source>
        <translation>SKX 12/16</translation>
    </message>
    <message>
        <source>SKX 7/10</source>
        <translation>SKX 7/10</translation>
    </message>
    <message>
        <source>Absetzen</source>
        <translation>Setting down</translation>
    </message>
    <message>
        <source>Aufziehen und Senken</source>
        <translation>Collecting and sinking</translation>
    </message>
    <message>
        <source>Zusätzliche Funktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Sonstiges, Abrollkipper</source>
        <translation>Miscellaneous, hooklift</translation>
    </message>
    <message>
        <source>Dreiseitenkipper</source>
        <translation>Three-way tipper</translation>
    </message>
    <message>
        <source>Seitenwand</source>
        <translation>Side wall</translation>
    </message>
    <message>
        <source>Rückwand</source>
        <translation>Rear wall</translation>
    </message>
    <message>
        <source>Schiebeplane</source>
        <translation>Sliding tarpaulin</translation>
    </message>
    <message>
        <source>Ausstattung Anhängers</source>
        <translation>Trailer equipment</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Kontrollleuchten</source>
        <translation>Indicator lights</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>English</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>English</translation>
    </message>
</context>
</TS>
