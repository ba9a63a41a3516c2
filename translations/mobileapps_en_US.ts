<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Connection Lost</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Weak Connection</translation>
    </message>
</context>
<context>
    <name>ApplicationMenuModel</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Vehicle Selection</source>
        <translation>Vehicle Selection</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>CAN Monitor</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Signals</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Structure Overview</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Error Diagnostics Guide</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Diagnostics Checklist</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Event Logger</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Simulated Truck Settings</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation>Pressing &quot;Back&quot; button again closes the application</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Arm Operations</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Bright Style</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>The embedded web view is not available on this platform.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Report issue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Send without log files</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Include log files</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>A short summary describing the issue</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Customer Id</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Your name (optional)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Your email address (optional)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>The vehicle&apos;s equipment id (optional)</translation>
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
        <translation>Steps to reproduce:
1. First step
2. Second step
3. ...

Expected behavior:
Things are moving.

Actual behavior:
Things are not moving.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Calibrating hook arm</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Calibrating underrun protection</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Calibrating rear wall sensor</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Last seen</translation>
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
        <translation>Message Name</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>CAN Viewer Frames</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>No CAN frames received yet.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Logging:</translation>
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
        <translation>Unexpected signal type!</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Never received</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Expected cycle:</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Minimum cycle:</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Maximum cycle:</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>This signal is sent upon request only.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>CAN Viewer Signals</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Truck Signals</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>VALKORN Signals</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>The truck type has not been identified yet.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Signal Names:</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Truck Vendor</translation>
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
        <translation>Comfort Functions</translation>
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
        <translation>Communication</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>Error Status CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>Error Status CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Control Unit</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>not installed</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>via CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>not connected</translation>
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
        <translation>Unknown Type %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Extension Board</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>CAN I/O Module 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>CAN I/O Module 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>CAN I/O Module 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Power Take Off</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>PTO</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Operating device</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>CAN Panel</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler on HLW</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation>Emerg.&#x2009;stop from safety monitor A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Emerg.&#x2009;stop from safety monitor B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Bluetooth communication error</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Remote control conflict on CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Generic communication error</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>CAN synchronization error</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>CAN Control conflict</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>CAN Control timeout</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>CAN Control sequence error</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>No control device found</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Conflicting operations</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>ECU timeout</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>ECU protocol error</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>ECU sequence error</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Emergency stop from ECU</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>The safety monitor has received an emergency stop from ECU.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Safety monitor timeout</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>5&#x202f;V supply out of range</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>3.3&#x202f;V supply out of range</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>13.5&#x202f;V supply out of range</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Bad temperature</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>The safety monitor has measured a temperature that is outside the permitted range.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Safety switch error</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Watchdog triggered</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Emergency stop from frame</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>EEPROM error</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Self-test failed</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Incompatible safety monitors</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Simulated Truck Settings</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Developer Options</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Offline Mode</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Store Cloud Responses</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Show Measurement Grid</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>Show CAN Monitor</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Always show error guide</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>unknown option</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Crash reporting</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Simulated Device Profile</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>QtQuick Scene Graph Information</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>OpenSSL Support</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logging</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>Developer mode enabled!</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Crash for testing</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Scene Graph Backend:</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>default (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>OpenGL Renderer:</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>OpenGL Vendor:</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>OpenGL Version:</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Compile Time Version:</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Runtime Version:</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>your profile (customer id, roles and the acceptance of the privacy statement)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>the language</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>the web service chosen</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>the interface style</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>the key of the queue of requests waiting to be sent</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>the keys of the local copies of parameters</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>the key of the record of parameter changes begun on a control unit</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>further settings of the program</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>The control unit&apos;s protocol is unknown.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>The report is queued and will be sent again later.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>the mark of the program running on this home</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>where a later start finds the program running on this home</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>The diagnostics report could not be sent to VALKORN.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>The list of VALKORN service partners could not be downloaded.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>This sensor reports a warning.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>This sensor reports an error.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>This sensor&apos;s value seems valid.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Swipe left or press arrow to continue to next checklist page.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Related Sensors</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Web Service</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Testing</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Offline profile expiry</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 day before warning</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 day before error</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 day after</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Return to
Production
Server</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>Developer mode has been disabled.
Also switch web services back to production server?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Go to profile</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>open</translation>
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
        <translation>error</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>unknown: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Engine Control</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Extended</translation>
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
        <translation>Downloading proposed parameters from cloud.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>Could not download parameters from cloud.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Compute engine speeds</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Vehicle parameters</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Gear ratio:</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Minimum engine speed:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Oilpump parameters</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Flow rate:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Speed limit:</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Body parameters</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Minimally required amount of oil:</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Maximally allowed amount of oil:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Resulting amount of oil:</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Maximum engine speed:</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>The control unit&apos;s equipment id has not been read.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN documents no factory parameter set for this vehicle.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Download vehicle parameters</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Download parameters</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Enter the vehicle equipment ids to download their parameters for offline usage.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Equipment Id</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>storage error</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Tap the function that is not working correctly.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Tap items for more information
or arrow to initiate troubleshooting.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Tap outside to go back.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>No errors detected for the selected function and no further diagnostics are known.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>The error guide knows no functions of this body yet.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Troubleshooting results</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Click on the icon to contact Valkorn.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>We can&apos;t solve your problem at the moment.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>Please contact Valkorn as soon as possible!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>No errors detected for the selected function and no further diagnostics are known.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Troubleshooting results</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Thank you for using the Valkorn Diagnostics Application</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>All issues seem to be resolved!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Troubleshooting</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Possible solutions</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>No errors detected for the selected function and no further diagnostics are known.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>Did this solve the error?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>The source event does not exist anymore.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>Could not read the source event. Please reopen this screen to retry.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Event count</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Event Logger</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Updating the event log...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Recent events</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>No events found.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>Could not read the event log.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>This control unit&apos;s event logger is not supported.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>This truck is simulated: it keeps no event log.</translation>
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
        <translation>Skip Handler</translation>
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
        <translation>Tipper</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Asphalt Tipper</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Rear Tipper</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Skip Handler SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Skip Handler SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Skip Handler SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Tipper VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Tipper ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Municipal Equipment</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control without initial configuration</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control in boot loader mode</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>O.R.V.O. Remote Control in boot loader mode</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control with connection interval expired</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>O.R.V.O. Remote Control</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>CAN Interface</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>O.R.V.O. safety monitor A</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>O.R.V.O. safety monitor B</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Operational Feedback (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Removing write protection from control unit.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Removing write protection from remote control.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Erasing old firmware from control unit.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Erasing old firmware from remote control.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>Erasing %1 of control unit.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Writing new firmware to control unit.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Writing new firmware to remote control.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Writing new firmware to safety monitor.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Verifying the new firmware written.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Restarting the control unit.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Restarting the remote control.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Restarting the safety monitor.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>The firmware has been updated successfully.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>Successfully erased %1.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Connecting to control unit for firmware update.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Connecting to remote control for firmware update.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>static storage</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>dynamic storage</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Updating the firmware list.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Please select the firmware to write first.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Select the firmware to write.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Refresh List</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Erase Static Storage</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Erase Dynamic Storage</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Write Firmware</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>I have talked to VALKORN, proceed</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archived</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>published on %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>No firmware available.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Show old firmware:</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>An error occurred while updating the firmware:
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>An error occurred while erasing %1:
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>An error occurred while loading the firmware archive:
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>Flash State</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>General Options</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Equipment Id</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Unique identification number of this VALKORN equipment as found in the vehicle papers.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Confirmation required</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Parking Brake</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Brake</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Parking</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Driving</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Connected Boards</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Sensor supply activated but no current (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Watchdog reboot performed</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Fatal error - MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Fatal error - BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Fatal error - USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Fatal error - HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Fatal error - I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Fatal error - I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Fatal error - I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Fatal error - I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Fatal error - INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Fatal error - ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Fatal error - INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Fatal error - INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Fatal error - INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Fatal error - CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Fatal error - INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Fatal error - INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Fatal error - INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Fatal error - INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Fatal error - INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Fatal error - INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Fatal error - INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Fatal error - SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Fatal error - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Fatal error - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Fatal error - MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>Watchdog of the Background task triggered</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>Watchdog of the Button task triggered</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>Watchdog of the COM Send task triggered</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>Watchdog of the COM Receive task triggered</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>Watchdog of the IO task triggered</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>Watchdog of the USART task triggered</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>Watchdog of the J1939 task triggered</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>Watchdog of the Diagnose task triggered</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>Watchdog of the Applikation task triggered</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Initialization of the Bluetooth module failed</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>I2C check failed</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Fatal error - STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Fatal error - ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>USART1 interrupt has set an error flag</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>USART2 interrupt has set an error flag</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>USART send error detected</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>USART send queue is full</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>USART receive error detected</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>USART receive queue is full</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Button task: DST overflow</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Button task: SRC overflow</translation>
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
        <translation>Retry</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Authenticating...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Recovering the control unit...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>%n control unit(s) found</numerusform>
            <numerusform>%n control unit(s) found</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Please install a supported CAN driver</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Please enable Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Searching for control units in the area...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>No control units found</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Signal too weak to connect</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Pairing failed
Is the remote control still active?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>The control unit search has failed</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Download
Driver</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>No control unit matches the filter</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>%n CAN channel(s) found</numerusform>
            <numerusform>%n CAN channel(s) found</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>No CAN channel matches the filter</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>No CAN interface found. Please connect a CAN interface.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>No demo trucks: the demo file named above could not be read.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>DONE</translation>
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
        <translation>off</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Oil Temperature</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Oil Level</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick Right</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick Left</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Joystick Direction</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PTO</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Valves</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Plow Release</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>5 liter Valve</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>30 liter Valve</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Kreis2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Select Lift/Lower</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Summing</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Seat Valve</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Selection left/right</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Extension left</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Extension right</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>16 liter Valve</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>45 liter Valve</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Municipal equipment active</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Plow active</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Aux active</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick up</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick down</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick left</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick right</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>Offline profile has expired</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Please connect to the internet to re-authorise your account</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authenticate</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Go to profile</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Your offline profile expires in %n day(s).</numerusform>
            <numerusform>Your offline profile expires in %n day(s).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Operating Hours</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>New ORVO3 Sensors</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Invalid request parameters</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Request creation failed</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>No network access</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>The request result is invalid.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>The request result is invalid</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>The queue of requests waiting to be sent could not be written: %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>The queue of requests waiting to be sent could not be opened.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>the requests waiting to be sent to the web service</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>The queue of requests waiting to be sent could not be opened: %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>A report waiting to be sent could not be sent to VALKORN; it stays queued.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>The parameter change of the body %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>The report &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>The report &quot;%1&quot; of the body %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>It could not be delivered in %n attempt.</numerusform>
            <numerusform>It could not be delivered in %n attempts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Autodetect</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>a value of the type %1 is no reading of %2: the unit holds %3 there</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>Cannot connect to %1: Unsupported protocol %2</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>Connecting is not allowed for this mocked device</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>Could not open mocked firmware device</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>Remote control needs the service role.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>The control unit is not responding. Terminating connection.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>The diagnostic link could not be started. Terminating connection.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>The connection ended before the control unit confirmed writing %1.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>The control unit refused writing %1 (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>The control unit unexpectly rejects reading. Terminating connection.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>The control unit refused writing %1.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>The control unit unexpectly rejects writing. Terminating connection.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>The diagnostic link did not take the write of %1.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>The connection ended before %1 was written.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>The last firmware update of the control unit did not complete. Please repeat the firmware update.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>The control unit did not read back %1 (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>The connection ended before %1 was read back.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 was not written: an earlier write of the same set failed.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>The control unit holds another value for %1 than was written.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>The control unit did not answer in time.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>The control unit refused the request.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>The request could not be sent to the control unit.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>The control unit&apos;s answer could not be read.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>None of the event log&apos;s entries could be decoded.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Unsupported file format</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>Could not open %1 for reading: %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Thread interrupted</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Premature end of data record</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>Checksum does not match</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>Segmented address mode is not supported</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Unexpected address</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Unexpected record size</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Unsupported record type</translation>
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
        <translation>ORVO2 Control Unit (from local folder)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>ORVO2.5 Control Unit (from local folder)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>ORVO2.5 Municipal Control Unit (from local folder)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>ORVO3 Control Unit (from local folder)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>ORVO3 Control Unit (from development folder)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>ORVO3 Control Unit (from download folder)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>ORVO3 Remote Control (from local folder)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>ORVO3 Remote Control (from development folder)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>ORVO3 Remote Control (from download folder)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>ORVO3 safety monitor A (from local folder)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>ORVO3 safety monitor B (from local folder)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>ORVO3 Control Unit</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>ORVO3 Remote Control</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>ORVO3 safety monitor A</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>ORVO3 safety monitor B</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Municipal Equipment</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Download of firmware archive failed.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>Could not create local copy of firmware archive.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>Could not read local copy of the firmware archive.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>The archive arrived incomplete or damaged and was not kept. Try again later.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>the local copy of a firmware archive</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>It is left as it is; the next download of the archive replaces it.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>The local copy %1 of the firmware archive could not be read: %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>Could not write firmware for unsupported hardware</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>Could not watch the CAN bus for other devices. Please try again.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Firmware modifications for ORVO3 based control units are not supported on this platform.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>Could not connect to ORVO control unit: %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>Could not restart the ORVO control unit: %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>Could not write firmware update for safety monitor: %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>Could not initialize bootloader session</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>Could not read bootloader version</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Unsupported bootloader version: %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>Could not read chipset version</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Unsupported chipset: 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>Could not unlock flash memory</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>Could not erase flash memory</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>Could not write to flash memory</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Communication timeout</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>Could not read the firmware file: %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>the connection was closed</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>disconnected during the update</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>The previous firmware update of this unit is still ending. Please try again in a moment.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Diagnostic code %1 for %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>No supported CAN driver found.
Please install now.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>preview</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Outdated CAN driver found.
Please upgrade as soon as possible.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>USB interface (S/N: %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Virtual interface %1, channel %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>Waiting for firmware update</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN did not accept the password of the customer id %1.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>The web service could not be reached. Please check the network connection.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>The answer of the web service could not be read.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>The web service refused the anonymous sign-in.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>The web service refused the customer id and password.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>The sign-in could not be made: the setting %1 is not valid.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>The sign-in could not be made: %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Please enter the password for the customer id %1: none is kept on this system.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>The stored profile still applies.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Skip Handler (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Skip Handler (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Hooklift (HLQ Series)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Hooklift (HLW Series)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Three-way Tipper (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Municipal Services</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Skip Handler (SKX 12/16, old)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Asphalt Tipper (old)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Rear Tipper (old)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Three-way Tipper Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Three-way Tipper ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Rear Tipper ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Skip Handler (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Extension Board (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>CAN I/O Module 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>CAN I/O Module 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>CAN I/O Module 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Remote Control (via Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Remote Control (via CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Application (via Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>CAN Controller</translation>
    </message>
    <message>
        <source>CAN Joystick</source>
        <translation>CAN Joystick</translation>
    </message>
    <message>
        <source>CAN Panel</source>
        <translation>CAN Panel</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler on HLW</translation>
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
        <translation>undefined</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>engagement failed (current missing)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>released</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>engaged</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>relasing failed (unexpected current)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unknown state %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>raised</translation>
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
        <translation>LTP Version</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>SVN Revision</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>ZP Version</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Connected devices</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Mean voltage, terminal 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Mean voltage, terminal 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Mean voltage, terminal 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Mean voltage, terminal 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Truck Type</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Flash memory failing</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Mean current, terminal 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>CAN status LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>CAN status LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>CAN status ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>CAN status ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Detected truck types</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Auxiliary Drive enabled</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Parking Brake enabled</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Current gear</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Main function %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Auxiliary function %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Duration PTO active</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Duration engine running</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>Left sector status</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>Right sector status</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Current sector usage</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Write error count</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Inconsistency count</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Succeeded write count</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>Operating status</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Almost full indicator</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Startup flag</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>API test</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Application data 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Application data 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Application data 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Application test</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Engine: idle speed</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Engine: working speed</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Engine: maximum working speed</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Engine: maximum speed</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW: angle to deactivate fast setting down</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW: angle for final position of fast collect</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW: angle for final position of fast sink</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW: angle for activation of slower speed for fast collect</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW: angle for activation of slower speed for fast sink</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW: angle for higher speed of fast collect</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW: addon lock mounted</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW: axle support mounted</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW: underrun protection mounted</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW: reserve 1 mounted</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW: reserve 2 mounted</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW: oil volume of low platform trailer</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW: underrun protection</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW: time catch active</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW: TS mounted</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW: current lowered speed</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW: current final position</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Remote control plugged in</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS: activation included</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Activate telematic diagnostic</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Thumbwheel mode</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Thumbwheel: Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Thumbwheel: Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Thumbwheel: Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Thumbwheel: Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Thumbwheel: Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Thumbwheel: Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Sequence control enabled</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>International integration</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Block Tipper: Fire Department</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Container Lock: In/Out</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Current final position setting &quot;down&quot;</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Weighing Device</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC: Pressure mode</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC: Circulating pressure</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, Jacks: inward cut off pressure</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Automatic Hooks</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, Jacks: outward cut-off pressure</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, Jacks: pressure grade</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV: cut-off pressure</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV: max. cut-off pressure</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Canvas Equipment</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Canvas Movement Time: Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Canvas Movement Time: Back Panel</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Canvas Movement Time: Automatic</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Canvas Sequence Control: Movement time</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Underrun Protection: Lower border</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Underrun Protection: Upper border</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Border Pressure: Tipper</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Underrun protection: Movement time</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>End cushioning activated</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Pressure fo fast sink</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Pressure for fast collect</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Fast sink or fast collect deactivated</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Trailer: Back panel mounted</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Trailer: Left wallglide mounted</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Trailer: Right wallglide mounted</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Current for slow lifting</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Selected page</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Initialized</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Number of variable synchronizations</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Bluetooth address</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Remote control address</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Sensor %1, configuration</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Sensor %1, data</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Motor Bridge %1, configuration</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>HS Out %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>HS Out %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Motor Bridge %1, status</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Motor Bridge %1/%2, current</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Motor Bridge %1, current</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Motor Bridge %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>ORVO3 Support</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Control Unit Type</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Power Port %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Emergency Stop</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Digital Output Port %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Freely Configurable Port %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Oil Temperature</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Oil Level</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Oil Pressure</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Tipping Bridge Angle</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Body Type</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Activated action</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Inclination arm mounted</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Inclination telescope mounted</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Inclination sensor value (arm)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Inclination sensor value (telescope)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Combined Inclination (arm and telescope)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Inclination value zeroed (arm)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Inclination value zeroed (telescope)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Fast lowering active</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Fast collect active</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Engine speed request</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Sequence control active</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Regulated current (main arm)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Learned lower limit (telescope inclination)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Learned upper limit (telescope inclination)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Learned range (telescope inclination)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Learned lower limit (underrun protection)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Learned upper limit (underrun protection)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Learned range (underrun protection)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Oil pressure %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Learned lower limit (rear wall)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Learned upper limit (rear wall)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Current vehicle speed</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Current engine speed</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Requested engine speed</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Engine active</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Motor start active</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Motor stop active</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>Tipping LED</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>Underrun Protection LED</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>Rear Wall LED</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>Wallglyde LED</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>Addon Lock LED</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>Axle Support LED</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>Boom LED</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>Weighing Device LED</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>Fire Department LED</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>Crane LED</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>Jacks LED</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>BKE LED</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>Trailer Tipping Unit LED</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>Status of safety monitor A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>Status of safety monitor B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Status history of safety monitor A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Status history of safety monitor B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Generic parameters</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Equipment parameters (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Equipment parameters (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Equipment parameters (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Application parameters (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Application parameters (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Application parameters (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Application parameters (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Application parameters (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Application parameters (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Last parameterization</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Remote control protocol</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Selected main function</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Selected auxiliary function</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Current button mask</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Extended protocol version</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>Control switch status</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Emergency button active</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>PTO active</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Sequence control state color</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>Sequence control state</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Working light</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Oil temperature not OK</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Oil level not OK</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Multi flag 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Multi flag 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Multi flag 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Multi flag 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Multi flag 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Multi flag 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Multi flag 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Multi flag 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Multi flag 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Tipping direction</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Safety monitor A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Safety monitor B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Signal Strength LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Calibration Timeout #%1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Pump parameters available</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Transmission ratio of oil pump</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Minimum engine speed</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Pump capacity</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Maximum pump speed</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Lower oil limit</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Upper oil limit</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Read identifier 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Write identifier 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Full query cycle</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Entry 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Parameter 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>Flash State @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>not initialized</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>initialized</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unknown state %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>transfering data</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>pending valid</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>receiving</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>full</source>
        <translation>full</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unknown state %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>not initialized</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>unknown state %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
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
        <translation>unknown state: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>The sign-in at VALKORN failed.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>the downloaded description of the vehicles&apos; structures</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>the address the description of the vehicles&apos; structures came from</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>The program shows the vehicles with the structures it had before or with those built into it.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>The newer vehicle configuration could not be downloaded from VALKORN.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>the record of what became of the documents downloaded from the web service</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>VALKORN could not be asked for a newer vehicle configuration.</translation>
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
        <translation>This partner&apos;s link cannot be opened.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>VALKORN Cooperation Partner</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>VALKORN Sales Partner</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>VALKORN Service Partner</translation>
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
            <numerusform>%n VALKORN partner
found within a range of %1.</numerusform>
            <numerusform>%n VALKORN partners
found within a range of %1.</numerusform>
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
            <numerusform>Your position is not known here. The map shows
%n VALKORN partner within %1 of its centre.</numerusform>
            <numerusform>Your position is not known here. The map shows
%n VALKORN partners within %1 of its centre.</numerusform>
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
        <translation>off</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Terminal 15, voltage</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Terminal 30, voltage</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>There are issues with the power supply for this body.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacy Statement</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Waiting for authentication to finish.</source>
        <translation>Waiting for authentication to finish.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Fill in the fields if you have credentials.
Press the button to login.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Press the button to logout.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Enter the customer id and password given to you by VALKORN to access additional functionality.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Customer id</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Roles:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Driver</translation>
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
        <translation>Without a customer id, the sign-in is anonymous.</translation>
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
        <translation>Read summary state</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Read motorbridges</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>Read CAN state</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Read trouble codes</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Read flash state</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Read generic state</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Read application state</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Read vehicle state</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>Unable to begin transaction</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>Unable to commit transaction</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>Unable to rollback transaction</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>Internal Status</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>External Status</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Trouble Codes</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>No trouble codes have been received.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>No sensor readings have been received yet.</translation>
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
        <translation>Tipping</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Slewing</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Collecting</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Moving hook arm</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Shifting</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Moving telescope</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Operating catch</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Operating axle stabilizers </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Operating additional lock</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Extending underride guard</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Underride guard</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Main arm</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Bolt</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Inward lock sensor IV1 (back, left)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Add. lock sensor 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Inward lock sensor IV2 (back, right)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Add. lock sensor 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Inward lock sensor IV3 (front, left)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Add. lock sensor 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Inward lock sensor IV4 (front, left)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Add. lock sensor 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Axle stabilizer (left/right)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Axle stabilizer 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Axle stabilizer 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>End cushioning</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Trailer / side tipper</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Crane lock</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Moving back lock</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Movable crane 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Movable crane 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Hookarm locked FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Oscillating shaft FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Bolt locked FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Container-control FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Weigher</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Pressure sensor shifting press E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Pressure sensor shifting press E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Pivoting angle limit</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>ADR lock 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>ADR lock 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Optional pressure sensor 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 locked</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 unlocked</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Remote control plugged</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PTO</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco Clutch</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Auxiliary consumer A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Catch</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Auxiliary consumer A1 (crane)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensor power supply</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Telescope in</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Telescope (shared port)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Telescope out</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Underride guard in</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Underride guard (shared port)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Underride guard out</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Lock inward lock</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Inward lock (shared port)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Unlock inward lock</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Hook out</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Hook (shared port)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Hook in</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Lower main arm</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Main arm (shared port)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lift main arm</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Lift support</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Auxiliary consumer A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Auxiliary consumer B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Auxiliary consumer B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Auxiliary consumer C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Trailer / Sidetipper switch</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Axle stabilizers out</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Axle stabilizers (shared port)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Axle stabilizers in</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Reserve 1 in</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Reserve 1 (shared port)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Reserve 1 out</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Reserve 2 in</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Reserve 2 (shared port)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Reserve 2 out</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Lower trailer / side tipper</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Trailer / side tipper (shared port)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Lift trailer / side tipper</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Emergency stop valve</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>E-valve gas vehicle</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Raise engine speed</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signal tone</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal main arm</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signal add. lock</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signal underride guard</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signal crane</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signal axle stabilizer</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Signal trailer / side tipper</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signal weigher</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signal safety device</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Firefighter tone signal</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>arm button</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>move in hook arm</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor one of the additional lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor three of the additional lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor one of the ADR lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor two of the ADR lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>move out hook arm </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>The sensor of the bolt blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor one of the additional lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor three of the additional lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor one of the ADR lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor two of the ADR lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>TS button</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>lift TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>The sensor of the bolt blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor one of the additional lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor three of the additional lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor one of the ADR lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor two of the ADR lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>lower TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor one of the additional lock blocks the TS arm to move backward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor three of the additional lock blocks the TS arm to move backward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Sensor one of the ADR lock blocks the hook TS to move backward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Sensor two of the ADR lock blocks the TS arm to move backward</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Catch button</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>open catch</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>close catch</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>underrun button</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>move out underride guard</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Sensor crane on container blocks moving out the underride guard</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Sensor to lock moving in the hook arm blocks moving out the underride guard</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>move in underride guard</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>axle button</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>move out axle stabilizer</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>move in axle stabilizer</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>lock button</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>open lock</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>The main arm sensor blocks unlocking the additional lock</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>close lock</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>The main arm sensor blocks locking the additional lock</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>lift main arm</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>The sensor crane on container blocks lifting the main arm</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor one of the ADR lock blocks lifting the main arm</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor two of the ADR lock blocks lifting the main arm</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>lower main arm</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor one of the ADR lock blocks lowering the main arm</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor two of the ADR lock blocks lowering the main arm</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>lift trailer</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>lower trailer</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>A button</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>B button</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>C button</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>D button</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Current on connector X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>Is current between pins 1 and 2 of connector X23 if activating reserve one?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Current on connector X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Current on connector X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>Is current between pins 1 and 2 of connector X25 if activating the catch?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Current on connector X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Is current between pins 1 and 3 of connector X19?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Current on connector X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>Is current between pins 1 and 2 of connector X26 if activating underride guard?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>Is current between pins 1 and 3 of connector X26 if activating additional lock?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Current on connector X27?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Current on connector X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Current on connector X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Current on connector X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X30 if lowering main arm?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>Is current between pins 1 and 3 of connector X30 if lifting main arm?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Current on connector X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Current on connector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Current on connector X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Current on connector X49?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Current on connector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Current on connector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Current on connector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Current on connector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Current on connector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Current on connector X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Container in bolt?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Please check if the container has been moved completely into the bolt?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Additional lock unlocked?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Is the additional lock unlocked?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>ADR lock open?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Is the ADR lock open?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>crane on container out of lock?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Has the crane on container moved out of its locking position?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>underride guard in upright position?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Has the underride guard moved into its upright position?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Push back lock sensor in its deflected position?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>The blocking function of the push back lock sensor is active.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Main arm lowered?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Is the main arm completely lowered?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Sensor of the bolt blocks correct the further movement of the container!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Unlock / open additional lock.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Open ADR lock.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Move the crane on container out of its lock.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Move the underride guard into its upright position.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Push back lock sensor deflected.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Lower the main arme completely.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2 activated but no current (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Catch activated but no current (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1 activated but no current (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS in</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS in activated but no current (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS out</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS out activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Underride in</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Underride moving in activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Underride out</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Underride moving out activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Lock Add. Lock</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Lock additional lock activated but no current (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Unlock Add. Lock</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Unlock additional lock activated but no current (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Moving hook out activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Moving hook in activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Main Arm</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Main arm lowering activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Main arm lifting activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Lift Support</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Lift support activated but no current (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3 activated but no current (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1 activated but no current (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2 activated but no current (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1 activated but no current (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Trailer / side tipper switch</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Trailer / side tipper switch activated but no current (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Axle out</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Moving axle support out activated but no current (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Axle in</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Moving axle support in activated but no current (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Reserve 1 activated but no current (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Reserve 1 activated but no current (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Reserve 2 activated but no current (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Reserve 2 activated but no current (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Trailer in</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Moving trailer in activated but no current (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Trailer out</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Moving trailer out activated but no current (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Sensor underride guard with implausible value</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor main arm with implausible value</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensor bolt with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensor 1 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensor 2 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensor 3 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensor 4 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Sensor 1 of axle support with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Sensor 2 of axle support with implausible value</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Sensor end cushioning with implausible value</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensor trailer / side tipper with implausible value</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensor crane on container with implausible value</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensor move back lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Sensor 1 for mobile crane with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Sensor 2  for mobile crane with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensor 1 of fire fighter edition (hook arm) with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Sensor 2 of fire fighter edition with implausible valu</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensor 3 of fire fighter edition (bolt) with implausible value</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensor 4 of fire fighter edition (container control) with implausible value</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensor weigher with implausible value</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Pressuresensor 1 weigher with implausible value</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Sensor for limiting angle with implausible value</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Pressuresensor 2 weigher with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Sensor 1 for ADR lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Sensor 2 for ADR lock with implausible value</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>HLQ Features</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Thump wheel</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>check / substitute sensor of the bolt!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>check / substitute sensor one of additional lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>check / substitute sensor two of additional lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>check / substitute sensor one of ADR lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>check / substitute sensor two of ADR lock.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Check / substitute crane sensor.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Check / substitute sensors for the underride guard and the angle limit.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Check / substitute push back lock sensor.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Check / substitute main arm sensor.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Tipping</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Slewing</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Collecting</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Moving hook arm</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Shifting</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Moving telescope</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Toggling catch</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Extending underride guard</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Operating axle stabilizers </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Operating additional lock</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Trailer / Side tipper</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Underride guard</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Main arm</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Bolt</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Add. lock sensor (inside/back, right)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>ADR lock 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Add. lock sensor (outside/front, right)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>ADR lock 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Add. lock sensor (inside/back, left)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Crane lock</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Add. lock sensor (outside/front, left)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Pressure sensor 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Add. lock sensor 1 right</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Add. lock sensor 2 right</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Add. lock sensor 3 left</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Add. lock sensor 4 left</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Pressure sensor 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Axle stabilizers</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Pivoting angle limit</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Firefighter Sens 1 hookarm</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Hookarm lock</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Moving back lock</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Firefighter Sens 2 oscillating shaft</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Firefighter Sens 3 bolt</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Firefighter Sens 4 container-control</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Weigher</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Tilt sensor</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 locked</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 unlocked</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Remote control plugged</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PTO</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco Clutch</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Fast lowering</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Reserve 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>LS-valve</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Emergency stop valve</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Catch</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensor power supply</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Additional lock</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Hook arm /TS forward</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Hook arm /TS backward</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Auxiliary function forward</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Auxiliary function backward</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Trailer lifting</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Auxiliary consumer A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Trailer lowering</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Auxiliary consumer B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Main arm lowering</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Main arm lifting</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Axle stabilizer</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Trailer / sidetipper switch</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Auxiliary consumer A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Auxiliary consumer A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Auxiliary consumer B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Auxiliary consumer C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Reserve 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Lifting support</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Work light 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Work light 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>E-valve gas vehicle</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Raise engine speed</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signal tone</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Signal tone remote</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Signal axle stabilizer</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal main arm</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Signal add. lock</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Signal underride guard.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Signal crane</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Signal safety device</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Firefighter tone signal</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Signal weigher</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Signal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>arm button</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>move in hook arm</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor one of the additional lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>Sensor three of the additional lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor one of the ADR lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>Sensor two of the ADR lock blocks the hook arm to move backward</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>move out hook arm </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>The sensor of the bolt blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor one of the additional lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>Sensor three of the additional lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor one of the ADR lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>Sensor two of the ADR lock blocks the hook arm to move forward</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>TS button</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>lift TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>The sensor of the bolt blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor one of the additional lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>Sensor three of the additional lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor one of the ADR lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>Sensor two of the ADR lock blocks the TS arm to move forward</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>lower TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor one of the additional lock blocks the TS arm to move backward</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>Sensor three of the additional lock blocks the TS arm to move backward</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>Sensor one of the ADR lock blocks the hook TS to move backward</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>Sensor two of the ADR lock blocks the TS arm to move backward</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Catch button</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>open catch</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>close catch</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>underrun button</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>move out underride guard</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>Sensor crane on container blocks moving out the underride guard</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>Sensor to lock moving in the hook arm blocks moving out the underride guard</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>move in underride guard</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>axle button</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>move out axle stabilizer</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>move in axle stabilizer</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>lock button</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>open lock</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>The main arm sensor blocks unlocking the additional lock</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>close lock</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>The main arm sensor blocks locking the additional lock</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>lift main arm</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>The sensor crane on container blocks lifting the main arm</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor one of the ADR lock blocks lifting the main arm</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>Sensor two of the ADR lock blocks lifting the main arm</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>lower main arm</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor one of the ADR lock blocks lowering the main arm</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>Sensor two of the ADR lock blocks lowering the main arm</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>lift trailer</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>lower trailer</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>A button</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>B button</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>C button</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>D button</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>rear wall button</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>side wall button</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>side tipper button</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>ADR lock button</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>height adjustable hook button</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>hydro engine button</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>hydraulic press button</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>weigher button</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>static skip handler button</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>static side loader button</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>trailer side wall button</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>low bed trailer button</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>static rear wall button</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>static hydraulic press button</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>static barrel button</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>static winch button</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Current on connector X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>Is current between pins 1 and 2 of connector X36 if activating reserve one?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Current on connector X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Current on connector X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>Is current between pins 1 and 2 of connector X35 if activating the catch?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Current on connector X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>Is current between pins 1 and 3 of connector X19?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Current on connector X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>Is current between pins 1 and 2 of connector X33 if activating underride guard?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Current on connector X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>Is current between pins 1 and 2 of connector X34 if activating additional lock?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>Current on connector X26?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Current on connector X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Current on connector X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Current on connector X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X25 if lowering main arm?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>Is current between pins 3 and 4 of connector X25 if lifting main arm?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Current on connector X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Current on connector X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Current on connector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>Current on connector X44?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Current on connector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Current on connector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Current on connector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Current on connector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Current on connector X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Current on connector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>Container in bolt?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Please check if the container has been moved completely into the bolt?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>Additional lock unlocked?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>Is the additional lock unlocked?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>ADR lock open?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>Is the ADR lock open?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>crane on container out of lock?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>Has the crane on container moved out of its locking position?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>underride guard in upright position?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>Has the underride guard moved into its upright position?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>Push back lock sensor in its deflected position?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>The blocking function of the push back lock sensor is active.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>Main arm lowered?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>Is the main arm completely lowered?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>Sensor of the bolt blocks correct the further movement of the container!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Unlock / open additional lock.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Open ADR lock.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Move the crane on container out of its lock.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Move the underride guard into its upright position.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Push back lock sensor deflected.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Lower the main arme completely.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Fast Low.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Res. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Fast lowering activated but no current (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Reserve 1 activated but no current (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>LS-Valve</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>LS-Valve activated but no current (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Catch activated but no current (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>U-Guard</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Underride guard activated but no current (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Add.Lock</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Additional lock activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Hook arm moving forward activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Hook arm moving backward activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Aux. Fu.</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Auxiliary consumer moving forward activated but no current (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Auxiliary consumer moving backward activated but no current (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Aux A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Trailer / side tipper lifting activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Auxiliary consumer A3 activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Aux B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Trailer / side tipper lowering activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Auxiliary consumer B1 activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Main Arm</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Main arm lowering activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Main arm lifting activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Axle Support</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Axle stabilizer activated but no current (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Trailer/SideTipper switch</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Trailer/SideTipper switch activated but no current (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Crane A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Crane A1 valve activated but no current (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Crane A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Crane A2 valve activated but no current (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Crane A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Crane A3 valve activated but no current (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Crane B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Crane B1 valve activated but no current (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Crane B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Crane B2 valve activated but no current (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Crane C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Crane C1 valve activated but no current (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Reserve 1 switch activated but no current (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Reserve 2 switch activated but no current (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensor trailer / side tipper with implausible value</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Sensor underride guard liefert unplausiblen Wert</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor main arm with implausible value</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensor bolt with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensor 1 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Sensor 1 of ADR lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensor 2 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Sensor 2 of ADR lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensor 3 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensor crane on container with implausible value</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensor 4 of addit. lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Sensor underride guard / roller stabilizer with implausible value</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Sensor of pivoting angle lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensor 1 of fire fighter edition (hook arm) with implausible value</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensor move back lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Sensor 2 of fire fighter edition with implausible value</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensor 3 of fire fighter edition (bolt) with implausible value</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensor 4 of fire fighter edition (container control) with implausible value</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensor weigher with implausible value</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>HLW Features</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Add-On Lock</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Underrun Protect.</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Underrun Protect. mode</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Underrun Protect. timer</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>ADR Lock</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>TS catch timer</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>low bed trailer mode</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>country mode</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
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
        <translation>France</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>end cushioning</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Angle &amp; pressure</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>fast lowering angle 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>fast lowering angle 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>fast pickup angle 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>fast pickup angle 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>fast lowering current 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>fast lowering current 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>fast pickup activation angle</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>settle cushioning angle</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>settle cushioning current</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>fast lower pressure</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>fast pickup pressure</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>fast lowering valve</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>current for slow lifting</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Thump wheel</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>check / substitute sensor of the bolt!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>check / substitute sensor one of additional lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>check / substitute sensor two of additional lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>check / substitute sensor one of ADR lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>check / substitute sensor two of ADR lock.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Check / substitute crane sensor.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Check / substitute sensors for the underride guard and the angle limit.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Check / substitute push back lock sensor.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Check / substitute main arm sensor.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>The error guide knows no functions of this body&apos;s remote control.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Interface Style</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Customer Feedback</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Report Issue</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Give Feedback</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Show Privacy Statement</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Accepted on %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Moving main arms</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Slewing</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Moving left jack</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Moving both jacks</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Moving right jack</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Moving left telescope</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Moving both telescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Moving right telescope</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>right jack</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>left jack</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>right telescope</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>left telescope</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>main arm</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>middle tipper hook</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>outer control</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>container clamp one sensor</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>container clamp two sensor</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>container clamp three sensor</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>container clamp four sensor</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor front container lock</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor rear container lock</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>outer tipper hook sensor</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>trailor tipper control sensor</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>telescope unlock</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>right side pressure sensor</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>left side pressure sensor</translation>
    </message>
    <message>
        <source>sensor 21</source>
        <translation>sensor 21</translation>
    </message>
    <message>
        <source>sensor 22</source>
        <translation>sensor 22</translation>
    </message>
    <message>
        <source>sensor 23</source>
        <translation>sensor 23</translation>
    </message>
    <message>
        <source>sensor 24</source>
        <translation>sensor 24</translation>
    </message>
    <message>
        <source>HLQ FL Sensor 25</source>
        <translation>HLQ FL Sensor 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>middle tipper hook down</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>middle tipper hook up</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensor power supply</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>right telescope in</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>right telescope out</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>left telescope in</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>left telescope out</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>right jack in</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>right jack out</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>left jack in</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>left jack out</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>lift / lower PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>lift / lower changeover switch</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>open container clamp</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>close container clamp</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>control front container lock</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>outer tipper hook down</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>outer tipper hook up</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>trailer switch</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>crane switch</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Raise engine speed</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signal tone movement</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal main arm</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal jacks</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal lock</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal tipper control</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>left jack button</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>move out left jack</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>The sensor of %1 blocks %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>the right side high tipper</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>the left jack to move out</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>the left side high tipper</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>move in left jack</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>the left jack to move in</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>both jack button</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>move out both jacks</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>both jacks to move out</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>move in both jacks</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>both jacks to move in</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>right jack button</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>move out right jack</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>the right jack to move out</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>move in right jack</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>the right jack to move in</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>left telescope button</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>move out left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>the left telescope to move out</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>the right side container clamping device</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>the left side container clamping device</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>the front container locking device</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>the rear container locking device</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>move in left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>the left telescope to move in</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>both telescopes button</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>move out both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>both telescopes to move out</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>move in both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>both telescopes to move in</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>right telescope button</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>move out right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>the right telescope to move out</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>move in right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>the right telescope to move in</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lift main arm</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>the main arm to lift</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Lower main arm</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>the main arm to lower</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lift trailer</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Lower trailer</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activate crane</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>outer tipper hooks button</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lift outer tipper hooks</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>the outer tipper hooks</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Lower outer tipper hooks</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lift middle tipper hook</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>the middle tipper hook</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Lower middle tipper hook</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>container clamp button</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>the container clamp</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>container lock button</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>open container lock</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>the container lock</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>close container lock</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Sensor of the high tipper device blocks correct the further movement of the container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Unlock / open container clamp.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Open container lock.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Descend middle tipper hook</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Current on connector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating LS-valve?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating the catch?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Is current between pins 1 and 3 of connector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating underride guard?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating additional lock?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X if lowering main arm?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>Is current between pins 3 and 4 of connector X if lifting main arm?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating crane (A1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating crane (A2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating crane (A3)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating crane (B1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating crane (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating crane (C1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating reserve 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>Is current between pins 1 and 2 of connector X if ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>Container ?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Please check if the right chain of the high tipper device is under tension ?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>container clamp unlocked?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Is the container clamp unlocked?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>front container lock open?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Is the front container lock open?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>rear container lock open?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Is the rear container lock open?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>middle tipper hook down?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Is the middle tipper hook down?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Mid.Hook</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Ascending of middle tipper hook activated but no current (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Descending of middle tipper hook activated but no current (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Descending of right telescope activated but no current (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Ascending of right telescope activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Descending of left telescope activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Ascending of left telescope activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Descending of right jack activated but no current (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Ascending of right jack activated but no current (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Descending of left jack activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Ascending of left jack activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Main Arm</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Main arm movement activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Main arm direction switch activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Cont.Clamp</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Open container clamping activated but no current (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Close container clamping activated but no current (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Cont. Lock</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Front container lock activated but no current (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Ascending outer tipper hooks activated but no current (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Descending outer tipper hooks activated but no current (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Trailer valve activated but no current (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Crane valve activated but no current (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor right jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor left jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor right Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor left Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor main arm with implausible value</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor middle tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Outer control with implausible value</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor one of container clamp with implausible value</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor two of container clamp with implausible value</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Front sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Rear sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor outer tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Right sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Left sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Trailer tipper control sensor implausible value</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Right pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Left pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor for tipper hook catch control with implausible value</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Outer control of tipper hook catch with implausible value</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>SKX Features</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>high tipper right sensor</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>high tipper left sensor</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>check / substitute sensor of the right side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>check / substitute sensor of the left side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>check / substitute sensor one of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>check / substitute sensor two of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>check / substitute sensor of the front container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>check / substitute sensor of the rear container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>check / substitute sensor of the middle tipper hook.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Tipping</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Slewing</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Settling</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Moving left jack</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Moving both jacks</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Moving right jack</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Moving left telescope</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Moving both telescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Moving right telescope</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>right jack</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>left jack</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>right telescope</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>left telescope</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>main arm</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>middle tipper hook</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>outer control</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>right container clamp sensor</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>left container clamp sensor</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor front container lock</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor rear container lock</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>outer tipper hook sensor</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>trailor tipper control sensor</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>right side pressure sensor</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>left side pressure sensor</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>sensor turning shaft</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>push-button catch</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PTO</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco Clutch</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>middle tipper hook down</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>middle tipper hook up</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensor power supply</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>right telescope in</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>right telescope out</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>left telescope in</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>left telescope out</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>right jack in</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>right jack out</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>left jack in</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>left jack out</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>lift / lower PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>lift / lower changeover switch</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>open container clamp</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>close container clamp</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>open / close catch</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>control front container lock</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>outer tipper hook up</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>outer tipper hook down</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>trailer switch</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>crane switch</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>emergency stop switch</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>emergency stop valve</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>switch one BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>switch two BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Raise engine speed</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signal tone movement</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal main arm</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal jacks</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal lock</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal tipper control</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>remote not stored</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Remote control charging</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>left jack button</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>move out left jack</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>The sensor of %1 blocks %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>the right side high tipper</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>the left jack to move out</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>the left side high tipper</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>move in left jack</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>the left jack to move in</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>jack button</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>move out both jacks</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>both jacks to move out</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>move in both jacks</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>both jacks to move in</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>right jack button</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>move out right jack</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>the right jack to move out</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>move in right jack</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>the right jack to move in</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>left telescope button</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>move out left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>the left telescope to move out</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>the right side container clamping device</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>the left side container clamping device</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>the front container locking device</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>the rear container locking device</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>move in left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>the left telescope to move in</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>both telescopes button</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>move out both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>both telescopes to move out</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>move in both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>both telescopes to move in</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>right telescope button</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>move out right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>the right telescope to move out</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>move in right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>the right telescope to move in</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lift main arm</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>the main arm to lift</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Lower main arm</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>the main arm to lower</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lift trailer</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Lower trailer</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activate crane</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>outer tipper hooks button</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lift outer tipper hooks</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>the outer tipper hooks</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Lower outer tipper hooks</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lift middle tipper hook</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>the middle tipper hook</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Lower middle tipper hook</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>container clamp button</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>the container clamp</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>container lock button</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>open container lock</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>the container lock</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>close container lock</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Sensor of the high tipper device blocks correct the further movement of the container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Unlock / open container clamp.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Open container lock.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Descend middle tipper hook</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Current on connector X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Current on connector X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Current on connector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Is current between pins 1 and 2 of connector X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Current on connector X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Is current between pins 1 and 2 of connector X39 if activating right telescope?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Current on connector X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Is current between pins 1 and 2 of connector X40 if activating right telescope?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Current on connector X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Is current between pins 1 and 2 of connector X41 if activating left telescop?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Current on connector X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Is current between pins 1 and 2 of connector X42 if activating left telescop?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Current on connector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Is current between pins 1 and 2 of connector X43 if activating right jack?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Current on connector X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Is current between pins 1 and 2 of connector X44 if activating right jack?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Current on connector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Is current between pins 1 and 2 of connector X45 if activating left jack?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Current on connector X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Is current between pins 3 and 4 of connector X46 if activating left jack?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Current on connector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X47 if lowering main arm?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Current on connector X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Is current between pins 3 and 4 of connector X48 if lifting main arm?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Current on connector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Current on connector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Current on connector X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Is current between pins 1 and 2 of connector 69 if activating the catch?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Current on connector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Current on connector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Current on connector X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Current on connector X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Is current between pins 1 and 2 of connector X38 if activating the trailer?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Current on connector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Is current between pins 1 and 2 of connector X51 if activating the crane?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Current on connector X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Is current between pins 1 and 2 of connector X73 if activating container lock?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>chain of the high tipper device under tension?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Please check if the right chain of the high tipper device is under tension ?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Please check if the left chain of the high tipper device is under tension ?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>container clamp unlocked?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Is the container clamp unlocked?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>front container lock open?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Is the front container lock open?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>rear container lock open?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Is the rear container lock open?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>middle tipper hook down?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Is the middle tipper hook down?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Mid.Hook</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Ascending of middle tipper hook activated but no current (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Descending of middle tipper hook activated but no current (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Descending of right telescope activated but no current (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Ascending of right telescope activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Descending of left telescope activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Ascending of left telescope activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Descending of right jack activated but no current (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Ascending of right jack activated but no current (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Descending of left jack activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Ascending of left jack activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Main Arm</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Main arm movement activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Main arm direction switch activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Cont.Clamp</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Open container clamping activated but no current (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Close container clamping activated but no current (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Cont. Lock</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Front container lock activated but no current (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Ascending outer tipper hooks activated but no current (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Descending outer tipper hooks activated but no current (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Trailer valve activated but no current (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Crane valve activated but no current (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Clamp / lock switch activated but no current (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Clamp / lock switch activated but no current (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor right jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor left jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor right Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor left Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor main arm with implausible value</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor middle tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Outer control with implausible value</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor one of container clamp with implausible value</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor two of container clamp with implausible value</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Front sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Rear sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor outer tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Right sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Left sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Trailer tipper control sensor implausible value</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Right pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Left pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor for tipper hook catch control with implausible value</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Outer control of tipper hook catch with implausible value</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>SKX 12/16 Features</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatic hooks</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>locks within sequence control</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>sequence control pressure</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pressure jacks in</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pressure jacks out</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>pressure grade for jacks out</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>sequence control pressure for locks</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>final pressure for locks</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>high tipper right sensor</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>high tipper left sensor</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>check / substitute sensor of the right side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>check / substitute sensor of the left side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>check / substitute sensor one of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>check / substitute sensor two of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>check / substitute sensor of the front container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>check / substitute sensor of the rear container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>check / substitute sensor of the middle tipper hook.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Tipping</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Settling</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Moving left jack</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Moving both jacks</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Moving right jack</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Moving left telescope</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Moving both telescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Moving right telescope</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>right jack</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>left jack</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>right telescope</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>left telescope</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>main arm</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>tilt shaft position</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>pressure switch inner hook</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>pressure switch outer hook</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>right container clamp sensor</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>left container clamp sensor</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>auxiliary sensor 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>SK control active</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor front container lock</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor rear container lock</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>auxiliary sensor 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>trailor tipper control sensor</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>right side pressure sensor</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>left side pressure sensor</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>oil level</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>oil temperature</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>underrun protection</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>push-button catch</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PTO</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco Clutch</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>middle tipper hook down</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>middle tipper hook up</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensor power supply</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>right telescope in</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>right telescope out</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>left telescope in</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>left telescope out</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>right jack in</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>right jack out</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>left jack in</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>left jack out</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>lift / lower PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>lift / lower changeover switch</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>open container clamp</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>close container clamp</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>open / close catch</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>control front container lock</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>outer tipper hook up</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>outer tipper hook down</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>trailer switch</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>crane switch</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>emergency stop valve</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>switch one BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>switch two BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>auxiliary consumer ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>fast lifting</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>trailer lifting / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>trailer lowering</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>auxiliary consumer ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Raise engine speed</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Signal tone movement</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Signal main arm</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Signal jacks</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Signal lock</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>remote not stored</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Remote control charging</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>left jack button</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>move out left jack</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>The sensor of %1 blocks %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>the right side high tipper</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>the left jack to move out</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>the left side high tipper</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>move in left jack</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>the left jack to move in</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>jack button</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>move out both jacks</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>both jacks to move out</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>move in both jacks</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>both jacks to move in</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>right jack button</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>move out right jack</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>the right jack to move out</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>move in right jack</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>the right jack to move in</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>left telescope button</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>move out left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>the left telescope to move out</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>the right side container clamping device</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>the left side container clamping device</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>the front container locking device</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>the rear container locking device</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>move in left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>the left telescope to move in</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>both telescopes button</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>move out both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>both telescopes to move out</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>move in both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>both telescopes to move in</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>right telescope button</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>move out right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>the right telescope to move out</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>move in right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>the right telescope to move in</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lift main arm</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>the main arm to lift</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Lower main arm</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>the main arm to lower</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lift trailer</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Lower trailer</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activate crane</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>outer tipper hooks button</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lift outer tipper hooks</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>the outer tipper hooks</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Lower outer tipper hooks</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lift middle tipper hook</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>the middle tipper hook</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Lower middle tipper hook</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>container clamp button</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>the container clamp</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>container lock button</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>open container lock</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>the container lock</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>close container lock</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Sensor of the high tipper device blocks correct the further movement of the container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Unlock / open container clamp.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Open container lock.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Descend middle tipper hook</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Current on connector X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Current on connector X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Current on connector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>Is current between pins 1 and 2 of connector X if activating ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Is current between pins 1 and 2 of connector X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Current on connector X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>Is current between pins 1 and 2 of connector X39 if activating right telescope?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Current on connector X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>Is current between pins 1 and 2 of connector X40 if activating right telescope?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Current on connector X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>Is current between pins 1 and 2 of connector X41 if activating left telescop?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Current on connector X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>Is current between pins 1 and 2 of connector X42 if activating left telescop?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Current on connector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>Is current between pins 1 and 2 of connector X43 if activating right jack?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Current on connector X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>Is current between pins 1 and 2 of connector X44 if activating right jack?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Current on connector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>Is current between pins 1 and 2 of connector X45 if activating left jack?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Current on connector X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>Is current between pins 3 and 4 of connector X46 if activating left jack?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Current on connector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X47 if lowering main arm?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Current on connector X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>Is current between pins 3 and 4 of connector X48 if lifting main arm?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Current on connector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Current on connector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Current on connector X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>Is current between pins 1 and 2 of connector 69 if activating the catch?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Current on connector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Current on connector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Current on connector X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Current on connector X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>Is current between pins 1 and 2 of connector X38 if activating the trailer?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Current on connector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>Is current between pins 1 and 2 of connector X51 if activating the crane?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Current on connector X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>Is current between pins 1 and 2 of connector X73 if activating container lock?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>chain of the high tipper device under tension?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Please check if the right chain of the high tipper device is under tension ?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Please check if the left chain of the high tipper device is under tension ?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>container clamp unlocked?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Is the container clamp unlocked?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>front container lock open?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Is the front container lock open?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>rear container lock open?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Is the rear container lock open?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>middle tipper hook down?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Is the middle tipper hook down?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Mid.Hook</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Ascending of middle tipper hook activated but no current (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Descending of middle tipper hook activated but no current (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Descending of right telescope activated but no current (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Ascending of right telescope activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Descending of left telescope activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Ascending of left telescope activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Descending of right jack activated but no current (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Ascending of right jack activated but no current (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Descending of left jack activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Ascending of left jack activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Main Arm</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Main arm movement activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Main arm direction switch activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Cont.Clamp</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Open container clamping activated but no current (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Close container clamping activated but no current (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Cont. Lock</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Front container lock activated but no current (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Ascending outer tipper hooks activated but no current (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Descending outer tipper hooks activated but no current (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Trailer valve activated but no current (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Crane valve activated but no current (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Clamp / lock switch activated but no current (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Clamp / lock switch activated but no current (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor right jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor left jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor right Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor left Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor main arm with implausible value</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor middle tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Outer control with implausible value</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor one of container clamp with implausible value</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor two of container clamp with implausible value</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Front sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Rear sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor outer tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Right sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Left sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Trailer tipper control sensor implausible value</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Right pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Left pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor for tipper hook catch control with implausible value</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Outer control of tipper hook catch with implausible value</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>SKX 14/18 Features</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatic hooks</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>locks within sequence control</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>sequence control pressure</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pressure jacks in</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pressure jacks out</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>pressure grade for jacks out</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>sequence control pressure for locks</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>final pressure for locks</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>high tipper right sensor</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>high tipper left sensor</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>check / substitute sensor of the right side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>check / substitute sensor of the left side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>check / substitute sensor one of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>check / substitute sensor two of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>check / substitute sensor of the front container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>check / substitute sensor of the rear container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>check / substitute sensor of the middle tipper hook.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Tipping</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Slewing</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Settling</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Moving left jack</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Moving both jacks</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Moving right jack</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Moving left telescope</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Moving both telescopes</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Moving right telescope</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>right jack</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>left jack</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>right telescope</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>left telescope</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>main arm</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>emergency stop</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>left container clamp sensor</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>right container clamp sensor</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>middle tipper hook</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>outer control</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor front container lock</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor rear container lock</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>outer tipper hook sensor</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>high tipper right sensor</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>high tipper left sensor</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>trailer tipper control sensor</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>right side pressure sensor</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>left side pressure sensor</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>signal PTO</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>eco clutch</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>emergency stop switch</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>slewing right side</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>emergency stop valve</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>sensor power supply</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>slewing left side</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>left prop in</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>left prop out</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>right prop in</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>right prop out</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>rapid traverse</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>lift outer tipper hook</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>activate container lock</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Activate container clamp</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>lock front container lock</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>lower outer tipper hook</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>lift middle tipper hook</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>lower middle tipper hook</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>trailer switch</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>crane switch</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>lift Trailer</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>lower trailer</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>raise engine speed</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>signal tone cargo secured</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>engine start</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>engine stop</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>signal main arm</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>signal jacks</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>signal container lock</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>signal tipper control</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>remote not stored</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>signal working movement</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>signal trailer control</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>remote control charging</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>left jack button</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>move out left jack</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>The sensor of %1 blocks %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>the right side high tipper</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>the left jack to move out</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>the left side high tipper</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>move in left jack</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>the left jack to move in</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>jack button</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>move out both jacks</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>both jacks to move out</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>move in both jacks</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>both jacks to move in</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>right jack button</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>move out right jack</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>the right jack to move out</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>move in right jack</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>the right jack to move in</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>left telescope button</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>move out left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>the left telescope to move out</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>the right side container clamping device</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>the left side container clamping device</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>the front container locking device</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>the rear container locking device</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>move in left telescope</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>the left telescope to move in</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>both telescopes button</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>move out both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>both telescopes to move out</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>move in both telescopes</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>both telescopes to move in</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>right telescope button</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>move out right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>the right telescope to move out</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>move in right telescope</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>the right telescope to move in</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Lift main arm</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>the main arm to lift</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Lower main arm</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>the main arm to lower</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Lift trailer</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Lower trailer</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activate crane</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>outer tipper hooks button</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Lift outer tipper hooks</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>the outer tipper hooks</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Lower outer tipper hooks</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Lift middle tipper hook</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>the middle tipper hook</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Lower middle tipper hook</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>container clamp button</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>open container clamp</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>the container clamp</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>close container clamp</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>container lock button</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>open container lock</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>the container lock</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>close container lock</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>Sensor of the high tipper device blocks correct the further movement of the container!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Unlock / open container clamp.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Open container lock.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Descend middle tipper hook</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Current on connector X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>Is current on pin 1 of connector X5?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Current on connector X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X42 if lifting main arm?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>Is current on pin 3 of connector X5?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Current on connector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>Is current between pins 1 and 2 of connector X?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Current on connector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>Is current between pins 1 and 2 of connector X47 if moving left jack?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Current on connector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>Is current between pins 1 and 2 of connector X49 if moving left telescope?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Current on connector X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>Is current between pins 1 and 2 of connector X48 if moving right jack?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Current on connector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>Is current between pins 1 and 2 of connector X50 if moving right telescop?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Current on connector X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Not in use</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Current on connector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X43 if lowering main arm?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Current on connector X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>Is current between pins 3 and 4 of connector X44 if lifting main arm?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Current on connector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X45 if lowering main arm?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Current on connector X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X46 if lifting main arm?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Current on connector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Current on connector X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Current on connector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>Is current between pins 1 and 2 of connector 52 if moving the container lock?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Current on connector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>Is current between pins 1 and 2 of connector X53 if moving container clamps?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Current on connector X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Current on connector X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Current on connector X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Current on connector X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Current on connector X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Current on connector X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>Is current between pins 1 and 2 of connector X66 if activating the crane?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Current on connector X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Current on connector X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>Not in use?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>chain of the high tipper device under tension?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Please check if the right chain of the high tipper device is under tension?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Please check if the left chain of the high tipper device is under tension?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>container clamp unlocked?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>Is the container clamp unlocked?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>front container lock open?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>Is the front container lock open?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>rear container lock open?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>Is the rear container lock open?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>middle tipper hook down?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>Is the middle tipper hook down?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Emergency stop switch</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Emergency stop switch (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Slewing right</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Slewing on the right side activated but no current (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Emergency stop valve</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Emergency stop valve activated but no current (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Left jack activated but no current (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Left telescope activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Right jack activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Right telescope activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Slewing left</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Slewing on the left side activated but no current (HS9)</translation>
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
        <translation>Lower left</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Lowering left side activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Lift left</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Lifting left side activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Lower right</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Lowering on the right side activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Lift right</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Lifting on the right side activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Rapid lifting activated but no current (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Hooks</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Lifting outer hooks activated but no current (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Cont. lock</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Container lock activated but no current (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Cont. clamp</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Container clamp activated but no current (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Front container lock activated but no current (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Hook</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Lowering outer tipper hooks activated but no current (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Lifting middle tipper hook activated but no current (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Lowering middle tipper hook activated but no current (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Low bed trailer activated but no current (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Crane activated but no current (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Lifting trailer activated but no current (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Lowering trailer activated but no current (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor right jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor left jack with implausible value</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor right Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor left Telescope with implausible value</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor main arm with implausible value</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Sensor emergency stop switch</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>not in use</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor one of container clamp with implausible value</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor two of container clamp with implausible value</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Sensor of middle tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Sensor outer control with implausible value</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Front sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Rear sensor of container lock with implausible value</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor outer tipper hook with implausible value</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Right sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Left sensor of high tipper device with implausible value</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Trailer tipper control sensor implausible value</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Right pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Left pressure sensor with implausible value</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>unassignede</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>SKX 7/10 Features</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>automatic hooks</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>locks within sequence control</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>sequence control pressure</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>pressure jacks in</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>pressure jacks out</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>pressure grade for jacks out</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>sequence control pressure for locks</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>final pressure for locks</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>check / substitute sensor of the right side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>check / substitute sensor of the left side of the high tipper device !</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>check / substitute sensor one of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>check / substitute sensor two of container clamp.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>check / substitute sensor of the front container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>check / substitute sensor of the rear container lock.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>check / substitute sensor of the middle tipper hook.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>expired</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day(s)</numerusform>
            <numerusform>%n day(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>slow</translation>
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
        <translation>Structure Overview</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Errors found, press error area or
Error Diagnostics Guide to continue</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>No errors found, press
Error Diagnostics Guide to continue</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Sensors related to this issue:</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>No errors found.
The error guide knows no functions of this body yet.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Dark Style (Default)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>idle</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>The text is too short, at least %1 characters are required.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>The text is too long, at most %1 characters are allowed.</translation>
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
        <translation>tipping direction sensor</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Underride guard up</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Underride guard down</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Tipping</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Opening left drop side</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Opening right drop side</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Opening rear wall</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Extending underride guard</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Opening cover</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Activating low bed trailer</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Pressure sensor</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Rear wall</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Side wall left</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Canvas open</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Pin left</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Pin right</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Side wall right</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Oil temperature</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Oil level</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Signal PTO</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Eco Clutch</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Vehicle speed (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Remote in cradle</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Motor Bridges</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Crane switch</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Rear wall open</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Rear wall close</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Trailer switch</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Sensor power supply</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Open wallglyde ri./rear wall</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Open cover/rear wall</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Close wallglyde ri./rear wall</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Close cover/rear wall</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>close wallglyde le/under. guard</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Open cover</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>open wallglide le/underr. guard</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Close cover</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. lift/lower</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>lift/lower switch</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Pneum. side wall 1 open</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Close Wallglyde 1</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Open Wallglyde 1</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Pneum. side wall 2 open</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Close Wallglyde 2</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Open Wallglyde 2</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Working Lights KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Working Lights Rear</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Tipping/Lowering</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Lowering</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Under. Guard</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Under. Guard Switch</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Under. Guard up</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Under. Guard down</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>LED light Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>LED light Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Doser open</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Doser close</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Shaker</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Shaker on Trailer</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Close Canvas on Trailer</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Open Canvas on Trailer</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Aux function 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Aux function 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Aux function 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Aux function 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Raise engine speed</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Signal side wall right</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Signal side wall left</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Open Canvas on Truck</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Close Canvas on Truck</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Engine start</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Engine stop</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Signal rear wall</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Signal underride guard</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Signal tipper control</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Signal tone</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>working light button</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>motor button</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>leftdown button</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>upright button</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>wallglyde left button</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>close left wallglyde</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Undercurrent on valve detected</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>open left wallglyde</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>wallglyde right button</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>close right wallglyde</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>open right wallglyde</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>rear wall button</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>open rear wall</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>close rear wall</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>underride guard button</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>move up underride guard</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>move down underride guard</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>cover button</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>close cover</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>open cover</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>low bed trailer button</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>activate low bed trailer</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>TWX El Flap button</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>activate TWX El Flap</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>deactivate TWX El Flap</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>truck button</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>lift tipper</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>The top sensor of the underride guard blocks lifting the tipper</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>The bottom sensor of the underride guard blocks lifting the tipper</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>lower tipper</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>trailer button</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>lift trailer</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>lower trailer</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>sequence control 1 button</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>sequence control 1 in</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>sequence control 1 out</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>sequence control 2 button</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>sequence control 2 in</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>sequence control 2 out</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>twx automatic body down button</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>twx automatic body down in</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>crane button</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activate crane</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>A button</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>B button</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>C button</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>D button</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Current on connector X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>Is current between pins 1 and 2 of connector X6 if activating the crane?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Current on connector X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Current on connector X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>Is current between pins 1 and 2 of connector X3 if activating the trailer?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Current on connector X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>Is current between pins 1 and 3 of connector X?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Current on connector X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Current on connector X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>Current on connector X8?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>Current on connector X8.1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Current on connector X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Current on connector X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Current on connector X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Current on connector X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Current on connector X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Current on connector X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>Underride guard is up?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Please check if the underride guard is on top?</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>Underride guard is down?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Please check if the underride guard is completely lowered?</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>Rear wall is closed?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Please check if the rear wall has been completely closed?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>check valve!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>check harness!</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>lower sensor of the underride guard blocks correct the lifting function of the tipper!</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>sensor of the rear wall blocks correct the movement of the cover!</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Crane activated but no current (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Rear walle activated but no current (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Trailer activated but no current (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Close right wallglyde</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Close right wallglyde activated but no current (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Close rear wall</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Close rear wall lock activated but no current (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Open right wallglyde</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Open right wallglyde activated but no current (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Open rear wall</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Open rear wall activated but no current (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Close left wallglyde</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Close left wallglyde activated but no current (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Lift underride guard</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Lift underride guard activated but no current (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Open left wallglyde</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Open left wallglyde activated but no current (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Lower underride guard</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Lower underride guard activated but no current (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Lower tipper</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Lower tipper activated but no current (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Lift tipper</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Lift tipper activated but no current (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Upper sensor of the underride guard with implausible value</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Lower sensor of the underride guard with implausible value</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>unassigned</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Pressuresensor with implausible value</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Sensor of the rear wall with implausible value</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>PTO not activated

PTO has to be activated to work with the superstructure.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Tipper Features</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>country mode</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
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
        <translation>France</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>end cushioning</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Trailer Rear wall mounted</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Trailer left wallglyde mounted</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Trailer right wallglyde mounted</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>low bed trailer mode</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Cover mounted</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>cover time for wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>cover time for rear wall</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>cover time for tipping</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Control Intervals</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>rear wall opening time</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Underride guard, lower limit</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>Available only if configured for France</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Underride guard, upper limit (France)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Sequence Control</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>sequence control pressure</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Underride guard</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>check / substitute the upper sensor of the underride guard!</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>check / substitute the lower sensor of the underride guard!</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>check / substitute the sensor of the rear wall!</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>English</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Uncoupling remote control.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Uncoupling the remote control failed.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN has approved it.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>Its request for approval waits and is not sent until the control unit has the values.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>It was sent to VALKORN for approval; whether VALKORN received it is not known.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>A change of this control unit&apos;s parameters, begun on %1, was not finished.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>Finish it now (it is sent for approval and written again), or drop it?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>The unfinished change belongs to another control unit.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Parameter change not finished</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>the control unit holds the new value</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>the control unit holds the old value</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>the control unit holds %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>not read from the control unit</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>The control unit holds none of the changed values.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>The control unit holds %1 of the %2 changed values.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN has approved values that the control unit does not hold: %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Dropped, VALKORN is told the values the control unit holds.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Dropped, its request for approval is withdrawn.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>Drop it now, or decide at the next connection?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Only a user with the expert role can finish it.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>Drop it all the same?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Drop all the same</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>An update is available for %1. It is recommended to install this update.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>mandatory update</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>published on %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>archive size %1 MiB</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Mandatory Update Available</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Unexpected delegation key response: %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Unexpected document element: %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Invalid blob name</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>The report of the program&apos;s last crash could not be sent.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>The check for a newer version of the program failed.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Authentication at VALKORN succeeded.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>You can safely close this browser tab and return to the application now.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>Authentication at VALKORN failed.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>You can close this browser tab and return to the application now.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>You are signed out of VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>Failed to submit your issue report.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>Failed to submit application log.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>A network request failed.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>The authentication request failed.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>The browser window was closed before authorization was finished.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>The browser window was closed before the logout process was finished.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>Discovery of nearby control units via Bluetooth has failed</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>function calls are not allowed in demo data</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>creating objects with new is not allowed in demo data</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>functions are not allowed in demo data</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>functions and variables are not allowed in demo data</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>statement blocks are not allowed in demo data</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>pragmas are not allowed in demo data</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>tagged templates are not allowed in demo data</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>deleting properties is not allowed in demo data</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>assignments are not allowed in demo data</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>this kind of script is not allowed in demo data</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>imports of files and folders are not allowed in demo data</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>the module %1 cannot be imported in demo data</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>assignments and this operator are not allowed in demo data</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>the file is nested too deeply</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 is not a value the program knows</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>the file could not be evaluated</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>the root object is a %1, not a DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>the demo trucks you described</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>the example of a demo file</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>the text is not UTF-8 from here on; save the file as UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>It has been left as it is, and no example is written.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>%1 is missing here</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 does not belong here</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>the text cannot be read from here on</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>this character is not allowed here</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>a text is not closed with its quotation mark</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>a comment is not closed</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>there is no property %1</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 is not a type of demo data</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>the property takes a value of another kind (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>a value of the kind %1 cannot be given to a property of the kind %2</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>the property is given a value twice</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>the property is declared twice</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>the id is used twice</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>the module %1 is not there</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>The demo file %1 could not be read, so no demo trucks are shown.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… and %n more error.</numerusform>
            <numerusform>… and %n more errors.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>The example %1 beside it shows how the file is written.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, line %2: </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Unknown vendor</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Vendor #%1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Unidentified structure</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Structure Type #%1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Unknown vehicle</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>on %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>the program&apos;s messages, for its support</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>Could not initialize TLS support.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>it is not there</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>it is not a file but a folder, a pipe or a device</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>it is larger than %1 MiB, far more than the program writes</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>it is not text in UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>the user has no permission to read or write it there</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>the drive it lies on is read-only</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>it is damaged</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>the system refused it (the program&apos;s log has its words)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>The file %1, which holds %2, could not be read: %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>It has been left as it is, and the program goes on without what it holds.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>The file %1, which holds %2, could not be written: %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>What was to be written to it is kept only while the program runs.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>The file %1, which holds %3, was damaged. It has been kept as %2.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 has more than one decimal separator.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 is ambiguous: write numbers as in %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 has decimals, but only whole numbers are allowed here.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 has more than %2 decimal places.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 is too large.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 lies outside %2 to %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>This computer is not connected to a network. Connect it and try again.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>The connection to %1 broke off. Check the network connection and try again.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>The server %1 refused access. Please tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>The request to %1 was cancelled.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>The request to %1 failed (%2). Check the network connection and try again.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Your settings are read from it, but none of the choices made can be saved until it can be written again.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Automatic/system standard</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>A translation could not be downloaded.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
    <message>
        <source>yes</source>
        <translation>yes</translation>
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
        <translation>the hook arm</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Start calibration of hook arm</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Calibrating the hook arm: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Calibration is needed before using the hook arm.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Step 1: Extend the hook arm until the final position is reached.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Step 2: Retract the hook arm until the final position is reached.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>the underrun protection</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Start calibration of underrun protection</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Calibrating the underrun protection: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Calibration is needed before using the underrun protection.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Step 1: Extend the underrun protection until the final position is reached.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Step 2: Retract the underrun protection until the final position is reached.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>the rear wall</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Start calibration of rear wall</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Calibrating the rear wall: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Calibration is needed before opening and closing the rear wall.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Step 1: Open the rear wall until the final position is reached.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Step 2: Close the rear wall until the final position is reached.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Please perform the following steps to calibrate %1:</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Step 3: Repeat step 1 and 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Step 4: Switch off the ignition.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Step 5: Switch on the ignition again.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Remaining time: %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Uncouple remote control</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Unknown equipment number</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Firmware Revision %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Minimum value:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Maximum value:</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Default value:</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Raw value in ECU:</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Minimum revision:</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>No description available</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identifier:</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>As read from ECU</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Use firmware default</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>Not permitted to change</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Modified by user</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Confirmation required</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Firmware update required</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Modified by cloud</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Modified by application</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Rejected by ECU</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Rejected by cloud</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Rejected by application</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Status codes</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Provided by assistant</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>This parameter is not supported.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 is none of the values this parameter takes.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Parametrizations</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Load Parameters</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Loading parametrization for %1 from VALKORN cloud...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>Could not load parametrization for %1.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>No parametrization available for %1.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Factory Parametrization</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Custom Parametrization</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Created on %1 by %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Created on %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>No description available</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>The following parameters from VALKORN cloud are not known to the Diagnostics application:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Change the parameters to your needs.
VALKORN will have to approve modifications.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Compute engine speeds</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Read from Cloud</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>the value is not valid.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>Nothing was written. These values cannot be written to the control unit:</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>The program knows no parameters of this body.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Please wait while sending your modifications to VALKORN for approval.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Please wait while updating the vehicle&apos;s parameters.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>Your parameters have been rejected by the control unit.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>Could not update vehicle parameters: %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>Your parameters have been written to the control unit.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>The reason is unknown; please report this issue.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>Write to ECU</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>No parameters were changed, nothing to do.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>The connection to the control unit was lost.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>These parameters have been rejected:</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Unknown parameter 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Some parameters have been modified to match known firmware limits.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 was changed from %3 to %4 (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Connecting failed</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Connection to vehicle lost</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>Could not connect to the control unit yet.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>Is the boot mode switch closed, and the remote control turned off?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>Is the boot mode switch open?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>A communication error occurred: %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>Could not connect to the control unit: %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>Is another application also using this serial interface?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Show Profile</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Connect anyway</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Reset and Retry</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Reconnect without
Identification</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Identification required</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Equipment Id</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <source>More information on how to identify the structure...</source>
        <translation>More information on how to identify the structure...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>enter this code|as equipment id</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Authentication failed.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>The downloaded model of this body could not be used.
The model built into the program shows it.</translation>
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
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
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
            <numerusform>%n more issue</numerusform>
            <numerusform>%n more issues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>Ready to reset the attached control unit to its factory settings?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Version Information (Control Unit)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Version Information (Extension Board)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Firmware Options</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Outdated Firmware</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Outdated Parameters</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Read parameters
from cloud</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n request waiting to be sent stays queued until the password is entered.</numerusform>
            <numerusform>%n requests waiting to be sent stay queued until the password is entered.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>The web service refused data that waited to be sent since %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>Data that waited to be sent since %1 could not be delivered.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>The web service&apos;s answer: %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>It stays queued, unsent, until you send it again or drop it.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Data refused by the web service</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decide later</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Drop it</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
</context>
</TS>
