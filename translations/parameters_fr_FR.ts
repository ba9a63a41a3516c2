<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message>
        <source>%1
Written to the control unit: %2.
Not written: %3.</source>
        <translation>%1
Écrit dans le boîtier de commande : %2.
Non écrit : %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>The control unit didn&apos;t accept its designated parameter set. Please update the firmware.</source>
        <translation>L&apos;unité de commande n&apos;a pas accepté le jeu de paramètres qui lui est destiné. Veuillez mettre à jour le micrologiciel.</translation>
    </message>
    <message>
        <source>The control unit does not hold what was written for: %1.
%2</source>
        <translation>Le boîtier de commande ne contient pas ce qui a été écrit pour : %1.
%2</translation>
    </message>
</context>
<context>
    <name>OPT_VERSION_REVISION</name>
    <message>
        <source>Layout-Revision der Parameter</source>
        <translation>Révision de la structure des paramètres</translation>
    </message>
    <message>
        <source>Allgemein: Layout-Revision der Parameter. Wertebereich 1 bis 65535.</source>
        <translation>Général: Révision de la structure des paramètres. Plage de 1 à 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AHK_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide sur l&apos;attelage de remorque</translation>
    </message>
    <message>
        <source>Allgemein: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Wallglide sur l&apos;attelage de remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_AS</name>
    <message>
        <source>Automatikschaltung</source>
        <translation>Boîte de vitesses automatique</translation>
    </message>
    <message>
        <source>Allgemein: Automatikschaltung. Ein oder aus.</source>
        <translation>Général: Boîte de vitesses automatique. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_BLUETOOTH_MODULE</name>
    <message>
        <source>Bluetooth-Modul</source>
        <translation>Module Bluetooth</translation>
    </message>
    <message>
        <source>Allgemein: Bluetooth-Modul. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Module Bluetooth. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>aucun</translation>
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
        <translation>Général: Cockpit Daimler. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ECO_KUPPLUNG</name>
    <message>
        <source>Eco-Kupplung</source>
        <translation>Embrayage Eco</translation>
    </message>
    <message>
        <source>Allgemein: Eco-Kupplung. Ein oder aus.</source>
        <translation>Général: Embrayage Eco. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ELEKTRISCHE_VERSTELLPUMPE</name>
    <message>
        <source>Elektrische Verstellpumpe</source>
        <translation>Pompe électrique à cylindrée variable</translation>
    </message>
    <message>
        <source>Allgemein: Elektrische Verstellpumpe. Ein oder aus.</source>
        <translation>Général: Pompe électrique à cylindrée variable. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_ENGINE_SPEED_IDLE</name>
    <message>
        <source>Leerlaufdrehzahl</source>
        <translation>Régime de ralenti</translation>
    </message>
    <message>
        <source>Allgemein: Leerlaufdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Général: Régime de ralenti. Plage de 0 à 3000 1/min.</translation>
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
        <translation>Régime maximal</translation>
    </message>
    <message>
        <source>Allgemein: Maximaldrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Général: Régime maximal. Plage de 0 à 3000 1/min.</translation>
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
        <translation>Régime de travail maximal</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Général: Régime de travail maximal. Plage de 0 à 3000 1/min.</translation>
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
        <translation>Régime de travail maximal : consigne</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Général: Régime de travail maximal : consigne. Plage de 0 à 2000 1/min.</translation>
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
        <translation>Régime de travail maximal : plage vers le bas</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Général: Régime de travail maximal : plage vers le bas. Plage de 0 à 500 1/min.</translation>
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
        <translation>Régime de travail maximal : plage vers le haut</translation>
    </message>
    <message>
        <source>Allgemein: Maximale Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Général: Régime de travail maximal : plage vers le haut. Plage de 0 à 500 1/min.</translation>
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
        <translation>Régime de travail</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Général: Régime de travail. Plage de 0 à 3000 1/min.</translation>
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
        <translation>Régime de travail : consigne</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Vorgabe. Wertebereich 0 bis 2000 1/min.</source>
        <translation>Général: Régime de travail : consigne. Plage de 0 à 2000 1/min.</translation>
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
        <translation>Régime de travail : plage vers le bas</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach unten. Wertebereich 0 bis 500 1/min.</source>
        <translation>Général: Régime de travail : plage vers le bas. Plage de 0 à 500 1/min.</translation>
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
        <translation>Régime de travail : plage vers le haut</translation>
    </message>
    <message>
        <source>Allgemein: Arbeitsdrehzahl: Bereich nach oben. Wertebereich 0 bis 500 1/min.</source>
        <translation>Général: Régime de travail : plage vers le haut. Plage de 0 à 500 1/min.</translation>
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
        <translation>Prise de force électrique (ePTO)</translation>
    </message>
    <message>
        <source>Allgemein: Elektrischer Nebenabtrieb (ePTO). Ein oder aus.</source>
        <translation>Général: Prise de force électrique (ePTO). Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_INTERNATIONAL_INTEGRATION</name>
    <message>
        <source>Internationale Integration</source>
        <translation>Intégration internationale</translation>
    </message>
    <message>
        <source>Allgemein: Internationale Integration. Ein oder aus.</source>
        <translation>Général: Intégration internationale. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Allgemein: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Grue. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Grue de chargement</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Grue de chargement radiocommandée</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_KRAN_ENGINE_SPEED</name>
    <message>
        <source>Drehzahl Kranbetrieb</source>
        <translation>Régime en mode grue</translation>
    </message>
    <message>
        <source>Allgemein: Drehzahl Kranbetrieb. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Général: Régime en mode grue. Plage de 0 à 3000 1/min.</translation>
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
        <translation>Envoyer l&apos;état de fonctionnement via CAN 1</translation>
    </message>
    <message>
        <source>Allgemein: Betriebszustand über CAN 1 senden. Ein oder aus.</source>
        <translation>Général: Envoyer l&apos;état de fonctionnement via CAN 1. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_PIN_MAPPING</name>
    <message>
        <source>Steckerbelegung</source>
        <translation>Brochage du connecteur</translation>
    </message>
    <message>
        <source>Allgemein: Steckerbelegung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Brochage du connecteur. Choix parmi 3 options.</translation>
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
        <translation>Détection de la prise de force</translation>
    </message>
    <message>
        <source>Allgemein: Erkennung Nebenabtrieb. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Détection de la prise de force. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>über CAN</source>
        <translation>via CAN</translation>
    </message>
    <message>
        <source>über Eingang</source>
        <translation>via entrée</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_REMOTE_NOT_PLUGGED_IN</name>
    <message>
        <source>Betrieb ohne Fernbedienung</source>
        <translation>Fonctionnement sans télécommande</translation>
    </message>
    <message>
        <source>Allgemein: Betrieb ohne Fernbedienung. Ein oder aus.</source>
        <translation>Général: Fonctionnement sans télécommande. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SELECTED_APPLICATION</name>
    <message>
        <source>Aufbauart</source>
        <translation>Type de carrosserie</translation>
    </message>
    <message>
        <source>Allgemein: Aufbauart. Auswahl aus 13 Möglichkeiten.</source>
        <translation>Général: Type de carrosserie. Choix parmi 13 options.</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 7/10)</source>
        <translation>Multibenne (SKX 7/10)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16)</source>
        <translation>Multibenne (SKX 12/16)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLQ-Reihe)</source>
        <translation>Ampliroll (série HLQ)</translation>
    </message>
    <message>
        <source>Abrollkipper (HLW-Reihe)</source>
        <translation>Ampliroll (série HLW)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper (TWX)</source>
        <translation>Benne tri-directionnelle (TWX)</translation>
    </message>
    <message>
        <source>Kommunalaufbau</source>
        <translation>Carrosserie municipale</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 12/16, alt)</source>
        <translation>Multibenne (SKX 12/16, ancienne)</translation>
    </message>
    <message>
        <source>Asphaltkipper (alt)</source>
        <translation>Benne à enrobés (ancienne)</translation>
    </message>
    <message>
        <source>Hinterkipper (alt)</source>
        <translation>Benne arrière (ancienne)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper Thermo (TWX)</source>
        <translation>Benne tri-directionnelle Thermo (TWX)</translation>
    </message>
    <message>
        <source>Dreiseitenkipper ZNT (TWX)</source>
        <translation>Benne tri-directionnelle ZNT (TWX)</translation>
    </message>
    <message>
        <source>Hinterkipper ZNT (BAVO)</source>
        <translation>Benne arrière ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Absetzkipper (SKX 14/18)</source>
        <translation>Multibenne (SKX 14/18)</translation>
    </message>
    <message>
        <source>unkonfiguriert</source>
        <translation>non configuré</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_LEVEL</name>
    <message>
        <source>Sensor Ölstand</source>
        <translation>Capteur de niveau d&apos;huile</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Ölstand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Capteur de niveau d&apos;huile. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>aucun capteur</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>numérique</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogique</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SENSOR_OIL_TEMP</name>
    <message>
        <source>Sensor Öltemperatur</source>
        <translation>Capteur de température d&apos;huile</translation>
    </message>
    <message>
        <source>Allgemein: Sensor Öltemperatur. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Général: Capteur de température d&apos;huile. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>kein Sensor</source>
        <translation>aucun capteur</translation>
    </message>
    <message>
        <source>digital</source>
        <translation>numérique</translation>
    </message>
    <message>
        <source>analog</source>
        <translation>analogique</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SEQUENCECONTROL_ENABLE</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>Allgemein: Ablaufsteuerung. Ein oder aus.</source>
        <translation>Général: Commande séquentielle. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_SIGNAL_SOUND_WORKING_MOVEMENT</name>
    <message>
        <source>Signalton bei Arbeitsbewegung</source>
        <translation>Signal sonore pendant le mouvement de travail</translation>
    </message>
    <message>
        <source>Allgemein: Signalton bei Arbeitsbewegung. Ein oder aus.</source>
        <translation>Général: Signal sonore pendant le mouvement de travail. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TELEMATIK</name>
    <message>
        <source>Telematik</source>
        <translation>Télématique</translation>
    </message>
    <message>
        <source>Allgemein: Telematik. Auswahl aus 2 Möglichkeiten.</source>
        <translation>Général: Télématique. Choix parmi 2 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Telematikbox über CAN</source>
        <translation>Boîtier télématique via CAN</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Porte-engins</translation>
    </message>
    <message>
        <source>Allgemein: Tieflader. Ein oder aus.</source>
        <translation>Général: Porte-engins. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_COMMON_TRUCK_TYPE</name>
    <message>
        <source>Fahrgestell</source>
        <translation>Châssis</translation>
    </message>
    <message>
        <source>Allgemein: Fahrgestell. Auswahl aus 10 Möglichkeiten.</source>
        <translation>Général: Châssis. Choix parmi 10 options.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>aucun</translation>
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
        <translation>Protection anti-encastrement</translation>
    </message>
    <message>
        <source>Allgemein: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Général: Protection anti-encastrement. Choix parmi 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>rabattable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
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
        <translation>Général: Validation. Combinaison des bits indiqués.</translation>
    </message>
    <message>
        <source>Öltemperatur prüfen</source>
        <translation>Vérifier la température d&apos;huile</translation>
    </message>
    <message>
        <source>Ölstand prüfen</source>
        <translation>Vérifier le niveau d&apos;huile</translation>
    </message>
    <message>
        <source>Öldruck prüfen</source>
        <translation>Vérifier la pression d&apos;huile</translation>
    </message>
    <message>
        <source>Kippbrückenwinkel prüfen</source>
        <translation>Vérifier l&apos;angle de la benne</translation>
    </message>
    <message>
        <source>Unterfahrschutz prüfen</source>
        <translation>Vérifier la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Rückwand prüfen</source>
        <translation>Vérifier la paroi arrière</translation>
    </message>
    <message>
        <source>Seitenwände prüfen</source>
        <translation>Vérifier les ridelles</translation>
    </message>
    <message>
        <source>Plane prüfen</source>
        <translation>Vérifier la bâche</translation>
    </message>
    <message>
        <source>Arbeitsscheinwerfer prüfen</source>
        <translation>Vérifier les projecteurs de travail</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_CURRENT_FINAL_POSITION_SETTING_DOWN</name>
    <message>
        <source>Strom Endlage Absetzen</source>
        <translation>Courant de position finale à la dépose</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLQ: Courant de position finale à la dépose. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : mode de fonctionnement</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLQ: Molette : mode de fonctionnement. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>avec point d&apos;inflexion</translation>
    </message>
</context>
<context>
    <name>OTP_HLQ_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Molette : pente 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLQ: Molette : pente 1. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : pente 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLQ: Molette : pente 2. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLQ: Molette : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant maximal</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLQ: Molette : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant minimal</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLQ: Molette : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Abrollkipper HLQ: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLQ: Molette : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Sorties A1/A2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A1/A2. Ein oder aus.</source>
        <translation>Ampliroll HLW: Sorties A1/A2. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_A3_B1</name>
    <message>
        <source>Ausgänge A3/B1</source>
        <translation>Sorties A3/B1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge A3/B1. Ein oder aus.</source>
        <translation>Ampliroll HLW: Sorties A3/B1. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG</name>
    <message>
        <source>Achs-/Rollenabstützung</source>
        <translation>Appui d&apos;essieu/à rouleaux</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Appui d&apos;essieu/à rouleaux. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ACHS_ROLLEN_ABSTUETZUNG_FS_MOVE_OUT</name>
    <message>
        <source>Achs-/Rollenabstützung in Ablaufsteuerung ausfahren</source>
        <translation>Sortir l&apos;appui d&apos;essieu/à rouleaux dans la commande séquentielle</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Achs-/Rollenabstützung in Ablaufsteuerung ausfahren. Ein oder aus.</source>
        <translation>Ampliroll HLW: Sortir l&apos;appui d&apos;essieu/à rouleaux dans la commande séquentielle. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ADR</name>
    <message>
        <source>ADR-Ausstattung</source>
        <translation>Équipement ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: ADR-Ausstattung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Équipement ADR. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_AHK</name>
    <message>
        <source>Anhängekupplung</source>
        <translation>Attelage de remorque</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Attelage de remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Attelage de remorque avec raccord hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ANGLE_DEACTIVATE_FAST_SETTING_DOWN</name>
    <message>
        <source>Winkel schnelles Absetzen aus</source>
        <translation>Angle de désactivation de la dépose rapide</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel schnelles Absetzen aus. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de désactivation de la dépose rapide. Plage de 0 à 90 °.</translation>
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
        <translation>Angle de vitesse supérieure du chargement rapide</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel höhere Geschwindigkeit Schnellaufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de vitesse supérieure du chargement rapide. Plage de 0 à 90 °.</translation>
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
        <translation>Vitesse angulaire en position finale avant</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit vordere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Ampliroll HLW: Vitesse angulaire en position finale avant. Plage de 0 à 100 °/s.</translation>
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
        <translation>Vitesse angulaire en position finale arrière</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkelgeschwindigkeit hintere Endlage. Wertebereich 0 bis 100 °/s.</source>
        <translation>Ampliroll HLW: Vitesse angulaire en position finale arrière. Plage de 0 à 100 °/s.</translation>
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
        <translation>Sorties B2/C1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ausgänge B2/C1. Ein oder aus.</source>
        <translation>Ampliroll HLW: Sorties B2/C1. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_BLOCKTIPPER_FIREDEPARTMENT</name>
    <message>
        <source>Kipper sperren (Feuerwehr)</source>
        <translation>Blocage de la benne (pompiers)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kipper sperren (Feuerwehr). Ein oder aus.</source>
        <translation>Ampliroll HLW: Blocage de la benne (pompiers). Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_CURRENT_FINAL_POSITION</name>
    <message>
        <source>Strom Endlage</source>
        <translation>Courant de position finale</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Courant de position finale. Plage de 0 à 2000 mA.</translation>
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
        <translation>Courant de position finale à la dépose</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom Endlage Absetzen. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Courant de position finale à la dépose. Plage de 0 à 2000 mA.</translation>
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
        <translation>Courant de vitesse réduite</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom verringerte Geschwindigkeit. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Courant de vitesse réduite. Plage de 0 à 2000 mA.</translation>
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
        <translation>Courant de levage lent</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Strom langsames Heben. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Courant de levage lent. Plage de 0 à 2000 mA.</translation>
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
        <translation>Descente rapide ou chargement rapide désactivé</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schnellsenken oder Schnellaufziehen aus. Wertebereich 0 bis 2.</source>
        <translation>Ampliroll HLW: Descente rapide ou chargement rapide désactivé. Plage de 0 à 2.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_HIGH</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang high</source>
        <translation>Fonctions bloquées avec entrée à l&apos;état haut</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang high. Kombination der aufgeführten Bits.</source>
        <translation>Ampliroll HLW: Fonctions bloquées avec entrée à l&apos;état haut. Combinaison des bits indiqués.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Fonction principale</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Fonction auxiliaire 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Fonction auxiliaire 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Fonction auxiliaire 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Grue</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_DENY_FUNCTIONS_WITH_GENERIC_INPUT_LOW</name>
    <message>
        <source>Gesperrte Funktionen bei Eingang low</source>
        <translation>Fonctions bloquées avec entrée à l&apos;état bas</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Gesperrte Funktionen bei Eingang low. Kombination der aufgeführten Bits.</source>
        <translation>Ampliroll HLW: Fonctions bloquées avec entrée à l&apos;état bas. Combinaison des bits indiqués.</translation>
    </message>
    <message>
        <source>Hauptfunktion</source>
        <translation>Fonction principale</translation>
    </message>
    <message>
        <source>Nebenfunktion 1</source>
        <translation>Fonction auxiliaire 1</translation>
    </message>
    <message>
        <source>Nebenfunktion 2</source>
        <translation>Fonction auxiliaire 2</translation>
    </message>
    <message>
        <source>Nebenfunktion 3</source>
        <translation>Fonction auxiliaire 3</translation>
    </message>
    <message>
        <source>Kran</source>
        <translation>Grue</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_ENDLAGENDAEMPFUNG</name>
    <message>
        <source>Endlagendämpfung</source>
        <translation>Amortissement de fin de course</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Amortissement de fin de course. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
    <message>
        <source>elektronisch geregelt</source>
        <translation>régulé électroniquement</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_FIREFIGHTER</name>
    <message>
        <source>Feuerwehrausstattung</source>
        <translation>Équipement pompiers</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Feuerwehrausstattung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Équipement pompiers. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_HAKEN_SCHWENKWINKEL_ABSETZEN</name>
    <message>
        <source>Hakenschwenkwinkel Absetzen</source>
        <translation>Angle de pivotement du crochet à la dépose</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hakenschwenkwinkel Absetzen. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de pivotement du crochet à la dépose. Plage de 0 à 90 °.</translation>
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
        <translation>Temps de mouvement du crochet au déchargement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Haken entladen. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ampliroll HLW: Temps de mouvement du crochet au déchargement. Plage de 0 à 60000 ms.</translation>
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
        <translation>Assistance au levage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Hubunterstützung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Assistance au levage. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_INTEGRAL_GAIN_END_CUSHIONING</name>
    <message>
        <source>Endlagendämpfung: Integralverstärkung</source>
        <translation>Amortissement de fin de course : gain intégral</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Integralverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Ampliroll HLW: Amortissement de fin de course : gain intégral. Plage de 0 à 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_KIPPWINKELBEGRENZUNG_WINKEL</name>
    <message>
        <source>Kippwinkelbegrenzung</source>
        <translation>Limitation de l&apos;angle de bennage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung. Wertebereich 0 bis 60 °.</source>
        <translation>Ampliroll HLW: Limitation de l&apos;angle de bennage. Plage de 0 à 60 °.</translation>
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
        <translation>Limitation de l&apos;angle de bennage avec protection anti-encastrement sortie</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kippwinkelbegrenzung bei ausgefahrenem Unterfahrschutz. Wertebereich 0 bis 60 °.</source>
        <translation>Ampliroll HLW: Limitation de l&apos;angle de bennage avec protection anti-encastrement sortie. Plage de 0 à 60 °.</translation>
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
        <translation>Régime en mode grue (HLW)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Drehzahl Kranbetrieb (HLW). Wertebereich 0 bis 3000 1/min.</source>
        <translation>Ampliroll HLW: Régime en mode grue (HLW). Plage de 0 à 3000 1/min.</translation>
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
        <translation>Voyant appui d&apos;essieu</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Achsabstützung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant appui d&apos;essieu. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ADR</name>
    <message>
        <source>Kontrollleuchte ADR</source>
        <translation>Voyant ADR</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte ADR. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant ADR. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Voyant flèche</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant flèche. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_FEUERWEHR</name>
    <message>
        <source>Kontrollleuchte Feuerwehr</source>
        <translation>Voyant pompiers</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Feuerwehr. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant pompiers. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_KRAN</name>
    <message>
        <source>Kontrollleuchte Kran</source>
        <translation>Voyant grue</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Kran. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant grue. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Voyant protection anti-encastrement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant protection anti-encastrement. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_WIEGE_EINRICHTUNG</name>
    <message>
        <source>Kontrollleuchte Wiegeeinrichtung</source>
        <translation>Voyant dispositif de pesage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant dispositif de pesage. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_LED_ZV</name>
    <message>
        <source>Kontrollleuchte Zusatzverriegelung</source>
        <translation>Voyant verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Kontrollleuchte Zusatzverriegelung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Voyant verrouillage supplémentaire. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Molette : mode de fonctionnement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Molette : mode de fonctionnement. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>avec point d&apos;inflexion</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Temps de mouvement de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ampliroll HLW: Temps de mouvement de la protection anti-encastrement. Plage de 0 à 60000 ms.</translation>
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
        <translation>Volume d&apos;huile de la remorque surbaissée</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Ölvolumen Tiefladeanhänger. Wertebereich 0 bis 500 l.</source>
        <translation>Ampliroll HLW: Volume d&apos;huile de la remorque surbaissée. Plage de 0 à 500 l.</translation>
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
        <translation>Pression de chargement rapide</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellaufziehen. Wertebereich 0 bis 400 bar.</source>
        <translation>Ampliroll HLW: Pression de chargement rapide. Plage de 0 à 400 bar.</translation>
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
        <translation>Pression de descente rapide</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Druck Schnellsenken. Wertebereich 0 bis 400 bar.</source>
        <translation>Ampliroll HLW: Pression de descente rapide. Plage de 0 à 400 bar.</translation>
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
        <translation>Amortissement de fin de course : gain proportionnel</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Endlagendämpfung: Proportionalverstärkung. Wertebereich 0 bis 1000.</source>
        <translation>Ampliroll HLW: Amortissement de fin de course : gain proportionnel. Plage de 0 à 1000.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_PROP_VALUE_UNDERRUN_PROTECTION</name>
    <message>
        <source>Proportionalwert Unterfahrschutz</source>
        <translation>Valeur proportionnelle de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Proportionalwert Unterfahrschutz. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLW: Valeur proportionnelle de la protection anti-encastrement. Plage de 0 à 100 %.</translation>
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
        <translation>PWM de position finale, niveau 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 1. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLW: PWM de position finale, niveau 1. Plage de 0 à 100 %.</translation>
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
        <translation>PWM de position finale, niveau 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: PWM Endlage Stufe 2. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLW: PWM de position finale, niveau 2. Plage de 0 à 100 %.</translation>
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
        <translation>Réserve 1 (ancienne)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1 (alt). Ein oder aus.</source>
        <translation>Ampliroll HLW: Réserve 1 (ancienne). Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RESERVE2_old</name>
    <message>
        <source>Reserve 2 (alt)</source>
        <translation>Réserve 2 (ancienne)</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2 (alt). Ein oder aus.</source>
        <translation>Ampliroll HLW: Réserve 2 (ancienne). Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_1</name>
    <message>
        <source>Reserve 1</source>
        <translation>Réserve 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 1. Wertebereich 0 bis 65535.</source>
        <translation>Ampliroll HLW: Réserve 1. Plage de 0 à 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_RES_2</name>
    <message>
        <source>Reserve 2</source>
        <translation>Réserve 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Reserve 2. Wertebereich 0 bis 65535.</source>
        <translation>Ampliroll HLW: Réserve 2. Plage de 0 à 65535.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Benne pivotante</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Schwenkkipper. Ein oder aus.</source>
        <translation>Ampliroll HLW: Benne pivotante. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_SKE_WALLGLIDE_TYPE</name>
    <message>
        <source>Wallglide am Schiebekasten: Art</source>
        <translation>Wallglide sur le caisson coulissant : type</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten: Art. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Wallglide sur le caisson coulissant : type. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIEFLADER</name>
    <message>
        <source>Tieflader</source>
        <translation>Porte-engins</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Tieflader. Ein oder aus.</source>
        <translation>Ampliroll HLW: Porte-engins. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TIME_CATCH_ACTIVE</name>
    <message>
        <source>Fangzeit aktiv</source>
        <translation>Temps de capture actif</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Fangzeit aktiv. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ampliroll HLW: Temps de capture actif. Plage de 0 à 60000 ms.</translation>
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
        <translation>Télescope</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Teleskop. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Télescope. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Teleskop mit Neigungssensor</source>
        <translation>Télescope avec capteur d&apos;inclinaison</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Molette : pente 1</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLW: Molette : pente 1. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : pente 2</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLW: Molette : pente 2. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Molette : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant maximal</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Molette : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant minimal</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Ampliroll HLW: Molette : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Ampliroll HLW: Molette : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Protection anti-encastrement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Unterfahrschutz. Ein oder aus.</source>
        <translation>Ampliroll HLW: Protection anti-encastrement. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_UFS_TYPE</name>
    <message>
        <source>Art des Unterfahrschutzes</source>
        <translation>Type de protection anti-encastrement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Art des Unterfahrschutzes. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Type de protection anti-encastrement. Choix parmi 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>rabattable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_VERRIEGELUNGSDORN</name>
    <message>
        <source>Verriegelungsdorn</source>
        <translation>Axe de verrouillage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Verriegelungsdorn. Ein oder aus.</source>
        <translation>Ampliroll HLW: Axe de verrouillage. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_AHK</name>
    <message>
        <source>Wallglide an der Anhängekupplung</source>
        <translation>Wallglide sur l&apos;attelage de remorque</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide an der Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Wallglide sur l&apos;attelage de remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Anhängekupplung</source>
        <translation>Attelage de remorque</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Attelage de remorque avec raccord hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WALLGLIDE_SKE</name>
    <message>
        <source>Wallglide am Schiebekasten</source>
        <translation>Wallglide sur le caisson coulissant</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wallglide am Schiebekasten. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Ampliroll HLW: Wallglide sur le caisson coulissant. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WEIGHER_IN_MOVING_TIME</name>
    <message>
        <source>Wiegeeinrichtung: Einfahrzeit</source>
        <translation>Dispositif de pesage : temps de rentrée</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung: Einfahrzeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Ampliroll HLW: Dispositif de pesage : temps de rentrée. Plage de 0 à 60000 ms.</translation>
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
        <translation>Dispositif de pesage</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Wiegeeinrichtung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Dispositif de pesage. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_HLW_WINKEL_ENDLAGE_AUFZIEHEN</name>
    <message>
        <source>Winkel Endlage Aufziehen</source>
        <translation>Angle de position finale au chargement</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de position finale au chargement. Plage de 0 à 90 °.</translation>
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
        <translation>Angle de position finale au chargement rapide</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de position finale au chargement rapide. Plage de 0 à 90 °.</translation>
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
        <translation>Angle de position finale à la descente rapide</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage schnell Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de position finale à la descente rapide. Plage de 0 à 90 °.</translation>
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
        <translation>Angle de position finale à la descente</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel Endlage Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de position finale à la descente. Plage de 0 à 90 °.</translation>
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
        <translation>Angle de chargement lent</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Aufziehen. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de chargement lent. Plage de 0 à 90 °.</translation>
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
        <translation>Angle de descente lente</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Winkel langsam Senken. Wertebereich 0 bis 90 °.</source>
        <translation>Ampliroll HLW: Angle de descente lente. Plage de 0 à 90 °.</translation>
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
        <translation>Verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Abrollkipper HLW: Zusatzverriegelung. Ein oder aus.</source>
        <translation>Ampliroll HLW: Verrouillage supplémentaire. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_AUTOMATIC_HOOKS</name>
    <message>
        <source>Automatische Kettenhaken</source>
        <translation>Crochets de chaîne automatiques</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Multibenne SKX 7/10: Crochets de chaîne automatiques. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Commande séquentielle avec couvercle</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Molette : mode de fonctionnement</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne SKX 7/10: Molette : mode de fonctionnement. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>avec point d&apos;inflexion</translation>
    </message>
</context>
<context>
    <name>OTP_SKX710_SC_2_BKECV_PRESSURE_MOVEMENT_TIME</name>
    <message>
        <source>Ablaufsteuerung 2: Nachlaufzeit BKE/CV</source>
        <translation>Commande séquentielle 2 : temps de poursuite BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle 2 : temps de poursuite BKE/CV. Plage de 0 à 60000 ms.</translation>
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
        <translation>Commande séquentielle 2 : pression de coupure à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle 2 : pression de coupure à la rentrée des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle 2 : temps de poursuite à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle 2 : temps de poursuite à la rentrée des béquilles. Plage de 0 à 60000 ms.</translation>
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
        <translation>Commande séquentielle 2 : pression de coupure à la sortie des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle 2 : pression de coupure à la sortie des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle 2 : temps de poursuite à la sortie des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle 2 : temps de poursuite à la sortie des béquilles. Plage de 0 à 60000 ms.</translation>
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
        <translation>Commande séquentielle : pression de coupure BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : pression de coupure BKE/CV. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de coupure maximale BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : pression de coupure maximale BKE/CV. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de circulation</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : pression de circulation. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de coupure à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : pression de coupure à la rentrée des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de coupure à la sortie des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : pression de coupure à la sortie des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : montée en pression des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Druckanstieg Stützen. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : montée en pression des béquilles. Plage de 0 à 100 bar/s.</translation>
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
        <translation>Commande séquentielle : temps de levage des crochets de chaîne</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 7/10: Commande séquentielle : temps de levage des crochets de chaîne. Plage de 0 à 60000 ms.</translation>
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
        <translation>Molette : pente 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 7/10: Molette : pente 1. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : pente 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 7/10: Molette : pente 2. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 7/10: Molette : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette (2022) : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 7/10: Molette (2022) : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 7/10: Molette : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette (2022) : courant maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 7/10: Molette (2022) : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 7/10: Molette : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette (2022) : courant minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 7/10: Molette (2022) : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 7/10: Molette : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Molette (2022) : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 7/10: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 7/10: Molette (2022) : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Crochets de chaîne automatiques</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Automatische Kettenhaken. Ein oder aus.</source>
        <translation>Multibenne SKX 12/16: Crochets de chaîne automatiques. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_FS</name>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Commande séquentielle avec couvercle</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Molette : mode de fonctionnement</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne SKX 12/16: Molette : mode de fonctionnement. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>avec point d&apos;inflexion</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_MOVEMENT_TIME_UNDERRUNPROTECTION</name>
    <message>
        <source>Bewegungszeit Unterfahrschutz</source>
        <translation>Temps de mouvement de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Bewegungszeit Unterfahrschutz. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 12/16: Temps de mouvement de la protection anti-encastrement. Plage de 0 à 60000 ms.</translation>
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
        <translation>Pression d&apos;huile : montée jusqu&apos;à la référence</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Anstieg bis Referenz. Wertebereich 0 bis 100 bar/s.</source>
        <translation>Multibenne SKX 12/16: Pression d&apos;huile : montée jusqu&apos;à la référence. Plage de 0 à 100 bar/s.</translation>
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
        <translation>Pression d&apos;huile : limite après la référence</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Öldruck: Grenze nach Referenz. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Pression d&apos;huile : limite après la référence. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle 2 : temps de poursuite BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit BKE/CV. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle 2 : temps de poursuite BKE/CV. Plage de 0 à 60000 ms.</translation>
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
        <translation>Commande séquentielle 2 : pression de coupure à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle 2 : pression de coupure à la rentrée des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle 2 : temps de poursuite à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen einfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle 2 : temps de poursuite à la rentrée des béquilles. Plage de 0 à 60000 ms.</translation>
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
        <translation>Commande séquentielle 2 : pression de coupure à la sortie des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle 2 : pression de coupure à la sortie des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle 2 : temps de poursuite à la sortie des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung 2: Nachlaufzeit Stützen ausfahren. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle 2 : temps de poursuite à la sortie des béquilles. Plage de 0 à 60000 ms.</translation>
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
        <translation>Commande séquentielle : pression de coupure BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : pression de coupure BKE/CV. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de coupure maximale BKE/CV</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: maximaler Abschaltdruck BKE/CV. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : pression de coupure maximale BKE/CV. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de circulation</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Umlaufdruck. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : pression de circulation. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : ne pas verrouiller CV/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: CV/BKE nicht verriegeln. Ein oder aus.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : ne pas verrouiller CV/BKE. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKXFL_SC_JACKS_IN_CUTOFFPRESSURE</name>
    <message>
        <source>Ablaufsteuerung: Abschaltdruck Stützen einfahren</source>
        <translation>Commande séquentielle : pression de coupure à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen einfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : pression de coupure à la rentrée des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : pression de coupure à la sortie des béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Abschaltdruck Stützen ausfahren. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : pression de coupure à la sortie des béquilles. Plage de 0 à 400 bar.</translation>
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
        <translation>Commande séquentielle : temps de levage des crochets de chaîne</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Ablaufsteuerung: Zeit Kettenhaken heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Multibenne SKX 12/16: Commande séquentielle : temps de levage des crochets de chaîne. Plage de 0 à 60000 ms.</translation>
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
        <translation>Molette : pente 1</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 12/16: Molette : pente 1. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : pente 2</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 12/16: Molette : pente 2. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 12/16: Molette : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette (2022) : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 12/16: Molette (2022) : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 12/16: Molette : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette (2022) : courant maximal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 12/16: Molette (2022) : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 12/16: Molette : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette (2022) : courant minimal</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Multibenne SKX 12/16: Molette (2022) : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 12/16: Molette : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Molette (2022) : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Daumenrad (2022): Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Multibenne SKX 12/16: Molette (2022) : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Absetzkipper SKX 12/16: Nicht verwendet. Wertebereich 0 bis 400 bar.</source>
        <translation>Multibenne SKX 12/16: Non utilisé. Plage de 0 à 400 bar.</translation>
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
        <translation>Attelage de remorque</translation>
    </message>
    <message>
        <source>Absetzkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne: Attelage de remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Attelage de remorque avec raccord hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BKE</name>
    <message>
        <source>Behälterkippeinrichtung</source>
        <translation>Dispositif de basculement de conteneurs</translation>
    </message>
    <message>
        <source>Absetzkipper: Behälterkippeinrichtung. Ein oder aus.</source>
        <translation>Multibenne: Dispositif de basculement de conteneurs. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_BLOCK_MAIN_WITH_JACKS</name>
    <message>
        <source>Hauptfunktion bei Stützen sperren</source>
        <translation>Bloquer la fonction principale avec les béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper: Hauptfunktion bei Stützen sperren. Ein oder aus.</source>
        <translation>Multibenne: Bloquer la fonction principale avec les béquilles. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_COVER</name>
    <message>
        <source>Abdeckung</source>
        <translation>Couvercle</translation>
    </message>
    <message>
        <source>Absetzkipper: Abdeckung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne: Couvercle. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>Ablaufsteuerung mit Abdeckung</source>
        <translation>Commande séquentielle avec couvercle</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV</name>
    <message>
        <source>Containerverriegelung</source>
        <translation>Verrouillage du conteneur</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne: Verrouillage du conteneur. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_CV_old</name>
    <message>
        <source>Containerverriegelung (alt)</source>
        <translation>Verrouillage du conteneur (ancien)</translation>
    </message>
    <message>
        <source>Absetzkipper: Containerverriegelung (alt). Ein oder aus.</source>
        <translation>Multibenne: Verrouillage du conteneur (ancien). Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_AUSSEN</name>
    <message>
        <source>Kettenhaken außen</source>
        <translation>Crochets de chaîne extérieurs</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken außen. Ein oder aus.</source>
        <translation>Multibenne: Crochets de chaîne extérieurs. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_BUTTON_MANIPULATION_CONTROL</name>
    <message>
        <source>Kettenhaken: Tasterüberwachung</source>
        <translation>Crochets de chaîne : surveillance du bouton</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken: Tasterüberwachung. Ein oder aus.</source>
        <translation>Multibenne: Crochets de chaîne : surveillance du bouton. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KH_MITTE</name>
    <message>
        <source>Kettenhaken Mitte</source>
        <translation>Crochets de chaîne centraux</translation>
    </message>
    <message>
        <source>Absetzkipper: Kettenhaken Mitte. Ein oder aus.</source>
        <translation>Multibenne: Crochets de chaîne centraux. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_KRAN</name>
    <message>
        <source>Kran</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Absetzkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne: Grue. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Grue de chargement</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Grue de chargement radiocommandée</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AHK</name>
    <message>
        <source>Kontrollleuchte Anhängekupplung</source>
        <translation>Voyant attelage de remorque</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Anhängekupplung. Ein oder aus.</source>
        <translation>Multibenne: Voyant attelage de remorque. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_AUSLEGER</name>
    <message>
        <source>Kontrollleuchte Ausleger</source>
        <translation>Voyant flèche</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Ausleger. Ein oder aus.</source>
        <translation>Multibenne: Voyant flèche. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_CV_BKE</name>
    <message>
        <source>Kontrollleuchte Containerverriegelung/BKE</source>
        <translation>Voyant verrouillage du conteneur/BKE</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Containerverriegelung/BKE. Ein oder aus.</source>
        <translation>Multibenne: Voyant verrouillage du conteneur/BKE. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_SF</name>
    <message>
        <source>Kontrollleuchte Stützfüße</source>
        <translation>Voyant béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Stützfüße. Ein oder aus.</source>
        <translation>Multibenne: Voyant béquilles. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_LED_UFS</name>
    <message>
        <source>Kontrollleuchte Unterfahrschutz</source>
        <translation>Voyant protection anti-encastrement</translation>
    </message>
    <message>
        <source>Absetzkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Multibenne: Voyant protection anti-encastrement. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SF</name>
    <message>
        <source>Stützfüße</source>
        <translation>Béquilles</translation>
    </message>
    <message>
        <source>Absetzkipper: Stützfüße. Ein oder aus.</source>
        <translation>Multibenne: Béquilles. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_SK</name>
    <message>
        <source>Schwenkkipper</source>
        <translation>Benne pivotante</translation>
    </message>
    <message>
        <source>Absetzkipper: Schwenkkipper. Ein oder aus.</source>
        <translation>Multibenne: Benne pivotante. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_TELESKOPE</name>
    <message>
        <source>Teleskoparme</source>
        <translation>Bras télescopiques</translation>
    </message>
    <message>
        <source>Absetzkipper: Teleskoparme. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Multibenne: Bras télescopiques. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>einfach</source>
        <translation>simple</translation>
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
        <translation>Protection anti-encastrement</translation>
    </message>
    <message>
        <source>Absetzkipper: Unterfahrschutz. Ein oder aus.</source>
        <translation>Multibenne: Protection anti-encastrement. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_SKX_WEIGHER_PERMISSIBLE_WEIGHT</name>
    <message>
        <source>Wiegeeinrichtung: zulässiges Gewicht</source>
        <translation>Dispositif de pesage : poids autorisé</translation>
    </message>
    <message>
        <source>Absetzkipper: Wiegeeinrichtung: zulässiges Gewicht. Wertebereich 0 bis 40000 kg.</source>
        <translation>Multibenne: Dispositif de pesage : poids autorisé. Plage de 0 à 40000 kg.</translation>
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
        <translation>Attelage de remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Anhängekupplung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Attelage de remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Anhängekupplung mit Hydraulikanschluss</source>
        <translation>Attelage de remorque avec raccord hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Mulde automatisch absenken</source>
        <translation>Abaisser automatiquement la benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Mulde automatisch absenken. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Abaisser automatiquement la benne. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_ENABLE</name>
    <message>
        <source>Unterfahrschutz automatisch absenken</source>
        <translation>Abaisser automatiquement la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz automatisch absenken. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Abaisser automatiquement la protection anti-encastrement. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_AUTOMATIC_UFS_DOWN_SPEED</name>
    <message>
        <source>Geschwindigkeit für Unterfahrschutz absenken</source>
        <translation>Vitesse d&apos;abaissement de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Unterfahrschutz absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Benne tri-directionnelle: Vitesse d&apos;abaissement de la protection anti-encastrement. Plage de 0 à 100 km/h.</translation>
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
        <translation>Paroi arrière : temps d&apos;ouverture</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Benne tri-directionnelle: Paroi arrière : temps d&apos;ouverture. Plage de 0 à 60000 ms.</translation>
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
        <translation>Pression limite de la benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Grenzdruck Kipper. Wertebereich 0 bis 400 bar.</source>
        <translation>Benne tri-directionnelle: Pression limite de la benne. Plage de 0 à 400 bar.</translation>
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
        <translation>Bâche : temps de mouvement de la paroi arrière</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Rückwand. Wertebereich 0 bis 60000 ms.</source>
        <translation>Benne tri-directionnelle: Bâche : temps de mouvement de la paroi arrière. Plage de 0 à 60000 ms.</translation>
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
        <translation>Bâche : temps de mouvement au levage de la benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Mulde heben. Wertebereich 0 bis 60000 ms.</source>
        <translation>Benne tri-directionnelle: Bâche : temps de mouvement au levage de la benne. Plage de 0 à 60000 ms.</translation>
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
        <translation>Bâche : temps de mouvement du Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane: Bewegungszeit Wallglide. Wertebereich 0 bis 60000 ms.</source>
        <translation>Benne tri-directionnelle: Bâche : temps de mouvement du Wallglide. Plage de 0 à 60000 ms.</translation>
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
        <translation>Fermer la bâche dans la commande séquentielle</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane in Ablaufsteuerung schließen. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Fermer la bâche dans la commande séquentielle. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_CONTROL_WALLGLYDY</name>
    <message>
        <source>Wallglyde-Steuerung</source>
        <translation>Commande Wallglyde</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde-Steuerung. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Commande Wallglyde. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>manuell</source>
        <translation>manuelle</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_DOSIERSCHIEBER</name>
    <message>
        <source>Dosierschieber</source>
        <translation>Trappe de dosage</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Dosierschieber. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Trappe de dosage. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_ENGINE_SPEED_MAX_WHILE_MAIN_BODY_DOWN</name>
    <message>
        <source>Maximaldrehzahl beim Absenken der Mulde</source>
        <translation>Régime maximal à l&apos;abaissement de la benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Maximaldrehzahl beim Absenken der Mulde. Wertebereich 0 bis 3000 1/min.</source>
        <translation>Benne tri-directionnelle: Régime maximal à l&apos;abaissement de la benne. Plage de 0 à 3000 1/min.</translation>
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
        <translation>Grue</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kran. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Grue. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Ladekran</source>
        <translation>Grue de chargement</translation>
    </message>
    <message>
        <source>Ladekran mit Funkfernsteuerung</source>
        <translation>Grue de chargement radiocommandée</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_KIPPBRUECKE</name>
    <message>
        <source>Kontrollleuchte Kippbrücke</source>
        <translation>Voyant benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Kippbrücke. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Voyant benne. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_RUECKWAND</name>
    <message>
        <source>Kontrollleuchte Rückwand</source>
        <translation>Voyant paroi arrière</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Rückwand. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Voyant paroi arrière. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_STRIP_PERIOD</name>
    <message>
        <source>LED-Leiste: Blinkperiode</source>
        <translation>Barre LED : période de clignotement</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Blinkperiode. Wertebereich 100 bis 5000 ms.</source>
        <translation>Benne tri-directionnelle: Barre LED : période de clignotement. Plage de 100 à 5000 ms.</translation>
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
        <translation>Barre LED : luminosité</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: LED-Leiste: Helligkeit. Wertebereich 0 bis 100 %.</source>
        <translation>Benne tri-directionnelle: Barre LED : luminosité. Plage de 0 à 100 %.</translation>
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
        <translation>Voyant protection anti-encastrement</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Unterfahrschutz. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Voyant protection anti-encastrement. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_LED_WALLGLIDE</name>
    <message>
        <source>Kontrollleuchte Wallglide</source>
        <translation>Voyant Wallglide</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Kontrollleuchte Wallglide. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Voyant Wallglide. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MODE_THUMBWHEEL</name>
    <message>
        <source>Daumenrad: Betriebsart</source>
        <translation>Molette : mode de fonctionnement</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Betriebsart. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Molette : mode de fonctionnement. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>mit Knickpunkt</source>
        <translation>avec point d&apos;inflexion</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_MULDENDECKEL</name>
    <message>
        <source>Muldendeckel</source>
        <translation>Couvercle de benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Muldendeckel. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Couvercle de benne. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_OIL_LEVEL_WARNING</name>
    <message>
        <source>Warnschwelle Ölstand</source>
        <translation>Seuil d&apos;avertissement du niveau d&apos;huile</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Ölstand. Wertebereich 0 bis 100 %.</source>
        <translation>Benne tri-directionnelle: Seuil d&apos;avertissement du niveau d&apos;huile. Plage de 0 à 100 %.</translation>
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
        <translation>Seuil d&apos;avertissement de la température d&apos;huile</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Warnschwelle Öltemperatur. Wertebereich 0 bis 120 °C.</source>
        <translation>Benne tri-directionnelle: Seuil d&apos;avertissement de la température d&apos;huile. Plage de 0 à 120 °C.</translation>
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
        <translation>Bâche de la remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Bâche de la remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Bâche enroulable</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>bâche coulissante électrique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_PLANE_MOTORWAGEN</name>
    <message>
        <source>Plane Motorwagen</source>
        <translation>Bâche du porteur</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane Motorwagen. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Bâche du porteur. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Rollplane</source>
        <translation>Bâche enroulable</translation>
    </message>
    <message>
        <source>elektrische Schiebeplane</source>
        <translation>bâche coulissante électrique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE</name>
    <message>
        <source>Rückwand</source>
        <translation>Paroi arrière</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Paroi arrière. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Paroi arrière pendulaire</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>paroi arrière hydraulique</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Paroi arrière avec trappe de dosage</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUECKWAND_TYPE_ANHAENGER</name>
    <message>
        <source>Rückwand Anhänger</source>
        <translation>Paroi arrière de la remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Paroi arrière de la remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>Pendelrückwand</source>
        <translation>Paroi arrière pendulaire</translation>
    </message>
    <message>
        <source>hydraulische Rückwand</source>
        <translation>paroi arrière hydraulique</translation>
    </message>
    <message>
        <source>Rückwand mit Dosierschieber</source>
        <translation>Paroi arrière avec trappe de dosage</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER</name>
    <message>
        <source>Rüttler</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Vibreur. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RUETTLER_ANHAENGER</name>
    <message>
        <source>Rüttler Anhänger</source>
        <translation>Vibreur de la remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rüttler Anhänger. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Vibreur de la remorque. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_RW_FORCE_OPEN</name>
    <message>
        <source>Rückwand zwangsweise öffnen</source>
        <translation>Ouverture forcée de la paroi arrière</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Rückwand zwangsweise öffnen. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Ouverture forcée de la paroi arrière. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SPEED_AUTOMATIC_BODY_DOWN</name>
    <message>
        <source>Geschwindigkeit für Mulde absenken</source>
        <translation>Vitesse d&apos;abaissement de la benne</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Mulde absenken. Wertebereich 0 bis 100 km/h.</source>
        <translation>Benne tri-directionnelle: Vitesse d&apos;abaissement de la benne. Plage de 0 à 100 km/h.</translation>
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
        <translation>Vitesse d&apos;extinction des projecteurs de travail</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Geschwindigkeit für Arbeitsscheinwerfer aus. Wertebereich 0 bis 100 km/h.</source>
        <translation>Benne tri-directionnelle: Vitesse d&apos;extinction des projecteurs de travail. Plage de 0 à 100 km/h.</translation>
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
        <translation>Gravillonneur</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Splittstreuer. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Gravillonneur. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_SW_OPEN_PLANE_AUTOMATIC</name>
    <message>
        <source>Plane bei Seitenwand automatisch öffnen</source>
        <translation>Ouvrir automatiquement la bâche avec la ridelle</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Plane bei Seitenwand automatisch öffnen. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Ouvrir automatiquement la bâche avec la ridelle. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_TWPARAM_GRADE1</name>
    <message>
        <source>Daumenrad: Steigung 1</source>
        <translation>Molette : pente 1</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 1. Wertebereich 0 bis 100 %.</source>
        <translation>Benne tri-directionnelle: Molette : pente 1. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : pente 2</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Steigung 2. Wertebereich 0 bis 100 %.</source>
        <translation>Benne tri-directionnelle: Molette : pente 2. Plage de 0 à 100 %.</translation>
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
        <translation>Molette : courant au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom am Knickpunkt. Wertebereich 0 bis 2000 mA.</source>
        <translation>Benne tri-directionnelle: Molette : courant au point d&apos;inflexion. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant maximal</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom maximal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Benne tri-directionnelle: Molette : courant maximal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : courant minimal</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Strom minimal. Wertebereich 0 bis 2000 mA.</source>
        <translation>Benne tri-directionnelle: Molette : courant minimal. Plage de 0 à 2000 mA.</translation>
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
        <translation>Molette : position au point d&apos;inflexion</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Daumenrad: Stellung am Knickpunkt. Wertebereich 0 bis 100 %.</source>
        <translation>Benne tri-directionnelle: Molette : position au point d&apos;inflexion. Plage de 0 à 100 %.</translation>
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
        <translation>Protection anti-encastrement : tolérance inférieure</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz unten. Wertebereich 0 bis 20 °.</source>
        <translation>Benne tri-directionnelle: Protection anti-encastrement : tolérance inférieure. Plage de 0 à 20 °.</translation>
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
        <translation>Protection anti-encastrement : tolérance supérieure</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: Toleranz oben. Wertebereich 0 bis 20 °.</source>
        <translation>Benne tri-directionnelle: Protection anti-encastrement : tolérance supérieure. Plage de 0 à 20 °.</translation>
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
        <translation>Protection anti-encastrement</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Protection anti-encastrement. Choix parmi 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>rabattable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UFS_TYPE_ANHAENGER</name>
    <message>
        <source>Unterfahrschutz Anhänger</source>
        <translation>Protection anti-encastrement de la remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz Anhänger. Auswahl aus 4 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Protection anti-encastrement de la remorque. Choix parmi 4 options.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>starr</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>klappbar</source>
        <translation>rabattable</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_UNDERRUNPROTECTION_LOWER_BORDER</name>
    <message>
        <source>Unterfahrschutz: untere Grenze</source>
        <translation>Protection anti-encastrement : limite inférieure</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: untere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Benne tri-directionnelle: Protection anti-encastrement : limite inférieure. Plage de 0 à 90 °.</translation>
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
        <translation>Protection anti-encastrement : limite supérieure</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Unterfahrschutz: obere Grenze. Wertebereich 0 bis 90 °.</source>
        <translation>Benne tri-directionnelle: Protection anti-encastrement : limite supérieure. Plage de 0 à 90 °.</translation>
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
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Nicht verwendet. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Non utilisé. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS</name>
    <message>
        <source>Wallglide links</source>
        <translation>Wallglide gauche</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Wallglide gauche. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_LINKS_ANHAENGER</name>
    <message>
        <source>Wallglide links Anhänger</source>
        <translation>Wallglide gauche de la remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide links Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Wallglide gauche de la remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS</name>
    <message>
        <source>Wallglide rechts</source>
        <translation>Wallglide droit</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Wallglide droit. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLIDE_RECHTS_ANHAENGER</name>
    <message>
        <source>Wallglide rechts Anhänger</source>
        <translation>Wallglide droit de la remorque</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglide rechts Anhänger. Auswahl aus 3 Möglichkeiten.</source>
        <translation>Benne tri-directionnelle: Wallglide droit de la remorque. Choix parmi 3 options.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>mechanisch</source>
        <translation>mécanique</translation>
    </message>
    <message>
        <source>hydraulisch</source>
        <translation>hydraulique</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WALLGLYDY_OPEN_TIME</name>
    <message>
        <source>Wallglyde: Öffnungszeit</source>
        <translation>Wallglyde : temps d&apos;ouverture</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Wallglyde: Öffnungszeit. Wertebereich 0 bis 60000 ms.</source>
        <translation>Benne tri-directionnelle: Wallglyde : temps d&apos;ouverture. Plage de 0 à 60000 ms.</translation>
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
        <translation>Projecteurs de travail</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Projecteurs de travail. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OTP_TWX_WORKING_LIGHT_AUTOMATIC_OFF</name>
    <message>
        <source>Arbeitsscheinwerfer automatisch aus</source>
        <translation>Extinction automatique des projecteurs de travail</translation>
    </message>
    <message>
        <source>Dreiseitenkipper: Arbeitsscheinwerfer automatisch aus. Ein oder aus.</source>
        <translation>Benne tri-directionnelle: Extinction automatique des projecteurs de travail. Activé ou désactivé.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::NumberParameter</name>
    <message>
        <source>not configured</source>
        <translation>non configuré</translation>
    </message>
    <message>
        <source>unknown value (%1)</source>
        <translation>valeur inconnue (%1)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::OptionParameter</name>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Parameter</name>
    <message>
        <source>not configured</source>
        <translation>non configuré</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ParameterWriteJournal</name>
    <message>
        <source>The record of parameter changes could not be written: %1</source>
        <translation>L&apos;enregistrement des modifications de paramètres n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The record of parameter changes could not be opened.</source>
        <translation>L&apos;enregistrement des modifications de paramètres n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The unfinished change is no longer recorded.</source>
        <translation>La modification inachevée n&apos;est plus enregistrée.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleParameterService</name>
    <message>
        <source>Insufficient permissions to modify vehicle parameters.
Contact your VALKORN service partner.</source>
        <translation>Droits insuffisants pour modifier les paramètres du véhicule.
Contactez votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The control unit cannot store the value of these parameters.</source>
        <translation>L&apos;unité de commande ne peut pas enregistrer la valeur de ces paramètres.</translation>
    </message>
    <message>
        <source>Unexpected response while requesting documented body parameters.</source>
        <translation>Réponse inattendue lors de la demande des paramètres documentés de la carrosserie.</translation>
    </message>
    <message>
        <source>No such VALKORN body found, please verify the equipment id used.</source>
        <translation>Aucune carrosserie VALKORN de ce type trouvée, veuillez vérifier le numéro d&apos;équipement utilisé.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Staging</source>
        <translation>Préproduction</translation>
    </message>
    <message>
        <source>Uploading parameter definitions is not permitted</source>
        <translation>L&apos;envoi des définitions de paramètres n&apos;est pas autorisé</translation>
    </message>
    <message>
        <source>Upload of parameter definitions has failed</source>
        <translation>L&apos;envoi des définitions de paramètres a échoué</translation>
    </message>
    <message>
        <source>Could not verify this equipment id, please verify your vehicle documents.</source>
        <translation>Impossible de vérifier ce numéro d&apos;équipement, veuillez vérifier les papiers de votre véhicule.</translation>
    </message>
    <message>
        <source>Please enter the equipment id of the vehicle.</source>
        <translation>Veuillez saisir le numéro d&apos;équipement du véhicule.</translation>
    </message>
    <message>
        <source>Another parameter write is still running.</source>
        <translation>Une autre écriture de paramètres est encore en cours.</translation>
    </message>
    <message>
        <source>An internal error ocurred.</source>
        <translation>Une erreur interne s&apos;est produite.</translation>
    </message>
    <message>
        <source>The control unit&apos;s parameters have not been read yet.</source>
        <translation>Les paramètres de l&apos;unité de commande n&apos;ont pas encore été lus.</translation>
    </message>
    <message>
        <source>Unsupported control unit type for parametrization.</source>
        <translation>Type d&apos;unité de commande non pris en charge pour le paramétrage.</translation>
    </message>
    <message>
        <source>No modifiable parameters selected</source>
        <translation>Aucun paramètre modifiable sélectionné</translation>
    </message>
    <message>
        <source>Unsupported parameter layout revision.</source>
        <translation>Révision de la structure des paramètres non prise en charge.</translation>
    </message>
    <message>
        <source>The control unit takes no writes now.</source>
        <translation>L&apos;unité de commande n&apos;accepte aucune écriture pour le moment.</translation>
    </message>
    <message>
        <source>a text is needed</source>
        <translation>un texte est nécessaire</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; does not fit the %2 characters the control unit keeps</source>
        <translation>le texte « %1 » ne tient pas dans les %2 caractères que conserve le boîtier de commande</translation>
    </message>
    <message>
        <source>a number is needed, not the text &quot;%1&quot;</source>
        <translation>un nombre est nécessaire, pas le texte « %1 »</translation>
    </message>
    <message>
        <source>%1 is no whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 does not fit the control unit&apos;s entry</source>
        <translation>%1 ne tient pas dans l&apos;entrée du boîtier de commande</translation>
    </message>
    <message>
        <source>%1 is neither on nor off</source>
        <translation>%1 n&apos;est ni activé ni désactivé</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3</source>
        <translation>%1 est hors de la plage %2 à %3</translation>
    </message>
    <message>
        <source>%1 is none of the parameter&apos;s options</source>
        <translation>%1 ne fait pas partie des options du paramètre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the vehicle has no such parameter</source>
        <translation>le véhicule n&apos;a pas ce paramètre</translation>
    </message>
    <message>
        <source>the time stamp of the parameterisation</source>
        <translation>l&apos;horodatage du paramétrage</translation>
    </message>
    <message>
        <source>the commit to flash</source>
        <translation>l&apos;enregistrement en mémoire flash</translation>
    </message>
    <message>
        <source>The value of %1 does not fit the control unit.</source>
        <translation>La valeur de %1 ne convient pas au boîtier de commande.</translation>
    </message>
    <message>
        <source>The connection ended before the parameters were read.</source>
        <translation>La connexion s&apos;est terminée avant la lecture des paramètres.</translation>
    </message>
    <message>
        <source>The local copy of the vehicles&apos; parameter sets (%1) could not be read. The damaged file has been kept as %2; the sets are read again from the web service when it can be reached.</source>
        <translation>La copie locale des jeux de paramètres des véhicules (%1) n&apos;a pas pu être lue. Le fichier endommagé a été conservé sous %2 ; les jeux sont relus depuis le service web dès qu&apos;il est joignable.</translation>
    </message>
    <message>
        <source>The local copy of the parameter history (%1) could not be read. The damaged file has been kept as %2; the history is read again from the web service when it can be reached.</source>
        <translation>La copie locale de l&apos;historique des paramètres (%1) n&apos;a pas pu être lue. Le fichier endommagé a été conservé sous %2 ; l&apos;historique est relu depuis le service web dès qu&apos;il est joignable.</translation>
    </message>
    <message>
        <source>The local copy of the parameter definitions (%1) could not be read. The damaged file has been kept as %2; the definitions built into the program apply until a newer copy is downloaded.</source>
        <translation>La copie locale des définitions de paramètres (%1) n&apos;a pas pu être lue. Le fichier endommagé a été conservé sous %2 ; les définitions intégrées au programme s&apos;appliquent jusqu&apos;au téléchargement d&apos;une copie plus récente.</translation>
    </message>
    <message>
        <source>The change could not be recorded before sending it: %1
Nothing has been sent, nothing written to the control unit.</source>
        <translation>La modification n&apos;a pas pu être enregistrée avant son envoi : %1
Rien n&apos;a été envoyé, rien n&apos;a été écrit dans l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>VALKORN cannot be reached, and the request for approval could not be kept until it can: %1
Nothing has been written to the control unit.</source>
        <translation>VALKORN est injoignable, et la demande d&apos;approbation n&apos;a pas pu être conservée jusqu&apos;à ce qu&apos;il le soit de nouveau : %1
Rien n&apos;a été écrit dans l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>The change stays recorded: at the next connection of this control unit it can be finished or dropped.</source>
        <translation>La modification reste enregistrée : à la prochaine connexion de cette unité de commande, elle pourra être achevée ou abandonnée.</translation>
    </message>
    <message>
        <source>The unfinished change cannot be taken up again: %1</source>
        <translation>La modification inachevée ne peut pas être reprise : %1</translation>
    </message>
    <message>
        <source>The unfinished change could not be dropped: %1</source>
        <translation>La modification inachevée n&apos;a pas pu être abandonnée : %1</translation>
    </message>
    <message>
        <source>The parameter changes could not be sent to VALKORN for approval.</source>
        <translation>Les modifications des paramètres n&apos;ont pas pu être envoyées à VALKORN pour approbation.</translation>
    </message>
    <message>
        <source>The documented body parameters could not be requested from VALKORN.</source>
        <translation>Les paramètres de carrosserie documentés n&apos;ont pas pu être demandés à VALKORN.</translation>
    </message>
    <message>
        <source>Could not verify this equipment id: %1</source>
        <translation>Impossible de vérifier ce numéro d&apos;équipement : %1</translation>
    </message>
    <message>
        <source>the local copy of the vehicles&apos; parameter sets</source>
        <translation>la copie locale des jeux de paramètres des véhicules</translation>
    </message>
    <message>
        <source>the local copy of the parameter history</source>
        <translation>la copie locale de l’historique des paramètres</translation>
    </message>
    <message>
        <source>the local copy of the parameter definitions</source>
        <translation>la copie locale des définitions de paramètres</translation>
    </message>
    <message>
        <source>the record of parameter changes begun on a control unit</source>
        <translation>l’enregistrement des modifications de paramètres commencées sur un boîtier de commande</translation>
    </message>
    <message>
        <source>The record of parameter changes begun on a control unit (%1) could not be read. A change that was begun and not finished may have been recorded in it; which unit it was for cannot be known any more, so it cannot be offered again. Check the parameters of the unit you last changed. The damaged file has been kept as %2.</source>
        <translation>L’enregistrement des modifications de paramètres commencées sur un boîtier de commande (%1) n’a pas pu être lu. Une modification commencée et non terminée a pu y être enregistrée ; pour quel boîtier, on ne peut plus le savoir, elle ne peut donc pas être proposée à nouveau. Vérifiez les paramètres du dernier boîtier modifié. Le fichier endommagé a été conservé sous %2.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <source>the control unit&apos;s default</source>
        <translation>valeur par défaut de l&apos;unité de commande</translation>
    </message>
    <message>
        <source>What the control unit holds of the change could not be read. Dropped, the change leaves VALKORN without the values the control unit may hold of it.</source>
        <translation>Ce que l&apos;unité de commande a de la modification n&apos;a pas pu être lu. Si elle est abandonnée, VALKORN n&apos;apprendra pas les valeurs que l&apos;unité de commande peut en avoir.</translation>
    </message>
    <message>
        <source>VALKORN cannot be told which values of the change the control unit holds: %1
Dropped, the change leaves VALKORN without them.</source>
        <translation>Impossible d&apos;indiquer à VALKORN quelles valeurs de la modification l&apos;unité de commande a : %1
Si elle est abandonnée, VALKORN ne les apprendra pas.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numéro d&apos;équipement</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>The stored parametrization could not be requested from VALKORN.</source>
        <translation>Le paramétrage enregistré n&apos;a pas pu être demandé à VALKORN.</translation>
    </message>
    <message>
        <source>The parametrizations of the body could not be requested from VALKORN.</source>
        <translation>Les paramétrages de la carrosserie n&apos;ont pas pu être demandés à VALKORN.</translation>
    </message>
    <message>
        <source>The newer parameter definitions could not be downloaded from VALKORN.</source>
        <translation>Les définitions de paramètres plus récentes n&apos;ont pas pu être téléchargées depuis VALKORN.</translation>
    </message>
</context>
<context>
    <name>ParameterGroups</name>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Drehzahlen</source>
        <translation>Régimes</translation>
    </message>
    <message>
        <source>Ausstattung</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Sonstiges, allgemein</source>
        <translation>Divers, général</translation>
    </message>
    <message>
        <source>Automatikfunktionen</source>
        <translation>Fonctions automatiques</translation>
    </message>
    <message>
        <source>Ausstattung Motorwagen</source>
        <translation>Équipement du porteur</translation>
    </message>
    <message>
        <source>Abrollkipper</source>
        <translation>Ampliroll</translation>
    </message>
    <message>
        <source>Verbaute Funktionen</source>
        <translation>Fonctions installées</translation>
    </message>
    <message>
        <source>Absetzkipper</source>
        <translation>Multibenne</translation>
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
        <translation>Dépose</translation>
    </message>
    <message>
        <source>Aufziehen und Senken</source>
        <translation>Chargement et descente</translation>
    </message>
    <message>
        <source>Zusätzliche Funktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Sonstiges, Abrollkipper</source>
        <translation>Divers, ampliroll</translation>
    </message>
    <message>
        <source>Dreiseitenkipper</source>
        <translation>Benne tri-directionnelle</translation>
    </message>
    <message>
        <source>Seitenwand</source>
        <translation>Ridelle</translation>
    </message>
    <message>
        <source>Rückwand</source>
        <translation>Paroi arrière</translation>
    </message>
    <message>
        <source>Schiebeplane</source>
        <translation>Bâche coulissante</translation>
    </message>
    <message>
        <source>Ausstattung Anhängers</source>
        <translation>Équipement de la remorque</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Kontrollleuchten</source>
        <translation>Voyants</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>French</translation>
    </message>
</context>
</TS>
