<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AddFolderByExtension</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Podaj rozszerzenie plików do wczytania:<byte value="xd"/><byte value="xd"/>(* – wszystkie pliki, txt – wszystkie pliki txt, doc – wszystkie pliki doc itd.)</translation>
    </message>
    <message>
        <source>Please select folder to add:</source>
        <translation>Wybierz folder do dodania:</translation>
    </message>
</context>
<context>
    <name>AddFromOpenDialog</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Dodaj pliki – przytrzymaj Ctrl lub Shift, aby wybrać kilka</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation>Pliki WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>AddSampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy otworzyć folder z plikami przykładowymi (aby je obejrzeć przed rozpoczęciem pracy)?</translation>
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
        <translation>Nie znaleziono kodera MP3 „%1”, więc niczego nie przekonwertowano.

Tonquill szukał go tutaj:
%2

Zainstaluj pakiet „lame” albo umieść koder w folderze programu Tonquill i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper &quot;%1&quot; is missing from %2, so nothing was converted.

Reinstall Tonquill and try again.</source>
        <extracomment>%1: the helper&apos;s file name; %2: the folder Tonquill is installed in.</extracomment>
        <translation>W folderze %2 brakuje programu pomocniczego kodowania Tonquill „%1”, więc niczego nie przekonwertowano.

Zainstaluj ponownie program Tonquill i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>its path has no &quot;.&quot;, so no MP3 name could be formed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>jego ścieżka nie zawiera kropki („.”), więc nie udało się utworzyć nazwy pliku MP3</translation>
    </message>
    <message>
        <source>skipped after the error at line %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number of the step that failed.</extracomment>
        <translation>pominięty po błędzie w wierszu %1</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>stopped by the error at line 120</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>przerwany z powodu błędu w wierszu 120</translation>
    </message>
    <message>
        <source>the list changed during the run, so it was not converted</source>
        <extracomment>Why a listed file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>lista zmieniła się w trakcie konwersji, więc pliku nie przekonwertowano</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>jego plik MP3 nadpisałby sam plik źródłowy</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten files in the final report; %n: how many files more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>i jeszcze %n plik (zob. „Pokaż szczegóły”)</numerusform>
            <numerusform>i jeszcze %n pliki (zob. „Pokaż szczegóły”)</numerusform>
            <numerusform>i jeszcze %n plików (zob. „Pokaż szczegóły”)</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because the output drive cannot hold its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>1 plik zapisano pod inną nazwą, ponieważ jego nazwa jest niedozwolona na dysku docelowym:</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because the output drive cannot hold their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>%n plik zapisano pod inną nazwą, ponieważ jego nazwa jest niedozwolona na dysku docelowym:</numerusform>
            <numerusform>%n pliki zapisano pod innymi nazwami, ponieważ ich nazwy są niedozwolone na dysku docelowym:</numerusform>
            <numerusform>%n plików zapisano pod innymi nazwami, ponieważ ich nazwy są niedozwolone na dysku docelowym:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because another file of this run was written under its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>1 plik zapisano pod inną nazwą, ponieważ pod jego nazwą zapisano już inny plik z tej konwersji:</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because other files of this run were written under their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>%n plik zapisano pod inną nazwą, ponieważ pod ich nazwami zapisano już inne pliki z tej konwersji:</numerusform>
            <numerusform>%n pliki zapisano pod innymi nazwami, ponieważ pod ich nazwami zapisano już inne pliki z tej konwersji:</numerusform>
            <numerusform>%n plików zapisano pod innymi nazwami, ponieważ pod ich nazwami zapisano już inne pliki z tej konwersji:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under (why)&quot;; %n: how many files, always 2 or more.</extracomment>
        <translation>
            <numerusform>%n plik zapisano pod inną nazwą:</numerusform>
            <numerusform>%n pliki zapisano pod innymi nazwami:</numerusform>
            <numerusform>%n plików zapisano pod innymi nazwami:</numerusform>
        </translation>
    </message>
    <message>
        <source> (another file of this run was written under its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation> (pod jego nazwą zapisano inny plik z tej konwersji)</translation>
    </message>
    <message>
        <source> (the output drive cannot hold its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation> (nazwa jest niedozwolona na dysku docelowym)</translation>
    </message>
    <message>
        <source>1 of 1 file could not be converted:</source>
        <extracomment>A heading, followed by a line &quot;input file: why&quot;.</extracomment>
        <translation>Nie udało się przekonwertować 1 z 1 pliku:</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files could not be converted:</source>
        <extracomment>A heading, followed by lines &quot;input file: why&quot;; %1: how many files failed; %n: how many files the run tried.</extracomment>
        <translation>
            <numerusform>Nie udało się przekonwertować %1 z %n pliku:</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików:</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików:</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>WAV to MP3 Converter</source>
        <translation>Konwerter WAV do MP3</translation>
    </message>
    <message>
        <source>Turn batches of WAV recordings into MP3 files</source>
        <translation>Konwersja całych serii nagrań WAV na pliki MP3</translation>
    </message>
</context>
<context>
    <name>EncoderFailure</name>
    <message>
        <source>&quot;%1&quot; in the output folder is a folder, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a folder already has; &quot;it&quot; is that folder.</extracomment>
        <translation>„%1” w folderze docelowym jest folderem, więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a FIFO, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a FIFO (named pipe) already has; &quot;it&quot; is that FIFO.</extracomment>
        <translation>„%1” w folderze docelowym jest potokiem nazwanym (FIFO), więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a socket, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a socket already has; &quot;it&quot; is that socket.</extracomment>
        <translation>„%1” w folderze docelowym jest gniazdem, więc pozostawiono je bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a device, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a device already has; &quot;it&quot; is that device.</extracomment>
        <translation>„%1” w folderze docelowym jest urządzeniem, więc pozostawiono je bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a special file, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a special file already has; &quot;it&quot; is that file.</extracomment>
        <translation>„%1” w folderze docelowym jest plikiem specjalnym, więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>nie można zapisywać w folderze docelowym</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the MP3 file could not be created (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>nie udało się utworzyć pliku MP3 (%1)</translation>
    </message>
    <message>
        <source>the encoder failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the encoder&apos;s process ended with.</extracomment>
        <translation>koder zakończył działanie z kodem wyjścia %1</translation>
    </message>
    <message>
        <source>the encoder failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the encoder&apos;s own last message, in English.</extracomment>
        <translation>koder zgłosił błąd: %1</translation>
    </message>
    <message>
        <source>the encoder could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>nie udało się uruchomić kodera (%1)</translation>
    </message>
    <message>
        <source>the encoder crashed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>koder uległ awarii</translation>
    </message>
    <message>
        <source>the encoder wrote no MP3 file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>koder nie zapisał pliku MP3</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>koder zatrzymał się przed końcem pliku</translation>
    </message>
    <message>
        <source>the output drive cannot hold the name &quot;%1&quot;</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>nazwa „%1” jest niedozwolona na dysku docelowym</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the output drive</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>nazwa „%1” jest za długa dla dysku docelowego</translation>
    </message>
    <message>
        <source>the earlier &quot;%1&quot; could not be replaced (%2), so it was left as it was</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there; %2: the system&apos;s reason.</extracomment>
        <translation>nie udało się zastąpić wcześniejszego pliku „%1” (%2), więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>the title, artist and other tags could not be written into the MP3 file (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>nie udało się zapisać tytułu, wykonawcy i innych znaczników w pliku MP3 (%1)</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it is</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there.</extracomment>
        <translation>%1 jest tylko do odczytu, więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>the title, artist and other tags did not reach the encode helper whole, so nothing was converted</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>tytuł, wykonawca i inne znaczniki nie dotarły w całości do programu pomocniczego kodowania, więc niczego nie przekonwertowano</translation>
    </message>
    <message>
        <source>the MP3 file could not be written to the disk (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>nie udało się zapisać pliku MP3 na dysku (%1)</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>nie udało się uruchomić programu pomocniczego kodowania Tonquill (%1)</translation>
    </message>
    <message>
        <source>the encode was stopped before it could end</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>kodowanie przerwano przed jego zakończeniem</translation>
    </message>
    <message>
        <source>the encoder was left running</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>koder pozostał uruchomiony</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the helper&apos;s process ended with.</extracomment>
        <translation>program pomocniczy kodowania Tonquill zakończył działanie z kodem wyjścia %1</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the helper&apos;s own last message, in English.</extracomment>
        <translation>program pomocniczy kodowania Tonquill zgłosił błąd: %1</translation>
    </message>
</context>
<context>
    <name>EncoderLocator</name>
    <message>
        <source>the folders on PATH (%1)</source>
        <extracomment>One line of the places searched for the encoder; %1: the value of the PATH variable.</extracomment>
        <translation>foldery ze zmiennej PATH (%1)</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>in %1 at line %2</source>
        <extracomment>Second line of an error report, under the error&apos;s description. %1: the name of the routine (kept as it is); %2: the number of the step that failed.</extracomment>
        <translation>w %1 w wierszu %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>Last line of an error report; %1: the support e-mail address.</extracomment>
        <translation>Wyślij zrzut ekranu tego komunikatu e-mailem na adres %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Indeks poza zakresem</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Path/File access error: the folder &quot;%1&quot; cannot be read (%2)</source>
        <extracomment>An error report&apos;s description. %1: the folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Błąd dostępu do ścieżki lub pliku: nie można odczytać folderu „%1” (%2)</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>its audio is stored in format %1, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s number, such as 0x0070.</extracomment>
        <translation>jego dźwięk jest zapisany w formacie %1, którego koder nie potrafi odczytać</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2) in a way the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as GSM 6.10; %2: its number. The encoder reads other variants of this format.</extracomment>
        <translation>jego dźwięk jest zapisany jako %1 (format %2) w wariancie, którego koder nie potrafi odczytać</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2), which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as TrueSpeech; %2: its number.</extracomment>
        <translation>jego dźwięk jest zapisany jako %1 (format %2), a tego formatu koder nie potrafi odczytać</translation>
    </message>
    <message>
        <source>its header leaves out which format its audio is stored in, so the encoder cannot read it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>jego nagłówek nie podaje, w jakim formacie zapisano dźwięk, więc koder nie może go odczytać</translation>
    </message>
    <message>
        <source>its audio is stored in an extensible format that the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>jego dźwięk jest zapisany w rozszerzalnym formacie, którego koder nie potrafi odczytać</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; an MP3 holds one or two</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the file&apos;s number of channels, 3 or more.</extracomment>
        <translation>
            <numerusform>ma %n kanał; plik MP3 może mieć jeden lub dwa</numerusform>
            <numerusform>ma %n kanały; plik MP3 może mieć jeden lub dwa</numerusform>
            <numerusform>ma %n kanałów; plik MP3 może mieć jeden lub dwa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its samples are %n bits wide, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the bits of one sample.</extracomment>
        <translation>
            <numerusform>jego próbki są %n-bitowe, a takich koder nie potrafi odczytać</numerusform>
            <numerusform>jego próbki są %n-bitowe, a takich koder nie potrafi odczytać</numerusform>
            <numerusform>jego próbki są %n-bitowe, a takich koder nie potrafi odczytać</numerusform>
        </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>to nie jest plik WAV</translation>
    </message>
    <message>
        <source>its WAV header is damaged</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>jego nagłówek WAV jest uszkodzony</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>its header was never completed (the recording was not closed properly)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>jego nagłówek nie został dokończony (nagrywanie nie zostało poprawnie zakończone)</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message numerus="yes">
        <source>its path is longer than the system allows (%n characters)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the path&apos;s length in characters.</extracomment>
        <translation>
            <numerusform>jego ścieżka jest dłuższa, niż pozwala system (%n znak)</numerusform>
            <numerusform>jego ścieżka jest dłuższa, niż pozwala system (%n znaki)</numerusform>
            <numerusform>jego ścieżka jest dłuższa, niż pozwala system (%n znaków)</numerusform>
        </translation>
    </message>
    <message>
        <source>the name &quot;%1...&quot; is longer than the system allows</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the first 40 characters of the name; the dots follow it.</extracomment>
        <translation>nazwa „%1…” jest dłuższa, niż pozwala system</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>folder docelowy „%1” nie istnieje</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is not a folder</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>folder docelowy „%1” nie jest folderem</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>nie można zapisywać w folderze docelowym „%1”</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends in a dot or a blank, which Windows drops from names</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>nazwa „%1” kończy się kropką lub spacją, które Windows usuwa z nazw</translation>
    </message>
    <message>
        <source>Windows keeps the name &quot;%1&quot; for a device, so no file can have it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>Windows rezerwuje nazwę „%1” dla urządzenia, więc żaden plik nie może jej nosić</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>Please select folder:</source>
        <translation>Wybierz folder:</translation>
    </message>
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Invalid procedure call or argument: the desktop folder is unknown</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument: folder pulpitu jest nieznany</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: &quot;%1&quot; has no &quot;.&quot; before an extension</source>
        <extracomment>An error report&apos;s description; %1: the file&apos;s path.</extracomment>
        <translation>Nieprawidłowe wywołanie procedury lub argument: „%1” nie ma „.” przed rozszerzeniem</translation>
    </message>
</context>
<context>
    <name>RunAndWait</name>
    <message>
        <source>File not found: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>Odmowa dostępu: %1</translation>
    </message>
</context>
<context>
    <name>ScanProblems</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten folders; %n: how many folders more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>i jeszcze %n folder (zob. „Pokaż szczegóły”)</numerusform>
            <numerusform>i jeszcze %n foldery (zob. „Pokaż szczegóły”)</numerusform>
            <numerusform>i jeszcze %n folderów (zob. „Pokaż szczegóły”)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so their files were not added:</source>
        <extracomment>A heading, followed by the folders&apos; paths, one a line; %n: how many folders.</extracomment>
        <translation>
            <numerusform>Nie udało się odczytać %n folderu, więc jego pliki nie zostały dodane:</numerusform>
            <numerusform>Nie udało się odczytać %n folderów, więc ich pliki nie zostały dodane:</numerusform>
            <numerusform>Nie udało się odczytać %n folderów, więc ich pliki nie zostały dodane:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted faithfully, so they were skipped, in:</source>
        <extracomment>A heading, followed by the folders that hold them, one a line; %n: how many names.</extracomment>
        <translation>
            <numerusform>%n nazwa pliku lub folderu nie jest poprawnym tekstem UTF-8 i nie da się jej wiernie wyświetlić ani przekonwertować, więc ją pominięto. Znajduje się w:</numerusform>
            <numerusform>%n nazwy plików lub folderów nie są poprawnym tekstem UTF-8 i nie da się ich wiernie wyświetlić ani przekonwertować, więc je pominięto. Znajdują się w:</numerusform>
            <numerusform>%n nazw plików lub folderów nie jest poprawnym tekstem UTF-8 i nie da się ich wiernie wyświetlić ani przekonwertować, więc je pominięto. Znajdują się w:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Tonquill cannot read its settings in &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: where the settings are kept (a key of the Windows registry).</extracomment>
        <translation>Tonquill nie może odczytać swoich ustawień w „%1”.

Program działa dalej z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>; the damaged file was kept as &quot;%1&quot;</source>
        <extracomment>Joins the sentence before it, right before its full stop; %1: the path of the kept copy.</extracomment>
        <translation>; uszkodzony plik zachowano jako „%1”</translation>
    </message>
    <message>
        <source>Tonquill&apos;s settings file &quot;%1&quot; is damaged and could not be read completely.

Tonquill goes on with what it could read%2.</source>
        <extracomment>%1: the settings file&apos;s path; %2: nothing, or the text &quot;; the damaged file was kept as ...&quot;, which ends the sentence.</extracomment>
        <translation>Plik ustawień programu Tonquill „%1” jest uszkodzony i nie dało się go odczytać w całości.

Tonquill działa dalej z tym, co udało się odczytać%2.</translation>
    </message>
    <message>
        <source>Tonquill cannot read its settings file &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill nie może odczytać swojego pliku ustawień „%1”.

Program działa dalej z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Tonquill cannot save its settings to &quot;%1&quot;.

It goes on working, but changes will not be remembered after it is closed.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill nie może zapisać swoich ustawień w „%1”.

Program działa dalej, ale po jego zamknięciu zmiany nie zostaną zapamiętane.</translation>
    </message>
</context>
<context>
    <name>tonquill::Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move bar to right and out of window to reveal full names.</source>
        <translation>Przeciągnij i upuść pliki tutaj. Dwukrotne kliknięcie elementu usuwa go. Przeciągnij pasek w prawo, poza okno, aby zobaczyć pełne nazwy.</translation>
    </message>
    <message>
        <source>WAV File(s)</source>
        <translation>Pliki WAV</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Postęp konwersji</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Zapisz wyniki w tym folderze</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Add WAV File(s)</source>
        <translation>Dodaj pliki WAV</translation>
    </message>
    <message>
        <source>Add All WAV File(s) In Folder</source>
        <translation>Dodaj pliki WAV z folderu</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Rozpocznij konwersję</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Wczytaj pliki przykładowe</translation>
    </message>
    <message>
        <source> WAV File(s)</source>
        <translation> Pliki WAV</translation>
    </message>
</context>
<context>
    <name>tonquill::Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
</TS>
