<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationMenuModel</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComfortFunctionGroup</name>
    <message>
        <source>Comfort Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommunicationStatus</name>
    <message>
        <source>Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>via %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW / HLZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTC_SOFTWARE_API_UPD_SENSOR_CONFIG_FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTC_SOFTWARE_API_SENSOR_CONFIG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTC_SOFTWARE_API_EMERGENCY_STOP_CURRENT_LIMIT_EXCEEDED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericVehicleSelection</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing the request result failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet access available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::DiagnosticMessage</name>
    <message>
        <source>Scania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daimler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IVECO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volvo Renault V2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volvo Renault V3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EmergencyState</name>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::Sensor</name>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleModel</name>
    <message>
        <source>LTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerPortSensor</name>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>staging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>canlog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StructureOverview</name>
    <message>
        <source>Structure Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TiltSensor</name>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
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
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1</source>
        <translation type="unfinished"></translation>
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
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Standard automatique / système</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleCalibrationColumn</name>
    <message>
        <source>the hook arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for vehicles…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown equipment number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleSelectionPlaceholder</name>
    <message>
        <source>Vehicle Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleStatus</name>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
