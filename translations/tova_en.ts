<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
