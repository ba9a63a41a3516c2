<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name></name>
    <message>
        <source>%1
Written to the control unit: %2.
Not written: %3.</source>
        <translation>%1
Zapsáno do řídicí jednotky: %2.
Nezapsáno: %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</source>
        <translation>Řídicí jednotka nepřijala sadu parametrů, která jí byla určena. Aktualizujte firmware.</translation>
    </message>
    <message>
        <source>The control unit does not hold what was written for: %1.
%2</source>
        <translation>Řídicí jednotka neobsahuje to, co bylo zapsáno pro: %1.
%2</translation>
    </message>
</context>
<context>
    <name>OPT_VERSION_REVISION</name>
    <message>
        <source>Layout-Revision der Parameter</source>
        <translation>Revize rozložení parametrů</translation>
    </message>
    <message>
        <source>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</source>
        <translation>Obecné: Revize rozložení parametrů. Rozsah 1 až 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AHK_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide na tažném zařízení</translation>
    </message>
    <message>
        <source>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Wallglide na tažném zařízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AS</name>
    <message>
        <source>Automatikschaltung</source>
        <translation>Automatická převodovka</translation>
    </message>
    <message>
        <source>Allgemein: Automatikschaltung. Ein oder aus.</source>
        <translation>Obecné: Automatická převodovka. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_BLUETOOTH_MODULE</name>
    <message>
        <source>Bluetooth-Modul</source>
        <translation>Modul Bluetooth</translation>
    </message>
    <message>
        <source>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Modul Bluetooth. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>žádný</translation>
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
        <translation>Kokpit Daimler</translation>
    </message>
    <message>
        <source>Allgemein: Daimler-Cockpit. Ein oder aus.</source>
        <translation>Obecné: Kokpit Daimler. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ECO_KUPPLUNG</name>
    <message>
        <source>Eco-Kupplung</source>
        <translation>Spojka Eco</translation>
    </message>
    <message>
        <source>Allgemein: Eco-Kupplung. Ein oder aus.</source>
        <translation>Obecné: Spojka Eco. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ELEKTRISCHE_VERSTELLPUMPE</name>
    <message>
        <source>Elektrische Verstellpumpe</source>
        <translation>Elektrické regulační čerpadlo</translation>
    </message>
    <message>
        <source>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</source>
        <translation>Obecné: Elektrické regulační čerpadlo. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_IDLE</name>
    <message>
        <source>Leerlaufdrehzahl</source>
        <translation>Volnoběžné otáčky</translation>
    </message>
    <message>
        <source>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Obecné: Volnoběžné otáčky. Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Maximální otáčky</translation>
    </message>
    <message>
        <source>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Obecné: Maximální otáčky. Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Maximální pracovní otáčky</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Obecné: Maximální pracovní otáčky. Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Maximální pracovní otáčky: předvolba</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Obecné: Maximální pracovní otáčky: předvolba. Rozsah 0 až 2000 1/min.</translation>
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
        <translation>Maximální pracovní otáčky: rozsah dolů</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Obecné: Maximální pracovní otáčky: rozsah dolů. Rozsah 0 až 500 1/min.</translation>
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
        <translation>Maximální pracovní otáčky: rozsah nahoru</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Obecné: Maximální pracovní otáčky: rozsah nahoru. Rozsah 0 až 500 1/min.</translation>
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
        <translation>Pracovní otáčky</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Obecné: Pracovní otáčky. Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Pracovní otáčky: předvolba</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Obecné: Pracovní otáčky: předvolba. Rozsah 0 až 2000 1/min.</translation>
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
        <translation>Pracovní otáčky: rozsah dolů</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Obecné: Pracovní otáčky: rozsah dolů. Rozsah 0 až 500 1/min.</translation>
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
        <translation>Pracovní otáčky: rozsah nahoru</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Obecné: Pracovní otáčky: rozsah nahoru. Rozsah 0 až 500 1/min.</translation>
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
        <translation>Elektrický vývodový hřídel (ePTO)</translation>
    </message>
    <message>
        <source>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</source>
        <translation>Obecné: Elektrický vývodový hřídel (ePTO). Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_INTERNATIONAL_INTEGRATION</name>
    <message>
        <source>Internationale Integration</source>
        <translation>Mezinárodní integrace</translation>
    </message>
    <message>
        <source>Allgemein: Internationale Integration. Ein oder aus.</source>
        <translation>Obecné: Mezinárodní integrace. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Jeřáb. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Nakládací jeřáb</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Nakládací jeřáb s rádiovým ovládáním</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb</source>
        <translation>Otáčky při provozu jeřábu</translation>
    </message>
    <message>
        <source>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Obecné: Otáčky při provozu jeřábu. Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Odesílat provozní stav přes CAN 1</translation>
    </message>
    <message>
        <source>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</source>
        <translation>Obecné: Odesílat provozní stav přes CAN 1. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PIN_MAPPING</name>
    <message>
        <source>Steckerbelegung</source>
        <translation>Zapojení konektoru</translation>
    </message>
    <message>
        <source>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Zapojení konektoru. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Variante 1</source>
        <translation>Varianta 1</translation>
    </message>
    <message>
        <source>Variante 2</source>
        <translation>Varianta 2</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PTO_DETECTION</name>
    <message>
        <source>Erkennung Nebenabtrieb</source>
        <translation>Detekce vývodového hřídele</translation>
    </message>
    <message>
        <source>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Detekce vývodového hřídele. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>über CAN</source>
        <translation>přes CAN</translation>
    </message>
    <message>
        <source>über Eingang</source>
        <translation>přes vstup</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_REMOTE_NOT_PLUGGED_IN</name>
    <message>
        <source>Betrieb ohne Fernbedienung</source>
        <translation>Provoz bez dálkového ovládání</translation>
    </message>
    <message>
        <source>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</source>
        <translation>Obecné: Provoz bez dálkového ovládání. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SELECTED_APPLICATION</name>
    <message>
        <source>Aufbauart</source>
        <translation>Typ nástavby</translation>
    </message>
    <message>
        <source>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</source>
        <translation>Obecné: Typ nástavby. Výběr z 13 možností.</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 7/10)</source>
        <translation>Nosič kontejnerů (SKX 7/10)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16)</source>
        <translation>Nosič kontejnerů (SKX 12/16)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLQ-Reihe)</source>
        <translation>Hákový nosič (řada HLQ)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLW-Reihe)</source>
        <translation>Hákový nosič (řada HLW)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper (TWX)</source>
        <translation>Třístranný sklápěč (TWX)</translation>
    </message>
    <message>
        <source>Kommunalaufbau</source>
        <translation>Komunální nástavba</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16, alt)</source>
        <translation>Nosič kontejnerů (SKX 12/16, starý)</translation>
    </message>
    <message>
        <source>Asphaltkipper (alt)</source>
        <translation>Sklápěč na asfalt (starý)</translation>
    </message>
    <message>
        <source>Hinterkipper (alt)</source>
        <translation>Zadní sklápěč (starý)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper Thermo (TWX)</source>
        <translation>Třístranný sklápěč Thermo (TWX)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper ZNT (TWX)</source>
        <translation>Třístranný sklápěč ZNT (TWX)</translation>
    </message>
    <message>
        <source>Hinterkipper ZNT (BAVO)</source>
        <translation>Zadní sklápěč ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 14/18)</source>
        <translation>Nosič kontejnerů (SKX 14/18)</translation>
    </message>
    <message>
        <source>unkonfiguriert</source>
        <translation>nenakonfigurováno</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_LEVEL</name>
    <message>
        <source>Sensor Ölstand</source>
        <translation>Snímač hladiny oleje</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Snímač hladiny oleje. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>bez snímače</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>digitální</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogový</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_TEMP</name>
    <message>
        <source>Sensor Öltemperatur</source>
        <translation>Snímač teploty oleje</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Obecné: Snímač teploty oleje. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>bez snímače</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>digitální</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogový</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SEQUENCECONTROL_ENABLE</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sekvenční řízení</translation>
    </message>
    <message>
        <source>Allgemein: Ablaufsteuerung. Ein oder aus.</source>
        <translation>Obecné: Sekvenční řízení. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SIGNAL_SOUND_WORKING_MOVEMENT</name>
    <message>
        <source>Signalton bei Arbeitsbewegung</source>
        <translation>Zvukový signál při pracovním pohybu</translation>
    </message>
    <message>
        <source>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</source>
        <translation>Obecné: Zvukový signál při pracovním pohybu. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TELEMATIK</name>
    <message>
        <source>Telematik</source>
        <translation>Telematika</translation>
    </message>
    <message>
        <source>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</source>
        <translation>Obecné: Telematika. Výběr z 2 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Telematikbox über CAN</source>
        <translation>Telematická jednotka přes CAN</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Podvalník</translation>
    </message>
    <message>
        <source>Allgemein: Tieflader. Ein oder aus.</source>
        <translation>Obecné: Podvalník. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TRUCK_TYPE</name>
    <message>
        <source>Fahrgestell</source>
        <translation>Podvozek</translation>
    </message>
    <message>
        <source>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</source>
        <translation>Obecné: Podvozek. Výběr z 10 možností.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>žádný</translation>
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
        <translation>Volvo/Renault verze 3</translation>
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
        <translation>Ochrana proti podjetí</translation>
    </message>
    <message>
        <source>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Obecné: Ochrana proti podjetí. Výběr z 4 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>pevná</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>sklopná</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_VALIDATION</name>
    <message>
        <source>Validierung</source>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>Allgemein: Validierung. Kombination der aufgeführten Bits.</source>
        <translation>Obecné: Ověření. Kombinace uvedených bitů.</translation>
    </message>
    <message>
        <source>Öltemperatur prüfen</source>
        <translation>Kontrolovat teplotu oleje</translation>
    </message>
    <message>
        <source>Ölstand prüfen</source>
        <translation>Kontrolovat hladinu oleje</translation>
    </message>
    <message>
        <source>Öldruck prüfen</source>
        <translation>Kontrolovat tlak oleje</translation>
    </message>
    <message>
        <source>Kippbrückenwinkel prüfen</source>
        <translation>Kontrolovat úhel sklápěcí korby</translation>
    </message>
    <message>
        <source>Unterfahrschutz prüfen</source>
        <translation>Kontrolovat ochranu proti podjetí</translation>
    </message>
    <message>
        <source>Rückwand prüfen</source>
        <translation>Kontrolovat zadní stěnu</translation>
    </message>
    <message>
        <source>Seitenwände prüfen</source>
        <translation>Kontrolovat bočnice</translation>
    </message>
    <message>
        <source>Plane prüfen</source>
        <translation>Kontrolovat plachtu</translation>
    </message>
    <message>
        <source>Arbeitsscheinwerfer prüfen</source>
        <translation>Kontrolovat pracovní světlomety</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Proud koncové polohy při odkládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLQ: Proud koncové polohy při odkládání. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: provozní režim</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLQ: Kolečko: provozní režim. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineární</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>se zlomovým bodem</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Kolečko: strmost 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLQ: Kolečko: strmost 1. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: strmost 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLQ: Kolečko: strmost 2. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLQ: Kolečko: proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: maximální proud</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLQ: Kolečko: maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: minimální proud</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLQ: Kolečko: minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLQ: Kolečko: poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Výstupy A1/A2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Výstupy A1/A2. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A3_B1</name>
    <message>
        <source>Ausgänge A3/B1</source>
        <translation>Výstupy A3/B1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Výstupy A3/B1. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG</name>
    <message>
        <source>Achs-/Rollenabstützung</source>
        <translation>Podpěra nápravy/válečková podpěra</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Podpěra nápravy/válečková podpěra. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG_FS_MOVE_OUT</name>
    <message>
        <source>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</source>
        <translation>Vysunout podpěru nápravy/válečkovou podpěru v sekvenčním řízení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Vysunout podpěru nápravy/válečkovou podpěru v sekvenčním řízení. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ADR</name>
    <message>
        <source>ADR-Ausstattung</source>
        <translation>Výbava ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Výbava ADR. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Tažné zařízení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Tažné zařízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Tažné zařízení s hydraulickou přípojkou</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_DEACTIVATE_FAST_SETTING_DOWN</name>
    <message>
        <source>Winkel schnelles Absetzen aus</source>
        <translation>Úhel vypnutí rychlého odkládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel vypnutí rychlého odkládání. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhel vyšší rychlosti rychlého nakládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel vyšší rychlosti rychlého nakládání. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhlová rychlost v přední koncové poloze</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Hákový nosič HLW: Úhlová rychlost v přední koncové poloze. Rozsah 0 až 100 °/s.</translation>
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
        <translation>Úhlová rychlost v zadní koncové poloze</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Hákový nosič HLW: Úhlová rychlost v zadní koncové poloze. Rozsah 0 až 100 °/s.</translation>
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
        <translation>Výstupy B2/C1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Výstupy B2/C1. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_BLOCKTIPPER_FIREDEPARTMENT</name>
    <message>
        <source>Kipper sperren (Feuerwehr)</source>
        <translation>Blokování sklápění (hasiči)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</source>
        <translation>Hákový nosič HLW: Blokování sklápění (hasiči). Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION</name>
    <message>
        <source>Strom Endlage</source>
        <translation>Proud koncové polohy</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Proud koncové polohy. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Proud koncové polohy při odkládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Proud koncové polohy při odkládání. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Proud snížené rychlosti</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Proud snížené rychlosti. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Proud pomalého zvedání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Proud pomalého zvedání. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Rychlé spouštění nebo rychlé nakládání vypnuto</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</source>
        <translation>Hákový nosič HLW: Rychlé spouštění nebo rychlé nakládání vypnuto. Rozsah 0 až 2.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_HIGH</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang high</source>
        <translation>Blokované funkce při vysokém vstupu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</source>
        <translation>Hákový nosič HLW: Blokované funkce při vysokém vstupu. Kombinace uvedených bitů.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Hlavní funkce</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Vedlejší funkce 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Vedlejší funkce 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Vedlejší funkce 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Jeřáb</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_LOW</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang low</source>
        <translation>Blokované funkce při nízkém vstupu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</source>
        <translation>Hákový nosič HLW: Blokované funkce při nízkém vstupu. Kombinace uvedených bitů.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Hlavní funkce</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Vedlejší funkce 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Vedlejší funkce 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Vedlejší funkce 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Jeřáb</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ENDLAGENDAEMPFUNG</name>
    <message>
        <source>Endlagendämpfung</source>
        <translation>Tlumení koncové polohy</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Tlumení koncové polohy. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
    <message>
        <source>elektronisch geregelt</source>
        <translation>elektronicky regulované</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_FIREFIGHTER</name>
    <message>
        <source>Feuerwehrausstattung</source>
        <translation>Hasičská výbava</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Hasičská výbava. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HAKEN_SCHWENKWINKEL_ABSETZEN</name>
    <message>
        <source>Hakenschwenkwinkel Absetzen</source>
        <translation>Úhel natočení háku při odkládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel natočení háku při odkládání. Rozsah 0 až 90 °.</translation>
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
        <translation>Doba pohybu háku při vykládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hákový nosič HLW: Doba pohybu háku při vykládání. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Podpora zdvihu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Podpora zdvihu. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_INTEGRAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Integralverstärkung</source>
        <translation>Tlumení koncové polohy: integrační zesílení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Hákový nosič HLW: Tlumení koncové polohy: integrační zesílení. Rozsah 0 až 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL</name>
    <message>
        <source>Kippwinkelbegrenzung</source>
        <translation>Omezení úhlu sklápění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</source>
        <translation>Hákový nosič HLW: Omezení úhlu sklápění. Rozsah 0 až 60 °.</translation>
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
        <translation>Omezení úhlu sklápění při vysunuté ochraně proti podjetí</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</source>
        <translation>Hákový nosič HLW: Omezení úhlu sklápění při vysunuté ochraně proti podjetí. Rozsah 0 až 60 °.</translation>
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
        <translation>Otáčky při provozu jeřábu (HLW)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</source>
        <translation>Hákový nosič HLW: Otáčky při provozu jeřábu (HLW). Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Kontrolka podpěry nápravy</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka podpěry nápravy. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ADR</name>
    <message>
        <source>Kontrollleuchte ADR</source>
        <translation>Kontrolka ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte ADR. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka ADR. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Kontrolka výložníku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka výložníku. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_FEUERWEHR</name>
    <message>
        <source>Kontrollleuchte Feuerwehr</source>
        <translation>Kontrolka hasičů</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka hasičů. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_KRAN</name>
    <message>
        <source>Kontrollleuchte Kran</source>
        <translation>Kontrolka jeřábu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka jeřábu. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Kontrolka ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka ochrany proti podjetí. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Kontrollleuchte Wiegeeinrichtung</source>
        <translation>Kontrolka vážicího zařízení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka vážicího zařízení. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ZV</name>
    <message>
        <source>Kontrollleuchte Zusatzverriegelung</source>
        <translation>Kontrolka přídavného zajištění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Kontrolka přídavného zajištění. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Kolečko: provozní režim</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Kolečko: provozní režim. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineární</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>se zlomovým bodem</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Doba pohybu ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hákový nosič HLW: Doba pohybu ochrany proti podjetí. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Objem oleje podvalníku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</source>
        <translation>Hákový nosič HLW: Objem oleje podvalníku. Rozsah 0 až 500 l.</translation>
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
        <translation>Tlak rychlého nakládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</source>
        <translation>Hákový nosič HLW: Tlak rychlého nakládání. Rozsah 0 až 400 bar.</translation>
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
        <translation>Tlak rychlého spouštění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</source>
        <translation>Hákový nosič HLW: Tlak rychlého spouštění. Rozsah 0 až 400 bar.</translation>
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
        <translation>Tlumení koncové polohy: proporcionální zesílení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Hákový nosič HLW: Tlumení koncové polohy: proporcionální zesílení. Rozsah 0 až 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROP_VALUE_UNDERRUN_PROTECTION</name>
    <message>
        <source>Proportionalwert Unterfahrschutz</source>
        <translation>Proporcionální hodnota ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLW: Proporcionální hodnota ochrany proti podjetí. Rozsah 0 až 100 %.</translation>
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
        <translation>PWM koncové polohy, stupeň 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLW: PWM koncové polohy, stupeň 1. Rozsah 0 až 100 %.</translation>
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
        <translation>PWM koncové polohy, stupeň 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLW: PWM koncové polohy, stupeň 2. Rozsah 0 až 100 %.</translation>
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
        <translation>Rezerva 1 (stará)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</source>
        <translation>Hákový nosič HLW: Rezerva 1 (stará). Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE2_old</name>
    <message>
        <source>Reserve 2 (alt)</source>
        <translation>Rezerva 2 (stará)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</source>
        <translation>Hákový nosič HLW: Rezerva 2 (stará). Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_1</name>
    <message>
        <source>Reserve 1</source>
        <translation>Rezerva 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1. Wertebereich 0 bis 65535.</source>
        <translation>Hákový nosič HLW: Rezerva 1. Rozsah 0 až 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_2</name>
    <message>
        <source>Reserve 2</source>
        <translation>Rezerva 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2. Wertebereich 0 bis 65535.</source>
        <translation>Hákový nosič HLW: Rezerva 2. Rozsah 0 až 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Otočný sklápěč</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Otočný sklápěč. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SKE_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide am Schiebekasten: Art</source>
        <translation>Wallglide na posuvné skříni: druh</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Wallglide na posuvné skříni: druh. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Podvalník</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Tieflader. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Podvalník. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIME_CATCH_ACTIVE</name>
    <message>
        <source>Fangzeit aktiv</source>
        <translation>Doba zachycení aktivní</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hákový nosič HLW: Doba zachycení aktivní. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Hákový nosič HLW: Teleskop. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Teleskop mit Neigungssensor</source>
        <translation>Teleskop se snímačem sklonu</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Kolečko: strmost 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLW: Kolečko: strmost 1. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: strmost 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLW: Kolečko: strmost 2. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Kolečko: proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: maximální proud</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Kolečko: maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: minimální proud</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hákový nosič HLW: Kolečko: minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Hákový nosič HLW: Kolečko: poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Ochrana proti podjetí</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Ochrana proti podjetí. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS_TYPE</name>
    <message>
        <source>Art des Unterfahrschutzes</source>
        <translation>Druh ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Druh ochrany proti podjetí. Výběr z 4 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>pevná</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>sklopná</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_VERRIEGELUNGSDORN</name>
    <message>
        <source>Verriegelungsdorn</source>
        <translation>Zajišťovací čep</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Zajišťovací čep. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_AHK</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide na tažném zařízení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Wallglide na tažném zařízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Anhängekupplung</source>
        <translation>Tažné zařízení</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Tažné zařízení s hydraulickou přípojkou</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_SKE</name>
    <message>
        <source>Wallglide am Schiebekasten</source>
        <translation>Wallglide na posuvné skříni</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hákový nosič HLW: Wallglide na posuvné skříni. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WEIGHER_IN_MOVING_TIME</name>
    <message>
        <source>Wiegeeinrichtung: Einfahrzeit</source>
        <translation>Vážicí zařízení: doba zasouvání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hákový nosič HLW: Vážicí zařízení: doba zasouvání. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Vážicí zařízení</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Vážicí zařízení. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage Aufziehen</source>
        <translation>Úhel koncové polohy při nakládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel koncové polohy při nakládání. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhel koncové polohy při rychlém nakládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel koncové polohy při rychlém nakládání. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhel koncové polohy při rychlém spouštění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel koncové polohy při rychlém spouštění. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhel koncové polohy při spouštění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel koncové polohy při spouštění. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhel pomalého nakládání</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel pomalého nakládání. Rozsah 0 až 90 °.</translation>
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
        <translation>Úhel pomalého spouštění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hákový nosič HLW: Úhel pomalého spouštění. Rozsah 0 až 90 °.</translation>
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
        <translation>Přídavné zajištění</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</source>
        <translation>Hákový nosič HLW: Přídavné zajištění. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Automatické řetězové háky</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Nosič kontejnerů SKX 7/10: Automatické řetězové háky. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sekvenční řízení</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sekvenční řízení s krytem</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Kolečko: provozní režim</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: provozní režim. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineární</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>se zlomovým bodem</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Sekvenční řízení 2: doba doběhu BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení 2: doba doběhu BKE/CV. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Sekvenční řízení 2: vypínací tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení 2: vypínací tlak při zasouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení 2: doba doběhu při zasouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení 2: doba doběhu při zasouvání podpěr. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Sekvenční řízení 2: vypínací tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení 2: vypínací tlak při vysouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení 2: doba doběhu při vysouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení 2: doba doběhu při vysouvání podpěr. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Sekvenční řízení: vypínací tlak BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: vypínací tlak BKE/CV. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: maximální vypínací tlak BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: maximální vypínací tlak BKE/CV. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: oběhový tlak</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: oběhový tlak. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: vypínací tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: vypínací tlak při zasouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: vypínací tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: vypínací tlak při vysouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: nárůst tlaku podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: nárůst tlaku podpěr. Rozsah 0 až 100 bar/s.</translation>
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
        <translation>Sekvenční řízení: doba zvedání řetězových háků</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 7/10: Sekvenční řízení: doba zvedání řetězových háků. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Kolečko: strmost 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: strmost 1. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: strmost 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: strmost 2. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko (2022): proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko (2022): proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: maximální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko (2022): maximální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko (2022): maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: minimální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko (2022): minimální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko (2022): minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko: poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko (2022): poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 7/10: Kolečko (2022): poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Automatické řetězové háky</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Nosič kontejnerů SKX 12/16: Automatické řetězové háky. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sekvenční řízení</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sekvenční řízení s krytem</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Kolečko: provozní režim</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: provozní režim. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineární</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>se zlomovým bodem</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Doba pohybu ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 12/16: Doba pohybu ochrany proti podjetí. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Tlak oleje: nárůst do reference</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Nosič kontejnerů SKX 12/16: Tlak oleje: nárůst do reference. Rozsah 0 až 100 bar/s.</translation>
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
        <translation>Tlak oleje: mez po referenci</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Tlak oleje: mez po referenci. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení 2: doba doběhu BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení 2: doba doběhu BKE/CV. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Sekvenční řízení 2: vypínací tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení 2: vypínací tlak při zasouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení 2: doba doběhu při zasouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení 2: doba doběhu při zasouvání podpěr. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Sekvenční řízení 2: vypínací tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení 2: vypínací tlak při vysouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení 2: doba doběhu při vysouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení 2: doba doběhu při vysouvání podpěr. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Sekvenční řízení: vypínací tlak BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: vypínací tlak BKE/CV. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: maximální vypínací tlak BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: maximální vypínací tlak BKE/CV. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: oběhový tlak</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: oběhový tlak. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: nezajišťovat CV/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: nezajišťovat CV/BKE. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Sekvenční řízení: vypínací tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: vypínací tlak při zasouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: vypínací tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: vypínací tlak při vysouvání podpěr. Rozsah 0 až 400 bar.</translation>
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
        <translation>Sekvenční řízení: doba zvedání řetězových háků</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Nosič kontejnerů SKX 12/16: Sekvenční řízení: doba zvedání řetězových háků. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Kolečko: strmost 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: strmost 1. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: strmost 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: strmost 2. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko (2022): proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko (2022): proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: maximální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko (2022): maximální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko (2022): maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: minimální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko (2022): minimální proud</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko (2022): minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko: poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko (2022): poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Nosič kontejnerů SKX 12/16: Kolečko (2022): poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</source>
        <translation>Nosič kontejnerů SKX 12/16: Nepoužito. Rozsah 0 až 400 bar.</translation>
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
        <translation>Tažné zařízení</translation>
    </message>
    <message>
        <source>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů: Tažné zařízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Tažné zařízení s hydraulickou přípojkou</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BKE</name>
    <message>
        <source>Behälterkippeinrichtung</source>
        <translation>Vyklápěcí zařízení nádob</translation>
    </message>
    <message>
        <source>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Vyklápěcí zařízení nádob. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BLOCK_MAIN_WITH_JACKS</name>
    <message>
        <source>Hauptfunktion bei Stützen sperren</source>
        <translation>Blokovat hlavní funkci při podpěrách</translation>
    </message>
    <message>
        <source>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Blokovat hlavní funkci při podpěrách. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_COVER</name>
    <message>
        <source>Abdeckung</source>
        <translation>Kryt</translation>
    </message>
    <message>
        <source>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů: Kryt. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sekvenční řízení</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sekvenční řízení s krytem</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV</name>
    <message>
        <source>Containerverriegelung</source>
        <translation>Zajištění kontejneru</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů: Zajištění kontejneru. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV_old</name>
    <message>
        <source>Containerverriegelung (alt)</source>
        <translation>Zajištění kontejneru (staré)</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</source>
        <translation>Nosič kontejnerů: Zajištění kontejneru (staré). Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_AUSSEN</name>
    <message>
        <source>Kettenhaken außen</source>
        <translation>Vnější řetězové háky</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken außen. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Vnější řetězové háky. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_BUTTON_MANIPULATION_CONTROL</name>
    <message>
        <source>Kettenhaken: Tasterüberwachung</source>
        <translation>Řetězové háky: sledování tlačítka</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Řetězové háky: sledování tlačítka. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_MITTE</name>
    <message>
        <source>Kettenhaken Mitte</source>
        <translation>Střední řetězové háky</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Střední řetězové háky. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů: Jeřáb. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Nakládací jeřáb</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Nakládací jeřáb s rádiovým ovládáním</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AHK</name>
    <message>
        <source>Kontrollleuchte Anhängekupplung</source>
        <translation>Kontrolka tažného zařízení</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Kontrolka tažného zařízení. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Kontrolka výložníku</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Kontrolka výložníku. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_CV_BKE</name>
    <message>
        <source>Kontrollleuchte Containerverriegelung/BKE</source>
        <translation>Kontrolka zajištění kontejneru/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Kontrolka zajištění kontejneru/BKE. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_SF</name>
    <message>
        <source>Kontrollleuchte Stützfüße</source>
        <translation>Kontrolka podpěr</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Kontrolka podpěr. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Kontrolka ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Kontrolka ochrany proti podjetí. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SF</name>
    <message>
        <source>Stützfüße</source>
        <translation>Podpěry</translation>
    </message>
    <message>
        <source>Absetzkipper: Stützfüße. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Podpěry. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Otočný sklápěč</translation>
    </message>
    <message>
        <source>Absetzkipper: Schwenkkipper. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Otočný sklápěč. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_TELESKOPE</name>
    <message>
        <source>Teleskoparme</source>
        <translation>Teleskopická ramena</translation>
    </message>
    <message>
        <source>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Nosič kontejnerů: Teleskopická ramena. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>jednoduché</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>dvojité</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_UFS</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Ochrana proti podjetí</translation>
    </message>
    <message>
        <source>Absetzkipper: Unterfahrschutz. Ein oder aus.</source>
        <translation>Nosič kontejnerů: Ochrana proti podjetí. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_WEIGHER_PERMISSIBLE_WEIGHT</name>
    <message>
        <source>Wiegeeinrichtung: zulässiges Gewicht</source>
        <translation>Vážicí zařízení: přípustná hmotnost</translation>
    </message>
    <message>
        <source>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</source>
        <translation>Nosič kontejnerů: Vážicí zařízení: přípustná hmotnost. Rozsah 0 až 40000 kg.</translation>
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
        <translation>Tažné zařízení</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Tažné zařízení. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Tažné zařízení s hydraulickou přípojkou</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Mulde automatisch absenken</source>
        <translation>Automaticky spustit korbu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Automaticky spustit korbu. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_ENABLE</name>
    <message>
        <source>Unterfahrschutz automatisch absenken</source>
        <translation>Automaticky spustit ochranu proti podjetí</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Automaticky spustit ochranu proti podjetí. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_SPEED</name>
    <message>
        <source>Geschwindigkeit für Unterfahrschutz absenken</source>
        <translation>Rychlost pro spuštění ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Třístranný sklápěč: Rychlost pro spuštění ochrany proti podjetí. Rozsah 0 až 100 km/h.</translation>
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
        <translation>Zadní stěna: doba otevírání</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Třístranný sklápěč: Zadní stěna: doba otevírání. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Mezní tlak sklápěče</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</source>
        <translation>Třístranný sklápěč: Mezní tlak sklápěče. Rozsah 0 až 400 bar.</translation>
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
        <translation>Plachta: doba pohybu zadní stěny</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</source>
        <translation>Třístranný sklápěč: Plachta: doba pohybu zadní stěny. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Plachta: doba pohybu při zvedání korby</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Třístranný sklápěč: Plachta: doba pohybu při zvedání korby. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Plachta: doba pohybu Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</source>
        <translation>Třístranný sklápěč: Plachta: doba pohybu Wallglide. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Zavřít plachtu v sekvenčním řízení</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Zavřít plachtu v sekvenčním řízení. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CONTROL_WALLGLYDY</name>
    <message>
        <source>Wallglyde-Steuerung</source>
        <translation>Ovládání Wallglyde</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Ovládání Wallglyde. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>ruční</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_DOSIERSCHIEBER</name>
    <message>
        <source>Dosierschieber</source>
        <translation>Dávkovací šoupátko</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Dosierschieber. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Dávkovací šoupátko. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_ENGINE_SPEED_MAX_WHILE_MAIN_BODY_DOWN</name>
    <message>
        <source>Maximaldrehzahl beim Absenken der Mulde</source>
        <translation>Maximální otáčky při spouštění korby</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Třístranný sklápěč: Maximální otáčky při spouštění korby. Rozsah 0 až 3000 1/min.</translation>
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
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Jeřáb. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Nakládací jeřáb</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Nakládací jeřáb s rádiovým ovládáním</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_KIPPBRUECKE</name>
    <message>
        <source>Kontrollleuchte Kippbrücke</source>
        <translation>Kontrolka sklápěcí korby</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Kontrolka sklápěcí korby. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_RUECKWAND</name>
    <message>
        <source>Kontrollleuchte Rückwand</source>
        <translation>Kontrolka zadní stěny</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Kontrolka zadní stěny. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PERIOD</name>
    <message>
        <source>LED-Leiste: Blinkperiode</source>
        <translation>LED lišta: perioda blikání</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</source>
        <translation>Třístranný sklápěč: LED lišta: perioda blikání. Rozsah 100 až 5000 ms.</translation>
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
        <translation>LED lišta: jas</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</source>
        <translation>Třístranný sklápěč: LED lišta: jas. Rozsah 0 až 100 %.</translation>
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
        <translation>Kontrolka ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Kontrolka ochrany proti podjetí. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_WALLGLIDE</name>
    <message>
        <source>Kontrollleuchte Wallglide</source>
        <translation>Kontrolka Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Wallglide. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Kontrolka Wallglide. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Kolečko: provozní režim</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Kolečko: provozní režim. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineární</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>se zlomovým bodem</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MULDENDECKEL</name>
    <message>
        <source>Muldendeckel</source>
        <translation>Víko korby</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Muldendeckel. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Víko korby. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_LEVEL_WARNING</name>
    <message>
        <source>Warnschwelle Ölstand</source>
        <translation>Varovná mez hladiny oleje</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</source>
        <translation>Třístranný sklápěč: Varovná mez hladiny oleje. Rozsah 0 až 100 %.</translation>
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
        <translation>Varovná mez teploty oleje</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</source>
        <translation>Třístranný sklápěč: Varovná mez teploty oleje. Rozsah 0 až 120 °C.</translation>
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
        <translation>Plachta přívěsu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Plachta přívěsu. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Rolovací plachta</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>elektrická posuvná plachta</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_MOTORWAGEN</name>
    <message>
        <source>Plane Motorwagen</source>
        <translation>Plachta motorového vozidla</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Plachta motorového vozidla. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Rolovací plachta</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>elektrická posuvná plachta</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE</name>
    <message>
        <source>Rückwand</source>
        <translation>Zadní stěna</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Zadní stěna. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Kyvná zadní stěna</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydraulická zadní stěna</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Zadní stěna s dávkovacím šoupátkem</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE_ANHAENGER</name>
    <message>
        <source>Rückwand Anhänger</source>
        <translation>Zadní stěna přívěsu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Zadní stěna přívěsu. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Kyvná zadní stěna</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydraulická zadní stěna</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Zadní stěna s dávkovacím šoupátkem</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER</name>
    <message>
        <source>Rüttler</source>
        <translation>Vibrátor</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Vibrátor. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER_ANHAENGER</name>
    <message>
        <source>Rüttler Anhänger</source>
        <translation>Vibrátor přívěsu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Vibrátor přívěsu. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RW_FORCE_OPEN</name>
    <message>
        <source>Rückwand zwangsweise öffnen</source>
        <translation>Nucené otevření zadní stěny</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Nucené otevření zadní stěny. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Geschwindigkeit für Mulde absenken</source>
        <translation>Rychlost pro spuštění korby</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Třístranný sklápěč: Rychlost pro spuštění korby. Rozsah 0 až 100 km/h.</translation>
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
        <translation>Rychlost pro vypnutí pracovních světlometů</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</source>
        <translation>Třístranný sklápěč: Rychlost pro vypnutí pracovních světlometů. Rozsah 0 až 100 km/h.</translation>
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
        <translation>Sypač drti</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Splittstreuer. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Sypač drti. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SW_OPEN_PLANE_AUTOMATIC</name>
    <message>
        <source>Plane bei Seitenwand automatisch öffnen</source>
        <translation>Automaticky otevřít plachtu u bočnice</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Automaticky otevřít plachtu u bočnice. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Kolečko: strmost 1</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Třístranný sklápěč: Kolečko: strmost 1. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: strmost 2</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Třístranný sklápěč: Kolečko: strmost 2. Rozsah 0 až 100 %.</translation>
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
        <translation>Kolečko: proud ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Třístranný sklápěč: Kolečko: proud ve zlomovém bodě. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: maximální proud</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Třístranný sklápěč: Kolečko: maximální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: minimální proud</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Třístranný sklápěč: Kolečko: minimální proud. Rozsah 0 až 2000 mA.</translation>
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
        <translation>Kolečko: poloha ve zlomovém bodě</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Třístranný sklápěč: Kolečko: poloha ve zlomovém bodě. Rozsah 0 až 100 %.</translation>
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
        <translation>Ochrana proti podjetí: dolní tolerance</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</source>
        <translation>Třístranný sklápěč: Ochrana proti podjetí: dolní tolerance. Rozsah 0 až 20 °.</translation>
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
        <translation>Ochrana proti podjetí: horní tolerance</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</source>
        <translation>Třístranný sklápěč: Ochrana proti podjetí: horní tolerance. Rozsah 0 až 20 °.</translation>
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
        <translation>Ochrana proti podjetí</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Ochrana proti podjetí. Výběr z 4 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>pevná</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>sklopná</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE_ANHAENGER</name>
    <message>
        <source>Unterfahrschutz Anhänger</source>
        <translation>Ochrana proti podjetí přívěsu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Ochrana proti podjetí přívěsu. Výběr z 4 možností.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>pevná</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>sklopná</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: untere Grenze</source>
        <translation>Ochrana proti podjetí: dolní mez</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Třístranný sklápěč: Ochrana proti podjetí: dolní mez. Rozsah 0 až 90 °.</translation>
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
        <translation>Ochrana proti podjetí: horní mez</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Třístranný sklápěč: Ochrana proti podjetí: horní mez. Rozsah 0 až 90 °.</translation>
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
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Nepoužito. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS</name>
    <message>
        <source>Wallglide links</source>
        <translation>Wallglide vlevo</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Wallglide vlevo. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS_ANHAENGER</name>
    <message>
        <source>Wallglide links Anhänger</source>
        <translation>Wallglide vlevo na přívěsu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Wallglide vlevo na přívěsu. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS</name>
    <message>
        <source>Wallglide rechts</source>
        <translation>Wallglide vpravo</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Wallglide vpravo. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS_ANHAENGER</name>
    <message>
        <source>Wallglide rechts Anhänger</source>
        <translation>Wallglide vpravo na přívěsu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Třístranný sklápěč: Wallglide vpravo na přívěsu. Výběr z 3 možností.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechanické</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulické</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLYDY_OPEN_TIME</name>
    <message>
        <source>Wallglyde: Öffnungszeit</source>
        <translation>Wallglyde: doba otevírání</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Třístranný sklápěč: Wallglyde: doba otevírání. Rozsah 0 až 60000 ms.</translation>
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
        <translation>Pracovní světlomety</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Pracovní světlomety. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT_AUTOMATIC_OFF</name>
    <message>
        <source>Arbeitsscheinwerfer automatisch aus</source>
        <translation>Automatické vypnutí pracovních světlometů</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</source>
        <translation>Třístranný sklápěč: Automatické vypnutí pracovních světlometů. Zapnuto nebo vypnuto.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::NumberParameter</name>
    <message>
        <source>not configured</source>
        <translation>nenakonfigurováno</translation>
    </message>
    <message>
        <source>unknown value (%1)</source>
        <translation>neznámá hodnota (%1)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::OptionParameter</name>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Parameter</name>
    <message>
        <source>not configured</source>
        <translation>nenakonfigurováno</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ParameterWriteJournal</name>
    <message>
        <source>The record of parameter changes could not be written: %1</source>
        <translation>Záznam změn parametrů nebylo možné zapsat: %1</translation>
    </message>
    <message>
        <source>The record of parameter changes could not be opened.</source>
        <translation>Záznam změn parametrů nebylo možné otevřít.</translation>
    </message>
    <message>
        <source>The unfinished change is no longer recorded.</source>
        <translation>Nedokončená změna už není zaznamenána.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleParameterService</name>
    <message>
        <source>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</source>
        <translation>Nedostatečná oprávnění ke změně parametrů vozidla.
Obraťte se na svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The control unit cannot store the value of these parameters.</source>
        <translation>Řídicí jednotka nemůže uložit hodnotu těchto parametrů.</translation>
    </message>
    <message>
        <source>Unexpected response while requesting documented body parameters.</source>
        <translation>Neočekávaná odpověď při vyžádání zdokumentovaných parametrů nástavby.</translation>
    </message>
    <message>
        <source>No such VALKORN body found, please verify the equipment id used.</source>
        <translation>Taková nástavba VALKORN nebyla nalezena, zkontrolujte použité číslo výbavy.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkce</translation>
    </message>
    <message>
        <source>Staging</source>
        <translation>Testovací prostředí</translation>
    </message>
    <message>
        <source>Uploading parameter definitions is not permitted</source>
        <translation>Nahrávání definic parametrů není povoleno</translation>
    </message>
    <message>
        <source>Upload of parameter definitions has failed</source>
        <translation>Nahrání definic parametrů selhalo</translation>
    </message>
    <message>
        <source>Could not verify this equipment id, please verify your vehicle documents.</source>
        <translation>Toto číslo výbavy nelze ověřit, zkontrolujte doklady vozidla.</translation>
    </message>
    <message>
        <source>Please enter the equipment id of the vehicle.</source>
        <translation>Zadejte číslo výbavy vozidla.</translation>
    </message>
    <message>
        <source>Another parameter write is still running.</source>
        <translation>Stále probíhá jiný zápis parametrů.</translation>
    </message>
    <message>
        <source>An internal error ocurred.</source>
        <translation>Došlo k vnitřní chybě.</translation>
    </message>
    <message>
        <source>The control unit&apos;s parameters have not been read yet.</source>
        <translation>Parametry řídicí jednotky ještě nebyly přečteny.</translation>
    </message>
    <message>
        <source>Unsupported control unit type for parametrization.</source>
        <translation>Nepodporovaný typ řídicí jednotky pro parametrizaci.</translation>
    </message>
    <message>
        <source>No modifiable parameters selected</source>
        <translation>Nebyly vybrány žádné měnitelné parametry</translation>
    </message>
    <message>
        <source>Unsupported parameter layout revision.</source>
        <translation>Nepodporovaná revize rozložení parametrů.</translation>
    </message>
    <message>
        <source>The control unit takes no writes now.</source>
        <translation>Řídicí jednotka nyní nepřijímá žádné zápisy.</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>je potřeba text</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</source>
        <translation>text „%1“ se nevejde do %2 znaků, které řídicí jednotka uchovává</translation>
    </message>
    <message>
        <source>a number is needed, not the text &quot;%1&quot;</source>
        <translation>je potřeba číslo, ne text „%1“</translation>
    </message>
    <message>
        <source>%1 is no whole number</source>
        <translation>%1 není celé číslo</translation>
    </message>
    <message>
        <source>%1 does not fit the control unit&apos;s entry</source>
        <translation>%1 se nevejde do položky řídicí jednotky</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 není ani zapnuto, ani vypnuto</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3</source>
        <translation>%1 leží mimo rozsah %2 až %3</translation>
    </message>
    <message>
        <source>%1 is none of the parameter&apos;s options</source>
        <translation>%1 není žádnou z možností parametru</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the vehicle has no such parameter</source>
        <translation>vozidlo takový parametr nemá</translation>
    </message>
    <message>
        <source>the time stamp of the parameterisation</source>
        <translation>časové razítko parametrizace</translation>
    </message>
    <message>
        <source>the commit to flash</source>
        <translation>uložení do paměti flash</translation>
    </message>
    <message>
        <source>The value of %1 does not fit the control unit.</source>
        <translation>Hodnota %1 neodpovídá řídicí jednotce.</translation>
    </message>
    <message>
        <source>The connection ended before the parameters were read.</source>
        <translation>Spojení skončilo dříve, než byly parametry načteny.</translation>
    </message>
    <message>
        <source>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</source>
        <translation>Místní kopii sad parametrů vozidel (%1) nebylo možné přečíst. Poškozený soubor byl uschován jako %2; sady se znovu načtou z webové služby, jakmile bude dostupná.</translation>
    </message>
    <message>
        <source>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</source>
        <translation>Místní kopii historie parametrů (%1) nebylo možné přečíst. Poškozený soubor byl uschován jako %2; historie se znovu načte z webové služby, jakmile bude dostupná.</translation>
    </message>
    <message>
        <source>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</source>
        <translation>Místní kopii definic parametrů (%1) nebylo možné přečíst. Poškozený soubor byl uschován jako %2; platí definice obsažené v programu, dokud se nestáhne novější kopie.</translation>
    </message>
    <message>
        <source>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</source>
        <translation>Změnu nebylo možné před odesláním zaznamenat: %1
Nic nebylo odesláno, nic nebylo zapsáno do řídicí jednotky.</translation>
    </message>
    <message>
        <source>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</source>
        <translation>VALKORN není dosažitelný a žádost o schválení nebylo možné uchovat, dokud dosažitelný nebude: %1
Do řídicí jednotky nebylo nic zapsáno.</translation>
    </message>
    <message>
        <source>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</source>
        <translation>Změna zůstává zaznamenána: při příštím připojení této řídicí jednotky ji lze dokončit nebo zahodit.</translation>
    </message>
    <message>
        <source>The unfinished change cannot be taken up again: %1</source>
        <translation>Nedokončenou změnu nelze znovu převzít: %1</translation>
    </message>
    <message>
        <source>The unfinished change could not be dropped: %1</source>
        <translation>Nedokončenou změnu nebylo možné zahodit: %1</translation>
    </message>
    <message>
        <source>The parameter changes could not be sent to VALKORN for approval.</source>
        <translation>Změny parametrů nebylo možné odeslat společnosti VALKORN ke schválení.</translation>
    </message>
    <message>
        <source>The documented body parameters could not be requested from VALKORN.</source>
        <translation>Dokumentované parametry nástavby nebylo možné od VALKORN vyžádat.</translation>
    </message>
    <message>
        <source>Could not verify this equipment id: %1</source>
        <translation>Toto číslo výbavy nebylo možné ověřit: %1</translation>
    </message>
    <message>
        <source>the local copy of the vehicles&apos; parameter sets</source>
        <translation>místní kopii sad parametrů vozidel</translation>
    </message>
    <message>
        <source>the local copy of the parameter history</source>
        <translation>místní kopii historie parametrů</translation>
    </message>
    <message>
        <source>the local copy of the parameter definitions</source>
        <translation>místní kopii definic parametrů</translation>
    </message>
    <message>
        <source>the record of parameter changes begun on a control unit</source>
        <translation>záznam změn parametrů zahájených na řídicí jednotce</translation>
    </message>
    <message>
        <source>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</source>
        <translation>Záznam změn parametrů zahájených na řídicí jednotce (%1) nelze přečíst. Mohla v něm být zaznamenána zahájená a nedokončená změna; pro kterou jednotku, už nelze zjistit, a proto ji nelze znovu nabídnout. Zkontrolujte parametry naposledy změněné jednotky. Poškozený soubor byl uchován jako %2.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nezaznamenáno</translation>
    </message>
    <message>
        <source>the control unit&apos;s default</source>
        <translation>výchozí hodnota řídicí jednotky</translation>
    </message>
    <message>
        <source>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</source>
        <translation>Co řídicí jednotka ze změny má, se nepodařilo načíst. Bude-li změna zahozena, VALKORN se nedozví hodnoty, které z ní řídicí jednotka může mít.</translation>
    </message>
    <message>
        <source>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</source>
        <translation>VALKORN nelze sdělit, které hodnoty změny řídicí jednotka má: %1
Bude-li změna zahozena, VALKORN se je nedozví.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Číslo výbavy</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Registrační značka</translation>
    </message>
    <message>
        <source>The stored parametrization could not be requested from VALKORN.</source>
        <translation>Uloženou parametrizaci nebylo možné od VALKORN vyžádat.</translation>
    </message>
    <message>
        <source>The parametrizations of the body could not be requested from VALKORN.</source>
        <translation>Parametrizace nástavby nebylo možné od VALKORN vyžádat.</translation>
    </message>
    <message>
        <source>The newer parameter definitions could not be downloaded from VALKORN.</source>
        <translation>Novější definice parametrů nebylo možné od VALKORN stáhnout.</translation>
    </message>
</context>
<context>
    <name>ParameterGroups</name>
    <message>
        <source>Allgemein</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Drehzahlen</source>
        <translation>Otáčky</translation>
    </message>
    <message>
        <source>Ausstattung</source>
        <translation>Výbava</translation>
    </message>
    <message>
        <source>Sonstiges, allgemein</source>
        <translation>Ostatní, obecné</translation>
    </message>
    <message>
        <source>Automatikfunktionen</source>
        <translation>Automatické funkce</translation>
    </message>
    <message>
        <source>Ausstattung Motorwagen</source>
        <translation>Výbava motorového vozidla</translation>
    </message>
    <message>
        <source>Abrollkipper</source>
        <translation>Hákový nosič</translation>
    </message>
    <message>
        <source>Verbaute Funktionen</source>
        <translation>Namontované funkce</translation>
    </message>
    <message>
        <source>Absetzkipper</source>
        <translation>Nosič kontejnerů</translation>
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
        <translation>Odkládání</translation>
    </message>
    <message>
        <source>Aufziehen und Senken</source>
        <translation>Nakládání a spouštění</translation>
    </message>
    <message>
        <source>Zusätzliche Funktionen</source>
        <translation>Doplňkové funkce</translation>
    </message>
    <message>
        <source>Sonstiges, Abrollkipper</source>
        <translation>Ostatní, hákový nosič</translation>
    </message>
    <message>
        <source>Dreiseitenkipper</source>
        <translation>Třístranný sklápěč</translation>
    </message>
    <message>
        <source>Seitenwand</source>
        <translation>Bočnice</translation>
    </message>
    <message>
        <source>Rückwand</source>
        <translation>Zadní stěna</translation>
    </message>
    <message>
        <source>Schiebeplane</source>
        <translation>Posuvná plachta</translation>
    </message>
    <message>
        <source>Ausstattung Anhängers</source>
        <translation>Výbava přívěsu</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Rozšířená nastavení</translation>
    </message>
    <message>
        <source>Kontrollleuchten</source>
        <translation>Kontrolky</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>cs_CZ</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>Czech</translation>
    </message>
</context>
</TS>
