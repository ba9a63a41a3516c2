<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message>
        <source>%1
Written to the control unit: %2.
Not written: %3.</source>
        <translation>%1
Zapisano w sterowniku: %2.
Nie zapisano: %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</source>
        <translation>Sterownik nie przyjął przeznaczonego dla niego zestawu parametrów. Zaktualizuj oprogramowanie.</translation>
    </message>
    <message>
        <source>The control unit does not hold what was written for: %1.
%2</source>
        <translation>Sterownik nie zawiera tego, co zapisano dla: %1.
%2</translation>
    </message>
</context>
<context>
    <name>OPT_VERSION_REVISION</name>
    <message>
        <source>Layout-Revision der Parameter</source>
        <translation>Rewizja układu parametrów</translation>
    </message>
    <message>
        <source>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</source>
        <translation>Ogólne: Rewizja układu parametrów. Zakres od 1 do 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AHK_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide na sprzęgu przyczepy</translation>
    </message>
    <message>
        <source>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Wallglide na sprzęgu przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AS</name>
    <message>
        <source>Automatikschaltung</source>
        <translation>Automatyczna skrzynia biegów</translation>
    </message>
    <message>
        <source>Allgemein: Automatikschaltung. Ein oder aus.</source>
        <translation>Ogólne: Automatyczna skrzynia biegów. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_BLUETOOTH_MODULE</name>
    <message>
        <source>Bluetooth-Modul</source>
        <translation>Moduł Bluetooth</translation>
    </message>
    <message>
        <source>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Moduł Bluetooth. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>brak</translation>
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
        <translation>Ogólne: Kokpit Daimler. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ECO_KUPPLUNG</name>
    <message>
        <source>Eco-Kupplung</source>
        <translation>Sprzęgło Eco</translation>
    </message>
    <message>
        <source>Allgemein: Eco-Kupplung. Ein oder aus.</source>
        <translation>Ogólne: Sprzęgło Eco. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ELEKTRISCHE_VERSTELLPUMPE</name>
    <message>
        <source>Elektrische Verstellpumpe</source>
        <translation>Elektryczna pompa o zmiennej wydajności</translation>
    </message>
    <message>
        <source>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</source>
        <translation>Ogólne: Elektryczna pompa o zmiennej wydajności. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_IDLE</name>
    <message>
        <source>Leerlaufdrehzahl</source>
        <translation>Obroty biegu jałowego</translation>
    </message>
    <message>
        <source>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ogólne: Obroty biegu jałowego. Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Obroty maksymalne</translation>
    </message>
    <message>
        <source>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ogólne: Obroty maksymalne. Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Maksymalne obroty robocze</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ogólne: Maksymalne obroty robocze. Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Maksymalne obroty robocze: wartość zadana</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Ogólne: Maksymalne obroty robocze: wartość zadana. Zakres od 0 do 2000 1/min.</translation>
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
        <translation>Maksymalne obroty robocze: zakres w dół</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Ogólne: Maksymalne obroty robocze: zakres w dół. Zakres od 0 do 500 1/min.</translation>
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
        <translation>Maksymalne obroty robocze: zakres w górę</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Ogólne: Maksymalne obroty robocze: zakres w górę. Zakres od 0 do 500 1/min.</translation>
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
        <translation>Obroty robocze</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ogólne: Obroty robocze. Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Obroty robocze: wartość zadana</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Ogólne: Obroty robocze: wartość zadana. Zakres od 0 do 2000 1/min.</translation>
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
        <translation>Obroty robocze: zakres w dół</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Ogólne: Obroty robocze: zakres w dół. Zakres od 0 do 500 1/min.</translation>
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
        <translation>Obroty robocze: zakres w górę</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Ogólne: Obroty robocze: zakres w górę. Zakres od 0 do 500 1/min.</translation>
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
        <translation>Elektryczna przystawka odbioru mocy (ePTO)</translation>
    </message>
    <message>
        <source>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</source>
        <translation>Ogólne: Elektryczna przystawka odbioru mocy (ePTO). Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_INTERNATIONAL_INTEGRATION</name>
    <message>
        <source>Internationale Integration</source>
        <translation>Integracja międzynarodowa</translation>
    </message>
    <message>
        <source>Allgemein: Internationale Integration. Ein oder aus.</source>
        <translation>Ogólne: Integracja międzynarodowa. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Żuraw. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Żuraw załadowczy</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Żuraw załadowczy ze sterowaniem radiowym</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb</source>
        <translation>Obroty pracy żurawia</translation>
    </message>
    <message>
        <source>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ogólne: Obroty pracy żurawia. Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Wysyłanie stanu pracy przez CAN 1</translation>
    </message>
    <message>
        <source>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</source>
        <translation>Ogólne: Wysyłanie stanu pracy przez CAN 1. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PIN_MAPPING</name>
    <message>
        <source>Steckerbelegung</source>
        <translation>Przypisanie styków</translation>
    </message>
    <message>
        <source>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Przypisanie styków. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Variante 1</source>
        <translation>Wariant 1</translation>
    </message>
    <message>
        <source>Variante 2</source>
        <translation>Wariant 2</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PTO_DETECTION</name>
    <message>
        <source>Erkennung Nebenabtrieb</source>
        <translation>Wykrywanie przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Wykrywanie przystawki odbioru mocy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>über CAN</source>
        <translation>przez CAN</translation>
    </message>
    <message>
        <source>über Eingang</source>
        <translation>przez wejście</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_REMOTE_NOT_PLUGGED_IN</name>
    <message>
        <source>Betrieb ohne Fernbedienung</source>
        <translation>Praca bez pilota</translation>
    </message>
    <message>
        <source>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</source>
        <translation>Ogólne: Praca bez pilota. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SELECTED_APPLICATION</name>
    <message>
        <source>Aufbauart</source>
        <translation>Rodzaj zabudowy</translation>
    </message>
    <message>
        <source>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</source>
        <translation>Ogólne: Rodzaj zabudowy. Wybór spośród 13 możliwości.</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 7/10)</source>
        <translation>Bramowiec (SKX 7/10)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16)</source>
        <translation>Bramowiec (SKX 12/16)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLQ-Reihe)</source>
        <translation>Hakowiec (seria HLQ)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLW-Reihe)</source>
        <translation>Hakowiec (seria HLW)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper (TWX)</source>
        <translation>Wywrotka trójstronna (TWX)</translation>
    </message>
    <message>
        <source>Kommunalaufbau</source>
        <translation>Zabudowa komunalna</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16, alt)</source>
        <translation>Bramowiec (SKX 12/16, stary)</translation>
    </message>
    <message>
        <source>Asphaltkipper (alt)</source>
        <translation>Wywrotka do asfaltu (stara)</translation>
    </message>
    <message>
        <source>Hinterkipper (alt)</source>
        <translation>Wywrotka tylnozsypowa (stara)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper Thermo (TWX)</source>
        <translation>Wywrotka trójstronna Thermo (TWX)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper ZNT (TWX)</source>
        <translation>Wywrotka trójstronna ZNT (TWX)</translation>
    </message>
    <message>
        <source>Hinterkipper ZNT (BAVO)</source>
        <translation>Wywrotka tylnozsypowa ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 14/18)</source>
        <translation>Bramowiec (SKX 14/18)</translation>
    </message>
    <message>
        <source>unkonfiguriert</source>
        <translation>nieskonfigurowany</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_LEVEL</name>
    <message>
        <source>Sensor Ölstand</source>
        <translation>Czujnik poziomu oleju</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Czujnik poziomu oleju. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>brak czujnika</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>cyfrowy</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogowy</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_TEMP</name>
    <message>
        <source>Sensor Öltemperatur</source>
        <translation>Czujnik temperatury oleju</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ogólne: Czujnik temperatury oleju. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>brak czujnika</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>cyfrowy</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogowy</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SEQUENCECONTROL_ENABLE</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sterowanie sekwencyjne</translation>
    </message>
    <message>
        <source>Allgemein: Ablaufsteuerung. Ein oder aus.</source>
        <translation>Ogólne: Sterowanie sekwencyjne. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SIGNAL_SOUND_WORKING_MOVEMENT</name>
    <message>
        <source>Signalton bei Arbeitsbewegung</source>
        <translation>Sygnał dźwiękowy podczas ruchu roboczego</translation>
    </message>
    <message>
        <source>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</source>
        <translation>Ogólne: Sygnał dźwiękowy podczas ruchu roboczego. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TELEMATIK</name>
    <message>
        <source>Telematik</source>
        <translation>Telematyka</translation>
    </message>
    <message>
        <source>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</source>
        <translation>Ogólne: Telematyka. Wybór spośród 2 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Telematikbox über CAN</source>
        <translation>Moduł telematyczny przez CAN</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Naczepa niskopodwoziowa</translation>
    </message>
    <message>
        <source>Allgemein: Tieflader. Ein oder aus.</source>
        <translation>Ogólne: Naczepa niskopodwoziowa. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TRUCK_TYPE</name>
    <message>
        <source>Fahrgestell</source>
        <translation>Podwozie</translation>
    </message>
    <message>
        <source>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</source>
        <translation>Ogólne: Podwozie. Wybór spośród 10 możliwości.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>brak</translation>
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
        <translation>Volvo/Renault wersja 3</translation>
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
        <translation>Zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Ogólne: Zabezpieczenie przeciwnajazdowe. Wybór spośród 4 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>sztywne</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>składane</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_VALIDATION</name>
    <message>
        <source>Validierung</source>
        <translation>Walidacja</translation>
    </message>
    <message>
        <source>Allgemein: Validierung. Kombination der aufgeführten Bits.</source>
        <translation>Ogólne: Walidacja. Kombinacja wymienionych bitów.</translation>
    </message>
    <message>
        <source>Öltemperatur prüfen</source>
        <translation>Sprawdzaj temperaturę oleju</translation>
    </message>
    <message>
        <source>Ölstand prüfen</source>
        <translation>Sprawdzaj poziom oleju</translation>
    </message>
    <message>
        <source>Öldruck prüfen</source>
        <translation>Sprawdzaj ciśnienie oleju</translation>
    </message>
    <message>
        <source>Kippbrückenwinkel prüfen</source>
        <translation>Sprawdzaj kąt skrzyni wywrotki</translation>
    </message>
    <message>
        <source>Unterfahrschutz prüfen</source>
        <translation>Sprawdzaj zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>Rückwand prüfen</source>
        <translation>Sprawdzaj tylną ścianę</translation>
    </message>
    <message>
        <source>Seitenwände prüfen</source>
        <translation>Sprawdzaj ściany boczne</translation>
    </message>
    <message>
        <source>Plane prüfen</source>
        <translation>Sprawdzaj plandekę</translation>
    </message>
    <message>
        <source>Arbeitsscheinwerfer prüfen</source>
        <translation>Sprawdzaj reflektory robocze</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Prąd położenia końcowego przy odstawianiu</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLQ: Prąd położenia końcowego przy odstawianiu. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: tryb pracy</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLQ: Pokrętło: tryb pracy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowy</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>z punktem załamania</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Pokrętło: nachylenie 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLQ: Pokrętło: nachylenie 1. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: nachylenie 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLQ: Pokrętło: nachylenie 2. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLQ: Pokrętło: prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd maksymalny</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLQ: Pokrętło: prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd minimalny</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLQ: Pokrętło: prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLQ: Pokrętło: położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Wyjścia A1/A2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wyjścia A1/A2. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A3_B1</name>
    <message>
        <source>Ausgänge A3/B1</source>
        <translation>Wyjścia A3/B1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wyjścia A3/B1. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG</name>
    <message>
        <source>Achs-/Rollenabstützung</source>
        <translation>Podpora osi/rolki</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Podpora osi/rolki. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG_FS_MOVE_OUT</name>
    <message>
        <source>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</source>
        <translation>Wysuwanie podpory osi/rolki w sterowaniu sekwencyjnym</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wysuwanie podpory osi/rolki w sterowaniu sekwencyjnym. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ADR</name>
    <message>
        <source>ADR-Ausstattung</source>
        <translation>Wyposażenie ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wyposażenie ADR. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Sprzęg przyczepy</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Sprzęg przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Sprzęg przyczepy z przyłączem hydraulicznym</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_DEACTIVATE_FAST_SETTING_DOWN</name>
    <message>
        <source>Winkel schnelles Absetzen aus</source>
        <translation>Kąt wyłączenia szybkiego odstawiania</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt wyłączenia szybkiego odstawiania. Zakres od 0 do 90 °.</translation>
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
        <translation>Kąt wyższej prędkości szybkiego załadunku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt wyższej prędkości szybkiego załadunku. Zakres od 0 do 90 °.</translation>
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
        <translation>Prędkość kątowa w przednim położeniu końcowym</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Hakowiec HLW: Prędkość kątowa w przednim położeniu końcowym. Zakres od 0 do 100 °/s.</translation>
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
        <translation>Prędkość kątowa w tylnym położeniu końcowym</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Hakowiec HLW: Prędkość kątowa w tylnym położeniu końcowym. Zakres od 0 do 100 °/s.</translation>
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
        <translation>Wyjścia B2/C1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wyjścia B2/C1. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_BLOCKTIPPER_FIREDEPARTMENT</name>
    <message>
        <source>Kipper sperren (Feuerwehr)</source>
        <translation>Blokada wywrotu (straż pożarna)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</source>
        <translation>Hakowiec HLW: Blokada wywrotu (straż pożarna). Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION</name>
    <message>
        <source>Strom Endlage</source>
        <translation>Prąd położenia końcowego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Prąd położenia końcowego. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Prąd położenia końcowego przy odstawianiu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Prąd położenia końcowego przy odstawianiu. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Prąd obniżonej prędkości</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Prąd obniżonej prędkości. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Prąd powolnego podnoszenia</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Prąd powolnego podnoszenia. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Szybkie opuszczanie lub szybki załadunek wyłączone</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</source>
        <translation>Hakowiec HLW: Szybkie opuszczanie lub szybki załadunek wyłączone. Zakres od 0 do 2.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_HIGH</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang high</source>
        <translation>Funkcje blokowane przy wysokim stanie wejścia</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</source>
        <translation>Hakowiec HLW: Funkcje blokowane przy wysokim stanie wejścia. Kombinacja wymienionych bitów.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Funkcja główna</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Funkcja pomocnicza 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Funkcja pomocnicza 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Funkcja pomocnicza 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Żuraw</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_LOW</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang low</source>
        <translation>Funkcje blokowane przy niskim stanie wejścia</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</source>
        <translation>Hakowiec HLW: Funkcje blokowane przy niskim stanie wejścia. Kombinacja wymienionych bitów.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Funkcja główna</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Funkcja pomocnicza 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Funkcja pomocnicza 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Funkcja pomocnicza 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Żuraw</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ENDLAGENDAEMPFUNG</name>
    <message>
        <source>Endlagendämpfung</source>
        <translation>Amortyzacja położenia końcowego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Amortyzacja położenia końcowego. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
    <message>
        <source>elektronisch geregelt</source>
        <translation>regulowana elektronicznie</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_FIREFIGHTER</name>
    <message>
        <source>Feuerwehrausstattung</source>
        <translation>Wyposażenie straży pożarnej</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wyposażenie straży pożarnej. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HAKEN_SCHWENKWINKEL_ABSETZEN</name>
    <message>
        <source>Hakenschwenkwinkel Absetzen</source>
        <translation>Kąt obrotu haka przy odstawianiu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt obrotu haka przy odstawianiu. Zakres od 0 do 90 °.</translation>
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
        <translation>Czas ruchu przy rozładunku haka</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hakowiec HLW: Czas ruchu przy rozładunku haka. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Wspomaganie podnoszenia</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wspomaganie podnoszenia. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_INTEGRAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Integralverstärkung</source>
        <translation>Amortyzacja położenia końcowego: wzmocnienie całkujące</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Hakowiec HLW: Amortyzacja położenia końcowego: wzmocnienie całkujące. Zakres od 0 do 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL</name>
    <message>
        <source>Kippwinkelbegrenzung</source>
        <translation>Ograniczenie kąta wywrotu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</source>
        <translation>Hakowiec HLW: Ograniczenie kąta wywrotu. Zakres od 0 do 60 °.</translation>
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
        <translation>Ograniczenie kąta wywrotu przy wysuniętym zabezpieczeniu przeciwnajazdowym</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</source>
        <translation>Hakowiec HLW: Ograniczenie kąta wywrotu przy wysuniętym zabezpieczeniu przeciwnajazdowym. Zakres od 0 do 60 °.</translation>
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
        <translation>Obroty pracy żurawia (HLW)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</source>
        <translation>Hakowiec HLW: Obroty pracy żurawia (HLW). Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Kontrolka podpory osi</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka podpory osi. Włączone lub wyłączone.</translation>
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
        <translation>Hakowiec HLW: Kontrolka ADR. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Kontrolka wysięgnika</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka wysięgnika. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_FEUERWEHR</name>
    <message>
        <source>Kontrollleuchte Feuerwehr</source>
        <translation>Kontrolka straży pożarnej</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka straży pożarnej. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_KRAN</name>
    <message>
        <source>Kontrollleuchte Kran</source>
        <translation>Kontrolka żurawia</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka żurawia. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Kontrolka zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka zabezpieczenia przeciwnajazdowego. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Kontrollleuchte Wiegeeinrichtung</source>
        <translation>Kontrolka urządzenia ważącego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka urządzenia ważącego. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ZV</name>
    <message>
        <source>Kontrollleuchte Zusatzverriegelung</source>
        <translation>Kontrolka blokady dodatkowej</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Kontrolka blokady dodatkowej. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Pokrętło: tryb pracy</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Pokrętło: tryb pracy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowy</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>z punktem załamania</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Czas ruchu zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hakowiec HLW: Czas ruchu zabezpieczenia przeciwnajazdowego. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Objętość oleju naczepy niskopodwoziowej</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</source>
        <translation>Hakowiec HLW: Objętość oleju naczepy niskopodwoziowej. Zakres od 0 do 500 l.</translation>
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
        <translation>Ciśnienie szybkiego załadunku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</source>
        <translation>Hakowiec HLW: Ciśnienie szybkiego załadunku. Zakres od 0 do 400 bar.</translation>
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
        <translation>Ciśnienie szybkiego opuszczania</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</source>
        <translation>Hakowiec HLW: Ciśnienie szybkiego opuszczania. Zakres od 0 do 400 bar.</translation>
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
        <translation>Amortyzacja położenia końcowego: wzmocnienie proporcjonalne</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Hakowiec HLW: Amortyzacja położenia końcowego: wzmocnienie proporcjonalne. Zakres od 0 do 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROP_VALUE_UNDERRUN_PROTECTION</name>
    <message>
        <source>Proportionalwert Unterfahrschutz</source>
        <translation>Wartość proporcjonalna zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLW: Wartość proporcjonalna zabezpieczenia przeciwnajazdowego. Zakres od 0 do 100 %.</translation>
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
        <translation>PWM położenia końcowego, stopień 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLW: PWM położenia końcowego, stopień 1. Zakres od 0 do 100 %.</translation>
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
        <translation>PWM położenia końcowego, stopień 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLW: PWM położenia końcowego, stopień 2. Zakres od 0 do 100 %.</translation>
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
        <translation>Rezerwa 1 (stara)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</source>
        <translation>Hakowiec HLW: Rezerwa 1 (stara). Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE2_old</name>
    <message>
        <source>Reserve 2 (alt)</source>
        <translation>Rezerwa 2 (stara)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</source>
        <translation>Hakowiec HLW: Rezerwa 2 (stara). Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_1</name>
    <message>
        <source>Reserve 1</source>
        <translation>Rezerwa 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1. Wertebereich 0 bis 65535.</source>
        <translation>Hakowiec HLW: Rezerwa 1. Zakres od 0 do 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_2</name>
    <message>
        <source>Reserve 2</source>
        <translation>Rezerwa 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2. Wertebereich 0 bis 65535.</source>
        <translation>Hakowiec HLW: Rezerwa 2. Zakres od 0 do 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Wywrotka wahliwa</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</source>
        <translation>Hakowiec HLW: Wywrotka wahliwa. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SKE_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide am Schiebekasten: Art</source>
        <translation>Wallglide na skrzyni przesuwnej: rodzaj</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Wallglide na skrzyni przesuwnej: rodzaj. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Naczepa niskopodwoziowa</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Tieflader. Ein oder aus.</source>
        <translation>Hakowiec HLW: Naczepa niskopodwoziowa. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIME_CATCH_ACTIVE</name>
    <message>
        <source>Fangzeit aktiv</source>
        <translation>Czas chwytu aktywny</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hakowiec HLW: Czas chwytu aktywny. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Hakowiec HLW: Teleskop. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Teleskop mit Neigungssensor</source>
        <translation>Teleskop z czujnikiem nachylenia</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Pokrętło: nachylenie 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLW: Pokrętło: nachylenie 1. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: nachylenie 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLW: Pokrętło: nachylenie 2. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Pokrętło: prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd maksymalny</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Pokrętło: prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd minimalny</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Hakowiec HLW: Pokrętło: prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Hakowiec HLW: Pokrętło: położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</source>
        <translation>Hakowiec HLW: Zabezpieczenie przeciwnajazdowe. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS_TYPE</name>
    <message>
        <source>Art des Unterfahrschutzes</source>
        <translation>Rodzaj zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Rodzaj zabezpieczenia przeciwnajazdowego. Wybór spośród 4 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>sztywne</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>składane</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_VERRIEGELUNGSDORN</name>
    <message>
        <source>Verriegelungsdorn</source>
        <translation>Trzpień ryglujący</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</source>
        <translation>Hakowiec HLW: Trzpień ryglujący. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_AHK</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide na sprzęgu przyczepy</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Wallglide na sprzęgu przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Anhängekupplung</source>
        <translation>Sprzęg przyczepy</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Sprzęg przyczepy z przyłączem hydraulicznym</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_SKE</name>
    <message>
        <source>Wallglide am Schiebekasten</source>
        <translation>Wallglide na skrzyni przesuwnej</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Hakowiec HLW: Wallglide na skrzyni przesuwnej. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WEIGHER_IN_MOVING_TIME</name>
    <message>
        <source>Wiegeeinrichtung: Einfahrzeit</source>
        <translation>Urządzenie ważące: czas wsuwania</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Hakowiec HLW: Urządzenie ważące: czas wsuwania. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Urządzenie ważące</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Urządzenie ważące. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage Aufziehen</source>
        <translation>Kąt położenia końcowego przy załadunku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt położenia końcowego przy załadunku. Zakres od 0 do 90 °.</translation>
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
        <translation>Kąt położenia końcowego przy szybkim załadunku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt położenia końcowego przy szybkim załadunku. Zakres od 0 do 90 °.</translation>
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
        <translation>Kąt położenia końcowego przy szybkim opuszczaniu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt położenia końcowego przy szybkim opuszczaniu. Zakres od 0 do 90 °.</translation>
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
        <translation>Kąt położenia końcowego przy opuszczaniu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt położenia końcowego przy opuszczaniu. Zakres od 0 do 90 °.</translation>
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
        <translation>Kąt powolnego załadunku</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt powolnego załadunku. Zakres od 0 do 90 °.</translation>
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
        <translation>Kąt powolnego opuszczania</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Hakowiec HLW: Kąt powolnego opuszczania. Zakres od 0 do 90 °.</translation>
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
        <translation>Blokada dodatkowa</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</source>
        <translation>Hakowiec HLW: Blokada dodatkowa. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Automatyczne haki łańcuchowe</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Bramowiec SKX 7/10: Automatyczne haki łańcuchowe. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sterowanie sekwencyjne</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sterowanie sekwencyjne z pokrywą</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Pokrętło: tryb pracy</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: tryb pracy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowy</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>z punktem załamania</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Sterowanie sekwencyjne 2: czas wybiegu BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne 2: czas wybiegu BKE/CV. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wsuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne 2: czas wybiegu przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne 2: czas wybiegu przy wsuwaniu podpór. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wysuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne 2: czas wybiegu przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne 2: czas wybiegu przy wysuwaniu podpór. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie odcięcia BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: ciśnienie odcięcia BKE/CV. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: maksymalne ciśnienie odcięcia BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: maksymalne ciśnienie odcięcia BKE/CV. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie obiegowe</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: ciśnienie obiegowe. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie odcięcia przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: ciśnienie odcięcia przy wsuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie odcięcia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: ciśnienie odcięcia przy wysuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: przyrost ciśnienia podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: przyrost ciśnienia podpór. Zakres od 0 do 100 bar/s.</translation>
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
        <translation>Sterowanie sekwencyjne: czas podnoszenia haków łańcuchowych</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 7/10: Sterowanie sekwencyjne: czas podnoszenia haków łańcuchowych. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Pokrętło: nachylenie 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: nachylenie 1. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: nachylenie 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: nachylenie 2. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło (2022): prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło (2022): prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd maksymalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło (2022): prąd maksymalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło (2022): prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd minimalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło (2022): prąd minimalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło (2022): prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło: położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło (2022): położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 7/10: Pokrętło (2022): położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Automatyczne haki łańcuchowe</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Bramowiec SKX 12/16: Automatyczne haki łańcuchowe. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sterowanie sekwencyjne</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sterowanie sekwencyjne z pokrywą</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Pokrętło: tryb pracy</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: tryb pracy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowy</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>z punktem załamania</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Czas ruchu zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 12/16: Czas ruchu zabezpieczenia przeciwnajazdowego. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Ciśnienie oleju: wzrost do wartości odniesienia</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Bramowiec SKX 12/16: Ciśnienie oleju: wzrost do wartości odniesienia. Zakres od 0 do 100 bar/s.</translation>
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
        <translation>Ciśnienie oleju: granica po wartości odniesienia</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Ciśnienie oleju: granica po wartości odniesienia. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne 2: czas wybiegu BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne 2: czas wybiegu BKE/CV. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wsuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne 2: czas wybiegu przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne 2: czas wybiegu przy wsuwaniu podpór. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne 2: ciśnienie odcięcia przy wysuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne 2: czas wybiegu przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne 2: czas wybiegu przy wysuwaniu podpór. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie odcięcia BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: ciśnienie odcięcia BKE/CV. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: maksymalne ciśnienie odcięcia BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: maksymalne ciśnienie odcięcia BKE/CV. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie obiegowe</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: ciśnienie obiegowe. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: nie ryglować CV/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: nie ryglować CV/BKE. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Sterowanie sekwencyjne: ciśnienie odcięcia przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: ciśnienie odcięcia przy wsuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: ciśnienie odcięcia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: ciśnienie odcięcia przy wysuwaniu podpór. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sterowanie sekwencyjne: czas podnoszenia haków łańcuchowych</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Bramowiec SKX 12/16: Sterowanie sekwencyjne: czas podnoszenia haków łańcuchowych. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Pokrętło: nachylenie 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: nachylenie 1. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: nachylenie 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: nachylenie 2. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło (2022): prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło (2022): prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd maksymalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło (2022): prąd maksymalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło (2022): prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd minimalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło (2022): prąd minimalny</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło (2022): prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło: położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło (2022): położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Bramowiec SKX 12/16: Pokrętło (2022): położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Nieużywane</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</source>
        <translation>Bramowiec SKX 12/16: Nieużywane. Zakres od 0 do 400 bar.</translation>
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
        <translation>Sprzęg przyczepy</translation>
    </message>
    <message>
        <source>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec: Sprzęg przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Sprzęg przyczepy z przyłączem hydraulicznym</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BKE</name>
    <message>
        <source>Behälterkippeinrichtung</source>
        <translation>Urządzenie do wywracania pojemników</translation>
    </message>
    <message>
        <source>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</source>
        <translation>Bramowiec: Urządzenie do wywracania pojemników. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BLOCK_MAIN_WITH_JACKS</name>
    <message>
        <source>Hauptfunktion bei Stützen sperren</source>
        <translation>Blokowanie funkcji głównej przy podporach</translation>
    </message>
    <message>
        <source>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</source>
        <translation>Bramowiec: Blokowanie funkcji głównej przy podporach. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_COVER</name>
    <message>
        <source>Abdeckung</source>
        <translation>Pokrywa</translation>
    </message>
    <message>
        <source>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec: Pokrywa. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sterowanie sekwencyjne</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Sterowanie sekwencyjne z pokrywą</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV</name>
    <message>
        <source>Containerverriegelung</source>
        <translation>Blokada kontenera</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec: Blokada kontenera. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV_old</name>
    <message>
        <source>Containerverriegelung (alt)</source>
        <translation>Blokada kontenera (stara)</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</source>
        <translation>Bramowiec: Blokada kontenera (stara). Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_AUSSEN</name>
    <message>
        <source>Kettenhaken außen</source>
        <translation>Haki łańcuchowe zewnętrzne</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken außen. Ein oder aus.</source>
        <translation>Bramowiec: Haki łańcuchowe zewnętrzne. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_BUTTON_MANIPULATION_CONTROL</name>
    <message>
        <source>Kettenhaken: Tasterüberwachung</source>
        <translation>Haki łańcuchowe: nadzór przycisku</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</source>
        <translation>Bramowiec: Haki łańcuchowe: nadzór przycisku. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_MITTE</name>
    <message>
        <source>Kettenhaken Mitte</source>
        <translation>Haki łańcuchowe środkowe</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</source>
        <translation>Bramowiec: Haki łańcuchowe środkowe. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec: Żuraw. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Żuraw załadowczy</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Żuraw załadowczy ze sterowaniem radiowym</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AHK</name>
    <message>
        <source>Kontrollleuchte Anhängekupplung</source>
        <translation>Kontrolka sprzęgu przyczepy</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</source>
        <translation>Bramowiec: Kontrolka sprzęgu przyczepy. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Kontrolka wysięgnika</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Bramowiec: Kontrolka wysięgnika. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_CV_BKE</name>
    <message>
        <source>Kontrollleuchte Containerverriegelung/BKE</source>
        <translation>Kontrolka blokady kontenera/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</source>
        <translation>Bramowiec: Kontrolka blokady kontenera/BKE. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_SF</name>
    <message>
        <source>Kontrollleuchte Stützfüße</source>
        <translation>Kontrolka podpór</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</source>
        <translation>Bramowiec: Kontrolka podpór. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Kontrolka zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Bramowiec: Kontrolka zabezpieczenia przeciwnajazdowego. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SF</name>
    <message>
        <source>Stützfüße</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Absetzkipper: Stützfüße. Ein oder aus.</source>
        <translation>Bramowiec: Podpory. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Wywrotka wahliwa</translation>
    </message>
    <message>
        <source>Absetzkipper: Schwenkkipper. Ein oder aus.</source>
        <translation>Bramowiec: Wywrotka wahliwa. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_TELESKOPE</name>
    <message>
        <source>Teleskoparme</source>
        <translation>Ramiona teleskopowe</translation>
    </message>
    <message>
        <source>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Bramowiec: Ramiona teleskopowe. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>pojedyncze</translation>
    </message>
    <message>
        <source>doppelt</source>
        <translation>podwójne</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_UFS</name>
    <message>
        <source>Unterfahrschutz</source>
        <translation>Zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>Absetzkipper: Unterfahrschutz. Ein oder aus.</source>
        <translation>Bramowiec: Zabezpieczenie przeciwnajazdowe. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_WEIGHER_PERMISSIBLE_WEIGHT</name>
    <message>
        <source>Wiegeeinrichtung: zulässiges Gewicht</source>
        <translation>Urządzenie ważące: dopuszczalna masa</translation>
    </message>
    <message>
        <source>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</source>
        <translation>Bramowiec: Urządzenie ważące: dopuszczalna masa. Zakres od 0 do 40000 kg.</translation>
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
        <translation>Sprzęg przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Sprzęg przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Sprzęg przyczepy z przyłączem hydraulicznym</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Mulde automatisch absenken</source>
        <translation>Automatyczne opuszczanie skrzyni</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Automatyczne opuszczanie skrzyni. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_ENABLE</name>
    <message>
        <source>Unterfahrschutz automatisch absenken</source>
        <translation>Automatyczne opuszczanie zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Automatyczne opuszczanie zabezpieczenia przeciwnajazdowego. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_SPEED</name>
    <message>
        <source>Geschwindigkeit für Unterfahrschutz absenken</source>
        <translation>Prędkość opuszczania zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Wywrotka trójstronna: Prędkość opuszczania zabezpieczenia przeciwnajazdowego. Zakres od 0 do 100 km/h.</translation>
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
        <translation>Tylna ściana: czas otwierania</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Wywrotka trójstronna: Tylna ściana: czas otwierania. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Ciśnienie graniczne wywrotki</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</source>
        <translation>Wywrotka trójstronna: Ciśnienie graniczne wywrotki. Zakres od 0 do 400 bar.</translation>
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
        <translation>Plandeka: czas ruchu tylnej ściany</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</source>
        <translation>Wywrotka trójstronna: Plandeka: czas ruchu tylnej ściany. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Plandeka: czas ruchu przy podnoszeniu skrzyni</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Wywrotka trójstronna: Plandeka: czas ruchu przy podnoszeniu skrzyni. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Plandeka: czas ruchu Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</source>
        <translation>Wywrotka trójstronna: Plandeka: czas ruchu Wallglide. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Zamykanie plandeki w sterowaniu sekwencyjnym</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Zamykanie plandeki w sterowaniu sekwencyjnym. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CONTROL_WALLGLYDY</name>
    <message>
        <source>Wallglyde-Steuerung</source>
        <translation>Sterowanie Wallglyde</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Sterowanie Wallglyde. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>ręczne</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatyczne</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_DOSIERSCHIEBER</name>
    <message>
        <source>Dosierschieber</source>
        <translation>Zasuwa dozująca</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Dosierschieber. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Zasuwa dozująca. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_ENGINE_SPEED_MAX_WHILE_MAIN_BODY_DOWN</name>
    <message>
        <source>Maximaldrehzahl beim Absenken der Mulde</source>
        <translation>Obroty maksymalne przy opuszczaniu skrzyni</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Wywrotka trójstronna: Obroty maksymalne przy opuszczaniu skrzyni. Zakres od 0 do 3000 1/min.</translation>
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
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Żuraw. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Żuraw załadowczy</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Żuraw załadowczy ze sterowaniem radiowym</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_KIPPBRUECKE</name>
    <message>
        <source>Kontrollleuchte Kippbrücke</source>
        <translation>Kontrolka skrzyni wywrotki</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Kontrolka skrzyni wywrotki. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_RUECKWAND</name>
    <message>
        <source>Kontrollleuchte Rückwand</source>
        <translation>Kontrolka tylnej ściany</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Kontrolka tylnej ściany. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PERIOD</name>
    <message>
        <source>LED-Leiste: Blinkperiode</source>
        <translation>Listwa LED: okres migania</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</source>
        <translation>Wywrotka trójstronna: Listwa LED: okres migania. Zakres od 100 do 5000 ms.</translation>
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
        <translation>Listwa LED: jasność</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</source>
        <translation>Wywrotka trójstronna: Listwa LED: jasność. Zakres od 0 do 100 %.</translation>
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
        <translation>Kontrolka zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Kontrolka zabezpieczenia przeciwnajazdowego. Włączone lub wyłączone.</translation>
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
        <translation>Wywrotka trójstronna: Kontrolka Wallglide. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Pokrętło: tryb pracy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Pokrętło: tryb pracy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>liniowy</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>z punktem załamania</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MULDENDECKEL</name>
    <message>
        <source>Muldendeckel</source>
        <translation>Pokrywa skrzyni</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Muldendeckel. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Pokrywa skrzyni. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_LEVEL_WARNING</name>
    <message>
        <source>Warnschwelle Ölstand</source>
        <translation>Próg ostrzegawczy poziomu oleju</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</source>
        <translation>Wywrotka trójstronna: Próg ostrzegawczy poziomu oleju. Zakres od 0 do 100 %.</translation>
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
        <translation>Próg ostrzegawczy temperatury oleju</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</source>
        <translation>Wywrotka trójstronna: Próg ostrzegawczy temperatury oleju. Zakres od 0 do 120 °C.</translation>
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
        <translation>Plandeka przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Plandeka przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Plandeka zwijana</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>elektryczna plandeka przesuwna</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_MOTORWAGEN</name>
    <message>
        <source>Plane Motorwagen</source>
        <translation>Plandeka pojazdu silnikowego</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Plandeka pojazdu silnikowego. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Plandeka zwijana</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>elektryczna plandeka przesuwna</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE</name>
    <message>
        <source>Rückwand</source>
        <translation>Tylna ściana</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Tylna ściana. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Wahliwa tylna ściana</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydrauliczna tylna ściana</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Tylna ściana z zasuwą dozującą</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE_ANHAENGER</name>
    <message>
        <source>Rückwand Anhänger</source>
        <translation>Tylna ściana przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Tylna ściana przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Wahliwa tylna ściana</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>hydrauliczna tylna ściana</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Tylna ściana z zasuwą dozującą</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER</name>
    <message>
        <source>Rüttler</source>
        <translation>Wibrator</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Wibrator. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER_ANHAENGER</name>
    <message>
        <source>Rüttler Anhänger</source>
        <translation>Wibrator przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Wibrator przyczepy. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RW_FORCE_OPEN</name>
    <message>
        <source>Rückwand zwangsweise öffnen</source>
        <translation>Wymuszone otwarcie tylnej ściany</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Wymuszone otwarcie tylnej ściany. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Geschwindigkeit für Mulde absenken</source>
        <translation>Prędkość opuszczania skrzyni</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Wywrotka trójstronna: Prędkość opuszczania skrzyni. Zakres od 0 do 100 km/h.</translation>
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
        <translation>Prędkość wyłączenia reflektorów roboczych</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</source>
        <translation>Wywrotka trójstronna: Prędkość wyłączenia reflektorów roboczych. Zakres od 0 do 100 km/h.</translation>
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
        <translation>Rozsiewacz grysu</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Splittstreuer. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Rozsiewacz grysu. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SW_OPEN_PLANE_AUTOMATIC</name>
    <message>
        <source>Plane bei Seitenwand automatisch öffnen</source>
        <translation>Automatyczne otwieranie plandeki przy ścianie bocznej</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Automatyczne otwieranie plandeki przy ścianie bocznej. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Pokrętło: nachylenie 1</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Wywrotka trójstronna: Pokrętło: nachylenie 1. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: nachylenie 2</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Wywrotka trójstronna: Pokrętło: nachylenie 2. Zakres od 0 do 100 %.</translation>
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
        <translation>Pokrętło: prąd w punkcie załamania</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Wywrotka trójstronna: Pokrętło: prąd w punkcie załamania. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd maksymalny</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Wywrotka trójstronna: Pokrętło: prąd maksymalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: prąd minimalny</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Wywrotka trójstronna: Pokrętło: prąd minimalny. Zakres od 0 do 2000 mA.</translation>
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
        <translation>Pokrętło: położenie w punkcie załamania</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Wywrotka trójstronna: Pokrętło: położenie w punkcie załamania. Zakres od 0 do 100 %.</translation>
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
        <translation>Zabezpieczenie przeciwnajazdowe: tolerancja dolna</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</source>
        <translation>Wywrotka trójstronna: Zabezpieczenie przeciwnajazdowe: tolerancja dolna. Zakres od 0 do 20 °.</translation>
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
        <translation>Zabezpieczenie przeciwnajazdowe: tolerancja górna</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</source>
        <translation>Wywrotka trójstronna: Zabezpieczenie przeciwnajazdowe: tolerancja górna. Zakres od 0 do 20 °.</translation>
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
        <translation>Zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Zabezpieczenie przeciwnajazdowe. Wybór spośród 4 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>sztywne</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>składane</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE_ANHAENGER</name>
    <message>
        <source>Unterfahrschutz Anhänger</source>
        <translation>Zabezpieczenie przeciwnajazdowe przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Zabezpieczenie przeciwnajazdowe przyczepy. Wybór spośród 4 możliwości.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>sztywne</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>składane</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: untere Grenze</source>
        <translation>Zabezpieczenie przeciwnajazdowe: dolna granica</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Wywrotka trójstronna: Zabezpieczenie przeciwnajazdowe: dolna granica. Zakres od 0 do 90 °.</translation>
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
        <translation>Zabezpieczenie przeciwnajazdowe: górna granica</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Wywrotka trójstronna: Zabezpieczenie przeciwnajazdowe: górna granica. Zakres od 0 do 90 °.</translation>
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
        <translation>Nieużywane</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Nieużywane. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS</name>
    <message>
        <source>Wallglide links</source>
        <translation>Wallglide lewy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Wallglide lewy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS_ANHAENGER</name>
    <message>
        <source>Wallglide links Anhänger</source>
        <translation>Wallglide lewy przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Wallglide lewy przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS</name>
    <message>
        <source>Wallglide rechts</source>
        <translation>Wallglide prawy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Wallglide prawy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS_ANHAENGER</name>
    <message>
        <source>Wallglide rechts Anhänger</source>
        <translation>Wallglide prawy przyczepy</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Wywrotka trójstronna: Wallglide prawy przyczepy. Wybór spośród 3 możliwości.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mechaniczny</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydrauliczny</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLYDY_OPEN_TIME</name>
    <message>
        <source>Wallglyde: Öffnungszeit</source>
        <translation>Wallglyde: czas otwierania</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Wywrotka trójstronna: Wallglyde: czas otwierania. Zakres od 0 do 60000 ms.</translation>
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
        <translation>Reflektory robocze</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Reflektory robocze. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT_AUTOMATIC_OFF</name>
    <message>
        <source>Arbeitsscheinwerfer automatisch aus</source>
        <translation>Automatyczne wyłączanie reflektorów roboczych</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</source>
        <translation>Wywrotka trójstronna: Automatyczne wyłączanie reflektorów roboczych. Włączone lub wyłączone.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::NumberParameter</name>
    <message>
        <source>not configured</source>
        <translation>nieskonfigurowano</translation>
    </message>
    <message>
        <source>unknown value (%1)</source>
        <translation>nieznana wartość (%1)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::OptionParameter</name>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Parameter</name>
    <message>
        <source>not configured</source>
        <translation>nieskonfigurowano</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ParameterWriteJournal</name>
    <message>
        <source>The record of parameter changes could not be written: %1</source>
        <translation>Nie udało się zapisać rejestru zmian parametrów: %1</translation>
    </message>
    <message>
        <source>The record of parameter changes could not be opened.</source>
        <translation>Nie udało się otworzyć rejestru zmian parametrów.</translation>
    </message>
    <message>
        <source>The unfinished change is no longer recorded.</source>
        <translation>Niedokończona zmiana nie jest już zapisana.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleParameterService</name>
    <message>
        <source>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</source>
        <translation>Brak uprawnień do zmiany parametrów pojazdu.
Skontaktuj się ze swoim partnerem serwisowym VALKORN.</translation>
    </message>
    <message>
        <source>The control unit cannot store the value of these parameters.</source>
        <translation>Sterownik nie może zapisać wartości tych parametrów.</translation>
    </message>
    <message>
        <source>Unexpected response while requesting documented body parameters.</source>
        <translation>Nieoczekiwana odpowiedź podczas pobierania udokumentowanych parametrów zabudowy.</translation>
    </message>
    <message>
        <source>No such VALKORN body found, please verify the equipment id used.</source>
        <translation>Nie znaleziono takiej zabudowy VALKORN, sprawdź użyty numer wyposażenia.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Staging</source>
        <translation>Środowisko testowe</translation>
    </message>
    <message>
        <source>Uploading parameter definitions is not permitted</source>
        <translation>Przesyłanie definicji parametrów jest niedozwolone</translation>
    </message>
    <message>
        <source>Upload of parameter definitions has failed</source>
        <translation>Przesyłanie definicji parametrów nie powiodło się</translation>
    </message>
    <message>
        <source>Could not verify this equipment id, please verify your vehicle documents.</source>
        <translation>Nie można zweryfikować tego numeru wyposażenia, sprawdź dokumenty pojazdu.</translation>
    </message>
    <message>
        <source>Please enter the equipment id of the vehicle.</source>
        <translation>Wprowadź numer wyposażenia pojazdu.</translation>
    </message>
    <message>
        <source>Another parameter write is still running.</source>
        <translation>Trwa jeszcze inny zapis parametrów.</translation>
    </message>
    <message>
        <source>An internal error ocurred.</source>
        <translation>Wystąpił błąd wewnętrzny.</translation>
    </message>
    <message>
        <source>The control unit&apos;s parameters have not been read yet.</source>
        <translation>Parametry sterownika nie zostały jeszcze odczytane.</translation>
    </message>
    <message>
        <source>Unsupported control unit type for parametrization.</source>
        <translation>Nieobsługiwany typ sterownika do parametryzacji.</translation>
    </message>
    <message>
        <source>No modifiable parameters selected</source>
        <translation>Nie wybrano parametrów, które można zmienić</translation>
    </message>
    <message>
        <source>Unsupported parameter layout revision.</source>
        <translation>Nieobsługiwana rewizja układu parametrów.</translation>
    </message>
    <message>
        <source>The control unit takes no writes now.</source>
        <translation>Sterownik nie przyjmuje teraz zapisów.</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>wymagany jest tekst</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</source>
        <translation>tekst „%1” nie mieści się w %2 znakach, które przechowuje sterownik</translation>
    </message>
    <message>
        <source>a number is needed, not the text &quot;%1&quot;</source>
        <translation>wymagana jest liczba, nie tekst „%1”</translation>
    </message>
    <message>
        <source>%1 is no whole number</source>
        <translation>%1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 does not fit the control unit&apos;s entry</source>
        <translation>%1 nie mieści się w pozycji sterownika</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 nie jest ani włączone, ani wyłączone</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3</source>
        <translation>%1 leży poza zakresem od %2 do %3</translation>
    </message>
    <message>
        <source>%1 is none of the parameter&apos;s options</source>
        <translation>%1 nie jest żadną z opcji parametru</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the vehicle has no such parameter</source>
        <translation>pojazd nie ma takiego parametru</translation>
    </message>
    <message>
        <source>the time stamp of the parameterisation</source>
        <translation>znacznik czasu parametryzacji</translation>
    </message>
    <message>
        <source>the commit to flash</source>
        <translation>zapis do pamięci flash</translation>
    </message>
    <message>
        <source>The value of %1 does not fit the control unit.</source>
        <translation>Wartość %1 nie pasuje do sterownika.</translation>
    </message>
    <message>
        <source>The connection ended before the parameters were read.</source>
        <translation>Połączenie zakończyło się przed odczytem parametrów.</translation>
    </message>
    <message>
        <source>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</source>
        <translation>Nie można było odczytać lokalnej kopii zestawów parametrów pojazdów (%1). Uszkodzony plik zachowano jako %2; zestawy zostaną ponownie odczytane z usługi sieciowej, gdy będzie osiągalna.</translation>
    </message>
    <message>
        <source>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</source>
        <translation>Nie można było odczytać lokalnej kopii historii parametrów (%1). Uszkodzony plik zachowano jako %2; historia zostanie ponownie odczytana z usługi sieciowej, gdy będzie osiągalna.</translation>
    </message>
    <message>
        <source>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</source>
        <translation>Nie można było odczytać lokalnej kopii definicji parametrów (%1). Uszkodzony plik zachowano jako %2; obowiązują definicje wbudowane w program, dopóki nie zostanie pobrana nowsza kopia.</translation>
    </message>
    <message>
        <source>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</source>
        <translation>Nie udało się zapisać zmiany przed jej wysłaniem: %1
Niczego nie wysłano ani nie zapisano w sterowniku.</translation>
    </message>
    <message>
        <source>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</source>
        <translation>VALKORN jest nieosiągalny, a wniosku o zatwierdzenie nie udało się zachować do czasu, aż będzie osiągalny: %1
Niczego nie zapisano w sterowniku.</translation>
    </message>
    <message>
        <source>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</source>
        <translation>Zmiana pozostaje zapisana: przy następnym połączeniu z tym sterownikiem można ją dokończyć lub odrzucić.</translation>
    </message>
    <message>
        <source>The unfinished change cannot be taken up again: %1</source>
        <translation>Nie można wznowić niedokończonej zmiany: %1</translation>
    </message>
    <message>
        <source>The unfinished change could not be dropped: %1</source>
        <translation>Nie udało się odrzucić niedokończonej zmiany: %1</translation>
    </message>
    <message>
        <source>The parameter changes could not be sent to VALKORN for approval.</source>
        <translation>Nie udało się wysłać zmian parametrów do VALKORN do zatwierdzenia.</translation>
    </message>
    <message>
        <source>The documented body parameters could not be requested from VALKORN.</source>
        <translation>Nie udało się pobrać z VALKORN udokumentowanych parametrów zabudowy.</translation>
    </message>
    <message>
        <source>Could not verify this equipment id: %1</source>
        <translation>Nie udało się zweryfikować tego numeru wyposażenia: %1</translation>
    </message>
    <message>
        <source>the local copy of the vehicles&apos; parameter sets</source>
        <translation>lokalną kopię zestawów parametrów pojazdów</translation>
    </message>
    <message>
        <source>the local copy of the parameter history</source>
        <translation>lokalną kopię historii parametrów</translation>
    </message>
    <message>
        <source>the local copy of the parameter definitions</source>
        <translation>lokalną kopię definicji parametrów</translation>
    </message>
    <message>
        <source>the record of parameter changes begun on a control unit</source>
        <translation>zapis zmian parametrów rozpoczętych w sterowniku</translation>
    </message>
    <message>
        <source>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</source>
        <translation>Nie można odczytać zapisu zmian parametrów rozpoczętych w sterowniku (%1). Mogła być w nim zapisana rozpoczęta i niedokończona zmiana; dla którego sterownika, nie da się już ustalić, więc nie można jej ponownie zaproponować. Sprawdź parametry ostatnio zmienianego sterownika. Uszkodzony plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nie zapisano</translation>
    </message>
    <message>
        <source>the control unit&apos;s default</source>
        <translation>wartość domyślna sterownika</translation>
    </message>
    <message>
        <source>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</source>
        <translation>Nie udało się odczytać, co sterownik ma z tej zmiany. Po jej odrzuceniu VALKORN nie otrzyma wartości, które sterownik może z niej mieć.</translation>
    </message>
    <message>
        <source>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</source>
        <translation>Nie można przekazać VALKORN, które wartości zmiany ma sterownik: %1
Po jej odrzuceniu VALKORN ich nie otrzyma.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numer wyposażenia</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Numer rejestracyjny</translation>
    </message>
    <message>
        <source>The stored parametrization could not be requested from VALKORN.</source>
        <translation>Nie udało się pobrać z VALKORN zapisanej parametryzacji.</translation>
    </message>
    <message>
        <source>The parametrizations of the body could not be requested from VALKORN.</source>
        <translation>Nie udało się pobrać z VALKORN parametryzacji zabudowy.</translation>
    </message>
    <message>
        <source>The newer parameter definitions could not be downloaded from VALKORN.</source>
        <translation>Nie udało się pobrać z VALKORN nowszych definicji parametrów.</translation>
    </message>
</context>
<context>
    <name>ParameterGroups</name>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Drehzahlen</source>
        <translation>Prędkości obrotowe</translation>
    </message>
    <message>
        <source>Ausstattung</source>
        <translation>Wyposażenie</translation>
    </message>
    <message>
        <source>Sonstiges, allgemein</source>
        <translation>Inne, ogólne</translation>
    </message>
    <message>
        <source>Automatikfunktionen</source>
        <translation>Funkcje automatyczne</translation>
    </message>
    <message>
        <source>Ausstattung Motorwagen</source>
        <translation>Wyposażenie pojazdu silnikowego</translation>
    </message>
    <message>
        <source>Abrollkipper</source>
        <translation>Hakowiec</translation>
    </message>
    <message>
        <source>Verbaute Funktionen</source>
        <translation>Zamontowane funkcje</translation>
    </message>
    <message>
        <source>Absetzkipper</source>
        <translation>Bramowiec</translation>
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
        <translation>Odstawianie</translation>
    </message>
    <message>
        <source>Aufziehen und Senken</source>
        <translation>Załadunek i opuszczanie</translation>
    </message>
    <message>
        <source>Zusätzliche Funktionen</source>
        <translation>Funkcje dodatkowe</translation>
    </message>
    <message>
        <source>Sonstiges, Abrollkipper</source>
        <translation>Inne, hakowiec</translation>
    </message>
    <message>
        <source>Dreiseitenkipper</source>
        <translation>Wywrotka trójstronna</translation>
    </message>
    <message>
        <source>Seitenwand</source>
        <translation>Ściana boczna</translation>
    </message>
    <message>
        <source>Rückwand</source>
        <translation>Tylna ściana</translation>
    </message>
    <message>
        <source>Schiebeplane</source>
        <translation>Plandeka przesuwna</translation>
    </message>
    <message>
        <source>Ausstattung Anhängers</source>
        <translation>Wyposażenie przyczepy</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Kontrollleuchten</source>
        <translation>Kontrolki</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>pl_PL</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>Polish</translation>
    </message>
</context>
</TS>
