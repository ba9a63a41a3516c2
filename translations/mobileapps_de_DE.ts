<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Schwache Verbindung</translation>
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
        <translation>Fahrzeug\auswahl</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>CAN-Monitor</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Aufbauübersicht</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Fehlerdiagnose-Leitfaden</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Diagnose-Checkliste</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Ereignisspeicher</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Einstellungen simulierter Lkw</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation>Erneutes Drücken von „Zurück“ schließt die Anwendung</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Armbewegungen</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>Die Fernbedienung muss ausgeschaltet bleiben, bis die Diagnoseverbindung hergestellt ist.

Danach kann die Fernbedienung in der Ladeschale verwendet werden.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Heller Stil</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>Die eingebettete Webansicht ist auf dieser Plattform nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>Das Hochladen des &lt;i&gt;Anwendungsprotokolls hilft&lt;/i&gt; dem Entwicklungsteam erheblich, das aufgetretene Problem zu finden. Allerdings kann das Anwendungsprotokoll &lt;i&gt;teilweise vertrauliche&lt;/i&gt; Informationen wie Benutzer- und Netzwerknamen enthalten.&lt;br&gt;&lt;br&gt;&lt;b&gt;Erlauben Sie das Hochladen&lt;/b&gt; des Anwendungsprotokolls zusammen mit dieser Problemmeldung?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Ohne Protokolldateien senden</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Protokolldateien anhängen</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>Eine kurze Zusammenfassung des Problems</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Ihr Name (optional)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Ihre E-Mail-Adresse (optional)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>Die Ausrüstungsnummer des Fahrzeugs (optional)</translation>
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
        <translation>Schritte zum Nachstellen:
1. Erster Schritt
2. Zweiter Schritt
3. ...

Erwartetes Verhalten:
Der Aufbau bewegt sich.

Tatsächliches Verhalten:
Der Aufbau bewegt sich nicht.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Hakenarm wird kalibriert</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Unterfahrschutz wird kalibriert</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Rückwandsensor wird kalibriert</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt empfangen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>Nachrichtenname</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>CAN-Viewer – Frames</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>Noch keine CAN-Frames empfangen.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Aufzeichnung:</translation>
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
        <translation>Unerwarteter Signaltyp!</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Nie empfangen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Erwarteter Zyklus:</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Kürzester Zyklus:</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Längster Zyklus:</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>Dieses Signal wird nur auf Anfrage gesendet.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>CAN-Viewer – Signale</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Fahrzeugsignale</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>VALKORN-Signale</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>Der Fahrzeugtyp wurde noch nicht erkannt.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Signalnamen:</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Fahrzeughersteller</translation>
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
        <translation>Komfortfunktionen</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>CommunicationStatus</name>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>Fehlerstatus CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>Fehlerstatus CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installiert</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>über CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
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
        <translation>über %1</translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation>Unbekannter Typ %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Erweiterungsplatine</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>CAN-E/A-Modul 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>CAN-E/A-Modul 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>CAN-E/A-Modul 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Nebenabtrieb</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>Nebenabtrieb</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fernbedienung</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Bediengerät</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>CAN-Bedienfeld</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler auf HLW</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation>Not-Halt von Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Sicherheitsüberwachung A befindet sich im Not-Halt-Zustand. Der Sicherheitsschalter dieser Einheit ist ausgeschaltet und blockiert nun die meisten Aufbaufunktionen. Bitte prüfen Sie die anderen gemeldeten Fehler, um die Ursache dieses Not-Halt-Zustands zu finden.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Not-Halt von Sicherheitsüberwachung B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Sicherheitsüberwachung B befindet sich im Not-Halt-Zustand. Der Sicherheitsschalter dieser Einheit ist ausgeschaltet und blockiert nun die meisten Aufbaufunktionen. Bitte prüfen Sie die anderen gemeldeten Fehler, um die Ursache dieses Not-Halt-Zustands zu finden.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Vorh. Not-Halt von Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Sicherheitsüberwachung A war im Not-Halt-Zustand und verlässt ihn jetzt. Keine weiteren Maßnahmen nötig.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Vorh. Not-Halt von Sicherheitsüberwachung B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Sicherheitsüberwachung B war im Not-Halt-Zustand und verlässt ihn jetzt. Keine weiteren Maßnahmen nötig.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Bluetooth-Kommunikationsfehler</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>Die Sicherheitsüberwachung hat seit 180 ms keine Bluetooth-Nachrichten empfangen. Dies deutet auf ein Kommunikationsproblem zwischen Steuergerät und Fernbedienung hin.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Fernbedienungskonflikt auf CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>Die Sicherheitsüberwachung hat Nachrichten mehrerer Fernbedienungen auf dem CAN-Bus empfangen. Bitte schließen Sie nur eine Fernbedienung an den CAN-Bus an.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Allgemeiner Kommunikationsfehler</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>Die Sicherheitsüberwachung hat Fehler sowohl in der Bluetooth- als auch in der CAN-Kommunikation zwischen Steuergerät und Fernbedienung festgestellt. Bitte prüfen Sie die anderen gemeldeten Kommunikationsfehler, um die Ursache dieses Fehlers zu finden.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>CAN-Synchronisationsfehler</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>Die Sicherheitsüberwachung hat Nachrichten mit ungültiger Reihenfolge auf dem CAN-Bus empfangen. Das bedeutet, dass Nachrichten verloren gingen oder beschädigt wurden.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>CAN-Control-Konflikt</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>Die Sicherheitsüberwachung hat Nachrichten mehrerer CAN-Control-Geräte auf dem CAN-Bus empfangen. Bitte schließen Sie nur ein CAN-Control-Gerät an den CAN-Bus an.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>CAN-Control-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Die Sicherheitsüberwachung hat keine weiteren CAN-Nachrichten der CAN Control empfangen, nachdem diese eine Aufbaubewegung gestartet hat. Das bedeutet, dass CAN-Nachrichten verloren gingen, beschädigt, nicht gesendet oder nicht empfangen wurden. Bitte prüfen Sie die Verkabelung, die CAN Control und das Steuergerät.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>CAN-Control-Reihenfolgefehler</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Die Sicherheitsüberwachung hat Bewegungsbefehle der CAN Control empfangen, ohne zuvor Ruhenachrichten zu empfangen. Das bedeutet, dass CAN-Nachrichten verloren gingen, beschädigt, nicht gesendet oder nicht empfangen wurden. Bitte prüfen Sie die Verkabelung, die CAN Control und das Steuergerät.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>Kein Bediengerät gefunden</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>Die Sicherheitsüberwachung hat keine Nachrichten eines Bediengeräts empfangen. Innerhalb der erwarteten Zeit wurde weder eine CAN Control noch eine Fernbedienung gefunden.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Widersprüchliche Bedienung</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>Die Sicherheitsüberwachung hat gleichzeitig Bewegungsbefehle mehrerer Bediengeräte empfangen. Es darf immer nur ein Bediengerät verwendet werden, entweder die CAN Control oder die Fernbedienung.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>Steuergerät-Zeitüberschreitung</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Die Sicherheitsüberwachung hat mindestens 150 ms lang keine Nachrichten vom Steuergerät empfangen. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>Steuergerät-Protokollfehler</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Die Sicherheitsüberwachung hat nicht unterstützte Nachrichten vom Steuergerät empfangen. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>Steuergerät-Reihenfolgefehler</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Die Sicherheitsüberwachung hat Nachrichten mit unerwarteter Sequenznummer vom Steuergerät empfangen. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Not-Halt vom Steuergerät</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>Die Sicherheitsüberwachung hat einen Not-Halt vom Steuergerät empfangen.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Zeitüberschreitung Sicherheitsüberwachung</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Das Steuergerät hat seit 60 ms keine Nachrichten von der Sicherheitsüberwachung empfangen. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>5-V-Versorgung außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Die Sicherheitsüberwachung hat eine falsche Spannung auf der internen 5-V-Versorgung gemessen. Bitte wenden Sie sich für weitere Hilfe an VALKORN.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>3,3-V-Versorgung außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Die Sicherheitsüberwachung hat eine falsche Spannung auf der internen 3,3-V-Versorgung gemessen. Bitte wenden Sie sich für weitere Hilfe an VALKORN.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>13,5-V-Versorgung außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Die Sicherheitsüberwachung hat eine falsche Spannung auf der internen 13,5-V-Versorgung gemessen. Bitte wenden Sie sich für weitere Hilfe an VALKORN.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Unzulässige Temperatur</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>Die Sicherheitsüberwachung hat eine Temperatur außerhalb des zulässigen Bereichs gemessen.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Fehler Sicherheitsschalter</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>Die Sicherheitsüberwachung hat eine unerwartete Spannung an ihrem Low-Side-Sicherheitsschalter gemessen. Bitte folgen Sie dem Fehlerdiagnose-Leitfaden für die weitere Diagnose.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Watchdog ausgelöst</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Der Watchdog der Sicherheitsüberwachung hat ausgelöst. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Not-Halt am Rahmen</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>Die Sicherheitsüberwachung hat festgestellt, dass der am Rahmen montierte Not-Halt betätigt wurde. Bitte folgen Sie dem Fehlerdiagnose-Leitfaden, falls der Not-Halt am Rahmen nicht wirklich betätigt wurde.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>EEPROM-Fehler</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Die Sicherheitsüberwachung hat einen Fehler in ihrem EEPROM festgestellt. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Selbsttest fehlgeschlagen</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Der automatische Selbsttest der Sicherheitsüberwachung ist fehlgeschlagen. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Inkompatible Sicherheitsüberwachungen</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Die Sicherheitsüberwachungen verwenden inkompatible Firmware-Versionen. Bitte prüfen Sie die Firmware von Steuergerät und Sicherheitsüberwachungen, um ein Problem mit dem Steuergerät auszuschließen.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Einstellungen simulierter Lkw</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Entwickleroptionen</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Offline-Modus</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Cloud-Antworten speichern</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Messraster anzeigen</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>CAN-Monitor anzeigen</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Fehlerleitfaden immer anzeigen</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Absturzberichte</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Simuliertes Geräteprofil</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>QtQuick-Szenengraph-Informationen</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>OpenSSL-Unterstützung</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>Entwicklermodus aktiviert!</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Absturz zum Testen</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Szenengraph-Backend:</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>Standard (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>OpenGL-Renderer:</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>OpenGL-Hersteller:</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>OpenGL-Version:</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Version beim Kompilieren:</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Laufzeitversion:</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>Ihr Profil (Kundennummer, Rollen und die Annahme der Datenschutzerklärung)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>die Sprache</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>der gewählte Webdienst</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>der Oberflächenstil</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>der Schlüssel der Warteschlange der noch zu sendenden Anfragen</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>die Schlüssel der lokalen Kopien der Parameter</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>Die Einstellungsdatei %1 war beschädigt. Sie wurde als %2 aufbewahrt, und das Programm startet mit dem, was noch aus ihr gelesen werden konnte; darin sind alle seine Einstellungen enthalten.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>Die Einstellungsdatei %1 war beschädigt. Sie wurde als %2 aufbewahrt, und das Programm startet mit dem, was noch aus ihr gelesen werden konnte. Nicht darin gefunden und daher neu gesetzt:%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>der Schlüssel der Aufzeichnung der an einem Steuergerät begonnenen Parameteränderungen</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>weitere Einstellungen des Programms</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und konnte nicht beiseitegelegt und ersetzt werden: %2. Sie wurde so belassen, wie sie ist; das Programm startet mit dem, was noch aus ihr gelesen werden konnte, und kann keine der getroffenen Einstellungen speichern, bis das behoben ist.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt und konnte nicht beiseitegelegt und ersetzt werden: %2. Sie wurde so belassen, wie sie ist; das Programm startet mit dem, was noch aus ihr gelesen werden konnte, und kann keine der getroffenen Einstellungen speichern, bis das behoben ist. Darin nicht lesbar und daher nicht verwendet:%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>Das Protokoll des Steuergeräts ist unbekannt.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>Der Bericht steht in der Warteschlange und wird später erneut gesendet.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>die Markierung, dass das Programm in diesem Benutzerverzeichnis läuft</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>Ob das Programm in diesem Benutzerverzeichnis bereits läuft, lässt sich nicht feststellen; eine zweite Kopie könnte daneben laufen und dieselben Einstellungen und dasselbe Protokoll schreiben.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>wo ein späterer Start das in diesem Benutzerverzeichnis laufende Programm findet</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>Der Diagnosebericht konnte nicht an VALKORN gesendet werden.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>Die Liste der VALKORN-Servicepartner konnte nicht heruntergeladen werden.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>Dieser Sensor meldet eine Warnung.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>Dieser Sensor meldet einen Fehler.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>Der Wert dieses Sensors scheint gültig.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Nach links wischen oder Pfeil drücken, um zur nächsten Checklistenseite zu gelangen.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Zugehörige Sensoren</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Webdienst</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Ablauf des Offline-Profils</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 Tag vor der Warnung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 Tag vor dem Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 Tag danach</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Zurück zum
Produktions-
server</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>Der Entwicklermodus wurde ausgeschaltet.
Auch die Webdienste wieder auf den Produktionsserver umstellen?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Zum Profil</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>unbekannt: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Motorsteuerung</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Erweitert</translation>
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
        <translation>Vorgeschlagene Parameter werden aus der Cloud geladen.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>Parameter konnten nicht aus der Cloud geladen werden.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Die untere Motordrehzahl musste auf die Mindestdrehzahl des Motors angehoben werden.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Die obere Motordrehzahl musste auf die Mindestdrehzahl des Motors angehoben werden.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>Die obere Motordrehzahl musste auf die Drehzahlgrenze der Ölpumpe gesenkt werden.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Motordrehzahlen berechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Fahrzeugparameter</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Übersetzung:</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Minimale Motordrehzahl:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Ölpumpenparameter</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Fördermenge:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Drehzahlgrenze:</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Aufbauparameter</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Mindestens benötigte Ölmenge:</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Höchstens zulässige Ölmenge:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Resultierende Ölmenge:</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Maximale Motordrehzahl:</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>Die Ausrüstungsnummer des Steuergeräts wurde noch nicht gelesen.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN führt für dieses Fahrzeug keinen Werksparametersatz.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Fahrzeugparameter herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Parameter herunterladen</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Geben Sie die Ausrüstungsnummern der Fahrzeuge ein, um deren Parameter für die Offline-Nutzung herunterzuladen.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Ausrüstungsnummer</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Tippen Sie auf die Funktion, die nicht richtig arbeitet.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Tippen Sie auf Einträge für weitere Informationen
oder auf den Pfeil, um die Fehlersuche zu starten.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Tippen Sie außerhalb, um zurückzugehen.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Für die gewählte Funktion wurden keine Fehler erkannt, und es ist keine weitere Diagnose bekannt.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>Der Fehlerassistent kennt noch keine Funktionen dieses Aufbaus.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Ergebnisse der Fehlersuche</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Klicken Sie auf das Symbol, um Valkorn zu kontaktieren.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>Wir können Ihr Problem im Moment nicht lösen.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>Bitte kontaktieren Sie Valkorn so bald wie möglich!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Für die gewählte Funktion wurden keine Fehler erkannt, und es ist keine weitere Diagnose bekannt.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Wählen Sie oben eines der Demo-Szenarien,
um den Zustand des simulierten Lkw zu ändern.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Wählen Sie in der Liste „ja“ oder „nein“ und
dann den Pfeil, um fortzufahren.
Für weitere Informationen tippen Sie auf das Symbol links.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Ergebnisse der Fehlersuche</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Danke, dass Sie die Valkorn-Diagnoseanwendung verwenden</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>Alle Probleme scheinen behoben!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Mögliche Lösungen</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Für die gewählte Funktion wurden keine Fehler erkannt, und es ist keine weitere Diagnose bekannt.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Wählen Sie oben eines der Demo-Szenarien,
um den Zustand des simulierten Lkw zu ändern.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Wählen Sie in der Liste „ja“ oder „nein“ und
dann den Pfeil, um fortzufahren.
Für weitere Informationen tippen Sie auf das Symbol links.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>Hat dies den Fehler behoben?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>Das Quellereignis existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>Das Quellereignis konnte nicht gelesen werden. Bitte öffnen Sie diese Ansicht erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Ereigniszähler</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Ereignisspeicher</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Ereignisprotokoll wird aktualisiert...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Letzte Ereignisse</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>Keine Ereignisse gefunden.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>Das Ereignisprotokoll konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>Der Ereignisspeicher dieses Steuergeräts wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>Dieses Fahrzeug ist simuliert: Es führt kein Ereignisprotokoll.</translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation>Absetzkipper</translation>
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
        <translation>Kipper</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Asphaltkipper</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Hinterkipper</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Absetzkipper SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Absetzkipper SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Absetzkipper SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Kipper VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Kipper ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Kommunalaufbau</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control ohne Erstkonfiguration</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control im Bootloader-Modus</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>O.R.V.O. Fernbedienung im Bootloader-Modus</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control mit abgelaufenem Verbindungsintervall</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>O.R.V.O. Fernbedienung</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>CAN-Schnittstelle</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>O.R.V.O. Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>O.R.V.O. Sicherheitsüberwachung B</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Betriebsrückmeldung (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Der Schreibschutz des Steuergeräts wird aufgehoben.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Der Schreibschutz der Fernbedienung wird aufgehoben.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Die alte Firmware des Steuergeräts wird gelöscht.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Die alte Firmware der Fernbedienung wird gelöscht.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>%1 des Steuergeräts wird gelöscht.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Die neue Firmware wird in das Steuergerät geschrieben.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Die neue Firmware wird in die Fernbedienung geschrieben.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Die neue Firmware wird in den Sicherheitsmonitor geschrieben.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Die geschriebene neue Firmware wird geprüft.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Das Steuergerät wird neu gestartet.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Die Fernbedienung wird neu gestartet.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Der Sicherheitsmonitor wird neu gestartet.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>Die Firmware wurde erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>%1 wurde erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Verbindung zum Steuergerät für die Firmware-Aktualisierung wird hergestellt.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Verbindung zum Steuergerät für die Firmware-Aktualisierung wird hergestellt.
Bitte jetzt das Steuergerät aus- und wieder einschalten.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Verbindung zur Fernbedienung für die Firmware-Aktualisierung wird hergestellt.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Verbindung zur Fernbedienung für die Firmware-Aktualisierung wird hergestellt.
Bitte jetzt die Fernbedienung aus- und wieder einschalten.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Verbindung zum Sicherheitscontroller für die Firmware-Aktualisierung wird hergestellt.
Bitte jetzt das Steuergerät aus- und wieder einschalten.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>der statische Speicher</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>der dynamische Speicher</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Die Firmware-Liste wird aktualisiert.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Bitte zuerst die zu schreibende Firmware auswählen.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Die zu schreibende Firmware auswählen.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Statischen Speicher löschen</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Dynamischen Speicher löschen</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Firmware schreiben</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Stellen Sie sicher, dass die Fernbedienung durch Drücken ihres Not-Halt-Tasters ausgeschaltet ist. Andernfalls kann die Firmware-Aktualisierung fehlschlagen.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>Mit VALKORN abgesprochen, fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiviert</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>veröffentlicht am %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Keine Firmware verfügbar.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>Der Typ des Steuergeräts konnte nicht erkannt werden, keine Firmware verfügbar.
Bitte nach einem Neustart des Steuergeräts erneut versuchen.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Alte Firmware anzeigen:</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>Beim Aktualisieren der Firmware ist ein Fehler aufgetreten:
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>Beim Löschen von %1 ist ein Fehler aufgetreten:
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>Beim Laden des Firmware-Archivs ist ein Fehler aufgetreten:
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>Die von VALKORN bereitgestellten Firmware-Aktualisierungen können wesentliche Verbesserungen der Sicherheit und der Normenkonformität enthalten. Unter normalen Umständen sollten nur die neuesten von VALKORN freigegebenen Firmware-Revisionen in das Steuergerät geschrieben werden. Der Einsatz und Betrieb einer alten Firmware-Revision kann &lt;b&gt;schwerwiegende Folgen für Sicherheit, Normenkonformität und Gewährleistung&lt;/b&gt; haben.&lt;br&gt;&lt;br&gt;Alte Firmware-Revisionen sollten daher nur nach &lt;b&gt;ausdrücklicher Freigabe durch VALKORN&lt;/b&gt; geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>Flash-Zustand</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Ausrüstungsnummer</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Eindeutige Identifikationsnummer dieser VALKORN-Ausrüstung, wie in den Fahrzeugpapieren angegeben.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Vom Besitzer vergebene Kennung dieses Fahrzeugs. Das Kfz-Kennzeichen ist eine sinnvolle Wahl.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Bestätigung erforderlich</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Feststellbremse</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parken</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Fahren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Platinen</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Verbundene Platinen</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Sensorversorgung aktiviert, aber kein Strom (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Watchdog Reboot durchgeführt</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Fataler Fehler - MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Fataler Fehler - BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Fataler Fehler - USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Fataler Fehler - HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Fataler Fehler - I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Fataler Fehler - I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Fataler Fehler - INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Fataler Fehler - ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Fataler Fehler - INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Fataler Fehler - INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Fataler Fehler - INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Fataler Fehler - CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Fataler Fehler - INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Fataler Fehler - INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Fataler Fehler - INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Fataler Fehler - INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Fataler Fehler - INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Fataler Fehler - INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Fataler Fehler - SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Fataler Fehler - MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>Watchdog der Background Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>Watchdog der Button Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>Watchdog der COM Task Send hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>Watchdog der COM Task Receive hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>Watchdog der IO Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>Watchdog der USART Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>Watchdog der J1939 Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>Watchdog der Diagnose Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>Watchdog der Applikation Task hat ausgelöst</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Initialisieren des Bluetooth-Moduls fehlerhaft</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>I2C Check ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Fataler Fehler - STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Fataler Fehler - ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>USART1 Interrupt hat ein Fehler-Flag gesetzt</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>USART2 Interrupt hat ein Fehler-Flag gesetzt</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>USART Sendefehler wurde festgestellt</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>USART Sende Queue ist voll</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>USART Empfangsfehler festgestellt</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>USART Empfangs Queue ist voll</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Button-Task: DST Overflow</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Button-Task: SRC Overflow</translation>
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
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Authentifizierung...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Steuergerät wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>%n Steuergerät gefunden</numerusform>
            <numerusform>%n Steuergeräte gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Bitte installieren Sie einen unterstützten CAN-Treiber</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Bitte aktivieren Sie Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Suche nach Steuergeräten in der Umgebung...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>Keine Steuergeräte gefunden</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Signal zu schwach zum Verbinden</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Kopplung fehlgeschlagen
Ist die Fernbedienung noch aktiv?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>Die Suche nach Steuergeräten ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Treiber
herunterladen</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>Kein Steuergerät entspricht dem Filter</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>%n CAN-Kanal gefunden</numerusform>
            <numerusform>%n CAN-Kanäle gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>Kein CAN-Kanal entspricht dem Filter</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>Keine CAN-Schnittstelle gefunden. Bitte schließen Sie eine CAN-Schnittstelle an.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>Keine Demo-Lkw: Die oben genannte Demodatei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>LiquidValueRow</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>Municipal</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Öltemperatur</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick rechts</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick links</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Joystick-Richtung</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Ventile</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Schildentriegelung</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>5-Liter-Ventil</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>30-Liter-Ventil</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Kreis2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Auswahl Heben/Senken</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Summierung</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Sitzventil</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Heben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Senken</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Auswahl links/rechts</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Ausschub links</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Ausschub rechts</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>16-Liter-Ventil</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>45-Liter-Ventil</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Kommunalausrüstung aktiv</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Schild aktiv</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Zusatz aktiv</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick hoch</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick runter</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick links</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick rechts</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>Offline-Profil ist abgelaufen</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Bitte verbinden Sie sich mit dem Internet, um Ihr Konto erneut zu autorisieren</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Zum Profil</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Ihr Offline-Profil läuft in %n Tag ab.</numerusform>
            <numerusform>Ihr Offline-Profil läuft in %n Tagen ab.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Betriebsstunden</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>Neue ORVO3-Sensoren</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Ungültige Anfrageparameter</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Erstellen der Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>Kein Netzwerkzugang</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>Das Anfrageergebnis ist ungültig.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>Das Anfrageergebnis ist ungültig</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>Die Warteschlange der Anfragen, die auf das Senden warten, konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>Die Warteschlange der Anfragen, die auf das Senden warten, konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>die Anfragen, die darauf warten, an den Webdienst gesendet zu werden</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>Die Anfragen, die nicht eingereiht werden konnten, werden aufbewahrt, solange das Programm läuft, und alle paar Minuten erneut eingereiht; sie gehen verloren, wenn das Programm vorher beendet wird.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>Die Warteschlange der zu sendenden Anfragen konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>Die Warteschlange der Anfragen, die an den Webdienst gesendet werden sollten (%1), konnte nicht gelesen werden: Die Anfragen darin werden nicht gesendet, und wie viele es waren, lässt sich nicht feststellen. Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>Die Warteschlange der zu sendenden Anfragen konnte nicht geöffnet werden: Ihr Schlüssel in den Einstellungen ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>Die Warteschlange der zu sendenden Anfragen konnte nicht geöffnet werden: Ihr Schlüssel kann nicht in den Einstellungen gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>Eine Parameteränderung, die auf Freigabe wartet, konnte nicht an VALKORN gesendet werden; sie bleibt in der Warteschlange.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>Ein Bericht, der auf das Senden wartet, konnte nicht an VALKORN gesendet werden; er bleibt in der Warteschlange.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>Die Parameteränderung des Aufbaus %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>Der Bericht „%1“</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>Der Bericht „%1“ des Aufbaus %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>Sie konnten in %n Versuch nicht zugestellt werden.</numerusform>
            <numerusform>Sie konnten in %n Versuchen nicht zugestellt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Automatisch erkennen</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 ist kein Messwert für %2: das Steuergerät hält dort eine ganze Zahl von %3 bis %4</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>ein Wert vom Typ %1 ist kein Messwert für %2: das Steuergerät hält dort %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>Verbindung zu %1 nicht möglich: nicht unterstütztes Protokoll %2</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>Verbinden ist für dieses simulierte Gerät nicht erlaubt</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>Simuliertes Firmware-Gerät konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>Die Fernbedienung erfordert die Servicerolle.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>Das Steuergerät antwortet nicht. Die Verbindung wird beendet.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>Die Diagnoseverbindung konnte nicht gestartet werden. Die Verbindung wird beendet.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>Die Verbindung endete, bevor das Steuergerät das Schreiben von %1 bestätigt hat.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>Das Steuergerät hat das Schreiben von %1 abgelehnt (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>Das Steuergerät lehnt das Lesen unerwartet ab. Die Verbindung wird beendet.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>Das Steuergerät hat das Schreiben von %1 abgelehnt.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>Das Steuergerät lehnt das Schreiben unerwartet ab. Die Verbindung wird beendet.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>Der Versuch, den Bootloader-Modus zu verlassen, ist fehlgeschlagen. Versuchen Sie stattdessen, die Firmware zu ersetzen.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>Die Diagnoseverbindung hat das Schreiben von %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>Die Verbindung endete, bevor %1 geschrieben wurde.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>Die letzte Firmware-Aktualisierung des Steuergeräts wurde nicht abgeschlossen. Bitte wiederholen Sie die Firmware-Aktualisierung.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>Das Steuergerät hat %1 nicht zurückgelesen (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>Die Verbindung endete, bevor %1 zurückgelesen wurde.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 wurde nicht geschrieben: ein früherer Schreibvorgang desselben Satzes ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>Das Steuergerät enthält für %1 einen anderen Wert als geschrieben.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>Das Steuergerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>Das Steuergerät hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>Die Anfrage konnte nicht an das Steuergerät gesendet werden.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>Die Antwort des Steuergeräts konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>Keiner der Einträge des Ereignisprotokolls konnte entschlüsselt werden.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Nicht unterstütztes Dateiformat</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>%1 konnte nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Thread unterbrochen</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Vorzeitiges Ende des Datensatzes</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>Prüfsumme stimmt nicht überein</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>Segmentierte Adressierung wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Unerwartete Adresse</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Unerwartete Datensatzgröße</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Nicht unterstützter Datensatztyp</translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation>Datensatz %1, Offset %2: %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation>ORVO2-Steuergerät (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>ORVO2.5-Steuergerät (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>ORVO2.5-Kommunalsteuergerät (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>ORVO3-Steuergerät (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>ORVO3-Steuergerät (aus Entwicklungsordner)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>ORVO3-Steuergerät (aus Download-Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>ORVO3-Fernbedienung (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>ORVO3-Fernbedienung (aus Entwicklungsordner)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>ORVO3-Fernbedienung (aus Download-Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>ORVO3-Sicherheitsüberwachung A (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>ORVO3-Sicherheitsüberwachung B (aus lokalem Ordner)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>ORVO3-Steuergerät</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>ORVO3-Fernbedienung</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>ORVO3-Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>ORVO3-Sicherheitsüberwachung B</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Kommunalaufbau</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Herunterladen des Firmware-Archivs fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>Lokale Kopie des Firmware-Archivs konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>Lokale Kopie des Firmware-Archivs konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>Die Cloud lieferte keine Prüfsumme für das Archiv; es konnte daher nicht geprüft werden und wurde nicht übernommen. Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>Das Archiv kam unvollständig oder beschädigt an und wurde nicht übernommen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>die lokale Kopie eines Firmware-Archivs</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>Sie bleibt, wie sie ist; das nächste Herunterladen des Archivs ersetzt sie.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>Die lokale Kopie %1 des Firmware-Archivs konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>Firmware für nicht unterstützte Hardware kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>Der CAN-Bus konnte nicht auf andere Geräte überwacht werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>Die Firmware kann nicht aktualisiert werden, solange CAN Control 0 aktiv ist. Trennen Sie CAN Control 0 und warten Sie 15 Sekunden, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>Die Firmware kann nicht aktualisiert werden, solange die Fernbedienung aktiv ist. Schalten Sie die Fernbedienung durch Drücken des Not-Halt-Tasters aus oder nehmen Sie sie aus der Ladeschale. Warten Sie dann mindestens 15 Sekunden, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>Die Firmware kann nicht aktualisiert werden, solange ein Steuergerät aktiv ist. Trennen Sie das Steuergerät und warten Sie 15 Sekunden, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>Die Firmware kann nicht aktualisiert werden, solange weitere CAN-Geräte aktiv sind. Trennen Sie alle weiteren CAN-Geräte und warten Sie 15 Sekunden, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>Der benötigte Zugangsschlüssel wurde auf diesem Computer nicht gefunden. Bitte prüfen Sie Ihren Ordner „Dokumente“ und Ihre Arbeitskopie des ORVO3-Firmware-Repositorys.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Firmware-Änderungen für ORVO3-Steuergeräte werden auf dieser Plattform nicht unterstützt.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>Verbindung zum ORVO-Steuergerät fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>Neustart des ORVO-Steuergeräts fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Fehler beim Schritt „%1“ für das ORVO-Steuergerät: %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>Firmware-Aktualisierung der Sicherheitsüberwachung konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>Bootloader-Sitzung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>Bootloader-Version konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Nicht unterstützte Bootloader-Version: %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>Chipsatz-Version konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Nicht unterstützter Chipsatz: 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>Flash-Speicher konnte nicht entsperrt werden</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>Flash-Speicher konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>Flash-Speicher konnte nicht beschrieben werden</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Zeitüberschreitung der Kommunikation</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>Die Firmware-Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>die Verbindung wurde geschlossen</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>Die Firmware-Aktualisierung wurde unterbrochen (%1). Das Gerät bleibt im Bootloader: Bitte verbinden Sie sich erneut und wiederholen Sie die Aktualisierung.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>während der Aktualisierung getrennt</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>Die Firmware-Datei ist zu groß: %1 Byte, höchstens %2 sind möglich. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>Der Firmware-Container enthält keine Firmware, nur seinen Kopf. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>Der Firmware-Container ist unvollständig: Sein Kopf kündigt eine Firmware von %1 Byte an, er enthält aber nur %2. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>Die vorige Firmware-Aktualisierung dieses Geräts wird noch beendet. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>Die Firmware-Datei passt nicht in den Flash-Speicher des Steuergeräts: %1 Byte bei 0x%2. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>Die gewählte Firmware ist für eine andere Art von Gerät als das verbundene. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>Die Datei ist kein Firmware-Container: Sie beginnt nicht mit der Kennung eines Containers. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>Der Firmware-Container endet innerhalb seines Kopfes: %1 von %2 Byte. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>Der Firmware-Container kündigt eine Firmware von 0 Byte an. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>Die Daten des Firmware-Containers sind keine ganze Zahl von Chiffrierblöcken zu %1 Byte: Sie umfassen %2 Byte. Am Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>Der Firmware-Container enthält %1 Byte Daten, mehr als eine Firmware von %2 Byte haben kann (höchstens %3). Am Gerät wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Diagnosecode %1 für %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>Kein unterstützter CAN-Treiber gefunden.
Bitte jetzt installieren.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Veralteter CAN-Treiber gefunden.
Bitte so bald wie möglich aktualisieren.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>USB-Schnittstelle (S/N: %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Virtuelle Schnittstelle %1, Kanal %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>Warte auf Firmware-Aktualisierung</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN hat das Passwort der Kundennummer %1 nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>Der Webdienst ist nicht erreichbar. Bitte prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>Die Antwort des Webdienstes ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>Der Webdienst hat die anonyme Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>Der Webdienst hat Kundennummer und Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>Die Anmeldung ist nicht möglich: Die Einstellung %1 ist ungültig.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>Die Anmeldung ist nicht möglich: Die Firmwareversion des Steuergeräts ist noch nicht gelesen.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>Die Anmeldung ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Bitte geben Sie das Passwort für die Kundennummer %1 ein: Dieses System hat keinen Schlüsselspeicher, der es aufbewahrt (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Bitte geben Sie das Passwort für die Kundennummer %1 ein: Auf diesem System ist keines gespeichert.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>Dieses System hat keinen Schlüsselspeicher für das Passwort (%1): Es bleibt nur bis zum Ende des Programms erhalten und muss beim nächsten Start erneut eingegeben werden.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>Ihr Profil konnte nicht in %1 gespeichert werden: %2. Es gilt, bis das Programm beendet wird; sobald die Ursache behoben ist, speichert seine nächste Änderung es.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Ihr Profil in der Einstellungsdatei %1 konnte nicht gelesen werden: Es ist beschädigt. Die Einstellungsdatei wurde als %2 aufbewahrt. Ihre Kundennummer, Ihre Rollen und die Annahme der Datenschutzerklärung konnten ihm nicht entnommen werden: Die Datenschutzerklärung wird erneut vorgelegt, und eine erneute Anmeldung mit Ihrer Kundennummer ist nötig.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Ihr Profil in der Einstellungsdatei %1 konnte nicht gelesen werden: Es ist beschädigt und konnte nicht beiseitegelegt werden: %2. Es wurde so belassen, wie es ist, und nichts wird darüber geschrieben, solange das Programm läuft. Ihre Kundennummer, Ihre Rollen und die Annahme der Datenschutzerklärung konnten ihm nicht entnommen werden: Die Datenschutzerklärung wird erneut vorgelegt, und eine erneute Anmeldung mit Ihrer Kundennummer ist nötig.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>Das gespeicherte Profil gilt weiterhin.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>Der in der Einstellungsdatei %1 gewählte Webdienst konnte nicht gelesen werden: Die Einstellung enthält einen Wert, den das Programm nie schreibt. Das Programm verwendet den Webdienst, den ein erster Start nimmt, bis ein anderer gewählt wird.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Absetzkipper (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Absetzkipper (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Abrollkipper (HLQ-Reihe)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Abrollkipper (HLW-Reihe)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Dreiseitenkipper (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Kommunaldienste</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Absetzkipper (SKX 12/16, alt)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Asphaltkipper (alt)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Hinterkipper (alt)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Dreiseitenkipper Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Dreiseitenkipper ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Hinterkipper ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Absetzkipper (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Erweiterungsplatine (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>CAN-E/A-Modul 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>CAN-E/A-Modul 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>CAN-E/A-Modul 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Fernbedienung (über Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Fernbedienung (über CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Anwendung (über Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>CAN-Controller</translation>
    </message>
    <message>
        <source>CAN Joystick</source>
        <translation>CAN-Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>CAN-Bedienfeld</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler auf HLW</translation>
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
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>Einschalten fehlgeschlagen (Strom fehlt)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>eingelegt</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>Lösen fehlgeschlagen (unerwarteter Strom)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unbekannter Zustand %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>erhöht</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation>LTP-Version</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>ZP-Version</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Verbundene Geräte</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Mittlere Spannung Kl. 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Mittlere Spannung Kl. 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Mittlere Spannung Kl. 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Mittlere Spannung Kl. 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Lkw-Typ</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Flash-Speicher fehlerhaft</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Mittlerer Strom Kl. 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>CAN-Status LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>CAN-Status LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>CAN-Status ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>CAN-Status ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Erkannte Lkw-Typen</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Nebenantrieb eingeschaltet</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Feststellbremse angezogen</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Aktueller Gang</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Hauptfunktion %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Nebenfunktion %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Dauer Nebenabtrieb aktiv</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Dauer Motor läuft</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>Status linker Sektor</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>Status rechter Sektor</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Aktuelle Sektorbelegung</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Anzahl Schreibfehler</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Anzahl Inkonsistenzen</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Anzahl erfolgreicher Schreibvorgänge</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>Betriebsstatus</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Fast-voll-Anzeige</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Start-Flag</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>API-Test</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Anwendungsdaten 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Anwendungsdaten 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Anwendungsdaten 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Anwendungstest</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Motor: Leerlaufdrehzahl</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Motor: Arbeitsdrehzahl</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Motor: maximale Arbeitsdrehzahl</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Motor: Maximaldrehzahl</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW: Winkel schnelles Absetzen aus</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW: Winkel Endlage schnelles Aufziehen</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW: Winkel Endlage schnelles Senken</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW: Winkel langsamere Geschwindigkeit schnelles Aufziehen</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW: Winkel langsamere Geschwindigkeit schnelles Senken</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW: Winkel höhere Geschwindigkeit schnelles Aufziehen</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW: Zusatzverriegelung montiert</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW: Achsabstützung montiert</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW: Unterfahrschutz montiert</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW: Reserve 1 montiert</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW: Reserve 2 montiert</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW: Ölvolumen Tiefladeanhänger</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW: Unterfahrschutz</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW: Fangzeit aktiv</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW: TS montiert</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW: Strom verringerte Geschwindigkeit</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW: Strom Endlage</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Fernbedienung eingesteckt</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS: Aktivierung enthalten</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Telematik-Diagnose aktivieren</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Daumenrad-Modus</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Daumenrad: Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Daumenrad: Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Daumenrad: Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Daumenrad: Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Daumenrad: Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Daumenrad: Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Ablaufsteuerung aktiviert</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>Internationale Integration</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Kipper sperren: Feuerwehr</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Containerverriegelung: ein/aus</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Aktuelle Endlageneinstellung „unten“</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC: Druckmodus</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC: Umlaufdruck</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, Stützen: Abschaltdruck einfahren</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Automatische Haken</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, Stützen: Abschaltdruck ausfahren</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, Stützen: Druckanstieg</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV: Abschaltdruck</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV: max. Abschaltdruck</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Planenausstattung</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Planenbewegungszeit: Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Planenbewegungszeit: Rückwand</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Planenbewegungszeit: automatisch</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Planen-Ablaufsteuerung: Bewegungszeit</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Unterfahrschutz: untere Grenze</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Unterfahrschutz: obere Grenze</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Grenzdruck: Kipper</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Unterfahrschutz: Bewegungszeit</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>Endlagendämpfung aktiviert</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Druck Schnellsenken</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Druck Schnellaufziehen</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Schnellsenken oder Schnellaufziehen aus</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Anhänger: Rückwand montiert</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Anhänger: Wallglide links montiert</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Anhänger: Wallglide rechts montiert</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Strom langsames Heben</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Gewählte Seite</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Initialisiert</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Anzahl Variablensynchronisationen</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Bluetooth-Adresse</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Adresse der Fernbedienung</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Sensor %1, Konfiguration</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Sensor %1, Daten</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Motorbrücke %1, Konfiguration</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>HS-Ausgang %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>HS-Ausgang %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Motorbrücke %1, Status</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Motorbrücke %1/%2, Strom</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Motorbrücke %1, Strom</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Motorbrücke %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>ORVO3-Unterstützung</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Steuergerätetyp</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Leistungsausgang %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Not-Halt</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Digitaler Ausgang %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Frei konfigurierbarer Anschluss %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Öltemperatur</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Öldruck</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Kippbrückenwinkel</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Aufbauart</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Aktivierte Aktion</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Neigung Arm montiert</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Neigung Teleskop montiert</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Neigungssensorwert (Arm)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Neigungssensorwert (Teleskop)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Kombinierte Neigung (Arm und Teleskop)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Neigungswert genullt (Arm)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Neigungswert genullt (Teleskop)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Schnellsenken aktiv</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Schnellaufziehen aktiv</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Drehzahlanforderung</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Ablaufsteuerung aktiv</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Geregelter Strom (Hauptarm)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Gelernte untere Grenze (Teleskopneigung)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Gelernte obere Grenze (Teleskopneigung)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Gelernter Bereich (Teleskopneigung)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Gelernte untere Grenze (Unterfahrschutz)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Gelernte obere Grenze (Unterfahrschutz)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Gelernter Bereich (Unterfahrschutz)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Öldruck %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Gelernte untere Grenze (Rückwand)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Gelernte obere Grenze (Rückwand)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Aktuelle Fahrzeuggeschwindigkeit</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Aktuelle Motordrehzahl</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Angeforderte Motordrehzahl</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Motor aktiv</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Motorstart aktiv</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Motorstopp aktiv</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>LED Kippen</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>LED Unterfahrschutz</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>LED Rückwand</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>LED Wallglyde</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>LED Zusatzverriegelung</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>LED Achsabstützung</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>LED Ausleger</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>LED Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>LED Feuerwehr</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>LED Kran</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>LED Stützen</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>LED BKE</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>LED Anhänger-Kippeinrichtung</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>Status Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>Status Sicherheitsüberwachung B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Statusverlauf Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Statusverlauf Sicherheitsüberwachung B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Allgemeine Parameter</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Ausstattungsparameter (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Ausstattungsparameter (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Ausstattungsparameter (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Anwendungsparameter (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Anwendungsparameter (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Anwendungsparameter (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Anwendungsparameter (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Anwendungsparameter (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Anwendungsparameter (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Letzte Parametrierung</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Protokoll der Fernbedienung</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Gewählte Hauptfunktion</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Gewählte Nebenfunktion</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Aktuelle Tastenmaske</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Version des erweiterten Protokolls</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>Status Bedienschalter</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Not-Halt-Taster aktiv</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>Nebenabtrieb aktiv</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Farbe Ablaufsteuerungszustand</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>Ablaufsteuerungszustand</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Arbeitsscheinwerfer</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Öltemperatur nicht OK</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Ölstand nicht OK</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Multi-Flag 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Multi-Flag 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Multi-Flag 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Multi-Flag 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Multi-Flag 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Multi-Flag 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Multi-Flag 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Multi-Flag 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Multi-Flag 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Kipprichtung</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Sicherheitsüberwachung A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Sicherheitsüberwachung B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Signalstärke LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Kalibrierungs-Timeout Nr. %1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Pumpenparameter vorhanden</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Übersetzung der Ölpumpe</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimale Motordrehzahl</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Pumpenfördervolumen</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Maximale Pumpendrehzahl</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Untere Ölgrenze</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Obere Ölgrenze</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Lesekennung 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Schreibkennung 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Vollständiger Abfragezyklus</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Eintrag 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Parameter 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>Flash-Zustand @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>nicht initialisiert</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>initialisiert</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unbekannter Zustand %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>gültig ausstehend</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unbekannter Zustand %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>nicht initialisiert</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unbekannter Zustand %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Roh</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Sensor</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>unknown state: %1</source>
        <translation>unbekannter Zustand: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>Die Anmeldung bei VALKORN ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>die heruntergeladene Beschreibung der Aufbauten der Fahrzeuge</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>die Adresse, von der die Beschreibung der Aufbauten der Fahrzeuge stammt</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>Das Programm zeigt die Fahrzeuge mit den Aufbauten, die es zuvor hatte, oder mit den im Programm enthaltenen.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>Die von %1 heruntergeladene Fahrzeugkonfiguration wurde angehalten: Sie hat eine für heruntergeladene Dokumente gesetzte Grenze überschritten. Das Programm arbeitet mit seiner eingebauten Konfiguration weiter, bis der Webdienst eine andere sendet; das Protokoll nennt die Grenze.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>Ein vom Webdienst heruntergeladenes Strukturmodell lief, als das Programm unerwartet beendet wurde. Es wird nicht erneut geladen, bis der Webdienst ein anderes sendet: Der Aufbau wird mit dem im Programm enthaltenen Modell angezeigt.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>Die von %1 heruntergeladene Fahrzeugkonfiguration wurde abgelehnt: Sie ist keine Konfiguration, die das Programm lesen kann. Das Programm arbeitet mit seiner eingebauten Konfiguration weiter, bis der Webdienst eine andere sendet; das Protokoll nennt die Ursache.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>Das vom Webdienst heruntergeladene Strukturmodell %1 wird nicht verwendet: Das Programm führt ein heruntergeladenes Modell nur als Deklarationen der Teile eines Modells aus, deren Werte in festgelegten Grenzen bleiben, und dieses ist keines. Der Aufbau wird mit dem im Programm enthaltenen Modell angezeigt; das Protokoll nennt, was abgelehnt wurde.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>Das vom Webdienst heruntergeladene Strukturmodell %1 wurde angehalten: Es hat eine für heruntergeladene Dokumente gesetzte Grenze überschritten. Es wird nicht erneut geladen, bis der Webdienst ein anderes sendet: Der Aufbau wird mit dem im Programm enthaltenen Modell angezeigt; das Protokoll nennt die Grenze.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>Das vom Webdienst heruntergeladene Strukturmodell %1 wird nicht ausgeführt: Das Programm kann nicht festhalten, dass es läuft (%2), und ohne diesen Eintrag könnte ein Modell, das das Programm beendet hat, jeden Start beenden. Der Aufbau wird mit dem im Programm enthaltenen Modell angezeigt.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Die Aufzeichnung darüber, was aus den vom Webdienst heruntergeladenen Dokumenten wurde (%1), konnte nicht gelesen werden: %2. Sie wurde so belassen, wie sie ist. Die bisher heruntergeladenen Dokumente werden nicht ausgeführt, solange das Programm läuft; die im Programm enthaltenen Aufbauten treten an ihre Stelle.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Die Aufzeichnung darüber, was aus den vom Webdienst heruntergeladenen Dokumenten wurde (%1), konnte nicht gelesen werden: Sie ist beschädigt und konnte nicht beiseitegelegt werden: %2. Sie wurde so belassen, wie sie ist. Die bisher heruntergeladenen Dokumente werden nicht ausgeführt, solange das Programm läuft; die im Programm enthaltenen Aufbauten treten an ihre Stelle.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Die Aufzeichnung darüber, was aus den vom Webdienst heruntergeladenen Dokumenten wurde (%1), konnte nicht gelesen werden: Sie ist beschädigt. Sie wurde als %2 aufbewahrt. Die bisher heruntergeladenen Dokumente werden nicht mehr ausgeführt, bis der Webdienst andere sendet; die im Programm enthaltenen Aufbauten treten an ihre Stelle.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>Die neuere Fahrzeugkonfiguration konnte nicht von VALKORN heruntergeladen werden.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>die Aufzeichnung darüber, was aus den vom Webdienst heruntergeladenen Dokumenten wurde</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Die Aufzeichnung darüber, was aus den vom Webdienst heruntergeladenen Dokumenten wurde (%1), war leer. Die bisher heruntergeladenen Dokumente werden nicht mehr ausgeführt, bis der Webdienst andere sendet; die im Programm enthaltenen Aufbauten treten an ihre Stelle.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>VALKORN konnte nicht nach einer neueren Fahrzeugkonfiguration gefragt werden.</translation>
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
        <translation>Identifikation</translation>
    </message>
</context>
<context>
    <name>PartnerDetails</name>
    <message>
        <source>This partner&apos;s link cannot be opened.</source>
        <translation>Der Link dieses Partners kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>VALKORN Kooperationspartner</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>VALKORN Vertriebspartner</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>VALKORN Servicepartner</translation>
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
            <numerusform>%n VALKORN Partner
im Umkreis von %1 gefunden.</numerusform>
            <numerusform>%n VALKORN Partner
im Umkreis von %1 gefunden.</numerusform>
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
            <numerusform>Ihr Standort ist hier nicht bekannt. Die Karte zeigt
%n VALKORN Partner im Umkreis von %1 um ihre Mitte.</numerusform>
            <numerusform>Ihr Standort ist hier nicht bekannt. Die Karte zeigt
%n VALKORN Partner im Umkreis von %1 um ihre Mitte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerPortSensor</name>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Klemme 15, Spannung</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Klemme 30, Spannung</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>Es gibt Probleme mit der Stromversorgung dieses Aufbaus.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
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
        <translation>Warte auf den Abschluss der Anmeldung.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Füllen Sie die Felder aus, wenn Sie Zugangsdaten haben.
Drücken Sie die Schaltfläche zum Anmelden.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Drücken Sie die Schaltfläche zum Abmelden.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Geben Sie die Kundennummer und das Passwort ein, die Sie von VALKORN erhalten haben, um weitere Funktionen zu nutzen.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Rollen:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Expert+</source>
        <translation>Experte+</translation>
    </message>
    <message>
        <source>VALKORN</source>
        <translation>VALKORN</translation>
    </message>
    <message>
        <source>Without a customer id, the sign-in is anonymous.</source>
        <translation>Ohne Kundennummer erfolgt die Anmeldung anonym.</translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation>Profiling</translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation>Zusammenfassungsstatus lesen</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Motorbrücken lesen</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>CAN-Status lesen</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Fehlercodes lesen</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Flash-Zustand lesen</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Allgemeinen Status lesen</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Anwendungsstatus lesen</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Fahrzeugstatus lesen</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Transaktion kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Transaktion kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Transaktion kann nicht zurückgesetzt werden</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>Interner Status</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>Externer Status</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Fehlercodes</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>Es wurden keine Fehlercodes empfangen.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>Es wurden noch keine Sensorwerte empfangen.</translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>RollOffTipper</name>
    <message>
        <source>Tipping</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Sammeln</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Hakenausleger bewegen</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Teleskop bewegen</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Sperrklinke betätigen</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Achsabstützungen betätigen</translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Zusatzverriegelung betätigen</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Ausfahren Unterfahrschutz</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Dorn</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Sensor Innenverriegelung IV1 (hinten, links)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Sensor Zusatzverr. 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Sensor Innenverriegelung IV2 (hinten, rechts)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Sensor Zusatzverr. 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Sensor Innenverriegelung IV3 (vorne, links)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Sensor Zusatzverr. 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Sensor Innenverriegelung IV4 (vorne, links)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Sensor Zusatzverr. 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Achsabstützung (links/rechts)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Achsabstützung 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Achsabstützung 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>Endlagendämpfung</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Anhänger / Seitenkipper</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Kranverriegelung</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Rückschubsperre</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Absattelkran 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Absattelkran 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Hakenausleger verriegelt FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Schwingwelle FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Dorn verriegelt FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Behälterkontrolle FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Drucksensor Schiebepresse E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Drucksensor Schiebepresse E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Schwenkwinkelbegrenzung</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>ADR-Verriegelung 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>ADR-Verriegelung 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Optionaler Drucksensor 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 verriegelt</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 entriegelt</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Fernbedienung gesteckt</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Nebenverbraucher A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Sperrklinke</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Nebenverbraucher A1 (Kran)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Teleskop ein</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Teleskop (geteilter Port)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Teleskop aus</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Unterfahrschutz ein</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Unterfahrschutz (geteilter Port)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Unterfahrschutz aus</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Innenverriegelung verriegeln</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Innenverriegelung (geteilter Port)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Innenverriegelung entriegeln</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Haken aus</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Haken (geteilter Port)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Haken ein</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Hauptarm (geteilter Port)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Hubunterstützung</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Nebenverbraucher A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Nebenverbraucher B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Nebenverbraucher B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Nebenverbraucher C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Umschalter Anhänger / Seitenkipper</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Achsabstützungen aus</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Achsabstützungen (geteilter Port)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Achsabstützungen ein</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Reserve 1 ein</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Reserve 1 (geteilter Port)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Reserve 1 aus</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Reserve 2 ein</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Reserve 2 (geteilter Port)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Reserve 2 aus</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Anhänger / Seitenkipper senken</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Anhänger / Seitenkipper (geteilter Port)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Anhänger / Seitenkipper heben</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Not-Halt-Ventil</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>E-Ventil Gasfahrzeug</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal Hauptarm</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signal Zusatzverr.</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signal Unterfahrschutz</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signal Kran</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signal Achsabstützung</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Signal Anhänger / Seitenkipper</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signal Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signal Sicherheitseinrichtung</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Signalton Feuerwehr</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>Taste Arm</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>Hakenausleger einfahren</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Zurückfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Zurückfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Zurückfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Zurückfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>Hakenausleger ausfahren</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Der Sensor des Dorns blockiert das Vorfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Vorfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Vorfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Vorfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Vorfahren des Hakenauslegers</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>Taste TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>TS heben</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Der Sensor des Dorns blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>TS senken</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Zurückfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Zurückfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Zurückfahren des Hakens TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Zurückfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Taste Sperrklinke</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>Sperrklinke öffnen</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>Sperrklinke schließen</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>Taste Unterfahrschutz</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>Unterfahrschutz ausfahren</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Sensor Kran auf Behälter blockiert das Ausfahren des Unterfahrschutzes</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Sensor zum Sperren des Einfahrens des Hakenauslegers blockiert das Ausfahren des Unterfahrschutzes</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>Unterfahrschutz einfahren</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>Taste Achse</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>Achsabstützung ausfahren</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>Achsabstützung einfahren</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>Taste Verriegelung</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>Verriegelung öffnen</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Der Hauptarmsensor blockiert das Entriegeln der Zusatzverriegelung</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>Verriegelung schließen</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Der Hauptarmsensor blockiert das Verriegeln der Zusatzverriegelung</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Der Sensor Kran auf Behälter blockiert das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>Taste A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>Taste B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>Taste C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>Taste D</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Strom an Stecker X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X23 beim Aktivieren von Reserve eins?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Strom an Stecker X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X24 beim Aktivieren des LS-Ventils?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Strom an Stecker X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X25 beim Aktivieren der Sperrklinke?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Strom an Stecker X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X19?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Strom an Stecker X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X26 beim Aktivieren des Unterfahrschutzes?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X26 beim Aktivieren der Zusatzverriegelung?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Strom an Stecker X27?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker x27 beim Ausfahren des Hakenauslegers / TS-Arms?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker x27 beim Einfahren des Hakenauslegers / TS-Arms?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Strom an Stecker X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X28 beim Ausfahren des Nebenverbrauchers?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X28 beim Einfahren des Nebenverbrauchers?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Strom an Stecker X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X29 beim Aktivieren des Nebenverbrauchers A3?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X29 beim Aktivieren des Nebenverbrauchers B1?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Strom an Stecker X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X30 beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X30 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Strom an Stecker X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X44 beim Bewegen der Achsabstützungen?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Strom an Stecker X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X47 beim Aktivieren von Anhänger / Seitenkipper?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Strom an Stecker X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X48 beim Aktivieren des Krans (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Strom an Stecker X49?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X49 beim Aktivieren des Krans (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Strom an Stecker X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X50 beim Aktivieren des Krans (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Strom an Stecker X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X51 beim Aktivieren des Krans (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Strom an Stecker X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X45 beim Aktivieren des Krans (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X45 beim Aktivieren des Krans (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Strom an Stecker X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X52 beim Aktivieren von Reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X52 beim Aktivieren von Reserve 2?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Strom an Stecker X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X53 beim Aktivieren von Reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X53 beim Aktivieren von Reserve 2?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Strom an Stecker X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X46 beim Aktivieren von Reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X46 beim Aktivieren von Reserve 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Behälter im Dorn?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Bitte prüfen, ob der Behälter vollständig in den Dorn gefahren wurde?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Zusatzverriegelung entriegelt?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Ist die Zusatzverriegelung entriegelt?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>ADR-Verriegelung offen?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Ist die ADR-Verriegelung offen?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>Kran auf Behälter aus der Verriegelung?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Ist der Kran auf dem Behälter aus seiner Verriegelungsposition gefahren?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>Unterfahrschutz in aufrechter Position?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Ist der Unterfahrschutz in seine aufrechte Position gefahren?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Sensor Rückschubsperre in ausgelenkter Position?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>Die Sperrfunktion des Sensors Rückschubsperre ist aktiv.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Hauptarm gesenkt?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Ist der Hauptarm vollständig gesenkt?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Sensor des Dorns blockiert korrekt die weitere Bewegung des Behälters!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Zusatzverriegelung entriegeln / öffnen.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>ADR-Verriegelung öffnen.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Kran auf Behälter aus seiner Verriegelung fahren.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Unterfahrschutz in seine aufrechte Position fahren.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Sensor Rückschubsperre ausgelenkt.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Hauptarm vollständig senken.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2 aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Sperrklinke aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1 aktiviert, aber kein Strom (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS ein</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS ein aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS aus</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS aus aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Unterfahrschutz ein</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Einfahren Unterfahrschutz aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Unterfahrschutz aus</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Ausfahren Unterfahrschutz aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Zusatzverr. verriegeln</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Zusatzverriegelung verriegeln aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Zusatzverr. entriegeln</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Zusatzverriegelung entriegeln aktiviert, aber kein Strom (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Haken ausfahren aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Haken einfahren aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Hauptarm senken aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Hauptarm heben aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Hubunterstützung</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Hubunterstützung aktiviert, aber kein Strom (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3 aktiviert, aber kein Strom (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1 aktiviert, aber kein Strom (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2 aktiviert, aber kein Strom (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1 aktiviert, aber kein Strom (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Umschalter Anhänger / Seitenkipper</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Umschalter Anhänger / Seitenkipper aktiviert, aber kein Strom (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Achse aus</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Achsabstützung ausfahren aktiviert, aber kein Strom (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Achse ein</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Achsabstützung einfahren aktiviert, aber kein Strom (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Reserve 1 aktiviert, aber kein Strom (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Reserve 1 aktiviert, aber kein Strom (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Reserve 2 aktiviert, aber kein Strom (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Reserve 2 aktiviert, aber kein Strom (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Anhänger ein</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Anhänger einfahren aktiviert, aber kein Strom (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Anhänger aus</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Anhänger ausfahren aktiviert, aber kein Strom (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Sensor Unterfahrschutz mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor Hauptarm mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensor Dorn mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensor 1 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensor 2 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensor 3 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensor 4 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Sensor 1 der Achsabstützung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Sensor 2 der Achsabstützung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Sensor Endlagendämpfung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensor Anhänger / Seitenkipper mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensor Kran auf Behälter mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensor Rückschubsperre mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Sensor 1 für Absattelkran mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Sensor 2  für Absattelkran mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensor 1 der Feuerwehrausführung (Hakenausleger) mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Sensor 2 der Feuerwehrausführung mit unplausiblem Wer</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensor 3 der Feuerwehrausführung (Dorn) mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensor 4 der Feuerwehrausführung (Behälterkontrolle) mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensor Wiegeeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Drucksensor 1 Wiegeeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Sensor Winkelbegrenzung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Drucksensor 2 Wiegeeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Sensor 1 der ADR-Verriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Sensor 2 der ADR-Verriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>HLQ-Funktionen</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Daumenrad</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>Sensor des Dorns prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>Sensor eins der Zusatzverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>Sensor zwei der Zusatzverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>Sensor eins der ADR-Verriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>Sensor zwei der ADR-Verriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Kransensor prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Sensoren für Unterfahrschutz und Winkelbegrenzung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Sensor Rückschubsperre prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Hauptarmsensor prüfen / ersetzen.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Hakenarm bewegen</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Teleskop bewegen</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Sperrklinke umschalten</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Ausfahren Unterfahrschutz</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Achsabstützungen bedienen </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Zusatzverriegelung bedienen</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Anhänger / Seitenkipper</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Verriegelungsdorn</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Sensor Zusatzverr. (innen/hinten, rechts)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>ADR-Verriegelung 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Sensor Zusatzverr. (außen/vorne, rechts)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>ADR-Verriegelung 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Sensor Zusatzverr. (innen/hinten, links)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Kranverriegelung</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Sensor Zusatzverr. (außen/vorne, links)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Drucksensor 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Sensor Zusatzverr. 1 rechts</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Sensor Zusatzverr. 2 rechts</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Sensor Zusatzverr. 3 links</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Sensor Zusatzverr. 4 links</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Drucksensor 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Achsabstützungen</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Schwenkwinkelbegrenzung</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Feuerwehr Sens 1 Hakenarm</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Hakenarmverriegelung</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Rückschubsperre</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Feuerwehr Sens 2 Schwingwelle</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Feuerwehr Sens 3 Verriegelungsdorn</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Feuerwehr Sens 4 Behälterkontrolle</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Neigungssensor</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 gesperrt</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 entsperrt</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Fernbedienung gesteckt</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Schnellsenken</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>LS-Ventil</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Not-Halt-Ventil</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Sperrklinke</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Zusatzverriegelung</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Hakenarm /TS vor</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Hakenarm /TS zurück</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Nebenfunktion vor</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Nebenfunktion zurück</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Zusatzverbraucher A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Zusatzverbraucher B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Achsabstützung</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Umschaltung Anhänger / Seitenkipper</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Zusatzverbraucher A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Zusatzverbraucher A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Zusatzverbraucher B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Zusatzverbraucher C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Hubunterstützung</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Arbeitsscheinwerfer 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Arbeitsscheinwerfer 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>E-Ventil Gasfahrzeug</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Signalton Fernbedienung</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signal Achsabstützung</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal Hauptarm</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signal Zusatzverr.</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Signal Unterfahrschutz.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signal Kran</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signal Sicherheitseinrichtung</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Feuerwehr Signalton</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signal Wiegeeinrichtung</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>Arm-Taste</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>Hakenarm einfahren</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Zurückfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Zurückfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Zurückfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Zurückfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>Hakenarm ausfahren </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Der Sensor des Verriegelungsdorns blockiert das Vorfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Vorfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Vorfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Vorfahren des Hakenarms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Vorfahren des Hakenarms</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>TS-Taste</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>TS heben</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Der Sensor des Verriegelungsdorns blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Vorfahren des TS-Arms</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>TS senken</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor eins der Zusatzverriegelung blockiert das Zurückfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor drei der Zusatzverriegelung blockiert das Zurückfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Zurückfahren des Hakens TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Zurückfahren des TS-Arms</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Sperrklinken-Taste</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>Sperrklinke öffnen</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>Sperrklinke schließen</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>Unterfahrschutz-Taste</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>Unterfahrschutz ausfahren</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Sensor Kran auf Behälter blockiert das Ausfahren des Unterfahrschutzes</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Sensor der Einfahrsperre des Hakenarms blockiert das Ausfahren des Unterfahrschutzes</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>Unterfahrschutz einfahren</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>Achs-Taste</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>Achsabstützung ausfahren</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>Achsabstützung einfahren</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>Verriegelungs-Taste</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>Verriegelung öffnen</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Der Hauptarmsensor blockiert das Entriegeln der Zusatzverriegelung</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>Verriegelung schließen</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Der Hauptarmsensor blockiert das Verriegeln der Zusatzverriegelung</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Der Sensor Kran auf Behälter blockiert das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor eins der ADR-Verriegelung blockiert das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor zwei der ADR-Verriegelung blockiert das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>Taste A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>Taste B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>Taste C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>Taste D</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>Taste Rückwand</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>Seitenwand-Taste</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>Seitenkipper-Taste</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>ADR-Verriegelungs-Taste</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>Taste höhenverstellbarer Haken</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>Hydromotor-Taste</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>Hydraulikpressen-Taste</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>Wiegeeinrichtungs-Taste</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>Taste stationärer Absetzkipper</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>Taste stationärer Seitenlader</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>Taste Anhänger-Seitenwand</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>Taste Tieflader</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>Taste stationäre Rückwand</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>Taste stationäre Hydraulikpresse</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>Taste stationäres Fass</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>Taste stationäre Winde</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Strom an Stecker X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X36 beim Aktivieren von Schnellsenken?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X36 beim Aktivieren von Reserve eins?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Strom an Stecker X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X37 beim Aktivieren des LS-Ventils?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Strom an Stecker X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X35 beim Aktivieren der Sperrklinke?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Strom an Stecker X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 von Stecker X19?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Strom an Stecker X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X33 beim Aktivieren des Unterfahrschutzes?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Strom an Stecker X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X34 beim Aktivieren der Zusatzverriegelung?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>Strom an Stecker X26?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker x26 beim Ausfahren von Hakenarm / TS-Arm?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 von Stecker x26 beim Einfahren von Hakenarm / TS-Arm?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Strom an Stecker X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X30 beim Ausfahren des Zusatzverbrauchers?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 von Stecker X30 beim Einfahren des Zusatzverbrauchers?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Strom an Stecker X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X31 beim Heben von Anhänger / Seitenkipper?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X31 beim Aktivieren des Zusatzverbrauchers A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 von Stecker X31 beim Senken von Anhänger / Seitenkipper?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 von Stecker X31 beim Aktivieren des Zusatzverbrauchers B1?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Strom an Stecker X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X25 beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 von Stecker X25 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Strom an Stecker X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X38 beim Bewegen der Achsabstützungen?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Strom an Stecker X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X40 beim Aktivieren von Anhänger / Seitenkipper?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Strom an Stecker X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X43 beim Aktivieren des Krans (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>Strom an Stecker X44?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X44 beim Aktivieren des Krans (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Strom an Stecker X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X49 beim Aktivieren des Krans (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Strom an Stecker X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X50 beim Aktivieren des Krans (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Strom an Stecker X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X51 beim Aktivieren des Krans (B2)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Strom an Stecker X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X52 beim Aktivieren des Krans (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Strom an Stecker X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X39 beim Aktivieren von Reserve 1?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Strom an Stecker X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X53 beim Aktivieren von Reserve 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Behälter im Verriegelungsdorn?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Bitte prüfen, ob der Behälter ganz in den Verriegelungsdorn gefahren wurde?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Zusatzverriegelung entriegelt?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Ist die Zusatzverriegelung entriegelt?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>ADR-Verriegelung offen?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Ist die ADR-Verriegelung offen?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>Kran auf Behälter aus der Verriegelung?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Ist der Kran auf dem Behälter aus seiner Verriegelungsstellung gefahren?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>Unterfahrschutz in aufrechter Stellung?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Ist der Unterfahrschutz in seine aufrechte Stellung gefahren?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Rückschubsperrensensor in ausgelenkter Stellung?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>Die Sperrfunktion des Rückschubsperrensensors ist aktiv.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Hauptarm abgesenkt?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Ist der Hauptarm ganz abgesenkt?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Der Sensor des Verriegelungsdorns blockiert korrekt die weitere Bewegung des Behälters!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Zusatzverriegelung entriegeln / öffnen.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>ADR-Verriegelung öffnen.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Kran auf dem Behälter aus seiner Verriegelung fahren.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Unterfahrschutz in seine aufrechte Stellung fahren.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Rückschubsperrensensor ausgelenkt.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Hauptarm ganz absenken.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Schnellsenk.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Res. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Schnellsenken aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Reserve 1 aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>LS-Ventil</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>LS-Ventil aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Sperrklinke aktiviert, aber kein Strom (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>UFS</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Unterfahrschutz aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Zusatzverr.</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Zusatzverriegelung aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Hakenarm vor aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Hakenarm zurück aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Nebenfkt.</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Zusatzverbraucher vor aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Zusatzverbraucher zurück aktiviert, aber kein Strom (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Zusatz A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Heben Anhänger / Seitenkipper aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Zusatzverbraucher A3 aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Zusatz B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Senken Anhänger / Seitenkipper aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Zusatzverbraucher B1 aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Hauptarm senken aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Hauptarm heben aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Achsabstützung</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Achsabstützung aktiviert, aber kein Strom (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Umschaltung Anhänger/Seitenkipper</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Umschaltung Anhänger/Seitenkipper aktiviert, aber kein Strom (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Kran A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Kranventil A1 aktiviert, aber kein Strom (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Kran A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Kranventil A2 aktiviert, aber kein Strom (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Kran A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Kranventil A3 aktiviert, aber kein Strom (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Kran B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Kranventil B1 aktiviert, aber kein Strom (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Kran B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Kranventil B2 aktiviert, aber kein Strom (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Kran C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Kranventil C1 aktiviert, aber kein Strom (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Schalter Reserve 1 aktiviert, aber kein Strom (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Schalter Reserve 2 aktiviert, aber kein Strom (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensor Anhänger / Seitenkipper mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Sensor Unterfahrschutz liefert unplausiblen Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor Hauptarm mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensor Verriegelungsdorn mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensor 1 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Sensor 1 der ADR-Verriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensor 2 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Sensor 2 der ADR-Verriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensor 3 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensor Kran auf Behälter mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensor 4 der Zusatzverr. mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Sensor Unterfahrschutz / Rollenabstützung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Sensor(en) der rechten und / oder linken Achsabstützung mit unplausiblem(n) Wert(en)</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Sensor der Schwenkwinkelsperre mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensor 1 der Feuerwehrausführung (Hakenarm) mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensor Rückschubsperre mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Sensor 2 der Feuerwehrausführung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensor 3 der Feuerwehrausführung (Verriegelungsdorn) mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensor 4 der Feuerwehrausführung (Behälterkontrolle) mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensor Wiegeeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>HLW-Funktionen</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Zusatzverriegelung</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Unterfahrschutz-Modus</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Unterfahrschutz-Zeit</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>ADR-Verriegelung</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>TS-Sperrklinkenzeit</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>Tieflader-Modus</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>Ländermodus</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandinavien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>Endlagendämpfung</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Winkel &amp; Druck</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>Schnellsenkwinkel 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>Schnellsenkwinkel 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>Schnellaufnahmewinkel 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>Schnellaufnahmewinkel 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>Schnellsenkstrom 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>Schnellsenkstrom 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>Aktivierungswinkel Schnellaufnahme</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>Winkel Absetzdämpfung</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>Strom Absetzdämpfung</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>Schnellsenkdruck</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>Schnellaufnahmedruck</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>Schnellsenkventil</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>Strom für langsames Heben</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Daumenrad</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>Sensor des Verriegelungsdorns prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>Sensor eins der Zusatzverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>Sensor zwei der Zusatzverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>Sensor eins der ADR-Verriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>Sensor zwei der ADR-Verriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Kransensor prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Sensoren von Unterfahrschutz und Winkelbegrenzung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Rückschubsperrensensor prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Hauptarmsensor prüfen / ersetzen.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>Der Fehlerassistent kennt keine Funktionen der Fernbedienung dieses Aufbaus.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Darstellungsstil</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Kundenfeedback</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Feedback geben</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Datenschutzerklärung anzeigen</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Akzeptiert am %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Bewegen der Hauptarme</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Bewegen der linken Stütze</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Bewegen beider Stützen</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Bewegen der rechten Stütze</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Bewegen des linken Teleskops</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Bewegen beider Teleskope</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Bewegen des rechten Teleskops</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>rechte Stütze</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>linke Stütze</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>rechtes Teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>linkes Teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>mittlerer Kipphaken</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>Außenbedienung</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>Sensor 1 Containerklemmung</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>Sensor 2 Containerklemmung</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>Sensor 3 Containerklemmung</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>Sensor 4 Containerklemmung</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>Sensor vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>Sensor hintere Containerverriegelung</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>Sensor äußerer Kipphaken</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>Sensor Anhänger-Kippsteuerung</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>Teleskopentriegelung</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>Drucksensor rechts</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>Drucksensor links</translation>
    </message>
    <message>
        <source>sensor 21</source>
        <translation>Sensor 21</translation>
    </message>
    <message>
        <source>sensor 22</source>
        <translation>Sensor 22</translation>
    </message>
    <message>
        <source>sensor 23</source>
        <translation>Sensor 23</translation>
    </message>
    <message>
        <source>sensor 24</source>
        <translation>Sensor 24</translation>
    </message>
    <message>
        <source>HLQ FL Sensor 25</source>
        <translation>HLQ FL Sensor 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>mittlerer Kipphaken ab</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>mittlerer Kipphaken auf</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>Heben / Senken PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>Umschaltung Heben / Senken</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>Containerklemmung öffnen</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>Containerklemmung schließen</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>Ansteuerung vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>äußerer Kipphaken ab</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>äußerer Kipphaken auf</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>Schalter Anhänger</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>Schalter Kran</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signalton bei Bewegung</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal Hauptarm</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal Stützen</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal Verriegelung</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal Kippsteuerung</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>Taste linke Stütze</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Der Sensor %1 blockiert %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>der rechten Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>das Ausfahren der linken Stütze</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>der linken Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>das Einfahren der linken Stütze</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>Taste beide Stützen</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>beide Stützen ausfahren</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>das Ausfahren beider Stützen</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>beide Stützen einfahren</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>das Einfahren beider Stützen</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>Taste rechte Stütze</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>das Ausfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>das Einfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>Taste linkes Teleskop</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>das Ausfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>der rechten Containerklemmung</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>der linken Containerklemmung</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>der vorderen Containerverriegelung</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>der hinteren Containerverriegelung</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>das Einfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>Taste beide Teleskope</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>beide Teleskope ausfahren</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>das Ausfahren beider Teleskope</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>beide Teleskope einfahren</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>das Einfahren beider Teleskope</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>Taste rechtes Teleskop</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>das Ausfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>das Einfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>Kran aktivieren</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>Taste äußere Kipphaken</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Äußere Kipphaken heben</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>die äußeren Kipphaken</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Äußere Kipphaken senken</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Mittleren Kipphaken heben</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>den mittleren Kipphaken</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Mittleren Kipphaken senken</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>Taste Containerklemmung</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>die Containerklemmung</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>Taste Containerverriegelung</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>Containerverriegelung öffnen</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>die Containerverriegelung</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>Containerverriegelung schließen</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Der Sensor der Hochkippeinrichtung blockiert korrekt die weitere Bewegung des Containers!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Containerklemmung entriegeln / öffnen.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Containerverriegelung öffnen.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Mittleren Kipphaken absenken</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Strom an Stecker X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X?? beim Aktivieren des Schnellsenkens?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des LS-Ventils?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren der Arretierung?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Unterfahrschutzes?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren der Zusatzverriegelung?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X26 beim Ausfahren des Hakenarms / TS-Arms?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X6 beim Einfahren des Hakenarms / TS-Arms?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Ausfahren des Zusatzverbrauchers?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X beim Einfahren des Zusatzverbrauchers?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Zusatzverbrauchers A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X beim Aktivieren des Zusatzverbrauchers B1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Bewegen der Achsstabilisatoren?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren von Anhänger / Seitenkipper?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Krans (A1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Krans (A2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Krans (A3)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Krans (B1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Krans (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren des Krans (C1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren von Reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X bei ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>Container?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Bitte prüfen: Ist die rechte Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Ist die Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Ist die vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Ist die hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>mittlerer Kipphaken unten?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Ist der mittlere Kipphaken unten?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Mittl. Haken</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Heben mittlerer Kipphaken aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Senken mittlerer Kipphaken aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Senken rechtes Teleskop aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Heben rechtes Teleskop aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Senken linkes Teleskop aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Heben linkes Teleskop aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Senken rechte Stütze aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Heben rechte Stütze aktiviert, aber kein Strom (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Senken linke Stütze aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Heben linke Stütze aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Bewegung Hauptarm aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Richtungsumschaltung Hauptarm aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Cont.-Klemmung</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Containerklemmung öffnen aktiviert, aber kein Strom (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Containerklemmung schließen aktiviert, aber kein Strom (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Cont.-Verriegelung</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Vordere Containerverriegelung aktiviert, aber kein Strom (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Heben äußere Kipphaken aktiviert, aber kein Strom (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Senken äußere Kipphaken aktiviert, aber kein Strom (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Anhängerventil aktiviert, aber kein Strom (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Kranventil aktiviert, aber kein Strom (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor rechte Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor linke Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor rechtes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor linkes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor Hauptarm mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor mittlerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Außenbedienung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Vorderer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Hinterer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor äußerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Rechter Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Linker Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor Anhänger-Kippsteuerung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Rechter Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Linker Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor Steuerung Kipphakenarretierung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Außenbedienung Kipphakenarretierung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>SKX-Funktionen</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>Sensor Hochkippeinrichtung rechts</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>Sensor Hochkippeinrichtung links</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sensor der rechten Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sensor der linken Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sensor 1 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sensor 2 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sensor der vorderen Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sensor der hinteren Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sensor des mittleren Kipphakens prüfen / ersetzen.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Absetzen</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Bewegen der linken Stütze</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Bewegen beider Stützen</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Bewegen der rechten Stütze</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Bewegen des linken Teleskops</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Bewegen beider Teleskope</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Bewegen des rechten Teleskops</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>rechte Stütze</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>linke Stütze</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>rechtes Teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>linkes Teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>mittlerer Kipphaken</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>Außenbedienung</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>Sensor rechte Containerklemmung</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>Sensor linke Containerklemmung</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>Sensor vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>Sensor hintere Containerverriegelung</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>Sensor äußerer Kipphaken</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>Sensor Anhänger-Kippsteuerung</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>Drucksensor rechts</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>Drucksensor links</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>Sensor Drehwelle</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>Taster Arretierung</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>mittlerer Kipphaken ab</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>mittlerer Kipphaken auf</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>Heben / Senken PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>Umschaltung Heben / Senken</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>Containerklemmung öffnen</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>Containerklemmung schließen</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>Arretierung öffnen / schließen</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>Ansteuerung vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>äußerer Kipphaken auf</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>äußerer Kipphaken ab</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>Schalter Anhänger</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>Schalter Kran</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>Not-Halt-Schalter</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>Not-Halt-Ventil</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>Schalter 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>Schalter 2 BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signalton bei Bewegung</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal Hauptarm</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal Stützen</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal Verriegelung</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal Kippsteuerung</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>Fernbedienung nicht verstaut</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Fernbedienung lädt</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>Taste linke Stütze</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Der Sensor %1 blockiert %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>der rechten Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>das Ausfahren der linken Stütze</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>der linken Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>das Einfahren der linken Stütze</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>Taste Stützen</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>beide Stützen ausfahren</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>das Ausfahren beider Stützen</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>beide Stützen einfahren</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>das Einfahren beider Stützen</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>Taste rechte Stütze</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>das Ausfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>das Einfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>Taste linkes Teleskop</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>das Ausfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>der rechten Containerklemmung</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>der linken Containerklemmung</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>der vorderen Containerverriegelung</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>der hinteren Containerverriegelung</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>das Einfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>Taste beide Teleskope</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>beide Teleskope ausfahren</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>das Ausfahren beider Teleskope</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>beide Teleskope einfahren</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>das Einfahren beider Teleskope</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>Taste rechtes Teleskop</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>das Ausfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>das Einfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>Kran aktivieren</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>Taste äußere Kipphaken</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Äußere Kipphaken heben</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>die äußeren Kipphaken</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Äußere Kipphaken senken</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Mittleren Kipphaken heben</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>den mittleren Kipphaken</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Mittleren Kipphaken senken</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>Taste Containerklemmung</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>die Containerklemmung</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>Taste Containerverriegelung</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>Containerverriegelung öffnen</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>die Containerverriegelung</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>Containerverriegelung schließen</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Der Sensor der Hochkippeinrichtung blockiert korrekt die weitere Bewegung des Containers!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Containerklemmung entriegeln / öffnen.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Containerverriegelung öffnen.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Mittleren Kipphaken absenken</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Strom an Stecker X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X36 beim Aktivieren des mittleren Kipphakens?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Strom an Stecker X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X37 beim Aktivieren des mittleren Kipphakens?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Strom an Stecker X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren von ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Strom an Stecker X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X39 beim Aktivieren des rechten Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Strom an Stecker X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X40 beim Aktivieren des rechten Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Strom an Stecker X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X41 beim Aktivieren des linken Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Strom an Stecker X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X42 beim Aktivieren des linken Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Strom an Stecker X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X43 beim Aktivieren der rechten Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Strom an Stecker X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X44 beim Aktivieren der rechten Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Strom an Stecker X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X45 beim Aktivieren der linken Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Strom an Stecker X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X46 beim Aktivieren der linken Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Strom an Stecker X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X47 beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Strom an Stecker X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X48 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Strom an Stecker X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X49 beim Aktivieren der Containerklemmungen?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Strom an Stecker X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X50 beim Aktivieren der Containerklemmungen?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Strom an Stecker X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X69 beim Aktivieren der Arretierung?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Strom an Stecker X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X52 beim Aktivieren der vorderen Containerverriegelung?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Strom an Stecker X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X53 beim Aktivieren der äußeren Kipphaken?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Strom an Stecker X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X54 beim Aktivieren der äußeren Kipphaken?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Strom an Stecker X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X38 beim Aktivieren des Anhängers?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Strom an Stecker X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X51 beim Aktivieren des Krans?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Strom an Stecker X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X73 beim Aktivieren der Containerverriegelung?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Bitte prüfen: Ist die rechte Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Bitte prüfen: Ist die linke Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Ist die Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Ist die vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Ist die hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>mittlerer Kipphaken unten?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Ist der mittlere Kipphaken unten?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Mittl. Haken</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Heben mittlerer Kipphaken aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Senken mittlerer Kipphaken aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Senken rechtes Teleskop aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Heben rechtes Teleskop aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Senken linkes Teleskop aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Heben linkes Teleskop aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Senken rechte Stütze aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Heben rechte Stütze aktiviert, aber kein Strom (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Senken linke Stütze aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Heben linke Stütze aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Bewegung Hauptarm aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Richtungsumschaltung Hauptarm aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Cont.-Klemmung</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Containerklemmung öffnen aktiviert, aber kein Strom (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Containerklemmung schließen aktiviert, aber kein Strom (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Cont.-Verriegelung</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Vordere Containerverriegelung aktiviert, aber kein Strom (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Heben äußere Kipphaken aktiviert, aber kein Strom (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Senken äußere Kipphaken aktiviert, aber kein Strom (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Anhängerventil aktiviert, aber kein Strom (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Kranventil aktiviert, aber kein Strom (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Schalter Klemmung / Verriegelung aktiviert, aber kein Strom (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Schalter Klemmung / Verriegelung aktiviert, aber kein Strom (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor rechte Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor linke Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor rechtes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor linkes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor Hauptarm mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor mittlerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Außenbedienung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Vorderer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Hinterer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor äußerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Rechter Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Linker Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor Anhänger-Kippsteuerung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Rechter Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Linker Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor Steuerung Kipphakenarretierung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Außenbedienung Kipphakenarretierung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>Funktionen SKX 12/16</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatische Haken</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>Verriegelungen in der Ablaufsteuerung</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>Druck Ablaufsteuerung</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>Druck Stützen einfahren</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>Druck Stützen ausfahren</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>Druckanstieg Stützen ausfahren</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>Druck Ablaufsteuerung für Verriegelungen</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>Enddruck für Verriegelungen</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>Sensor Hochkippeinrichtung rechts</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>Sensor Hochkippeinrichtung links</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sensor der rechten Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sensor der linken Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sensor 1 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sensor 2 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sensor der vorderen Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sensor der hinteren Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sensor des mittleren Kipphakens prüfen / ersetzen.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Absetzen</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Bewegen der linken Stütze</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Bewegen beider Stützen</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Bewegen der rechten Stütze</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Bewegen des linken Teleskops</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Bewegen beider Teleskope</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Bewegen des rechten Teleskops</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>rechte Stütze</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>linke Stütze</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>rechtes Teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>linkes Teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>Position Kippwelle</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>Druckschalter innerer Haken</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>Druckschalter äußerer Haken</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>Sensor rechte Containerklemmung</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>Sensor linke Containerklemmung</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>Zusatzsensor 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>SK-Steuerung aktiv</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>Sensor vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>Sensor hintere Containerverriegelung</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>Zusatzsensor 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>Sensor Anhänger-Kippsteuerung</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>Drucksensor rechts</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>Drucksensor links</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>Öltemperatur</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>Taster Arretierung</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>mittlerer Kipphaken ab</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>mittlerer Kipphaken auf</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>Heben / Senken PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>Umschaltung Heben / Senken</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>Containerklemmung öffnen</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>Containerklemmung schließen</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>Arretierung öffnen / schließen</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>Ansteuerung vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>äußerer Kipphaken auf</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>äußerer Kipphaken ab</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>Schalter Anhänger</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>Schalter Kran</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>Not-Halt-Ventil</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>Schalter 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>Schalter 2 BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>Zusatzverbraucher ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>Schnellheben</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>Anhänger heben / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>Zusatzverbraucher ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signalton bei Bewegung</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal Hauptarm</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal Stützen</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal Verriegelung</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>Fernbedienung nicht verstaut</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Fernbedienung lädt</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>Taste linke Stütze</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Der Sensor %1 blockiert %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>der rechten Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>das Ausfahren der linken Stütze</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>der linken Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>das Einfahren der linken Stütze</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>Taste Stützen</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>beide Stützen ausfahren</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>das Ausfahren beider Stützen</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>beide Stützen einfahren</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>das Einfahren beider Stützen</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>Taste rechte Stütze</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>das Ausfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>das Einfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>Taste linkes Teleskop</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>das Ausfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>der rechten Containerklemmung</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>der linken Containerklemmung</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>der vorderen Containerverriegelung</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>der hinteren Containerverriegelung</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>das Einfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>Taste beide Teleskope</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>beide Teleskope ausfahren</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>das Ausfahren beider Teleskope</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>beide Teleskope einfahren</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>das Einfahren beider Teleskope</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>Taste rechtes Teleskop</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>das Ausfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>das Einfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>Kran aktivieren</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>Taste äußere Kipphaken</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Äußere Kipphaken heben</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>die äußeren Kipphaken</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Äußere Kipphaken senken</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Mittleren Kipphaken heben</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>den mittleren Kipphaken</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Mittleren Kipphaken senken</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>Taste Containerklemmung</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>die Containerklemmung</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>Taste Containerverriegelung</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>Containerverriegelung öffnen</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>die Containerverriegelung</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>Containerverriegelung schließen</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Der Sensor der Hochkippeinrichtung blockiert korrekt die weitere Bewegung des Containers!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Containerklemmung entriegeln / öffnen.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Containerverriegelung öffnen.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Mittleren Kipphaken absenken</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Strom an Stecker X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X36 beim Aktivieren des mittleren Kipphakens?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Strom an Stecker X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X37 beim Aktivieren des mittleren Kipphakens?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Strom an Stecker X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X beim Aktivieren von ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Strom an Stecker X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X39 beim Aktivieren des rechten Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Strom an Stecker X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X40 beim Aktivieren des rechten Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Strom an Stecker X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X41 beim Aktivieren des linken Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Strom an Stecker X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X42 beim Aktivieren des linken Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Strom an Stecker X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X43 beim Aktivieren der rechten Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Strom an Stecker X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X44 beim Aktivieren der rechten Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Strom an Stecker X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X45 beim Aktivieren der linken Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Strom an Stecker X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X46 beim Aktivieren der linken Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Strom an Stecker X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X47 beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Strom an Stecker X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X48 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Strom an Stecker X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X49 beim Aktivieren der Containerklemmungen?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Strom an Stecker X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X50 beim Aktivieren der Containerklemmungen?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Strom an Stecker X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X69 beim Aktivieren der Arretierung?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Strom an Stecker X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X52 beim Aktivieren der vorderen Containerverriegelung?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Strom an Stecker X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X53 beim Aktivieren der äußeren Kipphaken?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Strom an Stecker X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X54 beim Aktivieren der äußeren Kipphaken?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Strom an Stecker X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X38 beim Aktivieren des Anhängers?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Strom an Stecker X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X51 beim Aktivieren des Krans?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Strom an Stecker X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X73 beim Aktivieren der Containerverriegelung?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Bitte prüfen: Ist die rechte Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Bitte prüfen: Ist die linke Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Ist die Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Ist die vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Ist die hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>mittlerer Kipphaken unten?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Ist der mittlere Kipphaken unten?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Mittl. Haken</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Heben mittlerer Kipphaken aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Senken mittlerer Kipphaken aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Senken rechtes Teleskop aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Heben rechtes Teleskop aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Senken linkes Teleskop aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Heben linkes Teleskop aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Senken rechte Stütze aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Heben rechte Stütze aktiviert, aber kein Strom (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Senken linke Stütze aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Heben linke Stütze aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Bewegung Hauptarm aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Richtungsumschaltung Hauptarm aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Cont.-Klemmung</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Containerklemmung öffnen aktiviert, aber kein Strom (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Containerklemmung schließen aktiviert, aber kein Strom (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Cont.-Verriegelung</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Vordere Containerverriegelung aktiviert, aber kein Strom (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Heben äußere Kipphaken aktiviert, aber kein Strom (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Senken äußere Kipphaken aktiviert, aber kein Strom (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Anhängerventil aktiviert, aber kein Strom (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Kranventil aktiviert, aber kein Strom (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verriegelung</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Schalter Klemmung / Verriegelung aktiviert, aber kein Strom (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Schalter Klemmung / Verriegelung aktiviert, aber kein Strom (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor rechte Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor linke Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor rechtes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor linkes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor Hauptarm mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor mittlerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Außenbedienung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Vorderer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Hinterer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor äußerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Rechter Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Linker Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor Anhänger-Kippsteuerung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Rechter Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Linker Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor Steuerung Kipphakenarretierung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Außenbedienung Kipphakenarretierung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>Funktionen SKX 14/18</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatische Haken</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>Verriegelungen in der Ablaufsteuerung</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>Druck Ablaufsteuerung</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>Druck Stützen einfahren</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>Druck Stützen ausfahren</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>Druckanstieg Stützen ausfahren</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>Druck Ablaufsteuerung für Verriegelungen</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>Enddruck für Verriegelungen</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>Sensor Hochkippeinrichtung rechts</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>Sensor Hochkippeinrichtung links</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sensor der rechten Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sensor der linken Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sensor 1 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sensor 2 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sensor der vorderen Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sensor der hinteren Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sensor des mittleren Kipphakens prüfen / ersetzen.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Absetzen</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Bewegen der linken Stütze</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Bewegen beider Stützen</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Bewegen der rechten Stütze</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Bewegen des linken Teleskops</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Bewegen beider Teleskope</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Bewegen des rechten Teleskops</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>rechte Stütze</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>linke Stütze</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>rechtes Teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>linkes Teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>Hauptarm</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>Not-Halt</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>Sensor linke Containerklemmung</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>Sensor rechte Containerklemmung</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>mittlerer Kipphaken</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>Außenbedienung</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>Sensor vordere Containerverriegelung</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>Sensor hintere Containerverriegelung</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>Sensor äußerer Kipphaken</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>Sensor Hochkippeinrichtung rechts</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>Sensor Hochkippeinrichtung links</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>Sensor Anhänger-Kippsteuerung</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>Drucksensor rechts</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>Drucksensor links</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>Not-Halt-Schalter</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>Schwenken rechte Seite</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>Not-Halt-Ventil</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>Schwenken linke Seite</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>linke Abstützung einfahren</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>linke Abstützung ausfahren</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>rechte Abstützung einfahren</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>rechte Abstützung ausfahren</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>Eilgang</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>äußeren Kipphaken heben</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>Containerverriegelung aktivieren</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Containerklemmung aktivieren</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>vordere Containerverriegelung schließen</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>äußeren Kipphaken senken</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>mittleren Kipphaken heben</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>mittleren Kipphaken senken</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>Schalter Anhänger</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>Schalter Kran</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>Signalton Ladung gesichert</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>Signal Hauptarm</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>Signal Stützen</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>Signal Containerverriegelung</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>Signal Kippsteuerung</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>Fernbedienung nicht verstaut</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>Signal Arbeitsbewegung</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>Signal Anhängersteuerung</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>Fernbedienung lädt</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>Taste linke Stütze</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>linke Stütze ausfahren</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Der Sensor %1 blockiert %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>der rechten Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>das Ausfahren der linken Stütze</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>der linken Hochkippeinrichtung</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>linke Stütze einfahren</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>das Einfahren der linken Stütze</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>Taste Stützen</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>beide Stützen ausfahren</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>das Ausfahren beider Stützen</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>beide Stützen einfahren</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>das Einfahren beider Stützen</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>Taste rechte Stütze</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>rechte Stütze ausfahren</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>das Ausfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>rechte Stütze einfahren</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>das Einfahren der rechten Stütze</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>Taste linkes Teleskop</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>linkes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>das Ausfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>der rechten Containerklemmung</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>der linken Containerklemmung</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>der vorderen Containerverriegelung</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>der hinteren Containerverriegelung</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>linkes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>das Einfahren des linken Teleskops</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>Taste beide Teleskope</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>beide Teleskope ausfahren</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>das Ausfahren beider Teleskope</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>beide Teleskope einfahren</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>das Einfahren beider Teleskope</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>Taste rechtes Teleskop</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>rechtes Teleskop ausfahren</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>das Ausfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>rechtes Teleskop einfahren</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>das Einfahren des rechten Teleskops</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Hauptarm heben</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>das Heben des Hauptarms</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Hauptarm senken</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>das Senken des Hauptarms</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>Kran aktivieren</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>Taste äußere Kipphaken</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Äußere Kipphaken heben</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>die äußeren Kipphaken</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Äußere Kipphaken senken</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Mittleren Kipphaken heben</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>den mittleren Kipphaken</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Mittleren Kipphaken senken</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>Taste Containerklemmung</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>Containerklemmung öffnen</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>die Containerklemmung</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>Containerklemmung schließen</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>Taste Containerverriegelung</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>Containerverriegelung öffnen</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>die Containerverriegelung</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>Containerverriegelung schließen</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Der Sensor der Hochkippeinrichtung blockiert korrekt die weitere Bewegung des Containers!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Containerklemmung entriegeln / öffnen.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Containerverriegelung öffnen.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Mittleren Kipphaken absenken</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Strom an Stecker X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>Fließt Strom an Pin 1 von Stecker X5?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Strom an Stecker X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X42 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>Fließt Strom an Pin 3 von Stecker X5?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Strom an Stecker X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Strom an Stecker X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X47 beim Bewegen der linken Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Strom an Stecker X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X49 beim Bewegen des linken Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Strom an Stecker X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X48 beim Bewegen der rechten Stütze?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Strom an Stecker X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X50 beim Bewegen des rechten Teleskops?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Strom an Stecker X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X41 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Strom an Stecker X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X43 beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Strom an Stecker X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 3 und 4 an Stecker X44 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Strom an Stecker X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X45 beim Senken des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Strom an Stecker X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X46 beim Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Strom an Stecker X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X51 beim schnellen Heben des Hauptarms?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Strom an Stecker X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X54 beim Heben der äußeren Kipphaken?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Strom an Stecker X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker 52 beim Bewegen der Containerverriegelung?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Strom an Stecker X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X53 beim Bewegen der Containerklemmungen?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Strom an Stecker X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X62 beim Aktivieren der vorderen Containerverriegelung?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Strom an Stecker X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X55 beim Senken der äußeren Kipphaken?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Strom an Stecker X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X56 beim Heben des mittleren Kipphakens?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Strom an Stecker X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X57 beim Senken des mittleren Kipphakens?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Strom an Stecker X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X63 beim Aktivieren des Tiefladers?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Strom an Stecker X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X66 beim Aktivieren des Krans?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Strom an Stecker X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X64 beim Heben des Anhängers?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Strom an Stecker X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 an Stecker X65 beim Senken des Anhängers?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>Nicht belegt?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>Kette der Hochkippeinrichtung gespannt?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Bitte prüfen, ob die rechte Kette der Hochkippeinrichtung gespannt ist.</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Bitte prüfen, ob die linke Kette der Hochkippeinrichtung gespannt ist.</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Ist die Containerklemmung entriegelt?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Ist die vordere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Ist die hintere Containerverriegelung offen?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>mittlerer Kipphaken unten?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Ist der mittlere Kipphaken unten?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Not-Halt-Schalter</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Not-Halt-Schalter (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Schwenken rechts</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Schwenken rechts aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Not-Halt-Ventil</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Not-Halt-Ventil aktiviert, aber kein Strom (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Linke Stütze aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Linkes Teleskop aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Rechte Stütze aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Rechtes Teleskop aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Schwenken links</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Schwenken links aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>N/A (HS10)</source>
        <translation>k. A. (HS10)</translation>
    </message>
    <message>
        <source>Lower left</source>
        <translation>Senken links</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Senken links aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Heben links</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Heben links aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Senken rechts</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Senken rechts aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Heben rechts</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Heben rechts aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Eilgang</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Schnelles Heben aktiviert, aber kein Strom (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Heben der äußeren Haken aktiviert, aber kein Strom (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Cont.-Verriegelung</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Containerverriegelung aktiviert, aber kein Strom (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Cont.-Klemmung</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Containerklemmung aktiviert, aber kein Strom (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Vordere Containerverriegelung aktiviert, aber kein Strom (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Senken der äußeren Kipphaken aktiviert, aber kein Strom (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Heben des mittleren Kipphakens aktiviert, aber kein Strom (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Senken des mittleren Kipphakens aktiviert, aber kein Strom (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Tieflader aktiviert, aber kein Strom (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Kran aktiviert, aber kein Strom (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Heben des Anhängers aktiviert, aber kein Strom (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Senken des Anhängers aktiviert, aber kein Strom (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor rechte Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor linke Stütze mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor rechtes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor linkes Teleskop mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor Hauptarm mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Sensor Not-Halt-Schalter</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 Containerklemmung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Sensor mittlerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Sensor Außensteuerung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Vorderer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Hinterer Sensor Containerverriegelung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor äußerer Kipphaken mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Rechter Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Linker Sensor Hochkippeinrichtung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor Anhänger-Kippsteuerung mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Rechter Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Linker Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>SKX 7/10 Funktionen</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatische Haken</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>Verriegelungen in der Ablaufsteuerung</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>Druck Ablaufsteuerung</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>Druck Stützen einfahren</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>Druck Stützen ausfahren</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>Druckanstieg Stützen ausfahren</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>Druck Ablaufsteuerung für Verriegelungen</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>Enddruck für Verriegelungen</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sensor der rechten Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sensor der linken Seite der Hochkippeinrichtung prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sensor 1 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sensor 2 der Containerklemmung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sensor der vorderen Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sensor der hinteren Containerverriegelung prüfen / ersetzen.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sensor des mittleren Kipphakens prüfen / ersetzen.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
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
        <translation>Aufbauübersicht</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Tippen Sie irgendwo auf den Bildschirm zum Beenden oder
auf Fehlerdiagnose-Leitfaden zum Fortfahren</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Fehler gefunden, tippen Sie auf den Fehlerbereich oder
auf Fehlerdiagnose-Leitfaden zum Fortfahren</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>Keine Fehler gefunden, tippen Sie auf
Fehlerdiagnose-Leitfaden zum Fortfahren</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Sensoren, die zu diesem Problem gehören:</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Fehler gefunden, tippen Sie auf einen Fehler, um ihn anzuzeigen.
Der Fehlerassistent kennt noch keine Funktionen dieses Aufbaus.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>Keine Fehler gefunden.
Der Fehlerassistent kennt noch keine Funktionen dieses Aufbaus.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Dunkler Stil (Standard)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>Leerlauf</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>Der Text ist zu kurz, mindestens %1 Zeichen sind erforderlich.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>Der Text ist zu lang, höchstens %1 Zeichen sind erlaubt.</translation>
    </message>
</context>
<context>
    <name>TiltSensor</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>Tipper</name>
    <message>
        <source>tipping direction sensor</source>
        <translation>Sensor Kipprichtung</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Unterfahrschutz oben</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Unterfahrschutz unten</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Öffnen Bordwand links</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Öffnen Bordwand rechts</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Öffnen Rückwand</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Ausfahren Unterfahrschutz</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Öffnen Abdeckung</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Aktivieren Tieflader</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Drucksensor</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Rückwand</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Seitenwand links</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Plane offen</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Bolzen links</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Bolzen rechts</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Seitenwand rechts</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Öltemperatur</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Ölstand</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal Nebenabtrieb</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco-Kupplung</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Fahrzeuggeschwindigkeit (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Fernbedienung in Halterung</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motorbrücken</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Umschaltung Kran</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Rückwand öffnen</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Rückwand schließen</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Umschaltung Anhänger</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Wallglyde re./Rückwand öffnen</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Abdeckung/Rückwand öffnen</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Wallglyde re./Rückwand schließen</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Abdeckung/Rückwand schließen</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>Wallglyde li./Unterf.schutz schließen</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Abdeckung öffnen</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>Wallglyde li./Unterf.schutz öffnen</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Abdeckung schließen</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. Heben/Senken</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>Umschaltung Heben/Senken</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Pneum. Seitenwand 1 öffnen</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Wallglyde 1 schließen</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Wallglyde 1 öffnen</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Pneum. Seitenwand 2 öffnen</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Wallglyde 2 schließen</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Wallglyde 2 öffnen</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Arbeitsscheinwerfer KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Arbeitsscheinwerfer hinten</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Kippen/Senken</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Senken</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Unterf.schutz</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Umschaltung Unterf.schutz</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Unterf.schutz hoch</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Unterf.schutz runter</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>LED-Leuchte Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>LED-Leuchte Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Dosierschieber auf</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Dosierschieber zu</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Rüttler</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Rüttler am Anhänger</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Plane am Anhänger schließen</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Plane am Anhänger öffnen</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Zusatzfunktion 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Zusatzfunktion 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Zusatzfunktion 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Zusatzfunktion 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Motordrehzahl erhöhen</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Signal Seitenwand rechts</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Signal Seitenwand links</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Plane am Lkw öffnen</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Plane am Lkw schließen</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Motorstart</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Signal Rückwand</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signal Unterfahrschutz</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal Kippsteuerung</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>Taste Arbeitsscheinwerfer</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>Taste Motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>Taste links/ab</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>Taste auf/rechts</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>Taste Wallglyde links</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>Wallglyde links schließen</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Unterstrom am Ventil erkannt</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>Wallglyde links öffnen</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>Taste Wallglyde rechts</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>Wallglyde rechts schließen</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>Wallglyde rechts öffnen</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>Taste Rückwand</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>Rückwand öffnen</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>Rückwand schließen</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>Taste Unterfahrschutz</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>Unterfahrschutz hochfahren</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>Unterfahrschutz herunterfahren</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>Taste Abdeckung</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>Abdeckung schließen</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>Abdeckung öffnen</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>Taste Tieflader</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>Tieflader aktivieren</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>Taste TWX El Flap</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>TWX El Flap aktivieren</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>TWX El Flap deaktivieren</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>Taste Lkw</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>Kipper heben</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>Der obere Sensor des Unterfahrschutzes blockiert das Heben des Kippers</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>Der untere Sensor des Unterfahrschutzes blockiert das Heben des Kippers</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>Kipper senken</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>Taste Anhänger</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>Anhänger heben</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>Anhänger senken</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>Taste Ablaufsteuerung 1</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>Ablaufsteuerung 1 ein</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>Ablaufsteuerung 1 aus</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>Taste Ablaufsteuerung 2</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>Ablaufsteuerung 2 ein</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>Ablaufsteuerung 2 aus</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>Taste TWX Aufbau automatisch ab</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>TWX Aufbau automatisch ab ein</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>Taste Kran</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>Kran aktivieren</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>Taste A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>Taste B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>Taste C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>Taste D</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Strom an Stecker X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X6, wenn der Kran aktiviert wird?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Strom an Stecker X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X14, wenn die Rückwand aktiviert wird?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Strom an Stecker X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X3, wenn der Anhänger aktiviert wird?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Strom an Stecker X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Fließt Strom zwischen Pin 1 und 3 an Stecker X?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Strom an Stecker X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X7, wenn Wallglyde rechts geschlossen wird?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Strom an Stecker X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X7.1, wenn die Rückwand geschlossen wird?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>Strom an Stecker X8?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X8, wenn Wallglyde rechts geöffnet wird?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>Strom an Stecker X8.1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X8.1, wenn die Rückwand geöffnet wird?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Strom an Stecker X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X4, wenn Wallglyde links geschlossen wird?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Strom an Stecker X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X4.1, wenn der Unterfahrschutz gehoben wird?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Strom an Stecker X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X5, wenn Wallglyde links geöffnet wird?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Strom an Stecker X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X5.1, wenn der Unterfahrschutz gesenkt wird?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Strom an Stecker X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X1, wenn der Kipper gesenkt wird?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Strom an Stecker X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>Fließt Strom zwischen Pin 1 und 2 von Stecker X2, wenn der Kipper gehoben wird?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>Ist der Unterfahrschutz oben?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Bitte prüfen, ob der Unterfahrschutz oben ist.</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>Ist der Unterfahrschutz unten?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Bitte prüfen, ob der Unterfahrschutz vollständig abgesenkt ist.</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>Ist die Rückwand geschlossen?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Bitte prüfen, ob die Rückwand vollständig geschlossen ist.</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Ventil prüfen!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Kabelbaum prüfen!</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Der obere Sensor des Unterfahrschutzes blockiert zu Recht das Heben des Kippers!</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Der untere Sensor des Unterfahrschutzes blockiert zu Recht das Heben des Kippers!</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>Der Sensor der Rückwand blockiert zu Recht die Bewegung der Abdeckung!</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kran</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Kran aktiviert, aber kein Strom (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Rückwand aktiviert, aber kein Strom (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Anhänger</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Anhänger aktiviert, aber kein Strom (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Wallglyde rechts schließen</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Wallglyde rechts schließen aktiviert, aber kein Strom (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Rückwand schließen</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Rückwandverriegelung schließen aktiviert, aber kein Strom (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Wallglyde rechts öffnen</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Wallglyde rechts öffnen aktiviert, aber kein Strom (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Rückwand öffnen</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Rückwand öffnen aktiviert, aber kein Strom (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Wallglyde links schließen</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Wallglyde links schließen aktiviert, aber kein Strom (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Unterfahrschutz heben</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Unterfahrschutz heben aktiviert, aber kein Strom (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Wallglyde links öffnen</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Wallglyde links öffnen aktiviert, aber kein Strom (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Unterfahrschutz senken</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Unterfahrschutz senken aktiviert, aber kein Strom (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Kipper senken</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Kipper senken aktiviert, aber kein Strom (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Kipper heben</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Kipper heben aktiviert, aber kein Strom (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Oberer Sensor des Unterfahrschutzes mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Unterer Sensor des Unterfahrschutzes mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nicht belegt</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Drucksensor mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Sensor der Rückwand mit unplausiblem Wert</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Nebenabtrieb nicht aktiviert

Für Arbeiten mit dem Aufbau muss der Nebenabtrieb aktiviert sein.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Feststellbremse nicht angezogen

Vor Arbeiten mit dem Aufbau muss die Feststellbremse angezogen sein.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Kipper-Funktionen</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>Ländermodus</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandinavien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>Endlagendämpfung</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Anhänger: Rückwand montiert</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Anhänger: Wallglyde links montiert</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Anhänger: Wallglyde rechts montiert</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>Tieflader-Modus</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Abdeckung montiert</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>Abdeckungszeit für Wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>Abdeckungszeit für Rückwand</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>Abdeckungszeit für Kippen</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Steuerintervalle</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>Öffnungszeit Rückwand</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Unterfahrschutz, untere Grenze</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>Nur verfügbar, wenn für Frankreich konfiguriert</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Unterfahrschutz, obere Grenze (Frankreich)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>Druck Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Unterfahrschutz</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>oberen Sensor des Unterfahrschutzes prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>unteren Sensor des Unterfahrschutzes prüfen / ersetzen!</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>Sensor der Rückwand prüfen / ersetzen!</translation>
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
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Fernbedienung wird entkoppelt.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Entkoppeln der Fernbedienung erfolgreich.
Bitte starten Sie das Steuergerät jetzt neu, indem Sie die Zündung ausschalten oder Klemme 15 unterbrechen.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Entkoppeln der Fernbedienung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN hat sie freigegeben.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>Ihre Anfrage zur Freigabe wartet und wird erst gesendet, wenn das Steuergerät die Werte hat.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>Sie wurde VALKORN zur Freigabe gesendet; ob VALKORN sie erhalten hat, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>Eine am %1 begonnene Änderung der Parameter dieses Steuergeräts wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>Jetzt abschließen (sie wird erneut zur Freigabe gesendet und geschrieben) oder verwerfen?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>Die nicht abgeschlossene Änderung gehört zu einem anderen Steuergerät.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Parameteränderung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>das Steuergerät hat den neuen Wert</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>das Steuergerät hat den alten Wert</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>das Steuergerät hat %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>nicht aus dem Steuergerät gelesen</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>Das Steuergerät hat keinen der geänderten Werte.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>Das Steuergerät hat %1 der %2 geänderten Werte.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN hat Werte freigegeben, die das Steuergerät nicht hat: %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>Ihre Anfrage zur Freigabe wartet: VALKORN weiß noch nichts von den Werten, die das Steuergerät hat.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Wird sie verworfen, erfährt VALKORN die Werte, die das Steuergerät hat.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Wird sie verworfen, wird ihre Anfrage zur Freigabe zurückgezogen.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>Jetzt verwerfen oder bei der nächsten Verbindung entscheiden?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Nur ein Benutzer mit der Expertenrolle kann sie abschließen.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>Trotzdem verwerfen?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Trotzdem verwerfen</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>Die am %1 begonnene Änderung der Parameter dieses Steuergeräts ist vollständig im Steuergerät.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>Die am %1 begonnene Änderung der Parameter dieses Steuergeräts ist vollständig im Steuergerät; ihre Anfrage zur Freigabe geht an VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>Für %1 ist eine Pflichtaktualisierung verfügbar. Es wird empfohlen, diese Aktualisierung &lt;b&gt;so bald wie möglich&lt;/b&gt; zu installieren.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>Für %1 ist eine Aktualisierung verfügbar. Es wird empfohlen, diese Aktualisierung zu installieren.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>Pflichtaktualisierung</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>veröffentlicht am %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>Archivgröße %1 MiB</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Pflichtaktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Unerwartete Antwort auf den Delegierungsschlüssel: %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Unerwartetes Dokumentelement: %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Ungültiger Blob-Name</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>Der Bericht über den letzten Absturz des Programms konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>Die Suche nach einer neueren Version des Programms ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Anmeldung bei VALKORN erfolgreich.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>Sie können diesen Browser-Tab jetzt gefahrlos schließen und zur Anwendung zurückkehren.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>Anmeldung bei VALKORN fehlgeschlagen.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>Sie können diesen Browser-Tab jetzt schließen und zur Anwendung zurückkehren.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>Sie sind von VALKORN abgemeldet.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Ihre Problemmeldung wurde übermittelt,
aber es wurde kein Anwendungsprotokoll gefunden.
Danke, dass Sie helfen, VALKORN %1 zu verbessern.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Ihre Problemmeldung wurde übermittelt,
aber die angehängte Datei %2 konnte nicht gelesen werden.
Danke, dass Sie helfen, VALKORN %1 zu verbessern.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Ihre Problemmeldung wurde übermittelt.
Danke, dass Sie helfen, VALKORN %1 zu verbessern.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>Die Problemmeldung konnte nicht übermittelt werden.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>Das Anwendungsprotokoll konnte nicht übermittelt werden.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>Eine Netzwerkanfrage ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>Die Anmeldeanfrage ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>Das Browserfenster wurde geschlossen, bevor die Autorisierung abgeschlossen war.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>Das Browserfenster wurde geschlossen, bevor die Abmeldung abgeschlossen war.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>Die Suche nach Steuergeräten in der Nähe über Bluetooth ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>Funktionsaufrufe sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>das Erzeugen von Objekten mit new ist in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>Funktionen sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>Funktionen und Variablen sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>Anweisungsblöcke sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>Pragmas sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>Tagged Templates sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>das Löschen von Eigenschaften ist in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>Zuweisungen sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>diese Art von Skript ist in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>Importe von Dateien und Ordnern sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>das Modul %1 kann in Demodaten nicht importiert werden</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>Zuweisungen und dieser Operator sind in Demodaten nicht erlaubt</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>die Datei ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 ist kein Wert, den das Programm kennt</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>die Datei konnte nicht ausgewertet werden</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>das Wurzelobjekt ist ein %1, kein DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>die von Ihnen beschriebenen Demo-Lkw</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>das Beispiel einer Demodatei</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>ab hier ist der Text kein UTF-8; speichern Sie die Datei als UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>Es wurde so belassen, wie es ist, und es wird kein Beispiel geschrieben.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>Hier fehlt %1</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 gehört nicht hierher</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>ab hier kann der Text nicht gelesen werden</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>dieses Zeichen ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>ein Text ist nicht mit seinem Anführungszeichen abgeschlossen</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>ein Kommentar ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>es gibt keine Eigenschaft %1</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 ist kein Typ der Demo-Daten</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>die Eigenschaft erwartet einen Wert anderer Art (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>ein Wert der Art %1 kann einer Eigenschaft der Art %2 nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>der Eigenschaft wird zweimal ein Wert zugewiesen</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>die Eigenschaft ist zweimal deklariert</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>die id wird zweimal verwendet</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>das Modul %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; belegt in UTF-8 %3 Bytes, das Steuergerät fasst %4 (ein Buchstabe wie Ż oder é belegt zwei)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>Die Demodatei %1 konnte nicht gelesen werden, daher werden keine Demo-Lkw angezeigt.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… und %n weiterer Fehler.</numerusform>
            <numerusform>… und %n weitere Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>Das Beispiel %1 daneben zeigt, wie die Datei geschrieben wird.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>Der Demo-Lkw %1 wird nicht angezeigt: Die Fahrzeugliste kann keinen Aufbau des Typs %2 anzeigen.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, Zeile %2: </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>Der Demo-Lkw %1 wird als Orvo2-Steuergerät simuliert: Ein Demo-Lkw kann DeviceInfo.Orvo2ControlUnit oder DeviceInfo.Orvo3ControlUnit sein, nicht %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Unbekannter Hersteller</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Hersteller Nr. %1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Nicht identifizierter Aufbau</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Aufbautyp Nr. %1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Unbekanntes Fahrzeug</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>am %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>Das Protokoll des Programms %1 konnte nicht geschrieben werden: Der Datenträger ist voll. Seine Meldungen gehen verloren, bis auf dem Datenträger wieder Platz ist.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>Das Protokoll des Programms %1 konnte nicht geschrieben werden: %2. Seine Meldungen gehen verloren, bis es wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>die Meldungen des Programms, für seinen Support</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>Die Einstellung %1 in der Einstellungsdatei %2 enthält einen Wert, den das Programm nie schreibt: Die Entwickleroption bleibt aus, bis sie wieder eingeschaltet wird.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>TLS-Unterstützung konnte nicht initialisiert werden.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>sie ist nicht vorhanden</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>sie ist keine Datei, sondern ein Ordner, eine Pipe oder ein Gerät</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>sie ist größer als %1 MiB, weit mehr, als das Programm schreibt</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>sie ist kein Text in UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>der Benutzer darf sie dort nicht lesen oder schreiben</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>das Laufwerk, auf dem sie liegt, ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>das System hat es abgelehnt (das Protokoll des Programms nennt seinen Wortlaut)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>Die Datei %1 (Inhalt: %2) konnte nicht gelesen werden: %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>Sie wurde so belassen, wie sie ist, und das Programm arbeitet ohne ihren Inhalt weiter.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>Die Datei %1 (Inhalt: %2) konnte nicht geschrieben werden: %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>Was darin gespeichert werden sollte, bleibt nur erhalten, solange das Programm läuft.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>Die Datei %1 (Inhalt: %3) kann nicht verwendet werden: Ihr Schlüssel in der Einstellungsdatei %2 ist nicht lesbar. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>Die Datei %1 (Inhalt: %3) kann nicht verwendet werden: Ihr Schlüssel steht nicht in der Einstellungsdatei %2, und ein neuer kann dort nicht gespeichert werden: %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>Die Datei %1 (Inhalt: %3) war beschädigt. Sie wurde als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 enthält mehr als ein Dezimaltrennzeichen.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 ist mehrdeutig: Schreiben Sie Zahlen wie %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 hat Nachkommastellen, hier sind aber nur ganze Zahlen erlaubt.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 hat mehr als %2 Nachkommastellen.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 liegt außerhalb von %2 bis %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden. Stellen Sie eine Verbindung her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>Der Server %1 wurde nicht gefunden. Prüfen Sie die Netzwerkverbindung und deren Namensdienst (DNS) oder fragen Sie Ihre IT-Abteilung.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt. Der Dienst ist vielleicht wegen Wartung außer Betrieb: Versuchen Sie es später erneut oder fragen Sie Ihre IT-Abteilung, ob eine Firewall ihn sperrt.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet. Die Verbindung ist vielleicht langsam oder unterbrochen: Prüfen Sie sie und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>Die Verbindung zu %1 ist abgebrochen. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>Es konnte keine sichere Verbindung zu %1 hergestellt werden (%2). Prüfen Sie Datum und Uhrzeit des Computers; auch ein Proxy oder ein Sicherheitsprogramm, das Verbindungen untersucht, kann die Ursache sein: Fragen Sie Ihre IT-Abteilung.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>Der Proxyserver konnte %1 nicht erreichen (%2). Prüfen Sie die Proxy-Einstellungen oder fragen Sie Ihre IT-Abteilung.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>Dafür ist eine Anmeldung bei VALKORN nötig: Geben Sie auf der Profilseite die Kundennummer und das Passwort ein, die Sie von VALKORN erhalten haben.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN hat die Anmeldung abgelehnt. Geben Sie auf der Profilseite die Kundennummer und das Passwort ein, die Sie von VALKORN erhalten haben.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>Der Server %1 verlangt eine Anmeldung, über die das Programm nicht verfügt. Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Ihr Profil hat dafür keine Berechtigung. Fragen Sie Ihren VALKORN-Servicepartner nach den nötigen Rechten.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>Der Server %1 hat den Zugriff verweigert. Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Der Server %1 kennt das Angefragte nicht (HTTP %2). Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Der Server %1 hat die Anfrage abgelehnt (HTTP %2). Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>Der Dienst auf %1 ist gescheitert (HTTP %2). Versuchen Sie es später erneut; wenn der Fehler bleibt, informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>Der Dienst auf %1 ist im Moment nicht erreichbar (HTTP %2). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>Die Antwort von %1 ist größer als %2 und wurde nicht gelesen. Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>Die Anfrage an %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>Die Anfrage an %1 ist fehlgeschlagen (%2). Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>Die Antwort von %1 konnte nicht gelesen werden (%2). Bitte informieren Sie Ihren VALKORN-Servicepartner.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>Sie wurde so belassen, wie sie ist. Das Programm startet ohne Ihre Einstellungen und kann keine der getroffenen Entscheidungen speichern, bis die Datei wieder gelesen und geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Ihre Einstellungen werden daraus gelesen, aber keine der getroffenen Entscheidungen kann gespeichert werden, bis sie wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>Ihre Einstellungen: Ihr Profil, die Sprache, den gewählten Webdienst und die Schlüssel der lokalen Dateien des Programms</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Automatisch / Systemstandard</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>Eine Übersetzung konnte nicht heruntergeladen werden.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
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
    <name>VehicleCalibrationColumn</name>
    <message>
        <source>the hook arm</source>
        <translation>den Hakenarm</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Kalibrierung des Hakenarms starten</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Hakenarm wird kalibriert: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Vor der Verwendung des Hakenarms ist eine Kalibrierung nötig.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Schritt 1: Fahren Sie den Hakenarm aus, bis die Endlage erreicht ist.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Schritt 2: Fahren Sie den Hakenarm ein, bis die Endlage erreicht ist.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>den Unterfahrschutz</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Kalibrierung des Unterfahrschutzes starten</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Unterfahrschutz wird kalibriert: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Vor der Verwendung des Unterfahrschutzes ist eine Kalibrierung nötig.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Schritt 1: Fahren Sie den Unterfahrschutz aus, bis die Endlage erreicht ist.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Schritt 2: Fahren Sie den Unterfahrschutz ein, bis die Endlage erreicht ist.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>die Rückwand</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Kalibrierung der Rückwand starten</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Rückwand wird kalibriert: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Vor dem Öffnen und Schließen der Rückwand ist eine Kalibrierung nötig.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Schritt 1: Öffnen Sie die Rückwand, bis die Endlage erreicht ist.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Schritt 2: Schließen Sie die Rückwand, bis die Endlage erreicht ist.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Bitte führen Sie die folgenden Schritte aus, um %1 zu kalibrieren:</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Schritt 3: Wiederholen Sie Schritt 1 und 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Schritt 4: Schalten Sie die Zündung aus.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Schritt 5: Schalten Sie die Zündung wieder ein.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Verbleibende Zeit: %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Fernbedienung entkoppeln</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Trennt die Fernbedienung. Dies ist nötig, wenn ein kabelgebundenes Bediengerät (CAN Control) verwendet wird und zuvor eine Fernbedienung verbunden war.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Unbekannte Ausrüstungsnummer</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Firmware-Revision %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Minimalwert:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Maximalwert:</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Standardwert:</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Rohwert im Steuergerät:</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Mindestrevision:</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Keine Beschreibung verfügbar</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Kennung:</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>Wie aus dem Steuergerät gelesen</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Firmware-Standard verwenden</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>Änderung nicht erlaubt</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Vom Benutzer geändert</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Bestätigung erforderlich</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Firmware-Aktualisierung erforderlich</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Von der Cloud geändert</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Von der Anwendung geändert</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Vom Steuergerät abgelehnt</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Von der Cloud abgelehnt</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Von der Anwendung abgelehnt</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Statuscodes</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Vom Assistenten vorgegeben</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>Dieser Parameter wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 ist keiner der Werte, die dieser Parameter annimmt.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Parametrierungen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Parameter laden</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Parametrierung für %1 wird aus der VALKORN-Cloud geladen...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>Parametrierung für %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>Keine Parametrierung für %1 verfügbar.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Werksparametrierung</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Kundenparametrierung</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Erstellt am %1 von %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Keine Beschreibung verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>Die folgenden Parameter konnten nicht aktualisiert werden, da der Datensatz aus der VALKORN-Cloud keine Angaben dazu enthält:</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>Die folgenden Parameter aus der VALKORN-Cloud sind der Diagnoseanwendung nicht bekannt:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>Ihre Parameter wurden von VALKORN angepasst.
Bitte prüfen Sie die geänderten Parameter, bevor Sie sie erneut senden.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Ändern Sie die Parameter nach Ihren Bedürfnissen.
VALKORN muss Änderungen freigeben.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Motordrehzahlen berechnen</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Aus der Cloud lesen</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Beim Laden des Datensatzes aus der VALKORN-Cloud sind Probleme aufgetreten. Bitte prüfen Sie die unten aufgeführten Parameter sorgfältig.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>der Wert ist ungültig.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>Es wurde nichts geschrieben. Diese Werte können nicht in das Steuergerät geschrieben werden:</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>Das Programm kennt keine Parameter dieses Aufbaus.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Nur Experten dürfen Parameter ändern.
Melden Sie sich unter Profil mit einem Konto an, das diese Rolle hat.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>Die Parameter des Fahrzeugs konnten nicht zu VALKORN hochgeladen werden:
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Bitte warten, Ihre Änderungen werden zur Freigabe an VALKORN gesendet.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Bitte warten, die Parameter des Fahrzeugs werden aktualisiert.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>Ihre Parameter wurden von VALKORN angepasst.
Daher wurden sie noch nicht in das Steuergerät geschrieben.
Bitte prüfen Sie die geänderten Werte und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>Ihre Parameter wurden vom Steuergerät abgelehnt.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>Fahrzeugparameter konnten nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>Ihre Parameter wurden in das Steuergerät geschrieben.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>Der Grund ist unbekannt; bitte melden Sie dieses Problem.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>In Steuergerät schreiben</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>Es wurden keine Parameter geändert, nichts zu tun.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>Die Verbindung zum Steuergerät wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Bitte warten, die Parameter des Fahrzeugs werden von VALKORN abgerufen.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>Die Parameter des Fahrzeugs konnten nicht von VALKORN abgerufen werden:
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>Die Anfrage zur Freigabe wartet in der Warteschlange und wird gesendet, sobald VALKORN sie annimmt.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>Dieses Steuergerät verwendet eine veraltete Firmware.
Bitte aktualisieren Sie jetzt für maximale Sicherheit und beste Funktion.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>Diese Parameter wurden abgelehnt:</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Unbekannter Parameter 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Einige Parameter wurden an bekannte Firmware-Grenzen angepasst.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Bitte prüfen Sie&lt;/b&gt; die geschriebenen Parameter sorgfältig für einen sicheren Betrieb.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 wurde von %3 auf %4 geändert (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Verbindung zum Fahrzeug verloren</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>Verbindung zum Steuergerät noch nicht möglich.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>Ist der Bootmodus-Schalter geschlossen und die Fernbedienung ausgeschaltet?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>Ist der Bootmodus-Schalter offen?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>Zeitfenster überschritten! Die Diagnose muss innerhalb von 2 Minuten nach dem Drehen des Zündschlüssels gestartet werden.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>Ein Kommunikationsfehler ist aufgetreten: %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>Die Fahrzeugidentifikation konnte nicht geschrieben werden. Bitte erwägen Sie, die Firmware des Steuergeräts nach der Diagnose neu zu schreiben.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>Die Erstparametrierung konnte nicht geschrieben werden.
Aktualisieren Sie die Firmware des Steuergeräts, um fortzufahren.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>Verbindung zum Steuergerät fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>Verwendet eine andere Anwendung ebenfalls diese serielle Schnittstelle?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Profil anzeigen</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Trotzdem verbinden</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Zurücksetzen und erneut versuchen</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Neu verbinden ohne
Identifikation</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Identifikation erforderlich</translation>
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
        <source>More information on how to identify the structure...</source>
        <translation>Weitere Informationen zur Identifikation des Aufbaus...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>diesen Code|als Ausrüstungsnummer eingeben</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>Das Modell dieses Aufbaus konnte nicht geladen werden.
Messwerte, Fehlercodes und Parameter funktionieren mit dem allgemeinen Modell.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Anmeldung fehlgeschlagen.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>Das heruntergeladene Modell dieses Aufbaus konnte nicht verwendet werden.
Das im Programm enthaltene Modell zeigt ihn.</translation>
    </message>
</context>
<context>
    <name>VehicleStatus</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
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
            <numerusform>%n weiteres Problem</numerusform>
            <numerusform>%n weitere Probleme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>Das angeschlossene Steuergerät jetzt auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>Das Ändern des Parameters %1 erfordert, die Hardware sofort mit den neuen Werten zu aktualisieren. Wenn Sie zuvor andere Werte geändert haben, sind diese für den neu gewählten Typ möglicherweise nicht gültig.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>Führen Sie die Aktualisierung nur durch, &lt;strong&gt;wenn Sie sich absolut sicher sind&lt;/strong&gt;, dass Ihnen das Ergebnis bewusst ist.&lt;br&gt;&lt;br&gt;Nach der Aktualisierung verbindet sich die Anwendung erneut mit dem Fahrzeug. Abbrechen setzt die Eigenschaft auf ihren vorherigen Zustand zurück.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Versionsinformationen (Steuergerät)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Versionsinformationen (Erweiterungsplatine)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Versionsinformationen</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Firmware-Optionen</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Veraltete Firmware</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Dieses Steuergerät verwendet eine veraltete Firmware.

Bitte aktualisieren Sie sie so bald wie möglich für maximale Sicherheit und beste Funktion.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Veraltete Parameter</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Die Parameter dieses Steuergeräts wurden am %1 in der Cloud aktualisiert.

Bitte aktualisieren Sie sie so bald wie möglich für maximale Sicherheit und beste Funktion.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Parameter aus
der Cloud lesen</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n Anfrage wartet auf das Senden und bleibt in der Warteschlange, bis das Passwort eingegeben ist.</numerusform>
            <numerusform>%n Anfragen warten auf das Senden und bleiben in der Warteschlange, bis das Passwort eingegeben ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>Der Webdienst hat Daten abgelehnt, die seit %1 auf das Senden warteten (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>Daten, die seit %1 auf das Senden warteten, konnten nicht zugestellt werden.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>Die Antwort des Webdiensts: %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>Sie bleiben ungesendet in der Warteschlange, bis Sie sie erneut senden oder verwerfen.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Vom Webdienst abgelehnte Daten</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
</context>
</TS>
