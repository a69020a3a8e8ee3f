<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>report</name>
    <message numerus="yes">
        <source>%n records from %1 to %2 (local time)</source>
        <extracomment>the report&apos;s first line; %n: how many records, %1 and %2: the first and last minute</extracomment>
        <translation>
            <numerusform>%n record from %1 to %2 (local time)</numerusform>
            <numerusform>%n records from %1 to %2 (local time)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boxes: %1 upgraded (%2 first time, %3 after repair), %4 failed, %5 no answer; first-pass yield %6</source>
        <extracomment>%n: how many boxes; %1 upgraded of them, %2 at the first attempt, %3 after a repair, %4 failed, %5 that did not answer, %6 the first-pass yield (&quot;97.5 %&quot;)</extracomment>
        <translation>
            <numerusform>%n box: %1 upgraded (%2 first time, %3 after repair), %4 failed, %5 no answer; first-pass yield %6</numerusform>
            <numerusform>%n boxes: %1 upgraded (%2 first time, %3 after repair), %4 failed, %5 no answer; first-pass yield %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records read twice, counted once</source>
        <translation>
            <numerusform>%n record read twice, counted once</numerusform>
            <numerusform>%n records read twice, counted once</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records outside the period left out</source>
        <translation>
            <numerusform>%n record outside the period left out</numerusform>
            <numerusform>%n records outside the period left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines could not be read:</source>
        <translation>
            <numerusform>%n line could not be read:</numerusform>
            <numerusform>%n lines could not be read:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boxes seen more than once: %1 upgraded more than once, %2 never upgraded</source>
        <extracomment>%n: how many boxes; %1 of them upgraded more than once, %2 never</extracomment>
        <translation>
            <numerusform>%n box seen more than once: %1 upgraded more than once, %2 never upgraded</numerusform>
            <numerusform>%n boxes seen more than once: %1 upgraded more than once, %2 never upgraded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more: --csv --table boxes lists them all</source>
        <translation>
            <numerusform>and %n more: --csv --table boxes lists them all</numerusform>
            <numerusform>and %n more: --csv --table boxes lists them all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more lines</source>
        <translation>
            <numerusform>and %n more line</numerusform>
            <numerusform>and %n more lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>station</name>
    <message numerus="yes">
        <source>Images for %n models</source>
        <extracomment>the header: the images the station has, one for each model</extracomment>
        <translation>
            <numerusform>Image for %n model</numerusform>
            <numerusform>Images for %n models</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Call the technician: this slot failed %n times in a row</source>
        <extracomment>a tile&apos;s instruction; %n: how many attempts failed there in a row (a box tried again counts again)</extracomment>
        <translation>
            <numerusform>Call the technician: this slot failed %n time in a row</numerusform>
            <numerusform>Call the technician: this slot failed %n times in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boxes wait for a label: touch the tile %1 is for</source>
        <extracomment>%n: how many boxes wait for a label, %1: the label scanned</extracomment>
        <translation>
            <numerusform>%n box waits for a label: touch the tile %1 is for</numerusform>
            <numerusform>%n boxes wait for a label: touch the tile %1 is for</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>finishing %n upgrades</source>
        <extracomment>%n: how many upgrades still run</extracomment>
        <translation>
            <numerusform>finishing %n upgrade</numerusform>
            <numerusform>finishing %n upgrades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n done: %1 OK</source>
        <extracomment>every slot of the bench has ended; %n: how many boxes, %1: how many of them upgraded. The groups of what to do with the others follow, joined by &quot;, &quot;.</extracomment>
        <translation>
            <numerusform>%n done: %1 OK</numerusform>
            <numerusform>%n done: %1 OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug back in here</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n to plug back in here</numerusform>
            <numerusform>%n to plug back in here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to plug in again</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n to plug in again</numerusform>
            <numerusform>%n to plug in again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n set aside</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n set aside</numerusform>
            <numerusform>%n set aside</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n for the technician</source>
        <extracomment>a group of the summary; %n: how many boxes</extracomment>
        <translation>
            <numerusform>%n for the technician</numerusform>
            <numerusform>%n for the technician</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The line does not answer: %n boxes wait in their slots — leave them in</source>
        <extracomment>boxes wait, untouched, for the line&apos;s check-in; %n: how many</extracomment>
        <translation>
            <numerusform>The line does not answer: %n box waits in its slot — leave it in</numerusform>
            <numerusform>The line does not answer: %n boxes wait in their slots — leave them in</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovaflash</name>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, none erased yet; a second signal stops them before any erase.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on</extracomment>
        <translation>
            <numerusform>%1: taking no new boxes; waiting for %n upgrade to finish, none erased yet; a second signal stops it before any erase.</numerusform>
            <numerusform>%1: taking no new boxes; waiting for %n upgrades to finish, none erased yet; a second signal stops them before any erase.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping the %2 erased now would leave them without working firmware; a second signal abandons them all.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, %2: how many of them are erased</extracomment>
        <translation>
            <numerusform>%1: taking no new boxes; waiting for %n upgrade to finish, as stopping the %2 erased now would leave them without working firmware; a second signal abandons them all.</numerusform>
            <numerusform>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping the %2 erased now would leave them without working firmware; a second signal abandons them all.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping them now would leave the boxes without working firmware; a second signal abandons them.</source>
        <extracomment>a station&apos;s boxes; %n: how many upgrades go on, all of them erased</extracomment>
        <translation>
            <numerusform>%1: taking no new boxes; waiting for %n upgrade to finish, as stopping it now would leave the box without working firmware; a second signal abandons it.</numerusform>
            <numerusform>%1: taking no new boxes; waiting for %n upgrades to finish, as stopping them now would leave the boxes without working firmware; a second signal abandons them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, with %n repeated attempts (is the line noisy?)</source>
        <translation>
            <numerusform>, with %n repeated attempt (is the line noisy?)</numerusform>
            <numerusform>, with %n repeated attempts (is the line noisy?)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records were not written</source>
        <translation>
            <numerusform>%n record was not written</numerusform>
            <numerusform>%n records were not written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no problem found: %n ports, each one the station may open</source>
        <translation>
            <numerusform>no problem found: %n port, each one the station may open</numerusform>
            <numerusform>no problem found: %n ports, each one the station may open</numerusform>
        </translation>
    </message>
</context>
</TS>
