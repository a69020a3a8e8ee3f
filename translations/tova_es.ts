<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor tras &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>cfx</name>
    <message>
        <source>CFX: the station cannot reach its broker %1: %2; its messages wait in %3</source>
        <extracomment>%1: the broker, %2: why (the broker&apos;s or the system&apos;s words), %3: the outbox&apos;s folder</extracomment>
        <translation>CFX: la estación no llega a su broker %1: %2; sus mensajes esperan en %3</translation>
    </message>
    <message>
        <source>CFX: the outbox %1 is full (%2 messages, %3 MB, the oldest of %4): new messages are not kept until the broker takes the old ones; the records and the journal go on</source>
        <extracomment>%1: the outbox&apos;s folder, %2: how many messages, %3: their megabytes, %4: when the oldest was made</extracomment>
        <translation>CFX: la bandeja de salida %1 está llena (%2 mensajes, %3 MB, el más antiguo del %4): los mensajes nuevos no se guardan hasta que el broker recoja los antiguos; los registros y el diario siguen</translation>
    </message>
    <message>
        <source>CFX: the outbox takes no message: %1; the messages wait in memory, in order, and are written as soon as it has room; the records and the journal go on</source>
        <extracomment>%1: why the outbox&apos;s folder takes no file (the system&apos;s words)</extracomment>
        <translation>CFX: la bandeja de salida no admite mensajes: %1; los mensajes esperan en memoria, en orden, y se escriben en cuanto haya sitio; los registros y el diario siguen</translation>
    </message>
    <message>
        <source>CFX: the outbox %1 takes messages again; those that waited in memory are written</source>
        <translation>CFX: la bandeja de salida %1 vuelve a admitir mensajes; los que esperaban en memoria se escriben</translation>
    </message>
    <message>
        <source>CFX: %1 messages are lost: the outbox %2 had no room for them before the station stopped</source>
        <extracomment>%1: how many messages, %2: the outbox&apos;s folder</extracomment>
        <translation>CFX: se pierden %1 mensajes: la bandeja de salida %2 no tenía sitio para ellos antes de que la estación se detuviera</translation>
    </message>
    <message>
        <source>CFX: %1 messages wait in %2 for the broker %3 (%4); they go at the next start</source>
        <extracomment>%1: how many messages, %2: the outbox&apos;s folder, %3: the broker, %4: why they did not go</extracomment>
        <translation>CFX: %1 mensajes esperan en %2 al broker %3 (%4); se envían en el próximo arranque</translation>
    </message>
    <message>
        <source>CFX: the broker %1 is reached again</source>
        <translation>CFX: se vuelve a llegar al broker %1</translation>
    </message>
    <message>
        <source>CFX: the broker %1 cannot be reached: %2; the messages wait in %3, and the boxes go on</source>
        <extracomment>%1: the broker, %2: why (the broker&apos;s or the system&apos;s words), %3: the outbox&apos;s folder</extracomment>
        <translation>CFX: no se llega al broker %1: %2; los mensajes esperan en %3, y los equipos siguen</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: another station sends from this outbox (it holds %2)</source>
        <translation>%1: otra estación envía desde esta bandeja de salida (tiene %2)</translation>
    </message>
    <message>
        <source>%1/%2: %3</source>
        <translation>%1/%2: %3</translation>
    </message>
    <message>
        <source>a URL of %1 characters is none: at most %2</source>
        <translation>una URL de %1 caracteres no es válida: como mucho %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no amqp:// or amqps:// URL</source>
        <translation>&apos;%1&apos; no es una URL amqp:// ni amqps://</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a password, which any user of this PC can read in its command line: give it in --cfx-password-file, or as the service&apos;s credential cfx-password</source>
        <translation>&apos;%1&apos; contiene una contraseña, que cualquier usuario de este PC puede leer en su línea de órdenes: désela en --cfx-password-file, o como la credencial cfx-password del servicio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no broker</source>
        <translation>&apos;%1&apos; no nombra ningún broker</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no address on the broker: give it as the URL&apos;s path, such as amqp://broker/exchange/cfx</source>
        <translation>&apos;%1&apos; no nombra ninguna dirección en el broker: désela como la ruta de la URL, por ejemplo amqp://broker/exchange/cfx</translation>
    </message>
    <message>
        <source>the broker refused message %1, set aside</source>
        <translation>el broker rechazó el mensaje %1, apartado</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>la conexión se cerró</translation>
    </message>
    <message>
        <source>the broker cannot be reached</source>
        <translation>no se puede comunicar con el broker</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>not yet connected</source>
        <translation>aún sin conectar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no CFX handle: give up to %2 letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;, such as Kalvo.TovaStation.line3-7</source>
        <translation>&apos;%1&apos; no es un identificador CFX: dé hasta %2 letras, dígitos, &apos;.&apos;, &apos;-&apos; y &apos;_&apos;, por ejemplo Kalvo.TovaStation.line3-7</translation>
    </message>
</context>
<context>
    <name>checkin</name>
    <message>
        <source>the check-in cannot run: %1</source>
        <translation>el registro no puede ejecutarse: %1</translation>
    </message>
    <message>
        <source>the check-in was stopped</source>
        <translation>el registro se detuvo</translation>
    </message>
    <message>
        <source>the check-in gave no answer within %1 s</source>
        <translation>el registro no respondió en %1 s</translation>
    </message>
    <message>
        <source>the check-in crashed</source>
        <translation>el programa de registro se cerró con un fallo</translation>
    </message>
    <message>
        <source>the check-in held it (status %1)</source>
        <translation>el registro lo retuvo (estado %1)</translation>
    </message>
    <message>
        <source>the check-in could not reach the line</source>
        <translation>el registro no pudo comunicar con la línea</translation>
    </message>
    <message>
        <source>the check-in failed with status %1</source>
        <translation>el registro falló con el estado %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>why the line could not be asked, then the first line the line wrote</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>%1 %2</source>
        <extracomment>an option, then what went wrong with the file it names</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>--catalogue %1: %2 (--trust %3)</source>
        <translation>--catalogue %1: %2 (--trust %3)</translation>
    </message>
    <message>
        <source>--catalogue %1: signed %2, before the catalogue this station last used (signed %3 by the same key): one put back is refused; give --allow-older to return to it on purpose</source>
        <translation>--catalogue %1: firmado el %2, antes que el catálogo que esta estación usó por última vez (firmado el %3 con la misma clave): no se acepta un catálogo anterior; añada --allow-older para volver a él a propósito</translation>
    </message>
    <message>
        <source>--expect-sha256 checks one image, not %1</source>
        <translation>--expect-sha256 comprueba una sola imagen, no %1</translation>
    </message>
</context>
<context>
    <name>fault</name>
    <message>
        <source>the test command</source>
        <translation>el comando de prueba</translation>
    </message>
    <message>
        <source>the info request</source>
        <translation>la petición de información</translation>
    </message>
    <message>
        <source>the erase command</source>
        <translation>el comando de borrado</translation>
    </message>
    <message>
        <source>the write command</source>
        <translation>el comando de escritura</translation>
    </message>
    <message>
        <source>the check command</source>
        <translation>el comando de verificación</translation>
    </message>
    <message>
        <source>the restart command</source>
        <translation>el comando de reinicio</translation>
    </message>
    <message>
        <source>no reply to %1 in three attempts</source>
        <translation>sin respuesta a %1 en tres intentos</translation>
    </message>
    <message>
        <source>no valid reply to %1 in three attempts; the last was %2</source>
        <translation>ninguna respuesta válida a %1 en tres intentos; la última fue %2</translation>
    </message>
    <message>
        <source> at block %1 of %2 (address %3)</source>
        <translation> en el bloque %1 de %2 (dirección %3)</translation>
    </message>
    <message>
        <source>Upgrade it again with the right image to repair it.</source>
        <translation>Vuelva a actualizar el equipo con la imagen correcta para repararlo.</translation>
    </message>
    <message>
        <source>Is the box connected by USB while its storage key is held?</source>
        <translation>¿Está el equipo conectado por USB con la tecla de almacenamiento pulsada?</translation>
    </message>
    <message>
        <source>Reconnect the box with its storage key held and try again.</source>
        <translation>Vuelva a conectar el equipo con la tecla de almacenamiento pulsada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Let the user write in the folder of the ports&apos; lock files (/var/lock).</source>
        <translation>Permita al usuario escribir en la carpeta de los archivos de bloqueo de los puertos (/var/lock).</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <comment>abandoned</comment>
        <translation>abandonado a petición</translation>
    </message>
    <message>
        <source>Check the cable and the hub, then upgrade the box again.</source>
        <translation>Revise el cable y el concentrador y vuelva a actualizar el equipo.</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>no existe el dispositivo</translation>
    </message>
    <message>
        <source>Is the box still connected?</source>
        <translation>¿Sigue conectado el equipo?</translation>
    </message>
    <message>
        <source>in use by another program (busy)</source>
        <translation>en uso por otro programa (ocupado)</translation>
    </message>
    <message>
        <source>: held by %1</source>
        <translation>: lo tiene %1</translation>
    </message>
    <message>
        <source>See which program holds it with &apos;fuser -v %1&apos;.</source>
        <translation>Vea qué programa lo tiene con &apos;fuser -v %1&apos;.</translation>
    </message>
    <message>
        <source>permission denied (is the user in the dialout group?)</source>
        <translation>permiso denegado (¿está el usuario en el grupo dialout?)</translation>
    </message>
    <message>
        <source>Add the user to the dialout group (usermod -aG dialout USER) and log in again.</source>
        <translation>Añada el usuario al grupo dialout (usermod -aG dialout USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot be opened: the working folder cannot be read</source>
        <translation>no se puede abrir: no se puede leer la carpeta de trabajo</translation>
    </message>
    <message>
        <source>Name the port from the root, as /dev/ttyACM0.</source>
        <translation>Indique el puerto desde la raíz, como /dev/ttyACM0.</translation>
    </message>
    <message>
        <source>cannot be opened: neither its name nor its device&apos;s is UTF-8</source>
        <translation>no se puede abrir: ni su nombre ni el de su dispositivo son UTF-8</translation>
    </message>
    <message>
        <source>Open the port by a link whose name is UTF-8.</source>
        <translation>Abra el puerto mediante un enlace cuyo nombre sea UTF-8.</translation>
    </message>
    <message>
        <source>cannot be locked: %1</source>
        <translation>no se puede bloquear: %1</translation>
    </message>
    <message>
        <source>no folder for its lock file may be written</source>
        <translation>no hay ninguna carpeta donde se pueda escribir su archivo de bloqueo</translation>
    </message>
    <message>
        <source>its name is too long for a lock file</source>
        <translation>su nombre es demasiado largo para un archivo de bloqueo</translation>
    </message>
    <message>
        <source>Open the port by a shorter name, such as a link of its own.</source>
        <translation>Abra el puerto con un nombre más corto, como un enlace propio.</translation>
    </message>
    <message>
        <source>its lock file %1 may not be written</source>
        <translation>no se permite escribir su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made</source>
        <translation>no se puede crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>the line closed (hang-up)</source>
        <translation>la línea se cerró (colgado)</translation>
    </message>
    <message>
        <source>; another program had opened the port meanwhile: %1</source>
        <translation>; mientras tanto otro programa había abierto el puerto: %1</translation>
    </message>
    <message>
        <source>the port stopped sending</source>
        <translation>el puerto dejó de enviar</translation>
    </message>
    <message>
        <source>no serial port to search</source>
        <translation>no hay ningún puerto serie que buscar</translation>
    </message>
    <message>
        <source>did not answer the probe</source>
        <translation>no respondió a la sonda</translation>
    </message>
    <message>
        <source>answered the probe unlike a box: %1</source>
        <translation>respondió a la sonda de forma distinta a un equipo: %1</translation>
    </message>
    <message>
        <source>no box answered (%1)</source>
        <translation>ningún equipo respondió (%1)</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>wrong identity: the box reports %1, and no image given is for it</source>
        <translation>identidad incorrecta: el equipo indica %1 y ninguna imagen dada es para él</translation>
    </message>
    <message>
        <source>Is this box of a model this station upgrades?</source>
        <translation>¿Es este equipo de un modelo que actualiza esta estación?</translation>
    </message>
    <message>
        <source>wrong identity: the box reports %1, the image is for %2</source>
        <translation>identidad incorrecta: el equipo indica %1, la imagen es para %2</translation>
    </message>
    <message>
        <source>Is this the right image for this box?</source>
        <translation>¿Es esta la imagen correcta para este equipo?</translation>
    </message>
    <message>
        <source>the box refused the erase with status %1</source>
        <translation>el equipo rechazó el borrado con el estado %1</translation>
    </message>
    <message>
        <source>the box refused block %1 of %2 (address %3) with status %4</source>
        <translation>el equipo rechazó el bloque %1 de %2 (dirección %3) con el estado %4</translation>
    </message>
    <message>
        <source>checksum mismatch: the box&apos;s sum over the written image differs from the image&apos;s (%1 of %2 blocks got no valid reply while writing)</source>
        <translation>la suma de verificación no coincide: la suma del equipo sobre la imagen escrita difiere de la de la imagen (%1 de %2 bloques no recibieron respuesta válida durante la escritura)</translation>
    </message>
    <message>
        <source>The image was written and checked; reconnect the box to start the new firmware.</source>
        <translation>La imagen se escribió y verificó; vuelva a conectar el equipo para arrancar el nuevo firmware.</translation>
    </message>
    <message>
        <source>the image cannot be read: %1</source>
        <translation>no se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>Check the image file.</source>
        <translation>Revise el archivo de imagen.</translation>
    </message>
    <message>
        <source>the image cannot be used: %1</source>
        <translation>no se puede usar la imagen: %1</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>detenido a petición</translation>
    </message>
    <message>
        <source>no thread could be started for it</source>
        <translation>no se pudo iniciar ningún hilo para él</translation>
    </message>
    <message>
        <source>The system has no thread to spare: close other programs, or upgrade fewer boxes at once.</source>
        <translation>El sistema no tiene hilos libres: cierre otros programas o actualice menos equipos a la vez.</translation>
    </message>
    <message>
        <source>too few open files allowed (%1) to start an upgrade</source>
        <translation>se permiten muy pocos archivos abiertos (%1) para iniciar una actualización</translation>
    </message>
    <message>
        <source>Raise the limit on open files (ulimit -n, or LimitNOFILE= for the service).</source>
        <translation>Aumente el límite de archivos abiertos (ulimit -n, o LimitNOFILE= para el servicio).</translation>
    </message>
    <message>
        <source>the station ended before it recorded how this box&apos;s upgrade ended, as it was about to erase it; whether the erase began is not known</source>
        <translation>la estación terminó antes de registrar cómo acabó la actualización de este equipo, cuando iba a borrarlo; no se sabe si el borrado empezó</translation>
    </message>
    <message>
        <source>Upgrade it again here: its flash may have been erased.</source>
        <translation>Vuelva a actualizarlo aquí: su flash puede haberse borrado.</translation>
    </message>
    <message>
        <source>the station ended before it recorded how this box&apos;s upgrade ended; its erase had begun</source>
        <translation>la estación terminó antes de registrar cómo acabó la actualización de este equipo; su borrado había empezado</translation>
    </message>
    <message>
        <source>the line&apos;s check-in refused this box (%1); the box is untouched</source>
        <translation>el registro de la línea rechazó este equipo (%1); el equipo no se ha tocado</translation>
    </message>
    <message>
        <source>Set the box aside and ask the line&apos;s lead why it is on hold.</source>
        <translation>Aparte el equipo y pregunte al jefe de línea por qué está retenido.</translation>
    </message>
    <message>
        <source>the box came back from its restart still in its loader: its new firmware did not start; it is not written again</source>
        <translation>el equipo volvió de su reinicio aún en su cargador: su nuevo firmware no arrancó; no se vuelve a escribir</translation>
    </message>
    <message>
        <source>Unplug the box and plug it in again without holding its storage key. If it comes back to its loader again, set it aside for repair.</source>
        <translation>Desconecte el equipo y vuelva a conectarlo sin pulsar la tecla de almacenamiento. Si vuelve otra vez a su cargador, apártelo para reparar.</translation>
    </message>
    <message>
        <source>the line&apos;s check-in could not be made (%1); the box is untouched</source>
        <translation>no se pudo hacer el registro de la línea (%1); el equipo no se ha tocado</translation>
    </message>
    <message>
        <source>Leave the box in its slot: the station asks the line again every few seconds. If the line stays silent, tell the line&apos;s lead that the MES does not answer.</source>
        <translation>Deje el equipo en su ranura: la estación vuelve a preguntar a la línea cada pocos segundos. Si la línea sigue sin responder, avise al jefe de línea de que el MES no responde.</translation>
    </message>
    <message>
        <source>the erase could not be noted before it began (%1); the box is untouched</source>
        <translation>no se pudo anotar el borrado antes de empezar (%1); el equipo no se ha tocado</translation>
    </message>
    <message>
        <source>Free space in the folder of the station&apos;s erase notes, or let the station write there.</source>
        <translation>Libere espacio en la carpeta de las notas de borrado de la estación, o permita que la estación escriba allí.</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unplugged while writing</source>
        <translation>Desconectado al escribir</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Port busy</source>
        <translation>Puerto ocupado</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <source>Port unusable</source>
        <translation>Puerto inutilizable</translation>
    </message>
    <message>
        <source>No ports</source>
        <translation>No hay puertos</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Garbled answer</source>
        <translation>Respuesta ilegible</translation>
    </message>
    <message>
        <source>Not a box</source>
        <translation>No es un equipo</translation>
    </message>
    <message>
        <source>Wrong model</source>
        <translation>Modelo incorrecto</translation>
    </message>
    <message>
        <source>Wrong model: %1</source>
        <translation>Modelo incorrecto: %1</translation>
    </message>
    <message>
        <source>Box refused the image</source>
        <translation>Imagen rechazada</translation>
    </message>
    <message>
        <source>Check failed</source>
        <translation>Verificación fallida</translation>
    </message>
    <message>
        <source>Written, did not restart</source>
        <translation>Escrito, no se reinició</translation>
    </message>
    <message>
        <source>Image unusable</source>
        <translation>Imagen inutilizable</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonado</translation>
    </message>
    <message>
        <source>Station overloaded</source>
        <translation>Estación sobrecargada</translation>
    </message>
    <message>
        <source>Station stopped while writing</source>
        <translation>La estación se detuvo al escribir</translation>
    </message>
    <message>
        <source>Station cannot keep notes</source>
        <translation>La estación no puede anotar</translation>
    </message>
    <message>
        <source>Refused by the line</source>
        <translation>Rechazado por la línea</translation>
    </message>
    <message>
        <source>Refused by the line: %1</source>
        <translation>Rechazado por la línea: %1</translation>
    </message>
    <message>
        <source>New firmware did not start</source>
        <translation>El nuevo firmware no arrancó</translation>
    </message>
    <message>
        <source>The line does not answer</source>
        <translation>La línea no responde</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Set it aside: not for this image</source>
        <translation>Apártelo: no es para esta imagen</translation>
    </message>
    <message>
        <source>Set it aside: held by the line</source>
        <translation>Apártelo: retenido por la línea</translation>
    </message>
    <message>
        <source>Plug it back in here to repair</source>
        <translation>Reconéctelo aquí para repararlo</translation>
    </message>
    <message>
        <source>Plug it in again</source>
        <translation>Vuelva a conectarlo</translation>
    </message>
    <message>
        <source>Call the technician</source>
        <translation>Llame al técnico</translation>
    </message>
    <message>
        <source>Leave it in</source>
        <translation>No lo desconecte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a port searched, and why no box answered there</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>firmware</name>
    <message>
        <source>the built-in image is missing</source>
        <translation>falta la imagen integrada</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2 are both for %3: give one image per model</source>
        <translation>%1 y %2 son ambas para %3: dé una imagen por modelo</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>%1, line %2: give an image as its SHA-256 and its path, as sha256sum writes them</source>
        <translation>%1, línea %2: indique cada imagen con su SHA-256 y su ruta, como las escribe sha256sum</translation>
    </message>
    <message>
        <source>%1: names no image</source>
        <translation>%1: no nombra ninguna imagen</translation>
    </message>
    <message>
        <source>%1: its folder cannot be made</source>
        <translation>%1: no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>image has %1 bytes, too short to hold the info pointer at offset %2</source>
        <translation>la imagen tiene %1 bytes, demasiado corta para contener el puntero de información en el desplazamiento %2</translation>
    </message>
    <message>
        <source>info pointer 0x%1 puts the info block outside the %2-byte image</source>
        <translation>el puntero de información 0x%1 sitúa el bloque de información fuera de la imagen de %2 bytes</translation>
    </message>
    <message>
        <source>initial stack pointer 0x%1 is not in SRAM</source>
        <translation>el puntero de pila inicial 0x%1 no está en la SRAM</translation>
    </message>
    <message>
        <source>reset handler 0x%1 is not a Thumb address</source>
        <translation>el manejador de reset 0x%1 no es una dirección Thumb</translation>
    </message>
    <message>
        <source>reset handler 0x%1 lies outside the image linked at 0x%2</source>
        <translation>el manejador de reset 0x%1 queda fuera de la imagen enlazada en 0x%2</translation>
    </message>
    <message>
        <source>info block markers are already FF FF FF FF</source>
        <translation>las marcas del bloque de información ya son FF FF FF FF</translation>
    </message>
    <message>
        <source>the image&apos;s SHA-256 is %1, not the expected %2: refused before any port is opened</source>
        <translation>el SHA-256 de la imagen es %1, no el esperado %2: rechazada antes de abrir ningún puerto</translation>
    </message>
    <message>
        <source>%1: cannot read: %2 (no box&apos;s flash holds more than 1 MiB)</source>
        <translation>%1: no se puede leer: %2 (la flash de un equipo no admite más de 1 MiB)</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: el archivo está vacío</translation>
    </message>
    <message>
        <source>%1: cannot be used: %2</source>
        <translation>%1: no se puede usar: %2</translation>
    </message>
    <message>
        <source>the signature cannot be checked: libsodium did not start</source>
        <translation>no se puede comprobar la firma: libsodium no arrancó</translation>
    </message>
    <message>
        <source>the key is not a minisign public key</source>
        <translation>la clave no es una clave pública de minisign</translation>
    </message>
    <message>
        <source>the signature is not a minisign signature</source>
        <translation>la firma no es una firma de minisign</translation>
    </message>
    <message>
        <source>signed with the key %1, not with the trusted key %2</source>
        <translation>firmado con la clave %1, no con la clave de confianza %2</translation>
    </message>
    <message>
        <source>the signature&apos;s algorithm is not one minisign makes</source>
        <translation>el algoritmo de la firma no es uno de los que usa minisign</translation>
    </message>
    <message>
        <source>the signature does not match: the file changed after it was signed, or it was signed by another</source>
        <translation>la firma no coincide: el archivo cambió después de firmarse, o lo firmó otro</translation>
    </message>
    <message>
        <source>the signature&apos;s trusted comment was changed</source>
        <translation>el comentario de confianza de la firma se modificó</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>English</source>
        <extracomment>the name of the language you translate into, as its speakers write it (&quot;Tiếng Việt&quot;, &quot;Español&quot;): the station&apos;s language menu lists it</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>metrics</name>
    <message>
        <source>--metrics %1: %2</source>
        <translation>--metrics %1: %2</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>%1: more than %2 bytes, no password</source>
        <translation>%1: más de %2 bytes, no es una contraseña</translation>
    </message>
    <message>
        <source>Tell the line each box&apos;s upgrade, and the station&apos;s faults, in IPC-CFX messages through the AMQP 1.0 broker at URL (amqp:// or amqps://, its path the exchange or queue). Each message waits in an outbox until the broker has it; the boxes never wait for the broker.</source>
        <translation>Informa a la línea de la actualización de cada equipo y de los fallos de la estación con mensajes IPC-CFX a través del broker AMQP 1.0 en URL (amqp:// o amqps://, su ruta el exchange o la cola). Cada mensaje espera en una bandeja de salida hasta que el broker lo tiene; los equipos nunca esperan al broker.</translation>
    </message>
    <message>
        <source>The station&apos;s CFX handle (default: its --station name, else the host name).</source>
        <translation>El handle CFX de la estación (por defecto: su nombre de --station, si no el nombre del equipo anfitrión).</translation>
    </message>
    <message>
        <source>The password of the --cfx URL&apos;s user, in FILE (default: the service&apos;s credential cfx-password). Never on the command line.</source>
        <translation>La contraseña del usuario de la URL de --cfx, en FILE (por defecto: la credencial cfx-password del servicio). Nunca en la línea de órdenes.</translation>
    </message>
    <message>
        <source>amqps: the authority the broker&apos;s certificate must come from, a PEM FILE (default: the system&apos;s).</source>
        <translation>amqps: la autoridad de la que debe venir el certificado del broker, un FILE PEM (por defecto: las del sistema).</translation>
    </message>
    <message>
        <source>amqps: the station&apos;s own certificate, a PEM FILE, for a broker that asks for one; with --cfx-key.</source>
        <translation>amqps: el certificado propio de la estación, un FILE PEM, para un broker que lo pida; con --cfx-key.</translation>
    </message>
    <message>
        <source>amqps: the key of --cfx-cert, a PEM FILE.</source>
        <translation>amqps: la clave de --cfx-cert, un FILE PEM.</translation>
    </message>
    <message>
        <source>Keep the messages in DIR until the broker has them (default: FILE.cfx beside the --log FILE; under the service, its state folder).</source>
        <translation>Guarda los mensajes en DIR hasta que el broker los tenga (por defecto: FILE.cfx junto al FILE de --log; como servicio, su carpeta de estado).</translation>
    </message>
    <message>
        <source>Send a CFX Heartbeat every SECONDS (1 to 300, default 60).</source>
        <translation>Envía un Heartbeat CFX cada SECONDS segundos (de 1 a 300, por defecto 60).</translation>
    </message>
    <message>
        <source>--%1 goes with --cfx</source>
        <translation>--%1 va con --cfx</translation>
    </message>
    <message>
        <source>--cfx: %1</source>
        <translation>--cfx: %1</translation>
    </message>
    <message>
        <source>--cfx-handle: %1</source>
        <translation>--cfx-handle: %1</translation>
    </message>
    <message>
        <source>--cfx-cert and --cfx-key go together</source>
        <translation>--cfx-cert y --cfx-key van juntas</translation>
    </message>
    <message>
        <source>--cfx-ca and --cfx-cert are for an amqps:// broker</source>
        <translation>--cfx-ca y --cfx-cert son para un broker amqps://</translation>
    </message>
    <message>
        <source>--cfx-heartbeat takes 1 to %1 seconds</source>
        <translation>--cfx-heartbeat admite de 1 a %1 segundos</translation>
    </message>
    <message>
        <source>--cfx keeps its messages beside the --log FILE: give --log, or --cfx-outbox and a folder</source>
        <translation>--cfx guarda sus mensajes junto al FILE de --log: indique --log, o --cfx-outbox y una carpeta</translation>
    </message>
    <message>
        <source>--cfx names the user %1: give its password in --cfx-password-file, or as the service&apos;s credential %2</source>
        <translation>--cfx nombra al usuario %1: dé su contraseña en --cfx-password-file, o como la credencial %2 del servicio</translation>
    </message>
    <message>
        <source>--expect-sha256 &apos;%1&apos;: give the image&apos;s SHA-256 as 64 hex digits, as sha256sum prints it</source>
        <translation>--expect-sha256 &apos;%1&apos;: dé el SHA-256 de la imagen en 64 dígitos hexadecimales, como lo imprime sha256sum</translation>
    </message>
    <message>
        <source>--%1: give a name of 1 to 64 characters without control characters</source>
        <translation>--%1: dé un nombre de 1 a 64 caracteres sin caracteres de control</translation>
    </message>
    <message>
        <source>Use only DEVICE (repeatable, in the order given).</source>
        <translation>Usa solo DEVICE (repetible, en el orden dado).</translation>
    </message>
    <message>
        <source>Use the devices whose paths match PATTERN, sorted, instead of the system&apos;s serial ports (wildcards in the last part of the path only).</source>
        <translation>Usa los dispositivos cuyas rutas coinciden con PATTERN, ordenados, en lugar de los puertos serie del sistema (comodines solo en la última parte de la ruta).</translation>
    </message>
    <message>
        <source>Write FILE instead of the built-in image: a regular file of at most 1 MiB, read once and checked before any port is opened. Given once for each model, each box gets the image for the identity it reports.</source>
        <translation>Escribe FILE en lugar de la imagen integrada: un archivo normal de 1 MiB como máximo, leído una vez y comprobado antes de abrir ningún puerto. Dado una vez por modelo, cada equipo recibe la imagen de la identidad que indica.</translation>
    </message>
    <message>
        <source>Write the images FILE lists, one per model, each box the one for the identity it reports: a line per image, its SHA-256 and its path, as sha256sum writes them. Every image is read and checked before any port is opened.</source>
        <translation>Escribe las imágenes que lista FILE, una por modelo, a cada equipo la de la identidad que indica: una línea por imagen, su SHA-256 y su ruta, como las escribe sha256sum. Todas las imágenes se leen y comprueban antes de abrir ningún puerto.</translation>
    </message>
    <message>
        <source>Start only when the --catalogue carries a valid signature by KEY, a minisign public key, in FILE.minisig beside it.</source>
        <translation>Arranca solo cuando el --catalogue lleva una firma válida de KEY, una clave pública de minisign, en FILE.minisig a su lado.</translation>
    </message>
    <message>
        <source>Take a --catalogue signed before the newest one this station has used: a deliberate return to older images. Without it, one put back is refused.</source>
        <translation>Acepta un --catalogue firmado antes del más reciente que ha usado esta estación: una vuelta deliberada a imágenes anteriores. Sin esta opción, uno repuesto se rechaza.</translation>
    </message>
    <message>
        <source>Before each box&apos;s erase, run COMMAND (a program and its arguments, no shell) with the box&apos;s facts as a JSON object on its standard input: status 0 lets the upgrade go on; 1 holds the box untouched, its first line of output the reason; any other (75: the line could not be asked), a crash or no answer leaves the box waiting, and the line is asked again.</source>
        <translation>Antes del borrado de cada equipo, ejecuta COMMAND (un programa y sus argumentos, sin shell) con los datos del equipo como un objeto JSON en su entrada estándar: el estado 0 deja seguir la actualización; 1 retiene el equipo sin tocarlo, con la primera línea de su salida como motivo; cualquier otro (75: no se pudo preguntar a la línea), un fallo o ninguna respuesta deja el equipo esperando, y se vuelve a preguntar a la línea.</translation>
    </message>
    <message>
        <source>Ask again about a box whose --check-in gives no answer within SECONDS (default 10).</source>
        <translation>Vuelve a preguntar por un equipo cuyo --check-in no responde en SECONDS segundos (por defecto 10).</translation>
    </message>
    <message>
        <source>End each read as soon as the box&apos;s reply is complete instead of waiting out the 70 ms read window. Safe with a box that answers each command only once it has carried it out.</source>
        <translation>Termina cada lectura en cuanto la respuesta del equipo está completa en lugar de agotar la ventana de lectura de 70 ms. Seguro con un equipo que responde a cada orden solo cuando la ha cumplido.</translation>
    </message>
    <message>
        <source>Append one JSON record per port tried to FILE.</source>
        <translation>Añade a FILE un registro JSON por puerto probado.</translation>
    </message>
    <message>
        <source>Use only ports whose USB device has this vendor:product id (repeatable), as --list-ports shows it.</source>
        <translation>Usa solo los puertos cuyo dispositivo USB tiene este id vendor:product (repetible), como lo muestra --list-ports.</translation>
    </message>
    <message>
        <source>Use only the port whose USB device has this serial number.</source>
        <translation>Usa solo el puerto cuyo dispositivo USB tiene este número de serie.</translation>
    </message>
    <message>
        <source>Send each record to the systemd journal too.</source>
        <translation>Envía también cada registro al diario de systemd.</translation>
    </message>
    <message>
        <source>Refuse an image whose SHA-256 is not HEX, before any port is opened.</source>
        <translation>Rechaza una imagen cuyo SHA-256 no sea HEX, antes de abrir ningún puerto.</translation>
    </message>
    <message>
        <source>Watching: a box without a USB serial number that leaves after its upgrade and comes back to its slot within SECONDS (default 5) is the box just upgraded, restarting, and is not upgraded again. A box swapped faster than that is taken for the same one.</source>
        <translation>Vigilando: un equipo sin número de serie USB que se va tras su actualización y vuelve a su ranura en SECONDS segundos (por defecto 5) es el equipo recién actualizado que se reinicia, y no se vuelve a actualizar. Un equipo cambiado más rápido se toma por el mismo.</translation>
    </message>
    <message>
        <source>Write the station&apos;s counts to FILE in the Prometheus text format, at most once a second and at the end, for node_exporter&apos;s textfile collector (a FILE ending in .prom in its folder).</source>
        <translation>Escribe los recuentos de la estación en FILE en el formato de texto de Prometheus, como mucho una vez por segundo y al final, para el recolector textfile de node_exporter (un FILE terminado en .prom en su carpeta).</translation>
    </message>
    <message>
        <source>Note each box in DIR, synced, before its erase begins (default: FILE.notes beside the --log FILE). A box whose station ended while writing it is recorded at the next start.</source>
        <translation>Anota cada equipo en DIR, sincronizado, antes de que empiece su borrado (por defecto: FILE.notes junto al FILE de --log). Un equipo cuya estación terminó mientras lo escribía se registra en el siguiente arranque.</translation>
    </message>
    <message>
        <source>The name of this station in its records and counts (default: the host name).</source>
        <translation>El nombre de esta estación en sus registros y recuentos (por defecto: el nombre del equipo anfitrión).</translation>
    </message>
    <message>
        <source>Who is at the station, in each record and in the line&apos;s check-in (default: nobody is named).</source>
        <translation>Quién está en la estación, en cada registro y en el registro de la línea (por defecto: nadie).</translation>
    </message>
    <message>
        <source>--%1 may be given once</source>
        <translation>--%1 solo puede darse una vez</translation>
    </message>
    <message>
        <source>--port needs a device</source>
        <translation>--port necesita un dispositivo</translation>
    </message>
    <message>
        <source>the working folder cannot be read: give --port and --ports-glob as paths from /</source>
        <translation>no se puede leer la carpeta de trabajo: dé --port y --ports-glob como rutas desde /</translation>
    </message>
    <message>
        <source>--catalogue names the images and their SHA-256: give no --image or --expect-sha256 with it</source>
        <translation>--catalogue nombra las imágenes y su SHA-256: no dé --image ni --expect-sha256 con él</translation>
    </message>
    <message>
        <source>--check-in needs a command</source>
        <translation>--check-in necesita una orden</translation>
    </message>
    <message>
        <source>--check-in-timeout takes %1 to %2 seconds</source>
        <translation>--check-in-timeout admite de %1 a %2 segundos</translation>
    </message>
    <message>
        <source>--trust checks the signature of a --catalogue: give one</source>
        <translation>--trust comprueba la firma de un --catalogue: dé uno</translation>
    </message>
    <message>
        <source>--allow-older takes an older signed --catalogue: give --trust and its key</source>
        <translation>--allow-older acepta un --catalogue firmado más antiguo: dé --trust y su clave</translation>
    </message>
    <message>
        <source>--metrics needs a file</source>
        <translation>--metrics necesita un archivo</translation>
    </message>
    <message>
        <source>--notes needs a folder</source>
        <translation>--notes necesita una carpeta</translation>
    </message>
    <message>
        <source>--usb-serial needs a serial number</source>
        <translation>--usb-serial necesita un número de serie</translation>
    </message>
    <message>
        <source>--restart-settle takes 0 to %1 seconds</source>
        <translation>--restart-settle admite de 0 a %1 segundos</translation>
    </message>
    <message>
        <source>--language &apos;%1&apos;: give one of %2</source>
        <extracomment>%1: the code given, %2: the codes present (&quot;en, es, vi, zh&quot;)</extracomment>
        <translation>--language &apos;%1&apos;: dé uno de %2</translation>
    </message>
    <message>
        <source>CODE is one of %1.</source>
        <extracomment>%1: each language present, its code and its name as it calls itself: &quot;en (English), es (Español), vi (Tiếng Việt), zh (简体中文)&quot;</extracomment>
        <translation>CODE es uno de: %1.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program has held its lock for %1 ms</source>
        <translation>otro programa tiene su bloqueo desde hace %1 ms</translation>
    </message>
    <message>
        <source>its folder is not a directory</source>
        <translation>la ruta que lo contiene no es una carpeta</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>has %1 bytes, more than %2</source>
        <translation>tiene %1 bytes, más de %2</translation>
    </message>
    <message>
        <source>has more than %1 bytes</source>
        <translation>tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>is %1, not a file or a pipe</source>
        <translation>es %1, no un archivo ni una tubería</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>%1: cannot make the folder of erase notes: %2</source>
        <translation>%1: no se puede crear la carpeta de las notas de borrado: %2</translation>
    </message>
    <message>
        <source>%1: cannot open the folder of erase notes: %2</source>
        <translation>%1: no se puede abrir la carpeta de las notas de borrado: %2</translation>
    </message>
    <message>
        <source>%1: cannot take a lock in the folder of erase notes: %2</source>
        <translation>%1: no se puede tomar un bloqueo en la carpeta de las notas de borrado: %2</translation>
    </message>
    <message>
        <source>its note could not be read back</source>
        <translation>su nota no se pudo volver a leer</translation>
    </message>
    <message>
        <source>holds no note a station writes</source>
        <translation>no contiene una nota de las que escribe una estación</translation>
    </message>
    <message>
        <source>%1: no erase note a station can read: %2; set aside as %3</source>
        <translation>%1: no es una nota de borrado que una estación pueda leer: %2; apartada como %3</translation>
    </message>
    <message>
        <source>%1: no erase note a station can read: %2; it cannot be set aside: %3</source>
        <translation>%1: no es una nota de borrado que una estación pueda leer: %2; no se puede apartar: %3</translation>
    </message>
    <message>
        <source>no thread could be started to send to it</source>
        <translation>no se pudo iniciar un hilo para enviarle</translation>
    </message>
    <message>
        <source>%1: cannot open the log: %2</source>
        <translation>%1: no se puede abrir el registro: %2</translation>
    </message>
    <message>
        <source>it did not keep up, and %1 were dropped</source>
        <translation>no dio abasto y se descartaron %1</translation>
    </message>
    <message>
        <source>the last %1 were still waiting for it at the end</source>
        <translation>los últimos %1 aún esperaban al final</translation>
    </message>
    <message>
        <source>the systemd journal took no record: %1</source>
        <translation>el diario de systemd no aceptó ningún registro: %1</translation>
    </message>
    <message>
        <source>%1: the record of %2 (%3) was not written: %4</source>
        <translation>%1: el registro de %2 (%3) no se escribió: %4</translation>
    </message>
    <message>
        <source>the search</source>
        <translation>la búsqueda</translation>
    </message>
    <message>
        <source>%1: the record of %2 is still not written: %3</source>
        <translation>%1: el registro de %2 sigue sin escribirse: %3</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>upgraded</source>
        <translation>actualizados</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallidos</translation>
    </message>
    <message>
        <source>no box</source>
        <translation>sin equipo</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenidos</translation>
    </message>
    <message>
        <source>yield</source>
        <translation>rendimiento</translation>
    </message>
    <message>
        <source>boxes</source>
        <translation>equipos</translation>
    </message>
    <message>
        <source>upgraded first time</source>
        <translation>actualizados a la primera</translation>
    </message>
    <message>
        <source>after repair</source>
        <translation>tras reparar</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>first-pass yield</source>
        <translation>rendimiento a la primera</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>intentos</translation>
    </message>
    <message>
        <source>Boxes, by how their last attempt ended</source>
        <translation>Equipos, según cómo acabó su último intento</translation>
    </message>
    <message>
        <source>station</source>
        <translation>estación</translation>
    </message>
    <message>
        <source>(line)</source>
        <translation>(línea)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>last box</source>
        <translation>último equipo</translation>
    </message>
    <message>
        <source>Slots</source>
        <translation>Ranuras</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>ranura</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>By hour</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>Faults, most first</source>
        <translation>Fallos, los más frecuentes primero</translation>
    </message>
    <message>
        <source>what</source>
        <translation>qué</translation>
    </message>
    <message>
        <source>fault</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>most in</source>
        <translation>más en</translation>
    </message>
    <message>
        <source>there</source>
        <translation>allí</translation>
    </message>
    <message>
        <source>reason</source>
        <translation>motivo</translation>
    </message>
    <message>
        <source>Boxes seen more than once</source>
        <translation>Equipos vistos más de una vez</translation>
    </message>
    <message>
        <source>usb serial</source>
        <translation>serie USB</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminó</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primero</translation>
    </message>
    <message>
        <source>last</source>
        <translation>último</translation>
    </message>
    <message>
        <source>(none: same slot)</source>
        <translation>(ninguno: misma ranura)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>sha256</source>
        <translation>sha256</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>Image changes</source>
        <translation>Cambios de imagen</translation>
    </message>
    <message>
        <source>time</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>image sha256</source>
        <translation>sha256 de la imagen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>operario</translation>
    </message>
    <message>
        <source>(nobody named)</source>
        <translation>(nadie)</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operarios</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Ningún registro</translation>
    </message>
    <message numerus="yes">
        <source>%n records from %1 to %2 (local time)</source>
        <extracomment>the report&apos;s first line; %n: how many records, %1 and %2: the first and last minute</extracomment>
        <translation>
            <numerusform>%n registro del %1 al %2 (hora local)</numerusform>
            <numerusform>%n registros del %1 al %2 (hora local)</numerusform>
        </translation>
    </message>
    <message>
        <source>, yield %1</source>
        <translation>, rendimiento %1</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes: %1 upgraded (%2 first time, %3 after repair), %4 failed, %5 no answer; first-pass yield %6</source>
        <extracomment>%n: how many boxes; %1 upgraded of them, %2 at the first attempt, %3 after a repair, %4 failed, %5 that did not answer, %6 the first-pass yield (&quot;97.5 %&quot;)</extracomment>
        <translation>
            <numerusform>%n equipo: %1 actualizados (%2 a la primera, %3 tras reparar), %4 fallidos, %5 sin respuesta; rendimiento a la primera %6</numerusform>
            <numerusform>%n equipos: %1 actualizados (%2 a la primera, %3 tras reparar), %4 fallidos, %5 sin respuesta; rendimiento a la primera %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records read twice, counted once</source>
        <translation>
            <numerusform>%n registro leído dos veces, contado una</numerusform>
            <numerusform>%n registros leídos dos veces, contados una</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records outside the period left out</source>
        <translation>
            <numerusform>%n registro fuera del periodo, no contado</numerusform>
            <numerusform>%n registros fuera del periodo, no contados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read:</source>
        <translation>
            <numerusform>%n línea no se pudo leer:</numerusform>
            <numerusform>%n líneas no se pudieron leer:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boxes seen more than once: %1 upgraded more than once, %2 never upgraded</source>
        <extracomment>%n: how many boxes; %1 of them upgraded more than once, %2 never</extracomment>
        <translation>
            <numerusform>%n equipo visto más de una vez: %1 actualizado más de una vez, %2 nunca actualizado</numerusform>
            <numerusform>%n equipos vistos más de una vez: %1 actualizados más de una vez, %2 nunca actualizados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more: --csv --table boxes lists them all</source>
        <translation>
            <numerusform>y %n más: --csv --table boxes los lista todos</numerusform>
            <numerusform>y %n más: --csv --table boxes los lista todos</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit %1</source>
        <extracomment>the title of a unit&apos;s history; %1: its label or USB serial</extracomment>
        <translation>Unidad %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Only boxes begun at WHEN or later: a date, or a date and a time, local unless it ends in Z or an offset.</source>
        <translation>Solo los equipos empezados en WHEN o después: una fecha, o una fecha y hora, local salvo que termine en Z o en un desfase.</translation>
    </message>
    <message>
        <source>Only boxes begun before WHEN.</source>
        <translation>Solo los equipos empezados antes de WHEN.</translation>
    </message>
    <message>
        <source>Prints one table as CSV, for a spreadsheet.</source>
        <translation>Imprime una tabla en CSV, para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>The table --csv prints: %1 (default: slots, a row per station and per slot).</source>
        <translation>La tabla que imprime --csv: %1 (por defecto: slots, una fila por estación y por ranura).</translation>
    </message>
    <message>
        <source>Prints every attempt at one unit, oldest first: CODE is its label or its USB serial. Status 1 when no record names it.</source>
        <translation>Imprime cada intento sobre una unidad, el más antiguo primero: CODE es su etiqueta o su número de serie USB. Estado 1 si ningún registro la nombra.</translation>
    </message>
    <message>
        <source>Counts the boxes and the yield of each operator (KEY: operator).</source>
        <translation>Cuenta los equipos y el rendimiento de cada operario (KEY: operator).</translation>
    </message>
    <message>
        <source>Draws the yield by hour and by slot and the faults into FILE, a .png or .svg.</source>
        <translation>Dibuja el rendimiento por hora y por ranura y los fallos en FILE, un .png o .svg.</translation>
    </message>
    <message>
        <source>Counts the records of one or more stations: upgraded, failed, no box, stopped and the yield per station, per slot and per hour, the faults ranked, the boxes seen more than once and the images used. Reads each FILE (a station&apos;s --log, or journalctl -o json); with none, or -, standard input.</source>
        <translation>Cuenta los registros de una o más estaciones: actualizados, fallidos, sin equipo, detenidos y el rendimiento por estación, por ranura y por hora, los fallos ordenados, los equipos vistos más de una vez y las imágenes usadas. Lee cada FILE (el --log de una estación, o journalctl -o json); sin ninguno, o con -, la entrada estándar.</translation>
    </message>
    <message>
        <source>Records to read.</source>
        <translation>Registros que leer.</translation>
    </message>
    <message>
        <source>--%1 %2: not a date or a date and a time</source>
        <translation>--%1 %2: no es una fecha ni una fecha y hora</translation>
    </message>
    <message>
        <source>--chart %1: %2</source>
        <translation>--chart %1: %2</translation>
    </message>
    <message>
        <source>--chart %1: the name must end in .png or .svg</source>
        <translation>--chart %1: el nombre debe terminar en .png o .svg</translation>
    </message>
    <message>
        <source>--unit, --by and --table each ask a question of their own: give one of them</source>
        <translation>--unit, --by y --table hacen cada uno su propia pregunta: dé solo uno</translation>
    </message>
    <message>
        <source>--unit needs a label or a USB serial of 1 to %1 characters</source>
        <translation>--unit necesita una etiqueta o un número de serie USB de 1 a %1 caracteres</translation>
    </message>
    <message>
        <source>--by %1: the records are counted by operator</source>
        <translation>--by %1: los registros se cuentan por operario</translation>
    </message>
    <message>
        <source>--table goes with --csv</source>
        <translation>--table va con --csv</translation>
    </message>
    <message>
        <source>--table %1: no such table; there are %2</source>
        <translation>--table %1: no existe esa tabla; hay %2</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: read only in part: %2</source>
        <translation>%1: leído solo en parte: %2</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>(entrada estándar)</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines</source>
        <translation>
            <numerusform>y %n línea más</numerusform>
            <numerusform>y %n líneas más</numerusform>
        </translation>
    </message>
    <message>
        <source>: left out of the report</source>
        <translation>: fuera del informe</translation>
    </message>
    <message>
        <source>%1: the chart was not written: %2</source>
        <translation>%1: no se escribió el gráfico: %2</translation>
    </message>
    <message>
        <source>no record names the unit %1</source>
        <translation>ningún registro nombra la unidad %1</translation>
    </message>
    <message>
        <source>Yield by hour</source>
        <translation>Rendimiento por hora</translation>
    </message>
    <message>
        <source>no box, stopped</source>
        <translation>sin equipo, detenidos</translation>
    </message>
    <message>
        <source>Yield by slot</source>
        <translation>Rendimiento por ranura</translation>
    </message>
    <message>
        <source>95 % or more</source>
        <translation>95 % o más</translation>
    </message>
    <message>
        <source>80 % or more</source>
        <translation>80 % o más</translation>
    </message>
    <message>
        <source>under 80 %</source>
        <translation>menos del 80 %</translation>
    </message>
    <message>
        <source>none tried</source>
        <translation>sin intentos</translation>
    </message>
    <message>
        <source>Yield of the line</source>
        <translation>Rendimiento de la línea</translation>
    </message>
    <message>
        <source>the PNG could not be made</source>
        <translation>no se pudo crear el PNG</translation>
    </message>
    <message>
        <source>Speak in the language of CODE.</source>
        <translation>Habla en el idioma de CODE.</translation>
    </message>
    <message>
        <source>Without it, the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). --csv stays in English.</source>
        <translation>Sin esta opción, el de la configuración regional (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). --csv sigue en inglés.</translation>
    </message>
    <message>
        <source>field &quot;%1&quot; holds no text a station writes</source>
        <translation>el campo &quot;%1&quot; no contiene un texto de los que escribe una estación</translation>
    </message>
    <message>
        <source>unknown version &quot;%1&quot;</source>
        <translation>versión desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no record: it has no result</source>
        <translation>no es un registro: no tiene resultado</translation>
    </message>
    <message>
        <source>unknown result &quot;%1&quot;</source>
        <translation>resultado desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sin hora</translation>
    </message>
    <message>
        <source>unknown time &quot;%1&quot;</source>
        <translation>hora desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>torn</source>
        <translation>cortada</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>no es JSON</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>station</name>
    <message>
        <source>Tova station</source>
        <translation>Estación Tova</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message numerus="yes">
        <source>Images for %n models</source>
        <extracomment>the header: the images the station has, one for each model</extracomment>
        <translation>
            <numerusform>Imagen para %n modelo</numerusform>
            <numerusform>Imágenes para %n modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>boxes</source>
        <extracomment>the header&apos;s counts: boxes, as the line report counts them</extracomment>
        <translation>equipos</translation>
    </message>
    <message>
        <source>upgraded</source>
        <translation>actualizados</translation>
    </message>
    <message>
        <source>%1 first time, %2 after repair</source>
        <extracomment>%1: upgraded at the first attempt, %2: after a repair</extracomment>
        <translation>%1 a la primera, %2 tras reparar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallidos</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenidos</translation>
    </message>
    <message>
        <source>first-pass yield</source>
        <translation>rendimiento a la primera</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>intentos</translation>
    </message>
    <message>
        <source>attempts last hour</source>
        <translation>intentos última hora</translation>
    </message>
    <message>
        <source>Last failures</source>
        <translation>Últimos fallos</translation>
    </message>
    <message>
        <source>Per 10 minutes (last 2 hours)</source>
        <translation>Cada 10 minutos (últimas 2 horas)</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>correctos</translation>
    </message>
    <message>
        <source>-2 h</source>
        <translation>-2 h</translation>
    </message>
    <message>
        <source>-1 h</source>
        <translation>-1 h</translation>
    </message>
    <message>
        <source>Plug in boxes (storage key held)</source>
        <translation>Conecte los equipos (con la tecla de almacenamiento pulsada)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>probing</source>
        <translation>sondeando</translation>
    </message>
    <message>
        <source>OK, unplug</source>
        <translation>OK, desconecte</translation>
    </message>
    <message>
        <source>Restarting, leave it in</source>
        <translation>Reiniciando, no lo desconecte</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Hold the storage key and plug it in again</source>
        <translation>Con la tecla de almacenamiento pulsada, reconéctelo</translation>
    </message>
    <message>
        <source>no box</source>
        <translation>sin equipo</translation>
    </message>
    <message>
        <source>Plug a box here</source>
        <translation>Conecte un equipo aquí</translation>
    </message>
    <message>
        <source>held by %1</source>
        <extracomment>another program holds the port; %1: which (&quot;minicom, pid 4242&quot;)</extracomment>
        <translation>en uso por %1</translation>
    </message>
    <message>
        <source>upgraded at %1</source>
        <extracomment>%1: when, &quot;10:42&quot;</extracomment>
        <translation>actualizado a las %1</translation>
    </message>
    <message>
        <source>last: %1 %2</source>
        <extracomment>an empty slot&apos;s last box; %1: how it ended, %2: when</extracomment>
        <translation>último: %1 %2</translation>
    </message>
    <message>
        <source>upgraded</source>
        <comment>last box</comment>
        <translation>actualizado</translation>
    </message>
    <message numerus="yes">
        <source>Call the technician: this slot failed %n times in a row</source>
        <extracomment>a tile&apos;s instruction; %n: how many attempts failed there in a row (a box tried again counts again)</extracomment>
        <translation>
            <numerusform>Llame al técnico: esta ranura falló %n vez seguida</numerusform>
            <numerusform>Llame al técnico: esta ranura falló %n veces seguidas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>%1: the step, %2: the reason</extracomment>
        <translation>Fallo en %1: %2</translation>
    </message>
    <message>
        <source>No firmware</source>
        <translation>Sin firmware</translation>
    </message>
    <message>
        <source>Waiting for its label</source>
        <extracomment>labels required: the box waits for its label</extracomment>
        <translation>Esperando su etiqueta</translation>
    </message>
    <message>
        <source>Scan its label</source>
        <translation>Escanee su etiqueta</translation>
    </message>
    <message>
        <source>label %1</source>
        <extracomment>the label a box was given; %1: the label</extracomment>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>Operator: %1</source>
        <extracomment>who is at the station; %1: the name their badge gives</extracomment>
        <translation>Operario: %1</translation>
    </message>
    <message>
        <source>Scan your badge</source>
        <translation>Escanee su tarjeta</translation>
    </message>
    <message>
        <source>or type it and press Enter</source>
        <translation>o escríbala y pulse Intro</translation>
    </message>
    <message>
        <source>%1 is not a label of this line: scan the label on the box</source>
        <extracomment>%1: the label scanned</extracomment>
        <translation>%1 no es una etiqueta de esta línea: escanee la etiqueta del equipo</translation>
    </message>
    <message>
        <source>%1 was upgraded in slot %2 at %3: set this box aside for the technician</source>
        <extracomment>%1: the label, %2: the slot it was upgraded in (&quot;A3&quot;), %3: when (&quot;2027-01-05 10:42&quot;)</extracomment>
        <translation>%1 se actualizó en la ranura %2 el %3: aparte este equipo para el técnico</translation>
    </message>
    <message>
        <source>%1 is on the box in slot %2: scan this box&apos;s own label</source>
        <extracomment>%1: the label, %2: the slot of the box that has it (&quot;A3&quot;)</extracomment>
        <translation>%1 está en el equipo de la ranura %2: escanee la etiqueta propia de este equipo</translation>
    </message>
    <message>
        <source>%1: plug in its box</source>
        <extracomment>a label scanned before its box; %1: the label</extracomment>
        <translation>%1: conecte su equipo</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes wait for a label: touch the tile %1 is for</source>
        <extracomment>%n: how many boxes wait for a label, %1: the label scanned</extracomment>
        <translation>
            <numerusform>%n equipo espera una etiqueta: toque la casilla de %1</numerusform>
            <numerusform>%n equipos esperan una etiqueta: toque la casilla de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>finishing %n upgrades</source>
        <extracomment>%n: how many upgrades still run</extracomment>
        <translation>
            <numerusform>terminando %n actualización</numerusform>
            <numerusform>terminando %n actualizaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>close again to abandon them</source>
        <translation>cierre otra vez para abandonarlas</translation>
    </message>
    <message numerus="yes">
        <source>%n done: %1 OK</source>
        <extracomment>every slot of the bench has ended; %n: how many boxes, %1: how many of them upgraded. The groups of what to do with the others follow, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%n terminado: %1 OK</numerusform>
            <numerusform>%n terminados: %1 OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug back in here</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n para volver a conectar aquí</numerusform>
            <numerusform>%n para volver a conectar aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug in again</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n para conectar de nuevo</numerusform>
            <numerusform>%n para conectar de nuevo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set aside</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n apartado</numerusform>
            <numerusform>%n apartados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n for the technician</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n para el técnico</numerusform>
            <numerusform>%n para el técnico</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>what joins the summary&apos;s groups</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>The line does not answer: %n boxes wait in their slots — leave them in</source>
        <extracomment>boxes wait, untouched, for the line&apos;s check-in; %n: how many</extracomment>
        <translation>
            <numerusform>La línea no responde: %n equipo espera en su ranura — no lo desconecte</numerusform>
            <numerusform>La línea no responde: %n equipos esperan en sus ranuras — no los desconecte</numerusform>
        </translation>
    </message>
    <message>
        <source>Upgrades abandoned</source>
        <translation>Actualizaciones abandonadas</translation>
    </message>
    <message>
        <source>These boxes are left without complete firmware; upgrade them again:</source>
        <translation>Estos equipos quedan sin firmware completo; vuelva a actualizarlos:</translation>
    </message>
    <message>
        <source>--slots %1: %2</source>
        <translation>--slots %1: %2</translation>
    </message>
    <message>
        <source>too large for a list of slots</source>
        <translation>demasiado grande para una lista de ranuras</translation>
    </message>
    <message>
        <source>--slots %1:%2: %3</source>
        <translation>--slots %1:%2: %3</translation>
    </message>
    <message>
        <source>a bench sets one of %1 and its value, such as &apos;--labels require&apos;</source>
        <translation>un banco fija uno de %1 y su valor, por ejemplo &apos;--labels require&apos;</translation>
    </message>
    <message>
        <source>give a label and a place, such as &apos;A1 1-1.3&apos;</source>
        <translation>indique una etiqueta y un lugar, por ejemplo &apos;A1 1-1.3&apos;</translation>
    </message>
    <message>
        <source>the label %1 is given twice</source>
        <translation>la etiqueta %1 aparece dos veces</translation>
    </message>
    <message>
        <source>the place %1 is given twice</source>
        <translation>el lugar %1 aparece dos veces</translation>
    </message>
    <message>
        <source>--slots %1: no slot in it</source>
        <translation>--slots %1: no contiene ninguna ranura</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>search</source>
        <translation>búsqueda</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>arranque</translation>
    </message>
    <message>
        <source>info</source>
        <translation>información</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>borrado</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>check</source>
        <translation>verificación</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>reinicio</translation>
    </message>
</context>
<context>
    <name>tova_station</name>
    <message>
        <source>A window for the operator of a production station: upgrades each box as it
is plugged in, with a tile for each slot, the counts, the last failures and
a chart of the shift, in the language of the line.
  tova-station --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Without --port or --ports-glob it watches the system&apos;s serial ports.
Closing the window while upgrades run lets them finish; closing it again
abandons them. Exit status 2 is a usage error or an unusable image or log,
130 an upgrade stopped or abandoned.</source>
        <extracomment>tova-station --help, before its options. Keep the lines below 80 characters and the command as it is.</extracomment>
        <translation>Una ventana para el operario de una estación de producción: actualiza cada
equipo al conectarlo, con una casilla por ranura, los recuentos, los últimos
fallos y un gráfico del turno, en el idioma de la línea.
  tova-station --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Sin --port ni --ports-glob vigila los puertos serie del sistema.
Cerrar la ventana mientras hay actualizaciones en curso las deja terminar;
cerrarla otra vez las abandona. El estado de salida 2 es un error de uso o una
imagen o un registro inutilizables, 130 una actualización detenida o abandonada.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Open in full screen (F11 switches); else maximised.</source>
        <translation>Abre a pantalla completa (F11 cambia); si no, maximizada.</translation>
    </message>
    <message>
        <source>The shift began at HH:MM, local time (default 00:00): the counts, the failures and the chart begin there, read back from the --log file at start.</source>
        <translation>El turno empezó a las HH:MM, hora local (por defecto 00:00): los recuentos, los fallos y el gráfico empiezan ahí, leídos del archivo de --log al arrancar.</translation>
    </message>
    <message>
        <source>The bench&apos;s slots, in the order the operator sees them: a line each, a label, white space and the slot&apos;s USB path as tovaflash --list-ports shows it (or a port&apos;s path); &apos;#&apos; starts a comment, and a line such as &apos;--labels require&apos; is the bench&apos;s own setting. Without it the station lays new slots out in the order they first have a box, and remembers it.</source>
        <translation>Las ranuras del banco, en el orden en que las ve el operario: una línea cada una, una etiqueta, espacio y la ruta USB de la ranura como la muestra tovaflash --list-ports (o la ruta de un puerto); &apos;#&apos; empieza un comentario, y una línea como &apos;--labels require&apos; es un ajuste del propio banco. Sin esta opción la estación coloca las ranuras nuevas en el orden en que tienen su primer equipo, y lo recuerda.</translation>
    </message>
    <message>
        <source>Upgrade again a box the --log file has as upgraded in this shift, in the same slot, with the same USB serial number; without it, such a box found at a restart is shown done and left alone.</source>
        <translation>Vuelve a actualizar un equipo que el archivo de --log tiene como actualizado en este turno, en la misma ranura, con el mismo número de serie USB; sin esta opción, un equipo así encontrado al reiniciar se muestra hecho y se deja.</translation>
    </message>
    <message>
        <source>The units&apos; labels, scanned at the station: off (the default), ask (a label scanned goes to the box that waits for one) or require (no box is written without its label). A label upgraded here before, or on another box now, is refused.</source>
        <translation>Las etiquetas de las unidades, escaneadas en la estación: off (por defecto), ask (una etiqueta escaneada va al equipo que espera una) o require (ningún equipo se escribe sin su etiqueta). Una etiqueta ya actualizada aquí, o que está ahora en otro equipo, se rechaza.</translation>
    </message>
    <message>
        <source>A label must match REGEX whole (a regular expression, such as SN-[0-9]{6}); a code that does not is refused.</source>
        <translation>Una etiqueta debe coincidir entera con REGEX (una expresión regular, como SN-[0-9]{6}); un código que no coincide se rechaza.</translation>
    </message>
    <message>
        <source>An operator&apos;s badge matches REGEX whole, and a badge scanned changes who is at the station. Without it, the first code scanned while nobody is there is the badge; a badge typed in the window changes who is there.</source>
        <translation>La tarjeta de un operario coincide entera con REGEX, y escanear una tarjeta cambia quién está en la estación. Sin esta opción, el primer código escaneado sin nadie presente es la tarjeta; una tarjeta escrita en la ventana cambia quién está.</translation>
    </message>
    <message>
        <source>What the line&apos;s scanners send before each code, taken off it.</source>
        <translation>Lo que envían los escáneres de la línea antes de cada código, que se le quita.</translation>
    </message>
    <message>
        <source>What the line&apos;s scanners send after each code, before Enter.</source>
        <translation>Lo que envían los escáneres de la línea tras cada código, antes de Intro.</translation>
    </message>
    <message>
        <source>--%1: give a regular expression, such as SN-[0-9]{6}</source>
        <translation>--%1: dé una expresión regular, por ejemplo SN-[0-9]{6}</translation>
    </message>
    <message>
        <source>--labels: give off, ask or require</source>
        <translation>--labels: dé off, ask o require</translation>
    </message>
    <message>
        <source>--%1: give up to %2 printable characters</source>
        <translation>--%1: dé como mucho %2 caracteres imprimibles</translation>
    </message>
    <message>
        <source>--shift-start &apos;%1&apos;: give it as HH:MM, such as 06:00</source>
        <translation>--shift-start &apos;%1&apos;: dé la hora como HH:MM, por ejemplo 06:00</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The window&apos;s language.</source>
        <translation>El idioma de la ventana.</translation>
    </message>
    <message>
        <source>Without it, the one chosen last in the window, else the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>Sin esta opción, el último elegido en la ventana, si no el de la configuración regional (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
</context>
<context>
    <name>tovaflash</name>
    <message>
        <source>%1 failed: %2.</source>
        <extracomment>a failure for a person; %1: the step (&quot;write&quot;), %2: why</extracomment>
        <translation>Fallo en %1: %2.</translation>
    </message>
    <message>
        <source>The box is left without working firmware.</source>
        <translation>El equipo queda sin firmware que funcione.</translation>
    </message>
    <message>
        <source>upgraded %1, failed %2, no box %3, stopped %4</source>
        <extracomment>the counts as tovaflash ends</extracomment>
        <translation>actualizados %1, fallidos %2, sin equipo %3, detenidos %4</translation>
    </message>
    <message>
        <source>%1: stopping before any erase; the boxes are unchanged.</source>
        <extracomment>%1 in each: the signal&apos;s name (&quot;SIGINT&quot;)</extracomment>
        <translation>%1: se detiene antes de cualquier borrado; los equipos no cambian.</translation>
    </message>
    <message>
        <source>%1: waiting for the upgrade to finish, none erased yet; a second signal stops it before any erase.</source>
        <translation>%1: esperando a que termine la actualización, aún sin borrar nada; una segunda señal la detiene antes de cualquier borrado.</translation>
    </message>
    <message>
        <source>%1: waiting for the upgrade to finish, as stopping it now would leave the box without working firmware; a second signal abandons it.</source>
        <translation>%1: esperando a que termine la actualización, porque detenerla ahora dejaría el equipo sin firmware que funcione; una segunda señal la abandona.</translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, none erased yet; a second signal stops them before any erase.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on</extracomment>
        <translation>
            <numerusform>%1: no se aceptan equipos nuevos; esperando a que termine %n actualización, aún sin borrar nada; una segunda señal la detiene antes de cualquier borrado.</numerusform>
            <numerusform>%1: no se aceptan equipos nuevos; esperando a que terminen %n actualizaciones, aún sin borrar nada; una segunda señal las detiene antes de cualquier borrado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping the %2 erased now would leave them without working firmware; a second signal abandons them all.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, %2: how many of them are erased</extracomment>
        <translation>
            <numerusform>%1: no se aceptan equipos nuevos; esperando a que termine %n actualización, porque detener ahora los %2 ya borrados los dejaría sin firmware que funcione; una segunda señal las abandona todas.</numerusform>
            <numerusform>%1: no se aceptan equipos nuevos; esperando a que terminen %n actualizaciones, porque detener ahora los %2 ya borrados los dejaría sin firmware que funcione; una segunda señal las abandona todas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping them now would leave the boxes without working firmware; a second signal abandons them.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, all of them erased</extracomment>
        <translation>
            <numerusform>%1: no se aceptan equipos nuevos; esperando a que termine %n actualización, porque detenerla ahora dejaría el equipo sin firmware que funcione; una segunda señal la abandona.</numerusform>
            <numerusform>%1: no se aceptan equipos nuevos; esperando a que terminen %n actualizaciones, porque detenerlas ahora dejaría los equipos sin firmware que funcione; una segunda señal las abandona.</numerusform>
        </translation>
    </message>
    <message>
        <source>the line answers again</source>
        <translation>la línea vuelve a responder</translation>
    </message>
    <message>
        <source>the line does not answer (%1); the box waits untouched, and the line is asked again every %2 s</source>
        <extracomment>%1: why the line&apos;s check-in could not be made, %2: how many seconds between tries</extracomment>
        <translation>la línea no responde (%1); el equipo espera sin tocarse, y se pregunta de nuevo a la línea cada %2 s</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>ranura %1</translation>
    </message>
    <message>
        <source>running %1, waiting %2, upgraded %3, failed %4, no box %5</source>
        <extracomment>the live status line of a station at a terminal</extracomment>
        <translation>en curso %1, esperando %2, actualizados %3, fallidos %4, sin equipo %5</translation>
    </message>
    <message>
        <source>Plug it in again while the station runs to repair it.</source>
        <translation>Vuelva a conectarlo mientras la estación funciona para repararlo.</translation>
    </message>
    <message>
        <source>Run tovaflash again to repair it.</source>
        <translation>Ejecute tovaflash de nuevo para repararlo.</translation>
    </message>
    <message>
        <source>abandoned; the box is left without working firmware.</source>
        <translation>abandonado; el equipo queda sin firmware que funcione.</translation>
    </message>
    <message>
        <source>Writes a firmware image into boxes connected as serial ports.

One box (the default): upgrades the first port that answers like a box and
prints each stage as &apos;tag value&apos; (on a terminal: one status line). Exits 0
after &apos;ans 100&apos;, 1 after &apos;ans 0&apos;.
  tovaflash --port /dev/ttyACM0
  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl

Every port at once (--all): one line per port as it ends, &apos;DEVICE ok SECONDS&apos;,
&apos;DEVICE failed STEP: REASON&apos;, &apos;DEVICE no box&apos; or &apos;DEVICE stopped STEP&apos;. Exits 0
when at least one box answered and each one that answered was upgraded, else 1.
  tovaflash --all --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log upgrades.jsonl

A station (--watch): upgrades each box as it is plugged in, until SIGINT or
SIGTERM; a port once tried is left alone until it has gone and come back.
  tovaflash --watch --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

Exit status 2 is a usage error or an unusable image, 130 a stop by a signal.
Once an erase has begun, the first SIGINT, SIGTERM or SIGHUP lets the upgrade
finish; a second one abandons it.</source>
        <extracomment>tovaflash --help, before its options. Keep the lines below 80 characters and the commands, the &apos;tag value&apos; lines and the exit statuses as they are.</extracomment>
        <translation>Escribe una imagen de firmware en equipos conectados como puertos serie.

Un equipo (por defecto): actualiza el primer puerto que responde como un equipo e
imprime cada etapa como &apos;tag value&apos; (en un terminal: una línea de estado). Sale con 0
tras &apos;ans 100&apos;, con 1 tras &apos;ans 0&apos;.
  tovaflash --port /dev/ttyACM0
  tovaflash --fast --image TovaApp.bin --log upgrades.jsonl

Todos los puertos a la vez (--all): una línea por puerto al terminar, &apos;DEVICE ok SECONDS&apos;,
&apos;DEVICE failed STEP: REASON&apos;, &apos;DEVICE no box&apos; o &apos;DEVICE stopped STEP&apos;. Sale con 0
si al menos un equipo respondió y cada uno que respondió se actualizó, si no con 1.
  tovaflash --all --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log upgrades.jsonl

Una estación (--watch): actualiza cada equipo al conectarlo, hasta SIGINT o
SIGTERM; un puerto ya probado se deja hasta que se va y vuelve.
  tovaflash --watch --fast --ports-glob &apos;/dev/serial/by-id/usb-*&apos; --log day.jsonl

El estado de salida 2 es un error de uso o una imagen inutilizable, 130 una parada por señal.
Una vez empezado un borrado, el primer SIGINT, SIGTERM o SIGHUP deja terminar la
actualización; un segundo la abandona.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Upgrade every candidate port at once.</source>
        <translation>Actualiza todos los puertos candidatos a la vez.</translation>
    </message>
    <message>
        <source>Upgrade each box as it is plugged in, until SIGINT or SIGTERM.</source>
        <translation>Actualiza cada equipo al conectarlo, hasta SIGINT o SIGTERM.</translation>
    </message>
    <message>
        <source>List the serial ports (or the --ports-glob matches), opening none.</source>
        <translation>Lista los puertos serie (o las coincidencias de --ports-glob), sin abrir ninguno.</translation>
    </message>
    <message>
        <source>Look at this PC as a station with these options would, opening no port, and tell each thing that would keep it from its boxes, with what to do. Exits 0 when there is none, 1 when there are.</source>
        <translation>Examina este PC como lo haría una estación con estas opciones, sin abrir ningún puerto, y dice cada cosa que le impediría llegar a sus equipos, con lo que hay que hacer. Sale con 0 si no hay ninguna, con 1 si las hay.</translation>
    </message>
    <message>
        <source>Only ask the box (or with --all each one) what it is: a line per port with its USB facts, the identity it reports and the image it would get (none when no image is for it). Nothing that changes a box is sent; it stays in its loader until it is upgraded or powered again.</source>
        <translation>Solo pregunta al equipo (o con --all a cada uno) qué es: una línea por puerto con sus datos USB, la identidad que indica y la imagen que recibiría (ninguna si no hay imagen para él). No se envía nada que cambie un equipo; se queda en su cargador hasta que se actualiza o se vuelve a alimentar.</translation>
    </message>
    <message>
        <source>With --identify: a JSON object per port.</source>
        <translation>Con --identify: un objeto JSON por puerto.</translation>
    </message>
    <message>
        <source>Write the --metrics file of a station that is not running (tova_up 0, no counts) and exit: for a service&apos;s stop, after a station that could not write it itself.</source>
        <translation>Escribe el archivo de --metrics de una estación que no está en marcha (tova_up 0, sin recuentos) y sale: para la parada de un servicio, tras una estación que no pudo escribirlo ella misma.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--all and --watch exclude each other</source>
        <translation>--all y --watch se excluyen</translation>
    </message>
    <message>
        <source>--stopped runs no station: not with --all or --watch</source>
        <translation>--stopped no pone en marcha ninguna estación: no con --all ni --watch</translation>
    </message>
    <message>
        <source>--identify looks at the boxes there are: not with --watch, --stopped, --doctor or --list-ports</source>
        <translation>--identify mira los equipos que hay: no con --watch, --stopped, --doctor ni --list-ports</translation>
    </message>
    <message>
        <source>--json is for --identify</source>
        <translation>--json es para --identify</translation>
    </message>
    <message>
        <source>--stopped needs --metrics FILE</source>
        <translation>--stopped necesita --metrics FILE</translation>
    </message>
    <message>
        <source>--cfx tells the line of a station&apos;s boxes: give --all or --watch</source>
        <translation>--cfx informa a la línea de los equipos de una estación: dé --all o --watch</translation>
    </message>
    <message>
        <source>the %1 step</source>
        <extracomment>where an abandoned upgrade stopped; %1: the step (&quot;write&quot;)</extracomment>
        <translation>la etapa de %1</translation>
    </message>
    <message>
        <source> (block %1 of %2, address 0x%3)</source>
        <extracomment>%1 of %2: a block and how many the image has, %3: its address in hex</extracomment>
        <translation> (bloque %1 de %2, dirección 0x%3)</translation>
    </message>
    <message>
        <source>%1 upgraded in %2 s</source>
        <translation>%1 actualizado en %2 s</translation>
    </message>
    <message numerus="yes">
        <source>, with %n repeated attempts (is the line noisy?)</source>
        <translation>
            <numerusform>, con %n intento repetido (¿hay ruido en la línea?)</numerusform>
            <numerusform>, con %n intentos repetidos (¿hay ruido en la línea?)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: upgrade stopped before the erase; the box is unchanged.</source>
        <translation>%1: actualización detenida antes del borrado; el equipo no ha cambiado.</translation>
    </message>
    <message>
        <source>%1: upgrade of %2 abandoned in %3: the box is left without working firmware. Run tovaflash again, with the box connected and its storage key held, to repair it.</source>
        <translation>%1: actualización de %2 abandonada en %3: el equipo queda sin firmware que funcione. Ejecute tovaflash de nuevo, con el equipo conectado y la tecla de almacenamiento pulsada, para repararlo.</translation>
    </message>
    <message numerus="yes">
        <source>%n records were not written</source>
        <translation>
            <numerusform>%n registro no se escribió</numerusform>
            <numerusform>%n registros no se escribieron</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two sentences</comment>
        <extracomment>one sentence after another, as the language writes them: &quot;%1 %2&quot; in English, &quot;%1%2&quot; in Chinese</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, group %2</source>
        <translation>%1, grupo %2</translation>
    </message>
    <message>
        <source> (slot %1%2)</source>
        <translation> (ranura %1%2)</translation>
    </message>
    <message>
        <source>, usb </source>
        <translation>, usb </translation>
    </message>
    <message>
        <source>the system lists no serial port</source>
        <translation>el sistema no lista ningún puerto serie</translation>
    </message>
    <message>
        <source>the system lists </source>
        <translation>el sistema lista </translation>
    </message>
    <message>
        <source> (driver %1)</source>
        <translation> (controlador %1)</translation>
    </message>
    <message>
        <source>give the station --ports-glob naming the boxes&apos; ports only, as the service&apos;s &apos;/dev/tovabox/*&apos; with the example udev rule (%1/60-tovaupdate.rules)</source>
        <translation>dé a la estación un --ports-glob que nombre solo los puertos de los equipos, como el &apos;/dev/tovabox/*&apos; del servicio con la regla udev de ejemplo (%1/60-tovaupdate.rules)</translation>
    </message>
    <message>
        <source>%1 is this PC&apos;s console%2: %3</source>
        <translation>%1 es la consola de este PC%2: %3</translation>
    </message>
    <message>
        <source>a station with no --ports-glob probes every serial port here, this one too, and its probes reach the console</source>
        <translation>una estación sin --ports-glob sondea todos los puertos serie de aquí, también este, y sus sondas llegan a la consola</translation>
    </message>
    <message>
        <source>a station&apos;s probes would reach the console</source>
        <translation>las sondas de una estación llegarían a la consola</translation>
    </message>
    <message>
        <source>; never a console</source>
        <translation>; nunca una consola</translation>
    </message>
    <message>
        <source>%1 is no USB port%2: a station with no --ports-glob probes every serial port here, this one too, and its probes reach whatever is wired to it</source>
        <translation>%1 no es un puerto USB%2: una estación sin --ports-glob sondea todos los puertos serie de aquí, también este, y sus sondas llegan a lo que esté conectado a él</translation>
    </message>
    <message>
        <source> (the example udev rule is for the boxes&apos; USB ports)</source>
        <translation> (la regla udev de ejemplo es para los puertos USB de los equipos)</translation>
    </message>
    <message>
        <source>: udev does not run here, so do it for each box plugged in</source>
        <translation>: udev no funciona aquí, así que hágalo para cada equipo conectado</translation>
    </message>
    <message>
        <source>the example udev rule (%1/60-tovaupdate.rules, copied to /etc/udev/rules.d/) gives the boxes&apos; ports to %2 with mode 0660; then: udevadm control --reload; udevadm trigger</source>
        <translation>la regla udev de ejemplo (%1/60-tovaupdate.rules, copiada en /etc/udev/rules.d/) da los puertos de los equipos a %2 con el modo 0660; después: udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>%1 cannot be opened by the station&apos;s user, in group %2 (mode %3)</source>
        <translation>el usuario de la estación, del grupo %2, no puede abrir %1 (modo %3)</translation>
    </message>
    <message>
        <source>%1 is held by the station (%2), as it should be</source>
        <translation>%1 lo tiene la estación (%2), como debe ser</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <translation>%1 lo tiene %2</translation>
    </message>
    <message>
        <source>end that program: a station never takes a port another program holds, and a box shared by two is never upgraded right</source>
        <translation>termine ese programa: una estación nunca toma un puerto que tiene otro programa, y un equipo compartido por dos nunca se actualiza bien</translation>
    </message>
    <message>
        <source>%1 leads nowhere</source>
        <translation>%1 no lleva a ningún sitio</translation>
    </message>
    <message>
        <source>plug the box in again; a link to a port that has gone is left by a box unplugged</source>
        <translation>vuelva a conectar el equipo; un enlace a un puerto que ya no está lo deja un equipo desconectado</translation>
    </message>
    <message>
        <source>%1 is no device</source>
        <translation>%1 no es un dispositivo</translation>
    </message>
    <message>
        <source>give --port or --ports-glob the boxes&apos; serial ports only</source>
        <translation>dé a --port o --ports-glob solo los puertos serie de los equipos</translation>
    </message>
    <message>
        <source>the service tovaflash-station could not open %1: %2</source>
        <translation>el servicio tovaflash-station no podría abrir %1: %2</translation>
    </message>
    <message>
        <source>the service is for the boxes&apos; USB ports under /dev, as its &apos;/dev/tovabox/*&apos;; a port elsewhere is for tovaflash or tova-station run by hand</source>
        <translation>el servicio es para los puertos USB de los equipos bajo /dev, como su &apos;/dev/tovabox/*&apos;; un puerto en otro sitio es para tovaflash o tova-station ejecutados a mano</translation>
    </message>
    <message>
        <source>ModemManager runs and may probe %1%2: its bytes reach the box</source>
        <translation>ModemManager está en marcha y puede sondear %1%2: sus bytes llegan al equipo</translation>
    </message>
    <message>
        <source> (usb %1)</source>
        <translation> (usb %1)</translation>
    </message>
    <message>
        <source>the example udev rule sets ID_MM_DEVICE_IGNORE=1 on the boxes&apos; ids; or: systemctl disable --now ModemManager</source>
        <translation>la regla udev de ejemplo pone ID_MM_DEVICE_IGNORE=1 a los ids de los equipos; o bien: systemctl disable --now ModemManager</translation>
    </message>
    <message>
        <source>no path matches %1</source>
        <translation>ninguna ruta coincide con %1</translation>
    </message>
    <message>
        <source>no serial port has the USB id or serial given</source>
        <translation>ningún puerto serie tiene el id USB o el número de serie dados</translation>
    </message>
    <message>
        <source>no serial port</source>
        <translation>ningún puerto serie</translation>
    </message>
    <message>
        <source>is a box plugged in and powered? `journalctl -k` tells what the kernel made of it. With the example udev rule (%1/60-tovaupdate.rules in /etc/udev/rules.d/) each box&apos;s port is linked under /dev/tovabox/, which the station&apos;s default glob names</source>
        <translation>¿hay un equipo conectado y alimentado? `journalctl -k` dice qué hizo el kernel con él. Con la regla udev de ejemplo (%1/60-tovaupdate.rules en /etc/udev/rules.d/) el puerto de cada equipo se enlaza bajo /dev/tovabox/, que nombra el glob por defecto de la estación</translation>
    </message>
    <message>
        <source>fine: </source>
        <translation>bien: </translation>
    </message>
    <message>
        <source>note: </source>
        <translation>nota: </translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>problema: </translation>
    </message>
    <message>
        <source>  fix: </source>
        <translation>  solución: </translation>
    </message>
    <message numerus="yes">
        <source>no problem found: %n ports, each one the station may open</source>
        <translation>
            <numerusform>ningún problema: %n puerto, que la estación puede abrir</numerusform>
            <numerusform>ningún problema: %n puertos, cada uno de los cuales puede abrir la estación</numerusform>
        </translation>
    </message>
    <message>
        <source>udev does not run on this PC (no %1): nothing links a box&apos;s port under %2, and no udev rule is read</source>
        <translation>udev no funciona en este PC (no hay %1): nada enlaza el puerto de un equipo bajo %2, y no se lee ninguna regla udev</translation>
    </message>
    <message>
        <source>run the station where udev runs (in a container, with the host&apos;s /dev and /run/udev), or give --ports-glob the kernel&apos;s own names, as &apos;/dev/ttyACM*&apos;</source>
        <translation>ejecute la estación donde funcione udev (en un contenedor, con el /dev y el /run/udev del anfitrión), o dé a --ports-glob los nombres propios del kernel, como &apos;/dev/ttyACM*&apos;</translation>
    </message>
    <message>
        <source>udev does not run on this PC (no %1): the station hears of no port that comes or goes, and finds each by its scan every %2 s</source>
        <translation>udev no funciona en este PC (no hay %1): la estación no se entera de ningún puerto que llega o se va, y encuentra cada uno con su exploración cada %2 s</translation>
    </message>
    <message>
        <source>systemd is not this PC&apos;s init (no %1): the service tovaflash-station never starts here, and no systemctl command works; run `tovaflash --watch` from this PC&apos;s own init, or tova-station</source>
        <translation>systemd no es el init de este PC (no hay %1): el servicio tovaflash-station nunca arranca aquí, y ninguna orden systemctl funciona; ejecute `tovaflash --watch` desde el init propio de este PC, o tova-station</translation>
    </message>
    <message>
        <source>brltty is installed and takes usb %1 for a braille display (%2)</source>
        <translation>brltty está instalado y toma usb %1 por una línea braille (%2)</translation>
    </message>
    <message>
        <source>apt remove brltty, unless this PC needs it; a box&apos;s port is never left to the station while it is there</source>
        <translation>apt remove brltty, salvo que este PC lo necesite; mientras esté, el puerto de un equipo nunca queda para la estación</translation>
    </message>
    <message>
        <source>no udev rule makes %1: %2 is watched, and nothing links a box there</source>
        <translation>ninguna regla udev crea %1: se vigila %2, y nada enlaza allí un equipo</translation>
    </message>
    <message>
        <source>cp %1/60-tovaupdate.rules /etc/udev/rules.d/, put the boxes&apos; vendor and product ids in it, then: udevadm control --reload; udevadm trigger</source>
        <translation>cp %1/60-tovaupdate.rules /etc/udev/rules.d/, ponga en ella los ids de fabricante y producto de los equipos, después: udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>the udev rule (%1) does not name usb %2, the id of a serial port here</source>
        <translation>la regla udev (%1) no nombra usb %2, el id de un puerto serie de aquí</translation>
    </message>
    <message>
        <source>put the box&apos;s vendor and product ids in the rule, if it is a box, then: udevadm control --reload; udevadm trigger</source>
        <translation>si es un equipo, ponga sus ids de fabricante y producto en la regla, después: udevadm control --reload; udevadm trigger</translation>
    </message>
    <message>
        <source>the journal uploader cannot read its key %1: it reads it as a member of %2</source>
        <translation>el cargador del diario no puede leer su clave %1: la lee como miembro de %2</translation>
    </message>
    <message>
        <source>chgrp %1 %2; chmod 0640 %2; and the drop-in %3/journal-upload-service-tovaupdate.conf in /etc/systemd/system/systemd-journal-upload.service.d/</source>
        <translation>chgrp %1 %2; chmod 0640 %2; y el complemento %3/journal-upload-service-tovaupdate.conf en /etc/systemd/system/systemd-journal-upload.service.d/</translation>
    </message>
    <message>
        <source>%1 leads nowhere: the exporter reports a scrape error, and no counts</source>
        <translation>%1 no lleva a ningún sitio: el exportador informa de un error de recogida, y sin recuentos</translation>
    </message>
    <message>
        <source>systemctl start tovaflash-station (its stop leaves a file that says it stopped)</source>
        <translation>systemctl start tovaflash-station (su parada deja un archivo que dice que se detuvo)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>chmod 0644 the file it leads to</source>
        <translation>chmod 0644 al archivo al que lleva</translation>
    </message>
    <message>
        <source>--cfx: %1</source>
        <translation>--cfx: %1</translation>
    </message>
    <message>
        <source>the service reads the password as its credential cfx-password (%1/cfx-broker-tovaflash.conf)</source>
        <translation>el servicio lee la contraseña como su credencial cfx-password (%1/cfx-broker-tovaflash.conf)</translation>
    </message>
    <message>
        <source>the CFX broker %1 does not take the station: %2</source>
        <translation>el broker CFX %1 no acepta la estación: %2</translation>
    </message>
    <message>
        <source>is the broker up, its address (and the name server&apos;s) allowed by the service&apos;s drop-in (%1/cfx-broker-tovaflash.conf), the user&apos;s password right and the address on the broker there? The boxes go on meanwhile; their messages wait in %2</source>
        <translation>¿está el broker en marcha, su dirección (y la del servidor de nombres) permitida por el complemento del servicio (%1/cfx-broker-tovaflash.conf), la contraseña del usuario bien y la dirección creada en el broker? Mientras tanto los equipos siguen; sus mensajes esperan en %2</translation>
    </message>
    <message>
        <source>the CFX broker %1 takes the station&apos;s messages, as %2</source>
        <translation>el broker CFX %1 acepta los mensajes de la estación, como %2</translation>
    </message>
    <message>
        <source>%1 CFX messages wait in %2 for the broker</source>
        <translation>%1 mensajes CFX esperan al broker en %2</translation>
    </message>
    <message>
        <source>a pseudo-terminal</source>
        <translation>un pseudoterminal</translation>
    </message>
    <message>
        <source>device %1:%2</source>
        <translation>dispositivo %1:%2</translation>
    </message>
    <message>
        <source>its /tmp and /var/tmp are its own (%1)</source>
        <translation>su /tmp y su /var/tmp son propios (%1)</translation>
    </message>
    <message>
        <source>it sees no home folder (%1)</source>
        <translation>no ve ninguna carpeta personal (%1)</translation>
    </message>
    <message>
        <source>it may open USB serial ports only (%1), and this is %2</source>
        <translation>solo puede abrir puertos serie USB (%1), y este es %2</translation>
    </message>
    <message>
        <source>no serial port to upgrade</source>
        <translation>ningún puerto serie que actualizar</translation>
    </message>
    <message>
        <source>no serial ports</source>
        <translation>ningún puerto serie</translation>
    </message>
    <message>
        <source>Speak to a person in the language of CODE.</source>
        <translation>Habla a la persona en el idioma de CODE.</translation>
    </message>
    <message>
        <source>Without it, the locale&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The stage and result lines, records and the journal stay in English.</source>
        <translation>Sin esta opción, el de la configuración regional (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Las líneas de etapa y de resultado, los registros y el diario siguen en inglés.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>se cerró</translation>
    </message>
    <message>
        <source>standard output cannot be written (%1); the upgrade goes on, its result is the exit status</source>
        <extracomment>%1: why (the system&apos;s words)</extracomment>
        <translation>no se puede escribir en la salida estándar (%1); la actualización continúa, su resultado es el estado de salida</translation>
    </message>
</context>
</TS>
