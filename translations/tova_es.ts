<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
    <name>language</name>
    <message>
        <source>English</source>
        <extracomment>the name of the language you translate into, as its speakers write it (&quot;Tiếng Việt&quot;, &quot;Español&quot;): the station&apos;s language menu lists it</extracomment>
        <translation>Español</translation>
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
</TS>
