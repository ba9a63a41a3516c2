<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message>
        <source>%1
Written to the control unit: %2.
Not written: %3.</source>
        <translation>%1
Ins Steuergerät geschrieben: %2.
Nicht geschrieben: %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</source>
        <translation>Das Steuergerät hat den für es bestimmten Parametersatz nicht angenommen. Bitte aktualisieren Sie die Firmware.</translation>
    </message>
    <message>
        <source>The control unit does not hold what was written for: %1.
%2</source>
        <translation>Das Steuergerät enthält nicht, was geschrieben wurde für: %1.
%2</translation>
    </message>
</context>
<context>
    <name>OPT_VERSION_REVISION</name>
    <message>
        <source>Layout-Revision der Parameter</source>
        <translation>Layout-Revision der Parameter</translation>
    </message>
    <message>
        <source>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</source>
        <translation>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AHK_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide an der Anhängekupplung</translation>
    </message>
    <message>
        <source>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AS</name>
    <message>
        <source>Automatikschaltung</source>
        <translation>Automatikschaltung</translation>
    </message>
    <message>
        <source>Allgemein: Automatikschaltung. Ein oder aus.</source>
        <translation>Allgemein: Automatikschaltung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_BLUETOOTH_MODULE</name>
    <message>
        <source>Bluetooth-Modul</source>
        <translation>Bluetooth-Modul</translation>
    </message>
    <message>
        <source>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>keines</translation>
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
        <translation>Daimler-Cockpit</translation>
    </message>
    <message>
        <source>Allgemein: Daimler-Cockpit. Ein oder aus.</source>
        <translation>Allgemein: Daimler-Cockpit. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ECO_KUPPLUNG</name>
    <message>
        <source>Eco-Kupplung</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>Allgemein: Eco-Kupplung. Ein oder aus.</source>
        <translation>Allgemein: Eco-Kupplung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ELEKTRISCHE_VERSTELLPUMPE</name>
    <message>
        <source>Elektrische Verstellpumpe</source>
        <translation>Elektrische Verstellpumpe</translation>
    </message>
    <message>
        <source>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</source>
        <translation>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_IDLE</name>
    <message>
        <source>Leerlaufdrehzahl</source>
        <translation>Leerlaufdrehzahl</translation>
    </message>
    <message>
        <source>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Maximaldrehzahl</translation>
    </message>
    <message>
        <source>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Maximale Arbeitsdrehzahl</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Maximale Arbeitsdrehzahl: Vorgabe</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</translation>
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
        <translation>Maximale Arbeitsdrehzahl: Bereich nach unten</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</translation>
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
        <translation>Maximale Arbeitsdrehzahl: Bereich nach oben</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</translation>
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
        <translation>Arbeitsdrehzahl</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Arbeitsdrehzahl: Vorgabe</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</translation>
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
        <translation>Arbeitsdrehzahl: Bereich nach unten</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</translation>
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
        <translation>Arbeitsdrehzahl: Bereich nach oben</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</translation>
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
        <translation>Elektrischer Nebenabtrieb (ePTO)</translation>
    </message>
    <message>
        <source>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</source>
        <translation>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_INTERNATIONAL_INTEGRATION</name>
    <message>
        <source>Internationale Integration</source>
        <translation>Internationale Integration</translation>
    </message>
    <message>
        <source>Allgemein: Internationale Integration. Ein oder aus.</source>
        <translation>Allgemein: Internationale Integration. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Ladekran</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Ladekran mit Funkfernsteuerung</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb</source>
        <translation>Drehzahl Kranbetrieb</translation>
    </message>
    <message>
        <source>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Betriebszustand über CAN 1 senden</translation>
    </message>
    <message>
        <source>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</source>
        <translation>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PIN_MAPPING</name>
    <message>
        <source>Steckerbelegung</source>
        <translation>Steckerbelegung</translation>
    </message>
    <message>
        <source>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Variante 1</source>
        <translation>Variante 1</translation>
    </message>
    <message>
        <source>Variante 2</source>
        <translation>Variante 2</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PTO_DETECTION</name>
    <message>
        <source>Erkennung Nebenabtrieb</source>
        <translation>Erkennung Nebenabtrieb</translation>
    </message>
    <message>
        <source>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>über CAN</source>
        <translation>über CAN</translation>
    </message>
    <message>
        <source>über Eingang</source>
        <translation>über Eingang</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_REMOTE_NOT_PLUGGED_IN</name>
    <message>
        <source>Betrieb ohne Fernbedienung</source>
        <translation>Betrieb ohne Fernbedienung</translation>
    </message>
    <message>
        <source>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</source>
        <translation>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SELECTED_APPLICATION</name>
    <message>
        <source>Aufbauart</source>
        <translation>Aufbauart</translation>
    </message>
    <message>
        <source>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</source>
        <translation>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 7/10)</source>
        <translation>Absetzkipper (SKX 7/10)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16)</source>
        <translation>Absetzkipper (SKX 12/16)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLQ-Reihe)</source>
        <translation>Abrollkipper (HLQ-Reihe)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLW-Reihe)</source>
        <translation>Abrollkipper (HLW-Reihe)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper (TWX)</source>
        <translation>Dreiseitenkipper (TWX)</translation>
    </message>
    <message>
        <source>Kommunalaufbau</source>
        <translation>Kommunalaufbau</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16, alt)</source>
        <translation>Absetzkipper (SKX 12/16, alt)</translation>
    </message>
    <message>
        <source>Asphaltkipper (alt)</source>
        <translation>Asphaltkipper (alt)</translation>
    </message>
    <message>
        <source>Hinterkipper (alt)</source>
        <translation>Hinterkipper (alt)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper Thermo (TWX)</source>
        <translation>Dreiseitenkipper Thermo (TWX)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper ZNT (TWX)</source>
        <translation>Dreiseitenkipper ZNT (TWX)</translation>
    </message>
    <message>
        <source>Hinterkipper ZNT (BAVO)</source>
        <translation>Hinterkipper ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 14/18)</source>
        <translation>Absetzkipper (SKX 14/18)</translation>
    </message>
    <message>
        <source>unkonfiguriert</source>
        <translation>unkonfiguriert</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_LEVEL</name>
    <message>
        <source>Sensor Ölstand</source>
        <translation>Sensor Ölstand</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>kein Sensor</translation>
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
        <translation>Sensor Öltemperatur</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>kein Sensor</translation>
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
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Allgemein: Ablaufsteuerung. Ein oder aus.</source>
        <translation>Allgemein: Ablaufsteuerung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SIGNAL_SOUND_WORKING_MOVEMENT</name>
    <message>
        <source>Signalton bei Arbeitsbewegung</source>
        <translation>Signalton bei Arbeitsbewegung</translation>
    </message>
    <message>
        <source>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</source>
        <translation>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TELEMATIK</name>
    <message>
        <source>Telematik</source>
        <translation>Telematik</translation>
    </message>
    <message>
        <source>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</source>
        <translation>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Telematikbox über CAN</source>
        <translation>Telematikbox über CAN</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Tieflader</translation>
    </message>
    <message>
        <source>Allgemein: Tieflader. Ein oder aus.</source>
        <translation>Allgemein: Tieflader. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TRUCK_TYPE</name>
    <message>
        <source>Fahrgestell</source>
        <translation>Fahrgestell</translation>
    </message>
    <message>
        <source>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</source>
        <translation>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>keines</translation>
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
        <translation>Volvo/Renault Version 3</translation>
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
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>starr</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>klappbar</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_VALIDATION</name>
    <message>
        <source>Validierung</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>Allgemein: Validierung. Kombination der aufgeführten Bits.</source>
        <translation>Allgemein: Validierung. Kombination der aufgeführten Bits.</translation>
    </message>
    <message>
        <source>Öltemperatur prüfen</source>
        <translation>Öltemperatur prüfen</translation>
    </message>
    <message>
        <source>Ölstand prüfen</source>
        <translation>Ölstand prüfen</translation>
    </message>
    <message>
        <source>Öldruck prüfen</source>
        <translation>Öldruck prüfen</translation>
    </message>
    <message>
        <source>Kippbrückenwinkel prüfen</source>
        <translation>Kippbrückenwinkel prüfen</translation>
    </message>
    <message>
        <source>Unterfahrschutz prüfen</source>
        <translation>Unterfahrschutz prüfen</translation>
    </message>
    <message>
        <source>Rückwand prüfen</source>
        <translation>Rückwand prüfen</translation>
    </message>
    <message>
        <source>Seitenwände prüfen</source>
        <translation>Seitenwände prüfen</translation>
    </message>
    <message>
        <source>Plane prüfen</source>
        <translation>Plane prüfen</translation>
    </message>
    <message>
        <source>Arbeitsscheinwerfer prüfen</source>
        <translation>Arbeitsscheinwerfer prüfen</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Strom Endlage Absetzen</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Betriebsart</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>mit Knickpunkt</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Daumenrad: Steigung 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Steigung 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom maximal</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom minimal</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Ausgänge A1/A2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A3_B1</name>
    <message>
        <source>Ausgänge A3/B1</source>
        <translation>Ausgänge A3/B1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG</name>
    <message>
        <source>Achs-/Rollenabstützung</source>
        <translation>Achs-/Rollenabstützung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG_FS_MOVE_OUT</name>
    <message>
        <source>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</source>
        <translation>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ADR</name>
    <message>
        <source>ADR-Ausstattung</source>
        <translation>ADR-Ausstattung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Anhängekupplung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Anhängekupplung mit Hydraulikanschluss</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_DEACTIVATE_FAST_SETTING_DOWN</name>
    <message>
        <source>Winkel schnelles Absetzen aus</source>
        <translation>Winkel schnelles Absetzen aus</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkel höhere Geschwindigkeit Schnellaufziehen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkelgeschwindigkeit vordere Endlage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</translation>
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
        <translation>Winkelgeschwindigkeit hintere Endlage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</translation>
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
        <translation>Ausgänge B2/C1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_BLOCKTIPPER_FIREDEPARTMENT</name>
    <message>
        <source>Kipper sperren (Feuerwehr)</source>
        <translation>Kipper sperren (Feuerwehr)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION</name>
    <message>
        <source>Strom Endlage</source>
        <translation>Strom Endlage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Strom Endlage Absetzen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Strom verringerte Geschwindigkeit</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Strom langsames Heben</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Schnellsenken oder Schnellaufziehen aus</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</source>
        <translation>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_HIGH</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang high</source>
        <translation>Gesperrte Funktionen bei Eingang high</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</source>
        <translation>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Hauptfunktion</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Nebenfunktion 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Nebenfunktion 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Nebenfunktion 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Kran</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_LOW</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang low</source>
        <translation>Gesperrte Funktionen bei Eingang low</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</source>
        <translation>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Hauptfunktion</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Nebenfunktion 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Nebenfunktion 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Nebenfunktion 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Kran</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ENDLAGENDAEMPFUNG</name>
    <message>
        <source>Endlagendämpfung</source>
        <translation>Endlagendämpfung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
    <message>
        <source>elektronisch geregelt</source>
        <translation>elektronisch geregelt</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_FIREFIGHTER</name>
    <message>
        <source>Feuerwehrausstattung</source>
        <translation>Feuerwehrausstattung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HAKEN_SCHWENKWINKEL_ABSETZEN</name>
    <message>
        <source>Hakenschwenkwinkel Absetzen</source>
        <translation>Hakenschwenkwinkel Absetzen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Bewegungszeit Haken entladen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</source>
        <translation>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Hubunterstützung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_INTEGRAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Integralverstärkung</source>
        <translation>Endlagendämpfung: Integralverstärkung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL</name>
    <message>
        <source>Kippwinkelbegrenzung</source>
        <translation>Kippwinkelbegrenzung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</source>
        <translation>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</translation>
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
        <translation>Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</source>
        <translation>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</translation>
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
        <translation>Drehzahl Kranbetrieb (HLW)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</source>
        <translation>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Kontrollleuchte Achsabstützung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ADR</name>
    <message>
        <source>Kontrollleuchte ADR</source>
        <translation>Kontrollleuchte ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte ADR. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte ADR. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Kontrollleuchte Ausleger</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_FEUERWEHR</name>
    <message>
        <source>Kontrollleuchte Feuerwehr</source>
        <translation>Kontrollleuchte Feuerwehr</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_KRAN</name>
    <message>
        <source>Kontrollleuchte Kran</source>
        <translation>Kontrollleuchte Kran</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Kontrollleuchte Unterfahrschutz</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Kontrollleuchte Wiegeeinrichtung</source>
        <translation>Kontrollleuchte Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ZV</name>
    <message>
        <source>Kontrollleuchte Zusatzverriegelung</source>
        <translation>Kontrollleuchte Zusatzverriegelung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Daumenrad: Betriebsart</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>mit Knickpunkt</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Bewegungszeit Unterfahrschutz</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ölvolumen Tiefladeanhänger</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</source>
        <translation>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</translation>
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
        <translation>Druck Schnellaufziehen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</source>
        <translation>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Druck Schnellsenken</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</source>
        <translation>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Endlagendämpfung: Proportionalverstärkung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROP_VALUE_UNDERRUN_PROTECTION</name>
    <message>
        <source>Proportionalwert Unterfahrschutz</source>
        <translation>Proportionalwert Unterfahrschutz</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</translation>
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
        <translation>PWM Endlage Stufe 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</translation>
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
        <translation>PWM Endlage Stufe 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Reserve 1 (alt)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</source>
        <translation>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE2_old</name>
    <message>
        <source>Reserve 2 (alt)</source>
        <translation>Reserve 2 (alt)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</source>
        <translation>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</translation>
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
        <translation>Abrollkipper HLW: Reserve 1. Wertebereich 0 bis 65535.</translation>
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
        <translation>Abrollkipper HLW: Reserve 2. Wertebereich 0 bis 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Schwenkkipper</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SKE_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide am Schiebekasten: Art</source>
        <translation>Wallglide am Schiebekasten: Art</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Tieflader</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Tieflader. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Tieflader. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIME_CATCH_ACTIVE</name>
    <message>
        <source>Fangzeit aktiv</source>
        <translation>Fangzeit aktiv</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</source>
        <translation>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Teleskop</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Teleskop. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Teleskop. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Teleskop mit Neigungssensor</source>
        <translation>Teleskop mit Neigungssensor</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Daumenrad: Steigung 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Steigung 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom maximal</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom minimal</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS_TYPE</name>
    <message>
        <source>Art des Unterfahrschutzes</source>
        <translation>Art des Unterfahrschutzes</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>starr</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>klappbar</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_VERRIEGELUNGSDORN</name>
    <message>
        <source>Verriegelungsdorn</source>
        <translation>Verriegelungsdorn</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_AHK</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide an der Anhängekupplung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Anhängekupplung</source>
        <translation>Anhängekupplung</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Anhängekupplung mit Hydraulikanschluss</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_SKE</name>
    <message>
        <source>Wallglide am Schiebekasten</source>
        <translation>Wallglide am Schiebekasten</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WEIGHER_IN_MOVING_TIME</name>
    <message>
        <source>Wiegeeinrichtung: Einfahrzeit</source>
        <translation>Wiegeeinrichtung: Einfahrzeit</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage Aufziehen</source>
        <translation>Winkel Endlage Aufziehen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkel Endlage schnell Aufziehen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkel Endlage schnell Senken</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkel Endlage Senken</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkel langsam Aufziehen</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Winkel langsam Senken</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Zusatzverriegelung</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</source>
        <translation>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Automatische Kettenhaken</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Ablaufsteuerung mit Abdeckung</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Daumenrad: Betriebsart</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>mit Knickpunkt</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ablaufsteuerung 2: Abschaltdruck Stützen einfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ablaufsteuerung: Abschaltdruck BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: maximaler Abschaltdruck BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Umlaufdruck</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Abschaltdruck Stützen einfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Abschaltdruck Stützen ausfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Druckanstieg Stützen</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</translation>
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
        <translation>Ablaufsteuerung: Zeit Kettenhaken heben</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Daumenrad: Steigung 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Steigung 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad (2022): Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad (2022): Strom maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad (2022): Strom minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad (2022): Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Automatische Kettenhaken</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Ablaufsteuerung mit Abdeckung</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Daumenrad: Betriebsart</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>mit Knickpunkt</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Bewegungszeit Unterfahrschutz</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Öldruck: Anstieg bis Referenz</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</translation>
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
        <translation>Öldruck: Grenze nach Referenz</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ablaufsteuerung 2: Abschaltdruck Stützen einfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Ablaufsteuerung: Abschaltdruck BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: maximaler Abschaltdruck BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Umlaufdruck</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: CV/BKE nicht verriegeln</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Ablaufsteuerung: Abschaltdruck Stützen einfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Abschaltdruck Stützen ausfahren</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Ablaufsteuerung: Zeit Kettenhaken heben</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Daumenrad: Steigung 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Steigung 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad (2022): Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad (2022): Strom maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad (2022): Strom minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad (2022): Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</source>
        <translation>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Anhängekupplung</translation>
    </message>
    <message>
        <source>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Anhängekupplung mit Hydraulikanschluss</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BKE</name>
    <message>
        <source>Behälterkippeinrichtung</source>
        <translation>Behälterkippeinrichtung</translation>
    </message>
    <message>
        <source>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</source>
        <translation>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BLOCK_MAIN_WITH_JACKS</name>
    <message>
        <source>Hauptfunktion bei Stützen sperren</source>
        <translation>Hauptfunktion bei Stützen sperren</translation>
    </message>
    <message>
        <source>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</source>
        <translation>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_COVER</name>
    <message>
        <source>Abdeckung</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Ablaufsteuerung mit Abdeckung</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV</name>
    <message>
        <source>Containerverriegelung</source>
        <translation>Containerverriegelung</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV_old</name>
    <message>
        <source>Containerverriegelung (alt)</source>
        <translation>Containerverriegelung (alt)</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</source>
        <translation>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_AUSSEN</name>
    <message>
        <source>Kettenhaken außen</source>
        <translation>Kettenhaken außen</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken außen. Ein oder aus.</source>
        <translation>Absetzkipper: Kettenhaken außen. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_BUTTON_MANIPULATION_CONTROL</name>
    <message>
        <source>Kettenhaken: Tasterüberwachung</source>
        <translation>Kettenhaken: Tasterüberwachung</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</source>
        <translation>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_MITTE</name>
    <message>
        <source>Kettenhaken Mitte</source>
        <translation>Kettenhaken Mitte</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</source>
        <translation>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Ladekran</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Ladekran mit Funkfernsteuerung</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AHK</name>
    <message>
        <source>Kontrollleuchte Anhängekupplung</source>
        <translation>Kontrollleuchte Anhängekupplung</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</source>
        <translation>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Kontrollleuchte Ausleger</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_CV_BKE</name>
    <message>
        <source>Kontrollleuchte Containerverriegelung/BKE</source>
        <translation>Kontrollleuchte Containerverriegelung/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</source>
        <translation>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_SF</name>
    <message>
        <source>Kontrollleuchte Stützfüße</source>
        <translation>Kontrollleuchte Stützfüße</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</source>
        <translation>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Kontrollleuchte Unterfahrschutz</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SF</name>
    <message>
        <source>Stützfüße</source>
        <translation>Stützfüße</translation>
    </message>
    <message>
        <source>Absetzkipper: Stützfüße. Ein oder aus.</source>
        <translation>Absetzkipper: Stützfüße. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Schwenkkipper</translation>
    </message>
    <message>
        <source>Absetzkipper: Schwenkkipper. Ein oder aus.</source>
        <translation>Absetzkipper: Schwenkkipper. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_TELESKOPE</name>
    <message>
        <source>Teleskoparme</source>
        <translation>Teleskoparme</translation>
    </message>
    <message>
        <source>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>einfach</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>doppelt</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_UFS</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Absetzkipper: Unterfahrschutz. Ein oder aus.</source>
        <translation>Absetzkipper: Unterfahrschutz. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_WEIGHER_PERMISSIBLE_WEIGHT</name>
    <message>
        <source>Wiegeeinrichtung: zulässiges Gewicht</source>
        <translation>Wiegeeinrichtung: zulässiges Gewicht</translation>
    </message>
    <message>
        <source>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</source>
        <translation>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</translation>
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
        <translation>Anhängekupplung</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Anhängekupplung mit Hydraulikanschluss</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Mulde automatisch absenken</source>
        <translation>Mulde automatisch absenken</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_ENABLE</name>
    <message>
        <source>Unterfahrschutz automatisch absenken</source>
        <translation>Unterfahrschutz automatisch absenken</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_SPEED</name>
    <message>
        <source>Geschwindigkeit für Unterfahrschutz absenken</source>
        <translation>Geschwindigkeit für Unterfahrschutz absenken</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</translation>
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
        <translation>Rückwand: Öffnungszeit</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Grenzdruck Kipper</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</source>
        <translation>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</translation>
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
        <translation>Plane: Bewegungszeit Rückwand</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</source>
        <translation>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Plane: Bewegungszeit Mulde heben</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Plane: Bewegungszeit Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</source>
        <translation>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Plane in Ablaufsteuerung schließen</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CONTROL_WALLGLYDY</name>
    <message>
        <source>Wallglyde-Steuerung</source>
        <translation>Wallglyde-Steuerung</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_DOSIERSCHIEBER</name>
    <message>
        <source>Dosierschieber</source>
        <translation>Dosierschieber</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Dosierschieber. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Dosierschieber. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_ENGINE_SPEED_MAX_WHILE_MAIN_BODY_DOWN</name>
    <message>
        <source>Maximaldrehzahl beim Absenken der Mulde</source>
        <translation>Maximaldrehzahl beim Absenken der Mulde</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</translation>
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
        <translation>Kran</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Ladekran</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Ladekran mit Funkfernsteuerung</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_KIPPBRUECKE</name>
    <message>
        <source>Kontrollleuchte Kippbrücke</source>
        <translation>Kontrollleuchte Kippbrücke</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_RUECKWAND</name>
    <message>
        <source>Kontrollleuchte Rückwand</source>
        <translation>Kontrollleuchte Rückwand</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PERIOD</name>
    <message>
        <source>LED-Leiste: Blinkperiode</source>
        <translation>LED-Leiste: Blinkperiode</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</source>
        <translation>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</translation>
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
        <translation>LED-Leiste: Helligkeit</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</source>
        <translation>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Kontrollleuchte Unterfahrschutz</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_WALLGLIDE</name>
    <message>
        <source>Kontrollleuchte Wallglide</source>
        <translation>Kontrollleuchte Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Wallglide. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Kontrollleuchte Wallglide. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Daumenrad: Betriebsart</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>mit Knickpunkt</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MULDENDECKEL</name>
    <message>
        <source>Muldendeckel</source>
        <translation>Muldendeckel</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Muldendeckel. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Muldendeckel. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_LEVEL_WARNING</name>
    <message>
        <source>Warnschwelle Ölstand</source>
        <translation>Warnschwelle Ölstand</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</source>
        <translation>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Warnschwelle Öltemperatur</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</source>
        <translation>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</translation>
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
        <translation>Plane Anhänger</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Rollplane</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>elektrische Schiebeplane</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_MOTORWAGEN</name>
    <message>
        <source>Plane Motorwagen</source>
        <translation>Plane Motorwagen</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Rollplane</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>elektrische Schiebeplane</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE</name>
    <message>
        <source>Rückwand</source>
        <translation>Rückwand</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Pendelrückwand</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydraulische Rückwand</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Rückwand mit Dosierschieber</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE_ANHAENGER</name>
    <message>
        <source>Rückwand Anhänger</source>
        <translation>Rückwand Anhänger</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Pendelrückwand</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydraulische Rückwand</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Rückwand mit Dosierschieber</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER</name>
    <message>
        <source>Rüttler</source>
        <translation>Rüttler</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Rüttler. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER_ANHAENGER</name>
    <message>
        <source>Rüttler Anhänger</source>
        <translation>Rüttler Anhänger</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RW_FORCE_OPEN</name>
    <message>
        <source>Rückwand zwangsweise öffnen</source>
        <translation>Rückwand zwangsweise öffnen</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Geschwindigkeit für Mulde absenken</source>
        <translation>Geschwindigkeit für Mulde absenken</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</translation>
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
        <translation>Geschwindigkeit für Arbeitsscheinwerfer aus</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</source>
        <translation>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</translation>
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
        <translation>Splittstreuer</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Splittstreuer. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Splittstreuer. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SW_OPEN_PLANE_AUTOMATIC</name>
    <message>
        <source>Plane bei Seitenwand automatisch öffnen</source>
        <translation>Plane bei Seitenwand automatisch öffnen</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Daumenrad: Steigung 1</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Steigung 2</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Daumenrad: Strom am Knickpunkt</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom maximal</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Strom minimal</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</translation>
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
        <translation>Daumenrad: Stellung am Knickpunkt</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</translation>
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
        <translation>Unterfahrschutz: Toleranz unten</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</translation>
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
        <translation>Unterfahrschutz: Toleranz oben</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</translation>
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
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>starr</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>klappbar</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE_ANHAENGER</name>
    <message>
        <source>Unterfahrschutz Anhänger</source>
        <translation>Unterfahrschutz Anhänger</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>starr</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>klappbar</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: untere Grenze</source>
        <translation>Unterfahrschutz: untere Grenze</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Unterfahrschutz: obere Grenze</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</translation>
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
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS</name>
    <message>
        <source>Wallglide links</source>
        <translation>Wallglide links</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS_ANHAENGER</name>
    <message>
        <source>Wallglide links Anhänger</source>
        <translation>Wallglide links Anhänger</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS</name>
    <message>
        <source>Wallglide rechts</source>
        <translation>Wallglide rechts</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS_ANHAENGER</name>
    <message>
        <source>Wallglide rechts Anhänger</source>
        <translation>Wallglide rechts Anhänger</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulisch</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLYDY_OPEN_TIME</name>
    <message>
        <source>Wallglyde: Öffnungszeit</source>
        <translation>Wallglyde: Öffnungszeit</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</translation>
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
        <translation>Arbeitsscheinwerfer</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT_AUTOMATIC_OFF</name>
    <message>
        <source>Arbeitsscheinwerfer automatisch aus</source>
        <translation>Arbeitsscheinwerfer automatisch aus</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</source>
        <translation>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::NumberParameter</name>
    <message>
        <source>not configured</source>
        <translation>nicht konfiguriert</translation>
    </message>
    <message>
        <source>unknown value (%1)</source>
        <translation>unbekannter Wert (%1)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::OptionParameter</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Parameter</name>
    <message>
        <source>not configured</source>
        <translation>nicht konfiguriert</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ParameterWriteJournal</name>
    <message>
        <source>The record of parameter changes could not be written: %1</source>
        <translation>Die Aufzeichnung der Parameteränderungen konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The record of parameter changes could not be opened.</source>
        <translation>Die Aufzeichnung der Parameteränderungen konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The unfinished change is no longer recorded.</source>
        <translation>Die nicht abgeschlossene Änderung ist nicht mehr festgehalten.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleParameterService</name>
    <message>
        <source>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</source>
        <translation>Keine Berechtigung zum Ändern von Fahrzeugparametern.
Wenden Sie sich an Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The control unit cannot store the value of these parameters.</source>
        <translation>Das Steuergerät kann den Wert dieser Parameter nicht speichern.</translation>
    </message>
    <message>
        <source>Unexpected response while requesting documented body parameters.</source>
        <translation>Unerwartete Antwort beim Abrufen der dokumentierten Aufbauparameter.</translation>
    </message>
    <message>
        <source>No such VALKORN body found, please verify the equipment id used.</source>
        <translation>Kein solcher VALKORN-Aufbau gefunden, bitte prüfen Sie die verwendete Ausrüstungsnummer.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Staging</source>
        <translation>Staging</translation>
    </message>
    <message>
        <source>Uploading parameter definitions is not permitted</source>
        <translation>Das Hochladen von Parameterdefinitionen ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Upload of parameter definitions has failed</source>
        <translation>Das Hochladen der Parameterdefinitionen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not verify this equipment id, please verify your vehicle documents.</source>
        <translation>Diese Ausrüstungsnummer konnte nicht bestätigt werden, bitte prüfen Sie Ihre Fahrzeugpapiere.</translation>
    </message>
    <message>
        <source>Please enter the equipment id of the vehicle.</source>
        <translation>Bitte geben Sie die Ausrüstungsnummer des Fahrzeugs ein.</translation>
    </message>
    <message>
        <source>Another parameter write is still running.</source>
        <translation>Ein anderer Parameter-Schreibvorgang läuft noch.</translation>
    </message>
    <message>
        <source>An internal error ocurred.</source>
        <translation>Ein interner Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The control unit&apos;s parameters have not been read yet.</source>
        <translation>Die Parameter des Steuergeräts wurden noch nicht gelesen.</translation>
    </message>
    <message>
        <source>Unsupported control unit type for parametrization.</source>
        <translation>Nicht unterstützter Steuergerätetyp für die Parametrierung.</translation>
    </message>
    <message>
        <source>No modifiable parameters selected</source>
        <translation>Keine änderbaren Parameter ausgewählt</translation>
    </message>
    <message>
        <source>Unsupported parameter layout revision.</source>
        <translation>Nicht unterstützte Layout-Revision der Parameter.</translation>
    </message>
    <message>
        <source>The control unit takes no writes now.</source>
        <translation>Das Steuergerät nimmt gerade keine Schreibvorgänge an.</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>ein Text ist nötig</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</source>
        <translation>der Text „%1“ passt nicht in die %2 Zeichen, die das Steuergerät speichert</translation>
    </message>
    <message>
        <source>a number is needed, not the text &quot;%1&quot;</source>
        <translation>eine Zahl ist nötig, nicht der Text „%1“</translation>
    </message>
    <message>
        <source>%1 is no whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 does not fit the control unit&apos;s entry</source>
        <translation>%1 passt nicht in den Eintrag des Steuergeräts</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 ist weder ein noch aus</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3</source>
        <translation>%1 liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is none of the parameter&apos;s options</source>
        <translation>%1 ist keine der Optionen des Parameters</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the vehicle has no such parameter</source>
        <translation>das Fahrzeug hat keinen solchen Parameter</translation>
    </message>
    <message>
        <source>the time stamp of the parameterisation</source>
        <translation>der Zeitstempel der Parametrierung</translation>
    </message>
    <message>
        <source>the commit to flash</source>
        <translation>das Speichern im Flash</translation>
    </message>
    <message>
        <source>The value of %1 does not fit the control unit.</source>
        <translation>Der Wert von %1 passt nicht zum Steuergerät.</translation>
    </message>
    <message>
        <source>The connection ended before the parameters were read.</source>
        <translation>Die Verbindung endete, bevor die Parameter gelesen wurden.</translation>
    </message>
    <message>
        <source>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</source>
        <translation>Die lokale Kopie der Parametersätze der Fahrzeuge (%1) konnte nicht gelesen werden. Die beschädigte Datei wurde als %2 aufbewahrt; die Sätze werden erneut vom Webdienst gelesen, sobald er erreichbar ist.</translation>
    </message>
    <message>
        <source>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</source>
        <translation>Die lokale Kopie des Parameterverlaufs (%1) konnte nicht gelesen werden. Die beschädigte Datei wurde als %2 aufbewahrt; der Verlauf wird erneut vom Webdienst gelesen, sobald er erreichbar ist.</translation>
    </message>
    <message>
        <source>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</source>
        <translation>Die lokale Kopie der Parameterdefinitionen (%1) konnte nicht gelesen werden. Die beschädigte Datei wurde als %2 aufbewahrt; die im Programm enthaltenen Definitionen gelten, bis eine neuere Kopie heruntergeladen ist.</translation>
    </message>
    <message>
        <source>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</source>
        <translation>Die Änderung konnte vor dem Senden nicht festgehalten werden: %1
Es wurde nichts gesendet und nichts in das Steuergerät geschrieben.</translation>
    </message>
    <message>
        <source>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</source>
        <translation>VALKORN ist nicht erreichbar, und die Anfrage zur Freigabe konnte nicht aufbewahrt werden, bis es erreichbar ist: %1
Es wurde nichts in das Steuergerät geschrieben.</translation>
    </message>
    <message>
        <source>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</source>
        <translation>Die Änderung bleibt festgehalten: Bei der nächsten Verbindung mit diesem Steuergerät kann sie abgeschlossen oder verworfen werden.</translation>
    </message>
    <message>
        <source>The unfinished change cannot be taken up again: %1</source>
        <translation>Die nicht abgeschlossene Änderung kann nicht wieder aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>The unfinished change could not be dropped: %1</source>
        <translation>Die nicht abgeschlossene Änderung konnte nicht verworfen werden: %1</translation>
    </message>
    <message>
        <source>The parameter changes could not be sent to VALKORN for approval.</source>
        <translation>Die Parameteränderungen konnten nicht zur Freigabe an VALKORN gesendet werden.</translation>
    </message>
    <message>
        <source>The documented body parameters could not be requested from VALKORN.</source>
        <translation>Die dokumentierten Aufbauparameter konnten nicht bei VALKORN abgerufen werden.</translation>
    </message>
    <message>
        <source>Could not verify this equipment id: %1</source>
        <translation>Diese Ausrüstungsnummer konnte nicht bestätigt werden: %1</translation>
    </message>
    <message>
        <source>the local copy of the vehicles&apos; parameter sets</source>
        <translation>die lokale Kopie der Parametersätze der Fahrzeuge</translation>
    </message>
    <message>
        <source>the local copy of the parameter history</source>
        <translation>die lokale Kopie des Parameterverlaufs</translation>
    </message>
    <message>
        <source>the local copy of the parameter definitions</source>
        <translation>die lokale Kopie der Parameterdefinitionen</translation>
    </message>
    <message>
        <source>the record of parameter changes begun on a control unit</source>
        <translation>die Aufzeichnung der an einem Steuergerät begonnenen Parameteränderungen</translation>
    </message>
    <message>
        <source>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</source>
        <translation>Die Aufzeichnung der an einem Steuergerät begonnenen Parameteränderungen (%1) konnte nicht gelesen werden. Darin kann eine begonnene und nicht abgeschlossene Änderung festgehalten gewesen sein; für welches Steuergerät, lässt sich nicht mehr feststellen, daher kann sie nicht erneut angeboten werden. Prüfen Sie die Parameter des zuletzt geänderten Steuergeräts. Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>the control unit&apos;s default</source>
        <translation>Standardwert des Steuergeräts</translation>
    </message>
    <message>
        <source>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</source>
        <translation>Was das Steuergerät von der Änderung hat, konnte nicht gelesen werden. Wird die Änderung verworfen, erfährt VALKORN die Werte nicht, die das Steuergerät davon haben kann.</translation>
    </message>
    <message>
        <source>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</source>
        <translation>VALKORN kann nicht mitgeteilt werden, welche Werte der Änderung das Steuergerät hat: %1
Wird die Änderung verworfen, erfährt VALKORN sie nicht.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Ausrüstungsnummer</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>The stored parametrization could not be requested from VALKORN.</source>
        <translation>Die gespeicherte Parametrierung konnte nicht bei VALKORN abgerufen werden.</translation>
    </message>
    <message>
        <source>The parametrizations of the body could not be requested from VALKORN.</source>
        <translation>Die Parametrierungen des Aufbaus konnten nicht bei VALKORN abgerufen werden.</translation>
    </message>
    <message>
        <source>The newer parameter definitions could not be downloaded from VALKORN.</source>
        <translation>Die neueren Parameterdefinitionen konnten nicht von VALKORN heruntergeladen werden.</translation>
    </message>
</context>
<context>
    <name>ParameterGroups</name>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Drehzahlen</source>
        <translation>Drehzahlen</translation>
    </message>
    <message>
        <source>Ausstattung</source>
        <translation>Ausstattung</translation>
    </message>
    <message>
        <source>Sonstiges, allgemein</source>
        <translation>Sonstiges, allgemein</translation>
    </message>
    <message>
        <source>Automatikfunktionen</source>
        <translation>Automatikfunktionen</translation>
    </message>
    <message>
        <source>Ausstattung Motorwagen</source>
        <translation>Ausstattung Motorwagen</translation>
    </message>
    <message>
        <source>Abrollkipper</source>
        <translation>Abrollkipper</translation>
    </message>
    <message>
        <source>Verbaute Funktionen</source>
        <translation>Verbaute Funktionen</translation>
    </message>
    <message>
        <source>Absetzkipper</source>
        <translation>Absetzkipper</translation>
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
        <translation>Absetzen</translation>
    </message>
    <message>
        <source>Aufziehen und Senken</source>
        <translation>Aufziehen und Senken</translation>
    </message>
    <message>
        <source>Zusätzliche Funktionen</source>
        <translation>Zusätzliche Funktionen</translation>
    </message>
    <message>
        <source>Sonstiges, Abrollkipper</source>
        <translation>Sonstiges, Abrollkipper</translation>
    </message>
    <message>
        <source>Dreiseitenkipper</source>
        <translation>Dreiseitenkipper</translation>
    </message>
    <message>
        <source>Seitenwand</source>
        <translation>Seitenwand</translation>
    </message>
    <message>
        <source>Rückwand</source>
        <translation>Rückwand</translation>
    </message>
    <message>
        <source>Schiebeplane</source>
        <translation>Schiebeplane</translation>
    </message>
    <message>
        <source>Ausstattung Anhängers</source>
        <translation>Ausstattung Anhängers</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Kontrollleuchten</source>
        <translation>Kontrollleuchten</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>German</translation>
    </message>
</context>
</TS>
