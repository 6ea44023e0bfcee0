<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddFolderByExtension</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Введите расширение загружаемых файлов:<byte value="xd"/><byte value="xd"/>(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
    <message>
        <source>Please select folder to add:</source>
        <translation>Выберите папку, которую нужно добавить:</translation>
    </message>
</context>
<context>
    <name>AddFromOpenDialog</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>Добавить файлы — удерживайте Ctrl или Shift, чтобы выбрать несколько</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation>Файлы WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>AddSampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку с файлами-примерами, чтобы просмотреть их перед началом работы?</translation>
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
        <translation>Кодировщик MP3 «%1» не найден, поэтому ничего не преобразовано.

Tonquill искал его здесь:
%2

Установите пакет «lame» или поместите кодировщик в папку Tonquill и повторите попытку.</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper &quot;%1&quot; is missing from %2, so nothing was converted.

Reinstall Tonquill and try again.</source>
        <extracomment>%1: the helper&apos;s file name; %2: the folder Tonquill is installed in.</extracomment>
        <translation>В папке %2 нет вспомогательной программы кодирования Tonquill «%1», поэтому ничего не преобразовано.

Переустановите Tonquill и повторите попытку.</translation>
    </message>
    <message>
        <source>its path has no &quot;.&quot;, so no MP3 name could be formed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>в его пути нет точки («.»), поэтому не удалось составить имя файла MP3</translation>
    </message>
    <message>
        <source>skipped after the error at line %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number of the step that failed.</extracomment>
        <translation>пропущен после ошибки в строке %1</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>stopped by the error at line 120</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>прерван из-за ошибки в строке 120</translation>
    </message>
    <message>
        <source>the list changed during the run, so it was not converted</source>
        <extracomment>Why a listed file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>список изменился во время преобразования, поэтому файл не преобразован</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>его файл MP3 заменил бы сам исходный файл</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten files in the final report; %n: how many files more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>и ещё %n файл — см. «Показать подробности»</numerusform>
            <numerusform>и ещё %n файла — см. «Показать подробности»</numerusform>
            <numerusform>и ещё %n файлов — см. «Показать подробности»</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because the output drive cannot hold its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>1 файл записан под другим именем, так как его имя недопустимо на целевом диске:</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because the output drive cannot hold their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>%n файл записан под другими именами, так как их имена недопустимы на целевом диске:</numerusform>
            <numerusform>%n файла записаны под другими именами, так как их имена недопустимы на целевом диске:</numerusform>
            <numerusform>%n файлов записаны под другими именами, так как их имена недопустимы на целевом диске:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because another file of this run was written under its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>1 файл записан под другим именем, так как под его именем уже записан другой файл этого преобразования:</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because other files of this run were written under their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>%n файл записан под другими именами, так как под их именами уже записаны другие файлы этого преобразования:</numerusform>
            <numerusform>%n файла записаны под другими именами, так как под их именами уже записаны другие файлы этого преобразования:</numerusform>
            <numerusform>%n файлов записаны под другими именами, так как под их именами уже записаны другие файлы этого преобразования:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under (why)&quot;; %n: how many files, always 2 or more.</extracomment>
        <translation>
            <numerusform>%n файл записан под другим именем:</numerusform>
            <numerusform>%n файла записаны под другими именами:</numerusform>
            <numerusform>%n файлов записаны под другими именами:</numerusform>
        </translation>
    </message>
    <message>
        <source> (another file of this run was written under its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation> (под его именем записан другой файл этого преобразования)</translation>
    </message>
    <message>
        <source> (the output drive cannot hold its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation> (его имя недопустимо на целевом диске)</translation>
    </message>
    <message>
        <source>1 of 1 file could not be converted:</source>
        <extracomment>A heading, followed by a line &quot;input file: why&quot;.</extracomment>
        <translation>Не удалось преобразовать 1 из 1 файла:</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files could not be converted:</source>
        <extracomment>A heading, followed by lines &quot;input file: why&quot;; %1: how many files failed; %n: how many files the run tried.</extracomment>
        <translation>
            <numerusform>Не удалось преобразовать %1 из %n файла:</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов:</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов:</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>WAV to MP3 Converter</source>
        <translation>Конвертер WAV в MP3</translation>
    </message>
    <message>
        <source>Turn batches of WAV recordings into MP3 files</source>
        <translation>Пакетное преобразование записей WAV в файлы MP3</translation>
    </message>
</context>
<context>
    <name>EncoderFailure</name>
    <message>
        <source>&quot;%1&quot; in the output folder is a folder, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a folder already has; &quot;it&quot; is that folder.</extracomment>
        <translation>«%1» в папке результатов является папкой, поэтому она оставлена без изменений</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a FIFO, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a FIFO (named pipe) already has; &quot;it&quot; is that FIFO.</extracomment>
        <translation>«%1» в папке результатов является каналом FIFO, поэтому он оставлен без изменений</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a socket, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a socket already has; &quot;it&quot; is that socket.</extracomment>
        <translation>«%1» в папке результатов является сокетом, поэтому он оставлен без изменений</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a device, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a device already has; &quot;it&quot; is that device.</extracomment>
        <translation>«%1» в папке результатов является устройством, поэтому оно оставлено без изменений</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a special file, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a special file already has; &quot;it&quot; is that file.</extracomment>
        <translation>«%1» в папке результатов является специальным файлом, поэтому он оставлен без изменений</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>запись в папку результатов запрещена</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the MP3 file could not be created (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>не удалось создать файл MP3 (%1)</translation>
    </message>
    <message>
        <source>the encoder failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the encoder&apos;s process ended with.</extracomment>
        <translation>кодировщик завершился с ошибкой, код выхода %1</translation>
    </message>
    <message>
        <source>the encoder failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the encoder&apos;s own last message, in English.</extracomment>
        <translation>ошибка кодировщика: %1</translation>
    </message>
    <message>
        <source>the encoder could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>не удалось запустить кодировщик (%1)</translation>
    </message>
    <message>
        <source>the encoder crashed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>кодировщик аварийно завершился</translation>
    </message>
    <message>
        <source>the encoder wrote no MP3 file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>кодировщик не записал файл MP3</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>кодировщик остановился, не дойдя до конца файла</translation>
    </message>
    <message>
        <source>the output drive cannot hold the name &quot;%1&quot;</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>имя «%1» недопустимо на целевом диске</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the output drive</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>имя «%1» слишком длинное для целевого диска</translation>
    </message>
    <message>
        <source>the earlier &quot;%1&quot; could not be replaced (%2), so it was left as it was</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there; %2: the system&apos;s reason.</extracomment>
        <translation>прежний файл «%1» не удалось заменить (%2), поэтому он оставлен без изменений</translation>
    </message>
    <message>
        <source>the title, artist and other tags could not be written into the MP3 file (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>не удалось записать в файл MP3 название, исполнителя и другие теги (%1)</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it is</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there.</extracomment>
        <translation>%1 доступен только для чтения, поэтому оставлен без изменений</translation>
    </message>
    <message>
        <source>the title, artist and other tags did not reach the encode helper whole, so nothing was converted</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>название, исполнитель и другие теги не дошли целиком до вспомогательной программы кодирования, поэтому ничего не преобразовано</translation>
    </message>
    <message>
        <source>the MP3 file could not be written to the disk (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>не удалось записать файл MP3 на диск (%1)</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>не удалось запустить вспомогательную программу кодирования Tonquill (%1)</translation>
    </message>
    <message>
        <source>the encode was stopped before it could end</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>кодирование прервано до завершения</translation>
    </message>
    <message>
        <source>the encoder was left running</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>кодировщик продолжает работать</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the helper&apos;s process ended with.</extracomment>
        <translation>вспомогательная программа кодирования Tonquill завершилась с ошибкой, код выхода %1</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the helper&apos;s own last message, in English.</extracomment>
        <translation>ошибка вспомогательной программы кодирования Tonquill: %1</translation>
    </message>
</context>
<context>
    <name>EncoderLocator</name>
    <message>
        <source>the folders on PATH (%1)</source>
        <extracomment>One line of the places searched for the encoder; %1: the value of the PATH variable.</extracomment>
        <translation>папки из переменной PATH (%1)</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>in %1 at line %2</source>
        <extracomment>Second line of an error report, under the error&apos;s description. %1: the name of the routine (kept as it is); %2: the number of the step that failed.</extracomment>
        <translation>в %1, строка %2</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>Last line of an error report; %1: the support e-mail address.</extracomment>
        <translation>Отправьте снимок экрана с этим сообщением по электронной почте на адрес %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Index out of bounds</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Path/File access error: the folder &quot;%1&quot; cannot be read (%2)</source>
        <extracomment>An error report&apos;s description. %1: the folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Ошибка доступа к пути или файлу: не удаётся прочитать папку «%1» (%2)</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>its audio is stored in format %1, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s number, such as 0x0070.</extracomment>
        <translation>его звук записан в формате %1, который кодировщик прочитать не может</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2) in a way the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as GSM 6.10; %2: its number. The encoder reads other variants of this format.</extracomment>
        <translation>его звук записан как %1 (формат %2) в варианте, который кодировщик прочитать не может</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2), which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as TrueSpeech; %2: its number.</extracomment>
        <translation>его звук записан как %1 (формат %2), а этот формат кодировщик прочитать не может</translation>
    </message>
    <message>
        <source>its header leaves out which format its audio is stored in, so the encoder cannot read it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>в его заголовке не указано, в каком формате записан звук, поэтому кодировщик не может его прочитать</translation>
    </message>
    <message>
        <source>its audio is stored in an extensible format that the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>его звук записан в расширяемом формате, который кодировщик прочитать не может</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; an MP3 holds one or two</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the file&apos;s number of channels, 3 or more.</extracomment>
        <translation>
            <numerusform>в нём %n канал, а файл MP3 может содержать только один или два</numerusform>
            <numerusform>в нём %n канала, а файл MP3 может содержать только один или два</numerusform>
            <numerusform>в нём %n каналов, а файл MP3 может содержать только один или два</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its samples are %n bits wide, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the bits of one sample.</extracomment>
        <translation>
            <numerusform>его отсчёты имеют разрядность %n бит, а такие кодировщик прочитать не может</numerusform>
            <numerusform>его отсчёты имеют разрядность %n бита, а такие кодировщик прочитать не может</numerusform>
            <numerusform>его отсчёты имеют разрядность %n бит, а такие кодировщик прочитать не может</numerusform>
        </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>его не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>это не файл WAV</translation>
    </message>
    <message>
        <source>its WAV header is damaged</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>его заголовок WAV повреждён</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>в нём нет звука</translation>
    </message>
    <message>
        <source>its header was never completed (the recording was not closed properly)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>его заголовок так и не был дописан (запись не была правильно завершена)</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message numerus="yes">
        <source>its path is longer than the system allows (%n characters)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the path&apos;s length in characters.</extracomment>
        <translation>
            <numerusform>его путь длиннее, чем допускает система (%n символ)</numerusform>
            <numerusform>его путь длиннее, чем допускает система (%n символа)</numerusform>
            <numerusform>его путь длиннее, чем допускает система (%n символов)</numerusform>
        </translation>
    </message>
    <message>
        <source>the name &quot;%1...&quot; is longer than the system allows</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the first 40 characters of the name; the dots follow it.</extracomment>
        <translation>имя «%1…» длиннее, чем допускает система</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>папка результатов «%1» не существует</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is not a folder</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>папка результатов «%1» не является папкой</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>запись в папку результатов «%1» запрещена</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends in a dot or a blank, which Windows drops from names</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>имя «%1» оканчивается точкой или пробелом, которые Windows удаляет из имён</translation>
    </message>
    <message>
        <source>Windows keeps the name &quot;%1&quot; for a device, so no file can have it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>Windows резервирует имя «%1» для устройства, поэтому так не может называться ни один файл</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Invalid procedure call or argument: the desktop folder is unknown</source>
        <translation>Недопустимый вызов процедуры или аргумент: папка рабочего стола неизвестна</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: &quot;%1&quot; has no &quot;.&quot; before an extension</source>
        <extracomment>An error report&apos;s description; %1: the file&apos;s path.</extracomment>
        <translation>Недопустимый вызов процедуры или аргумент: в «%1» нет «.» перед расширением</translation>
    </message>
</context>
<context>
    <name>RunAndWait</name>
    <message>
        <source>File not found: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>Доступ запрещён: %1</translation>
    </message>
</context>
<context>
    <name>ScanProblems</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten folders; %n: how many folders more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>и ещё %n папка — см. «Показать подробности»</numerusform>
            <numerusform>и ещё %n папки — см. «Показать подробности»</numerusform>
            <numerusform>и ещё %n папок — см. «Показать подробности»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so their files were not added:</source>
        <extracomment>A heading, followed by the folders&apos; paths, one a line; %n: how many folders.</extracomment>
        <translation>
            <numerusform>Не удалось прочитать %n папку, поэтому находящиеся там файлы не добавлены:</numerusform>
            <numerusform>Не удалось прочитать %n папки, поэтому находящиеся в них файлы не добавлены:</numerusform>
            <numerusform>Не удалось прочитать %n папок, поэтому находящиеся в них файлы не добавлены:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted faithfully, so they were skipped, in:</source>
        <extracomment>A heading, followed by the folders that hold them, one a line; %n: how many names.</extracomment>
        <translation>
            <numerusform>%n имя файла или папки не является допустимым текстом UTF-8 и не может быть без искажений показано или преобразовано, поэтому пропущено. Расположение:</numerusform>
            <numerusform>%n имени файлов или папок не являются допустимым текстом UTF-8 и не могут быть без искажений показаны или преобразованы, поэтому пропущены. Расположение:</numerusform>
            <numerusform>%n имён файлов или папок не являются допустимым текстом UTF-8 и не могут быть без искажений показаны или преобразованы, поэтому пропущены. Расположение:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Tonquill cannot read its settings in &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: where the settings are kept (a key of the Windows registry).</extracomment>
        <translation>Tonquill не может прочитать свои настройки в «%1».

Программа продолжит работу с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>; the damaged file was kept as &quot;%1&quot;</source>
        <extracomment>Joins the sentence before it, right before its full stop; %1: the path of the kept copy.</extracomment>
        <translation>; повреждённый файл сохранён как «%1»</translation>
    </message>
    <message>
        <source>Tonquill&apos;s settings file &quot;%1&quot; is damaged and could not be read completely.

Tonquill goes on with what it could read%2.</source>
        <extracomment>%1: the settings file&apos;s path; %2: nothing, or the text &quot;; the damaged file was kept as ...&quot;, which ends the sentence.</extracomment>
        <translation>Файл настроек Tonquill «%1» повреждён и прочитан не полностью.

Tonquill продолжит работу с тем, что удалось прочитать%2.</translation>
    </message>
    <message>
        <source>Tonquill cannot read its settings file &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill не может прочитать свой файл настроек «%1».

Программа продолжит работу с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>Tonquill cannot save its settings to &quot;%1&quot;.

It goes on working, but changes will not be remembered after it is closed.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill не может сохранить свои настройки в «%1».

Программа продолжит работу, но после её закрытия изменения будут потеряны.</translation>
    </message>
</context>
<context>
    <name>tonquill::Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move bar to right and out of window to reveal full names.</source>
        <translation>Перетащите файлы сюда. Двойной щелчок по элементу удаляет его. Перетащите разделитель вправо за пределы окна, чтобы увидеть полные имена.</translation>
    </message>
    <message>
        <source>WAV File(s)</source>
        <translation>Файлы WAV</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Ход преобразования</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>Папка для результатов</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Выбрать папку для результатов</translation>
    </message>
    <message>
        <source>Add WAV File(s)</source>
        <translation>Добавить файлы WAV</translation>
    </message>
    <message>
        <source>Add All WAV File(s) In Folder</source>
        <translation>Добавить WAV из папки</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Начать преобразование</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить примеры</translation>
    </message>
    <message>
        <source> WAV File(s)</source>
        <translation> Файлы WAV</translation>
    </message>
</context>
<context>
    <name>tonquill::Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
</TS>
