<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Connection Lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Weak Connection</source>
        <translation>Conexión débil</translation>
    </message>
</context>
<context>
    <name>ApplicationMenuModel</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Vehicle Selection</source>
        <translation>Selección de vehículo</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>CAN Monitor</source>
        <translation>Monitor CAN</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Tramas</translation>
    </message>
    <message>
        <source>Structure Overview</source>
        <translation>Vista general de la carrocería</translation>
    </message>
    <message>
        <source>Error Diagnostics Guide</source>
        <translation>Guía de diagnóstico de errores</translation>
    </message>
    <message>
        <source>Diagnostics Checklist</source>
        <translation>Lista de comprobación del diagnóstico</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Event Logger</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Ajustes del camión simulado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
</context>
<context>
    <name>ApplicationScope</name>
    <message>
        <source>Pressing &quot;Back&quot; button again closes the application</source>
        <translation>Si vuelve a pulsar «Atrás» se cerrará la aplicación</translation>
    </message>
</context>
<context>
    <name>ArmStatusGroup</name>
    <message>
        <source>Arm Operations</source>
        <translation>Movimientos del brazo</translation>
    </message>
</context>
<context>
    <name>AsphaltTipper</name>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
</context>
<context>
    <name>BluetoothConnectionAdvice</name>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The remote control must be switched off until the diagnostics connection is established.

Afterwards the remote control can be used in the charging cradle.</source>
        <translation>El mando a distancia debe permanecer apagado hasta que se establezca la conexión de diagnóstico.

Después se puede usar el mando a distancia en el soporte de carga.</translation>
    </message>
</context>
<context>
    <name>BrightStyle</name>
    <message>
        <source>Bright Style</source>
        <translation>Estilo claro</translation>
    </message>
</context>
<context>
    <name>BrowserView</name>
    <message>
        <source>The embedded web view is not available on this platform.</source>
        <translation>La vista web integrada no está disponible en esta plataforma.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Report issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Uploading the &lt;i&gt;application log will help&lt;/i&gt; the development team significantly to identify the problem you encountered. Still the application log might contain &lt;i&gt;somewhat sensitive&lt;/i&gt; information like user and network names.&lt;br&gt;&lt;br&gt;Do you &lt;b&gt;allow to upload&lt;/b&gt; the application log together with this issue report?</source>
        <translation>Subir el &lt;i&gt;registro de la aplicación ayudará&lt;/i&gt; mucho al equipo de desarrollo a identificar el problema encontrado. No obstante, el registro de la aplicación puede contener información &lt;i&gt;algo sensible&lt;/i&gt;, como nombres de usuario y de red.&lt;br&gt;&lt;br&gt;¿&lt;b&gt;Permite subir&lt;/b&gt; el registro de la aplicación junto con este informe?</translation>
    </message>
    <message>
        <source>Send without log files</source>
        <translation>Enviar sin archivos de registro</translation>
    </message>
    <message>
        <source>Include log files</source>
        <translation>Incluir archivos de registro</translation>
    </message>
    <message>
        <source>A short summary describing the issue</source>
        <translation>Un breve resumen del problema</translation>
    </message>
    <message>
        <source>Customer Id</source>
        <translation>Número de cliente</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <translation>Su nombre (opcional)</translation>
    </message>
    <message>
        <source>Your email address (optional)</source>
        <translation>Su dirección de correo electrónico (opcional)</translation>
    </message>
    <message>
        <source>The vehicle&apos;s equipment id (optional)</source>
        <translation>El número de equipo del vehículo (opcional)</translation>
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
        <translation>Pasos para reproducirlo:
1. Primer paso
2. Segundo paso
3. ...

Comportamiento esperado:
La carrocería se mueve.

Comportamiento real:
La carrocería no se mueve.</translation>
    </message>
</context>
<context>
    <name>CalibrationStatusGroup</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Calibrating hook arm</source>
        <translation>Calibrando el brazo de gancho</translation>
    </message>
    <message>
        <source>Calibrating underrun protection</source>
        <translation>Calibrando la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Calibrating rear wall sensor</source>
        <translation>Calibrando el sensor de la pared trasera</translation>
    </message>
</context>
<context>
    <name>CanViewerFramesScreen</name>
    <message>
        <source>Last seen</source>
        <translation>Última recepción</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>Nombre del mensaje</translation>
    </message>
    <message>
        <source>CAN Viewer Frames</source>
        <translation>Visor CAN – tramas</translation>
    </message>
    <message>
        <source>No CAN frames received yet.</source>
        <translation>Todavía no se ha recibido ninguna trama CAN.</translation>
    </message>
</context>
<context>
    <name>CanViewerLoggingSwitch</name>
    <message>
        <source>Logging:</source>
        <translation>Registro:</translation>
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
        <translation>¡Tipo de señal inesperado!</translation>
    </message>
    <message>
        <source>Never received</source>
        <translation>Nunca recibida</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Expected cycle:</source>
        <translation>Ciclo esperado:</translation>
    </message>
    <message>
        <source>Minimum cycle:</source>
        <translation>Ciclo mínimo:</translation>
    </message>
    <message>
        <source>Maximum cycle:</source>
        <translation>Ciclo máximo:</translation>
    </message>
    <message>
        <source>This signal is sent upon request only.</source>
        <translation>Esta señal solo se envía a petición.</translation>
    </message>
</context>
<context>
    <name>CanViewerSignalsScreen</name>
    <message>
        <source>CAN Viewer Signals</source>
        <translation>Visor CAN – señales</translation>
    </message>
    <message>
        <source>Truck Signals</source>
        <translation>Señales del camión</translation>
    </message>
    <message>
        <source>VALKORN Signals</source>
        <translation>Señales VALKORN</translation>
    </message>
    <message>
        <source>The truck type has not been identified yet.</source>
        <translation>Todavía no se ha identificado el tipo de camión.</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Signal Names:</source>
        <translation>Nombres de señales:</translation>
    </message>
    <message>
        <source>Truck Vendor</source>
        <translation>Fabricante del camión</translation>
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
        <translation>Funciones de confort</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>CommunicationStatus</name>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>Error Status CAN1</source>
        <translation>Estado de error CAN1</translation>
    </message>
    <message>
        <source>Error Status CAN2</source>
        <translation>Estado de error CAN2</translation>
    </message>
</context>
<context>
    <name>ControlUnitSensors</name>
    <message>
        <source>Control Unit</source>
        <translation>Unidad de control</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>instalado</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>no instalado</translation>
    </message>
    <message>
        <source>via CAN</source>
        <translation>por CAN</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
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
        <translation>por %1</translation>
    </message>
    <message>
        <source>Unknown Type %1</source>
        <translation>Tipo desconocido %1</translation>
    </message>
    <message>
        <source>Extension Board</source>
        <translation>Placa de ampliación</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Módulo E/S CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Módulo E/S CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Módulo E/S CAN 3</translation>
    </message>
    <message>
        <source>Power Take Off</source>
        <translation>Toma de fuerza</translation>
    </message>
    <message>
        <source>PTO</source>
        <translation>TDF</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Mando a distancia</translation>
    </message>
    <message>
        <source>Operating device</source>
        <translation>Dispositivo de mando</translation>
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
        <translation>conectado</translation>
    </message>
    <message>
        <source>Micro SPS</source>
        <translation>Micro SPS</translation>
    </message>
    <message>
        <source>Skiphandler on HLW</source>
        <translation>Skiphandler en HLW</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor A</source>
        <translation>Parada de emergencia del monitor de seguridad A</translation>
    </message>
    <message>
        <source>Safety monitor A is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>El monitor de seguridad A se encuentra en estado de parada de emergencia. El interruptor de seguridad de esta unidad se ha desconectado y ahora bloquea la mayoría de las funciones de la carrocería. Revise los demás errores notificados para identificar la causa de este estado de emergencia.</translation>
    </message>
    <message>
        <source>Emerg.&#x2009;stop from safety monitor B</source>
        <translation>Parada de emergencia del monitor de seguridad B</translation>
    </message>
    <message>
        <source>Safety monitor B is currently in the emergency stop state. This unit&apos;s safety switch has been turned off, and blocks most of the body&apos;s operations now. Please inspect the other reported errors to identify the reason for this emergency state.</source>
        <translation>El monitor de seguridad B se encuentra en estado de parada de emergencia. El interruptor de seguridad de esta unidad se ha desconectado y ahora bloquea la mayoría de las funciones de la carrocería. Revise los demás errores notificados para identificar la causa de este estado de emergencia.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor A</source>
        <translation>Parada de emergencia ant. del monitor de seguridad A</translation>
    </message>
    <message>
        <source>Safety monitor A was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>El monitor de seguridad A estaba en estado de parada de emergencia y ahora lo abandona. No se requieren más acciones.</translation>
    </message>
    <message>
        <source>Prev.&#x2009;emerg.&#x2009;stop from safety monitor B</source>
        <translation>Parada de emergencia ant. del monitor de seguridad B</translation>
    </message>
    <message>
        <source>Safety monitor B was in the emergency stop state, and is leaving it now. No further actions needed.</source>
        <translation>El monitor de seguridad B estaba en estado de parada de emergencia y ahora lo abandona. No se requieren más acciones.</translation>
    </message>
    <message>
        <source>Bluetooth communication error</source>
        <translation>Error de comunicación Bluetooth</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any Bluetooth messages for 180&#x202f;ms. This indicates a communication problem between control unit and remote control.</source>
        <translation>El monitor de seguridad no ha recibido mensajes Bluetooth durante 180 ms. Esto indica un problema de comunicación entre la unidad de control y el mando a distancia.</translation>
    </message>
    <message>
        <source>Remote control conflict on CAN</source>
        <translation>Conflicto de mandos a distancia en CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple remote controls on the CAN bus. Please connect only one remote control to the CAN bus.</source>
        <translation>El monitor de seguridad ha recibido mensajes de varios mandos a distancia en el bus CAN. Conecte solo un mando a distancia al bus CAN.</translation>
    </message>
    <message>
        <source>Generic communication error</source>
        <translation>Error de comunicación general</translation>
    </message>
    <message>
        <source>The safety monitor has observed errors in both the Bluetooth and the CAN communication between control unit and remote control. Please inspect the other reported communication errors to identify the reason for this error condition.</source>
        <translation>El monitor de seguridad ha detectado errores tanto en la comunicación Bluetooth como en la CAN entre la unidad de control y el mando a distancia. Revise los demás errores de comunicación notificados para identificar la causa de este error.</translation>
    </message>
    <message>
        <source>CAN synchronization error</source>
        <translation>Error de sincronización CAN</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages with invalid sequence on the CAN bus. This means messages got lost, or got corrupted.</source>
        <translation>El monitor de seguridad ha recibido mensajes con una secuencia no válida en el bus CAN. Esto significa que se perdieron o se dañaron mensajes.</translation>
    </message>
    <message>
        <source>CAN Control conflict</source>
        <translation>Conflicto de CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed messages from multiple CAN Control units on the CAN bus. Please connect only one CAN Control unit to the CAN bus.</source>
        <translation>El monitor de seguridad ha recibido mensajes de varias unidades CAN Control en el bus CAN. Conecte solo una unidad CAN Control al bus CAN.</translation>
    </message>
    <message>
        <source>CAN Control timeout</source>
        <translation>Tiempo de espera de CAN Control agotado</translation>
    </message>
    <message>
        <source>The safety monitor has not observed any further CAN messages from the CAN Control after the CAN Control has initiated a body operation. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>El monitor de seguridad no ha recibido más mensajes CAN del CAN Control después de que este iniciara un movimiento de la carrocería. Esto significa que los mensajes CAN se perdieron, se dañaron, no se enviaron o no se recibieron. Compruebe el cableado, el CAN Control y la unidad de control.</translation>
    </message>
    <message>
        <source>CAN Control sequence error</source>
        <translation>Error de secuencia de CAN Control</translation>
    </message>
    <message>
        <source>The safety monitor has observed body operation commands from the CAN Control without observing any idle messages before. This means that CAN messages got lost, got corrupted, where not sent, or received. Please check the wiring, the CAN control, and the ECU.</source>
        <translation>El monitor de seguridad ha recibido órdenes de movimiento del CAN Control sin haber recibido antes mensajes de reposo. Esto significa que los mensajes CAN se perdieron, se dañaron, no se enviaron o no se recibieron. Compruebe el cableado, el CAN Control y la unidad de control.</translation>
    </message>
    <message>
        <source>No control device found</source>
        <translation>No se encontró ningún dispositivo de mando</translation>
    </message>
    <message>
        <source>The safety monitor could not observe messages from any control device. Neither a CAN control, nor a remote control were found within the expected time span.</source>
        <translation>El monitor de seguridad no ha recibido mensajes de ningún dispositivo de mando. No se encontró ni un CAN Control ni un mando a distancia en el tiempo previsto.</translation>
    </message>
    <message>
        <source>Conflicting operations</source>
        <translation>Órdenes contradictorias</translation>
    </message>
    <message>
        <source>The safety monitor observed body operation commands from multiple control devices at the same time. Only one control device must be used at a time, either the CAN control, or the remote control.</source>
        <translation>El monitor de seguridad ha recibido a la vez órdenes de movimiento de varios dispositivos de mando. Solo se puede usar un dispositivo de mando a la vez: el CAN Control o el mando a distancia.</translation>
    </message>
    <message>
        <source>ECU timeout</source>
        <translation>Tiempo de espera de la unidad de control agotado</translation>
    </message>
    <message>
        <source>The safety monitor did not receive any messages from the ECU for at least 150&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>El monitor de seguridad no ha recibido mensajes de la unidad de control durante al menos 150 ms. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>ECU protocol error</source>
        <translation>Error de protocolo de la unidad de control</translation>
    </message>
    <message>
        <source>The safety monitor has received unsupported messages from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>El monitor de seguridad ha recibido mensajes no compatibles de la unidad de control. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>ECU sequence error</source>
        <translation>Error de secuencia de la unidad de control</translation>
    </message>
    <message>
        <source>The safety monitor has received messages with unexpected sequence number from the ECU. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>El monitor de seguridad ha recibido de la unidad de control mensajes con un número de secuencia inesperado. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>Emergency stop from ECU</source>
        <translation>Parada de emergencia de la unidad de control</translation>
    </message>
    <message>
        <source>The safety monitor has received an emergency stop from ECU.</source>
        <translation>El monitor de seguridad ha recibido una parada de emergencia de la unidad de control.</translation>
    </message>
    <message>
        <source>Safety monitor timeout</source>
        <translation>Tiempo de espera del monitor de seguridad agotado</translation>
    </message>
    <message>
        <source>The control unit has not received any messages from the safety monitor for 60&#x202f;ms. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>La unidad de control no ha recibido mensajes del monitor de seguridad durante 60 ms. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>5&#x202f;V supply out of range</source>
        <translation>Alimentación de 5 V fuera de rango</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>El monitor de seguridad ha medido una tensión incorrecta en la línea de alimentación interna de 5 V. Póngase en contacto con VALKORN para obtener ayuda.</translation>
    </message>
    <message>
        <source>3.3&#x202f;V supply out of range</source>
        <translation>Alimentación de 3,3 V fuera de rango</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 3.3&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>El monitor de seguridad ha medido una tensión incorrecta en la línea de alimentación interna de 3,3 V. Póngase en contacto con VALKORN para obtener ayuda.</translation>
    </message>
    <message>
        <source>13.5&#x202f;V supply out of range</source>
        <translation>Alimentación de 13,5 V fuera de rango</translation>
    </message>
    <message>
        <source>The safety monitor has measured an incorrect voltage on the internal 13.5&#x202f;V supply line. Please contact VALKORN for further assistance.</source>
        <translation>El monitor de seguridad ha medido una tensión incorrecta en la línea de alimentación interna de 13,5 V. Póngase en contacto con VALKORN para obtener ayuda.</translation>
    </message>
    <message>
        <source>Bad temperature</source>
        <translation>Temperatura incorrecta</translation>
    </message>
    <message>
        <source>The safety monitor has measured a temperature that is outside the permitted range.</source>
        <translation>El monitor de seguridad ha medido una temperatura fuera del rango permitido.</translation>
    </message>
    <message>
        <source>Safety switch error</source>
        <translation>Error del interruptor de seguridad</translation>
    </message>
    <message>
        <source>The safety monitor has measured an unexpected voltage for its low-side safety switch. Please follow the error guide for further diagnostics.</source>
        <translation>El monitor de seguridad ha medido una tensión inesperada en su interruptor de seguridad del lado de masa. Siga la guía de diagnóstico de errores.</translation>
    </message>
    <message>
        <source>Watchdog triggered</source>
        <translation>Watchdog activado</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s watchdog was triggered. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Se ha activado el watchdog del monitor de seguridad. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>Emergency stop from frame</source>
        <translation>Parada de emergencia del bastidor</translation>
    </message>
    <message>
        <source>The safety monitor has observed that the frame mounted emergency stop was activated. Please follow the error guide for further diagnostics, if the frame mounted emergency stop has not really been really activated.</source>
        <translation>El monitor de seguridad ha detectado que se ha accionado la parada de emergencia montada en el bastidor. Siga la guía de diagnóstico de errores si la parada de emergencia del bastidor no se ha accionado realmente.</translation>
    </message>
    <message>
        <source>EEPROM error</source>
        <translation>Error de EEPROM</translation>
    </message>
    <message>
        <source>The safety monitor has detected an error within its EEPROM. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>El monitor de seguridad ha detectado un error en su EEPROM. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>Self-test failed</source>
        <translation>Fallo de la autocomprobación</translation>
    </message>
    <message>
        <source>The safety monitor&apos;s automated self-test has failed. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Ha fallado la autocomprobación automática del monitor de seguridad. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
    <message>
        <source>Incompatible safety monitors</source>
        <translation>Monitores de seguridad incompatibles</translation>
    </message>
    <message>
        <source>The safety monitors are using incompatible firmware versions. Please check the firmware installed on ECU and safety monitors to rule out a problem with the control unit.</source>
        <translation>Los monitores de seguridad usan versiones de firmware incompatibles. Compruebe el firmware de la unidad de control y de los monitores de seguridad para descartar un problema de la unidad de control.</translation>
    </message>
</context>
<context>
    <name>DemoModeOptions</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Simulated Truck Settings</source>
        <translation>Ajustes del camión simulado</translation>
    </message>
</context>
<context>
    <name>DemoStateSelector</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>DeveloperOptionsGrid</name>
    <message>
        <source>Developer Options</source>
        <translation>Opciones de desarrollador</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Modo sin conexión</translation>
    </message>
    <message>
        <source>Store Cloud Responses</source>
        <translation>Guardar respuestas de la nube</translation>
    </message>
    <message>
        <source>Show Measurement Grid</source>
        <translation>Mostrar cuadrícula de medición</translation>
    </message>
    <message>
        <source>Show CAN Monitor</source>
        <translation>Mostrar monitor CAN</translation>
    </message>
    <message>
        <source>Always show error guide</source>
        <translation>Mostrar siempre la guía de errores</translation>
    </message>
    <message>
        <source>unknown option</source>
        <translation>opción desconocida</translation>
    </message>
    <message>
        <source>Crash reporting</source>
        <translation>Informes de fallos</translation>
    </message>
    <message>
        <source>Simulated Device Profile</source>
        <translation>Perfil de dispositivo simulado</translation>
    </message>
    <message>
        <source>QtQuick Scene Graph Information</source>
        <translation>Información del grafo de escena QtQuick</translation>
    </message>
    <message>
        <source>OpenSSL Support</source>
        <translation>Compatibilidad con OpenSSL</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Developer mode enabled!</source>
        <translation>¡Modo desarrollador activado!</translation>
    </message>
    <message>
        <source>Crash for testing</source>
        <translation>Fallo de prueba</translation>
    </message>
    <message>
        <source>Scene Graph Backend:</source>
        <translation>Motor del grafo de escena:</translation>
    </message>
    <message>
        <source>default (OpenGL)</source>
        <translation>predeterminado (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL Renderer:</source>
        <translation>Renderizador OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Vendor:</source>
        <translation>Proveedor OpenGL:</translation>
    </message>
    <message>
        <source>OpenGL Version:</source>
        <translation>Versión de OpenGL:</translation>
    </message>
    <message>
        <source>Compile Time Version:</source>
        <translation>Versión de compilación:</translation>
    </message>
    <message>
        <source>Runtime Version:</source>
        <translation>Versión en ejecución:</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Application</name>
    <message>
        <source>your profile (customer id, roles and the acceptance of the privacy statement)</source>
        <translation>su perfil (número de cliente, funciones y la aceptación de la declaración de privacidad)</translation>
    </message>
    <message>
        <source>the language</source>
        <translation>el idioma</translation>
    </message>
    <message>
        <source>the web service chosen</source>
        <translation>el servicio web elegido</translation>
    </message>
    <message>
        <source>the interface style</source>
        <translation>el estilo de la interfaz</translation>
    </message>
    <message>
        <source>the key of the queue of requests waiting to be sent</source>
        <translation>la clave de la cola de solicitudes pendientes de envío</translation>
    </message>
    <message>
        <source>the keys of the local copies of parameters</source>
        <translation>las claves de las copias locales de los parámetros</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it, which holds all of its settings.</source>
        <translation>El archivo de configuración %1 estaba dañado. Se ha guardado como %2 y el programa se inicia con lo que aún se pudo leer de él, que contiene toda su configuración.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been kept as %2, and the program starts with what could still be read from it. Not found there, and so set anew:%3</source>
        <translation>El archivo de configuración %1 estaba dañado. Se ha guardado como %2 y el programa se inicia con lo que aún se pudo leer de él. No se encontró allí y, por tanto, se establece de nuevo:%3</translation>
    </message>
    <message>
        <source>the key of the record of parameter changes begun on a control unit</source>
        <translation>la clave del registro de cambios de parámetros iniciados en una unidad de control</translation>
    </message>
    <message>
        <source>further settings of the program</source>
        <translation>otros ajustes del programa</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended.</source>
        <translation>El archivo de configuración %1 está dañado y no se pudo apartar ni sustituir: %2. Se ha dejado como está; el programa se inicia con lo que aún se pudo leer de él y no puede guardar ninguna de las opciones elegidas hasta que se solucione.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and it could not be kept aside and replaced: %2. It has been left as it is; the program starts with what could still be read from it and can save none of the choices made until that is mended. Not readable there, and so not used:%3</source>
        <translation>El archivo de configuración %1 está dañado y no se pudo apartar ni sustituir: %2. Se ha dejado como está; el programa se inicia con lo que aún se pudo leer de él y no puede guardar ninguna de las opciones elegidas hasta que se solucione. Ilegible en él y, por tanto, no utilizado:%3</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DataUpdateService</name>
    <message>
        <source>The control unit&apos;s protocol is unknown.</source>
        <translation>El protocolo de la unidad de control es desconocido.</translation>
    </message>
    <message>
        <source>The report is queued and will be sent again later.</source>
        <translation>El informe queda en la cola y se volverá a enviar más tarde.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::Desktop::SingleInstance</name>
    <message>
        <source>the mark of the program running on this home</source>
        <translation>la marca de que el programa se está ejecutando en esta carpeta personal</translation>
    </message>
    <message>
        <source>Whether the program already runs on this home cannot be told, so a second copy could run beside this one and write the same settings and log.</source>
        <translation>No se puede saber si el programa ya se está ejecutando en esta carpeta personal, así que una segunda copia podría ejecutarse junto a esta y escribir la misma configuración y el mismo registro.</translation>
    </message>
    <message>
        <source>where a later start finds the program running on this home</source>
        <translation>dónde un inicio posterior encuentra el programa que se ejecuta en esta carpeta personal</translation>
    </message>
</context>
<context>
    <name>Diagnostics::DiagnosticsServiceRequest</name>
    <message>
        <source>The diagnostics report could not be sent to VALKORN.</source>
        <translation>No se pudo enviar el informe de diagnóstico a VALKORN.</translation>
    </message>
</context>
<context>
    <name>Diagnostics::PartnerModel</name>
    <message>
        <source>The list of VALKORN service partners could not be downloaded.</source>
        <translation>No se pudo descargar la lista de socios de servicio VALKORN.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsChecklist</name>
    <message>
        <source>This sensor reports a warning.</source>
        <translation>Este sensor indica una advertencia.</translation>
    </message>
    <message>
        <source>This sensor reports an error.</source>
        <translation>Este sensor indica un error.</translation>
    </message>
    <message>
        <source>This sensor&apos;s value seems valid.</source>
        <translation>El valor de este sensor parece válido.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de comprobación</translation>
    </message>
    <message>
        <source>Swipe left or press arrow to continue to next checklist page.</source>
        <translation>Deslice a la izquierda o pulse la flecha para pasar a la siguiente página de la lista.</translation>
    </message>
    <message>
        <source>Related Sensors</source>
        <translation>Sensores relacionados</translation>
    </message>
</context>
<context>
    <name>DiagnosticsSettings</name>
    <message>
        <source>Web Service</source>
        <translation>Servicio web</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Offline profile expiry</source>
        <translation>Caducidad del perfil sin conexión</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1 day before warning</source>
        <translation>1 día antes de la advertencia</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>1 day before error</source>
        <translation>1 día antes del error</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 día después</translation>
    </message>
    <message>
        <source>Return to
Production
Server</source>
        <translation>Volver al
servidor de
producción</translation>
    </message>
    <message>
        <source>Developer mode has been disabled.
Also switch web services back to production server?</source>
        <translation>Se ha desactivado el modo desarrollador.
¿Cambiar también los servicios web al servidor de producción?</translation>
    </message>
</context>
<context>
    <name>DiagnosticsWindow</name>
    <message>
        <source>Go to profile</source>
        <translation>Ir al perfil</translation>
    </message>
</context>
<context>
    <name>DigitalSensor</name>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>desconocido: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>EngineControlGroup</name>
    <message>
        <source>Engine Control</source>
        <translation>Control del motor</translation>
    </message>
</context>
<context>
    <name>EngineOptions</name>
    <message>
        <source>Engine speed</source>
        <translation>Régimen del motor</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Ampliado</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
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
        <translation>Descargando los parámetros propuestos desde la nube.</translation>
    </message>
    <message>
        <source>Could not download parameters from cloud.</source>
        <translation>No se pudieron descargar los parámetros desde la nube.</translation>
    </message>
    <message>
        <source>The lower engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Hubo que aumentar el régimen inferior del motor hasta el régimen mínimo del motor.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be increased to match the engine&apos;s minimum speed.</source>
        <translation>Hubo que aumentar el régimen superior del motor hasta el régimen mínimo del motor.</translation>
    </message>
    <message>
        <source>The upper engine speed had to be reduced to match the oil pump&apos;s speed limit.</source>
        <translation>Hubo que reducir el régimen superior del motor hasta el límite de velocidad de la bomba de aceite.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Calcular regímenes del motor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Vehicle parameters</source>
        <translation>Parámetros del vehículo</translation>
    </message>
    <message>
        <source>Gear ratio:</source>
        <translation>Relación de transmisión:</translation>
    </message>
    <message>
        <source>Minimum engine speed:</source>
        <translation>Régimen mínimo del motor:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Oilpump parameters</source>
        <translation>Parámetros de la bomba de aceite</translation>
    </message>
    <message>
        <source>Flow rate:</source>
        <translation>Caudal:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Speed limit:</source>
        <translation>Límite de velocidad:</translation>
    </message>
    <message>
        <source>Body parameters</source>
        <translation>Parámetros de la carrocería</translation>
    </message>
    <message>
        <source>Minimally required amount of oil:</source>
        <translation>Cantidad mínima de aceite necesaria:</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Maximally allowed amount of oil:</source>
        <translation>Cantidad máxima de aceite permitida:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Resulting amount of oil:</source>
        <translation>Cantidad de aceite resultante:</translation>
    </message>
    <message>
        <source>Maximum engine speed:</source>
        <translation>Régimen máximo del motor:</translation>
    </message>
    <message>
        <source>The control unit&apos;s equipment id has not been read.</source>
        <translation>Todavía no se ha leído el número de equipo de la unidad de control.</translation>
    </message>
    <message>
        <source>VALKORN documents no factory parameter set for this vehicle.</source>
        <translation>VALKORN no tiene documentado ningún conjunto de parámetros de fábrica para este vehículo.</translation>
    </message>
</context>
<context>
    <name>EquipmentIdInputDialog</name>
    <message>
        <source>Download vehicle parameters</source>
        <translation>Descargar parámetros de vehículos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download parameters</source>
        <translation>Descargar parámetros</translation>
    </message>
    <message>
        <source>Enter the vehicle equipment ids to download their parameters for offline usage.</source>
        <translation>Introduzca los números de equipo de los vehículos para descargar sus parámetros y usarlos sin conexión.</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Número de equipo</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <source>storage error</source>
        <translation>error de almacenamiento</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>ErrorGuide</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Resolución de problemas</translation>
    </message>
    <message>
        <source>Tap the function that is not working correctly.</source>
        <translation>Toque la función que no funciona correctamente.</translation>
    </message>
    <message>
        <source>Tap items for more information
or arrow to initiate troubleshooting.</source>
        <translation>Toque los elementos para obtener más información
o la flecha para iniciar la resolución de problemas.</translation>
    </message>
    <message>
        <source>Tap outside to go back.</source>
        <translation>Toque fuera para volver.</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>No se han detectado errores en la función seleccionada y no se conocen más diagnósticos.</translation>
    </message>
    <message>
        <source>The error guide knows no functions of this body yet.</source>
        <translation>La guía de errores todavía no conoce ninguna función de esta carrocería.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideFailure</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Resultados de la resolución de problemas</translation>
    </message>
    <message>
        <source>Click on the icon to contact Valkorn.</source>
        <translation>Haga clic en el icono para contactar con Valkorn.</translation>
    </message>
    <message>
        <source>We can&apos;t solve your problem at the moment.</source>
        <translation>En este momento no podemos resolver su problema.</translation>
    </message>
    <message>
        <source>Please contact Valkorn as soon as possible!</source>
        <translation>¡Póngase en contacto con Valkorn lo antes posible!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideManualTests</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Resolución de problemas</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de comprobación</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>No se han detectado errores en la función seleccionada y no se conocen más diagnósticos.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Seleccione uno de los escenarios de demostración de arriba
para cambiar el estado del camión simulado.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Seleccione «sí» o «no» en la lista y
luego la flecha para continuar.
Para más información, toque el icono de la izquierda.</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuccess</name>
    <message>
        <source>Troubleshooting results</source>
        <translation>Resultados de la resolución de problemas</translation>
    </message>
    <message>
        <source>Thank you for using the Valkorn Diagnostics Application</source>
        <translation>Gracias por usar la aplicación de diagnóstico de Valkorn</translation>
    </message>
    <message>
        <source>All issues seem to be resolved!</source>
        <translation>¡Todos los problemas parecen resueltos!</translation>
    </message>
</context>
<context>
    <name>ErrorGuideSuggestions</name>
    <message>
        <source>Troubleshooting</source>
        <translation>Resolución de problemas</translation>
    </message>
    <message>
        <source>Possible solutions</source>
        <translation>Posibles soluciones</translation>
    </message>
    <message>
        <source>No errors detected for the selected function and no further diagnostics are known.</source>
        <translation>No se han detectado errores en la función seleccionada y no se conocen más diagnósticos.</translation>
    </message>
    <message>
        <source>Select one of the demo scenarios above
to change the simulated truck&apos;s state.</source>
        <translation>Seleccione uno de los escenarios de demostración de arriba
para cambiar el estado del camión simulado.</translation>
    </message>
    <message>
        <source>Select &quot;yes&quot; or &quot;no&quot; on the list and
then the arrow to continue.
For more information tap the icon on the left.</source>
        <translation>Seleccione «sí» o «no» en la lista y
luego la flecha para continuar.
Para más información, toque el icono de la izquierda.</translation>
    </message>
    <message>
        <source>Did this solve the error?</source>
        <translation>¿Se ha solucionado el error?</translation>
    </message>
</context>
<context>
    <name>EventLoggerHistoryViewSourceContent</name>
    <message>
        <source>The source event does not exist anymore.</source>
        <translation>El evento de origen ya no existe.</translation>
    </message>
    <message>
        <source>Could not read the source event. Please reopen this screen to retry.</source>
        <translation>No se ha podido leer el evento de origen. Vuelva a abrir esta pantalla para reintentarlo.</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Event count</source>
        <translation>Número de eventos</translation>
    </message>
</context>
<context>
    <name>EventLoggerScreen</name>
    <message>
        <source>Event Logger</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Updating the event log...</source>
        <translation>Actualizando el registro de eventos...</translation>
    </message>
    <message>
        <source>Recent events</source>
        <translation>Eventos recientes</translation>
    </message>
    <message>
        <source>No events found.</source>
        <translation>No se han encontrado eventos.</translation>
    </message>
    <message>
        <source>Could not read the event log.</source>
        <translation>No se pudo leer el registro de eventos.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>This control unit&apos;s event logger is not supported.</source>
        <translation>El registrador de eventos de esta unidad de control no es compatible.</translation>
    </message>
    <message>
        <source>This truck is simulated: it keeps no event log.</source>
        <translation>Este camión es simulado: no lleva registro de eventos.</translation>
    </message>
</context>
<context>
    <name>FallbackConfigurationProvider</name>
    <message>
        <source>Analog</source>
        <translation>Analógico</translation>
    </message>
    <message>
        <source>Skip Handler</source>
        <translation>Portacontenedores</translation>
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
        <translation>Volquete</translation>
    </message>
    <message>
        <source>Asphalt Tipper</source>
        <translation>Volquete para asfalto</translation>
    </message>
    <message>
        <source>Rear Tipper</source>
        <translation>Volquete trasero</translation>
    </message>
    <message>
        <source>Skip Handler SKX 12/16</source>
        <translation>Portacontenedores SKX 12/16</translation>
    </message>
    <message>
        <source>Skip Handler SKX 7/10</source>
        <translation>Portacontenedores SKX 7/10</translation>
    </message>
    <message>
        <source>Skip Handler SKX 14/18</source>
        <translation>Portacontenedores SKX 14/18</translation>
    </message>
    <message>
        <source>Tipper VYQ</source>
        <translation>Volquete VYQ</translation>
    </message>
    <message>
        <source>Tipper ZNT</source>
        <translation>Volquete ZNT</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Equipamiento municipal</translation>
    </message>
    <message>
        <source>O.R.V.O. Control without initial configuration</source>
        <translation>O.R.V.O. Control sin configuración inicial</translation>
    </message>
    <message>
        <source>O.R.V.O. Control in boot loader mode</source>
        <translation>O.R.V.O. Control en modo de cargador de arranque</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control in boot loader mode</source>
        <translation>Mando a distancia O.R.V.O. en modo de cargador de arranque</translation>
    </message>
    <message>
        <source>O.R.V.O. Control with connection interval expired</source>
        <translation>O.R.V.O. Control con intervalo de conexión caducado</translation>
    </message>
    <message>
        <source>O.R.V.O. Remote Control</source>
        <translation>Mando a distancia O.R.V.O.</translation>
    </message>
    <message>
        <source>CAN Interface</source>
        <translation>Interfaz CAN</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor A</source>
        <translation>Monitor de seguridad A O.R.V.O.</translation>
    </message>
    <message>
        <source>O.R.V.O. safety monitor B</source>
        <translation>Monitor de seguridad B O.R.V.O.</translation>
    </message>
</context>
<context>
    <name>FeedbackStatusGroup</name>
    <message>
        <source>Operational Feedback (CAN)</source>
        <translation>Respuesta de funcionamiento (CAN)</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Removing write protection from control unit.</source>
        <translation>Quitando la protección contra escritura de la unidad de control.</translation>
    </message>
    <message>
        <source>Removing write protection from remote control.</source>
        <translation>Quitando la protección contra escritura del mando a distancia.</translation>
    </message>
    <message>
        <source>Erasing old firmware from control unit.</source>
        <translation>Borrando el firmware antiguo de la unidad de control.</translation>
    </message>
    <message>
        <source>Erasing old firmware from remote control.</source>
        <translation>Borrando el firmware antiguo del mando a distancia.</translation>
    </message>
    <message>
        <source>Erasing %1 of control unit.</source>
        <translation>Borrando %1 de la unidad de control.</translation>
    </message>
    <message>
        <source>Writing new firmware to control unit.</source>
        <translation>Escribiendo el nuevo firmware en la unidad de control.</translation>
    </message>
    <message>
        <source>Writing new firmware to remote control.</source>
        <translation>Escribiendo el nuevo firmware en el mando a distancia.</translation>
    </message>
    <message>
        <source>Writing new firmware to safety monitor.</source>
        <translation>Escribiendo el nuevo firmware en el monitor de seguridad.</translation>
    </message>
    <message>
        <source>Verifying the new firmware written.</source>
        <translation>Verificando el nuevo firmware escrito.</translation>
    </message>
    <message>
        <source>Restarting the control unit.</source>
        <translation>Reiniciando la unidad de control.</translation>
    </message>
    <message>
        <source>Restarting the remote control.</source>
        <translation>Reiniciando el mando a distancia.</translation>
    </message>
    <message>
        <source>Restarting the safety monitor.</source>
        <translation>Reiniciando el monitor de seguridad.</translation>
    </message>
    <message>
        <source>The firmware has been updated successfully.</source>
        <translation>El firmware se ha actualizado correctamente.</translation>
    </message>
    <message>
        <source>Successfully erased %1.</source>
        <translation>%1 se ha borrado correctamente.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.</source>
        <translation>Conectando con la unidad de control para actualizar el firmware.</translation>
    </message>
    <message>
        <source>Connecting to control unit for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Conectando con la unidad de control para actualizar el firmware.
Apague y vuelva a encender ahora la unidad de control.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.</source>
        <translation>Conectando con el mando a distancia para actualizar el firmware.</translation>
    </message>
    <message>
        <source>Connecting to remote control for firmware update.
Please power-cycle the remote control now.</source>
        <translation>Conectando con el mando a distancia para actualizar el firmware.
Apague y vuelva a encender ahora el mando a distancia.</translation>
    </message>
    <message>
        <source>Connecting to safetey controller for firmware update.
Please power-cycle the control unit now.</source>
        <translation>Conectando con el controlador de seguridad para actualizar el firmware.
Apague y vuelva a encender ahora la unidad de control.</translation>
    </message>
    <message>
        <source>static storage</source>
        <translation>la memoria estática</translation>
    </message>
    <message>
        <source>dynamic storage</source>
        <translation>la memoria dinámica</translation>
    </message>
    <message>
        <source>Updating the firmware list.</source>
        <translation>Actualizando la lista de firmware.</translation>
    </message>
    <message>
        <source>Please select the firmware to write first.</source>
        <translation>Seleccione primero el firmware que desea escribir.</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Select the firmware to write.</source>
        <translation>Seleccione el firmware que desea escribir.</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>Erase Static Storage</source>
        <translation>Borrar memoria estática</translation>
    </message>
    <message>
        <source>Erase Dynamic Storage</source>
        <translation>Borrar memoria dinámica</translation>
    </message>
    <message>
        <source>Write Firmware</source>
        <translation>Escribir firmware</translation>
    </message>
    <message>
        <source>Make sure the remote control is turned off by pressing its emergency stop button. Otherwise, the firmware update may fail.</source>
        <translation>Asegúrese de que el mando a distancia esté apagado pulsando su botón de parada de emergencia. De lo contrario, la actualización del firmware puede fallar.</translation>
    </message>
    <message>
        <source>I have talked to VALKORN, proceed</source>
        <translation>He hablado con VALKORN, continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivado</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>versión previa</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>publicado el %1</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>No hay firmware disponible.</translation>
    </message>
    <message>
        <source>Could not identify control unit type, no firmware available.
Please retry after restarting the control unit.</source>
        <translation>No se ha podido identificar el tipo de unidad de control; no hay firmware disponible.
Vuelva a intentarlo tras reiniciar la unidad de control.</translation>
    </message>
    <message>
        <source>Show old firmware:</source>
        <translation>Mostrar firmware antiguo:</translation>
    </message>
    <message>
        <source>An error occurred while updating the firmware:
%1</source>
        <translation>Se ha producido un error al actualizar el firmware:
%1</translation>
    </message>
    <message>
        <source>An error occurred while erasing %1:
%2</source>
        <translation>Se ha producido un error al borrar %1:
%2</translation>
    </message>
    <message>
        <source>An error occurred while loading the firmware archive:
%1</source>
        <translation>Se ha producido un error al cargar el archivo de firmware:
%1</translation>
    </message>
    <message>
        <source>The firmware updates provided by VALKORN may contain essential safety and compliance improvements. Under normal circumstances only the latest firmware revisions released by VALKORN should be written to the control unit. Deploying and operating an old firmware revision may have &lt;b&gt;severe safety, compliance, and warranty implications&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Therefore old firmware revisions should only be written after &lt;b&gt;explicit approval from VALKORN&lt;/b&gt;.</source>
        <translation>Las actualizaciones de firmware proporcionadas por VALKORN pueden contener mejoras esenciales de seguridad y de conformidad. En circunstancias normales, solo deben escribirse en la unidad de control las revisiones de firmware más recientes publicadas por VALKORN. Instalar y utilizar una revisión de firmware antigua puede tener &lt;b&gt;graves consecuencias para la seguridad, la conformidad y la garantía&lt;/b&gt;.&lt;br&gt;&lt;br&gt;Por ello, las revisiones de firmware antiguas solo deben escribirse con la &lt;b&gt;aprobación expresa de VALKORN&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>FlashStateSensorGroup</name>
    <message>
        <source>Flash State</source>
        <translation>Estado de la memoria flash</translation>
    </message>
</context>
<context>
    <name>GeneralOptions</name>
    <message>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Número de equipo</translation>
    </message>
    <message>
        <source>Unique identification number of this VALKORN equipment as found in the vehicle papers.</source>
        <translation>Número de identificación único de este equipo VALKORN, tal como figura en la documentación del vehículo.</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Owner-assigned identification of this vehicle. The vehicle&apos;s license plate number is a reasonable choice.</source>
        <translation>Identificación de este vehículo asignada por el propietario. La matrícula del vehículo es una buena opción.</translation>
    </message>
</context>
<context>
    <name>GenericDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GenericQuestionDialog</name>
    <message>
        <source>Confirmation required</source>
        <translation>Se requiere confirmación</translation>
    </message>
</context>
<context>
    <name>GenericVehicleModel</name>
    <message>
        <source>Parking Brake</source>
        <translation>Freno de estacionamiento</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Punto muerto</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Estacionamiento</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Marcha adelante</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Marcha atrás</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Placas</translation>
    </message>
    <message>
        <source>Connected Boards</source>
        <translation>Placas conectadas</translation>
    </message>
    <message>
        <source>Sensor supply activated but no current (HS4)</source>
        <translation>Alimentación del sensor activada pero sin corriente (HS4)</translation>
    </message>
    <message>
        <source>Watchdog Reboot durchgeführt</source>
        <translation>Reinicio por watchdog realizado</translation>
    </message>
    <message>
        <source>Fataler Fehler - MEM_MANAGE_FAULT</source>
        <translation>Error fatal – MEM_MANAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - BUS_FAULT</source>
        <translation>Error fatal – BUS_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - USAGE_FAULT</source>
        <translation>Error fatal – USAGE_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - HARD_FAULT</source>
        <translation>Error fatal – HARD_FAULT</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_REINIT_ERROR</source>
        <translation>Error fatal – I2C_REINIT_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_WRITE_FAILURE_ERROR</source>
        <translation>Error fatal – I2C_WRITE_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ERROR</source>
        <translation>Error fatal – I2C_READ_FAILURE_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - I2C_READ_FAILURE_ACK_ERROR</source>
        <translation>Error fatal – I2C_READ_FAILURE_ACK_ERROR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_ADC</source>
        <translation>Error fatal – INIT_ADC</translation>
    </message>
    <message>
        <source>Fataler Fehler - ADC_DATA</source>
        <translation>Error fatal – ADC_DATA</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_USART</source>
        <translation>Error fatal – INIT_USART</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TIMER</source>
        <translation>Error fatal – INIT_TIMER</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_CAN</source>
        <translation>Error fatal – INIT_CAN</translation>
    </message>
    <message>
        <source>Fataler Fehler - CNFG_SENSOR</source>
        <translation>Error fatal – CNFG_SENSOR</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_IO</source>
        <translation>Error fatal – INIT_IO</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_COM</source>
        <translation>Error fatal – INIT_COM</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_J1939</source>
        <translation>Error fatal – INIT_J1939</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_TRUCK_INTEGRATION</source>
        <translation>Error fatal – INIT_TRUCK_INTEGRATION</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_DIAGNOSTICS</source>
        <translation>Error fatal – INIT_DIAGNOSTICS</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_EXTERNAL_CAN_MODULE</source>
        <translation>Error fatal – INIT_EXTERNAL_CAN_MODULE</translation>
    </message>
    <message>
        <source>Fataler Fehler - INIT_APPL</source>
        <translation>Error fatal – INIT_APPL</translation>
    </message>
    <message>
        <source>Fataler Fehler - SENSOR_NOT_CONFIGURED</source>
        <translation>Error fatal – SENSOR_NOT_CONFIGURED</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</source>
        <translation>Error fatal – MOTORBRIDGE_UNALLOWED_VALVE_TYPE1</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</source>
        <translation>Error fatal – MOTORBRIDGE_UNALLOWED_VALVE_TYPE2</translation>
    </message>
    <message>
        <source>Fataler Fehler - MOTORBRIDGE_GENERAL</source>
        <translation>Error fatal – MOTORBRIDGE_GENERAL</translation>
    </message>
    <message>
        <source>Watchdog der Background Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea Background</translation>
    </message>
    <message>
        <source>Watchdog der Button Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea Button</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Send hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea COM Send</translation>
    </message>
    <message>
        <source>Watchdog der COM Task Receive hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea COM Receive</translation>
    </message>
    <message>
        <source>Watchdog der IO Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea IO</translation>
    </message>
    <message>
        <source>Watchdog der USART Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea USART</translation>
    </message>
    <message>
        <source>Watchdog der J1939 Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea J1939</translation>
    </message>
    <message>
        <source>Watchdog der Diagnose Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea Diagnose</translation>
    </message>
    <message>
        <source>Watchdog der Applikation Task hat ausgelöst</source>
        <translation>Se ha activado el watchdog de la tarea Applikation</translation>
    </message>
    <message>
        <source>Initialisieren des Bluetooth-Moduls fehlerhaft</source>
        <translation>Error al inicializar el módulo Bluetooth</translation>
    </message>
    <message>
        <source>I2C Check ist fehlgeschlagen</source>
        <translation>Ha fallado la comprobación I2C</translation>
    </message>
    <message>
        <source>Fataler Fehler - STACK_OVERFLOW</source>
        <translation>Error fatal – STACK_OVERFLOW</translation>
    </message>
    <message>
        <source>Fataler Fehler - ASSERTION_HAPPENED</source>
        <translation>Error fatal – ASSERTION_HAPPENED</translation>
    </message>
    <message>
        <source>USART1 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>La interrupción USART1 ha activado un indicador de error</translation>
    </message>
    <message>
        <source>USART2 Interrupt hat ein Fehler-Flag gesetzt</source>
        <translation>La interrupción USART2 ha activado un indicador de error</translation>
    </message>
    <message>
        <source>USART Sendefehler wurde festgestellt</source>
        <translation>Se ha detectado un error de envío USART</translation>
    </message>
    <message>
        <source>USART Sende Queue ist voll</source>
        <translation>La cola de envío USART está llena</translation>
    </message>
    <message>
        <source>USART Empfangsfehler festgestellt</source>
        <translation>Se ha detectado un error de recepción USART</translation>
    </message>
    <message>
        <source>USART Empfangs Queue ist voll</source>
        <translation>La cola de recepción USART está llena</translation>
    </message>
    <message>
        <source>Button-Task: DST Overflow</source>
        <translation>Tarea Button: desbordamiento DST</translation>
    </message>
    <message>
        <source>Button-Task: SRC Overflow</source>
        <translation>Tarea Button: desbordamiento SRC</translation>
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
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autenticando...</translation>
    </message>
    <message>
        <source>Recovering the control unit...</source>
        <translation>Recuperando la unidad de control...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message numerus="yes">
        <source>%n control unit(s) found</source>
        <translation>
            <numerusform>%n unidad de control encontrada</numerusform>
            <numerusform>%n unidades de control encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Please install a supported CAN driver</source>
        <translation>Instale un controlador CAN compatible</translation>
    </message>
    <message>
        <source>Please enable Bluetooth</source>
        <translation>Active el Bluetooth</translation>
    </message>
    <message>
        <source>Searching for control units in the area...</source>
        <translation>Buscando unidades de control en la zona...</translation>
    </message>
    <message>
        <source>No control units found</source>
        <translation>No se encontraron unidades de control</translation>
    </message>
    <message>
        <source>Signal too weak to connect</source>
        <translation>Señal demasiado débil para conectar</translation>
    </message>
    <message>
        <source>Pairing failed
Is the remote control still active?</source>
        <translation>Error de emparejamiento
¿Sigue activo el mando a distancia?</translation>
    </message>
    <message>
        <source>The control unit search has failed</source>
        <translation>La búsqueda de unidades de control ha fallado</translation>
    </message>
    <message>
        <source>Download
Driver</source>
        <translation>Descargar
controlador</translation>
    </message>
    <message>
        <source>No control unit matches the filter</source>
        <translation>Ninguna unidad de control coincide con el filtro</translation>
    </message>
    <message numerus="yes">
        <source>%n CAN channel(s) found</source>
        <translation>
            <numerusform>%n canal CAN encontrado</numerusform>
            <numerusform>%n canales CAN encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>No CAN channel matches the filter</source>
        <translation>Ningún canal CAN coincide con el filtro</translation>
    </message>
    <message>
        <source>No CAN interface found. Please connect a CAN interface.</source>
        <translation>No se ha encontrado ninguna interfaz CAN. Conecte una interfaz CAN.</translation>
    </message>
    <message>
        <source>No demo trucks: the demo file named above could not be read.</source>
        <translation>No hay camiones de demostración: no se pudo leer el archivo de demostración indicado arriba.</translation>
    </message>
</context>
<context>
    <name>GenericWarningDialog</name>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
</context>
<context>
    <name>LanguageSelectionDialog</name>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>HECHO</translation>
    </message>
</context>
<context>
    <name>LiquidValueRow</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>Municipal</name>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Marcha atrás</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Temperatura del aceite</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Nivel de aceite</translation>
    </message>
    <message>
        <source>Joystick Right</source>
        <translation>Joystick derecha</translation>
    </message>
    <message>
        <source>Joystick Left</source>
        <translation>Joystick izquierda</translation>
    </message>
    <message>
        <source>Joystick Direction</source>
        <translation>Dirección del joystick</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Señal TDF</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Válvulas</translation>
    </message>
    <message>
        <source>Plow Release</source>
        <translation>Liberación de la cuchilla</translation>
    </message>
    <message>
        <source>5 liter Valve</source>
        <translation>Válvula de 5 litros</translation>
    </message>
    <message>
        <source>30 liter Valve</source>
        <translation>Válvula de 30 litros</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Kreis2</source>
        <translation>Circuito 2</translation>
    </message>
    <message>
        <source>Select Lift/Lower</source>
        <translation>Selección elevar/bajar</translation>
    </message>
    <message>
        <source>Summing</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Seat Valve</source>
        <translation>Válvula de asiento</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Elevar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Selection left/right</source>
        <translation>Selección izquierda/derecha</translation>
    </message>
    <message>
        <source>Extension left</source>
        <translation>Extensión izquierda</translation>
    </message>
    <message>
        <source>Extension right</source>
        <translation>Extensión derecha</translation>
    </message>
    <message>
        <source>16 liter Valve</source>
        <translation>Válvula de 16 litros</translation>
    </message>
    <message>
        <source>45 liter Valve</source>
        <translation>Válvula de 45 litros</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Municipal equipment active</source>
        <translation>Equipo municipal activo</translation>
    </message>
    <message>
        <source>Plow active</source>
        <translation>Cuchilla activa</translation>
    </message>
    <message>
        <source>Aux active</source>
        <translation>Auxiliar activo</translation>
    </message>
    <message>
        <source>Joystick up</source>
        <translation>Joystick arriba</translation>
    </message>
    <message>
        <source>Joystick down</source>
        <translation>Joystick abajo</translation>
    </message>
    <message>
        <source>Joystick left</source>
        <translation>Joystick izquierda</translation>
    </message>
    <message>
        <source>Joystick right</source>
        <translation>Joystick derecha</translation>
    </message>
</context>
<context>
    <name>OfflineProfileExpiredDialog</name>
    <message>
        <source>Offline profile has expired</source>
        <translation>El perfil sin conexión ha caducado</translation>
    </message>
    <message>
        <source>Please connect to the internet to re-authorise your account</source>
        <translation>Conéctese a Internet para volver a autorizar su cuenta</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autenticar</translation>
    </message>
    <message>
        <source>Go to profile</source>
        <translation>Ir al perfil</translation>
    </message>
    <message numerus="yes">
        <source>Your offline profile expires in %n day(s).</source>
        <translation>
            <numerusform>Su perfil sin conexión caduca en %n día.</numerusform>
            <numerusform>Su perfil sin conexión caduca en %n días.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OperatingHours</name>
    <message>
        <source>Operating Hours</source>
        <translation>Horas de funcionamiento</translation>
    </message>
</context>
<context>
    <name>Orvo3Sensors</name>
    <message>
        <source>New ORVO3 Sensors</source>
        <translation>Nuevos sensores ORVO3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::AbstractWebServiceRequest</name>
    <message>
        <source>Invalid request parameters</source>
        <translation>Parámetros de solicitud no válidos</translation>
    </message>
    <message>
        <source>Request creation failed</source>
        <translation>Error al crear la solicitud</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>No network access</source>
        <translation>Sin acceso a la red</translation>
    </message>
    <message>
        <source>The request result is invalid.</source>
        <translation>El resultado de la solicitud no es válido.</translation>
    </message>
    <message>
        <source>The request result is invalid</source>
        <translation>El resultado de la solicitud no es válido</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be written: %1</source>
        <translation>No se pudo escribir la cola de solicitudes pendientes de envío: %1</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened.</source>
        <translation>No se pudo abrir la cola de solicitudes pendientes de envío.</translation>
    </message>
    <message>
        <source>the requests waiting to be sent to the web service</source>
        <translation>las solicitudes que esperan ser enviadas al servicio web</translation>
    </message>
    <message>
        <source>The requests that could not be queued are kept while the program runs and queued again every few minutes; they are lost if the program ends before that succeeds.</source>
        <translation>Las solicitudes que no se pudieron poner en cola se conservan mientras el programa se ejecuta y se vuelven a poner en cola cada pocos minutos; se pierden si el programa termina antes de lograrlo.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: %1.</source>
        <translation>No se pudo abrir la cola de solicitudes pendientes de envío: %1.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent to the web service (%1) could not be read: the requests it held will not be sent, and how many there were cannot be known. The damaged file has been kept as %2.</source>
        <translation>No se pudo leer la cola de solicitudes pendientes de envío al servicio web (%1): las solicitudes que contenía no se enviarán, y no se puede saber cuántas eran. El archivo dañado se ha guardado como %2.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key in the settings cannot be read.</source>
        <translation>No se pudo abrir la cola de solicitudes pendientes de envío: su clave en la configuración no se puede leer.</translation>
    </message>
    <message>
        <source>The queue of requests waiting to be sent could not be opened: its key cannot be saved in the settings: %1.</source>
        <translation>No se pudo abrir la cola de solicitudes pendientes de envío: su clave no se puede guardar en la configuración: %1.</translation>
    </message>
    <message>
        <source>A parameter change waiting for approval could not be sent to VALKORN; it stays queued.</source>
        <translation>No se pudo enviar a VALKORN un cambio de parámetros pendiente de aprobación; permanece en la cola.</translation>
    </message>
    <message>
        <source>A report waiting to be sent could not be sent to VALKORN; it stays queued.</source>
        <translation>No se pudo enviar a VALKORN un informe pendiente de envío; permanece en la cola.</translation>
    </message>
    <message>
        <source>The parameter change of the body %1 (%2)</source>
        <translation>El cambio de parámetros de la carrocería %1 (%2)</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot;</source>
        <translation>El informe «%1»</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; of the body %2</source>
        <translation>El informe «%1» de la carrocería %2</translation>
    </message>
    <message numerus="yes">
        <source>It could not be delivered in %n attempt(s).</source>
        <translation>
            <numerusform>No se pudieron entregar en %n intento.</numerusform>
            <numerusform>No se pudieron entregar en %n intentos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvoControl::AutoCanMessageDecoder</name>
    <message>
        <source>Autodetect</source>
        <translation>Detección automática</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Demo::DtsEntry</name>
    <message>
        <source>%1 is no reading of %2: the unit holds a whole number from %3 to %4 there</source>
        <translation>%1 no es una lectura de %2: la unidad guarda allí un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>a value of the type %1 is no reading of %2: the unit holds %3 there</source>
        <translation>un valor del tipo %1 no es una lectura de %2: la unidad guarda allí %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DiagnosticSession</name>
    <message>
        <source>Cannot connect to %1: Unsupported protocol %2</source>
        <translation>No se puede conectar con %1: protocolo %2 no compatible</translation>
    </message>
    <message>
        <source>Connecting is not allowed for this mocked device</source>
        <translation>No se permite conectar con este dispositivo simulado</translation>
    </message>
    <message>
        <source>Could not open mocked firmware device</source>
        <translation>No se pudo abrir el dispositivo de firmware simulado</translation>
    </message>
</context>
<context>
    <name>OrvoControl::DtsClient</name>
    <message>
        <source>Remote control needs the service role.</source>
        <translation>El mando a distancia requiere el rol de servicio.</translation>
    </message>
    <message>
        <source>The control unit is not responding. Terminating connection.</source>
        <translation>La unidad de control no responde. Se cerrará la conexión.</translation>
    </message>
    <message>
        <source>The diagnostic link could not be started. Terminating connection.</source>
        <translation>No se pudo iniciar el enlace de diagnóstico. Se cerrará la conexión.</translation>
    </message>
    <message>
        <source>The connection ended before the control unit confirmed writing %1.</source>
        <translation>La conexión terminó antes de que la unidad de control confirmara la escritura de %1.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1 (%2).</source>
        <translation>La unidad de control rechazó la escritura de %1 (%2).</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects reading. Terminating connection.</source>
        <translation>La unidad de control rechaza la lectura de forma inesperada. Se cerrará la conexión.</translation>
    </message>
    <message>
        <source>The control unit refused writing %1.</source>
        <translation>La unidad de control rechazó la escritura de %1.</translation>
    </message>
    <message>
        <source>The control unit unexpectly rejects writing. Terminating connection.</source>
        <translation>La unidad de control rechaza la escritura de forma inesperada. Se cerrará la conexión.</translation>
    </message>
    <message>
        <source>The attempt to recovery from bootloader mode has failed. Try replacing the firmware instead.</source>
        <translation>El intento de salir del modo de cargador de arranque ha fallado. Pruebe a sustituir el firmware.</translation>
    </message>
    <message>
        <source>The diagnostic link did not take the write of %1.</source>
        <translation>El enlace de diagnóstico no aceptó la escritura de %1.</translation>
    </message>
    <message>
        <source>The connection ended before %1 was written.</source>
        <translation>La conexión terminó antes de que se escribiera %1.</translation>
    </message>
    <message>
        <source>The last firmware update of the control unit did not complete. Please repeat the firmware update.</source>
        <translation>La última actualización del firmware de la unidad de control no se completó. Repita la actualización del firmware.</translation>
    </message>
    <message>
        <source>The control unit did not read back %1 (%2).</source>
        <translation>La unidad de control no devolvió %1 (%2).</translation>
    </message>
    <message>
        <source>The connection ended before %1 was read back.</source>
        <translation>La conexión terminó antes de volver a leer %1.</translation>
    </message>
    <message>
        <source>%1 was not written: an earlier write of the same set failed.</source>
        <translation>%1 no se escribió: falló una escritura anterior del mismo conjunto.</translation>
    </message>
    <message>
        <source>The control unit holds another value for %1 than was written.</source>
        <translation>La unidad de control tiene para %1 otro valor distinto del escrito.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::EventLogger::Service</name>
    <message>
        <source>The control unit did not answer in time.</source>
        <translation>La unidad de control no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The control unit refused the request.</source>
        <translation>La unidad de control rechazó la solicitud.</translation>
    </message>
    <message>
        <source>The request could not be sent to the control unit.</source>
        <translation>No se pudo enviar la solicitud a la unidad de control.</translation>
    </message>
    <message>
        <source>The control unit&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta de la unidad de control.</translation>
    </message>
    <message>
        <source>None of the event log&apos;s entries could be decoded.</source>
        <translation>No se pudo descodificar ninguna entrada del registro de eventos.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareFile</name>
    <message>
        <source>Unsupported file format</source>
        <translation>Formato de archivo no compatible</translation>
    </message>
    <message>
        <source>Could not open %1 for reading: %2</source>
        <translation>No se pudo abrir %1 para lectura: %2</translation>
    </message>
    <message>
        <source>Thread interrupted</source>
        <translation>Hilo interrumpido</translation>
    </message>
    <message>
        <source>Premature end of data record</source>
        <translation>Fin prematuro del registro de datos</translation>
    </message>
    <message>
        <source>Checksum does not match</source>
        <translation>La suma de comprobación no coincide</translation>
    </message>
    <message>
        <source>Segmented address mode is not supported</source>
        <translation>El modo de direccionamiento segmentado no es compatible</translation>
    </message>
    <message>
        <source>Unexpected address</source>
        <translation>Dirección inesperada</translation>
    </message>
    <message>
        <source>Unexpected record size</source>
        <translation>Tamaño de registro inesperado</translation>
    </message>
    <message>
        <source>Unsupported record type</source>
        <translation>Tipo de registro no compatible</translation>
    </message>
    <message>
        <source>record %1, offset %2: %3</source>
        <translation>registro %1, desplazamiento %2: %3</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareListModel</name>
    <message>
        <source>ORVO2 Control Unit (from local folder)</source>
        <translation>Unidad de control ORVO2 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO2.5 Control Unit (from local folder)</source>
        <translation>Unidad de control ORVO2.5 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO2.5 Municipal Control Unit (from local folder)</source>
        <translation>Unidad de control municipal ORVO2.5 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from local folder)</source>
        <translation>Unidad de control ORVO3 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from development folder)</source>
        <translation>Unidad de control ORVO3 (de la carpeta de desarrollo)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit (from download folder)</source>
        <translation>Unidad de control ORVO3 (de la carpeta de descargas)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from local folder)</source>
        <translation>Mando a distancia ORVO3 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from development folder)</source>
        <translation>Mando a distancia ORVO3 (de la carpeta de desarrollo)</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control (from download folder)</source>
        <translation>Mando a distancia ORVO3 (de la carpeta de descargas)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A (from local folder)</source>
        <translation>Monitor de seguridad A ORVO3 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B (from local folder)</source>
        <translation>Monitor de seguridad B ORVO3 (de la carpeta local)</translation>
    </message>
    <message>
        <source>ORVO3 Control Unit</source>
        <translation>Unidad de control ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 Remote Control</source>
        <translation>Mando a distancia ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor A</source>
        <translation>Monitor de seguridad A ORVO3</translation>
    </message>
    <message>
        <source>ORVO3 safety monitor B</source>
        <translation>Monitor de seguridad B ORVO3</translation>
    </message>
    <message>
        <source>Municipal Equipment</source>
        <translation>Equipamiento municipal</translation>
    </message>
    <message>
        <source>Download of firmware archive failed.</source>
        <translation>Error al descargar el archivo de firmware.</translation>
    </message>
    <message>
        <source>Could not create local copy of firmware archive.</source>
        <translation>No se pudo crear una copia local del archivo de firmware.</translation>
    </message>
    <message>
        <source>Could not read local copy of the firmware archive.</source>
        <translation>No se pudo leer la copia local del archivo de firmware.</translation>
    </message>
    <message>
        <source>The cloud gave no checksum for the archive, so it could not be checked and was not kept. Please tell your VALKORN service partner.</source>
        <translation>La nube no proporcionó ninguna suma de comprobación para el archivo, por lo que no se pudo verificar y no se conservó. Informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The archive arrived incomplete or damaged and was not kept. Try again later.</source>
        <translation>El archivo llegó incompleto o dañado y no se conservó. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>the local copy of a firmware archive</source>
        <translation>la copia local de un archivo de firmware</translation>
    </message>
    <message>
        <source>It is left as it is; the next download of the archive replaces it.</source>
        <translation>Se deja como está; la próxima descarga del archivo de firmware lo sustituye.</translation>
    </message>
    <message>
        <source>The local copy %1 of the firmware archive could not be read: %2.</source>
        <translation>No se pudo leer la copia local %1 del archivo de firmware: %2.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::FirmwareUpdateService</name>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Could not write firmware for unsupported hardware</source>
        <translation>No se puede escribir firmware para hardware no compatible</translation>
    </message>
    <message>
        <source>Could not watch the CAN bus for other devices. Please try again.</source>
        <translation>No se pudo vigilar el bus CAN en busca de otros dispositivos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while CAN Control 0 is active. Disconnect CAN Control 0, and then wait for 15 seconds before trying again.</source>
        <translation>No se puede actualizar el firmware mientras CAN Control 0 esté activo. Desconecte CAN Control 0 y espere 15 segundos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while the remote control is active. Switch off the remote control by pushing the emergency stop button, or remove it from the charging cradle. Finally wait for at least 15 seconds before trying again.</source>
        <translation>No se puede actualizar el firmware mientras el mando a distancia esté activo. Apague el mando a distancia pulsando el botón de parada de emergencia o retírelo del soporte de carga. Después espere al menos 15 segundos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while a control unit is active. Disconnect the control unit, and then wait for 15 seconds before trying again.</source>
        <translation>No se puede actualizar el firmware mientras una unidad de control esté activa. Desconecte la unidad de control y espere 15 segundos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot update the firmware while additional CAN devices are active. Disconnect any additional CAN device, and then wait for 15 seconds before trying again.</source>
        <translation>No se puede actualizar el firmware mientras haya otros dispositivos CAN activos. Desconecte cualquier dispositivo CAN adicional y espere 15 segundos antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Could not find the required access key on this computer. Please check your &quot;Documents&quot; folder, and your working copy of the ORVO3 firmware repository.</source>
        <translation>No se encontró la clave de acceso necesaria en este equipo. Compruebe su carpeta «Documentos» y su copia de trabajo del repositorio de firmware ORVO3.</translation>
    </message>
    <message>
        <source>Firmware modifications for ORVO3 based control units are not supported on this platform.</source>
        <translation>Las modificaciones de firmware de las unidades de control ORVO3 no son compatibles con esta plataforma.</translation>
    </message>
    <message>
        <source>Could not connect to ORVO control unit: %1.</source>
        <translation>No se pudo conectar con la unidad de control ORVO: %1.</translation>
    </message>
    <message>
        <source>Could not restart the ORVO control unit: %1.</source>
        <translation>No se pudo reiniciar la unidad de control ORVO: %1.</translation>
    </message>
    <message>
        <source>Failure while performing step &quot;%1&quot; for ORVO control unit: %2</source>
        <translation>Error al realizar el paso «%1» para la unidad de control ORVO: %2</translation>
    </message>
    <message>
        <source>Could not write firmware update for safety monitor: %1</source>
        <translation>No se pudo escribir la actualización de firmware del monitor de seguridad: %1</translation>
    </message>
    <message>
        <source>Could not initialize bootloader session</source>
        <translation>No se pudo iniciar la sesión del cargador de arranque</translation>
    </message>
    <message>
        <source>Could not read bootloader version</source>
        <translation>No se pudo leer la versión del cargador de arranque</translation>
    </message>
    <message>
        <source>Unsupported bootloader version: %1.%2</source>
        <translation>Versión del cargador de arranque no compatible: %1.%2</translation>
    </message>
    <message>
        <source>Could not read chipset version</source>
        <translation>No se pudo leer la versión del chipset</translation>
    </message>
    <message>
        <source>Unsupported chipset: 0x%1</source>
        <translation>Chipset no compatible: 0x%1</translation>
    </message>
    <message>
        <source>Could not unlock flash memory</source>
        <translation>No se pudo desbloquear la memoria flash</translation>
    </message>
    <message>
        <source>Could not erase flash memory</source>
        <translation>No se pudo borrar la memoria flash</translation>
    </message>
    <message>
        <source>Could not write to flash memory</source>
        <translation>No se pudo escribir en la memoria flash</translation>
    </message>
    <message>
        <source>Communication timeout</source>
        <translation>Tiempo de espera de comunicación agotado</translation>
    </message>
    <message>
        <source>Could not read the firmware file: %1</source>
        <translation>No se pudo leer el archivo de firmware: %1</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>la conexión se cerró</translation>
    </message>
    <message>
        <source>The firmware update was interrupted (%1). The unit stays in its bootloader: please connect again and repeat the update.</source>
        <translation>La actualización del firmware se interrumpió (%1). La unidad permanece en su cargador de arranque: vuelva a conectar y repita la actualización.</translation>
    </message>
    <message>
        <source>disconnected during the update</source>
        <translation>desconectado durante la actualización</translation>
    </message>
    <message>
        <source>The firmware file is too large: %1 bytes, at most %2 are possible. Nothing was changed on the unit.</source>
        <translation>El archivo de firmware es demasiado grande: %1 bytes, como máximo se admiten %2. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The firmware container holds no firmware, only its header. Nothing was changed on the unit.</source>
        <translation>El contenedor de firmware no contiene firmware, solo su cabecera. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The firmware container is cut short: its header announces a firmware of %1 bytes, but it holds only %2. Nothing was changed on the unit.</source>
        <translation>El contenedor de firmware está incompleto: su cabecera anuncia un firmware de %1 bytes, pero solo contiene %2. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The previous firmware update of this unit is still ending. Please try again in a moment.</source>
        <translation>La actualización de firmware anterior de esta unidad aún está terminando. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The firmware file does not fit the control unit&apos;s flash memory: %1 bytes at 0x%2. Nothing was changed on the unit.</source>
        <translation>El archivo de firmware no cabe en la memoria flash de la unidad de control: %1 bytes en 0x%2. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The chosen firmware is for another kind of unit than the one connected. Nothing was changed on the unit.</source>
        <translation>El firmware elegido es para otro tipo de unidad que la conectada. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The file is not a firmware container: it does not begin with a container&apos;s magic word. Nothing was changed on the unit.</source>
        <translation>El archivo no es un contenedor de firmware: no empieza con la palabra mágica de un contenedor. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The firmware container ends within its header: %1 of %2 bytes. Nothing was changed on the unit.</source>
        <translation>El contenedor de firmware termina dentro de su cabecera: %1 de %2 bytes. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The firmware container announces a firmware of 0 bytes. Nothing was changed on the unit.</source>
        <translation>El contenedor de firmware anuncia un firmware de 0 bytes. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The firmware container&apos;s data is not a whole number of %1-byte cipher blocks: it has %2 bytes. Nothing was changed on the unit.</source>
        <translation>Los datos del contenedor de firmware no son un número entero de bloques de cifrado de %1 bytes: tienen %2 bytes. No se ha modificado nada en la unidad.</translation>
    </message>
    <message>
        <source>The firmware container holds %1 bytes of data, more than a firmware of %2 bytes can have (at most %3). Nothing was changed on the unit.</source>
        <translation>El contenedor de firmware contiene %1 bytes de datos, más de los que puede tener un firmware de %2 bytes (como máximo %3). No se ha modificado nada en la unidad.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KnownIssue</name>
    <message>
        <source>Diagnostic code %1 for %2</source>
        <translation>Código de diagnóstico %1 para %2</translation>
    </message>
</context>
<context>
    <name>OrvoControl::KvaserDiscoveryPlugin</name>
    <message>
        <source>No supported CAN driver found.
Please install now.</source>
        <translation>No se encontró ningún controlador CAN compatible.
Instálelo ahora.</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>versión preliminar</translation>
    </message>
    <message>
        <source>Outdated CAN driver found.
Please upgrade as soon as possible.</source>
        <translation>Se encontró un controlador CAN obsoleto.
Actualícelo lo antes posible.</translation>
    </message>
    <message>
        <source>USB interface (S/N: %1)</source>
        <translation>Interfaz USB (N/S: %1)</translation>
    </message>
    <message>
        <source>Virtual interface %1, channel %2</source>
        <translation>Interfaz virtual %1, canal %2</translation>
    </message>
    <message>
        <source>Waiting for firmware update</source>
        <translation>Esperando la actualización de firmware</translation>
    </message>
</context>
<context>
    <name>OrvoControl::LocalStorage</name>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::PostponedRequestProcessor</name>
    <message>
        <source>VALKORN did not accept the password of the customer id %1.</source>
        <translation>VALKORN no aceptó la contraseña del número de cliente %1.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::ProfileService</name>
    <message>
        <source>The web service could not be reached. Please check the network connection.</source>
        <translation>No se pudo acceder al servicio web. Compruebe la conexión de red.</translation>
    </message>
    <message>
        <source>The answer of the web service could not be read.</source>
        <translation>No se pudo leer la respuesta del servicio web.</translation>
    </message>
    <message>
        <source>The web service refused the anonymous sign-in.</source>
        <translation>El servicio web rechazó el inicio de sesión anónimo.</translation>
    </message>
    <message>
        <source>The web service refused the customer id and password.</source>
        <translation>El servicio web rechazó el número de cliente y la contraseña.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the setting %1 is not valid.</source>
        <translation>No se pudo iniciar sesión: el ajuste %1 no es válido.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: the control unit&apos;s firmware version has not been read yet.</source>
        <translation>No se pudo iniciar sesión: aún no se ha leído la versión de firmware de la unidad de control.</translation>
    </message>
    <message>
        <source>The sign-in could not be made: %1</source>
        <translation>No se pudo iniciar sesión: %1</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: this system has no secret store that keeps it (%2).</source>
        <translation>Introduzca la contraseña del número de cliente %1: este sistema no tiene un almacén de secretos que la guarde (%2).</translation>
    </message>
    <message>
        <source>Please enter the password for the customer id %1: none is kept on this system.</source>
        <translation>Introduzca la contraseña del número de cliente %1: no hay ninguna guardada en este sistema.</translation>
    </message>
    <message>
        <source>This system has no secret store that keeps the password (%1): it is kept until the program ends and must be entered again at the next start.</source>
        <translation>Este sistema no tiene un almacén de secretos que guarde la contraseña (%1): se conserva hasta que termine el programa y habrá que introducirla de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Your profile could not be saved in %1: %2. It holds until the program ends; once the cause is mended, its next change saves it.</source>
        <translation>No se pudo guardar su perfil en %1: %2. Sigue vigente hasta que termine el programa; una vez resuelta la causa, su próximo cambio lo guardará.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged. The settings file has been kept as %2. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>No se pudo leer su perfil en el archivo de configuración %1: está dañado. El archivo de configuración se ha guardado como %2. No se pudieron tomar de él su número de cliente, sus funciones ni la aceptación de la declaración de privacidad: la declaración de privacidad se vuelve a mostrar y es necesario iniciar sesión de nuevo con su número de cliente.</translation>
    </message>
    <message>
        <source>Your profile in the settings file %1 could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is, and nothing is written over it while the program runs. Your customer id, your roles and the acceptance of the privacy statement could not be taken from it: the privacy statement is asked for again, and a sign-in with your customer id is needed again.</source>
        <translation>No se pudo leer su perfil en el archivo de configuración %1: está dañado y no se pudo apartar: %2. Se ha dejado como está, y no se escribe nada encima mientras el programa esté en marcha. No se pudieron tomar de él su número de cliente, sus funciones ni la aceptación de la declaración de privacidad: la declaración de privacidad se vuelve a mostrar y es necesario iniciar sesión de nuevo con su número de cliente.</translation>
    </message>
    <message>
        <source>The stored profile still applies.</source>
        <translation>El perfil guardado sigue vigente.</translation>
    </message>
    <message>
        <source>The web service chosen in the settings file %1 could not be read: it holds a value the program never writes. The program uses the web service a first start takes, until another is chosen.</source>
        <translation>No se pudo leer el servicio web elegido en el archivo de configuración %1: contiene un valor que el programa nunca escribe. El programa usa el servicio web que toma un primer inicio, hasta que se elija otro.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::BodyType</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 7/10)</source>
        <translation>Portacontenedores (SKX 7/10)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16)</source>
        <translation>Portacontenedores (SKX 12/16)</translation>
    </message>
    <message>
        <source>Hooklift (HLQ Series)</source>
        <translation>Gancho portacontenedores (serie HLQ)</translation>
    </message>
    <message>
        <source>Hooklift (HLW Series)</source>
        <translation>Gancho portacontenedores (serie HLW)</translation>
    </message>
    <message>
        <source>Three-way Tipper (TWX)</source>
        <translation>Volquete trilateral (TWX)</translation>
    </message>
    <message>
        <source>Municipal Services</source>
        <translation>Servicios municipales</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 12/16, old)</source>
        <translation>Portacontenedores (SKX 12/16, antiguo)</translation>
    </message>
    <message>
        <source>Asphalt Tipper (old)</source>
        <translation>Volquete para asfalto (antiguo)</translation>
    </message>
    <message>
        <source>Rear Tipper (old)</source>
        <translation>Volquete trasero (antiguo)</translation>
    </message>
    <message>
        <source>Three-way Tipper Thermo (TWX)</source>
        <translation>Volquete trilateral Thermo (TWX)</translation>
    </message>
    <message>
        <source>Three-way Tipper ZNT (TWX)</source>
        <translation>Volquete trilateral ZNT (TWX)</translation>
    </message>
    <message>
        <source>Rear Tipper ZNT (BAVO)</source>
        <translation>Volquete trasero ZNT (BAVO)</translation>
    </message>
    <message>
        <source>Skip Handler (SKX 14/18)</source>
        <translation>Portacontenedores (SKX 14/18)</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::ConnectedDevicesEntry</name>
    <message>
        <source>Extension Board (ZP)</source>
        <translation>Placa de ampliación (ZP)</translation>
    </message>
    <message>
        <source>CAN I/O Module 1</source>
        <translation>Módulo E/S CAN 1</translation>
    </message>
    <message>
        <source>CAN I/O Module 2</source>
        <translation>Módulo E/S CAN 2</translation>
    </message>
    <message>
        <source>CAN I/O Module 3</source>
        <translation>Módulo E/S CAN 3</translation>
    </message>
    <message>
        <source>Remote Control (via Bluetooth)</source>
        <translation>Mando a distancia (por Bluetooth)</translation>
    </message>
    <message>
        <source>Remote Control (via CAN)</source>
        <translation>Mando a distancia (por CAN)</translation>
    </message>
    <message>
        <source>Application (via Bluetooth)</source>
        <translation>Aplicación (por Bluetooth)</translation>
    </message>
    <message>
        <source>CAN Controller</source>
        <translation>Controlador CAN</translation>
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
        <translation>Skiphandler en HLW</translation>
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
        <translation>indefinido</translation>
    </message>
    <message>
        <source>engagement failed (current missing)</source>
        <translation>fallo al acoplar (falta corriente)</translation>
    </message>
    <message>
        <source>released</source>
        <translation>liberado</translation>
    </message>
    <message>
        <source>engaged</source>
        <translation>acoplado</translation>
    </message>
    <message>
        <source>relasing failed (unexpected current)</source>
        <translation>fallo al liberar (corriente inesperada)</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>estado desconocido %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EngineSpeedRequest</name>
    <message>
        <source>idle</source>
        <translation>ralentí</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>raised</source>
        <translation>elevado</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>modo %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::EntryId</name>
    <message>
        <source>LTP Version</source>
        <translation>Versión LTP</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>Revisión SVN</translation>
    </message>
    <message>
        <source>ZP Version</source>
        <translation>Versión ZP</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 LTP</source>
        <translation>Tensión media del borne 15 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 LTP</source>
        <translation>Tensión media del borne 30 (LTP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl15 ZP</source>
        <translation>Tensión media del borne 15 (ZP)</translation>
    </message>
    <message>
        <source>Mean voltage Kl30 ZP</source>
        <translation>Tensión media del borne 30 (ZP)</translation>
    </message>
    <message>
        <source>Truck Type</source>
        <translation>Tipo de camión</translation>
    </message>
    <message>
        <source>Flash memory failing</source>
        <translation>Fallo de la memoria flash</translation>
    </message>
    <message>
        <source>Mean current Kl30 LTP</source>
        <translation>Corriente media del borne 30 (LTP)</translation>
    </message>
    <message>
        <source>CAN status LTP1</source>
        <translation>Estado CAN LTP1</translation>
    </message>
    <message>
        <source>CAN status LTP2</source>
        <translation>Estado CAN LTP2</translation>
    </message>
    <message>
        <source>CAN status ZP1</source>
        <translation>Estado CAN ZP1</translation>
    </message>
    <message>
        <source>CAN status ZP2</source>
        <translation>Estado CAN ZP2</translation>
    </message>
    <message>
        <source>Detected truck types</source>
        <translation>Tipos de camión detectados</translation>
    </message>
    <message>
        <source>Auxiliary Drive enabled</source>
        <translation>Accionamiento auxiliar activado</translation>
    </message>
    <message>
        <source>Parking Brake enabled</source>
        <translation>Freno de estacionamiento activado</translation>
    </message>
    <message>
        <source>Current gear</source>
        <translation>Marcha actual</translation>
    </message>
    <message>
        <source>Operating time</source>
        <translation>Tiempo de funcionamiento</translation>
    </message>
    <message>
        <source>Main function %1</source>
        <translation>Función principal %1</translation>
    </message>
    <message>
        <source>Auxiliary function %1</source>
        <translation>Función auxiliar %1</translation>
    </message>
    <message>
        <source>Duration PTO active</source>
        <translation>Duración TDF activa</translation>
    </message>
    <message>
        <source>Duration engine running</source>
        <translation>Duración motor en marcha</translation>
    </message>
    <message>
        <source>Left sector status</source>
        <translation>Estado del sector izquierdo</translation>
    </message>
    <message>
        <source>Right sector status</source>
        <translation>Estado del sector derecho</translation>
    </message>
    <message>
        <source>Current sector usage</source>
        <translation>Uso actual del sector</translation>
    </message>
    <message>
        <source>Write error count</source>
        <translation>Número de errores de escritura</translation>
    </message>
    <message>
        <source>Inconsistency count</source>
        <translation>Número de incoherencias</translation>
    </message>
    <message>
        <source>Succeeded write count</source>
        <translation>Número de escrituras correctas</translation>
    </message>
    <message>
        <source>Operating status</source>
        <translation>Estado de funcionamiento</translation>
    </message>
    <message>
        <source>Almost full indicator</source>
        <translation>Indicador de casi lleno</translation>
    </message>
    <message>
        <source>Startup flag</source>
        <translation>Indicador de arranque</translation>
    </message>
    <message>
        <source>API test</source>
        <translation>Prueba de API</translation>
    </message>
    <message>
        <source>Application data 1</source>
        <translation>Datos de aplicación 1</translation>
    </message>
    <message>
        <source>Application data 2</source>
        <translation>Datos de aplicación 2</translation>
    </message>
    <message>
        <source>Application data 3</source>
        <translation>Datos de aplicación 3</translation>
    </message>
    <message>
        <source>Application test</source>
        <translation>Prueba de aplicación</translation>
    </message>
    <message>
        <source>Engine: idle speed</source>
        <translation>Motor: régimen de ralentí</translation>
    </message>
    <message>
        <source>Engine: working speed</source>
        <translation>Motor: régimen de trabajo</translation>
    </message>
    <message>
        <source>Engine: maximum working speed</source>
        <translation>Motor: régimen de trabajo máximo</translation>
    </message>
    <message>
        <source>Engine: maximum speed</source>
        <translation>Motor: régimen máximo</translation>
    </message>
    <message>
        <source>HLW: angle to deactivate fast setting down</source>
        <translation>HLW: ángulo para desactivar el descenso rápido</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast collect</source>
        <translation>HLW: ángulo de posición final de la carga rápida</translation>
    </message>
    <message>
        <source>HLW: angle for final position of fast sink</source>
        <translation>HLW: ángulo de posición final del descenso rápido</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast collect</source>
        <translation>HLW: ángulo de activación de la velocidad reducida de la carga rápida</translation>
    </message>
    <message>
        <source>HLW: angle for activation of slower speed for fast sink</source>
        <translation>HLW: ángulo de activación de la velocidad reducida del descenso rápido</translation>
    </message>
    <message>
        <source>HLW: angle for higher speed of fast collect</source>
        <translation>HLW: ángulo de velocidad superior de la carga rápida</translation>
    </message>
    <message>
        <source>HLW: addon lock mounted</source>
        <translation>HLW: bloqueo adicional montado</translation>
    </message>
    <message>
        <source>HLW: axle support mounted</source>
        <translation>HLW: apoyo de eje montado</translation>
    </message>
    <message>
        <source>HLW: underrun protection mounted</source>
        <translation>HLW: protección antiempotramiento montada</translation>
    </message>
    <message>
        <source>HLW: reserve 1 mounted</source>
        <translation>HLW: reserva 1 montada</translation>
    </message>
    <message>
        <source>HLW: reserve 2 mounted</source>
        <translation>HLW: reserva 2 montada</translation>
    </message>
    <message>
        <source>HLW: oil volume of low platform trailer</source>
        <translation>HLW: volumen de aceite del remolque góndola</translation>
    </message>
    <message>
        <source>HLW: underrun protection</source>
        <translation>HLW: protección antiempotramiento</translation>
    </message>
    <message>
        <source>HLW: time catch active</source>
        <translation>HLW: tiempo de captura activo</translation>
    </message>
    <message>
        <source>HLW: TS mounted</source>
        <translation>HLW: TS montado</translation>
    </message>
    <message>
        <source>HLW: current lowered speed</source>
        <translation>HLW: corriente de velocidad reducida</translation>
    </message>
    <message>
        <source>HLW: current final position</source>
        <translation>HLW: corriente de posición final</translation>
    </message>
    <message>
        <source>Remote control plugged in</source>
        <translation>Mando a distancia enchufado</translation>
    </message>
    <message>
        <source>LS: activation included</source>
        <translation>LS: activación incluida</translation>
    </message>
    <message>
        <source>Activate telematic diagnostic</source>
        <translation>Activar diagnóstico telemático</translation>
    </message>
    <message>
        <source>Thumbwheel mode</source>
        <translation>Modo de la ruedecilla</translation>
    </message>
    <message>
        <source>Thumbwheel: Imin</source>
        <translation>Ruedecilla: Imin</translation>
    </message>
    <message>
        <source>Thumbwheel: Imax</source>
        <translation>Ruedecilla: Imax</translation>
    </message>
    <message>
        <source>Thumbwheel: Iknick</source>
        <translation>Ruedecilla: Iknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Twknick</source>
        <translation>Ruedecilla: Twknick</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade1</source>
        <translation>Ruedecilla: Grade1</translation>
    </message>
    <message>
        <source>Thumbwheel: Grade2</source>
        <translation>Ruedecilla: Grade2</translation>
    </message>
    <message>
        <source>Sequence control enabled</source>
        <translation>Control secuencial activado</translation>
    </message>
    <message>
        <source>International integration</source>
        <translation>Integración internacional</translation>
    </message>
    <message>
        <source>Block Tipper: Fire Department</source>
        <translation>Bloqueo del volquete: bomberos</translation>
    </message>
    <message>
        <source>Container Lock: In/Out</source>
        <translation>Bloqueo del contenedor: entrada/salida</translation>
    </message>
    <message>
        <source>Current final position setting &quot;down&quot;</source>
        <translation>Ajuste de la posición final actual «abajo»</translation>
    </message>
    <message>
        <source>Weighing Device</source>
        <translation>Dispositivo de pesaje</translation>
    </message>
    <message>
        <source>SKX/SC: Pressure mode</source>
        <translation>SKX/SC: modo de presión</translation>
    </message>
    <message>
        <source>SKX/SC: Circulating pressure</source>
        <translation>SKX/SC: presión de circulación</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: inward cut off pressure</source>
        <translation>SKX/SC, estabilizadores: presión de corte al recoger</translation>
    </message>
    <message>
        <source>Automatic Hooks</source>
        <translation>Ganchos automáticos</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: outward cut-off pressure</source>
        <translation>SKX/SC, estabilizadores: presión de corte al extender</translation>
    </message>
    <message>
        <source>SKX/SC, Jacks: pressure grade</source>
        <translation>SKX/SC, estabilizadores: aumento de presión</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: cut-off pressure</source>
        <translation>SKX/SC, BKE CV: presión de corte</translation>
    </message>
    <message>
        <source>SKX/SC, BKE CV: max. cut-off pressure</source>
        <translation>SKX/SC, BKE CV: presión de corte máx.</translation>
    </message>
    <message>
        <source>Canvas Equipment</source>
        <translation>Equipamiento de lona</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Wallglide</source>
        <translation>Tiempo de movimiento de la lona: Wallglide</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Back Panel</source>
        <translation>Tiempo de movimiento de la lona: pared trasera</translation>
    </message>
    <message>
        <source>Canvas Movement Time: Automatic</source>
        <translation>Tiempo de movimiento de la lona: automático</translation>
    </message>
    <message>
        <source>Canvas Sequence Control: Movement time</source>
        <translation>Control secuencial de la lona: tiempo de movimiento</translation>
    </message>
    <message>
        <source>Underrun Protection: Lower border</source>
        <translation>Protección antiempotramiento: límite inferior</translation>
    </message>
    <message>
        <source>Underrun Protection: Upper border</source>
        <translation>Protección antiempotramiento: límite superior</translation>
    </message>
    <message>
        <source>Border Pressure: Tipper</source>
        <translation>Presión límite: volquete</translation>
    </message>
    <message>
        <source>Underrun protection: Movement time</source>
        <translation>Protección antiempotramiento: tiempo de movimiento</translation>
    </message>
    <message>
        <source>End cushioning activated</source>
        <translation>Amortiguación de fin de carrera activada</translation>
    </message>
    <message>
        <source>Pressure fo fast sink</source>
        <translation>Presión de descenso rápido</translation>
    </message>
    <message>
        <source>Pressure for fast collect</source>
        <translation>Presión de carga rápida</translation>
    </message>
    <message>
        <source>Fast sink or fast collect deactivated</source>
        <translation>Descenso rápido o carga rápida desactivados</translation>
    </message>
    <message>
        <source>Trailer: Back panel mounted</source>
        <translation>Remolque: pared trasera montada</translation>
    </message>
    <message>
        <source>Trailer: Left wallglide mounted</source>
        <translation>Remolque: Wallglide izquierdo montado</translation>
    </message>
    <message>
        <source>Trailer: Right wallglide mounted</source>
        <translation>Remolque: Wallglide derecho montado</translation>
    </message>
    <message>
        <source>Current for slow lifting</source>
        <translation>Corriente de elevación lenta</translation>
    </message>
    <message>
        <source>Selected page</source>
        <translation>Página seleccionada</translation>
    </message>
    <message>
        <source>Initialized</source>
        <translation>Inicializado</translation>
    </message>
    <message>
        <source>Number of variable synchronizations</source>
        <translation>Número de sincronizaciones de variables</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Dirección Bluetooth</translation>
    </message>
    <message>
        <source>Remote control address</source>
        <translation>Dirección del mando a distancia</translation>
    </message>
    <message>
        <source>Sensor %1, configuration</source>
        <translation>Sensor %1, configuración</translation>
    </message>
    <message>
        <source>Sensor %1, data</source>
        <translation>Sensor %1, datos</translation>
    </message>
    <message>
        <source>Motor Bridge %1, configuration</source>
        <translation>Puente de motor %1, configuración</translation>
    </message>
    <message>
        <source>HS Out %1, LTP</source>
        <translation>Salida HS %1, LTP</translation>
    </message>
    <message>
        <source>HS Out %1, ZP</source>
        <translation>Salida HS %1, ZP</translation>
    </message>
    <message>
        <source>Motor Bridge %1, status</source>
        <translation>Puente de motor %1, estado</translation>
    </message>
    <message>
        <source>Motor Bridge %1/%2, current</source>
        <translation>Puente de motor %1/%2, corriente</translation>
    </message>
    <message>
        <source>Motor Bridge %1, current</source>
        <translation>Puente de motor %1, corriente</translation>
    </message>
    <message>
        <source>Sensor %1</source>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <source>Motor Bridge %1</source>
        <translation>Puente de motor %1</translation>
    </message>
    <message>
        <source>ORVO3 Support</source>
        <translation>Compatibilidad con ORVO3</translation>
    </message>
    <message>
        <source>Control Unit Type</source>
        <translation>Tipo de unidad de control</translation>
    </message>
    <message>
        <source>Power Port %1</source>
        <translation>Puerto de potencia %1</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message>
        <source>Digital Output Port %1</source>
        <translation>Puerto de salida digital %1</translation>
    </message>
    <message>
        <source>Freely Configurable Port %1</source>
        <translation>Puerto de configuración libre %1</translation>
    </message>
    <message>
        <source>Oil Temperature</source>
        <translation>Temperatura del aceite</translation>
    </message>
    <message>
        <source>Oil Level</source>
        <translation>Nivel de aceite</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>Presión del aceite</translation>
    </message>
    <message>
        <source>Tipping Bridge Angle</source>
        <translation>Ángulo de la caja basculante</translation>
    </message>
    <message>
        <source>Body Type</source>
        <translation>Tipo de carrocería</translation>
    </message>
    <message>
        <source>Activated action</source>
        <translation>Acción activada</translation>
    </message>
    <message>
        <source>Inclination arm mounted</source>
        <translation>Inclinación del brazo montada</translation>
    </message>
    <message>
        <source>Inclination telescope mounted</source>
        <translation>Inclinación del telescopio montada</translation>
    </message>
    <message>
        <source>Inclination sensor value (arm)</source>
        <translation>Valor del sensor de inclinación (brazo)</translation>
    </message>
    <message>
        <source>Inclination sensor value (telescope)</source>
        <translation>Valor del sensor de inclinación (telescopio)</translation>
    </message>
    <message>
        <source>Combined Inclination (arm and telescope)</source>
        <translation>Inclinación combinada (brazo y telescopio)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (arm)</source>
        <translation>Valor de inclinación puesto a cero (brazo)</translation>
    </message>
    <message>
        <source>Inclination value zeroed (telescope)</source>
        <translation>Valor de inclinación puesto a cero (telescopio)</translation>
    </message>
    <message>
        <source>Fast lowering active</source>
        <translation>Descenso rápido activo</translation>
    </message>
    <message>
        <source>Fast collect active</source>
        <translation>Carga rápida activa</translation>
    </message>
    <message>
        <source>Engine speed request</source>
        <translation>Solicitud de régimen del motor</translation>
    </message>
    <message>
        <source>Sequence control active</source>
        <translation>Control secuencial activo</translation>
    </message>
    <message>
        <source>Regulated current (main arm)</source>
        <translation>Corriente regulada (brazo principal)</translation>
    </message>
    <message>
        <source>Learned lower limit (telescope inclination)</source>
        <translation>Límite inferior aprendido (inclinación del telescopio)</translation>
    </message>
    <message>
        <source>Learned upper limit (telescope inclination)</source>
        <translation>Límite superior aprendido (inclinación del telescopio)</translation>
    </message>
    <message>
        <source>Learned range (telescope inclination)</source>
        <translation>Rango aprendido (inclinación del telescopio)</translation>
    </message>
    <message>
        <source>Learned lower limit (underrun protection)</source>
        <translation>Límite inferior aprendido (protección antiempotramiento)</translation>
    </message>
    <message>
        <source>Learned upper limit (underrun protection)</source>
        <translation>Límite superior aprendido (protección antiempotramiento)</translation>
    </message>
    <message>
        <source>Learned range (underrun protection)</source>
        <translation>Rango aprendido (protección antiempotramiento)</translation>
    </message>
    <message>
        <source>Oil pressure %1</source>
        <translation>Presión del aceite %1</translation>
    </message>
    <message>
        <source>Learned lower limit (rear wall)</source>
        <translation>Límite inferior aprendido (pared trasera)</translation>
    </message>
    <message>
        <source>Learned upper limit (rear wall)</source>
        <translation>Límite superior aprendido (pared trasera)</translation>
    </message>
    <message>
        <source>Current vehicle speed</source>
        <translation>Velocidad actual del vehículo</translation>
    </message>
    <message>
        <source>Current engine speed</source>
        <translation>Régimen actual del motor</translation>
    </message>
    <message>
        <source>Requested engine speed</source>
        <translation>Régimen del motor solicitado</translation>
    </message>
    <message>
        <source>Engine active</source>
        <translation>Motor activo</translation>
    </message>
    <message>
        <source>Motor start active</source>
        <translation>Arranque del motor activo</translation>
    </message>
    <message>
        <source>Motor stop active</source>
        <translation>Parada del motor activa</translation>
    </message>
    <message>
        <source>Tipping LED</source>
        <translation>LED de basculamiento</translation>
    </message>
    <message>
        <source>Underrun Protection LED</source>
        <translation>LED de protección antiempotramiento</translation>
    </message>
    <message>
        <source>Rear Wall LED</source>
        <translation>LED de pared trasera</translation>
    </message>
    <message>
        <source>Wallglyde LED</source>
        <translation>LED de Wallglyde</translation>
    </message>
    <message>
        <source>Addon Lock LED</source>
        <translation>LED de bloqueo adicional</translation>
    </message>
    <message>
        <source>Axle Support LED</source>
        <translation>LED de apoyo de eje</translation>
    </message>
    <message>
        <source>Boom LED</source>
        <translation>LED de pluma</translation>
    </message>
    <message>
        <source>Weighing Device LED</source>
        <translation>LED del dispositivo de pesaje</translation>
    </message>
    <message>
        <source>Fire Department LED</source>
        <translation>LED de bomberos</translation>
    </message>
    <message>
        <source>Crane LED</source>
        <translation>LED de grúa</translation>
    </message>
    <message>
        <source>Jacks LED</source>
        <translation>LED de estabilizadores</translation>
    </message>
    <message>
        <source>BKE LED</source>
        <translation>LED de BKE</translation>
    </message>
    <message>
        <source>Trailer Tipping Unit LED</source>
        <translation>LED del dispositivo basculante del remolque</translation>
    </message>
    <message>
        <source>Status of safety monitor A</source>
        <translation>Estado del monitor de seguridad A</translation>
    </message>
    <message>
        <source>Status of safety monitor B</source>
        <translation>Estado del monitor de seguridad B</translation>
    </message>
    <message>
        <source>Status history of safety monitor A</source>
        <translation>Historial de estado del monitor de seguridad A</translation>
    </message>
    <message>
        <source>Status history of safety monitor B</source>
        <translation>Historial de estado del monitor de seguridad B</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Generic parameters</source>
        <translation>Parámetros genéricos</translation>
    </message>
    <message>
        <source>Equipment parameters (SKX)</source>
        <translation>Parámetros de equipamiento (SKX)</translation>
    </message>
    <message>
        <source>Equipment parameters (HLQ)</source>
        <translation>Parámetros de equipamiento (HLQ)</translation>
    </message>
    <message>
        <source>Equipment parameters (TWX)</source>
        <translation>Parámetros de equipamiento (TWX)</translation>
    </message>
    <message>
        <source>Application parameters (HLQ)</source>
        <translation>Parámetros de aplicación (HLQ)</translation>
    </message>
    <message>
        <source>Application parameters (HLW)</source>
        <translation>Parámetros de aplicación (HLW)</translation>
    </message>
    <message>
        <source>Application parameters (SKX)</source>
        <translation>Parámetros de aplicación (SKX)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 12/16)</source>
        <translation>Parámetros de aplicación (SKX 12/16)</translation>
    </message>
    <message>
        <source>Application parameters (SKX 7/10)</source>
        <translation>Parámetros de aplicación (SKX 7/10)</translation>
    </message>
    <message>
        <source>Application parameters (TWX)</source>
        <translation>Parámetros de aplicación (TWX)</translation>
    </message>
    <message>
        <source>Last parameterization</source>
        <translation>Última parametrización</translation>
    </message>
    <message>
        <source>Remote control protocol</source>
        <translation>Protocolo del mando a distancia</translation>
    </message>
    <message>
        <source>Selected main function</source>
        <translation>Función principal seleccionada</translation>
    </message>
    <message>
        <source>Selected auxiliary function</source>
        <translation>Función auxiliar seleccionada</translation>
    </message>
    <message>
        <source>Current button mask</source>
        <translation>Máscara de botones actual</translation>
    </message>
    <message>
        <source>Extended protocol version</source>
        <translation>Versión del protocolo ampliado</translation>
    </message>
    <message>
        <source>Control switch status</source>
        <translation>Estado del interruptor de mando</translation>
    </message>
    <message>
        <source>Emergency button active</source>
        <translation>Botón de emergencia activo</translation>
    </message>
    <message>
        <source>PTO active</source>
        <translation>TDF activa</translation>
    </message>
    <message>
        <source>Sequence control state color</source>
        <translation>Color del estado del control secuencial</translation>
    </message>
    <message>
        <source>Sequence control state</source>
        <translation>Estado del control secuencial</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Working light</source>
        <translation>Luz de trabajo</translation>
    </message>
    <message>
        <source>Oil temperature not OK</source>
        <translation>Temperatura del aceite incorrecta</translation>
    </message>
    <message>
        <source>Oil level not OK</source>
        <translation>Nivel de aceite incorrecto</translation>
    </message>
    <message>
        <source>Multi flag 0</source>
        <translation>Indicador múltiple 0</translation>
    </message>
    <message>
        <source>Multi flag 1</source>
        <translation>Indicador múltiple 1</translation>
    </message>
    <message>
        <source>Multi flag 2</source>
        <translation>Indicador múltiple 2</translation>
    </message>
    <message>
        <source>Multi flag 3</source>
        <translation>Indicador múltiple 3</translation>
    </message>
    <message>
        <source>Multi flag 4</source>
        <translation>Indicador múltiple 4</translation>
    </message>
    <message>
        <source>Multi flag 5</source>
        <translation>Indicador múltiple 5</translation>
    </message>
    <message>
        <source>Multi flag 6</source>
        <translation>Indicador múltiple 6</translation>
    </message>
    <message>
        <source>Multi flag 7</source>
        <translation>Indicador múltiple 7</translation>
    </message>
    <message>
        <source>Multi flag 8</source>
        <translation>Indicador múltiple 8</translation>
    </message>
    <message>
        <source>Tipping direction</source>
        <translation>Dirección de basculamiento</translation>
    </message>
    <message>
        <source>Safety monitor A</source>
        <translation>Monitor de seguridad A</translation>
    </message>
    <message>
        <source>Safety monitor B</source>
        <translation>Monitor de seguridad B</translation>
    </message>
    <message>
        <source>Signal Strength LTP</source>
        <translation>Intensidad de señal LTP</translation>
    </message>
    <message>
        <source>Calibration Timeout #%1</source>
        <translation>Tiempo límite de calibración n.º %1</translation>
    </message>
    <message>
        <source>Pump parameters available</source>
        <translation>Parámetros de la bomba disponibles</translation>
    </message>
    <message>
        <source>Transmission ratio of oil pump</source>
        <translation>Relación de transmisión de la bomba de aceite</translation>
    </message>
    <message>
        <source>Minimum engine speed</source>
        <translation>Régimen mínimo del motor</translation>
    </message>
    <message>
        <source>Pump capacity</source>
        <translation>Caudal de la bomba</translation>
    </message>
    <message>
        <source>Maximum pump speed</source>
        <translation>Velocidad máxima de la bomba</translation>
    </message>
    <message>
        <source>Lower oil limit</source>
        <translation>Límite inferior de aceite</translation>
    </message>
    <message>
        <source>Upper oil limit</source>
        <translation>Límite superior de aceite</translation>
    </message>
    <message>
        <source>Read identifier 0x%1</source>
        <translation>Identificador de lectura 0x%1</translation>
    </message>
    <message>
        <source>Write identifier 0x%1</source>
        <translation>Identificador de escritura 0x%1</translation>
    </message>
    <message>
        <source>Full query cycle</source>
        <translation>Ciclo de consulta completo</translation>
    </message>
    <message>
        <source>Entry 0x%1</source>
        <translation>Entrada 0x%1</translation>
    </message>
    <message>
        <source>Parameter 0x%1</source>
        <translation>Parámetro 0x%1</translation>
    </message>
    <message>
        <source>Flash State @%1</source>
        <translation>Estado de la memoria flash @%1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashInitializationState</name>
    <message>
        <source>not initialized</source>
        <translation>no inicializado</translation>
    </message>
    <message>
        <source>initialized</source>
        <translation>inicializado</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>estado desconocido %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSectorStatus</name>
    <message>
        <source>invalid</source>
        <translation>no válido</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>válido</translation>
    </message>
    <message>
        <source>transfering data</source>
        <translation>transfiriendo datos</translation>
    </message>
    <message>
        <source>pending valid</source>
        <translation>pendiente de validez</translation>
    </message>
    <message>
        <source>receiving</source>
        <translation>recibiendo</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>full</source>
        <translation>lleno</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>estado desconocido %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Protocol::FlashSelectedPage</name>
    <message>
        <source>not initialized</source>
        <translation>no inicializado</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>unknown state %1</source>
        <translation>estado desconocido %1</translation>
    </message>
</context>
<context>
    <name>OrvoControl::RawCanMessageDecoder</name>
    <message>
        <source>Raw</source>
        <translation>Sin procesar</translation>
    </message>
</context>
<context>
    <name>OrvoControl::Sensor</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>unknown state: %1</source>
        <translation>estado desconocido: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>OrvoControl::SoftwareActivationServiceRequest</name>
    <message>
        <source>The sign-in at VALKORN failed.</source>
        <translation>El inicio de sesión en VALKORN ha fallado.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationProviderService</name>
    <message>
        <source>the downloaded description of the vehicles&apos; structures</source>
        <translation>la descripción descargada de las carrocerías de los vehículos</translation>
    </message>
    <message>
        <source>the address the description of the vehicles&apos; structures came from</source>
        <translation>la dirección de la que procede la descripción de las carrocerías de los vehículos</translation>
    </message>
    <message>
        <source>The program shows the vehicles with the structures it had before or with those built into it.</source>
        <translation>El programa muestra los vehículos con las carrocerías que tenía antes o con las incluidas en él.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was stopped: it passed a limit set for downloaded documents. The program goes on with its built-in configuration until the web service sends another; the log names the limit.</source>
        <translation>La configuración del vehículo descargada de %1 se detuvo: superó un límite fijado para los documentos descargados. El programa continúa con su configuración integrada hasta que el servicio web envíe otra; el registro indica el límite.</translation>
    </message>
    <message>
        <source>A structure model downloaded from the web service was running when the program ended abnormally. It is not loaded again until the web service sends another: the body is shown with the model built into the program.</source>
        <translation>Un modelo de estructura descargado del servicio web se estaba ejecutando cuando el programa terminó de forma anómala. No se vuelve a cargar hasta que el servicio web envíe otro: la carrocería se muestra con el modelo integrado en el programa.</translation>
    </message>
    <message>
        <source>The vehicle configuration downloaded from %1 was refused: it is not a configuration the program can read. The program goes on with its built-in configuration until the web service sends another; the log names the cause.</source>
        <translation>La configuración del vehículo descargada de %1 se rechazó: no es una configuración que el programa pueda leer. El programa continúa con su configuración integrada hasta que el servicio web envíe otra; el registro indica la causa.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not used: the program runs a downloaded model only as declarations of a model&apos;s parts whose values stay within set bounds, and this one is not. The body is shown with the model built into the program; the log names what was refused.</source>
        <translation>El modelo de estructura %1 descargado del servicio web no se usa: el programa ejecuta un modelo descargado solo como declaraciones de las partes de un modelo cuyos valores se mantienen dentro de límites fijados, y este no lo es. La carrocería se muestra con el modelo integrado en el programa; el registro indica lo que se rechazó.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service was stopped: it passed a limit set for downloaded documents. It is not loaded again until the web service sends another: the body is shown with the model built into the program; the log names the limit.</source>
        <translation>El modelo de estructura %1 descargado del servicio web se detuvo: superó un límite fijado para los documentos descargados. No se vuelve a cargar hasta que el servicio web envíe otro: la carrocería se muestra con el modelo integrado en el programa; el registro indica el límite.</translation>
    </message>
    <message>
        <source>The structure model %1 downloaded from the web service is not run: the program cannot write down that it runs (%2), and without that record a model that ended the program could end every start. The body is shown with the model built into the program.</source>
        <translation>El modelo de estructura %1 descargado del servicio web no se ejecuta: el programa no puede dejar constancia de que se ejecuta (%2), y sin esa constancia un modelo que terminó el programa podría terminar cada inicio. La carrocería se muestra con el modelo integrado en el programa.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>No se pudo leer el registro de lo que pasó con los documentos descargados del servicio web (%1): %2. Se ha dejado como está. Los documentos descargados hasta ahora no se ejecutan mientras el programa esté en marcha; en su lugar se usan las estructuras incorporadas en el programa.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged, and it could not be kept aside: %2. It has been left as it is. The documents downloaded so far are not run while the program runs; the structures built into the program stand in.</source>
        <translation>No se pudo leer el registro de lo que pasó con los documentos descargados del servicio web (%1): está dañado y no se pudo apartar: %2. Se ha dejado como está. Los documentos descargados hasta ahora no se ejecutan mientras el programa esté en marcha; en su lugar se usan las estructuras incorporadas en el programa.</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) could not be read: it is damaged. It has been kept as %2. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>No se pudo leer el registro de lo que pasó con los documentos descargados del servicio web (%1): está dañado. Se ha guardado como %2. Los documentos descargados hasta ahora no se vuelven a ejecutar hasta que el servicio web envíe otros; en su lugar se usan las estructuras incorporadas en el programa.</translation>
    </message>
    <message>
        <source>The newer vehicle configuration could not be downloaded from VALKORN.</source>
        <translation>No se pudo descargar de VALKORN la configuración de vehículos más reciente.</translation>
    </message>
    <message>
        <source>the record of what became of the documents downloaded from the web service</source>
        <translation>el registro de lo que pasó con los documentos descargados del servicio web</translation>
    </message>
    <message>
        <source>The record of what became of the documents downloaded from the web service (%1) was empty. The documents downloaded so far are not run again until the web service sends others; the structures built into the program stand in.</source>
        <translation>El registro de lo que pasó con los documentos descargados del servicio web (%1) estaba vacío. Los documentos descargados hasta ahora no se vuelven a ejecutar hasta que el servicio web envíe otros; en su lugar se usan las estructuras incorporadas en el programa.</translation>
    </message>
</context>
<context>
    <name>OrvoControl::VehicleConfigurationServiceRequest</name>
    <message>
        <source>VALKORN could not be asked for a newer vehicle configuration.</source>
        <translation>No se pudo consultar a VALKORN si hay una configuración de vehículos más reciente.</translation>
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
        <translation>Identificación</translation>
    </message>
</context>
<context>
    <name>PartnerDetails</name>
    <message>
        <source>This partner&apos;s link cannot be opened.</source>
        <translation>No se puede abrir el enlace de este socio.</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>VALKORN Cooperation Partner</source>
        <translation>Socio de cooperación VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Sales Partner</source>
        <translation>Socio de ventas VALKORN</translation>
    </message>
    <message>
        <source>VALKORN Service Partner</source>
        <translation>Socio de servicio VALKORN</translation>
    </message>
</context>
<context>
    <name>PartnerMap</name>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message numerus="yes">
        <source>%n VALKORN partner(s)
found within a range of %1.</source>
        <translation>
            <numerusform>%n socio VALKORN
encontrado en un radio de %1.</numerusform>
            <numerusform>%n socios VALKORN
encontrados en un radio de %1.</numerusform>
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
            <numerusform>Aquí no se conoce su posición. El mapa muestra
%n socio de VALKORN a menos de %1 de su centro.</numerusform>
            <numerusform>Aquí no se conoce su posición. El mapa muestra
%n socios de VALKORN a menos de %1 de su centro.</numerusform>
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
        <translation>bajo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>PowerSupplySensors</name>
    <message>
        <source>Power Supply</source>
        <translation>Alimentación eléctrica</translation>
    </message>
    <message>
        <source>Clamp 15, Voltage</source>
        <translation>Borne 15, tensión</translation>
    </message>
    <message>
        <source>Clamp 30, Voltage</source>
        <translation>Borne 30, tensión</translation>
    </message>
    <message>
        <source>There are issues with the power supply for this body.</source>
        <translation>Hay problemas con la alimentación eléctrica de esta carrocería.</translation>
    </message>
</context>
<context>
    <name>PrivacyStatementDialog</name>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaración de privacidad</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Waiting for authentication to finish.</source>
        <translation>Esperando a que termine la autenticación.</translation>
    </message>
    <message>
        <source>Fill in the fields if you have credentials.
Press the button to login.</source>
        <translation>Rellene los campos si tiene credenciales.
Pulse el botón para iniciar sesión.</translation>
    </message>
    <message>
        <source>Press the button to logout.</source>
        <translation>Pulse el botón para cerrar sesión.</translation>
    </message>
    <message>
        <source>Enter the customer id and password given to you by VALKORN to access additional functionality.</source>
        <translation>Introduzca el número de cliente y la contraseña que le ha dado VALKORN para acceder a funciones adicionales.</translation>
    </message>
    <message>
        <source>Customer id</source>
        <translation>Número de cliente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Roles:</source>
        <translation>Roles:</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Expert+</source>
        <translation>Experto+</translation>
    </message>
    <message>
        <source>VALKORN</source>
        <translation>VALKORN</translation>
    </message>
    <message>
        <source>Without a customer id, the sign-in is anonymous.</source>
        <translation>Sin número de cliente, el inicio de sesión es anónimo.</translation>
    </message>
</context>
<context>
    <name>ProfilingSensorGroup</name>
    <message>
        <source>Profiling</source>
        <translation>Perfilado</translation>
    </message>
    <message>
        <source>Read summary state</source>
        <translation>Leer estado resumido</translation>
    </message>
    <message>
        <source>Read motorbridges</source>
        <translation>Leer puentes de motor</translation>
    </message>
    <message>
        <source>Read CAN state</source>
        <translation>Leer estado CAN</translation>
    </message>
    <message>
        <source>Read trouble codes</source>
        <translation>Leer códigos de error</translation>
    </message>
    <message>
        <source>Read flash state</source>
        <translation>Leer estado de la memoria flash</translation>
    </message>
    <message>
        <source>Read generic state</source>
        <translation>Leer estado general</translation>
    </message>
    <message>
        <source>Read application state</source>
        <translation>Leer estado de la aplicación</translation>
    </message>
    <message>
        <source>Read vehicle state</source>
        <translation>Leer estado del vehículo</translation>
    </message>
</context>
<context>
    <name>QSQLiteDriver</name>
    <message>
        <source>Unable to begin transaction</source>
        <translation>No se puede iniciar la transacción</translation>
    </message>
    <message>
        <source>Unable to commit transaction</source>
        <translation>No se puede confirmar la transacción</translation>
    </message>
    <message>
        <source>Unable to rollback transaction</source>
        <translation>No se puede revertir la transacción</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Internal Status</source>
        <translation>Estado interno</translation>
    </message>
    <message>
        <source>External Status</source>
        <translation>Estado externo</translation>
    </message>
</context>
<context>
    <name>ReadingsErrors</name>
    <message>
        <source>Trouble Codes</source>
        <translation>Códigos de error</translation>
    </message>
    <message>
        <source>No trouble codes have been received.</source>
        <translation>No se han recibido códigos de error.</translation>
    </message>
</context>
<context>
    <name>ReadingsSensors</name>
    <message>
        <source>No sensor readings have been received yet.</source>
        <translation>Todavía no se han recibido lecturas de sensores.</translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>RollOffTipper</name>
    <message>
        <source>Tipping</source>
        <translation>Basculamiento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Recogida</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Movimiento del brazo de gancho</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Movimiento del telescopio</translation>
    </message>
    <message>
        <source>Operating catch</source>
        <translation>Accionamiento del trinquete</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Accionamiento de los estabilizadores del eje</translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Accionamiento del bloqueo adicional</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Extensión de la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Protección antiempotramiento</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Perno</translation>
    </message>
    <message>
        <source>Inward lock sensor IV1 (back, left)</source>
        <translation>Sensor del bloqueo interior IV1 (detrás, izquierda)</translation>
    </message>
    <message>
        <source>Add. lock sensor 1</source>
        <translation>Sensor bloqueo adic. 1</translation>
    </message>
    <message>
        <source>Inward lock sensor IV2 (back, right)</source>
        <translation>Sensor del bloqueo interior IV2 (detrás, derecha)</translation>
    </message>
    <message>
        <source>Add. lock sensor 2</source>
        <translation>Sensor bloqueo adic. 2</translation>
    </message>
    <message>
        <source>Inward lock sensor IV3 (front, left)</source>
        <translation>Sensor del bloqueo interior IV3 (delante, izquierda)</translation>
    </message>
    <message>
        <source>Add. lock sensor 3</source>
        <translation>Sensor bloqueo adic. 3</translation>
    </message>
    <message>
        <source>Inward lock sensor IV4 (front, left)</source>
        <translation>Sensor del bloqueo interior IV4 (delante, izquierda)</translation>
    </message>
    <message>
        <source>Add. lock sensor 4</source>
        <translation>Sensor bloqueo adic. 4</translation>
    </message>
    <message>
        <source>Axle stabilizer (left/right)</source>
        <translation>Estabilizador del eje (izquierda/derecha)</translation>
    </message>
    <message>
        <source>Axle stabilizer 1</source>
        <translation>Estabilizador del eje 1</translation>
    </message>
    <message>
        <source>Axle stabilizer 2</source>
        <translation>Estabilizador del eje 2</translation>
    </message>
    <message>
        <source>End cushioning</source>
        <translation>Amortiguación final</translation>
    </message>
    <message>
        <source>Trailer / side tipper</source>
        <translation>Remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Bloqueo de la grúa</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Bloqueo de retroceso</translation>
    </message>
    <message>
        <source>Movable crane 1</source>
        <translation>Grúa móvil 1</translation>
    </message>
    <message>
        <source>Movable crane 2</source>
        <translation>Grúa móvil 2</translation>
    </message>
    <message>
        <source>Hookarm locked FW1</source>
        <translation>Brazo de gancho bloqueado FW1</translation>
    </message>
    <message>
        <source>Oscillating shaft FW2</source>
        <translation>Eje oscilante FW2</translation>
    </message>
    <message>
        <source>Bolt locked FW3</source>
        <translation>Perno bloqueado FW3</translation>
    </message>
    <message>
        <source>Container-control FW4</source>
        <translation>Control del contenedor FW4</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E1</source>
        <translation>Sensor de presión prensa de empuje E1</translation>
    </message>
    <message>
        <source>Pressure sensor shifting press E2</source>
        <translation>Sensor de presión prensa de empuje E2</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Limitación del ángulo de giro</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Bloqueo ADR 1</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Bloqueo ADR 2</translation>
    </message>
    <message>
        <source>Optional pressure sensor 1</source>
        <translation>Sensor de presión opcional 1</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 bloqueado</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 desbloqueado</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Mando a distancia conectado</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Señal TDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrague Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Consumidor auxiliar A2</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Trinquete</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1 (crane)</source>
        <translation>Consumidor auxiliar A1 (grúa)</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentación de los sensores</translation>
    </message>
    <message>
        <source>Telescope in</source>
        <translation>Telescopio dentro</translation>
    </message>
    <message>
        <source>Telescope (shared port)</source>
        <translation>Telescopio (puerto compartido)</translation>
    </message>
    <message>
        <source>Telescope out</source>
        <translation>Telescopio fuera</translation>
    </message>
    <message>
        <source>Underride guard in</source>
        <translation>Antiempotramiento dentro</translation>
    </message>
    <message>
        <source>Underride guard (shared port)</source>
        <translation>Antiempotramiento (puerto compartido)</translation>
    </message>
    <message>
        <source>Underride guard out</source>
        <translation>Antiempotramiento fuera</translation>
    </message>
    <message>
        <source>Lock inward lock</source>
        <translation>Bloquear el bloqueo interior</translation>
    </message>
    <message>
        <source>Inward lock (shared port)</source>
        <translation>Bloqueo interior (puerto compartido)</translation>
    </message>
    <message>
        <source>Unlock inward lock</source>
        <translation>Desbloquear el bloqueo interior</translation>
    </message>
    <message>
        <source>Hook out</source>
        <translation>Gancho fuera</translation>
    </message>
    <message>
        <source>Hook (shared port)</source>
        <translation>Gancho (puerto compartido)</translation>
    </message>
    <message>
        <source>Hook in</source>
        <translation>Gancho dentro</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Bajar brazo principal</translation>
    </message>
    <message>
        <source>Main arm (shared port)</source>
        <translation>Brazo principal (puerto compartido)</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Subir brazo principal</translation>
    </message>
    <message>
        <source>Lift support</source>
        <translation>Apoyo de elevación</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Consumidor auxiliar A3</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Consumidor auxiliar B1</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Consumidor auxiliar B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Consumidor auxiliar C1</translation>
    </message>
    <message>
        <source>Trailer / Sidetipper switch</source>
        <translation>Conmutador remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Axle stabilizers out</source>
        <translation>Estabilizadores del eje fuera</translation>
    </message>
    <message>
        <source>Axle stabilizers (shared port)</source>
        <translation>Estabilizadores del eje (puerto compartido)</translation>
    </message>
    <message>
        <source>Axle stabilizers in</source>
        <translation>Estabilizadores del eje dentro</translation>
    </message>
    <message>
        <source>Reserve 1 in</source>
        <translation>Reserva 1 dentro</translation>
    </message>
    <message>
        <source>Reserve 1 (shared port)</source>
        <translation>Reserva 1 (puerto compartido)</translation>
    </message>
    <message>
        <source>Reserve 1 out</source>
        <translation>Reserva 1 fuera</translation>
    </message>
    <message>
        <source>Reserve 2 in</source>
        <translation>Reserva 2 dentro</translation>
    </message>
    <message>
        <source>Reserve 2 (shared port)</source>
        <translation>Reserva 2 (puerto compartido)</translation>
    </message>
    <message>
        <source>Reserve 2 out</source>
        <translation>Reserva 2 fuera</translation>
    </message>
    <message>
        <source>Lower trailer / side tipper</source>
        <translation>Bajar remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Trailer / side tipper (shared port)</source>
        <translation>Remolque / volquete lateral (puerto compartido)</translation>
    </message>
    <message>
        <source>Lift trailer / side tipper</source>
        <translation>Subir remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Válvula de parada de emergencia</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Electroválvula vehículo de gas</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento del régimen del motor</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Señal acústica</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Arranque del motor</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Señal brazo principal</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Señal bloqueo adic.</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Señal antiempotramiento</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Señal grúa</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Señal estabilizador del eje</translation>
    </message>
    <message>
        <source>Signal trailer / side tipper</source>
        <translation>Señal remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Señal báscula</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Señal dispositivo de seguridad</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Señal acústica bomberos</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Señal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>botón brazo</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>retraer brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el movimiento hacia atrás del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el movimiento hacia atrás del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el movimiento hacia atrás del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el movimiento hacia atrás del brazo de gancho</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>extender brazo de gancho</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>El sensor del perno bloquea el movimiento hacia delante del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el movimiento hacia delante del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el movimiento hacia delante del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el movimiento hacia delante del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el movimiento hacia delante del brazo de gancho</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>botón TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>subir TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>El sensor del perno bloquea el movimiento hacia delante del brazo TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el movimiento hacia delante del brazo TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el movimiento hacia delante del brazo TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el movimiento hacia delante del brazo TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el movimiento hacia delante del brazo TS</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>bajar TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el movimiento hacia atrás del brazo TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el movimiento hacia atrás del brazo TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el movimiento hacia atrás del gancho TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el movimiento hacia atrás del brazo TS</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>Botón trinquete</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>abrir trinquete</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>cerrar trinquete</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>botón antiempotramiento</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>extender antiempotramiento</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>El sensor grúa sobre contenedor bloquea la extensión del antiempotramiento</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>El sensor de bloqueo de retracción del brazo de gancho bloquea la extensión del antiempotramiento</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>retraer antiempotramiento</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>botón eje</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>extender estabilizador del eje</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>retraer estabilizador del eje</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>botón bloqueo</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>abrir bloqueo</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>El sensor del brazo principal bloquea el desbloqueo del bloqueo adicional</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>cerrar bloqueo</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>El sensor del brazo principal bloquea el bloqueo del bloqueo adicional</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>subir brazo principal</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>El sensor grúa sobre contenedor bloquea la subida del brazo principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>El sensor uno del bloqueo ADR bloquea la subida del brazo principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>El sensor dos del bloqueo ADR bloquea la subida del brazo principal</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>bajar brazo principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>El sensor uno del bloqueo ADR bloquea la bajada del brazo principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>El sensor dos del bloqueo ADR bloquea la bajada del brazo principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>elevar remolque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>bajar el remolque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>botón A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>botón B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>botón C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>botón D</translation>
    </message>
    <message>
        <source>Current on connector X23</source>
        <translation>Corriente en el conector X23</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X23 if activating reserve one?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X23 al activar la reserva uno?</translation>
    </message>
    <message>
        <source>Current on connector X24</source>
        <translation>Corriente en el conector X24</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X24 if activating LS-valve?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X24 al activar la válvula LS?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Corriente en el conector X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if activating the catch?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X25 al activar el trinquete?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Corriente en el conector X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X19?</translation>
    </message>
    <message>
        <source>Current on connector X26</source>
        <translation>Corriente en el conector X26</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if activating underride guard?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X26 al activar la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X26 if activating additional lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X26 al activar el bloqueo adicional?</translation>
    </message>
    <message>
        <source>Current on connector X27?</source>
        <translation>Corriente en el conector X27?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector x27 if moving out hook arm / TS arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector x27 al extender el brazo de gancho / brazo TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x27 if moving in hook arm / TS arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector x27 al retraer el brazo de gancho / brazo TS?</translation>
    </message>
    <message>
        <source>Current on connector X28</source>
        <translation>Corriente en el conector X28</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X28 if moving out auxiliary consumer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X28 al extender el consumidor auxiliar?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X28 if moving in auxiliary consumer?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X28 al retraer el consumidor auxiliar?</translation>
    </message>
    <message>
        <source>Current on connector X29</source>
        <translation>Corriente en el conector X29</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X29 if activating auxiliary consumer A3?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X29 al activar el consumidor auxiliar A3?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X29 if activating auxiliary consumer B1?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X29 al activar el consumidor auxiliar B1?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Corriente en el conector X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X30 al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X30 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X30 al subir el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corriente en el conector X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if moving the axle stabiliters?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X44 al mover los estabilizadores del eje?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corriente en el conector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if activating trailer / side tipper?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X47 al activar el remolque / volquete lateral?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corriente en el conector X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if activating crane (A1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X48 al activar la grúa (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X49?</source>
        <translation>Corriente en el conector X49?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A2)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X49 al activar la grúa (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corriente en el conector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (A3)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X50 al activar la grúa (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corriente en el conector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X51 al activar la grúa (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corriente en el conector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X45 if activating crane (B2)?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X45 al activar la grúa (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating crane (C1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X45 al activar la grúa (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corriente en el conector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 1?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X52 al activar la reserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating reserve 2?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X52 al activar la reserva 2?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corriente en el conector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 1?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X53 al activar la reserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X53 al activar la reserva 2?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corriente en el conector X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if activating reserve 1?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X46 al activar la reserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X46 if activating reserve 2?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X46 al activar la reserva 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>¿Contenedor en el perno?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>¿Compruebe si el contenedor se ha introducido completamente en el perno?</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>¿Bloqueo adicional desbloqueado?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>¿Está desbloqueado el bloqueo adicional?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>¿Bloqueo ADR abierto?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>¿Está abierto el bloqueo ADR?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>¿grúa sobre contenedor fuera del bloqueo?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>¿Ha salido la grúa sobre contenedor de su posición de bloqueo?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>¿antiempotramiento en posición vertical?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>¿Se ha movido el antiempotramiento a su posición vertical?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>¿Sensor del bloqueo de retroceso en posición desviada?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>La función de bloqueo del sensor del bloqueo de retroceso está activa.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>¿Brazo principal bajado?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>¿Está el brazo principal completamente bajado?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>¡El sensor del perno bloquea correctamente el movimiento posterior del contenedor!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Desbloquee / abra el bloqueo adicional.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Abra el bloqueo ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Saque la grúa sobre contenedor de su bloqueo.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Mueva el antiempotramiento a su posición vertical.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Sensor del bloqueo de retroceso desviado.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Baje completamente el brazo principal.</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A2 activated but no current (HS1)</source>
        <translation>A2 activado, pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS2)</source>
        <translation>Trinquete activado, pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A1 activated but no current (HS3)</source>
        <translation>A1 activado, pero sin corriente (HS3)</translation>
    </message>
    <message>
        <source>TS in</source>
        <translation>TS dentro</translation>
    </message>
    <message>
        <source>TS in activated but no current (HS5)</source>
        <translation>TS dentro activado, pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>TS out</source>
        <translation>TS fuera</translation>
    </message>
    <message>
        <source>TS out activated but no current (HS6)</source>
        <translation>TS fuera activado, pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Underride in</source>
        <translation>Antiempotramiento dentro</translation>
    </message>
    <message>
        <source>Underride moving in activated but no current (HS7)</source>
        <translation>Retracción antiempotramiento activado, pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Underride out</source>
        <translation>Antiempotramiento fuera</translation>
    </message>
    <message>
        <source>Underride moving out activated but no current (HS8)</source>
        <translation>Extensión antiempotramiento activado, pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Lock Add. Lock</source>
        <translation>Bloquear bloqueo adic.</translation>
    </message>
    <message>
        <source>Lock additional lock activated but no current (HS9)</source>
        <translation>Bloquear el bloqueo adicional activado, pero sin corriente (HS9)</translation>
    </message>
    <message>
        <source>Unlock Add. Lock</source>
        <translation>Desbloquear bloqueo adic.</translation>
    </message>
    <message>
        <source>Unlock additional lock activated but no current (HS10)</source>
        <translation>Desbloquear el bloqueo adicional activado, pero sin corriente (HS10)</translation>
    </message>
    <message>
        <source>Moving hook out activated but no current (HS11)</source>
        <translation>Extensión del gancho activado, pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Moving hook in activated but no current (HS12)</source>
        <translation>Retracción del gancho activado, pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Bajada del brazo principal activado, pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Subida del brazo principal activado, pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Lift Support</source>
        <translation>Apoyo de elevación</translation>
    </message>
    <message>
        <source>Lift support activated but no current (HS15)</source>
        <translation>Apoyo de elevación activado, pero sin corriente (HS15)</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A3 activated but no current (HS16)</source>
        <translation>A3 activado, pero sin corriente (HS16)</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B1 activated but no current (HS17)</source>
        <translation>B1 activado, pero sin corriente (HS17)</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B2 activated but no current (HS18)</source>
        <translation>B2 activado, pero sin corriente (HS18)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C1 activated but no current (HS19)</source>
        <translation>C1 activado, pero sin corriente (HS19)</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch</source>
        <translation>Conmutador remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Trailer / side tipper switch activated but no current (HS20)</source>
        <translation>Conmutador remolque / volquete lateral activado, pero sin corriente (HS20)</translation>
    </message>
    <message>
        <source>Axle out</source>
        <translation>Eje fuera</translation>
    </message>
    <message>
        <source>Moving axle support out activated but no current (HS21)</source>
        <translation>Extensión del apoyo del eje activado, pero sin corriente (HS21)</translation>
    </message>
    <message>
        <source>Axle in</source>
        <translation>Eje dentro</translation>
    </message>
    <message>
        <source>Moving axle support in activated but no current (HS22)</source>
        <translation>Retracción del apoyo del eje activado, pero sin corriente (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS23)</source>
        <translation>Reserva 1 activado, pero sin corriente (HS23)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS24)</source>
        <translation>Reserva 1 activado, pero sin corriente (HS24)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS23)</source>
        <translation>Reserva 2 activado, pero sin corriente (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 activated but no current (HS24)</source>
        <translation>Reserva 2 activado, pero sin corriente (HS24)</translation>
    </message>
    <message>
        <source>Trailer in</source>
        <translation>Remolque dentro</translation>
    </message>
    <message>
        <source>Moving trailer in activated but no current (HS23)</source>
        <translation>Retracción del remolque activado, pero sin corriente (HS23)</translation>
    </message>
    <message>
        <source>Trailer out</source>
        <translation>Remolque fuera</translation>
    </message>
    <message>
        <source>Moving trailer out activated but no current (HS24)</source>
        <translation>Extensión del remolque activado, pero sin corriente (HS24)</translation>
    </message>
    <message>
        <source>Sensor underride guard with implausible value</source>
        <translation>Sensor antiempotramiento con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor del brazo principal con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensor del perno con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensor 1 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensor 2 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensor 3 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensor 4 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of axle support with implausible value</source>
        <translation>Sensor 1 del apoyo del eje con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of axle support with implausible value</source>
        <translation>Sensor 2 del apoyo del eje con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor end cushioning with implausible value</source>
        <translation>Sensor de amortiguación final con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensor remolque / volquete lateral con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensor grúa sobre contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensor del bloqueo de retroceso con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 for mobile crane with implausible value</source>
        <translation>Sensor 1 de la grúa móvil con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2  for mobile crane with implausible value</source>
        <translation>Sensor 2  de la grúa móvil con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensor 1 de la versión de bomberos (brazo de gancho) con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible valu</source>
        <translation>Sensor 2 de la versión de bomberos con valor no plausibl</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensor 3 de la versión de bomberos (perno) con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensor 4 de la versión de bomberos (control del contenedor) con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensor de pesaje con valor no plausible</translation>
    </message>
    <message>
        <source>Pressuresensor 1 weigher with implausible value</source>
        <translation>Sensor de presión 1 de pesaje con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor for limiting angle with implausible value</source>
        <translation>Sensor de limitación de ángulo con valor no plausible</translation>
    </message>
    <message>
        <source>Pressuresensor 2 weigher with implausible value</source>
        <translation>Sensor de presión 2 de pesaje con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 for ADR lock with implausible value</source>
        <translation>Sensor 1 del bloqueo ADR con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 for ADR lock with implausible value</source>
        <translation>Sensor 2 del bloqueo ADR con valor no plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>HLQ Features</source>
        <translation>Funciones HLQ</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Rueda de pulgar</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>¡compruebe / sustituya el sensor del perno!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>compruebe / sustituya el sensor uno del bloqueo adicional.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>compruebe / sustituya el sensor dos del bloqueo adicional.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>compruebe / sustituya el sensor uno del bloqueo ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>compruebe / sustituya el sensor dos del bloqueo ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Compruebe / sustituya el sensor de la grúa.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Compruebe / sustituya los sensores del antiempotramiento y de la limitación de ángulo.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo de retroceso.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Compruebe / sustituya el sensor del brazo principal.</translation>
    </message>
</context>
<context>
    <name>RollOffTipperFacelift</name>
    <message>
        <source>Tipping</source>
        <translation>Basculamiento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>Recogida</translation>
    </message>
    <message>
        <source>Moving hook arm</source>
        <translation>Mover el brazo de gancho</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Moving telescope</source>
        <translation>Mover el telescopio</translation>
    </message>
    <message>
        <source>Toggling catch</source>
        <translation>Conmutar el trinquete</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Extensión de la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Operating axle stabilizers </source>
        <translation>Accionar los estabilizadores de eje </translation>
    </message>
    <message>
        <source>Operating additional lock</source>
        <translation>Accionar el bloqueo adicional</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Trailer / Side tipper</source>
        <translation>Remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Protección antiempotramiento</translation>
    </message>
    <message>
        <source>Main arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Perno</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, right)</source>
        <translation>Sensor bloqueo adic. (interior/detrás, derecha)</translation>
    </message>
    <message>
        <source>ADR lock 1</source>
        <translation>Bloqueo ADR 1</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, right)</source>
        <translation>Sensor bloqueo adic. (exterior/delante, derecha)</translation>
    </message>
    <message>
        <source>ADR lock 2</source>
        <translation>Bloqueo ADR 2</translation>
    </message>
    <message>
        <source>Add. lock sensor (inside/back, left)</source>
        <translation>Sensor bloqueo adic. (interior/detrás, izquierda)</translation>
    </message>
    <message>
        <source>Crane lock</source>
        <translation>Bloqueo de grúa</translation>
    </message>
    <message>
        <source>Add. lock sensor (outside/front, left)</source>
        <translation>Sensor bloqueo adic. (exterior/delante, izquierda)</translation>
    </message>
    <message>
        <source>Pressure sensor 2 - E2</source>
        <translation>Sensor de presión 2 - E2</translation>
    </message>
    <message>
        <source>Add. lock sensor 1 right</source>
        <translation>Sensor bloqueo adic. 1 derecha</translation>
    </message>
    <message>
        <source>Add. lock sensor 2 right</source>
        <translation>Sensor bloqueo adic. 2 derecha</translation>
    </message>
    <message>
        <source>Add. lock sensor 3 left</source>
        <translation>Sensor bloqueo adic. 3 izquierda</translation>
    </message>
    <message>
        <source>Add. lock sensor 4 left</source>
        <translation>Sensor bloqueo adic. 4 izquierda</translation>
    </message>
    <message>
        <source>Pressure sensor 1 - E1</source>
        <translation>Sensor de presión 1 - E1</translation>
    </message>
    <message>
        <source>Axle stabilizers</source>
        <translation>Estabilizadores de eje</translation>
    </message>
    <message>
        <source>Pivoting angle limit</source>
        <translation>Límite del ángulo de giro</translation>
    </message>
    <message>
        <source>Firefighter Sens 1 hookarm</source>
        <translation>Bomberos sens. 1 brazo de gancho</translation>
    </message>
    <message>
        <source>Hookarm lock</source>
        <translation>Bloqueo del brazo de gancho</translation>
    </message>
    <message>
        <source>Moving back lock</source>
        <translation>Bloqueo de retroceso</translation>
    </message>
    <message>
        <source>Firefighter Sens 2 oscillating shaft</source>
        <translation>Bomberos sens. 2 eje oscilante</translation>
    </message>
    <message>
        <source>Firefighter Sens 3 bolt</source>
        <translation>Bomberos sens. 3 perno</translation>
    </message>
    <message>
        <source>Firefighter Sens 4 container-control</source>
        <translation>Bomberos sens. 4 control de contenedor</translation>
    </message>
    <message>
        <source>Weigher</source>
        <translation>Báscula</translation>
    </message>
    <message>
        <source>Tilt sensor</source>
        <translation>Sensor de inclinación</translation>
    </message>
    <message>
        <source>ADR 1/2 locked</source>
        <translation>ADR 1/2 bloqueado</translation>
    </message>
    <message>
        <source>ADR 3/4 unlocked</source>
        <translation>ADR 3/4 desbloqueado</translation>
    </message>
    <message>
        <source>Remote control plugged</source>
        <translation>Mando a distancia conectado</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Señal TDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrague Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>Fast lowering</source>
        <translation>Descenso rápido</translation>
    </message>
    <message>
        <source>Reserve 1</source>
        <translation>Reserva 1</translation>
    </message>
    <message>
        <source>LS-valve</source>
        <translation>Válvula LS</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Válvula de parada de emergencia</translation>
    </message>
    <message>
        <source>Catch</source>
        <translation>Trinquete</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentación de los sensores</translation>
    </message>
    <message>
        <source>Additional lock</source>
        <translation>Bloqueo adicional</translation>
    </message>
    <message>
        <source>Hook arm /TS forward</source>
        <translation>Brazo de gancho /TS adelante</translation>
    </message>
    <message>
        <source>Hook arm /TS backward</source>
        <translation>Brazo de gancho /TS atrás</translation>
    </message>
    <message>
        <source>Auxiliary function forward</source>
        <translation>Función auxiliar adelante</translation>
    </message>
    <message>
        <source>Auxiliary function backward</source>
        <translation>Función auxiliar atrás</translation>
    </message>
    <message>
        <source>Trailer lifting</source>
        <translation>Elevación del remolque</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3</source>
        <translation>Consumidor auxiliar A3</translation>
    </message>
    <message>
        <source>Trailer lowering</source>
        <translation>Descenso del remolque</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1</source>
        <translation>Consumidor auxiliar B1</translation>
    </message>
    <message>
        <source>Main arm lowering</source>
        <translation>Descenso del brazo principal</translation>
    </message>
    <message>
        <source>Main arm lifting</source>
        <translation>Elevación del brazo principal</translation>
    </message>
    <message>
        <source>Axle stabilizer</source>
        <translation>Estabilizador de eje</translation>
    </message>
    <message>
        <source>Trailer / sidetipper switch</source>
        <translation>Conmutador remolque / volquete lateral</translation>
    </message>
    <message>
        <source>Auxiliary consumer A1</source>
        <translation>Consumidor auxiliar A1</translation>
    </message>
    <message>
        <source>Auxiliary consumer A2</source>
        <translation>Consumidor auxiliar A2</translation>
    </message>
    <message>
        <source>Auxiliary consumer B2</source>
        <translation>Consumidor auxiliar B2</translation>
    </message>
    <message>
        <source>Auxiliary consumer C1</source>
        <translation>Consumidor auxiliar C1</translation>
    </message>
    <message>
        <source>Reserve 2</source>
        <translation>Reserva 2</translation>
    </message>
    <message>
        <source>Lifting support</source>
        <translation>Asistencia de elevación</translation>
    </message>
    <message>
        <source>Work light 1</source>
        <translation>Luz de trabajo 1</translation>
    </message>
    <message>
        <source>Work light 2</source>
        <translation>Luz de trabajo 2</translation>
    </message>
    <message>
        <source>E-valve gas vehicle</source>
        <translation>Válvula eléctrica vehículo de gas</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento del régimen del motor</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Señal acústica</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Arranque del motor</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Signal tone remote</source>
        <translation>Señal acústica mando</translation>
    </message>
    <message>
        <source>Signal axle stabilizer</source>
        <translation>Señal estabilizador de eje</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Señal brazo principal</translation>
    </message>
    <message>
        <source>Signal add. lock</source>
        <translation>Señal bloqueo adic.</translation>
    </message>
    <message>
        <source>Signal underride guard.</source>
        <translation>Señal protección antiempotramiento.</translation>
    </message>
    <message>
        <source>Signal crane</source>
        <translation>Señal grúa</translation>
    </message>
    <message>
        <source>Signal safety device</source>
        <translation>Señal dispositivo de seguridad</translation>
    </message>
    <message>
        <source>Firefighter tone signal</source>
        <translation>Señal acústica bomberos</translation>
    </message>
    <message>
        <source>Signal weigher</source>
        <translation>Señal báscula</translation>
    </message>
    <message>
        <source>Signal ADR</source>
        <translation>Señal ADR</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>arm button</source>
        <translation>botón brazo</translation>
    </message>
    <message>
        <source>move in hook arm</source>
        <translation>recoger brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move backward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el retroceso del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move backward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el retroceso del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move backward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el retroceso del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move backward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el retroceso del brazo de gancho</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>move out hook arm </source>
        <translation>extender brazo de gancho </translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the hook arm to move forward</source>
        <translation>El sensor del perno bloquea el avance del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the hook arm to move forward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el avance del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the hook arm to move forward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el avance del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook arm to move forward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el avance del brazo de gancho</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the hook arm to move forward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el avance del brazo de gancho</translation>
    </message>
    <message>
        <source>TS button</source>
        <translation>botón TS</translation>
    </message>
    <message>
        <source>lift TS</source>
        <translation>elevar TS</translation>
    </message>
    <message>
        <source>The sensor of the bolt blocks the TS arm to move forward</source>
        <translation>El sensor del perno bloquea el avance del brazo TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move forward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el avance del brazo TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move forward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el avance del brazo TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the TS arm to move forward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el avance del brazo TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move forward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el avance del brazo TS</translation>
    </message>
    <message>
        <source>lower TS</source>
        <translation>bajar TS</translation>
    </message>
    <message>
        <source>Sensor one of the additional lock blocks the TS arm to move backward</source>
        <translation>El sensor uno del bloqueo adicional bloquea el retroceso del brazo TS</translation>
    </message>
    <message>
        <source>Sensor three of the additional lock blocks the TS arm to move backward</source>
        <translation>El sensor tres del bloqueo adicional bloquea el retroceso del brazo TS</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks the hook TS to move backward</source>
        <translation>El sensor uno del bloqueo ADR bloquea el retroceso del gancho TS</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks the TS arm to move backward</source>
        <translation>El sensor dos del bloqueo ADR bloquea el retroceso del brazo TS</translation>
    </message>
    <message>
        <source>Catch button</source>
        <translation>botón trinquete</translation>
    </message>
    <message>
        <source>open catch</source>
        <translation>abrir trinquete</translation>
    </message>
    <message>
        <source>close catch</source>
        <translation>cerrar trinquete</translation>
    </message>
    <message>
        <source>underrun button</source>
        <translation>botón antiempotramiento</translation>
    </message>
    <message>
        <source>move out underride guard</source>
        <translation>extender protección antiempotramiento</translation>
    </message>
    <message>
        <source>Sensor crane on container blocks moving out the underride guard</source>
        <translation>El sensor grúa sobre contenedor bloquea la extensión de la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Sensor to lock moving in the hook arm blocks moving out the underride guard</source>
        <translation>El sensor de bloqueo de recogida del brazo de gancho bloquea la extensión de la protección antiempotramiento</translation>
    </message>
    <message>
        <source>move in underride guard</source>
        <translation>recoger protección antiempotramiento</translation>
    </message>
    <message>
        <source>axle button</source>
        <translation>botón eje</translation>
    </message>
    <message>
        <source>move out axle stabilizer</source>
        <translation>extender estabilizador de eje</translation>
    </message>
    <message>
        <source>move in axle stabilizer</source>
        <translation>recoger estabilizador de eje</translation>
    </message>
    <message>
        <source>lock button</source>
        <translation>botón bloqueo</translation>
    </message>
    <message>
        <source>open lock</source>
        <translation>abrir bloqueo</translation>
    </message>
    <message>
        <source>The main arm sensor blocks unlocking the additional lock</source>
        <translation>El sensor del brazo principal bloquea el desbloqueo del bloqueo adicional</translation>
    </message>
    <message>
        <source>close lock</source>
        <translation>cerrar bloqueo</translation>
    </message>
    <message>
        <source>The main arm sensor blocks locking the additional lock</source>
        <translation>El sensor del brazo principal bloquea el cierre del bloqueo adicional</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>lift main arm</source>
        <translation>elevar brazo principal</translation>
    </message>
    <message>
        <source>The sensor crane on container blocks lifting the main arm</source>
        <translation>El sensor grúa sobre contenedor bloquea la elevación del brazo principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lifting the main arm</source>
        <translation>El sensor uno del bloqueo ADR bloquea la elevación del brazo principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lifting the main arm</source>
        <translation>El sensor dos del bloqueo ADR bloquea la elevación del brazo principal</translation>
    </message>
    <message>
        <source>lower main arm</source>
        <translation>bajar brazo principal</translation>
    </message>
    <message>
        <source>Sensor one of the ADR lock blocks lowering the main arm</source>
        <translation>El sensor uno del bloqueo ADR bloquea el descenso del brazo principal</translation>
    </message>
    <message>
        <source>Sensor two of the ADR lock blocks lowering the main arm</source>
        <translation>El sensor dos del bloqueo ADR bloquea el descenso del brazo principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>elevar remolque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>bajar el remolque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>botón A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>botón B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>botón C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>botón D</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>botón pared trasera</translation>
    </message>
    <message>
        <source>side wall button</source>
        <translation>botón pared lateral</translation>
    </message>
    <message>
        <source>side tipper button</source>
        <translation>botón volquete lateral</translation>
    </message>
    <message>
        <source>ADR lock button</source>
        <translation>botón bloqueo ADR</translation>
    </message>
    <message>
        <source>height adjustable hook button</source>
        <translation>botón gancho regulable en altura</translation>
    </message>
    <message>
        <source>hydro engine button</source>
        <translation>botón motor hidráulico</translation>
    </message>
    <message>
        <source>hydraulic press button</source>
        <translation>botón prensa hidráulica</translation>
    </message>
    <message>
        <source>weigher button</source>
        <translation>botón báscula</translation>
    </message>
    <message>
        <source>static skip handler button</source>
        <translation>botón portacontenedores estático</translation>
    </message>
    <message>
        <source>static side loader button</source>
        <translation>botón cargador lateral estático</translation>
    </message>
    <message>
        <source>trailer side wall button</source>
        <translation>botón pared lateral del remolque</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>botón góndola</translation>
    </message>
    <message>
        <source>static rear wall button</source>
        <translation>botón pared trasera estática</translation>
    </message>
    <message>
        <source>static hydraulic press button</source>
        <translation>botón prensa hidráulica estática</translation>
    </message>
    <message>
        <source>static barrel button</source>
        <translation>botón barril estático</translation>
    </message>
    <message>
        <source>static winch button</source>
        <translation>botón cabrestante estático</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Corriente en el conector X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating fast lowering?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X36 al activar el descenso rápido?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating reserve one?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X36 al activar la reserva uno?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Corriente en el conector X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating LS-valve?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X37 al activar la válvula LS?</translation>
    </message>
    <message>
        <source>Current on connector X35</source>
        <translation>Corriente en el conector X35</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X35 if activating the catch?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X35 al activar el trinquete?</translation>
    </message>
    <message>
        <source>Current on connector X19</source>
        <translation>Corriente en el conector X19</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X19?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X19?</translation>
    </message>
    <message>
        <source>Current on connector X33</source>
        <translation>Corriente en el conector X33</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X33 if activating underride guard?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X33 al activar la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Current on connector X34</source>
        <translation>Corriente en el conector X34</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X34 if activating additional lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X34 al activar el bloqueo adicional?</translation>
    </message>
    <message>
        <source>Current on connector X26?</source>
        <translation>¿Corriente en el conector X26?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector x26 if moving out hook arm / TS arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector x26 al extender el brazo de gancho / brazo TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector x26 if moving in hook arm / TS arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector x26 al recoger el brazo de gancho / brazo TS?</translation>
    </message>
    <message>
        <source>Current on connector X30</source>
        <translation>Corriente en el conector X30</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X30 if moving out auxiliary consumer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X30 al extender el consumidor auxiliar?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X30 if moving in auxiliary consumer?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X30 al recoger el consumidor auxiliar?</translation>
    </message>
    <message>
        <source>Current on connector X31</source>
        <translation>Corriente en el conector X31</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if lifting trailor / side tipper?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X31 al elevar el remolque / volquete lateral?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X31 if activating auxiliary consumer A3?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X31 al activar el consumidor auxiliar A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if lowering trailor / side tipper?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X31 al bajar el remolque / volquete lateral?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X31 if activating auxiliary consumer B1?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X31 al activar el consumidor auxiliar B1?</translation>
    </message>
    <message>
        <source>Current on connector X25</source>
        <translation>Corriente en el conector X25</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X25 if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X25 al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X25 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X25 al elevar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Corriente en el conector X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if moving the axle stabiliters?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X38 al mover los estabilizadores de eje?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Corriente en el conector X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating trailer / side tipper?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X40 al activar el remolque / volquete lateral?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corriente en el conector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating crane (A1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X43 al activar la grúa (A1)?</translation>
    </message>
    <message>
        <source>Current on connector X44?</source>
        <translation>¿Corriente en el conector X44?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating crane (A2)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X44 al activar la grúa (A2)?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corriente en el conector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating crane (A3)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X49 al activar la grúa (A3)?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corriente en el conector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating crane (B1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X50 al activar la grúa (B1)?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corriente en el conector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating crane (B2)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X51 al activar la grúa (B2)?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corriente en el conector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating crane (C1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X52 al activar la grúa (C1)?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Corriente en el conector X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating reserve 1?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X39 al activar la reserva 1?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corriente en el conector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating reserve 2?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X53 al activar la reserva 2?</translation>
    </message>
    <message>
        <source>Container in bolt?</source>
        <translation>¿Contenedor en el perno?</translation>
    </message>
    <message>
        <source>Please check if the container has been moved completely into the bolt?</source>
        <translation>Compruebe si el contenedor se ha introducido completamente en el perno.</translation>
    </message>
    <message>
        <source>Additional lock unlocked?</source>
        <translation>¿Bloqueo adicional desbloqueado?</translation>
    </message>
    <message>
        <source>Is the additional lock unlocked?</source>
        <translation>¿Está desbloqueado el bloqueo adicional?</translation>
    </message>
    <message>
        <source>ADR lock open?</source>
        <translation>¿Bloqueo ADR abierto?</translation>
    </message>
    <message>
        <source>Is the ADR lock open?</source>
        <translation>¿Está abierto el bloqueo ADR?</translation>
    </message>
    <message>
        <source>crane on container out of lock?</source>
        <translation>¿grúa sobre contenedor fuera del bloqueo?</translation>
    </message>
    <message>
        <source>Has the crane on container moved out of its locking position?</source>
        <translation>¿Ha salido la grúa sobre contenedor de su posición de bloqueo?</translation>
    </message>
    <message>
        <source>underride guard in upright position?</source>
        <translation>¿protección antiempotramiento en posición vertical?</translation>
    </message>
    <message>
        <source>Has the underride guard moved into its upright position?</source>
        <translation>¿Se ha movido la protección antiempotramiento a su posición vertical?</translation>
    </message>
    <message>
        <source>Push back lock sensor in its deflected position?</source>
        <translation>¿Sensor del bloqueo de retroceso en su posición desviada?</translation>
    </message>
    <message>
        <source>The blocking function of the push back lock sensor is active.</source>
        <translation>La función de bloqueo del sensor del bloqueo de retroceso está activa.</translation>
    </message>
    <message>
        <source>Main arm lowered?</source>
        <translation>¿Brazo principal bajado?</translation>
    </message>
    <message>
        <source>Is the main arm completely lowered?</source>
        <translation>¿Está el brazo principal completamente bajado?</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Sensor of the bolt blocks correct the further movement of the container!</source>
        <translation>¡El sensor del perno bloquea correctamente el movimiento posterior del contenedor!</translation>
    </message>
    <message>
        <source>Unlock / open additional lock.</source>
        <translation>Desbloquear / abrir el bloqueo adicional.</translation>
    </message>
    <message>
        <source>Open ADR lock.</source>
        <translation>Abrir el bloqueo ADR.</translation>
    </message>
    <message>
        <source>Move the crane on container out of its lock.</source>
        <translation>Sacar la grúa sobre contenedor de su bloqueo.</translation>
    </message>
    <message>
        <source>Move the underride guard into its upright position.</source>
        <translation>Mover la protección antiempotramiento a su posición vertical.</translation>
    </message>
    <message>
        <source>Push back lock sensor deflected.</source>
        <translation>Sensor del bloqueo de retroceso desviado.</translation>
    </message>
    <message>
        <source>Lower the main arme completely.</source>
        <translation>Bajar completamente el brazo principal.</translation>
    </message>
    <message>
        <source>Fast Low.</source>
        <translation>Desc. ráp.</translation>
    </message>
    <message>
        <source>Res. 1</source>
        <translation>Res. 1</translation>
    </message>
    <message>
        <source>Fast lowering activated but no current (HS1)</source>
        <translation>Descenso rápido activado pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>Reserve 1 activated but no current (HS1)</source>
        <translation>Reserva 1 activada pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>LS-Valve</source>
        <translation>Válvula LS</translation>
    </message>
    <message>
        <source>LS-Valve activated but no current (HS2)</source>
        <translation>Válvula LS activada pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>Catch activated but no current (HS3)</source>
        <translation>Trinquete activado pero sin corriente (HS3)</translation>
    </message>
    <message>
        <source>U-Guard</source>
        <translation>Antiemp.</translation>
    </message>
    <message>
        <source>Underride guard activated but no current (HS5)</source>
        <translation>Protección antiempotramiento activada pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>Add.Lock</source>
        <translation>Bloq.adic.</translation>
    </message>
    <message>
        <source>Additional lock activated but no current (HS6)</source>
        <translation>Bloqueo adicional activado pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Hook arm moving forward activated but no current (HS7)</source>
        <translation>Avance del brazo de gancho activado pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Hook arm moving backward activated but no current (HS8)</source>
        <translation>Retroceso del brazo de gancho activado pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Aux. Fu.</source>
        <translation>Func. aux.</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving forward activated but no current (HS9)</source>
        <translation>Avance del consumidor auxiliar activado pero sin corriente (HS9)</translation>
    </message>
    <message>
        <source>Auxiliary consumer moving backward activated but no current (HS10)</source>
        <translation>Retroceso del consumidor auxiliar activado pero sin corriente (HS10)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remolque</translation>
    </message>
    <message>
        <source>Aux A3</source>
        <translation>Aux A3</translation>
    </message>
    <message>
        <source>Trailer / side tipper lifting activated but no current (HS11)</source>
        <translation>Elevación de remolque / volquete lateral activada pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Auxiliary consumer A3 activated but no current (HS11)</source>
        <translation>Consumidor auxiliar A3 activado pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Aux B1</source>
        <translation>Aux B1</translation>
    </message>
    <message>
        <source>Trailer / side tipper lowering activated but no current (HS12)</source>
        <translation>Descenso de remolque / volquete lateral activado pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Auxiliary consumer B1 activated but no current (HS12)</source>
        <translation>Consumidor auxiliar B1 activado pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Main arm lowering activated but no current (HS13)</source>
        <translation>Descenso del brazo principal activado pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Main arm lifting activated but no current (HS14)</source>
        <translation>Elevación del brazo principal activada pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Axle Support</source>
        <translation>Apoyo de eje</translation>
    </message>
    <message>
        <source>Axle stabilizer activated but no current (HS15)</source>
        <translation>Estabilizador de eje activado pero sin corriente (HS15)</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch</source>
        <translation>Conmutador remolque/volquete lateral</translation>
    </message>
    <message>
        <source>Trailer/SideTipper switch activated but no current (HS16)</source>
        <translation>Conmutador remolque/volquete lateral activado pero sin corriente (HS16)</translation>
    </message>
    <message>
        <source>Crane A1</source>
        <translation>Grúa A1</translation>
    </message>
    <message>
        <source>Crane A1 valve activated but no current (HS17)</source>
        <translation>Válvula de grúa A1 activada pero sin corriente (HS17)</translation>
    </message>
    <message>
        <source>Crane A2</source>
        <translation>Grúa A2</translation>
    </message>
    <message>
        <source>Crane A2 valve activated but no current (HS18)</source>
        <translation>Válvula de grúa A2 activada pero sin corriente (HS18)</translation>
    </message>
    <message>
        <source>Crane A3</source>
        <translation>Grúa A3</translation>
    </message>
    <message>
        <source>Crane A3 valve activated but no current (HS19)</source>
        <translation>Válvula de grúa A3 activada pero sin corriente (HS19)</translation>
    </message>
    <message>
        <source>Crane B1</source>
        <translation>Grúa B1</translation>
    </message>
    <message>
        <source>Crane B1 valve activated but no current (HS20)</source>
        <translation>Válvula de grúa B1 activada pero sin corriente (HS20)</translation>
    </message>
    <message>
        <source>Crane B2</source>
        <translation>Grúa B2</translation>
    </message>
    <message>
        <source>Crane B2 valve activated but no current (HS21)</source>
        <translation>Válvula de grúa B2 activada pero sin corriente (HS21)</translation>
    </message>
    <message>
        <source>Crane C1</source>
        <translation>Grúa C1</translation>
    </message>
    <message>
        <source>Crane C1 valve activated but no current (HS22)</source>
        <translation>Válvula de grúa C1 activada pero sin corriente (HS22)</translation>
    </message>
    <message>
        <source>Reserve 1 switch activated but no current (HS23)</source>
        <translation>Interruptor reserva 1 activado pero sin corriente (HS23)</translation>
    </message>
    <message>
        <source>Reserve 2 switch activated but no current (HS24)</source>
        <translation>Interruptor reserva 2 activado pero sin corriente (HS24)</translation>
    </message>
    <message>
        <source>Sensor trailer / side tipper with implausible value</source>
        <translation>Sensor de remolque / volquete lateral con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor underride guard liefert unplausiblen Wert</source>
        <translation>Sensor de protección antiempotramiento con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor del brazo principal con valor no plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>Sensor bolt with implausible value</source>
        <translation>Sensor del perno con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of addit. lock with implausible value</source>
        <translation>Sensor 1 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of ADR lock with implausible value</source>
        <translation>Sensor 1 del bloqueo ADR con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of addit. lock with implausible value</source>
        <translation>Sensor 2 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of ADR lock with implausible value</source>
        <translation>Sensor 2 del bloqueo ADR con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 3 of addit. lock with implausible value</source>
        <translation>Sensor 3 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor crane on container with implausible value</source>
        <translation>Sensor de grúa sobre contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of addit. lock with implausible value</source>
        <translation>Sensor 4 del bloqueo adic. con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor underride guard / roller stabilizer with implausible value</source>
        <translation>Sensor de protección antiempotramiento / estabilizador de rodillos con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor(s) of right and / or left axle stabilizer with implausible value(s)</source>
        <translation>Sensor(es) del estabilizador de eje derecho y / o izquierdo con valor(es) no plausible(s)</translation>
    </message>
    <message>
        <source>Sensor of pivoting angle lock with implausible value</source>
        <translation>Sensor del bloqueo del ángulo de giro con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 1 of fire fighter edition (hook arm) with implausible value</source>
        <translation>Sensor 1 de la versión bomberos (brazo de gancho) con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor move back lock with implausible value</source>
        <translation>Sensor del bloqueo de retroceso con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 2 of fire fighter edition with implausible value</source>
        <translation>Sensor 2 de la versión bomberos con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 3 of fire fighter edition (bolt) with implausible value</source>
        <translation>Sensor 3 de la versión bomberos (perno) con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor 4 of fire fighter edition (container control) with implausible value</source>
        <translation>Sensor 4 de la versión bomberos (control de contenedor) con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor weigher with implausible value</source>
        <translation>Sensor de báscula con valor no plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>HLW Features</source>
        <translation>Funciones HLW</translation>
    </message>
    <message>
        <source>Add-On Lock</source>
        <translation>Bloqueo adicional</translation>
    </message>
    <message>
        <source>Underrun Protect.</source>
        <translation>Protección antiemp.</translation>
    </message>
    <message>
        <source>Underrun Protect. mode</source>
        <translation>Modo protección antiemp.</translation>
    </message>
    <message>
        <source>Underrun Protect. timer</source>
        <translation>Temporizador protección antiemp.</translation>
    </message>
    <message>
        <source>ADR Lock</source>
        <translation>Bloqueo ADR</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Control de secuencia</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>TS catch timer</source>
        <translation>Temporizador trinquete TS</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>modo góndola</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>modo de país</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Escandinavia</translation>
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
        <translation>Suiza</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>amortiguación final</translation>
    </message>
    <message>
        <source>Angle &amp; pressure</source>
        <translation>Ángulo y presión</translation>
    </message>
    <message>
        <source>fast lowering angle 1</source>
        <translation>ángulo de descenso rápido 1</translation>
    </message>
    <message>
        <source>fast lowering angle 2</source>
        <translation>ángulo de descenso rápido 2</translation>
    </message>
    <message>
        <source>fast pickup angle 1</source>
        <translation>ángulo de recogida rápida 1</translation>
    </message>
    <message>
        <source>fast pickup angle 2</source>
        <translation>ángulo de recogida rápida 2</translation>
    </message>
    <message>
        <source>fast lowering current 1</source>
        <translation>corriente de descenso rápido 1</translation>
    </message>
    <message>
        <source>fast lowering current 2</source>
        <translation>corriente de descenso rápido 2</translation>
    </message>
    <message>
        <source>fast pickup activation angle</source>
        <translation>ángulo de activación de recogida rápida</translation>
    </message>
    <message>
        <source>settle cushioning angle</source>
        <translation>ángulo de amortiguación al depositar</translation>
    </message>
    <message>
        <source>settle cushioning current</source>
        <translation>corriente de amortiguación al depositar</translation>
    </message>
    <message>
        <source>fast lower pressure</source>
        <translation>presión de descenso rápido</translation>
    </message>
    <message>
        <source>fast pickup pressure</source>
        <translation>presión de recogida rápida</translation>
    </message>
    <message>
        <source>fast lowering valve</source>
        <translation>válvula de descenso rápido</translation>
    </message>
    <message>
        <source>current for slow lifting</source>
        <translation>corriente para elevación lenta</translation>
    </message>
    <message>
        <source>Thump wheel</source>
        <translation>Rueda de pulgar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>check / substitute sensor of the bolt!</source>
        <translation>¡comprobar / sustituir el sensor del perno!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of additional lock.</source>
        <translation>comprobar / sustituir el sensor uno del bloqueo adicional.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of additional lock.</source>
        <translation>comprobar / sustituir el sensor dos del bloqueo adicional.</translation>
    </message>
    <message>
        <source>check / substitute sensor one of ADR lock.</source>
        <translation>comprobar / sustituir el sensor uno del bloqueo ADR.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of ADR lock.</source>
        <translation>comprobar / sustituir el sensor dos del bloqueo ADR.</translation>
    </message>
    <message>
        <source>Check / substitute crane sensor.</source>
        <translation>Comprobar / sustituir el sensor de la grúa.</translation>
    </message>
    <message>
        <source>Check / substitute sensors for the underride guard and the angle limit.</source>
        <translation>Comprobar / sustituir los sensores de la protección antiempotramiento y del límite de ángulo.</translation>
    </message>
    <message>
        <source>Check / substitute push back lock sensor.</source>
        <translation>Comprobar / sustituir el sensor del bloqueo de retroceso.</translation>
    </message>
    <message>
        <source>Check / substitute main arm sensor.</source>
        <translation>Comprobar / sustituir el sensor del brazo principal.</translation>
    </message>
</context>
<context>
    <name>SchematicOrvoControlDrawing</name>
    <message>
        <source>The error guide knows no functions of this body&apos;s remote control.</source>
        <translation>La guía de errores no conoce ninguna función del mando a distancia de esta carrocería.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Style</source>
        <translation>Estilo de la interfaz</translation>
    </message>
    <message>
        <source>Customer Feedback</source>
        <translation>Opiniones de clientes</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Give Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Show Privacy Statement</source>
        <translation>Mostrar la declaración de privacidad</translation>
    </message>
    <message>
        <source>Accepted on %1</source>
        <translation>Aceptada el %1</translation>
    </message>
</context>
<context>
    <name>SkipHandler</name>
    <message>
        <source>Moving main arms</source>
        <translation>Movimiento de los brazos principales</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimiento del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimiento de ambos estabilizadores</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimiento del estabilizador derecho</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimiento del telescopio izquierdo</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimiento de ambos telescopios</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimiento del telescopio derecho</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>estabilizador izquierdo</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio izquierdo</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>brazo principal</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>gancho basculante central</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>mando exterior</translation>
    </message>
    <message>
        <source>container clamp one sensor</source>
        <translation>sensor 1 de la pinza del contenedor</translation>
    </message>
    <message>
        <source>container clamp two sensor</source>
        <translation>sensor 2 de la pinza del contenedor</translation>
    </message>
    <message>
        <source>container clamp three sensor</source>
        <translation>sensor 3 de la pinza del contenedor</translation>
    </message>
    <message>
        <source>container clamp four sensor</source>
        <translation>sensor 4 de la pinza del contenedor</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>sensor del gancho basculante exterior</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>sensor del control de basculamiento del remolque</translation>
    </message>
    <message>
        <source>telescope unlock</source>
        <translation>desbloqueo del telescopio</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensor de presión derecho</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensor de presión izquierdo</translation>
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
        <translation>HLQ FL sensor 25</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>bajada del gancho basculante central</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>subida del gancho basculante central</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentación de los sensores</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>subir / bajar PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>conmutador subir / bajar</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>abrir pinza del contenedor</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>cerrar pinza del contenedor</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>control del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>bajada del gancho basculante exterior</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>subida del gancho basculante exterior</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruptor del remolque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruptor de la grúa</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento del régimen del motor</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Señal acústica de movimiento</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Arranque del motor</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Señal brazo principal</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Señal estabilizadores</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Señal bloqueo</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Señal control de basculamiento</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>botón del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>extender estabilizador izquierdo</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>El sensor %1 bloquea %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo de vuelco en altura derecho</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo de vuelco en altura izquierdo</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>recoger estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>both jack button</source>
        <translation>botón de ambos estabilizadores</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>extender ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la extensión de ambos estabilizadores</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>recoger ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la recogida de ambos estabilizadores</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>botón del estabilizador derecho</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>extender estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>recoger estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>botón del telescopio izquierdo</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>extender telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>recoger telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>botón de ambos telescopios</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>extender ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la extensión de ambos telescopios</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>recoger ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la recogida de ambos telescopios</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>botón del telescopio derecho</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>extender telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>recoger telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Subir brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>la subida del brazo principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Bajar brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la bajada del brazo principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Subir remolque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Bajar remolque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activar grúa</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>botón de los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Subir ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Bajar ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Subir gancho basculante central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>el gancho basculante central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Bajar gancho basculante central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>botón de la pinza del contenedor</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pinza del contenedor</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>botón del bloqueo del contenedor</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>abrir bloqueo del contenedor</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>el bloqueo del contenedor</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>cerrar bloqueo del contenedor</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>¡El sensor del dispositivo de vuelco en altura bloquea correctamente el movimiento posterior del contenedor!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Desbloquee / abra la pinza del contenedor.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Abra el bloqueo del contenedor.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Baje el gancho basculante central</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corriente en el conector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?? if activating fast lowering?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X?? al activar el descenso rápido?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating LS-valve?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la válvula LS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating the catch?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar el retén?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating underride guard?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating additional lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar el bloqueo adicional?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X26 if moving out hook arm / TS arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X26 al extender el brazo de gancho / brazo TS?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X6 if moving in hook arm / TS arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X6 al recoger el brazo de gancho / brazo TS?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving out auxiliary consumer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al extender el consumidor auxiliar?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if moving in auxiliary consumer?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X al recoger el consumidor auxiliar?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating auxiliary consumer A3?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar el consumidor auxiliar A3?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if activating auxiliary consumer B1?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X al activar el consumidor auxiliar B1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X al subir el brazo principal?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if moving the axle stabiliters?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al mover los estabilizadores de eje?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating trailer / side tipper?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar el remolque / volquete lateral?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la grúa (A1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A2)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la grúa (A2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (A3)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la grúa (A3)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la grúa (B1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (B2)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la grúa (B2)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating crane (C1)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la grúa (C1)?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating reserve 1?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar la reserva 1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if ?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al ?</translation>
    </message>
    <message>
        <source>Container ?</source>
        <translation>¿Contenedor?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Compruebe: ¿está tensada la cadena derecha del dispositivo de vuelco en altura?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>¿pinza del contenedor desbloqueada?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>¿Está desbloqueada la pinza del contenedor?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>¿bloqueo delantero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>¿Está abierto el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>¿bloqueo trasero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>¿Está abierto el bloqueo trasero del contenedor?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>¿gancho basculante central abajo?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>¿Está abajo el gancho basculante central?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Gancho central</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Subida del gancho basculante central activada pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Bajada del gancho basculante central activada pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Bajada del telescopio derecho activada pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Subida del telescopio derecho activada pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Bajada del telescopio izquierdo activada pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Subida del telescopio izquierdo activada pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Bajada del estabilizador derecho activada pero sin corriente (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Subida del estabilizador derecho activada pero sin corriente (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Bajada del estabilizador izquierdo activada pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Subida del estabilizador izquierdo activada pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Movimiento del brazo principal activado pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Conmutador de dirección del brazo principal activado pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Pinza cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Apertura de la pinza del contenedor activada pero sin corriente (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Cierre de la pinza del contenedor activado pero sin corriente (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Bloqueo cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Bloqueo delantero del contenedor activado pero sin corriente (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Subida de los ganchos basculantes exteriores activada pero sin corriente (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Bajada de los ganchos basculantes exteriores activada pero sin corriente (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remolque</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Válvula del remolque activada pero sin corriente (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grúa</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Válvula de la grúa activada pero sin corriente (HS22)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor del estabilizador derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor del estabilizador izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor del telescopio derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor del telescopio izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor del brazo principal con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante central con valor no plausible</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Mando exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensor delantero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensor trasero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensor derecho del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensor izquierdo del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor del control de basculamiento del remolque con valor no plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensor de presión derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensor de presión izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor del control del retén del gancho basculante con valor no plausible</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Mando exterior del retén del gancho basculante con valor no plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>SKX Features</source>
        <translation>Funciones SKX</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensor derecho del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensor izquierdo del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado derecho del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado izquierdo del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 1 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 2 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo delantero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo trasero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Compruebe / sustituya el sensor del gancho basculante central.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1216</name>
    <message>
        <source>Tipping</source>
        <translation>Basculamiento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimiento del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimiento de ambos estabilizadores</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimiento del estabilizador derecho</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimiento del telescopio izquierdo</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimiento de ambos telescopios</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimiento del telescopio derecho</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>estabilizador izquierdo</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio izquierdo</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>brazo principal</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>gancho basculante central</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>mando exterior</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>sensor de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>sensor de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>sensor del gancho basculante exterior</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>sensor del control de basculamiento del remolque</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensor de presión derecho</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensor de presión izquierdo</translation>
    </message>
    <message>
        <source>sensor turning shaft</source>
        <translation>sensor del eje de giro</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>pulsador del retén</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Señal TDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrague Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>bajada del gancho basculante central</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>subida del gancho basculante central</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentación de los sensores</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>subir / bajar PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>conmutador subir / bajar</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>abrir pinza del contenedor</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>cerrar pinza del contenedor</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>abrir / cerrar retén</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>control del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>subida del gancho basculante exterior</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>bajada del gancho basculante exterior</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruptor del remolque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruptor de la grúa</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>interruptor de parada de emergencia</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>válvula de parada de emergencia</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>interruptor 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>interruptor 2 BKE / CV</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento del régimen del motor</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Señal acústica de movimiento</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Arranque del motor</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Señal brazo principal</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Señal estabilizadores</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Señal bloqueo</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Señal control de basculamiento</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>mando a distancia no guardado</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Carga del mando a distancia</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>botón del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>extender estabilizador izquierdo</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>El sensor %1 bloquea %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo de vuelco en altura derecho</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo de vuelco en altura izquierdo</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>recoger estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>botón de los estabilizadores</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>extender ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la extensión de ambos estabilizadores</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>recoger ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la recogida de ambos estabilizadores</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>botón del estabilizador derecho</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>extender estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>recoger estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>botón del telescopio izquierdo</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>extender telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>recoger telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>botón de ambos telescopios</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>extender ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la extensión de ambos telescopios</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>recoger ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la recogida de ambos telescopios</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>botón del telescopio derecho</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>extender telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>recoger telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Subir brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>la subida del brazo principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Bajar brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la bajada del brazo principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Subir remolque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Bajar remolque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activar grúa</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>botón de los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Subir ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Bajar ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Subir gancho basculante central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>el gancho basculante central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Bajar gancho basculante central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>botón de la pinza del contenedor</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pinza del contenedor</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>botón del bloqueo del contenedor</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>abrir bloqueo del contenedor</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>el bloqueo del contenedor</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>cerrar bloqueo del contenedor</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>¡El sensor del dispositivo de vuelco en altura bloquea correctamente el movimiento posterior del contenedor!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Desbloquee / abra la pinza del contenedor.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Abra el bloqueo del contenedor.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Baje el gancho basculante central</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Corriente en el conector X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X36 al activar el gancho basculante central?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Corriente en el conector X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X37 al activar el gancho basculante central?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corriente en el conector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Corriente en el conector X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X39 al activar el telescopio derecho?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Corriente en el conector X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X40 al activar el telescopio derecho?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Corriente en el conector X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X41 al activar el telescopio izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Corriente en el conector X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X42 al activar el telescopio izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corriente en el conector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X43 al activar el estabilizador derecho?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corriente en el conector X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X44 al activar el estabilizador derecho?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corriente en el conector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X45 al activar el estabilizador izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corriente en el conector X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X46 al activar el estabilizador izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corriente en el conector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X47 al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corriente en el conector X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X48 al subir el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corriente en el conector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X49 al activar las pinzas del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corriente en el conector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X50 al activar las pinzas del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Corriente en el conector X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X69 al activar el retén?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corriente en el conector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X52 al activar el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corriente en el conector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X53 al activar los ganchos basculantes exteriores?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Corriente en el conector X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X54 al activar los ganchos basculantes exteriores?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Corriente en el conector X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X38 al activar el remolque?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corriente en el conector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X51 al activar la grúa?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Corriente en el conector X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X73 al activar el bloqueo del contenedor?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>¿cadena del dispositivo de vuelco en altura tensada?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Compruebe: ¿está tensada la cadena derecha del dispositivo de vuelco en altura?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Compruebe: ¿está tensada la cadena izquierda del dispositivo de vuelco en altura?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>¿pinza del contenedor desbloqueada?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>¿Está desbloqueada la pinza del contenedor?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>¿bloqueo delantero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>¿Está abierto el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>¿bloqueo trasero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>¿Está abierto el bloqueo trasero del contenedor?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>¿gancho basculante central abajo?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>¿Está abajo el gancho basculante central?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Gancho central</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Subida del gancho basculante central activada pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Bajada del gancho basculante central activada pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Bajada del telescopio derecho activada pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Subida del telescopio derecho activada pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Bajada del telescopio izquierdo activada pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Subida del telescopio izquierdo activada pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Bajada del estabilizador derecho activada pero sin corriente (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Subida del estabilizador derecho activada pero sin corriente (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Bajada del estabilizador izquierdo activada pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Subida del estabilizador izquierdo activada pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Movimiento del brazo principal activado pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Conmutador de dirección del brazo principal activado pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Pinza cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Apertura de la pinza del contenedor activada pero sin corriente (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Cierre de la pinza del contenedor activado pero sin corriente (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Bloqueo cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Bloqueo delantero del contenedor activado pero sin corriente (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Subida de los ganchos basculantes exteriores activada pero sin corriente (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Bajada de los ganchos basculantes exteriores activada pero sin corriente (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remolque</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Válvula del remolque activada pero sin corriente (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grúa</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Válvula de la grúa activada pero sin corriente (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Interruptor pinza / bloqueo activado pero sin corriente (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Interruptor pinza / bloqueo activado pero sin corriente (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor del estabilizador derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor del estabilizador izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor del telescopio derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor del telescopio izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor del brazo principal con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante central con valor no plausible</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Mando exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensor delantero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensor trasero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensor derecho del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensor izquierdo del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor del control de basculamiento del remolque con valor no plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensor de presión derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensor de presión izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor del control del retén del gancho basculante con valor no plausible</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Mando exterior del retén del gancho basculante con valor no plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>SKX 12/16 Features</source>
        <translation>Funciones SKX 12/16</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>ganchos automáticos</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>bloqueos en el control secuencial</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>presión del control secuencial</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>presión al recoger los estabilizadores</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>presión al extender los estabilizadores</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>aumento de presión al extender los estabilizadores</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>presión del control secuencial para los bloqueos</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>presión final para los bloqueos</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensor derecho del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensor izquierdo del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado derecho del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado izquierdo del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 1 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 2 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo delantero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo trasero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Compruebe / sustituya el sensor del gancho basculante central.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX1418</name>
    <message>
        <source>Tipping</source>
        <translation>Basculamiento</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimiento del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimiento de ambos estabilizadores</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimiento del estabilizador derecho</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimiento del telescopio izquierdo</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimiento de ambos telescopios</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimiento del telescopio derecho</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>estabilizador izquierdo</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio izquierdo</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>brazo principal</translation>
    </message>
    <message>
        <source>tilt shaft position</source>
        <translation>posición del eje basculante</translation>
    </message>
    <message>
        <source>pressure switch inner hook</source>
        <translation>presostato del gancho interior</translation>
    </message>
    <message>
        <source>pressure switch outer hook</source>
        <translation>presostato del gancho exterior</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>sensor de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>sensor de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>auxiliary sensor 1</source>
        <translation>sensor auxiliar 1</translation>
    </message>
    <message>
        <source>SK control active</source>
        <translation>control SK activo</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>auxiliary sensor 2</source>
        <translation>sensor auxiliar 2</translation>
    </message>
    <message>
        <source>trailor tipper control sensor</source>
        <translation>sensor del control de basculamiento del remolque</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensor de presión derecho</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensor de presión izquierdo</translation>
    </message>
    <message>
        <source>oil level</source>
        <translation>nivel de aceite</translation>
    </message>
    <message>
        <source>oil temperature</source>
        <translation>temperatura del aceite</translation>
    </message>
    <message>
        <source>underrun protection</source>
        <translation>protección antiempotramiento</translation>
    </message>
    <message>
        <source>push-button catch</source>
        <translation>pulsador del retén</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Señal TDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrague Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>middle tipper hook down</source>
        <translation>bajada del gancho basculante central</translation>
    </message>
    <message>
        <source>middle tipper hook up</source>
        <translation>subida del gancho basculante central</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentación de los sensores</translation>
    </message>
    <message>
        <source>right telescope in</source>
        <translation>recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>right telescope out</source>
        <translation>extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope in</source>
        <translation>recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>left telescope out</source>
        <translation>extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>right jack in</source>
        <translation>recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>right jack out</source>
        <translation>extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack in</source>
        <translation>recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>left jack out</source>
        <translation>extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>lift / lower PWM</source>
        <translation>subir / bajar PWM</translation>
    </message>
    <message>
        <source>lift / lower changeover switch</source>
        <translation>conmutador subir / bajar</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>abrir pinza del contenedor</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>cerrar pinza del contenedor</translation>
    </message>
    <message>
        <source>open / close catch</source>
        <translation>abrir / cerrar retén</translation>
    </message>
    <message>
        <source>control front container lock</source>
        <translation>control del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>outer tipper hook up</source>
        <translation>subida del gancho basculante exterior</translation>
    </message>
    <message>
        <source>outer tipper hook down</source>
        <translation>bajada del gancho basculante exterior</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruptor del remolque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruptor de la grúa</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>válvula de parada de emergencia</translation>
    </message>
    <message>
        <source>switch one BKE / CV</source>
        <translation>interruptor 1 BKE / CV</translation>
    </message>
    <message>
        <source>switch two BKE / CV</source>
        <translation>interruptor 2 BKE / CV</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV1</source>
        <translation>consumidor auxiliar ZV1</translation>
    </message>
    <message>
        <source>fast lifting</source>
        <translation>elevación rápida</translation>
    </message>
    <message>
        <source>trailer lifting / TL</source>
        <translation>elevación del remolque / TL</translation>
    </message>
    <message>
        <source>trailer lowering</source>
        <translation>descenso del remolque</translation>
    </message>
    <message>
        <source>auxiliary consumer ZV2</source>
        <translation>consumidor auxiliar ZV2</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento del régimen del motor</translation>
    </message>
    <message>
        <source>Signal tone movement</source>
        <translation>Señal acústica de movimiento</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Arranque del motor</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Signal main arm</source>
        <translation>Señal brazo principal</translation>
    </message>
    <message>
        <source>Signal jacks</source>
        <translation>Señal estabilizadores</translation>
    </message>
    <message>
        <source>Signal lock</source>
        <translation>Señal bloqueo</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>mando a distancia no guardado</translation>
    </message>
    <message>
        <source>Remote control charging</source>
        <translation>Carga del mando a distancia</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>botón del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>extender estabilizador izquierdo</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>El sensor %1 bloquea %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo de vuelco en altura derecho</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo de vuelco en altura izquierdo</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>recoger estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>botón de los estabilizadores</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>extender ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la extensión de ambos estabilizadores</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>recoger ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la recogida de ambos estabilizadores</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>botón del estabilizador derecho</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>extender estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>recoger estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>botón del telescopio izquierdo</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>extender telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>recoger telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>botón de ambos telescopios</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>extender ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la extensión de ambos telescopios</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>recoger ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la recogida de ambos telescopios</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>botón del telescopio derecho</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>extender telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>recoger telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Subir brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>la subida del brazo principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Bajar brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la bajada del brazo principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Subir remolque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Bajar remolque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activar grúa</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>botón de los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Subir ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Bajar ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Subir gancho basculante central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>el gancho basculante central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Bajar gancho basculante central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>botón de la pinza del contenedor</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pinza del contenedor</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>botón del bloqueo del contenedor</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>abrir bloqueo del contenedor</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>el bloqueo del contenedor</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>cerrar bloqueo del contenedor</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>¡El sensor del dispositivo de vuelco en altura bloquea correctamente el movimiento posterior del contenedor!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Desbloquee / abra la pinza del contenedor.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Abra el bloqueo del contenedor.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Baje el gancho basculante central</translation>
    </message>
    <message>
        <source>Current on connector X36</source>
        <translation>Corriente en el conector X36</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X36 if activating middle tipper hook?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X36 al activar el gancho basculante central?</translation>
    </message>
    <message>
        <source>Current on connector X37</source>
        <translation>Corriente en el conector X37</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X37 if activating middle tipper hook?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X37 al activar el gancho basculante central?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corriente en el conector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X if activating ?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X al activar ?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X?</translation>
    </message>
    <message>
        <source>Current on connector X39</source>
        <translation>Corriente en el conector X39</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X39 if activating right telescope?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X39 al activar el telescopio derecho?</translation>
    </message>
    <message>
        <source>Current on connector X40</source>
        <translation>Corriente en el conector X40</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X40 if activating right telescope?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X40 al activar el telescopio derecho?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Corriente en el conector X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if activating left telescop?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X41 al activar el telescopio izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Corriente en el conector X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if activating left telescop?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X42 al activar el telescopio izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corriente en el conector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if activating right jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X43 al activar el estabilizador derecho?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corriente en el conector X44</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X44 if activating right jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X44 al activar el estabilizador derecho?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corriente en el conector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if activating left jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X45 al activar el estabilizador izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corriente en el conector X46</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X46 if activating left jack?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X46 al activar el estabilizador izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corriente en el conector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X47 al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corriente en el conector X48</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X48 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X48 al subir el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corriente en el conector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if activating the container clamps?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X49 al activar las pinzas del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corriente en el conector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if activating the container clamps?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X50 al activar las pinzas del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X69</source>
        <translation>Corriente en el conector X69</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 69 if activating the catch?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X69 al activar el retén?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corriente en el conector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X52 if activating the front container lock)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X52 al activar el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corriente en el conector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if activating the outer tipper hooks)?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X53 al activar los ganchos basculantes exteriores?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Corriente en el conector X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if activating the outer tipper hooks?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X54 al activar los ganchos basculantes exteriores?</translation>
    </message>
    <message>
        <source>Current on connector X38</source>
        <translation>Corriente en el conector X38</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X38 if activating the trailer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X38 al activar el remolque?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corriente en el conector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if activating the crane?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X51 al activar la grúa?</translation>
    </message>
    <message>
        <source>Current on connector X73</source>
        <translation>Corriente en el conector X73</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X73 if activating container lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X73 al activar el bloqueo del contenedor?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>¿cadena del dispositivo de vuelco en altura tensada?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension ?</source>
        <translation>Compruebe: ¿está tensada la cadena derecha del dispositivo de vuelco en altura?</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension ?</source>
        <translation>Compruebe: ¿está tensada la cadena izquierda del dispositivo de vuelco en altura?</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>¿pinza del contenedor desbloqueada?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>¿Está desbloqueada la pinza del contenedor?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>¿bloqueo delantero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>¿Está abierto el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>¿bloqueo trasero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>¿Está abierto el bloqueo trasero del contenedor?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>¿gancho basculante central abajo?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>¿Está abajo el gancho basculante central?</translation>
    </message>
    <message>
        <source>Mid.Hook</source>
        <translation>Gancho central</translation>
    </message>
    <message>
        <source>Ascending of middle tipper hook activated but no current (HS1)</source>
        <translation>Subida del gancho basculante central activada pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>Descending of middle tipper hook activated but no current (HS2)</source>
        <translation>Bajada del gancho basculante central activada pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Descending of right telescope activated but no current (HS5)</source>
        <translation>Bajada del telescopio derecho activada pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>Ascending of right telescope activated but no current (HS6)</source>
        <translation>Subida del telescopio derecho activada pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Descending of left telescope activated but no current (HS7)</source>
        <translation>Bajada del telescopio izquierdo activada pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Ascending of left telescope activated but no current (HS8)</source>
        <translation>Subida del telescopio izquierdo activada pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Descending of right jack activated but no current (HS9)</source>
        <translation>Bajada del estabilizador derecho activada pero sin corriente (HS9)</translation>
    </message>
    <message>
        <source>Ascending of right jack activated but no current (HS10)</source>
        <translation>Subida del estabilizador derecho activada pero sin corriente (HS10)</translation>
    </message>
    <message>
        <source>Descending of left jack activated but no current (HS11)</source>
        <translation>Bajada del estabilizador izquierdo activada pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Ascending of left jack activated but no current (HS12)</source>
        <translation>Subida del estabilizador izquierdo activada pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Main Arm</source>
        <translation>Brazo principal</translation>
    </message>
    <message>
        <source>Main arm movement activated but no current (HS13)</source>
        <translation>Movimiento del brazo principal activado pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Main arm direction switch activated but no current (HS14)</source>
        <translation>Conmutador de dirección del brazo principal activado pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Cont.Clamp</source>
        <translation>Pinza cont.</translation>
    </message>
    <message>
        <source>Open container clamping activated but no current (HS15)</source>
        <translation>Apertura de la pinza del contenedor activada pero sin corriente (HS15)</translation>
    </message>
    <message>
        <source>Close container clamping activated but no current (HS16)</source>
        <translation>Cierre de la pinza del contenedor activado pero sin corriente (HS16)</translation>
    </message>
    <message>
        <source>Cont. Lock</source>
        <translation>Bloqueo cont.</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS18)</source>
        <translation>Bloqueo delantero del contenedor activado pero sin corriente (HS18)</translation>
    </message>
    <message>
        <source>Ascending outer tipper hooks activated but no current (HS19)</source>
        <translation>Subida de los ganchos basculantes exteriores activada pero sin corriente (HS19)</translation>
    </message>
    <message>
        <source>Descending outer tipper hooks activated but no current (HS20)</source>
        <translation>Bajada de los ganchos basculantes exteriores activada pero sin corriente (HS20)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remolque</translation>
    </message>
    <message>
        <source>Trailer valve activated but no current (HS21)</source>
        <translation>Válvula del remolque activada pero sin corriente (HS21)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grúa</translation>
    </message>
    <message>
        <source>Crane valve activated but no current (HS22)</source>
        <translation>Válvula de la grúa activada pero sin corriente (HS22)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS26)</source>
        <translation>Interruptor pinza / bloqueo activado pero sin corriente (HS26)</translation>
    </message>
    <message>
        <source>Clamp / lock switch activated but no current (HS28)</source>
        <translation>Interruptor pinza / bloqueo activado pero sin corriente (HS28)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor del estabilizador derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor del estabilizador izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor del telescopio derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor del telescopio izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor del brazo principal con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor middle tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante central con valor no plausible</translation>
    </message>
    <message>
        <source>Outer control with implausible value</source>
        <translation>Mando exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensor delantero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensor trasero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensor derecho del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensor izquierdo del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor del control de basculamiento del remolque con valor no plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensor de presión derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensor de presión izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor for tipper hook catch control with implausible value</source>
        <translation>Sensor del control del retén del gancho basculante con valor no plausible</translation>
    </message>
    <message>
        <source>Outer control of tipper hook catch with implausible value</source>
        <translation>Mando exterior del retén del gancho basculante con valor no plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>SKX 14/18 Features</source>
        <translation>Funciones SKX 14/18</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>ganchos automáticos</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>bloqueos en el control secuencial</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>presión del control secuencial</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>presión al recoger los estabilizadores</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>presión al extender los estabilizadores</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>aumento de presión al extender los estabilizadores</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>presión del control secuencial para los bloqueos</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>presión final para los bloqueos</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensor derecho del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensor izquierdo del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado derecho del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado izquierdo del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 1 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 2 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo delantero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo trasero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Compruebe / sustituya el sensor del gancho basculante central.</translation>
    </message>
</context>
<context>
    <name>SkipHandlerSKX710</name>
    <message>
        <source>Tipping</source>
        <translation>Basculamiento</translation>
    </message>
    <message>
        <source>Slewing</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Settling</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Moving left jack</source>
        <translation>Movimiento del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>Moving both jacks</source>
        <translation>Movimiento de ambos estabilizadores</translation>
    </message>
    <message>
        <source>Moving right jack</source>
        <translation>Movimiento del estabilizador derecho</translation>
    </message>
    <message>
        <source>Moving left telescope</source>
        <translation>Movimiento del telescopio izquierdo</translation>
    </message>
    <message>
        <source>Moving both telescopes</source>
        <translation>Movimiento de ambos telescopios</translation>
    </message>
    <message>
        <source>Moving right telescope</source>
        <translation>Movimiento del telescopio derecho</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>right jack</source>
        <translation>estabilizador derecho</translation>
    </message>
    <message>
        <source>left jack</source>
        <translation>estabilizador izquierdo</translation>
    </message>
    <message>
        <source>right telescope</source>
        <translation>telescopio derecho</translation>
    </message>
    <message>
        <source>left telescope</source>
        <translation>telescopio izquierdo</translation>
    </message>
    <message>
        <source>main arm</source>
        <translation>brazo principal</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>parada de emergencia</translation>
    </message>
    <message>
        <source>left container clamp sensor</source>
        <translation>sensor de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>right container clamp sensor</source>
        <translation>sensor de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>middle tipper hook</source>
        <translation>gancho basculante central</translation>
    </message>
    <message>
        <source>outer control</source>
        <translation>mando exterior</translation>
    </message>
    <message>
        <source>sensor front container lock</source>
        <translation>sensor del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>sensor rear container lock</source>
        <translation>sensor del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>outer tipper hook sensor</source>
        <translation>sensor del gancho basculante exterior</translation>
    </message>
    <message>
        <source>high tipper right sensor</source>
        <translation>sensor derecho del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>high tipper left sensor</source>
        <translation>sensor izquierdo del dispositivo de vuelco en altura</translation>
    </message>
    <message>
        <source>trailer tipper control sensor</source>
        <translation>sensor del control de basculamiento del remolque</translation>
    </message>
    <message>
        <source>right side pressure sensor</source>
        <translation>sensor de presión derecho</translation>
    </message>
    <message>
        <source>left side pressure sensor</source>
        <translation>sensor de presión izquierdo</translation>
    </message>
    <message>
        <source>signal PTO</source>
        <translation>señal TDF</translation>
    </message>
    <message>
        <source>eco clutch</source>
        <translation>embrague Eco</translation>
    </message>
    <message>
        <source>vehicle speed (C3)</source>
        <translation>velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>emergency stop switch</source>
        <translation>interruptor de parada de emergencia</translation>
    </message>
    <message>
        <source>slewing right side</source>
        <translation>giro lado derecho</translation>
    </message>
    <message>
        <source>emergency stop valve</source>
        <translation>válvula de parada de emergencia</translation>
    </message>
    <message>
        <source>sensor power supply</source>
        <translation>alimentación de los sensores</translation>
    </message>
    <message>
        <source>slewing left side</source>
        <translation>giro lado izquierdo</translation>
    </message>
    <message>
        <source>left prop in</source>
        <translation>recogida del puntal izquierdo</translation>
    </message>
    <message>
        <source>left prop out</source>
        <translation>extensión del puntal izquierdo</translation>
    </message>
    <message>
        <source>right prop in</source>
        <translation>recogida del puntal derecho</translation>
    </message>
    <message>
        <source>right prop out</source>
        <translation>extensión del puntal derecho</translation>
    </message>
    <message>
        <source>rapid traverse</source>
        <translation>marcha rápida</translation>
    </message>
    <message>
        <source>lift outer tipper hook</source>
        <translation>elevar el gancho basculante exterior</translation>
    </message>
    <message>
        <source>activate container lock</source>
        <translation>activar el bloqueo del contenedor</translation>
    </message>
    <message>
        <source>Activate container clamp</source>
        <translation>Activar la pinza del contenedor</translation>
    </message>
    <message>
        <source>lock front container lock</source>
        <translation>cerrar el bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>lower outer tipper hook</source>
        <translation>bajar el gancho basculante exterior</translation>
    </message>
    <message>
        <source>lift middle tipper hook</source>
        <translation>elevar el gancho basculante central</translation>
    </message>
    <message>
        <source>lower middle tipper hook</source>
        <translation>bajar el gancho basculante central</translation>
    </message>
    <message>
        <source>trailer switch</source>
        <translation>interruptor del remolque</translation>
    </message>
    <message>
        <source>crane switch</source>
        <translation>interruptor de la grúa</translation>
    </message>
    <message>
        <source>lift Trailer</source>
        <translation>elevar el remolque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>bajar el remolque</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>raise engine speed</source>
        <translation>aumento del régimen del motor</translation>
    </message>
    <message>
        <source>signal tone cargo secured</source>
        <translation>señal acústica carga asegurada</translation>
    </message>
    <message>
        <source>engine start</source>
        <translation>arranque del motor</translation>
    </message>
    <message>
        <source>engine stop</source>
        <translation>parada del motor</translation>
    </message>
    <message>
        <source>signal main arm</source>
        <translation>señal brazo principal</translation>
    </message>
    <message>
        <source>signal jacks</source>
        <translation>señal estabilizadores</translation>
    </message>
    <message>
        <source>signal container lock</source>
        <translation>señal bloqueo del contenedor</translation>
    </message>
    <message>
        <source>signal tipper control</source>
        <translation>señal control de basculamiento</translation>
    </message>
    <message>
        <source>remote not stored</source>
        <translation>mando a distancia no guardado</translation>
    </message>
    <message>
        <source>signal working movement</source>
        <translation>señal movimiento de trabajo</translation>
    </message>
    <message>
        <source>signal trailer control</source>
        <translation>señal control del remolque</translation>
    </message>
    <message>
        <source>remote control charging</source>
        <translation>carga del mando a distancia</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>left jack button</source>
        <translation>botón del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>move out left jack</source>
        <translation>extender estabilizador izquierdo</translation>
    </message>
    <message>
        <source>The sensor of %1 blocks %2</source>
        <translation>El sensor %1 bloquea %2</translation>
    </message>
    <message>
        <source>the right side high tipper</source>
        <translation>del dispositivo de vuelco en altura derecho</translation>
    </message>
    <message>
        <source>the left jack to move out</source>
        <translation>la extensión del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left side high tipper</source>
        <translation>del dispositivo de vuelco en altura izquierdo</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>move in left jack</source>
        <translation>recoger estabilizador izquierdo</translation>
    </message>
    <message>
        <source>the left jack to move in</source>
        <translation>la recogida del estabilizador izquierdo</translation>
    </message>
    <message>
        <source>jack button</source>
        <translation>botón de los estabilizadores</translation>
    </message>
    <message>
        <source>move out both jacks</source>
        <translation>extender ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move out</source>
        <translation>la extensión de ambos estabilizadores</translation>
    </message>
    <message>
        <source>move in both jacks</source>
        <translation>recoger ambos estabilizadores</translation>
    </message>
    <message>
        <source>both jacks to move in</source>
        <translation>la recogida de ambos estabilizadores</translation>
    </message>
    <message>
        <source>right jack button</source>
        <translation>botón del estabilizador derecho</translation>
    </message>
    <message>
        <source>move out right jack</source>
        <translation>extender estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move out</source>
        <translation>la extensión del estabilizador derecho</translation>
    </message>
    <message>
        <source>move in right jack</source>
        <translation>recoger estabilizador derecho</translation>
    </message>
    <message>
        <source>the right jack to move in</source>
        <translation>la recogida del estabilizador derecho</translation>
    </message>
    <message>
        <source>left telescope button</source>
        <translation>botón del telescopio izquierdo</translation>
    </message>
    <message>
        <source>move out left telescope</source>
        <translation>extender telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move out</source>
        <translation>la extensión del telescopio izquierdo</translation>
    </message>
    <message>
        <source>the right side container clamping device</source>
        <translation>de la pinza del contenedor derecha</translation>
    </message>
    <message>
        <source>the left side container clamping device</source>
        <translation>de la pinza del contenedor izquierda</translation>
    </message>
    <message>
        <source>the front container locking device</source>
        <translation>del bloqueo delantero del contenedor</translation>
    </message>
    <message>
        <source>the rear container locking device</source>
        <translation>del bloqueo trasero del contenedor</translation>
    </message>
    <message>
        <source>move in left telescope</source>
        <translation>recoger telescopio izquierdo</translation>
    </message>
    <message>
        <source>the left telescope to move in</source>
        <translation>la recogida del telescopio izquierdo</translation>
    </message>
    <message>
        <source>both telescopes button</source>
        <translation>botón de ambos telescopios</translation>
    </message>
    <message>
        <source>move out both telescopes</source>
        <translation>extender ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move out</source>
        <translation>la extensión de ambos telescopios</translation>
    </message>
    <message>
        <source>move in both telescopes</source>
        <translation>recoger ambos telescopios</translation>
    </message>
    <message>
        <source>both telescopes to move in</source>
        <translation>la recogida de ambos telescopios</translation>
    </message>
    <message>
        <source>right telescope button</source>
        <translation>botón del telescopio derecho</translation>
    </message>
    <message>
        <source>move out right telescope</source>
        <translation>extender telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move out</source>
        <translation>la extensión del telescopio derecho</translation>
    </message>
    <message>
        <source>move in right telescope</source>
        <translation>recoger telescopio derecho</translation>
    </message>
    <message>
        <source>the right telescope to move in</source>
        <translation>la recogida del telescopio derecho</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>Lift main arm</source>
        <translation>Subir brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lift</source>
        <translation>la subida del brazo principal</translation>
    </message>
    <message>
        <source>Lower main arm</source>
        <translation>Bajar brazo principal</translation>
    </message>
    <message>
        <source>the main arm to lower</source>
        <translation>la bajada del brazo principal</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>Lift trailer</source>
        <translation>Subir remolque</translation>
    </message>
    <message>
        <source>Lower trailer</source>
        <translation>Bajar remolque</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activar grúa</translation>
    </message>
    <message>
        <source>outer tipper hooks button</source>
        <translation>botón de los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift outer tipper hooks</source>
        <translation>Subir ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>the outer tipper hooks</source>
        <translation>los ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lower outer tipper hooks</source>
        <translation>Bajar ganchos basculantes exteriores</translation>
    </message>
    <message>
        <source>Lift middle tipper hook</source>
        <translation>Subir gancho basculante central</translation>
    </message>
    <message>
        <source>the middle tipper hook</source>
        <translation>el gancho basculante central</translation>
    </message>
    <message>
        <source>Lower middle tipper hook</source>
        <translation>Bajar gancho basculante central</translation>
    </message>
    <message>
        <source>container clamp button</source>
        <translation>botón de la pinza del contenedor</translation>
    </message>
    <message>
        <source>open container clamp</source>
        <translation>abrir pinza del contenedor</translation>
    </message>
    <message>
        <source>the container clamp</source>
        <translation>la pinza del contenedor</translation>
    </message>
    <message>
        <source>close container clamp</source>
        <translation>cerrar pinza del contenedor</translation>
    </message>
    <message>
        <source>container lock button</source>
        <translation>botón del bloqueo del contenedor</translation>
    </message>
    <message>
        <source>open container lock</source>
        <translation>abrir bloqueo del contenedor</translation>
    </message>
    <message>
        <source>the container lock</source>
        <translation>el bloqueo del contenedor</translation>
    </message>
    <message>
        <source>close container lock</source>
        <translation>cerrar bloqueo del contenedor</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Sensor of the high tipper device blocks correct the further movement of the container!</source>
        <translation>¡El sensor del dispositivo de vuelco en altura bloquea correctamente el movimiento posterior del contenedor!</translation>
    </message>
    <message>
        <source>Unlock / open container clamp.</source>
        <translation>Desbloquee / abra la pinza del contenedor.</translation>
    </message>
    <message>
        <source>Open container lock.</source>
        <translation>Abra el bloqueo del contenedor.</translation>
    </message>
    <message>
        <source>Descend middle tipper hook</source>
        <translation>Baje el gancho basculante central</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Corriente en el conector X5</translation>
    </message>
    <message>
        <source>Is current on pin 1 of connector X5?</source>
        <translation>¿Hay corriente en el pin 1 del conector X5?</translation>
    </message>
    <message>
        <source>Current on connector X42</source>
        <translation>Corriente en el conector X42</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X42 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X42 al elevar el brazo principal?</translation>
    </message>
    <message>
        <source>Is current on pin 3 of connector X5?</source>
        <translation>¿Hay corriente en el pin 3 del conector X5?</translation>
    </message>
    <message>
        <source>Current on connector X?</source>
        <translation>Corriente en el conector X?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X?</translation>
    </message>
    <message>
        <source>Current on connector X47</source>
        <translation>Corriente en el conector X47</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X47 if moving left jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X47 al mover el estabilizador izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X49</source>
        <translation>Corriente en el conector X49</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X49 if moving left telescope?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X49 al mover el telescopio izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X48</source>
        <translation>Corriente en el conector X48</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X48 if moving right jack?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X48 al mover el estabilizador derecho?</translation>
    </message>
    <message>
        <source>Current on connector X50</source>
        <translation>Corriente en el conector X50</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X50 if moving right telescop?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X50 al mover el telescopio derecho?</translation>
    </message>
    <message>
        <source>Current on connector X41</source>
        <translation>Corriente en el conector X41</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X41 if lifting tha main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X41 al elevar el brazo principal?</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Sin uso</translation>
    </message>
    <message>
        <source>Current on connector X43</source>
        <translation>Corriente en el conector X43</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X43 if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X43 al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X44</source>
        <translation>Corriente en el conector X44</translation>
    </message>
    <message>
        <source>Is current between pins 3 and 4 of connector X44 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 3 y 4 del conector X44 al elevar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X45</source>
        <translation>Corriente en el conector X45</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X45 if lowering main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X45 al bajar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X46</source>
        <translation>Corriente en el conector X46</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X46 if lifting main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X46 al elevar el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X51</source>
        <translation>Corriente en el conector X51</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X51 if fast lifting the main arm?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X51 al elevar rápidamente el brazo principal?</translation>
    </message>
    <message>
        <source>Current on connector X54</source>
        <translation>Corriente en el conector X54</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X54 if lifting outer tipper hooks?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X54 al elevar los ganchos basculantes exteriores?</translation>
    </message>
    <message>
        <source>Current on connector X52</source>
        <translation>Corriente en el conector X52</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector 52 if moving the container lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector 52 al mover el bloqueo del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X53</source>
        <translation>Corriente en el conector X53</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X53 if moving container clamps?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X53 al mover las pinzas del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X62</source>
        <translation>Corriente en el conector X62</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X62 if activating the front container lock?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X62 al activar el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>Current on connector X55</source>
        <translation>Corriente en el conector X55</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X55 if lowering the outer tipper hooks?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X55 al bajar los ganchos basculantes exteriores?</translation>
    </message>
    <message>
        <source>Current on connector X56</source>
        <translation>Corriente en el conector X56</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X56 if lifting middle tipper hook?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X56 al elevar el gancho basculante central?</translation>
    </message>
    <message>
        <source>Current on connector X57</source>
        <translation>Corriente en el conector X57</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X57 if lowering middle tipper hook?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X57 al bajar el gancho basculante central?</translation>
    </message>
    <message>
        <source>Current on connector X63</source>
        <translation>Corriente en el conector X63</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X63 if activating the low bed trailer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X63 al activar el remolque góndola?</translation>
    </message>
    <message>
        <source>Current on connector X66</source>
        <translation>Corriente en el conector X66</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X66 if activating the crane?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X66 al activar la grúa?</translation>
    </message>
    <message>
        <source>Current on connector X64</source>
        <translation>Corriente en el conector X64</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X64 if lifting the trailer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X64 al elevar el remolque?</translation>
    </message>
    <message>
        <source>Current on connector X65</source>
        <translation>Corriente en el conector X65</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X65 if lowering the trailer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X65 al bajar el remolque?</translation>
    </message>
    <message>
        <source>Not in use?</source>
        <translation>¿Sin uso?</translation>
    </message>
    <message>
        <source>chain of the high tipper device under tension?</source>
        <translation>¿cadena del dispositivo de vuelco en altura tensada?</translation>
    </message>
    <message>
        <source>Please check if the right chain of the high tipper device is under tension?</source>
        <translation>Compruebe si la cadena derecha del dispositivo de vuelco en altura está tensada.</translation>
    </message>
    <message>
        <source>Please check if the left chain of the high tipper device is under tension?</source>
        <translation>Compruebe si la cadena izquierda del dispositivo de vuelco en altura está tensada.</translation>
    </message>
    <message>
        <source>container clamp unlocked?</source>
        <translation>¿pinza del contenedor desbloqueada?</translation>
    </message>
    <message>
        <source>Is the container clamp unlocked?</source>
        <translation>¿Está desbloqueada la pinza del contenedor?</translation>
    </message>
    <message>
        <source>front container lock open?</source>
        <translation>¿bloqueo delantero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the front container lock open?</source>
        <translation>¿Está abierto el bloqueo delantero del contenedor?</translation>
    </message>
    <message>
        <source>rear container lock open?</source>
        <translation>¿bloqueo trasero del contenedor abierto?</translation>
    </message>
    <message>
        <source>Is the rear container lock open?</source>
        <translation>¿Está abierto el bloqueo trasero del contenedor?</translation>
    </message>
    <message>
        <source>middle tipper hook down?</source>
        <translation>¿gancho basculante central abajo?</translation>
    </message>
    <message>
        <source>Is the middle tipper hook down?</source>
        <translation>¿Está abajo el gancho basculante central?</translation>
    </message>
    <message>
        <source>Emergency stop switch</source>
        <translation>Interruptor de parada de emergencia</translation>
    </message>
    <message>
        <source>Emergency stop switch (HS1)</source>
        <translation>Interruptor de parada de emergencia (HS1)</translation>
    </message>
    <message>
        <source>Slewing right</source>
        <translation>Giro der.</translation>
    </message>
    <message>
        <source>Slewing on the right side activated but no current (HS2)</source>
        <translation>Giro hacia el lado derecho activado pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>Emergency stop valve</source>
        <translation>Válvula de parada de emergencia</translation>
    </message>
    <message>
        <source>Emergency stop valve activated but no current (HS3)</source>
        <translation>Válvula de parada de emergencia activado pero sin corriente (HS3)</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Left jack activated but no current (HS5)</source>
        <translation>Estabilizador izquierdo activado pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Left telescope activated but no current (HS6)</source>
        <translation>Telescopio izquierdo activado pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Right jack activated but no current (HS7)</source>
        <translation>Estabilizador derecho activado pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Right telescope activated but no current (HS8)</source>
        <translation>Telescopio derecho activado pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Slewing left</source>
        <translation>Giro izq.</translation>
    </message>
    <message>
        <source>Slewing on the left side activated but no current (HS9)</source>
        <translation>Giro hacia el lado izquierdo activado pero sin corriente (HS9)</translation>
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
        <translation>Bajar izq.</translation>
    </message>
    <message>
        <source>Lowering left side activated but no current (HS11)</source>
        <translation>Descenso del lado izquierdo activado pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Lift left</source>
        <translation>Elevar izq.</translation>
    </message>
    <message>
        <source>Lifting left side activated but no current (HS12)</source>
        <translation>Elevación del lado izquierdo activado pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Lower right</source>
        <translation>Bajar der.</translation>
    </message>
    <message>
        <source>Lowering on the right side activated but no current (HS13)</source>
        <translation>Descenso del lado derecho activado pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Lift right</source>
        <translation>Elevar der.</translation>
    </message>
    <message>
        <source>Lifting on the right side activated but no current (HS14)</source>
        <translation>Elevación del lado derecho activado pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Rapid</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Rapid lifting activated but no current (HS15)</source>
        <translation>Elevación rápida activado pero sin corriente (HS15)</translation>
    </message>
    <message>
        <source>Hooks</source>
        <translation>Ganchos</translation>
    </message>
    <message>
        <source>Lifting outer hooks activated but no current (HS16)</source>
        <translation>Elevación de los ganchos exteriores activado pero sin corriente (HS16)</translation>
    </message>
    <message>
        <source>Cont. lock</source>
        <translation>Bloqueo cont.</translation>
    </message>
    <message>
        <source>Container lock activated but no current (HS17)</source>
        <translation>Bloqueo del contenedor activado pero sin corriente (HS17)</translation>
    </message>
    <message>
        <source>Cont. clamp</source>
        <translation>Pinza cont.</translation>
    </message>
    <message>
        <source>Container clamp activated but no current (HS18)</source>
        <translation>Pinza del contenedor activado pero sin corriente (HS18)</translation>
    </message>
    <message>
        <source>Front container lock activated but no current (HS19)</source>
        <translation>Bloqueo delantero del contenedor activado pero sin corriente (HS19)</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Lowering outer tipper hooks activated but no current (HS20)</source>
        <translation>Descenso de los ganchos basculantes exteriores activado pero sin corriente (HS20)</translation>
    </message>
    <message>
        <source>Lifting middle tipper hook activated but no current (HS21)</source>
        <translation>Elevación del gancho basculante central activado pero sin corriente (HS21)</translation>
    </message>
    <message>
        <source>Lowering middle tipper hook activated but no current (HS22)</source>
        <translation>Descenso del gancho basculante central activado pero sin corriente (HS22)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remolque</translation>
    </message>
    <message>
        <source>Low bed trailer activated but no current (HS23)</source>
        <translation>Remolque góndola activado pero sin corriente (HS23)</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grúa</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS24)</source>
        <translation>Grúa activado pero sin corriente (HS24)</translation>
    </message>
    <message>
        <source>Lifting trailer activated but no current (HS25)</source>
        <translation>Elevación del remolque activado pero sin corriente (HS25)</translation>
    </message>
    <message>
        <source>Lowering trailer activated but no current (HS26)</source>
        <translation>Descenso del remolque activado pero sin corriente (HS26)</translation>
    </message>
    <message>
        <source>Sensor right jack with implausible value</source>
        <translation>Sensor del estabilizador derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left jack with implausible value</source>
        <translation>Sensor del estabilizador izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor right Telescope with implausible value</source>
        <translation>Sensor del telescopio derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor left Telescope with implausible value</source>
        <translation>Sensor del telescopio izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor main arm with implausible value</source>
        <translation>Sensor del brazo principal con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor emergency stop switch</source>
        <translation>Sensor del interruptor de parada de emergencia</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>sin uso</translation>
    </message>
    <message>
        <source>Sensor one of container clamp with implausible value</source>
        <translation>Sensor 1 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor two of container clamp with implausible value</source>
        <translation>Sensor 2 de la pinza del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor of middle tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante central con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor outer control with implausible value</source>
        <translation>Sensor del mando exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Front sensor of container lock with implausible value</source>
        <translation>Sensor delantero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Rear sensor of container lock with implausible value</source>
        <translation>Sensor trasero del bloqueo del contenedor con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor outer tipper hook with implausible value</source>
        <translation>Sensor del gancho basculante exterior con valor no plausible</translation>
    </message>
    <message>
        <source>Right sensor of high tipper device with implausible value</source>
        <translation>Sensor derecho del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Left sensor of high tipper device with implausible value</source>
        <translation>Sensor izquierdo del dispositivo de vuelco en altura con valor no plausible</translation>
    </message>
    <message>
        <source>Trailer tipper control sensor implausible value</source>
        <translation>Sensor del control de basculamiento del remolque con valor no plausible</translation>
    </message>
    <message>
        <source>Right pressure sensor with implausible value</source>
        <translation>Sensor de presión derecho con valor no plausible</translation>
    </message>
    <message>
        <source>Left pressure sensor with implausible value</source>
        <translation>Sensor de presión izquierdo con valor no plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>unassignede</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>SKX 7/10 Features</source>
        <translation>Funciones SKX 7/10</translation>
    </message>
    <message>
        <source>automatic hooks</source>
        <translation>ganchos automáticos</translation>
    </message>
    <message>
        <source>locks within sequence control</source>
        <translation>bloqueos en el control secuencial</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>presión del control secuencial</translation>
    </message>
    <message>
        <source>pressure jacks in</source>
        <translation>presión al recoger los estabilizadores</translation>
    </message>
    <message>
        <source>pressure jacks out</source>
        <translation>presión al extender los estabilizadores</translation>
    </message>
    <message>
        <source>pressure grade for jacks out</source>
        <translation>aumento de presión al extender los estabilizadores</translation>
    </message>
    <message>
        <source>sequence control pressure for locks</source>
        <translation>presión del control secuencial para los bloqueos</translation>
    </message>
    <message>
        <source>final pressure for locks</source>
        <translation>presión final para los bloqueos</translation>
    </message>
    <message>
        <source>check / substitute sensor of the right side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado derecho del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor of the left side of the high tipper device !</source>
        <translation>¡Compruebe / sustituya el sensor del lado izquierdo del dispositivo de vuelco en altura!</translation>
    </message>
    <message>
        <source>check / substitute sensor one of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 1 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor two of container clamp.</source>
        <translation>Compruebe / sustituya el sensor 2 de la pinza del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the front container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo delantero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the rear container lock.</source>
        <translation>Compruebe / sustituya el sensor del bloqueo trasero del contenedor.</translation>
    </message>
    <message>
        <source>check / substitute sensor of the middle tipper hook.</source>
        <translation>Compruebe / sustituya el sensor del gancho basculante central.</translation>
    </message>
</context>
<context>
    <name>StatusTagsRow</name>
    <message>
        <source>expired</source>
        <translation>caducado</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>offline</source>
        <translation>sin conexión</translation>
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
        <translation>Vista general de la carrocería</translation>
    </message>
    <message>
        <source>Press anywhere on the screen to exit or
Error Diagnostics Guide to continue</source>
        <translation>Pulse en cualquier lugar de la pantalla para salir o en
Guía de diagnóstico de errores para continuar</translation>
    </message>
    <message>
        <source>Errors found, press error area or
Error Diagnostics Guide to continue</source>
        <translation>Se han encontrado errores, pulse la zona del error o
Guía de diagnóstico de errores para continuar</translation>
    </message>
    <message>
        <source>No errors found, press
Error Diagnostics Guide to continue</source>
        <translation>No se han encontrado errores, pulse
Guía de diagnóstico de errores para continuar</translation>
    </message>
    <message>
        <source>Sensors related to this issue:</source>
        <translation>Sensores relacionados con este problema:</translation>
    </message>
    <message>
        <source>Errors found, press an error to see it.
The error guide knows no functions of this body yet.</source>
        <translation>Se encontraron errores, pulse un error para verlo.
La guía de errores todavía no conoce ninguna función de esta carrocería.</translation>
    </message>
    <message>
        <source>No errors found.
The error guide knows no functions of this body yet.</source>
        <translation>No se encontraron errores.
La guía de errores todavía no conoce ninguna función de esta carrocería.</translation>
    </message>
</context>
<context>
    <name>Style</name>
    <message>
        <source>Dark Style (Default)</source>
        <translation>Estilo oscuro (predeterminado)</translation>
    </message>
</context>
<context>
    <name>TeachingTimeoutSensor</name>
    <message>
        <source>idle</source>
        <translation>ralentí</translation>
    </message>
</context>
<context>
    <name>TextFieldValidator</name>
    <message>
        <source>The text is too short, at least %1 characters are required.</source>
        <translation>El texto es demasiado corto, se requieren al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>The text is too long, at most %1 characters are allowed.</source>
        <translation>El texto es demasiado largo, se permiten como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>TiltSensor</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>Tipper</name>
    <message>
        <source>tipping direction sensor</source>
        <translation>sensor de dirección de volquete</translation>
    </message>
    <message>
        <source>Underride guard up</source>
        <translation>Protección antiempotramiento arriba</translation>
    </message>
    <message>
        <source>Underride guard down</source>
        <translation>Protección antiempotramiento abajo</translation>
    </message>
    <message>
        <source>Tipping</source>
        <translation>Basculamiento</translation>
    </message>
    <message>
        <source>Opening left drop side</source>
        <translation>Apertura del lateral izquierdo</translation>
    </message>
    <message>
        <source>Opening right drop side</source>
        <translation>Apertura del lateral derecho</translation>
    </message>
    <message>
        <source>Opening rear wall</source>
        <translation>Apertura de la pared trasera</translation>
    </message>
    <message>
        <source>Extending underride guard</source>
        <translation>Extensión de la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Opening cover</source>
        <translation>Apertura de la cubierta</translation>
    </message>
    <message>
        <source>Activating low bed trailer</source>
        <translation>Activación de la góndola</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensores</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Sensor de presión</translation>
    </message>
    <message>
        <source>Rear wall</source>
        <translation>Pared trasera</translation>
    </message>
    <message>
        <source>Side wall left</source>
        <translation>Lateral izquierdo</translation>
    </message>
    <message>
        <source>Canvas open</source>
        <translation>Lona abierta</translation>
    </message>
    <message>
        <source>Pin left</source>
        <translation>Perno izquierdo</translation>
    </message>
    <message>
        <source>Pin right</source>
        <translation>Perno derecho</translation>
    </message>
    <message>
        <source>Side wall right</source>
        <translation>Lateral derecho</translation>
    </message>
    <message>
        <source>Oil temperature</source>
        <translation>Temperatura del aceite</translation>
    </message>
    <message>
        <source>Oil level</source>
        <translation>Nivel de aceite</translation>
    </message>
    <message>
        <source>Signal PTO</source>
        <translation>Señal TDF</translation>
    </message>
    <message>
        <source>Eco Clutch</source>
        <translation>Embrague Eco</translation>
    </message>
    <message>
        <source>Vehicle speed (C3)</source>
        <translation>Velocidad del vehículo (C3)</translation>
    </message>
    <message>
        <source>Remote in cradle</source>
        <translation>Mando en el soporte</translation>
    </message>
    <message>
        <source>Motor Bridges</source>
        <translation>Puentes de motor</translation>
    </message>
    <message>
        <source>Crane switch</source>
        <translation>Conmutador grúa</translation>
    </message>
    <message>
        <source>Rear wall open</source>
        <translation>Abrir pared trasera</translation>
    </message>
    <message>
        <source>Rear wall close</source>
        <translation>Cerrar pared trasera</translation>
    </message>
    <message>
        <source>Trailer switch</source>
        <translation>Conmutador remolque</translation>
    </message>
    <message>
        <source>Sensor power supply</source>
        <translation>Alimentación de los sensores</translation>
    </message>
    <message>
        <source>Open wallglyde ri./rear wall</source>
        <translation>Abrir Wallglyde der./pared trasera</translation>
    </message>
    <message>
        <source>Open cover/rear wall</source>
        <translation>Abrir cubierta/pared trasera</translation>
    </message>
    <message>
        <source>Close wallglyde ri./rear wall</source>
        <translation>Cerrar Wallglyde der./pared trasera</translation>
    </message>
    <message>
        <source>Close cover/rear wall</source>
        <translation>Cerrar cubierta/pared trasera</translation>
    </message>
    <message>
        <source>close wallglyde le/under. guard</source>
        <translation>cerrar Wallglyde izq./antiempotr.</translation>
    </message>
    <message>
        <source>Open cover</source>
        <translation>Abrir cubierta</translation>
    </message>
    <message>
        <source>open wallglide le/underr. guard</source>
        <translation>abrir Wallglyde izq./antiempotr.</translation>
    </message>
    <message>
        <source>Close cover</source>
        <translation>Cerrar cubierta</translation>
    </message>
    <message>
        <source>Prop. lift/lower</source>
        <translation>Prop. elevar/bajar</translation>
    </message>
    <message>
        <source>lift/lower switch</source>
        <translation>conmutador elevar/bajar</translation>
    </message>
    <message>
        <source>Pneum. side wall 1 open</source>
        <translation>Abrir lateral neum. 1</translation>
    </message>
    <message>
        <source>Close Wallglyde 1</source>
        <translation>Cerrar Wallglyde 1</translation>
    </message>
    <message>
        <source>Open Wallglyde 1</source>
        <translation>Abrir Wallglyde 1</translation>
    </message>
    <message>
        <source>Pneum. side wall 2 open</source>
        <translation>Abrir lateral neum. 2</translation>
    </message>
    <message>
        <source>Close Wallglyde 2</source>
        <translation>Cerrar Wallglyde 2</translation>
    </message>
    <message>
        <source>Open Wallglyde 2</source>
        <translation>Abrir Wallglyde 2</translation>
    </message>
    <message>
        <source>Working Lights KBR</source>
        <translation>Luces de trabajo KBR</translation>
    </message>
    <message>
        <source>Working Lights Rear</source>
        <translation>Luces de trabajo traseras</translation>
    </message>
    <message>
        <source>Tipping/Lowering</source>
        <translation>Volcar/bajar</translation>
    </message>
    <message>
        <source>Lowering</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Under. Guard</source>
        <translation>Antiempotr.</translation>
    </message>
    <message>
        <source>Under. Guard Switch</source>
        <translation>Conmutador antiempotr.</translation>
    </message>
    <message>
        <source>Under. Guard up</source>
        <translation>Antiempotr. arriba</translation>
    </message>
    <message>
        <source>Under. Guard down</source>
        <translation>Antiempotr. abajo</translation>
    </message>
    <message>
        <source>LED light Wallglyde 1</source>
        <translation>Luz LED Wallglyde 1</translation>
    </message>
    <message>
        <source>LED light Wallglyde 2</source>
        <translation>Luz LED Wallglyde 2</translation>
    </message>
    <message>
        <source>Doser open</source>
        <translation>Dosificador abrir</translation>
    </message>
    <message>
        <source>Doser close</source>
        <translation>Dosificador cerrar</translation>
    </message>
    <message>
        <source>Shaker</source>
        <translation>Vibrador</translation>
    </message>
    <message>
        <source>Shaker on Trailer</source>
        <translation>Vibrador en el remolque</translation>
    </message>
    <message>
        <source>Close Canvas on Trailer</source>
        <translation>Cerrar lona en el remolque</translation>
    </message>
    <message>
        <source>Open Canvas on Trailer</source>
        <translation>Abrir lona en el remolque</translation>
    </message>
    <message>
        <source>Aux function 1</source>
        <translation>Función auxiliar 1</translation>
    </message>
    <message>
        <source>Aux function 2</source>
        <translation>Función auxiliar 2</translation>
    </message>
    <message>
        <source>Aux function 3</source>
        <translation>Función auxiliar 3</translation>
    </message>
    <message>
        <source>Aux function 4</source>
        <translation>Función auxiliar 4</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Raise engine speed</source>
        <translation>Aumento del régimen del motor</translation>
    </message>
    <message>
        <source>Signal side wall right</source>
        <translation>Señal lateral derecho</translation>
    </message>
    <message>
        <source>Signal side wall left</source>
        <translation>Señal lateral izquierdo</translation>
    </message>
    <message>
        <source>Open Canvas on Truck</source>
        <translation>Abrir lona en el camión</translation>
    </message>
    <message>
        <source>Close Canvas on Truck</source>
        <translation>Cerrar lona en el camión</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Arranque del motor</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Signal rear wall</source>
        <translation>Señal pared trasera</translation>
    </message>
    <message>
        <source>Signal underride guard</source>
        <translation>Señal antiempotramiento</translation>
    </message>
    <message>
        <source>Signal tipper control</source>
        <translation>Señal control de basculamiento</translation>
    </message>
    <message>
        <source>Signal tone</source>
        <translation>Señal acústica</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>working light button</source>
        <translation>botón luz de trabajo</translation>
    </message>
    <message>
        <source>motor button</source>
        <translation>botón del motor</translation>
    </message>
    <message>
        <source>leftdown button</source>
        <translation>botón izquierda/abajo</translation>
    </message>
    <message>
        <source>upright button</source>
        <translation>botón arriba/derecha</translation>
    </message>
    <message>
        <source>wallglyde left button</source>
        <translation>botón Wallglyde izquierdo</translation>
    </message>
    <message>
        <source>close left wallglyde</source>
        <translation>cerrar Wallglyde izquierdo</translation>
    </message>
    <message>
        <source>Undercurrent on valve detected</source>
        <translation>Corriente insuficiente detectada en la válvula</translation>
    </message>
    <message>
        <source>open left wallglyde</source>
        <translation>abrir Wallglyde izquierdo</translation>
    </message>
    <message>
        <source>wallglyde right button</source>
        <translation>botón Wallglyde derecho</translation>
    </message>
    <message>
        <source>close right wallglyde</source>
        <translation>cerrar Wallglyde derecho</translation>
    </message>
    <message>
        <source>open right wallglyde</source>
        <translation>abrir Wallglyde derecho</translation>
    </message>
    <message>
        <source>rear wall button</source>
        <translation>botón pared trasera</translation>
    </message>
    <message>
        <source>open rear wall</source>
        <translation>abrir pared trasera</translation>
    </message>
    <message>
        <source>close rear wall</source>
        <translation>cerrar pared trasera</translation>
    </message>
    <message>
        <source>underride guard button</source>
        <translation>botón antiempotramiento</translation>
    </message>
    <message>
        <source>move up underride guard</source>
        <translation>subir protección antiempotramiento</translation>
    </message>
    <message>
        <source>move down underride guard</source>
        <translation>bajar protección antiempotramiento</translation>
    </message>
    <message>
        <source>cover button</source>
        <translation>botón cubierta</translation>
    </message>
    <message>
        <source>close cover</source>
        <translation>cerrar cubierta</translation>
    </message>
    <message>
        <source>open cover</source>
        <translation>abrir cubierta</translation>
    </message>
    <message>
        <source>low bed trailer button</source>
        <translation>botón góndola</translation>
    </message>
    <message>
        <source>activate low bed trailer</source>
        <translation>activar góndola</translation>
    </message>
    <message>
        <source>TWX El Flap button</source>
        <translation>botón TWX El Flap</translation>
    </message>
    <message>
        <source>activate TWX El Flap</source>
        <translation>activar TWX El Flap</translation>
    </message>
    <message>
        <source>deactivate TWX El Flap</source>
        <translation>desactivar TWX El Flap</translation>
    </message>
    <message>
        <source>truck button</source>
        <translation>botón del camión</translation>
    </message>
    <message>
        <source>lift tipper</source>
        <translation>elevar volquete</translation>
    </message>
    <message>
        <source>The top sensor of the underride guard blocks lifting the tipper</source>
        <translation>El sensor superior de la protección antiempotramiento bloquea la elevación del volquete</translation>
    </message>
    <message>
        <source>The bottom sensor of the underride guard blocks lifting the tipper</source>
        <translation>El sensor inferior de la protección antiempotramiento bloquea la elevación del volquete</translation>
    </message>
    <message>
        <source>lower tipper</source>
        <translation>bajar volquete</translation>
    </message>
    <message>
        <source>trailer button</source>
        <translation>botón del remolque</translation>
    </message>
    <message>
        <source>lift trailer</source>
        <translation>elevar remolque</translation>
    </message>
    <message>
        <source>lower trailer</source>
        <translation>bajar el remolque</translation>
    </message>
    <message>
        <source>sequence control 1 button</source>
        <translation>botón control de secuencia 1</translation>
    </message>
    <message>
        <source>sequence control 1 in</source>
        <translation>control de secuencia 1 dentro</translation>
    </message>
    <message>
        <source>sequence control 1 out</source>
        <translation>control de secuencia 1 fuera</translation>
    </message>
    <message>
        <source>sequence control 2 button</source>
        <translation>botón control de secuencia 2</translation>
    </message>
    <message>
        <source>sequence control 2 in</source>
        <translation>control de secuencia 2 dentro</translation>
    </message>
    <message>
        <source>sequence control 2 out</source>
        <translation>control de secuencia 2 fuera</translation>
    </message>
    <message>
        <source>twx automatic body down button</source>
        <translation>botón TWX bajada automática de caja</translation>
    </message>
    <message>
        <source>twx automatic body down in</source>
        <translation>TWX bajada automática de caja</translation>
    </message>
    <message>
        <source>crane button</source>
        <translation>botón de la grúa</translation>
    </message>
    <message>
        <source>activate crane</source>
        <translation>activar grúa</translation>
    </message>
    <message>
        <source>A button</source>
        <translation>botón A</translation>
    </message>
    <message>
        <source>B button</source>
        <translation>botón B</translation>
    </message>
    <message>
        <source>C button</source>
        <translation>botón C</translation>
    </message>
    <message>
        <source>D button</source>
        <translation>botón D</translation>
    </message>
    <message>
        <source>Current on connector X6</source>
        <translation>Corriente en el conector X6</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X6 if activating the crane?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X6 al activar la grúa?</translation>
    </message>
    <message>
        <source>Current on connector X14</source>
        <translation>Corriente en el conector X14</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X14 if activating the rear wall?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X14 al activar la pared trasera?</translation>
    </message>
    <message>
        <source>Current on connector X3</source>
        <translation>Corriente en el conector X3</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X3 if activating the trailer?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X3 al activar el remolque?</translation>
    </message>
    <message>
        <source>Current on connector X</source>
        <translation>Corriente en el conector X</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 3 of connector X?</source>
        <translation>¿Hay corriente entre los pines 1 y 3 del conector X?</translation>
    </message>
    <message>
        <source>Current on connector X7</source>
        <translation>Corriente en el conector X7</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7 if closing right wallglyde?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X7 al cerrar el Wallglyde derecho?</translation>
    </message>
    <message>
        <source>Current on connector X7.1</source>
        <translation>Corriente en el conector X7.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X7.1 if closing the rear wall?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X7.1 al cerrar la pared trasera?</translation>
    </message>
    <message>
        <source>Current on connector X8?</source>
        <translation>¿Corriente en el conector X8?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8 if opening right wallglyde?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X8 al abrir el Wallglyde derecho?</translation>
    </message>
    <message>
        <source>Current on connector X8.1?</source>
        <translation>¿Corriente en el conector X8.1?</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X8.1 if opening rear wall?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X8.1 al abrir la pared trasera?</translation>
    </message>
    <message>
        <source>Current on connector X4</source>
        <translation>Corriente en el conector X4</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4 if closing left wallglyde?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X4 al cerrar el Wallglyde izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X4.1</source>
        <translation>Corriente en el conector X4.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X4.1 if lifting underride guard?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X4.1 al subir la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Current on connector X5</source>
        <translation>Corriente en el conector X5</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5 if openig left wallglyde?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X5 al abrir el Wallglyde izquierdo?</translation>
    </message>
    <message>
        <source>Current on connector X5.1</source>
        <translation>Corriente en el conector X5.1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X5.1 if lowering underride guard?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X5.1 al bajar la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Current on connector X1</source>
        <translation>Corriente en el conector X1</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X1 if lowering the tipper?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X1 al bajar el volquete?</translation>
    </message>
    <message>
        <source>Current on connector X2</source>
        <translation>Corriente en el conector X2</translation>
    </message>
    <message>
        <source>Is current between pins 1 and 2 of connector X2 if lifting the tipper?</source>
        <translation>¿Hay corriente entre los pines 1 y 2 del conector X2 al elevar el volquete?</translation>
    </message>
    <message>
        <source>Underride guard is up?</source>
        <translation>¿Está arriba la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is on top?</source>
        <translation>Compruebe si la protección antiempotramiento está arriba.</translation>
    </message>
    <message>
        <source>Underride guard is down?</source>
        <translation>¿Está abajo la protección antiempotramiento?</translation>
    </message>
    <message>
        <source>Please check if the underride guard is completely lowered?</source>
        <translation>Compruebe si la protección antiempotramiento está completamente bajada.</translation>
    </message>
    <message>
        <source>Rear wall is closed?</source>
        <translation>¿Está cerrada la pared trasera?</translation>
    </message>
    <message>
        <source>Please check if the rear wall has been completely closed?</source>
        <translation>Compruebe si la pared trasera se ha cerrado completamente.</translation>
    </message>
    <message>
        <source>check valve!</source>
        <translation>¡Compruebe la válvula!</translation>
    </message>
    <message>
        <source>check harness!</source>
        <translation>¡Compruebe el mazo de cables!</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>¡El sensor superior de la protección antiempotramiento bloquea correctamente la elevación del volquete!</translation>
    </message>
    <message>
        <source>lower sensor of the underride guard blocks correct the lifting function of the tipper!</source>
        <translation>¡El sensor inferior de la protección antiempotramiento bloquea correctamente la elevación del volquete!</translation>
    </message>
    <message>
        <source>sensor of the rear wall blocks correct the movement of the cover!</source>
        <translation>¡El sensor de la pared trasera bloquea correctamente el movimiento de la cubierta!</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Grúa</translation>
    </message>
    <message>
        <source>Crane activated but no current (HS1)</source>
        <translation>Grúa: activado pero sin corriente (HS1)</translation>
    </message>
    <message>
        <source>Rear walle activated but no current (HS2)</source>
        <translation>Pared trasera: activado pero sin corriente (HS2)</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>Remolque</translation>
    </message>
    <message>
        <source>Trailer activated but no current (HS3)</source>
        <translation>Remolque: activado pero sin corriente (HS3)</translation>
    </message>
    <message>
        <source>Close right wallglyde</source>
        <translation>Cerrar Wallglyde derecho</translation>
    </message>
    <message>
        <source>Close right wallglyde activated but no current (HS5)</source>
        <translation>Cerrar Wallglyde derecho: activado pero sin corriente (HS5)</translation>
    </message>
    <message>
        <source>Close rear wall</source>
        <translation>Cerrar pared trasera</translation>
    </message>
    <message>
        <source>Close rear wall lock activated but no current (HS6)</source>
        <translation>Cerrar bloqueo de pared trasera: activado pero sin corriente (HS6)</translation>
    </message>
    <message>
        <source>Open right wallglyde</source>
        <translation>Abrir Wallglyde derecho</translation>
    </message>
    <message>
        <source>Open right wallglyde activated but no current (HS7)</source>
        <translation>Abrir Wallglyde derecho: activado pero sin corriente (HS7)</translation>
    </message>
    <message>
        <source>Open rear wall</source>
        <translation>Abrir pared trasera</translation>
    </message>
    <message>
        <source>Open rear wall activated but no current (HS8)</source>
        <translation>Abrir pared trasera: activado pero sin corriente (HS8)</translation>
    </message>
    <message>
        <source>Close left wallglyde</source>
        <translation>Cerrar Wallglyde izquierdo</translation>
    </message>
    <message>
        <source>Close left wallglyde activated but no current (HS9)</source>
        <translation>Cerrar Wallglyde izquierdo: activado pero sin corriente (HS9)</translation>
    </message>
    <message>
        <source>Lift underride guard</source>
        <translation>Subir protección antiempotramiento</translation>
    </message>
    <message>
        <source>Lift underride guard activated but no current (HS10)</source>
        <translation>Subir protección antiempotramiento: activado pero sin corriente (HS10)</translation>
    </message>
    <message>
        <source>Open left wallglyde</source>
        <translation>Abrir Wallglyde izquierdo</translation>
    </message>
    <message>
        <source>Open left wallglyde activated but no current (HS11)</source>
        <translation>Abrir Wallglyde izquierdo: activado pero sin corriente (HS11)</translation>
    </message>
    <message>
        <source>Lower underride guard</source>
        <translation>Bajar protección antiempotramiento</translation>
    </message>
    <message>
        <source>Lower underride guard activated but no current (HS12)</source>
        <translation>Bajar protección antiempotramiento: activado pero sin corriente (HS12)</translation>
    </message>
    <message>
        <source>Lower tipper</source>
        <translation>Bajar volquete</translation>
    </message>
    <message>
        <source>Lower tipper activated but no current (HS13)</source>
        <translation>Bajar volquete: activado pero sin corriente (HS13)</translation>
    </message>
    <message>
        <source>Lift tipper</source>
        <translation>Elevar volquete</translation>
    </message>
    <message>
        <source>Lift tipper activated but no current (HS14)</source>
        <translation>Elevar volquete: activado pero sin corriente (HS14)</translation>
    </message>
    <message>
        <source>Upper sensor of the underride guard with implausible value</source>
        <translation>Sensor superior de la protección antiempotramiento con valor no plausible</translation>
    </message>
    <message>
        <source>Lower sensor of the underride guard with implausible value</source>
        <translation>Sensor inferior de la protección antiempotramiento con valor no plausible</translation>
    </message>
    <message>
        <source>unassigned</source>
        <translation>no asignado</translation>
    </message>
    <message>
        <source>Pressuresensor with implausible value</source>
        <translation>Sensor de presión con valor no plausible</translation>
    </message>
    <message>
        <source>Sensor of the rear wall with implausible value</source>
        <translation>Sensor de la pared trasera con valor no plausible</translation>
    </message>
    <message>
        <source>PTO not activated

PTO has to be activated to work with the superstructure.</source>
        <translation>TDF no activada

La TDF debe estar activada para trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Parking brake not locked

The parking brake must be locked before operations can be performed with the body.</source>
        <translation>Freno de estacionamiento no activado

El freno de estacionamiento debe estar activado antes de poder trabajar con la carrocería.</translation>
    </message>
    <message>
        <source>Tipper Features</source>
        <translation>Funciones del volquete</translation>
    </message>
    <message>
        <source>country mode</source>
        <translation>modo de país</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Scandinavia</source>
        <translation>Escandinavia</translation>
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
        <translation>Suiza</translation>
    </message>
    <message>
        <source>end cushioning</source>
        <translation>amortiguación final</translation>
    </message>
    <message>
        <source>Trailer Rear wall mounted</source>
        <translation>Remolque: pared trasera montada</translation>
    </message>
    <message>
        <source>Trailer left wallglyde mounted</source>
        <translation>Remolque: Wallglyde izquierdo montado</translation>
    </message>
    <message>
        <source>Trailer right wallglyde mounted</source>
        <translation>Remolque: Wallglyde derecho montado</translation>
    </message>
    <message>
        <source>low bed trailer mode</source>
        <translation>modo góndola</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Cover mounted</source>
        <translation>Cubierta montada</translation>
    </message>
    <message>
        <source>cover time for wallglyde</source>
        <translation>tiempo de cubierta para Wallglyde</translation>
    </message>
    <message>
        <source>cover time for rear wall</source>
        <translation>tiempo de cubierta para pared trasera</translation>
    </message>
    <message>
        <source>cover time for tipping</source>
        <translation>tiempo de cubierta para volcar</translation>
    </message>
    <message>
        <source>Control Intervals</source>
        <translation>Intervalos de control</translation>
    </message>
    <message>
        <source>rear wall opening time</source>
        <translation>tiempo de apertura de la pared trasera</translation>
    </message>
    <message>
        <source>Underride guard, lower limit</source>
        <translation>Protección antiempotramiento, límite inferior</translation>
    </message>
    <message>
        <source>Available only if configured for France</source>
        <translation>Disponible solo si está configurado para Francia</translation>
    </message>
    <message>
        <source>Underride guard, upper limit (France)</source>
        <translation>Protección antiempotramiento, límite superior (Francia)</translation>
    </message>
    <message>
        <source>Sequence Control</source>
        <translation>Control de secuencia</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>Control de secuencia</translation>
    </message>
    <message>
        <source>sequence control pressure</source>
        <translation>presión del control secuencial</translation>
    </message>
    <message>
        <source>Underride guard</source>
        <translation>Protección antiempotramiento</translation>
    </message>
    <message>
        <source>check / substitute the upper sensor of the underride guard!</source>
        <translation>¡compruebe / sustituya el sensor superior de la protección antiempotramiento!</translation>
    </message>
    <message>
        <source>check / substitute the lower sensor of the underride guard!</source>
        <translation>¡compruebe / sustituya el sensor inferior de la protección antiempotramiento!</translation>
    </message>
    <message>
        <source>check / substitute the sensor of the rear wall!</source>
        <translation>¡compruebe / sustituya el sensor de la pared trasera!</translation>
    </message>
</context>
<context>
    <name>TranslationsModel</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>NATIVE_LANGUAGE_NAME</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>LANGUAGE_NAME_IN_ENGLISH</source>
        <translation>Spanish</translation>
    </message>
</context>
<context>
    <name>UncouplingOverlay</name>
    <message>
        <source>Uncoupling remote control.</source>
        <translation>Desacoplando el mando a distancia.</translation>
    </message>
    <message>
        <source>Uncoupling remote control succeeded.
Please restart the control unit now by switching off ignition, or interrupting clamp 15.</source>
        <translation>Desacoplamiento del mando a distancia correcto.
Reinicie ahora la unidad de control apagando el encendido o interrumpiendo el borne 15.</translation>
    </message>
    <message>
        <source>Uncoupling the remote control failed.</source>
        <translation>Ha fallado el desacoplamiento del mando a distancia.</translation>
    </message>
</context>
<context>
    <name>UnfinishedParameterWriteDialog</name>
    <message>
        <source>VALKORN has approved it.</source>
        <translation>VALKORN lo ha aprobado.</translation>
    </message>
    <message>
        <source>Its request for approval waits and is not sent until the control unit has the values.</source>
        <translation>Su solicitud de aprobación espera y no se enviará hasta que la unidad de control tenga los valores.</translation>
    </message>
    <message>
        <source>It was sent to VALKORN for approval; whether VALKORN received it is not known.</source>
        <translation>Se envió a VALKORN para su aprobación; no se sabe si VALKORN lo recibió.</translation>
    </message>
    <message>
        <source>A change of this control unit&apos;s parameters, begun on %1, was not finished.</source>
        <translation>Un cambio de los parámetros de esta unidad de control, iniciado el %1, no se completó.</translation>
    </message>
    <message>
        <source>Finish it now (it is sent for approval and written again), or drop it?</source>
        <translation>¿Completarlo ahora (se enviará de nuevo para su aprobación y se escribirá) o descartarlo?</translation>
    </message>
    <message>
        <source>The unfinished change belongs to another control unit.</source>
        <translation>El cambio sin completar pertenece a otra unidad de control.</translation>
    </message>
    <message>
        <source>Parameter change not finished</source>
        <translation>Cambio de parámetros sin completar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Completar</translation>
    </message>
    <message>
        <source>the control unit holds the new value</source>
        <translation>la unidad de control tiene el valor nuevo</translation>
    </message>
    <message>
        <source>the control unit holds the old value</source>
        <translation>la unidad de control tiene el valor anterior</translation>
    </message>
    <message>
        <source>the control unit holds %1</source>
        <translation>la unidad de control tiene %1</translation>
    </message>
    <message>
        <source>not read from the control unit</source>
        <translation>no leído de la unidad de control</translation>
    </message>
    <message>
        <source>%1: %2 → %3 (%4)</source>
        <translation>%1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>The control unit holds none of the changed values.</source>
        <translation>La unidad de control no tiene ninguno de los valores modificados.</translation>
    </message>
    <message>
        <source>The control unit holds %1 of the %2 changed values.</source>
        <translation>La unidad de control tiene %1 de los %2 valores modificados.</translation>
    </message>
    <message>
        <source>VALKORN has approved values that the control unit does not hold: %1.</source>
        <translation>VALKORN ha aprobado valores que la unidad de control no tiene: %1.</translation>
    </message>
    <message>
        <source>Its request for approval waits: VALKORN has not yet learnt of the values the control unit holds.</source>
        <translation>Su solicitud de aprobación espera: VALKORN aún no conoce los valores que tiene la unidad de control.</translation>
    </message>
    <message>
        <source>Dropped, VALKORN is told the values the control unit holds.</source>
        <translation>Si se descarta, VALKORN recibe los valores que tiene la unidad de control.</translation>
    </message>
    <message>
        <source>Dropped, its request for approval is withdrawn.</source>
        <translation>Si se descarta, su solicitud de aprobación se retira.</translation>
    </message>
    <message>
        <source>Drop it now, or decide at the next connection?</source>
        <translation>¿Descartarlo ahora o decidir en la próxima conexión?</translation>
    </message>
    <message>
        <source>Only a user with the expert role can finish it.</source>
        <translation>Solo un usuario con el rol de experto puede completarlo.</translation>
    </message>
    <message>
        <source>Drop it all the same?</source>
        <translation>¿Descartarlo de todos modos?</translation>
    </message>
    <message>
        <source>Drop all the same</source>
        <translation>Descartar de todos modos</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit.</source>
        <translation>El cambio de los parámetros de esta unidad de control iniciado el %1 está completo en la unidad de control.</translation>
    </message>
    <message>
        <source>The change of this control unit&apos;s parameters begun on %1 was found whole in the control unit; its request for approval goes to VALKORN.</source>
        <translation>El cambio de los parámetros de esta unidad de control iniciado el %1 está completo en la unidad de control; su solicitud de aprobación se envía a VALKORN.</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationDialog</name>
    <message>
        <source>A mandatory update is available for %1. It is recommended to install this update &lt;b&gt;as soon as possible&lt;/b&gt;.</source>
        <translation>Hay una actualización obligatoria disponible para %1. Se recomienda instalar esta actualización &lt;b&gt;lo antes posible&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>An update is available for %1. It is recommended to install this update.</source>
        <translation>Hay una actualización disponible para %1. Se recomienda instalar esta actualización.</translation>
    </message>
    <message>
        <source>mandatory update</source>
        <translation>actualización obligatoria</translation>
    </message>
    <message>
        <source>published on %1</source>
        <translation>publicada el %1</translation>
    </message>
    <message>
        <source>archive size %1 MiB</source>
        <translation>tamaño del archivo %1 MiB</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Mandatory Update Available</source>
        <translation>Actualización obligatoria disponible</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::Azure::BlobStorage</name>
    <message>
        <source>Unexpected delegation key response: %1</source>
        <translation>Respuesta inesperada de la clave de delegación: %1</translation>
    </message>
    <message>
        <source>Unexpected document element: %1</source>
        <translation>Elemento de documento inesperado: %1</translation>
    </message>
    <message>
        <source>Invalid blob name</source>
        <translation>Nombre de blob no válido</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::DeploymentService</name>
    <message>
        <source>The report of the program&apos;s last crash could not be sent.</source>
        <translation>No se pudo enviar el informe del último fallo del programa.</translation>
    </message>
    <message>
        <source>The check for a newer version of the program failed.</source>
        <translation>La comprobación de una versión más reciente del programa ha fallado.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::ExternalOAuthReplyHandler</name>
    <message>
        <source>Authentication at VALKORN succeeded.</source>
        <translation>Autenticación en VALKORN correcta.</translation>
    </message>
    <message>
        <source>You can safely close this browser tab and return to the application now.</source>
        <translation>Ya puede cerrar con seguridad esta pestaña del navegador y volver a la aplicación.</translation>
    </message>
    <message>
        <source>Authentication at VALKORN failed.</source>
        <translation>La autenticación en VALKORN ha fallado.</translation>
    </message>
    <message>
        <source>You can close this browser tab and return to the application now.</source>
        <translation>Ya puede cerrar esta pestaña del navegador y volver a la aplicación.</translation>
    </message>
    <message>
        <source>You are signed out of VALKORN.</source>
        <translation>Ha cerrado la sesión en VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::FeedbackService</name>
    <message>
        <source>Your issue report has been submitted,
but no application log could be found.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Su informe se ha enviado,
pero no se encontró ningún registro de la aplicación.
Gracias por ayudar a mejorar VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted,
but the attached file %2 could not be read.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Su informe se ha enviado,
pero no se pudo leer el archivo adjunto %2.
Gracias por ayudar a mejorar VALKORN %1.</translation>
    </message>
    <message>
        <source>Your issue report has been submitted.
Thank you for helping to improve VALKORN %1.</source>
        <translation>Su informe se ha enviado.
Gracias por ayudar a mejorar VALKORN %1.</translation>
    </message>
    <message>
        <source>Failed to submit your issue report.</source>
        <translation>No se pudo enviar su informe.</translation>
    </message>
    <message>
        <source>Failed to submit application log.</source>
        <translation>No se pudo enviar el registro de la aplicación.</translation>
    </message>
</context>
<context>
    <name>ValkornCloud::OneDrive::OneDriveService</name>
    <message>
        <source>A network request failed.</source>
        <translation>Ha fallado una solicitud de red.</translation>
    </message>
    <message>
        <source>The authentication request failed.</source>
        <translation>Ha fallado la solicitud de autenticación.</translation>
    </message>
    <message>
        <source>The browser window was closed before authorization was finished.</source>
        <translation>La ventana del navegador se cerró antes de terminar la autorización.</translation>
    </message>
    <message>
        <source>The browser window was closed before the logout process was finished.</source>
        <translation>La ventana del navegador se cerró antes de terminar el cierre de sesión.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::BluetoothDiscoveryPlugin</name>
    <message>
        <source>Discovery of nearby control units via Bluetooth has failed</source>
        <translation>Ha fallado la búsqueda por Bluetooth de unidades de control cercanas</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoDataLoader</name>
    <message>
        <source>function calls are not allowed in demo data</source>
        <translation>las llamadas a funciones no están permitidas en los datos de demostración</translation>
    </message>
    <message>
        <source>creating objects with new is not allowed in demo data</source>
        <translation>crear objetos con new no está permitido en los datos de demostración</translation>
    </message>
    <message>
        <source>functions are not allowed in demo data</source>
        <translation>las funciones no están permitidas en los datos de demostración</translation>
    </message>
    <message>
        <source>functions and variables are not allowed in demo data</source>
        <translation>las funciones y variables no están permitidas en los datos de demostración</translation>
    </message>
    <message>
        <source>statement blocks are not allowed in demo data</source>
        <translation>los bloques de instrucciones no están permitidos en los datos de demostración</translation>
    </message>
    <message>
        <source>pragmas are not allowed in demo data</source>
        <translation>los pragmas no están permitidos en los datos de demostración</translation>
    </message>
    <message>
        <source>tagged templates are not allowed in demo data</source>
        <translation>las plantillas etiquetadas no están permitidas en los datos de demostración</translation>
    </message>
    <message>
        <source>deleting properties is not allowed in demo data</source>
        <translation>eliminar propiedades no está permitido en los datos de demostración</translation>
    </message>
    <message>
        <source>assignments are not allowed in demo data</source>
        <translation>las asignaciones no están permitidas en los datos de demostración</translation>
    </message>
    <message>
        <source>this kind of script is not allowed in demo data</source>
        <translation>este tipo de script no está permitido en los datos de demostración</translation>
    </message>
    <message>
        <source>imports of files and folders are not allowed in demo data</source>
        <translation>las importaciones de archivos y carpetas no están permitidas en los datos de demostración</translation>
    </message>
    <message>
        <source>the module %1 cannot be imported in demo data</source>
        <translation>el módulo %1 no se puede importar en los datos de demostración</translation>
    </message>
    <message>
        <source>assignments and this operator are not allowed in demo data</source>
        <translation>las asignaciones y este operador no están permitidos en los datos de demostración</translation>
    </message>
    <message>
        <source>the file is nested too deeply</source>
        <translation>el archivo está anidado demasiado profundamente</translation>
    </message>
    <message>
        <source>%1 is not a value the program knows</source>
        <translation>%1 no es un valor que el programa conozca</translation>
    </message>
    <message>
        <source>the file could not be evaluated</source>
        <translation>no se pudo evaluar el archivo</translation>
    </message>
    <message>
        <source>the root object is a %1, not a DemoData</source>
        <translation>el objeto raíz es un %1, no un DemoData</translation>
    </message>
    <message>
        <source>the demo trucks you described</source>
        <translation>los camiones de demostración que usted describió</translation>
    </message>
    <message>
        <source>the example of a demo file</source>
        <translation>el ejemplo de un archivo de demostración</translation>
    </message>
    <message>
        <source>the text is not UTF-8 from here on; save the file as UTF-8</source>
        <translation>a partir de aquí el texto no es UTF-8; guarde el archivo como UTF-8</translation>
    </message>
    <message>
        <source>It has been left as it is, and no example is written.</source>
        <translation>Se ha dejado como está y no se escribe ningún ejemplo.</translation>
    </message>
    <message>
        <source>%1 is missing here</source>
        <translation>Aquí falta %1</translation>
    </message>
    <message>
        <source>%1 does not belong here</source>
        <translation>%1 no corresponde aquí</translation>
    </message>
    <message>
        <source>the text cannot be read from here on</source>
        <translation>el texto no se puede leer a partir de aquí</translation>
    </message>
    <message>
        <source>this character is not allowed here</source>
        <translation>este carácter no está permitido aquí</translation>
    </message>
    <message>
        <source>a text is not closed with its quotation mark</source>
        <translation>un texto no está cerrado con sus comillas</translation>
    </message>
    <message>
        <source>a comment is not closed</source>
        <translation>un comentario no está cerrado</translation>
    </message>
    <message>
        <source>there is no property %1</source>
        <translation>no existe la propiedad %1</translation>
    </message>
    <message>
        <source>%1 is not a type of demo data</source>
        <translation>%1 no es un tipo de los datos de demostración</translation>
    </message>
    <message>
        <source>the property takes a value of another kind (%1)</source>
        <translation>la propiedad admite un valor de otro tipo (%1)</translation>
    </message>
    <message>
        <source>a value of the kind %1 cannot be given to a property of the kind %2</source>
        <translation>un valor del tipo %1 no se puede asignar a una propiedad del tipo %2</translation>
    </message>
    <message>
        <source>the property is given a value twice</source>
        <translation>a la propiedad se le asigna un valor dos veces</translation>
    </message>
    <message>
        <source>the property is declared twice</source>
        <translation>la propiedad está declarada dos veces</translation>
    </message>
    <message>
        <source>the id is used twice</source>
        <translation>el id se usa dos veces</translation>
    </message>
    <message>
        <source>the module %1 is not there</source>
        <translation>el módulo %1 no está disponible</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; takes %3 bytes in UTF-8, the unit holds %4 (a letter such as Ż or é takes two)</source>
        <translation>%1 &quot;%2&quot; ocupa %3 bytes en UTF-8, la unidad admite %4 (una letra como Ż o é ocupa dos)</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::Demo::DemoService</name>
    <message>
        <source>The demo file %1 could not be read, so no demo trucks are shown.</source>
        <translation>No se pudo leer el archivo de demostración %1, por lo que no se muestran camiones de demostración.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more error(s).</source>
        <translation>
            <numerusform>… y %n error más.</numerusform>
            <numerusform>… y %n errores más.</numerusform>
        </translation>
    </message>
    <message>
        <source>The example %1 beside it shows how the file is written.</source>
        <translation>El ejemplo %1 que está a su lado muestra cómo se escribe el archivo.</translation>
    </message>
    <message>
        <source>The demo truck %1 is not shown: the vehicle list cannot show a body of the type %2.</source>
        <translation>El camión de demostración %1 no se muestra: la lista de vehículos no puede mostrar una carrocería del tipo %2.</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1, línea %2: </translation>
    </message>
    <message>
        <source>The demo truck %1 is simulated as an Orvo2 unit: a demo truck can be DeviceInfo.Orvo2ControlUnit or DeviceInfo.Orvo3ControlUnit, not %2.</source>
        <translation>El camión de demostración %1 se simula como unidad Orvo2: un camión de demostración puede ser DeviceInfo.Orvo2ControlUnit o DeviceInfo.Orvo3ControlUnit, no %2.</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::DeviceInfo</name>
    <message>
        <source>Unknown vendor</source>
        <translation>Fabricante desconocido</translation>
    </message>
    <message>
        <source>Vendor #%1</source>
        <translation>Fabricante n.º %1</translation>
    </message>
    <message>
        <source>Unidentified structure</source>
        <translation>Carrocería no identificada</translation>
    </message>
    <message>
        <source>Structure Type #%1</source>
        <translation>Tipo de carrocería n.º %1</translation>
    </message>
</context>
<context>
    <name>ValkornDevices::VehicleListBaseModel</name>
    <message>
        <source>Unknown vehicle</source>
        <translation>Vehículo desconocido</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>sobre chasis %1</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::ApplicationLog</name>
    <message>
        <source>The program&apos;s log %1 could not be written: the disk is full. Its messages are lost until there is room on the disk again.</source>
        <translation>No se pudo escribir el registro del programa %1: el disco está lleno. Sus mensajes se pierden hasta que vuelva a haber espacio en el disco.</translation>
    </message>
    <message>
        <source>The program&apos;s log %1 could not be written: %2. Its messages are lost until it can be written again.</source>
        <translation>No se pudo escribir el registro del programa %1: %2. Sus mensajes se pierden hasta que se pueda volver a escribir.</translation>
    </message>
    <message>
        <source>the program&apos;s messages, for its support</source>
        <translation>los mensajes del programa, para su soporte técnico</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::DeveloperService</name>
    <message>
        <source>The setting %1 in the settings file %2 holds a value the program never writes: the developer option stays off until it is switched on again.</source>
        <translation>El ajuste %1 del archivo de configuración %2 contiene un valor que el programa nunca escribe: la opción de desarrollador permanece desactivada hasta que se vuelva a activar.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::Initialization</name>
    <message>
        <source>Could not initialize TLS support.</source>
        <translation>No se pudo inicializar la compatibilidad con TLS.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalFile</name>
    <message>
        <source>it is not there</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>no es un archivo, sino una carpeta, una tubería o un dispositivo</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than the program writes</source>
        <translation>tiene más de %1 MiB, mucho más de lo que escribe el programa</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>no es texto en UTF-8</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the user has no permission to read or write it there</source>
        <translation>el usuario no tiene permiso para leerlo o escribirlo allí</translation>
    </message>
    <message>
        <source>the drive it lies on is read-only</source>
        <translation>la unidad en la que se encuentra es de solo lectura</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>the system refused it (the program&apos;s log has its words)</source>
        <translation>el sistema lo rechazó (el registro del programa recoge sus palabras)</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be read: %3. %4</source>
        <translation>No se pudo leer el archivo %1, que contiene %2: %3. %4</translation>
    </message>
    <message>
        <source>It has been left as it is, and the program goes on without what it holds.</source>
        <translation>Se ha dejado como está y el programa continúa sin su contenido.</translation>
    </message>
    <message>
        <source>The file %1, which holds %2, could not be written: %3. %4</source>
        <translation>No se pudo escribir el archivo %1, que contiene %2: %3. %4</translation>
    </message>
    <message>
        <source>What was to be written to it is kept only while the program runs.</source>
        <translation>Lo que debía escribirse en él se conserva solo mientras el programa se ejecuta.</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key in the settings file %2 cannot be read. %4</source>
        <translation>El archivo %1, que contiene %3, no se puede usar: su clave en el archivo de configuración %2 no se puede leer. %4</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, cannot be used: its key is not in the settings file %2, and a new one cannot be saved there: %4. %5</source>
        <translation>El archivo %1, que contiene %3, no se puede usar: su clave no está en el archivo de configuración %2 y no se puede guardar allí una nueva: %4. %5</translation>
    </message>
    <message>
        <source>The file %1, which holds %3, was damaged. It has been kept as %2.</source>
        <translation>El archivo %1, que contiene %3, estaba dañado. Se ha conservado como %2.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::LocalNumbers</name>
    <message>
        <source>Enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal separator.</source>
        <translation>%1 tiene más de un separador decimal.</translation>
    </message>
    <message>
        <source>%1 is ambiguous: write numbers as in %2.</source>
        <translation>%1 es ambiguo: escriba los números como en %2.</translation>
    </message>
    <message>
        <source>%1 has decimals, but only whole numbers are allowed here.</source>
        <translation>%1 tiene decimales, pero aquí solo se admiten números enteros.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimal places.</source>
        <translation>%1 tiene más de %2 decimales.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 es demasiado grande.</translation>
    </message>
    <message>
        <source>%1 lies outside %2 to %3.</source>
        <translation>%1 está fuera de %2 a %3.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::RequestFailure</name>
    <message>
        <source>This computer is not connected to a network. Connect it and try again.</source>
        <translation>Este ordenador no está conectado a ninguna red. Conéctelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server %1 was not found. Check the network connection and its name service (DNS), or ask your IT department.</source>
        <translation>No se encontró el servidor %1. Compruebe la conexión de red y su servicio de nombres (DNS), o consulte a su departamento de informática.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection. The service may be down for maintenance: try again later, or ask your IT department whether a firewall blocks it.</source>
        <translation>El servidor %1 rechazó la conexión. Puede que el servicio esté fuera de servicio por mantenimiento: vuelva a intentarlo más tarde o pregunte a su departamento de informática si un cortafuegos lo bloquea.</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time. The connection may be slow or interrupted: check it and try again later.</source>
        <translation>El servidor %1 no respondió a tiempo. Puede que la conexión sea lenta o esté interrumpida: compruébela y vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The connection to %1 broke off. Check the network connection and try again.</source>
        <translation>La conexión con %1 se interrumpió. Compruebe la conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No secure connection to %1 could be made (%2). Check the computer&apos;s date and time; a proxy or security program that inspects connections may be the cause: ask your IT department.</source>
        <translation>No se pudo establecer una conexión segura con %1 (%2). Compruebe la fecha y la hora del ordenador; también puede deberse a un proxy o a un programa de seguridad que inspecciona las conexiones: consulte a su departamento de informática.</translation>
    </message>
    <message>
        <source>The proxy server could not reach %1 (%2). Check the proxy settings, or ask your IT department.</source>
        <translation>El servidor proxy no pudo acceder a %1 (%2). Compruebe la configuración del proxy o consulte a su departamento de informática.</translation>
    </message>
    <message>
        <source>This needs a sign-in at VALKORN: enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>Para ello es necesario iniciar sesión en VALKORN: introduzca en la pantalla del perfil el número de cliente y la contraseña que le ha dado VALKORN.</translation>
    </message>
    <message>
        <source>VALKORN refused the sign-in. Enter the customer id and password VALKORN gave you on the profile screen.</source>
        <translation>VALKORN rechazó el inicio de sesión. Introduzca en la pantalla del perfil el número de cliente y la contraseña que le ha dado VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 asks for a sign-in the program does not have. Please tell your VALKORN service partner.</source>
        <translation>El servidor %1 exige un inicio de sesión del que el programa no dispone. Informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>Your profile is not permitted to do this. Ask your VALKORN service partner for the rights you need.</source>
        <translation>Su perfil no tiene permiso para hacer esto. Solicite los derechos necesarios a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused access. Please tell your VALKORN service partner.</source>
        <translation>El servidor %1 denegó el acceso. Informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 does not know what was asked for (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>El servidor %1 no conoce lo que se ha solicitado (HTTP %2). Informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The server %1 refused the request (HTTP %2). Please tell your VALKORN service partner.</source>
        <translation>El servidor %1 rechazó la solicitud (HTTP %2). Informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 failed (HTTP %2). Try again later; if it keeps failing, tell your VALKORN service partner.</source>
        <translation>El servicio en %1 ha fallado (HTTP %2). Vuelva a intentarlo más tarde; si el fallo persiste, informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The service at %1 cannot be reached at the moment (HTTP %2). Try again later.</source>
        <translation>En este momento no se puede acceder al servicio en %1 (HTTP %2). Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The answer of %1 is larger than %2 and was not read. Please tell your VALKORN service partner.</source>
        <translation>La respuesta de %1 supera %2 y no se ha leído. Informe a su socio de servicio VALKORN.</translation>
    </message>
    <message>
        <source>The request to %1 was cancelled.</source>
        <translation>Se canceló la solicitud a %1.</translation>
    </message>
    <message>
        <source>The request to %1 failed (%2). Check the network connection and try again.</source>
        <translation>La solicitud a %1 ha fallado (%2). Compruebe la conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read (%2). Please tell your VALKORN service partner.</source>
        <translation>No se pudo leer la respuesta de %1 (%2). Informe a su socio de servicio VALKORN.</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::SettingsFile</name>
    <message>
        <source>It has been left as it is. The program starts without your settings and can save none of the choices made until the file can be read and written again.</source>
        <translation>Se ha dejado como está. El programa se inicia sin su configuración y no puede guardar ninguna de las elecciones hechas hasta que el archivo pueda volver a leerse y escribirse.</translation>
    </message>
    <message>
        <source>Your settings are read from it, but none of the choices made can be saved until it can be written again.</source>
        <translation>Su configuración se lee de él, pero no se puede guardar ninguna de las elecciones hechas hasta que pueda volver a escribirse.</translation>
    </message>
    <message>
        <source>your settings: your profile, the language, the web service chosen and the keys of the program&apos;s local files</source>
        <translation>su configuración: su perfil, el idioma, el servicio web elegido y las claves de los archivos locales del programa</translation>
    </message>
</context>
<context>
    <name>ValkornMobile::TranslationsModel</name>
    <message>
        <source>Automatic / System Default</source>
        <translation>Automática/estándar del sistema</translation>
    </message>
    <message>
        <source>A translation could not be downloaded.</source>
        <translation>No se pudo descargar una traducción.</translation>
    </message>
</context>
<context>
    <name>ValkornSwitch</name>
    <message>
        <source>yes</source>
        <translation>sí</translation>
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
        <translation>el brazo de gancho</translation>
    </message>
    <message>
        <source>Start calibration of hook arm</source>
        <translation>Iniciar la calibración del brazo de gancho</translation>
    </message>
    <message>
        <source>Calibrating the hook arm: %1</source>
        <translation>Calibrando el brazo de gancho: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the hook arm.</source>
        <translation>Es necesario calibrar antes de usar el brazo de gancho.</translation>
    </message>
    <message>
        <source>Step 1: Extend the hook arm until the final position is reached.</source>
        <translation>Paso 1: extienda el brazo de gancho hasta alcanzar la posición final.</translation>
    </message>
    <message>
        <source>Step 2: Retract the hook arm until the final position is reached.</source>
        <translation>Paso 2: recoja el brazo de gancho hasta alcanzar la posición final.</translation>
    </message>
    <message>
        <source>the underrun protection</source>
        <translation>la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Start calibration of underrun protection</source>
        <translation>Iniciar la calibración de la protección antiempotramiento</translation>
    </message>
    <message>
        <source>Calibrating the underrun protection: %1</source>
        <translation>Calibrando la protección antiempotramiento: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before using the underrun protection.</source>
        <translation>Es necesario calibrar antes de usar la protección antiempotramiento.</translation>
    </message>
    <message>
        <source>Step 1: Extend the underrun protection until the final position is reached.</source>
        <translation>Paso 1: extienda la protección antiempotramiento hasta alcanzar la posición final.</translation>
    </message>
    <message>
        <source>Step 2: Retract the underrun protection until the final position is reached.</source>
        <translation>Paso 2: recoja la protección antiempotramiento hasta alcanzar la posición final.</translation>
    </message>
    <message>
        <source>the rear wall</source>
        <translation>la pared trasera</translation>
    </message>
    <message>
        <source>Start calibration of rear wall</source>
        <translation>Iniciar la calibración de la pared trasera</translation>
    </message>
    <message>
        <source>Calibrating the rear wall: %1</source>
        <translation>Calibrando la pared trasera: %1</translation>
    </message>
    <message>
        <source>Calibration is needed before opening and closing the rear wall.</source>
        <translation>Es necesario calibrar antes de abrir y cerrar la pared trasera.</translation>
    </message>
    <message>
        <source>Step 1: Open the rear wall until the final position is reached.</source>
        <translation>Paso 1: abra la pared trasera hasta alcanzar la posición final.</translation>
    </message>
    <message>
        <source>Step 2: Close the rear wall until the final position is reached.</source>
        <translation>Paso 2: cierre la pared trasera hasta alcanzar la posición final.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>Please perform the following steps to calibrate %1:</source>
        <translation>Realice los siguientes pasos para calibrar %1:</translation>
    </message>
    <message>
        <source>Step 3: Repeat step 1 and 2.</source>
        <translation>Paso 3: repita los pasos 1 y 2.</translation>
    </message>
    <message>
        <source>Step 4: Switch off the ignition.</source>
        <translation>Paso 4: apague el encendido.</translation>
    </message>
    <message>
        <source>Step 5: Switch on the ignition again.</source>
        <translation>Paso 5: vuelva a conectar el encendido.</translation>
    </message>
    <message>
        <source>Remaining time: %1 min</source>
        <translation>Tiempo restante: %1 min</translation>
    </message>
    <message>
        <source>Uncouple remote control</source>
        <translation>Desacoplar el mando a distancia</translation>
    </message>
    <message>
        <source>Disconnects the remote control. This has to be performed if a wired control unit (CAN Control) is used and a remote control was connected before.</source>
        <translation>Desconecta el mando a distancia. Es necesario si se utiliza un dispositivo de mando por cable (CAN Control) y antes estaba conectado un mando a distancia.</translation>
    </message>
</context>
<context>
    <name>VehicleList</name>
    <message>
        <source>Unknown equipment number</source>
        <translation>Número de equipo desconocido</translation>
    </message>
    <message>
        <source>Firmware Revision %1</source>
        <translation>Revisión de firmware %1</translation>
    </message>
</context>
<context>
    <name>VehicleParameterInfo</name>
    <message>
        <source>Minimum value:</source>
        <translation>Valor mínimo:</translation>
    </message>
    <message>
        <source>Maximum value:</source>
        <translation>Valor máximo:</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Valor predeterminado:</translation>
    </message>
    <message>
        <source>Raw value in ECU:</source>
        <translation>Valor bruto en la unidad de control:</translation>
    </message>
    <message>
        <source>Minimum revision:</source>
        <translation>Revisión mínima:</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>No hay descripción disponible</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identificador:</translation>
    </message>
</context>
<context>
    <name>VehicleParameterLegend</name>
    <message>
        <source>As read from ECU</source>
        <translation>Tal como se leyó de la unidad de control</translation>
    </message>
    <message>
        <source>Use firmware default</source>
        <translation>Usar el valor predeterminado del firmware</translation>
    </message>
    <message>
        <source>Not permitted to change</source>
        <translation>No se permite cambiar</translation>
    </message>
    <message>
        <source>Modified by user</source>
        <translation>Modificado por el usuario</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Se requiere confirmación</translation>
    </message>
    <message>
        <source>Firmware update required</source>
        <translation>Se requiere actualizar el firmware</translation>
    </message>
    <message>
        <source>Modified by cloud</source>
        <translation>Modificado por la nube</translation>
    </message>
    <message>
        <source>Modified by application</source>
        <translation>Modificado por la aplicación</translation>
    </message>
    <message>
        <source>Rejected by ECU</source>
        <translation>Rechazado por la unidad de control</translation>
    </message>
    <message>
        <source>Rejected by cloud</source>
        <translation>Rechazado por la nube</translation>
    </message>
    <message>
        <source>Rejected by application</source>
        <translation>Rechazado por la aplicación</translation>
    </message>
    <message>
        <source>Status codes</source>
        <translation>Códigos de estado</translation>
    </message>
    <message>
        <source>Provided by assistant</source>
        <translation>Proporcionado por el asistente</translation>
    </message>
</context>
<context>
    <name>VehicleParameterRow</name>
    <message>
        <source>This parameter is not supported.</source>
        <translation>Este parámetro no es compatible.</translation>
    </message>
    <message>
        <source>%1 is none of the values this parameter takes.</source>
        <translation>%1 no es ninguno de los valores que admite este parámetro.</translation>
    </message>
</context>
<context>
    <name>VehicleParameterSetSelection</name>
    <message>
        <source>Parametrizations</source>
        <translation>Parametrizaciones</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Load Parameters</source>
        <translation>Cargar parámetros</translation>
    </message>
    <message>
        <source>Loading parametrization for %1 from VALKORN cloud...</source>
        <translation>Cargando la parametrización de %1 desde la nube de VALKORN...</translation>
    </message>
    <message>
        <source>Could not load parametrization for %1.</source>
        <translation>No se pudo cargar la parametrización de %1.</translation>
    </message>
    <message>
        <source>No parametrization available for %1.</source>
        <translation>No hay parametrización disponible para %1.</translation>
    </message>
    <message>
        <source>Factory Parametrization</source>
        <translation>Parametrización de fábrica</translation>
    </message>
    <message>
        <source>Custom Parametrization</source>
        <translation>Parametrización personalizada</translation>
    </message>
    <message>
        <source>Created on %1 by %2</source>
        <translation>Creada el %1 por %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Creada el %1</translation>
    </message>
    <message>
        <source>No description available</source>
        <translation>No hay descripción disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VehicleParameters</name>
    <message>
        <source>Could not update the following parameters as the dataset from VALKORN cloud doesn&apos;t provide information:</source>
        <translation>No se pudieron actualizar los siguientes parámetros porque el conjunto de datos de la nube de VALKORN no proporciona información:</translation>
    </message>
    <message>
        <source>The following parameters from VALKORN cloud are not known to the Diagnostics application:</source>
        <translation>Los siguientes parámetros de la nube de VALKORN no son conocidos por la aplicación de diagnóstico:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Please verify the updated parameters before sending them again.</source>
        <translation>VALKORN ha ajustado sus parámetros.
Compruebe los parámetros actualizados antes de volver a enviarlos.</translation>
    </message>
    <message>
        <source>Change the parameters to your needs.
VALKORN will have to approve modifications.</source>
        <translation>Cambie los parámetros según sus necesidades.
VALKORN tendrá que aprobar las modificaciones.</translation>
    </message>
    <message>
        <source>Compute engine speeds</source>
        <translation>Calcular regímenes del motor</translation>
    </message>
    <message>
        <source>Read from Cloud</source>
        <translation>Leer de la nube</translation>
    </message>
    <message>
        <source>Some problems occurred while loading the dataset from VALKORN cloud. Please check carefully these parameters listed below.</source>
        <translation>Se produjeron problemas al cargar el conjunto de datos desde la nube de VALKORN. Compruebe con atención los parámetros indicados a continuación.</translation>
    </message>
    <message>
        <source>the value is not valid.</source>
        <translation>el valor no es válido.</translation>
    </message>
    <message>
        <source>Nothing was written. These values cannot be written to the control unit:</source>
        <translation>No se ha escrito nada. Estos valores no se pueden escribir en la unidad de control:</translation>
    </message>
    <message>
        <source>The program knows no parameters of this body.</source>
        <translation>El programa no conoce parámetros de esta carrocería.</translation>
    </message>
    <message>
        <source>Only experts may change parameters.
Sign in under Profile with an account that holds that role.</source>
        <translation>Solo los expertos pueden cambiar parámetros.
Inicie sesión en Perfil con una cuenta que tenga ese rol.</translation>
    </message>
</context>
<context>
    <name>VehicleParametersUpdateOverlay</name>
    <message>
        <source>Could not upload the vehicle&apos;s parameters to VALKORN:
%1</source>
        <translation>No se pudieron subir los parámetros del vehículo a VALKORN:
%1</translation>
    </message>
    <message>
        <source>Please wait while sending your modifications to VALKORN for approval.</source>
        <translation>Espere mientras se envían sus modificaciones a VALKORN para su aprobación.</translation>
    </message>
    <message>
        <source>Please wait while updating the vehicle&apos;s parameters.</source>
        <translation>Espere mientras se actualizan los parámetros del vehículo.</translation>
    </message>
    <message>
        <source>Your parameters have been adjusted by VALKORN.
Therefore they have not been written to the control unit yet.
Please verify the modified values and try again.</source>
        <translation>VALKORN ha ajustado sus parámetros.
Por ello todavía no se han escrito en la unidad de control.
Compruebe los valores modificados e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your parameters have been rejected by the control unit.</source>
        <translation>La unidad de control ha rechazado sus parámetros.</translation>
    </message>
    <message>
        <source>Could not update vehicle parameters: %1</source>
        <translation>No se pudieron actualizar los parámetros del vehículo: %1</translation>
    </message>
    <message>
        <source>Your parameters have been written to the control unit.</source>
        <translation>Sus parámetros se han escrito en la unidad de control.</translation>
    </message>
    <message>
        <source>The reason is unknown; please report this issue.</source>
        <translation>Se desconoce el motivo; informe de este problema.</translation>
    </message>
    <message>
        <source>Write to ECU</source>
        <translation>Escribir en la unidad de control</translation>
    </message>
    <message>
        <source>No parameters were changed, nothing to do.</source>
        <translation>No se ha cambiado ningún parámetro, no hay nada que hacer.</translation>
    </message>
    <message>
        <source>The connection to the control unit was lost.</source>
        <translation>Se ha perdido la conexión con la unidad de control.</translation>
    </message>
    <message>
        <source>Please wait while retrieving the vehicle&apos;s parameters from VALKORN.</source>
        <translation>Espere mientras se obtienen los parámetros del vehículo de VALKORN.</translation>
    </message>
    <message>
        <source>Could not retrieve the vehicle&apos;s parameters from VALKORN:
%1</source>
        <translation>No se pudieron obtener los parámetros del vehículo de VALKORN:
%1</translation>
    </message>
    <message>
        <source>The request for approval waits in the queue and is sent as soon as VALKORN takes it.</source>
        <translation>La solicitud de aprobación espera en la cola y se envía en cuanto VALKORN la acepte.</translation>
    </message>
</context>
<context>
    <name>VehicleSelection</name>
    <message>
        <source>This control unit uses an outdated firmware.
Please update now for maximum safety and best functionality.</source>
        <translation>Esta unidad de control usa un firmware obsoleto.
Actualícelo ahora para obtener la máxima seguridad y el mejor funcionamiento.</translation>
    </message>
    <message>
        <source>These parameters have been rejected:</source>
        <translation>Se han rechazado estos parámetros:</translation>
    </message>
    <message>
        <source>Unknown parameter 0x%1</source>
        <translation>Parámetro desconocido 0x%1</translation>
    </message>
    <message>
        <source>Some parameters have been modified to match known firmware limits.</source>
        <translation>Algunos parámetros se han modificado para ajustarse a los límites conocidos del firmware.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please verify&lt;/b&gt; the written parameters carefully for secure operation.</source>
        <translation>&lt;b&gt;Compruebe&lt;/b&gt; con atención los parámetros escritos para un funcionamiento seguro.</translation>
    </message>
    <message>
        <source>%1 was changed from %3 to %4 (%2)</source>
        <translation>%1 cambió de %3 a %4 (%2)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>Connecting failed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Connection to vehicle lost</source>
        <translation>Se perdió la conexión con el vehículo</translation>
    </message>
    <message>
        <source>Could not connect to the control unit yet.</source>
        <translation>Todavía no se pudo conectar con la unidad de control.</translation>
    </message>
    <message>
        <source>Is the boot mode switch closed, and the remote control turned off?</source>
        <translation>¿Está cerrado el interruptor de modo de arranque y apagado el mando a distancia?</translation>
    </message>
    <message>
        <source>Is the boot mode switch open?</source>
        <translation>¿Está abierto el interruptor de modo de arranque?</translation>
    </message>
    <message>
        <source>Time window exceeded! Diagnostics must be started within 2 minutes after turning the ignition key.</source>
        <translation>¡Ventana de tiempo superada! El diagnóstico debe iniciarse en los 2 minutos siguientes a girar la llave de encendido.</translation>
    </message>
    <message>
        <source>A communication error occurred: %1</source>
        <translation>Se ha producido un error de comunicación: %1</translation>
    </message>
    <message>
        <source>Could not write vehicle identification. Please consider rewriting the ECU&apos;s firmware after diagnosing the vehicle.</source>
        <translation>No se pudo escribir la identificación del vehículo. Considere volver a escribir el firmware de la unidad de control tras diagnosticar el vehículo.</translation>
    </message>
    <message>
        <source>Could not write initial parametrization.
Update the control unit&apos;s firmware to proceeded.</source>
        <translation>No se pudo escribir la parametrización inicial.
Actualice el firmware de la unidad de control para continuar.</translation>
    </message>
    <message>
        <source>Could not connect to the control unit: %1.</source>
        <translation>No se pudo conectar con la unidad de control: %1.</translation>
    </message>
    <message>
        <source>Is another application also using this serial interface?</source>
        <translation>¿Hay otra aplicación usando también esta interfaz serie?</translation>
    </message>
    <message>
        <source>Show Profile</source>
        <translation>Mostrar perfil</translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation>Conectar de todos modos</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Reset and Retry</source>
        <translation>Restablecer y reintentar</translation>
    </message>
    <message>
        <source>Reconnect without
Identification</source>
        <translation>Volver a conectar sin
identificación</translation>
    </message>
    <message>
        <source>Identification required</source>
        <translation>Se requiere identificación</translation>
    </message>
    <message>
        <source>Equipment Id</source>
        <translation>Número de equipo</translation>
    </message>
    <message>
        <source>License Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>More information on how to identify the structure...</source>
        <translation>Más información sobre cómo identificar la carrocería...</translation>
    </message>
    <message>
        <source>enter this code|as equipment id</source>
        <translation>introduzca este código|como número de equipo</translation>
    </message>
    <message>
        <source>The model of this body could not be loaded.
Readings, trouble codes and parameters work with the generic model.</source>
        <translation>No se pudo cargar el modelo de esta carrocería.
Las lecturas, los códigos de error y los parámetros funcionan con el modelo genérico.</translation>
    </message>
    <message>
        <source>Authentication failed.
%1</source>
        <translation>Error de autenticación.
%1</translation>
    </message>
    <message>
        <source>The downloaded model of this body could not be used.
The model built into the program shows it.</source>
        <translation>No se pudo usar el modelo descargado de esta carrocería.
La muestra el modelo integrado en el programa.</translation>
    </message>
</context>
<context>
    <name>VehicleStatus</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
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
            <numerusform>%n problema más</numerusform>
            <numerusform>%n problemas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VehicleTypeWarningDialog</name>
    <message>
        <source>Reset to factory settings</source>
        <translation>Restablecer los ajustes de fábrica</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Ready to reset the attached control unit to its factory settings?</source>
        <translation>¿Restablecer los ajustes de fábrica de la unidad de control conectada?</translation>
    </message>
    <message>
        <source>Changing the parameter %1 requires updating the hardware immediately with the new values. If you changed other values prior, they might be not valid for the newly selected type.</source>
        <translation>Cambiar el parámetro %1 requiere actualizar inmediatamente el hardware con los nuevos valores. Si antes cambió otros valores, puede que no sean válidos para el tipo recién seleccionado.</translation>
    </message>
    <message>
        <source>Proceed with the update only &lt;strong&gt;if you are absolutely sure&lt;/strong&gt; that you are aware about the operation&apos;s result.&lt;br&gt;&lt;br&gt;After the update the application will reconnect to the vehicle. Cancelling will reset the property to its previous state.</source>
        <translation>Realice la actualización solo &lt;strong&gt;si está completamente seguro&lt;/strong&gt; de conocer el resultado de la operación.&lt;br&gt;&lt;br&gt;Tras la actualización, la aplicación volverá a conectarse al vehículo. Si cancela, la propiedad volverá a su estado anterior.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VersionInformation</name>
    <message>
        <source>Version Information (Control Unit)</source>
        <translation>Información de versión (unidad de control)</translation>
    </message>
    <message>
        <source>Version Information (Extension Board)</source>
        <translation>Información de versión (placa de ampliación)</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Información de versión</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Firmware Options</source>
        <translation>Opciones de firmware</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Outdated Firmware</source>
        <translation>Firmware obsoleto</translation>
    </message>
    <message>
        <source>This control unit uses an outdated firmware.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Esta unidad de control usa un firmware obsoleto.

Actualícelo lo antes posible para obtener la máxima seguridad y el mejor funcionamiento.</translation>
    </message>
    <message>
        <source>Outdated Parameters</source>
        <translation>Parámetros obsoletos</translation>
    </message>
    <message>
        <source>Parameters for this control unit have been updated in the cloud on %1.

Please update as soon as possible for maximum safety and best functionality.</source>
        <translation>Los parámetros de esta unidad de control se actualizaron en la nube el %1.

Actualícelos lo antes posible para obtener la máxima seguridad y el mejor funcionamiento.</translation>
    </message>
</context>
<context>
    <name>vavudurovavavadoze</name>
    <message>
        <source>Read parameters
from cloud</source>
        <translation>Leer parámetros
de la nube</translation>
    </message>
    <message numerus="yes">
        <source>%n request(s) waiting to be sent stay queued until the password is entered.</source>
        <translation>
            <numerusform>%n solicitud pendiente de envío permanece en cola hasta que se introduzca la contraseña.</numerusform>
            <numerusform>%n solicitudes pendientes de envío permanecen en cola hasta que se introduzca la contraseña.</numerusform>
        </translation>
    </message>
    <message>
        <source>The web service refused data that waited to be sent since %1 (HTTP %2).</source>
        <translation>El servicio web rechazó datos que esperaban ser enviados desde %1 (HTTP %2).</translation>
    </message>
    <message>
        <source>Data that waited to be sent since %1 could not be delivered.</source>
        <translation>No se pudieron entregar datos que esperaban ser enviados desde %1.</translation>
    </message>
    <message>
        <source>The web service&apos;s answer: %1</source>
        <translation>La respuesta del servicio web: %1</translation>
    </message>
    <message>
        <source>It stays queued, unsent, until you send it again or drop it.</source>
        <translation>Quedan en la cola, sin enviar, hasta que los vuelva a enviar o los descarte.</translation>
    </message>
    <message>
        <source>Data refused by the web service</source>
        <translation>Datos rechazados por el servicio web</translation>
    </message>
    <message>
        <source>Decide later</source>
        <translation>Decidir más tarde</translation>
    </message>
    <message>
        <source>Drop it</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Volver a enviar</translation>
    </message>
</context>
</TS>
