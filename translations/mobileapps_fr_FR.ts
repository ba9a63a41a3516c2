<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Connexion faible</translation>
    </message>
</context>
<context>
    <name>ApplicationMenuModel</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Vehicle Selection</source>
        <translation>Sélection du véhicule</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>Moniteur CAN</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Trames</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Vue d&apos;ensemble de la carrosserie</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Guide de diagnostic des erreurs</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Liste de contrôle du diagnostic</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Réglages du camion simulé</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation>Appuyer à nouveau sur « Retour » ferme l&apos;application</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Mouvements du bras</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>La télécommande doit rester éteinte jusqu&apos;à ce que la connexion de diagnostic soit établie.

Ensuite, la télécommande peut être utilisée dans son support de charge.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Style clair</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>L&apos;affichage web intégré n&apos;est pas disponible sur cette plateforme.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>L&apos;envoi du &lt;i&gt;journal de l&apos;application aidera&lt;/i&gt; considérablement l&apos;équipe de développement à identifier le problème rencontré. Le journal de l&apos;application peut toutefois contenir des informations &lt;i&gt;plutôt sensibles&lt;/i&gt;, comme des noms d&apos;utilisateur et de réseau.&lt;br&gt;&lt;br&gt;&lt;b&gt;Autorisez-vous l&apos;envoi&lt;/b&gt; du journal de l&apos;application avec ce signalement ?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Envoyer sans fichiers journaux</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Joindre les fichiers journaux</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>Un bref résumé du problème</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Numéro client</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Votre nom (facultatif)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Votre adresse e-mail (facultatif)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>Le numéro d&apos;équipement du véhicule (facultatif)</translation>
    </message>
    <message>
        <source>Steps to reproduce:
1. First step
2. Second step
3. ...

Expected behavior:
Things are moving.

Actual behavior:
Things are not moving.</source>
        <translation>Étapes pour reproduire :
1. Première étape
2. Deuxième étape
3. ...

Comportement attendu :
La carrosserie bouge.

Comportement constaté :
La carrosserie ne bouge pas.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Étalonnage du bras ampliroll</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Étalonnage de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Étalonnage du capteur de paroi arrière</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Dernière réception</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>Nom du message</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>Visualiseur CAN – trames</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>Aucune trame CAN reçue pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Enregistrement :</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalView</name>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Unexpected signal type!</source>
        <translation>Type de signal inattendu !</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Jamais reçu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Cycle attendu :</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Cycle minimal :</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Cycle maximal :</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>Ce signal n&apos;est envoyé que sur demande.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>Visualiseur CAN – signaux</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Signaux du camion</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>Signaux VALKORN</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>Le type de camion n&apos;a pas encore été identifié.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Constructeur :</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Noms des signaux :</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Constructeur du camion</translation>
    </message>
    <message>
        <source>VALKORN</source>
        <translation>VALKORN</translation>
    </message>
</context>
<context>
    <name>ComfortFunctionGroup</name>
    <message>
        <source>Comfort Functions</source>
        <translation>Fonctions de confort</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>CommunicationStatus</name>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>État d&apos;erreur CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>État d&apos;erreur CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Unité de commande</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installé</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>via CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>via %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation>Type inconnu %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Carte d&apos;extension</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Module E/S CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Module E/S CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Module E/S CAN 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Prise de force</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Télécommande</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Organe de commande</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>Panneau CAN</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler sur HLW</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation>Arrêt d&apos;urgence du moniteur de sécurité A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Le moniteur de sécurité A est actuellement en état d&apos;arrêt d&apos;urgence. L&apos;interrupteur de sécurité de cette unité a été coupé et bloque désormais la plupart des fonctions de la carrosserie. Veuillez examiner les autres erreurs signalées pour identifier la cause de cet état d&apos;urgence.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Arrêt d&apos;urgence du moniteur de sécurité B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Le moniteur de sécurité B est actuellement en état d&apos;arrêt d&apos;urgence. L&apos;interrupteur de sécurité de cette unité a été coupé et bloque désormais la plupart des fonctions de la carrosserie. Veuillez examiner les autres erreurs signalées pour identifier la cause de cet état d&apos;urgence.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Arrêt d&apos;urgence préc. du moniteur de sécurité A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Le moniteur de sécurité A était en état d&apos;arrêt d&apos;urgence et le quitte maintenant. Aucune autre action n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Arrêt d&apos;urgence préc. du moniteur de sécurité B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Le moniteur de sécurité B était en état d&apos;arrêt d&apos;urgence et le quitte maintenant. Aucune autre action n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Erreur de communication Bluetooth</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>Le moniteur de sécurité n&apos;a reçu aucun message Bluetooth depuis 180 ms. Cela indique un problème de communication entre l&apos;unité de commande et la télécommande.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Conflit de télécommandes sur CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>Le moniteur de sécurité a reçu des messages de plusieurs télécommandes sur le bus CAN. Veuillez ne connecter qu&apos;une seule télécommande au bus CAN.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Erreur de communication générale</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>Le moniteur de sécurité a constaté des erreurs à la fois dans la communication Bluetooth et CAN entre l&apos;unité de commande et la télécommande. Veuillez examiner les autres erreurs de communication signalées pour identifier la cause de cette erreur.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>Erreur de synchronisation CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>Le moniteur de sécurité a reçu des messages dans un ordre invalide sur le bus CAN. Des messages ont donc été perdus ou corrompus.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>Conflit CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>Le moniteur de sécurité a reçu des messages de plusieurs unités CAN Control sur le bus CAN. Veuillez ne connecter qu&apos;une seule unité CAN Control au bus CAN.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>Délai dépassé CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Le moniteur de sécurité n&apos;a plus reçu de messages CAN de la CAN Control après que celle-ci a lancé un mouvement de la carrosserie. Des messages CAN ont donc été perdus, corrompus, non envoyés ou non reçus. Veuillez vérifier le câblage, la CAN Control et le calculateur.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>Erreur de séquence CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Le moniteur de sécurité a reçu des commandes de mouvement de la CAN Control sans avoir reçu de messages de repos auparavant. Des messages CAN ont donc été perdus, corrompus, non envoyés ou non reçus. Veuillez vérifier le câblage, la CAN Control et le calculateur.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>Aucun organe de commande trouvé</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>Le moniteur de sécurité n&apos;a reçu de messages d&apos;aucun organe de commande. Ni CAN Control ni télécommande n&apos;ont été trouvées dans le délai prévu.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Commandes contradictoires</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>Le moniteur de sécurité a reçu simultanément des commandes de mouvement de plusieurs organes de commande. Un seul organe de commande doit être utilisé à la fois : la CAN Control ou la télécommande.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>Délai dépassé calculateur</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Le moniteur de sécurité n&apos;a reçu aucun message du calculateur pendant au moins 150 ms. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>Erreur de protocole calculateur</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Le moniteur de sécurité a reçu des messages non pris en charge du calculateur. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>Erreur de séquence calculateur</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Le moniteur de sécurité a reçu du calculateur des messages avec un numéro de séquence inattendu. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Arrêt d&apos;urgence du calculateur</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>Le moniteur de sécurité a reçu un arrêt d&apos;urgence du calculateur.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Délai dépassé moniteur de sécurité</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>L&apos;unité de commande n&apos;a reçu aucun message du moniteur de sécurité depuis 60 ms. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>Alimentation 5 V hors plage</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Le moniteur de sécurité a mesuré une tension incorrecte sur la ligne d&apos;alimentation interne 5 V. Veuillez contacter VALKORN pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>Alimentation 3,3 V hors plage</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Le moniteur de sécurité a mesuré une tension incorrecte sur la ligne d&apos;alimentation interne 3,3 V. Veuillez contacter VALKORN pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>Alimentation 13,5 V hors plage</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Le moniteur de sécurité a mesuré une tension incorrecte sur la ligne d&apos;alimentation interne 13,5 V. Veuillez contacter VALKORN pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Température anormale</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>Le moniteur de sécurité a mesuré une température en dehors de la plage autorisée.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Erreur de l&apos;interrupteur de sécurité</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>Le moniteur de sécurité a mesuré une tension inattendue sur son interrupteur de sécurité côté masse. Veuillez suivre le guide de diagnostic des erreurs.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Chien de garde déclenché</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Le chien de garde du moniteur de sécurité s&apos;est déclenché. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Arrêt d&apos;urgence du châssis</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>Le moniteur de sécurité a constaté que l&apos;arrêt d&apos;urgence monté sur le châssis a été actionné. Veuillez suivre le guide de diagnostic des erreurs si l&apos;arrêt d&apos;urgence du châssis n&apos;a pas réellement été actionné.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>Erreur EEPROM</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Le moniteur de sécurité a détecté une erreur dans son EEPROM. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Échec de l&apos;autotest</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>L&apos;autotest automatique du moniteur de sécurité a échoué. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Moniteurs de sécurité incompatibles</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Les moniteurs de sécurité utilisent des versions de micrologiciel incompatibles. Veuillez vérifier le micrologiciel du calculateur et des moniteurs de sécurité pour exclure un problème de l&apos;unité de commande.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Réglages du camion simulé</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Options développeur</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Enregistrer les réponses du cloud</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Afficher la grille de mesure</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>Afficher le moniteur CAN</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Toujours afficher le guide des erreurs</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>option inconnue</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Rapports de plantage</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Profil d&apos;appareil simulé</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>Informations sur le graphe de scène QtQuick</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>Prise en charge d&apos;OpenSSL</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>Mode développeur activé !</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Plantage de test</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Moteur du graphe de scène :</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>par défaut (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>Moteur de rendu OpenGL :</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>Fournisseur OpenGL :</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>Version d&apos;OpenGL :</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Version à la compilation :</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Version à l&apos;exécution :</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>votre profil (numéro client, rôles et acceptation de la déclaration de confidentialité)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>la langue</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>le service web choisi</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>le style de l&apos;interface</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>la clé de la file des requêtes en attente d&apos;envoi</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>les clés des copies locales des paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>Le fichier de paramètres %1 était endommagé. Il a été conservé sous %2, et le programme démarre avec ce qui a encore pu en être lu, qui contient tous ses paramètres.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>Le fichier de paramètres %1 était endommagé. Il a été conservé sous %2, et le programme démarre avec ce qui a encore pu en être lu. Introuvable dans celui-ci, et donc redéfini :%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>la clé de l’enregistrement des modifications de paramètres commencées sur un boîtier de commande</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>d&apos;autres paramètres du programme</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>Le fichier de paramètres %1 est endommagé, et il n&apos;a pas pu être mis de côté et remplacé : %2. Il a été laissé tel quel ; le programme démarre avec ce qui a encore pu en être lu et ne peut enregistrer aucun des choix faits tant que cela n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>Le fichier de paramètres %1 est endommagé, et il n&apos;a pas pu être mis de côté et remplacé : %2. Il a été laissé tel quel ; le programme démarre avec ce qui a encore pu en être lu et ne peut enregistrer aucun des choix faits tant que cela n&apos;est pas réparé. Illisible dans celui-ci, et donc non utilisé :%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>Le protocole de l&apos;unité de commande est inconnu.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>Le rapport est mis en file d&apos;attente et sera renvoyé plus tard.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>la marque indiquant que le programme s’exécute dans ce dossier personnel</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>Il est impossible de savoir si le programme s’exécute déjà dans ce dossier personnel ; une seconde copie pourrait donc s’exécuter à côté de celle-ci et écrire les mêmes paramètres et le même journal.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>où un démarrage ultérieur trouve le programme qui s’exécute dans ce dossier personnel</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>Le rapport de diagnostic n&apos;a pas pu être envoyé à VALKORN.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>La liste des partenaires de service VALKORN n&apos;a pas pu être téléchargée.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>Ce capteur signale un avertissement.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>Ce capteur signale une erreur.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>La valeur de ce capteur semble valide.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Balayez vers la gauche ou appuyez sur la flèche pour passer à la page suivante de la liste de contrôle.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Capteurs associés</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Service web</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Expiration du profil hors ligne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 jour avant l&apos;avertissement</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 jour avant l&apos;erreur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 jour après</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Retour au
serveur de
production</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>Le mode développeur a été désactivé.
Rebasculer aussi les services web vers le serveur de production ?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Aller au profil</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>inconnu : %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Commande moteur</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Régime moteur</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
</context>
<context>
    <name>EngineSpeedAssistant</name>
    <message>
        <source>Downloading proposed parameters from cloud.</source>
        <translation>Téléchargement des paramètres proposés depuis le cloud.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>Impossible de télécharger les paramètres depuis le cloud.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Le régime moteur inférieur a dû être augmenté au régime minimal du moteur.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Le régime moteur supérieur a dû être augmenté au régime minimal du moteur.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>Le régime moteur supérieur a dû être réduit à la limite de vitesse de la pompe à huile.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Calculer les régimes moteur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Paramètres du véhicule</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Rapport de transmission :</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Régime moteur minimal :</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Paramètres de la pompe à huile</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Limite de vitesse :</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Paramètres de la carrosserie</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Quantité d&apos;huile minimale requise :</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Quantité d&apos;huile maximale autorisée :</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Quantité d&apos;huile obtenue :</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Régime moteur maximal :</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>Le numéro d&apos;équipement de l&apos;unité de commande n&apos;a pas encore été lu.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN ne documente aucun jeu de paramètres d&apos;usine pour ce véhicule.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Télécharger les paramètres des véhicules</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Télécharger les paramètres</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Saisissez les numéros d&apos;équipement des véhicules pour télécharger leurs paramètres en vue d&apos;une utilisation hors ligne.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numéro d&apos;équipement</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Touchez la fonction qui ne fonctionne pas correctement.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Touchez les éléments pour plus d&apos;informations
ou la flèche pour lancer le dépannage.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Touchez à l&apos;extérieur pour revenir.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Aucune erreur détectée pour la fonction choisie et aucun autre diagnostic n&apos;est connu.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>Le guide de dépannage ne connaît encore aucune fonction de cette carrosserie.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Résultats du dépannage</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Cliquez sur l&apos;icône pour contacter Valkorn.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>Nous ne pouvons pas résoudre votre problème pour le moment.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>Veuillez contacter Valkorn dès que possible !</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Aucune erreur détectée pour la fonction choisie et aucun autre diagnostic n&apos;est connu.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Choisissez l&apos;un des scénarios de démonstration ci-dessus
pour modifier l&apos;état du camion simulé.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Choisissez « oui » ou « non » dans la liste,
puis la flèche pour continuer.
Pour plus d&apos;informations, touchez l&apos;icône à gauche.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Résultats du dépannage</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Merci d&apos;utiliser l&apos;application de diagnostic Valkorn</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>Tous les problèmes semblent résolus !</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Solutions possibles</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Aucune erreur détectée pour la fonction choisie et aucun autre diagnostic n&apos;est connu.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Choisissez l&apos;un des scénarios de démonstration ci-dessus
pour modifier l&apos;état du camion simulé.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Choisissez « oui » ou « non » dans la liste,
puis la flèche pour continuer.
Pour plus d&apos;informations, touchez l&apos;icône à gauche.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>Cela a-t-il résolu l&apos;erreur ?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>L&apos;événement source n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>Impossible de lire l&apos;événement source. Rouvrez cet écran pour réessayer.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Nombre d&apos;événements</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Mise à jour du journal des événements...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Événements récents</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>Aucun événement trouvé.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>Impossible de lire le journal des événements.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>L&apos;enregistreur d&apos;événements de ce calculateur n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>Ce camion est simulé : il ne tient aucun journal des événements.</translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation>Analogique</translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation>Multibenne</translation>
    </message>
    <message>
        <source>HLQ</source>
        <translation>HLQ</translation>
    </message>
    <message>
        <source>HLW / HLZ</source>
        <translation>HLW / HLZ</translation>
    </message>
    <message>
        <source>Tipper</source>
        <translation>Benne</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Benne à enrobés</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Benne arrière</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Multibenne SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Multibenne SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Multibenne SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Benne VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Benne ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Équipement municipal</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control sans configuration initiale</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control en mode chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>Télécommande O.R.V.O. en mode chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control avec intervalle de connexion expiré</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>Télécommande O.R.V.O.</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>Interface CAN</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>Moniteur de sécurité A O.R.V.O.</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>Moniteur de sécurité B O.R.V.O.</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Retour de fonctionnement (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Suppression de la protection en écriture du calculateur.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Suppression de la protection en écriture de la télécommande.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Effacement de l&apos;ancien firmware du calculateur.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Effacement de l&apos;ancien firmware de la télécommande.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>Effacement de %1 du calculateur.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Écriture du nouveau firmware dans le calculateur.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Écriture du nouveau firmware dans la télécommande.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Écriture du nouveau firmware dans le moniteur de sécurité.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Vérification du nouveau firmware écrit.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Redémarrage du calculateur.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Redémarrage de la télécommande.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Redémarrage du moniteur de sécurité.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>Le firmware a été mis à jour avec succès.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>%1 a été effacée avec succès.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Connexion au calculateur pour la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Connexion au calculateur pour la mise à jour du firmware.
Veuillez maintenant éteindre puis rallumer le calculateur.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Connexion à la télécommande pour la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Connexion à la télécommande pour la mise à jour du firmware.
Veuillez maintenant éteindre puis rallumer la télécommande.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Connexion au contrôleur de sécurité pour la mise à jour du firmware.
Veuillez maintenant éteindre puis rallumer le calculateur.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>la mémoire statique</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>la mémoire dynamique</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Mise à jour de la liste des firmwares.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Veuillez d&apos;abord sélectionner le firmware à écrire.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Sélectionnez le micrologiciel à écrire.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Effacer la mémoire statique</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Effacer la mémoire dynamique</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Écrire le firmware</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Assurez-vous que la télécommande est éteinte en appuyant sur son bouton d&apos;arrêt d&apos;urgence. Sinon, la mise à jour du firmware peut échouer.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>J&apos;ai consulté VALKORN, continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivé</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>préversion</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>publié le %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Aucun micrologiciel disponible.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>Impossible d&apos;identifier le type de calculateur, aucun firmware disponible.
Veuillez réessayer après avoir redémarré le calculateur.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Afficher les anciens firmwares :</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>Une erreur s&apos;est produite lors de la mise à jour du firmware :
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;effacement de %1 :
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>Une erreur s&apos;est produite lors du chargement de l&apos;archive des firmwares :
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>Les mises à jour de firmware fournies par VALKORN peuvent contenir des améliorations essentielles de sécurité et de conformité. En temps normal, seules les dernières révisions de firmware publiées par VALKORN doivent être écrites dans le calculateur. L&apos;installation et l&apos;utilisation d&apos;une ancienne révision de firmware peuvent avoir &lt;b&gt;de graves conséquences sur la sécurité, la conformité et la garantie&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Les anciennes révisions de firmware ne doivent donc être écrites qu&apos;après &lt;b&gt;accord explicite de VALKORN&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>État de la mémoire flash</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numéro d&apos;équipement</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Numéro d&apos;identification unique de cet équipement VALKORN, tel qu&apos;indiqué dans les papiers du véhicule.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Identifiant de ce véhicule attribué par le propriétaire. Le numéro d&apos;immatriculation est un choix judicieux.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Confirmation requise</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Frein de stationnement</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Frein</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Point mort</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Stationnement</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Marche arrière</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Cartes connectées</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Alimentation du capteur activée mais aucun courant (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Redémarrage par chien de garde effectué</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Erreur fatale – MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Erreur fatale – BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Erreur fatale – USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Erreur fatale – HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Erreur fatale – I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Erreur fatale – I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Erreur fatale – I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Erreur fatale – I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Erreur fatale – INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Erreur fatale – ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Erreur fatale – INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Erreur fatale – INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Erreur fatale – INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Erreur fatale – CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Erreur fatale – INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Erreur fatale – INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Erreur fatale – INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Erreur fatale – INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Erreur fatale – INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Erreur fatale – INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Erreur fatale – INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Erreur fatale – SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Erreur fatale – MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Erreur fatale – MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Erreur fatale – MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche Background s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche Button s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>Le chien de garde de la tâche COM Send s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>Le chien de garde de la tâche COM Receive s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche IO s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche USART s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche J1939 s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche Diagnose s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>Le chien de garde de la tâche Applikation s&apos;est déclenché</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Échec de l&apos;initialisation du module Bluetooth</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>Échec du contrôle I2C</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Erreur fatale – STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Erreur fatale – ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>L&apos;interruption USART1 a signalé une erreur</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>L&apos;interruption USART2 a signalé une erreur</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>Erreur d&apos;émission USART détectée</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>File d&apos;émission USART pleine</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>Erreur de réception USART détectée</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>File de réception USART pleine</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Tâche Button : dépassement DST</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Tâche Button : dépassement SRC</translation>
    </message>
    <message>
        <source>DTC_SOFTWARE_API_UPD_SENSOR_CONFIG_FAILED</source>
        <translation>DTC_SOFTWARE_API_UPD_SENSOR_CONFIG_FAILED</translation>
    </message>
    <message>
        <source>DTC_SOFTWARE_API_SENSOR_CONFIG</source>
        <translation>DTC_SOFTWARE_API_SENSOR_CONFIG</translation>
    </message>
    <message>
        <source>DTC_SOFTWARE_API_EMERGENCY_STOP_CURRENT_LIMIT_EXCEEDED</source>
        <translation>DTC_SOFTWARE_API_EMERGENCY_STOP_CURRENT_LIMIT_EXCEEDED</translation>
    </message>
</context>
<context>
    <name>GenericVehicleSelection</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Authentification...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Restauration de l&apos;unité de commande...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>%n unité de commande trouvée</numerusform>
            <numerusform>%n unités de commande trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Veuillez installer un pilote CAN pris en charge</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Veuillez activer le Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Recherche d&apos;unités de commande à proximité...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>Aucune unité de commande trouvée</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Signal trop faible pour se connecter</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Échec de l&apos;appairage
La télécommande est-elle toujours active ?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>La recherche d&apos;unités de commande a échoué</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Télécharger
le pilote</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>Aucune unité de commande ne correspond au filtre</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>%n canal CAN trouvé</numerusform>
            <numerusform>%n canaux CAN trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>Aucun canal CAN ne correspond au filtre</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>Aucune interface CAN trouvée. Veuillez connecter une interface CAN.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>Aucun camion de démonstration : le fichier de démonstration indiqué ci-dessus n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
</context>
<context>
    <name>LiquidValueRow</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>Municipal</name>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Marche arrière</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Température d&apos;huile</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Niveau d&apos;huile</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick droite</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick gauche</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Direction du joystick</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PDF</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Valves</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Déverrouillage de la lame</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>Valve 5 litres</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>Valve 30 litres</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Circuit 2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Sélection lever/baisser</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Sommation</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Valve à siège</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baisser</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Sélection gauche/droite</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Extension gauche</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Extension droite</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>Valve 16 litres</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>Valve 45 litres</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Équipement municipal actif</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Lame active</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Auxiliaire actif</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick haut</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick bas</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick gauche</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick droite</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>Le profil hors ligne a expiré</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Veuillez vous connecter à Internet pour autoriser à nouveau votre compte</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>S&apos;authentifier</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Aller au profil</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Votre profil hors ligne expire dans %n jour.</numerusform>
            <numerusform>Votre profil hors ligne expire dans %n jours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Heures de fonctionnement</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>Nouveaux capteurs ORVO3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Paramètres de requête invalides</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Échec de la création de la requête</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>Pas d&apos;accès réseau</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>Le résultat de la requête est invalide.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>Le résultat de la requête est invalide</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>La file des requêtes en attente d&apos;envoi n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>La file des requêtes en attente d&apos;envoi n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>les requêtes en attente d’envoi au service web</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>Les requêtes qui n’ont pas pu être mises en file d’attente sont conservées tant que le programme s’exécute et remises en file toutes les quelques minutes ; elles sont perdues si le programme se termine avant.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>La file des requêtes en attente d’envoi n’a pas pu être ouverte : %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>La file des requêtes en attente d&apos;envoi au service web (%1) n&apos;a pas pu être lue : les requêtes qu&apos;elle contenait ne seront pas envoyées, et leur nombre ne peut être connu. Le fichier endommagé a été conservé sous %2.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>La file des requêtes en attente d&apos;envoi n&apos;a pas pu être ouverte : sa clé dans les paramètres est illisible.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>La file des requêtes en attente d&apos;envoi n&apos;a pas pu être ouverte : sa clé ne peut pas être enregistrée dans les paramètres : %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>Une modification de paramètres en attente d&apos;approbation n&apos;a pas pu être envoyée à VALKORN ; elle reste dans la file d&apos;attente.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>Un rapport en attente d&apos;envoi n&apos;a pas pu être envoyé à VALKORN ; il reste dans la file d&apos;attente.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>La modification des paramètres de la carrosserie %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>Le rapport « %1 »</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>Le rapport « %1 » de la carrosserie %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>Elles n&apos;ont pas pu être remises en %n tentative.</numerusform>
            <numerusform>Elles n&apos;ont pas pu être remises en %n tentatives.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Détection automatique</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 n&apos;est pas une valeur de %2 : l&apos;unité y garde un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>une valeur du type %1 n&apos;est pas une valeur de %2 : l&apos;unité y garde %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>Impossible de se connecter à %1 : protocole %2 non pris en charge</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>La connexion n&apos;est pas autorisée pour cet appareil simulé</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>Impossible d&apos;ouvrir l&apos;appareil de micrologiciel simulé</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>La télécommande nécessite le rôle de service.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>L&apos;unité de commande ne répond pas. Fin de la connexion.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>La liaison de diagnostic n&apos;a pas pu être établie. Fin de la connexion.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>La connexion s&apos;est terminée avant que l&apos;unité de commande ne confirme l&apos;écriture de %1.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>L&apos;unité de commande a refusé l&apos;écriture de %1 (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>L&apos;unité de commande refuse la lecture de manière inattendue. Fin de la connexion.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>L&apos;unité de commande a refusé l&apos;écriture de %1.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>L&apos;unité de commande refuse l&apos;écriture de manière inattendue. Fin de la connexion.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>La tentative de sortie du mode chargeur d&apos;amorçage a échoué. Essayez plutôt de remplacer le micrologiciel.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>La liaison de diagnostic n&apos;a pas accepté l&apos;écriture de %1.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>La connexion s&apos;est terminée avant l&apos;écriture de %1.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>La dernière mise à jour du firmware du boîtier de commande n&apos;a pas abouti. Veuillez répéter la mise à jour du firmware.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>Le boîtier de commande n&apos;a pas relu %1 (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>La connexion s&apos;est terminée avant la relecture de %1.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 n&apos;a pas été écrit : une écriture précédente du même ensemble a échoué.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>Le boîtier de commande contient pour %1 une autre valeur que celle écrite.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>L&apos;unité de commande n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>L&apos;unité de commande a refusé la demande.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>La demande n&apos;a pas pu être envoyée à l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>La réponse de l&apos;unité de commande n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>Aucune entrée du journal des événements n&apos;a pu être décodée.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>Impossible d&apos;ouvrir %1 en lecture : %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Thread interrompu</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Fin prématurée de l&apos;enregistrement de données</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>La somme de contrôle ne correspond pas</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>Le mode d&apos;adressage segmenté n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Adresse inattendue</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Taille d&apos;enregistrement inattendue</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Type d&apos;enregistrement non pris en charge</translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation>enregistrement %1, décalage %2 : %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation>Unité de commande ORVO2 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>Unité de commande ORVO2.5 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>Unité de commande municipale ORVO2.5 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>Unité de commande ORVO3 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>Unité de commande ORVO3 (dossier de développement)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>Unité de commande ORVO3 (dossier de téléchargement)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>Télécommande ORVO3 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>Télécommande ORVO3 (dossier de développement)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>Télécommande ORVO3 (dossier de téléchargement)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>Moniteur de sécurité A ORVO3 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>Moniteur de sécurité B ORVO3 (dossier local)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>Unité de commande ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>Télécommande ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>Moniteur de sécurité A ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>Moniteur de sécurité B ORVO3</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Équipement municipal</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Échec du téléchargement de l&apos;archive du micrologiciel.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>Impossible de créer une copie locale de l&apos;archive du micrologiciel.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>Impossible de lire la copie locale de l&apos;archive du micrologiciel.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>Le cloud n&apos;a fourni aucune somme de contrôle pour l&apos;archive ; elle n&apos;a donc pas pu être vérifiée et n&apos;a pas été conservée. Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>L&apos;archive est arrivée incomplète ou endommagée et n&apos;a pas été conservée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>la copie locale d&apos;une archive du micrologiciel</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>Il est laissé tel quel ; le prochain téléchargement de l&apos;archive le remplace.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>La copie locale %1 de l&apos;archive du micrologiciel n&apos;a pas pu être lue : %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>Impossible d&apos;écrire le micrologiciel pour un matériel non pris en charge</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>Impossible de surveiller le bus CAN à la recherche d&apos;autres appareils. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>Impossible de mettre à jour le micrologiciel tant que la CAN Control 0 est active. Déconnectez la CAN Control 0, puis attendez 15 secondes avant de réessayer.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>Impossible de mettre à jour le micrologiciel tant que la télécommande est active. Éteignez la télécommande en appuyant sur le bouton d&apos;arrêt d&apos;urgence ou retirez-la de son support de charge. Attendez ensuite au moins 15 secondes avant de réessayer.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>Impossible de mettre à jour le micrologiciel tant qu&apos;une unité de commande est active. Déconnectez l&apos;unité de commande, puis attendez 15 secondes avant de réessayer.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>Impossible de mettre à jour le micrologiciel tant que d&apos;autres appareils CAN sont actifs. Déconnectez tout appareil CAN supplémentaire, puis attendez 15 secondes avant de réessayer.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>La clé d&apos;accès requise est introuvable sur cet ordinateur. Veuillez vérifier votre dossier « Documents » et votre copie de travail du dépôt du micrologiciel ORVO3.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Les modifications du micrologiciel des unités de commande ORVO3 ne sont pas prises en charge sur cette plateforme.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>Impossible de se connecter à l&apos;unité de commande ORVO : %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>Impossible de redémarrer l&apos;unité de commande ORVO : %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Échec de l&apos;étape « %1 » pour l&apos;unité de commande ORVO : %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>Impossible d&apos;écrire la mise à jour du micrologiciel du moniteur de sécurité : %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>Impossible d&apos;initialiser la session du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>Impossible de lire la version du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Version du chargeur d&apos;amorçage non prise en charge : %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>Impossible de lire la version du jeu de puces</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Jeu de puces non pris en charge : 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>Impossible de déverrouiller la mémoire flash</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>Impossible d&apos;effacer la mémoire flash</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>Impossible d&apos;écrire dans la mémoire flash</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Délai de communication dépassé</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>Impossible de lire le fichier du micrologiciel : %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>la connexion a été fermée</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>La mise à jour du firmware a été interrompue (%1). Le boîtier reste dans son chargeur d&apos;amorçage : veuillez vous reconnecter et répéter la mise à jour.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>déconnecté pendant la mise à jour</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>Le fichier de firmware est trop volumineux : %1 octets, au plus %2 sont possibles. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>Le conteneur de firmware ne contient aucun firmware, seulement son en-tête. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>Le conteneur de firmware est tronqué : son en-tête annonce un firmware de %1 octets, mais il n&apos;en contient que %2. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>La mise à jour précédente du firmware de ce boîtier n&apos;est pas encore terminée. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>Le fichier de firmware ne tient pas dans la mémoire flash du boîtier de commande : %1 octets à 0x%2. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>Le firmware choisi est destiné à un autre type de boîtier que celui qui est connecté. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>Le fichier n&apos;est pas un conteneur de firmware : il ne commence pas par le mot magique d&apos;un conteneur. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>Le conteneur de firmware se termine à l&apos;intérieur de son en-tête : %1 octets sur %2. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>Le conteneur de firmware annonce un firmware de 0 octet. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>Les données du conteneur de firmware ne forment pas un nombre entier de blocs de chiffrement de %1 octets : elles comptent %2 octets. Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>Le conteneur de firmware contient %1 octets de données, plus que ce qu&apos;un firmware de %2 octets peut avoir (au plus %3). Rien n&apos;a été modifié sur le boîtier.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Code de diagnostic %1 pour %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>Aucun pilote CAN pris en charge trouvé.
Veuillez l&apos;installer maintenant.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>aperçu</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Pilote CAN obsolète trouvé.
Veuillez le mettre à jour dès que possible.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>Interface USB (N/S : %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Interface virtuelle %1, canal %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>En attente de la mise à jour du micrologiciel</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN n&apos;a pas accepté le mot de passe du numéro client %1.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>Le service web est injoignable. Veuillez vérifier la connexion réseau.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>La réponse du service web est illisible.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>Le service web a refusé la connexion anonyme.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>Le service web a refusé le numéro client et le mot de passe.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>La connexion est impossible : le paramètre %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>La connexion est impossible : la version du micrologiciel de l&apos;unité de commande n&apos;a pas encore été lue.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>La connexion est impossible : %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Veuillez saisir le mot de passe du numéro client %1 : ce système n&apos;a pas de coffre de secrets qui le conserve (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Veuillez saisir le mot de passe du numéro client %1 : aucun n&apos;est conservé sur ce système.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>Ce système n&apos;a pas de coffre de secrets pour le mot de passe (%1) : il est conservé jusqu&apos;à la fin du programme et devra être saisi de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>Votre profil n’a pas pu être enregistré dans %1 : %2. Il reste valable jusqu’à la fin du programme ; une fois la cause corrigée, sa prochaine modification l’enregistre.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Votre profil dans le fichier de paramètres %1 n&apos;a pas pu être lu : il est endommagé. Le fichier de paramètres a été conservé sous %2. Votre numéro client, vos rôles et l&apos;acceptation de la déclaration de confidentialité n&apos;ont pas pu en être repris : la déclaration de confidentialité est présentée à nouveau, et une nouvelle connexion avec votre numéro client est nécessaire.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Votre profil dans le fichier de paramètres %1 n&apos;a pas pu être lu : il est endommagé, et il n&apos;a pas pu être mis de côté : %2. Il a été laissé tel quel, et rien n&apos;est écrit par-dessus tant que le programme tourne. Votre numéro client, vos rôles et l&apos;acceptation de la déclaration de confidentialité n&apos;ont pas pu en être repris : la déclaration de confidentialité est présentée à nouveau, et une nouvelle connexion avec votre numéro client est nécessaire.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>Le profil enregistré reste valable.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>Le service web choisi dans le fichier de paramètres %1 n&apos;a pas pu être lu : il contient une valeur que le programme n&apos;écrit jamais. Le programme utilise le service web que prend un premier démarrage, jusqu&apos;à ce qu&apos;un autre soit choisi.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Multibenne (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Multibenne (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Ampliroll (série HLQ)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Ampliroll (série HLW)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Benne tri-directionnelle (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Services municipaux</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Multibenne (SKX 12/16, ancienne)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Benne à enrobés (ancienne)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Benne arrière (ancienne)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Benne tri-directionnelle Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Benne tri-directionnelle ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Benne arrière ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Multibenne (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Carte d&apos;extension (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Module E/S CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Module E/S CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Module E/S CAN 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Télécommande (via Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Télécommande (via CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Application (via Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>Contrôleur CAN</translation>
    </message>
    <message>
        <source>CAN Joystick</source>
        <translation>Joystick CAN</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>Panneau CAN</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler sur HLW</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::DiagnosticMessage</name>
    <message>
        <source>Scania</source>
        <translation>Scania</translation>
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
        <source>IVECO</source>
        <translation>IVECO</translation>
    </message>
    <message>
        <source>DAF</source>
        <translation>DAF</translation>
    </message>
    <message>
        <source>Volvo Renault V2</source>
        <translation>Volvo Renault V2</translation>
    </message>
    <message>
        <source>Volvo Renault V3</source>
        <translation>Volvo Renault V3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EmergencyState</name>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>échec de l&apos;engagement (courant absent)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>desserré</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>engagé</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>échec du desserrage (courant inattendu)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>état inconnu %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>ralenti</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>relevé</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation>Version LTP</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>Révision SVN</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>Version ZP</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Tension moyenne de la borne 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Tension moyenne de la borne 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Tension moyenne de la borne 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Tension moyenne de la borne 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Type de camion</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Défaillance de la mémoire flash</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Courant moyen de la borne 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>État CAN LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>État CAN LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>État CAN ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>État CAN ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Types de camion détectés</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Entraînement auxiliaire activé</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Frein de stationnement serré</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Rapport actuel</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Temps de fonctionnement</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Fonction principale %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Fonction auxiliaire %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Durée PDF active</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Durée moteur en marche</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>État du secteur gauche</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>État du secteur droit</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Utilisation actuelle du secteur</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Nombre d&apos;erreurs d&apos;écriture</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Nombre d&apos;incohérences</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Nombre d&apos;écritures réussies</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>État de fonctionnement</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Indicateur presque plein</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Indicateur de démarrage</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>Test API</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Données d&apos;application 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Données d&apos;application 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Données d&apos;application 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Test d&apos;application</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Moteur : régime de ralenti</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Moteur : régime de travail</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Moteur : régime de travail maximal</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Moteur : régime maximal</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW : angle de désactivation de la dépose rapide</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW : angle de position finale du chargement rapide</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW : angle de position finale de la descente rapide</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW : angle d&apos;activation de la vitesse réduite du chargement rapide</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW : angle d&apos;activation de la vitesse réduite de la descente rapide</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW : angle de vitesse supérieure du chargement rapide</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW : verrouillage supplémentaire monté</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW : appui d&apos;essieu monté</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW : protection anti-encastrement montée</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW : réserve 1 montée</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW : réserve 2 montée</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW : volume d&apos;huile de la remorque surbaissée</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW : protection anti-encastrement</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW : temps de capture actif</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW : TS monté</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW : courant vitesse réduite</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW : courant position finale</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Télécommande branchée</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS : activation incluse</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Activer le diagnostic télématique</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Mode molette</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Molette : Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Molette : Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Molette : Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Molette : Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Molette : Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Molette : Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Commande séquentielle activée</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>Intégration internationale</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Blocage de la benne : pompiers</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Verrouillage du conteneur : entrée/sortie</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Réglage de la position finale actuelle « bas »</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Dispositif de pesage</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC : mode de pression</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC : pression de circulation</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, béquilles : pression de coupure à la rentrée</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Crochets automatiques</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, béquilles : pression de coupure à la sortie</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, béquilles : montée en pression</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV : pression de coupure</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV : pression de coupure max.</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Équipement de bâche</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Temps de mouvement de la bâche : Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Temps de mouvement de la bâche : paroi arrière</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Temps de mouvement de la bâche : automatique</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Commande séquentielle de la bâche : temps de mouvement</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Protection anti-encastrement : limite inférieure</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Protection anti-encastrement : limite supérieure</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Pression limite : benne</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Protection anti-encastrement : temps de mouvement</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>Amortissement de fin de course activé</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Pression de descente rapide</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Pression de chargement rapide</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Descente rapide ou chargement rapide désactivé</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Remorque : paroi arrière montée</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Remorque : Wallglide gauche monté</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Remorque : Wallglide droit monté</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Courant de levage lent</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Page sélectionnée</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Initialisé</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Nombre de synchronisations de variables</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Adresse Bluetooth</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Adresse de la télécommande</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Capteur %1, configuration</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Capteur %1, données</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Pont moteur %1, configuration</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>Sortie HS %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>Sortie HS %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Pont moteur %1, état</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Pont moteur %1/%2, courant</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Pont moteur %1, courant</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Capteur %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Pont moteur %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>Prise en charge ORVO3</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Type d&apos;unité de commande</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Port de puissance %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Port de sortie numérique %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Port librement configurable %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Température d&apos;huile</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Niveau d&apos;huile</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Pression d&apos;huile</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Angle de la benne</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Type de carrosserie</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Action activée</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Inclinaison du bras montée</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Inclinaison du télescope montée</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Valeur du capteur d&apos;inclinaison (bras)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Valeur du capteur d&apos;inclinaison (télescope)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Inclinaison combinée (bras et télescope)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Valeur d&apos;inclinaison remise à zéro (bras)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Valeur d&apos;inclinaison remise à zéro (télescope)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Descente rapide active</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Chargement rapide actif</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Demande de régime moteur</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Commande séquentielle active</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Courant régulé (bras principal)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Limite inférieure apprise (inclinaison du télescope)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Limite supérieure apprise (inclinaison du télescope)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Plage apprise (inclinaison du télescope)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Limite inférieure apprise (protection anti-encastrement)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Limite supérieure apprise (protection anti-encastrement)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Plage apprise (protection anti-encastrement)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Pression d&apos;huile %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Limite inférieure apprise (paroi arrière)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Limite supérieure apprise (paroi arrière)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Vitesse actuelle du véhicule</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Régime moteur actuel</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Régime moteur demandé</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Moteur actif</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Démarrage moteur actif</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Arrêt moteur actif</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>LED benne</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>LED protection anti-encastrement</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>LED paroi arrière</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>LED Wallglyde</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>LED verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>LED appui d&apos;essieu</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>LED flèche</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>LED dispositif de pesage</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>LED pompiers</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>LED grue</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>LED béquilles</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>LED BKE</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>LED dispositif de bennage de la remorque</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>État du moniteur de sécurité A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>État du moniteur de sécurité B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Historique d&apos;état du moniteur de sécurité A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Historique d&apos;état du moniteur de sécurité B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Paramètres génériques</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Paramètres d&apos;équipement (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Paramètres d&apos;équipement (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Paramètres d&apos;équipement (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Paramètres d&apos;application (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Paramètres d&apos;application (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Paramètres d&apos;application (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Paramètres d&apos;application (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Paramètres d&apos;application (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Paramètres d&apos;application (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Dernier paramétrage</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Protocole de la télécommande</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Fonction principale sélectionnée</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Fonction auxiliaire sélectionnée</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Masque de boutons actuel</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Version du protocole étendu</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>État de l&apos;interrupteur de commande</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Bouton d&apos;urgence actif</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>PDF active</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Couleur de l&apos;état de la commande séquentielle</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>État de la commande séquentielle</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Éclairage de travail</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Température d&apos;huile incorrecte</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Niveau d&apos;huile incorrect</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Indicateur multiple 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Indicateur multiple 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Indicateur multiple 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Indicateur multiple 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Indicateur multiple 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Indicateur multiple 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Indicateur multiple 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Indicateur multiple 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Indicateur multiple 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Sens de bennage</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Moniteur de sécurité A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Moniteur de sécurité B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Force du signal LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Délai d&apos;étalonnage n° %1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Paramètres de pompe disponibles</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Rapport de transmission de la pompe à huile</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Régime moteur minimal</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Débit de la pompe</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Vitesse maximale de la pompe</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Limite d&apos;huile inférieure</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Limite d&apos;huile supérieure</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Identifiant de lecture 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Identifiant d&apos;écriture 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Cycle d&apos;interrogation complet</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Entrée 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Paramètre 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>État de la mémoire flash @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>non initialisé</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>initialisé</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>état inconnu %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>invalide</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valide</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>transfert de données</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>en attente de validité</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>réception</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plein</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>état inconnu %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>non initialisé</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>état inconnu %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Sensor</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>unknown state: %1</source>
        <translation>état inconnu : %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>La connexion à VALKORN a échoué.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>la description téléchargée des carrosseries des véhicules</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>l’adresse d’où provient la description des carrosseries des véhicules</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>Le programme affiche les véhicules avec les carrosseries qu’il avait auparavant ou avec celles qu’il contient.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>La configuration du véhicule téléchargée depuis %1 a été arrêtée : elle a dépassé une limite fixée pour les documents téléchargés. Le programme continue avec sa configuration intégrée jusqu&apos;à ce que le service web en envoie une autre ; le journal indique la limite.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>Un modèle de structure téléchargé depuis le service web était en cours d&apos;exécution lorsque le programme s&apos;est terminé anormalement. Il n&apos;est plus chargé tant que le service web n&apos;en envoie pas un autre : la carrosserie est affichée avec le modèle intégré au programme.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>La configuration du véhicule téléchargée depuis %1 a été refusée : ce n&apos;est pas une configuration que le programme sait lire. Le programme continue avec sa configuration intégrée jusqu&apos;à ce que le service web en envoie une autre ; le journal indique la cause.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>Le modèle de structure %1 téléchargé depuis le service web n&apos;est pas utilisé : le programme n&apos;exécute un modèle téléchargé que sous forme de déclarations des parties d&apos;un modèle dont les valeurs restent dans des limites fixées, et celui-ci ne l&apos;est pas. La carrosserie est affichée avec le modèle intégré au programme ; le journal indique ce qui a été refusé.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>Le modèle de structure %1 téléchargé depuis le service web a été arrêté : il a dépassé une limite fixée pour les documents téléchargés. Il n&apos;est plus chargé tant que le service web n&apos;en envoie pas un autre : la carrosserie est affichée avec le modèle intégré au programme ; le journal indique la limite.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>Le modèle de structure %1 téléchargé depuis le service web n&apos;est pas exécuté : le programme ne peut pas noter qu&apos;il s&apos;exécute (%2), et sans cette note un modèle qui a arrêté le programme pourrait arrêter chaque démarrage. La carrosserie est affichée avec le modèle intégré au programme.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Le registre de ce qu&apos;il est advenu des documents téléchargés depuis le service web (%1) n&apos;a pas pu être lu : %2. Il a été laissé tel quel. Les documents téléchargés jusqu&apos;ici ne sont pas exécutés tant que le programme tourne ; les structures intégrées au programme les remplacent.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Le registre de ce qu&apos;il est advenu des documents téléchargés depuis le service web (%1) n&apos;a pas pu être lu : il est endommagé, et il n&apos;a pas pu être mis de côté : %2. Il a été laissé tel quel. Les documents téléchargés jusqu&apos;ici ne sont pas exécutés tant que le programme tourne ; les structures intégrées au programme les remplacent.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Le registre de ce qu&apos;il est advenu des documents téléchargés depuis le service web (%1) n&apos;a pas pu être lu : il est endommagé. Il a été conservé sous %2. Les documents téléchargés jusqu&apos;ici ne sont plus exécutés tant que le service web n&apos;en envoie pas d&apos;autres ; les structures intégrées au programme les remplacent.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>La configuration de véhicule plus récente n&apos;a pas pu être téléchargée depuis VALKORN.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>le registre de ce qu&apos;il est advenu des documents téléchargés depuis le service web</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Le registre de ce qu&apos;il est advenu des documents téléchargés depuis le service web (%1) était vide. Les documents téléchargés jusqu&apos;ici ne sont plus exécutés tant que le service web n&apos;en envoie pas d&apos;autres ; les structures intégrées au programme les remplacent.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>Impossible de demander à VALKORN une configuration de véhicule plus récente.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleModel</name>
    <message>
        <source>LTP</source>
        <translation>LTP</translation>
    </message>
    <message>
        <source>ZP</source>
        <translation>ZP</translation>
    </message>
    <message>
        <source>M%1</source>
        <translation>M%1</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
</context>
<context>
    <name>PartnerDetails</name>
    <message>
        <source>This partner&apos;s link cannot be opened.</source>
        <translation>Le lien de ce partenaire ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax : %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>Partenaire de coopération VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>Partenaire commercial VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>Partenaire de service VALKORN</translation>
    </message>
</context>
<context>
    <name>PartnerMap</name>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message numerus="yes">
        <source>%n VALKORN partner(s)
found within a range of %1.</source>
        <translation>
            <numerusform>%n partenaire VALKORN
trouvé dans un rayon de %1.</numerusform>
            <numerusform>%n partenaires VALKORN
trouvés dans un rayon de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message numerus="yes">
        <source>Your position is not known here. The map shows
%n VALKORN partner(s) within %1 of its centre.</source>
        <translation>
            <numerusform>Votre position n&apos;est pas connue ici. La carte montre
%n partenaire VALKORN dans un rayon de %1 autour de son centre.</numerusform>
            <numerusform>Votre position n&apos;est pas connue ici. La carte montre
%n partenaires VALKORN dans un rayon de %1 autour de son centre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerPortSensor</name>
    <message>
        <source>high</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Alimentation électrique</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Borne 15, tension</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Borne 30, tension</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>Il y a des problèmes d&apos;alimentation électrique sur cette carrosserie.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Déclaration de confidentialité</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Waiting for authentication to finish.</source>
        <translation>En attente de la fin de l&apos;authentification.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Remplissez les champs si vous disposez d&apos;identifiants.
Appuyez sur le bouton pour vous connecter.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Appuyez sur le bouton pour vous déconnecter.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Saisissez le numéro client et le mot de passe fournis par VALKORN pour accéder à des fonctions supplémentaires.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Numéro client</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Rôles :</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expert+</source>
        <translation>Expert+</translation>
    </message>
    <message>
        <source>VALKORN</source>
        <translation>VALKORN</translation>
    </message>
    <message>
        <source>Without a customer id, the sign-in is anonymous.</source>
        <translation>Sans numéro client, la connexion est anonyme.</translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation>Profilage</translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation>Lire l&apos;état de synthèse</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Lire les ponts moteurs</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>Lire l&apos;état CAN</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Lire les codes d&apos;erreur</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Lire l&apos;état de la mémoire flash</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Lire l&apos;état général</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Lire l&apos;état de l&apos;application</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Lire l&apos;état du véhicule</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossible de démarrer la transaction</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossible de valider la transaction</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossible d&apos;annuler la transaction</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>État interne</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>État externe</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Codes d&apos;erreur</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>Aucun code d&apos;erreur n&apos;a été reçu.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>Aucune mesure de capteur n&apos;a encore été reçue.</translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>RollOffTipper</name>
    <message>
        <source>Tipping</source>
        <translation>Bennage</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Pivotement</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Collecte</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Déplacement du bras à crochet</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Déplacement du télescope</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Actionnement du cliquet</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Actionnement des stabilisateurs d&apos;essieu</translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Actionnement du verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Sortie de la barre anti-encastrement</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Barre anti-encastrement</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Pêne</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Capteur du verrouillage intérieur IV1 (arrière, gauche)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Capteur verr. suppl. 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Capteur du verrouillage intérieur IV2 (arrière, droite)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Capteur verr. suppl. 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Capteur du verrouillage intérieur IV3 (avant, gauche)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Capteur verr. suppl. 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Capteur du verrouillage intérieur IV4 (avant, gauche)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Capteur verr. suppl. 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Stabilisateur d&apos;essieu (gauche/droite)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Stabilisateur d&apos;essieu 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Stabilisateur d&apos;essieu 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>Amortissement de fin de course</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Remorque / benne latérale</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Verrouillage de la grue</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Blocage de recul</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Grue mobile 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Grue mobile 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Bras à crochet verrouillé FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Arbre oscillant FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Pêne verrouillé FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Contrôle du conteneur FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Pesage</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Capteur de pression presse de poussée E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Capteur de pression presse de poussée E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Limitation de l&apos;angle de pivotement</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Verrouillage ADR 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Verrouillage ADR 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Capteur de pression optionnel 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 verrouillé</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 déverrouillé</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Télécommande branchée</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrayage Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Consommateur auxiliaire A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Cliquet</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Consommateur auxiliaire A1 (grue)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentation des capteurs</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Télescope rentré</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Télescope (port partagé)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Télescope sorti</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Anti-encastrement rentré</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Anti-encastrement (port partagé)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Anti-encastrement sorti</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Verrouiller le verrouillage intérieur</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Verrouillage intérieur (port partagé)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Déverrouiller le verrouillage intérieur</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Crochet sorti</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Crochet (port partagé)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Crochet rentré</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abaisser le bras principal</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Bras principal (port partagé)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lever le bras principal</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Assistance au levage</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Consommateur auxiliaire A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Consommateur auxiliaire B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Consommateur auxiliaire B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Consommateur auxiliaire C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Commutateur remorque / benne latérale</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Stabilisateurs d&apos;essieu sortis</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Stabilisateurs d&apos;essieu (port partagé)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Stabilisateurs d&apos;essieu rentrés</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Réserve 1 rentrée</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Réserve 1 (port partagé)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Réserve 1 sortie</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Réserve 2 rentrée</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Réserve 2 (port partagé)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Réserve 2 sortie</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Abaisser remorque / benne latérale</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Remorque / benne latérale (port partagé)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Lever remorque / benne latérale</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Électrovanne d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Électrovanne véhicule au gaz</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Augmentation du régime moteur</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Démarrage moteur</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arrêt moteur</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal bras principal</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signal verr. suppl.</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signal anti-encastrement</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signal grue</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signal stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Signal remorque / benne latérale</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signal pesage</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signal dispositif de sécurité</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Signal sonore pompiers</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>bouton bras</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>rentrer le bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Le capteur un du verrouillage ADR bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Le capteur deux du verrouillage ADR bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>sortir le bras à crochet</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Le capteur du pêne bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Le capteur un du verrouillage ADR bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Le capteur deux du verrouillage ADR bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>bouton TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>lever TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Le capteur du pêne bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Le capteur un du verrouillage ADR bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Le capteur deux du verrouillage ADR bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>abaisser TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque le recul du bras TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque le recul du bras TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Le capteur un du verrouillage ADR bloque le recul du crochet TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Le capteur deux du verrouillage ADR bloque le recul du bras TS</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Bouton cliquet</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>ouvrir le cliquet</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>fermer le cliquet</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>bouton anti-encastrement</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>sortir la barre anti-encastrement</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Le capteur grue sur conteneur bloque la sortie de la barre anti-encastrement</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Le capteur de blocage de rentrée du bras à crochet bloque la sortie de la barre anti-encastrement</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>rentrer la barre anti-encastrement</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>bouton essieu</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>sortir le stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>rentrer le stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>bouton verrouillage</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>ouvrir le verrouillage</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Le capteur du bras principal bloque le déverrouillage du verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>fermer le verrouillage</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Le capteur du bras principal bloque le verrouillage du verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>lever le bras principal</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Le capteur grue sur conteneur bloque le levage du bras principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Le capteur un du verrouillage ADR bloque le levage du bras principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Le capteur deux du verrouillage ADR bloque le levage du bras principal</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>abaisser le bras principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Le capteur un du verrouillage ADR bloque l&apos;abaissement du bras principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Le capteur deux du verrouillage ADR bloque l&apos;abaissement du bras principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>lever la remorque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abaissement de la remorque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>bouton A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>bouton B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>bouton C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>bouton D</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Courant sur le connecteur X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X23 en activant la réserve un ?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Courant sur le connecteur X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X24 en activant la valve LS ?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Courant sur le connecteur X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X25 en activant le cliquet ?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Courant sur le connecteur X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X19 ?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Courant sur le connecteur X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X26 en activant la barre anti-encastrement ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X26 en activant le verrouillage supplémentaire ?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Courant sur le connecteur X27 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur x27 en sortant le bras à crochet / bras TS ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur x27 en rentrant le bras à crochet / bras TS ?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Courant sur le connecteur X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X28 en sortant le consommateur auxiliaire ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X28 en rentrant le consommateur auxiliaire ?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Courant sur le connecteur X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X29 en activant le consommateur auxiliaire A3 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X29 en activant le consommateur auxiliaire B1 ?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Courant sur le connecteur X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X30 en abaissant le bras principal ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X30 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Courant sur le connecteur X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X44 en déplaçant les stabilisateurs d&apos;essieu ?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Courant sur le connecteur X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X47 en activant la remorque / benne latérale ?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Courant sur le connecteur X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X48 en activant la grue (A1) ?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Courant sur le connecteur X49 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X49 en activant la grue (A2) ?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Courant sur le connecteur X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X50 en activant la grue (A3) ?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Courant sur le connecteur X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X51 en activant la grue (B1) ?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Courant sur le connecteur X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X45 en activant la grue (B2) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X45 en activant la grue (C1) ?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Courant sur le connecteur X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X52 en activant la réserve 1 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X52 en activant la réserve 2 ?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Courant sur le connecteur X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X53 en activant la réserve 1 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X53 en activant la réserve 2 ?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Courant sur le connecteur X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X46 en activant la réserve 1 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X46 en activant la réserve 2 ?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Conteneur dans le pêne ?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Veuillez vérifier si le conteneur a été entièrement engagé dans le pêne ?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Verrouillage supplémentaire déverrouillé ?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Le verrouillage supplémentaire est-il déverrouillé ?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Verrouillage ADR ouvert ?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Le verrouillage ADR est-il ouvert ?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>grue sur conteneur hors du verrouillage ?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>La grue sur conteneur est-elle sortie de sa position de verrouillage ?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>barre anti-encastrement en position relevée ?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>La barre anti-encastrement est-elle passée en position relevée ?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Capteur du blocage de recul en position déviée ?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>La fonction de blocage du capteur du blocage de recul est active.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Bras principal abaissé ?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Le bras principal est-il complètement abaissé ?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Le capteur du pêne bloque correctement la suite du mouvement du conteneur !</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Déverrouiller / ouvrir le verrouillage supplémentaire.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Ouvrir le verrouillage ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Sortir la grue sur conteneur de son verrouillage.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Amener la barre anti-encastrement en position relevée.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Capteur du blocage de recul dévié.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Abaisser complètement le bras principal.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2 activé, mais pas de courant (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Cliquet activé, mais pas de courant (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1 activé, mais pas de courant (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS rentré</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS rentrer activé, mais pas de courant (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS sorti</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS sortir activé, mais pas de courant (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Anti-encastrement rentré</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Rentrée anti-encastrement activé, mais pas de courant (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Anti-encastrement sorti</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Sortie anti-encastrement activé, mais pas de courant (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Verrouiller verr. suppl.</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Verrouiller le verrouillage supplémentaire activé, mais pas de courant (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Déverrouiller verr. suppl.</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Déverrouiller le verrouillage supplémentaire activé, mais pas de courant (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Sortie du crochet activé, mais pas de courant (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Rentrée du crochet activé, mais pas de courant (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Abaissement du bras principal activé, mais pas de courant (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Levage du bras principal activé, mais pas de courant (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Assistance au levage</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Assistance au levage activé, mais pas de courant (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3 activé, mais pas de courant (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1 activé, mais pas de courant (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2 activé, mais pas de courant (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1 activé, mais pas de courant (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Commutateur remorque / benne latérale</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Commutateur remorque / benne latérale activé, mais pas de courant (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Essieu sorti</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Sortie de l&apos;appui d&apos;essieu activé, mais pas de courant (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Essieu rentré</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Rentrée de l&apos;appui d&apos;essieu activé, mais pas de courant (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Réserve 1 activé, mais pas de courant (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Réserve 1 activé, mais pas de courant (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Réserve 2 activé, mais pas de courant (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Réserve 2 activé, mais pas de courant (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Remorque rentrée</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Rentrée de la remorque activé, mais pas de courant (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Remorque sortie</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Sortie de la remorque activé, mais pas de courant (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Capteur anti-encastrement avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Capteur du bras principal avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Capteur du pêne avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Capteur 1 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Capteur 2 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Capteur 3 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Capteur 4 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Capteur 1 de l&apos;appui d&apos;essieu avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Capteur 2 de l&apos;appui d&apos;essieu avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Capteur d&apos;amortissement de fin de course avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Capteur remorque / benne latérale avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Capteur grue sur conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Capteur du blocage de recul avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Capteur 1 de la grue mobile avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Capteur 2  de la grue mobile avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Capteur 1 de la version pompiers (bras à crochet) avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Capteur 2 de la version pompiers avec valeur non plausibl</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Capteur 3 de la version pompiers (pêne) avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Capteur 4 de la version pompiers (contrôle du conteneur) avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Capteur de pesage avec valeur non plausible</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Capteur de pression 1 de pesage avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Capteur de limitation d&apos;angle avec valeur non plausible</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Capteur de pression 2 de pesage avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Capteur 1 du verrouillage ADR avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Capteur 2 du verrouillage ADR avec valeur non plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>Fonctions HLQ</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>vérifier / remplacer le capteur du pêne !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>vérifier / remplacer le capteur un du verrouillage supplémentaire.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>vérifier / remplacer le capteur deux du verrouillage supplémentaire.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>vérifier / remplacer le capteur un du verrouillage ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>vérifier / remplacer le capteur deux du verrouillage ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Vérifier / remplacer le capteur de la grue.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Vérifier / remplacer les capteurs de la barre anti-encastrement et de la limitation d&apos;angle.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Vérifier / remplacer le capteur du blocage de recul.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Vérifier / remplacer le capteur du bras principal.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Bennage</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Pivotement</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Déplacer le bras à crochet</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Déplacer le télescope</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Basculer le cliquet</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Sortie de la barre anti-encastrement</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Actionner les stabilisateurs d&apos;essieu </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Actionner le verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Remorque / benne latérale</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Protection anti-encastrement</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Boulon</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Capteur verr. suppl. (intérieur/arrière, droite)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Verrouillage ADR 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Capteur verr. suppl. (extérieur/avant, droite)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Verrouillage ADR 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Capteur verr. suppl. (intérieur/arrière, gauche)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Verrouillage de grue</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Capteur verr. suppl. (extérieur/avant, gauche)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Capteur de pression 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Capteur verr. suppl. 1 droite</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Capteur verr. suppl. 2 droite</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Capteur verr. suppl. 3 gauche</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Capteur verr. suppl. 4 gauche</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Capteur de pression 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Stabilisateurs d&apos;essieu</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Limitation de l&apos;angle de pivotement</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Pompiers capt. 1 bras à crochet</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Verrouillage du bras à crochet</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Blocage de recul</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Pompiers capt. 2 arbre oscillant</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Pompiers capt. 3 boulon</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Pompiers capt. 4 contrôle conteneur</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Pesage</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Capteur d&apos;inclinaison</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 verrouillé</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 déverrouillé</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Télécommande branchée</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrayage Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Descente rapide</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Réserve 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>Valve LS</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Électrovanne d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Cliquet</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentation des capteurs</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Bras à crochet /TS en avant</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Bras à crochet /TS en arrière</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Fonction auxiliaire en avant</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Fonction auxiliaire en arrière</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Levage de la remorque</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Consommateur auxiliaire A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Descente de la remorque</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Consommateur auxiliaire B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Descente du bras principal</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Levage du bras principal</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Commutateur remorque / benne latérale</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Consommateur auxiliaire A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Consommateur auxiliaire A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Consommateur auxiliaire B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Consommateur auxiliaire C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Réserve 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Assistance au levage</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Phare de travail 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Phare de travail 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Électrovanne véhicule au gaz</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Augmentation du régime moteur</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Démarrage moteur</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arrêt moteur</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Signal sonore télécommande</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signal stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal bras principal</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signal verr. suppl.</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Signal protection anti-encastrement.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signal grue</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signal dispositif de sécurité</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Signal sonore pompiers</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signal pesage</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>touche bras</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>rentrer le bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Le capteur un du verrouillage ADR bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Le capteur deux du verrouillage ADR bloque le recul du bras à crochet</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>sortir le bras à crochet </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Le capteur du boulon bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Le capteur un du verrouillage ADR bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Le capteur deux du verrouillage ADR bloque l&apos;avance du bras à crochet</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>touche TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>lever TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Le capteur du boulon bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Le capteur un du verrouillage ADR bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Le capteur deux du verrouillage ADR bloque l&apos;avance du bras TS</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>abaisser TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Le capteur un du verrouillage supplémentaire bloque le recul du bras TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Le capteur trois du verrouillage supplémentaire bloque le recul du bras TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Le capteur un du verrouillage ADR bloque le recul du crochet TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Le capteur deux du verrouillage ADR bloque le recul du bras TS</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>touche cliquet</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>ouvrir le cliquet</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>fermer le cliquet</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>touche anti-encastrement</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>sortir la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Le capteur grue sur conteneur bloque la sortie de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Le capteur de blocage de rentrée du bras à crochet bloque la sortie de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>rentrer la protection anti-encastrement</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>touche essieu</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>sortir le stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>rentrer le stabilisateur d&apos;essieu</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>touche verrouillage</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>ouvrir le verrouillage</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Le capteur du bras principal bloque le déverrouillage du verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>fermer le verrouillage</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Le capteur du bras principal bloque le verrouillage du verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>lever le bras principal</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Le capteur grue sur conteneur bloque le levage du bras principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Le capteur un du verrouillage ADR bloque le levage du bras principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Le capteur deux du verrouillage ADR bloque le levage du bras principal</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>abaisser le bras principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Le capteur un du verrouillage ADR bloque la descente du bras principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Le capteur deux du verrouillage ADR bloque la descente du bras principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>lever la remorque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abaissement de la remorque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>bouton A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>bouton B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>bouton C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>bouton D</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>bouton paroi arrière</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>touche paroi latérale</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>touche benne latérale</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>touche verrouillage ADR</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>touche crochet réglable en hauteur</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>touche moteur hydraulique</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>touche presse hydraulique</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>touche pesage</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>touche porte-bennes statique</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>touche chargeur latéral statique</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>touche paroi latérale remorque</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>bouton porte-engins</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>touche paroi arrière statique</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>touche presse hydraulique statique</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>touche tonneau statique</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>touche treuil statique</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Courant sur le connecteur X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X36 à l&apos;activation de la descente rapide ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X36 à l&apos;activation de la réserve un ?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Courant sur le connecteur X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X37 à l&apos;activation de la valve LS ?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Courant sur le connecteur X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X35 à l&apos;activation du cliquet ?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Courant sur le connecteur X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X19 ?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Courant sur le connecteur X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X33 à l&apos;activation de la protection anti-encastrement ?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Courant sur le connecteur X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X34 à l&apos;activation du verrouillage supplémentaire ?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>Courant sur le connecteur X26 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur x26 à la sortie du bras à crochet / bras TS ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur x26 à la rentrée du bras à crochet / bras TS ?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Courant sur le connecteur X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X30 à la sortie du consommateur auxiliaire ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X30 à la rentrée du consommateur auxiliaire ?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Courant sur le connecteur X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X31 au levage de la remorque / benne latérale ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X31 à l&apos;activation du consommateur auxiliaire A3 ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X31 à la descente de la remorque / benne latérale ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X31 à l&apos;activation du consommateur auxiliaire B1 ?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Courant sur le connecteur X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X25 à la descente du bras principal ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X25 au levage du bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Courant sur le connecteur X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X38 au déplacement des stabilisateurs d&apos;essieu ?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Courant sur le connecteur X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X40 à l&apos;activation de la remorque / benne latérale ?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Courant sur le connecteur X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X43 à l&apos;activation de la grue (A1) ?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>Courant sur le connecteur X44 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X44 à l&apos;activation de la grue (A2) ?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Courant sur le connecteur X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X49 à l&apos;activation de la grue (A3) ?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Courant sur le connecteur X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X50 à l&apos;activation de la grue (B1) ?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Courant sur le connecteur X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X51 à l&apos;activation de la grue (B2) ?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Courant sur le connecteur X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X52 à l&apos;activation de la grue (C1) ?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Courant sur le connecteur X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X39 à l&apos;activation de la réserve 1 ?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Courant sur le connecteur X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X53 à l&apos;activation de la réserve 2 ?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Conteneur dans le boulon ?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Veuillez vérifier si le conteneur a été entièrement engagé dans le boulon ?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Verrouillage supplémentaire déverrouillé ?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Le verrouillage supplémentaire est-il déverrouillé ?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Verrouillage ADR ouvert ?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Le verrouillage ADR est-il ouvert ?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>grue sur conteneur hors du verrouillage ?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>La grue sur conteneur est-elle sortie de sa position de verrouillage ?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>protection anti-encastrement en position verticale ?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>La protection anti-encastrement est-elle passée en position verticale ?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Capteur du blocage de recul en position déviée ?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>La fonction de blocage du capteur du blocage de recul est active.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Bras principal abaissé ?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Le bras principal est-il complètement abaissé ?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Le capteur du boulon bloque correctement la suite du mouvement du conteneur !</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Déverrouiller / ouvrir le verrouillage supplémentaire.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Ouvrir le verrouillage ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Sortir la grue sur conteneur de son verrouillage.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Mettre la protection anti-encastrement en position verticale.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Capteur du blocage de recul dévié.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Abaisser complètement le bras principal.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Desc. rap.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Rés. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Descente rapide activée mais pas de courant (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Réserve 1 activée mais pas de courant (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>Valve LS</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>Valve LS activée mais pas de courant (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Cliquet activé mais pas de courant (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>Anti-enc.</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Protection anti-encastrement activée mais pas de courant (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Verr.suppl.</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Verrouillage supplémentaire activé mais pas de courant (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Avance du bras à crochet activée mais pas de courant (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Recul du bras à crochet activé mais pas de courant (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Fct. aux.</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Avance du consommateur auxiliaire activée mais pas de courant (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Recul du consommateur auxiliaire activé mais pas de courant (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remorque</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Aux A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Levage remorque / benne latérale activé mais pas de courant (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Consommateur auxiliaire A3 activé mais pas de courant (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Aux B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Descente remorque / benne latérale activée mais pas de courant (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Consommateur auxiliaire B1 activé mais pas de courant (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Descente du bras principal activée mais pas de courant (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Levage du bras principal activé mais pas de courant (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Appui d&apos;essieu</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Stabilisateur d&apos;essieu activé mais pas de courant (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Commutateur remorque/benne latérale</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Commutateur remorque/benne latérale activé mais pas de courant (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Grue A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Valve de grue A1 activée mais pas de courant (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Grue A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Valve de grue A2 activée mais pas de courant (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Grue A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Valve de grue A3 activée mais pas de courant (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Grue B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Valve de grue B1 activée mais pas de courant (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Grue B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Valve de grue B2 activée mais pas de courant (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Grue C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Valve de grue C1 activée mais pas de courant (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Commutateur réserve 1 activé mais pas de courant (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Commutateur réserve 2 activé mais pas de courant (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Capteur remorque / benne latérale avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Capteur de protection anti-encastrement avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Capteur du bras principal avec valeur non plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Capteur du boulon avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Capteur 1 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Capteur 1 du verrouillage ADR avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Capteur 2 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Capteur 2 du verrouillage ADR avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Capteur 3 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Capteur grue sur conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Capteur 4 du verr. suppl. avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Capteur protection anti-encastrement / stabilisateur à rouleaux avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Capteur(s) du stabilisateur d&apos;essieu droit et / ou gauche avec valeur(s) non plausible(s)</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Capteur du blocage d&apos;angle de pivotement avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Capteur 1 de la version pompiers (bras à crochet) avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Capteur du blocage de recul avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Capteur 2 de la version pompiers avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Capteur 3 de la version pompiers (boulon) avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Capteur 4 de la version pompiers (contrôle conteneur) avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Capteur de pesage avec valeur non plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>Fonctions HLW</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Verrouillage supplémentaire</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Protect. anti-enc.</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Mode protect. anti-enc.</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Minuterie protect. anti-enc.</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>Verrouillage ADR</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>Minuterie cliquet TS</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>mode porte-engins</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>mode pays</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Scandinavie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>amortissement de fin de course</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Angle et pression</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>angle de descente rapide 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>angle de descente rapide 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>angle de chargement rapide 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>angle de chargement rapide 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>courant de descente rapide 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>courant de descente rapide 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>angle d&apos;activation du chargement rapide</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>angle d&apos;amortissement de dépose</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>courant d&apos;amortissement de dépose</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>pression de descente rapide</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>pression de chargement rapide</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>valve de descente rapide</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>courant pour levage lent</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>vérifier / remplacer le capteur du boulon !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>vérifier / remplacer le capteur un du verrouillage supplémentaire.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>vérifier / remplacer le capteur deux du verrouillage supplémentaire.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>vérifier / remplacer le capteur un du verrouillage ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>vérifier / remplacer le capteur deux du verrouillage ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Vérifier / remplacer le capteur de grue.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Vérifier / remplacer les capteurs de la protection anti-encastrement et de la limitation d&apos;angle.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Vérifier / remplacer le capteur du blocage de recul.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Vérifier / remplacer le capteur du bras principal.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>Le guide de dépannage ne connaît aucune fonction de la télécommande de cette carrosserie.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Style de l&apos;interface</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Avis des clients</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Donner son avis</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Afficher la déclaration de confidentialité</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Acceptée le %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Mouvement des bras principaux</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Pivotement</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Mouvement de la béquille gauche</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Mouvement des deux béquilles</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Mouvement de la béquille droite</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Mouvement du télescope gauche</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Mouvement des deux télescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Mouvement du télescope droit</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>béquille droite</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>béquille gauche</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>télescope droit</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>télescope gauche</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>bras principal</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>crochet de bennage central</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>commande extérieure</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>capteur 1 de la pince de conteneur</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>capteur 2 de la pince de conteneur</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>capteur 3 de la pince de conteneur</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>capteur 4 de la pince de conteneur</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>capteur du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>capteur du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>capteur du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>capteur de commande de bennage de la remorque</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>déverrouillage du télescope</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>capteur de pression droit</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>capteur de pression gauche</translation>
    </message>
    <message>
        <source>sensor 21</source>
        <translation>capteur 21</translation>
    </message>
    <message>
        <source>sensor 22</source>
        <translation>capteur 22</translation>
    </message>
    <message>
        <source>sensor 23</source>
        <translation>capteur 23</translation>
    </message>
    <message>
        <source>sensor 24</source>
        <translation>capteur 24</translation>
    </message>
    <message>
        <source>HLQ FL Sensor 25</source>
        <translation>HLQ FL capteur 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>descente du crochet de bennage central</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>montée du crochet de bennage central</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentation des capteurs</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rentrée du télescope droit</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>sortie du télescope droit</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>sortie du télescope gauche</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>sortie de la béquille droite</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>levage / descente PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>commutateur levage / descente</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>ouvrir la pince de conteneur</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>fermer la pince de conteneur</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>commande du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>descente du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>montée du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>commutateur remorque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>commutateur grue</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Augmentation du régime moteur</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signal sonore de mouvement</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Démarrage moteur</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arrêt moteur</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal bras principal</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal béquilles</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal verrouillage</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal commande de bennage</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>bouton béquille gauche</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>sortir la béquille gauche</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Le capteur %1 bloque %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>du dispositif de bennage en hauteur droit</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>du dispositif de bennage en hauteur gauche</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>rentrer la béquille gauche</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>bouton des deux béquilles</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>sortir les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la sortie des deux béquilles</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>rentrer les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la rentrée des deux béquilles</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>bouton béquille droite</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>sortir la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la sortie de la béquille droite</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rentrer la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>bouton télescope gauche</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>sortir le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la sortie du télescope gauche</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>rentrer le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>bouton des deux télescopes</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>sortir les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la sortie des deux télescopes</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>rentrer les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la rentrée des deux télescopes</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>bouton télescope droit</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>sortir le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la sortie du télescope droit</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rentrer le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la rentrée du télescope droit</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lever le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>le levage du bras principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abaisser le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la descente du bras principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lever la remorque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abaisser la remorque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activer la grue</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>bouton crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lever les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abaisser les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lever le crochet de bennage central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>le crochet de bennage central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>bouton pince de conteneur</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pince de conteneur</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>bouton verrouillage du conteneur</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>ouvrir le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>fermer le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Le capteur du dispositif de bennage en hauteur bloque correctement la suite du mouvement du conteneur !</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Déverrouiller / ouvrir la pince de conteneur.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Ouvrir le verrouillage du conteneur.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Courant sur le connecteur X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X?? en activant la descente rapide ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la valve LS ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant le loquet ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la protection anti-encastrement ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant le verrouillage supplémentaire ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X26 en sortant le bras ampliroll / bras TS ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X6 en rentrant le bras ampliroll / bras TS ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en sortant le consommateur auxiliaire ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X en rentrant le consommateur auxiliaire ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant le consommateur auxiliaire A3 ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X en activant le consommateur auxiliaire B1 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en abaissant le bras principal ?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en déplaçant les stabilisateurs d&apos;essieu ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la remorque / benne latérale ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la grue (A1) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la grue (A2) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la grue (A3) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la grue (B1) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la grue (B2) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la grue (C1) ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant la réserve 1 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X lors de ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>Conteneur ?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Veuillez vérifier : la chaîne droite du dispositif de bennage en hauteur est-elle tendue ?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>pince de conteneur déverrouillée ?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>La pince de conteneur est-elle déverrouillée ?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>verrouillage avant du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Le verrouillage avant du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>verrouillage arrière du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Le verrouillage arrière du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>crochet de bennage central en bas ?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Le crochet de bennage central est-il en bas ?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Crochet central</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Montée du crochet de bennage central activée mais aucun courant (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Descente du crochet de bennage central activée mais aucun courant (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Télesc.</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Descente du télescope droit activée mais aucun courant (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Montée du télescope droit activée mais aucun courant (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Descente du télescope gauche activée mais aucun courant (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Montée du télescope gauche activée mais aucun courant (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Béquille</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Descente de la béquille droite activée mais aucun courant (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Montée de la béquille droite activée mais aucun courant (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Descente de la béquille gauche activée mais aucun courant (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Montée de la béquille gauche activée mais aucun courant (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Mouvement du bras principal activé mais aucun courant (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Commutateur de direction du bras principal activé mais aucun courant (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Pince cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Ouverture de la pince de conteneur activée mais aucun courant (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Fermeture de la pince de conteneur activée mais aucun courant (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Verrouil. cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Verrouillage avant du conteneur activé mais aucun courant (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Montée des crochets de bennage extérieurs activée mais aucun courant (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Descente des crochets de bennage extérieurs activée mais aucun courant (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remorque</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Électrovanne de la remorque activée mais aucun courant (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Électrovanne de la grue activée mais aucun courant (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Capteur de la béquille droite avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Capteur de la béquille gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Capteur du télescope droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Capteur du télescope gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Capteur du bras principal avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage central avec valeur non plausible</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Commande extérieure avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Capteur 1 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Capteur 2 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Capteur avant du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Capteur arrière du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage extérieur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Capteur droit du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Capteur gauche du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Capteur de commande de bennage de la remorque avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Capteur de pression droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Capteur de pression gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Capteur de commande du loquet du crochet de bennage avec valeur non plausible</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Commande extérieure du loquet du crochet de bennage avec valeur non plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>Fonctions SKX</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>capteur droit du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>capteur gauche du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté droit du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté gauche du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 1 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 2 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage avant du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage arrière du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Vérifier / remplacer le capteur du crochet de bennage central.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Bennage</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Pivotement</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Dépose</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Mouvement de la béquille gauche</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Mouvement des deux béquilles</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Mouvement de la béquille droite</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Mouvement du télescope gauche</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Mouvement des deux télescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Mouvement du télescope droit</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>béquille droite</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>béquille gauche</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>télescope droit</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>télescope gauche</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>bras principal</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>crochet de bennage central</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>commande extérieure</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>capteur de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>capteur de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>capteur du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>capteur du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>capteur du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>capteur de commande de bennage de la remorque</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>capteur de pression droit</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>capteur de pression gauche</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>capteur de l&apos;arbre de rotation</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>bouton-poussoir du loquet</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrayage Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>descente du crochet de bennage central</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>montée du crochet de bennage central</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentation des capteurs</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rentrée du télescope droit</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>sortie du télescope droit</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>sortie du télescope gauche</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>sortie de la béquille droite</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>levage / descente PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>commutateur levage / descente</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>ouvrir la pince de conteneur</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>fermer la pince de conteneur</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>ouvrir / fermer le loquet</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>commande du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>montée du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>descente du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>commutateur remorque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>commutateur grue</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>interrupteur d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>électrovanne d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>commutateur 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>commutateur 2 BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Augmentation du régime moteur</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signal sonore de mouvement</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Démarrage moteur</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arrêt moteur</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal bras principal</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal béquilles</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal verrouillage</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal commande de bennage</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>télécommande non rangée</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Charge de la télécommande</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>bouton béquille gauche</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>sortir la béquille gauche</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Le capteur %1 bloque %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>du dispositif de bennage en hauteur droit</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>du dispositif de bennage en hauteur gauche</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>rentrer la béquille gauche</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>bouton béquilles</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>sortir les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la sortie des deux béquilles</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>rentrer les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la rentrée des deux béquilles</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>bouton béquille droite</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>sortir la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la sortie de la béquille droite</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rentrer la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>bouton télescope gauche</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>sortir le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la sortie du télescope gauche</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>rentrer le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>bouton des deux télescopes</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>sortir les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la sortie des deux télescopes</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>rentrer les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la rentrée des deux télescopes</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>bouton télescope droit</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>sortir le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la sortie du télescope droit</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rentrer le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la rentrée du télescope droit</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lever le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>le levage du bras principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abaisser le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la descente du bras principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lever la remorque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abaisser la remorque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activer la grue</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>bouton crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lever les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abaisser les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lever le crochet de bennage central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>le crochet de bennage central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>bouton pince de conteneur</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pince de conteneur</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>bouton verrouillage du conteneur</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>ouvrir le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>fermer le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Le capteur du dispositif de bennage en hauteur bloque correctement la suite du mouvement du conteneur !</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Déverrouiller / ouvrir la pince de conteneur.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Ouvrir le verrouillage du conteneur.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Courant sur le connecteur X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X36 en activant le crochet de bennage central ?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Courant sur le connecteur X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X37 en activant le crochet de bennage central ?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Courant sur le connecteur X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X ?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Courant sur le connecteur X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X39 en activant le télescope droit ?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Courant sur le connecteur X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X40 en activant le télescope droit ?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Courant sur le connecteur X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X41 en activant le télescope gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Courant sur le connecteur X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X42 en activant le télescope gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Courant sur le connecteur X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X43 en activant la béquille droite ?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Courant sur le connecteur X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X44 en activant la béquille droite ?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Courant sur le connecteur X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X45 en activant la béquille gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Courant sur le connecteur X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X46 en activant la béquille gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Courant sur le connecteur X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X47 en abaissant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Courant sur le connecteur X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X48 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Courant sur le connecteur X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X49 en activant les pinces de conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Courant sur le connecteur X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X50 en activant les pinces de conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Courant sur le connecteur X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X69 en activant le loquet ?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Courant sur le connecteur X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X52 en activant le verrouillage avant du conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Courant sur le connecteur X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X53 en activant les crochets de bennage extérieurs ?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Courant sur le connecteur X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X54 en activant les crochets de bennage extérieurs ?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Courant sur le connecteur X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X38 en activant la remorque ?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Courant sur le connecteur X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X51 en activant la grue ?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Courant sur le connecteur X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X73 en activant le verrouillage du conteneur ?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>chaîne du dispositif de bennage en hauteur tendue ?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Veuillez vérifier : la chaîne droite du dispositif de bennage en hauteur est-elle tendue ?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Veuillez vérifier : la chaîne gauche du dispositif de bennage en hauteur est-elle tendue ?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>pince de conteneur déverrouillée ?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>La pince de conteneur est-elle déverrouillée ?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>verrouillage avant du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Le verrouillage avant du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>verrouillage arrière du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Le verrouillage arrière du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>crochet de bennage central en bas ?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Le crochet de bennage central est-il en bas ?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Crochet central</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Montée du crochet de bennage central activée mais aucun courant (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Descente du crochet de bennage central activée mais aucun courant (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Télesc.</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Descente du télescope droit activée mais aucun courant (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Montée du télescope droit activée mais aucun courant (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Descente du télescope gauche activée mais aucun courant (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Montée du télescope gauche activée mais aucun courant (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Béquille</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Descente de la béquille droite activée mais aucun courant (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Montée de la béquille droite activée mais aucun courant (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Descente de la béquille gauche activée mais aucun courant (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Montée de la béquille gauche activée mais aucun courant (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Mouvement du bras principal activé mais aucun courant (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Commutateur de direction du bras principal activé mais aucun courant (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Pince cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Ouverture de la pince de conteneur activée mais aucun courant (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Fermeture de la pince de conteneur activée mais aucun courant (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Verrouil. cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Verrouillage avant du conteneur activé mais aucun courant (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Montée des crochets de bennage extérieurs activée mais aucun courant (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Descente des crochets de bennage extérieurs activée mais aucun courant (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remorque</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Électrovanne de la remorque activée mais aucun courant (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Électrovanne de la grue activée mais aucun courant (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Commutateur pince / verrouillage activé mais aucun courant (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Commutateur pince / verrouillage activé mais aucun courant (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Capteur de la béquille droite avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Capteur de la béquille gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Capteur du télescope droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Capteur du télescope gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Capteur du bras principal avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage central avec valeur non plausible</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Commande extérieure avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Capteur 1 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Capteur 2 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Capteur avant du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Capteur arrière du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage extérieur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Capteur droit du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Capteur gauche du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Capteur de commande de bennage de la remorque avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Capteur de pression droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Capteur de pression gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Capteur de commande du loquet du crochet de bennage avec valeur non plausible</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Commande extérieure du loquet du crochet de bennage avec valeur non plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>Fonctions SKX 12/16</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>crochets automatiques</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>verrouillages dans la commande séquentielle</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pression de la commande séquentielle</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pression à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pression à la sortie des béquilles</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>montée en pression à la sortie des béquilles</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>pression de la commande séquentielle pour les verrouillages</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>pression finale pour les verrouillages</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>capteur droit du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>capteur gauche du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté droit du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté gauche du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 1 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 2 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage avant du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage arrière du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Vérifier / remplacer le capteur du crochet de bennage central.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Bennage</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Dépose</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Mouvement de la béquille gauche</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Mouvement des deux béquilles</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Mouvement de la béquille droite</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Mouvement du télescope gauche</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Mouvement des deux télescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Mouvement du télescope droit</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>béquille droite</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>béquille gauche</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>télescope droit</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>télescope gauche</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>bras principal</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>position de l&apos;arbre de basculement</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>pressostat du crochet intérieur</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>pressostat du crochet extérieur</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>capteur de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>capteur de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>capteur auxiliaire 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>commande SK active</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>capteur du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>capteur du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>capteur auxiliaire 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>capteur de commande de bennage de la remorque</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>capteur de pression droit</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>capteur de pression gauche</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>niveau d&apos;huile</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>température d&apos;huile</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>protection anti-encastrement</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>bouton-poussoir du loquet</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrayage Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>descente du crochet de bennage central</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>montée du crochet de bennage central</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentation des capteurs</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rentrée du télescope droit</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>sortie du télescope droit</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>sortie du télescope gauche</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>sortie de la béquille droite</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>levage / descente PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>commutateur levage / descente</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>ouvrir la pince de conteneur</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>fermer la pince de conteneur</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>ouvrir / fermer le loquet</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>commande du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>montée du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>descente du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>commutateur remorque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>commutateur grue</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>électrovanne d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>commutateur 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>commutateur 2 BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>consommateur auxiliaire ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>levage rapide</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>levage de la remorque / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>descente de la remorque</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>consommateur auxiliaire ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Augmentation du régime moteur</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signal sonore de mouvement</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Démarrage moteur</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arrêt moteur</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal bras principal</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal béquilles</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal verrouillage</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>télécommande non rangée</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Charge de la télécommande</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>bouton béquille gauche</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>sortir la béquille gauche</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Le capteur %1 bloque %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>du dispositif de bennage en hauteur droit</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>du dispositif de bennage en hauteur gauche</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>rentrer la béquille gauche</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>bouton béquilles</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>sortir les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la sortie des deux béquilles</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>rentrer les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la rentrée des deux béquilles</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>bouton béquille droite</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>sortir la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la sortie de la béquille droite</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rentrer la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>bouton télescope gauche</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>sortir le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la sortie du télescope gauche</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>rentrer le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>bouton des deux télescopes</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>sortir les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la sortie des deux télescopes</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>rentrer les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la rentrée des deux télescopes</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>bouton télescope droit</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>sortir le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la sortie du télescope droit</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rentrer le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la rentrée du télescope droit</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lever le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>le levage du bras principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abaisser le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la descente du bras principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lever la remorque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abaisser la remorque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activer la grue</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>bouton crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lever les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abaisser les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lever le crochet de bennage central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>le crochet de bennage central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>bouton pince de conteneur</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pince de conteneur</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>bouton verrouillage du conteneur</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>ouvrir le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>fermer le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Le capteur du dispositif de bennage en hauteur bloque correctement la suite du mouvement du conteneur !</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Déverrouiller / ouvrir la pince de conteneur.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Ouvrir le verrouillage du conteneur.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Courant sur le connecteur X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X36 en activant le crochet de bennage central ?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Courant sur le connecteur X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X37 en activant le crochet de bennage central ?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Courant sur le connecteur X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X en activant ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X ?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Courant sur le connecteur X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X39 en activant le télescope droit ?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Courant sur le connecteur X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X40 en activant le télescope droit ?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Courant sur le connecteur X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X41 en activant le télescope gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Courant sur le connecteur X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X42 en activant le télescope gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Courant sur le connecteur X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X43 en activant la béquille droite ?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Courant sur le connecteur X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X44 en activant la béquille droite ?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Courant sur le connecteur X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X45 en activant la béquille gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Courant sur le connecteur X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X46 en activant la béquille gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Courant sur le connecteur X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X47 en abaissant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Courant sur le connecteur X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X48 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Courant sur le connecteur X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X49 en activant les pinces de conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Courant sur le connecteur X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X50 en activant les pinces de conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Courant sur le connecteur X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X69 en activant le loquet ?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Courant sur le connecteur X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X52 en activant le verrouillage avant du conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Courant sur le connecteur X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X53 en activant les crochets de bennage extérieurs ?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Courant sur le connecteur X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X54 en activant les crochets de bennage extérieurs ?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Courant sur le connecteur X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X38 en activant la remorque ?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Courant sur le connecteur X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X51 en activant la grue ?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Courant sur le connecteur X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X73 en activant le verrouillage du conteneur ?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>chaîne du dispositif de bennage en hauteur tendue ?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Veuillez vérifier : la chaîne droite du dispositif de bennage en hauteur est-elle tendue ?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Veuillez vérifier : la chaîne gauche du dispositif de bennage en hauteur est-elle tendue ?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>pince de conteneur déverrouillée ?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>La pince de conteneur est-elle déverrouillée ?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>verrouillage avant du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Le verrouillage avant du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>verrouillage arrière du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Le verrouillage arrière du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>crochet de bennage central en bas ?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Le crochet de bennage central est-il en bas ?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Crochet central</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Montée du crochet de bennage central activée mais aucun courant (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Descente du crochet de bennage central activée mais aucun courant (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Télesc.</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Descente du télescope droit activée mais aucun courant (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Montée du télescope droit activée mais aucun courant (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Descente du télescope gauche activée mais aucun courant (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Montée du télescope gauche activée mais aucun courant (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Béquille</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Descente de la béquille droite activée mais aucun courant (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Montée de la béquille droite activée mais aucun courant (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Descente de la béquille gauche activée mais aucun courant (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Montée de la béquille gauche activée mais aucun courant (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Bras principal</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Mouvement du bras principal activé mais aucun courant (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Commutateur de direction du bras principal activé mais aucun courant (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Pince cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Ouverture de la pince de conteneur activée mais aucun courant (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Fermeture de la pince de conteneur activée mais aucun courant (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Verrouil. cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Verrouillage avant du conteneur activé mais aucun courant (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Montée des crochets de bennage extérieurs activée mais aucun courant (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Descente des crochets de bennage extérieurs activée mais aucun courant (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remorque</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Électrovanne de la remorque activée mais aucun courant (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Électrovanne de la grue activée mais aucun courant (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Commutateur pince / verrouillage activé mais aucun courant (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Commutateur pince / verrouillage activé mais aucun courant (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Capteur de la béquille droite avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Capteur de la béquille gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Capteur du télescope droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Capteur du télescope gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Capteur du bras principal avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage central avec valeur non plausible</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Commande extérieure avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Capteur 1 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Capteur 2 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Capteur avant du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Capteur arrière du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage extérieur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Capteur droit du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Capteur gauche du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Capteur de commande de bennage de la remorque avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Capteur de pression droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Capteur de pression gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Capteur de commande du loquet du crochet de bennage avec valeur non plausible</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Commande extérieure du loquet du crochet de bennage avec valeur non plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>Fonctions SKX 14/18</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>crochets automatiques</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>verrouillages dans la commande séquentielle</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pression de la commande séquentielle</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pression à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pression à la sortie des béquilles</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>montée en pression à la sortie des béquilles</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>pression de la commande séquentielle pour les verrouillages</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>pression finale pour les verrouillages</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>capteur droit du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>capteur gauche du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté droit du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté gauche du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 1 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 2 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage avant du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage arrière du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Vérifier / remplacer le capteur du crochet de bennage central.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Bennage</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Pivotement</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Dépose</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Mouvement de la béquille gauche</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Mouvement des deux béquilles</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Mouvement de la béquille droite</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Mouvement du télescope gauche</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Mouvement des deux télescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Mouvement du télescope droit</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>béquille droite</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>béquille gauche</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>télescope droit</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>télescope gauche</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>bras principal</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>capteur de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>capteur de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>crochet de bennage central</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>commande extérieure</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>capteur du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>capteur du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>capteur du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>capteur droit du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>capteur gauche du dispositif de bennage en hauteur</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>capteur de la commande de bennage de la remorque</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>capteur de pression droit</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>capteur de pression gauche</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>signal PDF</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>embrayage Eco</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>interrupteur d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>pivotement côté droit</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>électrovanne d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>alimentation des capteurs</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>pivotement côté gauche</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>rentrée de l&apos;étai gauche</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>sortie de l&apos;étai gauche</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>rentrée de l&apos;étai droit</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>sortie de l&apos;étai droit</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>avance rapide</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>levage du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>activation du verrouillage du conteneur</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Activer la pince de conteneur</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>fermeture du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>abaissement du crochet de bennage extérieur</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>levage du crochet de bennage central</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>abaissement du crochet de bennage central</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>commutateur remorque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>commutateur grue</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>levage de la remorque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abaissement de la remorque</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>augmentation du régime moteur</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>signal sonore chargement sécurisé</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>démarrage moteur</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>arrêt moteur</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>signal bras principal</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>signal béquilles</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>signal verrouillage du conteneur</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>signal commande de bennage</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>télécommande non rangée</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>signal mouvement de travail</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>signal commande de remorque</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>charge de la télécommande</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>bouton béquille gauche</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>sortir la béquille gauche</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Le capteur %1 bloque %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>du dispositif de bennage en hauteur droit</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la sortie de la béquille gauche</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>du dispositif de bennage en hauteur gauche</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>rentrer la béquille gauche</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la rentrée de la béquille gauche</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>bouton béquilles</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>sortir les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la sortie des deux béquilles</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>rentrer les deux béquilles</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la rentrée des deux béquilles</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>bouton béquille droite</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>sortir la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la sortie de la béquille droite</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rentrer la béquille droite</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la rentrée de la béquille droite</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>bouton télescope gauche</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>sortir le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la sortie du télescope gauche</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pince de conteneur droite</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pince de conteneur gauche</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>du verrouillage avant du conteneur</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>du verrouillage arrière du conteneur</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>rentrer le télescope gauche</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la rentrée du télescope gauche</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>bouton des deux télescopes</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>sortir les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la sortie des deux télescopes</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>rentrer les deux télescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la rentrée des deux télescopes</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>bouton télescope droit</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>sortir le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la sortie du télescope droit</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rentrer le télescope droit</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la rentrée du télescope droit</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lever le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>le levage du bras principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abaisser le bras principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la descente du bras principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lever la remorque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abaisser la remorque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activer la grue</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>bouton crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lever les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abaisser les crochets de bennage extérieurs</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lever le crochet de bennage central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>le crochet de bennage central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>bouton pince de conteneur</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>ouvrir la pince de conteneur</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pince de conteneur</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>fermer la pince de conteneur</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>bouton verrouillage du conteneur</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>ouvrir le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>fermer le verrouillage du conteneur</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Le capteur du dispositif de bennage en hauteur bloque correctement la suite du mouvement du conteneur !</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Déverrouiller / ouvrir la pince de conteneur.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Ouvrir le verrouillage du conteneur.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abaisser le crochet de bennage central</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Courant sur le connecteur X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>Y a-t-il du courant sur la broche 1 du connecteur X5 ?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Courant sur le connecteur X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X42 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>Y a-t-il du courant sur la broche 3 du connecteur X5 ?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Courant sur le connecteur X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X ?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Courant sur le connecteur X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X47 en déplaçant la béquille gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Courant sur le connecteur X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X49 en déplaçant le télescope gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Courant sur le connecteur X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X48 en déplaçant la béquille droite ?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Courant sur le connecteur X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X50 en déplaçant le télescope droit ?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Courant sur le connecteur X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X41 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Courant sur le connecteur X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X43 en abaissant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Courant sur le connecteur X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 3 et 4 du connecteur X44 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Courant sur le connecteur X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X45 en abaissant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Courant sur le connecteur X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X46 en levant le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Courant sur le connecteur X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X51 en levant rapidement le bras principal ?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Courant sur le connecteur X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X54 en levant les crochets de bennage extérieurs ?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Courant sur le connecteur X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur 52 en actionnant le verrouillage du conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Courant sur le connecteur X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X53 en actionnant les pinces de conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Courant sur le connecteur X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X62 en activant le verrouillage avant du conteneur ?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Courant sur le connecteur X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X55 en abaissant les crochets de bennage extérieurs ?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Courant sur le connecteur X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X56 en levant le crochet de bennage central ?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Courant sur le connecteur X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X57 en abaissant le crochet de bennage central ?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Courant sur le connecteur X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X63 en activant la remorque porte-engins ?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Courant sur le connecteur X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X66 en activant la grue ?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Courant sur le connecteur X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X64 en levant la remorque ?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Courant sur le connecteur X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X65 en abaissant la remorque ?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>Non utilisé ?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>chaîne du dispositif de bennage en hauteur tendue ?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Vérifiez si la chaîne droite du dispositif de bennage en hauteur est tendue.</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Vérifiez si la chaîne gauche du dispositif de bennage en hauteur est tendue.</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>pince de conteneur déverrouillée ?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>La pince de conteneur est-elle déverrouillée ?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>verrouillage avant du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Le verrouillage avant du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>verrouillage arrière du conteneur ouvert ?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Le verrouillage arrière du conteneur est-il ouvert ?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>crochet de bennage central en bas ?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Le crochet de bennage central est-il en bas ?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Interrupteur d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Interrupteur d&apos;arrêt d&apos;urgence (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Pivot. droite</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Pivotement du côté droit activé mais sans courant (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Électrovanne d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Électrovanne d&apos;arrêt d&apos;urgence activé mais sans courant (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Béquille</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Béquille gauche activé mais sans courant (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Télesc.</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Télescope gauche activé mais sans courant (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Béquille droite activé mais sans courant (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Télescope droit activé mais sans courant (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Pivot. gauche</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Pivotement du côté gauche activé mais sans courant (HS9)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>N/A (HS10)</source>
        <translation>N/D (HS10)</translation>
    </message>
    <message>
        <source>Lower left</source>
        <translation>Abaisser gauche</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Abaissement du côté gauche activé mais sans courant (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Lever gauche</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Levage du côté gauche activé mais sans courant (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Abaisser droite</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Abaissement du côté droit activé mais sans courant (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Lever droite</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Levage du côté droit activé mais sans courant (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Levage rapide activé mais sans courant (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Crochets</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Levage des crochets extérieurs activé mais sans courant (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Verrouil. cont.</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Verrouillage du conteneur activé mais sans courant (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Pince cont.</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Pince de conteneur activé mais sans courant (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Verrouillage avant du conteneur activé mais sans courant (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Abaissement des crochets de bennage extérieurs activé mais sans courant (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Levage du crochet de bennage central activé mais sans courant (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Abaissement du crochet de bennage central activé mais sans courant (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remorque</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Remorque porte-engins activé mais sans courant (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Grue activé mais sans courant (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Levage de la remorque activé mais sans courant (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Abaissement de la remorque activé mais sans courant (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Capteur de la béquille droite avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Capteur de la béquille gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Capteur du télescope droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Capteur du télescope gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Capteur du bras principal avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Capteur de l&apos;interrupteur d&apos;arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>non utilisé</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Capteur 1 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Capteur 2 de la pince de conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage central avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Capteur de la commande extérieure avec valeur non plausible</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Capteur avant du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Capteur arrière du verrouillage du conteneur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Capteur du crochet de bennage extérieur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Capteur droit du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Capteur gauche du dispositif de bennage en hauteur avec valeur non plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Capteur de commande de bennage de la remorque avec valeur non plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Capteur de pression droit avec valeur non plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Capteur de pression gauche avec valeur non plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>Fonctions SKX 7/10</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>crochets automatiques</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>verrouillages dans la commande séquentielle</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pression de la commande séquentielle</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pression à la rentrée des béquilles</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pression à la sortie des béquilles</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>montée en pression à la sortie des béquilles</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>pression de la commande séquentielle pour les verrouillages</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>pression finale pour les verrouillages</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté droit du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Vérifier / remplacer le capteur du côté gauche du dispositif de bennage en hauteur !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 1 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Vérifier / remplacer le capteur 2 de la pince de conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage avant du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Vérifier / remplacer le capteur du verrouillage arrière du conteneur.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Vérifier / remplacer le capteur du crochet de bennage central.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>expiré</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lent</translation>
    </message>
    <message>
        <source>dev</source>
        <translation>dev</translation>
    </message>
    <message>
        <source>staging</source>
        <translation>staging</translation>
    </message>
    <message>
        <source>canlog</source>
        <translation>canlog</translation>
    </message>
</context>
<context>
    <name>StructureOverview</name>
    <message>
        <source>Structure Overview</source>
        <translation>Vue d&apos;ensemble de la carrosserie</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Appuyez n&apos;importe où sur l&apos;écran pour quitter ou sur
Guide de diagnostic des erreurs pour continuer</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Erreurs trouvées, appuyez sur la zone d&apos;erreur ou sur
Guide de diagnostic des erreurs pour continuer</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>Aucune erreur trouvée, appuyez sur
Guide de diagnostic des erreurs pour continuer</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Capteurs liés à ce problème :</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Erreurs détectées, appuyez sur une erreur pour l&apos;afficher.
Le guide de dépannage ne connaît encore aucune fonction de cette carrosserie.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>Aucune erreur détectée.
Le guide de dépannage ne connaît encore aucune fonction de cette carrosserie.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Style sombre (par défaut)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>ralenti</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>Le texte est trop court, au moins %1 caractères sont requis.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>Le texte est trop long, au plus %1 caractères sont autorisés.</translation>
    </message>
</context>
<context>
    <name>TiltSensor</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
</context>
<context>
    <name>Tipper</name>
    <message>
        <source>tipping direction sensor</source>
        <translation>capteur de sens de basculement</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Barre anti-encastrement en haut</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Barre anti-encastrement en bas</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Bennage</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Ouverture ridelle gauche</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Ouverture ridelle droite</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Ouverture paroi arrière</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Sortie de la barre anti-encastrement</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Ouverture bâche</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Activation porte-engins</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Capteur de pression</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Paroi arrière</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Ridelle gauche</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Bâche ouverte</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Axe gauche</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Axe droit</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Ridelle droite</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Température d&apos;huile</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Niveau d&apos;huile</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrayage Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vitesse du véhicule (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Télécommande sur son support</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponts moteur</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Commutateur grue</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Ouvrir paroi arrière</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Fermer paroi arrière</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Commutateur remorque</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentation des capteurs</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Ouvrir Wallglyde dr./paroi arrière</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Ouvrir bâche/paroi arrière</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Fermer Wallglyde dr./paroi arrière</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Fermer bâche/paroi arrière</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>fermer Wallglyde g./anti-encastr.</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Ouvrir bâche</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>ouvrir Wallglyde g./anti-encastr.</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Fermer bâche</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. lever/baisser</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>commutateur lever/baisser</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Ouvrir ridelle pneum. 1</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Fermer Wallglyde 1</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Ouvrir Wallglyde 1</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Ouvrir ridelle pneum. 2</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Fermer Wallglyde 2</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Ouvrir Wallglyde 2</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Phares de travail KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Phares de travail arrière</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Basculer/baisser</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Baisser</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Anti-encastr.</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Commutateur anti-encastr.</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Anti-encastr. haut</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Anti-encastr. bas</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>Feu LED Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>Feu LED Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Doseur ouvrir</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Doseur fermer</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Vibreur sur remorque</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Fermer bâche sur remorque</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Ouvrir bâche sur remorque</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Fonction auxiliaire 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Fonction auxiliaire 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Fonction auxiliaire 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Fonction auxiliaire 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Augmentation du régime moteur</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Signal ridelle droite</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Signal ridelle gauche</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Ouvrir bâche sur camion</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Fermer bâche sur camion</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Démarrage moteur</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arrêt moteur</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Signal paroi arrière</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signal anti-encastrement</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal commande de bennage</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>bouton phare de travail</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>bouton moteur</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>bouton gauche/bas</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>bouton haut/droite</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>bouton Wallglyde gauche</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>fermer Wallglyde gauche</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Sous-intensité détectée sur l&apos;électrovanne</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>ouvrir Wallglyde gauche</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>bouton Wallglyde droit</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>fermer Wallglyde droit</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>ouvrir Wallglyde droit</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>bouton paroi arrière</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>ouvrir paroi arrière</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>fermer paroi arrière</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>bouton anti-encastrement</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>monter la barre anti-encastrement</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>descendre la barre anti-encastrement</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>bouton bâche</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>fermer la bâche</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>ouvrir la bâche</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>bouton porte-engins</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>activer le porte-engins</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>bouton TWX El Flap</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>activer TWX El Flap</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>désactiver TWX El Flap</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>bouton camion</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>lever la benne</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>Le capteur supérieur de la barre anti-encastrement bloque le levage de la benne</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>Le capteur inférieur de la barre anti-encastrement bloque le levage de la benne</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>baisser la benne</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>bouton remorque</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>lever la remorque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abaissement de la remorque</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>bouton commande séquentielle 1</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>commande séquentielle 1 rentrer</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>commande séquentielle 1 sortir</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>bouton commande séquentielle 2</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>commande séquentielle 2 rentrer</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>commande séquentielle 2 sortir</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>bouton TWX descente auto de la benne</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>TWX descente auto de la benne</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>bouton grue</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activer la grue</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>bouton A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>bouton B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>bouton C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>bouton D</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Courant sur le connecteur X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X6 en activant la grue ?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Courant sur le connecteur X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X14 en activant la paroi arrière ?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Courant sur le connecteur X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X3 en activant la remorque ?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Courant sur le connecteur X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 3 du connecteur X ?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Courant sur le connecteur X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X7 en fermant le Wallglyde droit ?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Courant sur le connecteur X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X7.1 en fermant la paroi arrière ?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>Courant sur le connecteur X8 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X8 en ouvrant le Wallglyde droit ?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>Courant sur le connecteur X8.1 ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X8.1 en ouvrant la paroi arrière ?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Courant sur le connecteur X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X4 en fermant le Wallglyde gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Courant sur le connecteur X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X4.1 en levant la barre anti-encastrement ?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Courant sur le connecteur X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X5 en ouvrant le Wallglyde gauche ?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Courant sur le connecteur X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X5.1 en baissant la barre anti-encastrement ?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Courant sur le connecteur X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X1 en baissant la benne ?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Courant sur le connecteur X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>Y a-t-il du courant entre les broches 1 et 2 du connecteur X2 en levant la benne ?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>La barre anti-encastrement est-elle en haut ?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Vérifiez si la barre anti-encastrement est en haut.</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>La barre anti-encastrement est-elle en bas ?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Vérifiez si la barre anti-encastrement est complètement abaissée.</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>La paroi arrière est-elle fermée ?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Vérifiez si la paroi arrière est complètement fermée.</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Vérifier l&apos;électrovanne !</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Vérifier le faisceau de câbles !</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Le capteur supérieur de la barre anti-encastrement bloque à juste titre le levage de la benne !</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Le capteur inférieur de la barre anti-encastrement bloque à juste titre le levage de la benne !</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>Le capteur de la paroi arrière bloque à juste titre le mouvement de la bâche !</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grue</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Grue : activé mais sans courant (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Paroi arrière : activé mais sans courant (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remorque</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Remorque : activé mais sans courant (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Fermer Wallglyde droit</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Fermer Wallglyde droit : activé mais sans courant (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Fermer paroi arrière</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Fermer verrou de paroi arrière : activé mais sans courant (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Ouvrir Wallglyde droit</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Ouvrir Wallglyde droit : activé mais sans courant (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Ouvrir paroi arrière</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Ouvrir paroi arrière : activé mais sans courant (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Fermer Wallglyde gauche</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Fermer Wallglyde gauche : activé mais sans courant (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Lever barre anti-encastrement</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Lever barre anti-encastrement : activé mais sans courant (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Ouvrir Wallglyde gauche</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Ouvrir Wallglyde gauche : activé mais sans courant (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Baisser barre anti-encastrement</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Baisser barre anti-encastrement : activé mais sans courant (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Baisser la benne</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Baisser la benne : activé mais sans courant (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Lever la benne</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Lever la benne : activé mais sans courant (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Capteur supérieur de la barre anti-encastrement avec valeur non plausible</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Capteur inférieur de la barre anti-encastrement avec valeur non plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non affecté</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Capteur de pression avec valeur non plausible</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Capteur de la paroi arrière avec valeur non plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PDF non activée

La PDF doit être activée pour travailler avec la carrosserie.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Frein de stationnement non serré

Le frein de stationnement doit être serré avant toute opération avec la carrosserie.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Fonctions de la benne</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>mode pays</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Scandinavie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>amortissement de fin de course</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Remorque : paroi arrière montée</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Remorque : Wallglyde gauche monté</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Remorque : Wallglyde droit monté</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>mode porte-engins</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Bâche</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Bâche montée</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>durée bâche pour Wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>durée bâche pour paroi arrière</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>durée bâche pour basculement</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Intervalles de commande</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>durée d&apos;ouverture de la paroi arrière</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Barre anti-encastrement, limite inférieure</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>Disponible uniquement si configuré pour la France</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Barre anti-encastrement, limite supérieure (France)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Commande séquentielle</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pression de la commande séquentielle</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Barre anti-encastrement</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>contrôler / remplacer le capteur supérieur de la barre anti-encastrement !</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>contrôler / remplacer le capteur inférieur de la barre anti-encastrement !</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>contrôler / remplacer le capteur de la paroi arrière !</translation>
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
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Découplage de la télécommande.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Découplage de la télécommande réussi.
Veuillez maintenant redémarrer l&apos;unité de commande en coupant le contact ou en interrompant la borne 15.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Échec du découplage de la télécommande.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN l&apos;a approuvée.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>Sa demande d&apos;approbation attend et ne sera envoyée qu&apos;une fois les valeurs dans l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>Elle a été envoyée à VALKORN pour approbation ; on ne sait pas si VALKORN l&apos;a reçue.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>Une modification des paramètres de cette unité de commande, commencée le %1, n&apos;a pas été achevée.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>L&apos;achever maintenant (elle est de nouveau envoyée pour approbation et écrite) ou l&apos;abandonner ?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>La modification inachevée appartient à une autre unité de commande.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Modification de paramètres inachevée</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Achever</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>l&apos;unité de commande a la nouvelle valeur</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>l&apos;unité de commande a l&apos;ancienne valeur</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>l&apos;unité de commande a %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>non lu dans l&apos;unité de commande</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1 : %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>L&apos;unité de commande n&apos;a aucune des valeurs modifiées.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>L&apos;unité de commande a %1 des %2 valeurs modifiées.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN a approuvé des valeurs que l&apos;unité de commande n&apos;a pas : %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>Sa demande d&apos;approbation attend : VALKORN ne connaît pas encore les valeurs que l&apos;unité de commande a.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Si elle est abandonnée, VALKORN apprend les valeurs que l&apos;unité de commande a.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Si elle est abandonnée, sa demande d&apos;approbation est retirée.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>L&apos;abandonner maintenant ou décider à la prochaine connexion ?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Seul un utilisateur ayant le rôle d&apos;expert peut l&apos;achever.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>L&apos;abandonner quand même ?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Abandonner quand même</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>La modification des paramètres de cette unité de commande commencée le %1 est entière dans l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>La modification des paramètres de cette unité de commande commencée le %1 est entière dans l&apos;unité de commande ; sa demande d&apos;approbation part vers VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>Une mise à jour obligatoire est disponible pour %1. Il est recommandé d&apos;installer cette mise à jour &lt;b&gt;dès que possible&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>Une mise à jour est disponible pour %1. Il est recommandé d&apos;installer cette mise à jour.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>mise à jour obligatoire</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>publiée le %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>taille de l&apos;archive %1 Mio</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Mise à jour obligatoire disponible</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Réponse inattendue de la clé de délégation : %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Élément de document inattendu : %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Nom de blob invalide</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>Le rapport du dernier plantage du programme n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>La recherche d&apos;une version plus récente du programme a échoué.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Authentification auprès de VALKORN réussie.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>Vous pouvez fermer cet onglet du navigateur en toute sécurité et revenir à l&apos;application.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>Échec de l&apos;authentification auprès de VALKORN.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>Vous pouvez fermer cet onglet du navigateur et revenir à l&apos;application.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>Vous êtes déconnecté de VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Votre signalement a été envoyé,
mais aucun journal de l&apos;application n&apos;a été trouvé.
Merci de nous aider à améliorer VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Votre signalement a été envoyé,
mais le fichier joint %2 n&apos;a pas pu être lu.
Merci de nous aider à améliorer VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Votre signalement a été envoyé.
Merci de nous aider à améliorer VALKORN %1.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>Échec de l&apos;envoi de votre signalement.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>Échec de l&apos;envoi du journal de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>Une requête réseau a échoué.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>La requête d&apos;authentification a échoué.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>La fenêtre du navigateur a été fermée avant la fin de l&apos;autorisation.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>La fenêtre du navigateur a été fermée avant la fin de la déconnexion.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>La recherche d&apos;unités de commande à proximité via Bluetooth a échoué</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>les appels de fonction ne sont pas autorisés dans les données de démonstration</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>la création d&apos;objets avec new n&apos;est pas autorisée dans les données de démonstration</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>les fonctions ne sont pas autorisées dans les données de démonstration</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>les fonctions et variables ne sont pas autorisées dans les données de démonstration</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>les blocs d&apos;instructions ne sont pas autorisés dans les données de démonstration</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>les pragmas ne sont pas autorisés dans les données de démonstration</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>les modèles étiquetés ne sont pas autorisés dans les données de démonstration</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>la suppression de propriétés n&apos;est pas autorisée dans les données de démonstration</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>les affectations ne sont pas autorisées dans les données de démonstration</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>ce type de script n&apos;est pas autorisé dans les données de démonstration</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>les importations de fichiers et de dossiers ne sont pas autorisées dans les données de démonstration</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>le module %1 ne peut pas être importé dans les données de démonstration</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>les affectations et cet opérateur ne sont pas autorisés dans les données de démonstration</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>le fichier est imbriqué trop profondément</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 n&apos;est pas une valeur connue du programme</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>le fichier n&apos;a pas pu être évalué</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>l&apos;objet racine est un %1, pas un DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>les camions de démonstration que vous avez décrits</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>l’exemple d’un fichier de démonstration</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>à partir d’ici, le texte n’est pas en UTF-8 ; enregistrez le fichier en UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>Il a été laissé tel quel, et aucun exemple n’est écrit.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>Il manque %1 ici</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 n&apos;a pas sa place ici</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>le texte ne peut pas être lu à partir d&apos;ici</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>ce caractère n&apos;est pas autorisé ici</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>un texte n&apos;est pas fermé par son guillemet</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un commentaire n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>la propriété %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 n&apos;est pas un type des données de démonstration</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>la propriété attend une valeur d&apos;un autre type (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>une valeur du type %1 ne peut pas être donnée à une propriété du type %2</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>la propriété reçoit une valeur deux fois</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>la propriété est déclarée deux fois</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>l&apos;id est utilisé deux fois</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>le module %1 n&apos;est pas présent</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; occupe %3 octets en UTF-8, l&apos;unité en contient %4 (une lettre comme Ż ou é en occupe deux)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>Le fichier de démonstration %1 n&apos;a pas pu être lu ; aucun camion de démonstration n&apos;est donc affiché.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… et %n autre erreur.</numerusform>
            <numerusform>… et %n autres erreurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>L&apos;exemple %1 à côté montre comment le fichier s&apos;écrit.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>Le camion de démonstration %1 n&apos;est pas affiché : la liste des véhicules ne peut pas afficher une carrosserie du type %2.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, ligne %2 : </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>Le camion de démonstration %1 est simulé comme unité Orvo2 : un camion de démonstration peut être DeviceInfo.Orvo2ControlUnit ou DeviceInfo.Orvo3ControlUnit, pas %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Fabricant inconnu</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Fabricant n° %1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Carrosserie non identifiée</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Type de carrosserie n° %1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Véhicule inconnu</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>sur châssis %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>Le journal du programme %1 n&apos;a pas pu être écrit : le disque est plein. Ses messages sont perdus jusqu&apos;à ce qu&apos;il y ait de nouveau de la place sur le disque.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>Le journal du programme %1 n&apos;a pas pu être écrit : %2. Ses messages sont perdus jusqu&apos;à ce qu&apos;il puisse de nouveau être écrit.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>les messages du programme, pour son support</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>Le paramètre %1 du fichier de paramètres %2 contient une valeur que le programme n&apos;écrit jamais : l&apos;option développeur reste désactivée jusqu&apos;à ce qu&apos;elle soit réactivée.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>Impossible d&apos;initialiser la prise en charge de TLS.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>ce n’est pas un fichier mais un dossier, un tube ou un périphérique</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>il dépasse %1 Mio, bien plus que ce que le programme écrit</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>ce n’est pas du texte en UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>l’utilisateur n’a pas le droit de le lire ou de l’écrire à cet endroit</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>le lecteur sur lequel il se trouve est en lecture seule</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>le système l’a refusé (le journal du programme en donne les termes)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>Le fichier %1, qui contient %2, n’a pas pu être lu : %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>Il a été laissé tel quel, et le programme continue sans son contenu.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>Le fichier %1, qui contient %2, n’a pas pu être écrit : %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>Ce qui devait y être écrit n’est conservé que tant que le programme s’exécute.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>Le fichier %1, qui contient %3, ne peut pas être utilisé : sa clé dans le fichier de paramètres %2 est illisible. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>Le fichier %1, qui contient %3, ne peut pas être utilisé : sa clé ne se trouve pas dans le fichier de paramètres %2, et une nouvelle ne peut pas y être enregistrée : %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>Le fichier %1, qui contient %3, était endommagé. Il a été conservé sous %2.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Saisissez un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>« %1 » n’est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 contient plus d’un séparateur décimal.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 est ambigu : écrivez les nombres comme dans %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 comporte des décimales, mais seuls les nombres entiers sont autorisés ici.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 a plus de %2 décimales.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 est trop grand.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 est hors de la plage %2 à %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>Cet ordinateur n&apos;est connecté à aucun réseau. Connectez-le et réessayez.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>Le serveur %1 est introuvable. Vérifiez la connexion réseau et son service de noms (DNS), ou adressez-vous à votre service informatique.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>Le serveur %1 a refusé la connexion. Le service est peut-être en maintenance : réessayez plus tard, ou demandez à votre service informatique si un pare-feu le bloque.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>Le serveur %1 n&apos;a pas répondu à temps. La connexion est peut-être lente ou interrompue : vérifiez-la et réessayez plus tard.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>La connexion à %1 a été interrompue. Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>Aucune connexion sécurisée à %1 n&apos;a pu être établie (%2). Vérifiez la date et l&apos;heure de l&apos;ordinateur ; un proxy ou un logiciel de sécurité qui inspecte les connexions peut aussi en être la cause : adressez-vous à votre service informatique.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>Le serveur proxy n&apos;a pas pu joindre %1 (%2). Vérifiez les paramètres du proxy ou adressez-vous à votre service informatique.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>Cela nécessite une connexion à VALKORN : saisissez sur l&apos;écran du profil le numéro client et le mot de passe que VALKORN vous a communiqués.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN a refusé la connexion. Saisissez sur l&apos;écran du profil le numéro client et le mot de passe que VALKORN vous a communiqués.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>Le serveur %1 demande une authentification dont le programme ne dispose pas. Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Votre profil n&apos;est pas autorisé à effectuer cette opération. Demandez les droits nécessaires à votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>Le serveur %1 a refusé l&apos;accès. Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Le serveur %1 ne connaît pas ce qui a été demandé (HTTP %2). Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Le serveur %1 a refusé la requête (HTTP %2). Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>Le service sur %1 a échoué (HTTP %2). Réessayez plus tard ; si l&apos;échec persiste, informez-en votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>Le service sur %1 est injoignable pour le moment (HTTP %2). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>La réponse de %1 dépasse %2 et n&apos;a pas été lue. Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>La requête vers %1 a été annulée.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>La requête vers %1 a échoué (%2). Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>La réponse de %1 n&apos;a pas pu être lue (%2). Veuillez en informer votre partenaire de service VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>Il a été laissé tel quel. Le programme démarre sans vos paramètres et ne peut enregistrer aucun des choix faits tant que le fichier ne peut pas être de nouveau lu et écrit.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Vos paramètres y sont lus, mais aucun des choix faits ne peut être enregistré tant qu’il ne peut pas être de nouveau écrit.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>vos paramètres : votre profil, la langue, le service web choisi et les clés des fichiers locaux du programme</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Standard automatique / système</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>Une traduction n&apos;a pas pu être téléchargée.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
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
    <name>VehicleCalibrationColumn</name>
    <message>
        <source>the hook arm</source>
        <translation>le bras ampliroll</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Démarrer l&apos;étalonnage du bras ampliroll</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Étalonnage du bras ampliroll : %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Un étalonnage est nécessaire avant d&apos;utiliser le bras ampliroll.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Étape 1 : sortez le bras ampliroll jusqu&apos;à atteindre la position finale.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Étape 2 : rentrez le bras ampliroll jusqu&apos;à atteindre la position finale.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Démarrer l&apos;étalonnage de la protection anti-encastrement</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Étalonnage de la protection anti-encastrement : %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Un étalonnage est nécessaire avant d&apos;utiliser la protection anti-encastrement.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Étape 1 : sortez la protection anti-encastrement jusqu&apos;à atteindre la position finale.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Étape 2 : rentrez la protection anti-encastrement jusqu&apos;à atteindre la position finale.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>la paroi arrière</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Démarrer l&apos;étalonnage de la paroi arrière</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Étalonnage de la paroi arrière : %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Un étalonnage est nécessaire avant d&apos;ouvrir et de fermer la paroi arrière.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Étape 1 : ouvrez la paroi arrière jusqu&apos;à atteindre la position finale.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Étape 2 : fermez la paroi arrière jusqu&apos;à atteindre la position finale.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Veuillez effectuer les étapes suivantes pour étalonner %1 :</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Étape 3 : répétez les étapes 1 et 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Étape 4 : coupez le contact.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Étape 5 : remettez le contact.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Temps restant : %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Découpler la télécommande</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Déconnecte la télécommande. Cette opération est nécessaire si un organe de commande filaire (CAN Control) est utilisé alors qu&apos;une télécommande était connectée auparavant.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Numéro d&apos;équipement inconnu</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Révision du micrologiciel %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Valeur minimale :</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Valeur maximale :</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Valeur par défaut :</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Valeur brute dans le calculateur :</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Révision minimale :</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Aucune description disponible</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identifiant :</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>Tel que lu dans le calculateur</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Utiliser la valeur par défaut du micrologiciel</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>Modification non autorisée</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Modifié par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Confirmation requise</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Mise à jour du micrologiciel requise</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Modifié par le cloud</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Modifié par l&apos;application</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Refusé par le calculateur</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Refusé par le cloud</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Refusé par l&apos;application</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Codes d&apos;état</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Fourni par l&apos;assistant</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>Ce paramètre n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 ne fait pas partie des valeurs que ce paramètre accepte.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Paramétrages</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Charger les paramètres</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Chargement du paramétrage de %1 depuis le cloud VALKORN...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>Impossible de charger le paramétrage de %1.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>Aucun paramétrage disponible pour %1.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Paramétrage d&apos;usine</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Paramétrage personnalisé</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Créé le %1 par %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Créé le %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Aucune description disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>Les paramètres suivants n&apos;ont pas pu être mis à jour, car le jeu de données du cloud VALKORN ne fournit aucune information :</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>Les paramètres suivants du cloud VALKORN ne sont pas connus de l&apos;application de diagnostic :</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>Vos paramètres ont été ajustés par VALKORN.
Veuillez vérifier les paramètres mis à jour avant de les renvoyer.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Modifiez les paramètres selon vos besoins.
VALKORN devra approuver les modifications.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Calculer les régimes moteur</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Lire depuis le cloud</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Des problèmes sont survenus lors du chargement du jeu de données depuis le cloud VALKORN. Veuillez vérifier attentivement les paramètres ci-dessous.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>la valeur n’est pas valide.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>Rien n’a été écrit. Ces valeurs ne peuvent pas être écrites dans l’unité de commande :</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>Le programme ne connaît aucun paramètre de cette carrosserie.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Seuls les experts peuvent modifier les paramètres.
Connectez-vous sous Profil avec un compte qui a ce rôle.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>Impossible d&apos;envoyer les paramètres du véhicule à VALKORN :
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Veuillez patienter pendant l&apos;envoi de vos modifications à VALKORN pour approbation.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Veuillez patienter pendant la mise à jour des paramètres du véhicule.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>Vos paramètres ont été ajustés par VALKORN.
Ils n&apos;ont donc pas encore été écrits dans l&apos;unité de commande.
Veuillez vérifier les valeurs modifiées et réessayer.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>Vos paramètres ont été refusés par l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>Impossible de mettre à jour les paramètres du véhicule : %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>Vos paramètres ont été écrits dans l&apos;unité de commande.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>La raison est inconnue ; veuillez signaler ce problème.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>Écrire dans le calculateur</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>Aucun paramètre n&apos;a été modifié, rien à faire.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>La connexion à l&apos;unité de commande a été perdue.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Veuillez patienter pendant la récupération des paramètres du véhicule auprès de VALKORN.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>Impossible de récupérer les paramètres du véhicule auprès de VALKORN :
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>La demande d&apos;approbation attend dans la file et sera envoyée dès que VALKORN l&apos;acceptera.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>Cette unité de commande utilise un micrologiciel obsolète.
Veuillez le mettre à jour maintenant pour une sécurité maximale et un fonctionnement optimal.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>Ces paramètres ont été refusés :</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Paramètre inconnu 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Certains paramètres ont été modifiés pour respecter les limites connues du micrologiciel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Veuillez vérifier&lt;/b&gt; attentivement les paramètres écrits pour un fonctionnement sûr.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 est passé de %3 à %4 (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Connexion au véhicule perdue</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>Impossible de se connecter à l&apos;unité de commande pour le moment.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>L&apos;interrupteur de mode d&apos;amorçage est-il fermé et la télécommande éteinte ?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>L&apos;interrupteur de mode d&apos;amorçage est-il ouvert ?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>Délai dépassé ! Le diagnostic doit être lancé dans les 2 minutes suivant la mise du contact.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>Une erreur de communication s&apos;est produite : %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>Impossible d&apos;écrire l&apos;identification du véhicule. Envisagez de réécrire le micrologiciel du calculateur après le diagnostic du véhicule.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>Impossible d&apos;écrire le paramétrage initial.
Mettez à jour le micrologiciel de l&apos;unité de commande pour continuer.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>Impossible de se connecter à l&apos;unité de commande : %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>Une autre application utilise-t-elle aussi cette interface série ?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Afficher le profil</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Se connecter quand même</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Réinitialiser et réessayer</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Se reconnecter sans
identification</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Identification requise</translation>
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
        <source>More information on how to identify the structure...</source>
        <translation>Plus d&apos;informations sur l&apos;identification de la carrosserie...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>saisir ce code|comme numéro d&apos;équipement</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>Le modèle de cette carrosserie n&apos;a pas pu être chargé.
Les mesures, les codes d&apos;erreur et les paramètres fonctionnent avec le modèle générique.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Échec de l&apos;authentification.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>Le modèle téléchargé de cette carrosserie n&apos;a pas pu être utilisé.
Le modèle intégré au programme l&apos;affiche.</translation>
    </message>
</context>
<context>
    <name>VehicleStatus</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>off</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1 : %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more issue(s)</source>
        <translation>
            <numerusform>%n autre problème</numerusform>
            <numerusform>%n autres problèmes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Rétablir les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>Rétablir les réglages d&apos;usine de l&apos;unité de commande connectée ?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>La modification du paramètre %1 nécessite de mettre immédiatement à jour le matériel avec les nouvelles valeurs. Si vous avez modifié d&apos;autres valeurs auparavant, elles pourraient ne pas être valides pour le type nouvellement choisi.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>N&apos;effectuez la mise à jour que &lt;strong&gt;si vous êtes absolument certain&lt;/strong&gt; de connaître le résultat de l&apos;opération.&lt;br&gt;&lt;br&gt;Après la mise à jour, l&apos;application se reconnectera au véhicule. Annuler rétablira la propriété à son état précédent.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Informations de version (unité de commande)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Informations de version (carte d&apos;extension)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Options du micrologiciel</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Version du matériel</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Micrologiciel obsolète</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Cette unité de commande utilise un micrologiciel obsolète.

Veuillez le mettre à jour dès que possible pour une sécurité maximale et un fonctionnement optimal.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Paramètres obsolètes</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Les paramètres de cette unité de commande ont été mis à jour dans le cloud le %1.

Veuillez les mettre à jour dès que possible pour une sécurité maximale et un fonctionnement optimal.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Lire les paramètres
depuis le cloud</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n requête en attente d&apos;envoi reste en file jusqu&apos;à la saisie du mot de passe.</numerusform>
            <numerusform>%n requêtes en attente d&apos;envoi restent en file jusqu&apos;à la saisie du mot de passe.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>Le service web a refusé des données qui attendaient d&apos;être envoyées depuis le %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>Des données qui attendaient d&apos;être envoyées depuis le %1 n&apos;ont pas pu être remises.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>La réponse du service web : %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>Elles restent en file d&apos;attente, non envoyées, jusqu&apos;à ce que vous les renvoyiez ou les abandonniez.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Données refusées par le service web</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Décider plus tard</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
</context>
</TS>
