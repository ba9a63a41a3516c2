<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Spojení ztraceno</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Slabé spojení</translation>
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
        <translation>Výběr vozidla</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>Monitor CAN</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signály</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Rámce</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Přehled nástavby</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Průvodce diagnostikou chyb</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Kontrolní seznam diagnostiky</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Naměřené hodnoty</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Záznamník událostí</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Nastavení simulovaného nákladního vozu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontaktujte nás</translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation>Opětovným stisknutím tlačítka „Zpět“ se aplikace zavře</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Pohyby ramene</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>Dálkové ovládání musí zůstat vypnuté, dokud nebude navázáno diagnostické spojení.

Poté lze dálkové ovládání používat v nabíjecí kolébce.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Světlý styl</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>Vestavěné webové zobrazení není na této platformě k dispozici.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Nahlásit problém</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>Nahrání &lt;i&gt;protokolu aplikace výrazně pomůže&lt;/i&gt; vývojovému týmu najít problém, na který jste narazili. Protokol aplikace však může obsahovat &lt;i&gt;částečně citlivé&lt;/i&gt; informace, například jména uživatelů a sítí.&lt;br&gt;&lt;br&gt;&lt;b&gt;Povolujete nahrání&lt;/b&gt; protokolu aplikace spolu s tímto hlášením?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Odeslat bez souborů protokolu</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Přiložit soubory protokolu</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>Krátké shrnutí problému</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Číslo zákazníka</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Vaše jméno (nepovinné)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Vaše e-mailová adresa (nepovinné)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>Číslo výbavy vozidla (nepovinné)</translation>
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
        <translation>Kroky k zopakování:
1. První krok
2. Druhý krok
3. ...

Očekávané chování:
Nástavba se pohybuje.

Skutečné chování:
Nástavba se nepohybuje.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Kalibrace hákového ramene</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Kalibrace zadní ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Kalibrace snímače zadní stěny</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Naposledy přijato</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>Název zprávy</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>CAN prohlížeč – rámce</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>Zatím nebyly přijaty žádné CAN rámce.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Záznam:</translation>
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
        <translation>Neočekávaný typ signálu!</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Nikdy nepřijato</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Vypršel čas</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Chybí</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Očekávaný cyklus:</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Nejkratší cyklus:</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Nejdelší cyklus:</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>Tento signál se odesílá jen na vyžádání.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>CAN prohlížeč – signály</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Signály vozidla</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>Signály VALKORN</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>Typ vozidla zatím nebyl rozpoznán.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Výrobce:</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Názvy signálů:</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Výrobce vozidla</translation>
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
        <translation>Komfortní funkce</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>CommunicationStatus</name>
    <message>
        <source>Communication</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>Stav chyb CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>Stav chyb CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Řídicí jednotka</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>nainstalováno</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nenainstalováno</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>přes CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nepřipojeno</translation>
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
        <translation>přes %1</translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation>Neznámý typ %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Rozšiřující deska</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Modul V/V CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Modul V/V CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Modul V/V CAN 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Vývodový hřídel</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>Vývodový hřídel</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Dálkové ovládání</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Ovládací zařízení</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>Panel CAN</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>připojeno</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler na HLW</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation>Nouzové zastavení z bezpečnostního monitoru A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Bezpečnostní monitor A je právě ve stavu nouzového zastavení. Bezpečnostní spínač této jednotky byl vypnut a nyní blokuje většinu funkcí nástavby. Zkontrolujte ostatní hlášené chyby a zjistěte příčinu tohoto nouzového stavu.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Nouzové zastavení z bezpečnostního monitoru B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Bezpečnostní monitor B je právě ve stavu nouzového zastavení. Bezpečnostní spínač této jednotky byl vypnut a nyní blokuje většinu funkcí nástavby. Zkontrolujte ostatní hlášené chyby a zjistěte příčinu tohoto nouzového stavu.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Předch. nouzové zastavení z bezpečnostního monitoru A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Bezpečnostní monitor A byl ve stavu nouzového zastavení a nyní jej opouští. Žádné další kroky nejsou nutné.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Předch. nouzové zastavení z bezpečnostního monitoru B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Bezpečnostní monitor B byl ve stavu nouzového zastavení a nyní jej opouští. Žádné další kroky nejsou nutné.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Chyba komunikace Bluetooth</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>Bezpečnostní monitor nepřijal po dobu 180 ms žádné zprávy Bluetooth. To ukazuje na problém komunikace mezi řídicí jednotkou a dálkovým ovládáním.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Konflikt dálkových ovládání na CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>Bezpečnostní monitor přijal na sběrnici CAN zprávy z více dálkových ovládání. Připojte ke sběrnici CAN pouze jedno dálkové ovládání.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Obecná chyba komunikace</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>Bezpečnostní monitor zjistil chyby v komunikaci Bluetooth i CAN mezi řídicí jednotkou a dálkovým ovládáním. Zkontrolujte ostatní hlášené chyby komunikace a zjistěte příčinu této chyby.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>Chyba synchronizace CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>Bezpečnostní monitor přijal na sběrnici CAN zprávy s neplatným pořadím. To znamená, že se zprávy ztratily nebo byly poškozeny.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>Konflikt CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>Bezpečnostní monitor přijal na sběrnici CAN zprávy z více jednotek CAN Control. Připojte ke sběrnici CAN pouze jednu jednotku CAN Control.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>Vypršel časový limit CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Bezpečnostní monitor nepřijal od CAN Control žádné další zprávy CAN poté, co CAN Control zahájila pohyb nástavby. To znamená, že se zprávy CAN ztratily, byly poškozeny, nebyly odeslány nebo přijaty. Zkontrolujte kabeláž, CAN Control a řídicí jednotku.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>Chyba pořadí CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Bezpečnostní monitor přijal od CAN Control povely k pohybu, aniž by předtím přijal klidové zprávy. To znamená, že se zprávy CAN ztratily, byly poškozeny, nebyly odeslány nebo přijaty. Zkontrolujte kabeláž, CAN Control a řídicí jednotku.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>Nenalezeno žádné ovládací zařízení</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>Bezpečnostní monitor nepřijal zprávy od žádného ovládacího zařízení. V očekávané době nebylo nalezeno ani CAN Control, ani dálkové ovládání.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Protichůdné povely</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>Bezpečnostní monitor přijal současně povely k pohybu z více ovládacích zařízení. Současně smí být používáno pouze jedno ovládací zařízení, buď CAN Control, nebo dálkové ovládání.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>Vypršel časový limit řídicí jednotky</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Bezpečnostní monitor nepřijal od řídicí jednotky žádné zprávy po dobu nejméně 150 ms. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>Chyba protokolu řídicí jednotky</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Bezpečnostní monitor přijal od řídicí jednotky nepodporované zprávy. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>Chyba pořadí řídicí jednotky</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Bezpečnostní monitor přijal od řídicí jednotky zprávy s neočekávaným pořadovým číslem. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Nouzové zastavení z řídicí jednotky</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>Bezpečnostní monitor přijal nouzové zastavení z řídicí jednotky.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Vypršel časový limit bezpečnostního monitoru</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Řídicí jednotka nepřijala od bezpečnostního monitoru žádné zprávy po dobu 60 ms. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>Napájení 5 V mimo rozsah</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Bezpečnostní monitor naměřil nesprávné napětí na vnitřním napájecím vedení 5 V. Obraťte se prosím na VALKORN o další pomoc.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>Napájení 3,3 V mimo rozsah</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Bezpečnostní monitor naměřil nesprávné napětí na vnitřním napájecím vedení 3,3 V. Obraťte se prosím na VALKORN o další pomoc.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>Napájení 13,5 V mimo rozsah</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Bezpečnostní monitor naměřil nesprávné napětí na vnitřním napájecím vedení 13,5 V. Obraťte se prosím na VALKORN o další pomoc.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Nepřípustná teplota</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>Bezpečnostní monitor naměřil teplotu mimo povolený rozsah.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Chyba bezpečnostního spínače</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>Bezpečnostní monitor naměřil neočekávané napětí na svém bezpečnostním spínači na straně země. Postupujte podle průvodce diagnostikou chyb.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Zasáhl watchdog</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Zasáhl watchdog bezpečnostního monitoru. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Nouzové zastavení z rámu</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>Bezpečnostní monitor zjistil, že bylo aktivováno nouzové zastavení namontované na rámu. Pokud nouzové zastavení na rámu skutečně aktivováno nebylo, postupujte podle průvodce diagnostikou chyb.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>Chyba EEPROM</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Bezpečnostní monitor zjistil chybu ve své paměti EEPROM. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Autotest selhal</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Automatický autotest bezpečnostního monitoru selhal. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Nekompatibilní bezpečnostní monitory</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Bezpečnostní monitory používají nekompatibilní verze firmwaru. Zkontrolujte firmware řídicí jednotky a bezpečnostních monitorů, abyste vyloučili problém řídicí jednotky.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Nastavení simulovaného nákladního vozu</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Možnosti pro vývojáře</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Režim offline</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Ukládat odpovědi cloudu</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Zobrazit měřicí mřížku</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>Zobrazit monitor CAN</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Vždy zobrazit průvodce chybami</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>neznámá možnost</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Hlášení pádů</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Simulovaný profil zařízení</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>Informace o grafu scény QtQuick</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>Podpora OpenSSL</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokolování</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>Režim vývojáře zapnut!</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Testovací pád</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Backend grafu scény:</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>výchozí (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>Renderer OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>Dodavatel OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>Verze OpenGL:</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Verze při kompilaci:</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Verze za běhu:</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>váš profil (číslo zákazníka, role a přijetí prohlášení o ochraně osobních údajů)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>zvolená webová služba</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>styl rozhraní</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>klíč fronty požadavků čekajících na odeslání</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>klíče místních kopií parametrů</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>Soubor nastavení %1 byl poškozen. Byl uschován jako %2 a program se spouští s tím, co z něj ještě šlo přečíst; to obsahuje všechna jeho nastavení.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>Soubor nastavení %1 byl poškozen. Byl uschován jako %2 a program se spouští s tím, co z něj ještě šlo přečíst. Nenalezeno v tom, a proto nastaveno znovu:%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>klíč záznamu změn parametrů zahájených na řídicí jednotce</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>další nastavení programu</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>Soubor nastavení %1 je poškozen a nebylo možné jej odložit stranou a nahradit: %2. Byl ponechán tak, jak je; program se spouští s tím, co z něj ještě šlo přečíst, a nemůže uložit žádnou z provedených voleb, dokud to nebude napraveno.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>Soubor nastavení %1 je poškozen a nebylo možné jej odložit stranou a nahradit: %2. Byl ponechán tak, jak je; program se spouští s tím, co z něj ještě šlo přečíst, a nemůže uložit žádnou z provedených voleb, dokud to nebude napraveno. Nečitelné v něm, a proto nepoužité:%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>Protokol řídicí jednotky není znám.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>Zpráva je zařazena do fronty a bude později odeslána znovu.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>značku, že program v této domovské složce běží</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>Nelze zjistit, zda program v této domovské složce již běží; vedle této kopie by tak mohla běžet druhá a zapisovat stejná nastavení a stejný protokol.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>kde pozdější spuštění najde program běžící v této domovské složce</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>Diagnostický protokol nebylo možné odeslat společnosti VALKORN.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>Seznam servisních partnerů VALKORN nebylo možné stáhnout.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>Tento snímač hlásí varování.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>Tento snímač hlásí chybu.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>Hodnota tohoto snímače se zdá platná.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Kontrolní seznam</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Přejeďte doleva nebo stiskněte šipku pro další stránku kontrolního seznamu.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Související snímače</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Webová služba</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkce</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testovací</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Vypršení offline profilu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 den před varováním</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 den před chybou</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 den poté</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Zpět na
produkční
server</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>Režim vývojáře byl vypnut.
Přepnout také webové služby zpět na produkční server?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Přejít na profil</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>otevřeno</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nízká</translation>
    </message>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>neznámé: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Řízení motoru</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Otáčky motoru</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozšířené</translation>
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
        <translation>Stahování navržených parametrů z cloudu.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>Parametry z cloudu nelze stáhnout.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Dolní otáčky motoru bylo nutné zvýšit na minimální otáčky motoru.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Horní otáčky motoru bylo nutné zvýšit na minimální otáčky motoru.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>Horní otáčky motoru bylo nutné snížit na mez otáček olejového čerpadla.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Vypočítat otáčky motoru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Parametry vozidla</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Převodový poměr:</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Minimální otáčky motoru:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Parametry olejového čerpadla</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Průtok:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Mez otáček:</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Parametry nástavby</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Minimální potřebné množství oleje:</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Maximální povolené množství oleje:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Výsledné množství oleje:</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Maximální otáčky motoru:</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>Číslo výbavy řídicí jednotky ještě nebylo načteno.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN pro toto vozidlo nevede žádnou tovární sadu parametrů.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Stáhnout parametry vozidel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Stáhnout parametry</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Zadejte čísla výbavy vozidel, abyste stáhli jejich parametry pro použití offline.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Číslo výbavy</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nenalezeno</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>chyba úložiště</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhalo</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Odstraňování problémů</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Klepněte na funkci, která nefunguje správně.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Klepnutím na položky získáte další informace,
šipkou spustíte odstraňování problémů.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Klepnutím mimo se vrátíte.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Pro vybranou funkci nebyly zjištěny žádné chyby a není známa žádná další diagnostika.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>Průvodce chybami zatím nezná žádné funkce této nástavby.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Výsledky odstraňování problémů</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Klepnutím na ikonu kontaktujete Valkorn.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>Váš problém nyní nedokážeme vyřešit.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>Kontaktujte prosím Valkorn co nejdříve!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Odstraňování problémů</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Kontrolní seznam</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Pro vybranou funkci nebyly zjištěny žádné chyby a není známa žádná další diagnostika.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Vyberte jeden z ukázkových scénářů výše,
abyste změnili stav simulovaného nákladního vozu.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Vyberte v seznamu „ano“ nebo „ne“ a
poté šipkou pokračujte.
Další informace získáte klepnutím na ikonu vlevo.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Výsledky odstraňování problémů</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Děkujeme, že používáte diagnostickou aplikaci Valkorn</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>Všechny problémy se zdají vyřešeny!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Odstraňování problémů</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Možná řešení</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Pro vybranou funkci nebyly zjištěny žádné chyby a není známa žádná další diagnostika.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Vyberte jeden z ukázkových scénářů výše,
abyste změnili stav simulovaného nákladního vozu.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Vyberte v seznamu „ano“ nebo „ne“ a
poté šipkou pokračujte.
Další informace získáte klepnutím na ikonu vlevo.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>Vyřešilo to chybu?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>Zdrojová událost už neexistuje.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>Zdrojovou událost se nepodařilo načíst. Pro nový pokus otevřete tuto obrazovku znovu.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Časové razítko</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Počet událostí</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Záznamník událostí</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Aktualizace záznamu událostí...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Poslední události</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>Nebyly nalezeny žádné události.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>Protokol událostí se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>Záznamník událostí této řídicí jednotky není podporován.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>Toto vozidlo je simulované: nevede žádný protokol událostí.</translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation>Analogový</translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation>Nosič kontejnerů</translation>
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
        <translation>Sklápěč</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Sklápěč na asfalt</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Zadní sklápěč</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Nosič kontejnerů SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Nosič kontejnerů SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Nosič kontejnerů SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Sklápěč VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Sklápěč ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Komunální nástavba</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control bez počáteční konfigurace</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control v režimu zavaděče</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>Dálkové ovládání O.R.V.O. v režimu zavaděče</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control s vypršeným intervalem připojení</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>Dálkové ovládání O.R.V.O.</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>Rozhraní CAN</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>Bezpečnostní monitor A O.R.V.O.</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>Bezpečnostní monitor B O.R.V.O.</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Provozní zpětná vazba (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Odstraňuje se ochrana proti zápisu řídicí jednotky.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Odstraňuje se ochrana proti zápisu dálkového ovládání.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Maže se starý firmware řídicí jednotky.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Maže se starý firmware dálkového ovládání.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>Maže se %1 řídicí jednotky.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Zapisuje se nový firmware do řídicí jednotky.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Zapisuje se nový firmware do dálkového ovládání.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Zapisuje se nový firmware do bezpečnostního monitoru.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Ověřuje se zapsaný nový firmware.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Řídicí jednotka se restartuje.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Dálkové ovládání se restartuje.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Bezpečnostní monitor se restartuje.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>Firmware byl úspěšně aktualizován.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>%1 byla úspěšně smazána.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Připojuje se k řídicí jednotce pro aktualizaci firmwaru.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Připojuje se k řídicí jednotce pro aktualizaci firmwaru.
Nyní prosím řídicí jednotku vypněte a znovu zapněte.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Připojuje se k dálkovému ovládání pro aktualizaci firmwaru.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Připojuje se k dálkovému ovládání pro aktualizaci firmwaru.
Nyní prosím dálkové ovládání vypněte a znovu zapněte.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Připojuje se k bezpečnostnímu řadiči pro aktualizaci firmwaru.
Nyní prosím řídicí jednotku vypněte a znovu zapněte.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>statická paměť</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>dynamická paměť</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Aktualizuje se seznam firmwaru.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Nejprve prosím vyberte firmware, který se má zapsat.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Vyberte firmware, který se má zapsat.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Obnovit seznam</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Smazat statickou paměť</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Smazat dynamickou paměť</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Zapsat firmware</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Ujistěte se, že je dálkové ovládání vypnuté stisknutím jeho nouzového tlačítka. Jinak může aktualizace firmwaru selhat.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>Mám souhlas společnosti VALKORN, pokračovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivováno</translation>
    </message>
    <message>
        <source>local</source>
        <translation>místní</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>náhled</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>zveřejněno %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Není k dispozici žádný firmware.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>Typ řídicí jednotky se nepodařilo zjistit, žádný firmware není k dispozici.
Zkuste to prosím znovu po restartu řídicí jednotky.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Zobrazit starý firmware:</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>Při aktualizaci firmwaru došlo k chybě:
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>Při mazání (%1) došlo k chybě:
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>Při načítání archivu firmwaru došlo k chybě:
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>Aktualizace firmwaru od společnosti VALKORN mohou obsahovat zásadní vylepšení bezpečnosti a souladu s předpisy. Za běžných okolností by se do řídicí jednotky měly zapisovat pouze nejnovější revize firmwaru vydané společností VALKORN. Nasazení a provoz staré revize firmwaru může mít &lt;b&gt;závažné důsledky pro bezpečnost, soulad s předpisy a záruku&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Staré revize firmwaru proto zapisujte pouze po &lt;b&gt;výslovném souhlasu společnosti VALKORN&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>Stav paměti flash</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>Obecné možnosti</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Číslo výbavy</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Jedinečné identifikační číslo této výbavy VALKORN uvedené v dokladech vozidla.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Registrační značka</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Označení vozidla přidělené majitelem. Vhodnou volbou je registrační značka vozidla.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Vyžadováno potvrzení</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Parkovací brzda</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Brzda</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Převodový stupeň</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutrál</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parkování</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Jízda</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Zpátečka</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Desky</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Připojené desky</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Napájení snímače zapnuto, ale bez proudu (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Proveden restart watchdogem</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Fatální chyba – MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Fatální chyba – BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Fatální chyba – USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Fatální chyba – HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Fatální chyba – I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Fatální chyba – I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Fatální chyba – I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Fatální chyba – I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Fatální chyba – INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Fatální chyba – ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Fatální chyba – INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Fatální chyba – INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Fatální chyba – INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Fatální chyba – CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Fatální chyba – INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Fatální chyba – INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Fatální chyba – INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Fatální chyba – INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Fatální chyba – INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Fatální chyba – INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Fatální chyba – INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Fatální chyba – SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Fatální chyba – MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Fatální chyba – MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Fatální chyba – MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy Background</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy Button</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy COM Send</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy COM Receive</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy IO</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy USART</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy J1939</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy Diagnose</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>Zasáhl watchdog úlohy Applikation</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Inicializace modulu Bluetooth selhala</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>Kontrola I2C selhala</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Fatální chyba – STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Fatální chyba – ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>Přerušení USART1 nastavilo příznak chyby</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>Přerušení USART2 nastavilo příznak chyby</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>Zjištěna chyba odesílání USART</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>Fronta odesílání USART je plná</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>Zjištěna chyba příjmu USART</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>Fronta příjmu USART je plná</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Úloha Button: přetečení DST</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Úloha Button: přetečení SRC</translation>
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
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Ověřování...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Obnovování řídicí jednotky...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>Nalezena %n řídicí jednotka</numerusform>
            <numerusform>Nalezeny %n řídicí jednotky</numerusform>
            <numerusform>Nalezeno %n řídicích jednotek</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Nainstalujte podporovaný ovladač CAN</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Zapněte Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Hledání řídicích jednotek v okolí...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>Nenalezeny žádné řídicí jednotky</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Signál je pro připojení příliš slabý</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Párování selhalo
Je dálkové ovládání stále aktivní?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>Hledání řídicích jednotek selhalo</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Stáhnout
ovladač</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>Filtru neodpovídá žádná řídicí jednotka</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>Nalezen %n kanál CAN</numerusform>
            <numerusform>Nalezeny %n kanály CAN</numerusform>
            <numerusform>Nalezeno %n kanálů CAN</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>Filtru neodpovídá žádný kanál CAN</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>Nenalezeno žádné rozhraní CAN. Připojte prosím rozhraní CAN.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>Žádná demo vozidla: výše uvedený demo soubor nelze načíst.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>Varování!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Vyberte jazyk</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>HOTOVO</translation>
    </message>
</context>
<context>
    <name>LiquidValueRow</name>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>Municipal</name>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Zpátečka</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Teplota oleje</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Hladina oleje</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick vpravo</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick vlevo</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Směr joysticku</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signál vývodového hřídele</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Ventily</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Uvolnění radlice</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>Ventil 5 litrů</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>Ventil 30 litrů</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Okruh 2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Volba zvedání/spouštění</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Sčítání</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Sedlový ventil</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Zvedání</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Volba vlevo/vpravo</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Vysunutí vlevo</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Vysunutí vpravo</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>Ventil 16 litrů</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>Ventil 45 litrů</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Komunální nástavba aktivní</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Radlice aktivní</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Pomocná funkce aktivní</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick nahoru</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick dolů</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick vlevo</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick vpravo</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>Offline profil vypršel</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Připojte se k internetu a znovu autorizujte svůj účet</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Přejít na profil</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Váš offline profil vyprší za %n den.</numerusform>
            <numerusform>Váš offline profil vyprší za %n dny.</numerusform>
            <numerusform>Váš offline profil vyprší za %n dní.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Provozní hodiny</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>Nové snímače ORVO3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Neplatné parametry požadavku</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Vytvoření požadavku selhalo</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Chyba sítě: %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>Žádný přístup k síti</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>Výsledek požadavku je neplatný.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>Výsledek požadavku je neplatný</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>Frontu požadavků čekajících na odeslání nebylo možné zapsat: %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>Frontu požadavků čekajících na odeslání nebylo možné otevřít.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>požadavky čekající na odeslání webové službě</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>Požadavky, které nebylo možné zařadit do fronty, jsou uchovány, dokud program běží, a každých několik minut se znovu zařazují; pokud program skončí dříve, než se to podaří, budou ztraceny.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>Frontu požadavků čekajících na odeslání nelze otevřít: %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>Frontu požadavků čekajících na odeslání webové službě (%1) nebylo možné přečíst: požadavky v ní nebudou odeslány a kolik jich bylo, nelze zjistit. Poškozený soubor byl uschován jako %2.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>Frontu požadavků čekajících na odeslání nebylo možné otevřít: její klíč v nastavení nelze přečíst.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>Frontu požadavků čekajících na odeslání nebylo možné otevřít: její klíč nelze uložit do nastavení: %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>Změnu parametrů čekající na schválení nebylo možné odeslat společnosti VALKORN; zůstává ve frontě.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>Protokol čekající na odeslání nebylo možné odeslat společnosti VALKORN; zůstává ve frontě.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>Změna parametrů nástavby %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>Zpráva „%1“</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>Zpráva „%1“ nástavby %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>Nebylo je možné doručit ani po %n pokusu.</numerusform>
            <numerusform>Nebylo je možné doručit ani po %n pokusech.</numerusform>
            <numerusform>Nebylo je možné doručit ani po %n pokusech.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Automatická detekce</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 není hodnota pro %2: jednotka tam uchovává celé číslo od %3 do %4</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>hodnota typu %1 není hodnota pro %2: jednotka tam uchovává %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>Nelze se připojit k %1: nepodporovaný protokol %2</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>Připojení k tomuto simulovanému zařízení není povoleno</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>Nelze otevřít simulované zařízení firmwaru</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>Dálkové ovládání vyžaduje servisní roli.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>Řídicí jednotka neodpovídá. Spojení bude ukončeno.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>Diagnostické spojení nelze spustit. Spojení bude ukončeno.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>Spojení skončilo dříve, než řídicí jednotka potvrdila zápis %1.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>Řídicí jednotka odmítla zápis %1 (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>Řídicí jednotka nečekaně odmítá čtení. Spojení bude ukončeno.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>Řídicí jednotka odmítla zápis %1.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>Řídicí jednotka nečekaně odmítá zápis. Spojení bude ukončeno.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>Pokus o opuštění režimu zavaděče selhal. Zkuste místo toho vyměnit firmware.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>Diagnostické spojení nepřijalo zápis %1.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>Spojení skončilo dříve, než byl zapsán %1.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>Poslední aktualizace firmwaru řídicí jednotky nebyla dokončena. Opakujte prosím aktualizaci firmwaru.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>Řídicí jednotka nevrátila zpět %1 (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>Spojení skončilo dříve, než bylo %1 zpětně načteno.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 nebylo zapsáno: dřívější zápis téže sady selhal.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>Řídicí jednotka má pro %1 jinou hodnotu, než byla zapsána.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>Řídicí jednotka neodpověděla včas.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>Řídicí jednotka požadavek odmítla.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>Požadavek se nepodařilo odeslat řídicí jednotce.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>Odpověď řídicí jednotky se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>Žádný záznam protokolu událostí se nepodařilo dekódovat.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Nepodporovaný formát souboru</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>Nelze otevřít %1 pro čtení: %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Vlákno přerušeno</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Předčasný konec datového záznamu</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>Kontrolní součet nesouhlasí</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>Segmentovaný režim adresování není podporován</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Neočekávaná adresa</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Neočekávaná velikost záznamu</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Nepodporovaný typ záznamu</translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation>záznam %1, posun %2: %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation>Řídicí jednotka ORVO2 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>Řídicí jednotka ORVO2.5 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>Komunální řídicí jednotka ORVO2.5 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>Řídicí jednotka ORVO3 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>Řídicí jednotka ORVO3 (z vývojové složky)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>Řídicí jednotka ORVO3 (ze složky stažených souborů)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>Dálkové ovládání ORVO3 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>Dálkové ovládání ORVO3 (z vývojové složky)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>Dálkové ovládání ORVO3 (ze složky stažených souborů)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>Bezpečnostní monitor A ORVO3 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>Bezpečnostní monitor B ORVO3 (z místní složky)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>Řídicí jednotka ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>Dálkové ovládání ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>Bezpečnostní monitor A ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>Bezpečnostní monitor B ORVO3</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Komunální nástavba</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Stažení archivu firmwaru selhalo.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>Nelze vytvořit místní kopii archivu firmwaru.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>Nelze přečíst místní kopii archivu firmwaru.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>Cloud pro archiv neposkytl kontrolní součet, proto jej nebylo možné ověřit a nebyl uložen. Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>Archiv dorazil neúplný nebo poškozený a nebyl uložen. Zkuste to později znovu.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>místní kopii archivu firmwaru</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>Zůstává tak, jak je; příští stažení archivu jej nahradí.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>Místní kopii %1 archivu firmwaru nebylo možné přečíst: %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>Nelze zapsat firmware pro nepodporovaný hardware</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>Sběrnici CAN nelze sledovat kvůli dalším zařízením. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>Firmware nelze aktualizovat, dokud je aktivní CAN Control 0. Odpojte CAN Control 0 a před dalším pokusem počkejte 15 sekund.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>Firmware nelze aktualizovat, dokud je aktivní dálkové ovládání. Vypněte dálkové ovládání stisknutím tlačítka nouzového zastavení nebo je vyjměte z nabíjecí kolébky. Poté před dalším pokusem počkejte alespoň 15 sekund.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>Firmware nelze aktualizovat, dokud je aktivní řídicí jednotka. Odpojte řídicí jednotku a před dalším pokusem počkejte 15 sekund.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>Firmware nelze aktualizovat, dokud jsou aktivní další zařízení CAN. Odpojte všechna další zařízení CAN a před dalším pokusem počkejte 15 sekund.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>Požadovaný přístupový klíč nebyl v tomto počítači nalezen. Zkontrolujte složku „Dokumenty“ a svou pracovní kopii repozitáře firmwaru ORVO3.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Úpravy firmwaru řídicích jednotek ORVO3 nejsou na této platformě podporovány.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>Nelze se připojit k řídicí jednotce ORVO: %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>Nelze restartovat řídicí jednotku ORVO: %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Chyba při provádění kroku „%1“ pro řídicí jednotku ORVO: %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>Nelze zapsat aktualizaci firmwaru bezpečnostního monitoru: %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>Nelze inicializovat relaci zavaděče</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>Nelze přečíst verzi zavaděče</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Nepodporovaná verze zavaděče: %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>Nelze přečíst verzi čipové sady</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Nepodporovaná čipová sada: 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>Nelze odemknout paměť flash</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>Nelze vymazat paměť flash</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>Nelze zapisovat do paměti flash</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Vypršel časový limit komunikace</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>Nelze přečíst soubor firmwaru: %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>spojení bylo ukončeno</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>Aktualizace firmwaru byla přerušena (%1). Jednotka zůstává v zavaděči: připojte se znovu a aktualizaci opakujte.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>odpojeno během aktualizace</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>Soubor firmwaru je příliš velký: %1 bajtů, možných je nejvýše %2. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>Kontejner firmwaru neobsahuje žádný firmware, jen svou hlavičku. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>Kontejner firmwaru je zkrácený: jeho hlavička ohlašuje firmware o %1 bajtech, obsahuje však jen %2. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>Předchozí aktualizace firmwaru této jednotky se ještě ukončuje. Zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>Soubor firmwaru se nevejde do paměti flash řídicí jednotky: %1 bajtů na 0x%2. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>Zvolený firmware je pro jiný druh jednotky, než jaká je připojena. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>Soubor není kontejner firmwaru: nezačíná magickým slovem kontejneru. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>Kontejner firmwaru končí uvnitř své hlavičky: %1 z %2 bajtů. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>Kontejner firmwaru ohlašuje firmware o 0 bajtech. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>Data kontejneru firmwaru nejsou celým počtem %1bajtových šifrových bloků: mají %2 bajtů. Na jednotce se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>Kontejner firmwaru obsahuje %1 bajtů dat, více, než může mít firmware o %2 bajtech (nejvýše %3). Na jednotce se nic nezměnilo.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Diagnostický kód %1 pro %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>Nebyl nalezen podporovaný ovladač CAN.
Nainstalujte jej nyní.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>náhled</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Nalezen zastaralý ovladač CAN.
Aktualizujte jej co nejdříve.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>Rozhraní USB (S/N: %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Virtuální rozhraní %1, kanál %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>Čekání na aktualizaci firmwaru</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN nepřijal heslo k zákaznickému číslu %1.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>Webová služba není dostupná. Zkontrolujte prosím síťové připojení.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>Odpověď webové služby nelze přečíst.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>Webová služba odmítla anonymní přihlášení.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>Webová služba odmítla zákaznické číslo a heslo.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>Přihlášení nelze provést: nastavení %1 není platné.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>Přihlášení nelze provést: verze firmwaru řídicí jednotky ještě nebyla načtena.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>Přihlášení nelze provést: %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Zadejte prosím heslo pro zákaznické číslo %1: tento systém nemá úložiště tajných údajů, které by ho uchovalo (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Zadejte prosím heslo pro zákaznické číslo %1: v tomto systému žádné uložené není.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>Tento systém nemá úložiště tajných údajů, které by heslo uchovalo (%1): zůstane jen do ukončení programu a při příštím spuštění je nutné jej zadat znovu.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>Váš profil nelze uložit do %1: %2. Platí, dokud program neskončí; jakmile bude příčina odstraněna, uloží ho jeho příští změna.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Váš profil v souboru nastavení %1 nebylo možné přečíst: je poškozen. Soubor nastavení byl uschován jako %2. Vaše číslo zákazníka, vaše role a přijetí prohlášení o ochraně osobních údajů z něj nebylo možné převzít: prohlášení o ochraně osobních údajů bude předloženo znovu a je nutné se znovu přihlásit svým číslem zákazníka.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Váš profil v souboru nastavení %1 nebylo možné přečíst: je poškozen a nebylo možné jej uschovat stranou: %2. Byl ponechán tak, jak je, a dokud program běží, nic se přes něj nezapíše. Vaše číslo zákazníka, vaše role a přijetí prohlášení o ochraně osobních údajů z něj nebylo možné převzít: prohlášení o ochraně osobních údajů bude předloženo znovu a je nutné se znovu přihlásit svým číslem zákazníka.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>Uložený profil nadále platí.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>Webovou službu zvolenou v souboru nastavení %1 nebylo možné přečíst: obsahuje hodnotu, kterou program nikdy nezapisuje. Program používá webovou službu, kterou volí první spuštění, dokud nebude zvolena jiná.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Nosič kontejnerů (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Nosič kontejnerů (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Hákový nosič (řada HLQ)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Hákový nosič (řada HLW)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Třístranný sklápěč (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Komunální služby</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Nosič kontejnerů (SKX 12/16, starý)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Sklápěč na asfalt (starý)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Zadní sklápěč (starý)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Třístranný sklápěč Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Třístranný sklápěč ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Zadní sklápěč ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Nosič kontejnerů (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Rozšiřující deska (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Modul V/V CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Modul V/V CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Modul V/V CAN 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Dálkové ovládání (přes Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Dálkové ovládání (přes CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Aplikace (přes Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>Řadič CAN</translation>
    </message>
    <message>
        <source>CAN Joystick</source>
        <translation>Joystick CAN</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>Panel CAN</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler na HLW</translation>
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
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>zapnutí selhalo (chybí proud)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>uvolněno</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>zapnuto</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>uvolnění selhalo (neočekávaný proud)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>neznámý stav %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>volnoběh</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normální</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>zvýšené</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>režim %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation>Verze LTP</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>Revize SVN</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>Verze ZP</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Připojená zařízení</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Střední napětí svorky 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Střední napětí svorky 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Střední napětí svorky 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Střední napětí svorky 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Typ nákladního vozu</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Porucha paměti flash</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Střední proud svorky 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>Stav CAN LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>Stav CAN LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>Stav CAN ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>Stav CAN ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Zjištěné typy nákladních vozů</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Pomocný pohon zapnut</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Parkovací brzda zatažena</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Aktuální převodový stupeň</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Provozní doba</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Hlavní funkce %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Vedlejší funkce %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Doba chodu vývodového hřídele</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Doba chodu motoru</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>Stav levého sektoru</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>Stav pravého sektoru</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Aktuální využití sektoru</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Počet chyb zápisu</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Počet nekonzistencí</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Počet úspěšných zápisů</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>Provozní stav</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Indikátor téměř plné paměti</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Příznak spuštění</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>Test API</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Aplikační data 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Aplikační data 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Aplikační data 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Test aplikace</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Motor: volnoběžné otáčky</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Motor: pracovní otáčky</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Motor: maximální pracovní otáčky</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Motor: maximální otáčky</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW: úhel vypnutí rychlého odkládání</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW: úhel koncové polohy rychlého nakládání</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW: úhel koncové polohy rychlého spouštění</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW: úhel aktivace nižší rychlosti rychlého nakládání</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW: úhel aktivace nižší rychlosti rychlého spouštění</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW: úhel vyšší rychlosti rychlého nakládání</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW: přídavné zajištění namontováno</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW: podpěra nápravy namontována</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW: ochrana proti podjetí namontována</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW: rezerva 1 namontována</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW: rezerva 2 namontována</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW: objem oleje podvalníku</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW: ochrana proti podjetí</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW: doba zachycení aktivní</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW: TS namontováno</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW: proud snížené rychlosti</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW: proud koncové polohy</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Dálkové ovládání zapojeno</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS: včetně aktivace</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Aktivovat telematickou diagnostiku</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Režim kolečka</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Kolečko: Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Kolečko: Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Kolečko: Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Kolečko: Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Kolečko: Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Kolečko: Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Sekvenční řízení zapnuto</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>Mezinárodní integrace</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Blokování sklápění: hasiči</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Zajištění kontejneru: zasunout/vysunout</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Nastavení aktuální koncové polohy „dole“</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Vážicí zařízení</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC: tlakový režim</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC: oběhový tlak</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, podpěry: vypínací tlak při zasouvání</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Automatické háky</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, podpěry: vypínací tlak při vysouvání</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, podpěry: nárůst tlaku</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV: vypínací tlak</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV: max. vypínací tlak</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Výbava plachty</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Doba pohybu plachty: Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Doba pohybu plachty: zadní stěna</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Doba pohybu plachty: automaticky</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Sekvenční řízení plachty: doba pohybu</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Ochrana proti podjetí: dolní mez</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Ochrana proti podjetí: horní mez</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Mezní tlak: sklápěč</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Ochrana proti podjetí: doba pohybu</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>Tlumení koncové polohy zapnuto</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Tlak rychlého spouštění</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Tlak rychlého nakládání</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Rychlé spouštění nebo rychlé nakládání vypnuto</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Přívěs: zadní stěna namontována</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Přívěs: levý Wallglide namontován</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Přívěs: pravý Wallglide namontován</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Proud pomalého zvedání</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Vybraná stránka</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Inicializováno</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Počet synchronizací proměnných</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Adresa Bluetooth</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Adresa dálkového ovládání</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Snímač %1, konfigurace</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Snímač %1, data</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Můstek motoru %1, konfigurace</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>Výstup HS %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>Výstup HS %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Můstek motoru %1, stav</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Můstek motoru %1/%2, proud</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Můstek motoru %1, proud</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Snímač %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Můstek motoru %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>Podpora ORVO3</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Typ řídicí jednotky</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Výkonový port %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Nouzové zastavení</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Digitální výstupní port %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Volně konfigurovatelný port %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Teplota oleje</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Hladina oleje</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Tlak oleje</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Úhel sklápěcí korby</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Typ nástavby</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Aktivovaná akce</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Sklon ramene namontován</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Sklon teleskopu namontován</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Hodnota snímače sklonu (rameno)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Hodnota snímače sklonu (teleskop)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Kombinovaný sklon (rameno a teleskop)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Vynulovaná hodnota sklonu (rameno)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Vynulovaná hodnota sklonu (teleskop)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Rychlé spouštění aktivní</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Rychlé nakládání aktivní</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Požadavek na otáčky motoru</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Sekvenční řízení aktivní</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Regulovaný proud (hlavní rameno)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Naučená dolní mez (sklon teleskopu)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Naučená horní mez (sklon teleskopu)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Naučený rozsah (sklon teleskopu)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Naučená dolní mez (ochrana proti podjetí)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Naučená horní mez (ochrana proti podjetí)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Naučený rozsah (ochrana proti podjetí)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Tlak oleje %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Naučená dolní mez (zadní stěna)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Naučená horní mez (zadní stěna)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Aktuální rychlost vozidla</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Aktuální otáčky motoru</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Požadované otáčky motoru</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Motor aktivní</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Start motoru aktivní</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Zastavení motoru aktivní</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>LED sklápění</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>LED ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>LED zadní stěny</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>LED Wallglyde</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>LED přídavného zajištění</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>LED podpěry nápravy</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>LED výložníku</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>LED vážicího zařízení</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>LED hasičů</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>LED jeřábu</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>LED podpěr</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>LED BKE</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>LED sklápěcího zařízení přívěsu</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>Stav bezpečnostního monitoru A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>Stav bezpečnostního monitoru B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Historie stavu bezpečnostního monitoru A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Historie stavu bezpečnostního monitoru B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Obecné parametry</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Parametry výbavy (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Parametry výbavy (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Parametry výbavy (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Aplikační parametry (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Aplikační parametry (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Aplikační parametry (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Aplikační parametry (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Aplikační parametry (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Aplikační parametry (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Poslední parametrizace</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Protokol dálkového ovládání</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Vybraná hlavní funkce</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Vybraná vedlejší funkce</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Aktuální maska tlačítek</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Verze rozšířeného protokolu</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>Stav ovládacího spínače</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Tlačítko nouzového zastavení aktivní</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>Vývodový hřídel zapnut</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Barva stavu sekvenčního řízení</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>Stav sekvenčního řízení</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Kód chyby</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Pracovní světlo</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Teplota oleje není v pořádku</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Hladina oleje není v pořádku</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Vícenásobný příznak 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Vícenásobný příznak 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Vícenásobný příznak 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Vícenásobný příznak 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Vícenásobný příznak 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Vícenásobný příznak 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Vícenásobný příznak 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Vícenásobný příznak 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Vícenásobný příznak 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Směr sklápění</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Bezpečnostní monitor A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Bezpečnostní monitor B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Síla signálu LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Časový limit kalibrace č. %1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Parametry čerpadla k dispozici</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Převodový poměr olejového čerpadla</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimální otáčky motoru</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Průtok čerpadla</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Maximální otáčky čerpadla</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Dolní mez oleje</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Horní mez oleje</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Identifikátor čtení 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Identifikátor zápisu 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Úplný dotazovací cyklus</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Položka 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Parametr 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>Stav paměti flash @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>neinicializováno</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>inicializováno</translation>
    </message>
    <message>
        <source>error</source>
        <translation>chyba</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>neznámý stav %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>neplatné</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>platné</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>přenos dat</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>čeká na platnost</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>příjem</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktivní</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plné</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>neznámý stav %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>neinicializováno</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>neznámý stav %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Surová data</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Sensor</name>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>unknown state: %1</source>
        <translation>neznámý stav: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>Přihlášení u VALKORN selhalo.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>staženou definici nástaveb vozidel</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>adresu, odkud definice nástaveb vozidel pochází</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>Program zobrazuje vozidla s nástavbami, které měl dříve, nebo s těmi, které obsahuje.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>Konfigurace vozidla stažená z %1 byla zastavena: překročila limit stanovený pro stažené dokumenty. Program pokračuje s vestavěnou konfigurací, dokud webová služba nepošle jinou; limit je uveden v protokolu.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>Model struktury stažený z webové služby běžel, když program neočekávaně skončil. Znovu se nenačte, dokud webová služba nepošle jiný: nástavba se zobrazí s modelem vestavěným v programu.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>Konfigurace vozidla stažená z %1 byla odmítnuta: není to konfigurace, kterou program dokáže přečíst. Program pokračuje s vestavěnou konfigurací, dokud webová služba nepošle jinou; příčina je uvedena v protokolu.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>Model struktury %1 stažený z webové služby se nepoužije: program spouští stažený model jen jako deklarace částí modelu, jejichž hodnoty zůstávají ve stanovených mezích, a tento takový není. Nástavba se zobrazí s modelem vestavěným v programu; co bylo odmítnuto, je uvedeno v protokolu.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>Model struktury %1 stažený z webové služby byl zastaven: překročil limit stanovený pro stažené dokumenty. Znovu se nenačte, dokud webová služba nepošle jiný: nástavba se zobrazí s modelem vestavěným v programu; limit je uveden v protokolu.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>Model struktury %1 stažený z webové služby se nespustí: program si nemůže zapsat, že běží (%2), a bez tohoto záznamu by model, který program ukončil, mohl ukončit každé spuštění. Nástavba se zobrazí s modelem vestavěným v programu.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Záznam o tom, co se stalo s dokumenty staženými z webové služby (%1), nebylo možné přečíst: %2. Byl ponechán tak, jak je. Dosud stažené dokumenty se po dobu běhu programu nespouštějí; místo nich slouží struktury zabudované v programu.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Záznam o tom, co se stalo s dokumenty staženými z webové služby (%1), nebylo možné přečíst: je poškozen a nebylo možné jej uschovat stranou: %2. Byl ponechán tak, jak je. Dosud stažené dokumenty se po dobu běhu programu nespouštějí; místo nich slouží struktury zabudované v programu.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Záznam o tom, co se stalo s dokumenty staženými z webové služby (%1), nebylo možné přečíst: je poškozen. Byl uschován jako %2. Dosud stažené dokumenty se znovu nespustí, dokud webová služba nepošle jiné; místo nich slouží struktury zabudované v programu.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>Novější konfiguraci vozidel nebylo možné od VALKORN stáhnout.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>záznam o tom, co se stalo s dokumenty staženými z webové služby</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Záznam o tom, co se stalo s dokumenty staženými z webové služby (%1), byl prázdný. Dosud stažené dokumenty se znovu nespustí, dokud webová služba nepošle jiné; místo nich slouží struktury zabudované v programu.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>Nebylo možné se VALKORN zeptat na novější konfiguraci vozidel.</translation>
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
        <translation>Identifikace</translation>
    </message>
</context>
<context>
    <name>PartnerDetails</name>
    <message>
        <source>This partner&apos;s link cannot be opened.</source>
        <translation>Odkaz tohoto partnera nelze otevřít.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>Kooperační partner VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>Obchodní partner VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>Servisní partner VALKORN</translation>
    </message>
</context>
<context>
    <name>PartnerMap</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message numerus="yes">
        <source>%n VALKORN partner(s)
found within a range of %1.</source>
        <translation>
            <numerusform>%n partner VALKORN
nalezen v okruhu %1.</numerusform>
            <numerusform>%n partneři VALKORN
nalezeni v okruhu %1.</numerusform>
            <numerusform>%n partnerů VALKORN
nalezeno v okruhu %1.</numerusform>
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
            <numerusform>Vaše poloha zde není známa. Mapa ukazuje
%n partnera VALKORN do %1 od svého středu.</numerusform>
            <numerusform>Vaše poloha zde není známa. Mapa ukazuje
%n partnery VALKORN do %1 od svého středu.</numerusform>
            <numerusform>Vaše poloha zde není známa. Mapa ukazuje
%n partnerů VALKORN do %1 od svého středu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerPortSensor</name>
    <message>
        <source>high</source>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nízká</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Svorka 15, napětí</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Svorka 30, napětí</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>Napájení této nástavby vykazuje problémy.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Prohlášení o ochraně osobních údajů</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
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
        <translation>Čekání na dokončení ověření.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Pokud máte přihlašovací údaje, vyplňte pole.
Stisknutím tlačítka se přihlásíte.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Stisknutím tlačítka se odhlásíte.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Zadejte číslo zákazníka a heslo, které jste obdrželi od VALKORN, a získejte přístup k dalším funkcím.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Číslo zákazníka</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Role:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Řidič</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servis</translation>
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
        <translation>Bez zákaznického čísla je přihlášení anonymní.</translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation>Profilování</translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation>Číst souhrnný stav</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Číst můstky motorů</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>Číst stav CAN</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Číst chybové kódy</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Číst stav paměti flash</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Číst obecný stav</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Číst stav aplikace</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Číst stav vozidla</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Transakci nelze zahájit</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Transakci nelze potvrdit</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Transakci nelze vrátit zpět</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Naměřené hodnoty</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>Vnitřní stav</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>Vnější stav</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Chybové kódy</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>Nebyly přijaty žádné chybové kódy.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>Zatím nebyly přijaty žádné hodnoty snímačů.</translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>RollOffTipper</name>
    <message>
        <source>Tipping</source>
        <translation>Sklápění</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Sběr</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Pohyb hákového ramene</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Posouvání</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Pohyb teleskopu</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Ovládání západky</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Ovládání stabilizátorů nápravy</translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Ovládání přídavného zajištění</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Vysouvání zábrany proti podjetí</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Zábrana proti podjetí</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Čep</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Snímač vnitřního zajištění IV1 (vzadu, vlevo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Snímač přídav. zajištění 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Snímač vnitřního zajištění IV2 (vzadu, vpravo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Snímač přídav. zajištění 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Snímač vnitřního zajištění IV3 (vpředu, vlevo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Snímač přídav. zajištění 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Snímač vnitřního zajištění IV4 (vpředu, vlevo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Snímač přídav. zajištění 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Stabilizátor nápravy (vlevo/vpravo)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Stabilizátor nápravy 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Stabilizátor nápravy 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>Koncové tlumení</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Zajištění jeřábu</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Zpětná zarážka</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Pojízdný jeřáb 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Pojízdný jeřáb 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Hákové rameno zajištěno FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Kyvná hřídel FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Čep zajištěn FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Kontrola kontejneru FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Vážení</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Tlakový snímač posuvného lisu E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Tlakový snímač posuvného lisu E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Omezení úhlu natočení</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Zajištění ADR 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Zajištění ADR 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Volitelný tlakový snímač 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 zajištěno</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 odjištěno</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Dálkové ovládání zapojeno</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signál vývodového hřídele</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Spojka Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Vedlejší spotřebič A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Západka</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Vedlejší spotřebič A1 (jeřáb)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Napájení snímačů</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Teleskop zasunout</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Teleskop (sdílený port)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Teleskop vysunout</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Zábrana proti podjetí zasunout</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Zábrana proti podjetí (sdílený port)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Zábrana proti podjetí vysunout</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Zamknout vnitřní zajištění</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Vnitřní zajištění (sdílený port)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Odemknout vnitřní zajištění</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Hák vysunout</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Hák (sdílený port)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Hák zasunout</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Spustit hlavní rameno</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Hlavní rameno (sdílený port)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Podpora zvedání</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Vedlejší spotřebič A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Vedlejší spotřebič B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Vedlejší spotřebič B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Vedlejší spotřebič C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Přepínač přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Stabilizátory nápravy vysunout</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Stabilizátory nápravy (sdílený port)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Stabilizátory nápravy zasunout</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Rezerva 1 zasunout</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Rezerva 1 (sdílený port)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Rezerva 1 vysunout</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Rezerva 2 zasunout</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Rezerva 2 (sdílený port)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Rezerva 2 vysunout</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Spustit přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Přívěs / boční sklápěč (sdílený port)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Zvednout přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Ventil nouzového zastavení</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>E-ventil plynového vozidla</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Zvukový signál</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Start motoru</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zastavení motoru</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signál hlavní rameno</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signál přídav. zajištění</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signál zábrana proti podjetí</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signál jeřáb</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signál stabilizátor nápravy</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Signál přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signál vážení</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signál bezpečnostní zařízení</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Zvukový signál hasičů</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signál ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>tlačítko ramene</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>zasunout hákové rameno</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Snímač jedna přídavného zajištění blokuje pohyb hákového ramene dozadu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Snímač tři přídavného zajištění blokuje pohyb hákového ramene dozadu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Snímač jedna zajištění ADR blokuje pohyb hákového ramene dozadu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Snímač dva zajištění ADR blokuje pohyb hákového ramene dozadu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>vysunout hákové rameno</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Snímač čepu blokuje pohyb hákového ramene dopředu</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Snímač jedna přídavného zajištění blokuje pohyb hákového ramene dopředu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Snímač tři přídavného zajištění blokuje pohyb hákového ramene dopředu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Snímač jedna zajištění ADR blokuje pohyb hákového ramene dopředu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Snímač dva zajištění ADR blokuje pohyb hákového ramene dopředu</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>tlačítko TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>zvednout TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Snímač čepu blokuje pohyb ramene TS dopředu</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Snímač jedna přídavného zajištění blokuje pohyb ramene TS dopředu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Snímač tři přídavného zajištění blokuje pohyb ramene TS dopředu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Snímač jedna zajištění ADR blokuje pohyb ramene TS dopředu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Snímač dva zajištění ADR blokuje pohyb ramene TS dopředu</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>spustit TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Snímač jedna přídavného zajištění blokuje pohyb ramene TS dozadu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Snímač tři přídavného zajištění blokuje pohyb ramene TS dozadu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Snímač jedna zajištění ADR blokuje pohyb háku TS dozadu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Snímač dva zajištění ADR blokuje pohyb ramene TS dozadu</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Tlačítko západky</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>otevřít západku</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>zavřít západku</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>tlačítko zábrany proti podjetí</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>vysunout zábranu proti podjetí</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Snímač jeřábu na kontejneru blokuje vysunutí zábrany proti podjetí</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Snímač blokování zasunutí hákového ramene blokuje vysunutí zábrany proti podjetí</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>zasunout zábranu proti podjetí</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>tlačítko nápravy</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>vysunout stabilizátor nápravy</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>zasunout stabilizátor nápravy</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>tlačítko zajištění</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>otevřít zajištění</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Snímač hlavního ramene blokuje odemknutí přídavného zajištění</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>zavřít zajištění</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Snímač hlavního ramene blokuje zamknutí přídavného zajištění</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Snímač jeřábu na kontejneru blokuje zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Snímač jedna zajištění ADR blokuje zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Snímač dva zajištění ADR blokuje zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>spustit hlavní rameno</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Snímač jedna zajištění ADR blokuje spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Snímač dva zajištění ADR blokuje spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>zvednout přívěs</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>spuštění přívěsu</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>tlačítko A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>tlačítko B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>tlačítko C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>tlačítko D</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Proud na konektoru X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X23 při aktivaci rezervy jedna?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Proud na konektoru X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X24 při aktivaci LS ventilu?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Proud na konektoru X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X25 při aktivaci západky?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Proud na konektoru X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X19?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Proud na konektoru X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X26 při aktivaci zábrany proti podjetí?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X26 při aktivaci přídavného zajištění?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Proud na konektoru X27?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru x27 při vysouvání hákového ramene / ramene TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru x27 při zasouvání hákového ramene / ramene TS?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Proud na konektoru X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X28 při vysouvání vedlejšího spotřebiče?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X28 při zasouvání vedlejšího spotřebiče?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Proud na konektoru X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X29 při aktivaci vedlejšího spotřebiče A3?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X29 při aktivaci vedlejšího spotřebiče B1?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Proud na konektoru X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X30 při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X30 při zvedání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Proud na konektoru X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X44 při pohybu stabilizátorů nápravy?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Proud na konektoru X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X47 při aktivaci přívěsu / bočního sklápěče?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Proud na konektoru X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X48 při aktivaci jeřábu (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Proud na konektoru X49?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X49 při aktivaci jeřábu (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Proud na konektoru X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X50 při aktivaci jeřábu (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Proud na konektoru X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X51 při aktivaci jeřábu (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Proud na konektoru X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X45 při aktivaci jeřábu (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X45 při aktivaci jeřábu (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Proud na konektoru X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X52 při aktivaci rezervy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X52 při aktivaci rezervy 2?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Proud na konektoru X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X53 při aktivaci rezervy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X53 při aktivaci rezervy 2?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Proud na konektoru X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X46 při aktivaci rezervy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X46 při aktivaci rezervy 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Kontejner v čepu?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Zkontrolujte, zda byl kontejner zcela zasunut do čepu?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Přídavné zajištění odemčeno?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Je přídavné zajištění odemčeno?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Zajištění ADR otevřeno?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Je zajištění ADR otevřeno?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>jeřáb na kontejneru mimo zajištění?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Vyjel jeřáb na kontejneru ze své zajištěné polohy?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>zábrana proti podjetí ve svislé poloze?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Přesunula se zábrana proti podjetí do svislé polohy?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Snímač zpětné zarážky ve vychýlené poloze?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>Blokovací funkce snímače zpětné zarážky je aktivní.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Hlavní rameno spuštěno?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Je hlavní rameno zcela spuštěno?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Snímač čepu správně blokuje další pohyb kontejneru!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Odemkněte / otevřete přídavné zajištění.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Otevřete zajištění ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Vysuňte jeřáb na kontejneru ze zajištění.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Přesuňte zábranu proti podjetí do svislé polohy.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Snímač zpětné zarážky vychýlen.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Spusťte hlavní rameno úplně.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2: aktivováno, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Západka: aktivováno, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1: aktivováno, ale bez proudu (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS zasunout</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS zasunout: aktivováno, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS vysunout</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS vysunout: aktivováno, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Zábrana zasunout</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Zasouvání zábrany proti podjetí: aktivováno, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Zábrana vysunout</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Vysouvání zábrany proti podjetí: aktivováno, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Zamknout přídav. zajištění</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Zamknout přídavné zajištění: aktivováno, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Odemknout přídav. zajištění</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Odemknout přídavné zajištění: aktivováno, ale bez proudu (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Vysouvání háku: aktivováno, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Zasouvání háku: aktivováno, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Spouštění hlavního ramene: aktivováno, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Zvedání hlavního ramene: aktivováno, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Podpora zvedání</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Podpora zvedání: aktivováno, ale bez proudu (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3: aktivováno, ale bez proudu (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1: aktivováno, ale bez proudu (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2: aktivováno, ale bez proudu (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1: aktivováno, ale bez proudu (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Přepínač přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Přepínač přívěs / boční sklápěč: aktivováno, ale bez proudu (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Náprava vysunout</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Vysouvání podpěry nápravy: aktivováno, ale bez proudu (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Náprava zasunout</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Zasouvání podpěry nápravy: aktivováno, ale bez proudu (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Rezerva 1: aktivováno, ale bez proudu (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Rezerva 1: aktivováno, ale bez proudu (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Rezerva 2: aktivováno, ale bez proudu (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Rezerva 2: aktivováno, ale bez proudu (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Přívěs zasunout</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Zasouvání přívěsu: aktivováno, ale bez proudu (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Přívěs vysunout</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Vysouvání přívěsu: aktivováno, ale bez proudu (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Snímač zábrany proti podjetí s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Snímač hlavního ramene s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Snímač čepu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Snímač 1 přídav. zajištění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Snímač 2 přídav. zajištění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Snímač 3 přídav. zajištění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Snímač 4 přídav. zajištění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Snímač 1 podpěry nápravy s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Snímač 2 podpěry nápravy s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Snímač koncového tlumení s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Snímač přívěs / boční sklápěč s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Snímač jeřábu na kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Snímač zpětné zarážky s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Snímač 1 pojízdného jeřábu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Snímač 2  pojízdného jeřábu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Snímač 1 hasičské verze (hákové rameno) s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Snímač 2 hasičské verze s nevěrohodnou hodnoto</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Snímač 3 hasičské verze (čep) s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Snímač 4 hasičské verze (kontrola kontejneru) s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Snímač vážení s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Tlakový snímač 1 vážení s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Snímač omezení úhlu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Tlakový snímač 2 vážení s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Snímač 1 zajištění ADR s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Snímač 2 zajištění ADR s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>Funkce HLQ</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Palcové kolečko</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>zkontrolujte / vyměňte snímač čepu!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>zkontrolujte / vyměňte snímač jedna přídavného zajištění.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>zkontrolujte / vyměňte snímač dva přídavného zajištění.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>zkontrolujte / vyměňte snímač jedna zajištění ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>zkontrolujte / vyměňte snímač dva zajištění ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Zkontrolujte / vyměňte snímač jeřábu.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Zkontrolujte / vyměňte snímače zábrany proti podjetí a omezení úhlu.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Zkontrolujte / vyměňte snímač zpětné zarážky.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Zkontrolujte / vyměňte snímač hlavního ramene.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Sklápění</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Nabírání</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Pohyb hákového ramene</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Posouvání</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Pohyb teleskopu</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Přepínání západky</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Vysouvání zábrany proti podjetí</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Ovládání stabilizátorů náprav </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Ovládání přídavného zámku</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Zábrana proti podjetí</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Čep</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Senzor přídav. zámku (uvnitř/vzadu, vpravo)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Zámek ADR 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Senzor přídav. zámku (vně/vpředu, vpravo)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Zámek ADR 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Senzor přídav. zámku (uvnitř/vzadu, vlevo)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Zámek jeřábu</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Senzor přídav. zámku (vně/vpředu, vlevo)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Tlakový senzor 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Senzor přídav. zámku 1 vpravo</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Senzor přídav. zámku 2 vpravo</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Senzor přídav. zámku 3 vlevo</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Senzor přídav. zámku 4 vlevo</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Tlakový senzor 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Stabilizátory náprav</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Omezení úhlu natočení</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Hasiči senzor 1 hákové rameno</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Zámek hákového ramene</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Zámek proti posunu zpět</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Hasiči senzor 2 kyvná hřídel</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Hasiči senzor 3 čep</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Hasiči senzor 4 kontrola kontejneru</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Váha</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Senzor náklonu</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 zamčeno</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 odemčeno</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Dálkové ovládání připojeno</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signál vývodového hřídele</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Spojka Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Rychlé spouštění</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Rezerva 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>LS ventil</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Ventil nouzového zastavení</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Západka</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Napájení snímačů</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Přídavný zámek</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Hákové rameno /TS vpřed</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Hákové rameno /TS vzad</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Vedlejší funkce vpřed</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Vedlejší funkce vzad</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Zvedání přívěsu</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Přídavný spotřebič A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Spouštění přívěsu</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Přídavný spotřebič B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Stabilizátor nápravy</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Přepínač přívěs / boční sklápěč</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Přídavný spotřebič A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Přídavný spotřebič A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Přídavný spotřebič B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Přídavný spotřebič C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Rezerva 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Podpora zvedání</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Pracovní světlo 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Pracovní světlo 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>E-ventil plynového vozidla</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Zvukový signál</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Start motoru</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zastavení motoru</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Zvukový signál dálkového ovládání</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signál stabilizátoru nápravy</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signál hlavní rameno</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signál přídav. zámku</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Signál zábrany proti podjetí.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signál jeřábu</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signál bezpečnostního zařízení</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Zvukový signál hasičů</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signál váhy</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signál ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>tlačítko ramene</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>zasunout hákové rameno</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Senzor jedna přídavného zámku blokuje pohyb hákového ramene vzad</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Senzor tři přídavného zámku blokuje pohyb hákového ramene vzad</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Senzor jedna zámku ADR blokuje pohyb hákového ramene vzad</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Senzor dva zámku ADR blokuje pohyb hákového ramene vzad</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>vysunout hákové rameno </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Senzor čepu blokuje pohyb hákového ramene vpřed</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Senzor jedna přídavného zámku blokuje pohyb hákového ramene vpřed</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Senzor tři přídavného zámku blokuje pohyb hákového ramene vpřed</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Senzor jedna zámku ADR blokuje pohyb hákového ramene vpřed</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Senzor dva zámku ADR blokuje pohyb hákového ramene vpřed</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>tlačítko TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>zvednout TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Senzor čepu blokuje pohyb ramene TS vpřed</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Senzor jedna přídavného zámku blokuje pohyb ramene TS vpřed</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Senzor tři přídavného zámku blokuje pohyb ramene TS vpřed</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Senzor jedna zámku ADR blokuje pohyb ramene TS vpřed</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Senzor dva zámku ADR blokuje pohyb ramene TS vpřed</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>spustit TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Senzor jedna přídavného zámku blokuje pohyb ramene TS vzad</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Senzor tři přídavného zámku blokuje pohyb ramene TS vzad</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Senzor jedna zámku ADR blokuje pohyb háku TS vzad</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Senzor dva zámku ADR blokuje pohyb ramene TS vzad</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>tlačítko západky</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>otevřít západku</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>zavřít západku</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>tlačítko zábrany proti podjetí</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>vysunout zábranu proti podjetí</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Senzor jeřábu na kontejneru blokuje vysunutí zábrany proti podjetí</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Senzor blokování zasunutí hákového ramene blokuje vysunutí zábrany proti podjetí</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>zasunout zábranu proti podjetí</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>tlačítko nápravy</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>vysunout stabilizátor nápravy</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>zasunout stabilizátor nápravy</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>tlačítko zámku</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>otevřít zámek</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Senzor hlavního ramene blokuje odemknutí přídavného zámku</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>zavřít zámek</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Senzor hlavního ramene blokuje zamknutí přídavného zámku</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Senzor jeřábu na kontejneru blokuje zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Senzor jedna zámku ADR blokuje zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Senzor dva zámku ADR blokuje zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>spustit hlavní rameno</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Senzor jedna zámku ADR blokuje spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Senzor dva zámku ADR blokuje spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>zvednout přívěs</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>spuštění přívěsu</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>tlačítko A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>tlačítko B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>tlačítko C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>tlačítko D</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>tlačítko zadního čela</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>tlačítko boční stěny</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>tlačítko bočního sklápěče</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>tlačítko zámku ADR</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>tlačítko výškově nastavitelného háku</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>tlačítko hydromotoru</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>tlačítko hydraulického lisu</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>tlačítko váhy</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>tlačítko stacionárního nosiče kontejnerů</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>tlačítko stacionárního bočního nakladače</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>tlačítko boční stěny přívěsu</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>tlačítko podvalníku</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>tlačítko stacionární zadní stěny</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>tlačítko stacionárního hydraulického lisu</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>tlačítko stacionárního sudu</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>tlačítko stacionárního navijáku</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Proud na konektoru X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X36 při aktivaci rychlého spouštění?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X36 při aktivaci rezervy jedna?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Proud na konektoru X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X37 při aktivaci LS ventilu?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Proud na konektoru X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X35 při aktivaci západky?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Proud na konektoru X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X19?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Proud na konektoru X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X33 při aktivaci zábrany proti podjetí?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Proud na konektoru X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X34 při aktivaci přídavného zámku?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>Proud na konektoru X26?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru x26 při vysouvání hákového ramene / ramene TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru x26 při zasouvání hákového ramene / ramene TS?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Proud na konektoru X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X30 při vysouvání přídavného spotřebiče?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X30 při zasouvání přídavného spotřebiče?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Proud na konektoru X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X31 při zvedání přívěsu / bočního sklápěče?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X31 při aktivaci přídavného spotřebiče A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X31 při spouštění přívěsu / bočního sklápěče?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X31 při aktivaci přídavného spotřebiče B1?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Proud na konektoru X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X25 při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X25 při zvedání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Proud na konektoru X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X38 při pohybu stabilizátorů náprav?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Proud na konektoru X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X40 při aktivaci přívěsu / bočního sklápěče?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Proud na konektoru X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X43 při aktivaci jeřábu (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>Proud na konektoru X44?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X44 při aktivaci jeřábu (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Proud na konektoru X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X49 při aktivaci jeřábu (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Proud na konektoru X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X50 při aktivaci jeřábu (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Proud na konektoru X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X51 při aktivaci jeřábu (B2)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Proud na konektoru X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X52 při aktivaci jeřábu (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Proud na konektoru X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X39 při aktivaci rezervy 1?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Proud na konektoru X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X53 při aktivaci rezervy 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Kontejner v čepu?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Zkontrolujte prosím, zda byl kontejner zcela zasunut do čepu?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Přídavný zámek odemčen?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Je přídavný zámek odemčen?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Zámek ADR otevřen?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Je zámek ADR otevřen?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>jeřáb na kontejneru mimo zámek?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Vyjel jeřáb na kontejneru ze své zajištěné polohy?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>zábrana proti podjetí ve svislé poloze?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Přesunula se zábrana proti podjetí do svislé polohy?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Senzor zámku proti posunu zpět ve vychýlené poloze?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>Blokovací funkce senzoru zámku proti posunu zpět je aktivní.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Hlavní rameno spuštěno?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Je hlavní rameno zcela spuštěno?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Senzor čepu správně blokuje další pohyb kontejneru!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Odemkněte / otevřete přídavný zámek.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Otevřete zámek ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Vysuňte jeřáb na kontejneru ze zámku.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Přesuňte zábranu proti podjetí do svislé polohy.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Senzor zámku proti posunu zpět vychýlen.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Spusťte hlavní rameno úplně dolů.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Rych. spouš.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Rez. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Rychlé spouštění aktivováno, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Rezerva 1 aktivována, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>LS ventil</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>LS ventil aktivován, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Západka aktivována, ale bez proudu (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>Zábrana</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Zábrana proti podjetí aktivována, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Přídav.zámek</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Přídavný zámek aktivován, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hák</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Pohyb hákového ramene vpřed aktivován, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Pohyb hákového ramene vzad aktivován, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Vedl. fce</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Pohyb přídavného spotřebiče vpřed aktivován, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Pohyb přídavného spotřebiče vzad aktivován, ale bez proudu (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Přívěs</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Přídav. A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Zvedání přívěsu / bočního sklápěče aktivováno, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Přídavný spotřebič A3 aktivován, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Přídav. B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Spouštění přívěsu / bočního sklápěče aktivováno, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Přídavný spotřebič B1 aktivován, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Spouštění hlavního ramene aktivováno, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Zvedání hlavního ramene aktivováno, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Podpěra nápravy</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Stabilizátor nápravy aktivován, ale bez proudu (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Přepínač přívěs/boční sklápěč</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Přepínač přívěs/boční sklápěč aktivován, ale bez proudu (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Jeřáb A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Ventil jeřábu A1 aktivován, ale bez proudu (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Jeřáb A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Ventil jeřábu A2 aktivován, ale bez proudu (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Jeřáb A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Ventil jeřábu A3 aktivován, ale bez proudu (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Jeřáb B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Ventil jeřábu B1 aktivován, ale bez proudu (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Jeřáb B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Ventil jeřábu B2 aktivován, ale bez proudu (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Jeřáb C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Ventil jeřábu C1 aktivován, ale bez proudu (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Spínač rezervy 1 aktivován, ale bez proudu (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Spínač rezervy 2 aktivován, ale bez proudu (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Senzor přívěsu / bočního sklápěče s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Senzor zábrany proti podjetí s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Snímač hlavního ramene s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Senzor čepu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Senzor 1 přídav. zámku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Senzor 1 zámku ADR s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Senzor 2 přídav. zámku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Senzor 2 zámku ADR s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Senzor 3 přídav. zámku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Senzor jeřábu na kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Senzor 4 přídav. zámku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Senzor zábrany proti podjetí / kladkového stabilizátoru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Senzor(y) pravého a / nebo levého stabilizátoru nápravy s nevěrohodnou hodnotou (hodnotami)</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Senzor zámku úhlu natočení s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Senzor 1 hasičské verze (hákové rameno) s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Senzor zámku proti posunu zpět s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Senzor 2 hasičské verze s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Senzor 3 hasičské verze (čep) s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Senzor 4 hasičské verze (kontrola kontejneru) s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Senzor váhy s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>Funkce HLW</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Přídavný zámek</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Ochrana proti podjetí</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Režim ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Časovač ochrany proti podjetí</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>Zámek ADR</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Řízení sekvence</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>Časovač západky TS</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>režim podvalníku</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>režim země</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itálie</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nizozemsko</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandinávie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Rakousko</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francie</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švýcarsko</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>koncové tlumení</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Úhel a tlak</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>úhel rychlého spouštění 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>úhel rychlého spouštění 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>úhel rychlého nabírání 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>úhel rychlého nabírání 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>proud rychlého spouštění 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>proud rychlého spouštění 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>aktivační úhel rychlého nabírání</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>úhel tlumení dosednutí</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>proud tlumení dosednutí</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>tlak rychlého spouštění</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>tlak rychlého nabírání</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>ventil rychlého spouštění</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>proud pro pomalé zvedání</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Palcové kolečko</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>zkontrolujte / vyměňte senzor čepu!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>zkontrolujte / vyměňte senzor jedna přídavného zámku.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>zkontrolujte / vyměňte senzor dva přídavného zámku.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>zkontrolujte / vyměňte senzor jedna zámku ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>zkontrolujte / vyměňte senzor dva zámku ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Zkontrolujte / vyměňte senzor jeřábu.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Zkontrolujte / vyměňte senzory zábrany proti podjetí a omezení úhlu.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Zkontrolujte / vyměňte senzor zámku proti posunu zpět.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Zkontrolujte / vyměňte senzor hlavního ramene.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>Průvodce chybami nezná žádné funkce dálkového ovládání této nástavby.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Styl rozhraní</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Zpětná vazba zákazníků</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Nahlásit problém</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Poslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Zobrazit prohlášení o ochraně osobních údajů</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Přijato dne %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Pohyb hlavních ramen</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Pohyb levé podpěry</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Pohyb obou podpěr</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Pohyb pravé podpěry</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Pohyb levého teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Pohyb obou teleskopů</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Pohyb pravého teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>pravá podpěra</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>levá podpěra</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>pravý teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>levý teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>hlavní rameno</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>vnější ovládání</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>snímač 1 upínače kontejneru</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>snímač 2 upínače kontejneru</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>snímač 3 upínače kontejneru</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>snímač 4 upínače kontejneru</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>snímač předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>snímač zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>snímač vnějšího sklápěcího háku</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>snímač ovládání sklápění přívěsu</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>odjištění teleskopu</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>pravý snímač tlaku</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>levý snímač tlaku</translation>
    </message>
    <message>
        <source>sensor 21</source>
        <translation>snímač 21</translation>
    </message>
    <message>
        <source>sensor 22</source>
        <translation>snímač 22</translation>
    </message>
    <message>
        <source>sensor 23</source>
        <translation>snímač 23</translation>
    </message>
    <message>
        <source>sensor 24</source>
        <translation>snímač 24</translation>
    </message>
    <message>
        <source>HLQ FL Sensor 25</source>
        <translation>HLQ FL snímač 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>prostřední sklápěcí hák dolů</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>prostřední sklápěcí hák nahoru</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Napájení snímačů</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>zvedání / spouštění PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>přepínač zvedání / spouštění</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otevřít upínač kontejneru</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zavřít upínač kontejneru</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>ovládání předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>vnější sklápěcí hák dolů</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>vnější sklápěcí hák nahoru</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>spínač přívěsu</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>spínač jeřábu</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Zvukový signál při pohybu</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Start motoru</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zastavení motoru</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signál hlavní rameno</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signál podpěry</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signál zajištění</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signál ovládání sklápění</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>tlačítko levé podpěry</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>vysunout levou podpěru</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Snímač %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>pravého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>levého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>zasunout levou podpěru</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>tlačítko obou podpěr</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>vysunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>vysouvání obou podpěr</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>zasunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>zasouvání obou podpěr</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>tlačítko pravé podpěry</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>vysunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>zasunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>tlačítko levého teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>vysunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>levého upínače kontejneru</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>zasunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>tlačítko obou teleskopů</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>vysunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>vysouvání obou teleskopů</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>zasunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>zasouvání obou teleskopů</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>tlačítko pravého teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>vysunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>zasunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Spustit hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Zvednout přívěs</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Spustit přívěs</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>aktivovat jeřáb</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>tlačítko vnějších sklápěcích háků</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Zvednout vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Spustit vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Zvednout prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Spustit prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>tlačítko upínače kontejneru</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>upínač kontejneru</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>tlačítko zajištění kontejneru</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otevřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>zajištění kontejneru</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zavřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Snímač zařízení vysokého sklápění správně blokuje další pohyb kontejneru!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odjistěte / otevřete upínač kontejneru.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otevřete zajištění kontejneru.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Spusťte prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Proud na konektoru X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X?? při aktivaci rychlého spouštění?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci LS ventilu?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci aretace?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci ochrany proti podjetí?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci přídavného zajištění?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X26 při vysouvání hákového ramene / ramene TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X6 při zasouvání hákového ramene / ramene TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při vysouvání přídavného spotřebiče?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X při zasouvání přídavného spotřebiče?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci přídavného spotřebiče A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X při aktivaci přídavného spotřebiče B1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X při zvedání hlavního ramene?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při pohybu stabilizátorů náprav?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci přívěsu / bočního sklápěče?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci jeřábu (A1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci jeřábu (A2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci jeřábu (A3)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci jeřábu (B1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci jeřábu (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci jeřábu (C1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci rezervy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>Kontejner?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Zkontrolujte prosím: je pravý řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Je upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Je přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Je zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Je prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Prostř. hák</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Zvedání prostředního sklápěcího háku zapnuto, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Spouštění prostředního sklápěcího háku zapnuto, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Spouštění pravého teleskopu zapnuto, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Zvedání pravého teleskopu zapnuto, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Spouštění levého teleskopu zapnuto, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hák</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Zvedání levého teleskopu zapnuto, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpěra</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Spouštění pravé podpěry zapnuto, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Zvedání pravé podpěry zapnuto, ale bez proudu (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Spouštění levé podpěry zapnuto, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Zvedání levé podpěry zapnuto, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Pohyb hlavního ramene zapnut, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Přepínač směru hlavního ramene zapnut, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Upínač kont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Otevírání upínače kontejneru zapnuto, ale bez proudu (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Zavírání upínače kontejneru zapnuto, ale bez proudu (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Zajištění kont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Přední zajištění kontejneru zapnuto, ale bez proudu (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Zvedání vnějších sklápěcích háků zapnuto, ale bez proudu (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Spouštění vnějších sklápěcích háků zapnuto, ale bez proudu (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Přívěs</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Ventil přívěsu zapnut, ale bez proudu (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Ventil jeřábu zapnut, ale bez proudu (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Snímač pravé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Snímač levé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Snímač pravého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Snímač levého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Snímač hlavního ramene s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Snímač prostředního sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Vnější ovládání s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Snímač 1 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Snímač 2 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Přední snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Zadní snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Snímač vnějšího sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Pravý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Levý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Snímač ovládání sklápění přívěsu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Pravý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Levý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Snímač ovládání aretace sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Vnější ovládání aretace sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>Funkce SKX</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>pravý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>levý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač pravé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač levé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 1 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 2 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač předního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač zadního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Zkontrolujte / vyměňte snímač prostředního sklápěcího háku.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Sklápění</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Odkládání</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Pohyb levé podpěry</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Pohyb obou podpěr</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Pohyb pravé podpěry</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Pohyb levého teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Pohyb obou teleskopů</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Pohyb pravého teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>pravá podpěra</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>levá podpěra</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>pravý teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>levý teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>hlavní rameno</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>vnější ovládání</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>snímač pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>snímač levého upínače kontejneru</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>snímač předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>snímač zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>snímač vnějšího sklápěcího háku</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>snímač ovládání sklápění přívěsu</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>pravý snímač tlaku</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>levý snímač tlaku</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>snímač otočné hřídele</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>tlačítko aretace</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signál vývodového hřídele</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Spojka Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>prostřední sklápěcí hák dolů</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>prostřední sklápěcí hák nahoru</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Napájení snímačů</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>zvedání / spouštění PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>přepínač zvedání / spouštění</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otevřít upínač kontejneru</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zavřít upínač kontejneru</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>otevřít / zavřít aretaci</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>ovládání předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>vnější sklápěcí hák nahoru</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>vnější sklápěcí hák dolů</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>spínač přívěsu</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>spínač jeřábu</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>spínač nouzového zastavení</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>ventil nouzového zastavení</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>spínač 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>spínač 2 BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Zvukový signál při pohybu</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Start motoru</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zastavení motoru</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signál hlavní rameno</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signál podpěry</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signál zajištění</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signál ovládání sklápění</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>dálkové ovládání neuloženo</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Nabíjení dálkového ovládání</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>tlačítko levé podpěry</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>vysunout levou podpěru</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Snímač %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>pravého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>levého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>zasunout levou podpěru</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>tlačítko podpěr</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>vysunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>vysouvání obou podpěr</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>zasunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>zasouvání obou podpěr</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>tlačítko pravé podpěry</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>vysunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>zasunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>tlačítko levého teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>vysunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>levého upínače kontejneru</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>zasunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>tlačítko obou teleskopů</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>vysunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>vysouvání obou teleskopů</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>zasunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>zasouvání obou teleskopů</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>tlačítko pravého teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>vysunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>zasunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Spustit hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Zvednout přívěs</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Spustit přívěs</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>aktivovat jeřáb</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>tlačítko vnějších sklápěcích háků</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Zvednout vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Spustit vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Zvednout prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Spustit prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>tlačítko upínače kontejneru</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>upínač kontejneru</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>tlačítko zajištění kontejneru</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otevřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>zajištění kontejneru</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zavřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Snímač zařízení vysokého sklápění správně blokuje další pohyb kontejneru!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odjistěte / otevřete upínač kontejneru.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otevřete zajištění kontejneru.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Spusťte prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Proud na konektoru X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X36 při aktivaci prostředního sklápěcího háku?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Proud na konektoru X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X37 při aktivaci prostředního sklápěcího háku?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Proud na konektoru X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Proud na konektoru X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X39 při aktivaci pravého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Proud na konektoru X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X40 při aktivaci pravého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Proud na konektoru X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X41 při aktivaci levého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Proud na konektoru X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X42 při aktivaci levého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Proud na konektoru X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X43 při aktivaci pravé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Proud na konektoru X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X44 při aktivaci pravé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Proud na konektoru X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X45 při aktivaci levé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Proud na konektoru X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X46 při aktivaci levé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Proud na konektoru X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X47 při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Proud na konektoru X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X48 při zvedání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Proud na konektoru X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X49 při aktivaci upínačů kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Proud na konektoru X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X50 při aktivaci upínačů kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Proud na konektoru X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X69 při aktivaci aretace?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Proud na konektoru X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X52 při aktivaci předního zajištění kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Proud na konektoru X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X53 při aktivaci vnějších sklápěcích háků?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Proud na konektoru X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X54 při aktivaci vnějších sklápěcích háků?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Proud na konektoru X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X38 při aktivaci přívěsu?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Proud na konektoru X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X51 při aktivaci jeřábu?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Proud na konektoru X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X73 při aktivaci zajištění kontejneru?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Zkontrolujte prosím: je pravý řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Zkontrolujte prosím: je levý řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Je upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Je přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Je zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Je prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Prostř. hák</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Zvedání prostředního sklápěcího háku zapnuto, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Spouštění prostředního sklápěcího háku zapnuto, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Spouštění pravého teleskopu zapnuto, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Zvedání pravého teleskopu zapnuto, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Spouštění levého teleskopu zapnuto, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hák</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Zvedání levého teleskopu zapnuto, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpěra</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Spouštění pravé podpěry zapnuto, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Zvedání pravé podpěry zapnuto, ale bez proudu (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Spouštění levé podpěry zapnuto, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Zvedání levé podpěry zapnuto, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Pohyb hlavního ramene zapnut, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Přepínač směru hlavního ramene zapnut, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Upínač kont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Otevírání upínače kontejneru zapnuto, ale bez proudu (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Zavírání upínače kontejneru zapnuto, ale bez proudu (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Zajištění kont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Přední zajištění kontejneru zapnuto, ale bez proudu (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Zvedání vnějších sklápěcích háků zapnuto, ale bez proudu (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Spouštění vnějších sklápěcích háků zapnuto, ale bez proudu (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Přívěs</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Ventil přívěsu zapnut, ale bez proudu (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Ventil jeřábu zapnut, ale bez proudu (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zajištění</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Přepínač upínání / zajištění zapnut, ale bez proudu (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Přepínač upínání / zajištění zapnut, ale bez proudu (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Snímač pravé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Snímač levé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Snímač pravého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Snímač levého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Snímač hlavního ramene s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Snímač prostředního sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Vnější ovládání s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Snímač 1 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Snímač 2 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Přední snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Zadní snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Snímač vnějšího sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Pravý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Levý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Snímač ovládání sklápění přívěsu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Pravý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Levý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Snímač ovládání aretace sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Vnější ovládání aretace sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>Funkce SKX 12/16</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatické háky</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>zajištění v sekvenčním řízení</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>tlak sekvenčního řízení</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>nárůst tlaku při vysouvání podpěr</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>tlak sekvenčního řízení pro zajištění</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>koncový tlak pro zajištění</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>pravý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>levý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač pravé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač levé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 1 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 2 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač předního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač zadního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Zkontrolujte / vyměňte snímač prostředního sklápěcího háku.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Sklápění</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Odkládání</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Pohyb levé podpěry</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Pohyb obou podpěr</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Pohyb pravé podpěry</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Pohyb levého teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Pohyb obou teleskopů</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Pohyb pravého teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>pravá podpěra</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>levá podpěra</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>pravý teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>levý teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>hlavní rameno</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>poloha sklopné hřídele</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>tlakový spínač vnitřního háku</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>tlakový spínač vnějšího háku</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>snímač pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>snímač levého upínače kontejneru</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>pomocný snímač 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>řízení SK aktivní</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>snímač předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>snímač zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>pomocný snímač 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>snímač ovládání sklápění přívěsu</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>pravý snímač tlaku</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>levý snímač tlaku</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>hladina oleje</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>teplota oleje</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>ochrana proti podjetí</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>tlačítko aretace</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signál vývodového hřídele</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Spojka Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>prostřední sklápěcí hák dolů</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>prostřední sklápěcí hák nahoru</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Napájení snímačů</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>zvedání / spouštění PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>přepínač zvedání / spouštění</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otevřít upínač kontejneru</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zavřít upínač kontejneru</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>otevřít / zavřít aretaci</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>ovládání předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>vnější sklápěcí hák nahoru</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>vnější sklápěcí hák dolů</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>spínač přívěsu</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>spínač jeřábu</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>ventil nouzového zastavení</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>spínač 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>spínač 2 BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>přídavný spotřebič ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>rychlé zvedání</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>zvedání přívěsu / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>spouštění přívěsu</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>přídavný spotřebič ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Zvukový signál při pohybu</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Start motoru</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zastavení motoru</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signál hlavní rameno</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signál podpěry</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signál zajištění</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>dálkové ovládání neuloženo</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Nabíjení dálkového ovládání</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>tlačítko levé podpěry</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>vysunout levou podpěru</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Snímač %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>pravého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>levého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>zasunout levou podpěru</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>tlačítko podpěr</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>vysunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>vysouvání obou podpěr</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>zasunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>zasouvání obou podpěr</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>tlačítko pravé podpěry</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>vysunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>zasunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>tlačítko levého teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>vysunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>levého upínače kontejneru</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>zasunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>tlačítko obou teleskopů</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>vysunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>vysouvání obou teleskopů</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>zasunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>zasouvání obou teleskopů</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>tlačítko pravého teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>vysunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>zasunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Spustit hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Zvednout přívěs</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Spustit přívěs</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>aktivovat jeřáb</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>tlačítko vnějších sklápěcích háků</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Zvednout vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Spustit vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Zvednout prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Spustit prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>tlačítko upínače kontejneru</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>upínač kontejneru</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>tlačítko zajištění kontejneru</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otevřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>zajištění kontejneru</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zavřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Snímač zařízení vysokého sklápění správně blokuje další pohyb kontejneru!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odjistěte / otevřete upínač kontejneru.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otevřete zajištění kontejneru.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Spusťte prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Proud na konektoru X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X36 při aktivaci prostředního sklápěcího háku?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Proud na konektoru X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X37 při aktivaci prostředního sklápěcího háku?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Proud na konektoru X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X při aktivaci ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Proud na konektoru X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X39 při aktivaci pravého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Proud na konektoru X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X40 při aktivaci pravého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Proud na konektoru X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X41 při aktivaci levého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Proud na konektoru X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X42 při aktivaci levého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Proud na konektoru X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X43 při aktivaci pravé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Proud na konektoru X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X44 při aktivaci pravé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Proud na konektoru X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X45 při aktivaci levé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Proud na konektoru X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X46 při aktivaci levé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Proud na konektoru X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X47 při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Proud na konektoru X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X48 při zvedání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Proud na konektoru X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X49 při aktivaci upínačů kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Proud na konektoru X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X50 při aktivaci upínačů kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Proud na konektoru X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X69 při aktivaci aretace?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Proud na konektoru X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X52 při aktivaci předního zajištění kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Proud na konektoru X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X53 při aktivaci vnějších sklápěcích háků?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Proud na konektoru X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X54 při aktivaci vnějších sklápěcích háků?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Proud na konektoru X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X38 při aktivaci přívěsu?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Proud na konektoru X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X51 při aktivaci jeřábu?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Proud na konektoru X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X73 při aktivaci zajištění kontejneru?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Zkontrolujte prosím: je pravý řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Zkontrolujte prosím: je levý řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Je upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Je přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Je zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Je prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Prostř. hák</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Zvedání prostředního sklápěcího háku zapnuto, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Spouštění prostředního sklápěcího háku zapnuto, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Spouštění pravého teleskopu zapnuto, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Zvedání pravého teleskopu zapnuto, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Spouštění levého teleskopu zapnuto, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hák</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Zvedání levého teleskopu zapnuto, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpěra</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Spouštění pravé podpěry zapnuto, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Zvedání pravé podpěry zapnuto, ale bez proudu (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Spouštění levé podpěry zapnuto, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Zvedání levé podpěry zapnuto, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hlavní rameno</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Pohyb hlavního ramene zapnut, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Přepínač směru hlavního ramene zapnut, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Upínač kont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Otevírání upínače kontejneru zapnuto, ale bez proudu (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Zavírání upínače kontejneru zapnuto, ale bez proudu (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Zajištění kont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Přední zajištění kontejneru zapnuto, ale bez proudu (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Zvedání vnějších sklápěcích háků zapnuto, ale bez proudu (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Spouštění vnějších sklápěcích háků zapnuto, ale bez proudu (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Přívěs</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Ventil přívěsu zapnut, ale bez proudu (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Ventil jeřábu zapnut, ale bez proudu (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zajištění</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Přepínač upínání / zajištění zapnut, ale bez proudu (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Přepínač upínání / zajištění zapnut, ale bez proudu (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Snímač pravé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Snímač levé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Snímač pravého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Snímač levého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Snímač hlavního ramene s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Snímač prostředního sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Vnější ovládání s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Snímač 1 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Snímač 2 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Přední snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Zadní snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Snímač vnějšího sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Pravý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Levý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Snímač ovládání sklápění přívěsu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Pravý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Levý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Snímač ovládání aretace sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Vnější ovládání aretace sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>Funkce SKX 14/18</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatické háky</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>zajištění v sekvenčním řízení</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>tlak sekvenčního řízení</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>nárůst tlaku při vysouvání podpěr</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>tlak sekvenčního řízení pro zajištění</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>koncový tlak pro zajištění</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>pravý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>levý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač pravé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač levé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 1 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 2 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač předního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač zadního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Zkontrolujte / vyměňte snímač prostředního sklápěcího háku.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Sklápění</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Odkládání</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Pohyb levé podpěry</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Pohyb obou podpěr</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Pohyb pravé podpěry</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Pohyb levého teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Pohyb obou teleskopů</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Pohyb pravého teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>pravá podpěra</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>levá podpěra</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>pravý teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>levý teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>hlavní rameno</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>nouzové zastavení</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>snímač levého upínače kontejneru</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>snímač pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>vnější ovládání</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>snímač předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>snímač zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>snímač vnějšího sklápěcího háku</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>pravý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>levý snímač zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>snímač ovládání sklápění přívěsu</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>pravý snímač tlaku</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>levý snímač tlaku</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>signál vývodového hřídele</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>spojka Eco</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>spínač nouzového zastavení</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>otáčení pravá strana</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>ventil nouzového zastavení</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>napájení snímačů</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>otáčení levá strana</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>zasunutí levé vzpěry</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>vysunutí levé vzpěry</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>zasunutí pravé vzpěry</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>vysunutí pravé vzpěry</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>rychloposuv</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>zdvih vnějšího sklápěcího háku</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>aktivace zajištění kontejneru</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Aktivovat upínač kontejneru</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>uzamčení předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>spuštění vnějšího sklápěcího háku</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>zdvih prostředního sklápěcího háku</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>spuštění prostředního sklápěcího háku</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>spínač přívěsu</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>spínač jeřábu</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>zdvih přívěsu</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>spuštění přívěsu</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>zvukový signál náklad zajištěn</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>start motoru</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>zastavení motoru</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>signál hlavní rameno</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>signál podpěry</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>signál zajištění kontejneru</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>signál ovládání sklápění</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>dálkové ovládání neuloženo</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>signál pracovní pohyb</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>signál ovládání přívěsu</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>nabíjení dálkového ovládání</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>tlačítko levé podpěry</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>vysunout levou podpěru</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Snímač %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>pravého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>vysouvání levé podpěry</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>levého zařízení vysokého sklápění</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>zasunout levou podpěru</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>zasouvání levé podpěry</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>tlačítko podpěr</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>vysunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>vysouvání obou podpěr</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>zasunout obě podpěry</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>zasouvání obou podpěr</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>tlačítko pravé podpěry</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>vysunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>vysouvání pravé podpěry</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>zasunout pravou podpěru</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>zasouvání pravé podpěry</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>tlačítko levého teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>vysunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>vysouvání levého teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>pravého upínače kontejneru</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>levého upínače kontejneru</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>předního zajištění kontejneru</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>zadního zajištění kontejneru</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>zasunout levý teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>zasouvání levého teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>tlačítko obou teleskopů</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>vysunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>vysouvání obou teleskopů</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>zasunout oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>zasouvání obou teleskopů</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>tlačítko pravého teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>vysunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>vysouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>zasunout pravý teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>zasouvání pravého teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Zvednout hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>zvedání hlavního ramene</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Spustit hlavní rameno</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>spouštění hlavního ramene</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Zvednout přívěs</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Spustit přívěs</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>aktivovat jeřáb</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>tlačítko vnějších sklápěcích háků</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Zvednout vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Spustit vnější sklápěcí háky</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Zvednout prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Spustit prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>tlačítko upínače kontejneru</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otevřít upínač kontejneru</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>upínač kontejneru</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zavřít upínač kontejneru</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>tlačítko zajištění kontejneru</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otevřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>zajištění kontejneru</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zavřít zajištění kontejneru</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Snímač zařízení vysokého sklápění správně blokuje další pohyb kontejneru!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odjistěte / otevřete upínač kontejneru.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otevřete zajištění kontejneru.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Spusťte prostřední sklápěcí hák</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Proud na konektoru X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>Teče proud na pinu 1 konektoru X5?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Proud na konektoru X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X42 při zdvihání hlavního ramene?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>Teče proud na pinu 3 konektoru X5?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Proud na konektoru X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Proud na konektoru X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X47 při pohybu levé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Proud na konektoru X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X49 při pohybu levého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Proud na konektoru X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X48 při pohybu pravé podpěry?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Proud na konektoru X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X50 při pohybu pravého teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Proud na konektoru X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X41 při zdvihání hlavního ramene?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Proud na konektoru X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X43 při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Proud na konektoru X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>Teče proud mezi piny 3 a 4 konektoru X44 při zdvihání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Proud na konektoru X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X45 při spouštění hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Proud na konektoru X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X46 při zdvihání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Proud na konektoru X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X51 při rychlém zdvihání hlavního ramene?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Proud na konektoru X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X54 při zdvihání vnějších sklápěcích háků?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Proud na konektoru X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru 52 při pohybu zajištění kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Proud na konektoru X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X53 při pohybu upínačů kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Proud na konektoru X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X62 při aktivaci předního zajištění kontejneru?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Proud na konektoru X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X55 při spouštění vnějších sklápěcích háků?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Proud na konektoru X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X56 při zdvihání prostředního sklápěcího háku?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Proud na konektoru X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X57 při spouštění prostředního sklápěcího háku?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Proud na konektoru X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X63 při aktivaci podvalníku?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Proud na konektoru X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X66 při aktivaci jeřábu?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Proud na konektoru X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X64 při zdvihání přívěsu?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Proud na konektoru X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X65 při spouštění přívěsu?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>Nepoužito?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>řetěz zařízení vysokého sklápění napnutý?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Zkontrolujte prosím, zda je pravý řetěz zařízení vysokého sklápění napnutý.</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Zkontrolujte prosím, zda je levý řetěz zařízení vysokého sklápění napnutý.</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Je upínač kontejneru odjištěn?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Je přední zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Je zadní zajištění kontejneru otevřeno?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Je prostřední sklápěcí hák dole?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Spínač nouzového zastavení</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Spínač nouzového zastavení (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Otáčení vpravo</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Otáčení na pravou stranu aktivováno, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Ventil nouzového zastavení</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Ventil nouzového zastavení aktivováno, ale bez proudu (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpěra</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Levá podpěra aktivováno, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Levý teleskop aktivováno, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Pravá podpěra aktivováno, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Pravý teleskop aktivováno, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Otáčení vlevo</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Otáčení na levou stranu aktivováno, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>N/A (HS10)</source>
        <translation>N/A (HS10)</translation>
    </message>
    <message>
        <source>Lower left</source>
        <translation>Spuštění vlevo</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Spouštění levé strany aktivováno, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Zdvih vlevo</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Zdvihání levé strany aktivováno, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Spuštění vpravo</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Spouštění pravé strany aktivováno, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Zdvih vpravo</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Zdvihání pravé strany aktivováno, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rychloposuv</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Rychlé zdvihání aktivováno, ale bez proudu (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Háky</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Zdvihání vnějších háků aktivováno, ale bez proudu (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Zajištění kont.</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Zajištění kontejneru aktivováno, ale bez proudu (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Upínač kont.</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Upínač kontejneru aktivováno, ale bez proudu (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Přední zajištění kontejneru aktivováno, ale bez proudu (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hák</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Spouštění vnějších sklápěcích háků aktivováno, ale bez proudu (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Zdvihání prostředního sklápěcího háku aktivováno, ale bez proudu (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Spouštění prostředního sklápěcího háku aktivováno, ale bez proudu (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Přívěs</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Podvalník aktivováno, ale bez proudu (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Jeřáb aktivováno, ale bez proudu (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Zdvihání přívěsu aktivováno, ale bez proudu (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Spouštění přívěsu aktivováno, ale bez proudu (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Snímač pravé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Snímač levé podpěry s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Snímač pravého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Snímač levého teleskopu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Snímač hlavního ramene s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Snímač spínače nouzového zastavení</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>nepoužito</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Snímač 1 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Snímač 2 upínače kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Snímač prostředního sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Snímač vnějšího ovládání s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Přední snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Zadní snímač zajištění kontejneru s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Snímač vnějšího sklápěcího háku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Pravý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Levý snímač zařízení vysokého sklápění s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Snímač ovládání sklápění přívěsu s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Pravý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Levý snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>Funkce SKX 7/10</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatické háky</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>zajištění v sekvenčním řízení</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>tlak sekvenčního řízení</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>tlak při zasouvání podpěr</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>tlak při vysouvání podpěr</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>nárůst tlaku při vysouvání podpěr</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>tlak sekvenčního řízení pro zajištění</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>koncový tlak pro zajištění</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač pravé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Zkontrolujte / vyměňte snímač levé strany zařízení vysokého sklápění!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 1 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Zkontrolujte / vyměňte snímač 2 upínače kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač předního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Zkontrolujte / vyměňte snímač zadního zajištění kontejneru.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Zkontrolujte / vyměňte snímač prostředního sklápěcího háku.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>vypršelo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>pomalu</translation>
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
        <translation>Přehled nástavby</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Klepnutím kamkoli na obrazovku ukončíte, nebo
Průvodce diagnostikou chyb pro pokračování</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Nalezeny chyby, klepněte na oblast chyby nebo
Průvodce diagnostikou chyb pro pokračování</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>Nenalezeny žádné chyby, klepněte na
Průvodce diagnostikou chyb pro pokračování</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Snímače související s tímto problémem:</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Nalezeny chyby, klepnutím na chybu ji zobrazíte.
Průvodce chybami zatím nezná žádné funkce této nástavby.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>Nebyly nalezeny žádné chyby.
Průvodce chybami zatím nezná žádné funkce této nástavby.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Tmavý styl (výchozí)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>volnoběh</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>Text je příliš krátký, je potřeba alespoň %1 znaků.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>Text je příliš dlouhý, povoleno je nejvýše %1 znaků.</translation>
    </message>
</context>
<context>
    <name>TiltSensor</name>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>Tipper</name>
    <message>
        <source>tipping direction sensor</source>
        <translation>snímač směru sklápění</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Zábrana proti podjetí nahoře</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Zábrana proti podjetí dole</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Sklápění</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Otevírání levého bočnice</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Otevírání pravé bočnice</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Otevírání zadního čela</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Vysouvání zábrany proti podjetí</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Otevírání plachty</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Aktivace podvalníku</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Snímače</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Snímač tlaku</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Zadní čelo</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Bočnice levá</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Plachta otevřena</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Čep vlevo</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Čep vpravo</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Bočnice pravá</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Teplota oleje</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Hladina oleje</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signál vývodového hřídele</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Spojka Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Rychlost vozidla (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Dálkové ovládání v držáku</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Můstky motorů</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Přepínač jeřábu</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Zadní čelo otevřít</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Zadní čelo zavřít</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Přepínač přívěsu</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Napájení snímačů</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Otevřít Wallglyde pr./zadní čelo</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Otevřít plachtu/zadní čelo</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Zavřít Wallglyde pr./zadní čelo</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Zavřít plachtu/zadní čelo</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>zavřít Wallglyde l./zábr. podjetí</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Otevřít plachtu</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>otevřít Wallglyde l./zábr. podjetí</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Zavřít plachtu</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. zvedání/spouštění</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>přepínač zvedání/spouštění</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Pneum. bočnice 1 otevřít</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Zavřít Wallglyde 1</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Otevřít Wallglyde 1</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Pneum. bočnice 2 otevřít</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Zavřít Wallglyde 2</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Otevřít Wallglyde 2</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Pracovní světla KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Pracovní světla zadní</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Sklápění/spouštění</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Zábr. podjetí</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Přepínač zábr. podjetí</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Zábr. podjetí nahoru</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Zábr. podjetí dolů</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>LED světlo Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>LED světlo Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Dávkovač otevřít</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Dávkovač zavřít</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Setřásač</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Setřásač na přívěsu</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Zavřít plachtu na přívěsu</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Otevřít plachtu na přívěsu</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Pomocná funkce 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Pomocná funkce 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Pomocná funkce 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Pomocná funkce 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Výstupy</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Zvýšení otáček motoru</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Signál bočnice pravá</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Signál bočnice levá</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Otevřít plachtu na vozidle</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Zavřít plachtu na vozidle</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Start motoru</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zastavení motoru</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Signál zadní čelo</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signál zábrana proti podjetí</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signál ovládání sklápění</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Zvukový signál</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validace</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>tlačítko pracovního světla</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>tlačítko motoru</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>tlačítko vlevo/dolů</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>tlačítko nahoru/vpravo</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>tlačítko Wallglyde vlevo</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>zavřít levý Wallglyde</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Zjištěn podproud na ventilu</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>otevřít levý Wallglyde</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>tlačítko Wallglyde vpravo</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>zavřít pravý Wallglyde</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>otevřít pravý Wallglyde</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>tlačítko zadního čela</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>otevřít zadní čelo</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>zavřít zadní čelo</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>tlačítko zábrany proti podjetí</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>zvednout zábranu proti podjetí</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>spustit zábranu proti podjetí</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>tlačítko plachty</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>zavřít plachtu</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>otevřít plachtu</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>tlačítko podvalníku</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>aktivovat podvalník</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>tlačítko TWX El Flap</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>aktivovat TWX El Flap</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>deaktivovat TWX El Flap</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>tlačítko vozidla</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>zvednout korbu</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>Horní snímač zábrany proti podjetí blokuje zvedání korby</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>Dolní snímač zábrany proti podjetí blokuje zvedání korby</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>spustit korbu</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>tlačítko přívěsu</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>zvednout přívěs</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>spuštění přívěsu</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>tlačítko řízení sekvence 1</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>řízení sekvence 1 dovnitř</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>řízení sekvence 1 ven</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>tlačítko řízení sekvence 2</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>řízení sekvence 2 dovnitř</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>řízení sekvence 2 ven</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>tlačítko TWX automatické spuštění korby</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>TWX automatické spuštění korby</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>tlačítko jeřábu</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>aktivovat jeřáb</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>tlačítko A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>tlačítko B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>tlačítko C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>tlačítko D</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Proud na konektoru X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X6 při aktivaci jeřábu?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Proud na konektoru X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X14 při aktivaci zadního čela?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Proud na konektoru X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X3 při aktivaci přívěsu?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Proud na konektoru X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Teče proud mezi piny 1 a 3 konektoru X?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Proud na konektoru X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X7 při zavírání pravého Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Proud na konektoru X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X7.1 při zavírání zadního čela?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>Proud na konektoru X8?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X8 při otevírání pravého Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>Proud na konektoru X8.1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X8.1 při otevírání zadního čela?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Proud na konektoru X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X4 při zavírání levého Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Proud na konektoru X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X4.1 při zvedání zábrany proti podjetí?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Proud na konektoru X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X5 při otevírání levého Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Proud na konektoru X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X5.1 při spouštění zábrany proti podjetí?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Proud na konektoru X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X1 při spouštění korby?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Proud na konektoru X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>Teče proud mezi piny 1 a 2 konektoru X2 při zvedání korby?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>Je zábrana proti podjetí nahoře?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Zkontrolujte prosím, zda je zábrana proti podjetí nahoře.</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>Je zábrana proti podjetí dole?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Zkontrolujte prosím, zda je zábrana proti podjetí zcela spuštěna.</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>Je zadní čelo zavřené?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Zkontrolujte prosím, zda je zadní čelo zcela zavřené.</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Zkontrolujte ventil!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Zkontrolujte kabelový svazek!</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Horní snímač zábrany proti podjetí oprávněně blokuje zvedání korby!</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Dolní snímač zábrany proti podjetí oprávněně blokuje zvedání korby!</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>Snímač zadního čela oprávněně blokuje pohyb plachty!</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Jeřáb</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Jeřáb: aktivováno, ale bez proudu (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Zadní čelo: aktivováno, ale bez proudu (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Přívěs</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Přívěs: aktivováno, ale bez proudu (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Zavřít pravý Wallglyde</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Zavřít pravý Wallglyde: aktivováno, ale bez proudu (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Zavřít zadní čelo</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Zavřít zámek zadního čela: aktivováno, ale bez proudu (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Otevřít pravý Wallglyde</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Otevřít pravý Wallglyde: aktivováno, ale bez proudu (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Otevřít zadní čelo</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Otevřít zadní čelo: aktivováno, ale bez proudu (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Zavřít levý Wallglyde</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Zavřít levý Wallglyde: aktivováno, ale bez proudu (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Zvednout zábranu proti podjetí</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Zvednout zábranu proti podjetí: aktivováno, ale bez proudu (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Otevřít levý Wallglyde</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Otevřít levý Wallglyde: aktivováno, ale bez proudu (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Spustit zábranu proti podjetí</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Spustit zábranu proti podjetí: aktivováno, ale bez proudu (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Spustit korbu</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Spustit korbu: aktivováno, ale bez proudu (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Zvednout korbu</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Zvednout korbu: aktivováno, ale bez proudu (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Horní snímač zábrany proti podjetí s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Dolní snímač zábrany proti podjetí s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nepřiřazeno</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Snímač tlaku s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Snímač zadního čela s nevěrohodnou hodnotou</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Vývodový hřídel není zapnut

Pro práci s nástavbou musí být vývodový hřídel zapnut.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parkovací brzda není zatažena

Před prací s nástavbou musí být parkovací brzda zatažena.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Funkce sklápěče</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>režim země</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itálie</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nizozemsko</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandinávie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Rakousko</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francie</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švýcarsko</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>koncové tlumení</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Přívěs: zadní čelo namontováno</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Přívěs: levý Wallglyde namontován</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Přívěs: pravý Wallglyde namontován</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>režim podvalníku</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Plachta</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Plachta namontována</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>doba plachty pro Wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>doba plachty pro zadní čelo</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>doba plachty pro sklápění</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Řídicí intervaly</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>doba otevírání zadního čela</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Zábrana proti podjetí, dolní mez</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>K dispozici jen při konfiguraci pro Francii</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Zábrana proti podjetí, horní mez (Francie)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Řízení sekvence</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Řízení sekvence</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>tlak sekvenčního řízení</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Zábrana proti podjetí</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>zkontrolujte / vyměňte horní snímač zábrany proti podjetí!</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>zkontrolujte / vyměňte dolní snímač zábrany proti podjetí!</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>zkontrolujte / vyměňte snímač zadního čela!</translation>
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
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Odpojování dálkového ovládání.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Odpojení dálkového ovládání proběhlo úspěšně.
Nyní restartujte řídicí jednotku vypnutím zapalování nebo přerušením svorky 15.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Odpojení dálkového ovládání selhalo.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN ji schválil.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>Její žádost o schválení čeká a nebude odeslána, dokud řídicí jednotka nebude mít hodnoty.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>Byla odeslána ke schválení do systému VALKORN; zda ji VALKORN obdržel, není známo.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>Změna parametrů této řídicí jednotky, zahájená %1, nebyla dokončena.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>Dokončit ji nyní (bude znovu odeslána ke schválení a zapsána), nebo ji zahodit?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>Nedokončená změna patří jiné řídicí jednotce.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Změna parametrů nedokončena</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>řídicí jednotka má novou hodnotu</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>řídicí jednotka má starou hodnotu</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>řídicí jednotka má %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>nenačteno z řídicí jednotky</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>Řídicí jednotka nemá žádnou ze změněných hodnot.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>Řídicí jednotka má %1 z %2 změněných hodnot.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN schválil hodnoty, které řídicí jednotka nemá: %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>Její žádost o schválení čeká: VALKORN se zatím nedozvěděl o hodnotách, které řídicí jednotka má.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Bude-li zahozena, VALKORN se dozví hodnoty, které řídicí jednotka má.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Bude-li zahozena, její žádost o schválení bude stažena.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>Zahodit ji nyní, nebo rozhodnout při příštím připojení?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Dokončit ji může jen uživatel s rolí experta.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>Přesto ji zahodit?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Přesto zahodit</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>Změna parametrů této řídicí jednotky zahájená %1 je v řídicí jednotce celá.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>Změna parametrů této řídicí jednotky zahájená %1 je v řídicí jednotce celá; její žádost o schválení jde do VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>Pro %1 je k dispozici povinná aktualizace. Doporučujeme tuto aktualizaci nainstalovat &lt;b&gt;co nejdříve&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>Pro %1 je k dispozici aktualizace. Doporučujeme tuto aktualizaci nainstalovat.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>povinná aktualizace</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>zveřejněno %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>velikost archivu %1 MiB</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Poznámky k vydání</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>K dispozici je povinná aktualizace</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Neočekávaná odpověď delegačního klíče: %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Neočekávaný prvek dokumentu: %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Neplatný název objektu blob</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>Hlášení o posledním pádu programu nebylo možné odeslat.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>Kontrola novější verze programu selhala.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Přihlášení k VALKORN proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>Nyní můžete tuto kartu prohlížeče bezpečně zavřít a vrátit se do aplikace.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>Přihlášení k VALKORN selhalo.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>Nyní můžete tuto kartu prohlížeče zavřít a vrátit se do aplikace.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>Jste odhlášeni z VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Vaše hlášení bylo odesláno,
ale nebyl nalezen žádný protokol aplikace.
Děkujeme, že pomáháte zlepšovat VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Vaše hlášení bylo odesláno,
ale přiložený soubor %2 nelze přečíst.
Děkujeme, že pomáháte zlepšovat VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Vaše hlášení bylo odesláno.
Děkujeme, že pomáháte zlepšovat VALKORN %1.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>Hlášení se nepodařilo odeslat.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>Protokol aplikace se nepodařilo odeslat.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>Síťový požadavek selhal.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>Požadavek na ověření selhal.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>Okno prohlížeče bylo zavřeno před dokončením autorizace.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>Okno prohlížeče bylo zavřeno před dokončením odhlášení.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>Hledání okolních řídicích jednotek přes Bluetooth selhalo</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>volání funkcí nejsou v demo datech povolena</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>vytváření objektů pomocí new není v demo datech povoleno</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>funkce nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>funkce a proměnné nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>bloky příkazů nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>pragmy nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>tagované šablony nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>mazání vlastností není v demo datech povoleno</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>přiřazení nejsou v demo datech povolena</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>tento druh skriptu není v demo datech povolen</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>importy souborů a složek nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>modul %1 nelze v demo datech importovat</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>přiřazení a tento operátor nejsou v demo datech povoleny</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>soubor je vnořen příliš hluboko</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 není hodnota, kterou program zná</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>soubor nebylo možné vyhodnotit</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>kořenový objekt je %1, ne DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>vámi popsaná ukázková nákladní vozidla</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>příklad ukázkového souboru</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>od tohoto místa text není v UTF-8; uložte soubor v UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>Bylo ponecháno tak, jak je, a žádný příklad se nezapíše.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>Zde chybí %1</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 sem nepatří</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>od tohoto místa nelze text přečíst</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>tento znak zde není povolen</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>text není ukončen uvozovkou</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>komentář není ukončen</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>vlastnost %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 není typ demo dat</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>vlastnost vyžaduje hodnotu jiného druhu (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>hodnotu druhu %1 nelze přiřadit vlastnosti druhu %2</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>vlastnosti je hodnota přiřazena dvakrát</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>vlastnost je deklarována dvakrát</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>id je použito dvakrát</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>modul %1 není k dispozici</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; zabírá v UTF-8 %3 bajtů, jednotka pojme %4 (písmeno jako Ż nebo é zabírá dva)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>Demo soubor %1 nebylo možné přečíst, proto se nezobrazují žádná demo vozidla.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… a %n další chyba.</numerusform>
            <numerusform>… a %n další chyby.</numerusform>
            <numerusform>… a %n dalších chyb.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>Příklad %1 vedle něj ukazuje, jak se soubor píše.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>Demo vozidlo %1 se nezobrazuje: seznam vozidel nemůže zobrazit nástavbu typu %2.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, řádek %2: </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>Demo vozidlo %1 je simulováno jako jednotka Orvo2: demo vozidlo může být DeviceInfo.Orvo2ControlUnit nebo DeviceInfo.Orvo3ControlUnit, nikoli %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Neznámý výrobce</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Výrobce č. %1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Neidentifikovaná nástavba</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Typ nástavby č. %1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Neznámé vozidlo</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>na podvozku %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>Protokol programu %1 nebylo možné zapsat: disk je plný. Jeho zprávy se ztrácejí, dokud na disku nebude opět místo.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>Protokol programu %1 nebylo možné zapsat: %2. Jeho zprávy se ztrácejí, dokud ho nebude možné opět zapisovat.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>zprávy programu pro jeho podporu</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>Nastavení %1 v souboru nastavení %2 obsahuje hodnotu, kterou program nikdy nezapisuje: volba pro vývojáře zůstává vypnutá, dokud nebude znovu zapnuta.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>Nepodařilo se inicializovat podporu TLS.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>není to soubor, ale složka, roura nebo zařízení</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>je větší než %1 MiB, mnohem víc, než program zapisuje</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>není to text v UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>uživatel nemá oprávnění jej tam číst ani zapisovat</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>jednotka, na které leží, je jen pro čtení</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>je poškozený</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>systém to odmítl (protokol programu uvádí jeho znění)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>Soubor %1, který obsahuje %2, nelze přečíst: %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>Byl ponechán tak, jak je, a program pokračuje bez jeho obsahu.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>Soubor %1, který obsahuje %2, nelze zapsat: %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>Co do něj mělo být zapsáno, zůstane zachováno jen po dobu běhu programu.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>Soubor %1, který obsahuje %3, nelze použít: jeho klíč v souboru nastavení %2 nelze přečíst. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>Soubor %1, který obsahuje %3, nelze použít: jeho klíč není v souboru nastavení %2 a nový tam nelze uložit: %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>Soubor %1, který obsahuje %3, byl poškozen. Byl uchován jako %2.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Zadejte číslo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ není číslo.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 obsahuje více než jeden desetinný oddělovač.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 je nejednoznačné: pište čísla jako %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 má desetinná místa, zde jsou však povolena jen celá čísla.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 má příliš mnoho desetinných míst (nejvýše %2).</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 je příliš velké.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 leží mimo rozsah %2 až %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>Tento počítač není připojen k žádné síti. Připojte jej a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>Server %1 nebyl nalezen. Zkontrolujte síťové připojení a jeho jmennou službu (DNS), nebo se obraťte na své IT oddělení.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>Server %1 odmítl spojení. Služba může být mimo provoz kvůli údržbě: zkuste to později znovu, nebo se zeptejte svého IT oddělení, zda ji neblokuje firewall.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>Server %1 neodpověděl včas. Připojení může být pomalé nebo přerušené: zkontrolujte je a zkuste to později znovu.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>Spojení s %1 bylo přerušeno. Zkontrolujte síťové připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>Zabezpečené spojení s %1 nebylo možné navázat (%2). Zkontrolujte datum a čas počítače; příčinou může být i proxy nebo bezpečnostní program, který kontroluje spojení: obraťte se na své IT oddělení.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>Proxy server se nemohl spojit s %1 (%2). Zkontrolujte nastavení proxy, nebo se obraťte na své IT oddělení.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>K tomu je nutné přihlášení u VALKORN: zadejte na obrazovce profilu zákaznické číslo a heslo, které jste dostali od VALKORN.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN odmítl přihlášení. Zadejte na obrazovce profilu zákaznické číslo a heslo, které jste dostali od VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>Server %1 vyžaduje přihlášení, které program nemá. Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Váš profil k tomu nemá oprávnění. Požádejte svého servisního partnera VALKORN o potřebná práva.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>Server %1 odepřel přístup. Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Server %1 nezná požadovaný obsah (HTTP %2). Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Server %1 odmítl požadavek (HTTP %2). Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>Služba na %1 selhala (HTTP %2). Zkuste to později znovu; pokud chyba přetrvává, informujte svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>Služba na %1 je momentálně nedostupná (HTTP %2). Zkuste to později znovu.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>Odpověď od %1 je větší než %2 a nebyla přečtena. Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>Požadavek na %1 byl zrušen.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>Požadavek na %1 selhal (%2). Zkontrolujte síťové připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>Odpověď od %1 nebylo možné přečíst (%2). Informujte prosím svého servisního partnera VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>Byl ponechán tak, jak je. Program se spustí bez vašich nastavení a nemůže uložit žádnou provedenou volbu, dokud soubor nepůjde znovu číst a zapisovat.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Vaše nastavení se z něj čtou, ale žádnou provedenou volbu nelze uložit, dokud do něj nepůjde znovu zapisovat.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>vaše nastavení: váš profil, jazyk, zvolenou webovou službu a klíče místních souborů programu</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Automaticky / systémový standard</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>Překlad nebylo možné stáhnout.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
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
    <name>VehicleCalibrationColumn</name>
    <message>
        <source>the hook arm</source>
        <translation>hákové rameno</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Spustit kalibraci hákového ramene</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Kalibrace hákového ramene: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Před použitím hákového ramene je nutná kalibrace.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Krok 1: Vysouvejte hákové rameno, dokud nedosáhne koncové polohy.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Krok 2: Zasouvejte hákové rameno, dokud nedosáhne koncové polohy.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>ochranu proti podjetí</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Spustit kalibraci ochrany proti podjetí</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Kalibrace ochrany proti podjetí: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Před použitím ochrany proti podjetí je nutná kalibrace.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Krok 1: Vysouvejte ochranu proti podjetí, dokud nedosáhne koncové polohy.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Krok 2: Zasouvejte ochranu proti podjetí, dokud nedosáhne koncové polohy.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>zadní stěnu</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Spustit kalibraci zadní stěny</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Kalibrace zadní stěny: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Před otevíráním a zavíráním zadní stěny je nutná kalibrace.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Krok 1: Otevírejte zadní stěnu, dokud nedosáhne koncové polohy.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Krok 2: Zavírejte zadní stěnu, dokud nedosáhne koncové polohy.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hotovo</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Pro kalibraci zařízení %1 proveďte následující kroky:</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Krok 3: Opakujte kroky 1 a 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Krok 4: Vypněte zapalování.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Krok 5: Znovu zapněte zapalování.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Zbývající čas: %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Odpojit dálkové ovládání</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Odpojí dálkové ovládání. Je to nutné, pokud se používá kabelové ovládací zařízení (CAN Control) a předtím bylo připojeno dálkové ovládání.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Neznámé číslo výbavy</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Revize firmwaru %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Minimální hodnota:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Maximální hodnota:</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Výchozí hodnota:</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Surová hodnota v řídicí jednotce:</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Minimální revize:</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Popis není k dispozici</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identifikátor:</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>Jak bylo přečteno z řídicí jednotky</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Použít výchozí hodnotu firmwaru</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>Změna není povolena</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Změněno uživatelem</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Vyžadováno potvrzení</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Vyžadována aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Změněno cloudem</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Změněno aplikací</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Odmítnuto řídicí jednotkou</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Odmítnuto cloudem</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Odmítnuto aplikací</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Stavové kódy</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Zadáno asistentem</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>Tento parametr není podporován.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 není žádná z hodnot, které tento parametr přijímá.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Parametrizace</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Načíst parametry</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Načítání parametrizace pro %1 z cloudu VALKORN...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>Parametrizaci pro %1 nelze načíst.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>Pro %1 není k dispozici žádná parametrizace.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Tovární parametrizace</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Vlastní parametrizace</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Vytvořeno %1 uživatelem %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Vytvořeno %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Popis není k dispozici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>Následující parametry nelze aktualizovat, protože datová sada z cloudu VALKORN o nich neposkytuje informace:</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>Následující parametry z cloudu VALKORN diagnostická aplikace nezná:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>Vaše parametry upravil VALKORN.
Před opětovným odesláním zkontrolujte aktualizované parametry.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Upravte parametry podle svých potřeb.
Změny musí schválit VALKORN.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Vypočítat otáčky motoru</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Načíst z cloudu</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Při načítání datové sady z cloudu VALKORN došlo k problémům. Pečlivě zkontrolujte níže uvedené parametry.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>hodnota není platná.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>Nic nebylo zapsáno. Tyto hodnoty nelze zapsat do řídicí jednotky:</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>Program nezná žádné parametry této nástavby.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Parametry smějí měnit pouze experti.
Přihlaste se v části Profil účtem, který tuto roli má.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>Parametry vozidla nelze nahrát do VALKORN:
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Počkejte prosím, vaše změny se odesílají ke schválení do VALKORN.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Počkejte prosím, parametry vozidla se aktualizují.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>Vaše parametry upravil VALKORN.
Proto zatím nebyly zapsány do řídicí jednotky.
Zkontrolujte změněné hodnoty a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>Vaše parametry řídicí jednotka odmítla.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>Parametry vozidla nelze aktualizovat: %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>Vaše parametry byly zapsány do řídicí jednotky.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>Důvod není znám; nahlaste prosím tento problém.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>Zapsat do řídicí jednotky</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>Nebyly změněny žádné parametry, není co dělat.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>Spojení s řídicí jednotkou bylo ztraceno.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Počkejte prosím, načítají se parametry vozidla z VALKORN.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>Parametry vozidla nelze načíst z VALKORN:
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>Žádost o schválení čeká ve frontě a bude odeslána, jakmile ji VALKORN přijme.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>Tato řídicí jednotka používá zastaralý firmware.
Aktualizujte jej nyní pro maximální bezpečnost a nejlepší funkčnost.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>Tyto parametry byly odmítnuty:</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Neznámý parametr 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Některé parametry byly upraveny podle známých mezí firmwaru.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Pečlivě zkontrolujte&lt;/b&gt; zapsané parametry pro bezpečný provoz.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 byl změněn z %3 na %4 (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Připojení selhalo</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Spojení s vozidlem ztraceno</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>K řídicí jednotce se zatím nelze připojit.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>Je spínač režimu zavádění sepnutý a dálkové ovládání vypnuté?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>Je spínač režimu zavádění rozepnutý?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>Časové okno překročeno! Diagnostiku je nutné spustit do 2 minut po otočení klíčkem zapalování.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>Došlo k chybě komunikace: %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>Identifikaci vozidla nelze zapsat. Zvažte přepsání firmwaru řídicí jednotky po diagnostice vozidla.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>Počáteční parametrizaci nelze zapsat.
Pro pokračování aktualizujte firmware řídicí jednotky.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>K řídicí jednotce se nelze připojit: %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>Používá toto sériové rozhraní i jiná aplikace?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Zobrazit profil</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Přesto připojit</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizovat firmware</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Znovu připojit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Resetovat a opakovat</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Znovu připojit bez
identifikace</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Vyžadována identifikace</translation>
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
        <source>More information on how to identify the structure...</source>
        <translation>Další informace o identifikaci nástavby...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>zadejte tento kód|jako číslo výbavy</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>Model této nástavby se nepodařilo načíst.
Měřené hodnoty, chybové kódy a parametry fungují s obecným modelem.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Ověření se nezdařilo.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>Stažený model této nástavby nelze použít.
Zobrazuje ji model vestavěný v programu.</translation>
    </message>
</context>
<context>
    <name>VehicleStatus</name>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>on</source>
        <translation>zap.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>vyp.</translation>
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
            <numerusform>%n další závada</numerusform>
            <numerusform>%n další závady</numerusform>
            <numerusform>%n dalších závad</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Obnovit tovární nastavení</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Změnit %1</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>Obnovit tovární nastavení připojené řídicí jednotky?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>Změna parametru %1 vyžaduje okamžitou aktualizaci hardwaru novými hodnotami. Pokud jste předtím změnili jiné hodnoty, nemusí být pro nově zvolený typ platné.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>Aktualizaci proveďte pouze tehdy, &lt;strong&gt;pokud jste si naprosto jisti&lt;/strong&gt;, že znáte výsledek operace.&lt;br&gt;&lt;br&gt;Po aktualizaci se aplikace znovu připojí k vozidlu. Zrušením se vlastnost vrátí do předchozího stavu.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Informace o verzi (řídicí jednotka)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Informace o verzi (rozšiřující deska)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informace o verzi</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Možnosti firmwaru</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Verze hardwaru</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Zastaralý firmware</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Tato řídicí jednotka používá zastaralý firmware.

Aktualizujte jej prosím co nejdříve pro maximální bezpečnost a nejlepší funkčnost.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Zastaralé parametry</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Parametry této řídicí jednotky byly v cloudu aktualizovány dne %1.

Aktualizujte je prosím co nejdříve pro maximální bezpečnost a nejlepší funkčnost.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Načíst parametry
z cloudu</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n požadavek čekající na odeslání zůstává ve frontě, dokud nebude zadáno heslo.</numerusform>
            <numerusform>%n požadavky čekající na odeslání zůstávají ve frontě, dokud nebude zadáno heslo.</numerusform>
            <numerusform>%n požadavků čekajících na odeslání zůstává ve frontě, dokud nebude zadáno heslo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>Webová služba odmítla data, která čekala na odeslání od %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>Data, která čekala na odeslání od %1, nebylo možné doručit.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>Odpověď webové služby: %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>Zůstávají neodeslaná ve frontě, dokud je znovu neodešlete nebo nezahodíte.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Data odmítnutá webovou službou</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Rozhodnout později</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Odeslat znovu</translation>
    </message>
</context>
</TS>
