<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message>
        <source>%1
Written to the control unit: %2.
Not written: %3.</source>
        <translation>%1
Scritto nella centralina: %2.
Non scritto: %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</source>
        <translation>La centralina non ha accettato il set di parametri a essa destinato. Aggiorna il firmware.</translation>
    </message>
    <message>
        <source>The control unit does not hold what was written for: %1.
%2</source>
        <translation>La centralina non contiene quanto scritto per: %1.
%2</translation>
    </message>
</context>
<context>
    <name>OPT_VERSION_REVISION</name>
    <message>
        <source>Layout-Revision der Parameter</source>
        <translation>Revisione della struttura dei parametri</translation>
    </message>
    <message>
        <source>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</source>
        <translation>Generale: Revisione della struttura dei parametri. Intervallo da 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AHK_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide sul gancio di traino</translation>
    </message>
    <message>
        <source>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Wallglide sul gancio di traino. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AS</name>
    <message>
        <source>Automatikschaltung</source>
        <translation>Cambio automatico</translation>
    </message>
    <message>
        <source>Allgemein: Automatikschaltung. Ein oder aus.</source>
        <translation>Generale: Cambio automatico. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_BLUETOOTH_MODULE</name>
    <message>
        <source>Bluetooth-Modul</source>
        <translation>Modulo Bluetooth</translation>
    </message>
    <message>
        <source>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Modulo Bluetooth. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>nessuno</translation>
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
        <translation>Cockpit Daimler</translation>
    </message>
    <message>
        <source>Allgemein: Daimler-Cockpit. Ein oder aus.</source>
        <translation>Generale: Cockpit Daimler. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ECO_KUPPLUNG</name>
    <message>
        <source>Eco-Kupplung</source>
        <translation>Frizione Eco</translation>
    </message>
    <message>
        <source>Allgemein: Eco-Kupplung. Ein oder aus.</source>
        <translation>Generale: Frizione Eco. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ELEKTRISCHE_VERSTELLPUMPE</name>
    <message>
        <source>Elektrische Verstellpumpe</source>
        <translation>Pompa elettrica a cilindrata variabile</translation>
    </message>
    <message>
        <source>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</source>
        <translation>Generale: Pompa elettrica a cilindrata variabile. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_IDLE</name>
    <message>
        <source>Leerlaufdrehzahl</source>
        <translation>Regime di minimo</translation>
    </message>
    <message>
        <source>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Generale: Regime di minimo. Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Regime massimo</translation>
    </message>
    <message>
        <source>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Generale: Regime massimo. Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Regime di lavoro massimo</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Generale: Regime di lavoro massimo. Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Regime di lavoro massimo: valore preimpostato</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Generale: Regime di lavoro massimo: valore preimpostato. Intervallo da 0 a 2000 1/min.</translation>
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
        <translation>Regime di lavoro massimo: intervallo verso il basso</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Generale: Regime di lavoro massimo: intervallo verso il basso. Intervallo da 0 a 500 1/min.</translation>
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
        <translation>Regime di lavoro massimo: intervallo verso l&apos;alto</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Generale: Regime di lavoro massimo: intervallo verso l&apos;alto. Intervallo da 0 a 500 1/min.</translation>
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
        <translation>Regime di lavoro</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Generale: Regime di lavoro. Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Regime di lavoro: valore preimpostato</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Generale: Regime di lavoro: valore preimpostato. Intervallo da 0 a 2000 1/min.</translation>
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
        <translation>Regime di lavoro: intervallo verso il basso</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Generale: Regime di lavoro: intervallo verso il basso. Intervallo da 0 a 500 1/min.</translation>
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
        <translation>Regime di lavoro: intervallo verso l&apos;alto</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Generale: Regime di lavoro: intervallo verso l&apos;alto. Intervallo da 0 a 500 1/min.</translation>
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
        <translation>Presa di forza elettrica (ePTO)</translation>
    </message>
    <message>
        <source>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</source>
        <translation>Generale: Presa di forza elettrica (ePTO). Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_INTERNATIONAL_INTEGRATION</name>
    <message>
        <source>Internationale Integration</source>
        <translation>Integrazione internazionale</translation>
    </message>
    <message>
        <source>Allgemein: Internationale Integration. Ein oder aus.</source>
        <translation>Generale: Integrazione internazionale. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Gru. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Gru di carico</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Gru di carico con radiocomando</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb</source>
        <translation>Regime in modalità gru</translation>
    </message>
    <message>
        <source>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Generale: Regime in modalità gru. Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Invia lo stato di funzionamento tramite CAN 1</translation>
    </message>
    <message>
        <source>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</source>
        <translation>Generale: Invia lo stato di funzionamento tramite CAN 1. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PIN_MAPPING</name>
    <message>
        <source>Steckerbelegung</source>
        <translation>Assegnazione dei pin</translation>
    </message>
    <message>
        <source>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Assegnazione dei pin. Scelta tra 3 opzioni.</translation>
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
        <translation>Rilevamento della presa di forza</translation>
    </message>
    <message>
        <source>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Rilevamento della presa di forza. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>über CAN</source>
        <translation>tramite CAN</translation>
    </message>
    <message>
        <source>über Eingang</source>
        <translation>tramite ingresso</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_REMOTE_NOT_PLUGGED_IN</name>
    <message>
        <source>Betrieb ohne Fernbedienung</source>
        <translation>Funzionamento senza radiocomando</translation>
    </message>
    <message>
        <source>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</source>
        <translation>Generale: Funzionamento senza radiocomando. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SELECTED_APPLICATION</name>
    <message>
        <source>Aufbauart</source>
        <translation>Tipo di allestimento</translation>
    </message>
    <message>
        <source>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</source>
        <translation>Generale: Tipo di allestimento. Scelta tra 13 opzioni.</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 7/10)</source>
        <translation>Scarrabile a catene (SKX 7/10)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16)</source>
        <translation>Scarrabile a catene (SKX 12/16)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLQ-Reihe)</source>
        <translation>Scarrabile a gancio (serie HLQ)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLW-Reihe)</source>
        <translation>Scarrabile a gancio (serie HLW)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper (TWX)</source>
        <translation>Ribaltabile trilaterale (TWX)</translation>
    </message>
    <message>
        <source>Kommunalaufbau</source>
        <translation>Allestimento municipale</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16, alt)</source>
        <translation>Scarrabile a catene (SKX 12/16, vecchio)</translation>
    </message>
    <message>
        <source>Asphaltkipper (alt)</source>
        <translation>Ribaltabile per asfalto (vecchio)</translation>
    </message>
    <message>
        <source>Hinterkipper (alt)</source>
        <translation>Ribaltabile posteriore (vecchio)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper Thermo (TWX)</source>
        <translation>Ribaltabile trilaterale Thermo (TWX)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper ZNT (TWX)</source>
        <translation>Ribaltabile trilaterale ZNT (TWX)</translation>
    </message>
    <message>
        <source>Hinterkipper ZNT (BAVO)</source>
        <translation>Ribaltabile posteriore ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 14/18)</source>
        <translation>Scarrabile a catene (SKX 14/18)</translation>
    </message>
    <message>
        <source>unkonfiguriert</source>
        <translation>non configurato</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_LEVEL</name>
    <message>
        <source>Sensor Ölstand</source>
        <translation>Sensore livello olio</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Sensore livello olio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>nessun sensore</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>digitale</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogico</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_TEMP</name>
    <message>
        <source>Sensor Öltemperatur</source>
        <translation>Sensore temperatura olio</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Generale: Sensore temperatura olio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>nessun sensore</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>digitale</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogico</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SEQUENCECONTROL_ENABLE</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Controllo sequenziale</translation>
    </message>
    <message>
        <source>Allgemein: Ablaufsteuerung. Ein oder aus.</source>
        <translation>Generale: Controllo sequenziale. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SIGNAL_SOUND_WORKING_MOVEMENT</name>
    <message>
        <source>Signalton bei Arbeitsbewegung</source>
        <translation>Segnale acustico durante il movimento di lavoro</translation>
    </message>
    <message>
        <source>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</source>
        <translation>Generale: Segnale acustico durante il movimento di lavoro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TELEMATIK</name>
    <message>
        <source>Telematik</source>
        <translation>Telematica</translation>
    </message>
    <message>
        <source>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</source>
        <translation>Generale: Telematica. Scelta tra 2 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Telematikbox über CAN</source>
        <translation>Box telematico tramite CAN</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Carrellone ribassato</translation>
    </message>
    <message>
        <source>Allgemein: Tieflader. Ein oder aus.</source>
        <translation>Generale: Carrellone ribassato. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TRUCK_TYPE</name>
    <message>
        <source>Fahrgestell</source>
        <translation>Telaio</translation>
    </message>
    <message>
        <source>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</source>
        <translation>Generale: Telaio. Scelta tra 10 opzioni.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>nessuno</translation>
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
        <translation>Volvo/Renault versione 3</translation>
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
        <translation>Protezione antincastro</translation>
    </message>
    <message>
        <source>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Generale: Protezione antincastro. Scelta tra 4 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fissa</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>ribaltabile</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_VALIDATION</name>
    <message>
        <source>Validierung</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>Allgemein: Validierung. Kombination der aufgeführten Bits.</source>
        <translation>Generale: Convalida. Combinazione dei bit elencati.</translation>
    </message>
    <message>
        <source>Öltemperatur prüfen</source>
        <translation>Controlla la temperatura dell&apos;olio</translation>
    </message>
    <message>
        <source>Ölstand prüfen</source>
        <translation>Controlla il livello dell&apos;olio</translation>
    </message>
    <message>
        <source>Öldruck prüfen</source>
        <translation>Controlla la pressione dell&apos;olio</translation>
    </message>
    <message>
        <source>Kippbrückenwinkel prüfen</source>
        <translation>Controlla l&apos;angolo del cassone</translation>
    </message>
    <message>
        <source>Unterfahrschutz prüfen</source>
        <translation>Controlla la protezione antincastro</translation>
    </message>
    <message>
        <source>Rückwand prüfen</source>
        <translation>Controlla la sponda posteriore</translation>
    </message>
    <message>
        <source>Seitenwände prüfen</source>
        <translation>Controlla le sponde laterali</translation>
    </message>
    <message>
        <source>Plane prüfen</source>
        <translation>Controlla il telone</translation>
    </message>
    <message>
        <source>Arbeitsscheinwerfer prüfen</source>
        <translation>Controlla i fari di lavoro</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Corrente di posizione finale in deposizione</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLQ: Corrente di posizione finale in deposizione. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: modalità di funzionamento</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: modalità di funzionamento. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>con punto di flesso</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Rotella: pendenza 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: pendenza 1. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: pendenza 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: pendenza 2. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente massima</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente minima</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLQ: Rotella: posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Uscite A1/A2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Uscite A1/A2. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A3_B1</name>
    <message>
        <source>Ausgänge A3/B1</source>
        <translation>Uscite A3/B1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Uscite A3/B1. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG</name>
    <message>
        <source>Achs-/Rollenabstützung</source>
        <translation>Supporto assale/a rulli</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Supporto assale/a rulli. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG_FS_MOVE_OUT</name>
    <message>
        <source>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</source>
        <translation>Estendi il supporto assale/a rulli nel controllo sequenziale</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Estendi il supporto assale/a rulli nel controllo sequenziale. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ADR</name>
    <message>
        <source>ADR-Ausstattung</source>
        <translation>Equipaggiamento ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Equipaggiamento ADR. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Gancio di traino</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Gancio di traino. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Gancio di traino con attacco idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_DEACTIVATE_FAST_SETTING_DOWN</name>
    <message>
        <source>Winkel schnelles Absetzen aus</source>
        <translation>Angolo di disattivazione della deposizione rapida</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo di disattivazione della deposizione rapida. Intervallo da 0 a 90 °.</translation>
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
        <translation>Angolo della velocità maggiore del carico rapido</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo della velocità maggiore del carico rapido. Intervallo da 0 a 90 °.</translation>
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
        <translation>Velocità angolare nella posizione finale anteriore</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Scarrabile a gancio HLW: Velocità angolare nella posizione finale anteriore. Intervallo da 0 a 100 °/s.</translation>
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
        <translation>Velocità angolare nella posizione finale posteriore</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Scarrabile a gancio HLW: Velocità angolare nella posizione finale posteriore. Intervallo da 0 a 100 °/s.</translation>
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
        <translation>Uscite B2/C1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Uscite B2/C1. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_BLOCKTIPPER_FIREDEPARTMENT</name>
    <message>
        <source>Kipper sperren (Feuerwehr)</source>
        <translation>Blocco ribaltabile (vigili del fuoco)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Blocco ribaltabile (vigili del fuoco). Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION</name>
    <message>
        <source>Strom Endlage</source>
        <translation>Corrente di posizione finale</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Corrente di posizione finale. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Corrente di posizione finale in deposizione</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Corrente di posizione finale in deposizione. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Corrente di velocità ridotta</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Corrente di velocità ridotta. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Corrente di sollevamento lento</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Corrente di sollevamento lento. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Discesa rapida o carico rapido disattivati</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</source>
        <translation>Scarrabile a gancio HLW: Discesa rapida o carico rapido disattivati. Intervallo da 0 a 2.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_HIGH</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang high</source>
        <translation>Funzioni bloccate con ingresso alto</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</source>
        <translation>Scarrabile a gancio HLW: Funzioni bloccate con ingresso alto. Combinazione dei bit elencati.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Funzione principale</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Funzione ausiliaria 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Funzione ausiliaria 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Funzione ausiliaria 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Gru</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_LOW</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang low</source>
        <translation>Funzioni bloccate con ingresso basso</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</source>
        <translation>Scarrabile a gancio HLW: Funzioni bloccate con ingresso basso. Combinazione dei bit elencati.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Funzione principale</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Funzione ausiliaria 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Funzione ausiliaria 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Funzione ausiliaria 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Gru</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ENDLAGENDAEMPFUNG</name>
    <message>
        <source>Endlagendämpfung</source>
        <translation>Smorzamento di fine corsa</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Smorzamento di fine corsa. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
    <message>
        <source>elektronisch geregelt</source>
        <translation>a regolazione elettronica</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_FIREFIGHTER</name>
    <message>
        <source>Feuerwehrausstattung</source>
        <translation>Equipaggiamento vigili del fuoco</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Equipaggiamento vigili del fuoco. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HAKEN_SCHWENKWINKEL_ABSETZEN</name>
    <message>
        <source>Hakenschwenkwinkel Absetzen</source>
        <translation>Angolo di rotazione del gancio in deposizione</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo di rotazione del gancio in deposizione. Intervallo da 0 a 90 °.</translation>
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
        <translation>Tempo di movimento del gancio in scarico</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a gancio HLW: Tempo di movimento del gancio in scarico. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Assistenza al sollevamento</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Assistenza al sollevamento. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_INTEGRAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Integralverstärkung</source>
        <translation>Smorzamento di fine corsa: guadagno integrale</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Scarrabile a gancio HLW: Smorzamento di fine corsa: guadagno integrale. Intervallo da 0 a 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL</name>
    <message>
        <source>Kippwinkelbegrenzung</source>
        <translation>Limitazione dell&apos;angolo di ribaltamento</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</source>
        <translation>Scarrabile a gancio HLW: Limitazione dell&apos;angolo di ribaltamento. Intervallo da 0 a 60 °.</translation>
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
        <translation>Limitazione dell&apos;angolo di ribaltamento con protezione antincastro estesa</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</source>
        <translation>Scarrabile a gancio HLW: Limitazione dell&apos;angolo di ribaltamento con protezione antincastro estesa. Intervallo da 0 a 60 °.</translation>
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
        <translation>Regime in modalità gru (HLW)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</source>
        <translation>Scarrabile a gancio HLW: Regime in modalità gru (HLW). Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Spia supporto assale</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia supporto assale. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ADR</name>
    <message>
        <source>Kontrollleuchte ADR</source>
        <translation>Spia ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte ADR. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia ADR. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Spia braccio</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia braccio. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_FEUERWEHR</name>
    <message>
        <source>Kontrollleuchte Feuerwehr</source>
        <translation>Spia vigili del fuoco</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia vigili del fuoco. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_KRAN</name>
    <message>
        <source>Kontrollleuchte Kran</source>
        <translation>Spia gru</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia gru. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Spia protezione antincastro</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia protezione antincastro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Kontrollleuchte Wiegeeinrichtung</source>
        <translation>Spia dispositivo di pesatura</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia dispositivo di pesatura. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ZV</name>
    <message>
        <source>Kontrollleuchte Zusatzverriegelung</source>
        <translation>Spia blocco aggiuntivo</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Spia blocco aggiuntivo. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Rotella: modalità di funzionamento</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Rotella: modalità di funzionamento. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>con punto di flesso</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Tempo di movimento della protezione antincastro</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a gancio HLW: Tempo di movimento della protezione antincastro. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Volume d&apos;olio del rimorchio ribassato</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</source>
        <translation>Scarrabile a gancio HLW: Volume d&apos;olio del rimorchio ribassato. Intervallo da 0 a 500 l.</translation>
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
        <translation>Pressione di carico rapido</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a gancio HLW: Pressione di carico rapido. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Pressione di discesa rapida</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a gancio HLW: Pressione di discesa rapida. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Smorzamento di fine corsa: guadagno proporzionale</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Scarrabile a gancio HLW: Smorzamento di fine corsa: guadagno proporzionale. Intervallo da 0 a 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROP_VALUE_UNDERRUN_PROTECTION</name>
    <message>
        <source>Proportionalwert Unterfahrschutz</source>
        <translation>Valore proporzionale della protezione antincastro</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLW: Valore proporzionale della protezione antincastro. Intervallo da 0 a 100 %.</translation>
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
        <translation>PWM posizione finale, livello 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLW: PWM posizione finale, livello 1. Intervallo da 0 a 100 %.</translation>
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
        <translation>PWM posizione finale, livello 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLW: PWM posizione finale, livello 2. Intervallo da 0 a 100 %.</translation>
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
        <translation>Riserva 1 (vecchia)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Riserva 1 (vecchia). Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE2_old</name>
    <message>
        <source>Reserve 2 (alt)</source>
        <translation>Riserva 2 (vecchia)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Riserva 2 (vecchia). Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_1</name>
    <message>
        <source>Reserve 1</source>
        <translation>Riserva 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1. Wertebereich 0 bis 65535.</source>
        <translation>Scarrabile a gancio HLW: Riserva 1. Intervallo da 0 a 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_2</name>
    <message>
        <source>Reserve 2</source>
        <translation>Riserva 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2. Wertebereich 0 bis 65535.</source>
        <translation>Scarrabile a gancio HLW: Riserva 2. Intervallo da 0 a 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Ribaltabile orientabile</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Ribaltabile orientabile. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SKE_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide am Schiebekasten: Art</source>
        <translation>Wallglide sul cassone scorrevole: tipo</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Wallglide sul cassone scorrevole: tipo. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Carrellone ribassato</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Tieflader. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Carrellone ribassato. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIME_CATCH_ACTIVE</name>
    <message>
        <source>Fangzeit aktiv</source>
        <translation>Tempo di cattura attivo</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a gancio HLW: Tempo di cattura attivo. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Telescopio</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Teleskop. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Telescopio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Teleskop mit Neigungssensor</source>
        <translation>Telescopio con sensore di inclinazione</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Rotella: pendenza 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLW: Rotella: pendenza 1. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: pendenza 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLW: Rotella: pendenza 2. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Rotella: corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente massima</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Rotella: corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente minima</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a gancio HLW: Rotella: corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a gancio HLW: Rotella: posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Protezione antincastro</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Protezione antincastro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS_TYPE</name>
    <message>
        <source>Art des Unterfahrschutzes</source>
        <translation>Tipo di protezione antincastro</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Tipo di protezione antincastro. Scelta tra 4 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fissa</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>ribaltabile</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_VERRIEGELUNGSDORN</name>
    <message>
        <source>Verriegelungsdorn</source>
        <translation>Perno di bloccaggio</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Perno di bloccaggio. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_AHK</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide sul gancio di traino</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Wallglide sul gancio di traino. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Anhängekupplung</source>
        <translation>Gancio di traino</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Gancio di traino con attacco idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_SKE</name>
    <message>
        <source>Wallglide am Schiebekasten</source>
        <translation>Wallglide sul cassone scorrevole</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a gancio HLW: Wallglide sul cassone scorrevole. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WEIGHER_IN_MOVING_TIME</name>
    <message>
        <source>Wiegeeinrichtung: Einfahrzeit</source>
        <translation>Dispositivo di pesatura: tempo di rientro</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a gancio HLW: Dispositivo di pesatura: tempo di rientro. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Dispositivo di pesatura</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Dispositivo di pesatura. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage Aufziehen</source>
        <translation>Angolo della posizione finale in carico</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo della posizione finale in carico. Intervallo da 0 a 90 °.</translation>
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
        <translation>Angolo della posizione finale nel carico rapido</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo della posizione finale nel carico rapido. Intervallo da 0 a 90 °.</translation>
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
        <translation>Angolo della posizione finale nella discesa rapida</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo della posizione finale nella discesa rapida. Intervallo da 0 a 90 °.</translation>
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
        <translation>Angolo della posizione finale in discesa</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo della posizione finale in discesa. Intervallo da 0 a 90 °.</translation>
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
        <translation>Angolo di carico lento</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo di carico lento. Intervallo da 0 a 90 °.</translation>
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
        <translation>Angolo di discesa lenta</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Scarrabile a gancio HLW: Angolo di discesa lenta. Intervallo da 0 a 90 °.</translation>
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
        <translation>Blocco aggiuntivo</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</source>
        <translation>Scarrabile a gancio HLW: Blocco aggiuntivo. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Ganci a catena automatici</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Scarrabile a catene SKX 7/10: Ganci a catena automatici. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Controllo sequenziale</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Controllo sequenziale con copertura</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Rotella: modalità di funzionamento</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: modalità di funzionamento. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>con punto di flesso</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Controllo sequenziale 2: tempo di inerzia BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale 2: tempo di inerzia BKE/CV. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Controllo sequenziale 2: pressione di stacco in rientro stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale 2: pressione di stacco in rientro stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale 2: tempo di inerzia in rientro stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale 2: tempo di inerzia in rientro stabilizzatori. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Controllo sequenziale 2: pressione di stacco in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale 2: pressione di stacco in uscita stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale 2: tempo di inerzia in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale 2: tempo di inerzia in uscita stabilizzatori. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: pressione di stacco BKE/CV. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco massima BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: pressione di stacco massima BKE/CV. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di circolazione</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: pressione di circolazione. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco in rientro stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: pressione di stacco in rientro stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: pressione di stacco in uscita stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: aumento di pressione degli stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: aumento di pressione degli stabilizzatori. Intervallo da 0 a 100 bar/s.</translation>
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
        <translation>Controllo sequenziale: tempo di sollevamento dei ganci a catena</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 7/10: Controllo sequenziale: tempo di sollevamento dei ganci a catena. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Rotella: pendenza 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: pendenza 1. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: pendenza 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: pendenza 2. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella (2022): corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella (2022): corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente massima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella (2022): corrente massima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella (2022): corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente minima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella (2022): corrente minima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella (2022): corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella: posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella (2022): posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 7/10: Rotella (2022): posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Ganci a catena automatici</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Scarrabile a catene SKX 12/16: Ganci a catena automatici. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Controllo sequenziale</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Controllo sequenziale con copertura</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Rotella: modalità di funzionamento</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: modalità di funzionamento. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>con punto di flesso</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Tempo di movimento della protezione antincastro</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 12/16: Tempo di movimento della protezione antincastro. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Pressione dell&apos;olio: aumento fino al riferimento</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Scarrabile a catene SKX 12/16: Pressione dell&apos;olio: aumento fino al riferimento. Intervallo da 0 a 100 bar/s.</translation>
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
        <translation>Pressione dell&apos;olio: limite dopo il riferimento</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Pressione dell&apos;olio: limite dopo il riferimento. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale 2: tempo di inerzia BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale 2: tempo di inerzia BKE/CV. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Controllo sequenziale 2: pressione di stacco in rientro stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale 2: pressione di stacco in rientro stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale 2: tempo di inerzia in rientro stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale 2: tempo di inerzia in rientro stabilizzatori. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Controllo sequenziale 2: pressione di stacco in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale 2: pressione di stacco in uscita stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale 2: tempo di inerzia in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale 2: tempo di inerzia in uscita stabilizzatori. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: pressione di stacco BKE/CV. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco massima BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: pressione di stacco massima BKE/CV. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di circolazione</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: pressione di circolazione. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: non bloccare CV/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: non bloccare CV/BKE. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Controllo sequenziale: pressione di stacco in rientro stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: pressione di stacco in rientro stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: pressione di stacco in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: pressione di stacco in uscita stabilizzatori. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Controllo sequenziale: tempo di sollevamento dei ganci a catena</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Scarrabile a catene SKX 12/16: Controllo sequenziale: tempo di sollevamento dei ganci a catena. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Rotella: pendenza 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: pendenza 1. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: pendenza 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: pendenza 2. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella (2022): corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella (2022): corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente massima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella (2022): corrente massima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella (2022): corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente minima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella (2022): corrente minima</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella (2022): corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella: posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella (2022): posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Scarrabile a catene SKX 12/16: Rotella (2022): posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Non utilizzato</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</source>
        <translation>Scarrabile a catene SKX 12/16: Non utilizzato. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Gancio di traino</translation>
    </message>
    <message>
        <source>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene: Gancio di traino. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Gancio di traino con attacco idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BKE</name>
    <message>
        <source>Behälterkippeinrichtung</source>
        <translation>Dispositivo di ribaltamento contenitori</translation>
    </message>
    <message>
        <source>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</source>
        <translation>Scarrabile a catene: Dispositivo di ribaltamento contenitori. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BLOCK_MAIN_WITH_JACKS</name>
    <message>
        <source>Hauptfunktion bei Stützen sperren</source>
        <translation>Blocca la funzione principale con gli stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</source>
        <translation>Scarrabile a catene: Blocca la funzione principale con gli stabilizzatori. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_COVER</name>
    <message>
        <source>Abdeckung</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene: Copertura. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Controllo sequenziale</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Controllo sequenziale con copertura</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV</name>
    <message>
        <source>Containerverriegelung</source>
        <translation>Blocco container</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene: Blocco container. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV_old</name>
    <message>
        <source>Containerverriegelung (alt)</source>
        <translation>Blocco container (vecchio)</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</source>
        <translation>Scarrabile a catene: Blocco container (vecchio). Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_AUSSEN</name>
    <message>
        <source>Kettenhaken außen</source>
        <translation>Ganci a catena esterni</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken außen. Ein oder aus.</source>
        <translation>Scarrabile a catene: Ganci a catena esterni. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_BUTTON_MANIPULATION_CONTROL</name>
    <message>
        <source>Kettenhaken: Tasterüberwachung</source>
        <translation>Ganci a catena: sorveglianza del pulsante</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</source>
        <translation>Scarrabile a catene: Ganci a catena: sorveglianza del pulsante. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_MITTE</name>
    <message>
        <source>Kettenhaken Mitte</source>
        <translation>Ganci a catena centrali</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</source>
        <translation>Scarrabile a catene: Ganci a catena centrali. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene: Gru. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Gru di carico</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Gru di carico con radiocomando</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AHK</name>
    <message>
        <source>Kontrollleuchte Anhängekupplung</source>
        <translation>Spia gancio di traino</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</source>
        <translation>Scarrabile a catene: Spia gancio di traino. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Spia braccio</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Scarrabile a catene: Spia braccio. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_CV_BKE</name>
    <message>
        <source>Kontrollleuchte Containerverriegelung/BKE</source>
        <translation>Spia blocco container/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</source>
        <translation>Scarrabile a catene: Spia blocco container/BKE. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_SF</name>
    <message>
        <source>Kontrollleuchte Stützfüße</source>
        <translation>Spia stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</source>
        <translation>Scarrabile a catene: Spia stabilizzatori. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Spia protezione antincastro</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Scarrabile a catene: Spia protezione antincastro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SF</name>
    <message>
        <source>Stützfüße</source>
        <translation>Stabilizzatori</translation>
    </message>
    <message>
        <source>Absetzkipper: Stützfüße. Ein oder aus.</source>
        <translation>Scarrabile a catene: Stabilizzatori. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Ribaltabile orientabile</translation>
    </message>
    <message>
        <source>Absetzkipper: Schwenkkipper. Ein oder aus.</source>
        <translation>Scarrabile a catene: Ribaltabile orientabile. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_TELESKOPE</name>
    <message>
        <source>Teleskoparme</source>
        <translation>Bracci telescopici</translation>
    </message>
    <message>
        <source>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Scarrabile a catene: Bracci telescopici. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>semplice</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>doppio</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_UFS</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Protezione antincastro</translation>
    </message>
    <message>
        <source>Absetzkipper: Unterfahrschutz. Ein oder aus.</source>
        <translation>Scarrabile a catene: Protezione antincastro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_WEIGHER_PERMISSIBLE_WEIGHT</name>
    <message>
        <source>Wiegeeinrichtung: zulässiges Gewicht</source>
        <translation>Dispositivo di pesatura: peso ammesso</translation>
    </message>
    <message>
        <source>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</source>
        <translation>Scarrabile a catene: Dispositivo di pesatura: peso ammesso. Intervallo da 0 a 40000 kg.</translation>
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
        <translation>Gancio di traino</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Gancio di traino. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Gancio di traino con attacco idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Mulde automatisch absenken</source>
        <translation>Abbassa automaticamente il cassone</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Abbassa automaticamente il cassone. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_ENABLE</name>
    <message>
        <source>Unterfahrschutz automatisch absenken</source>
        <translation>Abbassa automaticamente la protezione antincastro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Abbassa automaticamente la protezione antincastro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_SPEED</name>
    <message>
        <source>Geschwindigkeit für Unterfahrschutz absenken</source>
        <translation>Velocità per abbassare la protezione antincastro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Ribaltabile trilaterale: Velocità per abbassare la protezione antincastro. Intervallo da 0 a 100 km/h.</translation>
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
        <translation>Sponda posteriore: tempo di apertura</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ribaltabile trilaterale: Sponda posteriore: tempo di apertura. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Pressione limite del ribaltabile</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</source>
        <translation>Ribaltabile trilaterale: Pressione limite del ribaltabile. Intervallo da 0 a 400 bar.</translation>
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
        <translation>Telone: tempo di movimento della sponda posteriore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ribaltabile trilaterale: Telone: tempo di movimento della sponda posteriore. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Telone: tempo di movimento al sollevamento del cassone</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ribaltabile trilaterale: Telone: tempo di movimento al sollevamento del cassone. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Telone: tempo di movimento del Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ribaltabile trilaterale: Telone: tempo di movimento del Wallglide. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Chiudi il telone nel controllo sequenziale</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Chiudi il telone nel controllo sequenziale. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CONTROL_WALLGLYDY</name>
    <message>
        <source>Wallglyde-Steuerung</source>
        <translation>Comando Wallglyde</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Comando Wallglyde. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>manuale</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_DOSIERSCHIEBER</name>
    <message>
        <source>Dosierschieber</source>
        <translation>Saracinesca dosatrice</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Dosierschieber. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Saracinesca dosatrice. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_ENGINE_SPEED_MAX_WHILE_MAIN_BODY_DOWN</name>
    <message>
        <source>Maximaldrehzahl beim Absenken der Mulde</source>
        <translation>Regime massimo all&apos;abbassamento del cassone</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ribaltabile trilaterale: Regime massimo all&apos;abbassamento del cassone. Intervallo da 0 a 3000 1/min.</translation>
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
        <translation>Gru</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Gru. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Gru di carico</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Gru di carico con radiocomando</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_KIPPBRUECKE</name>
    <message>
        <source>Kontrollleuchte Kippbrücke</source>
        <translation>Spia cassone</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Spia cassone. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_RUECKWAND</name>
    <message>
        <source>Kontrollleuchte Rückwand</source>
        <translation>Spia sponda posteriore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Spia sponda posteriore. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PERIOD</name>
    <message>
        <source>LED-Leiste: Blinkperiode</source>
        <translation>Barra LED: periodo di lampeggio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</source>
        <translation>Ribaltabile trilaterale: Barra LED: periodo di lampeggio. Intervallo da 100 a 5000 ms.</translation>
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
        <translation>Barra LED: luminosità</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</source>
        <translation>Ribaltabile trilaterale: Barra LED: luminosità. Intervallo da 0 a 100 %.</translation>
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
        <translation>Spia protezione antincastro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Spia protezione antincastro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_WALLGLIDE</name>
    <message>
        <source>Kontrollleuchte Wallglide</source>
        <translation>Spia Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Wallglide. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Spia Wallglide. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Rotella: modalità di funzionamento</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Rotella: modalità di funzionamento. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>con punto di flesso</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MULDENDECKEL</name>
    <message>
        <source>Muldendeckel</source>
        <translation>Coperchio del cassone</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Muldendeckel. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Coperchio del cassone. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_LEVEL_WARNING</name>
    <message>
        <source>Warnschwelle Ölstand</source>
        <translation>Soglia di avviso del livello dell&apos;olio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</source>
        <translation>Ribaltabile trilaterale: Soglia di avviso del livello dell&apos;olio. Intervallo da 0 a 100 %.</translation>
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
        <translation>Soglia di avviso della temperatura dell&apos;olio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</source>
        <translation>Ribaltabile trilaterale: Soglia di avviso della temperatura dell&apos;olio. Intervallo da 0 a 120 °C.</translation>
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
        <translation>Telone del rimorchio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Telone del rimorchio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Telone avvolgibile</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>telone scorrevole elettrico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_MOTORWAGEN</name>
    <message>
        <source>Plane Motorwagen</source>
        <translation>Telone della motrice</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Telone della motrice. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Telone avvolgibile</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>telone scorrevole elettrico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE</name>
    <message>
        <source>Rückwand</source>
        <translation>Sponda posteriore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Sponda posteriore. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Sponda posteriore pendolare</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>sponda posteriore idraulica</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Sponda posteriore con saracinesca dosatrice</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE_ANHAENGER</name>
    <message>
        <source>Rückwand Anhänger</source>
        <translation>Sponda posteriore del rimorchio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Sponda posteriore del rimorchio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Sponda posteriore pendolare</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>sponda posteriore idraulica</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Sponda posteriore con saracinesca dosatrice</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER</name>
    <message>
        <source>Rüttler</source>
        <translation>Vibratore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Vibratore. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER_ANHAENGER</name>
    <message>
        <source>Rüttler Anhänger</source>
        <translation>Vibratore del rimorchio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Vibratore del rimorchio. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RW_FORCE_OPEN</name>
    <message>
        <source>Rückwand zwangsweise öffnen</source>
        <translation>Apertura forzata della sponda posteriore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Apertura forzata della sponda posteriore. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Geschwindigkeit für Mulde absenken</source>
        <translation>Velocità per abbassare il cassone</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Ribaltabile trilaterale: Velocità per abbassare il cassone. Intervallo da 0 a 100 km/h.</translation>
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
        <translation>Velocità di spegnimento dei fari di lavoro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</source>
        <translation>Ribaltabile trilaterale: Velocità di spegnimento dei fari di lavoro. Intervallo da 0 a 100 km/h.</translation>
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
        <translation>Spandigraniglia</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Splittstreuer. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Spandigraniglia. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SW_OPEN_PLANE_AUTOMATIC</name>
    <message>
        <source>Plane bei Seitenwand automatisch öffnen</source>
        <translation>Apri automaticamente il telone con la sponda laterale</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Apri automaticamente il telone con la sponda laterale. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Rotella: pendenza 1</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Ribaltabile trilaterale: Rotella: pendenza 1. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: pendenza 2</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Ribaltabile trilaterale: Rotella: pendenza 2. Intervallo da 0 a 100 %.</translation>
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
        <translation>Rotella: corrente nel punto di flesso</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ribaltabile trilaterale: Rotella: corrente nel punto di flesso. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente massima</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ribaltabile trilaterale: Rotella: corrente massima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: corrente minima</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ribaltabile trilaterale: Rotella: corrente minima. Intervallo da 0 a 2000 mA.</translation>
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
        <translation>Rotella: posizione nel punto di flesso</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Ribaltabile trilaterale: Rotella: posizione nel punto di flesso. Intervallo da 0 a 100 %.</translation>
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
        <translation>Protezione antincastro: tolleranza inferiore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</source>
        <translation>Ribaltabile trilaterale: Protezione antincastro: tolleranza inferiore. Intervallo da 0 a 20 °.</translation>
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
        <translation>Protezione antincastro: tolleranza superiore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</source>
        <translation>Ribaltabile trilaterale: Protezione antincastro: tolleranza superiore. Intervallo da 0 a 20 °.</translation>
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
        <translation>Protezione antincastro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Protezione antincastro. Scelta tra 4 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fissa</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>ribaltabile</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE_ANHAENGER</name>
    <message>
        <source>Unterfahrschutz Anhänger</source>
        <translation>Protezione antincastro del rimorchio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Protezione antincastro del rimorchio. Scelta tra 4 opzioni.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fissa</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>ribaltabile</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: untere Grenze</source>
        <translation>Protezione antincastro: limite inferiore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Ribaltabile trilaterale: Protezione antincastro: limite inferiore. Intervallo da 0 a 90 °.</translation>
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
        <translation>Protezione antincastro: limite superiore</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Ribaltabile trilaterale: Protezione antincastro: limite superiore. Intervallo da 0 a 90 °.</translation>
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
        <translation>Non utilizzato</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Non utilizzato. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS</name>
    <message>
        <source>Wallglide links</source>
        <translation>Wallglide sinistro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Wallglide sinistro. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS_ANHAENGER</name>
    <message>
        <source>Wallglide links Anhänger</source>
        <translation>Wallglide sinistro del rimorchio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Wallglide sinistro del rimorchio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS</name>
    <message>
        <source>Wallglide rechts</source>
        <translation>Wallglide destro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Wallglide destro. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS_ANHAENGER</name>
    <message>
        <source>Wallglide rechts Anhänger</source>
        <translation>Wallglide destro del rimorchio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ribaltabile trilaterale: Wallglide destro del rimorchio. Scelta tra 3 opzioni.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>meccanico</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>idraulico</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLYDY_OPEN_TIME</name>
    <message>
        <source>Wallglyde: Öffnungszeit</source>
        <translation>Wallglyde: tempo di apertura</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ribaltabile trilaterale: Wallglyde: tempo di apertura. Intervallo da 0 a 60000 ms.</translation>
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
        <translation>Fari di lavoro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Fari di lavoro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT_AUTOMATIC_OFF</name>
    <message>
        <source>Arbeitsscheinwerfer automatisch aus</source>
        <translation>Spegnimento automatico dei fari di lavoro</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</source>
        <translation>Ribaltabile trilaterale: Spegnimento automatico dei fari di lavoro. Attivo o disattivo.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::NumberParameter</name>
    <message>
        <source>not configured</source>
        <translation>non configurato</translation>
    </message>
    <message>
        <source>unknown value (%1)</source>
        <translation>valore sconosciuto (%1)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::OptionParameter</name>
    <message>
        <source>yes</source>
        <translation>sì</translation>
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
        <translation>non configurato</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ParameterWriteJournal</name>
    <message>
        <source>The record of parameter changes could not be written: %1</source>
        <translation>Non è stato possibile scrivere il registro delle modifiche dei parametri: %1</translation>
    </message>
    <message>
        <source>The record of parameter changes could not be opened.</source>
        <translation>Non è stato possibile aprire il registro delle modifiche dei parametri.</translation>
    </message>
    <message>
        <source>The unfinished change is no longer recorded.</source>
        <translation>La modifica non completata non è più registrata.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleParameterService</name>
    <message>
        <source>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</source>
        <translation>Autorizzazioni insufficienti per modificare i parametri del veicolo.
Contatta il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The control unit cannot store the value of these parameters.</source>
        <translation>La centralina non può memorizzare il valore di questi parametri.</translation>
    </message>
    <message>
        <source>Unexpected response while requesting documented body parameters.</source>
        <translation>Risposta inattesa durante la richiesta dei parametri documentati dell&apos;allestimento.</translation>
    </message>
    <message>
        <source>No such VALKORN body found, please verify the equipment id used.</source>
        <translation>Nessun allestimento VALKORN di questo tipo trovato, verifica il numero di equipaggiamento usato.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Staging</source>
        <translation>Staging</translation>
    </message>
    <message>
        <source>Uploading parameter definitions is not permitted</source>
        <translation>Il caricamento delle definizioni dei parametri non è consentito</translation>
    </message>
    <message>
        <source>Upload of parameter definitions has failed</source>
        <translation>Il caricamento delle definizioni dei parametri non è riuscito</translation>
    </message>
    <message>
        <source>Could not verify this equipment id, please verify your vehicle documents.</source>
        <translation>Impossibile verificare questo numero di equipaggiamento, controlla i documenti del veicolo.</translation>
    </message>
    <message>
        <source>Please enter the equipment id of the vehicle.</source>
        <translation>Inserisci il numero di equipaggiamento del veicolo.</translation>
    </message>
    <message>
        <source>Another parameter write is still running.</source>
        <translation>È ancora in corso un&apos;altra scrittura dei parametri.</translation>
    </message>
    <message>
        <source>An internal error ocurred.</source>
        <translation>Si è verificato un errore interno.</translation>
    </message>
    <message>
        <source>The control unit&apos;s parameters have not been read yet.</source>
        <translation>I parametri della centralina non sono ancora stati letti.</translation>
    </message>
    <message>
        <source>Unsupported control unit type for parametrization.</source>
        <translation>Tipo di centralina non supportato per la parametrizzazione.</translation>
    </message>
    <message>
        <source>No modifiable parameters selected</source>
        <translation>Nessun parametro modificabile selezionato</translation>
    </message>
    <message>
        <source>Unsupported parameter layout revision.</source>
        <translation>Revisione della struttura dei parametri non supportata.</translation>
    </message>
    <message>
        <source>The control unit takes no writes now.</source>
        <translation>La centralina non accetta scritture in questo momento.</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>serve un testo</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</source>
        <translation>il testo «%1» non rientra nei %2 caratteri che la centralina conserva</translation>
    </message>
    <message>
        <source>a number is needed, not the text &quot;%1&quot;</source>
        <translation>serve un numero, non il testo «%1»</translation>
    </message>
    <message>
        <source>%1 is no whole number</source>
        <translation>%1 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 does not fit the control unit&apos;s entry</source>
        <translation>%1 non rientra nella voce della centralina</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 non è né acceso né spento</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3</source>
        <translation>%1 è al di fuori da %2 a %3</translation>
    </message>
    <message>
        <source>%1 is none of the parameter&apos;s options</source>
        <translation>%1 non è tra le opzioni del parametro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the vehicle has no such parameter</source>
        <translation>il veicolo non ha questo parametro</translation>
    </message>
    <message>
        <source>the time stamp of the parameterisation</source>
        <translation>la marca temporale della parametrizzazione</translation>
    </message>
    <message>
        <source>the commit to flash</source>
        <translation>il salvataggio nella memoria flash</translation>
    </message>
    <message>
        <source>The value of %1 does not fit the control unit.</source>
        <translation>Il valore di %1 non è adatto alla centralina.</translation>
    </message>
    <message>
        <source>The connection ended before the parameters were read.</source>
        <translation>La connessione è terminata prima della lettura dei parametri.</translation>
    </message>
    <message>
        <source>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</source>
        <translation>Non è stato possibile leggere la copia locale dei set di parametri dei veicoli (%1). Il file danneggiato è stato conservato come %2; i set vengono riletti dal servizio web quando è raggiungibile.</translation>
    </message>
    <message>
        <source>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</source>
        <translation>Non è stato possibile leggere la copia locale della cronologia dei parametri (%1). Il file danneggiato è stato conservato come %2; la cronologia viene riletta dal servizio web quando è raggiungibile.</translation>
    </message>
    <message>
        <source>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</source>
        <translation>Non è stato possibile leggere la copia locale delle definizioni dei parametri (%1). Il file danneggiato è stato conservato come %2; valgono le definizioni integrate nel programma finché non viene scaricata una copia più recente.</translation>
    </message>
    <message>
        <source>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</source>
        <translation>Non è stato possibile registrare la modifica prima dell&apos;invio: %1
Non è stato inviato nulla e nulla è stato scritto nella centralina.</translation>
    </message>
    <message>
        <source>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</source>
        <translation>VALKORN non è raggiungibile e la richiesta di approvazione non ha potuto essere conservata finché non lo sarà: %1
Nella centralina non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</source>
        <translation>La modifica resta registrata: alla prossima connessione di questa centralina potrà essere completata o scartata.</translation>
    </message>
    <message>
        <source>The unfinished change cannot be taken up again: %1</source>
        <translation>La modifica non completata non può essere ripresa: %1</translation>
    </message>
    <message>
        <source>The unfinished change could not be dropped: %1</source>
        <translation>Non è stato possibile scartare la modifica non completata: %1</translation>
    </message>
    <message>
        <source>The parameter changes could not be sent to VALKORN for approval.</source>
        <translation>Non è stato possibile inviare le modifiche dei parametri a VALKORN per l&apos;approvazione.</translation>
    </message>
    <message>
        <source>The documented body parameters could not be requested from VALKORN.</source>
        <translation>Non è stato possibile richiedere a VALKORN i parametri dell&apos;allestimento documentati.</translation>
    </message>
    <message>
        <source>Could not verify this equipment id: %1</source>
        <translation>Impossibile verificare questo numero di equipaggiamento: %1</translation>
    </message>
    <message>
        <source>the local copy of the vehicles&apos; parameter sets</source>
        <translation>la copia locale dei set di parametri dei veicoli</translation>
    </message>
    <message>
        <source>the local copy of the parameter history</source>
        <translation>la copia locale della cronologia dei parametri</translation>
    </message>
    <message>
        <source>the local copy of the parameter definitions</source>
        <translation>la copia locale delle definizioni dei parametri</translation>
    </message>
    <message>
        <source>the record of parameter changes begun on a control unit</source>
        <translation>il registro delle modifiche dei parametri iniziate su una centralina</translation>
    </message>
    <message>
        <source>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</source>
        <translation>Non è stato possibile leggere il registro delle modifiche dei parametri iniziate su una centralina (%1). Potrebbe contenere una modifica iniziata e non conclusa; per quale centralina non è più possibile saperlo, quindi non può essere riproposta. Controlli i parametri dell’ultima centralina modificata. Il file danneggiato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non registrato</translation>
    </message>
    <message>
        <source>the control unit&apos;s default</source>
        <translation>valore predefinito della centralina</translation>
    </message>
    <message>
        <source>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</source>
        <translation>Non è stato possibile leggere cosa ha la centralina della modifica. Se viene scartata, VALKORN non riceverà i valori che la centralina può averne.</translation>
    </message>
    <message>
        <source>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</source>
        <translation>Non è possibile comunicare a VALKORN quali valori della modifica ha la centralina: %1
Se viene scartata, VALKORN non li riceverà.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numero di equipaggiamento</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>The stored parametrization could not be requested from VALKORN.</source>
        <translation>Non è stato possibile richiedere a VALKORN la parametrizzazione salvata.</translation>
    </message>
    <message>
        <source>The parametrizations of the body could not be requested from VALKORN.</source>
        <translation>Non è stato possibile richiedere a VALKORN le parametrizzazioni dell&apos;allestimento.</translation>
    </message>
    <message>
        <source>The newer parameter definitions could not be downloaded from VALKORN.</source>
        <translation>Non è stato possibile scaricare da VALKORN le definizioni dei parametri più recenti.</translation>
    </message>
</context>
<context>
    <name>ParameterGroups</name>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Drehzahlen</source>
        <translation>Regimi</translation>
    </message>
    <message>
        <source>Ausstattung</source>
        <translation>Equipaggiamento</translation>
    </message>
    <message>
        <source>Sonstiges, allgemein</source>
        <translation>Varie, generale</translation>
    </message>
    <message>
        <source>Automatikfunktionen</source>
        <translation>Funzioni automatiche</translation>
    </message>
    <message>
        <source>Ausstattung Motorwagen</source>
        <translation>Equipaggiamento della motrice</translation>
    </message>
    <message>
        <source>Abrollkipper</source>
        <translation>Scarrabile a gancio</translation>
    </message>
    <message>
        <source>Verbaute Funktionen</source>
        <translation>Funzioni installate</translation>
    </message>
    <message>
        <source>Absetzkipper</source>
        <translation>Scarrabile a catene</translation>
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
        <translation>Deposizione</translation>
    </message>
    <message>
        <source>Aufziehen und Senken</source>
        <translation>Carico e discesa</translation>
    </message>
    <message>
        <source>Zusätzliche Funktionen</source>
        <translation>Funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Sonstiges, Abrollkipper</source>
        <translation>Varie, scarrabile a gancio</translation>
    </message>
    <message>
        <source>Dreiseitenkipper</source>
        <translation>Ribaltabile trilaterale</translation>
    </message>
    <message>
        <source>Seitenwand</source>
        <translation>Sponda laterale</translation>
    </message>
    <message>
        <source>Rückwand</source>
        <translation>Sponda posteriore</translation>
    </message>
    <message>
        <source>Schiebeplane</source>
        <translation>Telone scorrevole</translation>
    </message>
    <message>
        <source>Ausstattung Anhängers</source>
        <translation>Equipaggiamento del rimorchio</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Kontrollleuchten</source>
        <translation>Spie</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>it_IT</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>Italian</translation>
    </message>
</context>
</TS>
