<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Słabe połączenie</translation>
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
        <translation>Wybór pojazdu</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>Monitor CAN</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Sygnały</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Ramki</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Przegląd zabudowy</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Przewodnik diagnostyki błędów</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Lista kontrolna diagnostyki</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Rejestrator zdarzeń</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Ustawienia symulowanej ciężarówki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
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
        <translation>Ponowne naciśnięcie przycisku „Wstecz” zamyka aplikację</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Praca ramienia</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>Pilot musi pozostać wyłączony do czasu nawiązania połączenia diagnostycznego.

Następnie pilota można używać w stacji ładującej.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Jasny styl</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>Wbudowany widok stron nie jest dostępny na tej platformie.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>Przesłanie &lt;i&gt;dziennika aplikacji bardzo pomoże&lt;/i&gt; zespołowi programistów w znalezieniu napotkanego problemu. Dziennik aplikacji może jednak zawierać &lt;i&gt;dość poufne&lt;/i&gt; informacje, takie jak nazwy użytkowników i sieci.&lt;br&gt;&lt;br&gt;Czy &lt;b&gt;zezwalasz na przesłanie&lt;/b&gt; dziennika aplikacji wraz z tym zgłoszeniem?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Wyślij bez plików dziennika</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Dołącz pliki dziennika</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>Krótkie podsumowanie problemu</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Identyfikator klienta</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Twoje imię i nazwisko (opcjonalnie)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Twój adres e-mail (opcjonalnie)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>Numer wyposażenia pojazdu (opcjonalnie)</translation>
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
        <translation>Kroki do odtworzenia:
1. Pierwszy krok
2. Drugi krok
3. ...

Oczekiwane działanie:
Zabudowa się porusza.

Rzeczywiste działanie:
Zabudowa się nie porusza.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Kalibracja ramienia hakowego</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Kalibracja zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Kalibracja czujnika tylnej ściany</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Ostatnio odebrano</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>Nazwa komunikatu</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>Podgląd CAN – ramki</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>Nie odebrano jeszcze żadnych ramek CAN.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Rejestrowanie:</translation>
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
        <translation>Nieoczekiwany typ sygnału!</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Nigdy nie odebrano</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Przekroczony czas</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Oczekiwany cykl:</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Minimalny cykl:</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Maksymalny cykl:</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>Ten sygnał jest wysyłany tylko na żądanie.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>Podgląd CAN – sygnały</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Sygnały pojazdu</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>Sygnały VALKORN</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>Typ pojazdu nie został jeszcze rozpoznany.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Nazwy sygnałów:</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Producent pojazdu</translation>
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
        <translation>Funkcje komfortowe</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>CommunicationStatus</name>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>Stan błędów CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>Stan błędów CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>zainstalowany</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>niezainstalowany</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>przez CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>niepodłączony</translation>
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
        <translation>przez %1</translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation>Nieznany typ %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Płytka rozszerzeń</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Moduł we/wy CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Moduł we/wy CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Moduł we/wy CAN 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Przystawka odbioru mocy</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>Przystawka odbioru mocy</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Pilot zdalnego sterowania</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Urządzenie sterujące</translation>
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
        <translation>podłączony</translation>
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
        <translation>Zatrzymanie awaryjne z monitora bezpieczeństwa A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Monitor bezpieczeństwa A jest obecnie w stanie zatrzymania awaryjnego. Wyłącznik bezpieczeństwa tego modułu został wyłączony i blokuje teraz większość funkcji zabudowy. Sprawdź pozostałe zgłoszone błędy, aby ustalić przyczynę tego stanu awaryjnego.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Zatrzymanie awaryjne z monitora bezpieczeństwa B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Monitor bezpieczeństwa B jest obecnie w stanie zatrzymania awaryjnego. Wyłącznik bezpieczeństwa tego modułu został wyłączony i blokuje teraz większość funkcji zabudowy. Sprawdź pozostałe zgłoszone błędy, aby ustalić przyczynę tego stanu awaryjnego.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Poprz. zatrzymanie awaryjne z monitora bezpieczeństwa A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Monitor bezpieczeństwa A był w stanie zatrzymania awaryjnego i właśnie go opuszcza. Nie są potrzebne dalsze działania.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Poprz. zatrzymanie awaryjne z monitora bezpieczeństwa B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Monitor bezpieczeństwa B był w stanie zatrzymania awaryjnego i właśnie go opuszcza. Nie są potrzebne dalsze działania.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Błąd komunikacji Bluetooth</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>Monitor bezpieczeństwa nie odebrał żadnych komunikatów Bluetooth przez 180 ms. Wskazuje to na problem z komunikacją między sterownikiem a pilotem.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Konflikt pilotów na CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>Monitor bezpieczeństwa wykrył na magistrali CAN komunikaty z kilku pilotów. Podłącz do magistrali CAN tylko jeden pilot.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Ogólny błąd komunikacji</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>Monitor bezpieczeństwa wykrył błędy zarówno w komunikacji Bluetooth, jak i CAN między sterownikiem a pilotem. Sprawdź pozostałe zgłoszone błędy komunikacji, aby ustalić przyczynę tego błędu.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>Błąd synchronizacji CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>Monitor bezpieczeństwa wykrył na magistrali CAN komunikaty z nieprawidłową kolejnością. Oznacza to, że komunikaty zostały utracone lub uszkodzone.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>Konflikt CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>Monitor bezpieczeństwa wykrył na magistrali CAN komunikaty z kilku urządzeń CAN Control. Podłącz do magistrali CAN tylko jedno urządzenie CAN Control.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>Przekroczenie czasu CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Monitor bezpieczeństwa nie odebrał dalszych komunikatów CAN z CAN Control po rozpoczęciu przez nie ruchu zabudowy. Oznacza to, że komunikaty CAN zostały utracone, uszkodzone, nie zostały wysłane lub odebrane. Sprawdź okablowanie, CAN Control i sterownik.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>Błąd kolejności CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>Monitor bezpieczeństwa odebrał polecenia ruchu zabudowy z CAN Control bez wcześniejszych komunikatów spoczynkowych. Oznacza to, że komunikaty CAN zostały utracone, uszkodzone, nie zostały wysłane lub odebrane. Sprawdź okablowanie, CAN Control i sterownik.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>Nie znaleziono urządzenia sterującego</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>Monitor bezpieczeństwa nie odebrał komunikatów z żadnego urządzenia sterującego. W oczekiwanym czasie nie znaleziono ani CAN Control, ani pilota.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Sprzeczne polecenia</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>Monitor bezpieczeństwa odebrał jednocześnie polecenia ruchu zabudowy z kilku urządzeń sterujących. W danej chwili wolno używać tylko jednego urządzenia sterującego: CAN Control albo pilota.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>Przekroczenie czasu sterownika</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Monitor bezpieczeństwa nie odebrał żadnych komunikatów ze sterownika przez co najmniej 150 ms. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>Błąd protokołu sterownika</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Monitor bezpieczeństwa odebrał ze sterownika nieobsługiwane komunikaty. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>Błąd kolejności sterownika</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Monitor bezpieczeństwa odebrał ze sterownika komunikaty z nieoczekiwanym numerem kolejnym. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Zatrzymanie awaryjne ze sterownika</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>Monitor bezpieczeństwa odebrał zatrzymanie awaryjne ze sterownika.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Przekroczenie czasu monitora bezpieczeństwa</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Sterownik nie odebrał żadnych komunikatów z monitora bezpieczeństwa przez 60 ms. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>Zasilanie 5 V poza zakresem</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Monitor bezpieczeństwa zmierzył nieprawidłowe napięcie na wewnętrznej linii zasilania 5 V. Skontaktuj się z VALKORN w celu uzyskania pomocy.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>Zasilanie 3,3 V poza zakresem</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Monitor bezpieczeństwa zmierzył nieprawidłowe napięcie na wewnętrznej linii zasilania 3,3 V. Skontaktuj się z VALKORN w celu uzyskania pomocy.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>Zasilanie 13,5 V poza zakresem</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>Monitor bezpieczeństwa zmierzył nieprawidłowe napięcie na wewnętrznej linii zasilania 13,5 V. Skontaktuj się z VALKORN w celu uzyskania pomocy.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Nieprawidłowa temperatura</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>Monitor bezpieczeństwa zmierzył temperaturę poza dopuszczalnym zakresem.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Błąd wyłącznika bezpieczeństwa</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>Monitor bezpieczeństwa zmierzył nieoczekiwane napięcie na swoim wyłączniku bezpieczeństwa po stronie masy. Postępuj zgodnie z przewodnikiem diagnostyki błędów.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Zadziałał watchdog</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Zadziałał watchdog monitora bezpieczeństwa. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Zatrzymanie awaryjne z ramy</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>Monitor bezpieczeństwa wykrył uruchomienie wyłącznika awaryjnego zamontowanego na ramie. Jeśli wyłącznik awaryjny na ramie nie został faktycznie uruchomiony, postępuj zgodnie z przewodnikiem diagnostyki błędów.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>Błąd EEPROM</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Monitor bezpieczeństwa wykrył błąd w swojej pamięci EEPROM. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Autotest nie powiódł się</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Automatyczny autotest monitora bezpieczeństwa nie powiódł się. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Niezgodne monitory bezpieczeństwa</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Monitory bezpieczeństwa używają niezgodnych wersji oprogramowania. Sprawdź oprogramowanie sterownika i monitorów bezpieczeństwa, aby wykluczyć problem ze sterownikiem.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Ustawienia symulowanej ciężarówki</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Opcje programisty</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Tryb offline</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Zapisuj odpowiedzi chmury</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Pokaż siatkę pomiarową</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>Pokaż monitor CAN</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Zawsze pokazuj przewodnik błędów</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>nieznana opcja</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Raportowanie awarii</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Symulowany profil urządzenia</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>Informacje o grafie sceny QtQuick</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>Obsługa OpenSSL</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Rejestrowanie</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>Tryb programisty włączony!</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Awaria testowa</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Backend grafu sceny:</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>domyślny (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>Renderer OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>Dostawca OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>Wersja OpenGL:</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Wersja przy kompilacji:</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Wersja w czasie działania:</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>Twój profil (identyfikator klienta, role i akceptacja oświadczenia o prywatności)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>język</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>wybrana usługa sieciowa</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>styl interfejsu</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>klucz kolejki żądań oczekujących na wysłanie</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>klucze lokalnych kopii parametrów</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>Plik ustawień %1 był uszkodzony. Zachowano go jako %2, a program uruchamia się z tym, co dało się z niego jeszcze odczytać; zawiera to wszystkie jego ustawienia.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>Plik ustawień %1 był uszkodzony. Zachowano go jako %2, a program uruchamia się z tym, co dało się z niego jeszcze odczytać. Nie znaleziono tam, więc ustawiono na nowo:%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>klucz zapisu zmian parametrów rozpoczętych w sterowniku</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>dalsze ustawienia programu</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie można go było odłożyć na bok ani zastąpić: %2. Pozostawiono go bez zmian; program uruchamia się z tym, co dało się z niego jeszcze odczytać, i nie może zapisać żadnego z dokonanych wyborów, dopóki to nie zostanie naprawione.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie można go było odłożyć na bok ani zastąpić: %2. Pozostawiono go bez zmian; program uruchamia się z tym, co dało się z niego jeszcze odczytać, i nie może zapisać żadnego z dokonanych wyborów, dopóki to nie zostanie naprawione. Nieczytelne w nim, więc nieużywane:%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>Protokół sterownika jest nieznany.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>Raport czeka w kolejce i zostanie wysłany ponownie później.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>znacznik, że program działa w tym katalogu domowym</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>Nie można ustalić, czy program już działa w tym katalogu domowym, więc obok tej kopii mogłaby działać druga i zapisywać te same ustawienia i ten sam dziennik.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>gdzie późniejsze uruchomienie znajduje program działający w tym katalogu domowym</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>Nie udało się wysłać raportu diagnostycznego do VALKORN.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>Nie udało się pobrać listy partnerów serwisowych VALKORN.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>Ten czujnik zgłasza ostrzeżenie.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>Ten czujnik zgłasza błąd.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>Wartość tego czujnika wydaje się prawidłowa.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista kontrolna</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Przesuń w lewo lub naciśnij strzałkę, aby przejść do następnej strony listy kontrolnej.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Powiązane czujniki</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Usługa sieciowa</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produkcja</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testowa</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Wygaśnięcie profilu offline</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 dzień przed ostrzeżeniem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 dzień przed błędem</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 dzień po</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Powrót do
serwera
produkcyjnego</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>Tryb programisty został wyłączony.
Czy przełączyć także usługi sieciowe z powrotem na serwer produkcyjny?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Przejdź do profilu</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>otwarty</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niski</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>nieznany: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Sterowanie silnikiem</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Prędkość obrotowa silnika</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Rozszerzone</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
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
        <translation>Pobieranie proponowanych parametrów z chmury.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>Nie można pobrać parametrów z chmury.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Dolną prędkość obrotową silnika trzeba było zwiększyć do minimalnej prędkości silnika.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Górną prędkość obrotową silnika trzeba było zwiększyć do minimalnej prędkości silnika.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>Górną prędkość obrotową silnika trzeba było zmniejszyć do granicy prędkości pompy oleju.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Oblicz prędkości obrotowe silnika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Parametry pojazdu</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Przełożenie:</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Minimalna prędkość obrotowa silnika:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Parametry pompy oleju</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Wydajność:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Granica prędkości:</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Parametry zabudowy</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Minimalna wymagana ilość oleju:</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Maksymalna dopuszczalna ilość oleju:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Wynikowa ilość oleju:</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Maksymalna prędkość obrotowa silnika:</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>Numer wyposażenia sterownika nie został jeszcze odczytany.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN nie dokumentuje dla tego pojazdu fabrycznego zestawu parametrów.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Pobierz parametry pojazdów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Pobierz parametry</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Wprowadź numery wyposażenia pojazdów, aby pobrać ich parametry do użytku offline.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numer wyposażenia</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>błąd zapisu</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Dotknij funkcji, która nie działa prawidłowo.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Dotknij elementów, aby uzyskać więcej informacji,
lub strzałki, aby rozpocząć rozwiązywanie problemów.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Dotknij poza obszarem, aby wrócić.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Nie wykryto błędów dla wybranej funkcji i nie są znane dalsze kroki diagnostyczne.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>Przewodnik po błędach nie zna jeszcze żadnych funkcji tej zabudowy.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Wyniki rozwiązywania problemów</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Kliknij ikonę, aby skontaktować się z Valkorn.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>W tej chwili nie możemy rozwiązać Twojego problemu.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>Skontaktuj się z Valkorn jak najszybciej!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista kontrolna</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Nie wykryto błędów dla wybranej funkcji i nie są znane dalsze kroki diagnostyczne.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Wybierz jeden z powyższych scenariuszy demonstracyjnych,
aby zmienić stan symulowanej ciężarówki.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Wybierz na liście „tak” lub „nie”,
a następnie strzałkę, aby kontynuować.
Aby uzyskać więcej informacji, dotknij ikony po lewej.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Wyniki rozwiązywania problemów</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Dziękujemy za korzystanie z aplikacji diagnostycznej Valkorn</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>Wszystkie problemy wydają się rozwiązane!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Możliwe rozwiązania</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>Nie wykryto błędów dla wybranej funkcji i nie są znane dalsze kroki diagnostyczne.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Wybierz jeden z powyższych scenariuszy demonstracyjnych,
aby zmienić stan symulowanej ciężarówki.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Wybierz na liście „tak” lub „nie”,
a następnie strzałkę, aby kontynuować.
Aby uzyskać więcej informacji, dotknij ikony po lewej.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>Czy to rozwiązało błąd?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>Zdarzenie źródłowe już nie istnieje.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>Nie udało się odczytać zdarzenia źródłowego. Otwórz ten ekran ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Liczba zdarzeń</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Rejestrator zdarzeń</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Aktualizowanie dziennika zdarzeń...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Ostatnie zdarzenia</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>Nie znaleziono zdarzeń.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>Nie udało się odczytać dziennika zdarzeń.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>Rejestrator zdarzeń tego sterownika nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>Ten pojazd jest symulowany: nie prowadzi dziennika zdarzeń.</translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation>Analogowy</translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation>Bramowiec</translation>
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
        <translation>Wywrotka</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Wywrotka do asfaltu</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Wywrotka tylnozsypowa</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Bramowiec SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Bramowiec SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Bramowiec SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Wywrotka VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Wywrotka ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Zabudowa komunalna</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control bez konfiguracji początkowej</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control w trybie bootloadera</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>Pilot O.R.V.O. w trybie bootloadera</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control z wygasłym interwałem połączenia</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>Pilot O.R.V.O.</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>Interfejs CAN</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>Monitor bezpieczeństwa A O.R.V.O.</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>Monitor bezpieczeństwa B O.R.V.O.</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Informacja zwrotna o pracy (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Usuwanie zabezpieczenia przed zapisem sterownika.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Usuwanie zabezpieczenia przed zapisem pilota.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Usuwanie starego oprogramowania sterownika.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Usuwanie starego oprogramowania pilota.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>Usuwanie: %1 sterownika.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Zapisywanie nowego oprogramowania do sterownika.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Zapisywanie nowego oprogramowania do pilota.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Zapisywanie nowego oprogramowania do monitora bezpieczeństwa.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Sprawdzanie zapisanego nowego oprogramowania.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Ponowne uruchamianie sterownika.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Ponowne uruchamianie pilota.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Ponowne uruchamianie monitora bezpieczeństwa.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>Oprogramowanie zostało pomyślnie zaktualizowane.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>Pomyślnie usunięto: %1.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Łączenie ze sterownikiem w celu aktualizacji oprogramowania.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Łączenie ze sterownikiem w celu aktualizacji oprogramowania.
Wyłącz teraz sterownik i włącz go ponownie.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Łączenie z pilotem w celu aktualizacji oprogramowania.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Łączenie z pilotem w celu aktualizacji oprogramowania.
Wyłącz teraz pilota i włącz go ponownie.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Łączenie z kontrolerem bezpieczeństwa w celu aktualizacji oprogramowania.
Wyłącz teraz sterownik i włącz go ponownie.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>pamięć statyczna</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>pamięć dynamiczna</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Aktualizowanie listy oprogramowania.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Najpierw wybierz oprogramowanie do zapisania.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Wybierz oprogramowanie do zapisania.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Wyczyść pamięć statyczną</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Wyczyść pamięć dynamiczną</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Zapisz oprogramowanie</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Upewnij się, że pilot jest wyłączony przez naciśnięcie jego przycisku zatrzymania awaryjnego. W przeciwnym razie aktualizacja oprogramowania może się nie powieść.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>Uzgodniono z VALKORN, kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiwalne</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokalne</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>wersja testowa</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>opublikowano %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Brak dostępnego oprogramowania.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>Nie udało się rozpoznać typu sterownika, brak dostępnego oprogramowania.
Spróbuj ponownie po ponownym uruchomieniu sterownika.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Pokaż stare oprogramowanie:</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>Podczas aktualizacji oprogramowania wystąpił błąd:
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>Podczas usuwania (%1) wystąpił błąd:
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>Podczas wczytywania archiwum oprogramowania wystąpił błąd:
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>Aktualizacje oprogramowania dostarczane przez VALKORN mogą zawierać istotne poprawki bezpieczeństwa i zgodności z przepisami. W normalnych warunkach do sterownika należy zapisywać tylko najnowsze wersje oprogramowania wydane przez VALKORN. Instalacja i używanie starej wersji oprogramowania może mieć &lt;b&gt;poważne skutki dla bezpieczeństwa, zgodności z przepisami i gwarancji&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Dlatego stare wersje oprogramowania należy zapisywać wyłącznie po &lt;b&gt;wyraźnej zgodzie VALKORN&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>Stan pamięci flash</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>Opcje ogólne</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Numer wyposażenia</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Unikalny numer identyfikacyjny tego wyposażenia VALKORN, podany w dokumentach pojazdu.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Numer rejestracyjny</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Oznaczenie pojazdu nadane przez właściciela. Rozsądnym wyborem jest numer rejestracyjny pojazdu.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Wymagane potwierdzenie</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Hamulec postojowy</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Hamulec</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Bieg</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Postój</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Jazda</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Wsteczny</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Płytki</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Podłączone płytki</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Zasilanie czujnika włączone, ale brak prądu (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Wykonano restart przez watchdog</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Błąd krytyczny – MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Błąd krytyczny – BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Błąd krytyczny – USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Błąd krytyczny – HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Błąd krytyczny – I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Błąd krytyczny – I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Błąd krytyczny – I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Błąd krytyczny – I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Błąd krytyczny – INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Błąd krytyczny – ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Błąd krytyczny – INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Błąd krytyczny – INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Błąd krytyczny – INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Błąd krytyczny – CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Błąd krytyczny – INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Błąd krytyczny – INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Błąd krytyczny – INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Błąd krytyczny – INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Błąd krytyczny – INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Błąd krytyczny – INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Błąd krytyczny – INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Błąd krytyczny – SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Błąd krytyczny – MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Błąd krytyczny – MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Błąd krytyczny – MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania Background</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania Button</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania COM Send</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania COM Receive</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania IO</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania USART</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania J1939</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania Diagnose</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>Zadziałał watchdog zadania Applikation</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Błąd inicjalizacji modułu Bluetooth</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>Test I2C nie powiódł się</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Błąd krytyczny – STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Błąd krytyczny – ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>Przerwanie USART1 ustawiło flagę błędu</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>Przerwanie USART2 ustawiło flagę błędu</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>Wykryto błąd wysyłania USART</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>Kolejka wysyłania USART jest pełna</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>Wykryto błąd odbioru USART</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>Kolejka odbioru USART jest pełna</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Zadanie Button: przepełnienie DST</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Zadanie Button: przepełnienie SRC</translation>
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
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Uwierzytelnianie...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Przywracanie sterownika...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>Znaleziono %n sterownik</numerusform>
            <numerusform>Znaleziono %n sterowniki</numerusform>
            <numerusform>Znaleziono %n sterowników</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Zainstaluj obsługiwany sterownik CAN</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Włącz Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Wyszukiwanie sterowników w pobliżu...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>Nie znaleziono sterowników</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Sygnał zbyt słaby do połączenia</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Parowanie nie powiodło się
Czy pilot jest nadal aktywny?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>Wyszukiwanie sterowników nie powiodło się</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Pobierz
sterownik</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>Żaden sterownik nie pasuje do filtra</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>Znaleziono %n kanał CAN</numerusform>
            <numerusform>Znaleziono %n kanały CAN</numerusform>
            <numerusform>Znaleziono %n kanałów CAN</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>Żaden kanał CAN nie pasuje do filtra</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>Nie znaleziono interfejsu CAN. Podłącz interfejs CAN.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>Brak pojazdów demonstracyjnych: nie można odczytać pliku demonstracyjnego podanego powyżej.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
</context>
<context>
    <name>LiquidValueRow</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>Municipal</name>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Wsteczny</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Temperatura oleju</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Poziom oleju</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick w prawo</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick w lewo</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Kierunek joysticka</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Zawory</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Zwolnienie pługa</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>Zawór 5 litrów</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>Zawór 30 litrów</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Obwód 2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Wybór podnoszenie/opuszczanie</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Sumowanie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Zawór gniazdowy</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Podnoszenie</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Opuszczanie</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Wybór lewo/prawo</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Wysuw w lewo</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Wysuw w prawo</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>Zawór 16 litrów</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>Zawór 45 litrów</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Osprzęt komunalny aktywny</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Pług aktywny</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Funkcja dodatkowa aktywna</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick w górę</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick w dół</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick w lewo</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick w prawo</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>Profil offline wygasł</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Połącz się z internetem, aby ponownie autoryzować swoje konto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Uwierzytelnij</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Przejdź do profilu</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Twój profil offline wygaśnie za %n dzień.</numerusform>
            <numerusform>Twój profil offline wygaśnie za %n dni.</numerusform>
            <numerusform>Twój profil offline wygaśnie za %n dni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Godziny pracy</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>Nowe czujniki ORVO3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Nieprawidłowe parametry żądania</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Nie udało się utworzyć żądania</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Błąd sieci: %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>Brak dostępu do sieci</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>Wynik żądania jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>Wynik żądania jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>Nie udało się zapisać kolejki żądań oczekujących na wysłanie: %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>Nie udało się otworzyć kolejki żądań oczekujących na wysłanie.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>żądania oczekujące na wysłanie do usługi internetowej</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>Żądania, których nie udało się umieścić w kolejce, są przechowywane, dopóki program działa, i co kilka minut ponownie kolejkowane; przepadną, jeśli program zakończy się wcześniej.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>Nie można otworzyć kolejki żądań oczekujących na wysłanie: %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>Nie można było odczytać kolejki żądań oczekujących na wysłanie do usługi sieciowej (%1): zawarte w niej żądania nie zostaną wysłane, a ich liczby nie da się ustalić. Uszkodzony plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>Nie można było otworzyć kolejki żądań oczekujących na wysłanie: jej klucza w ustawieniach nie da się odczytać.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>Nie można było otworzyć kolejki żądań oczekujących na wysłanie: jej klucza nie można zapisać w ustawieniach: %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>Nie udało się wysłać do VALKORN zmiany parametrów oczekującej na zatwierdzenie; pozostaje w kolejce.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>Nie udało się wysłać do VALKORN raportu oczekującego na wysłanie; pozostaje w kolejce.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>Zmiana parametrów zabudowy %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>Raport „%1”</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>Raport „%1” zabudowy %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>Nie udało się ich dostarczyć w %n próbie.</numerusform>
            <numerusform>Nie udało się ich dostarczyć w %n próbach.</numerusform>
            <numerusform>Nie udało się ich dostarczyć w %n próbach.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Autowykrywanie</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 nie jest odczytem %2: jednostka przechowuje tam liczbę całkowitą od %3 do %4</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>wartość typu %1 nie jest odczytem %2: jednostka przechowuje tam %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>Nie można połączyć z %1: nieobsługiwany protokół %2</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>Łączenie z tym symulowanym urządzeniem jest niedozwolone</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>Nie można otworzyć symulowanego urządzenia oprogramowania</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>Pilot wymaga roli serwisowej.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>Sterownik nie odpowiada. Połączenie zostanie zakończone.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>Nie udało się uruchomić łącza diagnostycznego. Połączenie zostanie zakończone.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>Połączenie zakończyło się, zanim sterownik potwierdził zapis %1.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>Sterownik odmówił zapisu %1 (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>Sterownik nieoczekiwanie odrzuca odczyt. Połączenie zostanie zakończone.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>Sterownik odmówił zapisu %1.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>Sterownik nieoczekiwanie odrzuca zapis. Połączenie zostanie zakończone.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>Próba wyjścia z trybu bootloadera nie powiodła się. Spróbuj zamiast tego wymienić oprogramowanie.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>Łącze diagnostyczne nie przyjęło zapisu %1.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>Połączenie zakończyło się, zanim zapisano %1.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>Ostatnia aktualizacja oprogramowania sterownika nie została ukończona. Powtórz aktualizację oprogramowania.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>Sterownik nie odczytał zwrotnie %1 (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>Połączenie zakończyło się przed odczytem zwrotnym %1.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 nie został zapisany: wcześniejszy zapis tego samego zestawu nie powiódł się.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>Sterownik przechowuje dla %1 inną wartość niż zapisana.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>Sterownik nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>Sterownik odrzucił żądanie.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>Nie udało się wysłać żądania do sterownika.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>Nie udało się odczytać odpowiedzi sterownika.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>Nie udało się zdekodować żadnego wpisu dziennika zdarzeń.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Nieobsługiwany format pliku</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>Nie można otworzyć %1 do odczytu: %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Wątek przerwany</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Przedwczesny koniec rekordu danych</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>Suma kontrolna się nie zgadza</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>Tryb adresowania segmentowego nie jest obsługiwany</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Nieoczekiwany adres</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Nieoczekiwany rozmiar rekordu</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Nieobsługiwany typ rekordu</translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation>rekord %1, przesunięcie %2: %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation>Sterownik ORVO2 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>Sterownik ORVO2.5 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>Sterownik komunalny ORVO2.5 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>Sterownik ORVO3 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>Sterownik ORVO3 (z folderu deweloperskiego)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>Sterownik ORVO3 (z folderu pobranych)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>Pilot ORVO3 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>Pilot ORVO3 (z folderu deweloperskiego)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>Pilot ORVO3 (z folderu pobranych)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>Monitor bezpieczeństwa A ORVO3 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>Monitor bezpieczeństwa B ORVO3 (z folderu lokalnego)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>Sterownik ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>Pilot ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>Monitor bezpieczeństwa A ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>Monitor bezpieczeństwa B ORVO3</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Zabudowa komunalna</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Pobieranie archiwum oprogramowania nie powiodło się.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>Nie można utworzyć lokalnej kopii archiwum oprogramowania.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>Nie można odczytać lokalnej kopii archiwum oprogramowania.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>Chmura nie podała sumy kontrolnej archiwum, więc nie można go było sprawdzić i nie zostało zachowane. Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>Archiwum dotarło niekompletne lub uszkodzone i nie zostało zachowane. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>lokalną kopię archiwum oprogramowania</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>Pozostaje bez zmian; następne pobranie archiwum go zastąpi.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>Nie można odczytać lokalnej kopii %1 archiwum oprogramowania: %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>Nie można zapisać oprogramowania dla nieobsługiwanego sprzętu</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>Nie można obserwować magistrali CAN pod kątem innych urządzeń. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>Nie można zaktualizować oprogramowania, gdy CAN Control 0 jest aktywne. Odłącz CAN Control 0 i odczekaj 15 sekund przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>Nie można zaktualizować oprogramowania, gdy pilot jest aktywny. Wyłącz pilot, naciskając wyłącznik awaryjny, lub wyjmij go z ładowarki. Następnie odczekaj co najmniej 15 sekund przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>Nie można zaktualizować oprogramowania, gdy sterownik jest aktywny. Odłącz sterownik i odczekaj 15 sekund przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>Nie można zaktualizować oprogramowania, gdy aktywne są dodatkowe urządzenia CAN. Odłącz wszystkie dodatkowe urządzenia CAN i odczekaj 15 sekund przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>Nie znaleziono wymaganego klucza dostępu na tym komputerze. Sprawdź folder „Dokumenty” oraz swoją kopię roboczą repozytorium oprogramowania ORVO3.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Zmiany oprogramowania sterowników ORVO3 nie są obsługiwane na tej platformie.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>Nie można połączyć się ze sterownikiem ORVO: %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>Nie można ponownie uruchomić sterownika ORVO: %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Błąd podczas wykonywania kroku „%1” dla sterownika ORVO: %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>Nie można zapisać aktualizacji oprogramowania monitora bezpieczeństwa: %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>Nie można zainicjować sesji bootloadera</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>Nie można odczytać wersji bootloadera</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Nieobsługiwana wersja bootloadera: %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>Nie można odczytać wersji chipsetu</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Nieobsługiwany chipset: 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>Nie można odblokować pamięci flash</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>Nie można wymazać pamięci flash</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>Nie można zapisać do pamięci flash</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Przekroczenie czasu komunikacji</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>Nie można odczytać pliku oprogramowania: %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>połączenie zostało zamknięte</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>Aktualizacja oprogramowania została przerwana (%1). Jednostka pozostaje w bootloaderze: połącz się ponownie i powtórz aktualizację.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>rozłączono podczas aktualizacji</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>Plik oprogramowania jest za duży: %1 bajtów, możliwe jest najwyżej %2. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>Kontener oprogramowania nie zawiera oprogramowania, tylko swój nagłówek. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>Kontener oprogramowania jest niekompletny: jego nagłówek zapowiada oprogramowanie o rozmiarze %1 bajtów, ale zawiera tylko %2. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>Poprzednia aktualizacja oprogramowania tej jednostki jeszcze się kończy. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>Plik oprogramowania nie mieści się w pamięci flash sterownika: %1 bajtów pod 0x%2. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>Wybrane oprogramowanie jest przeznaczone dla innego rodzaju jednostki niż podłączona. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>Plik nie jest kontenerem oprogramowania: nie zaczyna się od magicznego słowa kontenera. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>Kontener oprogramowania kończy się wewnątrz swojego nagłówka: %1 z %2 bajtów. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>Kontener oprogramowania zapowiada oprogramowanie o rozmiarze 0 bajtów. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>Dane kontenera oprogramowania nie są całkowitą liczbą %1-bajtowych bloków szyfru: mają %2 bajtów. Na jednostce niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>Kontener oprogramowania zawiera %1 bajtów danych, więcej niż może mieć oprogramowanie o rozmiarze %2 bajtów (najwyżej %3). Na jednostce niczego nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Kod diagnostyczny %1 dla %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>Nie znaleziono obsługiwanego sterownika CAN.
Zainstaluj go teraz.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>wersja zapoznawcza</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Znaleziono przestarzały sterownik CAN.
Zaktualizuj go jak najszybciej.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>Interfejs USB (nr seryjny: %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Interfejs wirtualny %1, kanał %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>Oczekiwanie na aktualizację oprogramowania</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN nie przyjął hasła dla numeru klienta %1.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>Usługa sieciowa jest nieosiągalna. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>Nie można odczytać odpowiedzi usługi sieciowej.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>Usługa sieciowa odrzuciła logowanie anonimowe.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>Usługa sieciowa odrzuciła numer klienta i hasło.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>Nie można się zalogować: ustawienie %1 jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>Nie można się zalogować: wersja oprogramowania sterownika nie została jeszcze odczytana.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>Nie można się zalogować: %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Wprowadź hasło dla numeru klienta %1: ten system nie ma magazynu sekretów, który by je przechował (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Wprowadź hasło dla numeru klienta %1: żadne nie jest przechowywane w tym systemie.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>Ten system nie ma magazynu sekretów dla hasła (%1): jest ono przechowywane do zamknięcia programu i trzeba je podać ponownie przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>Nie można zapisać profilu w %1: %2. Obowiązuje do zakończenia programu; po usunięciu przyczyny następna zmiana go zapisze.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Nie można było odczytać Twojego profilu w pliku ustawień %1: jest uszkodzony. Plik ustawień zachowano jako %2. Nie dało się z niego przejąć Twojego numeru klienta, Twoich ról ani akceptacji oświadczenia o prywatności: oświadczenie o prywatności zostanie przedstawione ponownie, a ponowne logowanie numerem klienta jest konieczne.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Nie można było odczytać Twojego profilu w pliku ustawień %1: jest uszkodzony i nie można go było odłożyć na bok: %2. Pozostawiono go bez zmian i nic nie zostanie nad nim zapisane, dopóki program działa. Nie dało się z niego przejąć Twojego numeru klienta, Twoich ról ani akceptacji oświadczenia o prywatności: oświadczenie o prywatności zostanie przedstawione ponownie, a ponowne logowanie numerem klienta jest konieczne.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>Zapisany profil nadal obowiązuje.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>Nie można było odczytać usługi sieciowej wybranej w pliku ustawień %1: zawiera wartość, której program nigdy nie zapisuje. Program używa usługi sieciowej, którą wybiera pierwsze uruchomienie, dopóki nie zostanie wybrana inna.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Bramowiec (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Bramowiec (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Hakowiec (seria HLQ)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Hakowiec (seria HLW)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Wywrotka trójstronna (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Usługi komunalne</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Bramowiec (SKX 12/16, stary)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Wywrotka do asfaltu (stara)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Wywrotka tylnozsypowa (stara)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Wywrotka trójstronna Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Wywrotka trójstronna ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Wywrotka tylnozsypowa ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Bramowiec (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Płytka rozszerzeń (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Moduł we/wy CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Moduł we/wy CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Moduł we/wy CAN 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Pilot (przez Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Pilot (przez CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Aplikacja (przez Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>Kontroler CAN</translation>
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
        <translation>niezdefiniowany</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>załączenie nie powiodło się (brak prądu)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>zwolniony</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>załączony</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>zwolnienie nie powiodło się (nieoczekiwany prąd)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>nieznany stan %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>bieg jałowy</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalny</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>podwyższony</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>tryb %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation>Wersja LTP</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>Rewizja SVN</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>Wersja ZP</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Podłączone urządzenia</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Średnie napięcie zacisku 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Średnie napięcie zacisku 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Średnie napięcie zacisku 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Średnie napięcie zacisku 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Typ ciężarówki</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Awaria pamięci flash</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Średni prąd zacisku 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>Stan CAN LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>Stan CAN LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>Stan CAN ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>Stan CAN ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Wykryte typy ciężarówek</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Napęd pomocniczy włączony</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Hamulec postojowy włączony</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Aktualny bieg</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Czas pracy</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Funkcja główna %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Funkcja pomocnicza %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Czas pracy przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Czas pracy silnika</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>Stan lewego sektora</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>Stan prawego sektora</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Aktualne użycie sektora</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Liczba błędów zapisu</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Liczba niespójności</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Liczba udanych zapisów</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>Stan pracy</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Wskaźnik prawie pełnej pamięci</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Flaga uruchomienia</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>Test API</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Dane aplikacji 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Dane aplikacji 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Dane aplikacji 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Test aplikacji</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Silnik: obroty biegu jałowego</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Silnik: obroty robocze</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Silnik: maksymalne obroty robocze</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Silnik: obroty maksymalne</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW: kąt wyłączenia szybkiego opuszczania</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW: kąt położenia końcowego szybkiego załadunku</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW: kąt położenia końcowego szybkiego opuszczania</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW: kąt włączenia wolniejszej prędkości szybkiego załadunku</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW: kąt włączenia wolniejszej prędkości szybkiego opuszczania</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW: kąt wyższej prędkości szybkiego załadunku</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW: zamontowana blokada dodatkowa</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW: zamontowana podpora osi</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW: zamontowane zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW: zamontowana rezerwa 1</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW: zamontowana rezerwa 2</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW: objętość oleju naczepy niskopodwoziowej</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW: zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW: aktywny czas chwytu</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW: zamontowany TS</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW: prąd obniżonej prędkości</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW: prąd położenia końcowego</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Pilot podłączony</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS: z aktywacją</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Włącz diagnostykę telematyczną</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Tryb pokrętła</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Pokrętło: Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Pokrętło: Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Pokrętło: Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Pokrętło: Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Pokrętło: Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Pokrętło: Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Sterowanie sekwencyjne włączone</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>Integracja międzynarodowa</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Blokada wywrotu: straż pożarna</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Blokada kontenera: wł./wył.</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Ustawienie aktualnego położenia końcowego „dół”</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Urządzenie ważące</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC: tryb ciśnienia</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC: ciśnienie obiegowe</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, podpory: ciśnienie odcięcia przy wsuwaniu</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Automatyczne haki</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, podpory: ciśnienie odcięcia przy wysuwaniu</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, podpory: przyrost ciśnienia</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV: ciśnienie odcięcia</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV: maks. ciśnienie odcięcia</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Wyposażenie plandeki</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Czas ruchu plandeki: Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Czas ruchu plandeki: tylna ściana</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Czas ruchu plandeki: automatyczny</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Sterowanie sekwencyjne plandeki: czas ruchu</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Zabezpieczenie przeciwnajazdowe: dolna granica</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Zabezpieczenie przeciwnajazdowe: górna granica</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Ciśnienie graniczne: wywrotka</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Zabezpieczenie przeciwnajazdowe: czas ruchu</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>Amortyzacja położenia końcowego włączona</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Ciśnienie szybkiego opuszczania</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Ciśnienie szybkiego załadunku</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Szybkie opuszczanie lub szybki załadunek wyłączone</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Przyczepa: zamontowana tylna ściana</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Przyczepa: zamontowany lewy Wallglide</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Przyczepa: zamontowany prawy Wallglide</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Prąd powolnego podnoszenia</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Wybrana strona</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Zainicjowano</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Liczba synchronizacji zmiennych</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Adres Bluetooth</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Adres pilota</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Czujnik %1, konfiguracja</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Czujnik %1, dane</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Mostek silnikowy %1, konfiguracja</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>Wyjście HS %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>Wyjście HS %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Mostek silnikowy %1, stan</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Mostek silnikowy %1/%2, prąd</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Mostek silnikowy %1, prąd</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Czujnik %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Mostek silnikowy %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>Obsługa ORVO3</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Typ sterownika</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Port zasilania %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Zatrzymanie awaryjne</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Cyfrowy port wyjściowy %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Dowolnie konfigurowalny port %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Temperatura oleju</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Poziom oleju</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Ciśnienie oleju</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Kąt skrzyni wywrotki</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Typ zabudowy</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Aktywowana czynność</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Zamontowany czujnik nachylenia ramienia</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Zamontowany czujnik nachylenia teleskopu</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Wartość czujnika nachylenia (ramię)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Wartość czujnika nachylenia (teleskop)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Nachylenie łączne (ramię i teleskop)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Wyzerowana wartość nachylenia (ramię)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Wyzerowana wartość nachylenia (teleskop)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Szybkie opuszczanie aktywne</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Szybki załadunek aktywny</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Żądanie prędkości obrotowej silnika</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Sterowanie sekwencyjne aktywne</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Prąd regulowany (ramię główne)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Nauczona dolna granica (nachylenie teleskopu)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Nauczona górna granica (nachylenie teleskopu)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Nauczony zakres (nachylenie teleskopu)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Nauczona dolna granica (zabezpieczenie przeciwnajazdowe)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Nauczona górna granica (zabezpieczenie przeciwnajazdowe)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Nauczony zakres (zabezpieczenie przeciwnajazdowe)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Ciśnienie oleju %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Nauczona dolna granica (tylna ściana)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Nauczona górna granica (tylna ściana)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Aktualna prędkość pojazdu</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Aktualna prędkość obrotowa silnika</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Żądana prędkość obrotowa silnika</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Silnik aktywny</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Rozruch silnika aktywny</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Zatrzymanie silnika aktywne</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>Dioda wywrotu</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>Dioda zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>Dioda tylnej ściany</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>Dioda Wallglyde</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>Dioda blokady dodatkowej</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>Dioda podpory osi</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>Dioda wysięgnika</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>Dioda urządzenia ważącego</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>Dioda straży pożarnej</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>Dioda żurawia</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>Dioda podpór</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>Dioda BKE</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>Dioda urządzenia wywrotu przyczepy</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>Stan monitora bezpieczeństwa A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>Stan monitora bezpieczeństwa B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Historia stanu monitora bezpieczeństwa A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Historia stanu monitora bezpieczeństwa B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Parametry ogólne</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Parametry wyposażenia (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Parametry wyposażenia (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Parametry wyposażenia (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Parametry aplikacji (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Parametry aplikacji (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Parametry aplikacji (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Parametry aplikacji (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Parametry aplikacji (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Parametry aplikacji (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Ostatnia parametryzacja</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Protokół pilota</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Wybrana funkcja główna</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Wybrana funkcja pomocnicza</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Aktualna maska przycisków</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Wersja rozszerzonego protokołu</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>Stan przełącznika sterującego</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Przycisk awaryjny aktywny</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>Przystawka odbioru mocy włączona</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Kolor stanu sterowania sekwencyjnego</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>Stan sterowania sekwencyjnego</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Kod błędu</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Światło robocze</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Temperatura oleju nieprawidłowa</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Poziom oleju nieprawidłowy</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Flaga wielokrotna 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Flaga wielokrotna 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Flaga wielokrotna 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Flaga wielokrotna 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Flaga wielokrotna 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Flaga wielokrotna 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Flaga wielokrotna 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Flaga wielokrotna 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Flaga wielokrotna 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Kierunek wywrotu</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Monitor bezpieczeństwa A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Monitor bezpieczeństwa B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Siła sygnału LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Limit czasu kalibracji nr %1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Parametry pompy dostępne</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Przełożenie pompy oleju</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimalna prędkość obrotowa silnika</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Wydajność pompy</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Maksymalna prędkość pompy</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Dolna granica oleju</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Górna granica oleju</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Identyfikator odczytu 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Identyfikator zapisu 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Pełny cykl odpytywania</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Wpis 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Parametr 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>Stan pamięci flash @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>niezainicjowany</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>zainicjowany</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>nieznany stan %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>nieprawidłowy</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>niezdefiniowany</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>prawidłowy</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>przesyłanie danych</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>oczekuje na ważność</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>odbieranie</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktywny</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pełny</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>nieznany stan %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>niezainicjowany</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lewy</translation>
    </message>
    <message>
        <source>right</source>
        <translation>prawy</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>nieznany stan %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Surowe</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Sensor</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>unknown state: %1</source>
        <translation>nieznany stan: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>Logowanie w VALKORN nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>pobrany opis zabudów pojazdów</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>adres, z którego pochodzi opis zabudów pojazdów</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>Program pokazuje pojazdy z zabudowami, które miał wcześniej, lub z tymi, które ma wbudowane.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>Konfiguracja pojazdu pobrana z %1 została zatrzymana: przekroczyła limit ustalony dla pobranych dokumentów. Program działa dalej z wbudowaną konfiguracją, dopóki usługa sieciowa nie wyśle innej; limit jest podany w dzienniku.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>Model struktury pobrany z usługi sieciowej działał, gdy program zakończył się nieprawidłowo. Nie zostanie ponownie wczytany, dopóki usługa sieciowa nie wyśle innego: zabudowa jest wyświetlana z modelem wbudowanym w program.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>Konfiguracja pojazdu pobrana z %1 została odrzucona: nie jest konfiguracją, którą program potrafi odczytać. Program działa dalej z wbudowaną konfiguracją, dopóki usługa sieciowa nie wyśle innej; przyczyna jest podana w dzienniku.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>Model struktury %1 pobrany z usługi sieciowej nie jest używany: program uruchamia pobrany model tylko jako deklaracje części modelu, których wartości mieszczą się w ustalonych granicach, a ten taki nie jest. Zabudowa jest wyświetlana z modelem wbudowanym w program; w dzienniku podano, co zostało odrzucone.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>Model struktury %1 pobrany z usługi sieciowej został zatrzymany: przekroczył limit ustalony dla pobranych dokumentów. Nie zostanie ponownie wczytany, dopóki usługa sieciowa nie wyśle innego: zabudowa jest wyświetlana z modelem wbudowanym w program; limit jest podany w dzienniku.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>Model struktury %1 pobrany z usługi sieciowej nie jest uruchamiany: program nie może zapisać, że działa (%2), a bez tego zapisu model, który zakończył program, mógłby kończyć każde uruchomienie. Zabudowa jest wyświetlana z modelem wbudowanym w program.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Nie można było odczytać zapisu tego, co stało się z dokumentami pobranymi z usługi sieciowej (%1): %2. Pozostawiono go bez zmian. Dotąd pobrane dokumenty nie są uruchamiane, dopóki program działa; zastępują je struktury wbudowane w program.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>Nie można było odczytać zapisu tego, co stało się z dokumentami pobranymi z usługi sieciowej (%1): jest uszkodzony i nie można go było odłożyć na bok: %2. Pozostawiono go bez zmian. Dotąd pobrane dokumenty nie są uruchamiane, dopóki program działa; zastępują je struktury wbudowane w program.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Nie można było odczytać zapisu tego, co stało się z dokumentami pobranymi z usługi sieciowej (%1): jest uszkodzony. Zachowano go jako %2. Dotąd pobrane dokumenty nie zostaną ponownie uruchomione, dopóki usługa sieciowa nie wyśle innych; zastępują je struktury wbudowane w program.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>Nie udało się pobrać z VALKORN nowszej konfiguracji pojazdów.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>zapis tego, co stało się z dokumentami pobranymi z usługi sieciowej</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>Zapis tego, co stało się z dokumentami pobranymi z usługi sieciowej (%1) był pusty. Dotąd pobrane dokumenty nie zostaną ponownie uruchomione, dopóki usługa sieciowa nie wyśle innych; zastępują je struktury wbudowane w program.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>Nie udało się zapytać VALKORN o nowszą konfigurację pojazdów.</translation>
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
        <translation>Identyfikacja</translation>
    </message>
</context>
<context>
    <name>PartnerDetails</name>
    <message>
        <source>This partner&apos;s link cannot be opened.</source>
        <translation>Nie można otworzyć linku tego partnera.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Faks: %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>Partner kooperacyjny VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>Partner handlowy VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>Partner serwisowy VALKORN</translation>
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
znaleziony w promieniu %1.</numerusform>
            <numerusform>%n partnerzy VALKORN
znalezieni w promieniu %1.</numerusform>
            <numerusform>%n partnerów VALKORN
znalezionych w promieniu %1.</numerusform>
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
            <numerusform>Twoja pozycja nie jest tu znana. Mapa pokazuje
%n partnera VALKORN w promieniu %1 od jej środka.</numerusform>
            <numerusform>Twoja pozycja nie jest tu znana. Mapa pokazuje
%n partnerów VALKORN w promieniu %1 od jej środka.</numerusform>
            <numerusform>Twoja pozycja nie jest tu znana. Mapa pokazuje
%n partnerów VALKORN w promieniu %1 od jej środka.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PowerPortSensor</name>
    <message>
        <source>high</source>
        <translation>wysoki</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niski</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Zacisk 15, napięcie</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Zacisk 30, napięcie</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>Występują problemy z zasilaniem tej zabudowy.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Oświadczenie o prywatności</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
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
        <translation>Oczekiwanie na zakończenie uwierzytelniania.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Wypełnij pola, jeśli masz dane logowania.
Naciśnij przycisk, aby się zalogować.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Naciśnij przycisk, aby się wylogować.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Wprowadź identyfikator klienta i hasło otrzymane od VALKORN, aby uzyskać dostęp do dodatkowych funkcji.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Identyfikator klienta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Role:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Kierowca</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Expert+</source>
        <translation>Ekspert+</translation>
    </message>
    <message>
        <source>VALKORN</source>
        <translation>VALKORN</translation>
    </message>
    <message>
        <source>Without a customer id, the sign-in is anonymous.</source>
        <translation>Bez numeru klienta logowanie jest anonimowe.</translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation>Profilowanie</translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation>Odczyt stanu zbiorczego</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Odczyt mostków silnikowych</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>Odczyt stanu CAN</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Odczyt kodów błędów</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Odczyt stanu pamięci flash</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Odczyt stanu ogólnego</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Odczyt stanu aplikacji</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Odczyt stanu pojazdu</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Nie można rozpocząć transakcji</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Nie można zatwierdzić transakcji</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Nie można wycofać transakcji</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Odczyty</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>Stan wewnętrzny</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>Stan zewnętrzny</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Kody błędów</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>Nie odebrano żadnych kodów błędów.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>Nie odebrano jeszcze żadnych odczytów czujników.</translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>RollOffTipper</name>
    <message>
        <source>Tipping</source>
        <translation>Wywrot</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Zbieranie</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Ruch ramienia hakowego</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Ruch teleskopu</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Obsługa zapadki</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Obsługa stabilizatorów osi</translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Obsługa blokady dodatkowej</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Wysuwanie zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Sworzeń</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Czujnik blokady wewnętrznej IV1 (tył, lewo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Czujnik blokady dod. 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Czujnik blokady wewnętrznej IV2 (tył, prawo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Czujnik blokady dod. 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Czujnik blokady wewnętrznej IV3 (przód, lewo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Czujnik blokady dod. 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Czujnik blokady wewnętrznej IV4 (przód, lewo)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Czujnik blokady dod. 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Stabilizator osi (lewy/prawy)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Stabilizator osi 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Stabilizator osi 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>Amortyzacja krańcowa</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Przyczepa / wywrot boczny</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Blokada żurawia</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Blokada cofania</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Żuraw przestawny 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Żuraw przestawny 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Ramię hakowe zablokowane FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Wał wahliwy FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Sworzeń zablokowany FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Kontrola kontenera FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Ważenie</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Czujnik ciśnienia prasy przesuwnej E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Czujnik ciśnienia prasy przesuwnej E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Ograniczenie kąta obrotu</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Blokada ADR 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Blokada ADR 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Opcjonalny czujnik ciśnienia 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 zablokowane</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 odblokowane</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Pilot podłączony</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Sprzęgło Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Odbiornik pomocniczy A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Zapadka</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Odbiornik pomocniczy A1 (żuraw)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Teleskop wsuń</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Teleskop (wspólny port)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Teleskop wysuń</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Zabezpieczenie przed wjechaniem wsuń</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Zabezpieczenie przed wjechaniem (wspólny port)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Zabezpieczenie przed wjechaniem wysuń</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Zablokuj blokadę wewnętrzną</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Blokada wewnętrzna (wspólny port)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Odblokuj blokadę wewnętrzną</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Hak wysuń</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Hak (wspólny port)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Hak wsuń</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Opuścić ramię główne</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Ramię główne (wspólny port)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Podnieść ramię główne</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Wspomaganie podnoszenia</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Odbiornik pomocniczy A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Odbiornik pomocniczy B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Odbiornik pomocniczy B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Odbiornik pomocniczy C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Przełącznik przyczepa / wywrot boczny</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Stabilizatory osi wysuń</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Stabilizatory osi (wspólny port)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Stabilizatory osi wsuń</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Rezerwa 1 wsuń</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Rezerwa 1 (wspólny port)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Rezerwa 1 wysuń</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Rezerwa 2 wsuń</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Rezerwa 2 (wspólny port)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Rezerwa 2 wysuń</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Opuść przyczepę / wywrot boczny</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Przyczepa / wywrot boczny (wspólny port)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Podnieś przyczepę / wywrot boczny</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Zawór zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Elektrozawór pojazdu gazowego</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Uruchomienie silnika</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zatrzymanie silnika</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Sygnał ramię główne</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Sygnał blokady dod.</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Sygnał zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Sygnał żuraw</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Sygnał stabilizator osi</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Sygnał przyczepa / wywrot boczny</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Sygnał ważenie</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Sygnał urządzenie zabezpieczające</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Sygnał dźwiękowy straży pożarnej</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Sygnał ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>przycisk ramienia</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>wsunąć ramię hakowe</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Czujnik pierwszy blokady dodatkowej blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Czujnik trzeci blokady dodatkowej blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Czujnik pierwszy blokady ADR blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Czujnik drugi blokady ADR blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>wysunąć ramię hakowe</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Czujnik sworznia blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Czujnik pierwszy blokady dodatkowej blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Czujnik trzeci blokady dodatkowej blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Czujnik pierwszy blokady ADR blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Czujnik drugi blokady ADR blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>przycisk TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>podnieść TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Czujnik sworznia blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Czujnik pierwszy blokady dodatkowej blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Czujnik trzeci blokady dodatkowej blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Czujnik pierwszy blokady ADR blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Czujnik drugi blokady ADR blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>opuścić TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Czujnik pierwszy blokady dodatkowej blokuje ruch ramienia TS do tyłu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Czujnik trzeci blokady dodatkowej blokuje ruch ramienia TS do tyłu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Czujnik pierwszy blokady ADR blokuje ruch haka TS do tyłu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Czujnik drugi blokady ADR blokuje ruch ramienia TS do tyłu</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Przycisk zapadki</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>otworzyć zapadkę</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>zamknąć zapadkę</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>przycisk zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>wysunąć zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Czujnik żurawia na kontenerze blokuje wysuwanie zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Czujnik blokady wsuwania ramienia hakowego blokuje wysuwanie zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>wsunąć zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>przycisk osi</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>wysunąć stabilizator osi</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>wsunąć stabilizator osi</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>przycisk blokady</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>otworzyć blokadę</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Czujnik ramienia głównego blokuje odblokowanie blokady dodatkowej</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>zamknąć blokadę</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Czujnik ramienia głównego blokuje zablokowanie blokady dodatkowej</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>podnieść ramię główne</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Czujnik żurawia na kontenerze blokuje podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Czujnik pierwszy blokady ADR blokuje podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Czujnik drugi blokady ADR blokuje podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>opuścić ramię główne</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Czujnik pierwszy blokady ADR blokuje opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Czujnik drugi blokady ADR blokuje opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>podnieś przyczepę</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>opuszczanie przyczepy</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>przycisk A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>przycisk B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>przycisk C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>przycisk D</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Prąd na złączu X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X23 przy aktywacji rezerwy pierwszej?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Prąd na złączu X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X24 przy aktywacji zaworu LS?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Prąd na złączu X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X25 przy aktywacji zapadki?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Prąd na złączu X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X19?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Prąd na złączu X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X26 przy aktywacji zabezpieczenia przed wjechaniem?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X26 przy aktywacji blokady dodatkowej?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Prąd na złączu X27?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza x27 przy wysuwaniu ramienia hakowego / ramienia TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza x27 przy wsuwaniu ramienia hakowego / ramienia TS?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Prąd na złączu X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X28 przy wysuwaniu odbiornika pomocniczego?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X28 przy wsuwaniu odbiornika pomocniczego?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Prąd na złączu X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X29 przy aktywacji odbiornika pomocniczego A3?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X29 przy aktywacji odbiornika pomocniczego B1?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Prąd na złączu X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X30 przy opuszczaniu ramienia głównego?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X30 przy podnoszeniu ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Prąd na złączu X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X44 przy ruchu stabilizatorów osi?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Prąd na złączu X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X47 przy aktywacji przyczepy / wywrotu bocznego?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Prąd na złączu X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X48 przy aktywacji żurawia (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Prąd na złączu X49?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X49 przy aktywacji żurawia (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Prąd na złączu X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X50 przy aktywacji żurawia (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Prąd na złączu X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X51 przy aktywacji żurawia (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Prąd na złączu X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X45 przy aktywacji żurawia (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X45 przy aktywacji żurawia (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Prąd na złączu X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X52 przy aktywacji rezerwy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X52 przy aktywacji rezerwy 2?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Prąd na złączu X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X53 przy aktywacji rezerwy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X53 przy aktywacji rezerwy 2?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Prąd na złączu X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X46 przy aktywacji rezerwy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X46 przy aktywacji rezerwy 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Kontener w sworzniu?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Sprawdź, czy kontener został całkowicie wsunięty w sworzeń?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Blokada dodatkowa odblokowana?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Czy blokada dodatkowa jest odblokowana?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Blokada ADR otwarta?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Czy blokada ADR jest otwarta?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>żuraw na kontenerze poza blokadą?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Czy żuraw na kontenerze wyjechał z pozycji blokady?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>zabezpieczenie przed wjechaniem w pozycji pionowej?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Czy zabezpieczenie przed wjechaniem przesunęło się do pozycji pionowej?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Czujnik blokady cofania w pozycji odchylonej?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>Funkcja blokująca czujnika blokady cofania jest aktywna.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Ramię główne opuszczone?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Czy ramię główne jest całkowicie opuszczone?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Czujnik sworznia prawidłowo blokuje dalszy ruch kontenera!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Odblokuj / otwórz blokadę dodatkową.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Otwórz blokadę ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Wyprowadź żuraw na kontenerze z blokady.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Przesuń zabezpieczenie przed wjechaniem do pozycji pionowej.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Czujnik blokady cofania odchylony.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Opuść całkowicie ramię główne.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2: aktywowano, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Zapadka: aktywowano, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1: aktywowano, ale brak prądu (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS wsuń</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS wsuń: aktywowano, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS wysuń</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS wysuń: aktywowano, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Zabezpieczenie wsuń</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Wsuwanie zabezpieczenia przed wjechaniem: aktywowano, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Zabezpieczenie wysuń</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Wysuwanie zabezpieczenia przed wjechaniem: aktywowano, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Zablokuj blokadę dod.</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Zablokuj blokadę dodatkową: aktywowano, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Odblokuj blokadę dod.</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Odblokuj blokadę dodatkową: aktywowano, ale brak prądu (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Wysuwanie haka: aktywowano, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Wsuwanie haka: aktywowano, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Opuszczanie ramienia głównego: aktywowano, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Podnoszenie ramienia głównego: aktywowano, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Wspomaganie podnoszenia</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Wspomaganie podnoszenia: aktywowano, ale brak prądu (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3: aktywowano, ale brak prądu (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1: aktywowano, ale brak prądu (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2: aktywowano, ale brak prądu (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1: aktywowano, ale brak prądu (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Przełącznik przyczepa / wywrot boczny</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Przełącznik przyczepa / wywrot boczny: aktywowano, ale brak prądu (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Oś wysuń</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Wysuwanie podpory osi: aktywowano, ale brak prądu (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Oś wsuń</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Wsuwanie podpory osi: aktywowano, ale brak prądu (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Rezerwa 1: aktywowano, ale brak prądu (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Rezerwa 1: aktywowano, ale brak prądu (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Rezerwa 2: aktywowano, ale brak prądu (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Rezerwa 2: aktywowano, ale brak prądu (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Przyczepa wsuń</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Wsuwanie przyczepy: aktywowano, ale brak prądu (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Przyczepa wysuń</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Wysuwanie przyczepy: aktywowano, ale brak prądu (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Czujnik zabezpieczenia przed wjechaniem z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Czujnik ramienia głównego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Czujnik sworznia z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Czujnik 1 blokady dod. z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Czujnik 2 blokady dod. z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Czujnik 3 blokady dod. z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Czujnik 4 blokady dod. z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Czujnik 1 podpory osi z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Czujnik 2 podpory osi z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Czujnik amortyzacji krańcowej z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Czujnik przyczepa / wywrot boczny z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Czujnik żurawia na kontenerze z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Czujnik blokady cofania z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Czujnik 1 żurawia przestawnego z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Czujnik 2  żurawia przestawnego z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Czujnik 1 wersji strażackiej (ramię hakowe) z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Czujnik 2 wersji strażackiej z nieprawdopodobną wartości</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Czujnik 3 wersji strażackiej (sworzeń) z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Czujnik 4 wersji strażackiej (kontrola kontenera) z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Czujnik ważenia z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Czujnik ciśnienia 1 ważenia z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Czujnik ograniczenia kąta z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Czujnik ciśnienia 2 ważenia z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Czujnik 1 blokady ADR z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Czujnik 2 blokady ADR z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>Funkcje HLQ</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Pokrętło kciukowe</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>sprawdź / wymień czujnik sworznia!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>sprawdź / wymień czujnik pierwszy blokady dodatkowej.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>sprawdź / wymień czujnik drugi blokady dodatkowej.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>sprawdź / wymień czujnik pierwszy blokady ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>sprawdź / wymień czujnik drugi blokady ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Sprawdź / wymień czujnik żurawia.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Sprawdź / wymień czujniki zabezpieczenia przed wjechaniem i ograniczenia kąta.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Sprawdź / wymień czujnik blokady cofania.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Sprawdź / wymień czujnik ramienia głównego.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Wywrot</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Załadunek</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Ruch ramienia hakowego</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Ruch teleskopu</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Przełączanie zapadki</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Wysuwanie zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Obsługa stabilizatorów osi </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Obsługa dodatkowej blokady</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Przyczepa / wywrotka boczna</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Osłona przeciwnajazdowa</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Sworzeń</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Czujnik dod. blokady (wewn./tył, prawy)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Blokada ADR 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Czujnik dod. blokady (zewn./przód, prawy)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Blokada ADR 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Czujnik dod. blokady (wewn./tył, lewy)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Blokada żurawia</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Czujnik dod. blokady (zewn./przód, lewy)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Czujnik ciśnienia 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Czujnik dod. blokady 1 prawy</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Czujnik dod. blokady 2 prawy</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Czujnik dod. blokady 3 lewy</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Czujnik dod. blokady 4 lewy</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Czujnik ciśnienia 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Stabilizatory osi</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Ograniczenie kąta obrotu</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Straż pożarna czuj. 1 ramię hakowe</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Blokada ramienia hakowego</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Blokada cofania</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Straż pożarna czuj. 2 wał wahliwy</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Straż pożarna czuj. 3 sworzeń</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Straż pożarna czuj. 4 kontrola kontenera</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Czujnik przechyłu</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 zablokowane</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 odblokowane</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Pilot podłączony</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Sprzęgło Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Szybkie opuszczanie</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Rezerwa 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>Zawór LS</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Zawór zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Zapadka</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Dodatkowa blokada</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Ramię hakowe /TS do przodu</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Ramię hakowe /TS do tyłu</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Funkcja pomocnicza do przodu</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Funkcja pomocnicza do tyłu</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Podnoszenie przyczepy</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Odbiornik dodatkowy A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Opuszczanie przyczepy</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Odbiornik dodatkowy B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Stabilizator osi</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Przełącznik przyczepa / wywrotka boczna</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Odbiornik dodatkowy A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Odbiornik dodatkowy A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Odbiornik dodatkowy B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Odbiornik dodatkowy C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Rezerwa 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Wspomaganie podnoszenia</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Światło robocze 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Światło robocze 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Zawór elektr. pojazdu gazowego</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Uruchomienie silnika</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zatrzymanie silnika</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Sygnał dźwiękowy pilota</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Sygnał stabilizatora osi</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Sygnał ramię główne</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Sygnał dod. blokady</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Sygnał osłony przeciwnajazdowej.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Sygnał żurawia</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Sygnał urządzenia zabezpieczającego</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Sygnał dźwiękowy straży pożarnej</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Sygnał wagi</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Sygnał ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>przycisk ramienia</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>wsunąć ramię hakowe</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Czujnik jeden dodatkowej blokady blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Czujnik trzy dodatkowej blokady blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Czujnik jeden blokady ADR blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Czujnik dwa blokady ADR blokuje ruch ramienia hakowego do tyłu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>wysunąć ramię hakowe </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>Czujnik sworznia blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Czujnik jeden dodatkowej blokady blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Czujnik trzy dodatkowej blokady blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Czujnik jeden blokady ADR blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Czujnik dwa blokady ADR blokuje ruch ramienia hakowego do przodu</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>przycisk TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>podnieść TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>Czujnik sworznia blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Czujnik jeden dodatkowej blokady blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Czujnik trzy dodatkowej blokady blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Czujnik jeden blokady ADR blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Czujnik dwa blokady ADR blokuje ruch ramienia TS do przodu</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>opuścić TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Czujnik jeden dodatkowej blokady blokuje ruch ramienia TS do tyłu</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Czujnik trzy dodatkowej blokady blokuje ruch ramienia TS do tyłu</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Czujnik jeden blokady ADR blokuje ruch haka TS do tyłu</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Czujnik dwa blokady ADR blokuje ruch ramienia TS do tyłu</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>przycisk zapadki</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>otworzyć zapadkę</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>zamknąć zapadkę</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>przycisk osłony przeciwnajazdowej</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>wysunąć osłonę przeciwnajazdową</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Czujnik żurawia na kontenerze blokuje wysunięcie osłony przeciwnajazdowej</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Czujnik blokady wsuwania ramienia hakowego blokuje wysunięcie osłony przeciwnajazdowej</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>wsunąć osłonę przeciwnajazdową</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>przycisk osi</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>wysunąć stabilizator osi</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>wsunąć stabilizator osi</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>przycisk blokady</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>otworzyć blokadę</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>Czujnik ramienia głównego blokuje odblokowanie dodatkowej blokady</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>zamknąć blokadę</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>Czujnik ramienia głównego blokuje zablokowanie dodatkowej blokady</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>podnieść ramię główne</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>Czujnik żurawia na kontenerze blokuje podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Czujnik jeden blokady ADR blokuje podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Czujnik dwa blokady ADR blokuje podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>opuścić ramię główne</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Czujnik jeden blokady ADR blokuje opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Czujnik dwa blokady ADR blokuje opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>podnieś przyczepę</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>opuszczanie przyczepy</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>przycisk A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>przycisk B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>przycisk C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>przycisk D</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>przycisk tylnej ściany</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>przycisk ściany bocznej</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>przycisk wywrotki bocznej</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>przycisk blokady ADR</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>przycisk haka z regulacją wysokości</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>przycisk silnika hydraulicznego</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>przycisk prasy hydraulicznej</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>przycisk wagi</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>przycisk stacjonarnego bramowca</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>przycisk stacjonarnej ładowarki bocznej</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>przycisk ściany bocznej przyczepy</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>przycisk przyczepy niskopodwoziowej</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>przycisk stacjonarnej ściany tylnej</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>przycisk stacjonarnej prasy hydraulicznej</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>przycisk stacjonarnej beczki</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>przycisk stacjonarnej wciągarki</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Prąd na złączu X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X36 przy włączeniu szybkiego opuszczania?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X36 przy włączeniu rezerwy jeden?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Prąd na złączu X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X37 przy włączeniu zaworu LS?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Prąd na złączu X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X35 przy włączeniu zapadki?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Prąd na złączu X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X19?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Prąd na złączu X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X33 przy włączeniu osłony przeciwnajazdowej?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Prąd na złączu X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X34 przy włączeniu dodatkowej blokady?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>Prąd na złączu X26?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza x26 przy wysuwaniu ramienia hakowego / ramienia TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza x26 przy wsuwaniu ramienia hakowego / ramienia TS?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Prąd na złączu X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X30 przy wysuwaniu odbiornika dodatkowego?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X30 przy wsuwaniu odbiornika dodatkowego?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Prąd na złączu X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X31 przy podnoszeniu przyczepy / wywrotki bocznej?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X31 przy włączeniu odbiornika dodatkowego A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X31 przy opuszczaniu przyczepy / wywrotki bocznej?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X31 przy włączeniu odbiornika dodatkowego B1?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Prąd na złączu X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X25 przy opuszczaniu ramienia głównego?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X25 przy podnoszeniu ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Prąd na złączu X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X38 przy ruchu stabilizatorów osi?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Prąd na złączu X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X40 przy włączeniu przyczepy / wywrotki bocznej?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Prąd na złączu X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X43 przy włączeniu żurawia (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>Prąd na złączu X44?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X44 przy włączeniu żurawia (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Prąd na złączu X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X49 przy włączeniu żurawia (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Prąd na złączu X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X50 przy włączeniu żurawia (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Prąd na złączu X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X51 przy włączeniu żurawia (B2)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Prąd na złączu X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X52 przy włączeniu żurawia (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Prąd na złączu X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X39 przy włączeniu rezerwy 1?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Prąd na złączu X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X53 przy włączeniu rezerwy 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Kontener w sworzniu?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Sprawdź, czy kontener został całkowicie wsunięty w sworzeń?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Dodatkowa blokada odblokowana?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Czy dodatkowa blokada jest odblokowana?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>Blokada ADR otwarta?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Czy blokada ADR jest otwarta?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>żuraw na kontenerze poza blokadą?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Czy żuraw na kontenerze wyjechał z pozycji zablokowania?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>osłona przeciwnajazdowa w pozycji pionowej?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Czy osłona przeciwnajazdowa przeszła do pozycji pionowej?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Czujnik blokady cofania w pozycji wychylonej?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>Funkcja blokowania czujnika blokady cofania jest aktywna.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Ramię główne opuszczone?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Czy ramię główne jest całkowicie opuszczone?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Czujnik sworznia prawidłowo blokuje dalszy ruch kontenera!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Odblokuj / otwórz dodatkową blokadę.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Otwórz blokadę ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Wyprowadź żuraw na kontenerze z blokady.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Ustaw osłonę przeciwnajazdową w pozycji pionowej.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Czujnik blokady cofania wychylony.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Opuść całkowicie ramię główne.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Szyb. opusz.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Rez. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Szybkie opuszczanie włączone, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Rezerwa 1 włączona, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>Zawór LS</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>Zawór LS włączony, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Zapadka włączona, ale brak prądu (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>Osłona</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Osłona przeciwnajazdowa włączona, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Dod.blok.</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Dodatkowa blokada włączona, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Ruch ramienia hakowego do przodu włączony, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Ruch ramienia hakowego do tyłu włączony, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Funk. pom.</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Ruch odbiornika dodatkowego do przodu włączony, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Ruch odbiornika dodatkowego do tyłu włączony, ale brak prądu (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Przyczepa</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Dod. A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Podnoszenie przyczepy / wywrotki bocznej włączone, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Odbiornik dodatkowy A3 włączony, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Dod. B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Opuszczanie przyczepy / wywrotki bocznej włączone, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Odbiornik dodatkowy B1 włączony, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Opuszczanie ramienia głównego włączone, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Podnoszenie ramienia głównego włączone, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Podpora osi</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Stabilizator osi włączony, ale brak prądu (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Przełącznik przyczepa/wywrotka boczna</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Przełącznik przyczepa/wywrotka boczna włączony, ale brak prądu (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Żuraw A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Zawór żurawia A1 włączony, ale brak prądu (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Żuraw A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Zawór żurawia A2 włączony, ale brak prądu (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Żuraw A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Zawór żurawia A3 włączony, ale brak prądu (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Żuraw B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Zawór żurawia B1 włączony, ale brak prądu (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Żuraw B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Zawór żurawia B2 włączony, ale brak prądu (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Żuraw C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Zawór żurawia C1 włączony, ale brak prądu (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Przełącznik rezerwy 1 włączony, ale brak prądu (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Przełącznik rezerwy 2 włączony, ale brak prądu (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Czujnik przyczepy / wywrotki bocznej z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Czujnik osłony przeciwnajazdowej z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Czujnik ramienia głównego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Czujnik sworznia z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Czujnik 1 dod. blokady z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Czujnik 1 blokady ADR z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Czujnik 2 dod. blokady z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Czujnik 2 blokady ADR z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Czujnik 3 dod. blokady z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Czujnik żurawia na kontenerze z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Czujnik 4 dod. blokady z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Czujnik osłony przeciwnajazdowej / stabilizatora rolkowego z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Czujnik(i) prawego i / lub lewego stabilizatora osi z nieprawdopodobną wartością (wartościami)</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Czujnik blokady kąta obrotu z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Czujnik 1 wersji dla straży pożarnej (ramię hakowe) z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Czujnik blokady cofania z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Czujnik 2 wersji dla straży pożarnej z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Czujnik 3 wersji dla straży pożarnej (sworzeń) z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Czujnik 4 wersji dla straży pożarnej (kontrola kontenera) z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Czujnik wagi z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>Funkcje HLW</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Dodatkowa blokada</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Osłona przeciwnaj.</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Tryb osłony przeciwnaj.</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Czas osłony przeciwnaj.</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>Blokada ADR</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Sterowanie sekwencją</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>Czas zapadki TS</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>tryb przyczepy niskopodwoziowej</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>tryb kraju</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandynawia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Szwajcaria</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>amortyzacja krańcowa</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Kąt i ciśnienie</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>kąt szybkiego opuszczania 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>kąt szybkiego opuszczania 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>kąt szybkiego załadunku 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>kąt szybkiego załadunku 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>prąd szybkiego opuszczania 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>prąd szybkiego opuszczania 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>kąt aktywacji szybkiego załadunku</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>kąt amortyzacji odstawiania</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>prąd amortyzacji odstawiania</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>ciśnienie szybkiego opuszczania</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>ciśnienie szybkiego załadunku</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>zawór szybkiego opuszczania</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>prąd dla powolnego podnoszenia</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Pokrętło kciukowe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>sprawdź / wymień czujnik sworznia!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>sprawdź / wymień czujnik jeden dodatkowej blokady.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>sprawdź / wymień czujnik dwa dodatkowej blokady.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>sprawdź / wymień czujnik jeden blokady ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>sprawdź / wymień czujnik dwa blokady ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Sprawdź / wymień czujnik żurawia.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Sprawdź / wymień czujniki osłony przeciwnajazdowej i ograniczenia kąta.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Sprawdź / wymień czujnik blokady cofania.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Sprawdź / wymień czujnik ramienia głównego.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>Przewodnik po błędach nie zna żadnych funkcji pilota tej zabudowy.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Styl interfejsu</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Opinie klientów</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Prześlij opinię</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Pokaż oświadczenie o prywatności</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Zaakceptowano %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Ruch ramion głównych</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Ruch lewej podpory</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Ruch obu podpór</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Ruch prawej podpory</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Ruch lewego teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Ruch obu teleskopów</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Ruch prawego teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>prawa podpora</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>lewa podpora</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>prawy teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>lewy teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>ramię główne</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>sterowanie zewnętrzne</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>czujnik 1 zacisku kontenera</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>czujnik 2 zacisku kontenera</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>czujnik 3 zacisku kontenera</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>czujnik 4 zacisku kontenera</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>czujnik przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>czujnik tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>czujnik zewnętrznego haka wywrotu</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>czujnik sterowania wywrotem przyczepy</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>odblokowanie teleskopu</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>prawy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>lewy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>sensor 21</source>
        <translation>czujnik 21</translation>
    </message>
    <message>
        <source>sensor 22</source>
        <translation>czujnik 22</translation>
    </message>
    <message>
        <source>sensor 23</source>
        <translation>czujnik 23</translation>
    </message>
    <message>
        <source>sensor 24</source>
        <translation>czujnik 24</translation>
    </message>
    <message>
        <source>HLQ FL Sensor 25</source>
        <translation>HLQ FL czujnik 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>środkowy hak wywrotu w dół</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>środkowy hak wywrotu w górę</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>podnoszenie / opuszczanie PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>przełącznik podnoszenie / opuszczanie</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otworzyć zacisk kontenera</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zamknąć zacisk kontenera</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>sterowanie przednią blokadą kontenera</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>zewnętrzny hak wywrotu w dół</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>zewnętrzny hak wywrotu w górę</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>przełącznik przyczepy</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>przełącznik żurawia</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Sygnał dźwiękowy ruchu</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Uruchomienie silnika</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zatrzymanie silnika</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Sygnał ramię główne</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Sygnał podpory</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Sygnał blokada</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Sygnał sterowanie wywrotem</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>przycisk lewej podpory</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>wysunąć lewą podporę</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Czujnik %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>prawego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>lewego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>wsunąć lewą podporę</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>przycisk obu podpór</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>wysunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>wysuwanie obu podpór</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>wsunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>wsuwanie obu podpór</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>przycisk prawej podpory</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>wysunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>wsunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>przycisk lewego teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>wysunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>wsunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>przycisk obu teleskopów</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>wysunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>wysuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>wsunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>wsuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>przycisk prawego teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>wysunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>wsunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Podnieść ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Opuścić ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Podnieść przyczepę</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Opuścić przyczepę</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>włączyć żuraw</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>przycisk zewnętrznych haków wywrotu</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Podnieść zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Opuścić zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Podnieść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Opuścić środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>przycisk zacisku kontenera</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>zacisk kontenera</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>przycisk blokady kontenera</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otworzyć blokadę kontenera</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>blokadę kontenera</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zamknąć blokadę kontenera</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Czujnik urządzenia wysokiego wywrotu prawidłowo blokuje dalszy ruch kontenera!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odblokuj / otwórz zacisk kontenera.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otwórz blokadę kontenera.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Opuść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Prąd na złączu X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X?? podczas włączania szybkiego opuszczania?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania zaworu LS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania zaczepu?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania zabezpieczenia przeciwnajazdowego?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania blokady dodatkowej?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X26 podczas wysuwania ramienia hakowego / ramienia TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X6 podczas wsuwania ramienia hakowego / ramienia TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas wysuwania odbiornika dodatkowego?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X podczas wsuwania odbiornika dodatkowego?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania odbiornika dodatkowego A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X podczas włączania odbiornika dodatkowego B1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas opuszczania ramienia głównego?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas ruchu stabilizatorów osi?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania przyczepy / wywrotki bocznej?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania żurawia (A1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania żurawia (A2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania żurawia (A3)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania żurawia (B1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania żurawia (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania żurawia (C1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania rezerwy 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>Kontener?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Sprawdź: czy prawy łańcuch urządzenia wysokiego wywrotu jest napięty?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>zacisk kontenera odblokowany?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Czy zacisk kontenera jest odblokowany?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>przednia blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Czy przednia blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>tylna blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Czy tylna blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>środkowy hak wywrotu opuszczony?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Czy środkowy hak wywrotu jest opuszczony?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Hak środk.</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Podnoszenie środkowego haka wywrotu włączone, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Opuszczanie środkowego haka wywrotu włączone, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Opuszczanie prawego teleskopu włączone, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Podnoszenie prawego teleskopu włączone, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Opuszczanie lewego teleskopu włączone, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Podnoszenie lewego teleskopu włączone, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Opuszczanie prawej podpory włączone, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Podnoszenie prawej podpory włączone, ale brak prądu (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Opuszczanie lewej podpory włączone, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Podnoszenie lewej podpory włączone, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Ruch ramienia głównego włączony, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Przełącznik kierunku ramienia głównego włączony, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Zacisk kont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Otwieranie zacisku kontenera włączone, ale brak prądu (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Zamykanie zacisku kontenera włączone, ale brak prądu (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Blokada kont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Przednia blokada kontenera włączona, ale brak prądu (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Podnoszenie zewnętrznych haków wywrotu włączone, ale brak prądu (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Opuszczanie zewnętrznych haków wywrotu włączone, ale brak prądu (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Przyczepa</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Zawór przyczepy włączony, ale brak prądu (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Zawór żurawia włączony, ale brak prądu (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Czujnik prawej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Czujnik lewej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Czujnik prawego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Czujnik lewego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Czujnik ramienia głównego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Czujnik środkowego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Sterowanie zewnętrzne z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Czujnik 1 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Czujnik 2 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Przedni czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Tylny czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Czujnik zewnętrznego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Prawy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Lewy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Czujnik sterowania wywrotem przyczepy z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Prawy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Lewy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Czujnik sterowania zaczepem haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Sterowanie zewnętrzne zaczepu haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>Funkcje SKX</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>prawy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>lewy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik prawej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik lewej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 1 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 2 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sprawdź / wymień czujnik przedniej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sprawdź / wymień czujnik tylnej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sprawdź / wymień czujnik środkowego haka wywrotu.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Wywrot</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Odstawianie</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Ruch lewej podpory</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Ruch obu podpór</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Ruch prawej podpory</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Ruch lewego teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Ruch obu teleskopów</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Ruch prawego teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>prawa podpora</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>lewa podpora</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>prawy teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>lewy teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>ramię główne</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>sterowanie zewnętrzne</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>czujnik prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>czujnik lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>czujnik przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>czujnik tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>czujnik zewnętrznego haka wywrotu</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>czujnik sterowania wywrotem przyczepy</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>prawy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>lewy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>czujnik wału obrotowego</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>przycisk zaczepu</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Sprzęgło Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>środkowy hak wywrotu w dół</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>środkowy hak wywrotu w górę</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>podnoszenie / opuszczanie PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>przełącznik podnoszenie / opuszczanie</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otworzyć zacisk kontenera</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zamknąć zacisk kontenera</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>otworzyć / zamknąć zaczep</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>sterowanie przednią blokadą kontenera</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>zewnętrzny hak wywrotu w górę</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>zewnętrzny hak wywrotu w dół</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>przełącznik przyczepy</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>przełącznik żurawia</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>wyłącznik zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>zawór zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>przełącznik 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>przełącznik 2 BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Sygnał dźwiękowy ruchu</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Uruchomienie silnika</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zatrzymanie silnika</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Sygnał ramię główne</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Sygnał podpory</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Sygnał blokada</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Sygnał sterowanie wywrotem</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>pilot nieodłożony</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Ładowanie pilota</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>przycisk lewej podpory</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>wysunąć lewą podporę</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Czujnik %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>prawego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>lewego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>wsunąć lewą podporę</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>przycisk podpór</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>wysunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>wysuwanie obu podpór</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>wsunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>wsuwanie obu podpór</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>przycisk prawej podpory</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>wysunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>wsunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>przycisk lewego teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>wysunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>wsunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>przycisk obu teleskopów</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>wysunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>wysuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>wsunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>wsuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>przycisk prawego teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>wysunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>wsunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Podnieść ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Opuścić ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Podnieść przyczepę</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Opuścić przyczepę</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>włączyć żuraw</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>przycisk zewnętrznych haków wywrotu</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Podnieść zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Opuścić zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Podnieść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Opuścić środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>przycisk zacisku kontenera</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>zacisk kontenera</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>przycisk blokady kontenera</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otworzyć blokadę kontenera</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>blokadę kontenera</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zamknąć blokadę kontenera</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Czujnik urządzenia wysokiego wywrotu prawidłowo blokuje dalszy ruch kontenera!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odblokuj / otwórz zacisk kontenera.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otwórz blokadę kontenera.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Opuść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Prąd na złączu X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X36 podczas włączania środkowego haka wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Prąd na złączu X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X37 podczas włączania środkowego haka wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Prąd na złączu X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Prąd na złączu X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X39 podczas włączania prawego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Prąd na złączu X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X40 podczas włączania prawego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Prąd na złączu X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X41 podczas włączania lewego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Prąd na złączu X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X42 podczas włączania lewego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Prąd na złączu X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X43 podczas włączania prawej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Prąd na złączu X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X44 podczas włączania prawej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Prąd na złączu X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X45 podczas włączania lewej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Prąd na złączu X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X46 podczas włączania lewej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Prąd na złączu X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X47 podczas opuszczania ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Prąd na złączu X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X48 podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Prąd na złączu X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X49 podczas włączania zacisków kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Prąd na złączu X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X50 podczas włączania zacisków kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Prąd na złączu X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X69 podczas włączania zaczepu?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Prąd na złączu X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X52 podczas włączania przedniej blokady kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Prąd na złączu X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X53 podczas włączania zewnętrznych haków wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Prąd na złączu X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X54 podczas włączania zewnętrznych haków wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Prąd na złączu X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X38 podczas włączania przyczepy?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Prąd na złączu X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X51 podczas włączania żurawia?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Prąd na złączu X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X73 podczas włączania blokady kontenera?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>łańcuch urządzenia wysokiego wywrotu napięty?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Sprawdź: czy prawy łańcuch urządzenia wysokiego wywrotu jest napięty?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Sprawdź: czy lewy łańcuch urządzenia wysokiego wywrotu jest napięty?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>zacisk kontenera odblokowany?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Czy zacisk kontenera jest odblokowany?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>przednia blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Czy przednia blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>tylna blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Czy tylna blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>środkowy hak wywrotu opuszczony?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Czy środkowy hak wywrotu jest opuszczony?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Hak środk.</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Podnoszenie środkowego haka wywrotu włączone, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Opuszczanie środkowego haka wywrotu włączone, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Opuszczanie prawego teleskopu włączone, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Podnoszenie prawego teleskopu włączone, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Opuszczanie lewego teleskopu włączone, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Podnoszenie lewego teleskopu włączone, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Opuszczanie prawej podpory włączone, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Podnoszenie prawej podpory włączone, ale brak prądu (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Opuszczanie lewej podpory włączone, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Podnoszenie lewej podpory włączone, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Ruch ramienia głównego włączony, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Przełącznik kierunku ramienia głównego włączony, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Zacisk kont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Otwieranie zacisku kontenera włączone, ale brak prądu (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Zamykanie zacisku kontenera włączone, ale brak prądu (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Blokada kont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Przednia blokada kontenera włączona, ale brak prądu (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Podnoszenie zewnętrznych haków wywrotu włączone, ale brak prądu (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Opuszczanie zewnętrznych haków wywrotu włączone, ale brak prądu (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Przyczepa</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Zawór przyczepy włączony, ale brak prądu (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Zawór żurawia włączony, ale brak prądu (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Przełącznik zacisku / blokady włączony, ale brak prądu (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Przełącznik zacisku / blokady włączony, ale brak prądu (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Czujnik prawej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Czujnik lewej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Czujnik prawego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Czujnik lewego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Czujnik ramienia głównego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Czujnik środkowego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Sterowanie zewnętrzne z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Czujnik 1 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Czujnik 2 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Przedni czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Tylny czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Czujnik zewnętrznego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Prawy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Lewy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Czujnik sterowania wywrotem przyczepy z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Prawy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Lewy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Czujnik sterowania zaczepem haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Sterowanie zewnętrzne zaczepu haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>Funkcje SKX 12/16</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatyczne haki</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>blokady w sterowaniu sekwencyjnym</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>ciśnienie sterowania sekwencyjnego</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>ciśnienie przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>ciśnienie przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>przyrost ciśnienia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>ciśnienie sterowania sekwencyjnego dla blokad</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>ciśnienie końcowe dla blokad</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>prawy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>lewy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik prawej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik lewej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 1 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 2 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sprawdź / wymień czujnik przedniej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sprawdź / wymień czujnik tylnej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sprawdź / wymień czujnik środkowego haka wywrotu.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Wywrot</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Odstawianie</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Ruch lewej podpory</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Ruch obu podpór</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Ruch prawej podpory</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Ruch lewego teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Ruch obu teleskopów</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Ruch prawego teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>prawa podpora</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>lewa podpora</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>prawy teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>lewy teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>ramię główne</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>położenie wału przechylnego</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>presostat haka wewnętrznego</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>presostat haka zewnętrznego</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>czujnik prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>czujnik lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>czujnik pomocniczy 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>sterowanie SK aktywne</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>czujnik przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>czujnik tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>czujnik pomocniczy 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>czujnik sterowania wywrotem przyczepy</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>prawy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>lewy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>poziom oleju</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>temperatura oleju</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>zabezpieczenie przeciwnajazdowe</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>przycisk zaczepu</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Sprzęgło Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>środkowy hak wywrotu w dół</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>środkowy hak wywrotu w górę</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>podnoszenie / opuszczanie PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>przełącznik podnoszenie / opuszczanie</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otworzyć zacisk kontenera</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zamknąć zacisk kontenera</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>otworzyć / zamknąć zaczep</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>sterowanie przednią blokadą kontenera</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>zewnętrzny hak wywrotu w górę</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>zewnętrzny hak wywrotu w dół</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>przełącznik przyczepy</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>przełącznik żurawia</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>zawór zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>przełącznik 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>przełącznik 2 BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>odbiornik dodatkowy ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>szybkie podnoszenie</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>podnoszenie przyczepy / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>opuszczanie przyczepy</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>odbiornik dodatkowy ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Sygnał dźwiękowy ruchu</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Uruchomienie silnika</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zatrzymanie silnika</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Sygnał ramię główne</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Sygnał podpory</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Sygnał blokada</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>pilot nieodłożony</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Ładowanie pilota</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>przycisk lewej podpory</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>wysunąć lewą podporę</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Czujnik %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>prawego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>lewego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>wsunąć lewą podporę</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>przycisk podpór</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>wysunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>wysuwanie obu podpór</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>wsunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>wsuwanie obu podpór</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>przycisk prawej podpory</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>wysunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>wsunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>przycisk lewego teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>wysunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>wsunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>przycisk obu teleskopów</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>wysunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>wysuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>wsunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>wsuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>przycisk prawego teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>wysunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>wsunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Podnieść ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Opuścić ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Podnieść przyczepę</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Opuścić przyczepę</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>włączyć żuraw</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>przycisk zewnętrznych haków wywrotu</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Podnieść zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Opuścić zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Podnieść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Opuścić środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>przycisk zacisku kontenera</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>zacisk kontenera</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>przycisk blokady kontenera</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otworzyć blokadę kontenera</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>blokadę kontenera</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zamknąć blokadę kontenera</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Czujnik urządzenia wysokiego wywrotu prawidłowo blokuje dalszy ruch kontenera!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odblokuj / otwórz zacisk kontenera.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otwórz blokadę kontenera.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Opuść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Prąd na złączu X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X36 podczas włączania środkowego haka wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Prąd na złączu X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X37 podczas włączania środkowego haka wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Prąd na złączu X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X podczas włączania ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Prąd na złączu X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X39 podczas włączania prawego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Prąd na złączu X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X40 podczas włączania prawego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Prąd na złączu X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X41 podczas włączania lewego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Prąd na złączu X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X42 podczas włączania lewego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Prąd na złączu X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X43 podczas włączania prawej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Prąd na złączu X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X44 podczas włączania prawej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Prąd na złączu X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X45 podczas włączania lewej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Prąd na złączu X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X46 podczas włączania lewej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Prąd na złączu X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X47 podczas opuszczania ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Prąd na złączu X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X48 podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Prąd na złączu X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X49 podczas włączania zacisków kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Prąd na złączu X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X50 podczas włączania zacisków kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Prąd na złączu X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X69 podczas włączania zaczepu?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Prąd na złączu X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X52 podczas włączania przedniej blokady kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Prąd na złączu X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X53 podczas włączania zewnętrznych haków wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Prąd na złączu X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X54 podczas włączania zewnętrznych haków wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Prąd na złączu X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X38 podczas włączania przyczepy?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Prąd na złączu X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X51 podczas włączania żurawia?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Prąd na złączu X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X73 podczas włączania blokady kontenera?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>łańcuch urządzenia wysokiego wywrotu napięty?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Sprawdź: czy prawy łańcuch urządzenia wysokiego wywrotu jest napięty?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Sprawdź: czy lewy łańcuch urządzenia wysokiego wywrotu jest napięty?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>zacisk kontenera odblokowany?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Czy zacisk kontenera jest odblokowany?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>przednia blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Czy przednia blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>tylna blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Czy tylna blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>środkowy hak wywrotu opuszczony?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Czy środkowy hak wywrotu jest opuszczony?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Hak środk.</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Podnoszenie środkowego haka wywrotu włączone, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Opuszczanie środkowego haka wywrotu włączone, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Opuszczanie prawego teleskopu włączone, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Podnoszenie prawego teleskopu włączone, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Opuszczanie lewego teleskopu włączone, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Podnoszenie lewego teleskopu włączone, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Opuszczanie prawej podpory włączone, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Podnoszenie prawej podpory włączone, ale brak prądu (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Opuszczanie lewej podpory włączone, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Podnoszenie lewej podpory włączone, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Ramię główne</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Ruch ramienia głównego włączony, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Przełącznik kierunku ramienia głównego włączony, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Zacisk kont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Otwieranie zacisku kontenera włączone, ale brak prądu (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Zamykanie zacisku kontenera włączone, ale brak prądu (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Blokada kont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Przednia blokada kontenera włączona, ale brak prądu (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Podnoszenie zewnętrznych haków wywrotu włączone, ale brak prądu (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Opuszczanie zewnętrznych haków wywrotu włączone, ale brak prądu (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Przyczepa</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Zawór przyczepy włączony, ale brak prądu (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Zawór żurawia włączony, ale brak prądu (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Przełącznik zacisku / blokady włączony, ale brak prądu (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Przełącznik zacisku / blokady włączony, ale brak prądu (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Czujnik prawej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Czujnik lewej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Czujnik prawego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Czujnik lewego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Czujnik ramienia głównego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Czujnik środkowego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Sterowanie zewnętrzne z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Czujnik 1 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Czujnik 2 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Przedni czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Tylny czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Czujnik zewnętrznego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Prawy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Lewy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Czujnik sterowania wywrotem przyczepy z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Prawy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Lewy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Czujnik sterowania zaczepem haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Sterowanie zewnętrzne zaczepu haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>Funkcje SKX 14/18</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatyczne haki</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>blokady w sterowaniu sekwencyjnym</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>ciśnienie sterowania sekwencyjnego</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>ciśnienie przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>ciśnienie przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>przyrost ciśnienia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>ciśnienie sterowania sekwencyjnego dla blokad</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>ciśnienie końcowe dla blokad</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>prawy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>lewy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik prawej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik lewej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 1 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 2 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sprawdź / wymień czujnik przedniej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sprawdź / wymień czujnik tylnej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sprawdź / wymień czujnik środkowego haka wywrotu.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Wywrot</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Odstawianie</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Ruch lewej podpory</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Ruch obu podpór</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Ruch prawej podpory</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Ruch lewego teleskopu</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Ruch obu teleskopów</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Ruch prawego teleskopu</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>prawa podpora</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>lewa podpora</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>prawy teleskop</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>lewy teleskop</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>ramię główne</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>zatrzymanie awaryjne</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>czujnik lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>czujnik prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>sterowanie zewnętrzne</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>czujnik przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>czujnik tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>czujnik zewnętrznego haka wywrotu</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>prawy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>lewy czujnik urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>czujnik sterowania wywrotem przyczepy</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>prawy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>lewy czujnik ciśnienia</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>sprzęgło Eco</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>wyłącznik zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>obrót prawa strona</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>zawór zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>zasilanie czujników</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>obrót lewa strona</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>wsuwanie lewej rozpory</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>wysuwanie lewej rozpory</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>wsuwanie prawej rozpory</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>wysuwanie prawej rozpory</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>bieg szybki</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>podnoszenie zewnętrznego haka wywrotu</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>włączenie blokady kontenera</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Włączenie zacisku kontenera</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>zamknięcie przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>opuszczanie zewnętrznego haka wywrotu</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>podnoszenie środkowego haka wywrotu</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>opuszczanie środkowego haka wywrotu</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>przełącznik przyczepy</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>przełącznik żurawia</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>podnoszenie przyczepy</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>opuszczanie przyczepy</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>sygnał dźwiękowy ładunek zabezpieczony</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>uruchomienie silnika</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>zatrzymanie silnika</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>sygnał ramię główne</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>sygnał podpory</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>sygnał blokada kontenera</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>sygnał sterowanie wywrotem</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>pilot nieodłożony</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>sygnał ruch roboczy</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>sygnał sterowanie przyczepą</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>ładowanie pilota</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>przycisk lewej podpory</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>wysunąć lewą podporę</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>Czujnik %1 blokuje %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>prawego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>wysuwanie lewej podpory</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>lewego urządzenia wysokiego wywrotu</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>wsunąć lewą podporę</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>wsuwanie lewej podpory</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>przycisk podpór</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>wysunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>wysuwanie obu podpór</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>wsunąć obie podpory</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>wsuwanie obu podpór</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>przycisk prawej podpory</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>wysunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>wysuwanie prawej podpory</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>wsunąć prawą podporę</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>wsuwanie prawej podpory</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>przycisk lewego teleskopu</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>wysunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>wysuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>prawego zacisku kontenera</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>lewego zacisku kontenera</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>przedniej blokady kontenera</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>tylnej blokady kontenera</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>wsunąć lewy teleskop</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>wsuwanie lewego teleskopu</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>przycisk obu teleskopów</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>wysunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>wysuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>wsunąć oba teleskopy</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>wsuwanie obu teleskopów</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>przycisk prawego teleskopu</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>wysunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>wysuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>wsunąć prawy teleskop</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>wsuwanie prawego teleskopu</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Podnieść ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>podnoszenie ramienia głównego</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Opuścić ramię główne</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>opuszczanie ramienia głównego</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Podnieść przyczepę</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Opuścić przyczepę</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>włączyć żuraw</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>przycisk zewnętrznych haków wywrotu</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Podnieść zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Opuścić zewnętrzne haki wywrotu</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Podnieść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Opuścić środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>przycisk zacisku kontenera</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>otworzyć zacisk kontenera</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>zacisk kontenera</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>zamknąć zacisk kontenera</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>przycisk blokady kontenera</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>otworzyć blokadę kontenera</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>blokadę kontenera</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>zamknąć blokadę kontenera</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Czujnik urządzenia wysokiego wywrotu prawidłowo blokuje dalszy ruch kontenera!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Odblokuj / otwórz zacisk kontenera.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Otwórz blokadę kontenera.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Opuść środkowy hak wywrotu</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Prąd na złączu X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>Czy płynie prąd na pinie 1 złącza X5?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Prąd na złączu X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X42 podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>Czy płynie prąd na pinie 3 złącza X5?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Prąd na złączu X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Prąd na złączu X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X47 podczas ruchu lewej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Prąd na złączu X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X49 podczas ruchu lewego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Prąd na złączu X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X48 podczas ruchu prawej podpory?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Prąd na złączu X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X50 podczas ruchu prawego teleskopu?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Prąd na złączu X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X41 podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Nieużywane</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Prąd na złączu X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X43 podczas opuszczania ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Prąd na złączu X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 3 i 4 złącza X44 podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Prąd na złączu X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X45 podczas opuszczania ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Prąd na złączu X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X46 podczas podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Prąd na złączu X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X51 podczas szybkiego podnoszenia ramienia głównego?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Prąd na złączu X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X54 podczas podnoszenia zewnętrznych haków wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Prąd na złączu X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza 52 podczas ruchu blokady kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Prąd na złączu X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X53 podczas ruchu zacisków kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Prąd na złączu X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X62 podczas włączania przedniej blokady kontenera?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Prąd na złączu X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X55 podczas opuszczania zewnętrznych haków wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Prąd na złączu X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X56 podczas podnoszenia środkowego haka wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Prąd na złączu X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X57 podczas opuszczania środkowego haka wywrotu?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Prąd na złączu X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X63 podczas włączania niskopodwoziowej przyczepy?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Prąd na złączu X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X66 podczas włączania żurawia?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Prąd na złączu X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X64 podczas podnoszenia przyczepy?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Prąd na złączu X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X65 podczas opuszczania przyczepy?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>Nieużywane?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>łańcuch urządzenia wysokiego wywrotu napięty?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Sprawdź, czy prawy łańcuch urządzenia wysokiego wywrotu jest naprężony.</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Sprawdź, czy lewy łańcuch urządzenia wysokiego wywrotu jest naprężony.</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>zacisk kontenera odblokowany?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Czy zacisk kontenera jest odblokowany?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>przednia blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Czy przednia blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>tylna blokada kontenera otwarta?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Czy tylna blokada kontenera jest otwarta?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>środkowy hak wywrotu opuszczony?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Czy środkowy hak wywrotu jest opuszczony?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Wyłącznik zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Wyłącznik zatrzymania awaryjnego (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Obrót w prawo</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Obrót na prawą stronę włączone, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Zawór zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Zawór zatrzymania awaryjnego włączone, ale brak prądu (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Lewa podpora włączone, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Lewy teleskop włączone, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Prawa podpora włączone, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Prawy teleskop włączone, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Obrót w lewo</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Obrót na lewą stronę włączone, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>nd.</translation>
    </message>
    <message>
        <source>N/A (HS10)</source>
        <translation>nd. (HS10)</translation>
    </message>
    <message>
        <source>Lower left</source>
        <translation>Opuść lewa</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Opuszczanie lewej strony włączone, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Podnieś lewa</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Podnoszenie lewej strony włączone, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Opuść prawa</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Opuszczanie prawej strony włączone, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Podnieś prawa</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Podnoszenie prawej strony włączone, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Szybki</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Szybkie podnoszenie włączone, ale brak prądu (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Haki</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Podnoszenie zewnętrznych haków włączone, ale brak prądu (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Blokada kont.</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Blokada kontenera włączone, ale brak prądu (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Zacisk kont.</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Zacisk kontenera włączone, ale brak prądu (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Przednia blokada kontenera włączone, ale brak prądu (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hak</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Opuszczanie zewnętrznych haków wywrotu włączone, ale brak prądu (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Podnoszenie środkowego haka wywrotu włączone, ale brak prądu (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Opuszczanie środkowego haka wywrotu włączone, ale brak prądu (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Przyczepa</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Przyczepa niskopodwoziowa włączone, ale brak prądu (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Żuraw włączone, ale brak prądu (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Podnoszenie przyczepy włączone, ale brak prądu (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Opuszczanie przyczepy włączone, ale brak prądu (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Czujnik prawej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Czujnik lewej podpory z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Czujnik prawego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Czujnik lewego teleskopu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Czujnik ramienia głównego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Czujnik wyłącznika zatrzymania awaryjnego</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>nieużywane</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Czujnik 1 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Czujnik 2 zacisku kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Czujnik środkowego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Czujnik sterowania zewnętrznego z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Przedni czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Tylny czujnik blokady kontenera z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Czujnik zewnętrznego haka wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Prawy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Lewy czujnik urządzenia wysokiego wywrotu z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Czujnik sterowania wywrotem przyczepy z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Prawy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Lewy czujnik ciśnienia z niewiarygodną wartością</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>Funkcje SKX 7/10</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatyczne haki</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>blokady w sterowaniu sekwencyjnym</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>ciśnienie sterowania sekwencyjnego</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>ciśnienie przy wsuwaniu podpór</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>ciśnienie przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>przyrost ciśnienia przy wysuwaniu podpór</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>ciśnienie sterowania sekwencyjnego dla blokad</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>ciśnienie końcowe dla blokad</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik prawej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>Sprawdź / wymień czujnik lewej strony urządzenia wysokiego wywrotu!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 1 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Sprawdź / wymień czujnik 2 zacisku kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Sprawdź / wymień czujnik przedniej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Sprawdź / wymień czujnik tylnej blokady kontenera.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Sprawdź / wymień czujnik środkowego haka wywrotu.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>wygasł</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>wolno</translation>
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
        <translation>Przegląd zabudowy</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Naciśnij w dowolnym miejscu ekranu, aby wyjść, lub
Przewodnik diagnostyki błędów, aby kontynuować</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Znaleziono błędy, naciśnij obszar błędu lub
Przewodnik diagnostyki błędów, aby kontynuować</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>Nie znaleziono błędów, naciśnij
Przewodnik diagnostyki błędów, aby kontynuować</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Czujniki związane z tym problemem:</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Znaleziono błędy, naciśnij błąd, aby go wyświetlić.
Przewodnik po błędach nie zna jeszcze żadnych funkcji tej zabudowy.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>Nie znaleziono błędów.
Przewodnik po błędach nie zna jeszcze żadnych funkcji tej zabudowy.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Ciemny styl (domyślny)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>bieg jałowy</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>Tekst jest za krótki, wymagane są co najmniej %1 znaki.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>Tekst jest za długi, dozwolone jest najwyżej %1 znaków.</translation>
    </message>
</context>
<context>
    <name>TiltSensor</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>Tipper</name>
    <message>
        <source>tipping direction sensor</source>
        <translation>czujnik kierunku wywrotu</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Zabezpieczenie przed wjechaniem u góry</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Zabezpieczenie przed wjechaniem na dole</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Wywrot</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Otwieranie lewej burty</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Otwieranie prawej burty</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Otwieranie tylnej ściany</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Wysuwanie zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Otwieranie plandeki</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Aktywacja niskopodwoziowej przyczepy</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Czujnik ciśnienia</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Tylna ściana</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Burta lewa</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Plandeka otwarta</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Sworzeń lewy</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Sworzeń prawy</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Burta prawa</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Temperatura oleju</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Poziom oleju</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Sygnał przystawki odbioru mocy</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Sprzęgło Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Prędkość pojazdu (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Pilot w uchwycie</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Mostki silnikowe</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Przełącznik żurawia</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Otwórz tylną ścianę</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Zamknij tylną ścianę</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Przełącznik przyczepy</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Otwórz Wallglyde pr./tylną ścianę</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Otwórz plandekę/tylną ścianę</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Zamknij Wallglyde pr./tylną ścianę</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Zamknij plandekę/tylną ścianę</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>zamknij Wallglyde l./zabezp.</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Otwórz plandekę</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>otwórz Wallglyde l./zabezp.</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Zamknij plandekę</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. podnoszenie/opuszczanie</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>przełącznik podnoszenie/opuszczanie</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Otwórz burtę pneum. 1</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Zamknij Wallglyde 1</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Otwórz Wallglyde 1</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Otwórz burtę pneum. 2</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Zamknij Wallglyde 2</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Otwórz Wallglyde 2</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Światła robocze KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Światła robocze tylne</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Wywrot/opuszczanie</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Opuszczanie</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Zabezp. przed wjechaniem</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Przełącznik zabezp.</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Zabezp. w górę</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Zabezp. w dół</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>Światło LED Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>Światło LED Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Dozownik otwórz</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Dozownik zamknij</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Wstrząsacz</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Wstrząsacz na przyczepie</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Zamknij plandekę na przyczepie</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Otwórz plandekę na przyczepie</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Funkcja dodatkowa 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Funkcja dodatkowa 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Funkcja dodatkowa 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Funkcja dodatkowa 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Wyjścia</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Podwyższenie obrotów silnika</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Sygnał burta prawa</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Sygnał burta lewa</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Otwórz plandekę na pojeździe</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Zamknij plandekę na pojeździe</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Uruchomienie silnika</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Zatrzymanie silnika</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Sygnał tylna ściana</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Sygnał zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Sygnał sterowanie wywrotem</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Walidacja</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>przycisk świateł roboczych</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>przycisk silnika</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>przycisk lewo/dół</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>przycisk góra/prawo</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>przycisk Wallglyde lewy</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>zamknij lewy Wallglyde</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Wykryto zbyt niski prąd zaworu</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>otwórz lewy Wallglyde</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>przycisk Wallglyde prawy</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>zamknij prawy Wallglyde</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>otwórz prawy Wallglyde</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>przycisk tylnej ściany</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>otwórz tylną ścianę</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>zamknij tylną ścianę</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>przycisk zabezpieczenia przed wjechaniem</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>podnieś zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>opuść zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>przycisk plandeki</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>zamknij plandekę</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>otwórz plandekę</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>przycisk przyczepy niskopodwoziowej</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>aktywuj przyczepę niskopodwoziową</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>przycisk TWX El Flap</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>aktywuj TWX El Flap</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>dezaktywuj TWX El Flap</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>przycisk pojazdu</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>podnieś skrzynię</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>Górny czujnik zabezpieczenia przed wjechaniem blokuje podnoszenie skrzyni</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>Dolny czujnik zabezpieczenia przed wjechaniem blokuje podnoszenie skrzyni</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>opuść skrzynię</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>przycisk przyczepy</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>podnieś przyczepę</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>opuszczanie przyczepy</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>przycisk sterowania sekwencją 1</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>sterowanie sekwencją 1 do środka</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>sterowanie sekwencją 1 na zewnątrz</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>przycisk sterowania sekwencją 2</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>sterowanie sekwencją 2 do środka</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>sterowanie sekwencją 2 na zewnątrz</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>przycisk TWX automatyczne opuszczanie skrzyni</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>TWX automatyczne opuszczanie skrzyni</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>przycisk żurawia</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>włączyć żuraw</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>przycisk A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>przycisk B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>przycisk C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>przycisk D</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Prąd na złączu X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X6 podczas aktywacji żurawia?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Prąd na złączu X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X14 podczas aktywacji tylnej ściany?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Prąd na złączu X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X3 podczas aktywacji przyczepy?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Prąd na złączu X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Czy płynie prąd między pinami 1 i 3 złącza X?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Prąd na złączu X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X7 podczas zamykania prawego Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Prąd na złączu X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X7.1 podczas zamykania tylnej ściany?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>Prąd na złączu X8?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X8 podczas otwierania prawego Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>Prąd na złączu X8.1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X8.1 podczas otwierania tylnej ściany?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Prąd na złączu X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X4 podczas zamykania lewego Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Prąd na złączu X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X4.1 podczas podnoszenia zabezpieczenia przed wjechaniem?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Prąd na złączu X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X5 podczas otwierania lewego Wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Prąd na złączu X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X5.1 podczas opuszczania zabezpieczenia przed wjechaniem?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Prąd na złączu X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X1 podczas opuszczania skrzyni?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Prąd na złączu X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>Czy płynie prąd między pinami 1 i 2 złącza X2 podczas podnoszenia skrzyni?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>Czy zabezpieczenie przed wjechaniem jest u góry?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Sprawdź, czy zabezpieczenie przed wjechaniem jest u góry.</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>Czy zabezpieczenie przed wjechaniem jest na dole?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Sprawdź, czy zabezpieczenie przed wjechaniem jest całkowicie opuszczone.</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>Czy tylna ściana jest zamknięta?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Sprawdź, czy tylna ściana została całkowicie zamknięta.</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>Sprawdź zawór!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>Sprawdź wiązkę przewodów!</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Górny czujnik zabezpieczenia przed wjechaniem słusznie blokuje podnoszenie skrzyni!</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Dolny czujnik zabezpieczenia przed wjechaniem słusznie blokuje podnoszenie skrzyni!</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>Czujnik tylnej ściany słusznie blokuje ruch plandeki!</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Żuraw</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Żuraw: aktywowano, ale brak prądu (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Tylna ściana: aktywowano, ale brak prądu (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Przyczepa</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Przyczepa: aktywowano, ale brak prądu (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Zamknij prawy Wallglyde</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Zamknij prawy Wallglyde: aktywowano, ale brak prądu (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Zamknij tylną ścianę</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Zamknij blokadę tylnej ściany: aktywowano, ale brak prądu (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Otwórz prawy Wallglyde</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Otwórz prawy Wallglyde: aktywowano, ale brak prądu (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Otwórz tylną ścianę</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Otwórz tylną ścianę: aktywowano, ale brak prądu (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Zamknij lewy Wallglyde</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Zamknij lewy Wallglyde: aktywowano, ale brak prądu (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Podnieś zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Podnieś zabezpieczenie przed wjechaniem: aktywowano, ale brak prądu (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Otwórz lewy Wallglyde</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Otwórz lewy Wallglyde: aktywowano, ale brak prądu (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Opuść zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Opuść zabezpieczenie przed wjechaniem: aktywowano, ale brak prądu (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Opuść skrzynię</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Opuść skrzynię: aktywowano, ale brak prądu (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Podnieś skrzynię</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Podnieś skrzynię: aktywowano, ale brak prądu (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Górny czujnik zabezpieczenia przed wjechaniem z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Dolny czujnik zabezpieczenia przed wjechaniem z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>nieprzypisane</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Czujnik ciśnienia z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Czujnik tylnej ściany z nieprawdopodobną wartością</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>Przystawka odbioru mocy nie jest włączona

Aby pracować z zabudową, przystawka odbioru mocy musi być włączona.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Hamulec postojowy nie jest zaciągnięty

Przed wykonywaniem operacji z zabudową hamulec postojowy musi być zaciągnięty.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Funkcje wywrotki</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>tryb kraju</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Skandynawia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Szwajcaria</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>amortyzacja krańcowa</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Przyczepa: tylna ściana zamontowana</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Przyczepa: lewy Wallglyde zamontowany</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Przyczepa: prawy Wallglyde zamontowany</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>tryb przyczepy niskopodwoziowej</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Plandeka</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Plandeka zamontowana</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>czas plandeki dla Wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>czas plandeki dla tylnej ściany</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>czas plandeki dla wywrotu</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Interwały sterowania</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>czas otwierania tylnej ściany</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Zabezpieczenie przed wjechaniem, dolna granica</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>Dostępne tylko przy konfiguracji dla Francji</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Zabezpieczenie przed wjechaniem, górna granica (Francja)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Sterowanie sekwencją</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Sterowanie sekwencją</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>ciśnienie sterowania sekwencyjnego</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Zabezpieczenie przed wjechaniem</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>sprawdź / wymień górny czujnik zabezpieczenia przed wjechaniem!</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>sprawdź / wymień dolny czujnik zabezpieczenia przed wjechaniem!</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>sprawdź / wymień czujnik tylnej ściany!</translation>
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
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Rozłączanie pilota.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Rozłączenie pilota powiodło się.
Uruchom teraz ponownie sterownik, wyłączając zapłon lub przerywając zacisk 15.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Rozłączenie pilota nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN ją zatwierdził.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>Jej wniosek o zatwierdzenie czeka i nie zostanie wysłany, dopóki sterownik nie będzie miał wartości.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>Została wysłana do VALKORN do zatwierdzenia; nie wiadomo, czy VALKORN ją otrzymał.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>Zmiana parametrów tego sterownika, rozpoczęta %1, nie została dokończona.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>Dokończyć ją teraz (zostanie ponownie wysłana do zatwierdzenia i zapisana) czy ją odrzucić?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>Niedokończona zmiana dotyczy innego sterownika.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Zmiana parametrów niedokończona</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokończ</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>sterownik ma nową wartość</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>sterownik ma starą wartość</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>sterownik ma %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>nie odczytano ze sterownika</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>Sterownik nie ma żadnej ze zmienionych wartości.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>Sterownik ma %1 z %2 zmienionych wartości.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN zatwierdził wartości, których sterownik nie ma: %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>Jej wniosek o zatwierdzenie czeka: VALKORN nie zna jeszcze wartości, które ma sterownik.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Po jej odrzuceniu VALKORN otrzyma wartości, które ma sterownik.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Po jej odrzuceniu jej wniosek o zatwierdzenie zostanie wycofany.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>Odrzucić ją teraz czy zdecydować przy następnym połączeniu?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Dokończyć ją może tylko użytkownik z rolą eksperta.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>Mimo to ją odrzucić?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Odrzuć mimo to</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>Zmiana parametrów tego sterownika rozpoczęta %1 jest w całości w sterowniku.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>Zmiana parametrów tego sterownika rozpoczęta %1 jest w całości w sterowniku; jej wniosek o zatwierdzenie trafia do VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>Dostępna jest obowiązkowa aktualizacja dla %1. Zaleca się zainstalowanie tej aktualizacji &lt;b&gt;jak najszybciej&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>Dostępna jest aktualizacja dla %1. Zaleca się zainstalowanie tej aktualizacji.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>aktualizacja obowiązkowa</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>opublikowano %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>rozmiar archiwum %1 MiB</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Dostępna obowiązkowa aktualizacja</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Nieoczekiwana odpowiedź klucza delegowania: %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Nieoczekiwany element dokumentu: %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Nieprawidłowa nazwa obiektu blob</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>Nie udało się wysłać raportu o ostatniej awarii programu.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>Sprawdzenie nowszej wersji programu nie powiodło się.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Uwierzytelnienie w VALKORN powiodło się.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>Możesz bezpiecznie zamknąć tę kartę przeglądarki i wrócić do aplikacji.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>Uwierzytelnienie w VALKORN nie powiodło się.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>Możesz zamknąć tę kartę przeglądarki i wrócić do aplikacji.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>Wylogowano z VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Twoje zgłoszenie zostało wysłane,
ale nie znaleziono dziennika aplikacji.
Dziękujemy za pomoc w ulepszaniu VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Twoje zgłoszenie zostało wysłane,
ale nie można było odczytać załączonego pliku %2.
Dziękujemy za pomoc w ulepszaniu VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Twoje zgłoszenie zostało wysłane.
Dziękujemy za pomoc w ulepszaniu VALKORN %1.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>Nie udało się wysłać zgłoszenia.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>Nie udało się wysłać dziennika aplikacji.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>Żądanie sieciowe nie powiodło się.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>Żądanie uwierzytelnienia nie powiodło się.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>Okno przeglądarki zostało zamknięte przed zakończeniem autoryzacji.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>Okno przeglądarki zostało zamknięte przed zakończeniem wylogowania.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>Wyszukiwanie sterowników w pobliżu przez Bluetooth nie powiodło się</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>wywołania funkcji nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>tworzenie obiektów za pomocą new nie jest dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>funkcje nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>funkcje i zmienne nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>bloki instrukcji nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>pragmy nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>szablony z tagiem nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>usuwanie właściwości nie jest dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>przypisania nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>ten rodzaj skryptu nie jest dozwolony w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>importy plików i folderów nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>modułu %1 nie można importować w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>przypisania i ten operator nie są dozwolone w danych demonstracyjnych</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>plik jest zagnieżdżony zbyt głęboko</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 nie jest wartością znaną programowi</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>nie można było przetworzyć pliku</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>obiekt główny to %1, a nie DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>opisane przez Ciebie pojazdy demonstracyjne</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>przykład pliku demonstracyjnego</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>od tego miejsca tekst nie jest w UTF-8; zapisz plik jako UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>Pozostawiono je bez zmian i żaden przykład nie zostanie zapisany.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>Tutaj brakuje %1</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 nie powinno się tu znajdować</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>od tego miejsca tekstu nie można odczytać</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>ten znak jest tu niedozwolony</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>tekst nie jest zamknięty cudzysłowem</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>komentarz nie jest zamknięty</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>nie ma właściwości %1</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 nie jest typem danych demonstracyjnych</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>właściwość przyjmuje wartość innego rodzaju (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>wartości rodzaju %1 nie można przypisać właściwości rodzaju %2</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>właściwości przypisano wartość dwukrotnie</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>właściwość jest zadeklarowana dwukrotnie</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>id jest użyte dwukrotnie</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>moduł %1 nie jest dostępny</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; zajmuje %3 bajtów w UTF-8, jednostka mieści %4 (litera taka jak Ż lub é zajmuje dwa)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>Nie można było odczytać pliku demonstracyjnego %1, dlatego nie są wyświetlane żadne pojazdy demonstracyjne.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… i %n kolejny błąd.</numerusform>
            <numerusform>… i %n kolejne błędy.</numerusform>
            <numerusform>… i %n kolejnych błędów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>Przykład %1 obok pokazuje, jak pisze się ten plik.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>Pojazd demonstracyjny %1 nie jest wyświetlany: lista pojazdów nie może pokazać zabudowy typu %2.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, wiersz %2: </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>Pojazd demonstracyjny %1 jest symulowany jako sterownik Orvo2: pojazd demonstracyjny może być DeviceInfo.Orvo2ControlUnit lub DeviceInfo.Orvo3ControlUnit, a nie %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Nieznany producent</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Producent nr %1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Niezidentyfikowana zabudowa</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Typ zabudowy nr %1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Nieznany pojazd</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>na podwoziu %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>Nie można było zapisać dziennika programu %1: dysk jest pełny. Jego komunikaty są tracone, dopóki na dysku znów nie będzie miejsca.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>Nie można było zapisać dziennika programu %1: %2. Jego komunikaty są tracone, dopóki nie będzie można go znów zapisać.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>komunikaty programu dla jego wsparcia technicznego</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>Ustawienie %1 w pliku ustawień %2 zawiera wartość, której program nigdy nie zapisuje: opcja programisty pozostaje wyłączona, dopóki nie zostanie ponownie włączona.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>Nie można zainicjować obsługi TLS.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>nie jest plikiem, lecz folderem, potokiem lub urządzeniem</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>jest większy niż %1 MiB, o wiele więcej, niż program zapisuje</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>nie jest tekstem w UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>użytkownik nie ma uprawnień, by go tam czytać lub zapisywać</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>dysk, na którym się znajduje, jest tylko do odczytu</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>system odmówił (dziennik programu podaje jego treść)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>Nie można odczytać pliku %1, który zawiera %2: %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>Pozostawiono go bez zmian, a program działa dalej bez jego zawartości.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>Nie można zapisać pliku %1, który zawiera %2: %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>To, co miało zostać w nim zapisane, jest przechowywane tylko do zakończenia programu.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>Pliku %1, który zawiera %3, nie można użyć: jego klucza w pliku ustawień %2 nie da się odczytać. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>Pliku %1, który zawiera %3, nie można użyć: jego klucza nie ma w pliku ustawień %2, a nowego nie można tam zapisać: %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>Plik %1, który zawiera %3, był uszkodzony. Zachowano go jako %2.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 zawiera więcej niż jeden separator dziesiętny.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 jest niejednoznaczne: zapisuj liczby tak jak %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 ma miejsca po przecinku, a tutaj dozwolone są tylko liczby całkowite.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 ma za dużo miejsc po przecinku (najwyżej %2).</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 jest za duże.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 leży poza zakresem od %2 do %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>Ten komputer nie jest połączony z żadną siecią. Połącz go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>Nie znaleziono serwera %1. Sprawdź połączenie sieciowe i jego usługę nazw (DNS) albo zwróć się do działu IT.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>Serwer %1 odrzucił połączenie. Usługa może być wyłączona z powodu konserwacji: spróbuj ponownie później albo zapytaj dział IT, czy nie blokuje jej zapora sieciowa.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>Serwer %1 nie odpowiedział na czas. Połączenie może być wolne lub przerwane: sprawdź je i spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>Połączenie z %1 zostało przerwane. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z %1 (%2). Sprawdź datę i godzinę komputera; przyczyną może być też serwer proxy lub program zabezpieczający, który sprawdza połączenia: zwróć się do działu IT.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>Serwer proxy nie mógł połączyć się z %1 (%2). Sprawdź ustawienia proxy albo zwróć się do działu IT.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>Wymaga to zalogowania się w VALKORN: wprowadź na ekranie profilu numer klienta i hasło otrzymane od VALKORN.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN odrzucił logowanie. Wprowadź na ekranie profilu numer klienta i hasło otrzymane od VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>Serwer %1 wymaga logowania, którego program nie posiada. Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Twój profil nie ma do tego uprawnień. Poproś swojego partnera serwisowego VALKORN o potrzebne uprawnienia.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>Serwer %1 odmówił dostępu. Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Serwer %1 nie zna żądanego zasobu (HTTP %2). Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>Serwer %1 odrzucił żądanie (HTTP %2). Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>Usługa na %1 zawiodła (HTTP %2). Spróbuj ponownie później; jeśli błąd się powtarza, poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>Usługa na %1 jest w tej chwili nieosiągalna (HTTP %2). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>Odpowiedź z %1 przekracza %2 i nie została odczytana. Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>Żądanie do %1 zostało anulowane.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>Żądanie do %1 nie powiodło się (%2). Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>Nie można odczytać odpowiedzi z %1 (%2). Poinformuj swojego partnera serwisowego VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>Pozostawiono go bez zmian. Program uruchamia się bez Twoich ustawień i nie może zapisać żadnego dokonanego wyboru, dopóki pliku nie będzie można znowu odczytać i zapisać.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Twoje ustawienia są z niego odczytywane, ale żadnego dokonanego wyboru nie można zapisać, dopóki nie będzie można go znowu zapisać.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>Twoje ustawienia: Twój profil, język, wybraną usługę internetową i klucze lokalnych plików programu</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Automatycznie / domyślne ustawienie systemu</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>Nie udało się pobrać tłumaczenia.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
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
    <name>VehicleCalibrationColumn</name>
    <message>
        <source>the hook arm</source>
        <translation>ramienia hakowego</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Rozpocznij kalibrację ramienia hakowego</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Kalibracja ramienia hakowego: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Przed użyciem ramienia hakowego wymagana jest kalibracja.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Krok 1: Wysuwaj ramię hakowe aż do osiągnięcia położenia końcowego.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Krok 2: Wsuwaj ramię hakowe aż do osiągnięcia położenia końcowego.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Rozpocznij kalibrację zabezpieczenia przeciwnajazdowego</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Kalibracja zabezpieczenia przeciwnajazdowego: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Przed użyciem zabezpieczenia przeciwnajazdowego wymagana jest kalibracja.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Krok 1: Wysuwaj zabezpieczenie przeciwnajazdowe aż do osiągnięcia położenia końcowego.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Krok 2: Wsuwaj zabezpieczenie przeciwnajazdowe aż do osiągnięcia położenia końcowego.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>tylnej ściany</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Rozpocznij kalibrację tylnej ściany</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Kalibracja tylnej ściany: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Przed otwieraniem i zamykaniem tylnej ściany wymagana jest kalibracja.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Krok 1: Otwieraj tylną ścianę aż do osiągnięcia położenia końcowego.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Krok 2: Zamykaj tylną ścianę aż do osiągnięcia położenia końcowego.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Aby skalibrować %1, wykonaj następujące kroki:</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Krok 3: Powtórz kroki 1 i 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Krok 4: Wyłącz zapłon.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Krok 5: Ponownie włącz zapłon.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Pozostały czas: %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Rozłącz pilota</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Rozłącza pilota. Należy to wykonać, jeśli używane jest przewodowe urządzenie sterujące (CAN Control), a wcześniej był podłączony pilot.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Nieznany numer wyposażenia</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Wersja oprogramowania %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Wartość minimalna:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Wartość maksymalna:</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Wartość domyślna:</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Surowa wartość w sterowniku:</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Minimalna rewizja:</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Brak opisu</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identyfikator:</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>Odczytane ze sterownika</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Użyj wartości domyślnej oprogramowania</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>Brak uprawnień do zmiany</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Zmienione przez użytkownika</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Wymagane potwierdzenie</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Wymagana aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Zmienione przez chmurę</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Zmienione przez aplikację</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Odrzucone przez sterownik</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Odrzucone przez chmurę</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Odrzucone przez aplikację</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Kody stanu</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Podane przez asystenta</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>Ten parametr nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 nie jest żadną z wartości, które przyjmuje ten parametr.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Parametryzacje</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Wczytaj parametry</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Wczytywanie parametryzacji dla %1 z chmury VALKORN...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>Nie można wczytać parametryzacji dla %1.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>Brak parametryzacji dla %1.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Parametryzacja fabryczna</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Parametryzacja własna</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Utworzono %1 przez %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Utworzono %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>Brak opisu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>Nie można zaktualizować poniższych parametrów, ponieważ zestaw danych z chmury VALKORN nie zawiera informacji o nich:</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>Poniższe parametry z chmury VALKORN nie są znane aplikacji diagnostycznej:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>Twoje parametry zostały dostosowane przez VALKORN.
Sprawdź zaktualizowane parametry przed ponownym wysłaniem.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Zmień parametry zgodnie z potrzebami.
VALKORN musi zatwierdzić zmiany.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Oblicz prędkości obrotowe silnika</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Odczytaj z chmury</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Podczas wczytywania zestawu danych z chmury VALKORN wystąpiły problemy. Dokładnie sprawdź parametry wymienione poniżej.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>wartość jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>Nic nie zostało zapisane. Tych wartości nie można zapisać w sterowniku:</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>Program nie zna parametrów tej zabudowy.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Tylko eksperci mogą zmieniać parametry.
Zaloguj się w Profilu na konto, które ma tę rolę.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>Nie można przesłać parametrów pojazdu do VALKORN:
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Proszę czekać, trwa wysyłanie zmian do VALKORN w celu zatwierdzenia.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Proszę czekać, trwa aktualizacja parametrów pojazdu.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>Twoje parametry zostały dostosowane przez VALKORN.
Dlatego nie zostały jeszcze zapisane w sterowniku.
Sprawdź zmienione wartości i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>Twoje parametry zostały odrzucone przez sterownik.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>Nie można zaktualizować parametrów pojazdu: %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>Twoje parametry zostały zapisane w sterowniku.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>Przyczyna jest nieznana; zgłoś ten problem.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>Zapisz w sterowniku</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>Nie zmieniono żadnych parametrów, nie ma nic do zrobienia.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>Połączenie ze sterownikiem zostało utracone.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Proszę czekać, trwa pobieranie parametrów pojazdu z VALKORN.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>Nie można pobrać parametrów pojazdu z VALKORN:
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>Wniosek o zatwierdzenie czeka w kolejce i zostanie wysłany, gdy tylko VALKORN go przyjmie.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>Ten sterownik używa przestarzałego oprogramowania.
Zaktualizuj je teraz, aby zapewnić maksymalne bezpieczeństwo i najlepsze działanie.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>Te parametry zostały odrzucone:</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Nieznany parametr 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Niektóre parametry zostały dostosowane do znanych ograniczeń oprogramowania.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Dokładnie sprawdź&lt;/b&gt; zapisane parametry dla bezpiecznej pracy.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 zmieniono z %3 na %4 (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>niezdefiniowany</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Utracono połączenie z pojazdem</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>Nie udało się jeszcze połączyć ze sterownikiem.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>Czy przełącznik trybu rozruchu jest zamknięty, a pilot wyłączony?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>Czy przełącznik trybu rozruchu jest otwarty?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>Przekroczono okno czasowe! Diagnostykę należy rozpocząć w ciągu 2 minut od przekręcenia kluczyka zapłonu.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>Wystąpił błąd komunikacji: %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>Nie można zapisać identyfikacji pojazdu. Rozważ ponowne zapisanie oprogramowania sterownika po diagnostyce pojazdu.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>Nie można zapisać parametryzacji początkowej.
Zaktualizuj oprogramowanie sterownika, aby kontynuować.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>Nie można połączyć się ze sterownikiem: %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>Czy inna aplikacja również używa tego interfejsu szeregowego?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Pokaż profil</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Połącz mimo to</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Zaktualizuj oprogramowanie</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Zresetuj i ponów</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Połącz ponownie bez
identyfikacji</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Wymagana identyfikacja</translation>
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
        <source>More information on how to identify the structure...</source>
        <translation>Więcej informacji o identyfikacji zabudowy...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>wprowadź ten kod|jako numer wyposażenia</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>Nie udało się wczytać modelu tej zabudowy.
Odczyty, kody błędów i parametry działają z modelem ogólnym.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Uwierzytelnianie nie powiodło się.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>Nie udało się użyć pobranego modelu tej zabudowy.
Pokazuje ją model wbudowany w program.</translation>
    </message>
</context>
<context>
    <name>VehicleStatus</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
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
            <numerusform>%n kolejny problem</numerusform>
            <numerusform>%n kolejne problemy</numerusform>
            <numerusform>%n kolejnych problemów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Zmień %1</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>Czy przywrócić podłączony sterownik do ustawień fabrycznych?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>Zmiana parametru %1 wymaga natychmiastowej aktualizacji sprzętu nowymi wartościami. Jeśli wcześniej zmieniono inne wartości, mogą one być nieprawidłowe dla nowo wybranego typu.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>Wykonaj aktualizację tylko wtedy, &lt;strong&gt;gdy masz absolutną pewność&lt;/strong&gt;, że znasz skutki tej operacji.&lt;br&gt;&lt;br&gt;Po aktualizacji aplikacja ponownie połączy się z pojazdem. Anulowanie przywróci poprzedni stan właściwości.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Informacje o wersji (sterownik)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Informacje o wersji (płytka rozszerzeń)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Opcje oprogramowania</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Wersja sprzętu</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Przestarzałe oprogramowanie</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Ten sterownik używa przestarzałego oprogramowania.

Zaktualizuj je jak najszybciej, aby zapewnić maksymalne bezpieczeństwo i najlepsze działanie.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Przestarzałe parametry</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Parametry tego sterownika zostały zaktualizowane w chmurze dnia %1.

Zaktualizuj je jak najszybciej, aby zapewnić maksymalne bezpieczeństwo i najlepsze działanie.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Odczytaj parametry
z chmury</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n żądanie oczekujące na wysłanie pozostaje w kolejce do czasu podania hasła.</numerusform>
            <numerusform>%n żądania oczekujące na wysłanie pozostają w kolejce do czasu podania hasła.</numerusform>
            <numerusform>%n żądań oczekujących na wysłanie pozostaje w kolejce do czasu podania hasła.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>Usługa sieciowa odrzuciła dane, które czekały na wysłanie od %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>Nie udało się dostarczyć danych, które czekały na wysłanie od %1.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>Odpowiedź usługi sieciowej: %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>Pozostają niewysłane w kolejce, dopóki nie wyślesz ich ponownie lub ich nie odrzucisz.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Dane odrzucone przez usługę sieciową</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Zdecyduj później</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Wyślij ponownie</translation>
    </message>
</context>
</TS>
