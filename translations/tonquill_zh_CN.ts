<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddFolderByExtension</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>请输入要载入的文件扩展名：<byte value="xd"/><byte value="xd"/>（* 表示所有文件，txt 表示所有 txt 文件，doc 表示所有 doc 文件，依此类推）</translation>
    </message>
    <message>
        <source>Please select folder to add:</source>
        <translation>请选择要添加的文件夹：</translation>
    </message>
</context>
<context>
    <name>AddFromOpenDialog</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>添加文件 - 按住 Ctrl 或 Shift 可选择多个文件</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
</context>
<context>
    <name>AddSampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>是否打开存放这些示例文件的文件夹（以便在使用前查看它们）？</translation>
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
        <translation>找不到 MP3 编码器“%1”，因此没有转换任何文件。

Tonquill 已在以下位置查找：
%2

请安装“lame”软件包，或将编码器放到 Tonquill 所在的文件夹中，然后重试。</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper &quot;%1&quot; is missing from %2, so nothing was converted.

Reinstall Tonquill and try again.</source>
        <extracomment>%1: the helper&apos;s file name; %2: the folder Tonquill is installed in.</extracomment>
        <translation>%2 中缺少 Tonquill 的编码辅助程序“%1”，因此没有转换任何文件。

请重新安装 Tonquill，然后重试。</translation>
    </message>
    <message>
        <source>its path has no &quot;.&quot;, so no MP3 name could be formed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>其路径中没有“.”，因此无法生成 MP3 文件名</translation>
    </message>
    <message>
        <source>skipped after the error at line %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number of the step that failed.</extracomment>
        <translation>由于第 %1 行出错，已跳过</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>尚未添加任何文件。</translation>
    </message>
    <message>
        <source>stopped by the error at line 120</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>由于第 120 行出错，已停止</translation>
    </message>
    <message>
        <source>the list changed during the run, so it was not converted</source>
        <extracomment>Why a listed file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>转换期间列表已更改，因此未转换</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>生成的 MP3 文件会覆盖该文件本身</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten files in the final report; %n: how many files more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>另有 %n 项，详见“显示详情”</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because the output drive cannot hold its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>由于输出驱动器不支持原文件名，1 个文件已改用其他名称写入：</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because the output drive cannot hold their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>由于输出驱动器不支持原文件名，%n 个文件已改用其他名称写入：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because another file of this run was written under its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>本次转换中的另一个文件已使用其名称写入，因此 1 个文件已改用其他名称写入：</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because other files of this run were written under their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>本次转换中的其他文件已使用其名称写入，因此 %n 个文件已改用其他名称写入：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under (why)&quot;; %n: how many files, always 2 or more.</extracomment>
        <translation>
            <numerusform>%n 个文件已改用其他名称写入：</numerusform>
        </translation>
    </message>
    <message>
        <source> (another file of this run was written under its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation>（本次转换中的另一个文件已使用其名称写入）</translation>
    </message>
    <message>
        <source> (the output drive cannot hold its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation>（输出驱动器不支持其名称）</translation>
    </message>
    <message>
        <source>1 of 1 file could not be converted:</source>
        <extracomment>A heading, followed by a line &quot;input file: why&quot;.</extracomment>
        <translation>1 个文件中有 1 个无法转换：</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files could not be converted:</source>
        <extracomment>A heading, followed by lines &quot;input file: why&quot;; %1: how many files failed; %n: how many files the run tried.</extracomment>
        <translation>
            <numerusform>%n 个文件中有 %1 个无法转换：</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>WAV to MP3 Converter</source>
        <translation>WAV 到 MP3 转换器</translation>
    </message>
    <message>
        <source>Turn batches of WAV recordings into MP3 files</source>
        <translation>将 WAV 录音批量转换为 MP3 文件</translation>
    </message>
</context>
<context>
    <name>EncoderFailure</name>
    <message>
        <source>&quot;%1&quot; in the output folder is a folder, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a folder already has; &quot;it&quot; is that folder.</extracomment>
        <translation>输出文件夹中的“%1”是文件夹，因此未作改动</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a FIFO, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a FIFO (named pipe) already has; &quot;it&quot; is that FIFO.</extracomment>
        <translation>输出文件夹中的“%1”是 FIFO，因此未作改动</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a socket, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a socket already has; &quot;it&quot; is that socket.</extracomment>
        <translation>输出文件夹中的“%1”是套接字，因此未作改动</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a device, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a device already has; &quot;it&quot; is that device.</extracomment>
        <translation>输出文件夹中的“%1”是设备，因此未作改动</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a special file, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a special file already has; &quot;it&quot; is that file.</extracomment>
        <translation>输出文件夹中的“%1”是特殊文件，因此未作改动</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>无法写入输出文件夹</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the MP3 file could not be created (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>无法创建 MP3 文件（%1）</translation>
    </message>
    <message>
        <source>the encoder failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the encoder&apos;s process ended with.</extracomment>
        <translation>编码器以退出代码 %1 结束</translation>
    </message>
    <message>
        <source>the encoder failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the encoder&apos;s own last message, in English.</extracomment>
        <translation>编码器出错：%1</translation>
    </message>
    <message>
        <source>the encoder could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>无法启动编码器（%1）</translation>
    </message>
    <message>
        <source>the encoder crashed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>编码器崩溃</translation>
    </message>
    <message>
        <source>the encoder wrote no MP3 file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>编码器未生成 MP3 文件</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>编码器未处理到文件末尾就停止了</translation>
    </message>
    <message>
        <source>the output drive cannot hold the name &quot;%1&quot;</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>输出驱动器不支持名称“%1”</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the output drive</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>名称“%1”超出了输出驱动器允许的长度</translation>
    </message>
    <message>
        <source>the earlier &quot;%1&quot; could not be replaced (%2), so it was left as it was</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there; %2: the system&apos;s reason.</extracomment>
        <translation>无法替换原有的“%1”（%2），因此未作改动</translation>
    </message>
    <message>
        <source>the title, artist and other tags could not be written into the MP3 file (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>无法将标题、艺术家等标签写入 MP3 文件（%1）</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it is</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there.</extracomment>
        <translation>%1 为只读，因此未作改动</translation>
    </message>
    <message>
        <source>the title, artist and other tags did not reach the encode helper whole, so nothing was converted</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>标题、艺术家等标签未能完整传给编码辅助程序，因此未进行转换</translation>
    </message>
    <message>
        <source>the MP3 file could not be written to the disk (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>无法将 MP3 文件写入磁盘（%1）</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>无法启动 Tonquill 的编码辅助程序（%1）</translation>
    </message>
    <message>
        <source>the encode was stopped before it could end</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>编码在完成前被中止</translation>
    </message>
    <message>
        <source>the encoder was left running</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>编码器仍在运行</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the helper&apos;s process ended with.</extracomment>
        <translation>Tonquill 的编码辅助程序以退出代码 %1 结束</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the helper&apos;s own last message, in English.</extracomment>
        <translation>Tonquill 的编码辅助程序出错：%1</translation>
    </message>
</context>
<context>
    <name>EncoderLocator</name>
    <message>
        <source>the folders on PATH (%1)</source>
        <extracomment>One line of the places searched for the encoder; %1: the value of the PATH variable.</extracomment>
        <translation>PATH 中的文件夹（%1）</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>in %1 at line %2</source>
        <extracomment>Second line of an error report, under the error&apos;s description. %1: the name of the routine (kept as it is); %2: the number of the step that failed.</extracomment>
        <translation>位于 %1 第 %2 行</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>Last line of an error report; %1: the support e-mail address.</extracomment>
        <translation>请将此消息的屏幕截图通过电子邮件发送至 %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Index out of bounds</source>
        <translation>索引超出范围</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Path/File access error: the folder &quot;%1&quot; cannot be read (%2)</source>
        <extracomment>An error report&apos;s description. %1: the folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>路径/文件访问错误：无法读取文件夹“%1”（%2）</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>its audio is stored in format %1, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s number, such as 0x0070.</extracomment>
        <translation>其音频以格式 %1 存储，编码器无法读取</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2) in a way the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as GSM 6.10; %2: its number. The encoder reads other variants of this format.</extracomment>
        <translation>其音频为 %1（格式 %2），但采用了编码器无法读取的存储方式</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2), which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as TrueSpeech; %2: its number.</extracomment>
        <translation>其音频以 %1（格式 %2）存储，编码器无法读取</translation>
    </message>
    <message>
        <source>its header leaves out which format its audio is stored in, so the encoder cannot read it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>其文件头未说明音频的存储格式，因此编码器无法读取</translation>
    </message>
    <message>
        <source>its audio is stored in an extensible format that the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>其音频以编码器无法读取的可扩展格式存储</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; an MP3 holds one or two</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the file&apos;s number of channels, 3 or more.</extracomment>
        <translation>
            <numerusform>它有 %n 个声道，而 MP3 只能包含 1 个或 2 个声道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its samples are %n bits wide, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the bits of one sample.</extracomment>
        <translation>
            <numerusform>其采样宽度为 %n 位，编码器无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>它不是 WAV 文件</translation>
    </message>
    <message>
        <source>its WAV header is damaged</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>其 WAV 文件头已损坏</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>其中没有音频数据</translation>
    </message>
    <message>
        <source>its header was never completed (the recording was not closed properly)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>其文件头未写完整（录音未正常结束）</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message numerus="yes">
        <source>its path is longer than the system allows (%n characters)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the path&apos;s length in characters.</extracomment>
        <translation>
            <numerusform>其路径超出了系统允许的长度（%n 个字符）</numerusform>
        </translation>
    </message>
    <message>
        <source>the name &quot;%1...&quot; is longer than the system allows</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the first 40 characters of the name; the dots follow it.</extracomment>
        <translation>名称“%1…”超出了系统允许的长度</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>输出文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is not a folder</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>输出文件夹“%1”不是文件夹</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>无法写入输出文件夹“%1”</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends in a dot or a blank, which Windows drops from names</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>名称“%1”以句点或空格结尾，而 Windows 会去掉名称末尾的句点和空格</translation>
    </message>
    <message>
        <source>Windows keeps the name &quot;%1&quot; for a device, so no file can have it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>Windows 将名称“%1”保留给设备使用，因此文件不能使用此名称</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Invalid procedure call or argument: the desktop folder is unknown</source>
        <translation>无效的过程调用或参数：无法确定桌面文件夹的位置</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: &quot;%1&quot; has no &quot;.&quot; before an extension</source>
        <extracomment>An error report&apos;s description; %1: the file&apos;s path.</extracomment>
        <translation>无效的过程调用或参数：“%1”在扩展名之前没有“.”</translation>
    </message>
</context>
<context>
    <name>RunAndWait</name>
    <message>
        <source>File not found: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>权限被拒绝：%1</translation>
    </message>
</context>
<context>
    <name>ScanProblems</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten folders; %n: how many folders more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>另有 %n 项，详见“显示详情”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so their files were not added:</source>
        <extracomment>A heading, followed by the folders&apos; paths, one a line; %n: how many folders.</extracomment>
        <translation>
            <numerusform>无法读取 %n 个文件夹，因此未添加其中的文件：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted faithfully, so they were skipped, in:</source>
        <extracomment>A heading, followed by the folders that hold them, one a line; %n: how many names.</extracomment>
        <translation>
            <numerusform>%n 个文件或文件夹名称不是有效的 UTF-8 文本，无法如实显示或转换，因此已跳过。所在文件夹：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Tonquill cannot read its settings in &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: where the settings are kept (a key of the Windows registry).</extracomment>
        <translation>Tonquill 无法读取“%1”中的设置。

将使用默认设置继续运行。</translation>
    </message>
    <message>
        <source>; the damaged file was kept as &quot;%1&quot;</source>
        <extracomment>Joins the sentence before it, right before its full stop; %1: the path of the kept copy.</extracomment>
        <translation>（已将损坏的文件保留为“%1”）</translation>
    </message>
    <message>
        <source>Tonquill&apos;s settings file &quot;%1&quot; is damaged and could not be read completely.

Tonquill goes on with what it could read%2.</source>
        <extracomment>%1: the settings file&apos;s path; %2: nothing, or the text &quot;; the damaged file was kept as ...&quot;, which ends the sentence.</extracomment>
        <translation>Tonquill 的设置文件“%1”已损坏，无法完整读取。

Tonquill 将使用已读取的内容继续运行%2。</translation>
    </message>
    <message>
        <source>Tonquill cannot read its settings file &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill 无法读取其设置文件“%1”。

将使用默认设置继续运行。</translation>
    </message>
    <message>
        <source>Tonquill cannot save its settings to &quot;%1&quot;.

It goes on working, but changes will not be remembered after it is closed.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill 无法将设置保存到“%1”。

程序将继续运行，但关闭后不会保留所做的更改。</translation>
    </message>
</context>
<context>
    <name>tonquill::Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move bar to right and out of window to reveal full names.</source>
        <translation>将文件拖放到此处。双击某一项即可将其从列表中移除。将分隔条向右拖出窗口即可查看完整名称。</translation>
    </message>
    <message>
        <source>WAV File(s)</source>
        <translation>WAV 文件</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>转换进度</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>将结果保存到此文件夹</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Add WAV File(s)</source>
        <translation>添加 WAV 文件</translation>
    </message>
    <message>
        <source>Add All WAV File(s) In Folder</source>
        <translation>添加文件夹中的所有 WAV</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>开始转换</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>载入示例文件</translation>
    </message>
    <message>
        <source> WAV File(s)</source>
        <translation> WAV 文件</translation>
    </message>
</context>
<context>
    <name>tonquill::Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>下次启动时不再显示</translation>
    </message>
</context>
</TS>
