<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Connessione debole</translation>
    </message>
</context>
<context>
    <name>ApplicationMenuModel</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Vehicle Selection</source>
        <translation>Selezione veicolo</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>Monitor CAN</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Segnali</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Panoramica dell&apos;allestimento</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Guida alla diagnosi degli errori</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Checklist di diagnostica</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Impostazioni del camion simulato</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation>Premendo di nuovo &quot;Indietro&quot; l&apos;applicazione si chiude</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Movimenti del braccio</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>Il radiocomando deve restare spento finché non viene stabilita la connessione diagnostica.

In seguito il radiocomando può essere usato nella base di ricarica.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Stile chiaro</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>La visualizzazione web integrata non è disponibile su questa piattaforma.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>Il caricamento del &lt;i&gt;registro dell&apos;applicazione aiuterà&lt;/i&gt; notevolmente il team di sviluppo a individuare il problema riscontrato. Tuttavia il registro dell&apos;applicazione può contenere informazioni &lt;i&gt;in parte riservate&lt;/i&gt;, come nomi utente e nomi di rete.&lt;br&gt;&lt;br&gt;&lt;b&gt;Consenti il caricamento&lt;/b&gt; del registro dell&apos;applicazione insieme a questa segnalazione?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Invia senza file di registro</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Includi i file di registro</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>Un breve riepilogo del problema</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Codice cliente</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Il tuo nome (facoltativo)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Il tuo indirizzo e-mail (facoltativo)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>Il numero di equipaggiamento del veicolo (facoltativo)</translation>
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
        <translation>Passi per riprodurre:
1. Primo passo
2. Secondo passo
3. ...

Comportamento atteso:
L&apos;allestimento si muove.

Comportamento effettivo:
L&apos;allestimento non si muove.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Calibrazione del braccio a gancio</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Calibrazione della protezione antincastro</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Calibrazione del sensore della sponda posteriore</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Ultima ricezione</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>Nome del messaggio</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>Visualizzatore CAN – frame</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>Nessun frame CAN ancora ricevuto.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Registrazione:</translation>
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
        <translation>Tipo di segnale inatteso!</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Mai ricevuto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Ciclo previsto:</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Ciclo minimo:</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Ciclo massimo:</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>Questo segnale viene inviato solo su richiesta.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>Visualizzatore CAN – segnali</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Segnali del camion</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>Segnali VALKORN</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>Il tipo di camion non è ancora stato identificato.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Costruttore:</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Nomi dei segnali:</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Costruttore del camion</translation>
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
        <translation>Funzioni comfort</translation>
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
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>Stato errori CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>Stato errori CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Centralina</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installato</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installato</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>tramite CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non collegato</translation>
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
        <translation>tramite %1</translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation>Tipo sconosciuto %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Scheda di espansione</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Modulo I/O CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Modulo I/O CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Modulo I/O CAN 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Presa di forza</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>Presa di forza</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Radiocomando</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Dispositivo di comando</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>Pannello CAN</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>collegato</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler su HLW</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation>Arresto di emergenza dal monitor di sicurezza A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Il monitor di sicurezza A è attualmente in stato di arresto di emergenza. L&apos;interruttore di sicurezza di questa unità è stato disattivato e ora blocca la maggior parte delle funzioni dell&apos;allestimento. Controlla gli altri errori segnalati per individuare la causa di questo stato di emergenza.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Arresto di emergenza dal monitor di sicurezza B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Il monitor di sicurezza B è attualmente in stato di arresto di emergenza. L&apos;interruttore di sicurezza di questa unità è stato disattivato e ora blocca la maggior parte delle funzioni dell&apos;allestimento. Controlla gli altri errori segnalati per individuare la causa di questo stato di emergenza.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Arresto di emergenza prec. dal monitor di sicurezza A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Il monitor di sicurezza A era in stato di arresto di emergenza e lo sta lasciando ora. Non sono necessarie altre azioni.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Arresto di emergenza prec. dal monitor di sicurezza B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Il monitor di sicurezza B era in stato di arresto di emergenza e lo sta lasciando ora. Non sono necessarie altre azioni.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Errore di comunicazione Bluetooth</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>Il monitor di sicurezza non ha ricevuto messaggi Bluetooth per 180 ms. Ciò indica un problema di comunicazione tra centralina e radiocomando.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Conflitto di radiocomandi su CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>Il monitor di sicurezza ha ricevuto messaggi da più radiocomandi sul bus CAN. Collega al bus CAN un solo radiocomando.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Errore di comunicazione generico</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>Il monitor di sicurezza ha rilevato errori sia nella comunicazione Bluetooth sia in quella CAN tra centralina e radiocomando. Controlla gli altri errori di comunicazione segnalati per individuare la causa di questo errore.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>Errore di sincronizzazione CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>Il monitor di sicurezza ha ricevuto sul bus CAN messaggi con una sequenza non valida. Ciò significa che dei messaggi sono andati persi o sono stati danneggiati.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>Conflitto CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>Il monitor di sicurezza ha ricevuto messaggi da più unità CAN Control sul bus CAN. Collega al bus CAN una sola unità CAN Control.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>Timeout CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Il monitor di sicurezza non ha ricevuto altri messaggi CAN dal CAN Control dopo che questo ha avviato un movimento dell&apos;allestimento. Ciò significa che i messaggi CAN sono andati persi, sono stati danneggiati, non sono stati inviati o ricevuti. Controlla il cablaggio, il CAN Control e la centralina.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>Errore di sequenza CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Il monitor di sicurezza ha ricevuto comandi di movimento dal CAN Control senza aver ricevuto prima messaggi di riposo. Ciò significa che i messaggi CAN sono andati persi, sono stati danneggiati, non sono stati inviati o ricevuti. Controlla il cablaggio, il CAN Control e la centralina.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>Nessun dispositivo di comando trovato</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>Il monitor di sicurezza non ha ricevuto messaggi da alcun dispositivo di comando. Nel tempo previsto non è stato trovato né un CAN Control né un radiocomando.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Comandi in conflitto</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>Il monitor di sicurezza ha ricevuto contemporaneamente comandi di movimento da più dispositivi di comando. Si deve usare un solo dispositivo di comando alla volta: il CAN Control oppure il radiocomando.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>Timeout centralina</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Il monitor di sicurezza non ha ricevuto messaggi dalla centralina per almeno 150 ms. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>Errore di protocollo della centralina</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Il monitor di sicurezza ha ricevuto dalla centralina messaggi non supportati. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>Errore di sequenza della centralina</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Il monitor di sicurezza ha ricevuto dalla centralina messaggi con un numero di sequenza inatteso. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Arresto di emergenza dalla centralina</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>Il monitor di sicurezza ha ricevuto un arresto di emergenza dalla centralina.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Timeout del monitor di sicurezza</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>La centralina non ha ricevuto messaggi dal monitor di sicurezza per 60 ms. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>Alimentazione 5 V fuori intervallo</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Il monitor di sicurezza ha misurato una tensione errata sulla linea di alimentazione interna a 5 V. Contatta VALKORN per ulteriore assistenza.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>Alimentazione 3,3 V fuori intervallo</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Il monitor di sicurezza ha misurato una tensione errata sulla linea di alimentazione interna a 3,3 V. Contatta VALKORN per ulteriore assistenza.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>Alimentazione 13,5 V fuori intervallo</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Il monitor di sicurezza ha misurato una tensione errata sulla linea di alimentazione interna a 13,5 V. Contatta VALKORN per ulteriore assistenza.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Temperatura anomala</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>Il monitor di sicurezza ha misurato una temperatura al di fuori dell&apos;intervallo consentito.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Errore dell&apos;interruttore di sicurezza</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>Il monitor di sicurezza ha misurato una tensione inattesa sul proprio interruttore di sicurezza lato massa. Segui la guida alla diagnosi degli errori.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Watchdog intervenuto</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>È intervenuto il watchdog del monitor di sicurezza. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Arresto di emergenza dal telaio</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>Il monitor di sicurezza ha rilevato che l&apos;arresto di emergenza montato sul telaio è stato azionato. Segui la guida alla diagnosi degli errori se l&apos;arresto di emergenza sul telaio non è stato realmente azionato.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>Errore EEPROM</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Il monitor di sicurezza ha rilevato un errore nella propria EEPROM. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Autotest non riuscito</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>L&apos;autotest automatico del monitor di sicurezza non è riuscito. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Monitor di sicurezza incompatibili</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>I monitor di sicurezza usano versioni del firmware incompatibili. Controlla il firmware della centralina e dei monitor di sicurezza per escludere un problema della centralina.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Impostazioni del camion simulato</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Opzioni sviluppatore</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Modalità offline</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Salva le risposte del cloud</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Mostra la griglia di misura</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>Mostra il monitor CAN</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Mostra sempre la guida agli errori</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>opzione sconosciuta</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Segnalazione arresti anomali</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Profilo dispositivo simulato</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>Informazioni sul grafo di scena QtQuick</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>Supporto OpenSSL</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>Modalità sviluppatore attivata!</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Arresto anomalo di prova</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Backend del grafo di scena:</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>predefinito (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>Renderer OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>Fornitore OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>Versione OpenGL:</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Versione di compilazione:</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Versione in esecuzione:</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>il tuo profilo (codice cliente, ruoli e accettazione dell&apos;informativa sulla privacy)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>la lingua</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>il servizio web scelto</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>lo stile dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>la chiave della coda delle richieste in attesa di invio</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>le chiavi delle copie locali dei parametri</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>Il file delle impostazioni %1 era danneggiato. È stato conservato come %2 e il programma si avvia con ciò che se ne è ancora potuto leggere, che contiene tutte le sue impostazioni.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>Il file delle impostazioni %1 era danneggiato. È stato conservato come %2 e il programma si avvia con ciò che se ne è ancora potuto leggere. Non trovato lì e quindi reimpostato:%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>la chiave del registro delle modifiche dei parametri iniziate su una centralina</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>altre impostazioni del programma</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>Il file delle impostazioni %1 è danneggiato e non è stato possibile metterlo da parte e sostituirlo: %2. È stato lasciato com’è; il programma si avvia con ciò che se ne è ancora potuto leggere e non può salvare nessuna delle scelte fatte finché il problema non sarà risolto.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>Il file delle impostazioni %1 è danneggiato e non è stato possibile metterlo da parte e sostituirlo: %2. È stato lasciato com’è; il programma si avvia con ciò che se ne è ancora potuto leggere e non può salvare nessuna delle scelte fatte finché il problema non sarà risolto. Non leggibile lì e quindi non usato:%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>Il protocollo della centralina è sconosciuto.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>Il rapporto è in coda e verrà inviato di nuovo più tardi.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>il segno che il programma è in esecuzione in questa cartella utente</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>Non è possibile sapere se il programma è già in esecuzione in questa cartella utente, quindi una seconda copia potrebbe essere eseguita accanto a questa e scrivere le stesse impostazioni e lo stesso registro.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>dove un avvio successivo trova il programma in esecuzione in questa cartella utente</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>Non è stato possibile inviare il rapporto diagnostico a VALKORN.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>Non è stato possibile scaricare l&apos;elenco dei partner di assistenza VALKORN.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>Questo sensore segnala un avviso.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>Questo sensore segnala un errore.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>Il valore di questo sensore sembra valido.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Scorri a sinistra o premi la freccia per passare alla pagina successiva della checklist.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Sensori correlati</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Servizio web</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Scadenza del profilo offline</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 giorno prima dell&apos;avviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 giorno prima dell&apos;errore</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 giorno dopo</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Torna al
server di
produzione</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>La modalità sviluppatore è stata disattivata.
Riportare anche i servizi web al server di produzione?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Vai al profilo</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>aperto</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>sconosciuto: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Controllo motore</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Regime motore</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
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
        <translation>Download dei parametri proposti dal cloud.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>Impossibile scaricare i parametri dal cloud.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Il regime motore inferiore è stato aumentato fino al regime minimo del motore.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Il regime motore superiore è stato aumentato fino al regime minimo del motore.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>Il regime motore superiore è stato ridotto fino al limite di velocità della pompa dell&apos;olio.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Calcola i regimi motore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Parametri del veicolo</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Rapporto di trasmissione:</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Regime motore minimo:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Parametri della pompa dell&apos;olio</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Portata:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Limite di velocità:</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Parametri dell&apos;allestimento</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Quantità minima di olio richiesta:</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Quantità massima di olio consentita:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Quantità di olio risultante:</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Regime motore massimo:</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>Il numero di equipaggiamento della centralina non è ancora stato letto.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN non documenta alcun set di parametri di fabbrica per questo veicolo.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Scarica i parametri dei veicoli</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Scarica i parametri</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Inserisci i numeri di equipaggiamento dei veicoli per scaricarne i parametri per l&apos;uso offline.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numero di equipaggiamento</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>errore di memorizzazione</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Tocca la funzione che non funziona correttamente.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Tocca le voci per maggiori informazioni
o la freccia per avviare la risoluzione dei problemi.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Tocca all&apos;esterno per tornare indietro.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Nessun errore rilevato per la funzione selezionata e non sono note altre diagnosi.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>La guida agli errori non conosce ancora alcuna funzione di questo allestimento.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Risultati della risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Fai clic sull&apos;icona per contattare Valkorn.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>Al momento non possiamo risolvere il tuo problema.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>Contatta Valkorn il prima possibile!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Nessun errore rilevato per la funzione selezionata e non sono note altre diagnosi.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Seleziona uno degli scenari dimostrativi qui sopra
per cambiare lo stato del camion simulato.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Seleziona &quot;sì&quot; o &quot;no&quot; nell&apos;elenco e
poi la freccia per continuare.
Per maggiori informazioni tocca l&apos;icona a sinistra.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Risultati della risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Grazie per aver usato l&apos;applicazione di diagnostica Valkorn</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>Tutti i problemi sembrano risolti!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Risoluzione dei problemi</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Soluzioni possibili</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Nessun errore rilevato per la funzione selezionata e non sono note altre diagnosi.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Seleziona uno degli scenari dimostrativi qui sopra
per cambiare lo stato del camion simulato.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Seleziona &quot;sì&quot; o &quot;no&quot; nell&apos;elenco e
poi la freccia per continuare.
Per maggiori informazioni tocca l&apos;icona a sinistra.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>Questo ha risolto l&apos;errore?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>L&apos;evento di origine non esiste più.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>Impossibile leggere l&apos;evento di origine. Riaprire questa schermata per riprovare.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Numero di eventi</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Aggiornamento del registro eventi...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Eventi recenti</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>Nessun evento trovato.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>Impossibile leggere il registro eventi.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>Il registratore eventi di questa centralina non è supportato.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>Questo veicolo è simulato: non tiene alcun registro eventi.</translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation>Scarrabile a catene</translation>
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
        <translation>Ribaltabile</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Ribaltabile per asfalto</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Ribaltabile posteriore</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Scarrabile a catene SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Scarrabile a catene SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Scarrabile a catene SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Ribaltabile VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Ribaltabile ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Allestimento municipale</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control senza configurazione iniziale</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control in modalità bootloader</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>Radiocomando O.R.V.O. in modalità bootloader</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control con intervallo di connessione scaduto</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>Radiocomando O.R.V.O.</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>Interfaccia CAN</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>Monitor di sicurezza A O.R.V.O.</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>Monitor di sicurezza B O.R.V.O.</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Feedback di funzionamento (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Rimozione della protezione da scrittura della centralina.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Rimozione della protezione da scrittura del radiocomando.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Cancellazione del vecchio firmware della centralina.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Cancellazione del vecchio firmware del radiocomando.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>Cancellazione di %1 della centralina.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Scrittura del nuovo firmware nella centralina.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Scrittura del nuovo firmware nel radiocomando.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Scrittura del nuovo firmware nel monitor di sicurezza.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Verifica del nuovo firmware scritto.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Riavvio della centralina.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Riavvio del radiocomando.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Riavvio del monitor di sicurezza.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>Il firmware è stato aggiornato correttamente.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>%1 è stata cancellata correttamente.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Connessione alla centralina per l&apos;aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Connessione alla centralina per l&apos;aggiornamento del firmware.
Spegnere e riaccendere ora la centralina.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Connessione al radiocomando per l&apos;aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Connessione al radiocomando per l&apos;aggiornamento del firmware.
Spegnere e riaccendere ora il radiocomando.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Connessione al controllore di sicurezza per l&apos;aggiornamento del firmware.
Spegnere e riaccendere ora la centralina.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>la memoria statica</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>la memoria dinamica</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Aggiornamento dell&apos;elenco dei firmware.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Selezionare prima il firmware da scrivere.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Selezionare il firmware da scrivere.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Cancella memoria statica</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Cancella memoria dinamica</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Scrivi firmware</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Assicurarsi che il radiocomando sia spento premendo il suo pulsante di arresto di emergenza. In caso contrario l&apos;aggiornamento del firmware può non riuscire.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>Ho parlato con VALKORN, procedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiviato</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>anteprima</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>pubblicato il %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Nessun firmware disponibile.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>Impossibile identificare il tipo di centralina, nessun firmware disponibile.
Riprovare dopo aver riavviato la centralina.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Mostra firmware vecchi:</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>Si è verificato un errore durante l&apos;aggiornamento del firmware:
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>Si è verificato un errore durante la cancellazione di %1:
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>Si è verificato un errore durante il caricamento dell&apos;archivio dei firmware:
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>Gli aggiornamenti del firmware forniti da VALKORN possono contenere miglioramenti essenziali di sicurezza e di conformità. In condizioni normali nella centralina devono essere scritte solo le revisioni del firmware più recenti rilasciate da VALKORN. L&apos;installazione e l&apos;uso di una vecchia revisione del firmware possono avere &lt;b&gt;gravi conseguenze per la sicurezza, la conformità e la garanzia&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Le vecchie revisioni del firmware vanno quindi scritte solo dopo &lt;b&gt;l&apos;approvazione esplicita di VALKORN&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>Stato della memoria flash</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numero di equipaggiamento</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Numero di identificazione univoco di questo equipaggiamento VALKORN, riportato nei documenti del veicolo.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Identificativo del veicolo assegnato dal proprietario. Il numero di targa del veicolo è una scelta sensata.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Conferma richiesta</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Freno di stazionamento</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcia</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Folle</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parcheggio</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Marcia avanti</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Retromarcia</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Schede collegate</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Alimentazione sensore attivata ma nessuna corrente (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Riavvio da watchdog eseguito</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Errore fatale – MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Errore fatale – BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Errore fatale – USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Errore fatale – HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Errore fatale – I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Errore fatale – I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Errore fatale – I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Errore fatale – I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Errore fatale – INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Errore fatale – ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Errore fatale – INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Errore fatale – INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Errore fatale – INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Errore fatale – CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Errore fatale – INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Errore fatale – INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Errore fatale – INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Errore fatale – INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Errore fatale – INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Errore fatale – INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Errore fatale – INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Errore fatale – SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Errore fatale – MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Errore fatale – MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Errore fatale – MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task Background</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task Button</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task COM Send</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task COM Receive</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task IO</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task USART</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task J1939</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task Diagnose</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>È intervenuto il watchdog del task Applikation</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Inizializzazione del modulo Bluetooth non riuscita</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>Controllo I2C non riuscito</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Errore fatale – STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Errore fatale – ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>L&apos;interrupt USART1 ha impostato un flag di errore</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>L&apos;interrupt USART2 ha impostato un flag di errore</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>Rilevato errore di trasmissione USART</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>La coda di trasmissione USART è piena</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>Rilevato errore di ricezione USART</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>La coda di ricezione USART è piena</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Task Button: overflow DST</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Task Button: overflow SRC</translation>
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
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autenticazione...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Ripristino della centralina...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>%n centralina trovata</numerusform>
            <numerusform>%n centraline trovate</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Installa un driver CAN supportato</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Attiva il Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Ricerca di centraline nelle vicinanze...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>Nessuna centralina trovata</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Segnale troppo debole per la connessione</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Associazione non riuscita
Il radiocomando è ancora attivo?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>La ricerca delle centraline non è riuscita</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Scarica
driver</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>Nessuna centralina corrisponde al filtro</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>%n canale CAN trovato</numerusform>
            <numerusform>%n canali CAN trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>Nessun canale CAN corrisponde al filtro</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>Nessuna interfaccia CAN trovata. Collegare un&apos;interfaccia CAN.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>Nessun camion dimostrativo: il file dimostrativo indicato sopra non può essere letto.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>Attenzione!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Seleziona la lingua</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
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
        <translation>spento</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Retromarcia</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Temperatura dell&apos;olio</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Livello dell&apos;olio</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick destra</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick sinistra</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Direzione joystick</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Segnale presa di forza</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Valvole</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Sblocco lama</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>Valvola 5 litri</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>Valvola 30 litri</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Circuito 2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Selezione sollevare/abbassare</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Valvola a sede</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Sollevare</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Abbassare</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Selezione sinistra/destra</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Estensione sinistra</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Estensione destra</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>Valvola 16 litri</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>Valvola 45 litri</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Attrezzatura comunale attiva</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Lama attiva</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Ausiliario attivo</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick su</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick giù</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick sinistra</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick destra</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>Il profilo offline è scaduto</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Connettiti a Internet per autorizzare di nuovo il tuo account</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autentica</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Vai al profilo</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Il tuo profilo offline scade tra %n giorno.</numerusform>
            <numerusform>Il tuo profilo offline scade tra %n giorni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Ore di funzionamento</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>Nuovi sensori ORVO3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Parametri della richiesta non validi</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Creazione della richiesta non riuscita</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>Nessun accesso alla rete</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>Il risultato della richiesta non è valido.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>Il risultato della richiesta non è valido</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>Non è stato possibile scrivere la coda delle richieste in attesa di invio: %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>Non è stato possibile aprire la coda delle richieste in attesa di invio.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>le richieste in attesa di essere inviate al servizio web</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>Le richieste che non è stato possibile mettere in coda vengono conservate finché il programma è in esecuzione e rimesse in coda ogni pochi minuti; vanno perse se il programma termina prima che ciò riesca.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>Non è stato possibile aprire la coda delle richieste in attesa di invio: %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>Non è stato possibile leggere la coda delle richieste in attesa di invio al servizio web (%1): le richieste che conteneva non verranno inviate e non si può sapere quante fossero. Il file danneggiato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>Non è stato possibile aprire la coda delle richieste in attesa di invio: la sua chiave nelle impostazioni non è leggibile.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>Non è stato possibile aprire la coda delle richieste in attesa di invio: la sua chiave non può essere salvata nelle impostazioni: %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>Non è stato possibile inviare a VALKORN una modifica dei parametri in attesa di approvazione; resta in coda.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>Non è stato possibile inviare a VALKORN un rapporto in attesa di invio; resta in coda.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>La modifica dei parametri dell&apos;allestimento %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>Il rapporto «%1»</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>Il rapporto «%1» dell&apos;allestimento %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>Non è stato possibile consegnarli in %n tentativo.</numerusform>
            <numerusform>Non è stato possibile consegnarli in %n tentativi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Rilevamento automatico</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 non è una lettura di %2: l&apos;unità vi conserva un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>un valore del tipo %1 non è una lettura di %2: l&apos;unità vi conserva %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>Impossibile connettersi a %1: protocollo %2 non supportato</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>La connessione non è consentita per questo dispositivo simulato</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>Impossibile aprire il dispositivo firmware simulato</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>Il radiocomando richiede il ruolo di assistenza.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>La centralina non risponde. La connessione verrà chiusa.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>Impossibile avviare il collegamento diagnostico. La connessione verrà chiusa.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>La connessione è terminata prima che la centralina confermasse la scrittura di %1.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>La centralina ha rifiutato la scrittura di %1 (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>La centralina rifiuta inaspettatamente la lettura. La connessione verrà chiusa.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>La centralina ha rifiutato la scrittura di %1.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>La centralina rifiuta inaspettatamente la scrittura. La connessione verrà chiusa.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>Il tentativo di uscire dalla modalità bootloader non è riuscito. Prova invece a sostituire il firmware.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>Il collegamento diagnostico non ha accettato la scrittura di %1.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>La connessione è terminata prima che %1 fosse scritto.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>L&apos;ultimo aggiornamento del firmware della centralina non è stato completato. Ripetere l&apos;aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>La centralina non ha riletto %1 (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>La connessione è terminata prima che %1 fosse riletto.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 non è stato scritto: una scrittura precedente dello stesso insieme non è riuscita.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>La centralina contiene per %1 un valore diverso da quello scritto.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>La centralina non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>La centralina ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>Impossibile inviare la richiesta alla centralina.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>Impossibile leggere la risposta della centralina.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>Impossibile decodificare le voci del registro eventi.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Formato file non supportato</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>Impossibile aprire %1 in lettura: %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Thread interrotto</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Fine prematura del record di dati</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>Il checksum non corrisponde</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>La modalità di indirizzamento segmentato non è supportata</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Indirizzo inatteso</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Dimensione del record inattesa</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Tipo di record non supportato</translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation>record %1, offset %2: %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation>Centralina ORVO2 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>Centralina ORVO2.5 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>Centralina municipale ORVO2.5 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>Centralina ORVO3 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>Centralina ORVO3 (da cartella di sviluppo)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>Centralina ORVO3 (da cartella download)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>Radiocomando ORVO3 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>Radiocomando ORVO3 (da cartella di sviluppo)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>Radiocomando ORVO3 (da cartella download)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>Monitor di sicurezza A ORVO3 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>Monitor di sicurezza B ORVO3 (da cartella locale)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>Centralina ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>Radiocomando ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>Monitor di sicurezza A ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>Monitor di sicurezza B ORVO3</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Allestimento municipale</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Download dell&apos;archivio firmware non riuscito.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>Impossibile creare una copia locale dell&apos;archivio firmware.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>Impossibile leggere la copia locale dell&apos;archivio firmware.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>Il cloud non ha fornito alcun checksum per l&apos;archivio, che quindi non è stato possibile verificare e non è stato conservato. Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>L&apos;archivio è arrivato incompleto o danneggiato e non è stato conservato. Riprova più tardi.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>la copia locale di un archivio firmware</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>Viene lasciato com’è; il prossimo download dell&apos;archivio lo sostituisce.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>Non è stato possibile leggere la copia locale %1 dell&apos;archivio firmware: %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>Impossibile scrivere il firmware per hardware non supportato</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>Impossibile sorvegliare il bus CAN per altri dispositivi. Riprova.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>Impossibile aggiornare il firmware mentre CAN Control 0 è attivo. Scollega CAN Control 0 e attendi 15 secondi prima di riprovare.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>Impossibile aggiornare il firmware mentre il radiocomando è attivo. Spegni il radiocomando premendo il pulsante di arresto di emergenza oppure toglilo dalla base di ricarica. Attendi poi almeno 15 secondi prima di riprovare.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>Impossibile aggiornare il firmware mentre una centralina è attiva. Scollega la centralina e attendi 15 secondi prima di riprovare.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>Impossibile aggiornare il firmware mentre sono attivi altri dispositivi CAN. Scollega tutti i dispositivi CAN aggiuntivi e attendi 15 secondi prima di riprovare.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>Impossibile trovare la chiave di accesso necessaria su questo computer. Controlla la cartella &quot;Documenti&quot; e la tua copia di lavoro del repository del firmware ORVO3.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Le modifiche al firmware delle centraline ORVO3 non sono supportate su questa piattaforma.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>Impossibile connettersi alla centralina ORVO: %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>Impossibile riavviare la centralina ORVO: %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Errore durante il passaggio &quot;%1&quot; per la centralina ORVO: %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>Impossibile scrivere l&apos;aggiornamento firmware del monitor di sicurezza: %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>Impossibile inizializzare la sessione del bootloader</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>Impossibile leggere la versione del bootloader</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Versione del bootloader non supportata: %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>Impossibile leggere la versione del chipset</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Chipset non supportato: 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>Impossibile sbloccare la memoria flash</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>Impossibile cancellare la memoria flash</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>Impossibile scrivere nella memoria flash</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Timeout di comunicazione</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>Impossibile leggere il file del firmware: %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>la connessione è stata chiusa</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>L&apos;aggiornamento del firmware è stato interrotto (%1). L&apos;unità resta nel bootloader: riconnettersi e ripetere l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>disconnesso durante l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>Il file del firmware è troppo grande: %1 byte, al massimo %2 sono possibili. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>Il contenitore del firmware non contiene alcun firmware, solo la sua intestazione. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>Il contenitore del firmware è troncato: la sua intestazione annuncia un firmware di %1 byte, ma ne contiene solo %2. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>Il precedente aggiornamento del firmware di questa unità sta ancora terminando. Riprovare tra un momento.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>Il file del firmware non rientra nella memoria flash della centralina: %1 byte a 0x%2. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>Il firmware scelto è per un altro tipo di unità rispetto a quella collegata. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>Il file non è un contenitore del firmware: non inizia con la parola magica di un contenitore. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>Il contenitore del firmware termina all&apos;interno della sua intestazione: %1 di %2 byte. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>Il contenitore del firmware annuncia un firmware di 0 byte. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>I dati del contenitore del firmware non sono un numero intero di blocchi di cifratura da %1 byte: sono %2 byte. Nulla è stato modificato sull&apos;unità.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>Il contenitore del firmware contiene %1 byte di dati, più di quanti ne possa avere un firmware di %2 byte (al massimo %3). Nulla è stato modificato sull&apos;unità.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Codice diagnostico %1 per %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>Nessun driver CAN supportato trovato.
Installalo ora.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>anteprima</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Trovato un driver CAN obsoleto.
Aggiornalo il prima possibile.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>Interfaccia USB (N/S: %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Interfaccia virtuale %1, canale %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>In attesa dell&apos;aggiornamento firmware</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN non ha accettato la password del codice cliente %1.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>Il servizio web non è raggiungibile. Controllare la connessione di rete.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>Impossibile leggere la risposta del servizio web.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>Il servizio web ha rifiutato l&apos;accesso anonimo.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>Il servizio web ha rifiutato codice cliente e password.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>Impossibile accedere: l&apos;impostazione %1 non è valida.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>Impossibile accedere: la versione firmware della centralina non è ancora stata letta.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>Impossibile accedere: %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Inserire la password per il codice cliente %1: questo sistema non ha un archivio di segreti che la conservi (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Inserire la password per il codice cliente %1: nessuna è conservata su questo sistema.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>Questo sistema non ha un archivio di segreti per la password (%1): viene conservata fino alla chiusura del programma e va reinserita al prossimo avvio.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>Non è stato possibile salvare il profilo in %1: %2. Resta valido fino alla chiusura del programma; una volta rimossa la causa, la sua prossima modifica lo salva.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Non è stato possibile leggere il tuo profilo nel file delle impostazioni %1: è danneggiato. Il file delle impostazioni è stato conservato come %2. Il tuo codice cliente, i tuoi ruoli e l’accettazione dell’informativa sulla privacy non hanno potuto esserne ricavati: l’informativa sulla privacy viene presentata di nuovo ed è necessario accedere di nuovo con il tuo codice cliente.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Non è stato possibile leggere il tuo profilo nel file delle impostazioni %1: è danneggiato e non è stato possibile metterlo da parte: %2. È stato lasciato com’è e non vi viene scritto sopra nulla finché il programma è in esecuzione. Il tuo codice cliente, i tuoi ruoli e l’accettazione dell’informativa sulla privacy non hanno potuto esserne ricavati: l’informativa sulla privacy viene presentata di nuovo ed è necessario accedere di nuovo con il tuo codice cliente.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>Il profilo salvato resta valido.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>Non è stato possibile leggere il servizio web scelto nel file delle impostazioni %1: contiene un valore che il programma non scrive mai. Il programma usa il servizio web che prende un primo avvio, finché non ne viene scelto un altro.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Scarrabile a catene (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Scarrabile a catene (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Scarrabile a gancio (serie HLQ)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Scarrabile a gancio (serie HLW)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Ribaltabile trilaterale (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Servizi municipali</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Scarrabile a catene (SKX 12/16, vecchio)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Ribaltabile per asfalto (vecchio)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Ribaltabile posteriore (vecchio)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Ribaltabile trilaterale Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Ribaltabile trilaterale ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Ribaltabile posteriore ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Scarrabile a catene (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Scheda di espansione (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Modulo I/O CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Modulo I/O CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Modulo I/O CAN 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Radiocomando (tramite Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Radiocomando (tramite CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Applicazione (tramite Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>Controller CAN</translation>
    </message>
    <message>
        <source>CAN Joystick</source>
        <translation>Joystick CAN</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>Pannello CAN</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler su HLW</translation>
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
        <translation>non definito</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>inserimento non riuscito (corrente assente)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>rilasciato</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>inserito</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>rilascio non riuscito (corrente inattesa)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>stato sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>elevato</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>modalità %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation>Versione LTP</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>Revisione SVN</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>Versione ZP</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Dispositivi collegati</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Tensione media del morsetto 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Tensione media del morsetto 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Tensione media del morsetto 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Tensione media del morsetto 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Tipo di camion</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Guasto della memoria flash</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Corrente media del morsetto 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>Stato CAN LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>Stato CAN LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>Stato CAN ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>Stato CAN ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Tipi di camion rilevati</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Azionamento ausiliario attivato</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Freno di stazionamento inserito</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Marcia attuale</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Tempo di funzionamento</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Funzione principale %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Funzione ausiliaria %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Durata presa di forza attiva</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Durata motore in funzione</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>Stato del settore sinistro</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>Stato del settore destro</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Utilizzo attuale del settore</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Numero di errori di scrittura</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Numero di incoerenze</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Numero di scritture riuscite</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>Stato di funzionamento</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Indicatore quasi pieno</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Flag di avvio</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>Test API</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Dati applicazione 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Dati applicazione 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Dati applicazione 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Test applicazione</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Motore: regime di minimo</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Motore: regime di lavoro</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Motore: regime di lavoro massimo</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Motore: regime massimo</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW: angolo di disattivazione della deposizione rapida</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW: angolo della posizione finale del carico rapido</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW: angolo della posizione finale della discesa rapida</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW: angolo di attivazione della velocità ridotta del carico rapido</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW: angolo di attivazione della velocità ridotta della discesa rapida</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW: angolo della velocità maggiore del carico rapido</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW: blocco aggiuntivo montato</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW: supporto assale montato</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW: protezione antincastro montata</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW: riserva 1 montata</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW: riserva 2 montata</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW: volume d&apos;olio del rimorchio ribassato</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW: protezione antincastro</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW: tempo di cattura attivo</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW: TS montato</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW: corrente velocità ridotta</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW: corrente posizione finale</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Radiocomando collegato</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS: attivazione inclusa</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Attiva la diagnostica telematica</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Modalità rotella</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Rotella: Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Rotella: Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Rotella: Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Rotella: Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Rotella: Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Rotella: Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Controllo sequenziale attivato</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>Integrazione internazionale</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Blocco ribaltabile: vigili del fuoco</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Blocco container: dentro/fuori</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Impostazione della posizione finale attuale &quot;basso&quot;</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Dispositivo di pesatura</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC: modalità pressione</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC: pressione di circolazione</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, stabilizzatori: pressione di stacco in rientro</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Ganci automatici</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, stabilizzatori: pressione di stacco in uscita</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, stabilizzatori: aumento di pressione</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV: pressione di stacco</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV: pressione di stacco max.</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Equipaggiamento telone</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Tempo di movimento del telone: Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Tempo di movimento del telone: sponda posteriore</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Tempo di movimento del telone: automatico</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Controllo sequenziale del telone: tempo di movimento</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Protezione antincastro: limite inferiore</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Protezione antincastro: limite superiore</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Pressione limite: ribaltabile</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Protezione antincastro: tempo di movimento</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>Smorzamento di fine corsa attivato</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Pressione di discesa rapida</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Pressione di carico rapido</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Discesa rapida o carico rapido disattivati</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Rimorchio: sponda posteriore montata</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Rimorchio: Wallglide sinistro montato</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Rimorchio: Wallglide destro montato</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Corrente di sollevamento lento</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Pagina selezionata</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Inizializzato</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Numero di sincronizzazioni delle variabili</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Indirizzo Bluetooth</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Indirizzo del radiocomando</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Sensore %1, configurazione</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Sensore %1, dati</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Ponte motore %1, configurazione</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>Uscita HS %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>Uscita HS %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Ponte motore %1, stato</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Ponte motore %1/%2, corrente</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Ponte motore %1, corrente</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensore %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Ponte motore %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>Supporto ORVO3</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Tipo di centralina</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Porta di potenza %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Arresto di emergenza</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Porta di uscita digitale %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Porta liberamente configurabile %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Temperatura dell&apos;olio</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Livello dell&apos;olio</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Pressione dell&apos;olio</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Angolo del cassone</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Tipo di allestimento</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Azione attivata</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Inclinazione del braccio montata</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Inclinazione del telescopio montata</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Valore del sensore di inclinazione (braccio)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Valore del sensore di inclinazione (telescopio)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Inclinazione combinata (braccio e telescopio)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Valore di inclinazione azzerato (braccio)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Valore di inclinazione azzerato (telescopio)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Discesa rapida attiva</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Carico rapido attivo</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Richiesta regime motore</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Controllo sequenziale attivo</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Corrente regolata (braccio principale)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Limite inferiore appreso (inclinazione del telescopio)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Limite superiore appreso (inclinazione del telescopio)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Intervallo appreso (inclinazione del telescopio)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Limite inferiore appreso (protezione antincastro)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Limite superiore appreso (protezione antincastro)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Intervallo appreso (protezione antincastro)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Pressione dell&apos;olio %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Limite inferiore appreso (sponda posteriore)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Limite superiore appreso (sponda posteriore)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Velocità attuale del veicolo</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Regime motore attuale</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Regime motore richiesto</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Motore attivo</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Avviamento motore attivo</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Arresto motore attivo</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>LED ribaltamento</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>LED protezione antincastro</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>LED sponda posteriore</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>LED Wallglyde</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>LED blocco aggiuntivo</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>LED supporto assale</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>LED braccio</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>LED dispositivo di pesatura</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>LED vigili del fuoco</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>LED gru</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>LED stabilizzatori</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>LED BKE</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>LED dispositivo di ribaltamento del rimorchio</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>Stato del monitor di sicurezza A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>Stato del monitor di sicurezza B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Cronologia stato del monitor di sicurezza A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Cronologia stato del monitor di sicurezza B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Parametri generici</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Parametri di equipaggiamento (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Parametri di equipaggiamento (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Parametri di equipaggiamento (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Parametri applicativi (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Parametri applicativi (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Parametri applicativi (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Parametri applicativi (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Parametri applicativi (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Parametri applicativi (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Ultima parametrizzazione</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Protocollo del radiocomando</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Funzione principale selezionata</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Funzione ausiliaria selezionata</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Maschera pulsanti attuale</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Versione del protocollo esteso</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>Stato dell&apos;interruttore di comando</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Pulsante di emergenza attivo</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>Presa di forza attiva</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Colore dello stato del controllo sequenziale</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>Stato del controllo sequenziale</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Luce di lavoro</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Temperatura dell&apos;olio non corretta</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Livello dell&apos;olio non corretto</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Flag multiplo 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Flag multiplo 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Flag multiplo 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Flag multiplo 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Flag multiplo 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Flag multiplo 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Flag multiplo 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Flag multiplo 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Flag multiplo 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Direzione di ribaltamento</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Monitor di sicurezza A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Monitor di sicurezza B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Intensità del segnale LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Timeout di calibrazione n. %1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Parametri della pompa disponibili</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Rapporto di trasmissione della pompa dell&apos;olio</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Regime motore minimo</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Portata della pompa</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Velocità massima della pompa</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Limite inferiore dell&apos;olio</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Limite superiore dell&apos;olio</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Identificatore di lettura 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Identificatore di scrittura 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Ciclo di interrogazione completo</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Voce 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Parametro 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>Stato della memoria flash @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>non inizializzato</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>inizializzato</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>stato sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>non valido</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non definito</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valido</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>trasferimento dati</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>in attesa di validità</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>ricezione</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pieno</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>stato sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>non inizializzato</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>stato sconosciuto %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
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
        <translation>stato sconosciuto: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>acceso</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>L&apos;accesso a VALKORN non è riuscito.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>la descrizione scaricata degli allestimenti dei veicoli</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>l’indirizzo da cui proviene la descrizione degli allestimenti dei veicoli</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>Il programma mostra i veicoli con gli allestimenti che aveva prima o con quelli incorporati.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>La configurazione del veicolo scaricata da %1 è stata interrotta: ha superato un limite fissato per i documenti scaricati. Il programma prosegue con la configurazione integrata finché il servizio web non ne invia un&apos;altra; il registro indica il limite.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>Un modello di struttura scaricato dal servizio web era in esecuzione quando il programma è terminato in modo anomalo. Non viene più caricato finché il servizio web non ne invia un altro: l&apos;allestimento viene mostrato con il modello integrato nel programma.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>La configurazione del veicolo scaricata da %1 è stata rifiutata: non è una configurazione che il programma sa leggere. Il programma prosegue con la configurazione integrata finché il servizio web non ne invia un&apos;altra; il registro indica la causa.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>Il modello di struttura %1 scaricato dal servizio web non viene usato: il programma esegue un modello scaricato solo come dichiarazioni delle parti di un modello i cui valori restano entro limiti fissati, e questo non lo è. L&apos;allestimento viene mostrato con il modello integrato nel programma; il registro indica che cosa è stato rifiutato.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>Il modello di struttura %1 scaricato dal servizio web è stato interrotto: ha superato un limite fissato per i documenti scaricati. Non viene più caricato finché il servizio web non ne invia un altro: l&apos;allestimento viene mostrato con il modello integrato nel programma; il registro indica il limite.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>Il modello di struttura %1 scaricato dal servizio web non viene eseguito: il programma non può annotare che è in esecuzione (%2) e, senza questa annotazione, un modello che ha terminato il programma potrebbe terminare ogni avvio. L&apos;allestimento viene mostrato con il modello integrato nel programma.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Non è stato possibile leggere il registro di che cosa è stato dei documenti scaricati dal servizio web (%1): %2. È stato lasciato com’è. I documenti scaricati finora non vengono eseguiti finché il programma è in esecuzione; al loro posto valgono le strutture integrate nel programma.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Non è stato possibile leggere il registro di che cosa è stato dei documenti scaricati dal servizio web (%1): è danneggiato e non è stato possibile metterlo da parte: %2. È stato lasciato com’è. I documenti scaricati finora non vengono eseguiti finché il programma è in esecuzione; al loro posto valgono le strutture integrate nel programma.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Non è stato possibile leggere il registro di che cosa è stato dei documenti scaricati dal servizio web (%1): è danneggiato. È stato conservato come %2. I documenti scaricati finora non vengono più eseguiti finché il servizio web non ne invia altri; al loro posto valgono le strutture integrate nel programma.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>Non è stato possibile scaricare da VALKORN la configurazione dei veicoli più recente.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>il registro di che cosa è stato dei documenti scaricati dal servizio web</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Il registro di che cosa è stato dei documenti scaricati dal servizio web (%1) era vuoto. I documenti scaricati finora non vengono più eseguiti finché il servizio web non ne invia altri; al loro posto valgono le strutture integrate nel programma.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>Non è stato possibile chiedere a VALKORN una configurazione dei veicoli più recente.</translation>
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
        <translation>Identificazione</translation>
    </message>
</context>
<context>
    <name>PartnerDetails</name>
    <message>
        <source>This partner&apos;s link cannot be opened.</source>
        <translation>Il link di questo partner non può essere aperto.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>Partner di cooperazione VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>Partner commerciale VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>Partner di assistenza VALKORN</translation>
    </message>
</context>
<context>
    <name>PartnerMap</name>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message numerus="yes">
        <source>%n VALKORN partner(s)
found within a range of %1.</source>
        <translation>
            <numerusform>%n partner VALKORN
trovato entro un raggio di %1.</numerusform>
            <numerusform>%n partner VALKORN
trovati entro un raggio di %1.</numerusform>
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
            <numerusform>La sua posizione qui non è nota. La mappa mostra
%n partner VALKORN entro %1 dal suo centro.</numerusform>
            <numerusform>La sua posizione qui non è nota. La mappa mostra
%n partner VALKORN entro %1 dal suo centro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerPortSensor</name>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Morsetto 15, tensione</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Morsetto 30, tensione</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>Ci sono problemi con l&apos;alimentazione di questo allestimento.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Waiting for authentication to finish.</source>
        <translation>In attesa del termine dell&apos;autenticazione.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Compila i campi se disponi di credenziali.
Premi il pulsante per accedere.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Premi il pulsante per disconnetterti.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Inserisci il codice cliente e la password forniti da VALKORN per accedere a funzioni aggiuntive.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Codice cliente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Ruoli:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Autista</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Expert+</source>
        <translation>Esperto+</translation>
    </message>
    <message>
        <source>VALKORN</source>
        <translation>VALKORN</translation>
    </message>
    <message>
        <source>Without a customer id, the sign-in is anonymous.</source>
        <translation>Senza codice cliente l&apos;accesso è anonimo.</translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation>Profilazione</translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation>Leggi stato riepilogativo</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Leggi ponti motore</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>Leggi stato CAN</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Leggi codici di errore</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Leggi stato della memoria flash</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Leggi stato generale</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Leggi stato dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Leggi stato del veicolo</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Impossibile avviare la transazione</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Impossibile confermare la transazione</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Impossibile annullare la transazione</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Letture</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>Stato interno</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>Stato esterno</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Codici di errore</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>Non è stato ricevuto alcun codice di errore.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>Non è stata ancora ricevuta alcuna lettura dei sensori.</translation>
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
        <translation>Ribaltamento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Movimento braccio a gancio</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Movimento telescopio</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Azionamento nottolino</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Azionamento stabilizzatori asse</translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Azionamento blocco supplementare</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Estensione paraincastro</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Paraincastro</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Perno</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Sensore blocco interno IV1 (dietro, sinistra)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Sensore blocco suppl. 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Sensore blocco interno IV2 (dietro, destra)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Sensore blocco suppl. 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Sensore blocco interno IV3 (davanti, sinistra)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Sensore blocco suppl. 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Sensore blocco interno IV4 (davanti, sinistra)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Sensore blocco suppl. 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Stabilizzatore asse (sinistra/destra)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Stabilizzatore asse 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Stabilizzatore asse 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>Ammortizzazione di fine corsa</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Blocco gru</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Blocco di arretramento</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Gru mobile 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Gru mobile 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Braccio a gancio bloccato FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Albero oscillante FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Perno bloccato FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Controllo container FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Pesatura</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Sensore di pressione pressa di spinta E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Sensore di pressione pressa di spinta E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Limitazione angolo di rotazione</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Blocco ADR 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Blocco ADR 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Sensore di pressione opzionale 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 bloccato</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 sbloccato</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Telecomando collegato</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Segnale presa di forza</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Frizione Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Utenza ausiliaria A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Nottolino</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Utenza ausiliaria A1 (gru)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Telescopio dentro</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Telescopio (porta condivisa)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Telescopio fuori</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Paraincastro dentro</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Paraincastro (porta condivisa)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Paraincastro fuori</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Bloccare il blocco interno</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Blocco interno (porta condivisa)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Sbloccare il blocco interno</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Gancio fuori</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Gancio (porta condivisa)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Gancio dentro</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abbassare braccio principale</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Braccio principale (porta condivisa)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Sollevare braccio principale</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Supporto sollevamento</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Utenza ausiliaria A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Utenza ausiliaria B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Utenza ausiliaria B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Utenza ausiliaria C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Commutatore rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Stabilizzatori asse fuori</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Stabilizzatori asse (porta condivisa)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Stabilizzatori asse dentro</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Riserva 1 dentro</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Riserva 1 (porta condivisa)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Riserva 1 fuori</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Riserva 2 dentro</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Riserva 2 (porta condivisa)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Riserva 2 fuori</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Abbassare rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Rimorchio / ribaltabile laterale (porta condivisa)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Sollevare rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Valvola di arresto di emergenza</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Elettrovalvola veicolo a gas</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento regime motore</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Segnale acustico</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Avviamento motore</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arresto motore</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Segnale braccio principale</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Segnale blocco suppl.</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Segnale paraincastro</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Segnale gru</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Segnale stabilizzatore asse</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Segnale rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Segnale pesatura</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Segnale dispositivo di sicurezza</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Segnale acustico vigili del fuoco</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Segnale ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>pulsante braccio</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>ritrarre braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Il sensore uno del blocco supplementare blocca il movimento all&apos;indietro del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Il sensore tre del blocco supplementare blocca il movimento all&apos;indietro del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Il sensore uno del blocco ADR blocca il movimento all&apos;indietro del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Il sensore due del blocco ADR blocca il movimento all&apos;indietro del braccio a gancio</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>estendere braccio a gancio</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Il sensore del perno blocca il movimento in avanti del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Il sensore uno del blocco supplementare blocca il movimento in avanti del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Il sensore tre del blocco supplementare blocca il movimento in avanti del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Il sensore uno del blocco ADR blocca il movimento in avanti del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Il sensore due del blocco ADR blocca il movimento in avanti del braccio a gancio</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>pulsante TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>sollevare TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Il sensore del perno blocca il movimento in avanti del braccio TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Il sensore uno del blocco supplementare blocca il movimento in avanti del braccio TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Il sensore tre del blocco supplementare blocca il movimento in avanti del braccio TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Il sensore uno del blocco ADR blocca il movimento in avanti del braccio TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Il sensore due del blocco ADR blocca il movimento in avanti del braccio TS</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>abbassare TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Il sensore uno del blocco supplementare blocca il movimento all&apos;indietro del braccio TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Il sensore tre del blocco supplementare blocca il movimento all&apos;indietro del braccio TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Il sensore uno del blocco ADR blocca il movimento all&apos;indietro del gancio TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Il sensore due del blocco ADR blocca il movimento all&apos;indietro del braccio TS</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Pulsante nottolino</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>aprire nottolino</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>chiudere nottolino</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>pulsante paraincastro</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>estendere paraincastro</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Il sensore gru su container blocca l&apos;estensione del paraincastro</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Il sensore di blocco rientro del braccio a gancio blocca l&apos;estensione del paraincastro</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>ritrarre paraincastro</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>pulsante asse</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>estendere stabilizzatore asse</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>ritrarre stabilizzatore asse</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>pulsante blocco</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>aprire blocco</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Il sensore del braccio principale blocca lo sblocco del blocco supplementare</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>chiudere blocco</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Il sensore del braccio principale blocca la chiusura del blocco supplementare</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>sollevare braccio principale</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Il sensore gru su container blocca il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Il sensore uno del blocco ADR blocca il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Il sensore due del blocco ADR blocca il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>abbassare braccio principale</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Il sensore uno del blocco ADR blocca l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Il sensore due del blocco ADR blocca l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>sollevare rimorchio</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abbassamento rimorchio</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>pulsante A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>pulsante B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>pulsante C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>pulsante D</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Corrente sul connettore X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X23 attivando la riserva uno?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Corrente sul connettore X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X24 attivando la valvola LS?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Corrente sul connettore X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X25 attivando il nottolino?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Corrente sul connettore X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X19?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Corrente sul connettore X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X26 attivando il paraincastro?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X26 attivando il blocco supplementare?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Corrente sul connettore X27?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore x27 estendendo il braccio a gancio / braccio TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore x27 ritraendo il braccio a gancio / braccio TS?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Corrente sul connettore X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X28 estendendo l&apos;utenza ausiliaria?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X28 ritraendo l&apos;utenza ausiliaria?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Corrente sul connettore X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X29 attivando l&apos;utenza ausiliaria A3?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X29 attivando l&apos;utenza ausiliaria B1?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Corrente sul connettore X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X30 abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X30 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corrente sul connettore X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X44 muovendo gli stabilizzatori dell&apos;asse?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corrente sul connettore X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X47 attivando il rimorchio / ribaltabile laterale?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corrente sul connettore X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X48 attivando la gru (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Corrente sul connettore X49?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X49 attivando la gru (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corrente sul connettore X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X50 attivando la gru (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corrente sul connettore X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X51 attivando la gru (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corrente sul connettore X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X45 attivando la gru (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X45 attivando la gru (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corrente sul connettore X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X52 attivando la riserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X52 attivando la riserva 2?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corrente sul connettore X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X53 attivando la riserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X53 attivando la riserva 2?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corrente sul connettore X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X46 attivando la riserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X46 attivando la riserva 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Container nel perno?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Verificare se il container è stato inserito completamente nel perno?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Blocco supplementare sbloccato?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Il blocco supplementare è sbloccato?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Blocco ADR aperto?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Il blocco ADR è aperto?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>gru su container fuori dal blocco?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>La gru su container è uscita dalla sua posizione di blocco?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>paraincastro in posizione verticale?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Il paraincastro si è portato nella posizione verticale?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Sensore blocco di arretramento in posizione deviata?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>La funzione di blocco del sensore blocco di arretramento è attiva.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Braccio principale abbassato?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Il braccio principale è completamente abbassato?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Il sensore del perno blocca correttamente l&apos;ulteriore movimento del container!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Sbloccare / aprire il blocco supplementare.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Aprire il blocco ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Portare la gru su container fuori dal blocco.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Portare il paraincastro nella posizione verticale.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Sensore blocco di arretramento deviato.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Abbassare completamente il braccio principale.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2 attivato, ma nessuna corrente (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Nottolino attivato, ma nessuna corrente (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1 attivato, ma nessuna corrente (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS dentro</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS dentro attivato, ma nessuna corrente (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS fuori</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS fuori attivato, ma nessuna corrente (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Paraincastro dentro</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Rientro paraincastro attivato, ma nessuna corrente (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Paraincastro fuori</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Estensione paraincastro attivato, ma nessuna corrente (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Bloccare blocco suppl.</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Bloccare il blocco supplementare attivato, ma nessuna corrente (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Sbloccare blocco suppl.</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Sbloccare il blocco supplementare attivato, ma nessuna corrente (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Estensione gancio attivato, ma nessuna corrente (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Rientro gancio attivato, ma nessuna corrente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Abbassamento braccio principale attivato, ma nessuna corrente (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Sollevamento braccio principale attivato, ma nessuna corrente (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Supporto sollevamento</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Supporto sollevamento attivato, ma nessuna corrente (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3 attivato, ma nessuna corrente (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1 attivato, ma nessuna corrente (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2 attivato, ma nessuna corrente (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1 attivato, ma nessuna corrente (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Commutatore rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Commutatore rimorchio / ribaltabile laterale attivato, ma nessuna corrente (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Asse fuori</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Estensione supporto asse attivato, ma nessuna corrente (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Asse dentro</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Rientro supporto asse attivato, ma nessuna corrente (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Riserva 1 attivato, ma nessuna corrente (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Riserva 1 attivato, ma nessuna corrente (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Riserva 2 attivato, ma nessuna corrente (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Riserva 2 attivato, ma nessuna corrente (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Rimorchio dentro</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Rientro rimorchio attivato, ma nessuna corrente (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Rimorchio fuori</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Estensione rimorchio attivato, ma nessuna corrente (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Sensore paraincastro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensore braccio principale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensore perno con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensore 1 del blocco suppl. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensore 2 del blocco suppl. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensore 3 del blocco suppl. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensore 4 del blocco suppl. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Sensore 1 del supporto asse con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Sensore 2 del supporto asse con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Sensore ammortizzazione di fine corsa con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensore rimorchio / ribaltabile laterale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensore gru su container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensore blocco di arretramento con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Sensore 1 della gru mobile con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Sensore 2  della gru mobile con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensore 1 della versione vigili del fuoco (braccio a gancio) con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Sensore 2 della versione vigili del fuoco con valore non plausibil</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensore 3 della versione vigili del fuoco (perno) con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensore 4 della versione vigili del fuoco (controllo container) con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensore di pesatura con valore non plausibile</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Sensore di pressione 1 di pesatura con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Sensore limitazione angolo con valore non plausibile</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Sensore di pressione 2 di pesatura con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Sensore 1 del blocco ADR con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Sensore 2 del blocco ADR con valore non plausibile</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>Funzioni HLQ</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Rotella</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>controllare / sostituire il sensore del perno!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>controllare / sostituire il sensore uno del blocco supplementare.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>controllare / sostituire il sensore due del blocco supplementare.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>controllare / sostituire il sensore uno del blocco ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>controllare / sostituire il sensore due del blocco ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Controllare / sostituire il sensore della gru.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Controllare / sostituire i sensori del paraincastro e della limitazione angolo.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Controllare / sostituire il sensore blocco di arretramento.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Controllare / sostituire il sensore del braccio principale.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Ribaltamento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Movimento braccio a gancio</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Movimento telescopio</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Commutazione arpionismo</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Estensione paraincastro</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Azionamento stabilizzatori assale </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Azionamento bloccaggio aggiuntivo</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Paraincastro</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Perno</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Sensore bloccaggio agg. (interno/dietro, destra)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Bloccaggio ADR 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Sensore bloccaggio agg. (esterno/davanti, destra)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Bloccaggio ADR 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Sensore bloccaggio agg. (interno/dietro, sinistra)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Bloccaggio gru</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Sensore bloccaggio agg. (esterno/davanti, sinistra)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Sensore di pressione 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Sensore bloccaggio agg. 1 destra</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Sensore bloccaggio agg. 2 destra</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Sensore bloccaggio agg. 3 sinistra</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Sensore bloccaggio agg. 4 sinistra</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Sensore di pressione 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Stabilizzatori assale</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Limitazione angolo di rotazione</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Vigili del fuoco sens. 1 braccio a gancio</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Bloccaggio braccio a gancio</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Blocco arretramento</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Vigili del fuoco sens. 2 albero oscillante</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Vigili del fuoco sens. 3 perno</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Vigili del fuoco sens. 4 controllo container</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Pesa</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Sensore di inclinazione</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 bloccato</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 sbloccato</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Telecomando collegato</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Segnale presa di forza</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Frizione Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Discesa rapida</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Riserva 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>Valvola LS</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Valvola di arresto di emergenza</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Arpionismo</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Bloccaggio aggiuntivo</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Braccio a gancio /TS avanti</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Braccio a gancio /TS indietro</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Funzione ausiliaria avanti</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Funzione ausiliaria indietro</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Sollevamento rimorchio</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Utenza ausiliaria A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Abbassamento rimorchio</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Utenza ausiliaria B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Abbassamento braccio principale</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Sollevamento braccio principale</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Stabilizzatore assale</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Commutatore rimorchio / ribaltabile laterale</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Utenza ausiliaria A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Utenza ausiliaria A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Utenza ausiliaria B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Utenza ausiliaria C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Riserva 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Supporto sollevamento</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Luce di lavoro 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Luce di lavoro 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Elettrovalvola veicolo a gas</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento regime motore</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Segnale acustico</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Avviamento motore</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arresto motore</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Segnale acustico telecomando</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Segnale stabilizzatore assale</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Segnale braccio principale</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Segnale bloccaggio agg.</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Segnale paraincastro.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Segnale gru</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Segnale dispositivo di sicurezza</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Segnale acustico vigili del fuoco</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Segnale pesa</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Segnale ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>tasto braccio</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>rientrare braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Il sensore uno del bloccaggio aggiuntivo blocca l&apos;arretramento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Il sensore tre del bloccaggio aggiuntivo blocca l&apos;arretramento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Il sensore uno del bloccaggio ADR blocca l&apos;arretramento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Il sensore due del bloccaggio ADR blocca l&apos;arretramento del braccio a gancio</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>estendere braccio a gancio </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Il sensore del perno blocca l&apos;avanzamento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Il sensore uno del bloccaggio aggiuntivo blocca l&apos;avanzamento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Il sensore tre del bloccaggio aggiuntivo blocca l&apos;avanzamento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Il sensore uno del bloccaggio ADR blocca l&apos;avanzamento del braccio a gancio</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Il sensore due del bloccaggio ADR blocca l&apos;avanzamento del braccio a gancio</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>tasto TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>sollevare TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Il sensore del perno blocca l&apos;avanzamento del braccio TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Il sensore uno del bloccaggio aggiuntivo blocca l&apos;avanzamento del braccio TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Il sensore tre del bloccaggio aggiuntivo blocca l&apos;avanzamento del braccio TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Il sensore uno del bloccaggio ADR blocca l&apos;avanzamento del braccio TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Il sensore due del bloccaggio ADR blocca l&apos;avanzamento del braccio TS</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>abbassare TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Il sensore uno del bloccaggio aggiuntivo blocca l&apos;arretramento del braccio TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Il sensore tre del bloccaggio aggiuntivo blocca l&apos;arretramento del braccio TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Il sensore uno del bloccaggio ADR blocca l&apos;arretramento del gancio TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Il sensore due del bloccaggio ADR blocca l&apos;arretramento del braccio TS</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>tasto arpionismo</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>aprire arpionismo</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>chiudere arpionismo</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>tasto paraincastro</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>estendere paraincastro</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Il sensore gru su container blocca l&apos;estensione del paraincastro</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Il sensore di blocco rientro del braccio a gancio blocca l&apos;estensione del paraincastro</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>rientrare paraincastro</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>tasto assale</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>estendere stabilizzatore assale</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>rientrare stabilizzatore assale</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>tasto bloccaggio</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>aprire bloccaggio</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Il sensore del braccio principale blocca lo sbloccaggio del bloccaggio aggiuntivo</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>chiudere bloccaggio</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Il sensore del braccio principale blocca il bloccaggio del bloccaggio aggiuntivo</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>sollevare braccio principale</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Il sensore gru su container blocca il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Il sensore uno del bloccaggio ADR blocca il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Il sensore due del bloccaggio ADR blocca il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>abbassare braccio principale</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Il sensore uno del bloccaggio ADR blocca l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Il sensore due del bloccaggio ADR blocca l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>sollevare rimorchio</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abbassamento rimorchio</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>pulsante A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>pulsante B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>pulsante C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>pulsante D</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>pulsante sponda posteriore</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>tasto sponda laterale</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>tasto ribaltabile laterale</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>tasto bloccaggio ADR</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>tasto gancio regolabile in altezza</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>tasto motore idraulico</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>tasto pressa idraulica</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>tasto pesa</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>tasto scarrabile statico</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>tasto caricatore laterale statico</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>tasto sponda laterale rimorchio</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>pulsante carrellone</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>tasto sponda posteriore statica</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>tasto pressa idraulica statica</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>tasto botte statica</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>tasto verricello statico</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Corrente sul connettore X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X36 attivando la discesa rapida?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X36 attivando la riserva uno?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Corrente sul connettore X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X37 attivando la valvola LS?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Corrente sul connettore X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X35 attivando l&apos;arpionismo?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Corrente sul connettore X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X19?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Corrente sul connettore X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X33 attivando il paraincastro?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Corrente sul connettore X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X34 attivando il bloccaggio aggiuntivo?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>Corrente sul connettore X26?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore x26 estendendo il braccio a gancio / braccio TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore x26 rientrando il braccio a gancio / braccio TS?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Corrente sul connettore X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X30 estendendo l&apos;utenza ausiliaria?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X30 rientrando l&apos;utenza ausiliaria?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Corrente sul connettore X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X31 sollevando il rimorchio / ribaltabile laterale?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X31 attivando l&apos;utenza ausiliaria A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X31 abbassando il rimorchio / ribaltabile laterale?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X31 attivando l&apos;utenza ausiliaria B1?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Corrente sul connettore X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X25 abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X25 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Corrente sul connettore X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X38 muovendo gli stabilizzatori assale?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Corrente sul connettore X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X40 attivando il rimorchio / ribaltabile laterale?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corrente sul connettore X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X43 attivando la gru (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>Corrente sul connettore X44?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X44 attivando la gru (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corrente sul connettore X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X49 attivando la gru (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corrente sul connettore X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X50 attivando la gru (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corrente sul connettore X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X51 attivando la gru (B2)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corrente sul connettore X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X52 attivando la gru (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Corrente sul connettore X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X39 attivando la riserva 1?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corrente sul connettore X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X53 attivando la riserva 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Container nel perno?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Verificare se il container è stato inserito completamente nel perno?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Bloccaggio aggiuntivo sbloccato?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Il bloccaggio aggiuntivo è sbloccato?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Bloccaggio ADR aperto?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Il bloccaggio ADR è aperto?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>gru su container fuori dal bloccaggio?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>La gru su container è uscita dalla sua posizione di bloccaggio?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>paraincastro in posizione verticale?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Il paraincastro si è portato in posizione verticale?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Sensore del blocco arretramento in posizione deviata?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>La funzione di blocco del sensore del blocco arretramento è attiva.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Braccio principale abbassato?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Il braccio principale è completamente abbassato?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Il sensore del perno blocca correttamente l&apos;ulteriore movimento del container!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Sbloccare / aprire il bloccaggio aggiuntivo.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Aprire il bloccaggio ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Portare la gru su container fuori dal bloccaggio.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Portare il paraincastro in posizione verticale.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Sensore del blocco arretramento deviato.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Abbassare completamente il braccio principale.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Disc. rap.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Ris. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Discesa rapida attivata ma senza corrente (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Riserva 1 attivata ma senza corrente (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>Valvola LS</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>Valvola LS attivata ma senza corrente (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Arpionismo attivato ma senza corrente (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>Paraincas.</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Paraincastro attivato ma senza corrente (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Bloc.agg.</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Bloccaggio aggiuntivo attivato ma senza corrente (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancio</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Avanzamento braccio a gancio attivato ma senza corrente (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Arretramento braccio a gancio attivato ma senza corrente (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Funz. aus.</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Avanzamento utenza ausiliaria attivato ma senza corrente (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Arretramento utenza ausiliaria attivato ma senza corrente (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Rimorchio</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Aus A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Sollevamento rimorchio / ribaltabile laterale attivato ma senza corrente (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Utenza ausiliaria A3 attivata ma senza corrente (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Aus B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Abbassamento rimorchio / ribaltabile laterale attivato ma senza corrente (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Utenza ausiliaria B1 attivata ma senza corrente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Abbassamento braccio principale attivato ma senza corrente (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Sollevamento braccio principale attivato ma senza corrente (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Supporto assale</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Stabilizzatore assale attivato ma senza corrente (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Commutatore rimorchio/ribaltabile laterale</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Commutatore rimorchio/ribaltabile laterale attivato ma senza corrente (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Gru A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Valvola gru A1 attivata ma senza corrente (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Gru A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Valvola gru A2 attivata ma senza corrente (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Gru A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Valvola gru A3 attivata ma senza corrente (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Gru B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Valvola gru B1 attivata ma senza corrente (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Gru B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Valvola gru B2 attivata ma senza corrente (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Gru C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Valvola gru C1 attivata ma senza corrente (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Interruttore riserva 1 attivato ma senza corrente (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Interruttore riserva 2 attivato ma senza corrente (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensore rimorchio / ribaltabile laterale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Sensore paraincastro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensore braccio principale con valore non plausibile</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensore perno con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensore 1 del bloccaggio agg. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Sensore 1 del bloccaggio ADR con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensore 2 del bloccaggio agg. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Sensore 2 del bloccaggio ADR con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensore 3 del bloccaggio agg. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensore gru su container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensore 4 del bloccaggio agg. con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Sensore paraincastro / stabilizzatore a rulli con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Sensore/i dello stabilizzatore assale destro e / o sinistro con valore/i non plausibile/i</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Sensore del blocco angolo di rotazione con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensore 1 della versione vigili del fuoco (braccio a gancio) con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensore blocco arretramento con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Sensore 2 della versione vigili del fuoco con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensore 3 della versione vigili del fuoco (perno) con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensore 4 della versione vigili del fuoco (controllo container) con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensore pesa con valore non plausibile</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>Funzioni HLW</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Bloccaggio aggiuntivo</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Paraincastro</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Modalità paraincastro</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Timer paraincastro</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>Bloccaggio ADR</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Controllo sequenza</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>Timer arpionismo TS</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>modalità carrellone</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>modalità paese</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Scandinavia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>ammortizzazione di fine corsa</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Angolo e pressione</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>angolo discesa rapida 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>angolo discesa rapida 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>angolo raccolta rapida 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>angolo raccolta rapida 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>corrente discesa rapida 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>corrente discesa rapida 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>angolo di attivazione raccolta rapida</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>angolo smorzamento appoggio</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>corrente smorzamento appoggio</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>pressione discesa rapida</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>pressione raccolta rapida</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>valvola discesa rapida</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>corrente per sollevamento lento</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Rotella</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>controllare / sostituire il sensore del perno!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>controllare / sostituire il sensore uno del bloccaggio aggiuntivo.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>controllare / sostituire il sensore due del bloccaggio aggiuntivo.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>controllare / sostituire il sensore uno del bloccaggio ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>controllare / sostituire il sensore due del bloccaggio ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Controllare / sostituire il sensore della gru.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Controllare / sostituire i sensori del paraincastro e della limitazione dell&apos;angolo.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Controllare / sostituire il sensore del blocco arretramento.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Controllare / sostituire il sensore del braccio principale.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>La guida agli errori non conosce alcuna funzione del radiocomando di questo allestimento.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Stile dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Feedback dei clienti</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Invia un feedback</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Mostra l&apos;informativa sulla privacy</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Accettata il %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Movimento dei bracci principali</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimento dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimento di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimento dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimento del telescopio sinistro</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimento di entrambi i telescopi</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimento del telescopio destro</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio destro</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio sinistro</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>braccio principale</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>comando esterno</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>sensore 1 morsetto container</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>sensore 2 morsetto container</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>sensore 3 morsetto container</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>sensore 4 morsetto container</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensore blocco container anteriore</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensore blocco container posteriore</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>sensore gancio di ribaltamento esterno</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>sensore comando ribaltamento rimorchio</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>sblocco telescopio</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensore di pressione destro</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensore di pressione sinistro</translation>
    </message>
    <message>
        <source>sensor 21</source>
        <translation>sensore 21</translation>
    </message>
    <message>
        <source>sensor 22</source>
        <translation>sensore 22</translation>
    </message>
    <message>
        <source>sensor 23</source>
        <translation>sensore 23</translation>
    </message>
    <message>
        <source>sensor 24</source>
        <translation>sensore 24</translation>
    </message>
    <message>
        <source>HLQ FL Sensor 25</source>
        <translation>HLQ FL sensore 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>gancio di ribaltamento centrale giù</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>gancio di ribaltamento centrale su</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rientro telescopio destro</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>uscita telescopio destro</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>rientro telescopio sinistro</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>uscita telescopio sinistro</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rientro stabilizzatore destro</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>uscita stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>rientro stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>uscita stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>sollevamento / abbassamento PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>commutatore sollevamento / abbassamento</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>aprire morsetto container</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>chiudere morsetto container</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>comando blocco container anteriore</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>gancio di ribaltamento esterno giù</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>gancio di ribaltamento esterno su</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruttore rimorchio</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruttore gru</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento regime motore</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Segnale acustico movimento</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Avviamento motore</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arresto motore</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Segnale braccio principale</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Segnale stabilizzatori</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Segnale blocco</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Segnale comando ribaltamento</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>pulsante stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>estendere stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Il sensore %1 blocca %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota destro</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota sinistro</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>ritrarre stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>il rientro dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>pulsante entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>estendere entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>l&apos;uscita di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>ritrarre entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>il rientro di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>pulsante stabilizzatore destro</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>estendere stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>ritrarre stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>il rientro dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>pulsante telescopio sinistro</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>estendere telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>l&apos;uscita del telescopio sinistro</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>del morsetto container destro</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>del morsetto container sinistro</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del blocco container anteriore</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del blocco container posteriore</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>ritrarre telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>il rientro del telescopio sinistro</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>pulsante entrambi i telescopi</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>estendere entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>l&apos;uscita di entrambi i telescopi</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>ritrarre entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>il rientro di entrambi i telescopi</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>pulsante telescopio destro</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>estendere telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>l&apos;uscita del telescopio destro</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>ritrarre telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>il rientro del telescopio destro</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Sollevare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abbassare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Sollevare rimorchio</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abbassare rimorchio</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>attivare gru</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>pulsante ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Sollevare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>i ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abbassare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Sollevare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abbassare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>pulsante morsetto container</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>il morsetto container</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>pulsante blocco container</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>aprire blocco container</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>il blocco container</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>chiudere blocco container</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Il sensore del dispositivo di ribaltamento in quota blocca correttamente l&apos;ulteriore movimento del container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Sbloccare / aprire il morsetto container.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Aprire il blocco container.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abbassare il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corrente sul connettore X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X?? attivando la discesa rapida?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la valvola LS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando il fermo?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la protezione antincastro?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando il blocco aggiuntivo?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X26 estendendo il braccio a gancio / braccio TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X6 ritraendo il braccio a gancio / braccio TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X estendendo l&apos;utenza ausiliaria?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X ritraendo l&apos;utenza ausiliaria?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando l&apos;utenza ausiliaria A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X attivando l&apos;utenza ausiliaria B1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X muovendo gli stabilizzatori dell&apos;assale?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando rimorchio / ribaltabile laterale?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la gru (A1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la gru (A2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la gru (A3)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la gru (B1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la gru (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la gru (C1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando la riserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X durante ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>Container?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Verificare: la catena destra del dispositivo di ribaltamento in quota è in tensione?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>morsetto container sbloccato?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Il morsetto container è sbloccato?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>blocco container anteriore aperto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Il blocco container anteriore è aperto?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>blocco container posteriore aperto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Il blocco container posteriore è aperto?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>gancio di ribaltamento centrale abbassato?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Il gancio di ribaltamento centrale è abbassato?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Gancio centr.</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Salita del gancio di ribaltamento centrale attivata ma nessuna corrente (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Discesa del gancio di ribaltamento centrale attivata ma nessuna corrente (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Discesa del telescopio destro attivata ma nessuna corrente (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Salita del telescopio destro attivata ma nessuna corrente (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Discesa del telescopio sinistro attivata ma nessuna corrente (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancio</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Salita del telescopio sinistro attivata ma nessuna corrente (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stabilizzatore</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Discesa dello stabilizzatore destro attivata ma nessuna corrente (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Salita dello stabilizzatore destro attivata ma nessuna corrente (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Discesa dello stabilizzatore sinistro attivata ma nessuna corrente (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Salita dello stabilizzatore sinistro attivata ma nessuna corrente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Movimento del braccio principale attivato ma nessuna corrente (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Commutatore di direzione del braccio principale attivato ma nessuna corrente (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Morsetto cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Apertura del morsetto container attivata ma nessuna corrente (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Chiusura del morsetto container attivata ma nessuna corrente (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Blocco cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Blocco container anteriore attivato ma nessuna corrente (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Salita dei ganci di ribaltamento esterni attivata ma nessuna corrente (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Discesa dei ganci di ribaltamento esterni attivata ma nessuna corrente (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Rimorchio</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Valvola del rimorchio attivata ma nessuna corrente (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Valvola della gru attivata ma nessuna corrente (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensore stabilizzatore destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensore stabilizzatore sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensore telescopio destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensore telescopio sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensore braccio principale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento centrale con valore non plausibile</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Comando esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensore 1 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensore 2 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensore anteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensore posteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensore destro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensore sinistro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensore comando ribaltamento rimorchio con valore non plausibile</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensore di pressione destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensore di pressione sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensore comando fermo del gancio di ribaltamento con valore non plausibile</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Comando esterno del fermo del gancio di ribaltamento con valore non plausibile</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>Funzioni SKX</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensore destro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensore sinistro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato destro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato sinistro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Controllare / sostituire il sensore 1 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Controllare / sostituire il sensore 2 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container anteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container posteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Controllare / sostituire il sensore del gancio di ribaltamento centrale.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Ribaltamento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Scarico</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimento dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimento di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimento dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimento del telescopio sinistro</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimento di entrambi i telescopi</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimento del telescopio destro</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio destro</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio sinistro</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>braccio principale</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>comando esterno</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>sensore morsetto container destro</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>sensore morsetto container sinistro</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensore blocco container anteriore</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensore blocco container posteriore</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>sensore gancio di ribaltamento esterno</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>sensore comando ribaltamento rimorchio</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensore di pressione destro</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensore di pressione sinistro</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>sensore albero di rotazione</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>pulsante fermo</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Segnale presa di forza</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Frizione Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>gancio di ribaltamento centrale giù</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>gancio di ribaltamento centrale su</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rientro telescopio destro</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>uscita telescopio destro</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>rientro telescopio sinistro</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>uscita telescopio sinistro</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rientro stabilizzatore destro</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>uscita stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>rientro stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>uscita stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>sollevamento / abbassamento PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>commutatore sollevamento / abbassamento</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>aprire morsetto container</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>chiudere morsetto container</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>aprire / chiudere fermo</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>comando blocco container anteriore</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>gancio di ribaltamento esterno su</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>gancio di ribaltamento esterno giù</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruttore rimorchio</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruttore gru</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>interruttore di arresto di emergenza</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>valvola di arresto di emergenza</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>interruttore 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>interruttore 2 BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento regime motore</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Segnale acustico movimento</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Avviamento motore</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arresto motore</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Segnale braccio principale</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Segnale stabilizzatori</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Segnale blocco</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Segnale comando ribaltamento</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>radiocomando non riposto</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Ricarica radiocomando</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>pulsante stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>estendere stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Il sensore %1 blocca %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota destro</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota sinistro</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>ritrarre stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>il rientro dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>pulsante stabilizzatori</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>estendere entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>l&apos;uscita di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>ritrarre entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>il rientro di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>pulsante stabilizzatore destro</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>estendere stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>ritrarre stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>il rientro dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>pulsante telescopio sinistro</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>estendere telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>l&apos;uscita del telescopio sinistro</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>del morsetto container destro</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>del morsetto container sinistro</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del blocco container anteriore</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del blocco container posteriore</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>ritrarre telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>il rientro del telescopio sinistro</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>pulsante entrambi i telescopi</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>estendere entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>l&apos;uscita di entrambi i telescopi</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>ritrarre entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>il rientro di entrambi i telescopi</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>pulsante telescopio destro</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>estendere telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>l&apos;uscita del telescopio destro</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>ritrarre telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>il rientro del telescopio destro</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Sollevare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abbassare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Sollevare rimorchio</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abbassare rimorchio</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>attivare gru</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>pulsante ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Sollevare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>i ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abbassare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Sollevare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abbassare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>pulsante morsetto container</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>il morsetto container</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>pulsante blocco container</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>aprire blocco container</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>il blocco container</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>chiudere blocco container</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Il sensore del dispositivo di ribaltamento in quota blocca correttamente l&apos;ulteriore movimento del container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Sbloccare / aprire il morsetto container.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Aprire il blocco container.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abbassare il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Corrente sul connettore X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X36 attivando il gancio di ribaltamento centrale?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Corrente sul connettore X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X37 attivando il gancio di ribaltamento centrale?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corrente sul connettore X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Corrente sul connettore X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X39 attivando il telescopio destro?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Corrente sul connettore X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X40 attivando il telescopio destro?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Corrente sul connettore X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X41 attivando il telescopio sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Corrente sul connettore X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X42 attivando il telescopio sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corrente sul connettore X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X43 attivando lo stabilizzatore destro?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corrente sul connettore X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X44 attivando lo stabilizzatore destro?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corrente sul connettore X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X45 attivando lo stabilizzatore sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corrente sul connettore X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X46 attivando lo stabilizzatore sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corrente sul connettore X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X47 abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corrente sul connettore X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X48 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corrente sul connettore X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X49 attivando i morsetti container?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corrente sul connettore X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X50 attivando i morsetti container?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Corrente sul connettore X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X69 attivando il fermo?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corrente sul connettore X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X52 attivando il blocco container anteriore?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corrente sul connettore X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X53 attivando i ganci di ribaltamento esterni?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Corrente sul connettore X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X54 attivando i ganci di ribaltamento esterni?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Corrente sul connettore X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X38 attivando il rimorchio?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corrente sul connettore X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X51 attivando la gru?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Corrente sul connettore X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X73 attivando il blocco container?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>catena del dispositivo di ribaltamento in quota in tensione?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Verificare: la catena destra del dispositivo di ribaltamento in quota è in tensione?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Verificare: la catena sinistra del dispositivo di ribaltamento in quota è in tensione?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>morsetto container sbloccato?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Il morsetto container è sbloccato?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>blocco container anteriore aperto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Il blocco container anteriore è aperto?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>blocco container posteriore aperto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Il blocco container posteriore è aperto?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>gancio di ribaltamento centrale abbassato?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Il gancio di ribaltamento centrale è abbassato?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Gancio centr.</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Salita del gancio di ribaltamento centrale attivata ma nessuna corrente (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Discesa del gancio di ribaltamento centrale attivata ma nessuna corrente (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Discesa del telescopio destro attivata ma nessuna corrente (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Salita del telescopio destro attivata ma nessuna corrente (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Discesa del telescopio sinistro attivata ma nessuna corrente (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancio</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Salita del telescopio sinistro attivata ma nessuna corrente (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stabilizzatore</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Discesa dello stabilizzatore destro attivata ma nessuna corrente (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Salita dello stabilizzatore destro attivata ma nessuna corrente (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Discesa dello stabilizzatore sinistro attivata ma nessuna corrente (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Salita dello stabilizzatore sinistro attivata ma nessuna corrente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Movimento del braccio principale attivato ma nessuna corrente (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Commutatore di direzione del braccio principale attivato ma nessuna corrente (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Morsetto cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Apertura del morsetto container attivata ma nessuna corrente (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Chiusura del morsetto container attivata ma nessuna corrente (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Blocco cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Blocco container anteriore attivato ma nessuna corrente (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Salita dei ganci di ribaltamento esterni attivata ma nessuna corrente (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Discesa dei ganci di ribaltamento esterni attivata ma nessuna corrente (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Rimorchio</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Valvola del rimorchio attivata ma nessuna corrente (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Valvola della gru attivata ma nessuna corrente (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Interruttore morsetto / blocco attivato ma nessuna corrente (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Interruttore morsetto / blocco attivato ma nessuna corrente (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensore stabilizzatore destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensore stabilizzatore sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensore telescopio destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensore telescopio sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensore braccio principale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento centrale con valore non plausibile</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Comando esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensore 1 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensore 2 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensore anteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensore posteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensore destro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensore sinistro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensore comando ribaltamento rimorchio con valore non plausibile</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensore di pressione destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensore di pressione sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensore comando fermo del gancio di ribaltamento con valore non plausibile</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Comando esterno del fermo del gancio di ribaltamento con valore non plausibile</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>Funzioni SKX 12/16</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>ganci automatici</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>blocchi nel controllo sequenziale</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pressione controllo sequenziale</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pressione rientro stabilizzatori</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pressione uscita stabilizzatori</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>aumento di pressione in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>pressione controllo sequenziale per i blocchi</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>pressione finale per i blocchi</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensore destro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensore sinistro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato destro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato sinistro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Controllare / sostituire il sensore 1 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Controllare / sostituire il sensore 2 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container anteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container posteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Controllare / sostituire il sensore del gancio di ribaltamento centrale.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Ribaltamento</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Scarico</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimento dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimento di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimento dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimento del telescopio sinistro</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimento di entrambi i telescopi</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimento del telescopio destro</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio destro</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio sinistro</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>braccio principale</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>posizione albero di ribaltamento</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>pressostato gancio interno</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>pressostato gancio esterno</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>sensore morsetto container destro</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>sensore morsetto container sinistro</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>sensore ausiliario 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>comando SK attivo</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensore blocco container anteriore</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensore blocco container posteriore</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>sensore ausiliario 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>sensore comando ribaltamento rimorchio</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensore di pressione destro</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensore di pressione sinistro</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>livello dell&apos;olio</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>temperatura dell&apos;olio</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>protezione antincastro</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>pulsante fermo</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Segnale presa di forza</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Frizione Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>gancio di ribaltamento centrale giù</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>gancio di ribaltamento centrale su</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rientro telescopio destro</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>uscita telescopio destro</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>rientro telescopio sinistro</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>uscita telescopio sinistro</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rientro stabilizzatore destro</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>uscita stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>rientro stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>uscita stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>sollevamento / abbassamento PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>commutatore sollevamento / abbassamento</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>aprire morsetto container</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>chiudere morsetto container</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>aprire / chiudere fermo</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>comando blocco container anteriore</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>gancio di ribaltamento esterno su</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>gancio di ribaltamento esterno giù</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruttore rimorchio</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruttore gru</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>valvola di arresto di emergenza</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>interruttore 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>interruttore 2 BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>utenza ausiliaria ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>sollevamento rapido</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>sollevamento rimorchio / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>abbassamento rimorchio</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>utenza ausiliaria ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento regime motore</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Segnale acustico movimento</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Avviamento motore</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arresto motore</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Segnale braccio principale</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Segnale stabilizzatori</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Segnale blocco</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>radiocomando non riposto</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Ricarica radiocomando</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>pulsante stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>estendere stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Il sensore %1 blocca %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota destro</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota sinistro</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>ritrarre stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>il rientro dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>pulsante stabilizzatori</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>estendere entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>l&apos;uscita di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>ritrarre entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>il rientro di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>pulsante stabilizzatore destro</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>estendere stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>ritrarre stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>il rientro dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>pulsante telescopio sinistro</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>estendere telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>l&apos;uscita del telescopio sinistro</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>del morsetto container destro</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>del morsetto container sinistro</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del blocco container anteriore</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del blocco container posteriore</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>ritrarre telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>il rientro del telescopio sinistro</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>pulsante entrambi i telescopi</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>estendere entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>l&apos;uscita di entrambi i telescopi</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>ritrarre entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>il rientro di entrambi i telescopi</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>pulsante telescopio destro</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>estendere telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>l&apos;uscita del telescopio destro</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>ritrarre telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>il rientro del telescopio destro</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Sollevare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abbassare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Sollevare rimorchio</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abbassare rimorchio</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>attivare gru</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>pulsante ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Sollevare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>i ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abbassare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Sollevare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abbassare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>pulsante morsetto container</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>il morsetto container</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>pulsante blocco container</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>aprire blocco container</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>il blocco container</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>chiudere blocco container</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Il sensore del dispositivo di ribaltamento in quota blocca correttamente l&apos;ulteriore movimento del container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Sbloccare / aprire il morsetto container.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Aprire il blocco container.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abbassare il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Corrente sul connettore X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X36 attivando il gancio di ribaltamento centrale?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Corrente sul connettore X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X37 attivando il gancio di ribaltamento centrale?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corrente sul connettore X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X attivando ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Corrente sul connettore X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X39 attivando il telescopio destro?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Corrente sul connettore X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X40 attivando il telescopio destro?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Corrente sul connettore X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X41 attivando il telescopio sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Corrente sul connettore X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X42 attivando il telescopio sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corrente sul connettore X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X43 attivando lo stabilizzatore destro?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corrente sul connettore X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X44 attivando lo stabilizzatore destro?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corrente sul connettore X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X45 attivando lo stabilizzatore sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corrente sul connettore X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X46 attivando lo stabilizzatore sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corrente sul connettore X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X47 abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corrente sul connettore X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X48 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corrente sul connettore X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X49 attivando i morsetti container?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corrente sul connettore X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X50 attivando i morsetti container?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Corrente sul connettore X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X69 attivando il fermo?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corrente sul connettore X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X52 attivando il blocco container anteriore?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corrente sul connettore X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X53 attivando i ganci di ribaltamento esterni?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Corrente sul connettore X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X54 attivando i ganci di ribaltamento esterni?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Corrente sul connettore X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X38 attivando il rimorchio?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corrente sul connettore X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X51 attivando la gru?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Corrente sul connettore X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X73 attivando il blocco container?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>catena del dispositivo di ribaltamento in quota in tensione?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Verificare: la catena destra del dispositivo di ribaltamento in quota è in tensione?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Verificare: la catena sinistra del dispositivo di ribaltamento in quota è in tensione?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>morsetto container sbloccato?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Il morsetto container è sbloccato?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>blocco container anteriore aperto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Il blocco container anteriore è aperto?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>blocco container posteriore aperto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Il blocco container posteriore è aperto?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>gancio di ribaltamento centrale abbassato?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Il gancio di ribaltamento centrale è abbassato?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Gancio centr.</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Salita del gancio di ribaltamento centrale attivata ma nessuna corrente (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Discesa del gancio di ribaltamento centrale attivata ma nessuna corrente (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Discesa del telescopio destro attivata ma nessuna corrente (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Salita del telescopio destro attivata ma nessuna corrente (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Discesa del telescopio sinistro attivata ma nessuna corrente (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancio</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Salita del telescopio sinistro attivata ma nessuna corrente (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stabilizzatore</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Discesa dello stabilizzatore destro attivata ma nessuna corrente (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Salita dello stabilizzatore destro attivata ma nessuna corrente (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Discesa dello stabilizzatore sinistro attivata ma nessuna corrente (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Salita dello stabilizzatore sinistro attivata ma nessuna corrente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Braccio principale</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Movimento del braccio principale attivato ma nessuna corrente (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Commutatore di direzione del braccio principale attivato ma nessuna corrente (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Morsetto cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Apertura del morsetto container attivata ma nessuna corrente (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Chiusura del morsetto container attivata ma nessuna corrente (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Blocco cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Blocco container anteriore attivato ma nessuna corrente (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Salita dei ganci di ribaltamento esterni attivata ma nessuna corrente (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Discesa dei ganci di ribaltamento esterni attivata ma nessuna corrente (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Rimorchio</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Valvola del rimorchio attivata ma nessuna corrente (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Valvola della gru attivata ma nessuna corrente (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Interruttore morsetto / blocco attivato ma nessuna corrente (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Interruttore morsetto / blocco attivato ma nessuna corrente (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensore stabilizzatore destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensore stabilizzatore sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensore telescopio destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensore telescopio sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensore braccio principale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento centrale con valore non plausibile</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Comando esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensore 1 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensore 2 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensore anteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensore posteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensore destro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensore sinistro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensore comando ribaltamento rimorchio con valore non plausibile</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensore di pressione destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensore di pressione sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensore comando fermo del gancio di ribaltamento con valore non plausibile</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Comando esterno del fermo del gancio di ribaltamento con valore non plausibile</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>Funzioni SKX 14/18</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>ganci automatici</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>blocchi nel controllo sequenziale</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pressione controllo sequenziale</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pressione rientro stabilizzatori</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pressione uscita stabilizzatori</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>aumento di pressione in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>pressione controllo sequenziale per i blocchi</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>pressione finale per i blocchi</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensore destro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensore sinistro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato destro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato sinistro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Controllare / sostituire il sensore 1 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Controllare / sostituire il sensore 2 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container anteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container posteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Controllare / sostituire il sensore del gancio di ribaltamento centrale.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Ribaltamento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Scarico</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimento dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimento di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimento dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimento del telescopio sinistro</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimento di entrambi i telescopi</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimento del telescopio destro</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>stabilizzatore destro</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio destro</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio sinistro</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>braccio principale</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>arresto di emergenza</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>sensore morsetto container sinistro</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>sensore morsetto container destro</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>comando esterno</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensore blocco container anteriore</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensore blocco container posteriore</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>sensore gancio di ribaltamento esterno</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensore destro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensore sinistro del dispositivo di ribaltamento in quota</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>sensore comando ribaltamento rimorchio</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensore di pressione destro</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensore di pressione sinistro</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>segnale presa di forza</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>frizione Eco</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>interruttore di arresto di emergenza</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>rotazione lato destro</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>valvola di arresto di emergenza</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>alimentazione sensori</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>rotazione lato sinistro</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>rientro puntello sinistro</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>uscita puntello sinistro</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>rientro puntello destro</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>uscita puntello destro</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>marcia rapida</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>sollevamento gancio di ribaltamento esterno</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>attivazione blocco container</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Attivare il morsetto container</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>chiusura blocco container anteriore</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>abbassamento gancio di ribaltamento esterno</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>sollevamento gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>abbassamento gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruttore rimorchio</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruttore gru</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>sollevamento rimorchio</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abbassamento rimorchio</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>aumento regime motore</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>segnale acustico carico assicurato</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>avviamento motore</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>arresto motore</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>segnale braccio principale</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>segnale stabilizzatori</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>segnale blocco container</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>segnale comando ribaltamento</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>radiocomando non riposto</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>segnale movimento di lavoro</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>segnale comando rimorchio</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>ricarica radiocomando</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>pulsante stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>estendere stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Il sensore %1 blocca %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota destro</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo di ribaltamento in quota sinistro</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>ritrarre stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>il rientro dello stabilizzatore sinistro</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>pulsante stabilizzatori</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>estendere entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>l&apos;uscita di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>ritrarre entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>il rientro di entrambi gli stabilizzatori</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>pulsante stabilizzatore destro</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>estendere stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>l&apos;uscita dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>ritrarre stabilizzatore destro</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>il rientro dello stabilizzatore destro</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>pulsante telescopio sinistro</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>estendere telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>l&apos;uscita del telescopio sinistro</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>del morsetto container destro</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>del morsetto container sinistro</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del blocco container anteriore</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del blocco container posteriore</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>ritrarre telescopio sinistro</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>il rientro del telescopio sinistro</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>pulsante entrambi i telescopi</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>estendere entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>l&apos;uscita di entrambi i telescopi</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>ritrarre entrambi i telescopi</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>il rientro di entrambi i telescopi</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>pulsante telescopio destro</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>estendere telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>l&apos;uscita del telescopio destro</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>ritrarre telescopio destro</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>il rientro del telescopio destro</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Sollevare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>il sollevamento del braccio principale</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Abbassare braccio principale</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>l&apos;abbassamento del braccio principale</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Sollevare rimorchio</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Abbassare rimorchio</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>attivare gru</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>pulsante ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Sollevare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>i ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Abbassare ganci di ribaltamento esterni</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Sollevare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Abbassare gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>pulsante morsetto container</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>aprire morsetto container</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>il morsetto container</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>chiudere morsetto container</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>pulsante blocco container</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>aprire blocco container</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>il blocco container</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>chiudere blocco container</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Il sensore del dispositivo di ribaltamento in quota blocca correttamente l&apos;ulteriore movimento del container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Sbloccare / aprire il morsetto container.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Aprire il blocco container.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Abbassare il gancio di ribaltamento centrale</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Corrente sul connettore X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>C&apos;è corrente sul pin 1 del connettore X5?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Corrente sul connettore X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X42 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>C&apos;è corrente sul pin 3 del connettore X5?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corrente sul connettore X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corrente sul connettore X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X47 muovendo lo stabilizzatore sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corrente sul connettore X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X49 muovendo il telescopio sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corrente sul connettore X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X48 muovendo lo stabilizzatore destro?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corrente sul connettore X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X50 muovendo il telescopio destro?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Corrente sul connettore X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X41 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Non utilizzato</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corrente sul connettore X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X43 abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corrente sul connettore X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 3 e 4 del connettore X44 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corrente sul connettore X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X45 abbassando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corrente sul connettore X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X46 sollevando il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corrente sul connettore X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X51 sollevando rapidamente il braccio principale?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Corrente sul connettore X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X54 sollevando i ganci di ribaltamento esterni?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corrente sul connettore X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore 52 muovendo il blocco container?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corrente sul connettore X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X53 muovendo i morsetti container?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Corrente sul connettore X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X62 attivando il blocco container anteriore?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Corrente sul connettore X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X55 abbassando i ganci di ribaltamento esterni?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Corrente sul connettore X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X56 sollevando il gancio di ribaltamento centrale?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Corrente sul connettore X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X57 abbassando il gancio di ribaltamento centrale?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Corrente sul connettore X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X63 attivando il rimorchio ribassato?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Corrente sul connettore X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X66 attivando la gru?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Corrente sul connettore X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X64 sollevando il rimorchio?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Corrente sul connettore X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X65 abbassando il rimorchio?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>Non utilizzato?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>catena del dispositivo di ribaltamento in quota in tensione?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Verificare se la catena destra del dispositivo di ribaltamento in quota è in tensione.</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Verificare se la catena sinistra del dispositivo di ribaltamento in quota è in tensione.</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>morsetto container sbloccato?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Il morsetto container è sbloccato?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>blocco container anteriore aperto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Il blocco container anteriore è aperto?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>blocco container posteriore aperto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Il blocco container posteriore è aperto?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>gancio di ribaltamento centrale abbassato?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Il gancio di ribaltamento centrale è abbassato?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Interruttore di arresto di emergenza</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Interruttore di arresto di emergenza (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Rotaz. des.</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Rotazione lato destro attivato ma senza corrente (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Valvola di arresto di emergenza</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Valvola di arresto di emergenza attivato ma senza corrente (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stabilizzatore</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Stabilizzatore sinistro attivato ma senza corrente (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Telescopio sinistro attivato ma senza corrente (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Stabilizzatore destro attivato ma senza corrente (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Telescopio destro attivato ma senza corrente (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Rotaz. sin.</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Rotazione lato sinistro attivato ma senza corrente (HS9)</translation>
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
        <translation>Abbassa sin.</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Abbassamento lato sinistro attivato ma senza corrente (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Solleva sin.</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Sollevamento lato sinistro attivato ma senza corrente (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Abbassa des.</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Abbassamento lato destro attivato ma senza corrente (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Solleva des.</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Sollevamento lato destro attivato ma senza corrente (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Sollevamento rapido attivato ma senza corrente (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Ganci</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Sollevamento ganci esterni attivato ma senza corrente (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Blocco cont.</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Blocco container attivato ma senza corrente (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Morsetto cont.</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Morsetto container attivato ma senza corrente (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Blocco container anteriore attivato ma senza corrente (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancio</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Abbassamento ganci di ribaltamento esterni attivato ma senza corrente (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Sollevamento gancio di ribaltamento centrale attivato ma senza corrente (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Abbassamento gancio di ribaltamento centrale attivato ma senza corrente (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Rimorchio</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Rimorchio ribassato attivato ma senza corrente (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Gru attivato ma senza corrente (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Sollevamento rimorchio attivato ma senza corrente (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Abbassamento rimorchio attivato ma senza corrente (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensore stabilizzatore destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensore stabilizzatore sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensore telescopio destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensore telescopio sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensore braccio principale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Sensore interruttore di arresto di emergenza</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>non utilizzato</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensore 1 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensore 2 morsetto container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento centrale con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Sensore comando esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensore anteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensore posteriore blocco container con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensore gancio di ribaltamento esterno con valore non plausibile</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensore destro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensore sinistro del dispositivo di ribaltamento in quota con valore non plausibile</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensore comando ribaltamento rimorchio con valore non plausibile</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensore di pressione destro con valore non plausibile</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensore di pressione sinistro con valore non plausibile</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>Funzioni SKX 7/10</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>ganci automatici</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>blocchi nel controllo sequenziale</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pressione controllo sequenziale</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pressione rientro stabilizzatori</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pressione uscita stabilizzatori</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>aumento di pressione in uscita stabilizzatori</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>pressione controllo sequenziale per i blocchi</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>pressione finale per i blocchi</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato destro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Controllare / sostituire il sensore del lato sinistro del dispositivo di ribaltamento in quota!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Controllare / sostituire il sensore 1 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Controllare / sostituire il sensore 2 del morsetto container.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container anteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Controllare / sostituire il sensore del blocco container posteriore.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Controllare / sostituire il sensore del gancio di ribaltamento centrale.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>scaduto</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lento</translation>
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
        <translation>Panoramica dell&apos;allestimento</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Premi in un punto qualsiasi dello schermo per uscire o
Guida alla diagnosi degli errori per continuare</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Errori trovati, premi l&apos;area dell&apos;errore o
Guida alla diagnosi degli errori per continuare</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>Nessun errore trovato, premi
Guida alla diagnosi degli errori per continuare</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Sensori correlati a questo problema:</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Errori rilevati, premere un errore per visualizzarlo.
La guida agli errori non conosce ancora alcuna funzione di questo allestimento.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>Nessun errore rilevato.
La guida agli errori non conosce ancora alcuna funzione di questo allestimento.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Stile scuro (predefinito)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>minimo</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>Il testo è troppo corto, sono richiesti almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>Il testo è troppo lungo, sono consentiti al massimo %1 caratteri.</translation>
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
        <translation>sensore direzione ribaltamento</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Paraincastro in alto</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Paraincastro in basso</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Ribaltamento</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Apertura sponda sinistra</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Apertura sponda destra</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Apertura sponda posteriore</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Estensione paraincastro</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Apertura copertura</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Attivazione carrellone</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Sensore di pressione</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Sponda posteriore</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Sponda laterale sinistra</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Telone aperto</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Perno sinistro</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Perno destro</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Sponda laterale destra</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Temperatura olio</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Livello olio</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Segnale presa di forza</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Frizione Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocità del veicolo (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Radiocomando nel supporto</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Ponti motore</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Commutatore gru</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Apertura sponda posteriore</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Chiusura sponda posteriore</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Commutatore rimorchio</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Apri Wallglyde ds./sponda post.</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Apri copertura/sponda post.</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Chiudi Wallglyde ds./sponda post.</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Chiudi copertura/sponda post.</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>chiudi Wallglyde sx/paraincastro</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Apri copertura</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>apri Wallglyde sx/paraincastro</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Chiudi copertura</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. sollevare/abbassare</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>commutatore sollevare/abbassare</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Apri sponda pneum. 1</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Chiudi Wallglyde 1</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Apri Wallglyde 1</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Apri sponda pneum. 2</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Chiudi Wallglyde 2</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Apri Wallglyde 2</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Luci di lavoro KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Luci di lavoro posteriori</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Ribaltamento/abbassamento</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Abbassamento</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Paraincastro</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Commutatore paraincastro</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Paraincastro su</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Paraincastro giù</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>Luce LED Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>Luce LED Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Dosatore aperto</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Dosatore chiuso</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Vibratore</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Vibratore sul rimorchio</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Chiudi telone sul rimorchio</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Apri telone sul rimorchio</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Funzione ausiliaria 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Funzione ausiliaria 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Funzione ausiliaria 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Funzione ausiliaria 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento regime motore</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Segnale sponda laterale destra</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Segnale sponda laterale sinistra</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Apri telone sul camion</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Chiudi telone sul camion</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Avviamento motore</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Arresto motore</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Segnale sponda posteriore</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Segnale paraincastro</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Segnale comando ribaltamento</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Segnale acustico</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>pulsante luce di lavoro</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>pulsante motore</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>pulsante sinistra/giù</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>pulsante su/destra</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>pulsante Wallglyde sinistro</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>chiudi Wallglyde sinistro</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Rilevata sottocorrente sulla valvola</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>apri Wallglyde sinistro</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>pulsante Wallglyde destro</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>chiudi Wallglyde destro</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>apri Wallglyde destro</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>pulsante sponda posteriore</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>apri sponda posteriore</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>chiudi sponda posteriore</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>pulsante paraincastro</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>sollevare paraincastro</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>abbassare paraincastro</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>pulsante copertura</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>chiudi copertura</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>apri copertura</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>pulsante carrellone</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>attiva carrellone</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>pulsante TWX El Flap</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>attiva TWX El Flap</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>disattiva TWX El Flap</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>pulsante camion</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>sollevare cassone</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>Il sensore superiore del paraincastro blocca il sollevamento del cassone</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>Il sensore inferiore del paraincastro blocca il sollevamento del cassone</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>abbassare cassone</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>pulsante rimorchio</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>sollevare rimorchio</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>abbassamento rimorchio</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>pulsante controllo sequenza 1</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>controllo sequenza 1 dentro</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>controllo sequenza 1 fuori</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>pulsante controllo sequenza 2</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>controllo sequenza 2 dentro</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>controllo sequenza 2 fuori</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>pulsante TWX abbassamento automatico cassone</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>TWX abbassamento automatico cassone</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>pulsante gru</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>attivare gru</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>pulsante A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>pulsante B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>pulsante C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>pulsante D</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Corrente sul connettore X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X6 attivando la gru?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Corrente sul connettore X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X14 attivando la sponda posteriore?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Corrente sul connettore X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X3 attivando il rimorchio?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Corrente sul connettore X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>C&apos;è corrente tra i pin 1 e 3 del connettore X?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Corrente sul connettore X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X7 chiudendo il Wallglyde destro?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Corrente sul connettore X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X7.1 chiudendo la sponda posteriore?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>Corrente sul connettore X8?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X8 aprendo il Wallglyde destro?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>Corrente sul connettore X8.1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X8.1 aprendo la sponda posteriore?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Corrente sul connettore X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X4 chiudendo il Wallglyde sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Corrente sul connettore X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X4.1 sollevando il paraincastro?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Corrente sul connettore X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X5 aprendo il Wallglyde sinistro?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Corrente sul connettore X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X5.1 abbassando il paraincastro?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Corrente sul connettore X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X1 abbassando il cassone?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Corrente sul connettore X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>C&apos;è corrente tra i pin 1 e 2 del connettore X2 sollevando il cassone?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>Il paraincastro è in alto?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Verificare se il paraincastro è in alto.</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>Il paraincastro è in basso?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Verificare se il paraincastro è completamente abbassato.</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>La sponda posteriore è chiusa?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Verificare se la sponda posteriore è completamente chiusa.</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Controllare la valvola!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Controllare il cablaggio!</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Il sensore superiore del paraincastro blocca correttamente il sollevamento del cassone!</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Il sensore inferiore del paraincastro blocca correttamente il sollevamento del cassone!</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>Il sensore della sponda posteriore blocca correttamente il movimento della copertura!</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Gru</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Gru: attivato ma senza corrente (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Sponda posteriore: attivato ma senza corrente (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Rimorchio</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Rimorchio: attivato ma senza corrente (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Chiudi Wallglyde destro</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Chiudi Wallglyde destro: attivato ma senza corrente (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Chiudi sponda posteriore</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Chiudi blocco sponda posteriore: attivato ma senza corrente (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Apri Wallglyde destro</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Apri Wallglyde destro: attivato ma senza corrente (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Apri sponda posteriore</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Apri sponda posteriore: attivato ma senza corrente (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Chiudi Wallglyde sinistro</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Chiudi Wallglyde sinistro: attivato ma senza corrente (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Sollevare paraincastro</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Sollevare paraincastro: attivato ma senza corrente (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Apri Wallglyde sinistro</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Apri Wallglyde sinistro: attivato ma senza corrente (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Abbassare paraincastro</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Abbassare paraincastro: attivato ma senza corrente (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Abbassare cassone</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Abbassare cassone: attivato ma senza corrente (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Sollevare cassone</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Sollevare cassone: attivato ma senza corrente (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Sensore superiore del paraincastro con valore non plausibile</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Sensore inferiore del paraincastro con valore non plausibile</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>non assegnato</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Sensore di pressione con valore non plausibile</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Sensore della sponda posteriore con valore non plausibile</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Presa di forza non attivata

La presa di forza deve essere attivata per lavorare con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno di stazionamento non inserito

Il freno di stazionamento deve essere inserito prima di poter eseguire operazioni con l&apos;allestimento.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Funzioni ribaltabile</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>modalità paese</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Scandinavia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>ammortizzazione di fine corsa</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Rimorchio: sponda posteriore montata</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Rimorchio: Wallglyde sinistro montato</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Rimorchio: Wallglyde destro montato</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>modalità carrellone</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Copertura montata</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>tempo copertura per Wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>tempo copertura per sponda posteriore</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>tempo copertura per ribaltamento</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Intervalli di comando</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>tempo di apertura sponda posteriore</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Paraincastro, limite inferiore</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>Disponibile solo se configurato per la Francia</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Paraincastro, limite superiore (Francia)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Controllo sequenza</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Controllo sequenza</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>pressione controllo sequenziale</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Paraincastro</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>controllare / sostituire il sensore superiore del paraincastro!</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>controllare / sostituire il sensore inferiore del paraincastro!</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>controllare / sostituire il sensore della sponda posteriore!</translation>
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
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Disaccoppiamento del radiocomando.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Disaccoppiamento del radiocomando riuscito.
Riavvia ora la centralina spegnendo l&apos;accensione o interrompendo il morsetto 15.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Disaccoppiamento del radiocomando non riuscito.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN l&apos;ha approvata.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>La sua richiesta di approvazione è in attesa e non verrà inviata finché la centralina non avrà i valori.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>È stata inviata a VALKORN per l&apos;approvazione; non si sa se VALKORN l&apos;abbia ricevuta.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>Una modifica dei parametri di questa centralina, iniziata il %1, non è stata completata.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>Completarla ora (viene inviata di nuovo per l&apos;approvazione e scritta) o scartarla?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>La modifica non completata appartiene a un&apos;altra centralina.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Modifica dei parametri non completata</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>la centralina ha il nuovo valore</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>la centralina ha il valore precedente</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>la centralina ha %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>non letto dalla centralina</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>La centralina non ha nessuno dei valori modificati.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>La centralina ha %1 dei %2 valori modificati.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN ha approvato valori che la centralina non ha: %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>La sua richiesta di approvazione è in attesa: VALKORN non conosce ancora i valori che ha la centralina.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Se viene scartata, VALKORN riceve i valori che ha la centralina.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Se viene scartata, la sua richiesta di approvazione viene ritirata.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>Scartarla ora o decidere alla prossima connessione?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Solo un utente con il ruolo di esperto può completarla.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>Scartarla comunque?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Scarta comunque</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>La modifica dei parametri di questa centralina iniziata il %1 è completa nella centralina.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>La modifica dei parametri di questa centralina iniziata il %1 è completa nella centralina; la sua richiesta di approvazione va a VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>È disponibile un aggiornamento obbligatorio per %1. Si consiglia di installare questo aggiornamento &lt;b&gt;il prima possibile&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>È disponibile un aggiornamento per %1. Si consiglia di installare questo aggiornamento.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>aggiornamento obbligatorio</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>pubblicato il %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>dimensione dell&apos;archivio %1 MiB</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Aggiornamento obbligatorio disponibile</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Risposta inattesa della chiave di delega: %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Elemento del documento inatteso: %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Nome del blob non valido</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>Non è stato possibile inviare il rapporto sull&apos;ultimo arresto anomalo del programma.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>La verifica di una versione più recente del programma non è riuscita.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Autenticazione presso VALKORN riuscita.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>Ora puoi chiudere in sicurezza questa scheda del browser e tornare all&apos;applicazione.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>Autenticazione presso VALKORN non riuscita.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>Ora puoi chiudere questa scheda del browser e tornare all&apos;applicazione.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>Sei disconnesso da VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>La tua segnalazione è stata inviata,
ma non è stato trovato alcun registro dell&apos;applicazione.
Grazie per aiutarci a migliorare VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>La tua segnalazione è stata inviata,
ma non è stato possibile leggere il file allegato %2.
Grazie per aiutarci a migliorare VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>La tua segnalazione è stata inviata.
Grazie per aiutarci a migliorare VALKORN %1.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>Invio della segnalazione non riuscito.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>Invio del registro dell&apos;applicazione non riuscito.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>Una richiesta di rete non è riuscita.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>La richiesta di autenticazione non è riuscita.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>La finestra del browser è stata chiusa prima del termine dell&apos;autorizzazione.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>La finestra del browser è stata chiusa prima del termine della disconnessione.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>La ricerca via Bluetooth delle centraline vicine non è riuscita</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>le chiamate di funzione non sono consentite nei dati demo</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>creare oggetti con new non è consentito nei dati demo</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>le funzioni non sono consentite nei dati demo</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>funzioni e variabili non sono consentite nei dati demo</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>i blocchi di istruzioni non sono consentiti nei dati demo</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>i pragma non sono consentiti nei dati demo</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>i template con tag non sono consentiti nei dati demo</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>eliminare proprietà non è consentito nei dati demo</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>le assegnazioni non sono consentite nei dati demo</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>questo tipo di script non è consentito nei dati demo</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>le importazioni di file e cartelle non sono consentite nei dati demo</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>il modulo %1 non può essere importato nei dati demo</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>le assegnazioni e questo operatore non sono consentiti nei dati demo</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>il file è annidato troppo in profondità</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 non è un valore noto al programma</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>non è stato possibile valutare il file</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>l&apos;oggetto radice è un %1, non un DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>i camion dimostrativi che ha descritto</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>l’esempio di un file dimostrativo</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>da qui in poi il testo non è UTF-8; salvi il file come UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>È stato lasciato com’è e non viene scritto alcun esempio.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>Qui manca %1</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 non va qui</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>da qui in poi il testo non può essere letto</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>questo carattere non è consentito qui</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>un testo non è chiuso con le virgolette</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un commento non è chiuso</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>la proprietà %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 non è un tipo dei dati dimostrativi</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>la proprietà richiede un valore di altro tipo (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>un valore di tipo %1 non può essere assegnato a una proprietà di tipo %2</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>alla proprietà viene assegnato un valore due volte</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>la proprietà è dichiarata due volte</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>l&apos;id è usato due volte</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>il modulo %1 non è presente</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; occupa %3 byte in UTF-8, l&apos;unità ne contiene %4 (una lettera come Ż o é ne occupa due)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>Non è stato possibile leggere il file demo %1, quindi non vengono mostrati camion demo.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… e %n altro errore.</numerusform>
            <numerusform>… e altri %n errori.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>L&apos;esempio %1 accanto mostra come si scrive il file.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>Il camion demo %1 non viene mostrato: l&apos;elenco dei veicoli non può mostrare un allestimento del tipo %2.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, riga %2: </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>Il camion dimostrativo %1 è simulato come unità Orvo2: un camion dimostrativo può essere DeviceInfo.Orvo2ControlUnit o DeviceInfo.Orvo3ControlUnit, non %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Produttore sconosciuto</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Produttore n. %1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Allestimento non identificato</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Tipo di allestimento n. %1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Veicolo sconosciuto</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>su telaio %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>Non è stato possibile scrivere il registro del programma %1: il disco è pieno. I suoi messaggi vanno persi finché sul disco non ci sarà di nuovo spazio.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>Non è stato possibile scrivere il registro del programma %1: %2. I suoi messaggi vanno persi finché non potrà essere scritto di nuovo.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>i messaggi del programma, per la sua assistenza</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>L’impostazione %1 nel file delle impostazioni %2 contiene un valore che il programma non scrive mai: l’opzione sviluppatore resta disattivata finché non viene riattivata.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>Impossibile inizializzare il supporto TLS.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>non è un file ma una cartella, una pipe o un dispositivo</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>è più grande di %1 MiB, molto più di quanto scriva il programma</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>non è testo in UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>l’utente non ha il permesso di leggerlo o scriverlo lì</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>l’unità su cui si trova è di sola lettura</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>il sistema l’ha rifiutato (il registro del programma ne riporta le parole)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>Non è stato possibile leggere il file %1, che contiene %2: %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>È stato lasciato com’è e il programma prosegue senza il suo contenuto.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>Non è stato possibile scrivere il file %1, che contiene %2: %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>Ciò che doveva esservi scritto viene conservato solo finché il programma è in esecuzione.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>Il file %1, che contiene %3, non può essere usato: la sua chiave nel file delle impostazioni %2 non è leggibile. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>Il file %1, che contiene %3, non può essere usato: la sua chiave non è nel file delle impostazioni %2 e non se ne può salvare una nuova: %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>Il file %1, che contiene %3, era danneggiato. È stato conservato come %2.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» non è un numero.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 contiene più di un separatore decimale.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 è ambiguo: scrivere i numeri come in %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 ha dei decimali, ma qui sono ammessi solo numeri interi.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 ha più di %2 cifre decimali.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 è troppo grande.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 è al di fuori da %2 a %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>Questo computer non è connesso a una rete. Collegalo e riprova.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>Il server %1 non è stato trovato. Controlla la connessione di rete e il suo servizio dei nomi (DNS), oppure rivolgiti al tuo reparto IT.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>Il server %1 ha rifiutato la connessione. Il servizio potrebbe essere fermo per manutenzione: riprova più tardi, oppure chiedi al tuo reparto IT se un firewall lo blocca.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>Il server %1 non ha risposto in tempo. La connessione potrebbe essere lenta o interrotta: controllala e riprova più tardi.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>La connessione a %1 si è interrotta. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>Non è stato possibile stabilire una connessione sicura con %1 (%2). Controlla la data e l&apos;ora del computer; la causa può essere anche un proxy o un programma di sicurezza che ispeziona le connessioni: rivolgiti al tuo reparto IT.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>Il server proxy non ha potuto raggiungere %1 (%2). Controlla le impostazioni del proxy oppure rivolgiti al tuo reparto IT.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>Per questo è necessario accedere a VALKORN: inserisci nella schermata del profilo il codice cliente e la password che ti ha fornito VALKORN.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN ha rifiutato l&apos;accesso. Inserisci nella schermata del profilo il codice cliente e la password che ti ha fornito VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>Il server %1 richiede un accesso di cui il programma non dispone. Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Il tuo profilo non è autorizzato a farlo. Chiedi i diritti necessari al tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>Il server %1 ha negato l&apos;accesso. Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Il server %1 non conosce ciò che è stato richiesto (HTTP %2). Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Il server %1 ha rifiutato la richiesta (HTTP %2). Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>Il servizio su %1 non è riuscito (HTTP %2). Riprova più tardi; se l&apos;errore persiste, informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>Il servizio su %1 al momento non è raggiungibile (HTTP %2). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>La risposta di %1 supera %2 e non è stata letta. Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>La richiesta a %1 è stata annullata.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>La richiesta a %1 non è riuscita (%2). Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>Non è stato possibile leggere la risposta di %1 (%2). Informa il tuo partner di assistenza VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>È stato lasciato com’è. Il programma si avvia senza le sue impostazioni e non può salvare nessuna delle scelte fatte finché il file non potrà essere di nuovo letto e scritto.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Le sue impostazioni vengono lette da esso, ma nessuna delle scelte fatte può essere salvata finché non potrà essere di nuovo scritto.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>le sue impostazioni: il suo profilo, la lingua, il servizio web scelto e le chiavi dei file locali del programma</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Automatico / Standard sistema</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>Non è stato possibile scaricare una traduzione.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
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
    <name>VehicleCalibrationColumn</name>
    <message>
        <source>the hook arm</source>
        <translation>il braccio a gancio</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Avvia la calibrazione del braccio a gancio</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Calibrazione del braccio a gancio: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Prima di usare il braccio a gancio è necessaria una calibrazione.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Passo 1: estendi il braccio a gancio fino a raggiungere la posizione finale.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Passo 2: ritrai il braccio a gancio fino a raggiungere la posizione finale.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>la protezione antincastro</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Avvia la calibrazione della protezione antincastro</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Calibrazione della protezione antincastro: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Prima di usare la protezione antincastro è necessaria una calibrazione.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Passo 1: estendi la protezione antincastro fino a raggiungere la posizione finale.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Passo 2: ritrai la protezione antincastro fino a raggiungere la posizione finale.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>la sponda posteriore</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Avvia la calibrazione della sponda posteriore</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Calibrazione della sponda posteriore: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Prima di aprire e chiudere la sponda posteriore è necessaria una calibrazione.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Passo 1: apri la sponda posteriore fino a raggiungere la posizione finale.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Passo 2: chiudi la sponda posteriore fino a raggiungere la posizione finale.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Esegui i seguenti passi per calibrare %1:</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Passo 3: ripeti i passi 1 e 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Passo 4: spegni l&apos;accensione.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Passo 5: riaccendi l&apos;accensione.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Tempo rimanente: %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Disaccoppia il radiocomando</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Scollega il radiocomando. È necessario se si usa un dispositivo di comando cablato (CAN Control) e in precedenza era collegato un radiocomando.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Numero di equipaggiamento sconosciuto</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Revisione firmware %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Valore minimo:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Valore massimo:</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Valore predefinito:</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Valore grezzo nella centralina:</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Revisione minima:</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Nessuna descrizione disponibile</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identificatore:</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>Come letto dalla centralina</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Usa il valore predefinito del firmware</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>Modifica non consentita</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Modificato dall&apos;utente</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Conferma richiesta</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Aggiornamento firmware necessario</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Modificato dal cloud</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Modificato dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Rifiutato dalla centralina</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Rifiutato dal cloud</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Rifiutato dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Codici di stato</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Fornito dall&apos;assistente</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>Questo parametro non è supportato.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 non è tra i valori accettati da questo parametro.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Parametrizzazioni</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Carica parametri</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Caricamento della parametrizzazione per %1 dal cloud VALKORN...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>Impossibile caricare la parametrizzazione per %1.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>Nessuna parametrizzazione disponibile per %1.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Parametrizzazione di fabbrica</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Parametrizzazione personalizzata</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Creata il %1 da %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Creata il %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Nessuna descrizione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>Impossibile aggiornare i seguenti parametri perché il set di dati del cloud VALKORN non fornisce informazioni:</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>I seguenti parametri del cloud VALKORN non sono noti all&apos;applicazione di diagnostica:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>I tuoi parametri sono stati adattati da VALKORN.
Verifica i parametri aggiornati prima di inviarli di nuovo.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Modifica i parametri secondo le tue esigenze.
VALKORN dovrà approvare le modifiche.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Calcola i regimi motore</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Leggi dal cloud</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Si sono verificati problemi durante il caricamento del set di dati dal cloud VALKORN. Controlla attentamente i parametri elencati qui sotto.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>il valore non è valido.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>Non è stato scritto nulla. Questi valori non possono essere scritti nella centralina:</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>Il programma non conosce parametri di questo allestimento.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Solo gli esperti possono modificare i parametri.
Accedere in Profilo con un account che abbia questo ruolo.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>Impossibile caricare i parametri del veicolo su VALKORN:
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Attendi l&apos;invio delle modifiche a VALKORN per l&apos;approvazione.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Attendi l&apos;aggiornamento dei parametri del veicolo.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>I tuoi parametri sono stati adattati da VALKORN.
Per questo non sono ancora stati scritti nella centralina.
Verifica i valori modificati e riprova.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>I tuoi parametri sono stati rifiutati dalla centralina.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>Impossibile aggiornare i parametri del veicolo: %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>I tuoi parametri sono stati scritti nella centralina.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>Il motivo è sconosciuto; segnala questo problema.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>Scrivi nella centralina</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>Nessun parametro modificato, niente da fare.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>La connessione alla centralina è stata persa.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Attendi il recupero dei parametri del veicolo da VALKORN.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>Impossibile recuperare i parametri del veicolo da VALKORN:
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>La richiesta di approvazione attende in coda e viene inviata non appena VALKORN la accetta.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>Questa centralina usa un firmware obsoleto.
Aggiornalo ora per la massima sicurezza e il miglior funzionamento.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>Questi parametri sono stati rifiutati:</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Parametro sconosciuto 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Alcuni parametri sono stati modificati per rispettare i limiti noti del firmware.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Verifica&lt;/b&gt; attentamente i parametri scritti per un funzionamento sicuro.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 è stato cambiato da %3 a %4 (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>non definito</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Connessione al veicolo persa</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>Non è ancora stato possibile connettersi alla centralina.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>L&apos;interruttore della modalità di avvio è chiuso e il radiocomando spento?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>L&apos;interruttore della modalità di avvio è aperto?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>Finestra temporale superata! La diagnosi deve essere avviata entro 2 minuti dalla rotazione della chiave di accensione.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>Si è verificato un errore di comunicazione: %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>Impossibile scrivere l&apos;identificazione del veicolo. Valuta di riscrivere il firmware della centralina dopo la diagnosi del veicolo.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>Impossibile scrivere la parametrizzazione iniziale.
Aggiorna il firmware della centralina per procedere.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>Impossibile connettersi alla centralina: %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>Un&apos;altra applicazione sta usando questa interfaccia seriale?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Mostra profilo</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Connetti comunque</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Ripristina e riprova</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Riconnetti senza
identificazione</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Identificazione necessaria</translation>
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
        <source>More information on how to identify the structure...</source>
        <translation>Maggiori informazioni su come identificare l&apos;allestimento...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>inserisci questo codice|come numero di equipaggiamento</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>Non è stato possibile caricare il modello di questo allestimento.
Letture, codici di errore e parametri funzionano con il modello generico.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Autenticazione non riuscita.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>Non è stato possibile usare il modello scaricato di questo allestimento.
Lo mostra il modello integrato nel programma.</translation>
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
        <translation>acceso</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n more issue(s)</source>
        <translation>
            <numerusform>%n altro problema</numerusform>
            <numerusform>%n altri problemi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Ripristina le impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>Ripristinare le impostazioni di fabbrica della centralina collegata?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>La modifica del parametro %1 richiede l&apos;aggiornamento immediato dell&apos;hardware con i nuovi valori. Se in precedenza hai modificato altri valori, potrebbero non essere validi per il tipo appena selezionato.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>Procedi con l&apos;aggiornamento solo &lt;strong&gt;se sei assolutamente sicuro&lt;/strong&gt; di conoscere il risultato dell&apos;operazione.&lt;br&gt;&lt;br&gt;Dopo l&apos;aggiornamento l&apos;applicazione si riconnetterà al veicolo. Annullando, la proprietà tornerà allo stato precedente.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Informazioni sulla versione (centralina)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Informazioni sulla versione (scheda di espansione)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Opzioni firmware</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Firmware obsoleto</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Questa centralina usa un firmware obsoleto.

Aggiornalo il prima possibile per la massima sicurezza e il miglior funzionamento.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Parametri obsoleti</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>I parametri di questa centralina sono stati aggiornati nel cloud il %1.

Aggiornali il prima possibile per la massima sicurezza e il miglior funzionamento.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Leggi parametri
dal cloud</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n richiesta in attesa di invio resta in coda finché non viene inserita la password.</numerusform>
            <numerusform>%n richieste in attesa di invio restano in coda finché non viene inserita la password.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>Il servizio web ha rifiutato dati in attesa di invio dal %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>Non è stato possibile consegnare dati in attesa di invio dal %1.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>La risposta del servizio web: %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>Restano in coda, non inviati, finché non li invii di nuovo o li scarti.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Dati rifiutati dal servizio web</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidi più tardi</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Invia di nuovo</translation>
    </message>
</context>
</TS>
