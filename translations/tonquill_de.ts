<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddFolderByExtension</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Dateiendung der zu ladenden Dateien:<byte value="xd"/><byte value="xd"/>(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
    <message>
        <source>Please select folder to add:</source>
        <translation>Bitte den hinzuzufügenden Ordner wählen:</translation>
    </message>
</context>
<context>
    <name>AddFromOpenDialog</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Datei(en) hinzufügen – für mehrere Dateien Strg oder Umschalt gedrückt halten</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
</context>
<context>
    <name>AddSampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll der Ordner mit den Beispieldateien geöffnet werden, damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten?</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>The MP3 encoder &quot;%1&quot; was not found, so nothing was converted.

Tonquill looked for it here:
%2

Install the &quot;lame&quot; package, or put the encoder beside Tonquill, and try again.</source>
        <extracomment>%1: the encoder&apos;s file name (lame, or lame.exe on Windows); %2: the places searched, one a line.</extracomment>
        <translation>Der MP3-Encoder „%1“ wurde nicht gefunden, daher wurde nichts umgewandelt.

Tonquill hat hier gesucht:
%2

Installieren Sie das Paket „lame“ oder legen Sie den Encoder in denselben Ordner wie Tonquill und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper &quot;%1&quot; is missing from %2, so nothing was converted.

Reinstall Tonquill and try again.</source>
        <extracomment>%1: the helper&apos;s file name; %2: the folder Tonquill is installed in.</extracomment>
        <translation>Das Kodierhilfsprogramm „%1“ von Tonquill fehlt im Ordner %2, daher wurde nichts umgewandelt.

Installieren Sie Tonquill neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>its path has no &quot;.&quot;, so no MP3 name could be formed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ihr Pfad enthält keinen Punkt („.“), daher ließ sich kein MP3-Name bilden</translation>
    </message>
    <message>
        <source>skipped after the error at line %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number of the step that failed.</extracomment>
        <translation>nach dem Fehler in Zeile %1 übersprungen</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>stopped by the error at line 120</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>durch den Fehler in Zeile 120 abgebrochen</translation>
    </message>
    <message>
        <source>the list changed during the run, so it was not converted</source>
        <extracomment>Why a listed file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>die Liste wurde während der Umwandlung geändert, daher wurde die Datei nicht umgewandelt</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ihre MP3-Datei würde die Datei selbst ersetzen</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten files in the final report; %n: how many files more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>und %n weitere Datei, siehe „Details einblenden“</numerusform>
            <numerusform>und %n weitere Dateien, siehe „Details einblenden“</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because the output drive cannot hold its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>1 Datei wurde unter einem anderen Namen geschrieben, weil ihr Name auf dem Ziellaufwerk nicht zulässig ist:</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because the output drive cannot hold their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>%n Datei wurde unter einem anderen Namen geschrieben, weil ihr Name auf dem Ziellaufwerk nicht zulässig ist:</numerusform>
            <numerusform>%n Dateien wurden unter anderen Namen geschrieben, weil ihre Namen auf dem Ziellaufwerk nicht zulässig sind:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because another file of this run was written under its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>1 Datei wurde unter einem anderen Namen geschrieben, weil eine andere Datei dieses Durchlaufs bereits unter ihrem Namen geschrieben wurde:</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because other files of this run were written under their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>%n Datei wurde unter einem anderen Namen geschrieben, weil andere Dateien dieses Durchlaufs unter ihrem Namen geschrieben wurden:</numerusform>
            <numerusform>%n Dateien wurden unter anderen Namen geschrieben, weil andere Dateien dieses Durchlaufs unter ihren Namen geschrieben wurden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under (why)&quot;; %n: how many files, always 2 or more.</extracomment>
        <translation>
            <numerusform>%n Datei wurde unter einem anderen Namen geschrieben:</numerusform>
            <numerusform>%n Dateien wurden unter anderen Namen geschrieben:</numerusform>
        </translation>
    </message>
    <message>
        <source> (another file of this run was written under its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation> (eine andere Datei dieses Durchlaufs wurde unter ihrem Namen geschrieben)</translation>
    </message>
    <message>
        <source> (the output drive cannot hold its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation> (der Name ist auf dem Ziellaufwerk nicht zulässig)</translation>
    </message>
    <message>
        <source>1 of 1 file could not be converted:</source>
        <extracomment>A heading, followed by a line &quot;input file: why&quot;.</extracomment>
        <translation>Nicht umgewandelt (1 von 1 Datei):</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files could not be converted:</source>
        <extracomment>A heading, followed by lines &quot;input file: why&quot;; %1: how many files failed; %n: how many files the run tried.</extracomment>
        <translation>
            <numerusform>Nicht umgewandelt (%1 von %n Datei):</numerusform>
            <numerusform>Nicht umgewandelt (%1 von %n Dateien):</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>WAV to MP3 Converter</source>
        <translation>WAV-zu-MP3-Konverter</translation>
    </message>
    <message>
        <source>Turn batches of WAV recordings into MP3 files</source>
        <translation>WAV-Aufnahmen stapelweise in MP3-Dateien umwandeln</translation>
    </message>
</context>
<context>
    <name>EncoderFailure</name>
    <message>
        <source>&quot;%1&quot; in the output folder is a folder, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a folder already has; &quot;it&quot; is that folder.</extracomment>
        <translation>„%1“ im Zielordner ist ein Ordner und wurde daher nicht angetastet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a FIFO, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a FIFO (named pipe) already has; &quot;it&quot; is that FIFO.</extracomment>
        <translation>„%1“ im Zielordner ist ein FIFO und wurde daher nicht angetastet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a socket, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a socket already has; &quot;it&quot; is that socket.</extracomment>
        <translation>„%1“ im Zielordner ist ein Socket und wurde daher nicht angetastet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a device, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a device already has; &quot;it&quot; is that device.</extracomment>
        <translation>„%1“ im Zielordner ist eine Gerätedatei und wurde daher nicht angetastet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a special file, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a special file already has; &quot;it&quot; is that file.</extracomment>
        <translation>„%1“ im Zielordner ist eine Spezialdatei und wurde daher nicht angetastet</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>in den Zielordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the MP3 file could not be created (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>die MP3-Datei konnte nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>the encoder failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the encoder&apos;s process ended with.</extracomment>
        <translation>der Encoder wurde mit dem Exitcode %1 beendet</translation>
    </message>
    <message>
        <source>the encoder failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the encoder&apos;s own last message, in English.</extracomment>
        <translation>der Encoder meldete einen Fehler: %1</translation>
    </message>
    <message>
        <source>the encoder could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>der Encoder konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>the encoder crashed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>der Encoder ist abgestürzt</translation>
    </message>
    <message>
        <source>the encoder wrote no MP3 file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>der Encoder hat keine MP3-Datei geschrieben</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>der Encoder hat vor dem Ende der Datei abgebrochen</translation>
    </message>
    <message>
        <source>the output drive cannot hold the name &quot;%1&quot;</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>der Name „%1“ ist auf dem Ziellaufwerk nicht zulässig</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the output drive</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>der Name „%1“ ist zu lang für das Ziellaufwerk</translation>
    </message>
    <message>
        <source>the earlier &quot;%1&quot; could not be replaced (%2), so it was left as it was</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there; %2: the system&apos;s reason.</extracomment>
        <translation>die bisherige Datei „%1“ konnte nicht ersetzt werden (%2) und blieb daher unverändert</translation>
    </message>
    <message>
        <source>the title, artist and other tags could not be written into the MP3 file (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>Titel, Interpret und weitere Angaben konnten nicht in die MP3-Datei geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it is</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there.</extracomment>
        <translation>%1 ist schreibgeschützt und blieb daher unverändert</translation>
    </message>
    <message>
        <source>the title, artist and other tags did not reach the encode helper whole, so nothing was converted</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>Titel, Interpret und weitere Angaben kamen nicht vollständig beim Kodierhilfsprogramm an, daher wurde nichts umgewandelt</translation>
    </message>
    <message>
        <source>the MP3 file could not be written to the disk (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>die MP3-Datei konnte nicht auf den Datenträger geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>das Kodierhilfsprogramm von Tonquill konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>the encode was stopped before it could end</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>die Kodierung wurde abgebrochen, bevor sie abgeschlossen war</translation>
    </message>
    <message>
        <source>the encoder was left running</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>der Encoder läuft noch weiter</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the helper&apos;s process ended with.</extracomment>
        <translation>das Kodierhilfsprogramm von Tonquill wurde mit dem Exitcode %1 beendet</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the helper&apos;s own last message, in English.</extracomment>
        <translation>das Kodierhilfsprogramm von Tonquill meldete einen Fehler: %1</translation>
    </message>
</context>
<context>
    <name>EncoderLocator</name>
    <message>
        <source>the folders on PATH (%1)</source>
        <extracomment>One line of the places searched for the encoder; %1: the value of the PATH variable.</extracomment>
        <translation>die in PATH eingetragenen Ordner (%1)</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>in %1 at line %2</source>
        <extracomment>Second line of an error report, under the error&apos;s description. %1: the name of the routine (kept as it is); %2: the number of the step that failed.</extracomment>
        <translation>in %1 in Zeile %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>Last line of an error report; %1: the support e-mail address.</extracomment>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Path/File access error: the folder &quot;%1&quot; cannot be read (%2)</source>
        <extracomment>An error report&apos;s description. %1: the folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Pfad-/Dateizugriffsfehler: Der Ordner „%1“ kann nicht gelesen werden (%2)</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>its audio is stored in format %1, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s number, such as 0x0070.</extracomment>
        <translation>ihre Audiodaten sind im Format %1 gespeichert, das der Encoder nicht lesen kann</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2) in a way the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as GSM 6.10; %2: its number. The encoder reads other variants of this format.</extracomment>
        <translation>ihre Audiodaten sind als %1 (Format %2) in einer Variante gespeichert, die der Encoder nicht lesen kann</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2), which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as TrueSpeech; %2: its number.</extracomment>
        <translation>ihre Audiodaten sind als %1 (Format %2) gespeichert; dieses Format kann der Encoder nicht lesen</translation>
    </message>
    <message>
        <source>its header leaves out which format its audio is stored in, so the encoder cannot read it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ihr Header gibt nicht an, in welchem Format ihre Audiodaten gespeichert sind, daher kann der Encoder sie nicht lesen</translation>
    </message>
    <message>
        <source>its audio is stored in an extensible format that the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ihre Audiodaten sind in einem erweiterbaren Format gespeichert, das der Encoder nicht lesen kann</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; an MP3 holds one or two</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the file&apos;s number of channels, 3 or more.</extracomment>
        <translation>
            <numerusform>sie hat %n Kanal; eine MP3-Datei fasst einen oder zwei</numerusform>
            <numerusform>sie hat %n Kanäle; eine MP3-Datei fasst einen oder zwei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its samples are %n bits wide, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the bits of one sample.</extracomment>
        <translation>
            <numerusform>ihre Samples sind %n Bit breit; so breite Samples kann der Encoder nicht lesen</numerusform>
            <numerusform>ihre Samples sind %n Bit breit; so breite Samples kann der Encoder nicht lesen</numerusform>
        </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>sie ist keine WAV-Datei</translation>
    </message>
    <message>
        <source>its WAV header is damaged</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ihr WAV-Header ist beschädigt</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>sie enthält keine Audiodaten</translation>
    </message>
    <message>
        <source>its header was never completed (the recording was not closed properly)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ihr Header wurde nie fertig geschrieben (die Aufnahme wurde nicht ordnungsgemäß abgeschlossen)</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message numerus="yes">
        <source>its path is longer than the system allows (%n characters)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the path&apos;s length in characters.</extracomment>
        <translation>
            <numerusform>ihr Pfad ist länger, als das System erlaubt (%n Zeichen)</numerusform>
            <numerusform>ihr Pfad ist länger, als das System erlaubt (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>the name &quot;%1...&quot; is longer than the system allows</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the first 40 characters of the name; the dots follow it.</extracomment>
        <translation>der Name „%1…“ ist länger, als das System erlaubt</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>der Zielordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is not a folder</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>der Zielordner „%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>in den Zielordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends in a dot or a blank, which Windows drops from names</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>der Name „%1“ endet auf einen Punkt oder ein Leerzeichen; solche Zeichen entfernt Windows am Ende von Namen</translation>
    </message>
    <message>
        <source>Windows keeps the name &quot;%1&quot; for a device, so no file can have it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>Windows reserviert den Namen „%1“ für ein Gerät, daher kann ihn keine Datei tragen</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte einen Ordner wählen:</translation>
    </message>
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Invalid procedure call or argument: the desktop folder is unknown</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument: Der Desktop-Ordner ist unbekannt</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: &quot;%1&quot; has no &quot;.&quot; before an extension</source>
        <extracomment>An error report&apos;s description; %1: the file&apos;s path.</extracomment>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument: „%1“ hat keinen „.“ vor einer Dateiendung</translation>
    </message>
</context>
<context>
    <name>RunAndWait</name>
    <message>
        <source>File not found: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>Zugriff verweigert: %1</translation>
    </message>
</context>
<context>
    <name>ScanProblems</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten folders; %n: how many folders more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>und %n weiterer Ordner, siehe „Details einblenden“</numerusform>
            <numerusform>und %n weitere Ordner, siehe „Details einblenden“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so their files were not added:</source>
        <extracomment>A heading, followed by the folders&apos; paths, one a line; %n: how many folders.</extracomment>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden, daher wurden seine Dateien nicht hinzugefügt:</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden, daher wurden ihre Dateien nicht hinzugefügt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted faithfully, so they were skipped, in:</source>
        <extracomment>A heading, followed by the folders that hold them, one a line; %n: how many names.</extracomment>
        <translation>
            <numerusform>%n Datei- oder Ordnername ist kein gültiger UTF-8-Text, lässt sich nicht originalgetreu anzeigen oder umwandeln und wurde daher übersprungen. Er befindet sich in:</numerusform>
            <numerusform>%n Datei- oder Ordnernamen sind kein gültiger UTF-8-Text, lassen sich nicht originalgetreu anzeigen oder umwandeln und wurden daher übersprungen. Sie befinden sich in:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Tonquill cannot read its settings in &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: where the settings are kept (a key of the Windows registry).</extracomment>
        <translation>Tonquill kann seine Einstellungen in „%1“ nicht lesen.

Das Programm arbeitet mit den Standardeinstellungen weiter.</translation>
    </message>
    <message>
        <source>; the damaged file was kept as &quot;%1&quot;</source>
        <extracomment>Joins the sentence before it, right before its full stop; %1: the path of the kept copy.</extracomment>
        <translation>; die beschädigte Datei wurde als „%1“ aufbewahrt</translation>
    </message>
    <message>
        <source>Tonquill&apos;s settings file &quot;%1&quot; is damaged and could not be read completely.

Tonquill goes on with what it could read%2.</source>
        <extracomment>%1: the settings file&apos;s path; %2: nothing, or the text &quot;; the damaged file was kept as ...&quot;, which ends the sentence.</extracomment>
        <translation>Die Einstellungsdatei „%1“ von Tonquill ist beschädigt und konnte nicht vollständig gelesen werden.

Tonquill arbeitet mit dem weiter, was es lesen konnte%2.</translation>
    </message>
    <message>
        <source>Tonquill cannot read its settings file &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill kann seine Einstellungsdatei „%1“ nicht lesen.

Das Programm arbeitet mit den Standardeinstellungen weiter.</translation>
    </message>
    <message>
        <source>Tonquill cannot save its settings to &quot;%1&quot;.

It goes on working, but changes will not be remembered after it is closed.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill kann seine Einstellungen nicht in „%1“ speichern.

Das Programm arbeitet weiter, aber Änderungen gehen beim Beenden verloren.</translation>
    </message>
</context>
<context>
    <name>tonquill::Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move bar to right and out of window to reveal full names.</source>
        <translation>Dateien hierher ziehen und ablegen. Ein Doppelklick auf einen Eintrag entfernt ihn. Den Balken nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
    <message>
        <source>WAV File(s)</source>
        <translation>WAV-Datei(en)</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Fortschritt der Umwandlung</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Zielordner für Ergebnisse</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Add WAV File(s)</source>
        <translation>WAV-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add All WAV File(s) In Folder</source>
        <translation>Alle WAVs aus Ordner laden</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Umwandlung starten</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source> WAV File(s)</source>
        <translation> WAV-Datei(en)</translation>
    </message>
</context>
<context>
    <name>tonquill::Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
</TS>
